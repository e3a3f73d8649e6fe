#pragma once

#include <QWidget>

class QLabel;
class QToolButton;

// The content tool bar shown while the user watches someone else's share: the sharer's name and the tool
// button that opens the content tool menu. GUI thread only.
class ContentToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ContentToolWidget(QWidget *parent = nullptr);

    // Shown elided to the bar's name width.
    void setSharerName(const QString &name);
    QString sharerName() const { return m_name; }
    QToolButton *toolButton() const { return m_tool; }

signals:
    void sigtoolButtonClicked();

private:
    QString m_name;
    QLabel *m_label;
    QToolButton *m_tool;
};

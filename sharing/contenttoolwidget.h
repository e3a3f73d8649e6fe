#pragma once

#include <QWidget>

class OvPushButton;
class QLabel;

// The bar at the top of a remote share: "您正在观看 … 的共享" and one tool button that opens the content tool
// menu. Its width follows the sentence, between 256 and 356 pixels; a long name is shortened. GUI thread
// only.
class ContentToolWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ContentToolWidget(QWidget *parent = nullptr);

    // Shows the sentence for the sharer and answers the bar's new width.
    int setSharerName(const QString &name);
    // The 44 × 26 holder of the button, the anchor of a hint.
    QWidget *toolButton() const { return m_buttonHolder; }
    QString sentence() const;

signals:
    void sigtoolButtonClicked();

private:
    QLabel *m_title;
    QWidget *m_buttonHolder;
    OvPushButton *m_button;
};

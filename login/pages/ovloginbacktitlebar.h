#pragma once

#include <QFrame>

class OvPushButton;
class QLabel;

// The row at the top of a login page: a back button and the page's title.
class OvLoginBackTitleBar : public QFrame
{
    Q_OBJECT
public:
    explicit OvLoginBackTitleBar(QWidget *parent);

    void setTitle(const QString &title);
    void setBackButtonVisible(bool visible);
    QSize sizeHint() const override { return QSize(156, 28); }

signals:
    void sigBackClicked();

private:
    OvPushButton *m_backBtn;
    QLabel *m_titleLabel;
};

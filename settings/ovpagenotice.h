#pragma once

#include <QObject>
#include <QString>

class QWidget;

// A settings page's notice (a refused save): a toast at once while the page shows, else the next time it
// is shown, so that an answer arriving while the user is elsewhere still reaches them. Made with the page
// as parent. GUI thread only.
class OvPageNotice : public QObject
{
public:
    explicit OvPageNotice(QWidget *page);

    void tell(const QString &message);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_page;
    QString m_unshown;
};

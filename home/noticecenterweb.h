#pragma once

#include <baseframelesswidget.h>

#include <QStringList>

class QLabel;

// A notice window over the home window: the message centre, the announcement pop-up or one message. This
// plain form keeps the page's title, kind and the messages handed to it; the page itself comes with the
// notices' web page. GUI thread only.
class NoticeCenterWeb : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit NoticeCenterWeb(QWidget *parent = nullptr);

    void hideLoadingView() {}
    // kind 0 message centre, 1 announcement, 2 one message.
    void loadUrl(const QString &title, int kind);
    void postMessage(const QString &jsonText);
    // The height the announcement pop-up needs for the message; unreadNum further notices wait.
    int popupHeightForMessage(const QString &jsonText, int unreadNum);
    // Whether a notification is an announcement (its "extra" names a "showType").
    bool isPopupMessage(const QString &jsonText) const;

    int kind() const { return m_kind; }
    QStringList postedMessages() const { return m_posted; }

signals:
    void onReceiveH5Msg(const QString &msg);
    void sigCloseAction();

private:
    QLabel *m_title;
    int m_kind = -1;
    int m_unread = 0;
    QStringList m_posted;
};

#pragma once

#include <baseframelesswidget.h>

class QLabel;

// A notice window over the home window: the message centre, the announcement pop-up or one message. This
// plain form shows only the title; the notices' page and the messages handed to it come with the notice
// page itself. GUI thread only.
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

signals:
    void onReceiveH5Msg(const QString &msg);
    void sigCloseAction();

private:
    QLabel *m_title;
};

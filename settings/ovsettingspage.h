#pragma once

#include <baseframelessdialog.h>

#include <QWidget>

class ImageButton;
class QStackedWidget;

// The settings window's personal-account page: for now only the sign-out button. GUI thread only.
class OvUserAccountSettingsPage : public QWidget
{
    Q_OBJECT
public:
    explicit OvUserAccountSettingsPage(QWidget *parent = nullptr);

    // Reloads the head photo; this page shows none yet.
    void refreshHeadPhoto() {}

signals:
    void sigLogout();
};

// The settings window of a session, opened on one of its pages (0 meeting room, 1 AI video effects, 2
// personal account, 3 video). Only the account page has a body so far; the others open empty. It closes by
// its close button and by Escape (closing only hides it) and reports what the user asks of the session: a
// meeting to start, the sign-out, a head photo that could not be used. GUI thread only.
class OvSettingsPage : public BaseFramelessDialog
{
    Q_OBJECT
public:
    // mode 0: before sign-in, 1: signed in, 2: in a meeting.
    explicit OvSettingsPage(int mode, QWidget *parent = nullptr);

    void showNewVersion(bool show);
    bool isNewVersionShown() const { return m_newVersion; }
    void showPageByType(int type);
    int currentPageType() const;
    int mode() const { return m_mode; }
    // meetingDisablesVirtualBackground: the running meeting forbids virtual backgrounds.
    void setAiVideoOption(bool meetingDisablesVirtualBackground)
    {
        m_aiVideoOption = meetingDisablesVirtualBackground;
    }
    OvUserAccountSettingsPage *accountPage() const { return m_accountPage; }

signals:
    void sigMeetingStart(const QString &callNumber);
    void sigLogout();
    void sigEditedUserPhotoError();

public slots:
    // Closes the window once, however often it is asked within the close's delay.
    void _close();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_mode;
    bool m_newVersion = false;
    bool m_aiVideoOption = false;
    bool m_closing = false;
    ImageButton *m_close;
    QStackedWidget *m_pages;
    OvUserAccountSettingsPage *m_accountPage;
};

#pragma once

#include <baseframelesswidget.h>

#include <QWidget>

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

// The settings window of a signed-in session, opened on one of its pages (0 meeting room, 1 AI video
// effects, 2 personal account, 3 video). It reports what the user asks of the session: a meeting to start,
// the sign-out, a head photo that could not be used. GUI thread only.
class OvSettingsPage : public BaseFramelessWidget
{
    Q_OBJECT
public:
    // mode 1: signed in.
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

private:
    int m_mode;
    bool m_newVersion = false;
    bool m_aiVideoOption = false;
    QStackedWidget *m_pages;
    OvUserAccountSettingsPage *m_accountPage;
};

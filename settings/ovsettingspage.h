#pragma once

#include "ovmediamanualtype.h"

#include <baseframelessdialog.h>
#include <ovcloudconfiginterface.h>

class OvAboutSettingsPage;
class OvAudioSettingsPage;
class OvCommonSettingsPage;
class OvConferenceSettingsPage;
class OvFeedbackSettingsPage;
class OvMediaManualSettingPage;
class OvNetManagerSettingsPage;
class OvRecordSettingsPage;
class OvMeetingRoomEngine;
class OvSettingsPresenter;
class OvUserAccountSettingsPage;
class OvVideoSettingsPage;
class RookSdkAdaptor;

namespace Ui {
class OvSettingsPage;
}

// The settings window: a menu of the pages its mode allows (0 before sign-in, 1 signed in, 2 in a meeting)
// beside the page chosen. It builds each page the first time its entry is chosen and keeps it for its own
// life, so closing only hides the window. It stores no settings itself. GUI thread only.
class OvSettingsPage : public BaseFramelessDialog, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // Without an adaptor, the process-wide one.
    explicit OvSettingsPage(int mode, QWidget *parent = nullptr, RookSdkAdaptor *adaptor = nullptr);
    ~OvSettingsPage() override;

    void showNewVersion(bool hasNewVersion);
    // 0 meeting room, 1 AI video effects, 2 personal account, 3 video; other types change nothing.
    void showPageByType(int type);
    // Read only when the AI video effects page is built.
    void setAiVideoOption(bool meetingDisablesVirtualBackground);

    int mode() const { return m_mode; }
    bool isNewVersionShown() const { return newVersion; }
    // Null until the page is built.
    OvUserAccountSettingsPage *accountPage() const { return accountSettingsPage; }
    OvFeedbackSettingsPage *feedbackDialog() const { return feedbackPage; }

    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void sigMeetingStart(const QString &callNumber);
    void sigLogout();
    void sigEditedUserPhotoError();

public slots:
    // Closes the window once, however often it is asked within the close's delay.
    void _close();
    void onLogout();
    void onSetCommonChange();
    void onSetMeetingChange();
    void onSetRecordChange();
    void onSetAudioChange();
    void onSetVideoChange();
    void onSetAiVideoChange();
    void onSetUserAccountChange();
    void onSetNetManagerChange();
    void onSetAboutChange();
    void onSetMediaManualChange(OvMediaManualType type);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void showPage(QWidget *page);
    void refreshMenu();
    void setAboutIcons(bool unread);
    void openFeedback();
    void closeFeedback();

    Ui::OvSettingsPage *ui;
    OvSettingsPresenter *presenter;
    OvCommonSettingsPage *commonSettingsPage = nullptr;
    // Shared by the meeting-room and recording pages, so that their commits are answered in turn.
    OvMeetingRoomEngine *meetingRoomEngine();
    OvMeetingRoomEngine *m_meetingRoomEngine = nullptr;
    OvConferenceSettingsPage *conferenceSettingsPage = nullptr;
    OvRecordSettingsPage *recordSettingsPage = nullptr;
    OvAudioSettingsPage *audioSettingsPage = nullptr;
    OvMediaManualSettingPage *mediaManualSettingPage = nullptr;
    OvVideoSettingsPage *videoSettingsPage = nullptr;
    OvFeedbackSettingsPage *feedbackPage = nullptr;
    OvAboutSettingsPage *aboutSettingsPage = nullptr;
    QWidget *aiVideoSettingPage = nullptr;
    OvUserAccountSettingsPage *accountSettingsPage = nullptr;
    OvNetManagerSettingsPage *netManagerSettingsPage = nullptr;
    bool aiVideoOption = false;
    int m_mode;
    bool newVersion = false;
    bool closing = false;
};

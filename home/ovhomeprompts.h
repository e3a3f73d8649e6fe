#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>

class AVDefaultGuideDialog;
class JoinMeetingNotice;
class OvDialog;
class OvHomePromptQueue;
class OvHomeWidget;
class QWidget;
class RookSdkAdaptor;

// What the home screen's prompts need of it: the window they stand over, the prompts' turns, and the roads a
// prompt leads to.
class OvHomePromptsHost
{
public:
    virtual ~OvHomePromptsHost() = default;

    virtual OvHomeWidget *promptsHome() const = 0;
    virtual OvHomePromptQueue *promptsQueue() const = 0;
    virtual void promptsCenterOnHome(QWidget *window) = 0;
    // The settings window on its page (3 account, 4 video).
    virtual void promptsOpenSettings(int page) = 0;
    // Back to the start window after the engine signed out.
    virtual void promptsSignOut() = 0;
};

// The home screen's own prompts and short notices: the first account status's password notice, the camera
// and microphone guide, the notice of a removal by the host, a refused profile picture, the invalid-number
// toast and the upload of a meeting's logs with its result. GUI thread only.
class OvHomePrompts
{
    Q_DECLARE_TR_FUNCTIONS(OvHomeWidgetPresenter)
public:
    OvHomePrompts(OvHomePromptsHost *host, RookSdkAdaptor *adaptor);
    ~OvHomePrompts();

    // Only the first status counts; a sign-in by captcha has none.
    void onAccountStatus(int accountStatus);
    // The guide, once per user while neither device is muted by default.
    void showAVDefaultGuide();
    void homeShown();
    void homeHidden();
    void showPhotoErrorNotice();
    // A call covers the notice of an earlier removal.
    void closeRemovedNotice();
    // The meeting asked for its logs: they are uploaded at its end.
    void uploadLogAfterMeeting();
    void onUploadResult(bool isSuccess);
    // After a meeting's end: the guide, the end's own notice, the log upload.
    void meetingEnded(const QString &reason);

private:
    void showPasswordDialog(int accountStatus);
    void closeGuide(bool goSetting);
    void showRemovedNotice();

    OvHomePromptsHost *m_host;
    RookSdkAdaptor *m_adaptor;
    QObject m_context;
    QPointer<OvDialog> m_passwordDialog;
    QPointer<AVDefaultGuideDialog> m_guide;
    QPointer<OvDialog> m_removedNotice;
    QPointer<JoinMeetingNotice> m_photoErrorNotice;
    bool m_accountStatusHandled = false;
    bool m_uploadLogAfterMeeting = false;
};

#pragma once

#include <QObject>
#include <QString>

// What the older pre-login windows (join by number, phone registration) ask of the engine: the join's
// mute choices, the sign-in kinds, SMS codes, registration and the sign-out. Texts are Qt values; the
// windows include no engine header. GUI thread only; answers arrive as signals on the GUI thread.
class PreLoginEngine : public QObject
{
    Q_OBJECT
public:
    // Sign-in states of loginResult.
    static constexpr int signedIn = 0;
    static constexpr int signedOut = 3;
    // Code kinds of sendVerifyCode.
    static constexpr int signInCode = 0;
    static constexpr int registrationCode = 2;

    using QObject::QObject;

    virtual bool isMicMuted() const = 0;
    virtual bool isVideoMuted() const = 0;
    // Both reach the engine at once.
    virtual void setMicMute(bool mute) = 0;
    virtual void setVideoMute(bool mute) = 0;

    virtual void loginWithExtId(const QString &externalId, const QString &externalUserId,
                                const QString &displayName) = 0;
    virtual void loginWithToken(const QString &displayName, const QString &loginPath, const QString &token,
                                bool withMcuDetect, const QString &loginType) = 0;
    virtual void anonymousLogin(const QString &displayName, bool onlyCustomized) = 0;
    // Signs out and forgets the call history and the user's names.
    virtual void logout() = 0;
    virtual void getAuthSync(const QString &serverName) = 0;

    // An SMS code to the phone account ("+86-…"); answered by verifyCodeResult.
    virtual void sendVerifyCode(const QString &phoneAccount, int codeKind) = 0;
    // Registers the phone with its code, without password; failures come as registerNewUserError.
    virtual void registerPhone(const QString &phoneAccount, const QString &displayName,
                               const QString &code) = 0;
    virtual void loginByVerifyCode(const QString &phoneAccount, const QString &code) = 0;
    // Keeps the last signed-in record's names and flags, with this account as the one whose password the
    // password dialogs change; no password is remembered.
    virtual void cacheSignedInAccount(const QString &account) = 0;

signals:
    // serverMessage: the server's own wording of a failure, possibly empty.
    void loginResult(int state, int error, const QString &serverMessage);
    void verifyCodeResult(int result, const QString &json);
    void registerNewUserError(int code, const QString &message, bool messagePresent);
};

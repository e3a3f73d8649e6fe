#pragma once

#include <preloginengine.h>

#include <QStringList>
#include <QWidget>

// The pre-login windows' engine as a test sets it: every request recorded as one line, mute states kept.
class FakePreLoginEngine : public PreLoginEngine
{
public:
    bool isMicMuted() const override { return micMuted; }
    bool isVideoMuted() const override { return videoMuted; }
    void setMicMute(bool mute) override
    {
        micMuted = mute;
        // Mute changes stay out of requests; without a log they alter just the flag. With one,
        // setMicMute(true) adds "mic 1".
        if (muteLog)
            *muteLog << QStringLiteral("mic %1").arg(mute);
    }
    void setVideoMute(bool mute) override
    {
        videoMuted = mute;
        if (muteLog)
            *muteLog << QStringLiteral("video %1").arg(mute);
    }
    void loginWithExtId(const QString &externalId, const QString &externalUserId,
                        const QString &displayName) override
    {
        requests << QStringLiteral("loginWithExtId %1 %2 %3").arg(externalId, externalUserId, displayName);
    }
    void loginWithToken(const QString &displayName, const QString &loginPath, const QString &token,
                        bool withMcuDetect, const QString &loginType) override
    {
        // Without MCU detection the fourth field is empty, which leaves two spaces before the
        // login type; an expected string has to contain both.
        requests << QStringLiteral("loginWithToken %1 %2 %3 %4 %5")
                        .arg(displayName, loginPath, token, withMcuDetect ? QStringLiteral("mcu") : QString(),
                             loginType);
    }
    void anonymousLogin(const QString &displayName, bool onlyCustomized) override
    {
        requests << QStringLiteral("anonymousLogin %1 %2").arg(displayName).arg(onlyCustomized);
    }
    void logout() override { requests << QStringLiteral("logout"); }
    void getAuthSync(const QString &serverName) override
    {
        // The space is part of the literal, so an empty server name still leaves "getAuthSync "
        // with its trailing space.
        requests << QStringLiteral("getAuthSync ") + serverName;
    }
    void sendVerifyCode(const QString &phoneAccount, int codeKind) override
    {
        requests << QStringLiteral("sendVerifyCode %1 %2").arg(phoneAccount).arg(codeKind);
    }
    void registerPhone(const QString &phoneAccount, const QString &displayName, const QString &code) override
    {
        requests << QStringLiteral("registerPhone %1 %2 %3").arg(phoneAccount, displayName, code);
    }
    void loginByVerifyCode(const QString &phoneAccount, const QString &code) override
    {
        requests << QStringLiteral("loginByVerifyCode %1 %2").arg(phoneAccount, code);
    }
    void cacheSignedInAccount(const QString &account) override
    {
        requests << QStringLiteral("cacheSignedInAccount ") + account;
    }

    bool micMuted = false;
    bool videoMuted = false;
    QStringList requests;
    // Outlives the engine, which its window owns.
    QStringList *muteLog = nullptr;
};

namespace PreLoginFixture {
// A named part of a window's form; the test stops when the form lacks it.
template <typename T> T *part(QWidget &widget, const char *name)
{
    // The search covers nested children too and needs both the name and the type to fit, so a
    // widget of another class under that name counts as absent. As qFatal() ends the process,
    // callers may use the result without a null check.
    T *found = widget.findChild<T *>(QLatin1String(name));
    if (!found)
        qFatal("no %s", name);
    return found;
}
} // namespace PreLoginFixture

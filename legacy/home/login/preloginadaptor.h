/*
 * Declares the implementation of PreLoginEngine that passes each request to a RookSdkAdaptor.
 * Windows can hold it as a PreLoginEngine and so stay free of SDK types, while tests can put
 * another implementation in its place. Requests go through the overrides; answers come back
 * through the signals inherited from the base class.
 */
#pragma once

#include "preloginengine.h"

class RookSdkAdaptor;

// The older pre-login windows' engine on the adaptor. GUI thread only.
class PreLoginAdaptor : public PreLoginEngine
{
    Q_OBJECT
public:
    // Null: the process-wide adaptor.
    explicit PreLoginAdaptor(RookSdkAdaptor *adaptor = nullptr, QObject *parent = nullptr);

    bool isMicMuted() const override;
    bool isVideoMuted() const override;
    void setMicMute(bool mute) override;
    void setVideoMute(bool mute) override;
    void loginWithExtId(const QString &externalId, const QString &externalUserId,
                        const QString &displayName) override;
    void loginWithToken(const QString &displayName, const QString &loginPath, const QString &token,
                        bool withMcuDetect, const QString &loginType) override;
    void anonymousLogin(const QString &displayName, bool onlyCustomized) override;
    void logout() override;
    void getAuthSync(const QString &serverName) override;
    void sendVerifyCode(const QString &phoneAccount, int codeKind) override;
    void registerPhone(const QString &phoneAccount, const QString &displayName, const QString &code) override;
    void loginByVerifyCode(const QString &phoneAccount, const QString &code) override;
    void cacheSignedInAccount(const QString &account) override;

private:
    // Borrowed, never deleted here, and used without a null check, so it has to outlive this
    // object.
    RookSdkAdaptor *m_adaptor;
};

#pragma once

#include <rooksdkrecords.h>

#include <string>

namespace StandIn {

class ConfigurationSimulation;
class HomeSimulation;
class InvitationSimulation;
class MeetingSimulation;
class StandInContext;

// The account: every sign-in road (the demo token, the demo user's password and code, the second-factor
// account, the newcomer, the enterprise's external ids and single sign-on, anonymous guests), the sign-out,
// the kick-out of an account signed in elsewhere, registration, verification codes, passwords and the
// profile. The stand-in knows the demo user and the newcomer; every other sign-in is refused the way a
// server refuses unknown credentials.
class AccountSimulation
{
public:
    AccountSimulation(StandInContext &context, const ConfigurationSimulation &configuration,
                      HomeSimulation &home, MeetingSimulation &meeting, InvitationSimulation &invitations);

    // A new engine session: the newcomer's initial password stands again.
    void reset();

    void loginOvAccount(const char *a, const char *b, const char *c, const char *d);
    void loginExtToken(const char *token);
    void loginExtToken(const char *token, const char *second);
    void loginExtUserId(const char *a, const char *b, const char *c, const char *d);
    void login(const char *account, const char *password, const char *isComplex);
    void loginTamaroByVerifyCode(const char *phone, const char *code, const char *extra, bool flag);
    void loginWithExtId(const char *externalId, const char *externalUserId, const char *displayName,
                        bool flag);
    void anomousLogin(const char *displayName, bool flag);
    void login(const char *displayName, const RookSDK::OvTokenLoginParam &param);
    void oauthCodeLogin(const char *a, const char *b, const char *c, const char *d);
    void SSOLogin(const char *code, int type);
    void thirdPartyLogin(const char *code, int type, const char *personId);
    void autoLogin(const char *first, const char *second, bool isComplex);
    void logout();

    void newUserRegistration(const char *, const char *, const char *, const char *, const char *,
                             const char *);
    void sendVerifyCode(const char *target, const char *, RookSDK::OvVerificationCodeType,
                        RookSDK::OvVerificationCodeDevice);
    void checkVerifyCode(const char *, const char *code);
    void forgetCodeChangeCode(const char *, const char *, const char *,
                              RookSDK::OvVerificationCodeDevice device);
    void changePassword(const char *, const char *, const char *, const char *);
    void updateProfile(RookSDK::OvUserProfileType type, const char *value);

private:
    void signIn(RookSDK::OvAccountInfo account, bool demoAccount);
    void refuseSignIn(int error, const char *detail);
    void signInWithToken(const char *operation, const char *token);
    void refuseCredentials(const char *operation);
    // Whether the sign-in was the demo second-factor account's (password or code); it is then answered.
    bool answerDualVerification(const char *operation, const std::string &account,
                                const std::string &password, const std::string &code);
    bool signInNewcomer(const std::string &account, const std::string &password);
    // The demo account signed in elsewhere: a kick-out some time after the sign-in.
    void kickOutLater();
    void updateProfileText(RookSDK::OvUserProfileType type, const std::string &value);

    StandInContext &context;
    const ConfigurationSimulation &configuration;
    HomeSimulation &home;
    MeetingSimulation &meeting;
    InvitationSimulation &invitations;
    // The newcomer's password once changed this session; empty while the initial one stands.
    std::string newcomerPassword;
};

} // namespace StandIn

#pragma once

#include <QByteArray>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

// The vocabulary of the login: kinds, destinations, input errors and the value records that travel between
// the windows, the presenter and the model (by value, also in queued signals). Free of engine types, so that
// windows can use it.
namespace OvLoginDef {
Q_NAMESPACE

enum OvLoginType : qint32 {
    LoginType_Account = 0,
    LoginType_AutoLoginAccount = 1,
    LoginType_PhoneCode = 2,
    LoginType_DualVerifyAccount = 3,
    LoginType_DualVerifyPhone = 4,
    LoginType_Register = 5,
    LoginType_ThirdSSO = 6,
    LoginType_ThirdAuthority = 7,
    LoginType_ThirdParty = 8,
    LoginType_ThirdSchemeSSO = 9,
    LoginType_SchemeToken = 10,
    LoginType_SchemeTokenJoinMeeting = 11,
    LoginType_SchemeSDKJoinMeeting = 12,
    LoginType_SchemeAnomous = 13,
    LoginType_JoinMeetingVerify = 14,
};
Q_ENUM_NS(OvLoginType)

enum OvNavigator : qint32 {
    Navigator_None = 0,
    Navigator_AVCode_Account = 1,
    Navigator_AVCode_Phone = 2,
    Navigator_OtherLogin_SSO = 3,
    Navigator_OtherLogin_Authority = 4,
    Navigator_Register = 5,
    Navigator_UpdateProfile = 6,
    Navigator_JoinMeeting = 7,
    Navigator_JoinMeeting_Scheme = 8,
    Navigator_JoinMeeting_Only = 9,
    Navigator_JoinMeeting_Verify = 10,
    Navigator_ForgetPasswordByPhone = 11,
    Navigator_ForgetPasswordByEmail = 12,
    Navigator_DualVerificationAccount = 13,
    Navigator_DualVerificationPhone = 14,
    Navigator_ModifyUserPassword = 15,
    Navigator_Home = 16,
    Navigator_MeetingByJoin = 17,
    Navigator_MeetingByScheme = 18,
    Navigator_ConfirmPrivacy = 19,
};
Q_ENUM_NS(OvNavigator)

enum OvNavigatorErrorType : qint32 {
    Error_None = 0,
    ErrorType_Name = 1,
    ErrorType_Phone = 2,
    ErrorType_Password = 3,
    ErrorType_EnhancePassword = 4,
    ErrorType_ConfirmPassword = 5,
    ErrorType_Email = 6,
    ErrorType_ExternalId = 7,
    ErrorType_SSOError = 8,
    ErrorType_AlreadyRegister = 9,
    ErrorType_VerifyCode = 10,
};
Q_ENUM_NS(OvNavigatorErrorType)

enum OvKickOutType : qint32 {
    KickOut_None = 0,
    KickOut_Common = 1,
    KickOut_AuthFail = 2,
    KickOut_AliveTimeOut = 3,
    KickOut_NetWorkError = 4,
};
Q_ENUM_NS(OvKickOutType)

// The token of a token login with its path and kind. The texts are owned here: a request kept after the
// login started must not point into buffers that are gone. The engine's record is built only for the call.
struct OvTokenLogin
{
    QByteArray loginPath;
    QByteArray token;
    bool withMcuDetect = false;
    QByteArray loginType;
};

struct OvLoginInfo
{
    OvLoginType loginType = LoginType_Account;
    QString account;
    QString password;
    QString code;
    QString externalId;
    QString thirdType;
    QString personId;
    QString externalUserId;
    bool onlyCustomizedAccess = false;
    bool joinAfterLogin = false;
    OvTokenLogin tokenParam;
};

struct OvLoginResult
{
    OvNavigator navigator = Navigator_None;
    qint32 loginState = 3; // the engine's: 0 logged in, 3 logged out
    qint32 errorCode = -1;
    OvNavigatorErrorType errorType = Error_None;
    QString message;
    bool fromLaunchLink = false;
};

struct OvBaseError
{
    bool valid = true;
    OvNavigator navigator = Navigator_None;
    QVariant params;
    bool marked = false;
    OvNavigatorErrorType errorType = Error_None;
    qint32 general = 0;
    QString message;
};

struct OvVerificationInfo
{
    OvNavigator navigator = Navigator_None;
    QString target;
    QString code;
    qint32 codeType = 0; // the engine's verification-code kind, passed through
};

struct OvVerificationResult
{
    bool valid = false;
    OvNavigator navigator = Navigator_None;
    QVariant params;
    QString message;
    bool operation = false;
    OvNavigatorErrorType errorType = Error_None;
};

struct OvJoinMeetingInfo
{
    QString number;
    QString displayName;
    QString password;
    bool cameraOff = false;
    bool microphoneOff = false;
    bool contentOnly = false;
    QString topic;
    bool quitWhenCallFinish = false;
    bool fromJoinPage = false;
};

struct OvChangePassword
{
    OvNavigator navigator = Navigator_ForgetPasswordByPhone;
    QString account;
    QString code;
    QString oldPassword;
    bool enhancePassword = false;
    bool fromLogin = false;
    QString newPassword;
    bool resetByCode = false;
};

struct OvChangePasswordResult
{
    bool valid = false;
    OvNavigator navigator = Navigator_None;
    QVariant params;
    QString account;
    QString newPassword;
    QString message;
};

struct OvProfileInfo
{
    qint32 profileKind = 0;
    QString name;
    QString password;
    QString email;
    QString verifyCode;
    QString phone;
};

struct OvCountryInfo
{
    QString name;
    QString code;
};

// What a page asks of the account and code login page when it leads there.
struct OvAVCodePageInfo
{
    bool autoLogin = false;      // start a login at once, as an auto login
    bool joinAfterLogin = false; // go on to the meeting after the login
};

} // namespace OvLoginDef

struct OvNavigatorResult
{
    bool valid = false;
    OvLoginDef::OvNavigator navigator = OvLoginDef::Navigator_None;
    QVariant params;
};

struct OvDualVerificationInfo
{
    QString areaCode;
    QString phone;
    QString password;
};

Q_DECLARE_METATYPE(OvLoginDef::OvLoginInfo)
Q_DECLARE_METATYPE(OvLoginDef::OvLoginResult)
Q_DECLARE_METATYPE(OvLoginDef::OvBaseError)
Q_DECLARE_METATYPE(OvLoginDef::OvVerificationInfo)
Q_DECLARE_METATYPE(OvLoginDef::OvVerificationResult)
Q_DECLARE_METATYPE(OvLoginDef::OvJoinMeetingInfo)
Q_DECLARE_METATYPE(OvLoginDef::OvChangePassword)
Q_DECLARE_METATYPE(OvLoginDef::OvChangePasswordResult)
Q_DECLARE_METATYPE(OvLoginDef::OvCountryInfo)
Q_DECLARE_METATYPE(OvLoginDef::OvAVCodePageInfo)

/*
 * Sends the account services' requests to the engine adaptor (verification codes, registration,
 * password changes, enterprise, SSO and company queries) and turns the later answers into signals.
 * Most answers do not say which request they belong to, so a request first stores its data in
 * m_verification, m_changePassword or m_loginInfo and the answer slot reads it from there; a newer
 * request of the same kind replaces that data. The enterprise check serves both the sign-in and
 * the forgotten-password flow, told apart by m_enterpriseCheckForLogin. The agreement sentence and
 * the country list are built locally, without the engine.
 */
#include "ovloginmodel.h"

#include "loginresources.h"

#include <applanguage.h>
#include <engineconnect.h>
#include <errorcodehelper.h>
#include <logging.h>
#include <ovcapability.h>
#include <ovcloudconfigpresenter.h>
#include <ovthemeconfig.h>
#include <rooksdkconvert.h>
#include <utils.h>

#include <QFile>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

using namespace OvLoginDef;

namespace {

constexpr int kServiceCapabilityServerWordsErrors = 18;
constexpr int kPasswordMinLength = 8;
constexpr int kPasswordMaxLength = 16;
constexpr int kCodeSentTargetLimit = 22;
constexpr int kCodeSentTargetHalf = 11;

// Only these count as special. Other symbols, such as a space or "<", are not refused but do not
// meet the requirement either.
const QString kSpecialPasswordCharacters = QStringLiteral("-().&@?'\"#,/+!$%*~`^=_{}|[];:\\");

QString loginErrorDescription(int code)
{
    return ErrorCodeHelper::instance()->loginErrorDescription(code);
}

// "+86-139…" splits into "+86" and "139…"; a text without a hyphen is the phone alone.
void splitAreaCode(const QString &text, QString &areaCode, QString &phone)
{
    // Without a hyphen areaCode keeps what the caller put in it; storeDualVerificationInfo relies
    // on this to recognise a missing code.
    if (!text.contains(QLatin1Char('-'))) {
        phone = text;
        return;
    }
    // Only the outer pieces are used: with more than one hyphen, whatever stands between the first
    // and the last is dropped.
    const QStringList parts = text.split(QLatin1Char('-'));
    areaCode = parts.first();
    phone = parts.last();
}

// Breaks the "#"-joined sentence into lines no wider than width; the "#" marks stay where they are and
// take no room.
QString breakIntoLines(const QString &joined, const QFontMetrics &metrics, int width)
{
    QString result;
    QString line;
    for (const QChar c : joined) {
        // The marks must survive, since agreementText splits the broken sentence at them
        // afterwards.
        if (c == QLatin1Char('#')) {
            result += c;
            continue;
        }
        // The test for an empty line puts at least one character on each line, so a width smaller
        // than a single character gives one character per line and no leading break.
        if (!line.isEmpty() && metrics.horizontalAdvance(line + c) > width) {
            result += QStringLiteral("<br/>");
            line.clear();
        }
        line += c;
        result += c;
    }
    return result;
}

} // namespace

// Chooses the channel by the flow: the forgotten-password-by-email flow sends to a mail address,
// every other one needs a valid phone number. An empty target is only logged, and no signal
// follows.
void OvLoginModel::sendVerifyCode(const OvVerificationInfo &info)
{
    if (info.target.isEmpty()) {
        logMessage("[UILogin]", 2, "%s", "sendVerifyCode target is empty.");
        return;
    }
    // Stored before the engine is asked, because _onVerifyCodeResult takes the navigator and the
    // target from here.
    m_verification = info;
    const QByteArray target = info.target.toUtf8();
    const auto type = RookSDK::OvVerificationCodeType(info.codeType);
    if (info.navigator == Navigator_ForgetPasswordByEmail) {
        m_adaptor->sendVerifyCode(target.constData(), type, "", RookSDK::OvVerificationCodeDevice_Email);
    } else if (isValidPhoneNumber(info.target)) {
        m_adaptor->sendVerifyCode(target.constData(), type, "", RookSDK::OvVerificationCodeDevice_Phone);
    } else {
        // A bad number never reaches the engine; the error is emitted from within this call,
        // through the same signal as a real answer.
        OvVerificationResult result;
        result.navigator = m_verification.navigator;
        result.message = loginErrorDescription(2030);
        emit sigVerificationCodeResult(result);
    }
}

void OvLoginModel::checkVerifyCode(const OvVerificationInfo &info)
{
    if (info.code.isEmpty() || info.target.isEmpty()) {
        logMessage("[UILogin]", 2, "%s", "checkVerifyCode code or phone is empty.");
        return;
    }
    m_verification = info;
    QString phone = info.target;
    // Registration checks the number without its leading plus: "+86-139…" is sent as "86-139…",
    // while other code types send the target unchanged.
    if (info.codeType == RookSDK::OvVerificationCodeType_Register && phone.startsWith(QLatin1Char('+')))
        phone.remove(0, 1);
    m_adaptor->checkVerifyCode(phone.toUtf8().constData(), info.code.toUtf8().constData());
}

QString OvLoginModel::codeSentTarget(const QString &target)
{
    // 22 characters or fewer stay whole. One of 23 loses just its middle character and becomes 11
    // + 3 + 11 = 25 characters long.
    return target.size() > kCodeSentTargetLimit
               ? target.left(kCodeSentTargetHalf) + QStringLiteral("...") + target.right(kCodeSentTargetHalf)
               : target;
}

QString OvLoginModel::codeSentText(const QString &target)
{
    return tr("已向") + QLatin1Char(' ') + codeSentTarget(target) + QLatin1Char(' ') + tr("发送验证码信息");
}

void OvLoginModel::_onVerifyCodeResult(int result, const QString &)
{
    OvVerificationResult outcome;
    outcome.valid = result == 0;
    outcome.navigator = m_verification.navigator;
    // Sending and checking a code share one result signal; operation is false for the answer to
    // sending and true for the answer to checking.
    outcome.operation = false;
    if (!outcome.valid) {
        outcome.message = loginErrorDescription(result);
        // The same code in other flows gives only the message, without this error type.
        if (m_verification.navigator == Navigator_JoinMeeting_Verify && result == 2032)
            outcome.errorType = ErrorType_AlreadyRegister;
    } else {
        // The new password's rules depend on the account's enterprise setting, so it is asked for
        // as soon as the code is on its way; the answer comes separately as
        // sigEnhancePasswordChanged.
        if (m_verification.navigator == Navigator_ForgetPasswordByPhone ||
            m_verification.navigator == Navigator_ForgetPasswordByEmail)
            requestEnterpriseConfig(m_verification.target, false);
        outcome.message = codeSentText(m_verification.target);
    }
    emit sigVerificationCodeResult(outcome);
}

void OvLoginModel::_onCheckVerifyCodeResult(int code)
{
    OvVerificationResult outcome;
    outcome.valid = code == 0;
    outcome.navigator = m_verification.navigator;
    outcome.operation = true;
    if (!outcome.valid)
        outcome.message = loginErrorDescription(code);
    emit sigVerificationCodeResult(outcome);
}

// Sorts composite errors into those that belong to the verification code, sent with general 0, and
// all the rest, sent with no error type and general 1.
void OvLoginModel::_onAuthCompositeResult(int code)
{
    OvBaseError error;
    error.navigator = Navigator_None;
    error.message = loginErrorDescription(code);
    switch (code) {
    case 2033:
    case 2034:
    case 2035:
    case 2037:
    case 2038:
        error.errorType = ErrorType_VerifyCode;
        error.general = 0;
        break;
    default:
        error.errorType = Error_None;
        error.general = 1;
        break;
    }
    emit sigBaseError(error);
}

// Registers a user from a profile and prepares m_loginInfo as the sign-in data of that new
// account. An incomplete profile is logged and leaves everything as it was.
void OvLoginModel::startUpdateProfile(const OvProfileInfo &profile)
{
    // Kind 2 needs a phone and a code; the other kinds need phone, name and password. The email is
    // not checked for any kind.
    const bool complete = profile.profileKind == 2 ? !profile.phone.isEmpty() && !profile.verifyCode.isEmpty()
                                                   : !profile.phone.isEmpty() && !profile.name.isEmpty() &&
                                                         !profile.password.isEmpty();
    if (!complete) {
        logMessage("[UILogin]", 2, "%s", "startUpdateProfile profile is invalide.");
        return;
    }
    m_loginInfo = OvLoginInfo();
    m_loginInfo.password = profile.password;
    // The stored account loses a default area code, while the engine below still gets the phone as
    // entered: "+86-139…" is kept as "139…" but registered with its prefix.
    QString account = profile.phone;
    removeDefaultAreaCode(account);
    m_loginInfo.account = account;
    m_loginInfo.loginType = profile.profileKind == 1   ? LoginType_Register
                            : profile.profileKind == 2 ? LoginType_JoinMeetingVerify
                                                       : LoginType_Account;
    // For kind 2 the display name chosen for the meeting wins over the profile's name, if there is
    // one.
    QString name = profile.name;
    if (profile.profileKind == 2 && !m_joinMeetingInfo.displayName.isEmpty())
        name = m_joinMeetingInfo.displayName;
    // Kind 0 registers without an email even when the profile holds one.
    const QString email = profile.profileKind != 0 ? profile.email : QString();
    m_adaptor->newUserRegistration(email.toUtf8().constData(), profile.phone.toUtf8().constData(),
                                   name.toUtf8().constData(), profile.password.toUtf8().constData(),
                                   profile.verifyCode.toUtf8().constData());
}

void OvLoginModel::_onRegisterNewUserError(const RookSDK::OvNewRegisterResult &result)
{
    OvBaseError error;
    error.navigator = Navigator_None;
    error.general = 0;
    switch (result.code) {
    case 3080:
    case 2013:
        error.errorType = ErrorType_Password;
        break;
    case 3069:
    case 1000010:
        error.errorType = ErrorType_Name;
        break;
    case 600001:
        error.errorType = ErrorType_Email;
        break;
    default:
        error.errorType = Error_None;
        break;
    }
    // The server's own wording is used only with the capability present and a text that is not
    // empty; otherwise the text is looked up by code.
    const QString own = RookSdkConvert::fromUtf8(result.message);
    error.message =
        OvCapability::instance()->hasCapability(kServiceCapabilityServerWordsErrors) && !own.isEmpty()
            ? own
            : loginErrorDescription(result.code);
    emit sigBaseError(error);
}

bool OvLoginModel::isValidLoginPassword(const QString &password, bool requireSpecial)
{
    // The length is counted in UTF-16 units, so a character outside the basic plane counts as two.
    if (password.size() < kPasswordMinLength || password.size() > kPasswordMaxLength)
        return false;
    bool upper = false;
    bool lower = false;
    bool digit = false;
    bool special = false;
    for (const QChar c : password) {
        // Only ASCII letters and digits count; an accented capital is accepted but does not stand
        // for the upper-case letter. "Abcdefg1" passes with its 8 characters, yet fails once
        // requireSpecial is set.
        const ushort u = c.unicode();
        upper = upper || (u >= 'A' && u <= 'Z');
        lower = lower || (u >= 'a' && u <= 'z');
        digit = digit || (u >= '0' && u <= '9');
        special = special || kSpecialPasswordCharacters.contains(c);
    }
    return upper && lower && digit && (!requireSpecial || special);
}

bool OvLoginModel::isEnhancePassword() const
{
    // Two sources, either of which is enough: the sign-in check stores its answer in the adaptor,
    // the forgotten-password check in m_enhancePassword.
    return m_adaptor->inEnterprise.load() || m_enhancePassword;
}

void OvLoginModel::changePassword(const OvChangePassword &request)
{
    // Kept for _onChangePasswordResult, which takes the navigator and the new password from it.
    m_changePassword = request;
    m_adaptor->changePassword(request.account.toUtf8().constData(), request.oldPassword.toUtf8().constData(),
                              request.newPassword.toUtf8().constData(), request.code.toUtf8().constData());
}

void OvLoginModel::resetPassword(const OvChangePassword &request)
{
    // Starting from an empty record keeps fields of an earlier sign-in from mixing with the
    // account being reset.
    m_loginInfo = OvLoginInfo();
    QString account = request.account;
    removeDefaultAreaCode(account);
    m_loginInfo.account = account;
    // In a reset the old-password field carries the new password.
    m_loginInfo.password = request.oldPassword;
    m_changePassword = request;
    // Any other navigator only updates the stored data: the engine is not called, so no answer
    // follows.
    if (request.navigator != Navigator_ForgetPasswordByPhone &&
        request.navigator != Navigator_ForgetPasswordByEmail)
        return;
    m_adaptor->forgetCodeChangeCode(
        request.account.toUtf8().constData(), request.oldPassword.toUtf8().constData(),
        request.code.toUtf8().constData(),
        request.navigator == Navigator_ForgetPasswordByEmail ? RookSDK::OvVerificationCodeDevice_Email
                                                             : RookSDK::OvVerificationCodeDevice_Phone);
}

OvChangePassword OvLoginModel::changePasswordInfo() const
{
    return m_changePassword;
}

void OvLoginModel::cancelChangePassword()
{
    m_adaptor->logout();
    m_adaptor->clearCacheLoginInfo();
}

void OvLoginModel::_onChangePasswordResult(bool result, const QString &errorMsg)
{
    OvChangePasswordResult outcome;
    outcome.valid = result;
    outcome.navigator = m_changePassword.navigator;
    // The account comes from the sign-in data, not from the change request, and is given without
    // the default area code.
    QString account = m_loginInfo.account;
    removeDefaultAreaCode(account);
    outcome.account = account;
    outcome.newPassword = m_changePassword.newPassword;
    outcome.message = errorMsg;
    bool numeric = false;
    // The engine's text may be a bare error number: "2013" is replaced by the description of error
    // 2013, while any other text is shown as it came.
    const int code = errorMsg.toInt(&numeric);
    if (!result && numeric)
        outcome.message = loginErrorDescription(code);
    emit sigChangePasswordResult(outcome);
}

// Connects the answer slot for this one request. A newer request also replaces the forLogin flag,
// so the answer is handled by the purpose asked for last.
void OvLoginModel::requestEnterpriseConfig(const QString &account, bool forLogin)
{
    m_enterpriseCheckForLogin = forLogin;
    disconnect(m_enterpriseConfigConnection);
    // Connected before the request goes out, so that the answer cannot come while nobody listens.
    m_enterpriseConfigConnection = connectEngine(m_adaptor, &RookSdkAdaptor::sigGetEnterpriseConfigResponse,
                                                 this, &OvLoginModel::_onEnterpriseConfig);
    m_adaptor->getEnterpriseConfig(account.toUtf8().constData());
}

void OvLoginModel::_onEnterpriseConfig(bool enhancePassword)
{
    disconnect(m_enterpriseConfigConnection);
    // The forgotten-password flow needs only the flag; the sign-in result and the stored change
    // request stay untouched.
    if (!m_enterpriseCheckForLogin) {
        m_enhancePassword = enhancePassword;
        emit sigEnhancePasswordChanged(enhancePassword);
        return;
    }
    m_enterpriseCheckForLogin = false;
    // From here on the check belongs to a sign-in: the answer becomes a login result that leads to
    // the password change, with the request pre-filled from the sign-in data.
    m_adaptor->inEnterprise.store(enhancePassword);
    m_result.errorType = ErrorType_EnhancePassword;
    m_result.navigator = Navigator_ModifyUserPassword;
    m_result.message.clear();
    OvChangePassword request;
    request.navigator = Navigator_None;
    request.account = m_loginInfo.account;
    request.code = m_loginInfo.code;
    request.oldPassword = m_loginInfo.password;
    request.enhancePassword = enhancePassword;
    request.fromLogin = false;
    // Must be stored before the signal, since a receiver may ask for changePasswordInfo() at once.
    m_changePassword = request;
    // Emitted directly, without looking at m_reportPending or clearing it.
    emit sigLoginResult(m_result);
}

void OvLoginModel::findSSOInfoWithEmail(const QString &text)
{
    m_adaptor->getSSOInfoWithEmail(text.toUtf8().constData());
}

void OvLoginModel::_onSSOInfoResult(const RookSDK::OvSSOInfo &info, const QString &errorInfo)
{
    if (errorInfo.isEmpty()) {
        emit sigSSOInfoChanged(info);
        return;
    }
    // The engine's error text is not passed on; listeners learn only that the SSO lookup failed.
    OvBaseError error;
    error.navigator = Navigator_OtherLogin_SSO;
    error.errorType = ErrorType_SSOError;
    emit sigBaseError(error);
}

QList<RookSDK::OvThirdPlatformInfo> OvLoginModel::thirdCompanyList()
{
    // The flag is tested, not the list, so an answer with no companies counts as well. Until an
    // answer arrives, each call asks the engine again.
    if (!m_companiesReceived)
        m_adaptor->getThirdLoginCompanyInfo();
    return m_companies;
}

void OvLoginModel::_onThirdCompanyInfoResult(const std::vector<RookSDK::OvThirdPlatformInfo> &result)
{
    m_companiesReceived = true;
    // An answer replaces the list as a whole, so a repeated answer does not leave duplicates.
    m_companies.clear();
    for (const RookSDK::OvThirdPlatformInfo &company : result)
        m_companies.append(company);
    emit sigThirdCompanyInfoChanged();
}

// Fills the second-factor data from the detail text, with fallbacks for each part: {"account":
// "+86-139…"} gives "+86" and "139…".
void OvLoginModel::storeDualVerificationInfo(const QString &detail)
{
    QString areaCode;
    QString phone;
    // Text that is not valid JSON gives an empty object, so both fallbacks below apply.
    const QJsonObject object = QJsonDocument::fromJson(detail.toUtf8()).object();
    if (object.contains(QLatin1String("account")))
        splitAreaCode(object.value(QLatin1String("account")).toString(), areaCode, phone);
    if (areaCode.isEmpty())
        areaCode = QStringLiteral("+86");
    if (phone.isEmpty()) {
        // Only the phone is taken from the sign-in account; its area code is thrown away, and the
        // one found in the detail or the default stays.
        QString ignoredAreaCode;
        splitAreaCode(m_loginInfo.account, ignoredAreaCode, phone);
    }
    m_dualVerification = {areaCode, phone, m_loginInfo.password};
}

OvDualVerificationInfo OvLoginModel::dualVerificationInfo() const
{
    return m_dualVerification;
}

void OvLoginModel::privacyAgreementText(int width, const QFontMetrics &metrics, QString &out) const
{
    agreementText(tr("请先同意"), width, metrics, out);
}

void OvLoginModel::readAgreementText(int width, const QFontMetrics &metrics, QString &out) const
{
    agreementText(tr("我已阅读并同意"), width, metrics, out);
}

// Builds the sentence from four pieces joined by "#", breaks it if it is too wide, then splits it
// again to wrap the second and fourth piece in links. The translated pieces must therefore not
// contain "#" themselves.
void OvLoginModel::agreementText(const QString &leadIn, int width, const QFontMetrics &metrics,
                                 QString &out) const
{
    QString joined =
        QStringLiteral("%1#%2#%3#%4").arg(leadIn, tr("《服务协议》"), tr("和"), tr("《隐私政策》"));
    // Measured without the marks, which are never displayed; a sentence that fits is not broken at
    // all.
    QString plain = joined;
    plain.remove(QLatin1Char('#'));
    if (metrics.horizontalAdvance(plain) > width)
        joined = breakIntoLines(joined, metrics, width);
    // The breaks stay inside their piece, so a document name that runs over two lines is still one
    // link.
    const QStringList parts = joined.split(QLatin1Char('#'));
    const bool english = currentAppLanguage() == QLatin1String("en_US");
    OvCloudConfigPresenter *config = OvCloudConfigPresenter::instance();
    // The addresses come from the server: escaped, so a quote cannot end the attribute.
    const QString privacyLink =
        config->value(english ? QStringLiteral("privacyLicenseEnUrl") : QStringLiteral("privacyLicenseUrl"))
            .toHtmlEscaped();
    const QString serviceLink =
        config->value(english ? QStringLiteral("serviceLicenseEnUrl") : QStringLiteral("serviceLicenseUrl"))
            .toHtmlEscaped();
    const QString colour = OvThemeConfig::instance()->colorName(QStringLiteral("B1"));
    // All values go into a single arg() call, which replaces the markers in one pass. With chained
    // calls a "%20" inside an address could be taken for a marker.
    out = QStringLiteral("<html><head/><body><p> %1 <a style=\"color:%2\" href=\"%3\"><span style = \" "
                         "text-decoration:none\">%4 </span></a>%5 <a style=\"color:%6\" href=\"%7\"><span "
                         "style=\"text-decoration:none\">%8 </span></a></p></body></html>")
              .arg(parts.value(0), colour, serviceLink, parts.value(1), parts.value(2), colour, privacyLink,
                   parts.value(3));
}

QList<OvCountryInfo> OvLoginModel::countriesFromTable(const QByteArray &json, const QString &language)
{
    QVector<QJsonObject> entries;
    // JSON that is not an array gives an empty list.
    for (const QJsonValue &value : QJsonDocument::fromJson(json).array())
        entries.append(value.toObject());
    // Case is ignored, and entries with equal pinyin keep the table's order because the sort is
    // stable.
    std::stable_sort(entries.begin(), entries.end(), [](const QJsonObject &a, const QJsonObject &b) {
        return a.value(QLatin1String("pinyin")).toString().toLower() <
               b.value(QLatin1String("pinyin")).toString().toLower();
    });
    // Every language other than zh_CN and en_US takes the ctName column.
    const QLatin1String nameKey = language == QLatin1String("zh_CN")   ? QLatin1String("csName")
                                  : language == QLatin1String("en_US") ? QLatin1String("enName")
                                                                       : QLatin1String("ctName");
    QList<OvCountryInfo> countries;
    for (const QJsonObject &entry : qAsConst(entries)) {
        QString code = entry.value(QLatin1String("code")).toString();
        // "86" becomes "+86"; a code that already has a plus is left alone.
        if (!code.contains(QLatin1Char('+')))
            code.prepend(QLatin1Char('+'));
        countries.append({entry.value(nameKey).toString(), code});
    }
    return countries;
}

void OvLoginModel::countryList(QList<OvCountryInfo> &list)
{
    // The table is read and sorted only until a list has been kept. An empty result is not
    // remembered, so a missing table is looked for again on the next call.
    if (!m_countries.isEmpty()) {
        list = m_countries;
        return;
    }
    // Has to come before the file is opened: Qt finds a ":/" path only once its resources are
    // registered.
    initLoginResources();
    QFile file(QStringLiteral(":/raw/countries.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        logMessage("[UILogin]", 2, "%s", "countryList: the country table is missing.");
        return;
    }
    list.append(countriesFromTable(file.readAll(), currentAppLanguage()));
    m_countries = list;
}

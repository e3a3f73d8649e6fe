/*
 * Turns error numbers and error keys into the text shown to the user. One source is a JSON table
 * that loadErrorCodes reads into one hash per language, and errorDescription looks keys up there
 * by the current interface language. The other is the set of texts compiled in here, used for
 * login failures and call responses, so these work before a table is loaded, while
 * errorDescription gives empty text until then. The hashes and the version have no lock; the
 * methods that use them check for the GUI thread instead.
 */
#include "errorcodehelper.h"

#include "applanguage.h"
#include "buildsettings.h"
#include "guithread.h"
#include "logging.h"
#include "ovcapability.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

namespace {

// The ":/" prefix makes QFile read from Qt's resource system, so this path works only after the
// constructor has registered the resources.
const char kBuiltInTable[] = ":/raw/errorcode.json";
constexpr int kCapabilityDynamicErrorCode = 18;
constexpr int kCodeWithoutDynamicText = 4104;

enum class TextLanguage { SimplifiedChinese, TraditionalChinese, English };

// By language, script and region rather than by substring: "en_GB" is English, "zh_HK" and "zh-Hant"
// traditional Chinese, any other Chinese simplified, and every other language English.
TextLanguage textLanguageOf(const QString &code)
{
    // Both separators split and case is dropped, so "zh-Hant_HK" becomes "zh", "hant", "hk".
    const QStringList parts =
        code.toLower().split(QRegularExpression(QStringLiteral("[_-]")), Qt::SkipEmptyParts);
    if (parts.isEmpty() || parts.first() != QLatin1String("zh"))
        return TextLanguage::English;
    const QStringList rest = parts.mid(1);
    // The script is asked before the region: "zh-Hans-HK" is simplified although "hk" is among the
    // traditional markers below.
    if (rest.contains(QLatin1String("hans")))
        return TextLanguage::SimplifiedChinese;
    for (const char *traditional : {"hant", "tw", "hk", "mo"}) {
        if (rest.contains(QLatin1String(traditional)))
            return TextLanguage::TraditionalChinese;
    }
    return TextLanguage::SimplifiedChinese;
}

struct LoginErrorText
{
    int code;
    // UTF-8 text. In a translated entry it is also the key tr() looks up, so changing its wording
    // detaches it from existing translations until the catalogues follow.
    const char *text;
    bool translated;
};

// Texts marked translated go through the translation system; the others are shown as written in every
// language.
const LoginErrorText kLoginErrorTexts[] = {
    {1001, QT_TRANSLATE_NOOP("ErrorCodeHelper", "无效的号码，请重新输入"), true},
    {1024, QT_TRANSLATE_NOOP("ErrorCodeHelper", "手机号尚未注册"), true},
    {1030, "您登录失败过于频繁，请30分钟后再试", false},
    {2001, QT_TRANSLATE_NOOP("ErrorCodeHelper", "用户名或密码不正确"), true},
    {2004, "登录失败，用户名或密码不正确", false},
    {2006, "设备序列号为空", false},
    {2007, "终端没有管理员", false},
    {2008, "非法设备序列号", false},
    {2009, "登录手机号冲突，请使用“+国家码-手机号”的模式输入，如“+86-13812345678”。", false},
    {2012, "登录失败，用户名或密码不正确", false},
    {2013, "密码输入有误，请重新输入", false},
    {2014, "新密码不对", false},
    {2021, "登录失败，用户名或密码不正确", false},
    {2030, QT_TRANSLATE_NOOP("ErrorCodeHelper", "手机号码格式错误"), true},
    {2031, "验证码刚给指定的手机号码发送过，请使用该验证码或90秒后重新申请验证码", false},
    {2032, QT_TRANSLATE_NOOP("ErrorCodeHelper", "手机号已注册"), true},
    {2033, "验证码格式错误", false},
    {2034, QT_TRANSLATE_NOOP("ErrorCodeHelper", "验证码不正确，请重新输入"), true},
    {2035, QT_TRANSLATE_NOOP("ErrorCodeHelper", "申请验证码过于频繁，请稍后再申请"), true},
    {2036, QT_TRANSLATE_NOOP("ErrorCodeHelper", "手机号尚未注册"), true},
    {2037, "验证码无效", false},
    {2038, "验证码无效", false},
    {2039, "该用户还未使用青禾云会应用", false},
    {2040, "密码已过期，请重置密码", false},
    {2050, "手机号码注册失败，请在注册号码前加0", false},
    {2060, "该用户不是您的联系人", false},
    {2061, "联系人标识不正确", false},
    {2070, "无法搜到该手机号", false},
    {3010, "该用户目前不在线", false},
    {3060, "该用户已经在您的联系人列表中", false},
    {3061, "非法用户标识", false},
    {3069, QT_TRANSLATE_NOOP("ErrorCodeHelper", "无法使用该用户名，请重新输入"), true},
    {3080, "密码格式不正确", false},
    {3902, "您无权删除该文件", false},
    {3903, "云会议室不属于任何单位，无法录制。", false},
    {3904, "录制的存储空间已满，您无法开始录制。请删除已有的录制视频，或联系管理员购买更多存储空间。", false},
    {3907, "修改失败", false},
    {4001, "添加成功", false},
    {4002, "终端已有管理员", false},
    {4003, "终端没有管理员", false},
    {4100, QT_TRANSLATE_NOOP("ErrorCodeHelper", "您的操作过于频繁，请24小时后再试"), true},
    {4101, QT_TRANSLATE_NOOP("ErrorCodeHelper", "您的操作过于频繁，请24小时后再试"), true},
    {4102, QT_TRANSLATE_NOOP("ErrorCodeHelper", "您的操作过于频繁，请24小时后再试"), true},
    {4103, QT_TRANSLATE_NOOP("ErrorCodeHelper", "您登录失败过于频繁，请30分钟后再试"), true},
    {4106, QT_TRANSLATE_NOOP("ErrorCodeHelper", "您的操作过于频繁，请24小时后再试"), true},
    {4108, "您和要添加的终端在不同的模式下", false},
    {4109, "该设备已有企业归属，不能再被绑定", false},
    {4121, "该终端只能观看，不能呼叫", false},
    {5001, "这台青禾不是由您管理或者您不是青禾家庭圈成员", false},
    {5003, "您不是该会议室的管理员", false},
    // A token the server refused (a launch link's, a stored one): the account rules' own text.
    {5705, QT_TRANSLATE_NOOP("ErrorCodeHelper", "您的登录认证已经失效，请重新登录"), true},
    {7003, "您和要添加的成员在不同的模式下", false},
    {8001, "您搜索的青禾尚未绑定", false},
    {8002, "无效的号码, 请重新输入", false},
    {8005, "无效的请求", false},
    {10010, QT_TRANSLATE_NOOP("ErrorCodeHelper", "注册不成功，不支持使用该号段或用户名包含敏感信息"), true},
    {600001, "邮箱已存在", false},
    {600003, QT_TRANSLATE_NOOP("ErrorCodeHelper", "邮箱不存在"), true},
    {1000003, "账户被锁定", false},
    {1000004, QT_TRANSLATE_NOOP("ErrorCodeHelper", "登录失败，请使用指定的客户端登录！"), true},
    {1000010, QT_TRANSLATE_NOOP("ErrorCodeHelper", "注册不成功，不支持使用该号段或用户名包含敏感信息"), true},
    {1000016, QT_TRANSLATE_NOOP("ErrorCodeHelper", "您的操作过于频繁，请30分钟后再试"), true},
    {1000017, QT_TRANSLATE_NOOP("ErrorCodeHelper", "密码输入错误次数过多，请30分钟后再试"), true},
    {40000017, QT_TRANSLATE_NOOP("ErrorCodeHelper", "账号已停用，如需恢复请联系管理员！"), true},
};

// Handled apart from the table because its text is put together at run time from two translated
// parts and a phone number fixed at build time.
constexpr int kCodeRestrictedAccount = 2016;

// A value that is not a string becomes an empty text, which errorDescription's callers cannot tell
// from a missing key.
QHash<QString, QString> textsOfObject(const QJsonObject &object)
{
    QHash<QString, QString> texts;
    for (auto it = object.constBegin(); it != object.constEnd(); ++it)
        texts.insert(it.key(), it.value().toString());
    return texts;
}

} // namespace

ErrorCodeHelper *ErrorCodeHelper::instance()
{
    // Never deleted, so the pointer stays valid while other static objects are destroyed at exit.
    static ErrorCodeHelper *const helper = new ErrorCodeHelper;
    return helper;
}

ErrorCodeHelper::ErrorCodeHelper()
{
    // The built-in table is compiled into this static library; its resources need registering by hand.
    Q_INIT_RESOURCE(coreresources);
}

void ErrorCodeHelper::loadErrorCodes(const QString &path)
{
    mustBeOnGuiThread("ErrorCodeHelper::loadErrorCodes");
    // Existence alone decides, and an empty path counts as no file. A file that exists but cannot
    // be opened or parsed ends the load without a second try on the built-in table.
    QFile file(QFile::exists(path) ? path : QString::fromLatin1(kBuiltInTable));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        logMessage("UI", 0, "%s, cannot open %s", "ErrorCodeHelper::loadErrorCodes",
                   qUtf8Printable(file.fileName()));
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError) {
        logMessage("UI", 0, "%s, %s is not valid JSON: %s", "ErrorCodeHelper::loadErrorCodes",
                   qUtf8Printable(file.fileName()), qUtf8Printable(error.errorString()));
        return;
    }
    // If the root is not an object, this is an empty object: no version and no language is found
    // below, and the earlier contents stay.
    const QJsonObject table = document.object();
    if (table.contains(QLatin1String("version")))
        m_version = table.value(QLatin1String("version")).toString();
    const std::pair<const char *, QHash<QString, QString> *> languages[] = {
        {"zh_CN", &zhCnTexts}, {"zh_TW", &zhTwTexts}, {"en_US", &enUsTexts}};
    for (const auto &language : languages) {
        // A language that is present replaces its whole hash instead of merging, so keys found
        // only in the earlier table are gone. A missing or non-object entry fails the isObject
        // test.
        const QJsonValue texts = table.value(QLatin1String(language.first));
        if (texts.isObject())
            *language.second = textsOfObject(texts.toObject());
    }
}

QString ErrorCodeHelper::version() const
{
    mustBeOnGuiThread("ErrorCodeHelper::version");
    return m_version;
}

const QHash<QString, QString> &ErrorCodeHelper::textsOfLanguage(const QString &language) const
{
    switch (textLanguageOf(language)) {
    case TextLanguage::SimplifiedChinese:
        return zhCnTexts;
    case TextLanguage::TraditionalChinese:
        return zhTwTexts;
    case TextLanguage::English:
        break;
    }
    return enUsTexts;
}

QString ErrorCodeHelper::errorDescription(const QString &key) const
{
    mustBeOnGuiThread("ErrorCodeHelper::errorDescription");
    // The language is read at each call and all three hashes stay loaded, so a change of interface
    // language needs no reload.
    return textsOfLanguage(currentAppLanguage()).value(key);
}

QString ErrorCodeHelper::callResponseDescription(int code, const QString &reason) const
{
    mustBeOnGuiThread("ErrorCodeHelper::callResponseDescription");
    logMessage("UI", 0, "%s, code: %d, reason:%s", "ErrorCodeHelper::callResponseDescription", code,
               qUtf8Printable(reason));
    // Codes of zero or below are told apart by the reason alone, compared as a whole and with
    // case. Other unlisted codes also give empty text, unlike in loginErrorDescription, which has
    // a general text to fall back on.
    if (code <= 0)
        return reason == QLatin1String("SIG:491") ? tr("已在其他终端处理") : QString();
    if (code == 1002)
        return tr("无法连接服务器，请稍后重试");
    if (code == 1006)
        return tr("无效的号码，请重新输入");
    return QString();
}

QString ErrorCodeHelper::loginErrorDescription(int code) const
{
    mustBeOnGuiThread("ErrorCodeHelper::loginErrorDescription");
    if (code == kCodeRestrictedAccount)
        return tr("账号异常被限制登录，可拨打售后电话") + QStringLiteral(TAMARO_AFTER_SALES_PHONE) +
               tr("协助处理");
    // The first match wins, so a second entry for the same code would never be shown. For example
    // 1024 goes through tr(), while 2004 is decoded from UTF-8 and shown as it stands.
    for (const LoginErrorText &entry : kLoginErrorTexts) {
        if (entry.code == code)
            return entry.translated ? tr(entry.text) : QString::fromUtf8(entry.text);
    }
    logMessage("UI", 0, "API resonese error code: %d", code);
    return tr("无法连接服务器，请稍后重试");
}

bool ErrorCodeHelper::isCapability18Available(int code) const
{
    mustBeOnGuiThread("ErrorCodeHelper::isCapability18Available");
    // The code is tested first, so for 4104 the capability is not asked for at all.
    return code != kCodeWithoutDynamicText &&
           OvCapability::instance()->hasCapability(kCapabilityDynamicErrorCode);
}

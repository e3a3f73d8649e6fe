#include "ovaboutrules.h"

#include "ovweblink.h"

#include <edition.h>
#include <ovcloudconfigpresenter.h>

namespace {
QString cloudValue(const char *key)
{
    return OvCloudConfigPresenter::instance()->value(QLatin1String(key));
}

QString linkFragment(const QString &address, const QString &colourName, const QString &text)
{
    return QStringLiteral("<a href=\"%1\"><span style=\"text-decoration:none; color: %2\" >")
               .arg(address.toHtmlEscaped(), colourName) +
           text;
}
} // namespace

bool aboutUpgradeButtonShown()
{
    return cloudValue("showAppUpgrade") == QLatin1String("true") &&
           cloudValue("WindowsUpgrade") == QLatin1String("true");
}

QString aboutCopyrightText(const QString &builtInLine)
{
    const QString content = cloudValue("copyRightContent");
    if (cloudValue("copyRightContentType") == QLatin1String("customCopyRight") || !content.isEmpty())
        return content;
    return builtInLine;
}

AgreementLinks aboutAgreementLinks(const QString &language, const QString &colourName)
{
    const bool english = language == QLatin1String("en_US");
    QString serviceText;
    QString privacyText;
    if (language == QLatin1String("zh_CN")) {
        serviceText = QStringLiteral("《服务协议》");
        privacyText = QStringLiteral("《隐私政策》");
    } else if (language == QLatin1String("zh_TW")) {
        serviceText = QStringLiteral("《服務協議》");
        privacyText = QStringLiteral("《隱私政策》");
    } else if (english) {
        serviceText = QStringLiteral("Service Agreement");
        privacyText = QStringLiteral("Privacy Policy");
    } else {
        return {};
    }
    return {linkFragment(cloudValue(english ? "serviceLicenseEnUrl" : "serviceLicenseUrl"), colourName,
                         serviceText),
            linkFragment(cloudValue(english ? "privacyLicenseEnUrl" : "privacyLicenseUrl"), colourName,
                         privacyText)};
}

AboutCloudKey aboutCloudKey(const QString &key)
{
    if (key == QLatin1String("showAppUpgrade") || key == QLatin1String("WindowsUpgrade"))
        return AboutCloudKey::UpgradeButton;
    if (key == QLatin1String("copyRightContent"))
        return AboutCloudKey::Copyright;
    if (key.endsWith(QLatin1String("LicenseEnUrl")) || key.endsWith(QLatin1String("LicenseUrl")))
        return AboutCloudKey::LicenseLinks;
    if (key == QLatin1String("showCopyRightInfo"))
        return AboutCloudKey::CopyrightShown;
    if (key == QLatin1String("showLicenseInfo"))
        return AboutCloudKey::LicenseShown;
    return AboutCloudKey::Other;
}

bool aboutUpgradeByController(const char *where)
{
    const QString code = customerCode();
    if (code == QLatin1String("tamaro") || code == QLatin1String("tamaro-private"))
        return true;
    openHttpsAddress(cloudValue("WindowsAddress"), where);
    return false;
}

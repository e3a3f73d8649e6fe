/*
 * Reads the cloud configuration for the About views and turns its values into visibility, texts
 * and link markup. The text and visibility functions ask the presenter anew on each call and keep
 * nothing themselves. applyAboutCloudConfig goes the other way: it walks a map of values and calls
 * the view's refresh steps, or shows and hides its widgets directly.
 */
#include "ovaboutrules.h"

#include "ovweblink.h"

#include <edition.h>
#include <ovcloudconfigpresenter.h>

#include <QWidget>

namespace {
QString cloudValue(const char *key)
{
    return OvCloudConfigPresenter::instance()->value(QLatin1String(key));
}

QString linkFragment(const QString &address, const QString &colourName, const QString &text)
{
    // Both values go in through one arg call, so a "%2F" inside the address is not mistaken for
    // the second place marker.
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
    // With the custom type an empty content is returned too, which leaves the line blank instead
    // of falling back.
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

void applyAboutCloudConfig(const QMap<QString, QString> &config, const AboutCloudViews &views)
{
    const auto refresh = [](const std::function<void()> &step) {
        if (step)
            step();
    };
    // Entries are handled one by one, so a map with both upgrade keys runs that refresh twice; a
    // refresh must bear being repeated.
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        const QString &key = it.key();
        const bool on = it.value() == QLatin1String("true");
        if (key == QLatin1String("showAppUpgrade") || key == QLatin1String("WindowsUpgrade")) {
            refresh(views.refreshUpgradeButton);
        } else if (key == QLatin1String("copyRightContent")) {
            // Two endings are tested because "serviceLicenseEnUrl" does not end in "LicenseUrl".
            refresh(views.refreshCopyright);
        } else if (key.endsWith(QLatin1String("LicenseEnUrl")) || key.endsWith(QLatin1String("LicenseUrl"))) {
            refresh(views.refreshLicenseLinks);
        } else if (key == QLatin1String("showCopyRightInfo")) {
            // The widget pointers are used without a null check, unlike the refresh steps, so a
            // view has to fill them in.
            views.copyright->setVisible(on);
        } else if (key == QLatin1String("showLicenseInfo")) {
            for (QWidget *line : views.licenseLines)
                line->setVisible(on);
        }
    }
}

bool aboutUpgradeByController(const char *where)
{
    const QString code = customerCode();
    if (code == QLatin1String("tamaro") || code == QLatin1String("tamaro-private"))
        return true;
    openHttpsAddress(cloudValue("WindowsAddress"), where);
    return false;
}

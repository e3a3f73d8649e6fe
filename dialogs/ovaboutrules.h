#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <functional>

class QWidget;

// The rules the About pages of both generations and the About dialog share, read from the cloud
// configuration.

// "showAppUpgrade" and "WindowsUpgrade" are both "true".
bool aboutUpgradeButtonShown();
// The copyright line: the configured content as it is for the custom type, else when not empty, else the
// caller's built-in line.
QString aboutCopyrightText(const QString &builtInLine);

struct AgreementLinks
{
    QString service;
    QString privacy;
};
// The two agreement links as rich text for the interface language, the addresses by that language; empty
// for a language without link texts. Addresses from the cloud configuration are escaped into the attribute.
AgreementLinks aboutAgreementLinks(const QString &language, const QString &colourName);

// What an About view refreshes or shows when the cloud configuration changes; an empty refresh is skipped.
struct AboutCloudViews
{
    std::function<void()> refreshUpgradeButton; // "showAppUpgrade", "WindowsUpgrade"
    std::function<void()> refreshCopyright;     // "copyRightContent"
    std::function<void()> refreshLicenseLinks;  // a key ending in "LicenseUrl" or "LicenseEnUrl"
    QWidget *copyright = nullptr;               // shown by "showCopyRightInfo"
    QList<QWidget *> licenseLines;              // shown by "showLicenseInfo"
};
void applyAboutCloudConfig(const QMap<QString, QString> &config, const AboutCloudViews &views);

// A press on the update button: the client's own editions ("tamaro", "tamaro-private") check through the
// upgrade controller (true); any other customer's opens its "WindowsAddress" in the browser (false), where
// names the caller in the log.
bool aboutUpgradeByController(const char *where);

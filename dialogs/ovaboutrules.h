#pragma once

#include <QString>

// The rules the About page and the About dialog share, read from the cloud configuration.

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

#pragma once

#include <QByteArray>
#include <QString>

// The 8-bit texts the engine takes and gives. Linux engines speak UTF-8; the recording folder alone is
// written in GBK, which not every text fits.
namespace CodePage {

QByteArray toEngineText(const QString &text);
QString fromEngineText(const QByteArray &bytes);
QByteArray toGbk(const QString &text);
bool canEncodeGbk(const QString &text);

} // namespace CodePage

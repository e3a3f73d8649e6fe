/*
 * Converts between QString and the byte encodings UTF-8 and GBK.
 */
#include "codepage.h"

#include <QTextCodec>

namespace CodePage {

QByteArray toEngineText(const QString &text)
{
    return text.toUtf8();
}

QString fromEngineText(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes);
}

// Empty when Qt has no GBK codec; characters GBK lacks are replaced, so ask canEncodeGbk first.
QByteArray toGbk(const QString &text)
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec ? codec->fromUnicode(text) : QByteArray();
}

bool canEncodeGbk(const QString &text)
{
    QTextCodec *codec = QTextCodec::codecForName("GBK");
    return codec && codec->canEncode(text);
}

} // namespace CodePage

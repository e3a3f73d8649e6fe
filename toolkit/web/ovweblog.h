#pragma once

#include <QByteArray>

class QUrl;
class QString;

// A page address for log lines, with credentials in its query or before its host masked: page addresses
// carry security keys and tokens, and the log is uploaded with feedback.
QByteArray loggableUrl(const QUrl &url);
QByteArray loggableUrl(const QString &url);

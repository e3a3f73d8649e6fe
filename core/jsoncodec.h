#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// Compact JSON codec over Qt values: objects are QVariantMap, arrays QVariantList, null an invalid
// QVariant. The parser is lenient (extra commas, trailing text); the writer emits no white space.
// Stateless; safe on any thread.

// A broken value yields an empty map (object), an empty list (array) or an invalid value.
QVariant parseJson(const QString &text);
// As above; success is set first and cleared on any failure.
QVariant parseJson(const QString &text, bool &success);

// A value that cannot be written yields a null byte string.
QByteArray serializeJson(const QVariant &value);
QByteArray serializeJson(const QVariant &value, bool &success);
// The same output as text; empty when the value cannot be written.
QString serializeJsonString(const QVariant &value);

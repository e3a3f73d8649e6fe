#pragma once

#include <QHash>
#include <QObject>
#include <QString>

// Texts the user sees for error numbers: the engine's domain-and-code errors ("SIG:402") from the error-text
// table, per interface language; login and server-API failure codes and call responses from built-in texts.
// GUI thread only.
class ErrorCodeHelper : public QObject
{
    Q_OBJECT
public:
    static ErrorCodeHelper *instance();

    // Loads the error-text table from the file at the path, or from the built-in table when no file is there.
    // A table that does not parse changes nothing; a language it lacks keeps its earlier texts.
    void loadErrorCodes(const QString &path);
    QString version() const;

    // The key's text in the current interface language (English for any language but Chinese), or the empty
    // text: there is no fall-back to another language.
    QString errorDescription(const QString &key) const;
    QString callResponseDescription(int code, const QString &reason) const;
    QString loginErrorDescription(int code) const;
    // Whether the server words its errors itself (capability 18); never for the code 4104.
    bool isCapability18Available(int code) const;

private:
    ErrorCodeHelper();
    const QHash<QString, QString> &textsOfLanguage(const QString &language) const;

    QString m_version;
    QHash<QString, QString> zhCnTexts;
    QHash<QString, QString> zhTwTexts;
    QHash<QString, QString> enUsTexts;
};

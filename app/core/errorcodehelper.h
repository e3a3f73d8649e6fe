#pragma once

#include <QObject>
#include <QString>

// Error texts shown to the user; the table is loaded once, when the engine adaptor initialises the engine.
class ErrorCodeHelper : public QObject
{
    Q_OBJECT
public:
    static ErrorCodeHelper *instance();

    void loadErrorCodes(const QString &path);

private:
    ErrorCodeHelper() = default;
};

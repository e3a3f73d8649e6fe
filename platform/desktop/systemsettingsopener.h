#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// Opens a system settings page (camera or microphone privacy). Linux has no such pages: the request is
// logged and nothing opens, so the caller falls back to its own hint.
class ISystemSettingsOpener
{
public:
    virtual ~ISystemSettingsOpener() = default;
    // Whether a page was opened.
    virtual bool open(const QString &uri) = 0;
};

class SystemSettingsOpener : public ISystemSettingsOpener
{
public:
    using LogLine = std::function<void(const QString &line)>;
    explicit SystemSettingsOpener(LogLine log)
        : m_log(std::move(log))
    {}
    bool open(const QString &uri) override;

private:
    LogLine m_log;
};

// Records the requests for tests.
class FakeSystemSettingsOpener : public ISystemSettingsOpener
{
public:
    bool open(const QString &uri) override
    {
        requests.append(uri);
        return false;
    }
    QStringList requests;
};

#pragma once

// What the web-page units of both home generations share: an engine service answering set values and
// recording requests, and the pages' files written and read back.

#include <ovhomewebpageservice.h>

#include <QByteArray>
#include <QFile>
#include <QStringList>

inline bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The file's content, or "<missing>".
inline QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

class FakeHomeWebService : public OvHomeWebService
{
public:
    OvHomeWebServer server() const override { return servers; }
    QString convertUrl(const QString &url) const override { return url; }
    QString liveDomainUrl() const override { return liveDomain; }
    bool userCreateRestricted() const override { return restricted; }
    QString securityKey() const override { return key; }
    int userProfileId() const override { return profileId; }
    void downloadFile(const QString &url, const QString &folder) override
    {
        downloads << url;
        downloadFolders << folder;
    }
    void requestAllMeetings() override { ++meetingRequests; }

    OvHomeWebServer servers;
    QString liveDomain = QStringLiteral("https://live.example");
    bool restricted = false;
    QString key = QStringLiteral("k+&=1");
    int profileId = 600100;
    QStringList downloads;
    QStringList downloadFolders;
    int meetingRequests = 0;
};

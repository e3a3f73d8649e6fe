#pragma once

#include <QObject>
#include <QString>

// The server addresses the home window's web pages start from.
struct OvHomeWebServer
{
    QString myMeetingsUrl;
    QString contactsUrl;
    QString folderUrl;
    QString noticeUrl;
    QString host;
};

// What the home window's web pages and windows need of the engine, so that they stay free of it: the
// server addresses, the session's values, downloads and their results. GUI thread.
class OvHomeWebService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual OvHomeWebServer server() const = 0;
    virtual QString convertUrl(const QString &url) const = 0;
    virtual QString liveDomainUrl() const = 0;
    // Schedule creation is restricted for the signed-in account.
    virtual bool userCreateRestricted() const = 0;
    // The sign-in's key and profile id, for the live manager's and the notice pages' addresses.
    virtual QString securityKey() const = 0;
    virtual int userProfileId() const = 0;
    virtual void downloadFile(const QString &url, const QString &folder) = 0;
    // A meeting scheduled in a page: the meetings page asks for its list again.
    virtual void requestAllMeetings() = 0;

signals:
    // status 2: finished; fileName is the server's proposal, possibly quoted or empty.
    void downloadResult(int status, const QString &localPath, const QString &fileName, const QString &url);
};

#pragma once

#include <QObject>
#include <QString>

// What a picture view needs of the engine: a download into a folder, its result for every requested
// address, and whether the enterprise asks for generated text avatars. The engine-backed one is
// installed at start-up; without one, views load local pictures only. GUI thread.
class OvImageDownloads : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void downloadFile(const QString &url, const QString &folder) = 0;
    virtual bool userAvatarMode() const = 0;

    static OvImageDownloads *current();
    static void setCurrent(OvImageDownloads *downloads);

signals:
    // status 2: finished; localPath is then the file the download wrote.
    void downloadResult(int status, const QString &localPath, const QString &sourceUrl);
};

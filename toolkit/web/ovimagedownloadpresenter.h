#pragma once

#include <ovimagedownloads.h>

#include <QElapsedTimer>
#include <QHash>

class RookSdkAdaptor;

// The picture views' downloads through the engine: requests go to the adaptor, its download results
// come back with the local path in UTF-8. Views showing one picture share its file, so a picture is asked
// for once until its answer comes: a second download would rewrite the file while the first view reads it.
// Text avatars follow the enterprise configuration the adaptor caches. GUI thread.
class OvImageDownloadPresenter : public OvImageDownloads
{
    Q_OBJECT
public:
    explicit OvImageDownloadPresenter(RookSdkAdaptor *adaptor, QObject *parent = nullptr);

    // The one over the process's adaptor, installed as the views' downloads.
    static OvImageDownloadPresenter *instance();

    void downloadFile(const QString &url, const QString &folder) override;
    bool userAvatarMode() const override;

private:
    RookSdkAdaptor *adaptor;
    // The downloads asked for and not yet answered: address -> folder -> when it was asked.
    QHash<QString, QHash<QString, QElapsedTimer>> pending;
};

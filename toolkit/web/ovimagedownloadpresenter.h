#pragma once

#include <ovimagedownloads.h>

class RookSdkAdaptor;

// The picture views' downloads through the engine: requests go to the adaptor, its download results
// come back with the local path in UTF-8. Text avatars follow the enterprise configuration the adaptor
// caches. GUI thread.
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
};

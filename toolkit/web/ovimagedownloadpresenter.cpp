#include "ovimagedownloadpresenter.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

OvImageDownloadPresenter::OvImageDownloadPresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : OvImageDownloads(parent)
    , adaptor(adaptor)
{
    connectEngineTo(adaptor, &RookSdkAdaptor::sigDownloadResult, this,
                    "OvImageDownloadPresenter::downloadResult",
                    [this](const RookSDK::OvDownloadStatusInfo &info) {
                        emit downloadResult(info.status, RookSdkConvert::fromUtf8(info.filePath),
                                            RookSdkConvert::fromUtf8(info.url));
                    });
}

OvImageDownloadPresenter *OvImageDownloadPresenter::instance()
{
    static OvImageDownloadPresenter *const presenter = [] {
        auto *created = new OvImageDownloadPresenter(RookSdkAdaptor::getInstance());
        OvImageDownloads::setCurrent(created);
        return created;
    }();
    return presenter;
}

void OvImageDownloadPresenter::downloadFile(const QString &url, const QString &folder)
{
    adaptor->downloadFile(url, folder);
}

bool OvImageDownloadPresenter::userAvatarMode() const
{
    return adaptor->enterpriseConfig().userAvatarMode == 0;
}

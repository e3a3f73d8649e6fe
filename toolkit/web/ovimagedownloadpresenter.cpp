/*
 * Passes picture download requests to the engine adaptor and hands its results back as a signal,
 * holding back repeats in between. downloadFile notes address and folder in pending before it
 * asks; the result handler removes the address, which frees it for a new request, and then emits
 * downloadResult.
 */
#include "ovimagedownloadpresenter.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

namespace {
// An answer lost with an engine session must not keep a picture from being asked for again.
constexpr qint64 kAnswerAwaitedMs = 30000;
} // namespace

OvImageDownloadPresenter::OvImageDownloadPresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : OvImageDownloads(parent)
    , adaptor(adaptor)
{
    connectEngineTo(adaptor, &RookSdkAdaptor::sigDownloadResult, this,
                    "OvImageDownloadPresenter::downloadResult",
                    [this](const RookSDK::OvDownloadStatusInfo &info) {
                        const QString url = RookSdkConvert::fromUtf8(info.url);
                        // One answer clears the address for every folder it was asked with. It
                        // goes before the signal, so a receiver that asks again at once is not
                        // held back.
                        pending.remove(url);
                        emit downloadResult(info.status, RookSdkConvert::fromUtf8(info.filePath), url);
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
    QHash<QString, QElapsedTimer> &folders = pending[url];
    const auto asked = folders.constFind(folder);
    // Only the same address and folder count as a repeat: after 10 seconds it is dropped, after 31
    // it is sent again and its timer restarts.
    if (asked != folders.constEnd() && !asked->hasExpired(kAnswerAwaitedMs))
        return;
    QElapsedTimer now;
    now.start();
    folders.insert(folder, now);
    adaptor->downloadFile(url, folder);
}

bool OvImageDownloadPresenter::userAvatarMode() const
{
    return adaptor->enterpriseConfig().userAvatarMode == 0;
}

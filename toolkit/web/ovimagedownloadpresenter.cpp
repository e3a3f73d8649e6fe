#include "ovimagedownloadpresenter.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

namespace {
// An answer lost with an engine session must not keep a picture from being asked for again.
constexpr qint64 kAnswerAwaitedMs = 30000;

QString downloadKey(const QString &url, const QString &folder)
{
    return folder + QLatin1Char('\n') + url;
}
} // namespace

OvImageDownloadPresenter::OvImageDownloadPresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : OvImageDownloads(parent)
    , adaptor(adaptor)
{
    connectEngineTo(adaptor, &RookSdkAdaptor::sigDownloadResult, this,
                    "OvImageDownloadPresenter::downloadResult",
                    [this](const RookSDK::OvDownloadStatusInfo &info) {
                        const QString url = RookSdkConvert::fromUtf8(info.url);
                        const QString suffix = QLatin1Char('\n') + url;
                        for (auto it = pending.begin(); it != pending.end();)
                            it = it.key().endsWith(suffix) ? pending.erase(it) : std::next(it);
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
    const QString key = downloadKey(url, folder);
    const auto asked = pending.constFind(key);
    if (asked != pending.constEnd() && !asked->hasExpired(kAnswerAwaitedMs))
        return;
    QElapsedTimer now;
    now.start();
    pending.insert(key, now);
    adaptor->downloadFile(url, folder);
}

bool OvImageDownloadPresenter::userAvatarMode() const
{
    return adaptor->enterpriseConfig().userAvatarMode == 0;
}

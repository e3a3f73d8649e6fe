/*
 * Passes the window's requests on to the engine adaptor and turns the adaptor's download result, a
 * record of UTF-8 texts, into a Qt signal with QString values. It keeps no state besides the
 * adaptor pointer, which it does not own.
 */
#include "ovcomperepresenter.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

OvComperePresenter::OvComperePresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : OvCompereService(parent)
    , adaptor(adaptor)
{
    connectEngineTo(adaptor, &RookSdkAdaptor::sigDownloadResult, this, "OvComperePresenter::downloadResult",
                    [this](const RookSDK::OvDownloadStatusInfo &info) {
                        emit downloadResult(info.status, RookSdkConvert::fromUtf8(info.filePath),
                                            RookSdkConvert::fromUtf8(info.fileName),
                                            RookSdkConvert::fromUtf8(info.url));
                    });
}

OvComperePresenter *OvComperePresenter::instance()
{
    // Built on the first call and kept until the process ends, so callers must not delete it.
    static OvComperePresenter presenter(RookSdkAdaptor::getInstance());
    return &presenter;
}

QString OvComperePresenter::convertUrl(const QString &url) const
{
    return adaptor->convertUrlToCustomWithCK(url, true);
}

QString OvComperePresenter::serverHost() const
{
    return RookSdkConvert::fromUtf8(adaptor->serverConfig().serverHost);
}

void OvComperePresenter::downloadFile(const QString &url, const QString &folder)
{
    adaptor->downloadFile(url, folder);
}

void OvComperePresenter::log(const QString &line)
{
    adaptor->log(line);
}

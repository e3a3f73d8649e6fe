/*
 * Carries the web pages' requests to the engine's adaptor and turns its UTF-8 strings into
 * QString. Calls go straight through and nothing is cached, so each answer is the adaptor's value
 * at that moment. Results of downloadFile() come back separately, through the downloadResult
 * signal connected in the constructor.
 */
#include "ovhomewebpagepresenter.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

using RookSdkConvert::fromUtf8;

OvHomeWebPagePresenter::OvHomeWebPagePresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : OvHomeWebService(parent)
    , adaptor(adaptor)
{
    // Each presenter subscribes for itself, and results are not matched to the requester; a
    // receiver has to tell its own download by the url or file name.
    connectEngineTo(adaptor, &RookSdkAdaptor::sigDownloadResult, this, "OvHomeWebService::downloadResult",
                    [this](const RookSDK::OvDownloadStatusInfo &info) {
                        emit downloadResult(info.status, fromUtf8(info.filePath), fromUtf8(info.fileName),
                                            fromUtf8(info.url));
                    });
}

OvHomeWebPagePresenter *OvHomeWebPagePresenter::instance()
{
    // Made on the first call and without a parent, so it lives until the program ends.
    // OvHomeWebViews does not use it but makes a presenter of its own.
    static OvHomeWebPagePresenter presenter(RookSdkAdaptor::getInstance());
    return &presenter;
}

OvHomeWebServer OvHomeWebPagePresenter::server() const
{
    const RookSDK::OvServerConfig config = adaptor->serverConfig();
    return {fromUtf8(config.myMeetingsUrl), fromUtf8(config.contactsUrl), fromUtf8(config.folderUrl),
            fromUtf8(config.noticeUrl), fromUtf8(config.serverHost)};
}

QString OvHomeWebPagePresenter::convertUrl(const QString &url) const
{
    return adaptor->convertUrlToCustomWithCK(url, true);
}

QString OvHomeWebPagePresenter::liveDomainUrl() const
{
    return adaptor->liveDomainUrl();
}

bool OvHomeWebPagePresenter::userCreateRestricted() const
{
    return adaptor->accountFlagE.load();
}

QString OvHomeWebPagePresenter::securityKey() const
{
    return adaptor->getSecurityKey();
}

int OvHomeWebPagePresenter::userProfileId() const
{
    return adaptor->userProfileId.load();
}

void OvHomeWebPagePresenter::downloadFile(const QString &url, const QString &folder)
{
    adaptor->downloadFile(url, folder);
}

void OvHomeWebPagePresenter::requestAllMeetings()
{
    adaptor->requestingAllMeetingInterFace();
}

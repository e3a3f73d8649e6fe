#pragma once

#include "ovhomewebpageservice.h"

class RookSdkAdaptor;

// The web pages' engine service over the adaptor; download results come back with the local path in
// UTF-8. GUI thread.
class OvHomeWebPagePresenter : public OvHomeWebService
{
    Q_OBJECT
public:
    explicit OvHomeWebPagePresenter(RookSdkAdaptor *adaptor, QObject *parent = nullptr);
    static OvHomeWebPagePresenter *instance();

    OvHomeWebServer server() const override;
    QString convertUrl(const QString &url) const override;
    QString liveDomainUrl() const override;
    bool userCreateRestricted() const override;
    QString securityKey() const override;
    int userProfileId() const override;
    void downloadFile(const QString &url, const QString &folder) override;
    void requestAllMeetings() override;

private:
    RookSdkAdaptor *adaptor;
};

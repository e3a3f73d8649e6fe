#pragma once

#include "comperewindow.h"

class RookSdkAdaptor;

// The host-control window's engine service over the adaptor; download results come back with the local
// path in UTF-8. GUI thread.
class OvComperePresenter : public OvCompereService
{
    Q_OBJECT
public:
    explicit OvComperePresenter(RookSdkAdaptor *adaptor, QObject *parent = nullptr);
    static OvComperePresenter *instance();

    QString convertUrl(const QString &url) const override;
    QString serverHost() const override;
    void downloadFile(const QString &url, const QString &folder) override;
    void log(const QString &line) override;

private:
    RookSdkAdaptor *adaptor;
};

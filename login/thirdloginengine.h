#pragma once

#include <rooksdkrecords.h>

#include <QObject>
#include <QString>

#include <vector>

class RookSdkAdaptor;

// What the enterprise login window asks of the engine: the authority list, an SSO domain's or address's
// sign-in information and the SSO login, with the two answers. Answers arrive on the GUI thread.
class ThirdLoginEngine : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    virtual void getThirdLoginCompanyInfo() = 0;
    virtual void getSSOInfoWithEmail(const QString &text) = 0;
    virtual void SSOLogin(const QString &code, int type) = 0;

signals:
    void sigGetThirdCompanyInfo(const std::vector<RookSDK::OvThirdPlatformInfo> &result);
    void sigGetSSOInfo(const RookSDK::OvSSOInfo &info, const QString &errorInfo);
};

// The engine adaptor behind that interface; without an adaptor, the process-wide one.
class ThirdLoginAdaptorEngine : public ThirdLoginEngine
{
    Q_OBJECT
public:
    ThirdLoginAdaptorEngine(RookSdkAdaptor *adaptor, QObject *parent);
    explicit ThirdLoginAdaptorEngine(QObject *parent);

    void getThirdLoginCompanyInfo() override;
    void getSSOInfoWithEmail(const QString &text) override;
    void SSOLogin(const QString &code, int type) override;

private:
    RookSdkAdaptor *m_adaptor;
};

/*
 * Forwards the login window's three requests to the SDK adaptor and relays the adaptor's two
 * answers as signals of the abstract interface, which is all the window listens to.
 */
#include "thirdloginengine.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>

// The adaptor must not be null, and this object does not delete it.
ThirdLoginAdaptorEngine::ThirdLoginAdaptorEngine(RookSdkAdaptor *adaptor, QObject *parent)
    : ThirdLoginEngine(parent)
    , m_adaptor(adaptor)
{
    connectEngine(m_adaptor, &RookSdkAdaptor::sigGetThirdCompanyInfo, this,
                  &ThirdLoginEngine::sigGetThirdCompanyInfo);
    connectEngine(m_adaptor, &RookSdkAdaptor::sigGetSSOInfo, this, &ThirdLoginEngine::sigGetSSOInfo);
}

ThirdLoginAdaptorEngine::ThirdLoginAdaptorEngine(QObject *parent)
    : ThirdLoginAdaptorEngine(RookSdkAdaptor::getInstance(), parent)
{}

void ThirdLoginAdaptorEngine::getThirdLoginCompanyInfo()
{
    m_adaptor->getThirdLoginCompanyInfo();
}

void ThirdLoginAdaptorEngine::getSSOInfoWithEmail(const QString &text)
{
    // The UTF-8 bytes live only until this call returns.
    m_adaptor->getSSOInfoWithEmail(text.toUtf8().constData());
}

void ThirdLoginAdaptorEngine::SSOLogin(const QString &code, int type)
{
    m_adaptor->SSOLogin(code, type);
}

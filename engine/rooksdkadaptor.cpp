#include "rooksdkadaptor.h"

RookSdkAdaptor *RookSdkAdaptor::getInstance()
{
    static RookSdkAdaptor *instance = new RookSdkAdaptor;
    return instance;
}

void RookSdkAdaptor::updateRestServer(const QString &address)
{
    m_restServer = address;
}

QString RookSdkAdaptor::restServer() const
{
    return m_restServer;
}

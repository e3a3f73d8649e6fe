/*
 * Passes the network page's requests to the SDK adaptor and turns the adaptor's reports into
 * signals that carry Qt values. Requests are forwarded at once and return nothing; text is turned
 * into UTF-8 where the adaptor takes bytes. Answers come back through three connections made in
 * the constructor, where the SDK records are converted before the signal is emitted, so receivers
 * see no SDK types.
 */
#include "ovnetmanageradaptor.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

namespace {
using RookSdkConvert::fromUtf8;

// Keeps the routes and their addresses in the order received. The result code is copied along
// unchecked, so the receiver has to look at it before using the routes.
OvNetRouteList routeListOf(const RookSDK::OvRouteListResult &result)
{
    OvNetRouteList list;
    list.code = result.code;
    list.currentRoute = fromUtf8(result.currentRouteCode);
    for (const RookSDK::OvRoute &route : result.routes) {
        OvNetRoute entry{fromUtf8(route.name), fromUtf8(route.owner), {}};
        for (const RookSDK::OvRouteAddress &address : route.addresses)
            entry.addresses.append({fromUtf8(address.code), address.networkType});
        list.routes.append(entry);
    }
    return list;
}

// The values are matched to the fields of OvNetTestValues by position alone. Eight doubles stand
// in a row, so a changed order there would still compile and swap measurements silently.
OvNetTestValues testValuesOf(const RookSDK::OvNetTestResult &result)
{
    return {result.code,
            fromUtf8(result.message),
            result.receiveLevel,
            result.sendLevel,
            result.receiveJitter,
            result.sendJitter,
            result.receivePacketLoss,
            result.sendPacketLoss,
            result.receiveOutOfOrder,
            result.sendOutOfOrder,
            result.receiveRoundTrip,
            result.sendRoundTrip};
}
} // namespace

// The adaptor is borrowed: nothing here deletes it, so it must outlive this object.
OvNetManagerAdaptor::OvNetManagerAdaptor(RookSdkAdaptor *adaptor, QObject *parent)
    : OvNetManagerEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigSocksProxyValidateCompleted, this,
                    "OvNetManagerAdaptor::socksProxyValidated",
                    [this](const QString &result) { emit socksProxyValidated(result); });
    connectEngineTo(
        m_adaptor, &RookSdkAdaptor::sigGetRouteListResult, this, "OvNetManagerAdaptor::routeListReceived",
        [this](const RookSDK::OvRouteListResult &result) { emit routeListReceived(routeListOf(result)); });
    connectEngineTo(
        m_adaptor, &RookSdkAdaptor::sigNetTestJson, this, "OvNetManagerAdaptor::netTestReceived",
        [this](const RookSDK::OvNetTestResult &result) { emit netTestReceived(testValuesOf(result)); });
}

void OvNetManagerAdaptor::setHttpProxy(const QString &host, int port)
{
    // The named array keeps the bytes alive while the SDK string is built from the pointer and
    // length.
    const QByteArray hostText = host.toUtf8();
    RookSDK::OvNetProxy proxy;
    proxy.host = RookSDK::OvString(hostText.constData(), static_cast<std::size_t>(hostText.size()));
    proxy.port = port;
    m_adaptor->setProxy(RookSDK::OvProxyType_Http, proxy);
}

void OvNetManagerAdaptor::setMediaProxy(const QString &host, const QString &port)
{
    m_adaptor->setMediaProxy(host, port);
}

void OvNetManagerAdaptor::setSocksProxyParam(const QString &host, const QString &port,
                                             const QString &username, const QString &password)
{
    m_adaptor->setSocksProxyParam(host, port, username, password);
}

void OvNetManagerAdaptor::validateSocksProxy(const QString &host, int port, const QString &username,
                                             const QString &password)
{
    // The temporary byte arrays live until the end of this statement, so the pointers are good
    // only during the call.
    m_adaptor->validateSocksProxy(host.toUtf8().constData(), port, username.toUtf8().constData(),
                                  password.toUtf8().constData());
}

void OvNetManagerAdaptor::logout()
{
    m_adaptor->logout();
}

void OvNetManagerAdaptor::getRouteList()
{
    m_adaptor->getRouteList();
}

void OvNetManagerAdaptor::saveRouteCode(const QByteArray &code)
{
    m_adaptor->saveRouteCode(code.constData());
}

void OvNetManagerAdaptor::deleteRouteCode()
{
    m_adaptor->deleteRouteCode();
}

void OvNetManagerAdaptor::netTest()
{
    m_adaptor->netTest();
}

#pragma once

#include "ovproxyengine.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

// One address of a route and the routes the engine offers, in Qt values.
struct OvNetRouteAddress
{
    QString code;        // what the engine knows the route by
    int networkType = 0; // 1 external network
};

struct OvNetRoute
{
    QString name;
    QString owner; // "default" for a public route
    QList<OvNetRouteAddress> addresses;
};

struct OvNetRouteList
{
    int code = 0; // 0 success
    QList<OvNetRoute> routes;
    QString currentRoute; // empty: the default route
};
Q_DECLARE_METATYPE(OvNetRouteList)

// A network test's answer: levels 0 best to 3 (any other value worst) and the measurements behind them.
struct OvNetTestValues
{
    int code = 0; // 0 measured
    QString message;
    int receiveLevel = 0;
    int sendLevel = 0;
    double receiveJitter = 0;
    double sendJitter = 0;
    double receivePacketLoss = 0;
    double sendPacketLoss = 0;
    double receiveOutOfOrder = 0;
    double sendOutOfOrder = 0;
    double receiveRoundTrip = 0;
    double sendRoundTrip = 0;
};
Q_DECLARE_METATYPE(OvNetTestValues)

// What the network page asks of the engine besides the proxy: sign-out, the route list and choice, the
// network test. Answers arrive later as signals. GUI thread only.
class OvNetManagerEngine : public OvProxyEngine
{
    Q_OBJECT
public:
    using OvProxyEngine::OvProxyEngine;

    virtual void logout() = 0;
    virtual void getRouteList() = 0;
    virtual void saveRouteCode(const QByteArray &code) = 0;
    virtual void deleteRouteCode() = 0;
    virtual void netTest() = 0;

signals:
    void routeListReceived(const OvNetRouteList &list);
    void netTestReceived(const OvNetTestValues &result);
};

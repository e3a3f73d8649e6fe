/*
 * Applies an HTTP proxy to the engine and to Qt's application-wide network setting, words the
 * outcome of a SOCKS5 test, and runs such a test against a time limit. A test counts itself in
 * pending, and the engine's answer or the timer then leads to finished.
 */
#include "proxyactions.h"

#include "ovproxyengine.h"

#include <logging.h>

#include <QNetworkProxy>
#include <QTimer>

void ProxyActions::changeProxy(OvProxyEngine *engine, const QString &host, int port, const char *owner)
{
    // The check comes before the cast to quint16 below, which would turn 65536 into 0.
    if (port < 1 || port > 65535) {
        logMessage("UI", 1, "%s refused port %d", owner, port);
        return;
    }
    engine->setHttpProxy(host, port);
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, host, static_cast<quint16>(port)));
    logMessage("UI", 2, "%s set webengineView proxy,add:%s  port:%d", owner, qUtf8Printable(host), port);
}

QString ProxyActions::socks5FailureText(const QString &code)
{
    QString reason;
    if (code == QLatin1String("SOCK_ERROR_NETWORK"))
        reason = tr("网络问题");
    else if (code == QLatin1String("SOCK_ERROR_AUTH_METHOD"))
        reason = tr("认证方式错误");
    else if (code == QLatin1String("SOCK_ERROR_USER_PASSWORD"))
        reason = tr("请检查用户名或密码是否正确");
    else if (code == QLatin1String("SOCK_ERROR_SERVER_REFUSED"))
        reason = tr("服务器拒绝了请求");
    else if (code == QLatin1String("SOCK_ERROR_TIMEOUT"))
        reason = tr("连接超时");
    else if (code == QLatin1String("SOCK_ERROR_UNKNOWN"))
        reason = tr("未知错误");
    // "SOCK_ERROR_TIMEOUT" gives "代理连接测试失败, 连接超时".
    return tr("代理连接测试失败") + QStringLiteral(", ") + reason;
}

QString ProxyActions::socks5SuccessText()
{
    return tr("代理连接测试成功！");
}

Socks5Test::Socks5Test(OvProxyEngine *engine, QObject *parent)
    : QObject(parent)
    , engine(engine)
    , timer(new QTimer(this))
{
    timer->setObjectName(QStringLiteral("socks5TestTimer"));
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, this, &Socks5Test::onTimeout);
    connect(engine, &OvProxyEngine::socksProxyValidated, this, &Socks5Test::onAnswer);
}

void Socks5Test::start(const QString &host, int port, const QString &username, const QString &password)
{
    ++pending;
    // Starting a running timer again restarts it, so the limit counts from the latest request.
    timer->start(timeoutMs);
    engine->validateSocksProxy(host, port, username, password);
}

void Socks5Test::onAnswer(const QString &result)
{
    // After a timeout pending is 0, and a late answer ends here.
    if (pending == 0)
        return;
    if (--pending == 0)
        timer->stop();
    emit finished(result);
}

void Socks5Test::onTimeout()
{
    // Cleared before the signal, so isRunning() is already false for its receivers.
    pending = 0;
    logMessage("UI", 1, "%s no answer within %d ms", "Socks5Test::onTimeout", timeoutMs);
    emit finished(QLatin1String(timeoutCode));
}

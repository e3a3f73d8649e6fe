#pragma once

#include <QCoreApplication>
#include <QObject>
#include <QString>

class OvProxyEngine;
class QTimer;

// The proxy operations both proxy forms share. GUI thread only.
class ProxyActions
{
    Q_DECLARE_TR_FUNCTIONS(ProxyActions)
public:
    // Hands host and port to the engine as its HTTP proxy and makes them the application's network proxy;
    // the log line names the owner and never carries a user name or password. A port outside 1 to 65535 is
    // refused in the log.
    static void changeProxy(OvProxyEngine *engine, const QString &host, int port, const char *owner);
    // "代理连接测试失败", ", " and the code's text; nothing after the separator for an unknown code.
    static QString socks5FailureText(const QString &code);
    static QString socks5SuccessText();
};

// One form's SOCKS5 test: every request is answered once, by the engine or, when it stays silent for
// timeoutMs, with "SOCK_ERROR_TIMEOUT"; an engine answer after that is dropped. GUI thread only.
class Socks5Test : public QObject
{
    Q_OBJECT
public:
    static constexpr int timeoutMs = 20000;
    static constexpr char timeoutCode[] = "SOCK_ERROR_TIMEOUT";

    Socks5Test(OvProxyEngine *engine, QObject *parent);

    void start(const QString &host, int port, const QString &username, const QString &password);
    bool isRunning() const { return pending > 0; }

signals:
    void finished(const QString &result);

private:
    void onAnswer(const QString &result);
    void onTimeout();

    OvProxyEngine *engine;
    QTimer *timer;
    int pending = 0;
};

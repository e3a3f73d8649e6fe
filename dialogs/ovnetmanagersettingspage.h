#pragma once

#include "ovnetmanagerengine.h"

#include <ovbasepagerwidget.h>
#include <ovcloudconfiginterface.h>
#include <proxydata.h>

#include <QList>
#include <QString>

class OvLineEdit;
class OvLineEditDropBox;
class OvLoginLoadingDialog;
class OvNetTestDialog;
class OvNetTestDTDialog;
class OvProxyAlert;
class QLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class Socks5Test;

// One selectable route address of the route box.
struct OvRouteEntry
{
    bool ownLine = false; // the route's owner is not "default"
    QString routeName;
    QString routeCode;
    bool external = false;
    int addressNumber = 0; // within its route, from 1
};

// The settings window's network page: the server address (a change signs out and re-points the engine;
// before sign-in it applies at once), the proxy protocol (a saved choice restarts the client) and the
// route choice with the network test. The server and proxy sections are built hidden; in mode 0 (before
// sign-in) the network section is hidden too. Every engine answer that never comes ends after 20 s.
// GUI thread only.
class OvNetManagerSettingsPage : public OvBasePagerWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    static constexpr int netTestTimeoutMs = 20000;
    static constexpr int loadingShowMs = 500;
    static constexpr int loadingHideMs = 200;

    // A server name or an RFC 4291 IPv6 address, exactly as typed.
    static bool isValidHost(const QString &host);
    // A server name alone: dotted labels of letters, digits and inner hyphens, 3 to 255 characters.
    static bool isValidHostName(const QString &host);
    // The route box's entries after its first, with their texts; the index of the current route's entry in
    // the box (0: the default entry, -1: no entry matches).
    static QList<OvRouteEntry> routeEntries(const OvNetRouteList &list, QStringList *texts, int *current);

    // mode 0: before sign-in, 1: signed in. Null engine: the process-wide adaptor's. The page owns it.
    OvNetManagerSettingsPage(int mode, QWidget *parent, OvNetManagerEngine *engine = nullptr);
    ~OvNetManagerSettingsPage() override;

    void onPageCommand(int) override {}
    void onCloudConfigChanged(QMap<QString, QString> values) override;

signals:
    void sigLogout();

public slots:
    void onChangeHostClicked();
    void onResetHostClicked();
    void onRouteListRecvdata(const OvNetRouteList &list);
    void onSelectRoute(const QString &text, int index);
    void _resetProxyData();
    void onProxyTypeChanged(const QString &text, int index);
    void onNetTestClicked();
    void onNetTestDTClcked();
    void _setCacheForProxy();
    void _changeProxy();
    void onSaveProxy();
    void _showProxyAlert(const QString &errorCode);
    void onSocks5TestBtnClicked();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslateUi();
    void _getCacheForProxy();
    void _initProxyView();
    void _initProxyTypeList(bool connectControls);
    void _initNetworkView();
    void _showTestLoading(bool show);
    void onLoadingTimeout();
    void onSocks5TestResult(const QString &result);
    void _onNetTestJson(const OvNetTestValues &result);
    void onNetTestTimeout();
    void applyServer(const QString &host, const QString &httpPort, const QString &httpsPort,
                     const char *logName);
    void showProxyError(const QString &text);
    void fillServerFields();

    OvNetManagerEngine *engine;
    int m_mode;
    QList<OvRouteEntry> routes;
    int selectedRouteIndex = 0;
    ProxyData proxyData;
    OvProxyAlert *proxyAlert = nullptr;
    OvNetTestDialog *testDialog = nullptr;
    OvNetTestDTDialog *detailsDialog = nullptr;
    bool testRunning = false;
    bool alertShowing = false;
    QTimer *loadingTimer;
    QString loadingMark;
    QTimer *netTestTimer;
    Socks5Test *socks5Test;
    int selectedProtocol = 0;
    OvNetTestValues lastTestResult;
    OvLoginLoadingDialog *loadingDialog = nullptr;

    QScrollArea *scrollArea;
    QWidget *widget_server;
    QLabel *label_server;
    OvLineEdit *et_host;
    QLabel *label_http_port;
    OvLineEdit *et_http_port;
    QLabel *label_https_port;
    OvLineEdit *et_https_port;
    QLabel *label_server_error;
    QPushButton *button_reset_server;
    QPushButton *button_change_server;
    QLabel *label_server_desc;
    QWidget *widget_proxy;
    QLabel *label_proxy;
    QLabel *lb_flag;
    OvLineEditDropBox *proxProSelecte;
    QWidget *widget_15;
    QLabel *label_proxy_domain;
    OvLineEdit *et_proxy_host;
    QLabel *label_proxy_port;
    OvLineEdit *et_proxy_port;
    QLabel *label_proxy_username;
    OvLineEdit *le_username_socks5;
    QLabel *label_proxy_password;
    OvLineEdit *le_pwd_socks5;
    QLabel *label_proxy_error;
    QPushButton *bt_testSocks5;
    QPushButton *button_change_proxy;
    QLabel *label_proxy_desc;
    QWidget *widget_network;
    QLabel *label_network;
    OvLineEditDropBox *cob_route;
    QPushButton *bt_net_test;
};

#pragma once

#include <baseframelessdialog.h>
#include <proxydata.h>

class BaseLineEdit;
class BasePullWidget;
class OvProgressHUD;
class OvProxyEngine;
class ProxyAlert;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class Socks5Test;
class ImageButton;

// The older generation's proxy settings: the older stored record on three tabs (HTTP proxy, UDP port
// forwarding, SOCKS5 proxy), each kind chosen from a drop-down list. Each tab's confirm stores the whole
// record, hands that tab's kind to the engine and restarts the client; opening sends nothing. The SOCKS5 tab
// tests the proxy first under a busy overlay; a test nobody answers ends after 20 s. Ports are 1 to 65535 in
// digits. Its owner runs it with exec() and deletes it. GUI thread only.
class ProxyDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    // The fixed heights of the size modes: no SOCKS5 kind, SOCKS5 without and with credentials.
    static constexpr int dialogWidth = 468;
    static constexpr int modeHeights[3] = {400, 424, 594};

    // Null engine: one on the process-wide adaptor. The dialog owns it.
    explicit ProxyDialog(QWidget *parent = nullptr, OvProxyEngine *engine = nullptr);
    ~ProxyDialog() override;

    int sizeMode() const { return m_sizeMode; }
    BasePullWidget *pullList() const { return m_pullList; }

public slots:
    void onCmbTypeChanged(int index);
    void onCmbTypeUDPChanged(int index);
    void onCmbTypeSocks5Changed(int index);
    void onLE1Edit(const QString &str);
    void onLE2Edit(const QString &str);
    void onBTOKClicked();
    void onUdpHostTextChanged(const QString &str);
    void onUdpPortTextChanged(const QString &str);
    void onUdpOkBtnClicked();
    void onSocks5HostTextChanged(const QString &str);
    void onSocks5PortTextChanged(const QString &str);
    void onSocks5OkBtnClicked();
    void onSocks5TestBtnClicked();
    void onSocks5AuthStateChanged(bool isChecked);
    void onTabIndexChanged(int index);
    void showListView();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void _initTypeEdit(BaseLineEdit *edit);
    void _initHttpTab();
    void _initUdpTab();
    void _initSocks5Tab();
    void _getCacheForProxy();
    void _setCacheForProxy();
    void _changeProxy();
    void _showProxyAlert(const QString &result);
    QString _proxyTestErrorText(const QString &result) const;
    void onSocks5TestResult(const QString &result);
    void applySizeMode(int mode);
    void closePullList();
    void setSocks5ButtonsEnabled(bool enabled);
    bool refusedPort(int port);
    void finishConfirm();
    void retranslateUi();
    QString kindText(int kind) const;

    Form *form;
    ProxyData record;
    ProxyAlert *alert = nullptr;
    BasePullWidget *m_pullList = nullptr;
    int httpKind = 0;
    int udpKind = 0;
    int socks5Kind = 0;
    OvProgressHUD *hud = nullptr;
    int m_sizeMode = 0;
    OvProxyEngine *engine;
    Socks5Test *socks5Test;
};

#pragma once

#include <basepagerwidget.h>
#include <ovcloudconfiginterface.h>
#include <ovnetmanagerengine.h>

#include <QList>
#include <QMap>
#include <QString>

class ImageButton;
class NetTestDialog;
class NetTestDTDialog;
class OvBubbleWidget;
class OvDialog;
class OvSettingsPresenter;
class OvUserAccountEngine;
class PassWordDialog;
class RookSdkAdaptor;
class SimPlePasswordDialog;
class QTimer;

// One route address offered in the older page's route box; entry k is item k + 1 of the box.
struct CommonRouteEntry
{
    bool isPrivate = false; // the route's owner is not "default"
    QString routeName;
    QString routeCode;
    bool external = false;
    int number = 0; // the running number shown in the label
};

// The older settings stack's general page: display name (filtered by the enterprise's characters) and
// e-mail, the password dialogs, logout, the server address (a change signs out), the route and the network
// test, the proxy dialog, and the language, call, face, sharing and energy-saving choices, each applied at
// once. Server-side switches show or hide its sections; a network test nobody answers fails after 20 s.
// GUI thread only.
class CommonSettingsPage : public BasePagerWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    static constexpr int changeNameLockMs = 3000;
    static constexpr int nameHintMs = 3000;
    static constexpr int lowPerfModeDelayMs = 2000;
    static constexpr int nameRefused = 3069;
    static constexpr int emailTaken = 600001;
    static constexpr int netTestTimeoutMs = 20000;

    // The name with every character the rule does not allow removed: the enterprise's characters, else the
    // default ones, else the built-in printable ranges.
    static QString filterNameCharacters(const QString &name, const QString &exclusive,
                                        const QString &defaults);
    static QString routeLabel(const CommonRouteEntry &entry);

    // Null adaptor: the process-wide one.
    explicit CommonSettingsPage(QWidget *parent = nullptr, RookSdkAdaptor *adaptor = nullptr);
    ~CommonSettingsPage() override;

    void onPageCommand(int) override {}
    void onCloudConfigChanged(QMap<QString, QString> values) override;

    void closePasswordDialogs();
    void refreshAccountInfo();
    void setEditLocked(bool locked);
    void refreshEmailLabels();

signals:
    void sigLogout();

public slots:
    void onNameEditingFinished();
    void onNametextEdited(const QString &text);
    void slotHideFinishedLabel();
    void onChangeNameTimeout();
    void onEmailClicked();
    void onValidateMailSuccess();
    void onUpdateProfileResult(int code, const QString &message, int kind);
    void onClientConfigCallback();
    void onUserServerConfigRecvdata(const QString &characters);
    void onDefaultServerConfigRecvdata(const QString &characters);
    void onPasswordClicked();
    void onLogoutClicked();
    void updateAutoLoginToDB();
    void onChangeHostClicked();
    void onResetHostClicked();
    void onRouteListRecvdata(const OvNetRouteList &list);
    void onSelectRoute(int index);
    void onSetProxyClicked();
    void onNetTestClicked();
    void onNetTestCallback(const OvNetTestValues &result);
    void onNetTestDTClcked();
    void onSelectLange(int index);
    void on_cb_no_disturb_in_call_stateChanged(int state);
    void on_cb_recall_stateChanged(int state);
    void on_cb_hostMeeting_noDisturb_stateChanged(int state);
    void on_cb_enter_sound_stateChanged(int state);
    void on_cb_alwaysShowToolbar_stateChanged(int state);
    void onFaceAuthChanged(bool enable);
    void onEBChanged(bool enable);
    void on_sigLowPerfMode(bool isLowPerfMode);

protected:
    bool event(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void loadAutoLoginFromDB();
    void loadRoute();
    void retranslateRouteList();
    void loadLang();
    void initFaceOptions();
    void initShareEnhance();
    void initDualWindow();
    void initShareWindowOptions();
    void initLowPerfMode();
    void loadShareCaptureAudio();
    void applyLowPerfModeLater();
    void onNetTestTimeout();
    void fillServerFields();
    void requestLogout(const char *logName);
    void installTip(ImageButton *button, OvBubbleWidget **bubble, const char *text);

    bool alwaysShowToolbar = true;
    Form *form;
    QTimer *changeNameTimer;
    QTimer *netTestTimer;
    NetTestDialog *netTestDialog = nullptr;
    NetTestDTDialog *netTestDTDialog = nullptr;
    bool netTestRunning = false;
    OvNetTestValues lastNetTestResult;
    bool inEnterprise = false;
    QList<CommonRouteEntry> routeEntries;
    int selectedRouteIndex = 0;
    QString exclusiveNameCharacters;
    QString defaultNameCharacters;
    int pendingProfileField = 0;
    QString lastDisplayName;
    OvDialog *emailDialog = nullptr;
    OvBubbleWidget *dualTipBubble = nullptr;
    OvBubbleWidget *shareWindowTipBubble = nullptr;
    OvBubbleWidget *lowPerfTipBubble = nullptr;
    SimPlePasswordDialog *simplePasswordDialog = nullptr;
    PassWordDialog *passwordDialog = nullptr;

    RookSdkAdaptor *adaptor;
    OvUserAccountEngine *account;
    OvNetManagerEngine *network;
    OvSettingsPresenter *presenter;
    bool shareWindowHandlersAttached = false;
    bool echoHandlerAttached = false;
};

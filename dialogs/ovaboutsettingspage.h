#pragma once

#include "upgradetypes.h"

#include <ovbasepagerwidget.h>
#include <ovcloudconfiginterface.h>

#include <QPointer>

#include <optional>

class OvAboutEngine;
class OvTextBrowser;

// The settings window's About page: logo (the customer's from the client configuration when it has one),
// version, the "new version" tag, the update check, feedback and management-platform buttons, the
// toolkit's licence and the copyright line, steered by the cloud configuration. The management platform
// gets the account's key inside a token encrypted by the engine. GUI thread only.
class OvAboutSettingsPage : public OvBasePagerWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // Where an update check comes from: this page's button is a manual check.
    static constexpr UpgradeCheckFromType upgradeCheckFromManual = UpgradeCheckFromManual;
    // Between two accepted hand-offs to the management platform.
    static constexpr qint64 openManagerInterval = 3500;

    // The page owns the engine; null: one on the process-wide adaptor.
    OvAboutSettingsPage(int mode, QWidget *parent, OvAboutEngine *engine = nullptr);
    ~OvAboutSettingsPage() override;

    // Shows the tag when the flag is set; never hides it.
    void showNewVersionTag(bool show);
    void onPageCommand(int) override {}
    void onCloudConfigChanged(QMap<QString, QString> config) override;

    // n characters of letters and digits from the system's secure generator.
    static QString randomString(int n);
    // Every UTF-8 byte but the unreserved ones as "%XX".
    static QString urlEncode(const QString &text);
    // Monotonic milliseconds for the hand-off's throttle; tests replace it.
    using MonotonicClock = qint64 (*)();
    static void setMonotonicClock(MonotonicClock clock);

    OvTextBrowser *licenceViewer() const;

signals:
    void sigUpButtonClicked(UpgradeCheckFromType source);
    void sigFeedBackBtnClicked();
    void sigOpenManagerBtnClicked();

public slots:
    void onDownloadPercent(int percent);
    void onUpgradeButtonClicked();
    void onUpgradeStateChange(int type);
    void on_bt_rightArrow_clicked();
    void onOpenManager();
    void onRSAResult(const QString &text);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void refreshCopyright();
    void refreshLicenseLinks();
    void refreshVersionLine();
    void refreshUpgradeButtonVisibility();
    void configcustomLogo(const QString &address);
    void showBuiltInLogo();

    Form *form;
    int m_mode;
    bool m_logoShown = false;
    bool _isRequestRSA = false;
    QPointer<OvTextBrowser> m_licenceViewer;
    // When the last hand-off was accepted; none yet lets the first click through at once.
    std::optional<qint64> m_lastHandOff;
    QString m_token;
    OvAboutEngine *m_engine;
};

#pragma once

#include <basepagerwidget.h>
#include <ovcloudconfiginterface.h>

#include <QPointer>

class OvAboutEngine;
class OvTextBrowser;

// The older settings stack's About page: logo (the customer's from the client configuration), version, the
// update check with its state line, the toolkit's licence, the agreements and the copyright line, steered
// by the cloud configuration. GUI thread only.
class AboutSettingsPage : public BasePagerWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // The source of this page's update checks.
    static constexpr int upgradeCheckFromManual = 3;

    // The page owns the engine; null: one on the process-wide adaptor.
    explicit AboutSettingsPage(QWidget *parent = nullptr, OvAboutEngine *engine = nullptr);
    ~AboutSettingsPage() override;

    void onPageCommand(int) override {}
    void onCloudConfigChanged(QMap<QString, QString> config) override;
    OvTextBrowser *licenceViewer() const;

signals:
    void sigUpButtonClicked(int type);

public slots:
    void onDownloadPercent(int percent);
    void onUpgradeButtonClicked();
    void onUpgradeStateChange(int type);
    void on_bt_rightArrow_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void refreshCopyright();
    void refreshLicenseLinks();
    void refreshVersionLine();
    void showCheckingState();
    void configcustomLogo(const QString &address);
    void showCustomLogo();

    Form *form;
    QString m_customLogo;
    bool m_customLogoShown = false;
    QPointer<OvTextBrowser> m_licenceViewer;
    OvAboutEngine *m_engine;
};

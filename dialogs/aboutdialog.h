#pragma once

#include <baseframelessdialog.h>
#include <ovcloudconfiginterface.h>

#include <QPointer>

class OvTextBrowser;

// The pre-login windows' About dialog: logo, version, the update check with its state line, the toolkit's
// licence, the agreements and the copyright line, steered by the cloud configuration. The upgrade
// controller owns the one instance and feeds it the upgrade state and download progress. GUI thread only.
class AboutDialog : public BaseFramelessDialog, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    // The source of this dialog's update checks.
    static constexpr int upgradeCheckFromAboutDialog = 1;

    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

    void onCloudConfigChanged(QMap<QString, QString> config) override;
    OvTextBrowser *licenceViewer() const;

signals:
    void sigUpButtonClicked(int type);

public slots:
    void onUpgradeStateChange(int type);
    void onDownloadPercent(int percent);
    void onUpButtonClicked();
    void on_bt_rightArrow_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Form;

    void updateVersionLabel();
    void updateCopyright();
    void updateAgreementLinks();
    void updateUpgradeButton();

    Form *form;
    QPointer<OvTextBrowser> m_licenceViewer;
};

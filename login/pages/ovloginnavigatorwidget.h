#pragma once

#include "ovlogindef.h"

#include <ovcloudconfiginterface.h>

#include <QVariant>
#include <QWidget>

class QAbstractButton;
class QLabel;

// The base of the page-stack login window's pages: two navigation signals, the operations the window
// drives a page through, and one construction order: a page builds its form, applies its style sheet and
// then calls initialize (texts, then connections, then its cloud-configuration keys). A page that names
// keys stays registered for them exactly as long as it lives. GUI thread only.
class OvLoginNavigatorWidget : public QWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    explicit OvLoginNavigatorWidget(QWidget *parent);
    ~OvLoginNavigatorWidget() override;

    virtual void onActiveChanged(bool active);
    // Shows the message at the control of the error kind; an empty message clears that error only.
    virtual void showError(const QString &message, OvLoginDef::OvNavigatorErrorType type) = 0;
    virtual void initUI() = 0;
    virtual void initConnections() = 0;
    virtual void cloudConfigKeys(QStringList &keys);
    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void sigNavigation(OvLoginDef::OvNavigator navigator, QVariant params = QVariant());
    void sigNavigationBack();

protected:
    // The last step of every page's constructor.
    void initialize();

private:
    bool m_registered = false;
};

// A page that shows the service-agreement check box.
class IOvLoginServiceLicenser
{
public:
    virtual ~IOvLoginServiceLicenser() = default;
    virtual QString licenserName() = 0;
    virtual QLabel *licenceLabel() = 0;
    virtual void setLicenceText(const QString &text) = 0;
    virtual QAbstractButton *licenceCheckBox() = 0;
    // Ticks the box, then runs the page's main action as if its main button had been pressed.
    virtual void acceptLicence() = 0;
};

// A page that requests or checks verification codes; the window hands it the outcome of its request.
class IOvLoginCodeVerifier
{
public:
    virtual ~IOvLoginCodeVerifier() = default;
    virtual void onVerificationCodeResult(const OvLoginDef::OvVerificationResult &result) = 0;
};

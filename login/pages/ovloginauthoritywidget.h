#pragma once

#include "ovloginnavigatorwidget.h"

#include <rooksdkrecords.h>

class OvLoginBackTitleBar;
class OvLoginInputDropDownBox;
class QLabel;
class QPushButton;

// The sign-in through an outside authentication authority: the user picks one of the server's authorities,
// its login address opens in the system browser, and the sign-in link the flow ends with signs in. Only a
// link that arrives while the page is shown and carries a code acts. GUI thread only.
class OvLoginAuthorityWidget : public OvLoginNavigatorWidget
{
    Q_OBJECT
public:
    explicit OvLoginAuthorityWidget(QWidget *parent);

    void setThirdPlatformList(const QList<RookSDK::OvThirdPlatformInfo> &list);

    void showError(const QString &message, OvLoginDef::OvNavigatorErrorType type) override;
    void initUI() override;
    void initConnections() override;

signals:
    void sigStartThirdLogin(OvLoginDef::OvLoginType loginType, QString thirdUrl);

private slots:
    void _handleBtnContinueClicked();
    void _handleThirdLogin(const QString &url);

private:
    OvLoginBackTitleBar *m_backTitleBar;
    OvLoginInputDropDownBox *m_inputDropBox;
    QLabel *m_errorTips;
    QPushButton *m_btnContinue;
    QList<RookSDK::OvThirdPlatformInfo> m_platforms;
};

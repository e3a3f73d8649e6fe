#pragma once

#include "ovloginnavigatorwidget.h"

#include <rooksdkrecords.h>

#include <QPointer>

class H5LoadWidget;
class OvLoginBackTitleBar;
class OvLoginFindCompanyDialog;
class OvLoginTitleInput;
class QPushButton;
class SvgCheckBox;

// The single-sign-on page: the user names the enterprise domain (or finds it by e-mail address), the
// window looks its sign-in up, and the sign-in link that the identity provider's page ends with signs in.
// Only a link that arrives while the page is shown and carries a code acts. GUI thread only.
class OvLoginSSOWidget : public OvLoginNavigatorWidget
{
    Q_OBJECT
public:
    explicit OvLoginSSOWidget(QWidget *parent);
    ~OvLoginSSOWidget() override;

    void setDomain(const QString &domain);
    void setRememberChecked(bool checked);
    // The sign-in of a domain the window found; continuing with that domain opens it without a new search.
    void setSSOInfo(const RookSDK::OvSSOInfo &info);
    // A search's answer: after a search by address the found domain fills the field, for the user to go
    // on with; a domain's sign-in opens at once.
    void showSSOInfo(const RookSDK::OvSSOInfo &info);

    void showError(const QString &message, OvLoginDef::OvNavigatorErrorType type) override;
    void initUI() override;
    void initConnections() override;

signals:
    void sigRememberSSODomain(bool remember, QString domain);
    void sigFindSSODomain(QString email, bool findByEmail);
    void sigStartThirdLogin(OvLoginDef::OvLoginType loginType, QString thirdUrl);

private slots:
    void _handleFindClicked();
    void _handleRememberSSOClick(bool checked);
    void _handleTextChanged(const QString &text);
    void _handleContinueClick();
    void _handleThirdLogin(const QString &url);

private:
    void openSignIn();
    void releaseWebWindow();

    OvLoginBackTitleBar *m_backTitleBar;
    OvLoginTitleInput *m_titleInput;
    QPushButton *m_btnContinue;
    SvgCheckBox *m_cbRember;
    QPushButton *m_btnFind;
    OvLoginFindCompanyDialog *m_findDialog = nullptr;
    RookSDK::OvSSOInfo m_ssoInfo;
    QPointer<H5LoadWidget> m_ssoWebWindow;
};

#pragma once

#include <baseframelesswidget.h>
#include <rooksdkrecords.h>

#include <QPoint>
#include <QPointer>

#include <vector>

class BaseLineEdit;
class H5LoadWidget;
class ImageButton;
class LoginMenu;
class QCheckBox;
class QFrame;
class QLabel;
class QListView;
class QModelIndex;
class QPushButton;
class QStackedWidget;
class QStandardItemModel;
class ThirdLoginEngine;

// The older enterprise login window: sign-in through an authority chosen from the engine's list (its page
// opens in the system browser) or by single sign-on with the enterprise domain, which the user may look up
// by address. The SSO page's final link starts the engine's SSO login while this window's SSO page shows.
// Only web addresses are opened. GUI thread only.
class ThirdLoginWindow : public BaseFramelessWidget
{
    Q_OBJECT
public:
    // On the process-wide engine adaptor.
    ThirdLoginWindow(QWidget *parent, QPoint pos);
    // The window does not own the engine.
    ThirdLoginWindow(QWidget *parent, QPoint pos, ThirdLoginEngine *engine);
    ~ThirdLoginWindow() override;

    static bool isEmailAddress(const QString &text);
    LoginMenu *loginMenu() const { return m_loginMenu; }

signals:
    void sigThirdLoginWindowClose(bool isLogin, QPoint pos);

public slots:
    void on_third_login_btn_clicked();
    void on_sso_login_btn_clicked();
    void on_back_btn_2_clicked();
    void on_search_btn_clicked();
    void windowClose();
    void getThirdCompanyInfoResult(const std::vector<RookSDK::OvThirdPlatformInfo> &result);
    void getSSOInfoResult(const RookSDK::OvSSOInfo &info, const QString &errorInfo);
    void on_arrow_btn_clicked();
    void listViewClicked(const QModelIndex &index);
    void on_continue_btn_clicked();
    void onThirdLogin(const QString &url);
    void onSSOLineTextChanged(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildForm();
    void setDomainSearchMode(bool search);
    bool isDomainSearchMode() const;
    void hideCompanyList();
    void setArrowIcons(bool up);
    void showError(const QString &text);
    void requestSSOInfo(const QString &text);
    void openSSOPage(const RookSDK::OvSSOInfo &info);
    void releaseSSOWindow();

    ThirdLoginEngine *m_engine;
    std::vector<RookSDK::OvThirdPlatformInfo> m_authorities;
    QListView *m_companyList = nullptr;
    QPointer<H5LoadWidget> m_ssoWindow;
    RookSDK::OvThirdPlatformInfo m_chosenAuthority;
    QStandardItemModel *m_companyModel = nullptr;
    LoginMenu *m_loginMenu = nullptr;

    QFrame *m_contentFrame;
    QWidget *m_titleBar;
    ImageButton *m_moreButton;
    ImageButton *m_minButton;
    ImageButton *m_closeButton;
    QLabel *m_subtitle;
    QStackedWidget *m_stackedWidget;
    QPushButton *m_thirdLoginButton;
    QPushButton *m_ssoLoginButton;
    QFrame *m_thirdFrame;
    BaseLineEdit *m_companyEdit;
    ImageButton *m_arrowButton;
    QFrame *m_ssoFrame;
    BaseLineEdit *m_ssoEdit;
    QLabel *m_errorLabel;
    QCheckBox *m_checkBox;
    QPushButton *m_searchButton;
    QStackedWidget *m_bottomStack;
    QPushButton *m_backButton;
    QPushButton *m_continueButton;
    QPushButton *m_backButton2;
};

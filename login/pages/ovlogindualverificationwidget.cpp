/*
 * Collects the second factor of a sign-in on one of two stacked forms and sends it out as a login
 * request. The caller picks the form with setMode() and then fills in the number with
 * setDualVerifyInfo(), in that order, because the number goes to the form chosen by mode. On the
 * phone form a code is requested first, and onVerificationCodeResult() takes the outcome. A click
 * on login checks the inputs, disables the button and emits sigStartLogin; showError() later puts
 * the button back in step with the inputs.
 */
#include "ovlogindualverificationwidget.h"

#include "loginpagesresources.h"
#include "ovloginbacktitlebar.h"
#include "ovloginpasswordinput.h"
#include "ovloginphonecodeinput.h"

#include <logging.h>
#include <ovpushbutton.h>
#include <ovtoast.h>
#include <utils.h>

#include <QLabel>
#include <QPushButton>
#include <QRegExpValidator>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace OvLoginDef;

namespace {
// These indexes follow the order in which the two DualFormPage objects add themselves to the
// stack, so the members of Form and these values must change together.
constexpr int kDualCodePage = 0;
constexpr int kDualAccountPage = 1;

// One form of the stack: the notice, two inputs, the error line and the login button.
struct DualFormPage
{
    // Plain pointers: every widget here has a Qt parent that deletes it, so the struct needs no
    // destructor.
    QWidget *page;
    OvPushButton *tips;
    QWidget *inputWidget;
    QLabel *error;
    QPushButton *login;

    // Builds the page from top to bottom and adds it to the stack last. The prefix forms the
    // object names, by which style sheets can address the widgets: "cp" gives cpPageTips,
    // cpInputWidget, cpError and cpBtnLogin.
    DualFormPage(QStackedWidget *stack, const char *prefix, const char *pageName, const char *layoutName,
                 const char *inputLayoutName, int tipsMaximumHeight)
    {
        const QString name = QString::fromLatin1(prefix);
        page = new QWidget(stack);
        page->setObjectName(QString::fromLatin1(pageName));
        auto *layout = new QVBoxLayout(page);
        layout->setObjectName(QString::fromLatin1(layoutName));
        layout->setSpacing(4);
        layout->setContentsMargins(0, 0, 0, 0);
        tips = new OvPushButton(page);
        tips->setObjectName(name + QStringLiteral("PageTips"));
        tips->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        tips->setMinimumSize(320, 32);
        tips->setMaximumSize(320, tipsMaximumHeight);
        tips->setIconSize(QSize(14, 14));
        layout->addWidget(tips);
        inputWidget = new QWidget(page);
        inputWidget->setObjectName(name + QStringLiteral("InputWidget"));
        auto *inputLayout = new QVBoxLayout(inputWidget);
        inputLayout->setObjectName(QString::fromLatin1(inputLayoutName));
        inputLayout->setSpacing(12);
        inputLayout->setContentsMargins(0, 20, 0, 0);
        layout->addWidget(inputWidget);
        error = new QLabel(page);
        error->setObjectName(name + QStringLiteral("Error"));
        error->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
        error->setMinimumSize(320, 20);
        // Room for two lines at the minimum height of 20, which showError() uses as the height of
        // one line.
        error->setMaximumHeight(40);
        layout->addWidget(error);
        layout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
        login = new QPushButton(page);
        login->setObjectName(name + QStringLiteral("BtnLogin"));
        login->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
        login->setMinimumHeight(40);
        layout->addWidget(login);
        // A Maximum spacer can shrink below 188 but not grow, so it gives way first when a long
        // notice or error needs height.
        layout->addItem(new QSpacerItem(20, 188, QSizePolicy::Minimum, QSizePolicy::Maximum));
        stack->addWidget(page);
    }

    // Inputs appear in the order of the calls. The input should already be a child of this page's
    // inputWidget, as Form creates it.
    void addInput(QWidget *input, const char *objectName)
    {
        input->setObjectName(QString::fromLatin1(objectName));
        input->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        input->setMinimumHeight(40);
        inputWidget->layout()->addWidget(input);
    }

    void setTips(const QString &text)
    {
        tips->setContentsMargins(12, 5, 8, 5);
        tips->setSpacing(8);
        tips->setText(text);
        tips->setIconMargins(0, 3, 0, 0);
        tips->setIconAlignment(Qt::AlignTop);
    }
};
} // namespace

// Members are built in the order they are declared, and later ones use earlier ones: the stack
// must precede both pages, and each page must precede the inputs placed in its inputWidget.
struct OvLoginDualVerificationWidget::Form
{
    OvLoginBackTitleBar *backTitleBar;
    QStackedWidget *stackedWidget;
    DualFormPage code;
    OvLoginPhoneCodeInput *cpInputPhone;
    OvLoginPhoneCodeInput *cpInputCode;
    DualFormPage account;
    OvLoginPhoneCodeInput *apInputPhone;
    OvLoginPasswordInput *apInputPassword;

    explicit Form(QWidget *page)
        : backTitleBar(new OvLoginBackTitleBar(page))
        , stackedWidget(new QStackedWidget(page))
        , code(stackedWidget, "cp", "codePage", "verticalLayout_3", "verticalLayout_5", 40)
        , cpInputPhone(new OvLoginPhoneCodeInput(code.inputWidget))
        , cpInputCode(new OvLoginPhoneCodeInput(code.inputWidget))
        , account(stackedWidget, "ap", "accountPage", "verticalLayout_2", "verticalLayout_4", 48)
        , apInputPhone(new OvLoginPhoneCodeInput(account.inputWidget))
        , apInputPassword(new OvLoginPasswordInput(account.inputWidget))
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("OvLoginDualVerificationWidget"));
        page->resize(440, 528);
        page->setWindowTitle(QStringLiteral("Form"));
        auto *verticalLayout = new QVBoxLayout(page);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(12);
        // At the initial width of 440, side margins of 60 leave 320, the width set for the title
        // bar, the notice and the error line.
        verticalLayout->setContentsMargins(60, 40, 60, 24);
        backTitleBar->setObjectName(QStringLiteral("backTitleBar"));
        backTitleBar->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        backTitleBar->setMinimumSize(320, 28);
        verticalLayout->addWidget(backTitleBar);
        stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
        verticalLayout->addWidget(stackedWidget);
        code.addInput(cpInputPhone, "cpInputPhone");
        code.addInput(cpInputCode, "cpInputCode");
        account.addInput(apInputPhone, "apInputPhone");
        account.addInput(apInputPassword, "apInputPassword");
        // The stack starts on the account page while mode starts at 0, the phone form. setMode()
        // brings the two into step, so it has to run before the widget is used.
        stackedWidget->setCurrentIndex(kDualAccountPage);
    }
};

// The form is created in the initialiser list because initUI() and initConnections() dereference
// it, so it must exist before initialize() runs.
OvLoginDualVerificationWidget::OvLoginDualVerificationWidget(QWidget *parent)
    : OvLoginNavigatorWidget(parent)
    , form(new Form(this))
{
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_dual_verify.qss")));
    initialize();
}

OvLoginDualVerificationWidget::~OvLoginDualVerificationWidget()
{
    // Frees only the struct. The widgets it points to are descendants of this widget, and the
    // QWidget destructor deletes them afterwards.
    delete form;
}

void OvLoginDualVerificationWidget::initUI()
{
    form->backTitleBar->setTitle(tr("双重验证"));
    form->code.login->setText(tr("登录"));
    form->account.login->setText(tr("登录"));
}

// None of these connections is marked unique, so a second call would make each slot run twice per
// signal.
void OvLoginDualVerificationWidget::initConnections()
{
    connect(form->backTitleBar, &OvLoginBackTitleBar::sigBackClicked, this,
            &OvLoginNavigatorWidget::sigNavigationBack);
    // The phone field's own changes are not connected: applyMode() disables that field, and its
    // number comes from setDualVerifyInfo().
    connect(form->cpInputCode, &OvLoginPhoneCodeInput::sigSendCode, this,
            &OvLoginDualVerificationWidget::_handleLoginSendVerifyCode);
    connect(form->cpInputCode, &OvLoginPhoneCodeInput::sigEditTextChanged, this,
            &OvLoginDualVerificationWidget::_handlePhoneOrCodeEditTextChanged);
    // Both buttons share one slot, which tells the forms apart by mode and not by sender.
    connect(form->account.login, &QPushButton::clicked, this,
            &OvLoginDualVerificationWidget::_handleLoginClicked);
    connect(form->code.login, &QPushButton::clicked, this,
            &OvLoginDualVerificationWidget::_handleLoginClicked);
    connect(form->apInputPassword, &OvLoginPasswordInput::sigEditTextChanged, this,
            &OvLoginDualVerificationWidget::_handlePasswordEditTextChanged);
    connect(form->apInputPassword, &OvLoginPasswordInput::sigForgetClicked, this,
            [this] { emit sigNavigation(Navigator_ForgetPasswordByPhone, QVariant()); });
}

void OvLoginDualVerificationWidget::setMode(int newMode)
{
    mode = newMode;
    applyMode();
}

// Prepares only the form that mode selects and leaves the text of both forms as it is.
void OvLoginDualVerificationWidget::applyMode()
{
    if (isAccountForm()) {
        form->apInputPhone->setInputMode(OvLoginPhoneCodeInput::Mode_Phone);
        form->apInputPhone->setInputEnabled(false);
        form->apInputPassword->setPlaceholderText(tr("请输入密码"));
        form->account.setTips(tr("管理员提高了密码的安全强度，输入密码后，才能登录。"));
        form->stackedWidget->setCurrentIndex(kDualAccountPage);
        return;
    }
    form->cpInputPhone->setInputMode(OvLoginPhoneCodeInput::Mode_Phone);
    form->cpInputCode->setInputMode(OvLoginPhoneCodeInput::Mode_Code);
    form->cpInputPhone->setInputEnabled(false);
    // Created at the first use of the phone form and reused later; its parent is this widget. The
    // validator accepts four or six digits and treats five as unfinished, so typing can pass from
    // four to six.
    if (!codeValidator)
        codeValidator = new QRegExpValidator(QRegExp(QStringLiteral("^\\d{4}|\\d{6}$")), this);
    form->cpInputCode->setValidator(codeValidator);
    form->code.setTips(tr("管理员提高了密码安全强度，输入手机验证码后，才能登录。"));
    form->stackedWidget->setCurrentIndex(kDualCodePage);
}

void OvLoginDualVerificationWidget::setDualVerifyInfo(const OvDualVerificationInfo &info)
{
    dualNumber = info.phone;
    dualAreaCode = info.areaCode;
    dualPassword = info.password;
    // Only the form selected at this moment gets the number. After a change of mode this method
    // has to be called again, or the newly shown form keeps its earlier number.
    OvLoginPhoneCodeInput *phone = isAccountForm() ? form->apInputPhone : form->cpInputPhone;
    phone->setAreaCode(dualAreaCode);
    phone->setText(dualNumber);
}

// Shows the message on the current form; an empty message clears the line. The error type is
// ignored, since each form has a single error line.
void OvLoginDualVerificationWidget::showError(const QString &message, OvNavigatorErrorType)
{
    QLabel *label = isAccountForm() ? form->account.error : form->code.error;
    // message is const, so wrappedLineCount() works with a copy, and that copy is what the label
    // shows.
    QString wrapped = message;
    const int lines = message.isEmpty() ? 1 : wrappedLineCount(label, wrapped, true);
    label->setText(wrapped);
    // With a minimum height of 20, two lines give 40. An empty message counts as one line, so the
    // label keeps its height of 20.
    label->resize(label->width(), lines * label->minimumHeight());
    // Also ends the lock set by _handleLoginClicked(): after a failed login the button works again
    // if the inputs are still filled.
    updateLoginButtons();
}

// Touches only the button of the current form; the other one keeps its state.
void OvLoginDualVerificationWidget::updateLoginButtons()
{
    if (isAccountForm())
        form->account.login->setEnabled(!form->apInputPassword->text().isEmpty());
    else
        form->code.login->setEnabled(!form->cpInputPhone->text().isEmpty() &&
                                     !form->cpInputCode->text().isEmpty());
}

void OvLoginDualVerificationWidget::onVerificationCodeResult(const OvVerificationResult &result)
{
    // A valid result keeps the countdown running, and a refused one stops it so that a code can be
    // requested again.
    form->cpInputCode->setCountdownRunning(result.valid);
    if (!result.valid)
        showError(result.message, Error_None);
    else if (!result.message.isEmpty())
        OvToast::instance()->showToast(this, result.message);
}

void OvLoginDualVerificationWidget::_handleLoginSendVerifyCode()
{
    // Each early return stops the countdown before showing the error, so a request that was never
    // sent does not leave the user waiting.
    if (form->cpInputPhone->text().isEmpty()) {
        form->cpInputCode->setCountdownRunning(false);
        showError(tr("手机号有误，请重新输入"), Error_None);
        return;
    }
    const QString number = form->cpInputPhone->fullNumber();
    // Only numbers containing +86 go through isValidPhoneNumber(); numbers with other area codes
    // go straight to the request.
    if (number.contains(QLatin1String("+86")) && !isValidPhoneNumber(number)) {
        form->cpInputCode->setCountdownRunning(false);
        showError(tr("手机号输入有误，请重新输入"), Error_None);
        return;
    }
    // The countdown runs from the request on; a refusal resets it.
    form->cpInputCode->setCountdownRunning(true);
    OvVerificationInfo info;
    info.navigator = Navigator_DualVerificationPhone;
    info.target = number;
    info.codeType = 0;
    emit sigStartSendVerifyCode(info);
}

void OvLoginDualVerificationWidget::_handlePhoneOrCodeEditTextChanged(const QString &)
{
    // Sets the phone form's button directly, because the update inside showError() follows mode
    // and would skip this button while the account form is current.
    form->code.login->setEnabled(!form->cpInputPhone->text().isEmpty() &&
                                 !form->cpInputCode->text().isEmpty());
    // Editing removes the previous error, which no longer describes the input.
    showError(QString(), Error_None);
}

void OvLoginDualVerificationWidget::_handlePasswordEditTextChanged(const QString &)
{
    form->account.login->setEnabled(!form->apInputPassword->text().isEmpty());
    showError(QString(), Error_None);
}

// Reports the first missing input only, the phone number before the code. It is needed besides the
// disabled buttons: they are enabled when built, so a click can come before any edit has updated
// them.
bool OvLoginDualVerificationWidget::validateInputs()
{
    QString message;
    if (isAccountForm()) {
        if (form->apInputPassword->text().isEmpty())
            message = tr("请输入密码");
    } else if (form->cpInputPhone->text().isEmpty()) {
        message = tr("请输入手机号");
    } else if (form->cpInputCode->text().isEmpty()) {
        message = tr("请输入验证码");
    }
    if (message.isEmpty())
        return true;
    showError(message, Error_None);
    return false;
}

void OvLoginDualVerificationWidget::_handleLoginClicked()
{
    if (!validateInputs())
        return;
    OvLoginInfo info;
    if (isAccountForm()) {
        info.loginType = LoginType_DualVerifyAccount;
        info.account = form->apInputPhone->text();
        // The account form sends the password typed now, whereas the phone form sends the code
        // together with the password kept from setDualVerifyInfo().
        info.password = form->apInputPassword->text();
    } else {
        info.loginType = LoginType_DualVerifyPhone;
        info.account = form->cpInputPhone->fullNumber();
        info.code = form->cpInputCode->text();
        info.password = dualPassword;
    }
    // Catches what validateInputs() does not look at, such as an account form whose number was
    // never set. It only logs, and the button stays enabled.
    if (info.account.isEmpty() || (info.password.isEmpty() && info.code.isEmpty())) {
        logMessage("[UILogin]", 2, "login click error, login info is invalid.");
        return;
    }
    (isAccountForm() ? form->account.login : form->code.login)->setEnabled(false);
    // Emitted after the button is disabled: a directly connected receiver may call showError()
    // before emit returns, and disabling later would undo the button state set there. Until then
    // the lock prevents a second request from another click.
    emit sigStartLogin(info);
}

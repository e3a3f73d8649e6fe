/*
 * Builds and runs the page that resets a password with a code sent by e-mail. The constructor lays
 * out the widgets, and the input signals then lead to the check methods and to the state of the
 * next button. Sending a code and submitting the form both end in an emitted request, whose
 * failure comes back through showError or onVerificationCodeResult. The flag submitting spans the
 * time from a submit to the next showError or activation and keeps the button disabled meanwhile.
 * Address and code errors share one label, and a change of its height must be followed by
 * fitScrollContents, since the scrolled contents have fixed heights.
 */
#include "ovforgetpwdbyemailwidget.h"

#include "loginpagesresources.h"
#include "ovloginbacktitlebar.h"
#include "ovloginphonecodeinput.h"
#include "ovlogintitleinput.h"
#include "ovresetcode.h"

#include <ovlineedit.h>
#include <ovtoast.h>
#include <utils.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegExpValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace OvLoginDef;

namespace {
// By the minimum heights set in Form, the e-mail error label starts at 20 + 8 + 40 + 12 + 40 + 4 =
// 124, so a scroll position of 120 leaves it 4 pixels below the top edge, with the password inputs
// under it.
constexpr int kEmailScrollPosition = 120;
// Space below a shown e-mail error; layoutEmailError uses it both as the layout's bottom margin
// and in the widget's fixed height, and the two must agree or the label gets squeezed.
constexpr int kEmailErrorGap = 4;
} // namespace

// Holds plain pointers to the page's widgets. Qt's parent tree owns the widgets, so this struct
// needs no destructor of its own.
struct OvForgetPwdByEmailWidget::Form
{
    QWidget *titleWidget;
    OvLoginBackTitleBar *backTitleBar;
    QWidget *content;
    QScrollArea *scrollAreaEmail;
    QWidget *scrollAreaContentsEmail;
    QWidget *emailWidget;
    // Kept as a field because layoutEmailError changes its bottom margin whenever the error
    // appears or goes.
    QVBoxLayout *emailLayout;
    QLabel *emailLabel;
    OvLineEdit *emailInput;
    OvLoginPhoneCodeInput *codeInput;
    // Shows address errors as well as code errors. Its text also gates btnNext, so text left in it
    // keeps the button disabled.
    QLabel *emailError;
    QWidget *passwordWidget;
    OvLoginTitleInput *passwordInput;
    OvLoginTitleInput *confirmPasswrodInput;
    QWidget *widgetError;
    QLabel *otherError;
    QPushButton *btnNext;

    // Creates the widgets without texts or behaviour; initUI and initConnections add those. The
    // page must outlive the struct's use, as it is the root parent of everything created here.
    explicit Form(QWidget *page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("OvForgetPwdByEmailWidget"));
        page->resize(440, 528);
        auto *verticalLayout_2 = new QVBoxLayout(page);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(12);
        verticalLayout_2->setContentsMargins(0, 0, 0, 24);

        titleWidget = new QWidget(page);
        titleWidget->setObjectName(QStringLiteral("titleWidget"));
        auto *horizontalLayout = new QHBoxLayout(titleWidget);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(60, 40, 60, 8);
        backTitleBar = new OvLoginBackTitleBar(titleWidget);
        backTitleBar->setObjectName(QStringLiteral("backTitleBar"));
        backTitleBar->setMinimumHeight(28);
        horizontalLayout->addWidget(backTitleBar);
        verticalLayout_2->addWidget(titleWidget);

        content = new QWidget(page);
        content->setObjectName(QStringLiteral("content"));
        auto *verticalLayout_4 = new QVBoxLayout(content);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        verticalLayout_4->setSpacing(0);
        verticalLayout_4->setContentsMargins(0, 0, 6, 0);
        scrollAreaEmail = new QScrollArea(content);
        scrollAreaEmail->setObjectName(QStringLiteral("scrollAreaEmail"));
        scrollAreaEmail->setMinimumWidth(434);
        scrollAreaEmail->setWidgetResizable(true);
        // Has no parent until setWidget below, which hands it over to the scroll area.
        scrollAreaContentsEmail = new QWidget();
        scrollAreaContentsEmail->setObjectName(QStringLiteral("scrollAreaContentsEmail"));
        // The starting height is the sum of the two parts and the spacing between them: 124 + 12 +
        // 156 = 292. fitScrollContents later replaces it with a height taken from the current
        // state.
        scrollAreaContentsEmail->setGeometry(0, 0, 434, 292);
        scrollAreaContentsEmail->setMinimumWidth(434);
        auto *verticalLayout = new QVBoxLayout(scrollAreaContentsEmail);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(12);
        // The fields get 434 - 60 - 46 = 328 pixels of width. The row of otherError below uses the
        // same side margins, so its text lines up with the fields.
        verticalLayout->setContentsMargins(60, 0, 46, 0);

        emailWidget = new QWidget(scrollAreaContentsEmail);
        emailWidget->setObjectName(QStringLiteral("emailWidget"));
        emailWidget->setMinimumHeight(124);
        emailLayout = new QVBoxLayout(emailWidget);
        emailLayout->setObjectName(QStringLiteral("verticalLayout_3"));
        emailLayout->setSpacing(0);
        emailLayout->setContentsMargins(0, 0, 0, 4);
        emailLabel = new QLabel(emailWidget);
        emailLabel->setObjectName(QStringLiteral("emailLabel"));
        emailLabel->setMinimumHeight(20);
        emailLayout->addWidget(emailLabel);
        emailLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
        emailInput = new OvLineEdit(emailWidget);
        emailInput->setObjectName(QStringLiteral("emailInput"));
        emailInput->setMinimumHeight(40);
        emailLayout->addWidget(emailInput);
        emailLayout->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed));
        codeInput = new OvLoginPhoneCodeInput(emailWidget);
        codeInput->setObjectName(QStringLiteral("codeInput"));
        codeInput->setMinimumHeight(40);
        emailLayout->addWidget(codeInput);
        emailLayout->addItem(new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Fixed));
        emailError = new QLabel(emailWidget);
        emailError->setObjectName(QStringLiteral("emailError"));
        emailError->setMinimumHeight(20);
        emailError->setMaximumHeight(40);
        emailLayout->addWidget(emailError);
        verticalLayout->addWidget(emailWidget);

        passwordWidget = new QWidget(scrollAreaContentsEmail);
        passwordWidget->setObjectName(QStringLiteral("passwordWidget"));
        passwordWidget->setMinimumHeight(156);
        auto *verticalLayout_5 = new QVBoxLayout(passwordWidget);
        verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
        verticalLayout_5->setSpacing(12);
        verticalLayout_5->setContentsMargins(0, 0, 0, 0);
        passwordInput = new OvLoginTitleInput(passwordWidget);
        passwordInput->setObjectName(QStringLiteral("passwordInput"));
        verticalLayout_5->addWidget(passwordInput);
        confirmPasswrodInput = new OvLoginTitleInput(passwordWidget);
        confirmPasswrodInput->setObjectName(QStringLiteral("confirmPasswrodInput"));
        confirmPasswrodInput->setMaximumHeight(108);
        verticalLayout_5->addWidget(confirmPasswrodInput);
        verticalLayout->addWidget(passwordWidget);
        scrollAreaEmail->setWidget(scrollAreaContentsEmail);
        verticalLayout_4->addWidget(scrollAreaEmail);

        widgetError = new QWidget(content);
        widgetError->setObjectName(QStringLiteral("widgetError"));
        auto *horizontalLayout_2 = new QHBoxLayout(widgetError);
        horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
        horizontalLayout_2->setSpacing(0);
        horizontalLayout_2->setContentsMargins(60, 0, 46, 0);
        otherError = new QLabel(widgetError);
        otherError->setObjectName(QStringLiteral("otherError"));
        otherError->setMinimumHeight(20);
        horizontalLayout_2->addWidget(otherError);
        verticalLayout_4->addWidget(widgetError);
        verticalLayout_2->addWidget(content, 1);

        btnNext = new QPushButton(page);
        btnNext->setObjectName(QStringLiteral("btnNext"));
        btnNext->setMinimumSize(320, 40);
        verticalLayout_2->addWidget(btnNext, 0, Qt::AlignHCenter);
        verticalLayout_2->addItem(new QSpacerItem(20, 44, QSizePolicy::Minimum, QSizePolicy::Fixed));
    }
};

// The form is built in the initialiser list, so its widgets exist before anything in the body
// runs.
OvForgetPwdByEmailWidget::OvForgetPwdByEmailWidget(QWidget *parent)
    : OvLoginNavigatorWidget(parent)
    , form(new Form(this))
{
    setStyleSheet(
        loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_forget_password_email.qss")));
    // Must come after form is set, because initUI and initConnections dereference it. It also has
    // to be called from this class: during the base constructor, virtual calls would not reach the
    // overrides here.
    initialize();
}

OvForgetPwdByEmailWidget::~OvForgetPwdByEmailWidget()
{
    // Frees just the struct; the widgets are destroyed afterwards with the page, as its children.
    delete form;
}

void OvForgetPwdByEmailWidget::initUI()
{
    form->backTitleBar->setTitle(tr("邮箱找回密码"));
    form->emailLabel->setText(tr("邮箱"));
    form->emailInput->setInputType(0);
    form->emailInput->setPlaceholderText(tr("请输入您的邮箱"));
    // Accepts any text while typing. The address format is tested when a code is requested, in
    // _handleLoginVerifyCodeSendClicked.
    form->emailInput->setValidator(new QRegExpValidator(QRegExp(QStringLiteral(".*")), this));
    form->codeInput->setInputMode(OvLoginPhoneCodeInput::Mode_Code);
    // Codes sent by e-mail are not digits only.
    form->codeInput->setValidator(nullptr);
    form->passwordInput->setTitle(tr("设置新密码"));
    form->passwordInput->setType(OvLoginTitleInput::Type_Password);
    form->passwordInput->setCompactErrorSpacing(true);
    form->confirmPasswrodInput->setTitle(tr("确认密码"));
    form->confirmPasswrodInput->setType(OvLoginTitleInput::Type_Password);
    form->confirmPasswrodInput->setCompactErrorSpacing(true);
    form->scrollAreaEmail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form->scrollAreaEmail->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    form->btnNext->setText(tr("下一步"));
    form->emailError->hide();
    // Has to be read before layoutEmailError, whose setFixedHeight also changes the minimum
    // height. Read later, with an error shown, the base would already include that error and the
    // widget would grow with every further one.
    emailWidgetBaseHeight = form->emailWidget->minimumHeight();
    layoutEmailError();
    updateNextButton();
}

void OvForgetPwdByEmailWidget::initConnections()
{
    connect(form->backTitleBar, &OvLoginBackTitleBar::sigBackClicked, this,
            &OvLoginNavigatorWidget::sigNavigationBack);
    connect(form->codeInput, &OvLoginPhoneCodeInput::sigSendCode, this,
            &OvForgetPwdByEmailWidget::_handleLoginVerifyCodeSendClicked);
    // The e-mail input reports text changes but not the end of editing, so leaving it runs no
    // check, unlike the other three fields.
    connect(form->emailInput, &OvLineEdit::sigTextChanged, this,
            &OvForgetPwdByEmailWidget::_handleTextChanged);
    connect(form->codeInput, &OvLoginPhoneCodeInput::sigEditTextChanged, this,
            &OvForgetPwdByEmailWidget::_handleTextChanged);
    for (OvLoginTitleInput *input : {form->passwordInput, form->confirmPasswrodInput}) {
        connect(input, &OvLoginTitleInput::sigTextChanged, this,
                &OvForgetPwdByEmailWidget::_handleTextChanged);
        connect(input, &OvLoginTitleInput::sigEditStateChanged, this,
                &OvForgetPwdByEmailWidget::_handleTextEditStateChanged);
    }
    connect(form->codeInput, &OvLoginPhoneCodeInput::sigEditStateChanged, this,
            &OvForgetPwdByEmailWidget::_handleTextEditStateChanged);
    connect(form->btnNext, &QPushButton::clicked, this, &OvForgetPwdByEmailWidget::_handleNextClicked);
}

// Coming back to the page ends a submission left pending, so the button is usable again if the
// fields allow it. Leaving the page changes nothing.
void OvForgetPwdByEmailWidget::onActiveChanged(bool active)
{
    if (!active)
        return;
    submitting = false;
    updateNextButton();
}

// Routes a message to the field it belongs to; an empty message clears that field's error. Either
// way it ends the submitting state, so the check methods, which call it even on success, must run
// before submitting is set.
void OvForgetPwdByEmailWidget::showError(const QString &message, OvNavigatorErrorType type)
{
    switch (type) {
    case ErrorType_Password:
        form->passwordInput->setErrorText(message);
        break;
    case ErrorType_EnhancePassword:
        // Both inputs switch their hint, though the message goes to the first one alone. Nothing
        // in this class switches the hint back.
        form->passwordInput->setPasswordHintType(1);
        form->confirmPasswrodInput->setPasswordHintType(1);
        form->passwordInput->setErrorText(message);
        break;
    case ErrorType_ConfirmPassword:
        form->confirmPasswrodInput->setErrorText(message);
        break;
    case ErrorType_Email:
    case ErrorType_VerifyCode:
        // A repeated message needs no new layout. For a new one the label is emptied first,
        // because layoutEmailError collapses the area when the stored text is empty and the label
        // is empty too.
        if (message != emailErrorText) {
            emailErrorText = message;
            form->emailError->clear();
            form->emailError->setVisible(!message.isEmpty());
            layoutEmailError();
        }
        break;
    default:
        setOtherError(message);
        break;
    }
    // Order matters: the button state depends on the label text set above, and the contents can be
    // fitted once the error heights have changed.
    submitting = false;
    updateNextButton();
    fitScrollContents();
}

void OvForgetPwdByEmailWidget::onVerificationCodeResult(const OvVerificationResult &result)
{
    // The countdown follows the answer, not the click: it runs if the request was accepted and
    // stops if it was refused, so the user can ask again.
    form->codeInput->setCountdownRunning(result.valid);
    if (!result.valid)
        showError(result.message, ErrorType_Email);
    else if (!result.message.isEmpty())
        OvToast::instance()->showToast(this, result.message);
}

// Tests the address locally before asking for a code. Each refusal stops the countdown and shows
// the reason; a good address first clears the old error and then emits the request.
void OvForgetPwdByEmailWidget::_handleLoginVerifyCodeSendClicked()
{
    const QString email = form->emailInput->text();
    if (email.isEmpty()) {
        form->codeInput->setCountdownRunning(false);
        showError(tr("邮箱不能为空"), ErrorType_Email);
        return;
    }
    if (!isValidEmail(email)) {
        form->codeInput->setCountdownRunning(false);
        showError(tr("邮箱格式错误，请重新输入"), ErrorType_Email);
        return;
    }
    showError(QString(), ErrorType_Email);
    OvVerificationInfo info;
    info.navigator = Navigator_ForgetPasswordByEmail;
    info.target = email;
    info.codeType = 1;
    emit sigStartSendVerifyCode(info);
}

// Lets an empty code pass, since a field left blank is not yet a mistake; updateNextButton keeps
// an empty code from being submitted. A code that isResetCode rejects is reported in the label
// shared with the address.
bool OvForgetPwdByEmailWidget::checkCode()
{
    form->codeInput->setStateFlag(false);
    const QString code = form->codeInput->text();
    if (code.isEmpty() || isResetCode(code)) {
        setOtherError(QString());
        return true;
    }
    showError(tr("验证码不正确，请检查后重新输入"), ErrorType_Email);
    return false;
}

// Compares from the password's side. With "abc" and an empty confirmation it returns true, as
// there is nothing to compare yet; with "abc" and "abd" the error goes to the confirmation field
// and the result is false.
bool OvForgetPwdByEmailWidget::checkPassword()
{
    // Leaving the confirmation next time checks it against the changed password.
    form->confirmPasswrodInput->setModified(true);
    const QString password = form->passwordInput->text();
    const QString confirmation = form->confirmPasswrodInput->text();
    if (password.isEmpty()) {
        showError(QString(), ErrorType_Password);
        return false;
    }
    if (confirmation.isEmpty() || confirmation == password) {
        showError(QString(), ErrorType_Password);
        if (confirmation == password)
            showError(QString(), ErrorType_ConfirmPassword);
        return true;
    }
    showError(tr("两次密码输入不一致"), ErrorType_ConfirmPassword);
    return false;
}

// Compares from the confirmation's side. An empty confirmation fails without a message, and an
// empty password passes because no comparison is possible. When both are filled and equal, the
// errors of both fields are cleared.
bool OvForgetPwdByEmailWidget::checkConfirm()
{
    // Marks this text as checked, so leaving the field again does not repeat the check until the
    // flag is set anew, as checkPassword does.
    form->confirmPasswrodInput->setModified(false);
    const QString password = form->passwordInput->text();
    const QString confirmation = form->confirmPasswrodInput->text();
    if (confirmation.isEmpty()) {
        showError(QString(), ErrorType_ConfirmPassword);
        return false;
    }
    if (password.isEmpty()) {
        showError(QString(), ErrorType_ConfirmPassword);
        return true;
    }
    if (password != confirmation) {
        showError(tr("两次密码输入不一致"), ErrorType_ConfirmPassword);
        return false;
    }
    showError(QString(), ErrorType_Password);
    showError(QString(), ErrorType_ConfirmPassword);
    return true;
}

// Runs the matching check when a field is left, provided that field reports a change. It relies on
// sender(), so it works as a slot called by a signal and does nothing useful when called directly.
void OvForgetPwdByEmailWidget::_handleTextEditStateChanged(bool editing)
{
    if (editing)
        return;
    QObject *input = sender();
    if (input == form->passwordInput && form->passwordInput->isModified())
        checkPassword();
    else if (input == form->confirmPasswrodInput && form->confirmPasswrodInput->isModified())
        checkConfirm();
    else if (input == form->codeInput && form->codeInput->isEdited())
        checkCode();
}

void OvForgetPwdByEmailWidget::_handleNextClicked()
{
    // The checks stop at the first failure. With differing passwords checkPassword fails and
    // leaves the confirmation marked as modified, so leaving that field checks it again.
    if (!checkCode() || !checkPassword() || !checkConfirm())
        return;
    // Set after the checks, because their calls to showError reset it.
    submitting = true;
    form->btnNext->setEnabled(false);
    OvChangePassword request;
    request.navigator = Navigator_ForgetPasswordByEmail;
    request.account = form->emailInput->text();
    request.code = form->codeInput->text();
    // A reset carries the new password in this field; the model and the engine read it there.
    request.oldPassword = form->passwordInput->text();
    request.resetByCode = true;
    emit sigStartChangePassword(request);
}

void OvForgetPwdByEmailWidget::_handleTextChanged(const QString &)
{
    QObject *input = sender();
    // Uses isHidden, which tells whether the label itself was hidden, rather than isVisible, which
    // is also false while a parent is not shown.
    const bool emailErrorShown = !form->emailError->isHidden() && !form->emailError->text().isEmpty();
    if (input == form->emailInput && emailErrorShown) {
        showError(QString(), ErrorType_Email);
    } else if (input == form->codeInput && emailErrorShown) {
        showError(QString(), ErrorType_VerifyCode);
    } else if (auto *titleInput = qobject_cast<OvLoginTitleInput *>(input)) {
        // Clears the error directly instead of through showError, so typing in a password field
        // does not end a pending submission. The contents must then be fitted here, as the input's
        // height may shrink.
        if (!titleInput->errorText().isEmpty()) {
            titleInput->setErrorText(QString());
            fitScrollContents();
        }
    }
    updateNextButton();
    setOtherError(QString());
}

// Password errors do not block the button, since pressing it repeats those checks. An e-mail or
// code error does block it until one of these two fields is edited.
void OvForgetPwdByEmailWidget::updateNextButton()
{
    form->btnNext->setEnabled(!submitting && !form->emailInput->text().isEmpty() &&
                              !form->codeInput->text().isEmpty() && form->emailError->text().isEmpty() &&
                              !form->passwordInput->text().isEmpty() &&
                              !form->confirmPasswrodInput->text().isEmpty());
}

// An empty text still takes the height of one line, so the area above does not jump when a
// one-line error appears or goes. Two wrapped lines take 2 * otherErrorLineHeight.
void OvForgetPwdByEmailWidget::setOtherError(const QString &text)
{
    if (text == otherErrorText)
        return;
    otherErrorText = text;
    QString wrapped = text;
    const int lines = text.isEmpty() ? 1 : wrappedLineCount(form->otherError, wrapped, true);
    form->otherError->setFixedHeight(lines * otherErrorLineHeight);
    form->otherError->setText(wrapped);
}

// Sizes the e-mail part to its error. With two wrapped lines the height becomes base + 4 + 2 *
// emailErrorLineHeight; without an error it returns to the base. The callers run fitScrollContents
// or, at start, rely on the initial geometry.
void OvForgetPwdByEmailWidget::layoutEmailError()
{
    if (!emailErrorText.isEmpty()) {
        form->emailLayout->setContentsMargins(0, 0, 0, kEmailErrorGap);
        const QMargins margins = form->emailLayout->contentsMargins();
        const int width = form->emailWidget->contentsRect().width() - margins.left() - margins.right();
        // Applies the style sheet's font before it is measured; otherwise the line count could
        // come from the default font.
        form->emailError->ensurePolished();
        QString wrapped = emailErrorText;
        const int lines =
            wrapTextToWidth(wrapped, form->emailError->fontMetrics(),
                            width - form->emailError->font().pixelSize(), true, QStringLiteral("\n"));
        form->emailError->setFixedHeight(lines * emailErrorLineHeight);
        form->emailError->setText(wrapped);
        form->emailWidget->setFixedHeight(emailWidgetBaseHeight + kEmailErrorGap +
                                          lines * emailErrorLineHeight);
        return;
    }
    if (form->emailError->text().isEmpty() || form->emailError->isHidden()) {
        form->emailLayout->setContentsMargins(0, 0, 0, 0);
        form->emailWidget->setFixedHeight(emailWidgetBaseHeight);
        form->emailError->hide();
    }
}

// Recomputes both fixed heights of the scrolled contents from the inputs' current hints. It must
// follow any change of an error text, or the contents would be cut off or leave a gap.
void OvForgetPwdByEmailWidget::fitScrollContents()
{
    auto *passwordLayout = form->passwordWidget->layout();
    form->passwordWidget->setFixedHeight(passwordLayout->spacing() +
                                         form->passwordInput->minimumSizeHint().height() +
                                         form->confirmPasswrodInput->minimumSizeHint().height());
    auto *contentsLayout = form->scrollAreaContentsEmail->layout();
    const QMargins margins = contentsLayout->contentsMargins();
    // Both parts have fixed heights by now; their geometry follows only once the layout ran.
    const int height = margins.top() + margins.bottom() + contentsLayout->spacing() +
                       form->emailWidget->minimumHeight() + form->passwordWidget->minimumHeight();
    form->scrollAreaContentsEmail->setFixedHeight(height);
    // Resizing now lets the scroll area take the new range before the position is set.
    form->scrollAreaContentsEmail->resize(form->scrollAreaContentsEmail->width(), height);
    // The scroll bar clamps the value to its range, so the position stays at 0 when all the
    // contents fit.
    form->scrollAreaEmail->verticalScrollBar()->setValue(kEmailScrollPosition);
}

/*
 * Builds the phone reset form, checks its fields as they are edited and again on Next, and turns
 * them into two signals: a request for a code and a request to change the password. The validators
 * report through showError, which also ends a pending submission, recomputes the Next button and
 * lays out the scroll area again. For that reason submitting is set after the validators have run.
 * Answers come back through onVerificationCodeResult and showError. The phone number and the code
 * share one error label, whose text also keeps Next disabled while it is not empty.
 */
#include "ovforgetpwdbyphonewidget.h"

#include "loginpagesresources.h"
#include "ovloginbacktitlebar.h"
#include "ovloginphonecodeinput.h"
#include "ovlogintitleinput.h"
#include "ovresetcode.h"

#include <ovcapability.h>
#include <ovpushbutton.h>
#include <ovtoast.h>
#include <utils.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace OvLoginDef;

namespace {
// Asked for after each relayout. The scroll bar clamps it to its range, so contents that fit the
// viewport stay at 0 and contents 37 pixels taller than the viewport end at 37.
constexpr int kPhoneScrollPosition = 120;
// Serves both as the bottom margin of the phone area's layout and as a term in that area's fixed
// height, so both uses must keep the same value.
constexpr int kPhoneErrorGap = 4;
// The server offers the reset by e-mail.
constexpr int kCapabilityEmailReset = 1;
} // namespace

// Keeps the page's widgets as plain pointers and owns none of them: each widget is in the page's
// child tree and each spacer belongs to its layout. The constructor assigns every pointer, so no
// null checks are needed later.
struct OvForgetPwdByPhoneWidget::Form
{
    QWidget *titleWidget;
    OvLoginBackTitleBar *backTitleBar;
    QWidget *content;
    QScrollArea *scrollAreaPhone;
    QWidget *scrollAreaContentsPhone;
    QWidget *phoneCode;
    QVBoxLayout *phoneCodeLayout;
    QLabel *phoneLabel;
    OvLoginPhoneCodeInput *phoneInput;
    OvLoginPhoneCodeInput *codeInput;
    QLabel *codeError;
    QWidget *passwordWidget;
    OvLoginTitleInput *passwordInput;
    OvLoginTitleInput *confirmPasswrodInput;
    QWidget *widgetError;
    QLabel *otherError;
    QPushButton *btnNext;
    OvPushButton *btnEmail;

    explicit Form(QWidget *page)
    {
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("OvForgetPwdByPhoneWidget"));
        page->resize(440, 528);
        page->setWindowTitle(QStringLiteral("Form"));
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
        backTitleBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        backTitleBar->setMinimumHeight(28);
        horizontalLayout->addWidget(backTitleBar);
        verticalLayout_2->addWidget(titleWidget);

        content = new QWidget(page);
        content->setObjectName(QStringLiteral("content"));
        auto *verticalLayout_4 = new QVBoxLayout(content);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        verticalLayout_4->setSpacing(0);
        verticalLayout_4->setContentsMargins(0, 0, 0, 0);
        scrollAreaPhone = new QScrollArea(content);
        scrollAreaPhone->setObjectName(QStringLiteral("scrollAreaPhone"));
        scrollAreaPhone->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        scrollAreaPhone->setMinimumSize(434, 271);
        scrollAreaPhone->setWidgetResizable(true);
        // Created without a parent because setWidget() below reparents it to the scroll area,
        // which then owns it.
        scrollAreaContentsPhone = new QWidget();
        scrollAreaContentsPhone->setObjectName(QStringLiteral("scrollAreaContentsPhone"));
        scrollAreaContentsPhone->setGeometry(0, 0, 434, 284);
        scrollAreaContentsPhone->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        scrollAreaContentsPhone->setMinimumSize(434, 284);
        auto *verticalLayout = new QVBoxLayout(scrollAreaContentsPhone);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
        verticalLayout->setSpacing(12);
        // Leaves 434 - 60 - 46 = 328 pixels for the inputs. The layout of widgetError repeats
        // these side margins, so the general error starts at the same left edge.
        verticalLayout->setContentsMargins(60, 0, 46, 0);

        phoneCode = new QWidget(scrollAreaContentsPhone);
        phoneCode->setObjectName(QStringLiteral("phoneCode"));
        // Exactly the height of the rows without an error: label 20, gap 8, number 40, gap 12,
        // code 40 and gap 4 make 124. initUI reads this value back as the base height, so a change
        // to one of these rows has to be carried over here.
        phoneCode->setMinimumHeight(124);
        phoneCodeLayout = new QVBoxLayout(phoneCode);
        phoneCodeLayout->setObjectName(QStringLiteral("verticalLayout_3"));
        phoneCodeLayout->setSpacing(0);
        phoneCodeLayout->setContentsMargins(0, 0, 0, 4);
        phoneLabel = new QLabel(phoneCode);
        phoneLabel->setObjectName(QStringLiteral("phoneLabel"));
        phoneLabel->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        phoneLabel->setMinimumHeight(20);
        phoneCodeLayout->addWidget(phoneLabel);
        phoneCodeLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
        phoneInput = new OvLoginPhoneCodeInput(phoneCode);
        phoneInput->setObjectName(QStringLiteral("phoneInput"));
        phoneInput->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        phoneInput->setMinimumHeight(40);
        phoneCodeLayout->addWidget(phoneInput);
        phoneCodeLayout->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Maximum));
        codeInput = new OvLoginPhoneCodeInput(phoneCode);
        codeInput->setObjectName(QStringLiteral("codeInput"));
        codeInput->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        codeInput->setMinimumHeight(40);
        phoneCodeLayout->addWidget(codeInput);
        phoneCodeLayout->addItem(new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Fixed));
        codeError = new QLabel(phoneCode);
        codeError->setObjectName(QStringLiteral("codeError"));
        codeError->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        codeError->setMinimumHeight(20);
        // These limits hold only until the first error: layoutCodeError then sets a fixed height,
        // which replaces both the minimum and the maximum.
        codeError->setMaximumHeight(40);
        phoneCodeLayout->addWidget(codeError);
        verticalLayout->addWidget(phoneCode);

        passwordWidget = new QWidget(scrollAreaContentsPhone);
        passwordWidget->setObjectName(QStringLiteral("passwordWidget"));
        passwordWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        passwordWidget->setMinimumHeight(148);
        auto *verticalLayout_5 = new QVBoxLayout(passwordWidget);
        verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
        verticalLayout_5->setSpacing(12);
        verticalLayout_5->setContentsMargins(0, 0, 0, 0);
        passwordInput = new OvLoginTitleInput(passwordWidget);
        passwordInput->setObjectName(QStringLiteral("passwordInput"));
        passwordInput->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        passwordInput->setMinimumHeight(40);
        verticalLayout_5->addWidget(passwordInput);
        confirmPasswrodInput = new OvLoginTitleInput(passwordWidget);
        confirmPasswrodInput->setObjectName(QStringLiteral("confirmPasswrodInput"));
        confirmPasswrodInput->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
        confirmPasswrodInput->setMinimumHeight(40);
        verticalLayout_5->addWidget(confirmPasswrodInput);
        verticalLayout->addWidget(passwordWidget);
        scrollAreaPhone->setWidget(scrollAreaContentsPhone);
        verticalLayout_4->addWidget(scrollAreaPhone);

        // Sits below the scroll area rather than inside it, so a general error stays in view at
        // any scroll position.
        widgetError = new QWidget(content);
        widgetError->setObjectName(QStringLiteral("widgetError"));
        auto *verticalLayout_6 = new QVBoxLayout(widgetError);
        verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
        verticalLayout_6->setSpacing(0);
        verticalLayout_6->setContentsMargins(60, 0, 46, 0);
        otherError = new QLabel(widgetError);
        otherError->setObjectName(QStringLiteral("otherError"));
        verticalLayout_6->addWidget(otherError);
        verticalLayout_4->addWidget(widgetError);
        // The only stretch in the page's layout, so spare height goes to the content and not to
        // the rows around it.
        verticalLayout_2->addWidget(content, 1);

        btnNext = new QPushButton(page);
        btnNext->setObjectName(QStringLiteral("btnNext"));
        btnNext->setMinimumSize(320, 40);
        verticalLayout_2->addWidget(btnNext, 0, Qt::AlignHCenter);
        verticalLayout_2->addItem(new QSpacerItem(20, 24, QSizePolicy::Minimum, QSizePolicy::Maximum));
        btnEmail = new OvPushButton(page);
        btnEmail->setObjectName(QStringLiteral("btnEmail"));
        btnEmail->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        btnEmail->setMinimumSize(134, 20);
        btnEmail->setLayoutDirection(Qt::RightToLeft);
        btnEmail->setIconSize(QSize(14, 14));
        verticalLayout_2->addWidget(btnEmail, 0, Qt::AlignHCenter);
    }
};

OvForgetPwdByPhoneWidget::OvForgetPwdByPhoneWidget(QWidget *parent)
    : OvLoginNavigatorWidget(parent)
    , form(new Form(this))
{
    setStyleSheet(
        loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_forget_password_phone.qss")));
    // Called from this constructor's body, when the form already exists. Virtual calls made from
    // here reach this class's overrides, and those use the form's pointers.
    initialize();
}

OvForgetPwdByPhoneWidget::~OvForgetPwdByPhoneWidget()
{
    // Frees only the struct of pointers. The widgets are children of the page and are deleted
    // later by the QWidget base destructor.
    delete form;
}

void OvForgetPwdByPhoneWidget::initUI()
{
    form->backTitleBar->setTitle(tr("找回密码"));
    form->phoneLabel->setText(tr("手机号"));
    form->phoneInput->setInputMode(OvLoginPhoneCodeInput::Mode_Phone);
    form->codeInput->setInputMode(OvLoginPhoneCodeInput::Mode_Code);
    form->passwordInput->setTitle(tr("设置新密码"));
    form->passwordInput->setType(OvLoginTitleInput::Type_Password);
    form->passwordInput->setCompactErrorSpacing(true);
    form->confirmPasswrodInput->setTitle(tr("确认密码"));
    form->confirmPasswrodInput->setType(OvLoginTitleInput::Type_Password);
    form->confirmPasswrodInput->setCompactErrorSpacing(true);
    form->scrollAreaPhone->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    form->scrollAreaPhone->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Must come before layoutCodeError() below, which shrinks the area only if the label is hidden
    // or has no text.
    form->codeError->hide();
    form->btnNext->setText(tr("下一步"));
    form->btnEmail->setText(tr("邮箱找回密码"));
    form->btnEmail->setContentsMargins(0, 0, 0, 0);
    form->btnEmail->setSpacing(4);
    form->btnEmail->setFocusPolicy(Qt::ClickFocus);
    // The capability is read once here; a later change of it does not show or hide the link.
    form->btnEmail->setVisible(OvCapability::instance()->hasCapability(kCapabilityEmailReset));
    // Must be read before layoutCodeError(), which fixes the height of phoneCode and thereby
    // overwrites its minimum. Read after an error had been laid out, the base would already
    // contain the error's height and the area would grow with every message.
    phoneAreaBaseHeight = form->phoneCode->minimumHeight();
    layoutCodeError();
    updateNextButton();
}

void OvForgetPwdByPhoneWidget::initConnections()
{
    connect(form->backTitleBar, &OvLoginBackTitleBar::sigBackClicked, this,
            &OvLoginNavigatorWidget::sigNavigationBack);
    connect(form->btnEmail, &QPushButton::clicked, this,
            [this] { emit sigNavigation(Navigator_ForgetPasswordByEmail, QVariant()); });
    // The phone input is connected for text changes only, not for the end of an edit. Its number
    // is checked when a code is requested, while the code and both passwords are also checked when
    // their editing ends.
    for (OvLoginPhoneCodeInput *input : {form->phoneInput, form->codeInput})
        connect(input, &OvLoginPhoneCodeInput::sigEditTextChanged, this,
                &OvForgetPwdByPhoneWidget::_handleTextChanged);
    for (OvLoginTitleInput *input : {form->passwordInput, form->confirmPasswrodInput}) {
        connect(input, &OvLoginTitleInput::sigTextChanged, this,
                &OvForgetPwdByPhoneWidget::_handleTextChanged);
        connect(input, &OvLoginTitleInput::sigEditStateChanged, this,
                &OvForgetPwdByPhoneWidget::_handleTextEditStateChanged);
    }
    connect(form->codeInput, &OvLoginPhoneCodeInput::sigEditStateChanged, this,
            &OvForgetPwdByPhoneWidget::_handleTextEditStateChanged);
    connect(form->codeInput, &OvLoginPhoneCodeInput::sigSendCode, this,
            &OvForgetPwdByPhoneWidget::_handleLoginVerifyCodeSendClicked);
    connect(form->btnNext, &QPushButton::clicked, this, &OvForgetPwdByPhoneWidget::_handleNextClicked);
}

void OvForgetPwdByPhoneWidget::setCountryList(const QList<OvCountryInfo> &list)
{
    form->phoneInput->setCountryList(list);
}

void OvForgetPwdByPhoneWidget::onActiveChanged(bool active)
{
    if (!active)
        return;
    // A submission that was pending when the page was left would otherwise keep Next disabled
    // after the return. The texts and errors are left as they are.
    submitting = false;
    updateNextButton();
}

// Routes a message to the field it belongs to; an empty message clears that field's error. It
// serves the server's answers as well as the page's own validators, so whatever the type, the tail
// below ends the submission and refreshes the button and the layout.
void OvForgetPwdByPhoneWidget::showError(const QString &message, OvNavigatorErrorType type)
{
    switch (type) {
    case ErrorType_Phone:
    case ErrorType_VerifyCode:
        // An unchanged text needs no new wrapping, but the steps after the switch still run. A
        // second reset failing with the same message therefore releases Next too.
        if (message != codeErrorText) {
            codeErrorText = message;
            // On an empty message this hides the label before layoutCodeError() runs. With the
            // label still visible and filled, that method would return early and leave the old
            // error standing.
            form->codeError->setVisible(!message.isEmpty());
            layoutCodeError();
        }
        break;
    case ErrorType_EnhancePassword:
        // Both inputs switch their hint, but only the first shows the message. Nothing in this
        // class sets the hint type back, so it lasts as long as the page.
        form->passwordInput->setPasswordHintType(1);
        form->confirmPasswrodInput->setPasswordHintType(1);
        form->passwordInput->setErrorText(message);
        break;
    case ErrorType_Password:
        form->passwordInput->setErrorText(message);
        break;
    case ErrorType_ConfirmPassword:
        form->confirmPasswrodInput->setErrorText(message);
        break;
    default:
        setOtherError(message);
        break;
    }
    // Any reported result ends the wait, even an empty message. It has to precede
    // updateNextButton(), which keeps Next disabled while submitting is set.
    submitting = false;
    updateNextButton();
    // Comes last because it sums up heights that the error texts set above may have changed.
    relayoutScrollArea();
}

void OvForgetPwdByPhoneWidget::onVerificationCodeResult(const OvVerificationResult &result)
{
    // The countdown runs only for a code that was really sent; a failure stops it, and the message
    // goes under the code input. A successful answer leaves an existing error as it is and shows a
    // toast only if it brings a text.
    form->codeInput->setCountdownRunning(result.valid);
    if (!result.valid)
        showError(result.message, ErrorType_Phone);
    else if (!result.message.isEmpty())
        OvToast::instance()->showToast(this, result.message);
}

// Emits the request only for a number that passes the local check. Both refusals also stop the
// countdown, as no code is on its way, and put the message in the label shared with the code.
void OvForgetPwdByPhoneWidget::_handleLoginVerifyCodeSendClicked()
{
    const QString wrongNumber = tr("手机号输入有误，请重新输入");
    if (form->phoneInput->text().isEmpty()) {
        form->codeInput->setCountdownRunning(false);
        showError(wrongNumber, ErrorType_Phone);
        return;
    }
    const QString number = form->phoneInput->fullNumber();
    // Only a full number containing +86 goes through isValidPhoneNumber(); one with another
    // country code is passed on as entered.
    if (number.contains(QLatin1String("+86")) && !isValidPhoneNumber(number)) {
        form->codeInput->setCountdownRunning(false);
        showError(wrongNumber, ErrorType_Phone);
        return;
    }
    OvVerificationInfo info;
    info.navigator = Navigator_ForgetPasswordByPhone;
    info.target = number;
    info.codeType = 1;
    emit sigStartSendVerifyCode(info);
}

// An empty code passes: leaving the field blank is not marked as an error, and updateNextButton()
// keeps Next disabled without a code. Because the label is shared, passing also removes a message
// about the phone number.
bool OvForgetPwdByPhoneWidget::validateCode()
{
    // Resets the input's state before the check, whatever its outcome.
    form->codeInput->setStateFlag(false);
    const QString code = form->codeInput->text();
    if (code.isEmpty() || isResetCode(code)) {
        showError(QString(), ErrorType_Phone);
        return true;
    }
    showError(tr("验证码不正确，请检查后重新输入"), ErrorType_Phone);
    return false;
}

// Checks the pair from the side of the first password. With "abc1" and no confirmation it returns
// true, as the user may not have got there yet; with "abc1" and "abc2" it returns false and marks
// the confirmation, not this field. An empty password returns false without a message, and Next is
// disabled in that case anyway.
bool OvForgetPwdByPhoneWidget::validatePassword()
{
    // Clears the flag that _handleTextEditStateChanged tests, so leaving the field again without a
    // change does not repeat the check.
    form->passwordInput->setModified(false);
    const QString password = form->passwordInput->text();
    const QString confirmation = form->confirmPasswrodInput->text();
    if (password.isEmpty()) {
        showError(QString(), ErrorType_Password);
        return false;
    }
    if (confirmation.isEmpty()) {
        showError(QString(), ErrorType_Password);
        return true;
    }
    if (confirmation == password) {
        showError(QString(), ErrorType_Password);
        // A mismatch is marked on the confirmation even when the first password was edited last,
        // so a match has to clear that field as well.
        showError(QString(), ErrorType_ConfirmPassword);
        return true;
    }
    showError(tr("两次密码输入不一致"), ErrorType_ConfirmPassword);
    return false;
}

// Mirrors validatePassword() from the side of the confirmation: here a missing first password is
// the case that passes. Both mark a mismatch on the confirmation, so the message stays in one
// place whichever field was edited last.
bool OvForgetPwdByPhoneWidget::validateConfirm()
{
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

// Checks a field when its editing ends, and only if it was changed since its last check. The field
// is found through sender(), which is null on a direct call, so the slot does nothing unless a
// signal invokes it.
void OvForgetPwdByPhoneWidget::_handleTextEditStateChanged(bool editing)
{
    if (editing)
        return;
    QObject *input = sender();
    if (input == form->passwordInput && form->passwordInput->isModified())
        validatePassword();
    else if (input == form->confirmPasswrodInput && form->confirmPasswrodInput->isModified())
        validateConfirm();
    else if (input == form->codeInput && form->codeInput->isEdited())
        validateCode();
}

// Typing removes the error of the edited field at once instead of waiting for the next check. The
// other password field keeps its error until a validator compares the two again.
void OvForgetPwdByPhoneWidget::_handleTextChanged(const QString &)
{
    QObject *input = sender();
    if (input == form->phoneInput || input == form->codeInput) {
        // Skipping this when no error is shown avoids a relayout, and with it a jump of the scroll
        // position, on every key press.
        if (!form->codeError->text().isEmpty())
            showError(QString(), ErrorType_Phone);
    } else if (auto *titleInput = qobject_cast<OvLoginTitleInput *>(input)) {
        if (!titleInput->errorText().isEmpty()) {
            titleInput->setErrorText(QString());
            // The text was cleared directly and not through showError(), so the layout has to be
            // redone here.
            relayoutScrollArea();
        }
    }
    // Must follow the clearing above, since a remaining error under the code would keep Next
    // disabled.
    updateNextButton();
    setOtherError(QString());
}

void OvForgetPwdByPhoneWidget::_handleNextClicked()
{
    // Stops at the first failure, so one press reports one problem, in the order of the fields on
    // the page.
    if (!validateCode() || !validatePassword() || !validateConfirm())
        return;
    form->btnNext->setEnabled(false);
    // Set only after the validators, because each of them calls showError(), which resets it.
    // While it is set, edits in the fields cannot enable Next again and send a second request;
    // showError() or a new activation of the page ends it.
    submitting = true;
    OvChangePassword request;
    request.navigator = Navigator_ForgetPasswordByPhone;
    request.account = form->phoneInput->fullNumber();
    request.code = form->codeInput->text();
    // A reset carries the new password in this field; the model and the engine read it there.
    request.oldPassword = form->passwordInput->text();
    request.resetByCode = true;
    emit sigStartChangePassword(request);
}

// Next also depends on the text of the code's error label, not on its visibility. An error must
// therefore be cleared from the label and not just hidden, or the button stays disabled.
void OvForgetPwdByPhoneWidget::updateNextButton()
{
    // The confirmation is not looked at: a missing one is reported when the button is pressed.
    form->btnNext->setEnabled(!submitting && !form->phoneInput->text().isEmpty() &&
                              !form->codeInput->text().isEmpty() && form->codeError->text().isEmpty() &&
                              !form->passwordInput->text().isEmpty());
}

void OvForgetPwdByPhoneWidget::setOtherError(const QString &text)
{
    // Returning early here matters because every text change calls this with an empty string.
    if (text == otherErrorText)
        return;
    otherErrorText = text;
    QString wrapped = text;
    const int lines = text.isEmpty() ? 1 : wrappedLineCount(form->otherError, wrapped, true);
    form->otherError->setFixedHeight(lines * otherErrorLineHeight);
    form->otherError->setText(wrapped);
}

void OvForgetPwdByPhoneWidget::layoutCodeError()
{
    if (!codeErrorText.isEmpty()) {
        form->phoneCodeLayout->setContentsMargins(0, 0, 0, kPhoneErrorGap);
        const QMargins margins = form->phoneCodeLayout->contentsMargins();
        const int width = form->phoneCode->contentsRect().width() - margins.left() - margins.right();
        // Applies the style sheet's font first; before that the metrics and the pixel size could
        // belong to the default font and give a wrong line count.
        form->codeError->ensurePolished();
        QString wrapped = codeErrorText;
        const int lines =
            wrapTextToWidth(wrapped, form->codeError->fontMetrics(),
                            width - form->codeError->font().pixelSize(), true, QStringLiteral("\n"));
        form->codeError->setFixedHeight(lines * codeErrorLineHeight);
        form->codeError->setText(wrapped);
        form->phoneCode->setFixedHeight(phoneAreaBaseHeight + kPhoneErrorGap + lines * codeErrorLineHeight);
        return;
    }
    // Keeps the space while a filled label is still on screen. showError() and initUI() hide the
    // label beforehand, so their calls go on and collapse the area.
    if (form->codeError->isVisible() && !form->codeError->text().isEmpty())
        return;
    form->phoneCodeLayout->setContentsMargins(0, 0, 0, 0);
    form->phoneCode->setFixedHeight(phoneAreaBaseHeight);
    form->codeError->hide();
    // Needed besides hiding, since updateNextButton() looks at the label's text.
    form->codeError->clear();
}

// Fixes the heights from the inside out: first the passwords, then the whole contents. If both
// inputs hint 68, the passwords take 12 + 68 + 68 = 148 and the contents 12 + 124 + 148 = 284.
// Call it after error texts have been set, because it reads the size hints and the phone area's
// height as they are at that moment.
void OvForgetPwdByPhoneWidget::relayoutScrollArea()
{
    auto *passwordLayout = form->passwordWidget->layout();
    form->passwordWidget->setFixedHeight(passwordLayout->spacing() +
                                         form->passwordInput->minimumSizeHint().height() +
                                         form->confirmPasswrodInput->minimumSizeHint().height());
    auto *contentsLayout = form->scrollAreaContentsPhone->layout();
    const QMargins margins = contentsLayout->contentsMargins();
    // Both parts have fixed heights by now; their geometry follows only once the layout ran.
    const int height = margins.top() + margins.bottom() + contentsLayout->spacing() +
                       form->phoneCode->minimumHeight() + form->passwordWidget->minimumHeight();
    form->scrollAreaContentsPhone->setFixedHeight(height);
    // Resizing now lets the scroll area take the new range before the position is set.
    form->scrollAreaContentsPhone->resize(form->scrollAreaContentsPhone->width(), height);
    // Moves towards the password fields whenever the contents overflow, even if the user had
    // scrolled elsewhere.
    form->scrollAreaPhone->verticalScrollBar()->setValue(kPhoneScrollPosition);
}

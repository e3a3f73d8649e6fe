/*
 * Builds the page where a user enters a name, a password twice and, when registering, an e-mail
 * address. setProfileInfo stores the incoming profile and picks one of two layouts, and the finish
 * button copies the inputs into that profile and emits it. Fields are checked when editing ends
 * and again on the click; only the first kind of check asks the owner to verify a value through a
 * signal. Messages from the page and from the owner both go through showError, which updates the
 * finish button and the heights. The form has fixed heights, so fitHeights must run whenever
 * inputs or errors change size.
 */
#include "ovloginprofilewidget.h"

#include "loginpagesresources.h"
#include "ovloginbacktitlebar.h"
#include "ovlogintitleinput.h"

#include <ovpushbutton.h>
#include <utils.h>

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace OvLoginDef;

namespace {
// Kind 0 selects the shorter layout without the e-mail field and any other kind the full one,
// while checkEmail validates only for this value.
constexpr int kProfileRegisterKind = 1;

OvProfileInfo emptyRegistration()
{
    OvProfileInfo info;
    info.profileKind = kProfileRegisterKind;
    return info;
}

} // namespace

// Holds plain pointers to the page's widgets. Qt's parent tree owns the widgets and the page's
// layout owns the spacer, so deleting the Form frees only the struct.
struct OvLoginProfileWidget::Form
{
    QWidget *titleWidget;
    OvLoginBackTitleBar *backTitleBar;
    OvPushButton *btnPageTips;
    QWidget *content;
    QVBoxLayout *contentLayout;
    QScrollArea *scrollArea;
    QWidget *scrollAreaContents;
    QVBoxLayout *inputsLayout;
    OvLoginTitleInput *accountInput;
    OvLoginTitleInput *pwdInput;
    OvLoginTitleInput *confirmPwdInput;
    OvLoginTitleInput *emialInput;
    QLabel *otherError;
    QPushButton *btnFinish;
    QSpacerItem *bottomSpacer;

    explicit Form(QWidget *page)
    {
        // A name given by the creator is kept, since style sheets may select by it.
        if (page->objectName().isEmpty())
            page->setObjectName(QStringLiteral("OvLoginProfileWidget"));
        page->resize(440, 560);
        auto *verticalLayout_2 = new QVBoxLayout(page);
        verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
        verticalLayout_2->setSpacing(12);
        verticalLayout_2->setContentsMargins(0, 40, 0, 16);

        titleWidget = new QWidget(page);
        titleWidget->setObjectName(QStringLiteral("titleWidget"));
        titleWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        auto *verticalLayout_4 = new QVBoxLayout(titleWidget);
        verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
        verticalLayout_4->setSpacing(12);
        verticalLayout_4->setContentsMargins(60, 0, 60, 8);
        backTitleBar = new OvLoginBackTitleBar(titleWidget);
        backTitleBar->setObjectName(QStringLiteral("backTitleBar"));
        backTitleBar->setMinimumHeight(28);
        verticalLayout_4->addWidget(backTitleBar);
        btnPageTips = new OvPushButton(titleWidget);
        btnPageTips->setObjectName(QStringLiteral("btnPageTips"));
        btnPageTips->setMinimumHeight(32);
        btnPageTips->setIconSize(QSize(14, 14));
        verticalLayout_4->addWidget(btnPageTips);
        verticalLayout_2->addWidget(titleWidget);

        content = new QWidget(page);
        content->setObjectName(QStringLiteral("content"));
        content->setMinimumHeight(348);
        content->setMaximumHeight(380);
        contentLayout = new QVBoxLayout(content);
        contentLayout->setObjectName(QStringLiteral("verticalLayout_3"));
        contentLayout->setSpacing(4);
        contentLayout->setContentsMargins(0, 0, 6, 0);
        scrollArea = new QScrollArea(content);
        scrollArea->setObjectName(QStringLiteral("scrollArea"));
        scrollArea->setMinimumHeight(324);
        scrollArea->setMaximumHeight(356);
        scrollArea->setWidgetResizable(true);
        // Created without a parent; setWidget below hands it to the scroll area, which then owns
        // it.
        scrollAreaContents = new QWidget();
        scrollAreaContents->setObjectName(QStringLiteral("scrollAreaContents"));
        scrollAreaContents->setGeometry(0, 0, 432, 322);
        inputsLayout = new QVBoxLayout(scrollAreaContents);
        inputsLayout->setObjectName(QStringLiteral("verticalLayout"));
        inputsLayout->setSpacing(16);
        inputsLayout->setContentsMargins(60, 0, 46, 0);
        accountInput = new OvLoginTitleInput(scrollAreaContents);
        accountInput->setObjectName(QStringLiteral("accountInput"));
        inputsLayout->addWidget(accountInput);
        pwdInput = new OvLoginTitleInput(scrollAreaContents);
        pwdInput->setObjectName(QStringLiteral("pwdInput"));
        inputsLayout->addWidget(pwdInput);
        confirmPwdInput = new OvLoginTitleInput(scrollAreaContents);
        confirmPwdInput->setObjectName(QStringLiteral("confirmPwdInput"));
        inputsLayout->addWidget(confirmPwdInput);
        emialInput = new OvLoginTitleInput(scrollAreaContents);
        emialInput->setObjectName(QStringLiteral("emialInput"));
        inputsLayout->addWidget(emialInput);
        scrollArea->setWidget(scrollAreaContents);
        contentLayout->addWidget(scrollArea);
        otherError = new QLabel(content);
        otherError->setObjectName(QStringLiteral("otherError"));
        otherError->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        otherError->setMinimumSize(320, 20);
        contentLayout->addWidget(otherError, 0, Qt::AlignHCenter);
        verticalLayout_2->addWidget(content, 1);

        btnFinish = new QPushButton(page);
        btnFinish->setObjectName(QStringLiteral("btnFinish"));
        btnFinish->setMinimumSize(320, 40);
        verticalLayout_2->addWidget(btnFinish, 0, Qt::AlignHCenter);
        // The Maximum policy lets the spacer shrink below its height but not grow past it. The
        // pointer is kept because applyLayout changes the height.
        bottomSpacer = new QSpacerItem(20, 32, QSizePolicy::Minimum, QSizePolicy::Maximum);
        verticalLayout_2->addItem(bottomSpacer);
    }
};

OvLoginProfileWidget::OvLoginProfileWidget(QWidget *parent)
    : OvLoginNavigatorWidget(parent)
    , ui(new Form(this))
    , profile(emptyRegistration())
{
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_profile.qss")));
    // Comes last because it calls initUI and initConnections, which use the widgets the Form has
    // just created.
    initialize();
}

OvLoginProfileWidget::~OvLoginProfileWidget()
{
    delete ui;
}

void OvLoginProfileWidget::initUI()
{
    ui->btnPageTips->setText(tr("手机号尚未注册，请设置个人信息，完成注册"));
    ui->btnPageTips->setFocusPolicy(Qt::NoFocus);
    ui->scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ui->scrollArea->setWidgetResizable(true);
    ui->backTitleBar->setTitle(tr("设置个人信息"));
    ui->btnFinish->setText(tr("完成"));
    applyLayout();
}

void OvLoginProfileWidget::initConnections()
{
    connect(ui->backTitleBar, &OvLoginBackTitleBar::sigBackClicked, this,
            &OvLoginNavigatorWidget::sigNavigationBack);
    connect(ui->accountInput, &OvLoginTitleInput::sigEditTextChanged, this,
            &OvLoginProfileWidget::_handleTextChanged);
    // Every input ends in the same slot, which finds out through sender() which one has changed.
    for (OvLoginTitleInput *input : {ui->pwdInput, ui->confirmPwdInput, ui->emialInput})
        connect(input, &OvLoginTitleInput::sigTextChanged, this, &OvLoginProfileWidget::_handleTextChanged);
    for (OvLoginTitleInput *input : {ui->accountInput, ui->pwdInput, ui->confirmPwdInput, ui->emialInput})
        connect(input, &OvLoginTitleInput::sigEditStateChanged, this,
                &OvLoginProfileWidget::_handleTextEditStateChanged);
    connect(ui->btnFinish, &QPushButton::clicked, this, &OvLoginProfileWidget::_handleUpdateProfileClicked);
}

// The whole profile is stored, so fields this page does not edit go back out unchanged when the
// user finishes. The mode must be set before applyLayout, which reads it.
void OvLoginProfileWidget::setProfileInfo(const OvProfileInfo &info)
{
    profile = info;
    mode = info.profileKind;
    applyLayout();
}

// Call it after the page becomes active, because activation empties all inputs.
void OvLoginProfileWidget::setName(const QString &name)
{
    ui->accountInput->setText(name);
}

// Sets the height limits and the field texts for the current mode and then fits the heights. It
// can be run again after each change of mode.
void OvLoginProfileWidget::applyLayout()
{
    const bool completing = mode == 0;
    if (completing) {
        scrollMinimumHeight = 236;
        scrollMaximumHeight = 272;
        ui->content->setMinimumHeight(260);
        // The upper limit is the scroll area's maximum plus the spacing and one error line: 272 +
        // 4 + 20 = 296 here and 356 + 4 + 20 = 380 in the other layout.
        maxContentHeight = 296;
    } else {
        scrollMinimumHeight = 324;
        scrollMaximumHeight = 356;
        ui->content->setMinimumHeight(344);
        maxContentHeight = 380;
    }
    ui->content->setMaximumHeight(maxContentHeight);
    ui->btnPageTips->setVisible(completing);
    ui->accountInput->setTitle(tr("名称"));
    ui->accountInput->setPlaceholderText(tr("请输入用户名"));
    ui->pwdInput->setType(OvLoginTitleInput::Type_Password);
    ui->pwdInput->setTitle(tr("密码"));
    ui->confirmPwdInput->setType(OvLoginTitleInput::Type_Password);
    ui->confirmPwdInput->setTitle(tr("确认密码"));
    for (OvLoginTitleInput *input : {ui->accountInput, ui->pwdInput, ui->confirmPwdInput}) {
        input->setFlagVisible(!completing);
        input->setCompactErrorSpacing(true);
        // The short layout also takes away any error display left over from the full one.
        if (completing)
            input->setErrorVisible(false);
    }
    ui->emialInput->setVisible(!completing);
    if (!completing) {
        ui->emialInput->setTitle(tr("邮箱"));
        ui->emialInput->setFlagVisible(false);
        ui->emialInput->setPlaceholderText(tr("请输入您的邮箱"));
        ui->emialInput->setCompactErrorSpacing(true);
    }
    ui->bottomSpacer->changeSize(20, completing ? 60 : 32, QSizePolicy::Minimum, QSizePolicy::Maximum);
    // Qt does not notice changeSize on a spacer that is already in a layout; without this call the
    // old height would stay in use.
    layout()->invalidate();
    // On the first run this reads the 20 pixels set in the form; setGeneralError multiplies it by
    // the number of lines.
    errorLineHeight = ui->otherError->minimumHeight();
    ui->otherError->setFixedHeight(errorLineHeight);
    fitHeights();
}

// Gives the scroll area the height its inputs need, within limits, and lets it scroll when that is
// not enough. In the full layout, four inputs of 84 pixels need 4 * 84 + 3 * 16 = 384, which is
// cut to 356; with a 20 pixel error line the content is 356 + 4 + 20 = 380 and just fits.
void OvLoginProfileWidget::fitHeights()
{
    QList<OvLoginTitleInput *> inputs = {ui->accountInput, ui->pwdInput, ui->confirmPwdInput};
    // isHidden tells whether the field itself was hidden; isVisible would also be false while the
    // page is not on screen.
    if (!ui->emialInput->isHidden())
        inputs << ui->emialInput;
    const QMargins margins = ui->inputsLayout->contentsMargins();
    int needed = ui->inputsLayout->spacing() * (inputs.size() - 1) + margins.top() + margins.bottom();
    for (OvLoginTitleInput *input : inputs)
        needed += input->minimumSizeHint().height();
    int scrollHeight = scrollMinimumHeight;
    if (scrollHeight < needed)
        scrollHeight = qMin(needed, scrollMaximumHeight);
    const int spacing = ui->contentLayout->spacing();
    // The error line's height is always fixed; its geometry follows only once the layout ran.
    const int errorHeight = ui->otherError->minimumHeight();
    int contentHeight = scrollHeight + spacing + errorHeight;
    // With a two-line error of 40 pixels, 356 + 4 + 40 = 400 exceeds 380, so the scroll area
    // shrinks to 380 - 4 - 40 = 336.
    if (maxContentHeight < contentHeight) {
        // The list scrolls once the error line takes the room the content may grow by.
        scrollHeight = maxContentHeight - spacing - errorHeight;
        contentHeight = maxContentHeight;
    }
    // Fixed heights replace the minimum and maximum set earlier, so the limits are kept in members
    // for the next fit.
    ui->scrollArea->setFixedHeight(scrollHeight);
    ui->content->setFixedHeight(contentHeight);
}

// The e-mail address is optional and does not count here.
void OvLoginProfileWidget::updateFinishButton()
{
    ui->btnFinish->setEnabled(!ui->accountInput->text().isEmpty() && !ui->pwdInput->text().isEmpty() &&
                              !ui->confirmPwdInput->text().isEmpty());
}

void OvLoginProfileWidget::setGeneralError(const QString &message)
{
    // A repeated message is already wrapped and measured, so the work is skipped.
    if (message == generalError)
        return;
    generalError = message;
    if (message.isEmpty()) {
        ui->otherError->setFixedHeight(errorLineHeight);
        ui->otherError->clear();
        return;
    }
    QString wrapped = message;
    const int lines = wrappedLineCount(ui->otherError, wrapped, true);
    // Two lines at 20 pixels give 40. showError refits the page afterwards, because a taller label
    // can take height from the scroll area.
    ui->otherError->setFixedHeight(errorLineHeight * lines);
    ui->otherError->setText(wrapped);
}

// Leaving the page drops the stored profile, including a password copied into it by the finish
// click. Entering empties the inputs and their errors but leaves the profile, the mode and the
// layout alone, so setProfileInfo may come before activation.
void OvLoginProfileWidget::onActiveChanged(bool active)
{
    if (!active) {
        profile = emptyRegistration();
        return;
    }
    for (OvLoginTitleInput *input : {ui->accountInput, ui->pwdInput, ui->confirmPwdInput, ui->emialInput}) {
        input->setText(QString());
        input->setErrorText(QString());
    }
    updateFinishButton();
}

// An empty message clears the error of that kind. Kinds without a field of their own share the
// line below the form.
void OvLoginProfileWidget::showError(const QString &message, OvNavigatorErrorType type)
{
    switch (type) {
    case ErrorType_Name:
        ui->accountInput->setErrorText(message);
        break;
    case ErrorType_Password:
        ui->pwdInput->setErrorText(message);
        break;
    case ErrorType_ConfirmPassword:
        ui->confirmPwdInput->setErrorText(message);
        break;
    case ErrorType_Email:
        ui->emialInput->setErrorText(message);
        break;
    default:
        // The enhanced-password answer included: the page has no rule hint under its password.
        setGeneralError(message);
        break;
    }
    // Also brings the finish button back after a failed request, since the click handler disables
    // it.
    updateFinishButton();
    fitHeights();
}

void OvLoginProfileWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Qt polishes widgets when they are first shown, which can change the size hints measured
    // earlier.
    fitHeights();
}

bool OvLoginProfileWidget::checkName(bool withSignal)
{
    // Cleared so that leaving the field again without typing does not repeat the check.
    ui->accountInput->setModified(false);
    // The old error goes before the signal; in the other order, an error set by a receiver during
    // the signal would be wiped.
    showError(QString(), ErrorType_Name);
    const QString name = ui->accountInput->text();
    if (withSignal && !name.isEmpty())
        emit sigNameTextChanged(name, ErrorType_Name);
    // There is no local rule for a name: an empty one is stopped by the disabled finish button,
    // and the rest is left to the receiver of the signal.
    return true;
}

// Returns false for an empty password or one that differs from a filled confirmation. The mismatch
// is shown at the confirmation field.
bool OvLoginProfileWidget::checkPassword(bool withSignal)
{
    ui->pwdInput->setModified(false);
    const QString password = ui->pwdInput->text();
    const QString confirmation = ui->confirmPwdInput->text();
    if (password.isEmpty()) {
        showError(QString(), ErrorType_Password);
        return false;
    }
    // An empty confirmation passes, so leaving the password field first does not bring up a
    // mismatch before the user has reached the second one.
    if (confirmation.isEmpty() || confirmation == password) {
        showError(QString(), ErrorType_Password);
        if (confirmation == password)
            showError(QString(), ErrorType_ConfirmPassword);
        if (withSignal)
            emit sigPasswordTextChanged(password, ErrorType_Password);
        return true;
    }
    showError(tr("两次密码输入不一致"), ErrorType_ConfirmPassword);
    return false;
}

bool OvLoginProfileWidget::checkConfirm(bool withSignal)
{
    ui->confirmPwdInput->setModified(false);
    const QString password = ui->pwdInput->text();
    const QString confirmation = ui->confirmPwdInput->text();
    if (confirmation.isEmpty()) {
        showError(QString(), ErrorType_ConfirmPassword);
        return false;
    }
    // With nothing to compare against this counts as passed; on submission checkPassword runs
    // first and has already rejected an empty password.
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
    // Both fields agree here, so the password is reported for checking just as if its own field
    // had been left.
    if (withSignal)
        emit sigPasswordTextChanged(password, ErrorType_Password);
    return true;
}

bool OvLoginProfileWidget::checkEmail()
{
    if (mode != kProfileRegisterKind)
        return true;
    const QString email = ui->emialInput->text();
    // An empty address passes; only a filled one must have a valid form.
    if (email.isEmpty() || isValidEmail(email)) {
        showError(QString(), ErrorType_Email);
        return true;
    }
    showError(tr("邮箱格式错误"), ErrorType_Email);
    return false;
}

void OvLoginProfileWidget::_handleTextEditStateChanged(bool editing)
{
    // Checks run when editing ends, not on each keystroke.
    if (editing)
        return;
    QObject *input = sender();
    // Only a field changed since its last check is checked again, which avoids repeated signals
    // when the user merely tabs through.
    if (input == ui->accountInput && ui->accountInput->isModified())
        checkName(true);
    else if (input == ui->pwdInput && ui->pwdInput->isModified())
        checkPassword(true);
    else if (input == ui->confirmPwdInput && ui->confirmPwdInput->isModified())
        checkConfirm(true);
    else if (input == ui->emialInput && ui->emialInput->isModified())
        checkEmail();
}

void OvLoginProfileWidget::_handleTextChanged(const QString &)
{
    auto *input = qobject_cast<OvLoginTitleInput *>(sender());
    // The heights are refitted only if an error was showing, since removing it can make the input
    // shorter.
    if (input && !input->errorText().isEmpty()) {
        input->setErrorText(QString());
        fitHeights();
    }
    updateFinishButton();
    // A general error concerns the last attempt as a whole, so typing in any field withdraws it.
    setGeneralError(QString());
}

void OvLoginProfileWidget::_handleUpdateProfileClicked()
{
    // Called for its effect of clearing the name error; its result is always true and is not
    // tested.
    checkName(false);
    // Evaluation stops at the first failure, so the user sees one problem at a time. The false
    // arguments suppress the verification signals, as the profile itself is about to be sent.
    if (!checkPassword(false) || !checkConfirm(false) || !checkEmail())
        return;
    // Stays disabled until updateFinishButton runs again, for instance through showError when the
    // request fails.
    ui->btnFinish->setEnabled(false);
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    // Overwrites only the edited fields and the kind; everything else is as setProfileInfo stored
    // it.
    profile.name = ui->accountInput->text();
    profile.password = ui->pwdInput->text();
    profile.email = ui->emialInput->text();
    profile.profileKind = mode;
    emit sigStartUpdateProfile(profile);
}

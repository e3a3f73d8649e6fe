/*
 * Builds the widget tree of the login window: a title bar, a logo and a stack of eleven pages,
 * numbered 0 to 10, for sign-in, joining, waiting, password recovery, registration, two-step
 * verification and personal details. The small helpers each create a named and styled widget or a
 * row, and setupUi calls them page by page, keeping in members the widgets that other code has to
 * reach. Each page() call appends a page and redirects the shared rows pointer to its layout, so
 * the lines that follow fill that page until the next call. Page numbers come purely from this
 * call order. No signal is connected here; only starting states such as hidden, disabled or
 * checked are set.
 */
#include "loginwindowform.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The new widget is a child of parent, so Qt deletes it together with the parent and callers don't
// free it. The object name is what findChild and #name style selectors match. The text reaches
// labels and buttons only; for a type such as QLineEdit it is silently dropped, which is why
// fields get their text by a separate setText.
template <typename T> T *make(QWidget *parent, const char *name, const QString &text = QString())
{
    auto *widget = new T(parent);
    widget->setObjectName(QLatin1String(name));
    // This has to be decided at compile time: with a plain if, make<QWidget> would not compile,
    // because QWidget has no setText. Buttons match by base class, so QCheckBox and QToolButton
    // qualify, while QLabel is compared exactly and a class derived from it would get no text.
    if constexpr (std::is_base_of_v<QAbstractButton, T> || std::is_same_v<T, QLabel>) {
        if (!text.isEmpty())
            widget->setText(text);
    }
    return widget;
}

// The height of 36 equals that of the account combo box and the area buttons, so they line up when
// placed side by side; change them together. An empty placeholder simply leaves the field blank.
QLineEdit *field(QWidget *parent, const char *name, const QString &placeholder)
{
    auto *edit = make<QLineEdit>(parent, name);
    edit->setPlaceholderText(placeholder);
    edit->setFixedHeight(36);
    return edit;
}

// The label starts visible and without text; callers that want it hidden say so themselves.
// Wrapping lets a long message grow downwards, since the window's width is fixed. The dynamic
// property gives style sheets one selector for error labels whatever their object names.
QLabel *errorLabel(QWidget *parent, const char *name)
{
    auto *label = make<QLabel>(parent, name);
    label->setWordWrap(true);
    label->setProperty("loginError", true);
    return label;
}

// The button starts enabled. loginButton and joinButton are disabled by their callers right after
// creation; the others can be clicked as soon as their page shows.
QPushButton *primary(QWidget *parent, const char *name, const QString &text)
{
    auto *button = make<QPushButton>(parent, name, text);
    button->setProperty("primary", true);
    button->setFixedHeight(40);
    return button;
}

// A flat push button rather than a label with an anchor, so it emits clicked() and can be reached
// with the keyboard like other buttons.
QPushButton *link(QWidget *parent, const char *name, const QString &text)
{
    auto *button = make<QPushButton>(parent, name, text);
    button->setProperty("link", true);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

// A page with its title on top, its rows in the middle and its buttons at the bottom.
QWidget *page(QStackedWidget *stack, const char *name, const QString &title, QVBoxLayout *&rows)
{
    auto *widget = make<QWidget>(stack, name);
    // Overwrites the caller's pointer. The layout of the previous page lives on, owned by its
    // widget, but can no longer be filled through rows. The side margins of 40 leave 300 of the
    // window's 380 pixels for the content.
    rows = new QVBoxLayout(widget);
    rows->setContentsMargins(40, 10, 40, 24);
    rows->setSpacing(10);
    // The title label is not handed back, so its text can't be changed through a member. Pages 3
    // and 4 therefore pass an empty title and create their own title label. The object name
    // repeats on each titled page, so a search for it must start from the page and not from the
    // window.
    if (!title.isEmpty()) {
        auto *label = make<QLabel>(widget, "pageTitle", title);
        label->setProperty("pageTitle", true);
        rows->addWidget(label);
        rows->addSpacing(8);
    }
    // Being a child of the stack does not make the widget a page; this call does. It appends at
    // the end, so the index equals the number of pages added before, and the first page added
    // becomes the current one.
    stack->addWidget(widget);
    return widget;
}

// The new line takes its place in rows at once, even though it is still empty. Widgets added to it
// later appear at that position, whatever has been appended to rows in the meantime.
QHBoxLayout *row(QVBoxLayout *rows)
{
    auto *layout = new QHBoxLayout;
    layout->setSpacing(8);
    rows->addLayout(layout);
    return layout;
}

// Builds an area code, its button and a phone field inside one widget and hands the three back
// through the reference parameters. It returns the container without placing it; the caller adds
// it to a layout. The inner object names are the same in each use, so look them up from the named
// row, not from the window.
QWidget *areaRow(QWidget *parent, const char *name, QPushButton *&button, QLabel *&code, QLineEdit *&phone,
                 const QString &placeholder)
{
    auto *widget = make<QWidget>(parent, name);
    auto *layout = new QHBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    button = make<QPushButton>(widget, "areaCodeButton");
    button->setProperty("areaButton", true);
    button->setFixedSize(20, 36);
    code = make<QLabel>(widget, "areaCodeText", QStringLiteral("+86"));
    code->setFixedWidth(44);
    phone = field(widget, "phoneField", placeholder);
    layout->addWidget(code);
    layout->addWidget(button);
    // Only the phone field stretches; the code keeps its 44 pixels and the button its 20, so a
    // longer area code has to fit into that fixed width.
    layout->addWidget(phone, 1);
    return widget;
}
} // namespace

// Meant to run once per window, because a widget takes only one top-level layout. Everything
// created here ends up owned by the window, so the member pointers are valid only while it lives.
// Texts are translated once, at this point; a translator installed later does not change them. The
// default tab order follows the order of creation, so moving a make or field call can change
// keyboard navigation even where the layout looks the same.
void LoginWindowForm::setupUi(QWidget *window)
{
    window->setObjectName(QStringLiteral("LoginWindow"));
    // With no outer margins or spacing, the title bar takes 40 and the logo 64 of the 560 pixels,
    // which leaves 456 for the tallest page. The window can't grow to make room for added rows.
    window->setFixedSize(380, 560);
    auto *outer = new QVBoxLayout(window);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    titleBar = make<QWidget>(window, "titleBar");
    titleBar->setFixedHeight(40);
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(12, 0, 8, 0);
    titleLayout->addStretch();
    menuButton = make<QPushButton>(titleBar, "menuButton");
    menuButton->setFixedSize(24, 24);
    closeButton = make<QPushButton>(titleBar, "closeButton");
    closeButton->setFixedSize(24, 24);
    titleLayout->addWidget(menuButton);
    titleLayout->addWidget(closeButton);
    outer->addWidget(titleBar);

    auto *logo = make<QLabel>(window, "logo");
    logo->setFixedHeight(64);
    logo->setAlignment(Qt::AlignCenter);
    outer->addWidget(logo);

    stackedWidget = make<QStackedWidget>(window, "stackedWidget");
    outer->addWidget(stackedWidget, 1);
    // Passed by reference to each page() call below, which points it at the new page's layout.
    // Code for a page must therefore stay between its own page() call and the next one.
    QVBoxLayout *rows = nullptr;

    // 0: sign-in
    QWidget *signIn = page(stackedWidget, "page_login", QString(), rows);
    QHBoxLayout *tabs = row(rows);
    accountTab =
        make<QPushButton>(signIn, "accountTab", QCoreApplication::translate("LoginWindow", "账号密码登录"));
    codeTab =
        make<QPushButton>(signIn, "codeTab", QCoreApplication::translate("LoginWindow", "手机验证码登录"));
    // The tabs are checkable but belong to no button group and are not auto-exclusive, so checking
    // one does not uncheck the other, and a click on the checked tab unchecks it. Code that
    // switches sides has to set both states along with the index of accountVerifyStack.
    for (QPushButton *tab : {accountTab, codeTab}) {
        tab->setCheckable(true);
        tab->setProperty("loginTab", true);
        tabs->addWidget(tab);
    }
    tabs->addStretch();
    accountTab->setChecked(true);
    // Index 0 is the password side and index 1 the SMS code side, by the order of the addWidget
    // calls below. The first one added is current at the start, which agrees with accountTab being
    // checked above.
    accountVerifyStack = make<QStackedWidget>(signIn, "accountVerifyStack");
    rows->addWidget(accountVerifyStack);

    auto *accountSide = make<QWidget>(accountVerifyStack, "accountSide");
    auto *accountRows = new QVBoxLayout(accountSide);
    accountRows->setContentsMargins(0, 0, 0, 0);
    accountRows->setSpacing(10);
    accountCombo = make<QComboBox>(accountSide, "accountCombo");
    // Must come before lineEdit() is used below: a combo box that isn't editable has no line edit
    // and returns null.
    accountCombo->setEditable(true);
    accountCombo->setFixedHeight(36);
    accountCombo->lineEdit()->setPlaceholderText(QCoreApplication::translate("LoginWindow", "手机号/邮箱"));
    passwordEdit =
        field(accountSide, "passwordEdit", QCoreApplication::translate("LoginWindow", "请输入密码"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    serverRow = make<QWidget>(accountSide, "serverRow");
    auto *serverLayout = new QHBoxLayout(serverRow);
    serverLayout->setContentsMargins(0, 0, 0, 0);
    serverLabel = make<QLabel>(serverRow, "serverLabel", QCoreApplication::translate("LoginWindow", "域名"));
    serverEdit = field(serverRow, "serverEdit", QString());
    serverLayout->addWidget(serverLabel);
    serverLayout->addWidget(serverEdit, 1);
    // Reserves 40 pixels, roughly the height of the 36 pixel server row, which starts hidden and
    // then takes no space. The spacer is not a widget and can't be hidden; to collapse it when the
    // row is shown, change its size and invalidate the layout. It belongs to the layout once
    // addItem has been called.
    serverSpacer = new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Minimum);
    // An explicit hide() survives the showing of the window: the row, with its label and field,
    // stays out of sight until it is itself shown.
    serverRow->hide();
    accountRows->addWidget(accountCombo);
    accountRows->addWidget(passwordEdit);
    accountRows->addWidget(serverRow);
    accountRows->addItem(serverSpacer);
    accountError = errorLabel(accountSide, "accountError");
    accountError->hide();
    accountRows->addWidget(accountError);
    auto *checks = new QHBoxLayout;
    rememberPassword = make<QCheckBox>(accountSide, "rememberPassword",
                                       QCoreApplication::translate("LoginWindow", "记住密码"));
    autoLogin =
        make<QCheckBox>(accountSide, "autoLogin", QCoreApplication::translate("LoginWindow", "自动登录"));
    rememberPassword->setText(QCoreApplication::translate("LoginWindow", "记住密码"));
    autoLogin->setText(QCoreApplication::translate("LoginWindow", "自动登录"));
    checks->addWidget(rememberPassword);
    checks->addWidget(autoLogin);
    checks->addStretch();
    forgetLink = link(accountSide, "forgetLink", QCoreApplication::translate("LoginWindow", "忘记了？"));
    emailForgetLink =
        link(accountSide, "emailForgetLink", QCoreApplication::translate("LoginWindow", "邮箱找回"));
    // Only the first of the two recovery links shows at the start. Both sit in the same line of
    // the layout, so swapping their visibility puts one in the other's place.
    emailForgetLink->hide();
    checks->addWidget(forgetLink);
    checks->addWidget(emailForgetLink);
    accountRows->addLayout(checks);
    accountRows->addStretch();
    accountVerifyStack->addWidget(accountSide);

    auto *codeSide = make<QWidget>(accountVerifyStack, "codeSide");
    auto *codeRows = new QVBoxLayout(codeSide);
    codeRows->setContentsMargins(0, 0, 0, 0);
    codeRows->setSpacing(10);
    codeRows->addWidget(areaRow(codeSide, "phoneRow", areaButton, areaCodeText, phoneEdit,
                                QCoreApplication::translate("LoginWindow", "请输入手机号")));
    codeRow = make<QWidget>(codeSide, "codeRow");
    auto *codeLayout = new QHBoxLayout(codeRow);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    codeEdit = field(codeRow, "codeEdit", QCoreApplication::translate("LoginWindow", "请输入验证码"));
    codeLayout->addWidget(codeEdit, 1);
    codeRows->addWidget(codeRow);
    verifyMessage = errorLabel(codeSide, "verifyMessage");
    // Unlike the other error labels, this one gets its text up front, so showing it is enough to
    // report a wrong code. For another message the text must be replaced first, and put back
    // afterwards.
    verifyMessage->setText(QCoreApplication::translate("LoginWindow", "验证码错误"));
    verifyMessage->hide();
    codeRows->addWidget(verifyMessage);
    codeRows->addStretch();
    accountVerifyStack->addWidget(codeSide);

    // Placed below accountVerifyStack and not inside it, so one button serves both the password
    // and the code side. Its handler and its enabled state have to take the current side into
    // account.
    loginButton = primary(signIn, "loginButton", QCoreApplication::translate("LoginWindow", "登录"));
    loginButton->setEnabled(false);
    rows->addWidget(loginButton);
    QHBoxLayout *links = row(rows);
    joinLink = link(signIn, "joinLink", QCoreApplication::translate("LoginWindow", "加入会议"));
    registerLink = link(signIn, "registerLink", QCoreApplication::translate("LoginWindow", "注册账号"));
    bt_other_login =
        link(signIn, "bt_other_login", QCoreApplication::translate("LoginWindow", "其他账号登录"));
    links->addWidget(joinLink);
    links->addStretch();
    links->addWidget(registerLink);
    links->addWidget(bt_other_login);

    // 1: join without an account
    page(stackedWidget, "page_join", QCoreApplication::translate("LoginWindow", "加入会议"), rows);
    // The literal index must match the position of the page() call just above; the same holds for
    // each widget(n) below. Inserting a page in the middle shifts the later ones, and their fields
    // would then be created on the wrong page. With a page added before this one, for example,
    // widget(1) would return that page.
    QWidget *join = stackedWidget->widget(1);
    meetingNumber =
        field(join, "meetingNumber", QCoreApplication::translate("LoginWindow", "输入终端号/云会议号"));
    displayName = field(join, "displayName", QCoreApplication::translate("LoginWindow", "会议中显示的名字"));
    // Not hidden, so it holds its place between the name field and the check boxes and shows a
    // message as soon as text is set.
    joinHint = errorLabel(join, "joinHint");
    cameraOff =
        make<QCheckBox>(join, "cameraOff", QCoreApplication::translate("LoginWindow", "入会时关闭摄像头"));
    microphoneOff =
        make<QCheckBox>(join, "microphoneOff", QCoreApplication::translate("LoginWindow", "入会时静音"));
    joinButton = primary(join, "joinButton", QCoreApplication::translate("LoginWindow", "加入会议"));
    joinButton->setEnabled(false);
    joinBack = link(join, "joinBack", QCoreApplication::translate("LoginWindow", "返回"));
    // The list type is spelled out because the elements are pointers to different classes, from
    // which a braced list can't deduce a common type. The order here is the order on the page,
    // whereas the tab order still follows creation.
    for (QWidget *w :
         std::initializer_list<QWidget *>{meetingNumber, displayName, joinHint, cameraOff, microphoneOff})
        rows->addWidget(w);
    rows->addStretch();
    rows->addWidget(joinButton);
    // With an alignment the button keeps its own preferred width in the centre. Without it, it
    // would stretch over the full row and react to clicks far from its text.
    rows->addWidget(joinBack, 0, Qt::AlignHCenter);

    // 2: waiting
    page(stackedWidget, "page_waiting", QString(), rows);
    waitingLabel = make<QLabel>(stackedWidget->widget(2), "waitingLabel",
                                QCoreApplication::translate("LoginWindow", "登录中....."));
    waitingLabel->setAlignment(Qt::AlignCenter);
    // Equal stretches above and below keep the label in the vertical middle of the page.
    rows->addStretch();
    rows->addWidget(waitingLabel);
    rows->addStretch();

    // 3: forgotten password, step 1
    page(stackedWidget, "page_forget1", QString(), rows);
    QWidget *forget = stackedWidget->widget(3);
    // Kept in a member, unlike the titles that page() creates, so the wording can be changed while
    // the page exists. The pageTitle property must be set by hand here to get the same style as
    // the other titles.
    forgetTitle =
        make<QLabel>(forget, "forgetTitle", QCoreApplication::translate("LoginWindow", "手机号找回密码"));
    forgetTitle->setProperty("pageTitle", true);
    rows->addWidget(forgetTitle);
    // A widget and not a bare layout from row(), so the area code, button and country can be
    // hidden or shown together with a single call.
    forgetAreaRow = make<QWidget>(forget, "forgetAreaRow");
    auto *forgetAreaLayout = new QHBoxLayout(forgetAreaRow);
    forgetAreaLayout->setContentsMargins(0, 0, 0, 0);
    forgetAreaCode = field(forgetAreaRow, "forgetAreaCode", QString());
    // Code and country are two separate read-only fields that describe one choice: +86 goes with
    // 中国. Whatever changes one must change the other, as nothing here links them. Read-only still
    // allows the text to be selected and copied.
    forgetAreaCode->setText(QStringLiteral("+86"));
    forgetAreaCode->setReadOnly(true);
    forgetAreaCode->setFixedWidth(60);
    forgetAreaButton = make<QPushButton>(forgetAreaRow, "forgetAreaButton");
    forgetAreaButton->setProperty("areaButton", true);
    forgetAreaButton->setFixedSize(20, 36);
    forgetCountry = field(forgetAreaRow, "forgetCountry", QString());
    forgetCountry->setText(QCoreApplication::translate("LoginWindow", "中国"));
    forgetCountry->setReadOnly(true);
    forgetAreaLayout->addWidget(forgetAreaCode);
    forgetAreaLayout->addWidget(forgetAreaButton);
    forgetAreaLayout->addWidget(forgetCountry, 1);
    rows->addWidget(forgetAreaRow);
    phoneNum = field(forget, "phoneNum", QCoreApplication::translate("LoginWindow", "请输入您的手机号"));
    rows->addWidget(phoneNum);
    forgetError = errorLabel(forget, "forgetError");
    rows->addWidget(forgetError);
    rows->addStretch();
    bt_next = primary(forget, "bt_next", QCoreApplication::translate("LoginWindow", "下一步"));
    bt_back_2 = link(forget, "bt_back_2", QCoreApplication::translate("LoginWindow", "返回"));
    rows->addWidget(bt_next);
    rows->addWidget(bt_back_2, 0, Qt::AlignHCenter);

    // 4: forgotten password, step 2
    page(stackedWidget, "page_forget2", QString(), rows);
    QWidget *reset = stackedWidget->widget(4);
    // The second step has its own title label, independent of forgetTitle. If the wording changes
    // for one step, the other must be updated as well.
    resetTitle =
        make<QLabel>(reset, "resetTitle", QCoreApplication::translate("LoginWindow", "手机号找回密码"));
    resetTitle->setProperty("pageTitle", true);
    resetMessage = make<QLabel>(reset, "resetMessage");
    resetMessage->setWordWrap(true);
    rows->addWidget(resetTitle);
    rows->addWidget(resetMessage);
    QHBoxLayout *resetCode = row(rows);
    lineEdit_verificationCode =
        field(reset, "lineEdit_verificationCode", QCoreApplication::translate("LoginWindow", "请输入验证码"));
    bt_resend = make<QToolButton>(reset, "bt_resend", QCoreApplication::translate("LoginWindow", "重新发送"));
    resetCode->addWidget(lineEdit_verificationCode, 1);
    resetCode->addWidget(bt_resend);
    QHBoxLayout *resetPassword = row(rows);
    // Takes the new password, not a code, despite its name: it is masked, while the verification
    // code goes into the field above. It has no placeholder at this point.
    lineEdit_newCode = field(reset, "lineEdit_newCode", QString());
    lineEdit_newCode->setEchoMode(QLineEdit::Password);
    // Not checkable, so the button itself doesn't remember whether the password is visible; the
    // echo mode of lineEdit_newCode is the state to go by. The 20 pixel icon size leaves a 2 pixel
    // rim in the 24 pixel button.
    bt_eye = make<QPushButton>(reset, "bt_eye");
    bt_eye->setFixedSize(24, 24);
    bt_eye->setIconSize(QSize(20, 20));
    resetPassword->addWidget(lineEdit_newCode, 1);
    resetPassword->addWidget(bt_eye);
    resetError = errorLabel(reset, "resetError");
    rows->addWidget(resetError);
    rows->addStretch();
    bt_finish = primary(reset, "bt_finish", QCoreApplication::translate("LoginWindow", "完成"));
    bt_back_3 = link(reset, "bt_back_3", QCoreApplication::translate("LoginWindow", "返回"));
    rows->addWidget(bt_finish);
    rows->addWidget(bt_back_3, 0, Qt::AlignHCenter);

    // 5: registration, step 1
    page(stackedWidget, "page_register1", QCoreApplication::translate("LoginWindow", "注册账号"), rows);
    QWidget *register1 = stackedWidget->widget(5);
    // This area line is a plain layout, so hiding it means hiding the code, the button and the
    // country one by one.
    QHBoxLayout *registerArea = row(rows);
    registerAreaCode = field(register1, "registerAreaCode", QString());
    registerAreaCode->setText(QStringLiteral("+86"));
    registerAreaCode->setReadOnly(true);
    registerAreaCode->setFixedWidth(60);
    registerAreaButton = make<QPushButton>(register1, "registerAreaButton");
    registerAreaButton->setProperty("areaButton", true);
    registerAreaButton->setFixedSize(20, 36);
    registerCountry = field(register1, "registerCountry", QString());
    registerCountry->setText(QCoreApplication::translate("LoginWindow", "中国"));
    registerCountry->setReadOnly(true);
    registerArea->addWidget(registerAreaCode);
    registerArea->addWidget(registerAreaButton);
    registerArea->addWidget(registerCountry, 1);
    registerPhone =
        field(register1, "registerPhone", QCoreApplication::translate("LoginWindow", "请输入您的手机号"));
    register1Error = errorLabel(register1, "register1Error");
    rows->addWidget(registerPhone);
    rows->addWidget(register1Error);
    QHBoxLayout *agreement = row(rows);
    checkBox = make<QCheckBox>(register1, "checkBox");
    agreementLabel = make<QLabel>(register1, "agreementLabel");
    // A click on an anchor in the text emits linkActivated instead of opening the browser, so
    // nothing happens unless that signal is handled.
    agreementLabel->setOpenExternalLinks(false);
    // The text is always parsed as HTML, even if it looks plain, so characters such as < and &
    // must be escaped when it is set. The label is empty here.
    agreementLabel->setTextFormat(Qt::RichText);
    agreement->addWidget(checkBox);
    agreement->addWidget(agreementLabel, 1);
    rows->addStretch();
    bt_register1_next =
        primary(register1, "bt_register1_next", QCoreApplication::translate("LoginWindow", "下一步"));
    bt_register1_back =
        link(register1, "bt_register1_back", QCoreApplication::translate("LoginWindow", "返回"));
    rows->addWidget(bt_register1_next);
    rows->addWidget(bt_register1_back, 0, Qt::AlignHCenter);

    // 6: registration, step 2
    page(stackedWidget, "page_register2", QCoreApplication::translate("LoginWindow", "注册账号"), rows);
    QWidget *register2 = stackedWidget->widget(6);
    register2Message = make<QLabel>(register2, "register2Message");
    register2Message->setWordWrap(true);
    rows->addWidget(register2Message);
    QHBoxLayout *register2Row = row(rows);
    register2Code =
        field(register2, "register2Code", QCoreApplication::translate("LoginWindow", "请输入验证码"));
    // A QPushButton, whereas the resend button of the password reset is a QToolButton; code shared
    // by the two has to work through QAbstractButton.
    bt_register2_resend = make<QPushButton>(register2, "bt_register2_resend",
                                            QCoreApplication::translate("LoginWindow", "重新发送"));
    register2Row->addWidget(register2Code, 1);
    register2Row->addWidget(bt_register2_resend);
    register2Error = errorLabel(register2, "register2Error");
    rows->addWidget(register2Error);
    rows->addStretch();
    bt_register2_next =
        primary(register2, "bt_register2_next", QCoreApplication::translate("LoginWindow", "下一步"));
    bt_register2_back =
        link(register2, "bt_register2_back", QCoreApplication::translate("LoginWindow", "返回"));
    rows->addWidget(bt_register2_next);
    rows->addWidget(bt_register2_back, 0, Qt::AlignHCenter);

    // 7: registration, step 3
    page(stackedWidget, "page_register3", QCoreApplication::translate("LoginWindow", "注册账号"), rows);
    QWidget *register3 = stackedWidget->widget(7);
    le_register3_name =
        field(register3, "le_register3_name", QCoreApplication::translate("LoginWindow", "请输入您的名称"));
    // The password line enters the layout before the name field does, although the name field was
    // created first. Tab order therefore already starts at the name; its place on the page is
    // corrected by insertWidget below.
    QHBoxLayout *register3Row = row(rows);
    register3Password = field(register3, "register3Password",
                              QCoreApplication::translate("LoginWindow", "密码由8-16位数字、大小写字母组成"));
    register3Password->setEchoMode(QLineEdit::Password);
    code_switch = make<QCheckBox>(register3, "code_switch");
    register3Row->addWidget(register3Password, 1);
    register3Row->addWidget(code_switch);
    // Puts the name above the password line. At this point rows holds the title, the spacing under
    // it and the password line, so count() is 3 and the name goes in at index 2, pushing the
    // password line to 3. This works only while the password line is the last item: add the e-mail
    // field or anything else first and the name lands below the password.
    rows->insertWidget(rows->count() - 1, le_register3_name);
    register3Email =
        field(register3, "register3Email", QCoreApplication::translate("LoginWindow", "请输入您的企业邮箱"));
    register3Error = errorLabel(register3, "register3Error");
    rows->addWidget(register3Email);
    rows->addWidget(register3Error);
    rows->addStretch();
    bt_register3_finish =
        primary(register3, "bt_register3_finish", QCoreApplication::translate("LoginWindow", "完成"));
    bt_register3_back =
        link(register3, "bt_register3_back", QCoreApplication::translate("LoginWindow", "返回"));
    rows->addWidget(bt_register3_finish);
    rows->addWidget(bt_register3_back, 0, Qt::AlignHCenter);

    // 8: two-step verification by password
    page(stackedWidget, "page_tsvp", QCoreApplication::translate("LoginWindow", "双重验证"), rows);
    QWidget *tsvp = stackedWidget->widget(8);
    // The placeholder is empty, so the phone field gives no hint of its own. The three pointers
    // are separate from those of the sign-in page, and a number or area code chosen there does not
    // appear here unless it is copied.
    rows->addWidget(areaRow(tsvp, "tsvpRow", tsvpAreaButton, tsvpAreaCode, tsvpPhone, QString()));
    tsvpPassword = field(tsvp, "tsvpPassword", QCoreApplication::translate("LoginWindow", "输入密码"));
    tsvpPassword->setEchoMode(QLineEdit::Password);
    tsvpError = errorLabel(tsvp, "tsvpError");
    tsvpTip = make<QLabel>(
        tsvp, "tsvpTip",
        QCoreApplication::translate("LoginWindow", "管理员提高了密码的安全强度，输入密码后，才能登录"));
    tsvpTip->setWordWrap(true);
    rows->addWidget(tsvpPassword);
    rows->addWidget(tsvpError);
    rows->addWidget(tsvpTip);
    rows->addStretch();
    tsvpLogin = primary(tsvp, "tsvpLogin", QCoreApplication::translate("LoginWindow", "登录"));
    bt_tsvp_back = link(tsvp, "bt_tsvp_back", QCoreApplication::translate("LoginWindow", "返回"));
    rows->addWidget(tsvpLogin);
    rows->addWidget(bt_tsvp_back, 0, Qt::AlignHCenter);

    // 9: two-step verification by SMS code
    page(stackedWidget, "page_tsvc", QCoreApplication::translate("LoginWindow", "双重验证"), rows);
    QWidget *tsvc = stackedWidget->widget(9);
    // Same row as on the password variant but with its own widgets, so area code and phone must be
    // filled in for each of the two pages separately.
    rows->addWidget(areaRow(tsvc, "tsvcRow", tsvcAreaButton, tsvcAreaCode, tsvcPhone, QString()));
    QHBoxLayout *tsvcRow = row(rows);
    tsvcCode = field(tsvc, "tsvcCode", QCoreApplication::translate("LoginWindow", "输入验证码"));
    // Starts enabled and with its plain caption; a countdown or a lock after sending has to be
    // handled, and undone, by the code that uses it.
    tsvcSend = make<QPushButton>(tsvc, "tsvcSend", QCoreApplication::translate("LoginWindow", "发送验证码"));
    tsvcRow->addWidget(tsvcCode, 1);
    tsvcRow->addWidget(tsvcSend);
    tsvcError = errorLabel(tsvc, "tsvcError");
    tsvcTip = make<QLabel>(
        tsvc, "tsvcTip",
        QCoreApplication::translate("LoginWindow", "管理员提高了密码的安全强度，输入手机验证，才能登录"));
    tsvcTip->setWordWrap(true);
    rows->addWidget(tsvcError);
    rows->addWidget(tsvcTip);
    rows->addStretch();
    tsvcLogin = primary(tsvc, "tsvcLogin", QCoreApplication::translate("LoginWindow", "登录"));
    bt_tsvc_back = link(tsvc, "bt_tsvc_back", QCoreApplication::translate("LoginWindow", "返回"));
    rows->addWidget(tsvcLogin);
    rows->addWidget(bt_tsvc_back, 0, Qt::AlignHCenter);

    // 10: personal information
    page(stackedWidget, "page_personal", QCoreApplication::translate("LoginWindow", "设置个人信息"), rows);
    QWidget *personal = stackedWidget->widget(10);
    lineEdit_setupPersonalInfo_name = field(personal, "lineEdit_setupPersonalInfo_name",
                                            QCoreApplication::translate("LoginWindow", "请输入用户名"));
    rows->addWidget(lineEdit_setupPersonalInfo_name);
    QHBoxLayout *personalRow = row(rows);
    personalPassword = field(personal, "personalPassword",
                             QCoreApplication::translate("LoginWindow", "密码由8～16位数字、大小写字母组成"));
    personalPassword->setEchoMode(QLineEdit::Password);
    // A check box without a caption beside the masked field. Being checkable it carries its own
    // state, which must be kept in step with the echo mode of personalPassword; the field starts
    // masked and the box unchecked.
    codetransform = make<QCheckBox>(personal, "codetransform");
    personalRow->addWidget(personalPassword, 1);
    personalRow->addWidget(codetransform);
    personalError = errorLabel(personal, "personalError");
    rows->addWidget(personalError);
    QHBoxLayout *personalAgreementRow = row(rows);
    // Separate from checkBox on the first registration page: ticking one does not tick the other.
    // The finish button below starts enabled even though this box is unchecked, so consent has to
    // be tested when it is clicked.
    checkBox_2 = make<QCheckBox>(personal, "checkBox_2");
    personalAgreement = make<QLabel>(personal, "personalAgreement");
    personalAgreement->setTextFormat(Qt::RichText);
    personalAgreementRow->addWidget(checkBox_2);
    personalAgreementRow->addWidget(personalAgreement, 1);
    rows->addStretch();
    pushButton_setupPersonalInfo_ok = primary(personal, "pushButton_setupPersonalInfo_ok",
                                              QCoreApplication::translate("LoginWindow", "完成"));
    button_setupPersonalInfo_back =
        link(personal, "button_setupPersonalInfo_back", QCoreApplication::translate("LoginWindow", "返回"));
    rows->addWidget(pushButton_setupPersonalInfo_ok);
    rows->addWidget(button_setupPersonalInfo_back, 0, Qt::AlignHCenter);
}

/*
 * Runs a phone-number registration window that can turn into a sign-in by code. The send button
 * asks the engine for a registration code and starts a countdown; the engine's reply decides
 * whether the later verify press registers the number or signs it in. The window hides during that
 * request and comes back with an error text if it fails. Widgets must be built and named before
 * the signals are connected, because several slots are found by object name.
 */
#include "registerwithphone.h"

#include "activationwindow.h"
#include "legacyhomeresources.h"
#include "preloginadaptor.h"
#include "preloginrules.h"
#include "serverconfigdialog.h"

#include <applanguage.h>
#include <dialogcontext.h>
#include <errorcodehelper.h>
#include <imagebutton.h>
#include <logging.h>
#include <loginmenu.h>
#include <loginpagelinks.h>
#include <modalrun.h>
#include <ovcapability.h>
#include <ovcloudconfigpresenter.h>
#include <phoneareaselect.h>
#include <proxydialog.h>
#include <utils.h>
#include <windowutils.h>

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

namespace {
const QString sendCodeReadyStyle = QStringLiteral("QPushButton{color: #3876FF;}");
const QString sendCodeWaitingStyle = QStringLiteral("QPushButton{color: rgba(57, 57, 70, 0.5);}");
const QStringList agreementKeys = {QStringLiteral("serviceLicenseUrl"), QStringLiteral("serviceLicenseEnUrl"),
                                   QStringLiteral("privacyLicenseUrl"),
                                   QStringLiteral("privacyLicenseEnUrl")};
const QString licenceSwitchKey = QStringLiteral("showLicenseInfo");

// NoFocus keeps the small title buttons out of the Tab order, so the keyboard stays with the input
// fields. The object name is wiring too: connectSlotsByName finds on_btn_close_clicked through
// "btn_close".
ImageButton *registerTitleButton(QWidget *parent, const char *name, const char *icon, const char *hoverIcon)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(10, 10);
    button->setIconSize(QSize(10, 10));
    button->setFocusPolicy(Qt::NoFocus);
    button->setIcon(QLatin1String(icon), false);
    button->setHoverIcon(QLatin1String(hoverIcon), false);
    return button;
}

QPushButton *plainButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    return button;
}

QLabel *divider(QWidget *parent, const char *name)
{
    auto *line = new QLabel(parent);
    line->setObjectName(QLatin1String(name));
    line->setFixedSize(1, 20);
    return line;
}

QFrame *rowFrame(QWidget *parent, const char *name)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QLatin1String(name));
    frame->setMinimumHeight(36);
    auto *row = new QHBoxLayout(frame);
    row->setSpacing(0);
    row->setContentsMargins(1, 1, 1, 1);
    return frame;
}
} // namespace

// The window's widgets, created by setupUi and owned by their Qt parents, so destroying Form frees
// only the pointers. They are null until setupUi has run, and nothing may use them earlier.
struct RegisterWithPhone::Form
{
    QFrame *content_frame;
    ImageButton *btn_more;
    ImageButton *btn_min;
    ImageButton *btn_close;
    QLabel *title_label;
    QFrame *phonecontent_frame;
    QPushButton *areacode_number_button;
    QPushButton *arrow_button;
    QLineEdit *phone_lineedit;
    QFrame *verificationcontent_frame;
    QLabel *verification_code_label;
    QLineEdit *verification_lineedit;
    QPushButton *sendcode_button;
    QLabel *error_label;
    QPushButton *verification_button;
    QLabel *agreement_label;
    QPushButton *back_button;
    QLabel *login_label;

    // Builds the tree without translated text, which retranslateUi adds and can replace later. Of
    // the 328 pixels of width, 4 on each side are margin around the 320 of content_frame, the rim
    // in which the shadow shows.
    void setupUi(QWidget *window)
    {
        window->setObjectName(QStringLiteral("RegisterWithPhone"));
        fixWidgetSize(window, 328, 428);
        auto *outer = new QVBoxLayout(window);
        outer->setSpacing(0);
        outer->setContentsMargins(4, 0, 4, 0);
        content_frame = new QFrame(window);
        content_frame->setObjectName(QStringLiteral("content_frame"));
        content_frame->setFixedSize(320, 420);
        content_frame->setFrameShape(QFrame::StyledPanel);
        content_frame->setFrameShadow(QFrame::Raised);
        outer->addWidget(content_frame);
        auto *column = new QVBoxLayout(content_frame);
        column->setSpacing(30);
        column->setContentsMargins(0, 0, 0, 0);

        auto *widget_5 = new QWidget(content_frame);
        widget_5->setObjectName(QStringLiteral("widget_5"));
        widget_5->setFixedSize(320, 30);
        auto *titleRow = new QHBoxLayout(widget_5);
        titleRow->setSpacing(18);
        titleRow->setContentsMargins(5, 5, 12, 5);
        titleRow->addStretch();
        btn_more = registerTitleButton(widget_5, "btn_more", LegacyHomeResources::titleMoreIcon,
                                       LegacyHomeResources::titleMoreHoverIcon);
        btn_min = registerTitleButton(widget_5, "btn_min", LegacyHomeResources::titleMinIcon,
                                      LegacyHomeResources::titleMinHoverIcon);
        btn_close = registerTitleButton(widget_5, "btn_close", LegacyHomeResources::titleCloseIcon,
                                        LegacyHomeResources::titleCloseHoverIcon);
        for (ImageButton *button : {btn_more, btn_min, btn_close})
            titleRow->addWidget(button);
        column->addWidget(widget_5);

        title_label = new QLabel(content_frame);
        title_label->setObjectName(QStringLiteral("title_label"));
        title_label->setFixedHeight(22);
        title_label->setAlignment(Qt::AlignCenter);
        column->addWidget(title_label);

        auto *fields = new QVBoxLayout;
        fields->setSpacing(10);
        // The layout's own top margin is kept and used again for the bottom row. The sides are 24,
        // which leaves 320 - 48 = 272, the fixed width of the verify button and the agreement
        // label.
        const QMargins margins = fields->contentsMargins();
        fields->setContentsMargins(24, margins.top(), 24, 24);
        phonecontent_frame = rowFrame(content_frame, "phonecontent_frame");
        auto *widget_3 = new QWidget(phonecontent_frame);
        widget_3->setObjectName(QStringLiteral("widget_3"));
        // 66 is the sum of the parts: 15 blank, 38 area code, 12 arrow and 1 divider. Widening one
        // of them means raising this limit too, since the row has no spacing to give.
        widget_3->setMaximumWidth(66);
        widget_3->setLayoutDirection(Qt::LeftToRight);
        auto *areaRow = new QHBoxLayout(widget_3);
        areaRow->setSpacing(0);
        areaRow->setContentsMargins(0, 0, 0, 0);
        auto *blank_button = plainButton(widget_3, "blank_button");
        blank_button->setFixedWidth(15);
        areacode_number_button = plainButton(widget_3, "areacode_number_button");
        // What the row leaves beside the blank, the arrow and the divider: room for "+1234".
        areacode_number_button->setFixedWidth(38);
        arrow_button = plainButton(widget_3, "arrow_button");
        arrow_button->setIcon(QIcon(QLatin1String(LegacyHomeResources::areaArrowIcon)));
        arrow_button->setIconSize(QSize(8, 6));
        arrow_button->setFixedWidth(12);
        areaRow->addWidget(blank_button);
        areaRow->addWidget(areacode_number_button);
        areaRow->addWidget(arrow_button);
        areaRow->addWidget(divider(widget_3, "phone_line_label"));
        phonecontent_frame->layout()->addWidget(widget_3);
        phone_lineedit = new QLineEdit(phonecontent_frame);
        phone_lineedit->setObjectName(QStringLiteral("phone_lineedit"));
        phone_lineedit->setMinimumHeight(34);
        phonecontent_frame->layout()->addWidget(phone_lineedit);
        fields->addWidget(phonecontent_frame);

        verificationcontent_frame = rowFrame(content_frame, "verificationcontent_frame");
        verification_code_label = new QLabel(verificationcontent_frame);
        verification_code_label->setObjectName(QStringLiteral("verification_code_label"));
        verification_code_label->setFixedWidth(66);
        verification_code_label->setAlignment(Qt::AlignCenter);
        verificationcontent_frame->layout()->addWidget(verification_code_label);
        verificationcontent_frame->layout()->addWidget(
            divider(verificationcontent_frame, "verification_line_label"));
        auto *widget_2 = new QWidget(verificationcontent_frame);
        widget_2->setObjectName(QStringLiteral("widget_2"));
        auto *codeRow = new QHBoxLayout(widget_2);
        codeRow->setSpacing(0);
        codeRow->setContentsMargins(0, 0, 0, 0);
        verification_lineedit = new QLineEdit(widget_2);
        verification_lineedit->setObjectName(QStringLiteral("verification_lineedit"));
        verification_lineedit->setMinimumHeight(34);
        sendcode_button = plainButton(widget_2, "sendcode_button");
        sendcode_button->setMinimumHeight(34);
        codeRow->addWidget(verification_lineedit);
        codeRow->addWidget(sendcode_button);
        verificationcontent_frame->layout()->addWidget(widget_2);
        fields->addWidget(verificationcontent_frame);

        error_label = new QLabel(content_frame);
        error_label->setObjectName(QStringLiteral("error_label"));
        error_label->setMinimumSize(30, 30);
        error_label->setWordWrap(true);
        fields->addWidget(error_label);
        verification_button = plainButton(content_frame, "verification_button");
        verification_button->setFixedSize(272, 36);
        fields->addWidget(verification_button);
        agreement_label = new QLabel(content_frame);
        agreement_label->setObjectName(QStringLiteral("agreement_label"));
        agreement_label->setFixedWidth(272);
        agreement_label->setWordWrap(true);
        agreement_label->setTextFormat(Qt::RichText);
        fields->addWidget(agreement_label);
        column->addLayout(fields);

        auto *bottom = new QHBoxLayout;
        bottom->setContentsMargins(24, margins.top(), 24, 24);
        back_button = plainButton(content_frame, "back_button");
        back_button->setMinimumHeight(20);
        back_button->setMaximumHeight(25);
        back_button->setIcon(QIcon(QLatin1String(LegacyHomeResources::loginBackIcon)));
        back_button->setIconSize(QSize(16, 16));
        login_label = new QLabel(content_frame);
        login_label->setObjectName(QStringLiteral("login_label"));
        login_label->setFixedHeight(17);
        login_label->setTextFormat(Qt::RichText);
        bottom->addWidget(back_button, 1);
        bottom->addWidget(login_label, 1);
        bottom->addStretch(1);
        column->addLayout(bottom);
    }

    // Holds only the texts that depend on the language alone. The area code, the send button and
    // the agreement line also depend on the user's choice, the countdown or the cloud settings, so
    // they are set elsewhere.
    void retranslateUi(QWidget *window)
    {
        window->setWindowTitle(QStringLiteral("Form"));
        title_label->setText(RegisterWithPhone::tr("验证手机号码"));
        phone_lineedit->setPlaceholderText(RegisterWithPhone::tr("输入手机号"));
        verification_code_label->setText(RegisterWithPhone::tr("验证码"));
        verification_lineedit->setPlaceholderText(RegisterWithPhone::tr("输入验证码"));
        verification_button->setText(RegisterWithPhone::tr("验证"));
        back_button->setText(RegisterWithPhone::tr("返回"));
        login_label->setText(RegisterWithPhone::tr("已有账号，") +
                             QStringLiteral("<style> a {color:#3876FF;text-decoration: none} </style><a "
                                            "href=\"login\">%1</a>")
                                 .arg(RegisterWithPhone::tr("登录入会")));
    }
};

// A passed engine is taken over: setParent makes this window its owner, so it is deleted with the
// window, as is the adaptor made when none is given. In the body, plain engine is the parameter,
// which may be null, hence this->engine.
RegisterWithPhone::RegisterWithPhone(QWidget *parent, QPoint pos, QString displayName, PreLoginEngine *engine)
    : BaseWidget(parent, true, true)
    , form(std::make_unique<Form>())
    , engine(engine ? engine : new PreLoginAdaptor)
    , _displayName(std::move(displayName))
{
    this->engine->setParent(this);
    if (!pos.isNull())
        move(pos);
    form->setupUi(this);
    // Set once here and not in retranslateUi, so a language change keeps the area code the user
    // chose.
    form->areacode_number_button->setText(QStringLiteral("+86"));
    form->retranslateUi(this);
    centerWidget(this);
    // Comes after setupUi because onCloudConfigChanged touches agreement_label, which must exist
    // by the time a change is delivered.
    OvCloudConfigPresenter::instance()->registerInterface(this,
                                                          agreementKeys + QStringList{licenceSwitchKey});

    setStyleSheet(readStyleSheetFile(QLatin1String(LegacyHomeResources::registerWithPhoneStyleSheet)));
    setAttribute(Qt::WA_TranslucentBackground);
    auto *shadow = new QGraphicsDropShadowEffect(form->content_frame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 0x4D));
    shadow->setBlurRadius(10);
    form->content_frame->setGraphicsEffect(shadow);
    attachLoginMenu();
    buildAgreementLine();

    form->phone_lineedit->setTextMargins(10, 0, 0, 0);
    form->verification_lineedit->setTextMargins(10, 0, 0, 0);
    // Keeps letters and signs out as they are typed. Length is not limited here:
    // on_sendcode_button_clicked tests the number as a whole with isValidPhoneNumber.
    const QRegExp digits(QStringLiteral("[0-9]+$"));
    form->phone_lineedit->setValidator(new QRegExpValidator(digits, form->phone_lineedit));
    form->verification_lineedit->setValidator(new QRegExpValidator(digits, form->verification_lineedit));
    form->error_label->setText(QStringLiteral(" "));
    showSendCodeReady();

    // Connects the slots named after a child and its signal, so the children must already carry
    // their names. A further connect for such a slot would run it twice per click; the arrow needs
    // one because it borrows the area-code button's slot.
    QMetaObject::connectSlotsByName(this);
    connect(form->btn_min, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(form->arrow_button, &QPushButton::clicked, this,
            &RegisterWithPhone::on_areacode_number_button_clicked);
    connect(form->agreement_label, &QLabel::linkActivated, this, &RegisterWithPhone::agreementOnClick);
    connect(form->login_label, &QLabel::linkActivated, this, &RegisterWithPhone::gotoLoginOnclick);
    connect(this->engine, &PreLoginEngine::loginResult, this, &RegisterWithPhone::onLoginResult);
    connect(this->engine, &PreLoginEngine::verifyCodeResult, this,
            &RegisterWithPhone::onVerificationCodeResult);
    connect(this->engine, &PreLoginEngine::registerNewUserError, this,
            &RegisterWithPhone::onRegisterNewUserError);
    // changeEvent takes a null _countdownTimer to mean that construction is still going on, so the
    // timer is made only after the form is complete.
    _countdownTimer = new QTimer(this);
    _countdownTimer->setObjectName(QStringLiteral("_countdownTimer"));
    connect(_countdownTimer, &QTimer::timeout, this, &RegisterWithPhone::timeout);
    _countdown = countdownSeconds;
}

// Ends the registration made in the constructor, so no cloud change reaches a destroyed window.
// The destructor is defined here because deleting the unique_ptr's Form needs its full definition.
RegisterWithPhone::~RegisterWithPhone()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
}

// Several agreement keys in one map cause a single rebuild after the loop, and buildAgreementLine
// reads the addresses from the presenter, not from the map. For the switch only the exact text
// "true" shows the line; "1" or "True" hides it.
void RegisterWithPhone::onCloudConfigChanged(QMap<QString, QString> config)
{
    bool rebuild = false;
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        if (agreementKeys.contains(it.key()))
            rebuild = true;
        else if (it.key() == licenceSwitchKey)
            form->agreement_label->setVisible(it.value() == QLatin1String("true"));
    }
    if (rebuild)
        buildAgreementLine();
}

// Only "en_US" takes the En addresses; every other language uses the plain keys. Words and
// addresses are fixed into the label's text here, so a change to either needs another call.
void RegisterWithPhone::buildAgreementLine()
{
    OvCloudConfigPresenter *cloud = OvCloudConfigPresenter::instance();
    const bool english = currentAppLanguage() == QLatin1String("en_US");
    const QString service =
        cloud->value(english ? QStringLiteral("serviceLicenseEnUrl") : QStringLiteral("serviceLicenseUrl"));
    const QString privacy =
        cloud->value(english ? QStringLiteral("privacyLicenseEnUrl") : QStringLiteral("privacyLicenseUrl"));
    form->agreement_label->setText(
        tr("点击验证即表示同意").toHtmlEscaped() +
        PreLoginRules::agreementLinks(service, privacy, tr("《服务协议》"), tr("和"), tr("《隐私政策》")));
}

void RegisterWithPhone::attachLoginMenu()
{
    auto *menu = new LoginMenu(this, form->btn_more);
    form->btn_more->setMenu(menu->menu());
    connect(menu, &LoginMenu::sigSetServerActionTriggered, this, &RegisterWithPhone::onActionServerConfig);
    connect(menu, &LoginMenu::sigSetProxyActionTriggered, this, &RegisterWithPhone::onActionProxy);
    connect(menu, &LoginMenu::sigAboutActionTriggered, this, &RegisterWithPhone::onActionAbout);
}

// Stopping the timer matters: a running one would write the countdown over the ready text on its
// next tick. _countdown keeps its old value until the next send sets it to 60.
void RegisterWithPhone::resetVerificationInput()
{
    showSendCodeReady();
    form->verification_lineedit->clear();
    _countdownTimer->stop();
}

void RegisterWithPhone::showSendCodeReady()
{
    form->sendcode_button->setStyleSheet(sendCodeReadyStyle);
    form->sendcode_button->setText(tr("发送验证码"));
    form->sendcode_button->setEnabled(true);
}

QString RegisterWithPhone::phoneAccount() const
{
    return PreLoginRules::phoneAccount(form->areacode_number_button->text(), form->phone_lineedit->text());
}

void RegisterWithPhone::on_areacode_number_button_clicked()
{
    // Each click opens a fresh list; the one before goes with it.
    if (_areaPopup)
        _areaPopup->deleteLater();
    _areaPopup = new PhoneAreaSelect(0, form->content_frame);
    _areaPopup->areaSelected = [this](int code, const QString &) {
        form->areacode_number_button->setText(QLatin1Char('+') + QString::number(code));
    };
    // The row's position is relative to content_frame, which is also the pop-up's parent, so no
    // mapping is needed: a row at y 100 and 36 high puts the list at 136.
    QFrame *phoneRow = form->phonecontent_frame;
    _areaPopup->move(phoneRow->x(), phoneRow->y() + phoneRow->height());
    _areaPopup->show();
    fixWidgetSize(_areaPopup, phoneRow->width(), areaPopupHeight);
}

void RegisterWithPhone::on_sendcode_button_clicked()
{
    // The check sees the full account, such as "+86-13800138000". A refusal returns before the
    // engine or the timer is touched, which leaves the button ready for another try.
    const QString account = phoneAccount();
    if (!isValidPhoneNumber(account)) {
        form->error_label->setText(tr("请输入正确的手机号码"));
        return;
    }
    form->error_label->setText(QStringLiteral(" "));
    // Reset before the text is built, so 60 shows at once and 59 a second later. The request is
    // for a registration code even after _registering has turned false; a registered number then
    // goes through onVerificationCodeResult again.
    _countdown = countdownSeconds;
    engine->sendVerifyCode(account, PreLoginEngine::registrationCode);
    form->sendcode_button->setStyleSheet(sendCodeWaitingStyle);
    form->sendcode_button->setText(QString::number(_countdown) + tr("s后重新发送"));
    form->sendcode_button->setEnabled(false);
    _countdownTimer->start(1000);
}

void RegisterWithPhone::timeout()
{
    --_countdown;
    form->sendcode_button->setText(QString::number(_countdown) + tr("s后重新发送"));
    // Starting from 60, the 60th tick reaches 0. The "0" text written just above is replaced in
    // the same call, so the user sees 1 and then the ready button.
    if (_countdown <= 0) {
        _countdownTimer->stop();
        showSendCodeReady();
    }
}

// Only the answer that the number is registered acts here. It requests a sign-in code for the same
// account, and clearing _registering sends the next verify press to loginByVerifyCode. The
// countdown begun by the first request runs on.
void RegisterWithPhone::onVerificationCodeResult(int result, QString)
{
    if (result != phoneRegistered)
        return;
    engine->sendVerifyCode(phoneAccount(), PreLoginEngine::signInCode);
    _registering = false;
}

void RegisterWithPhone::on_verification_button_clicked()
{
    // Hidden before the request: if the engine answered during the call, hiding afterwards would
    // undo the show() with which onLoginResult or onRegisterNewUserError brings the window back.
    hide();
    if (_registering)
        engine->registerPhone(phoneAccount(), _displayName, form->verification_lineedit->text());
    else
        engine->loginByVerifyCode(phoneAccount(), form->verification_lineedit->text());
}

// Signed in without an error ends the window; signed out brings it back with the error text or a
// blank. Other pairs of state and error change nothing, so a hidden window stays hidden.
void RegisterWithPhone::onLoginResult(int state, int error, const QString &)
{
    if (state == PreLoginEngine::signedIn && error == 0) {
        // The account keeps its area code, the form the older login window stores.
        engine->cacheSignedInAccount(phoneAccount());
        // Deferred because this slot runs inside a signal of the engine, a child of this window;
        // deleting at once would destroy the sender in the middle of its emission.
        deleteLater();
    } else if (state == PreLoginEngine::signedOut) {
        show();
        if (error != 0) {
            form->error_label->setText(ErrorCodeHelper::instance()->loginErrorDescription(error));
            form->error_label->show();
        } else {
            form->error_label->setText(QStringLiteral(" "));
        }
    }
}

void RegisterWithPhone::onRegisterNewUserError(int code, const QString &message, bool)
{
    show();
    form->error_label->show();
    // The server's message is shown only if the capability is declared and the text is not empty;
    // otherwise the description is looked up by code. The log gets the code alone, not the
    // message.
    const bool serverWords =
        OvCapability::instance()->hasCapability(PreLoginRules::serverWordingCapability) && !message.isEmpty();
    form->error_label->setText(serverWords ? message
                                           : ErrorCodeHelper::instance()->loginErrorDescription(code));
    logMessage("UI", 1, "RegisterWithPhone::onRegisterNewUserError code = %d", code);
}

void RegisterWithPhone::agreementOnClick(QString link)
{
    openLoginWebAddress(QUrl(link, QUrl::TolerantMode), "RegisterWithPhone::agreementOnClick");
}

void RegisterWithPhone::gotoLoginOnclick()
{
    // The corner of frameGeometry is the point that move() takes, so a receiver can place the next
    // window there. This window does not hide or close itself here; that is left to the receiver.
    emit gotoLogin(true, frameGeometry().topLeft(), true);
}

void RegisterWithPhone::on_back_button_clicked()
{
    emit gotoLogin(false, frameGeometry().topLeft(), false);
}

void RegisterWithPhone::on_btn_close_clicked()
{
    close();
}

void RegisterWithPhone::onActionServerConfig()
{
    // The dialog lives on the stack and is gone when this method returns. Its sigOKButtonClicked
    // is not connected here, because the dialog writes the settings itself.
    ServerConfigDialog dialog(nullptr);
    ModalRun::exec(&dialog);
}

void RegisterWithPhone::onActionProxy()
{
    ProxyDialog dialog(nullptr);
    ModalRun::exec(&dialog);
}

void RegisterWithPhone::onActionAbout()
{
    DialogContext::instance()->onAboutExec();
}

void RegisterWithPhone::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Happens at each show, so a window brought back after a failed sign-in becomes the activation
    // window again.
    becomeActivationWindow(this);
}

void RegisterWithPhone::changeEvent(QEvent *event)
{
    // The timer test covers events that arrive during construction. While the countdown runs, the
    // send button is left alone: the next tick, at most a second away, writes its text in the new
    // language, and showSendCodeReady would enable the button too early.
    if (event->type() == QEvent::LanguageChange && _countdownTimer) {
        form->retranslateUi(this);
        buildAgreementLine();
        if (!_countdownTimer->isActive())
            showSendCodeReady();
    }
    BaseWidget::changeEvent(event);
}

/*
 * Shows the frameless window for joining a meeting before the home window exists, either from
 * typed input or from a link that started the client. A link arrives as an awake event, is cloned
 * and fills the fields; the join button then either emits meetingStart in signed-in mode or picks
 * a way of signing in and hands it to the engine. The engine answers through onLoginResult, which
 * ends the window's work with joinWithUrlEnd or shows the window again with an error. The cloud
 * configuration sets which boxes are visible and checked, and registration runs in a separate
 * window during which login results are ignored here.
 */
#include "joinmeetingwithurl.h"

#include "activationwindow.h"
#include "legacyhomeresources.h"
#include "preloginadaptor.h"
#include "preloginrules.h"
#include "registerwithphone.h"
#include "serverconfigdialog.h"

#include <dialogcontext.h>
#include <edition.h>
#include <errorcodehelper.h>
#include <logging.h>
#include <loginmenu.h>
#include <modalrun.h>
#include <ovawakeevent.h>
#include <ovcapability.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>
#include <oveventbus.h>
#include <ovhookmanager.h>
#include <ovsysteminfo.h>
#include <ovthemeconfig.h>
#include <proxydialog.h>
#include <uiconfig.h>
#include <utils.h>
#include <windowutils.h>

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegExpValidator>
#include <QTimer>
#include <QVBoxLayout>

namespace {
const QString flatButtonStyle = QStringLiteral("QPushButton{border:none;background:transparent;}");

// Only the exact lower-case word counts: "True", "1" and an empty value all read as off.
bool isCloudTrue(const QString &value)
{
    return value == QLatin1String("true");
}

QPushButton *joinTitleButton(QWidget *parent, const char *name)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    return button;
}
} // namespace

// The widgets belong to their Qt parents and the layout items to their layouts, so nothing is
// deleted here. The object names are part of the wiring: connectSlotsByName matches them to the
// on_<name>_<signal> slots, so renaming a widget without its slot silently cuts the connection.
struct joinmeetingwithurl::Form
{
    QFrame *frame;
    QPushButton *more_button;
    QPushButton *minimum_button;
    QPushButton *close_button;
    QLabel *label;
    QLineEdit *meetingNumberlineEdit;
    QLineEdit *nameEdit;
    QLabel *error_label;
    QHBoxLayout *checkRow;
    QSpacerItem *checkSpacer;
    QCheckBox *camera_checkBox;
    QCheckBox *mute_checkBox;
    QPushButton *joinMeetingButton;
    QPushButton *logoutButton;
    QPushButton *backButton;
    QPushButton *registerPushButton;

    void setupUi(QWidget *window)
    {
        window->setObjectName(QStringLiteral("joinmeetingwithurl"));
        // The window is the 320 by 420 frame plus the 2-pixel margin on each side: 320 + 2 + 2 =
        // 324 and 420 + 2 + 2 = 424. Change the three together.
        fixWidgetSize(window, 324, 424);
        window->setAutoFillBackground(true);
        auto *outer = new QVBoxLayout(window);
        outer->setSpacing(0);
        outer->setContentsMargins(2, 2, 2, 2);
        frame = new QFrame(window);
        frame->setObjectName(QStringLiteral("frame"));
        frame->setFixedSize(320, 420);
        frame->setFrameShape(QFrame::StyledPanel);
        frame->setFrameShadow(QFrame::Raised);
        outer->addWidget(frame);
        auto *column = new QVBoxLayout(frame);
        column->setSpacing(6);
        column->setContentsMargins(9, 9, 9, 24);

        auto *titleRow = new QHBoxLayout;
        titleRow->addStretch();
        more_button = joinTitleButton(frame, "more_button");
        minimum_button = joinTitleButton(frame, "minimum_button");
        close_button = joinTitleButton(frame, "close_button");
        for (QPushButton *button : {more_button, minimum_button, close_button})
            titleRow->addWidget(button);
        column->addLayout(titleRow);

        auto *fields = new QVBoxLayout;
        fields->setContentsMargins(24, 0, 24, 0);
        label = new QLabel(frame);
        label->setObjectName(QStringLiteral("label"));
        QFont font = label->font();
        font.setPointSize(16);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        fields->addWidget(label);
        meetingNumberlineEdit = new QLineEdit(frame);
        meetingNumberlineEdit->setObjectName(QStringLiteral("meetingNumberlineEdit"));
        meetingNumberlineEdit->setMinimumHeight(36);
        fields->addWidget(meetingNumberlineEdit);
        nameEdit = new QLineEdit(frame);
        nameEdit->setObjectName(QStringLiteral("nameEdit"));
        nameEdit->setMinimumHeight(36);
        fields->addWidget(nameEdit);
        error_label = new QLabel(frame);
        error_label->setObjectName(QStringLiteral("error_label"));
        fields->addWidget(error_label);
        column->addLayout(fields);

        auto *actions = new QVBoxLayout;
        actions->setContentsMargins(24, 0, 24, 0);
        checkRow = new QHBoxLayout;
        camera_checkBox = new QCheckBox(frame);
        camera_checkBox->setObjectName(QStringLiteral("camera_checkBox"));
        // Kept as a member because alignMuteBox resizes it when the camera box is shown or hidden.
        checkSpacer = new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
        mute_checkBox = new QCheckBox(frame);
        mute_checkBox->setObjectName(QStringLiteral("mute_checkBox"));
        mute_checkBox->setLayoutDirection(Qt::LeftToRight);
        checkRow->addWidget(camera_checkBox);
        checkRow->addItem(checkSpacer);
        checkRow->addWidget(mute_checkBox);
        actions->addLayout(checkRow);
        joinMeetingButton = new QPushButton(frame);
        joinMeetingButton->setObjectName(QStringLiteral("joinMeetingButton"));
        joinMeetingButton->setMinimumHeight(36);
        actions->addWidget(joinMeetingButton);
        auto *logoutRow = new QHBoxLayout;
        logoutRow->addItem(new QSpacerItem(83, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));
        logoutButton = new QPushButton(frame);
        logoutButton->setObjectName(QStringLiteral("logoutButton"));
        logoutRow->addWidget(logoutButton);
        logoutRow->addItem(new QSpacerItem(83, 17, QSizePolicy::Expanding, QSizePolicy::Minimum));
        actions->addLayout(logoutRow);
        auto *bottomRow = new QHBoxLayout;
        backButton = new QPushButton(frame);
        backButton->setObjectName(QStringLiteral("backButton"));
        backButton->setIcon(QIcon(QLatin1String(LegacyHomeResources::backIcon)));
        backButton->setFlat(true);
        registerPushButton = new QPushButton(frame);
        registerPushButton->setObjectName(QStringLiteral("registerPushButton"));
        registerPushButton->setFlat(true);
        registerPushButton->setLayoutDirection(Qt::LeftToRight);
        QPalette palette = registerPushButton->palette();
        palette.setColor(QPalette::Active, QPalette::ButtonText, QColor(56, 118, 255));
        palette.setColor(QPalette::Inactive, QPalette::ButtonText, QColor(56, 118, 255));
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(148, 148, 148));
        registerPushButton->setPalette(palette);
        // Stretches of 1, 2 and 1 give the register button the middle of the row, the empty part
        // on the right balancing the back button.
        bottomRow->addWidget(backButton, 1);
        bottomRow->addWidget(registerPushButton, 2);
        bottomRow->addStretch(1);
        actions->addLayout(bottomRow);
        column->addLayout(actions);
    }

    // Sets fixed texts only, so it can run again on a language change without touching what the
    // user typed. The error label is left out because its text depends on the last result.
    void retranslateUi(QWidget *window)
    {
        window->setWindowTitle(QStringLiteral("Form"));
        label->setText(joinmeetingwithurl::tr("加入会议"));
        meetingNumberlineEdit->setPlaceholderText(joinmeetingwithurl::tr("输入终端号/会议号"));
        nameEdit->setPlaceholderText(joinmeetingwithurl::tr("会议中显示的名字"));
        camera_checkBox->setText(joinmeetingwithurl::tr("入会时关闭摄像头"));
        mute_checkBox->setText(joinmeetingwithurl::tr("入会时静音"));
        joinMeetingButton->setText(joinmeetingwithurl::tr("加入会议"));
        logoutButton->setText(joinmeetingwithurl::tr("退出登录"));
        backButton->setText(joinmeetingwithurl::tr("返回"));
        registerPushButton->setText(joinmeetingwithurl::tr("注册账号"));
    }
};

// An engine passed in becomes the window's property just like the default one; the caller must not
// delete it after the window has gone.
joinmeetingwithurl::joinmeetingwithurl(QWidget *parent, bool autoJoin, bool signedInMode,
                                       PreLoginEngine *engine)
    : BaseWidget(parent, true, true)
    , form(std::make_unique<Form>())
    , engine(engine ? engine : new PreLoginAdaptor)
    , _signedInMode(signedInMode)
{
    // As a child the engine is deleted by the QObject base, after the destructor's body, so it is
    // still alive when the mute states are put back there.
    this->engine->setParent(this);
    form->setupUi(this);
    form->retranslateUi(this);
    // The check boxes reach the engine from the first cloud default on.
    QMetaObject::connectSlotsByName(this);
    centerWidget(this);
    // These are the five keys that onCloudConfigChanged tells apart by name; keep the two lists in
    // step.
    OvCloudConfigPresenter::instance()->registerInterface(
        this, {QStringLiteral("allowRegisterAccount"), QStringLiteral("showVideoSettings"),
               QStringLiteral("showAudioSettings"), QStringLiteral("audioMuteDefault"),
               QStringLiteral("videoMuteDefault")});
    // The window filters its own events, which is how the awake events subscribed to below reach
    // eventFilter.
    installEventFilter(this);
    OvEventBus::instance()->subscribe(this, {OvAwakeEvent::kType});

    // Frameless and translucent together let the frame's shadow show in the margin around it
    // instead of on an opaque window background.
    setWindowFlag(Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    for (QPushButton *button : {form->registerPushButton, form->backButton}) {
        button->setFlat(true);
        button->setStyleSheet(flatButtonStyle);
    }
    // The back button and the logout button further down test the same condition with opposite
    // results, so the window starts with one of the two.
    form->backButton->setVisible(!OvSystemInfo::isFTCpu());
    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QLatin1String(LegacyHomeResources::joinWithUrlStyleSheet))));

    // The pattern also accepts an empty field. It limits what the user types; a number set by code
    // with setText does not pass through it.
    form->meetingNumberlineEdit->setValidator(
        new QRegExpValidator(QRegExp(QStringLiteral("^[0-9]*$")), form->meetingNumberlineEdit));
    const QString homeName = homeDirName();
    // With no name to offer, the field stays empty and its placeholder shows.
    if (!homeName.isEmpty())
        form->nameEdit->setText(homeName);
    form->meetingNumberlineEdit->setTextMargins(10, 0, 0, 0);
    form->nameEdit->setTextMargins(10, 0, 0, 0);
    form->error_label->setText(tr("无效的号码，请重新输入"));
    form->error_label->hide();
    auto *shadow = new QGraphicsDropShadowEffect(form->frame);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(0, 0, 0, 0x4D));
    shadow->setBlurRadius(10);
    form->frame->setGraphicsEffect(shadow);
    form->logoutButton->setVisible(OvSystemInfo::isFTCpu());

    connect(form->close_button, &QPushButton::clicked, this, &QWidget::close);
    connect(form->minimum_button, &QPushButton::clicked, this, &QWidget::showMinimized);
    connect(form->logoutButton, &QPushButton::clicked, this, &joinmeetingwithurl::onLogout);
    connect(this->engine, &PreLoginEngine::loginResult, this, &joinmeetingwithurl::onLoginResult);

    // The engine's states at this point are kept for the destructor, which sets them again, since
    // the check boxes change the engine directly.
    _savedMicMuted = this->engine->isMicMuted();
    _savedCameraMuted = this->engine->isVideoMuted();
    // The zero timer runs the join once control is back in the event loop, so the creator has time
    // to connect to the window's signals. If the window is destroyed first, the call is dropped.
    if (autoJoin)
        QTimer::singleShot(0, this, &joinmeetingwithurl::on_joinMeetingButton_clicked);
    if (isPrivateBuild())
        form->registerPushButton->hide();
    initLoginMenu();
}

// The window leaves the presenter and the bus first, so neither keeps a pointer to it, and then
// hands the engine back its saved mute states.
joinmeetingwithurl::~joinmeetingwithurl()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    OvEventBus::instance()->unsubscribe(this);
    engine->setMicMute(_savedMicMuted);
    engine->setVideoMute(_savedCameraMuted);
}

// Works on the keys present in the map; a missing key leaves its widget as it is. Checking a box
// also reaches the engine: "audioMuteDefault" with "true" checks the mute box, whose stateChanged
// slot calls setMicMute(true). A value equal to the current state emits no signal and so makes no
// engine call. Hiding a box does not uncheck it.
void joinmeetingwithurl::onCloudConfigChanged(QMap<QString, QString> config)
{
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        const QString &key = it.key();
        const bool on = isCloudTrue(it.value());
        if (key == QLatin1String("allowRegisterAccount")) {
            form->registerPushButton->setVisible(on);
        } else if (key == QLatin1String("showVideoSettings")) {
            form->camera_checkBox->setVisible(on);
            // The mute box has to move whenever its neighbour appears or disappears.
            alignMuteBox(on);
        } else if (key == QLatin1String("showAudioSettings")) {
            form->mute_checkBox->setVisible(on);
        } else if (key == QLatin1String("audioMuteDefault")) {
            form->mute_checkBox->setChecked(on);
        } else if (key == QLatin1String("videoMuteDefault")) {
            form->camera_checkBox->setChecked(on);
        }
    }
}

// Beside the camera box the mute box keeps to the right; alone it starts the row.
void joinmeetingwithurl::alignMuteBox(bool right)
{
    // Without the camera box the spacer shrinks from an expanding 40 pixels to a fixed 0,
    // otherwise it would still push the mute box away from the left edge.
    form->checkSpacer->changeSize(right ? 40 : 0, 20, right ? QSizePolicy::Expanding : QSizePolicy::Fixed,
                                  QSizePolicy::Minimum);
    form->checkRow->setAlignment(form->mute_checkBox, right ? Qt::AlignRight : Qt::AlignLeft);
    // A spacer resized after it was added takes effect only once its layout is invalidated.
    form->checkRow->invalidate();
}

// Picks the link out of the window's own events and copies it into the fields. The event is not
// swallowed: the base class still gets it and decides the result.
bool joinmeetingwithurl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && int(event->type()) == OvAwakeEvent::kType) {
        const auto *awake = static_cast<const OvAwakeEvent *>(static_cast<OvEvent *>(event));
        // The event itself lives only as long as its delivery, while joinFromLink needs the link
        // later, at the click. The clone replaces that of an earlier link and stays until the next
        // link or the back button.
        _awakeEvent.reset(static_cast<OvAwakeEvent *>(awake->clone()));
        form->meetingNumberlineEdit->setText(awake->number());
        // A link can switch muting on but not off: without the flag the box keeps the state that
        // the user or the cloud default gave it.
        if (awake->autoVideoMute())
            form->camera_checkBox->setChecked(true);
        if (awake->autoAudioMute())
            form->mute_checkBox->setChecked(true);
        form->joinMeetingButton->setEnabled(!awake->number().isEmpty());
    }
    return BaseWidget::eventFilter(watched, event);
}

// Runs on a click and also from the constructor's timer. The window hides at once; in link mode it
// comes back through onLoginResult when signing in fails, or straight away when the link is
// incomplete.
void joinmeetingwithurl::on_joinMeetingButton_clicked()
{
    hide();
    if (_signedInMode) {
        // The label is left visible but blank because showMeetingEndReason, which may fill it
        // later, sets only the text.
        form->error_label->setText(QString());
        form->error_label->show();
        // The second field is the display name its placeholder asks for, never a meeting password.
        emit meetingStart(form->meetingNumberlineEdit->text(), QString(), form->mute_checkBox->isChecked(),
                          form->camera_checkBox->isChecked(), true);
        return;
    }
    joinFromLink();
}

// Chooses one sign-in from the link's fields. Without a link the fields stay at their defaults and
// the choice is made from those. The engine's answer arrives in onLoginResult, not here.
void joinmeetingwithurl::joinFromLink()
{
    PreLoginRules::LinkFields fields;
    if (_awakeEvent) {
        fields = {_awakeEvent->externalId(), _awakeEvent->externalUserId(), _awakeEvent->displayName(),
                  _awakeEvent->number(),     _awakeEvent->loginPath(),      _awakeEvent->loginToken()};
    }
    // The Token case reads _awakeEvent without a check, so linkSignIn must not answer Token for
    // the default fields used when there is no link.
    switch (PreLoginRules::linkSignIn(fields)) {
    case PreLoginRules::LinkSignIn::ExternalIds:
        engine->loginWithExtId(fields.externalId, fields.externalUserId, fields.displayName);
        break;
    case PreLoginRules::LinkSignIn::Token:
        engine->loginWithToken(form->nameEdit->text(), fields.loginPath, fields.loginToken,
                               _awakeEvent->withMcuDetect(), _awakeEvent->loginType());
        break;
    case PreLoginRules::LinkSignIn::Anonymous: {
        // A guest join leaves the zone server for the cloud server unless the link names an access
        // server of its own. This has to happen before anonymousLogin, which would otherwise start
        // with the zone server still set.
        UIConfig *config = UIConfig::instance();
        if ((!_awakeEvent || _awakeEvent->accessServer().isEmpty()) && config->isZoneServer())
            config->useCloudServer();
        // Read at the moment of joining, so a configuration that arrived after the window opened
        // still counts.
        const bool onlyCustomized = isCloudTrue(
            OvCloudConfigPresenter::instance()->value(QStringLiteral("onlyCustomizedCanaccessed")));
        engine->anonymousLogin(form->nameEdit->text(), onlyCustomized);
        break;
    }
    case PreLoginRules::LinkSignIn::Nothing:
        // Without its name and number the link cannot join: the user gets the window back.
        logMessage("UI", 1, "%s",
                   "joinmeetingwithurl::on_joinMeetingButton_clicked: the link's external ids "
                   "come without a name or a meeting number; nothing is started");
        // Undoes the hide() made at the click; no login was started, so no result would bring the
        // window back.
        show();
        break;
    }
}

// Reached by connectSlotsByName both for the user's clicks and for setChecked calls from a link or
// the cloud configuration.
void joinmeetingwithurl::on_camera_checkBox_stateChanged(int state)
{
    engine->setVideoMute(state == Qt::Checked);
}

void joinmeetingwithurl::on_mute_checkBox_stateChanged(int state)
{
    engine->setMicMute(state == Qt::Checked);
}

// Handles two states and ignores the others: signed in ends this window's part, signed out brings
// it back, with an error text where there is one to show.
void joinmeetingwithurl::onLoginResult(int state, int error, const QString &serverMessage)
{
    // While a registration window exists, even a hidden one, results are left alone, so this
    // window does not pop up over it. The pointer is cleared in registerWithPhone_gotologin.
    if (_registerWindow)
        return;
    if (state == PreLoginEngine::signedIn) {
        // The position goes along so that the receiver can place the next window where this one
        // stood. The true tells it apart from the back button, which sends false.
        emit joinWithUrlEnd(frameGeometry().topLeft(), true);
    } else if (state == PreLoginEngine::signedOut) {
        show();
        // Error 0 is a sign-out without a failure, and a wake login reports no error here either,
        // so any older text is hidden.
        if (error == 0 || OvHookManager::instance()->isWakeLogin()) {
            form->error_label->hide();
            return;
        }
        // The server's own wording is used only if the capability is on and there is a text. With
        // the capability on and an empty message, the description of the error code is shown
        // instead.
        const bool serverWords =
            OvCapability::instance()->hasCapability(PreLoginRules::serverWordingCapability) &&
            !serverMessage.isEmpty();
        form->error_label->setText(serverWords ? serverMessage
                                               : ErrorCodeHelper::instance()->loginErrorDescription(error));
        form->error_label->show();
    }
}

// Leaves the join window without a join and goes back to the caller.
void joinmeetingwithurl::on_backButton_clicked()
{
    close();
    logMessage("UI", 2, "%s", "joinmeetingwithurl::on_backButton_clicked");
    UIConfig::instance()->updateRestServer();
    // The link is dropped both from the bus and from this window; otherwise the next join here
    // would still sign in with the old link's fields.
    OvEventBus::instance()->removeStickyEvent(OvAwakeEvent::kType);
    _awakeEvent.reset();
    emit joinWithUrlEnd(frameGeometry().topLeft(), false);
}

// Keeps at most one registration window: a second call shows the existing one with its input.
void joinmeetingwithurl::on_registerPushButton_clicked()
{
    hide();
    if (_registerWindow) {
        _registerWindow->show();
        return;
    }
    // It has no parent, so hiding this window does not hide it too; registerWithPhone_gotologin
    // disposes of it.
    _registerWindow = new RegisterWithPhone(nullptr, QPoint(0, 0), QString());
    connect(_registerWindow, &RegisterWithPhone::gotoLogin, this,
            &joinmeetingwithurl::registerWithPhone_gotologin);
    _registerWindow->show();
}

void joinmeetingwithurl::openRegisterWindow()
{
    on_registerPushButton_clicked();
}

// Ends the registration in one of two ways: with back set, this window stays hidden and
// joinWithUrlEnd passes the position and flag on; otherwise this window reappears where the
// registration window was.
void joinmeetingwithurl::registerWithPhone_gotologin(bool back, QPoint point, bool autoSchemeJoinmMeeting)
{
    if (_registerWindow) {
        _registerWindow->hide();
        // This slot runs from that window's own signal, so deleting it directly would destroy the
        // sender while it is still emitting. It is hidden first because the deletion waits for the
        // event loop.
        _registerWindow->deleteLater();
        // Clearing the pointer lets onLoginResult act again and makes the next registration start
        // with a new window.
        _registerWindow = nullptr;
    }
    if (back) {
        logMessage("UI", 2, "%s", "joinmeetingwithurl::registerWithPhone_gotologin");
        UIConfig::instance()->updateRestServer();
        emit joinWithUrlEnd(point, autoSchemeJoinmMeeting);
    } else {
        show();
        move(point);
    }
}

// Does nothing without a registration window. Showing it again also resets its verification input.
void joinmeetingwithurl::setRegisterWindowHidden(bool hidden)
{
    if (!_registerWindow)
        return;
    if (hidden) {
        _registerWindow->hide();
    } else {
        _registerWindow->show();
        _registerWindow->resetVerificationInput();
    }
}

// Only the wrong-password reason has a text; any other reason leaves the label as it was.
void joinmeetingwithurl::showMeetingEndReason(QString reason)
{
    if (reason == QLatin1String("InvalidConfPasswd"))
        form->error_label->setText(tr("会议密码错误，请重新输入"));
}

void joinmeetingwithurl::initLoginMenu()
{
    // On a repeated call the old menu is disconnected and taken off the button before it goes, so
    // the button never points to a deleted menu and no action arrives twice.
    if (_loginMenu) {
        disconnect(_loginMenu, nullptr, this, nullptr);
        form->more_button->setMenu(nullptr);
        _loginMenu->deleteLater();
    }
    _loginMenu = new LoginMenu(this, form->more_button);
    form->more_button->setMenu(_loginMenu->menu());
    connect(_loginMenu, &LoginMenu::sigSetServerActionTriggered, this,
            &joinmeetingwithurl::onActionServerConfig);
    connect(_loginMenu, &LoginMenu::sigSetProxyActionTriggered, this, &joinmeetingwithurl::onActionProxy);
    connect(_loginMenu, &LoginMenu::sigAboutActionTriggered, this, &joinmeetingwithurl::onActionAbout);
}

void joinmeetingwithurl::onActionServerConfig()
{
    ServerConfigDialog dialog(nullptr);
    // The handler runs while the dialog below is still executing, so serverName is read after OK
    // was clicked. Only private builds ask that server for its sign-in settings.
    connect(&dialog, &ServerConfigDialog::sigOKButtonClicked, this, [this] {
        if (isPrivateBuild())
            engine->getAuthSync(UIConfig::instance()->serverName);
    });
    ModalRun::exec(&dialog);
}

void joinmeetingwithurl::onActionProxy()
{
    // The old dialog is destroyed before the new one is constructed; a plain assignment would have
    // both alive for a moment. The last one stays in the member until the next call.
    _proxyDialog.reset();
    _proxyDialog = std::make_unique<ProxyDialog>(nullptr);
    ModalRun::exec(_proxyDialog.get());
}

void joinmeetingwithurl::onActionAbout()
{
    DialogContext::instance()->onAboutExec();
}

void joinmeetingwithurl::onLogout()
{
    // Taken before the dialog is created, so that it is placed over the window the user was
    // working in. It is null when no window of the client is active.
    QWidget *over = QApplication::activeWindow();
    auto *dialog = new OvDialog(0, 0, nullptr, false, true);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::SubWindow);
    dialog->setSubTitle(tr("退出登录"));
    dialog->setMessage(tr("您确定要退出登录吗？"));
    centerWidget(dialog);
    dialog->addButton(tr("取消"), 0);
    dialog->addButton(tr("确定"), 1);
    // Button 1 confirms and any other sign just closes the dialog. Closing first is harmless to
    // the rest: WA_DeleteOnClose defers the deletion, and the lines after it no longer use the
    // dialog. The engine signs out before the signal tells the listeners.
    connect(dialog, &OvDialog::clickedButton, this, [this, dialog](int sign) {
        dialog->close();
        if (sign != 1)
            return;
        logMessage("UI", 2, "Logout: %s", "joinmeetingwithurl::onLogout");
        engine->logout();
        emit logout();
    });
    dialog->showCenter(over, true);
}

// Runs at each show, so the window becomes the activation window again when it returns after a
// failed login or a registration.
void joinmeetingwithurl::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    becomeActivationWindow(this);
}

void joinmeetingwithurl::changeEvent(QEvent *event)
{
    // make_unique zeroes the form's pointers, so label is null until setupUi has run; a language
    // change before that must not touch the widgets.
    if (event->type() == QEvent::LanguageChange && form->label)
        form->retranslateUi(this);
    BaseWidget::changeEvent(event);
}

/*
 * Builds the join page and turns its four inputs into an OvJoinMeetingInfo that leaves by one of
 * three routes, chosen by m_joinType. In the common type the click only asks for a check, and the
 * move to the phone verification page waits for onCheckJoinMeetingInfoResult. The other two types
 * act on the click at once, by navigation or by a signal. m_checkAwaited pairs a check with its
 * outcome, and m_nameEdited holds back the separate name check until a changed name has been left.
 * Text changes refresh the join button and wipe the error line.
 */
#include "ovjoinmeetingwidget.h"

#include "loginpagesresources.h"
#include "ovloginbacktitlebar.h"

#include <edition.h>
#include <ovlineedit.h>
#include <svgcheckbox.h>
#include <utils.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegExpValidator>
#include <QVBoxLayout>

using namespace OvLoginDef;

namespace {
// Only the exact lower-case text "true" counts as on; "True", "1" and an empty value all read as
// off.
bool isTrue(const QString &value)
{
    return value == QLatin1String("true");
}
} // namespace

OvJoinMeetingWidget::OvJoinMeetingWidget(QWidget *parent)
    : OvLoginNavigatorWidget(parent)
{
    // The name is spelled with its namespace, as in this class's signal signatures, because a
    // queued connection looks the argument type up by that text.
    qRegisterMetaType<OvJoinMeetingInfo>("OvLoginDef::OvJoinMeetingInfo");
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("OvJoinMeetingWidget"));
    resize(440, 528);
    setWindowTitle(tr("Form"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(12);
    layout->setContentsMargins(60, 40, 60, 24);
    m_backTitleBar = new OvLoginBackTitleBar(this);
    m_backTitleBar->setObjectName(QStringLiteral("backTitleBar"));
    m_backTitleBar->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_backTitleBar->setMinimumHeight(28);
    layout->addWidget(m_backTitleBar);
    layout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto *inputs = new QWidget(this);
    inputs->setObjectName(QStringLiteral("widget"));
    auto *inputLayout = new QVBoxLayout(inputs);
    inputLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    inputLayout->setSpacing(4);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    m_inputNumber = new OvLineEdit(inputs);
    m_inputNumber->setObjectName(QStringLiteral("inputNumber"));
    m_inputNumber->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_inputNumber->setMinimumHeight(40);
    inputLayout->addWidget(m_inputNumber);
    inputLayout->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Fixed));
    m_inputName = new OvLineEdit(inputs);
    m_inputName->setObjectName(QStringLiteral("inputName"));
    m_inputName->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_inputName->setMinimumHeight(40);
    inputLayout->addWidget(m_inputName);
    m_errorTips = new QLabel(inputs);
    m_errorTips->setObjectName(QStringLiteral("errorTips"));
    m_errorTips->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    m_errorTips->setMinimumHeight(20);
    m_errorTips->setMaximumHeight(40);
    inputLayout->addWidget(m_errorTips);
    layout->addWidget(inputs);

    m_btnJoin = new QPushButton(tr("加入会议"), this);
    m_btnJoin->setObjectName(QStringLiteral("btnJoin"));
    m_btnJoin->setMinimumHeight(40);
    layout->addWidget(m_btnJoin);
    m_boxWidget = new QWidget(this);
    m_boxWidget->setObjectName(QStringLiteral("boxWidget"));
    auto *boxLayout = new QHBoxLayout(m_boxWidget);
    boxLayout->setObjectName(QStringLiteral("horizontalLayout"));
    boxLayout->setSpacing(0);
    boxLayout->setContentsMargins(0, 0, 0, 0);
    m_cbVideoMute = new SvgCheckBox(m_boxWidget);
    m_cbVideoMute->setObjectName(QStringLiteral("cbVideoMute"));
    m_cbVideoMute->setMinimumHeight(20);
    m_cbVideoMute->setText(tr("入会时关闭摄像头"));
    boxLayout->addWidget(m_cbVideoMute, 0, Qt::AlignLeft);
    m_cbAudioMute = new SvgCheckBox(m_boxWidget);
    m_cbAudioMute->setObjectName(QStringLiteral("cbAudioMute"));
    m_cbAudioMute->setMinimumHeight(20);
    m_cbAudioMute->setText(tr("入会时静音"));
    boxLayout->addWidget(m_cbAudioMute, 0, Qt::AlignRight);
    layout->addWidget(m_boxWidget);
    layout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    m_widgetRegister = new QWidget(this);
    m_widgetRegister->setObjectName(QStringLiteral("widget_register"));
    m_widgetRegister->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_widgetRegister->setMinimumHeight(30);
    auto *registerLayout = new QHBoxLayout(m_widgetRegister);
    registerLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    registerLayout->setSpacing(4);
    registerLayout->setContentsMargins(0, 0, 0, 0);
    auto *labelNoAccount = new QLabel(tr("没有账号？"), m_widgetRegister);
    labelNoAccount->setObjectName(QStringLiteral("labelNoAccount"));
    registerLayout->addWidget(labelNoAccount, 1, Qt::AlignRight);
    m_btnRegister = new QPushButton(tr("立即注册"), m_widgetRegister);
    m_btnRegister->setObjectName(QStringLiteral("btnRegister"));
    registerLayout->addWidget(m_btnRegister, 1, Qt::AlignLeft);
    layout->addWidget(m_widgetRegister);

    // A QWidget subclass does not paint a style sheet background by itself; this attribute turns
    // that on.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_join_meeting.qss")));
    // Comes last because initUI and initConnections dereference the controls created above. A
    // virtual call made during this constructor reaches this class's overrides, not those of a
    // class derived from it.
    initialize();
}

void OvJoinMeetingWidget::initUI()
{
    m_backTitleBar->setTitle(tr("加入会议"));
    m_inputNumber->setPlaceholderText(tr("请输入终端号/会议号"));
    m_inputName->setPlaceholderText(tr("会议显示的名字"));
    m_btnRegister->setCursor(Qt::PointingHandCursor);
    // The validator limits what can be typed to the shared account pattern; the page is its parent
    // and deletes it.
    m_inputNumber->setValidator(new QRegExpValidator(QRegExp(accountInputPattern()), this));
    if (isPrivateBuild())
        m_widgetRegister->hide();
    // Both fields start empty, so the button starts disabled, the state updateJoinButton would
    // give.
    m_btnJoin->setEnabled(false);
    m_inputNumber->inputEdit()->setFocus();
}

void OvJoinMeetingWidget::initConnections()
{
    connect(m_backTitleBar, &OvLoginBackTitleBar::sigBackClicked, this,
            &OvJoinMeetingWidget::_handleBackClicked);
    connect(m_btnJoin, &QPushButton::clicked, this, &OvJoinMeetingWidget::_handleJoinMeetingClicked);
    connect(m_btnRegister, &QPushButton::clicked, this, [this] { emit sigNavigation(Navigator_Register); });
    connect(m_inputName, &OvLineEdit::sigTextChanged, this, &OvJoinMeetingWidget::_handleNameTextChanged);
    connect(m_inputNumber, &OvLineEdit::sigTextChanged, this, &OvJoinMeetingWidget::_handleNumberTextChanged);
    // Leaving the name field, not each keystroke, is what can trigger the name check.
    connect(m_inputName, &OvLineEdit::sigEditStateChanged, this,
            &OvJoinMeetingWidget::_handleTextEditStateChanged);
}

void OvJoinMeetingWidget::cloudConfigKeys(QStringList &keys)
{
    keys << QStringLiteral("allowRegisterAccount") << QStringLiteral("showAudioSettings")
         << QStringLiteral("showVideoSettings") << QStringLiteral("audioMuteDefault")
         << QStringLiteral("videoMuteDefault");
}

// Applies only the keys present in the map; a control whose key is absent keeps its state. The
// branches touch separate properties, so the map's key order has no effect on the result.
void OvJoinMeetingWidget::onCloudConfigChanged(QMap<QString, QString> config)
{
    // The cast relies on the constructor giving m_boxWidget a QHBoxLayout; change both together.
    auto *boxLayout = static_cast<QHBoxLayout *>(m_boxWidget->layout());
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        const bool on = isTrue(it.value());
        if (it.key() == QLatin1String("allowRegisterAccount")) {
            m_widgetRegister->setVisible(on);
        } else if (it.key() == QLatin1String("showVideoSettings")) {
            m_cbVideoMute->setVisible(on);
            // With the video box hidden, the audio box moves to the left edge instead of standing
            // alone at the right.
            boxLayout->setAlignment(m_cbAudioMute, on ? Qt::AlignRight : Qt::AlignLeft);
        } else if (it.key() == QLatin1String("showAudioSettings")) {
            m_cbAudioMute->setVisible(on);
        } else if (it.key() == QLatin1String("audioMuteDefault")) {
            m_cbAudioMute->setChecked(on);
        } else if (it.key() == QLatin1String("videoMuteDefault")) {
            m_cbVideoMute->setChecked(on);
        }
    }
}

// The type decides what a click on the join button does, and it also gates the check outcome, so a
// change while a check is pending makes that outcome be dropped unless the type is common again.
// The join-only type has no page to go back to, hence no back button.
void OvJoinMeetingWidget::setJoinType(OvJoinType type)
{
    m_joinType = type;
    m_backTitleBar->setBackButtonVisible(type != JoinType_OnlyJoin);
}

// Fills the page from a prepared join and keeps the whole record, because the password has no
// control here and is read from m_joinInfo on the click. The number is always replaced, even by an
// empty one.
void OvJoinMeetingWidget::setJoinMeetingInfo(const OvJoinMeetingInfo &info)
{
    m_joinInfo = info;
    m_inputNumber->setText(info.number);
    // The mute flags can only tick a box, never untick it. If audioMuteDefault has ticked the
    // audio box and microphoneOff is false, the box stays ticked.
    if (info.cameraOff)
        m_cbVideoMute->setChecked(true);
    if (info.microphoneOff)
        m_cbAudioMute->setChecked(true);
    // A record without a name leaves the name already in the field, for example one set through
    // setDisplayName.
    if (!info.displayName.isEmpty())
        m_inputName->setText(info.displayName);
    updateJoinButton();
}

void OvJoinMeetingWidget::setDisplayName(const QString &name)
{
    m_inputName->setText(name);
}

// Reads the controls as they stand now. Only these four members are set; the password and
// fromJoinPage keep their defaults, and the click handler adds them where its join type needs
// them.
OvJoinMeetingInfo OvJoinMeetingWidget::joinInfoFromControls() const
{
    OvJoinMeetingInfo info;
    info.number = m_inputNumber->text();
    info.displayName = m_inputName->text();
    info.cameraOff = m_cbVideoMute->isChecked();
    info.microphoneOff = m_cbAudioMute->isChecked();
    return info;
}

void OvJoinMeetingWidget::_handleBackClicked()
{
    emit sigNavigationBack();
}

void OvJoinMeetingWidget::_handleJoinMeetingClicked()
{
    OvJoinMeetingInfo info = joinInfoFromControls();
    switch (m_joinType) {
    case JoinType_Common:
        // The name travels with this check, so the pending edit mark is dropped; leaving the field
        // later sends no second name check unless the text changes again.
        m_nameEdited = false;
        // Set before the signal, since a directly connected receiver may deliver the outcome
        // before emit returns.
        m_checkAwaited = true;
        emit sigCheckJoinMeetingInfo(info);
        break;
    case JoinType_OnlyJoin:
        // Marks the record as coming from this page; this route runs no check and goes straight on
        // to the meeting.
        info.fromJoinPage = true;
        emit sigNavigation(Navigator_MeetingByJoin, QVariant::fromValue(info));
        break;
    case JoinType_Scheme:
        // The link's password belongs to the link's meeting only.
        if (info.number == m_joinInfo.number)
            info.password = m_joinInfo.password;
        emit sigStartJoinMeetingByScheme(info);
        break;
    }
}

// The presenter's check passes every name (a refused name comes back through the name check), so only a
// passed check of this page's own request is acted on here.
void OvJoinMeetingWidget::onCheckJoinMeetingInfoResult(const OvNavigatorResult &outcome)
{
    // The mark is taken and cleared before any test, so one request accepts at most one outcome. A
    // refused outcome uses it up too, and the user has to click again.
    const bool awaited = m_checkAwaited;
    m_checkAwaited = false;
    if (!awaited || !outcome.valid || m_joinType != JoinType_Common)
        return;
    emit sigNavigation(Navigator_JoinMeeting_Verify, QVariant::fromValue(joinInfoFromControls()));
}

void OvJoinMeetingWidget::updateJoinButton()
{
    // The one rule for the button: both fields hold text. It has to be called after anything that
    // may change either field.
    m_btnJoin->setEnabled(!m_inputNumber->text().isEmpty() && !m_inputName->text().isEmpty());
}

void OvJoinMeetingWidget::clearError()
{
    showError(QString(), Error_None);
}

void OvJoinMeetingWidget::_handleNumberTextChanged(const QString &)
{
    updateJoinButton();
    clearError();
}

void OvJoinMeetingWidget::_handleNameTextChanged(const QString &)
{
    updateJoinButton();
    clearError();
    // Set on every change of the text; _handleTextEditStateChanged and the common join clear it.
    m_nameEdited = true;
}

// Runs when editing starts or ends and acts only on an end that follows a change. Entering and
// leaving the field untouched sends nothing, and an emptied name clears the mark without asking
// for a check.
void OvJoinMeetingWidget::_handleTextEditStateChanged(bool editing)
{
    if (editing || !m_nameEdited)
        return;
    const QString name = m_inputName->text();
    if (!name.isEmpty())
        emit sigJoinMeetingDisplayNameChanged(name, ErrorType_Name);
    m_nameEdited = false;
}

// An empty message clears the line whatever the type is. An external id error does not use the
// label: it shows a fixed text in place of the given message and ends the program through
// showMessageAndQuit.
void OvJoinMeetingWidget::showError(const QString &message, OvNavigatorErrorType type)
{
    if (message.isEmpty()) {
        // clearError runs on each text change, so an already empty label returns early and skips
        // the resize.
        if (m_errorTips->text().isEmpty())
            return;
        m_errorTips->clear();
    } else if (type == ErrorType_ExternalId) {
        m_errorTips->clear();
        showMessageAndQuit(tr("externalId参数错误，请检查参数是否正确！"));
    } else {
        m_errorTips->setText(wrapTextForWidget(m_errorTips, message, false));
    }
    m_errorTips->adjustSize();
}

// The argument is ignored: arriving and leaving both clear an old error and recompute the button,
// while the typed fields stay.
void OvJoinMeetingWidget::onActiveChanged(bool)
{
    updateJoinButton();
    clearError();
}

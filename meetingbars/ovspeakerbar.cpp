/*
 * Shows who is speaking in a small frameless bar that docks at the meeting window's top right
 * corner. Speaker reports come from the presenter, call and media state from dataProvider(), and
 * geometry from the meeting window's events seen in eventFilter(). m_position holds the docking
 * spot even while the bar is hidden or dragged away, and m_userMoved decides whether the bar
 * follows it. m_hiddenByMinimize records a hide caused by minimising or by hold until showBar()
 * clears it. Icons are refreshed only while the bar is visible, so showBar() refreshes them after
 * showing.
 */
#include "ovspeakerbar.h"

#include "handupdialog.h"
#include "meetingbarsresources.h"
#include "ovspeakerbarpresenter.h"

#include <audiomanager.h>
#include <cachekeys.h>
#include <imagebutton.h>
#include <imeetingcontroller.h>
#include <logging.h>
#include <modalrun.h>
#include <ovbubblewidget.h>
#include <ovcache.h>
#include <ovcombinemovewindowevent.h>
#include <ovframelessdefs.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <quickapplication.h>
#include <uidelay.h>
#include <videocapturemanager.h>

#include <QDateTime>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kBarWidth = 240;
constexpr int kBarMaxWidth = 255;
constexpr int kBarHeight = 36;
constexpr int kNamesWidth = 110;
// Each report starts a timer of 2000 ms, and the names go only if the last report is at least 1900
// ms old. Qt's default coarse timer may fire up to 5% early, here 100 ms, which the gap between
// the two values absorbs.
constexpr int kNamesClearDelayMs = 2000;
constexpr int kNamesQuietMs = 1900;
constexpr int kCallStateHidingBar = 6;

// Null means the system clock. The pointer is shared by all bars of the process.
qint64 (*speakerBarClock)() = nullptr;

qint64 speakerBarNow()
{
    return speakerBarClock ? speakerBarClock() : QDateTime::currentMSecsSinceEpoch();
}

const char *const kSpeakerButtonStyle =
    "QPushButton{background:rgba(255, 255, 255, 0.08);border-radius:3px;}"
    "QPushButton:hover{background:rgba(255, 255, 255, 0.16);border-radius:3px;}"
    "QPushButton:pressed{background:rgba(255, 255, 255, 0.16);border-radius:3px;}";
const char *const kSpeakerLabelStyle = " font-size: 12px; font-weight: 400; color: rgb(255, 255, 255, 0.9); ";

ImageButton *speakerBarButton(QWidget *parent, const char *name, int iconSide)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(24, 24);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setIconSize(QSize(iconSide, iconSide));
    button->setStyleSheet(QLatin1String(kSpeakerButtonStyle));
    return button;
}

} // namespace

void OvSpeakerBar::setClock(qint64 (*clock)())
{
    speakerBarClock = clock;
}

// The form has to exist before setNames() and the connections, which use its labels and buttons.
// The bar starts hidden and appears only through showBar().
OvSpeakerBar::OvSpeakerBar(IMeetingController *controller, QWidget *parent, RookSdkAdaptor *adaptor)
    : BaseFramelessWidget(parent)
    , OvAbsLayoutWindow(controller)
    , m_presenter(new OvSpeakerBarPresenter(adaptor, this))
{
    // On top of the meeting window as its transient, which the window manager keeps above it: a bar above
    // every window would also cover the client's own dialogs opened over the meeting, like its settings.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    setObjectName(QStringLiteral("OvSpeakerBar"));
    setFramelessAttribute(OvFL::Effect, false);
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    // The frameless layer fills the window first: in the bar's own colour, so no light corner shows.
    setBackgroundColor(QColor(32, 33, 35));
    buildForm();
    // The whole bar drags.
    setTitleBar(this, false);
    setNames(tr("无"));

    connect(m_micButton, &QPushButton::clicked, this, &OvSpeakerBar::_onRefreshVoice);
    connect(m_cameraButton, &QPushButton::clicked, this, &OvSpeakerBar::_onRefreshCamera);
    // Hovering changes the icon as well as the hint, so the state is kept for the refreshes that
    // follow.
    connect(m_micButton, &ImageButton::sigHoverChanged, this, [this](bool hovered) {
        m_micHovered = hovered;
        refreshMicIcon();
    });
    // Enter and Leave on the two buttons open and close their hints in eventFilter().
    m_micButton->installEventFilter(this);
    m_cameraButton->installEventFilter(this);
    connect(m_presenter, &OvSpeakerBarPresenter::speakersChanged, this, &OvSpeakerBar::onSpeakerChanged);
    connect(this, &QObject::destroyed, [this]() { QuickApplication::UnsubscribeEvent(this); });
    // The event names pair with the slots on_sigSpeakerToolbar and on_sigAcceptCall; event()
    // offers each incoming event to the dispatcher first.
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigSpeakerToolbar"), -1);
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigAcceptCall"), -1);
    hide();
}

// The hint bubbles are not created as children of the bar, so Qt would not delete them with it.
OvSpeakerBar::~OvSpeakerBar()
{
    closeHint(m_cameraHint);
    closeHint(m_micHint);
}

void OvSpeakerBar::buildForm()
{
    resize(kBarWidth, kBarHeight);
    setMinimumSize(kBarWidth, kBarHeight);
    setMaximumSize(kBarMaxWidth, kBarHeight);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_trueWidget = new QWidget(this);
    m_trueWidget->setObjectName(QStringLiteral("trueWidget"));
    outer->addWidget(m_trueWidget);
    auto *row = new QHBoxLayout(m_trueWidget);
    row->setSpacing(8);
    row->setContentsMargins(5, 0, 5, 0);

    auto *buttons = new QWidget(m_trueWidget);
    buttons->setObjectName(QStringLiteral("widget_button"));
    // 5 pixels of margin, two buttons of 24 and a gap of 4 make exactly 57; a change to any of
    // them needs a new width here.
    buttons->setFixedWidth(57);
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setSpacing(4);
    buttonRow->setContentsMargins(5, 0, 0, 0);
    m_micButton = speakerBarButton(buttons, "bt_mic", 20);
    m_cameraButton = speakerBarButton(buttons, "bt_camera", 24);
    buttonRow->addWidget(m_micButton);
    buttonRow->addWidget(m_cameraButton);
    row->addWidget(buttons);

    auto *names = new QWidget(m_trueWidget);
    names->setObjectName(QStringLiteral("widget_name"));
    auto *nameRow = new QHBoxLayout(names);
    nameRow->setSpacing(0);
    nameRow->setContentsMargins(0, 0, 0, 0);
    m_label = new QLabel(tr("正在讲话："), names);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setStyleSheet(QLatin1String(kSpeakerLabelStyle));
    // Names come from other participants: never read as markup.
    m_nameLabel = new QLabel(names);
    m_nameLabel->setObjectName(QStringLiteral("label_name"));
    m_nameLabel->setTextFormat(Qt::PlainText);
    m_nameLabel->setFixedWidth(kNamesWidth);
    m_nameLabel->setStyleSheet(QLatin1String(kSpeakerLabelStyle));
    nameRow->addWidget(m_label);
    nameRow->addWidget(m_nameLabel);
    row->addWidget(names);
    // In the labels' 12-pixel font "正在讲话：" and the names need a few pixels more than 240: the bar takes
    // its row's width, so the names end inside it.
    ensurePolished();
    // Without the "正在讲话：" label the row takes 5 + 57 + 8 + 110 + 5 = 185 pixels. A label of up to
    // 55 therefore fits in 240, a wider one stretches the bar, and past 70 the limit of 255 holds.
    resize(qBound(kBarWidth, sizeHint().width(), kBarMaxWidth), kBarHeight);
}

int OvSpeakerBar::windowKind() const
{
    return WindowKind_SpeakerBar;
}

QString OvSpeakerBar::speakerText() const
{
    return m_nameLabel->text();
}

// Shown by default when the cache holds no value. It is read on each call, so a changed setting
// counts from the next event that asks.
bool OvSpeakerBar::settingOn() const
{
    return OvCache::instance()->getBool(cacheKeyShowSpeakerName(), true);
}

void OvSpeakerBar::showBar()
{
    // In this call state the bar stays as it is, and m_hiddenByMinimize is kept too.
    if (dataProvider()->callStateInfo().state.callState == kCallStateHidingBar)
        return;
    m_hiddenByMinimize = false;
    if (isHidden() && m_meetingWindow && m_meetingWindow->windowHandle()) {
        // windowHandle() is null until the native window exists, so create() comes first. The
        // transient parent is set before show(), so the bar is already tied to the meeting window
        // when it is mapped.
        create();
        windowHandle()->setTransientParent(m_meetingWindow->windowHandle());
    }
    show();
    // Both refreshes return early on a hidden bar, so they must follow show() to catch up with
    // changes missed meanwhile.
    refreshCameraIcon();
    refreshMicIcon();
}

// Docks the bar again and ends a user's drag: from here on it follows the meeting window until the
// next drag.
void OvSpeakerBar::moveToPosition()
{
    m_userMoved = false;
    move(m_position);
}

void OvSpeakerBar::setNames(const QString &text)
{
    // Elided in the font the label is drawn in, its style sheet's.
    m_nameLabel->ensurePolished();
    m_nameLabel->setText(QFontMetrics(m_nameLabel->font()).elidedText(text, Qt::ElideRight, kNamesWidth));
}

// A restore brings the bar back only if the setting is on and the call is not on hold. It does not
// dock the bar again, so a dragged one returns where it was.
void OvSpeakerBar::onWindowEvent(int event)
{
    if (event == WindowEvent_Minimized) {
        m_hiddenByMinimize = true;
        hide();
    } else if (event == WindowEvent_Restored) {
        if (settingOn() && !dataProvider()->callStateInfo().state.onHold)
            showBar();
    }
}

// A call state event can show, hide or dock the bar; management and media events update the local
// name and the muted state. These go on to refresh both icons, while energy and audio events touch
// the microphone icon alone.
void OvSpeakerBar::onDataChanged(int event)
{
    switch (event) {
    case DataEvent_ConfState: {
        const RookSDK::OvCallStateInfo state = dataProvider()->callStateInfo().state;
        if (state.callState == 0) {
            if (state.onHold) {
                // Hold uses the same flag as minimising, so a toolbar event does not bring the bar
                // back during hold.
                m_hiddenByMinimize = true;
                hide();
            } else if (settingOn()) {
                setNames(tr("无"));
                showBar();
                moveToPosition();
            }
        } else if (state.callState == 1) {
            // An ended call has no speakers to name.
            hide();
        }
        break;
    }
    case DataEvent_ConfMgmt:
    case DataEvent_LocalMediaState:
        // Kept for speakerBarNames(), which falls back to it when the local user's own entry has
        // no name.
        m_localName = QString::fromUtf8(dataProvider()->localVideoInfo().displayName.c_str());
        m_speakerMuted =
            QByteArray(dataProvider()->callInfo().confMgmt.mgmt.muteSpk.c_str()) == QByteArrayLiteral("on");
        // While the speaker is muted, onSpeakerChanged() drops the reports, so the last names
        // would otherwise stay until their timer ran out.
        if (m_speakerMuted)
            setNames(tr("无"));
        break;
    case DataEvent_MicEnergy:
    case DataEvent_AudioState:
        refreshMicIcon();
        return;
    default:
        return;
    }
    refreshCameraIcon();
    refreshMicIcon();
}

void OvSpeakerBar::onSpeakerChanged(const QVector<OvSpeakerEntry> &speakers)
{
    if (m_speakerMuted)
        return;
    setNames(speakerBarNames(speakers, m_presenter->localCallUri(), m_localName));
    m_lastSpeakerTime = speakerBarNow();
    // Each report clears the names after a quiet spell; a later report keeps them.
    auto *shot = new QTimer(this);
    shot->setObjectName(QStringLiteral("speakerExpiry"));
    shot->setSingleShot(true);
    connect(shot, &QTimer::timeout, this, [this, shot] {
        shot->deleteLater();
        // With reports at 0 and 1500 ms, the first timer fires at 2000, finds a report 500 ms old
        // and keeps the names; the second fires at 3500, finds it 2000 ms old and clears them.
        if (speakerBarNow() - m_lastSpeakerTime >= uiDelayMs(kNamesQuietMs))
            setNames(tr("无"));
    });
    shot->start(uiDelayMs(kNamesClearDelayMs));
}

// A disabled camera greys the button and leaves its last icon. A set vm means that the own video
// is off, as the hint in eventFilter() offers to turn it on then.
void OvSpeakerBar::refreshCameraIcon()
{
    if (!isVisible())
        return;
    const bool disabled = dataProvider()->callStateInfo().state.cameraDisabled;
    m_cameraButton->setEnabled(!disabled);
    if (disabled)
        return;
    m_cameraButton->setIcon(dataProvider()->localVideoInfo().vm
                                ? QString::fromLatin1(MeetingBarsResources::openCameraIcon)
                                : QString::fromLatin1(MeetingBarsResources::cameraIcon));
}

void OvSpeakerBar::refreshMicIcon()
{
    if (!isVisible())
        return;
    const OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    m_micButton->setIcon(speakerBarMicIcon(dataProvider()->callInfo().conf.onHold, local.audioMuted,
                                           m_micHovered, local.micEnergy));
}

void OvSpeakerBar::_onRefreshCamera()
{
    if (VideoCaptureManager::instance()->cameraList().isEmpty())
        return;
    // Only a copy is toggled and passed on. The icon follows when a data event reports the new
    // state.
    OvLocalVideoInfo local = dataProvider()->localVideoInfo();
    local.vm = !local.vm;
    videoOperation(local, 2);
}

// The mute flag CMF_Mute comes first, even on hold: the user gets the hand-up hint and the audio
// is left alone. On hold the audio operation runs without looking at the devices, whereas CMF_None
// requires a non-empty device list. CMF_UnMute ends the user's speaking turn instead.
void OvSpeakerBar::_onRefreshVoice()
{
    const OvMeetingCallInfo call = dataProvider()->callInfo();
    const int muteFlag = call.confMgmt.muteFlag;
    const bool inWait = call.conf.onHold;
    logMessage("UI", 2, "Audio: little click _bNeedHandup:%d _inWait:%d muteflag:%d",
               muteFlag == OvMK::CMF_Mute, inWait, muteFlag);
    if (muteFlag == OvMK::CMF_Mute) {
        // The hint runs modally and the bar may be gone when it returns, so no member may be used
        // after this call.
        showHandupHint();
        return;
    }
    if (inWait) {
        controller->audioOperation(true);
    } else if (muteFlag == OvMK::CMF_None) {
        if (!AudioManager::instance()->deviceList(1).isEmpty())
            controller->audioOperation(true);
    } else if (muteFlag == OvMK::CMF_UnMute) {
        m_presenter->sendSpeakingEnd();
    }
}

void OvSpeakerBar::showHandupHint()
{
    // The bar may be released while the hint runs: nothing of the bar is touched afterwards.
    auto *hint = new HandupDialog(nullptr);
    const QRect bar = geometry();
    // Right edges aligned and centred vertically on the bar: for a bar at x 1000 that is 240 wide,
    // a hint of 200 goes to x 1040.
    hint->move(bar.x() + bar.width() - hint->width(), bar.y() + bar.height() / 2 - hint->height() / 2);
    ModalRun::exec(hint);
    delete hint;
}

// The setting decides between showing and hiding. The argument only ends the call early for a bar
// already on screen, so a dragged one keeps its place. While m_hiddenByMinimize is set, the bar is
// docked but not shown.
void OvSpeakerBar::on_sigSpeakerToolbar(bool show)
{
    if (!m_hiddenByMinimize && show && !isHidden())
        return;
    if (settingOn()) {
        moveToPosition();
        if (!m_hiddenByMinimize)
            showBar();
    } else {
        hide();
    }
}

void OvSpeakerBar::on_sigAcceptCall(bool flag)
{
    if (!settingOn() || !flag)
        return;
    setNames(tr("无"));
    showBar();
    moveToPosition();
}

// Deletion is deferred to the event loop, so a release made from within one of the bar's own
// handlers can still return through it.
void OvSpeakerBar::release()
{
    close();
    deleteLater();
}

void OvSpeakerBar::showHint(QPointer<OvBubbleWidget> &hint, QWidget *button, const QString &text)
{
    if (!hint) {
        hint = new OvBubbleWidget(text, nullptr, 0, true);
        hint->setContentsMargins(12, 8, 12, 8);
    }
    hint->setText(text, false);
    // The size must be settled before the move, which centres the hint over the button and lets it
    // overlap the button's top by 4 pixels. For a button at x 100 that is 24 wide, a hint of 80
    // goes to x 72.
    hint->adjustSize();
    const QPoint origin = button->mapToGlobal(QPoint(0, 0));
    hint->move(origin.x() + button->width() / 2 - hint->width() / 2, origin.y() - hint->height() + 4);
    hint->show();
}

// Takes the member itself by reference and clears it, so the next hover builds a new bubble. A
// bubble already destroyed has reset the QPointer, and nothing is done.
void OvSpeakerBar::closeHint(QPointer<OvBubbleWidget> &hint)
{
    if (!hint)
        return;
    hint->close();
    hint->deleteLater();
    hint = nullptr;
}

// Serves two kinds of watched objects: the bar's buttons, for their hints, and a top-level window,
// taken as the meeting window to dock to. Events are passed on to the base class in either case.
bool OvSpeakerBar::eventFilter(QObject *watched, QEvent *event)
{
    const int type = event->type();
    if (watched == m_cameraButton || watched == m_micButton) {
        const bool camera = watched == m_cameraButton;
        if (type == QEvent::Enter) {
            const OvLocalVideoInfo local = dataProvider()->localVideoInfo();
            if (camera)
                showHint(m_cameraHint, m_cameraButton,
                         local.vm ? tr("开启自己的视频") : tr("关闭自己的视频"));
            else
                showHint(m_micHint, m_micButton, local.audioMuted ? tr("将自己取消静音") : tr("将自己静音"));
        } else if (type == QEvent::Leave) {
            closeHint(camera ? m_cameraHint : m_micHint);
        }
        return BaseFramelessWidget::eventFilter(watched, event);
    }
    auto *meeting = qobject_cast<QWidget *>(watched);
    if (meeting && meeting->isWindow()) {
        m_meetingWindow = meeting;
        QPoint next = m_position;
        if ((type == QEvent::Move || type == QEvent::Resize) && !m_followsFullScreen) {
            // A window at (100, 50) that is 1000 wide and a bar of 240 give x = 100 + 999 - 12 -
            // 240 = 847 and y = 96. In full screen or maximised state this is skipped, since the
            // screen's geometry and other offsets apply there.
            const QRect g = meeting->geometry();
            next = QPoint(g.x() + g.width() - 1, g.y()) + QPoint(-12 - width(), 46);
        } else if (type == OvCombineMoveWindowEvent::EventType) {
            // The position comes from the event and not from the window's geometry; the cast is
            // valid because the type was just compared.
            const QPoint p = static_cast<OvCombineMoveWindowEvent *>(event)->point();
            next = QPoint(p.x() + meeting->width() - width() - 12, p.y() + 46);
        } else if (type == OvFramelessEvent::Maximized || type == OvFramelessEvent::FullScreen) {
            m_followsFullScreen = true;
            if (QScreen *screen = meeting->screen()) {
                const QRect g = screen->geometry();
                next = QPoint(g.x() + g.width() - 1, g.y()) + QPoint(-6 - width(), 40);
            }
        } else if (type == OvFramelessEvent::Normal) {
            // Sets no position itself; the next move or resize event docks the bar to the window
            // again.
            m_followsFullScreen = false;
        }
        if (next != m_position) {
            // Recorded even after a drag, so moveToPosition() later docks to the window's current
            // place and not to an old one.
            m_position = next;
            if (!m_userMoved)
                move(m_position);
        }
    }
    return BaseFramelessWidget::eventFilter(watched, event);
}

bool OvSpeakerBar::event(QEvent *event)
{
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    // Marked before the base class handles the move, so a drag counts as the user's even if the
    // base class consumes the event.
    if (event->type() == QEvent::MouseMove)
        m_userMoved = true;
    return BaseFramelessWidget::event(event);
}

void OvSpeakerBar::mouseMoveEvent(QMouseEvent *event)
{
    m_userMoved = true;
    BaseFramelessWidget::mouseMoveEvent(event);
}

void OvSpeakerBar::paintEvent(QPaintEvent *event)
{
    BaseFramelessWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(255, 255, 255, 36), 1));
    painter.setBrush(QColor(32, 33, 35));
    // A pen of 1 pixel is centred on its path; the inset of half a pixel puts the line on whole
    // pixels and keeps it inside the window.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

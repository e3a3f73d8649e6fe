/*
 * Builds the bar shown at the top of the shared screen and turns its button clicks into numbered
 * eventReport signals. Each button has a kind that is a power of two; buttonForKind finds the
 * button for the setters, and onButtonClick maps a click's kind and state to the number reported.
 * The bar collapses through _hide when a countdown ends and reopens through _show when the pointer
 * enters it or the information strip. With widget composition the strip is a child and the
 * container jumps between two positions; without it the strip is a separate window and both are
 * animated. The first showEvent measures the sizes that _show, _hide and the pinning of the strip
 * rely on, so it has to run before them.
 */
#include "sharetoolbar.h"

#include "meetingbarsresources.h"
#include "sharetoolbarmeetinginfoprovider.h"
#include "sharetoolbarpanels.h"

#include <imagebutton.h>
#include <logging.h>
#include <ovbubblewidget.h>
#include <ovsysteminfo.h>
#include <ovuicompat.h>
#include <quickapplication.h>
#include <recordmanager.h>
#include <recordview.h>
#include <svglabel.h>
#include <uidelay.h>
#include <windowsystem.h>
#include <windowutils.h>

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {

// Passed through uiDelayMs before it reaches the timer, so the real interval is whatever that
// function returns.
constexpr int kHideDelayMs = 5000;
// Pixels left on screen while collapsed: with composition as the container's bottom edge, without
// it as the height of the separate strip window.
constexpr int kCollapsedStrip = 7;
// Height of the row of buttons, and of the whole window when there is no composition.
constexpr int kOptionHeight = 62;

// One button of the bar. The bit gives both the object name and the kind: bit 11 makes
// "toolbarButton_11" and kind 1 << 11 = 2048.
struct ButtonSpec
{
    int bit;
    int minimumWidth;
};

// Left to right; the separators stand before new share and end share.
constexpr ButtonSpec kButtons[] = {{6, 52}, {5, 70}, {4, 52}, {2, 76}, {11, 52},
                                   {0, 52}, {3, 52}, {8, 52}, {1, 52}, {9, 52}};

QLabel *separator(QWidget *parent, const QString &name)
{
    auto *line = new QLabel(parent);
    line->setObjectName(name);
    line->setFixedWidth(1);
    line->setMinimumHeight(32);
    return line;
}

// Tells which kinds stay visible on a restricted bar. Of the buttons in kButtons this drops 16, 32
// and 64, that is recording, camera and microphone.
bool restrictedKeepsKind(int kind)
{
    switch (kind) {
    case 1:
    case 2:
    case 4:
    case 5:
    case 8:
    case 256:
    case 257:
    case 512:
    case 2048:
        return true;
    default:
        return false;
    }
}

} // namespace

// The form has to be built first, since the style sheet, the strip and the button loop all work on
// its widgets. The composition flag is read once here and decides for the object's whole life
// which of the two layouts is used.
ShareToolbar::ShareToolbar(QWidget *parent, const QString &screenName, bool restricted, int shareButtonsMode,
                           bool recording)
    : QWidget(parent)
    , m_screenName(screenName)
    , m_hasCompose(OvHDPIScaling::isWidgetCompositionEnabled())
{
    setObjectName(QStringLiteral("ShareToolbar"));
    // Qt needs the type registered by name before a signal can carry it through a queued
    // connection.
    qRegisterMetaType<ShareEvent>("ShareEvent");
    buildForm();
    m_recordView = std::make_shared<RecordView>(true, this);
    setWindowFlags(Qt::SubWindow | Qt::BypassWindowManagerHint | Qt::FramelessWindowHint |
                   Qt::WindowSystemMenuHint | Qt::WindowStaysOnTopHint);
    setMouseTracking(true);
    m_content->setStyleSheet(
        readStyleSheetFile(QString::fromLatin1(MeetingBarsResources::shareToolBarStyleSheet)));
    placeOnScreen();

    // Starts without a parent. With composition it becomes a child inside m_infoContainer;
    // otherwise it stays a window of its own, which placeBelow puts under the bar and the
    // destructor has to delete.
    m_infoWidget = new ShareToolbarInfoWidget(nullptr);
    if (m_hasCompose) {
        setAttribute(Qt::WA_TranslucentBackground);
        m_infoWidget->setParent(this);
        m_infoWidget->setWindowFlags(Qt::Widget);
        m_infoContainer->show();
        m_infoContainer->layout()->addWidget(m_infoWidget);
    } else {
        // Without translucency a margin or a rounded corner would show as an opaque patch, so the
        // window shrinks to the option row with square corners.
        m_content->layout()->setContentsMargins(0, 0, 0, 0);
        resize(width(), kOptionHeight);
        m_optionContainer->setStyleSheet(QStringLiteral("border-radius:0px"));
        m_infoContainer->hide();
        m_infoWidget->placeBelow(this);
    }
    startHideTimer();

    for (ShareToolbarButton *button : m_buttonWidget->findChildren<ShareToolbarButton *>()) {
        // The kind is read back from the object name given in buildForm: "toolbarButton_8" gives 1
        // << 8 = 256. Renaming the buttons breaks this and buttonForKind alike.
        const int kind = 1 << button->objectName().section(QLatin1Char('_'), -1).toInt();
        if (!OvHDPIScaling::isWMCompositionEnable() && kind == 2) {
            button->hide();
            button->setKind(2, 0);
            button->setVisualState(0);
        } else {
            button->setVisible(!restricted || restrictedKeepsKind(kind));
        }
        if (kind == 16) {
            button->setKind(16, recording ? 1 : 0);
            button->setVisualState(recording ? 2 : 0);
        } else {
            button->setKind(kind, 0);
            button->setVisualState(0);
        }
        connect(button, &ShareToolbarButton::click, this, &ShareToolbar::onButtonClick);
    }
    // Has to follow the loop, which makes kind 256 visible even on a restricted bar and would undo
    // a mode that hides it.
    setShareKind(shareButtonsMode);
    m_infoWidget->setNetworkLevel(4);
    connect(findChild<ImageButton *>(QStringLiteral("collapseBtn")), &ImageButton::clicked, this,
            &ShareToolbar::_hide);
}

// The application filter is removed before the popups close, so the events from closing them do
// not come back through eventFilter. The more panel has no parent, and neither has the strip
// without composition, so Qt's parent ownership would not free them.
ShareToolbar::~ShareToolbar()
{
    QuickApplication::UnsubscribeEvent(this);
    qApp->removeEventFilter(this);
    if (m_hideTimer)
        m_hideTimer->stop();
    if (m_morePanel) {
        m_morePanel->close();
        m_morePanel->deleteLater();
    }
    if (m_tipBubble) {
        m_tipBubble->close();
        m_tipBubble->deleteLater();
    }
    if (m_infoWidget && !m_hasCompose)
        m_infoWidget->deleteLater();
}

// Creates the widget tree: content, container, then the option row above the information
// container. The object names are part of the contract, because the constructor, buttonForKind and
// the style rules look widgets up by them.
void ShareToolbar::buildForm()
{
    resize(760, 90);
    auto *outer = new QHBoxLayout(this);
    outer->setSpacing(0);
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("contentWidget"));
    outer->addWidget(m_content, 0, Qt::AlignHCenter);
    auto *contentLayout = new QHBoxLayout(m_content);
    contentLayout->setSpacing(0);
    m_container = new QWidget(m_content);
    m_container->setObjectName(QStringLiteral("shareToolbarContainer"));
    contentLayout->addWidget(m_container);
    auto *containerLayout = new QVBoxLayout(m_container);
    containerLayout->setSpacing(0);
    // No bottom margin: the strip left on screen while collapsed is the information container's edge,
    // not transparent margin.
    QMargins margins = containerLayout->contentsMargins();
    margins.setBottom(0);
    containerLayout->setContentsMargins(margins);

    m_optionContainer = new QWidget(m_container);
    m_optionContainer->setObjectName(QStringLiteral("shareToolbarOptionContainer"));
    m_optionContainer->setFixedHeight(kOptionHeight);
    m_optionContainer->setCursor(Qt::ArrowCursor);
    auto *optionLayout = new QHBoxLayout(m_optionContainer);
    optionLayout->setSpacing(12);
    m_buttonWidget = new QWidget(m_optionContainer);
    m_buttonWidget->setObjectName(QStringLiteral("toolbarButtonWidget"));
    auto *buttons = new QHBoxLayout(m_buttonWidget);
    buttons->setSpacing(12);
    buttons->setContentsMargins(0, 0, 0, 0);
    for (const ButtonSpec &spec : kButtons) {
        // The separator is added just before its button, so line_1 stands left of bit 3 and line_2
        // left of bit 9. Reordering kButtons moves the lines along with those buttons.
        if (spec.bit == 3)
            buttons->addWidget(separator(m_buttonWidget, QStringLiteral("line_1")));
        if (spec.bit == 9)
            buttons->addWidget(separator(m_buttonWidget, QStringLiteral("line_2")));
        auto *button = new ShareToolbarButton(m_buttonWidget);
        button->setObjectName(QStringLiteral("toolbarButton_%1").arg(spec.bit));
        button->setMinimumSize(spec.minimumWidth, 46);
        buttons->addWidget(button);
    }
    optionLayout->addWidget(m_buttonWidget);
    auto *collapse = new QWidget(m_optionContainer);
    collapse->setObjectName(QStringLiteral("collapseWidget"));
    collapse->setMinimumWidth(20);
    auto *collapseLayout = new QHBoxLayout(collapse);
    collapseLayout->setSpacing(0);
    collapseLayout->setContentsMargins(0, 0, 0, 0);
    auto *collapseButton = new ImageButton(collapse);
    collapseButton->setObjectName(QStringLiteral("collapseBtn"));
    collapseButton->setFixedWidth(20);
    collapseButton->setMinimumHeight(42);
    collapseButton->setCursor(Qt::PointingHandCursor);
    collapseButton->setIconSize(QSize(20, 42));
    collapseButton->setAccessibleName(tr("收起"));
    collapseLayout->addWidget(collapseButton, 0, Qt::AlignVCenter);
    optionLayout->addWidget(collapse);
    containerLayout->addWidget(m_optionContainer);

    m_infoContainer = new QWidget(m_container);
    m_infoContainer->setObjectName(QStringLiteral("shareToolbarInfoContainer"));
    m_infoContainer->setMinimumSize(220, 28);
    auto *infoLayout = new QHBoxLayout(m_infoContainer);
    infoLayout->setContentsMargins(0, 0, 0, 0);
    containerLayout->addWidget(m_infoContainer, 0, Qt::AlignHCenter);
}

// Takes the whole part of log2, so a kind and the variants just above it reach the same button: 4
// and 5 both give bit 2, 256 and 257 both give bit 8. Kinds 128 to 255 are sent to bit 6. Zero,
// negative kinds and bits without a button, such as 1024, give null, so callers check the result.
ShareToolbarButton *ShareToolbar::buttonForKind(int kind) const
{
    if (kind <= 0)
        return nullptr;
    // The hand-up kinds live on the microphone button.
    const int bit = kind >= 128 && kind < 256 ? 6 : int(std::log2(double(kind)));
    return m_buttonWidget->findChild<ShareToolbarButton *>(QStringLiteral("toolbarButton_%1").arg(bit));
}

// Works through the visual state, 0 or 3, after applying the button's own kind and state again. It
// does not call setEnabled, as setChatButtonEnabled does.
void ShareToolbar::setButtonEnabled(int kind, bool enabled)
{
    ShareToolbarButton *button = buttonForKind(kind);
    if (!button)
        return;
    button->setKind(button->kind(), button->state());
    button->setVisualState(enabled ? 0 : 3);
}

void ShareToolbar::setChatButtonEnabled(bool enabled)
{
    if (ShareToolbarButton *button = buttonForKind(2048)) {
        button->setEnabled(enabled);
        button->setVisualState(enabled ? 0 : 3);
    }
}

void ShareToolbar::setCameraButtonEnabled(bool enabled)
{
    if (ShareToolbarButton *button = buttonForKind(32))
        button->setEnabled(enabled);
}

// The argument is true when the microphone is on: that gives state 0 and visual state 0, while off
// gives 1 and 2. Setting kind 64 also takes the button back from the hand-up kind that
// setHandUpState gives it.
void ShareToolbar::setMicMuted(bool micOn)
{
    if (ShareToolbarButton *button = buttonForKind(64)) {
        button->setKind(64, micOn ? 0 : 1);
        button->setVisualState(micOn ? 0 : 2);
    }
}

// As with the microphone, true means the camera is on and gives state 0. The visual state is 0
// either way, so only the state tells the two apart.
void ShareToolbar::setCameraMuted(bool cameraOn)
{
    if (ShareToolbarButton *button = buttonForKind(32)) {
        button->setKind(32, cameraOn ? 0 : 1);
        button->setVisualState(0);
    }
}

// Looks up kind 128, which is the microphone's button, and turns it into the hand-up button until
// setMicMuted sets kind 64 again.
void ShareToolbar::setHandUpState(int state)
{
    if (ShareToolbarButton *button = buttonForKind(128)) {
        button->setKind(128, state);
        button->setVisualState(0);
    }
}

void ShareToolbar::setMicLevel(int level)
{
    // Collapsed with composition, the container's y is 7 minus its height and so negative; a y
    // above 0 means the bar is still where the layout put it, and it counts as shown. Levels can
    // arrive often, but startHideTimer leaves a running countdown alone, so they do not postpone
    // the collapse.
    if (m_container->y() > 0) {
        m_shown = true;
        startHideTimer();
    }
    if (m_shown) {
        if (ShareToolbarButton *button = buttonForKind(64))
            button->setMicLevel(level);
    }
}

// Does nothing while the record button is switched off. The value is not stored, so
// setRecordButtonVisible(true) does not bring it back and the caller has to set it again.
void ShareToolbar::setRecording(bool recording)
{
    if (!m_recordButtonVisible)
        return;
    if (ShareToolbarButton *button = buttonForKind(16)) {
        button->setKind(16, recording ? 1 : 0);
        button->setVisualState(0);
    }
}

void ShareToolbar::setRecordButtonVisible(bool visible)
{
    m_recordButtonVisible = visible;
    if (ShareToolbarButton *button = buttonForKind(16))
        button->setVisible(visible);
}

// Kinds 4 and 5 both resolve to bit 2, so the lookup by 4 still finds the button after it has
// become kind 5.
void ShareToolbar::setHostButton(bool host)
{
    if (ShareToolbarButton *button = buttonForKind(4)) {
        button->setKind(host ? 5 : 4, 0);
        button->setVisualState(0);
    }
}

void ShareToolbar::setParticipantCount(int count, bool host)
{
    m_participantCount = count;
    if (ShareToolbarButton *button = buttonForKind(4))
        button->updateParticipantsNumber(count);
    setHostButton(host);
}

// The count is kept because showEvent applies it again each time the bar is shown. Negative counts
// become 0 before the cast; -1 would otherwise turn into a huge unsigned number.
void ShareToolbar::setParticipantsBadge(int count)
{
    m_participantsBadge = count;
    adjustSize();
    if (ShareToolbarButton *button = buttonForKind(4))
        button->setBadgeNumber(unsigned(qMax(0, count)));
}

void ShareToolbar::setChatUnreadCount(int count)
{
    if (ShareToolbarButton *button = buttonForKind(2048))
        button->setBadgeNumber(unsigned(qMax(0, count)));
}

void ShareToolbar::setInfoText(const QString &text)
{
    m_infoText = text;
    m_infoWidget->setText(text);
}

void ShareToolbar::setNetworkLevel(int level)
{
    m_infoWidget->setNetworkLevel(level);
}

// The argument is a screen name, matched against QScreen::name() in chosenScreen; a new name moves
// the bar to that screen.
void ShareToolbar::setMeetingTitle(const QString &screenName)
{
    if (screenName == m_screenName)
        return;
    m_screenName = screenName;
    placeOnScreen();
}

// Mode 0 shows both the pause and the annotate button, 1 only annotate, 2 only pause, and other
// values hide both.
void ShareToolbar::setShareKind(int mode)
{
    if (ShareToolbarButton *pause = buttonForKind(256))
        pause->setVisible(mode == 0 || mode == 2);
    if (ShareToolbarButton *annotate = buttonForKind(2))
        annotate->setVisible(mode == 0 || mode == 1);
    placeOnScreen();
}

void ShareToolbar::showSharePaused(bool report)
{
    // togglePauseState flips the flag, so it is first set to the opposite of the wanted result.
    // The bar therefore ends up paused whatever it was before, and calling this twice does not
    // resume.
    m_paused = false;
    togglePauseState(report);
    QTimer::singleShot(uiDelayMs(1000), this, &ShareToolbar::_hide);
}

void ShareToolbar::showShareResumed(bool report)
{
    m_paused = true;
    togglePauseState(report);
    QTimer::singleShot(uiDelayMs(1000), this, &ShareToolbar::_hide);
}

// Flips the flag, then brings the button, the strip and its colour into line with it. With report
// set it emits 256 for a pause and 257 for a resume.
void ShareToolbar::togglePauseState(bool report)
{
    m_paused = !m_paused;
    if (ShareToolbarButton *button = buttonForKind(256)) {
        button->setKind(256, m_paused ? 1 : 0);
        button->setVisualState(0);
    }
    if (report)
        emit eventReport(m_paused ? 256 : 257);
    m_infoWidget->setPaused(m_paused);
    if (m_paused) {
        m_infoContainer->setStyleSheet(QStringLiteral("background-color:#FFF99928"));
        // The pinned position has to change before the move below: eventFilter compares each move
        // of the container with it and would push the container back to the old place. Paused, the
        // strip sits at its layout position; running, one pixel higher.
        m_infoPinnedY = m_infoLayoutY;
    } else {
        m_infoContainer->setStyleSheet(QStringLiteral("background-color:#FF2E3138"));
        m_infoPinnedY = m_infoLayoutY - 1;
    }
    m_infoContainer->move(m_infoContainer->x(), m_infoPinnedY);
}

// Passing true collapses the bar at once and stops the countdown. From then on eventFilter
// consumes mouse moves and presses over the strip instead of passing them to hoverInfo, until
// false is set.
void ShareToolbar::setKeepVisible(bool keep)
{
    m_keepVisible = keep;
    if (keep) {
        dropHideTimer();
        _hide();
    }
}

bool ShareToolbar::isHideTimerRunning() const
{
    return m_hideTimer && m_hideTimer->isActive();
}

// A countdown already running is not restarted: a second call three seconds into a five-second
// countdown still collapses the bar at five. Call dropHideTimer first to begin afresh.
void ShareToolbar::startHideTimer()
{
    if (!m_hideTimer) {
        m_hideTimer = new QTimer(this);
        m_hideTimer->setSingleShot(true);
        m_hideTimer->setInterval(uiDelayMs(kHideDelayMs));
        connect(m_hideTimer, &QTimer::timeout, this, &ShareToolbar::_hide);
    }
    if (!m_hideTimer->isActive())
        m_hideTimer->start();
}

// Deletes the timer as well as stopping it, so the pointer has to be cleared; the next
// startHideTimer builds and connects a new one.
void ShareToolbar::dropHideTimer()
{
    if (!m_hideTimer)
        return;
    m_hideTimer->stop();
    m_hideTimer->deleteLater();
    m_hideTimer = nullptr;
}

// Falls back to the primary screen when no screen has the stored name, for example after it was
// unplugged. The result can be null if the application has no screen at all.
QScreen *ShareToolbar::chosenScreen() const
{
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == m_screenName)
            return screen;
    }
    return QGuiApplication::primaryScreen();
}

void ShareToolbar::placeOnScreen()
{
    m_screen = chosenScreen();
    if (!m_screen)
        return;
    const QRect available = m_screen->availableGeometry();
    // Centres the bar at the top of the available area, clear of a panel docked there. With an
    // area 1920 wide starting at 0 and a bar 760 wide, x is (1920 - 760) / 2 = 580.
    move(available.left() + (available.width() - width()) / 2, available.top());
}

// Moves the bar after the screen's geometry changed. The geometry and the changed flag are read
// now and used a second later, and a further second passes before the bar is shown and repainted.
// Both timers have the toolbar as context, so they do not fire once it is destroyed.
void ShareToolbar::followScreen()
{
    if (!m_screen)
        return;
    m_screen = chosenScreen();
    const QRect geometry = OvUiCompat::screenGeometry(m_screen);
    const bool changed = OvUiCompat::isScreenGeometryChanged(m_screen);
    dropHideTimer();
    QTimer::singleShot(1000, this, [this, geometry, changed] {
        if (!changed)
            return;
        const qreal ratio = m_screen ? m_screen->devicePixelRatio() : 1.0;
        // The size is scaled to native pixels for placeNative: at a ratio of 1.5, a bar 760 wide
        // becomes 1140, and in a geometry 1920 wide it starts 390 from the left.
        const QSize native(qRound(width() * ratio), qRound(height() * ratio));
        const QRect target(geometry.left() + (geometry.width() - native.width()) / 2, geometry.top(),
                           native.width(), native.height());
        WindowSystem::instance()->placeNative(this, target);
        QTimer::singleShot(1000, this, [this] {
            // A collapse may have switched painting off, and _show does not switch it on again.
            setUpdatesEnabled(true);
            dropHideTimer();
            _show();
            repaint();
        });
    });
}

// With composition only the content counts, not the margins of the window around it. Without it
// the strip is a separate window below, so its height is added to the bar's own.
QRect ShareToolbar::occupiedRect() const
{
    if (m_hasCompose)
        return QRect(mapToGlobal(m_content->pos()), m_content->size());
    QRect rect = geometry();
    rect.setHeight(rect.height() + m_infoWidget->height());
    return rect;
}

RecordingContext ShareToolbar::recordingContext()
{
    RecordingContext context;
    ShareToolbarButton *record = buttonForKind(16);
    // The anchor follows the container: fully open its y is 0 and the anchor lies 62 down, while a
    // collapsed container has a negative y that pulls it up. Without a record button the widget is
    // null and the position keeps its default.
    if (record)
        context.anchorPos = QPoint(0, int(float(m_optionContainer->height()) + float(m_container->y())));
    context.anchorWidget = record;
    return context;
}

// Without a provider the answer is yes; only a provider that reports the meeting window as
// minimised refuses.
bool ShareToolbar::isOperationAllowed()
{
    return !(m_provider && m_provider->isMeetingWindowMinimized());
}

// Most kinds are reported as they are. Kind 1 opens or closes the more panel, whose options are
// reported as event numbers themselves, 16 goes to onRecordButton, and 256 reports from within
// togglePauseState.
void ShareToolbar::onButtonClick(STBType kind, STBState state)
{
    switch (kind) {
    case 1: {
        if (!m_morePanel) {
            m_morePanel = new ShareMoreWidget(nullptr);
            connect(m_morePanel, &ShareMoreWidget::click, this,
                    [this](int option) { emit eventReport(option); });
        }
        if (m_morePanel->isShown()) {
            m_morePanel->hide();
        } else {
            ShareToolbarButton *more = buttonForKind(1);
            // A window never shown still has Qt's default size; place it with its own.
            m_morePanel->adjustSize();
            const QPoint global = more->mapToGlobal(QPoint(0, 0));
            // A panel wider than the button is centred under it: with a button 52 wide and a panel
            // 200 wide it starts 74 to the left. Its top overlaps the option row's height by 6
            // pixels.
            m_morePanel->move(global.x() - qAbs(more->width() - m_morePanel->width()) / 2,
                              global.y() + m_optionContainer->height() - 6);
            m_morePanel->show();
        }
        break;
    }
    case 2:
    case 4:
    case 5:
    case 8:
    case 512:
    case 2048:
        emit eventReport(kind);
        break;
    case 16:
        onRecordButton(state);
        break;
    case 32:
    case 64:
        // State 1 reports the kind itself and any other state the next number, so the camera gives
        // 32 or 33 and the microphone 64 or 65.
        emit eventReport(kind + (state != 1 ? 1 : 0));
        break;
    case 256:
        togglePauseState(true);
        break;
    default:
        // The hand-up kinds arrive here and add their state, so kind 128 in state 2 reports 130.
        // Unlisted kinds below 128 are dropped silently.
        if (kind >= 128)
            emit eventReport(kind + state);
        break;
    }
    // The panel needs to be the active window, since eventFilter hides it on the toolbar's
    // activation change when it is neither active nor under the mouse.
    if (m_morePanel && m_morePanel->isVisible())
        m_morePanel->activateWindow();
}

// When local recording is enabled the click only opens or closes the selection menu and reports
// nothing; the choice is reported by on_sigSetupSharetoolbarRecordingSelectionMenuStates.
void ShareToolbar::onRecordButton(STBState state)
{
    if (RecordManager::instance()->isLocalRecordEnabled()) {
        if (m_recordView->isRecordingSelectionMenuVisible())
            m_recordView->hideRecordingSelectionMenu();
        else
            m_recordView->showRecordingSelectionMenu(false);
        return;
    }
    // The button already flipped its state on release: "开始录制" arrives as 1.
    emit eventReport(16 + (state != 1 ? 1 : 0));
}

// The name carries the event that showEvent subscribes to, so change both together. Local
// recording reports 1024 or 1025; other types report 16 or 17, the same numbers as a direct click
// on the record button.
void ShareToolbar::on_sigSetupSharetoolbarRecordingSelectionMenuStates(
    RecordingSelectionMenu::RecordingType recordingType, bool inRecording)
{
    if (recordingType == RecordingSelectionMenu::Local)
        emit eventReport(inRecording ? 1024 : 1025);
    else
        emit eventReport(inRecording ? 16 : 17);
}

void ShareToolbar::raiseWithStrip()
{
    if (isVisible())
        raise();
    // The strip is a window only without composition; as a child it is raised together with the
    // bar.
    if (m_infoWidget && m_infoWidget->isWindow() && m_infoWidget->isVisible())
        m_infoWidget->raise();
}

// With composition the container jumps to y 0 at the height measured on the first show, and
// m_shown is set at once. Without it the height grows over 125 ms and m_shown is set only when the
// animation finishes.
void ShareToolbar::_show()
{
    if (m_hasCompose) {
        m_container->setGeometry(m_container->x(), 0, m_container->width(), m_barContainerHeight);
        m_shown = true;
    } else {
        const int screenTop = m_screen ? m_screen->geometry().top() : 0;
        if (!m_showAnimation) {
            m_showAnimation = new QVariantAnimation(this);
            m_showAnimation->setDuration(125);
            m_showAnimation->setEasingCurve(QEasingCurve::Linear);
            connect(m_showAnimation, &QVariantAnimation::valueChanged, this,
                    [this, screenTop](const QVariant &v) {
                        // The value runs from -m_barHeight to 0, so the height runs from 0 to
                        // m_barHeight: for a bar of 62, a value of -31 gives 31. The strip moves
                        // along at the bar's lower edge and gets back the full height that _hide
                        // took from it.
                        const int h = v.toInt() + m_barHeight;
                        m_container->setFixedHeight(h);
                        setFixedHeight(h);
                        m_infoWidget->move(m_infoWidget->x(), screenTop + h);
                        m_infoWidget->setFixedHeight(m_infoHeight);
                    });
            connect(m_showAnimation, &QVariantAnimation::finished, this, [this] { m_shown = true; });
        }
        if (!m_shown && m_showAnimation->state() != QAbstractAnimation::Running) {
            m_showAnimation->setStartValue(-m_barHeight);
            m_showAnimation->setEndValue(0);
            m_showAnimation->start();
        }
    }
    if (isHidden())
        show();
    if (width() < 380 || height() < kOptionHeight)
        setMinimumSize(380, kOptionHeight);
    logMessage("UI", 2, "%s, visible: %d, _barContainerHeight: %d ui->shareToolbarContainer geometry: %d-%d",
               "ShareToolbar::_show", isVisible(), m_barContainerHeight, m_container->y(),
               m_container->height());
}

void ShareToolbar::_hide()
{
    if (m_hasCompose) {
        // Pushes the container up until only its last 7 pixels remain: a height of 90 gives y =
        // -83.
        m_container->setGeometry(m_container->x(), kCollapsedStrip - m_container->height(),
                                 m_container->width(), m_barContainerHeight);
        m_shown = false;
        // The delay lets the collapsed position be painted before painting stops. The flag is
        // checked again because _show may have run in between, and a bar that is open must keep
        // painting. enterEvent and followScreen switch updates back on.
        QTimer::singleShot(100, this, [this] {
            if (!m_shown)
                setUpdatesEnabled(false);
        });
    } else {
        const int screenTop = m_screen ? m_screen->geometry().top() : 0;
        if (!m_hideAnimation) {
            m_hideAnimation = new QVariantAnimation(this);
            m_hideAnimation->setDuration(200);
            m_hideAnimation->setEasingCurve(QEasingCurve::Linear);
            connect(m_hideAnimation, &QVariantAnimation::valueChanged, this,
                    [this, screenTop](const QVariant &v) {
                        const int h = v.toInt();
                        m_container->setFixedHeight(h);
                        setFixedHeight(h);
                        m_infoWidget->move(m_infoWidget->x(), qMax(screenTop, h + screenTop));
                    });
            connect(m_hideAnimation, &QVariantAnimation::finished, this, [this] {
                m_shown = false;
                // Only now does the strip shrink to the thin edge that stays on screen; during the
                // animation it keeps its height and slides up with the bar.
                m_infoWidget->setFixedHeight(kCollapsedStrip);
            });
        }
        if (m_shown && m_hideAnimation->state() != QAbstractAnimation::Running) {
            m_hideAnimation->setStartValue(m_barHeight);
            m_hideAnimation->setEndValue(0);
            m_hideAnimation->start();
        }
    }
    // The popups close even when the bar was already collapsed, so none is left hanging without
    // its button.
    if (m_morePanel)
        m_morePanel->hide();
    if (m_tipBubble && m_tipBubble->isVisible())
        m_tipBubble->hide();
    m_recordView->hideRecordingSelectionMenu();
}

// Called by eventFilter with a pointer position over the strip. A collapsed bar is simply
// reopened. On an open one the network and security icons show their tip, and the countdown starts
// if the pointer is over neither the content, the more panel nor the strip.
void ShareToolbar::hoverInfo(const QPoint &globalPos)
{
    if (m_shown) {
        SvgLabel *network = m_infoWidget->networkLabel();
        SvgLabel *security = m_infoWidget->securityLabel();
        SvgLabel *over = nullptr;
        if (network->rect().contains(network->mapFromGlobal(globalPos)))
            over = network;
        else if (security->rect().contains(security->mapFromGlobal(globalPos)))
            over = security;
        if (over) {
            if (!m_tipBubble) {
                m_tipBubble = new OvBubbleWidget(QString(), this, 0, true);
                m_tipBubble->setArrowOffset(10);
                m_tipBubble->setWordWrap(true);
            }
            if (m_provider)
                m_tipBubble->setText(over == network ? m_provider->networkTips() : m_provider->lockTips(),
                                     true);
            if (m_morePanel)
                m_morePanel->hide();
            m_tipBubble->show();
            const QPoint icon = over->mapToGlobal(QPoint(0, 0));
            m_tipBubble->move(icon.x() - over->width() / 2 - 7, icon.y() + over->height() + 4);
        } else if (m_tipBubble) {
            m_tipBubble->hide();
        }
        // Tests the given position rather than underMouse(), so the answer belongs to the event
        // being handled.
        auto under = [globalPos](QWidget *widget) {
            return widget && widget->isVisible() && widget->rect().contains(widget->mapFromGlobal(globalPos));
        };
        if (!under(m_content) && !under(m_morePanel) && !under(m_infoWidget)) {
            startHideTimer();
            return;
        }
    }
    dropHideTimer();
    _show();
}

// QuickApplication gets each event first; what it handles does not reach QWidget.
bool ShareToolbar::event(QEvent *event)
{
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return QWidget::event(event);
}

// Serves two installations: on m_infoContainer to hold its position, and on the application to
// follow the mouse and close popups. As an application filter it sees events for other objects
// too, so each branch checks what it is looking at.
bool ShareToolbar::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_infoContainer && event->type() == QEvent::Move &&
        m_infoContainer->y() != m_infoPinnedY) {
        // The layout puts the container back at its own position, so it is moved to the pinned one
        // again. This move sends another Move event, but y then matches and the recursion ends.
        m_infoContainer->move(m_infoContainer->x(), m_infoPinnedY);
        return false;
    }
    const QEvent::Type type = event->type();
    bool overStrip = false;
    QPoint globalPos;
    if ((type == QEvent::MouseMove || type == QEvent::MouseButtonPress) &&
        watched->objectName().contains(QLatin1String("ShareTool"))) {
        globalPos = static_cast<QMouseEvent *>(event)->globalPos();
        const QRect strip(m_infoWidget->mapToGlobal(QPoint(0, 0)), m_infoWidget->size());
        overStrip = strip.contains(globalPos);
    }
    auto under = [](QWidget *widget) { return widget && widget->isVisible() && widget->underMouse(); };
    if (type == QEvent::MouseButtonPress) {
        // A press on the more button must leave the panel open: hiding it here would make the
        // click that follows find it closed and open it again. The record button and its menu are
        // spared for the same reason.
        if (!under(buttonForKind(1)) && !under(m_morePanel) && m_morePanel)
            m_morePanel->hide();
        RecordingSelectionMenu *menu = m_recordView->menu();
        if (!under(buttonForKind(16)) && !(menu && under(menu)))
            m_recordView->hideRecordingSelectionMenu();
    } else if (type == QEvent::ActivationChange && watched == this) {
        if (!isActiveWindow() && !underMouse()) {
            if (m_morePanel && m_morePanel->isVisible() && !m_morePanel->isActiveWindow() &&
                !m_morePanel->underMouse())
                m_morePanel->hide();
            RecordingSelectionMenu *menu = m_recordView->menu();
            if (!(menu && menu->underMouse()))
                m_recordView->hideRecordingSelectionMenu();
        }
    }
    if (overStrip) {
        if (m_keepVisible)
            return true;
        hoverInfo(globalPos);
    }
    return QWidget::eventFilter(watched, event);
}

void ShareToolbar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Showing the bar again must not subscribe a second time.
    if (!m_subscribed) {
        m_subscribed = true;
        QuickApplication::subscibeEvent(
            this, QByteArrayLiteral("sigSetupSharetoolbarRecordingSelectionMenuStates"), -1);
    }
    // Measured once, while the bar still has its full size; a later show could come after a
    // collapse and record the shrunken heights. The strip is then pinned one pixel above its
    // layout position, overlapping the bar, and the filter is installed to keep it there.
    if (!m_firstShown) {
        m_firstShown = true;
        m_barHeight = height();
        m_barContainerHeight = m_container->height();
        m_barContainerWidth = m_infoContainer->width();
        m_infoHeight = m_infoWidget->height();
        m_infoLayoutY = m_infoContainer->y();
        m_infoPinnedY = m_infoLayoutY - 1;
        m_infoContainer->move(m_infoContainer->x(), m_infoPinnedY);
        m_infoContainer->installEventFilter(this);
        logMessage("UI", 2, "%s, _hasCompose:%d _barContainerWidth :%d _barContainerHeight: %d",
                   "ShareToolbar::showEvent", m_hasCompose, m_barContainerWidth, m_barContainerHeight);
    }
    placeOnScreen();
    if (!m_hasCompose)
        m_infoWidget->placeBelow(this);
    adjustSize();
    setParticipantsBadge(m_participantsBadge);
    // Installed only while the bar is visible; hideEvent removes it. Qt does not keep the same
    // filter twice, so repeated shows do no harm.
    qApp->installEventFilter(this);
}

void ShareToolbar::hideEvent(QHideEvent *event)
{
    if (m_morePanel)
        m_morePanel->hide();
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

void ShareToolbar::enterEvent(QEvent *)
{
    // Has to come before _show, because a collapse may have left painting off and the reopened bar
    // would stay blank.
    setUpdatesEnabled(true);
    dropHideTimer();
    logMessage("UI", 2, "%s _shown: %d", "ShareToolbar::enterEvent", m_shown);
    _show();
    emit eventReport(1026);
}

// Only starts the countdown; coming back before it ends drops it in enterEvent. Entering and
// leaving are reported as 1026 and 1027.
void ShareToolbar::leaveEvent(QEvent *)
{
    startHideTimer();
    emit eventReport(1027);
}

void ShareToolbar::mousePressEvent(QMouseEvent *)
{
    if (m_morePanel)
        m_morePanel->hide();
}

void ShareToolbar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    logMessage("UI", 2, "%s size: %d-%d", "ShareToolbar::resizeEvent", width(), height());
}

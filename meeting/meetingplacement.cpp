/*
 * Keeps the meeting window inside its screen and, during a dual-screen share, moves it away from
 * the shared content. Both jobs have two halves: an entry point checks the state and starts a
 * short timer, and the delayed half looks at the screens again before it acts. Two flags link the
 * halves of the move: m_moveMark says that the window has to change screens and be hidden
 * meanwhile, m_bannerWasVisible that the banner has to come back afterwards.
 */
#include "meetingplacement.h"

#include "meetingnotifywidget.h"

#include <autoresizehandler.h>
#include <baseframelesswidget.h>
#include <logging.h>
#include <ovmeetingdataprovider.h>
#include <ovvideocontainerwidget.h>
#include <windowsystem.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

constexpr int kFitDelayMs = 200;
constexpr int kScreenMoveDelayMs = 100;

} // namespace

MeetingPlacement::MeetingPlacement(MeetingPlacementHost *host)
    : m_host(host)
{}

void MeetingPlacement::fitToScreen()
{
    BaseFramelessWidget *window = m_host->placementWindow();
    if (AutoResizeHandler::exceedsScreen(window)) {
        // With m_context as the receiver the shot is dropped when this object goes, so the lambda
        // does not run on a destroyed object.
        QTimer::singleShot(kFitDelayMs, &m_context, [this] {
            if (AutoResizeHandler::exceedsScreen(m_host->placementWindow()))
                fitToScreenNow();
        });
    } else if (m_fixedToScreen) {
        // A fixed size is a minimum and a maximum of the same value, so both limits have to be
        // opened again.
        window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        window->setMinimumSize(0, 0);
        m_fixedToScreen = false;
    }
}

void MeetingPlacement::fitToScreenNow()
{
    BaseFramelessWidget *window = m_host->placementWindow();
    const QRect available = window->screen()->availableGeometry();
    window->setFixedSize(available.size());
    window->move(available.topLeft());
    m_fixedToScreen = true;
}

ScreenInfo MeetingPlacement::shareTargetScreen() const
{
    const QList<ScreenInfo> screens = WindowSystem::instance()->screens();
    ScreenInfo primary;
    for (const ScreenInfo &screen : screens) {
        if (screen.primary)
            primary = screen;
    }
    if (m_host->placementData()->windowDisplayState().state != 3)
        return primary;
    // The test is contains, not equality, so the primary screen's name may be longer than the
    // shared one. An empty shared name is contained in every name and also leads to the first
    // screen that is not primary.
    if (primary.name.contains(m_host->placementSharedScreenName())) {
        for (const ScreenInfo &screen : screens) {
            if (!screen.primary)
                return screen;
        }
    }
    // Reached when the primary screen does not show the share, or when there is no second screen:
    // the window keeps the screen under its centre.
    const int own = WindowSystem::instance()->screenAt(m_host->placementWindow()->geometry().center());
    return own >= 0 ? screens.at(own) : ScreenInfo();
}

bool MeetingPlacement::isOnShareTargetScreen() const
{
    const int own = WindowSystem::instance()->screenAt(m_host->placementWindow()->geometry().center());
    const QString current = own >= 0 ? WindowSystem::instance()->screens().at(own).name : QString();
    return shareTargetScreen().name == current;
}

void MeetingPlacement::onDualDisplayChanged()
{
    OvMeetingDataProvider *data = m_host->placementData();
    if (data->layoutState().shown)
        QTimer::singleShot(400, m_host->placementWindow(),
                           [this] { m_host->placementPlaceAnnotationToolbar(); });
    const int state = data->windowDisplayState().state;
    if (state == 3 || state == 1)
        placeForDualShare();
}

void MeetingPlacement::placeForDualShare()
{
    logMessage("UI", 2, "line: %d, func: %s", 3380, "MeetingWindow::handleDualShareMainWindowPos");
    BaseFramelessWidget *window = m_host->placementWindow();
    if (!m_host->placementWhiteboardShown())
        window->activateWindow();
    window->showNormal();
    window->setWindowState(Qt::WindowNoState);
    if (m_host->placementLowerSharedWindowOverlay()) {
        // Topmost is switched on and straight off again, so the window comes forward without
        // staying above the others.
        WindowSystem::instance()->raiseTopMost(window->winId(), true);
        WindowSystem::instance()->raiseTopMost(window->winId(), false);
        WindowSystem::instance()->setForeground(window->winId());
    }
    const int state = m_host->placementData()->windowDisplayState().state;
    if (state == 4 || state == 2)
        return;
    if (!isOnShareTargetScreen()) {
        MeetingNotifyWidget *banner = m_host->placementBanner();
        m_bannerWasVisible = banner->isVisible();
        banner->hide();
        m_moveMark = true;
    }
    QTimer::singleShot(kScreenMoveDelayMs, &m_context, [this] { moveToShareTargetScreen(); });
}

void MeetingPlacement::moveToShareTargetScreen()
{
    // Without the mark the window was already on its target screen and is only centred, with no
    // hiding.
    if (!m_moveMark) {
        centreOnShareTargetScreen();
        return;
    }
    BaseFramelessWidget *window = m_host->placementWindow();
    window->hide();
    m_host->placementGrid()->hide();
    centreOnShareTargetScreen();
    window->show();
    m_host->placementGrid()->show();
    m_moveMark = false;
    if (m_bannerWasVisible)
        m_host->placementBanner()->show();
    m_bannerWasVisible = false;
}

// The frameless base centres on a Qt screen; a listed screen Qt does not know by that name is centred on
// directly. No target: the screen under the window.
void MeetingPlacement::centreOnShareTargetScreen()
{
    BaseFramelessWidget *window = m_host->placementWindow();
    const ScreenInfo target = shareTargetScreen();
    if (target.name.isEmpty()) {
        window->moveToScreenCenter(nullptr);
        return;
    }
    for (QScreen *screen : QGuiApplication::screens()) {
        if (screen->name() == target.name) {
            window->moveToScreenCenter(screen);
            return;
        }
    }
    // A window 1000 wide on an area that starts at x 1920 and is 1920 wide goes to 1920 + (1920 -
    // 1000) / 2 = 2380.
    const QRect area = target.availableGeometry;
    window->move(area.x() + (area.width() - window->width()) / 2,
                 area.y() + (area.height() - window->height()) / 2);
}

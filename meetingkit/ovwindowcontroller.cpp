/*
 * Keeps the layout windows of a meeting in one ordered list and passes calls on to them. The
 * makers are held process-wide and must be set before createWindows runs them; the creation order
 * then decides who is asked or served first. The two notify methods pick receivers by kind, while
 * layout, mode and frame calls go to the whole list. Those loops walk the list itself, so a window
 * must not cause it to change during such a call.
 */
#include "ovwindowcontroller.h"

#include "imeetingcontroller.h"
#include "ovmeetingdataprovider.h"
#include "ovmeetingevents.h"

#include <logging.h>

#include <QObject>

namespace {

OvLayoutWindowMakers &windowMakers()
{
    // Built on first use and shared by all controllers, so a change of makers affects later
    // createWindows calls and not windows that exist already.
    static OvLayoutWindowMakers makers;
    return makers;
}

void appendMade(QList<ILayoutWindow *> &windows, const OvLayoutWindowMakers::Maker &maker,
                IMeetingController *controller)
{
    if (!maker)
        return;
    // A maker may return null. Nothing is appended then, which keeps null pointers out of the list
    // and lets the loops below go without a check.
    if (ILayoutWindow *window = maker(controller))
        windows.append(window);
}

} // namespace

void OvWindowController::setLayoutWindowMakers(const OvLayoutWindowMakers &makers)
{
    windowMakers() = makers;
}

OvWindowController::~OvWindowController()
{
    release();
}

void OvWindowController::notify(int event, int kindMask)
{
    // Taken before the first call: a receiver that sends an event of its own gets a complete delivery.
    const QList<ILayoutWindow *> receivers = windowsOfKind(kindMask);
    for (ILayoutWindow *window : receivers)
        window->onWindowEvent(event);
}

void OvWindowController::notifyData(int event, int kindMask)
{
    // A copy of the list, as in notify, so a receiver that makes the controller change its windows
    // does not disturb this loop.
    const QList<ILayoutWindow *> receivers = windowsOfKind(kindMask);
    for (ILayoutWindow *window : receivers)
        window->onDataChanged(event);
}

void OvWindowController::createWindows(IMeetingController *controller)
{
    const OvLayoutWindowMakers &makers = windowMakers();
    if (controller->dataProvider()->windowMode() == OvMK::OvMeetingMode_Normal) {
        appendMade(m_windows, makers.suspendedWindow, controller);
        appendMade(m_windows, makers.dualWindowGroup, controller);
    }
    const int meetingIndex = m_windows.size();
    appendMade(m_windows, makers.meetingWindow, controller);
    // Growth of the list tells whether the maker delivered a window. In normal mode with all four
    // made, the meeting window is at index 2 and the bar at 3; the indexes shift down when an
    // earlier maker yields nothing.
    const bool hasMeetingWindow = m_windows.size() > meetingIndex;
    const int barIndex = m_windows.size();
    appendMade(m_windows, makers.speakerBar, controller);
    const bool hasSpeakerBar = m_windows.size() > barIndex;
    if (hasMeetingWindow && hasSpeakerBar) {
        // ILayoutWindow is not used as a QObject directly, so the cast finds out. The bar then
        // sees the meeting window's events before that window does.
        auto *meeting = dynamic_cast<QObject *>(m_windows.at(meetingIndex));
        auto *bar = dynamic_cast<QObject *>(m_windows.at(barIndex));
        if (meeting && bar)
            meeting->installEventFilter(bar);
    }
}

QList<ILayoutWindow *> OvWindowController::windowsOfKind(int kindMask) const
{
    if (kindMask == 0)
        return {};
    // The full mask returns the list without asking the windows for their kind. Other masks select
    // a window when it shares at least one bit with them.
    if (kindMask == WindowKind_All)
        return m_windows;
    QList<ILayoutWindow *> selected;
    for (ILayoutWindow *window : m_windows) {
        if (window->windowKind() & kindMask)
            selected.append(window);
    }
    return selected;
}

void OvWindowController::collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &requests) const
{
    for (ILayoutWindow *window : m_windows)
        window->collectLayoutRequests(requests);
}

void OvWindowController::dispatchLayoutResponses(const QMap<int, OvLayoutResponse> &responses) const
{
    // A window whose origin has no entry is still called, with a default-constructed response, so
    // it learns that nothing was granted in this round.
    for (ILayoutWindow *window : m_windows)
        window->onLayoutResponse(responses.value(int(window->renderOrigin()), OvLayoutResponse()));
}

void OvWindowController::prepareWindows() const
{
    for (ILayoutWindow *window : m_windows)
        window->onWindowModeChanged();
}

void OvWindowController::forwardVideoFrame(const QString &dataSourceId,
                                           const SDKVideoFrameWrapper &frame) const
{
    // Newest window first, the reverse of creation order; the frame is offered to the whole list
    // and the search does not stop at a taker.
    for (auto it = m_windows.crbegin(); it != m_windows.crend(); ++it)
        (*it)->onVideoFrameReady(dataSourceId, frame);
}

OvRenderGetOrigin OvWindowController::renderOriginOf(const QString &renderId) const
{
    for (ILayoutWindow *window : m_windows) {
        // The first owner in creation order wins if two windows claim the same id.
        if (window->ownsRenderTarget(renderId))
            return window->renderOrigin();
    }
    return RenderOriginUnclaimed;
}

void OvWindowController::release()
{
    logMessage("UI", 2, "line: %d, func: %s", 43, "OvWindowController::release");
    // The member is emptied before the windows are released, so a call coming back into the
    // controller meanwhile finds no windows. A second release, such as the destructor's after an
    // explicit one, finds an empty list and does nothing more than log.
    const QList<ILayoutWindow *> windows = m_windows;
    m_windows.clear();
    for (ILayoutWindow *window : windows)
        window->release();
}

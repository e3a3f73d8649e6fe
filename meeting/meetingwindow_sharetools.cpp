// Around a local share: the share toolbar's meeting facts, the dual window's reports and the content menu's
// entries.
#include "meetingcallroad.h"
#include "meetingdevices.h"
#include "meetingplacement.h"
#include "meetingwindow.h"

#include <contentzoommenu.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <windowsystem.h>

#include <QTimer>

// --- The share toolbar ---

QString MeetingWindow::networkTips()
{
    return m_devices->networkTips();
}

QString MeetingWindow::meetingNumber()
{
    return dataProvider()->callInfo().number;
}

bool MeetingWindow::isMeetingWindowMinimized()
{
    // Either answer is enough: one asks the system about the native window, the other reads Qt's
    // own window state.
    return WindowSystem::instance()->isIconic(winId()) || isMinimized();
}

// --- Screens while sharing ---

void MeetingWindow::onDualDisplayChanged()
{
    // Only the toolbar waits 400 ms; the display state below is read and acted on at once. With
    // this window as the timer's context, the pending call is dropped if the window is destroyed
    // first.
    if (dataProvider()->layoutState().shown)
        QTimer::singleShot(400, this, [this] { placeAnnotationToolbar(false); });
    // States 1 and 3 place the window for the dual share; 0 or 2, for example, leaves it where it
    // is.
    const int state = dataProvider()->windowDisplayState().state;
    if (state == 3 || state == 1)
        m_placement->placeForDualShare();
}

void MeetingWindow::onDualWindowMinimized()
{
    // The report has an effect only while this window is minimized as well.
    if (isMinimized())
        handleMinimized(true);
}

void MeetingWindow::onDualWindowClosed()
{
    // A close the user asked for takes this window's close action; any other goes to the call
    // road.
    if (dataProvider()->windowDisplayState().userInitiated)
        onCloseAction();
    else
        m_callRoad->handlePassiveClose();
}

void MeetingWindow::on_sigDualWindowDisplayChanged(bool)
{
    // The flag is dropped, so the notice tells that the setting changed but not its new value.
    notifyData(DataEvent_DualDisplaySetting, WindowKind_DualWindow);
}

// --- The content tool bar and its menu ---

int MeetingWindow::contentToolMenuSectionNumber()
{
    return ContentZoomMenu::sectionCount();
}

QString MeetingWindow::contentToolMenuSectionTitle(int section)
{
    return ContentZoomMenu::sectionTitle(section);
}

int MeetingWindow::contentToolMenuIndexNumberOfSection(int section)
{
    return ContentZoomMenu::entryCount(section);
}

QString MeetingWindow::contentToolMenuIndexTitleOfSection(int section, int index)
{
    return ContentZoomMenu::entryTitle(section, index);
}

int MeetingWindow::contentToolMenuLineOfSection(int)
{
    return 0;
}

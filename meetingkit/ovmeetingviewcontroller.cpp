/*
 * Runs the layout pop-up from button to applied layout. showLayoutChooser creates it on first use
 * and refreshChooser fills and shows it; a choice comes back to onChooseLayout, which sets the
 * mode on the video container and lets the meeting controller apply it. Both controllers must be
 * set first, as refreshChooser does nothing without them. A mode change from elsewhere updates an
 * open pop-up through onLayoutModeChanged.
 */
#include "ovmeetingviewcontroller.h"

#include "ovlayoutmodes.h"

#include "imeetingcontroller.h"
#include "ovlayoutchooserwidget.h"
#include "ovlayoutcontroller.h"
#include "ovmeetingdataprovider.h"
#include "ovmeetingevents.h"
#include "ovvideocontainerwidget.h"

#include <guithread.h>
#include <logging.h>

#include <QWidget>

namespace {
// The single-window value of OvWindowDisplayState::state.
constexpr int kChooserSingleWindow = 4;
constexpr int kMeetingWindowMask = 2;
} // namespace

OvMeetingViewController::OvMeetingViewController(QObject *parent)
    : QObject(parent)
{}

// The chooser belongs to a widget parent, not to this object, so it has to be released here.
OvMeetingViewController::~OvMeetingViewController()
{
    closeLayoutChooser();
}

void OvMeetingViewController::setController(IMeetingController *controller)
{
    m_controller = controller;
}

void OvMeetingViewController::setLayoutController(OvLayoutController *layoutController)
{
    m_layoutController = layoutController;
    if (m_layoutController)
        connect(m_layoutController, &OvLayoutController::sigLayoutChanged, this,
                &OvMeetingViewController::onLayoutModeChanged);
}

void OvMeetingViewController::showLayoutChooser(QWidget *parent, QWidget *anchor)
{
    mustBeOnGuiThread("OvMeetingViewController::showLayoutChooser");
    if (!m_chooser) {
        m_chooser = new OvLayoutChooserWidget(parent);
        connect(m_chooser, &OvLayoutChooserWidget::sigChooseLayout, this,
                &OvMeetingViewController::onChooseLayout);
        connect(m_chooser, &OvLayoutChooserWidget::sigVisibleChanged, this,
                &OvMeetingViewController::onChooseLayoutViewVisibleChanged);
    } else if (m_chooser->parentWidget() != parent) {
        // Changing the parent hides a widget, so the visibility test below then opens the chooser
        // in the new window instead of toggling it off.
        m_chooser->setParent(parent);
    }
    if (m_chooser->isVisible()) {
        m_chooser->hide();
        return;
    }
    m_chooser->setAnchor(anchor);
    refreshChooser();
}

void OvMeetingViewController::refreshChooser()
{
    if (!m_chooser || !m_layoutController || !m_controller)
        return;
    OvMeetingDataProvider *data = m_controller->dataProvider();
    const bool contentShown =
        data->callInfo().conf.contentPresent && data->windowDisplayState().state == kChooserSingleWindow;
    QList<int> modes;
    m_layoutController->availableLayoutModes(modes, contentShown);
    if (modes.isEmpty()) {
        m_chooser->hide();
        return;
    }
    m_chooser->setModes(modes);
    const int mode = m_layoutController->layoutMode();
    m_chooser->setCheckedMode(mode == OvLayoutMode::Locked ? m_layoutController->lastLayoutMode() : mode);
    m_chooser->showDelayed();
}

// Deletion waits for the event loop, so this can run inside one of the chooser's own signals.
// Clearing m_chooser makes the next showLayoutChooser build a new one.
void OvMeetingViewController::closeLayoutChooser()
{
    if (!m_chooser)
        return;
    m_chooser->hide();
    m_chooser->deleteLater();
    m_chooser = nullptr;
}

void OvMeetingViewController::closeChooserIfOnHold()
{
    if (m_controller && m_controller->dataProvider()->callInfo().conf.onHold)
        closeLayoutChooser();
}

void OvMeetingViewController::onChooseLayout(int layoutMode)
{
    mustBeOnGuiThread("OvMeetingViewController::onChooseLayout");
    logMessage("[OvMVC]", 2, "onChooseLayout layoutMode:%d", layoutMode);
    if (!m_layoutController || layoutMode == OvLayoutMode::None)
        return;
    OvVideoContainerWidget *container = m_layoutController->container();
    // Choosing a mode also leaves the locked layout: a pending value of 1 becomes 2, other values
    // stay, and the notice goes before the new mode is set.
    if (container->layoutMode() == OvLayoutMode::Locked) {
        if (m_controller) {
            OvLayoutState &state = m_controller->dataProvider()->layoutState();
            if (state.pending == 1)
                state.pending = 2;
        }
        m_layoutController->hideLockedNotice();
    }
    if (layoutMode == OvLayoutMode::Gallery)
        container->setPage(2);
    container->setLayoutMode(layoutMode, false);
    if (m_controller)
        m_controller->applyLayout();
}

void OvMeetingViewController::onChooseLayoutViewVisibleChanged(bool visible)
{
    if (m_controller)
        m_controller->notifyWindows(
            visible ? WindowEvent_LayoutChooserShown : WindowEvent_LayoutChooserHidden, kMeetingWindowMask);
}

void OvMeetingViewController::onLayoutModeChanged()
{
    // refreshChooser ends by showing the chooser, so without the visibility test a mode change
    // would open a closed one.
    if (m_chooser && m_chooser->isVisible())
        refreshChooser();
}

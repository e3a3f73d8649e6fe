// The handlers the wiring reaches, the answers to the sub-windows' interfaces and the call road's steps.
#include "meetingcallroad.h"
#include "meetingnotifywidget.h"
#include "meetingpopup.h"
#include "meetingresources.h"
#include "meetingstatewidget.h"
#include "meetingwindow.h"
#include "meetingwindowengine.h"
#include "meetingwindowform.h"

#include <imeetingcontroller.h>
#include <immanager.h>
#include <logging.h>
#include <ovaicaptionhandler.h>
#include <ovcontainerwidget.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovshareselectionwidget.h>
#include <ovtoast.h>
#include <ovtoolbarcontroller.h>
#include <recordview.h>

#include <QLabel>
#include <QTimer>
#include <QToolButton>

// --- Bus slots ---

void MeetingWindow::on_sigSetCloudRecordState(int state)
{
    m_state->cloudRecordState = state;
}

void MeetingWindow::on_sigAudioCaptureWhenShare(bool capture)
{
    controller->setAudioCaptureOption(1, capture);
}

// --- Engine and sub-window reports ---

void MeetingWindow::onCallError(int) {}

void MeetingWindow::onRosterChanged() {}

// --- Interfaces of the sub-windows ---

bool MeetingWindow::contentToolMenuAnnotationState()
{
    return dataProvider()->shareState().disableAnnotation;
}

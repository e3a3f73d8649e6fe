#include "meetingwindowpresenter.h"

#include <imeetingcontroller.h>
#include <logging.h>
#include <ovmeetingdataprovider.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>

MeetingWindowPresenter::MeetingWindowPresenter(RookSdkAdaptor *adaptor, IMeetingController *controller,
                                               QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor)
    , m_controller(controller)
{}

void MeetingWindowPresenter::hangUp()
{
    logMessage("UI", 2, "%s", "MeetingWindowPresenter::hangUp");
    m_adaptor->dropCall();
}

void MeetingWindowPresenter::onConfState()
{
    const RookSDK::OvCallStateInfo state = m_controller->dataProvider()->callStateInfo().state;
    if (state.callState != 1 || m_controller->isFinished())
        return;
    m_controller->finishMeeting(RookSdkConvert::fromUtf8(state.disconnectReason));
}

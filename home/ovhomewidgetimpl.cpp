/*
 * Forwards the home-window calls to a presenter built on the shared RookSdkAdaptor; the guarded
 * pointer makes these calls do nothing once the presenter has deleted itself, as it does after
 * logout.
 */
#include "ovhomewidgetimpl.h"

#include "ovhomewidgetpresenter.h"

#include <rooksdkadaptor.h>

OvHomeWidgetImpl::OvHomeWidgetImpl(QObject *parent)
    : newHomeWidget(parent)
    , m_presenter(new OvHomeWidgetPresenter(RookSdkAdaptor::getInstance()))
{}

void OvHomeWidgetImpl::showHome()
{
    if (m_presenter)
        m_presenter->showHomeWindow();
}

void OvHomeWidgetImpl::setPendingScheduleMeeting(const RookSDK::OvScheduleMeetingInfo &) {}

void OvHomeWidgetImpl::followMeetingEnd(const QString &reason)
{
    if (m_presenter)
        m_presenter->followMeetingEnd(reason);
}

newHomeWidget *createHomeWidget()
{
    return new OvHomeWidgetImpl;
}

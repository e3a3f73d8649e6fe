#include "ovhomewidgetpresenter.h"

#include <ovoutlookservice.h>

OvHomeWidgetPresenter::OvHomeWidgetPresenter(QObject *parent)
    : QObject(parent)
{
    OvOutLookService *outlook = OvOutLookService::instance();
    outlook->loadSchedulePage();
    connect(outlook, &OvOutLookService::startMeeting, this, &OvHomeWidgetPresenter::onOutlookStartMeeting);
}

// Starting a meeting from the calendar arrives with the home window.
void OvHomeWidgetPresenter::onOutlookStartMeeting() {}

#include "ovhomewidget_joinmeeting.h"
#include "ovhomewidget_joinmeetingpresenter.h"
#include "ovhomewidgetpresenter.h"

#include <rooksdkadaptor.h>

void OvHomeWidgetPresenter::buildEntryWindows()
{
    new OvHomeWidget_JoinMeetingPresenter(m_adaptor, nullptr, _joinMeetingWindow);
}

#include "ovhomewebpagepresenter.h"
#include "ovhomewidgetpresenter.h"

OvHomeWebPagePresenter *OvHomeWidgetPresenter::makeWebPageService()
{
    return new OvHomeWebPagePresenter(m_adaptor, this);
}

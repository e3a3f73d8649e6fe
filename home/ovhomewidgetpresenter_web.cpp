#include "kickoutdialog.h"
#include "ovhomewebpagepresenter.h"
#include "ovhomewidgetpresenter.h"

#include <rooksdkadaptor.h>

#include <QPointer>

OvHomeWebService *OvHomeWidgetPresenter::makeWebPageService()
{
    // The forced-offline notice logs out through this presenter's adaptor while it lives.
    KickoutDialog::setLogout([adaptor = QPointer<RookSdkAdaptor>(m_adaptor)] {
        if (adaptor)
            adaptor->logout();
    });
    return new OvHomeWebPagePresenter(m_adaptor, this);
}

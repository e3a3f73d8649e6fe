#include "kickoutdialog.h"
#include "ovhomepages.h"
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
    // A live meeting being connected takes the place of the live-management window.
    connect(m_adaptor, &RookSdkAdaptor::sigConfStateChanged, this, [this](const RookSDK::OvCallStateInfo &info) {
        if (info.callState == 2 && _myMeetingsPage)
            _myMeetingsPage->closeLiveWindow();
    });
    return new OvHomeWebPagePresenter(m_adaptor, this);
}

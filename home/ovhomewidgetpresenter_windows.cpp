// The home presenter's settings window.

#include "ovhomeprompts.h"
#include "ovhomeupgrademarks.h"
#include "ovhomewidget.h"
#include "ovhomewidgetpresenter.h"

#include <dialogcontext.h>
#include <engineconnect.h>
#include <guithread.h>
#include <ovsettingspage.h>
#include <ovuseraccountsettingspage.h>
#include <rooksdkadaptor.h>

OvSettingsPage *OvHomeWidgetPresenter::settingsWindow() const
{
    return _settingsPage;
}

void OvHomeWidgetPresenter::onSetChange(int type)
{
    mustBeOnGuiThread("OvHomeWidgetPresenter::onSetChange");
    // Built on first use and kept. _settingsPage is a QPointer, so a destroyed window reads as
    // null and is built anew. The connections belong inside this block: made at each opening, they
    // would run their slots several times.
    if (!_settingsPage) {
        _settingsPage = new OvSettingsPage(1, nullptr, m_adaptor);
        _settingsPage->installEventFilter(this);
        connect(_settingsPage, &OvSettingsPage::sigMeetingStart, this,
                &OvHomeWidgetPresenter::onStartMeeting);
        connect(_settingsPage, &OvSettingsPage::sigLogout, this, &OvHomeWidgetPresenter::onLogout);
        connect(_settingsPage, &OvSettingsPage::sigLogout, DialogContext::instance(),
                &DialogContext::onLogout);
        connect(_settingsPage, &OvSettingsPage::sigEditedUserPhotoError, this,
                [this] { m_prompts->showPhotoErrorNotice(); });
        connectEngineTo(m_adaptor, &RookSdkAdaptor::sigUserProfileChanged, _settingsPage.data(),
                        "OvSettingsPage::refreshHeadPhoto", [page = _settingsPage.data()] {
                            // The account page is built when its entry is first chosen.
                            if (OvUserAccountSettingsPage *account = page->accountPage())
                                account->refreshHeadPhoto();
                        });
    }
    // Set at every opening, because the upgrade mark can change while the window stays built.
    _settingsPage->showNewVersion(_upgradeMarks->needUpgrade());
    // Types 1 to 4 map to page indexes 0 to 3, so 3 opens page 2; another value, such as 0 or 7,
    // leaves the page as it is.
    if (type >= 1 && type <= 4)
        _settingsPage->showPageByType(type - 1);
    centerOnHome(_settingsPage);
    _settingsPage->show();
    _settingsPage->raise();
    // Opened by the user, so the keys go to it (Escape closes it).
    _settingsPage->activateWindow();
    // Opening the window counts as having seen its message, so the mark goes out.
    if (_homeWidget)
        _homeWidget->setSettingHasMessage(false);
}

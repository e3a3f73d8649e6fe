/*
 * Passes the building of the window on to the presenter's factory, so hosts that include the
 * header depend on neither the presenter nor the concrete window class; the constructor only hands
 * the parent to the frameless base.
 */
#include "ovaivideosetting.h"

#include "aivideosettingpresenter.h"

OvAIVideoSetting::OvAIVideoSetting(QWidget *parent)
    : BaseFramelessWidget(parent)
{}

OvAIVideoSetting *OvAIVideoSetting::create(bool embedded, bool hideMirrorControls,
                                           bool canUseVirtualBackground,
                                           bool meetingDisablesVirtualBackground, bool canUseDigitalHuman,
                                           QWidget *parent)
{
    return AIVideoSettingPresenter::createWindow(embedded, hideMirrorControls, canUseVirtualBackground,
                                                 meetingDisablesVirtualBackground, canUseDigitalHuman,
                                                 parent);
}

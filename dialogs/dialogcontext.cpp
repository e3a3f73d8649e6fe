#include "dialogcontext.h"

#include "aboutdialog.h"

DialogContext *DialogContext::instance()
{
    static DialogContext context;
    return &context;
}

// The upgrade check, its dialogs and the package download join here.
void DialogContext::init() {}

void DialogContext::close() {}

void DialogContext::requestUpgradeCheck(int)
{
    emit sigUpgradeVersionCheckResult(false);
}

// Nothing is offered, so there is nothing to show.
void DialogContext::onUpgradeCheckClicked(int) {}

void DialogContext::setMeetingWindowShowState(bool shown)
{
    meetingWindowShown = shown;
}

// No co-host prompt is open without an upgrade controller's dialogs.
void DialogContext::rejectCoChairDialog() {}

// The engine's sign-out is the home presenter's; the controller only forgets this session's choices.
void DialogContext::onLogout()
{
    downloadActed = false;
}

// Without an offered upgrade there is no tip to show.
void DialogContext::checkNeedTipsVisibleAsync()
{
    emit sigNeedTipsVisible(false);
}

// No upgrade is offered, so there is no detail to show.
void DialogContext::execUpgradeDetailDialog() {}

void DialogContext::onAboutExec()
{
    AboutDialog dialog;
    dialog.exec();
}

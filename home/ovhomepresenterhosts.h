/*
 * Carries calls between the home screen's components, so that one can use another without knowing
 * the presenter. Starts of a meeting, share or live asked for by the web pages, the entry windows
 * or a notice end in the join road, while settings pages and sign-out go back to the presenter
 * itself. The adapters keep no state but the presenter pointer and read its members at the moment
 * of the call. So a component must exist by the time a call is routed to it, not when the holder
 * is built.
 */
#pragma once

#include "ovhomeentrywindows.h"
#include "ovhomeforcedlogout.h"
#include "ovhomehostcontrol.h"
#include "ovhomejoinroad.h"
#include "ovhomenotices.h"
#include "ovhomeprompts.h"
#include "ovhomeupgrademarks.h"
#include "ovhomewebviews.h"
#include "ovhomewidget.h"

#include "ovhomewidgetpresenter.h"
#include <ovmeetingwindow.h>
#include <ovsettingspage.h>
#include <rooksdkadaptor.h>

// The presenter's side of its components' host interfaces, one adapter per component in one holder: each
// forwards to the presenter's own members.
struct OvHomeWidgetPresenter::Hosts
{
    // A page's request splits by kind: meetings and lives go to the join road, the two
    // host-control calls to the host control component, which takes either a scheduled meeting's
    // id and number or a live's URL alone.
    class WebViews : public OvHomeWebViewsHost
    {
    public:
        explicit WebViews(OvHomeWidgetPresenter *presenter)
            : m_presenter(presenter)
        {}
        OvHomeWidget *webHome() const override { return m_presenter->_homeWidget; }
        void webShowHomePage(int index) override { m_presenter->showHomePage(index); }
        void webStartMeeting(const QString &number, const QString &scheduleId, const QString &password,
                             const QString &startTime) override
        {
            m_presenter->m_joinRoad->startFromPage(number, scheduleId, password, startTime);
        }
        void webStartHostControl(const QString &scheduledMeetingId, const QString &number) override
        {
            m_presenter->m_hostControl->startForMeeting(scheduledMeetingId, number);
        }
        void webOpenLiveHostControl(const QString &requestUrl) override
        {
            m_presenter->m_hostControl->startForLive(requestUrl);
        }
        void webStartLive(const QString &number, const QString &liveId,
                          const QString &liveManagerUrl) override
        {
            m_presenter->m_joinRoad->startLive(number, liveId, liveManagerUrl);
        }

    private:
        OvHomeWidgetPresenter *m_presenter;
    };

    // The road and the entry windows use each other through this holder: the road fetches their
    // windows here, and they start joins and shares on the road through the EntryWindows adapter.
    class JoinRoad : public OvHomeJoinRoadHost
    {
    public:
        explicit JoinRoad(OvHomeWidgetPresenter *presenter)
            : m_presenter(presenter)
        {}
        OvHomeWidget *roadHome() const override { return m_presenter->_homeWidget; }
        // Two members differ by their prefix only: _prompts is the queue that gives out turns,
        // m_prompts the component that builds the prompts.
        OvHomePromptQueue *roadPrompts() const override { return m_presenter->_prompts; }
        OvHomeWidget_JoinMeeting *roadJoinWindow() const override
        {
            return m_presenter->m_entryWindows->joinWindow();
        }
        OvHomeWidget_ShareScreenOrHostMeeting *roadShareWindow() const override
        {
            return m_presenter->m_entryWindows->shareWindow();
        }
        OvHomeWidget_ShareScreenOrHostMeeting *roadHostWindow() const override
        {
            return m_presenter->m_entryWindows->hostWindow();
        }
        bool roadHostControlShown() const override { return m_presenter->m_hostControl->isShown(); }
        void roadReleaseHostControl() override { m_presenter->m_hostControl->release(); }
        void roadCloseScheduleNotice() override { m_presenter->_notices->closeScheduleNotice(); }
        void roadCallIncoming() override { m_presenter->coverForIncomingCall(); }
        // Sets a flag in OvHomePrompts and uploads nothing yet; the upload starts in its
        // meetingEnded().
        void roadUploadLogAfterMeeting() override { m_presenter->m_prompts->uploadLogAfterMeeting(); }
        void roadMeetingEnded(const QString &reason) override { m_presenter->followMeetingEnd(reason); }

    private:
        OvHomeWidgetPresenter *m_presenter;
    };

    class Prompts : public OvHomePromptsHost
    {
    public:
        explicit Prompts(OvHomeWidgetPresenter *presenter)
            : m_presenter(presenter)
        {}
        OvHomeWidget *promptsHome() const override { return m_presenter->_homeWidget; }
        OvHomePromptQueue *promptsQueue() const override { return m_presenter->_prompts; }
        void promptsCenterOnHome(QWidget *window) override { m_presenter->centerOnHome(window); }
        void promptsOpenSettings(int page) override { m_presenter->onSetChange(page); }
        void promptsSignOut() override { m_presenter->onLogout(); }

    private:
        OvHomeWidgetPresenter *m_presenter;
    };

    class EntryWindows : public OvHomeEntryWindowsHost
    {
    public:
        explicit EntryWindows(OvHomeWidgetPresenter *presenter)
            : m_presenter(presenter)
        {}
        void entryCenterOnHome(QWidget *window) override { m_presenter->centerOnHome(window); }
        // The page number is fixed here, while OvHomePrompts passes 3 and 4 through
        // promptsOpenSettings() to the same onSetChange(); renumbering the pages means changing
        // all three.
        void entryOpenAIVideoSettings() override { m_presenter->onSetChange(2); }
        void entryStartJoin(const QString &number, const QString &name, const QString &scheduleId,
                            bool videoMute, bool audioMute) override
        {
            m_presenter->m_joinRoad->startJoin(number, name, scheduleId, videoMute, audioMute);
        }
        void entryStartShare(const QString &number, int type) override
        {
            m_presenter->m_joinRoad->startShare(number, type);
        }

    private:
        OvHomeWidgetPresenter *m_presenter;
    };

    // One object implements both interfaces, so the window side and the engine side of the notices
    // share one presenter pointer.
    class Notices : public OvHomeNoticesHost, public OvHomeNoticesEngine
    {
    public:
        explicit Notices(OvHomeWidgetPresenter *presenter)
            : m_presenter(presenter)
        {}
        OvHomeWidget *homeWindow() const override { return m_presenter->_homeWidget; }
        OvHomePromptQueue *promptQueue() const override { return m_presenter->_prompts; }
        // An existing meeting window counts as a running meeting; it is looked up at each call, so
        // no flag has to be kept in step.
        bool isMeetingRunning() const override { return m_presenter->meetingWindow(); }
        void startScheduledMeeting(const QString &number, const QString &scheduleId) override
        {
            m_presenter->m_joinRoad->startScheduledMeeting(number, scheduleId);
        }
        void openAllMeetings(const QString &scheduleId) override
        {
            m_presenter->m_webViews->showMyMeetings(scheduleId);
        }
        void openExpiringRecordings() override
        {
            // Without home the request is dropped.
            if (m_presenter->_homeWidget)
                m_presenter->m_webViews->showFolder(true);
        }
        void requestUnreadNoticeCount() override { m_presenter->m_adaptor->getUnreadNotificationMsgsCount(); }
        // All three answers are bool, so the compiler would not notice if their order here and in
        // the adaptor's call drifted apart.
        void answerExpiryReminder(bool acknowledged, bool notThisWeek, bool viewDetails) override
        {
            m_presenter->m_adaptor->nearExpireVodNoticeRequest(acknowledged, notThisWeek, viewDetails);
        }

    private:
        OvHomeWidgetPresenter *m_presenter;
    };

    class UpgradeMarks : public OvHomeUpgradeMarksHost
    {
    public:
        explicit UpgradeMarks(OvHomeWidgetPresenter *presenter)
            : m_presenter(presenter)
        {}
        void setUpgradeMarks(bool on) override
        {
            // The settings window and home are tested separately because either can be missing:
            // the mark still reaches the other one.
            if (m_presenter->_settingsPage)
                m_presenter->_settingsPage->showNewVersion(on);
            if (m_presenter->_homeWidget)
                m_presenter->_homeWidget->setSettingHasMessage(on);
        }
        void coverHome() override
        {
            if (m_presenter->_homeWidget)
                m_presenter->_homeWidget->showCoverView();
        }
        bool isMeetingRunning() const override { return m_presenter->meetingWindow(); }

    private:
        OvHomeWidgetPresenter *m_presenter;
    };

    // Each method is a single step of the sign-out and nothing here ties one to another: the order
    // of ending the meeting, releasing home and logging the engine out is the caller's to keep.
    class ForcedLogout : public OvHomeForcedLogoutHost, public OvHomeLogoutEngine
    {
    public:
        explicit ForcedLogout(OvHomeWidgetPresenter *presenter)
            : m_presenter(presenter)
        {}
        bool isMeetingRunning() const override { return m_presenter->meetingWindow(); }
        void endMeetingForLogout() override { m_presenter->m_joinRoad->endForLogout(); }
        void releaseHome() override { m_presenter->releaseHome(); }
        void engineLogout() override { m_presenter->m_adaptor->logout(); }
        void clearCallHistory() override { m_presenter->m_adaptor->clearCallHestoryList(); }
        void resetUserInfo() override { m_presenter->m_adaptor->reUserInfo(); }

    private:
        OvHomeWidgetPresenter *m_presenter;
    };

    // Only the pointer is stored, so the holder can be built while the presenter's components are
    // still missing.
    explicit Hosts(OvHomeWidgetPresenter *presenter)
        : notices(presenter)
        , upgradeMarks(presenter)
        , forcedLogout(presenter)
        , webViews(presenter)
        , joinRoad(presenter)
        , prompts(presenter)
        , entryWindows(presenter)
    {}

    // OvHomePrompts and OvHomeUpgradeMarks keep plain pointers to their adapters, so the holder
    // has to outlive them.
    Notices notices;
    UpgradeMarks upgradeMarks;
    ForcedLogout forcedLogout;
    WebViews webViews;
    JoinRoad joinRoad;
    Prompts prompts;
    EntryWindows entryWindows;
};

#pragma once

#include "ovhomewebviews.h"
#include "ovhomewidgetpresenter.h"

// The presenter's side of its components' host interfaces, one adapter per component in one holder: each
// forwards to the presenter's own members.
struct OvHomeWidgetPresenter::Hosts
{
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
            m_presenter->onAddressMeeting(number, scheduleId, password, startTime);
        }
        void webStartHostControl(const QString &scheduledMeetingId, const QString &number) override
        {
            m_presenter->onCompereStart(scheduledMeetingId, number, QString());
        }
        void webOpenLiveHostControl(const QString &requestUrl) override
        {
            m_presenter->onMyLiveOpenMeetingControl(requestUrl);
        }
        void webStartLive(const QString &number, const QString &liveId,
                          const QString &liveManagerUrl) override
        {
            m_presenter->onStartMeetingFromMyLive(number, liveId, liveManagerUrl);
        }

    private:
        OvHomeWidgetPresenter *m_presenter;
    };

    explicit Hosts(OvHomeWidgetPresenter *presenter)
        : webViews(presenter)
    {}

    WebViews webViews;
};

#pragma once

#include "adaptorfixture.h"
#include "recordingseamengines.h"
#include "testenvironment.h"

#include <ovcache.h>
#include <ovmeetingdataprovider.h>

#include <QCoreApplication>

#include <memory>

// A component's test without a meeting window: a temporary home and a signed-in user for the whole case,
// and for each test function the kit's data on an adaptor of the test's own beside the recording fake of
// the component's own seam. The component and its host go before stopComponent.
template <typename Recording> class MeetingComponentFixture : protected AdaptorFixture
{
protected:
    static void startComponentTests()
    {
        useTemporaryHome();
        OvCache::instance()->setUser(4242);
    }
    std::unique_ptr<OvMeetingDataProvider> startComponent()
    {
        startAdaptor();
        m_recording = std::make_unique<Recording>();
        return std::make_unique<OvMeetingDataProvider>(m_adaptor.get());
    }
    void stopComponent()
    {
        m_recording.reset();
        stopAdaptor();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::unique_ptr<Recording> m_recording;
};

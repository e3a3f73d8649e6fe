#pragma once

// A fake engine behind an adaptor of the test's own, built in a test's init() and taken down in its
// cleanup(), so that every test function starts afresh and the process-wide adaptor is never touched. A test
// whose engine answers differently names its own subclass of the fake.

#include "fakerooksdk.h"
#include "rooksdkadaptortestaccess.h"

#include <QCoreApplication>

#include <functional>
#include <memory>

template <typename Engine = FakeRookSdk> class EngineAdaptorFixture
{
protected:
    // Starts a new adaptor on a new fake engine; prepare runs between the two, and what the start-up asked
    // of the engine is forgotten.
    void startAdaptor(const OvMeetingKitConfigs &configs = OvMeetingKitConfigs(),
                      const std::function<void(RookSdkAdaptor &)> &prepare = {})
    {
        m_engine = new Engine;
        m_adaptor = RookSdkAdaptorTestAccess::create();
        if (prepare)
            prepare(*m_adaptor);
        m_adaptor->initWithEngine(m_engine, configs);
        m_engine->clearCalls();
    }

    // The adaptor goes first: it may still talk to its engine while it is destroyed.
    void stopAdaptor()
    {
        m_adaptor.reset();
        delete m_engine;
        m_engine = nullptr;
    }

    static void deliver()
    {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    Engine *m_engine = nullptr;
    std::unique_ptr<RookSdkAdaptor> m_adaptor;
};

using AdaptorFixture = EngineAdaptorFixture<>;

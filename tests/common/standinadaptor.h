#pragma once

// The client's adaptor on the build's stand-in engine library, loaded by name from the build's bin folder as
// the client loads the engine, with the build's credentials and a log folder of its own, in a temporary
// home. A test holds it where it held the adaptor's pointer (get() and -> read the same), starts it in
// initTestCase or init and stops it in the matching clean-up.

#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class RookSdkAdaptor;

class StandInAdaptor
{
public:
    // The process-wide adaptor serves windows that reach it themselves; otherwise the fixture makes its own.
    enum Adaptor { OwnAdaptor, ProcessAdaptor };

    explicit StandInAdaptor(Adaptor adaptor = OwnAdaptor);
    ~StandInAdaptor();
    StandInAdaptor(const StandInAdaptor &) = delete;
    StandInAdaptor &operator=(const StandInAdaptor &) = delete;

    // Loads and initialises the engine; beforeInit runs first, for receivers that must see every report.
    // False, with the reason on the test's output, where the engine did not start.
    bool start(const std::function<void(RookSdkAdaptor &)> &beforeInit = {});
    // Shuts the engine down; an adaptor of the fixture's own goes with it.
    void stop();
    // Signs the demo account in with its token; true once the adaptor knows the user and has the server's
    // configuration.
    bool signInWithDemoToken(int timeoutMs = 10000);

    RookSdkAdaptor *get() const { return m_adaptor; }
    RookSdkAdaptor *operator->() const { return m_adaptor; }
    // Where the engine writes its log, rooksdk-standin.log.
    QString logDir() const { return m_logDir.path(); }

private:
    const Adaptor m_which;
    QTemporaryDir m_logDir;
    std::unique_ptr<RookSdkAdaptor> m_own;
    RookSdkAdaptor *m_adaptor = nullptr;
};

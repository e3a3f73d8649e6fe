/*
 * Runs the adaptor for tests on an engine library from the folder that TAMARO_BIN_DIR names.
 * start() takes the process-wide adaptor or creates one, sets the library path, lets the caller
 * prepare it and then initialises it. signInWithDemoToken() works through the same pointer, so it
 * needs start() first. stop() ends the run, and both start() and the destructor call it.
 */
#include "standinadaptor.h"

#include "rooksdkadaptortestaccess.h"
#include "tamarotest.h"
#include "testenvironment.h"

#include <rooksdkadaptor.h>
#include <rooksdkqtrecords.h>

StandInAdaptor::StandInAdaptor(Adaptor adaptor)
    : m_which(adaptor)
{}

StandInAdaptor::~StandInAdaptor()
{
    stop();
}

bool StandInAdaptor::start(const std::function<void(RookSdkAdaptor &)> &beforeInit)
{
    // A repeated start() shuts the earlier run down before it sets up the next.
    stop();
    useTemporaryHome();
    if (!m_logDir.isValid()) {
        qWarning("StandInAdaptor: no log folder: %s", qPrintable(m_logDir.errorString()));
        return false;
    }
    const QString binDir = qEnvironmentVariable("TAMARO_BIN_DIR");
    if (binDir.isEmpty()) {
        qWarning("StandInAdaptor: TAMARO_BIN_DIR does not name the build's bin folder");
        return false;
    }
    if (m_which == ProcessAdaptor) {
        m_adaptor = RookSdkAdaptor::getInstance();
    } else {
        m_own = RookSdkAdaptorTestAccess::create();
        m_adaptor = m_own.get();
    }
    m_adaptor->setEngineLibraryPath(binDir + QStringLiteral("/RookSDK"));
    if (beforeInit)
        beforeInit(*m_adaptor);
    OvMeetingKitConfigs configs = OvMeetingKitConfigs::withBuildCredentials();
    configs.logDir = m_logDir.path();
    const int result = m_adaptor->init(configs);
    if (result != 0)
        qWarning("StandInAdaptor: the engine's init answered %d", result);
    return result == 0;
}

void StandInAdaptor::stop()
{
    if (m_adaptor)
        m_adaptor->shutdown();
    // Cleared before an owned adaptor is destroyed, so get() answers null afterwards and a second
    // stop() skips the shutdown. For the process-wide adaptor m_own is empty and the reset does
    // nothing.
    m_adaptor = nullptr;
    m_own.reset();
}

bool StandInAdaptor::signInWithDemoToken(int timeoutMs)
{
    RookSDK::OvTokenLoginParam param;
    param.token = "demo-token";
    m_adaptor->login("", param);
    // The account's id comes after the signed-in state, the server's configuration after both.
    return TamaroTest::waitFor(
        [this] {
            return m_adaptor->loginState() == RookSDK::OvLoginState_LoggedIn &&
                   m_adaptor->userId.load() != 0 && !m_adaptor->serverConfig().liveListUrl.empty();
        },
        timeoutMs);
}

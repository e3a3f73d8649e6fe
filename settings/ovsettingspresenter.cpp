/*
 * Stands between the settings windows and the engine adaptor: each getter reads the adaptor at the
 * moment of the call and each setter passes its value straight on. Nothing is cached here, so
 * there is no copy to keep in step. The one signal passes on the arrival of the client
 * configuration, after which a listener asks the getters again.
 */
#include "ovsettingspresenter.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>

OvSettingsPresenter::OvSettingsPresenter(RookSdkAdaptor *adaptor, QObject *parent)
    : QObject(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    // The client configuration and the network page's reports arrive queued.
    registerRookSdkMetaTypes();
    // Comes after the type registration, since Qt can queue only argument types it knows. The
    // relayed signal carries no values.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                    "OvSettingsPresenter::clientConfigArrived", [this] { emit clientConfigArrived(); });
}

bool OvSettingsPresenter::aiVideoCanUse() const
{
    return m_adaptor->aiVideoCanUse();
}

bool OvSettingsPresenter::digitalHumanCanUse() const
{
    return m_adaptor->digitalHumanCanUse();
}

QString OvSettingsPresenter::accountText() const
{
    return m_adaptor->accountTextC.get();
}

bool OvSettingsPresenter::separateShareWindowPermitted() const
{
    // Read afresh on each call, so an answer taken before clientConfigArrived may be out of date
    // after it.
    return m_adaptor->enterpriseConfig().independentShareWindow;
}

bool OvSettingsPresenter::noDisturbInCall() const
{
    return m_adaptor->getDeviceConfig().noDisturbInCall;
}

bool OvSettingsPresenter::noDisturbInHosting() const
{
    return m_adaptor->getDeviceConfig().noDisturbInHosting;
}

bool OvSettingsPresenter::callRecovery() const
{
    return m_adaptor->getDeviceConfig().callRecovery;
}

void OvSettingsPresenter::setNoDisturbInCall(bool enable)
{
    // Emits nothing from here, as with the other setters; a caller that wants the resulting state
    // reads noDisturbInCall() again.
    m_adaptor->setNoDisturbInCall(enable);
}

void OvSettingsPresenter::setNoDisturbInHosting(bool enable)
{
    m_adaptor->setNoDisturbInHosting(enable);
}

void OvSettingsPresenter::setEnableCallRecovery(bool enable)
{
    m_adaptor->setEnableCallRecovery(enable);
}

void OvSettingsPresenter::setRemoteContentSharpenEnabled(bool enabled)
{
    m_adaptor->setRemoteContentSharpenEnabled(enabled);
}

void OvSettingsPresenter::setLowPerfMode(bool enable)
{
    m_adaptor->setLowPerfMode(enable);
}

void OvSettingsPresenter::callHistory()
{
    m_adaptor->callHistory();
}

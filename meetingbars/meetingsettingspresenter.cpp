#include "meetingsettingspresenter.h"

#include "guithread.h"
#include "rooksdkadaptor.h"

#include <QDateTime>

MeetingSettingsPresenter::MeetingSettingsPresenter(RookSdkAdaptor *adaptor)
    : m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{}

QString MeetingSettingsPresenter::localCallUri() const
{
    return m_adaptor->getLocalCalluri();
}

void MeetingSettingsPresenter::applySpeaking(bool apply)
{
    mustBeOnGuiThread("MeetingSettingsPresenter::applySpeaking");
    const QByteArray callUri = m_adaptor->getLocalCalluri().toUtf8();
    // The server expects the name as Base64 so that any script survives its text protocol.
    const QByteArray name = m_adaptor->displayName.get().toUtf8().toBase64();
    RookSDK::OvApplySpeaking record;
    record.callUri = callUri.constData();
    record.apply = apply;
    record.displayName = name.constData();
    record.time = QDateTime::currentSecsSinceEpoch() * 1000;
    m_adaptor->applySpeaking(record);
}

void MeetingSettingsPresenter::sendFECCCommand(const QString &callUri, int command)
{
    mustBeOnGuiThread("MeetingSettingsPresenter::sendFECCCommand");
    // The engine takes a fixed speed of 10 with every command.
    m_adaptor->farEndHardwareControlForUri(callUri.toUtf8().constData(),
                                           static_cast<RookSDK::OvFECCCommand>(command), 10);
}

#pragma once

#include <QObject>
#include <QString>

class RookSdkAdaptor;

// What the settings window and its general page ask of the engine: the account's facts that shape the
// menu, the call and sharing switches, the energy-saving mode and the history request. The windows
// include no engine header; they hold one of these. GUI thread only.
class OvSettingsPresenter : public QObject
{
    Q_OBJECT
public:
    // Without an adaptor, the process-wide one.
    explicit OvSettingsPresenter(RookSdkAdaptor *adaptor, QObject *parent);

    // The engine the pages' own engines reach.
    RookSdkAdaptor *adaptor() const { return m_adaptor; }

    bool aiVideoCanUse() const;
    bool digitalHumanCanUse() const;
    // The account text of the user's full information; empty until the engine reports it.
    QString accountText() const;
    // The enterprise lets shared content open in a window of its own.
    bool separateShareWindowPermitted() const;

    // The engine's device configuration.
    bool noDisturbInCall() const;
    bool noDisturbInHosting() const;
    bool callRecovery() const;

    void setNoDisturbInCall(bool enable);
    void setNoDisturbInHosting(bool enable);
    void setEnableCallRecovery(bool enable);
    void setRemoteContentSharpenEnabled(bool enabled);
    void setLowPerfMode(bool enable);
    void callHistory();

signals:
    // The engine delivered the client configuration (and with it the enterprise's switches).
    void clientConfigArrived();

private:
    RookSdkAdaptor *m_adaptor;
};

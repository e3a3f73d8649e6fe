// Simultaneous interpretation: the server's messages reach the interpretation adapter, whose requests
// reach the engine.
#include "meetingwindowpresenter.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <translateadapator.h>
#include <translateengine.h>

namespace {

// Installed in the adapter for as long as the presenter lives.
class AdaptorTranslateEngine : public QObject, public Translate::TranslateEngine
{
public:
    AdaptorTranslateEngine(RookSdkAdaptor *adaptor, QObject *owner)
        : QObject(owner)
        , m_adaptor(adaptor)
    {}
    ~AdaptorTranslateEngine() override
    {
        Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::instance();
        if (adapter->engine() == this)
            adapter->setEngine(nullptr);
    }

    void sendLanguageConfig(const QString &confNumber, const QString &meetingId,
                            const QByteArray &json) override
    {
        const QByteArray account =
            RookSdkConvert::fromUtf8(m_adaptor->getLoginState().info.account).toLatin1();
        m_adaptor->sendTranslationLanguageConfig(confNumber.toUtf8().constData(), account.constData(),
                                                 meetingId.toUtf8().constData(), json.constData());
    }
    void openLanguageChannel(int languageId, bool micMuted, bool closeOriginal) override
    {
        m_adaptor->openLanguageChannel(languageId, "", micMuted, closeOriginal);
    }
    void openTranslatorChannel(int languageId, bool micMuted) override
    {
        m_adaptor->openLanguageTranslatorChanel(languageId, "", micMuted);
    }
    void resetLanguageChannel(bool meetingEnd) override { m_adaptor->resetLanguageChannel(meetingEnd); }
    int lastLanguageId() override { return m_adaptor->getLastLanguageId(); }
    bool isMicMuted() const override { return m_adaptor->isMicMuted(); }
    void setOriginalVolume(float volume) override { m_adaptor->setAudioCompressLimit(0, volume); }
    void refreshListenerConfig(bool micMuted, bool closeOriginal) override
    {
        m_adaptor->refeshTranslateConfig(micMuted, closeOriginal);
    }
    void refreshTranslatorConfig(bool micMuted) override { m_adaptor->refreshTranslatorConfig(micMuted); }

private:
    RookSdkAdaptor *m_adaptor;
};

} // namespace

Translate::TranlationSource translationSourceFrom(const RookSDK::OvTranlationSource &message)
{
    Translate::TranlationSource source;
    source.valid = true;
    source.messageType = message.messageType;
    source.translatorAccount = RookSdkConvert::fromUtf8(message.translatorAccount);
    if (!source.translatorAccount.isEmpty())
        source.translatorUris << source.translatorAccount;
    for (const RookSDK::OvLanguageChannel &channel : message.channels)
        source.channels.append({channel.languageId, RookSdkConvert::fromUtf8(channel.nameCn),
                                RookSdkConvert::fromUtf8(channel.nameEn)});
    source.listenChannel.languageId = message.languageId;
    source.listenChannel.originalEnable = message.originalEnable;
    source.listenChannel.nameCn = RookSdkConvert::fromUtf8(message.nameCn);
    source.listenChannel.nameEn = RookSdkConvert::fromUtf8(message.nameEn);
    source.translatorFirstLanguageId = message.translatorFirstLanguageId;
    source.translatorSecondLanguageId = message.translatorSecondLanguageId;
    source.stopListening = message.stopListening;
    source.isTranslator = message.isTranslator;
    return source;
}

void MeetingWindowPresenter::connectTranslation()
{
    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::instance();
    adapter->setEngine(new AdaptorTranslateEngine(m_adaptor, this));
    // The presenter is the context: a later window's presenter connects afresh.
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigTranslatioWSMessageRecieved, this,
                    "TransLateAdapator::dealWsMsg", [adapter](const RookSDK::OvTranlationSource &message) {
                        adapter->dealWsMsg(translationSourceFrom(message));
                    });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigMicStatusChangd, this,
                    "TransLateAdapator::micStatusChanged",
                    [adapter](bool mute) { adapter->micStatusChanged(mute); });
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigConfStateChanged, this, "TransLateAdapator::setCallState",
                    [adapter](const RookSDK::OvCallStateInfo &state) {
                        adapter->setCallState(RookSdkConvert::fromUtf8(state.meetingId),
                                              RookSdkConvert::fromUtf8(state.number));
                    });
}

// Simultaneous interpretation: the interpretation adapter follows this presenter's adaptor while it lives.
#include "meetingwindowpresenter.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <translateadapator.h>

namespace {

// Detaches the adapter when the presenter goes, unless a later presenter has attached its own adaptor.
class TranslationAttachment : public QObject
{
public:
    TranslationAttachment(RookSdkAdaptor *adaptor, QObject *owner)
        : QObject(owner)
        , m_adaptor(adaptor)
    {
        Translate::TransLateAdapator::instance()->setAdaptor(adaptor);
    }
    ~TranslationAttachment() override
    {
        Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::instance();
        if (adapter->adaptor() == m_adaptor)
            adapter->setAdaptor(nullptr);
    }

private:
    RookSdkAdaptor *m_adaptor;
};

} // namespace

void MeetingWindowPresenter::connectTranslation()
{
    Translate::TransLateAdapator *adapter = Translate::TransLateAdapator::instance();
    new TranslationAttachment(m_adaptor, this);
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigConfStateChanged, this, "TransLateAdapator::setCallState",
                    [adapter](const RookSDK::OvCallStateInfo &state) {
                        adapter->setCallState(RookSdkConvert::fromUtf8(state.meetingId),
                                              RookSdkConvert::fromUtf8(state.number));
                    });
}

/*
 * Hands the advanced media page's choices to the SDK adaptor and passes news back: setManualMedia
 * turns each pair into an SDK item, and a client configuration result from the adaptor becomes
 * clientConfigArrived.
 */
#include "ovmediamanualadaptor.h"

#include <engineconnect.h>
#include <rooksdkadaptor.h>
#include <rooksdkmetatypes.h>

OvMediaManualAdaptor::OvMediaManualAdaptor(RookSdkAdaptor *adaptor, QObject *parent)
    : OvMediaManualEngine(parent)
    , m_adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
{
    registerRookSdkMetaTypes();
    connectEngineTo(m_adaptor, &RookSdkAdaptor::sigClientConfigResult, this,
                    "OvMediaManualAdaptor::clientConfigArrived", [this] { emit clientConfigArrived(); });
}

void OvMediaManualAdaptor::setManualMedia(const QVector<OvManualMediaChoice> &choices)
{
    QVector<RookSDK::OvMediaManualItem> items;
    for (const OvManualMediaChoice &choice : choices) {
        RookSDK::OvMediaManualItem item;
        item.itemId = choice.first;
        item.value = choice.second;
        items.append(item);
    }
    m_adaptor->setManualMedia(items);
}

bool OvMediaManualAdaptor::voiceEnhancementEnabled() const
{
    // Read afresh on each call, so the page can ask again after clientConfigArrived.
    return m_adaptor->uiCustomization().voiceEnhancement;
}

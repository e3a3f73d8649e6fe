/*
 * Reads the channel count from the audio engine adaptor's PCM format.
 */
#include "ovshareselectionpresenter.h"

#include <rooksdkadaptor.h>

int OvShareSelectionPresenter::speakerChannels()
{
    return RookSdkAdaptor::getInstance()->getAudioPCMFormat().numChannels;
}

#pragma once

// What the share-source picker reads of the engine: the format of the audio output in use. GUI thread only.
class OvShareSelectionPresenter
{
public:
    // Channels of the engine's audio output; 1 is a mono speaker, 0 while no engine answers.
    static int speakerChannels();
};

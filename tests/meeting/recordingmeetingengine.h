#pragma once

#include "recordingseamengines.h"

#include <ovaicaptionhandler.h>

// The meeting window's whole engine for the window's tests: every seam's recording fake over one log, and
// wiring requests that connect nothing.
class RecordingMeetingEngine : public MeetingWindowEngine,
                               public RecordingCallEngine,
                               public RecordingHostEngine,
                               public RecordingDevicesEngine,
                               public RecordingBarsEngine,
                               public RecordingCaptionsEngine,
                               public RecordingChatEngine,
                               public RecordingShareEngine,
                               public RecordingBoardEngine
{
public:
    void connectEngineSignals(bool) override {}
    void connectBarSignals() override {}
    void connectShareSignals() override {}
    void connectStatePages(MeetingStateWidget *) override {}
    // Captions without an engine: shown as given, no language reaches an engine.
    OvAICaptionHandler *createCaptionHandler(QWidget *window) override
    {
        return new OvAICaptionHandler(window, nullptr);
    }
    void releaseMeetingState() override { add("releaseMeetingState"); }
    void stopAnnotation() override { add("stopAnnotation"); }
};

// The captions' and interpretation's reports, forwarded to the captions component.
#include "meetingcaptions.h"
#include "meetingwindow.h"
#include "meetingwindowform.h"

// Relays seven caption and interpretation reports to the captions component. The window passes the
// arguments on as they came and keeps no caption state here, so a change in how a report is
// handled belongs in the component, while a changed signature has to be altered on both sides.
void MeetingWindow::_onRefreshAISubtitleView(bool visible)
{
    m_captions->onRefreshAISubtitleView(visible);
}

void MeetingWindow::onAICaptionInfoChanged(const QString &historyMessage)
{
    m_captions->onAICaptionInfoChanged(historyMessage);
}

void MeetingWindow::onMeetingNoteChanged()
{
    m_captions->onMeetingNoteChanged();
}

void MeetingWindow::onCaptionLanguageChanged(int type)
{
    m_captions->onCaptionLanguageChanged(type);
}

void MeetingWindow::onConfCaptionChanged(const MeetingConfCaption &notify)
{
    m_captions->onConfCaptionChanged(notify);
}

void MeetingWindow::onTranslateStateChanged(const Translate::TranlationSource &translation, bool isTranslator)
{
    m_captions->onTranslateStateChanged(translation, isTranslator);
}

void MeetingWindow::onTranslationConfigResult(bool success)
{
    m_captions->onTranslationConfigResult(success);
}

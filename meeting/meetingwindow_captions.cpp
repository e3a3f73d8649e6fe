// The captions' and interpretation's reports, forwarded to the captions component.
#include "meetingcaptions.h"
#include "meetingwindow.h"

#include <ovaicaptionhandler.h>

void MeetingWindow::_onRefreshAISubtitleView(bool visible)
{
    m_captions->onRefreshAISubtitleView(visible);
}

void MeetingWindow::onAICaptionInfoChanged(const QString &text, const OvAICaptionRecord &record)
{
    m_captions->onAICaptionInfoChanged(text, record);
}

void MeetingWindow::onAITransMeetingNoteChanged(const QString &statusText, const QString &noticeText,
                                                const QString &targetUri)
{
    m_captionHandler->onAITransMeetingNoteChanged(statusText, noticeText, targetUri);
}

void MeetingWindow::onMeetingNoteChanged()
{
    m_captions->onMeetingNoteChanged();
}

void MeetingWindow::onCaptionLanguageChanged()
{
    m_captions->onCaptionLanguageChanged();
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

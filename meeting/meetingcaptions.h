#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QString>

class HistorySubtitleWidget;
class MeetingNotifyWidget;
class MeetingWindowEngine;
class OvAICaptionHandler;
class OvDialog;
class OvToolBarController;
class OvVideoContainerWidget;
class SubtitleBar;
class QWidget;
struct MeetingConfCaption;
struct OvAICaptionRecord;

// What the captions need of the meeting window.
class MeetingCaptionsHost
{
public:
    virtual ~MeetingCaptionsHost() = default;

    // The window: parent of the prompt, the screen the transcription page opens on, context of connections.
    virtual QWidget *captionsWindow() = 0;
    // The banner the host's subtitle lies on, over the video holder the grid fills.
    virtual MeetingNotifyWidget *captionsBanner() const = 0;
    virtual QWidget *captionsVideoHolder() const = 0;
    virtual QWidget *captionsBottomBarHolder() const = 0;
    virtual OvVideoContainerWidget *captionsGrid() const = 0;
    virtual OvToolBarController *captionsToolBar() const = 0;
    virtual OvAICaptionHandler *captionsHandler() const = 0;
    virtual QString captionsMeetingId() const = 0;
    // The subtitle band moved, showed or hid: the AI caption view finds its place again.
    virtual void captionsSubtitleChanged() = 0;
};

// The meeting's captions beside the AI caption view: the host's subtitle band over the video and the live
// transcription page with its closing prompt, which is sent the AI captions. GUI thread only.
class MeetingCaptions
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingCaptions(MeetingCaptionsHost *host, MeetingWindowEngine *engine);

    // The host's subtitle.
    void onConfCaptionChanged(const MeetingConfCaption &notify);
    void applySubtitle();
    SubtitleBar *subtitleBar() const { return m_subtitleBar; }
    // The band shows at the bottom: the AI captions sit on it.
    bool subtitleAtBottom() const;

    // The AI captions and the transcription page.
    void onAICaptionInfoChanged(const QString &text, const OvAICaptionRecord &record);
    void onCaptionLanguageChanged();
    // The captions were first opened now, unless they were before.
    void noteFirstOpen();
    void toggleTranscriptionPage();
    HistorySubtitleWidget *transcriptionPage() const { return m_historySubtitle; }
    OvDialog *transcriptionConfirmation() const { return m_historyCloseDialog; }
    // The window is going: the page and its prompt go at once.
    void release();

private:
    struct SubtitleState
    {
        bool shown = false;
        QString text;
        int position = 2;
        bool scroll = false;
        int size = 2;
        QColor textColour = Qt::white;
        QColor backgroundColour = QColor(0, 0, 0, 127);
    };
    void ensureSubtitleBar();
    void keepVideoClearOfSubtitle();
    void onSubHistorySubtitle();
    void onCloseHistorySubtitle();
    void closeTranscriptionPage();
    void releaseCloseDialog();

    MeetingCaptionsHost *m_host;
    MeetingWindowEngine *m_engine;
    SubtitleBar *m_subtitleBar = nullptr;
    SubtitleState m_subtitle;
    QString m_lastCaptionText;
    HistorySubtitleWidget *m_historySubtitle = nullptr;
    OvDialog *m_historyCloseDialog = nullptr;
    bool m_pageSubscribed = false;
    bool m_neverAskHistoryClose = false;
    qint64 m_firstOpenTime = 0;
};

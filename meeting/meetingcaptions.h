#pragma once

#include <QColor>
#include <QCoreApplication>
#include <QMargins>
#include <QObject>
#include <QString>

class HistorySubtitleWidget;
class MeetingCaptionsEngine;
class MeetingNotifyWidget;
class MeetingSettings;
class OvAICaptionHandler;
class OvDialog;
class OvMeetingDataProvider;
class OvToolBarController;
class QWidget;
class SubtitleBar;
class TranslatePassView;
class TranslationDialog;
class TranslatorDialog;
struct MeetingConfCaption;
namespace Translate {
struct TranlationSource;
}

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
    virtual OvToolBarController *captionsToolBar() const = 0;
    virtual OvAICaptionHandler *captionsHandler() const = 0;
    virtual QString captionsMeetingId() const = 0;
    // The subtitle band moved, showed or hid: the AI caption view finds its place again.
    virtual void captionsSubtitleChanged() = 0;
    // What lies over the native video: the caption view and the translation windows live there.
    virtual QWidget *captionsVideoArea() = 0;
    virtual QWidget *captionsBottomBar() const = 0;
    virtual MeetingSettings *captionsMoreMenu() const = 0;
    virtual OvMeetingDataProvider *captionsData() const = 0;
    // The window's margins, widened by the live page beside the video.
    virtual QMargins captionsViewMargins() const = 0;
    // In a breakout group the AI captions are off.
    virtual bool captionsInGroup() const = 0;
    virtual void captionsToast(const QString &text) = 0;
};

// The meeting's captions and interpretation: the AI caption buttons and view, the host's subtitle band over
// the video, the live transcription page with its closing prompt, which is sent the AI captions, and the
// interpretation windows of listeners and interpreters. GUI thread only.
class MeetingCaptions
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingCaptions(MeetingCaptionsHost *host, MeetingCaptionsEngine *engine);

    // The host's subtitle.
    void onConfCaptionChanged(const MeetingConfCaption &notify);
    void applySubtitle();
    // The bottom bar changed: a shown subtitle band is placed again once the bar settled, else the view's
    // anchor follows.
    void followBottomBar();
    SubtitleBar *subtitleBar() const { return m_subtitleBar; }
    // The band shows at the bottom: the AI captions sit on it.
    bool subtitleAtBottom() const;

    // The AI captions and the transcription page.
    // The history page's text of the last caption; the caption handler shows the caption itself.
    void onAICaptionInfoChanged(const QString &historyMessage);
    // The caption menu's display language: 0 Chinese, 1 English, 2 both.
    void onCaptionLanguageChanged(int type);
    // The user's join, in ms since the epoch: this component lives as long as the call's window.
    qint64 joinTime() const { return m_joinTime; }
    void toggleTranscriptionPage();
    HistorySubtitleWidget *transcriptionPage() const { return m_historySubtitle; }
    OvDialog *transcriptionConfirmation() const { return m_historyCloseDialog; }
    // The window is going: the page and its prompt go at once.
    void release();

    // The AI caption buttons and view.
    void onRefreshAISubtitleView(bool support);
    void refreshTranscriptionOffer();
    void refreshCaptionButtons();
    void onCaptionToolbarButton(int type);
    void refreshCaptionViewAnchor();
    void refreshCaptionBand();
    void refreshCaptionViewMargins();
    // The meeting note's notice, for the one it names.
    void onMeetingNoteChanged();

    // Interpretation: the listener's channel dialog, the interpreter's set-up and the pass view.
    void onTranslateStateChanged(const Translate::TranlationSource &translation, bool isTranslator);
    void onTranslationConfigResult(bool success);
    void showTranslationDialog();
    void releaseTranslationWindows();
    TranslationDialog *translationDialog() const { return m_translationDialog; }
    TranslatorDialog *translatorDialog() const { return m_translatorDialog; }
    TranslatePassView *passView() const { return m_translatePassView; }
    // The administrator's channel assignment in the given interface language.
    static QString assignmentText(const Translate::TranlationSource &translation, const QString &language);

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
    void onTranslatorSureConfig(const Translate::TranlationSource &translation);
    void releaseInterpreterWindows();
    void refreshTranslationDialogIfShown();

    MeetingCaptionsHost *m_host;
    MeetingCaptionsEngine *m_engine;
    SubtitleBar *m_subtitleBar = nullptr;
    SubtitleState m_subtitle;
    QStringList m_captionMessages; // every caption since the join, for a transcription page opened later
    int m_captionLanguage = -1;    // the menu's display language; -1 before its first choice
    HistorySubtitleWidget *m_historySubtitle = nullptr;
    OvDialog *m_historyCloseDialog = nullptr;
    bool m_pageSubscribed = false;
    bool m_neverAskHistoryClose = false;
    qint64 m_joinTime = 0;
    bool m_heldForInterpretation = false; // the captions stand aside for the interpretation's channels
    TranslationDialog *m_translationDialog = nullptr;
    TranslatorDialog *m_translatorDialog = nullptr;
    TranslatePassView *m_translatePassView = nullptr;
    // Context of the interpretation windows' connections and delayed steps.
    QObject m_context;
};

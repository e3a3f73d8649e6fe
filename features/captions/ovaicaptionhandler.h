#pragma once

#include "ovaicaptionmenu.h"
#include "ovaicaptionview.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;
class QWidget;

// The AI captions of a meeting window: the caption strip over the bottom of the window, hidden 5 s after the
// last caption, the language menu, the engine's speaking language and the meeting-note status. The window
// feeds it the engine's captions and passes its language requests on to the engine. GUI thread only.
class OvAICaptionHandler : public QObject
{
    Q_OBJECT
public:
    explicit OvAICaptionHandler(QWidget *window);
    ~OvAICaptionHandler() override;

    // The window's contents margins; the top one is kept but never applied.
    void setCaptionGeometry(int left, int top, int right, int bottom);
    void updateCaptionView(bool hide);
    void setCaptionVisible(bool on, bool resetMenu);
    // The call was disconnected: captions are ignored from now on.
    void suspendCaptions();
    bool isCaptionOn() const { return m_captionOn; }
    bool isSuspended() const { return m_suspended; }
    void setCaptionContainer(QWidget *anchor);
    void attachCaptionView(QWidget *parent, QWidget *anchor, bool on);
    void stackCaptionUnder(QWidget *widget);
    void showCaptionMenu(QWidget *parent, QWidget *anchor);
    bool isCaptionMenuVisible() const;

    void onAICaptionInfoChanged(const OvAICaptionRecord &record);
    void onAITransMeetingNoteChanged(const QString &statusText, const QString &noticeText,
                                     const QString &targetUri);
    QString meetingNoteStatusText() const { return m_noteStatus; }
    QString meetingNoteNoticeText() const { return m_noteNotice; }
    bool isMeetingNoteForLocalUser(bool hostOrOwnRoom) const;
    void setLocalCallUri(const QString &uri) { m_localCallUri = uri; }

    // Whether the enterprise allows English captions.
    void setEnglishSupported(bool supported) { m_englishSupported = supported; }
    bool isEnglishSupported() const { return m_englishSupported; }
    // EN when the interface is English and English captions are allowed, else CN.
    int isEnglishCaptionDefault() const;
    // The display language: the menu's caption choice, or the default before the menu exists.
    int captionLanguage() const;

    OvAICaptionView *captionView() const { return m_view; }
    OvAICaptionMenu *captionMenu() const { return m_menu; }
    bool isHiddenByTimer() const { return m_hiddenByTimer; }

signals:
    // 0 Chinese, 1 English, 2 both.
    void captionLanguageChanged(int type);
    void sigAITransMeetingNoteChanged();
    // What the engine is to be told: 0 captions off, 1 the user speaks Chinese, 2 English.
    void sigCaptionLanguageRequest(int language);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onHideTimeout();
    void onSpeakerLanguageChanged();
    void onAICaptionMenuVisibleChanged();
    void refreshCaptionState();
    void applyMenuLanguage();
    void hideAndClear();
    void requestSpeakingLanguage();

    QPointer<QWidget> m_window;
    QPointer<OvAICaptionView> m_view;
    QPointer<OvAICaptionMenu> m_menu;
    QPointer<QWidget> m_stackedUnder;
    QTimer *m_hideTimer = nullptr;
    QTimer *m_languageTimer = nullptr;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    bool m_captionOn = false;
    bool m_hiddenByTimer = true;
    bool m_suspended = false;
    bool m_pendingDelay = false;
    bool m_englishSupported = true;
    QString m_noteStatus;
    QString m_noteNotice;
    QString m_noteTarget;
    QString m_localCallUri;
};

#pragma once

#include "ovaicaptionmenu.h"
#include "ovaicaptionview.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QTimer;
class QWidget;
class RookSdkAdaptor;
namespace RookSDK {
struct OvAICaptionInfo;
struct OvAIMeetingNoteStatusInfo;
} // namespace RookSDK

// The AI captions of a meeting window: the engine's captions on the strip over the bottom of the window,
// hidden 5 s after the last one, the language menu, the language the user speaks as the engine is told it,
// and the last meeting-note status. It hears the engine itself; the window places the strip and switches
// it. Without an adaptor it shows what it is given and tells no engine. GUI thread only.
class OvAICaptionHandler : public QObject
{
    Q_OBJECT
public:
    OvAICaptionHandler(QWidget *window, RookSdkAdaptor *adaptor);
    ~OvAICaptionHandler() override;

    // The window's contents margins; the top one is kept but never applied.
    void setCaptionGeometry(int left, int top, int right, int bottom);
    void updateCaptionView(bool hide);
    void setCaptionVisible(bool on, bool resetMenu);
    // The call was disconnected: captions are ignored from now on.
    void suspendCaptions();
    bool isSuspended() const { return m_suspended; }
    void setCaptionContainer(QWidget *anchor);
    // The strip's height over its anchor.
    static int stripHeight();
    void attachCaptionView(QWidget *parent, QWidget *anchor, bool on);
    void stackCaptionUnder(QWidget *widget);
    void showCaptionMenu(QWidget *parent, QWidget *anchor);
    bool isCaptionMenuVisible() const;

    QString meetingNoteStatusText() const { return m_noteStatus; }
    QString meetingNoteNoticeText() const { return m_noteNotice; }
    bool isMeetingNoteForLocalUser(bool hostOrOwnRoom) const;

    // Whether the enterprise offers English captions.
    bool isEnglishSupported() const;
    // EN when the interface is English and English captions are offered, else CN.
    int isEnglishCaptionDefault() const;
    // The display language: the menu's caption choice, or the default before the menu exists.
    int captionLanguage() const;

    OvAICaptionView *captionView() const { return m_view; }
    OvAICaptionMenu *captionMenu() const { return m_menu; }

signals:
    // 0 Chinese, 1 English, 2 both.
    void captionLanguageChanged(int type);
    void sigAITransMeetingNoteChanged();

public slots:
    void onAICaptionInfoChanged(const RookSDK::OvAICaptionInfo &info);
    void onAITransMeetingNoteChanged(const RookSDK::OvAIMeetingNoteStatusInfo &info);
    void onAICaptionMenuVisibleChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onHideTimeout();
    void onSpeakerLanguageChanged();
    void refreshCaptionState();
    void applyMenuLanguage();
    void hideAndClear();
    void raiseStrip();
    void requestSpeakingLanguage();
    void sendLanguage(int language);

    RookSdkAdaptor *m_adaptor;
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
    bool m_pendingDelay = true;
    bool m_suspended = false;
    QString m_noteStatus;
    QString m_noteNotice;
    QString m_noteTarget;
};

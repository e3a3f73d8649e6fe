#pragma once

#include <QCoreApplication>
#include <QPointer>
#include <QString>

class MeetingBarsEngine;
class OvToolBarController;
class QPushButton;
class QWidget;
class SideBarWindow;

// What the live stream needs of the meeting window.
class MeetingLiveHost
{
public:
    virtual ~MeetingLiveHost() = default;

    // The window: parent of the exit button, resized and centred for the live stream.
    virtual QWidget *liveWindow() = 0;
    virtual OvToolBarController *liveToolBar() const = 0;
    // The bottom bar the exit button joins and the side bar holder the live page opens in.
    virtual QWidget *liveBottomBar() const = 0;
    virtual QWidget *liveSideBar() const = 0;
    // The window's frame keeps its border in full screen.
    virtual void liveKeepBorder() = 0;
    virtual void liveCentreOnScreen() = 0;
    // Leaving from the live stream, asking about a running recording like every other leave.
    virtual void liveLeave() = 0;
};

// A meeting watched as a live stream: the window's live layout with the live page beside the video, and the
// exit button of the bottom bar, which ends the stream for the one who started it. GUI thread only.
class MeetingLive
{
    Q_DECLARE_TR_FUNCTIONS(MeetingWindow)
public:
    MeetingLive(MeetingLiveHost *host, MeetingBarsEngine *engine);
    ~MeetingLive();

    // Enters the live layout once and loads the live page; a later address reloads the page.
    void setup(const QString &liveUrl);
    void onLiveStateChanged(const QString &callUri);
    // The exit button follows the bottom bar.
    void setExitVisible(bool visible);

    bool liveMode() const { return m_liveMode; }
    // The live page takes the side bar's width from the video.
    bool sidePanelShown() const { return m_sidePanelShown; }
    QPushButton *exitButton() const;

private:
    MeetingLiveHost *m_host;
    MeetingBarsEngine *m_engine;
    bool m_liveMode = false;
    bool m_sidePanelShown = false;
    QPointer<QPushButton> m_exitButton;
    QPointer<SideBarWindow> m_sidePanel;
};

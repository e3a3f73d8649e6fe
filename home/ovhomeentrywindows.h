#pragma once

#include <QPointer>
#include <QString>

class OvHomeWidget_JoinMeeting;
class OvHomeWidget_ShareScreenOrHostMeeting;
class QWidget;
class RookSdkAdaptor;

// What the number-entry windows need of the home screen: their place over the home window and the roads
// their starts lead to.
class OvHomeEntryWindowsHost
{
public:
    virtual ~OvHomeEntryWindowsHost() = default;

    virtual void entryCenterOnHome(QWidget *window) = 0;
    // The join window's AI video entry opens the settings window on that page.
    virtual void entryOpenAIVideoSettings() = 0;
    virtual void entryStartJoin(const QString &number, const QString &name, const QString &scheduleId,
                                bool videoMute, bool audioMute) = 0;
    // The share window's report: a start, or the engine's refusal of its number.
    virtual void entryStartShare(const QString &number, int type) = 0;
};

// The home screen's number-entry windows: the join window with its engine side, and the share-screen and
// host windows with their call history, own room and the host window's host-control requests. Their starts
// go to the host; the host window starts its host control itself. GUI thread only.
class OvHomeEntryWindows
{
public:
    OvHomeEntryWindows(OvHomeEntryWindowsHost *host, RookSdkAdaptor *adaptor);
    ~OvHomeEntryWindows();

    OvHomeWidget_JoinMeeting *joinWindow() const;
    OvHomeWidget_ShareScreenOrHostMeeting *shareWindow() const;
    OvHomeWidget_ShareScreenOrHostMeeting *hostWindow() const;

    // The join window with the stored choices and the signed-in name.
    void showJoin();
    void showShare();
    void showHost();
    // The join window's default-join prompt follows the home window; hiding home closes the entry windows.
    void homeShown();
    void homeHidden();

private:
    void show(QWidget *window);

    OvHomeEntryWindowsHost *m_host;
    RookSdkAdaptor *m_adaptor;
    QPointer<OvHomeWidget_JoinMeeting> m_join;
    QPointer<OvHomeWidget_ShareScreenOrHostMeeting> m_share;
    QPointer<OvHomeWidget_ShareScreenOrHostMeeting> m_hostWindow;
};

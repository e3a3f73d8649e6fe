#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class AddressBookPage;
class FolderPage;
class OvHomeWebService;
class OvHomeWidget;
class OvHomeWidget_PopH5Window;
class OvMyMeetingsPage;
class QSize;
class RookSdkAdaptor;

// What the home window's web pages need of the home screen: the window they live in, its navigation, and
// the starts their pages ask for.
class OvHomeWebViewsHost
{
public:
    virtual ~OvHomeWebViewsHost() = default;

    // The window the pages are inserted into and the pop-ups stand over; it must exist at construction.
    virtual OvHomeWidget *webHome() const = 0;
    // Makes a page of the home window current and lights its navigation button.
    virtual void webShowHomePage(int index) = 0;
    virtual void webStartMeeting(const QString &number, const QString &scheduleId, const QString &password,
                                 const QString &startTime) = 0;
    virtual void webStartHostControl(const QString &scheduledMeetingId, const QString &number) = 0;
    // The host-control window of a live event, from the live manager's request address.
    virtual void webOpenLiveHostControl(const QString &requestUrl) = 0;
    virtual void webStartLive(const QString &number, const QString &liveId,
                              const QString &liveManagerUrl) = 0;
};

// The home window's web pages and pop-ups: the contacts, folder and my-meetings pages in the window's stack,
// the one pop-up web window over it (scheduling, templates, live, summaries and the redirects they ask for)
// and their engine service. The my-meetings page is made again for every visit. GUI thread only.
class OvHomeWebViews
{
public:
    OvHomeWebViews(OvHomeWebViewsHost *host, RookSdkAdaptor *adaptor);
    ~OvHomeWebViews();

    OvHomeWebService *service() const { return m_service; }
    OvHomeWidget_PopH5Window *popUp() const { return m_popUp; }

    void showContacts();
    // The cloud folder, sorted by the time its recordings are cleaned when asked.
    void showFolder(bool sortByCleanTime);
    // My meetings, opened at the schedule's details when an id is given.
    void showMyMeetings(const QString &scheduledId);
    void showMyLive();
    // 0 schedule, 1 templates, 2 live.
    void showSchedulePopUp(int type);
    void openSummary(const QString &jsonStr);
    // A connected call ends the live page's window.
    void closeLiveWindow();

private:
    void rebuildMyMeetingsPage();
    void showPopUp(const QString &width, const QString &height, const QString &url, int kind);
    void closePopUp();
    OvHomeWidget_PopH5Window *makePopUp(const QSize &size, const QString &url, int kind,
                                        const QStringList &forwardedTypes);

    OvHomeWebViewsHost *m_host;
    RookSdkAdaptor *m_adaptor;
    QObject m_context;
    OvHomeWebService *m_service;
    QPointer<AddressBookPage> m_contacts;
    QPointer<FolderPage> m_folder;
    QPointer<OvMyMeetingsPage> m_myMeetings;
    QPointer<OvHomeWidget_PopH5Window> m_popUp;
};

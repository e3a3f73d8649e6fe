#pragma once

#include "ovhomewebpage.h"

#include <baseframelesswidget.h>

// The web-hosted pages of the home window in their plainest form: each loads its server address into its
// lazily made view and reports what the presenter acts on. GUI thread only.

class AddressBookPage : public OvHomeWebPage
{
    Q_OBJECT
public:
    AddressBookPage(const QString &address, QWidget *parent = nullptr);
    void reload();

signals:
    void sigMeetingStart(const QString &callNumber, const QString &scheduledMeetingId, const QString &pwd,
                         const QString &startTime);
    void sigCompereStart(const QString &scheduledMeetingId, const QString &meetingNum, const QString &name);

private:
    QString m_address;
};

class FolderPage : public OvHomeWebPage
{
    Q_OBJECT
public:
    FolderPage(const QString &address, QWidget *parent, int kind);
    void reload(bool force);

signals:
    void sigOpenSummary(const QString &jsonStr);

private:
    QString m_address;
};

class OvMyMeetingsPage : public OvHomeWebPage
{
    Q_OBJECT
public:
    OvMyMeetingsPage(const QString &address, QWidget *parent = nullptr);

    // The page's address for a module word ("scheduleMeeting", "template", "live").
    QString moduleUrl(const QString &module) const;
    void loadScheduled(const QString &scheduledId);
    // Hands a message to a page function; false when the function is no plain name.
    bool postMessage(const QString &function, const QString &message);
    void closeOwnedPopup();

    // "window.<function>('<message>');" with the message as a quoted script text; empty for a bad name.
    static QString messageScript(const QString &function, const QString &message);

signals:
    void sigMeetingStart(const QString &callNumber, const QString &scheduledMeetingId,
                         const QString &meetingStartTime);
    void sigCompereStart(const QString &scheduledMeetingId, const QString &meetingNum, const QString &name);
    void sigRedirect(const QString &title, const QString &width, const QString &height, const QString &url);
    void sigCloseRedirect(const QString &type, const QString &title, const QString &width,
                          const QString &height, const QString &url, const QString &closeMsg);
    void sigSetLiveManagerUrl(const QString &url);
    void sigLiveStart(const QString &callNumber, const QString &liveId, const QString &liveManagerUrl);
    void sigOpenSummary(const QString &jsonStr);

private:
    QString m_address;
};

// The pop-up web window over the home window.
class OvHomeWidget_PopH5Window : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit OvHomeWidget_PopH5Window(QWidget *parent = nullptr);

    void setPopType(int kind);
    int popType() const { return m_kind; }
    void loadUrl(const QString &url);
    QString currentAddress() const;

signals:
    void sigPostMessage(const QString &jsonstr, const QString &type, const QString &callback);
    void sigCloseRedirect(const QString &type, const QString &title, const QString &width,
                          const QString &height, const QString &url, const QString &closeMsg);
    void closePopH5Window();

private:
    OvHomeWebPage *m_page;
    int m_kind = 0;
};

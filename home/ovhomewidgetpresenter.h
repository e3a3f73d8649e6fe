#pragma once

#include "ovhomemeetingleftmenudef.h"
#include "ovhomewidgetmeetinghandler.h"

#include <QList>
#include <QObject>
#include <QPointer>

class OvHomeWidget;
class OvHomeWidget_Meeting;
class RookSdkAdaptor;

// Owns the home screen of one signed-in session: the home window with its meetings page, fed with the
// account's name and room number from the engine adaptor. Building it starts the calendar add-in bridge's
// after-sign-in work. GUI thread only.
class OvHomeWidgetPresenter : public QObject, public OvHomeWidgetMeetingHandler
{
    Q_OBJECT
public:
    explicit OvHomeWidgetPresenter(RookSdkAdaptor *adaptor, QObject *parent = nullptr);
    ~OvHomeWidgetPresenter() override;

    void showHomeWindow();
    OvHomeWidget *homeWindow() const;
    OvHomeWidget_Meeting *meetingPage() const;

    bool isMuteDefault(const int &type, bool fromLastJoin) override;
    void setMuteDefault(const int &type, bool muted) override;

    // The entries join, quick meeting, schedule and share screen, all in the grid.
    static QList<OvHomeMeetingLeftMenuItemInfo> defaultLeftMenuItems();

private slots:
    void onOutlookStartMeeting();
    void onUserInfoChanged();
    void onResumedFromDormancy();

private:
    RookSdkAdaptor *m_adaptor;
    QPointer<OvHomeWidget> m_homeWidget;
    QPointer<OvHomeWidget_Meeting> m_meetingPage;
};

#pragma once

#include "newhomewidget.h"

#include <QPointer>

class OvHomeWidgetPresenter;

// The home-window object: forwards to its presenter, which owns the home screen.
class OvHomeWidgetImpl : public newHomeWidget
{
    Q_OBJECT
public:
    explicit OvHomeWidgetImpl(QObject *parent = nullptr);

    void showHome() override;
    void setPendingScheduleMeeting(const RookSDK::OvScheduleMeetingInfo &info) override;
    void followMeetingEnd(const QString &reason) override;

private:
    QPointer<OvHomeWidgetPresenter> m_presenter;
};

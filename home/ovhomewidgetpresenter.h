#pragma once

#include <QObject>

// The home window's presenter, built after sign-in. For now it starts the calendar add-in bridge's
// after-sign-in work; the home window itself arrives with its own presenter body.
class OvHomeWidgetPresenter : public QObject
{
    Q_OBJECT
public:
    explicit OvHomeWidgetPresenter(QObject *parent = nullptr);

private slots:
    void onOutlookStartMeeting();
};

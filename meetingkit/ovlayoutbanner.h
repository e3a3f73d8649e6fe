#pragma once

#include <QWidget>

// The part of the meeting window's notice banner the layout controller drives: the paging buttons and the
// locked-layout notice. The banner itself lives above the kit; it derives from this. GUI thread only.
class OvLayoutBanner : public QWidget
{
    Q_OBJECT
public:
    enum NotifyType {
        Notify_LocalRecording = 1,
        Notify_CloudRecording = 2,
        Notify_Questionnaire = 8,
        Notify_SpeakRequest = 16,
        Notify_MainVenue = 32,
        Notify_ListenForbidden = 64,
        Notify_ScreenLocked = 128,
    };
    Q_ENUM(NotifyType)

    using QWidget::QWidget;

    virtual void showNotify(int type) = 0;
    virtual void hideNotify(int type) = 0;
    virtual void setPageText(const QString &text) = 0;
    // 3 puts the text under the icon; any other style shows the icon alone.
    virtual void setPageButtonStyle(int style) = 0;
    virtual void setHomeButtonVisible(bool visible) = 0;

public slots:
    virtual void onPreButton(bool enabled) = 0;
    virtual void onNextButton(bool enabled) = 0;

signals:
    void sigNextPageClicked();
    void sigPrePageClicked();
    void sigPreHomeClicked();
    void sigNotifyBtnClicked(int type);
};

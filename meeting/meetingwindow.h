#pragma once

#include <ovabslayoutwindow.h>

#include <QWidget>

class MeetingWindowPresenter;
class QLabel;
class RookSdkAdaptor;

// The in-call window: shows the meeting's title, number and call state, ends the kit's road when the call
// ends, and hangs up when the user closes it. One per meeting, made by the window controller.
class MeetingWindow : public QWidget, public OvAbsLayoutWindow
{
    Q_OBJECT
public:
    MeetingWindow(IMeetingController *controller, QWidget *parent, RookSdkAdaptor *adaptor);

    void onWindowEvent(int event) override;
    void onDataChanged(int event) override;
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &) override {}
    void onLayoutResponse(const OvLayoutResponse &) override {}
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginMeeting; }
    bool ownsRenderTarget(const QString &renderTargetId) const override;
    void release() override;
    void onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &) override {}
    int windowKind() const override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void refreshTexts();

    MeetingWindowPresenter *m_presenter;
    QLabel *m_title;
    QLabel *m_number;
    QLabel *m_state;
    bool m_released = false;
};

// Hands the kit the makers of the four layout windows; the meeting window reaches the engine through adaptor.
void registerMeetingLayoutWindows(RookSdkAdaptor *adaptor);

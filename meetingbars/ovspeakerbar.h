#pragma once

#include "ovabslayoutwindow.h"

#include <baseframelesswidget.h>

#include <QPointer>
#include <QVector>

class ImageButton;
class OvBubbleWidget;
class OvSpeakerBarPresenter;
class QLabel;
class RookSdkAdaptor;
class QTimer;
struct OvSpeakerEntry;

// The 240 × 36 always-on-top bar at the meeting window's top right naming who speaks, with the local
// microphone and camera buttons. It filters the meeting window's events to follow it until the user
// drags the bar, hides while the meeting window is minimised for sharing and obeys the show-speaker-name
// setting. It owns no render target. GUI thread only.
class OvSpeakerBar : public BaseFramelessWidget, public OvAbsLayoutWindow
{
    Q_OBJECT
public:
    // A null adaptor stands for the process's one.
    OvSpeakerBar(IMeetingController *controller, QWidget *parent, RookSdkAdaptor *adaptor = nullptr);
    ~OvSpeakerBar() override;

    void onWindowEvent(int event) override;
    void onDataChanged(int event) override;
    void collectLayoutRequests(QVector<RookSDK::OvUnityLayoutRequest> &) override {}
    void onLayoutResponse(const OvLayoutResponse &) override {}
    OvRenderGetOrigin renderOrigin() const override { return RenderOriginMeeting; }
    bool ownsRenderTarget(const QString &) const override { return false; }
    void release() override;
    void onVideoFrameReady(const QString &, const SDKVideoFrameWrapper &) override {}
    int windowKind() const override;

    QString speakerText() const;
    bool userMoved() const { return m_userMoved; }
    // The time source of the speaker reports, milliseconds; null restores the system clock.
    static void setClock(qint64 (*clock)());

public slots:
    void onSpeakerChanged(const QVector<OvSpeakerEntry> &speakers);
    void _onRefreshCamera();
    void _onRefreshVoice();
    void on_sigSpeakerToolbar(bool show);
    void on_sigAcceptCall(bool flag);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool event(QEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void buildForm();
    bool settingOn() const;
    void showBar();
    void moveToPosition();
    void setNames(const QString &text);
    void refreshCameraIcon();
    void refreshMicIcon();
    void showHint(QPointer<OvBubbleWidget> &hint, QWidget *button, const QString &text);
    void closeHint(QPointer<OvBubbleWidget> &hint);
    void showHandupHint();

    OvSpeakerBarPresenter *m_presenter;
    QWidget *m_trueWidget = nullptr;
    ImageButton *m_micButton = nullptr;
    ImageButton *m_cameraButton = nullptr;
    QLabel *m_label = nullptr;
    QLabel *m_nameLabel = nullptr;
    QTimer *m_clearTimer = nullptr;

    bool m_followsFullScreen = false;
    QPointer<QWidget> m_meetingWindow;
    bool m_userMoved = false;
    bool m_micHovered = false;
    bool m_speakerMuted = false;
    bool m_hiddenByMinimize = false;
    qint64 m_lastSpeakerTime = 0;
    QString m_localName;
    QPoint m_position;
    QPointer<OvBubbleWidget> m_cameraHint;
    QPointer<OvBubbleWidget> m_micHint;
};

#pragma once

#include <QWidget>

// The notice banner over the video. GUI thread only.
class MeetingNotifyWidget : public QWidget
{
    Q_OBJECT
public:
    enum NotifyType {
        Notify_None = 0,
        Notify_ScreenLocked = 128,
    };
    Q_ENUM(NotifyType)

    MeetingNotifyWidget(bool windowModeOne, QWidget *parent = nullptr);

    void clearNotices();
    void setShareBackgroundHidden(bool hidden) { m_shareBackgroundHidden = hidden; }
    bool isShareBackgroundHidden() const { return m_shareBackgroundHidden; }
    void setPagingSuppressed(bool suppressed) { m_pagingSuppressed = suppressed; }
    bool isPagingSuppressed() const { return m_pagingSuppressed; }
    void setWatermarkText(const QString &text);
    bool isWatermarkShown() const { return m_watermarkShown; }
    bool isClosedByUser() const { return m_closedByUser; }
    // The network notice; an empty text hides it.
    void setNetworkNotice(const QString &text) { m_networkNotice = text; }
    QString networkNotice() const { return m_networkNotice; }
    int notices() const { return m_notices; }

signals:
    void sigNotifyBtnClicked(int type);
    void sigContentShareClicked();

private:
    bool m_windowModeOne;
    bool m_shareBackgroundHidden = false;
    bool m_pagingSuppressed = false;
    bool m_watermarkShown = false;
    bool m_closedByUser = false;
    int m_notices = 0;
    QString m_networkNotice;
};

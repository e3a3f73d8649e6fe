#pragma once

#include "ovmeetingdisplayinfo.h"

#include <baseframelesswidget.h>

class ImageButton;
class QLabel;
class QPushButton;
class QStackedWidget;

// The SVG background of the invitation panel, rounded where the window draws its own shadow.
class OvInviteLinkBackground : public QWidget
{
    Q_OBJECT
public:
    explicit OvInviteLinkBackground(QWidget *parent);

    void setRounded(bool rounded) { m_rounded = rounded; }
    bool isRounded() const { return m_rounded; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_rounded = false;
};

// The meeting's invitation window: the client join link, the room number and password for hardware
// endpoints and the telephone dial-in, each offered as the cloud value "joinMeetingSetting" says, with
// copies of single facts and of the whole invitation. Kept by the meeting window and shown again by
// setInviteInfo. GUI thread only.
class InviteLink : public BaseFramelessWidget
{
    Q_OBJECT
public:
    explicit InviteLink(QWidget *parent = nullptr);

    void setInviteInfo(const OvMeetingDisplayInfo &info);
    // The copied invitation for the facts and the cloud value; lines end with a single line feed.
    static QString invitationText(const OvMeetingDisplayInfo &info, const QString &joinMeetingSetting);

public slots:
    void on_bt_close_clicked();
    void on_btn_copy_link1_clicked();
    void on_btn_copy_link2_clicked();
    void on_btn_copy_clicked();
    void on_invitelinkPushed();
    void on_contactsPushed();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildForm();
    void copyToClipboard(const QString &text, const QString &toast);

    OvMeetingDisplayInfo m_info;
    OvInviteLinkBackground *m_background = nullptr;
    QStackedWidget *m_pages = nullptr;
    QPushButton *m_inviteTab = nullptr;
};

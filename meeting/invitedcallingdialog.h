#pragma once

#include <baseframelessdialog.h>

class ImageButton;
class OvImageView;
class OvPushButton;
class QLabel;

// The prompt of a video call that comes in during a meeting: the inviter's avatar and name, drop and
// accept. It is shown without a nested event loop. Its answer comes once: the drop or close button, or the
// user closing the window, rejects unless it was answered; the owner releasing it answers nothing.
// GUI thread only.
class InvitedCallingDialog : public BaseFramelessDialog
{
    Q_OBJECT
public:
    explicit InvitedCallingDialog(QWidget *parent = nullptr);

    void setInviterName(const QString &name);
    void setInviterAvatar(const QString &pictureUrl);
    // The invitation the meeting window answers: inviter, call URI and the media choices of the call.
    void setInvitation(const QString &callerName, const QString &callUri, bool videoMute, bool audioMute);
    void setCallerAvatar(const QString &pathOrUrl) { setInviterAvatar(pathOrUrl); }
    QString callUri() const { return m_callUri; }
    bool videoMute() const { return m_videoMute; }
    bool audioMute() const { return m_audioMute; }
    bool isAnswered() const { return m_answered; }

    void accept() override;
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ImageButton *m_close;
    OvImageView *m_avatar;
    QLabel *m_name;
    QLabel *m_content;
    OvPushButton *m_drop;
    OvPushButton *m_accept;
    QString m_callUri;
    bool m_videoMute = false;
    bool m_audioMute = false;
    bool m_answered = false;
};

// The text cut into at most lines lines of the width, the last one ending in "..." when the text does not
// fit.
QString elideIntoLines(const QString &text, const QFontMetrics &metrics, int width, int lines);

#pragma once

#include <QWidget>

class QLabel;

// The prompt of a call that comes in during a meeting: the caller, accept and refuse. Shown without a
// nested event loop; the owner releases it with deleteLater. GUI thread only.
class InvitedCallingDialog : public QWidget
{
    Q_OBJECT
public:
    explicit InvitedCallingDialog(QWidget *parent = nullptr);

    void setInvitation(const QString &callerName, const QString &callUri, bool videoMute, bool audioMute);
    void setCallerAvatar(const QString &pathOrUrl) { m_avatar = pathOrUrl; }
    QString callUri() const { return m_callUri; }
    QString callerAvatar() const { return m_avatar; }
    bool videoMute() const { return m_videoMute; }
    bool audioMute() const { return m_audioMute; }

signals:
    void accepted();
    void rejected();

private:
    QLabel *m_caller;
    QString m_callUri;
    QString m_avatar;
    bool m_videoMute = false;
    bool m_audioMute = false;
};

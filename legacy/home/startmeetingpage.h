#pragma once

#include <basepagerwidget.h>
#include <ovcloudconfiginterface.h>

#include <QPointer>
#include <QSet>

class ConfJoinLinkDialog;
class ConfJoinTextDialog;
class ConfJoinWechatDialog;
class QLabel;
class QMovie;

// The older home window's start page: the user's own cloud meeting room, started with one button, and
// three invitations (join link, invitation text, WeChat code). It holds no engine state: the home window
// hands it the room's facts when the engine reports them. Until the number arrives a loading animation
// runs and starting and copying are off. GUI thread only.
class StartMeetingPage : public BasePagerWidget, public OvCloudConfigInterface
{
    Q_OBJECT
public:
    explicit StartMeetingPage(QWidget *parent = nullptr);
    ~StartMeetingPage() override;

    void onPageCommand(int) override {}

    QSet<QWidget *> titleBarWidgets() const;
    // The second address is accepted and not used.
    void setMeetingInfo(const QString &inviterName, const QString &secondAddress, const QString &linkAddress,
                        const QString &roomNumber, const QString &password, const QString &dialNumber,
                        const QString &voiceEntry, const QString &otherDialNumber);
    void setMeetingNumber(const QString &number);
    QString joinLink() const { return m_joinLink; }

    // The part of a link address the invitations carry: everything before the first "?mt=".
    static QString joinLinkOf(const QString &linkAddress);

    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void sigMeetingStart(const QString &callNumber);
    void sigJoinLink(const QString &shareUrl);
    void sigJoinText();

public slots:
    void refreshPasswordLabel();
    void onJoinLinkClicked();
    void onJoinTextClicked();
    void onJoinWeChatClicked();
    void onStartMeetingClicked();
    void onRefreshUIConfigs();
    void updateConfConfigResult(int code);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyStoredSwitches(bool stopWhenHidden);
    void setIconSizes();

    struct Form;
    Form *ui;
    QString m_inviterName;
    QString m_joinLink;
    QString m_roomNumber;
    QString m_dialNumber;
    QString m_otherDialNumber;
    QString m_voiceEntry;
    QString m_password;
    QPointer<ConfJoinLinkDialog> m_linkDialog;
    QPointer<ConfJoinTextDialog> m_textDialog;
    QPointer<ConfJoinWechatDialog> m_weChatDialog;
    QMovie *m_loadingMovie = nullptr;
    QLabel *m_loadingLabel = nullptr;
};

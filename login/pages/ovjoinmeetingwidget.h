#pragma once

#include "ovloginnavigatorwidget.h"

class OvLineEdit;
class OvLoginBackTitleBar;
class QLabel;
class QPushButton;
class QWidget;
class SvgCheckBox;

// The join page of the page-stack login: a meeting or terminal number, a display name and the two mute
// choices. One page serves three kinds of join: checked and then verified by phone, prepared by a launch
// link, or straight into the meeting without an account. GUI thread only.
class OvJoinMeetingWidget : public OvLoginNavigatorWidget
{
    Q_OBJECT
public:
    enum OvJoinType { JoinType_Common = 0, JoinType_Scheme = 1, JoinType_OnlyJoin = 2 };
    Q_ENUM(OvJoinType)

    explicit OvJoinMeetingWidget(QWidget *parent);

    void setJoinType(OvJoinType type);
    void setJoinMeetingInfo(const OvLoginDef::OvJoinMeetingInfo &info);
    void setDisplayName(const QString &name);
    void onCheckJoinMeetingInfoResult(const OvNavigatorResult &outcome);

    void onActiveChanged(bool active) override;
    void showError(const QString &message, OvLoginDef::OvNavigatorErrorType type) override;
    void initUI() override;
    void initConnections() override;
    void cloudConfigKeys(QStringList &keys) override;
    void onCloudConfigChanged(QMap<QString, QString> config) override;

signals:
    void sigJoinMeetingDisplayNameChanged(QString text, OvLoginDef::OvNavigatorErrorType type);
    void sigCheckJoinMeetingInfo(OvLoginDef::OvJoinMeetingInfo joinInfo);
    void sigStartJoinMeetingByScheme(OvLoginDef::OvJoinMeetingInfo joinInfo);

private slots:
    void _handleBackClicked();
    void _handleJoinMeetingClicked();
    void _handleNumberTextChanged(const QString &text);
    void _handleNameTextChanged(const QString &text);
    void _handleTextEditStateChanged(bool editing);

private:
    OvLoginDef::OvJoinMeetingInfo joinInfoFromControls() const;
    void updateJoinButton();
    void clearError();

    OvLoginBackTitleBar *m_backTitleBar;
    OvLineEdit *m_inputNumber;
    OvLineEdit *m_inputName;
    QLabel *m_errorTips;
    QPushButton *m_btnJoin;
    QWidget *m_boxWidget;
    SvgCheckBox *m_cbVideoMute;
    SvgCheckBox *m_cbAudioMute;
    QWidget *m_widgetRegister;
    QPushButton *m_btnRegister;
    bool m_nameEdited = false;
    bool m_checkAwaited = false; // the join check was asked for and its outcome has not come
    OvJoinType m_joinType = JoinType_Common;
    OvLoginDef::OvJoinMeetingInfo m_joinInfo;
};

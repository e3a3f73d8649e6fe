/*
 * Carries a parsed link and a language change as events that can be cloned. The awake event is
 * also a QObject, because its constructor looks up each property's name in the link's query and
 * writes the value found there. The property names are therefore the link's vocabulary: renaming
 * one changes which links are understood, and adding one makes another field readable. Their order
 * matters too, as they are written in the order of declaration. The getters then hand out the
 * results, while the muting, joining and login questions combine several of them.
 */
#pragma once

#include "ovevent.h"

#include <QJsonObject>
#include <QObject>
#include <QString>

// The launch or hand-over link of the host application as a typed event (type 1002). Every field
// of the link is a readable property.
class OvAwakeEvent : public QObject, public OvEvent
{
    Q_OBJECT
    Q_PROPERTY(QString pwd READ pwd WRITE setPwd)
    Q_PROPERTY(QString uid READ uid WRITE setUid)
    Q_PROPERTY(QString topic READ topic WRITE setTopic)
    Q_PROPERTY(QString number READ number WRITE setNumber)
    Q_PROPERTY(QString httpPort READ httpPort WRITE setHttpPort)
    Q_PROPERTY(QString httpsPort READ httpsPort WRITE setHttpsPort)
    Q_PROPERTY(QString displayName READ displayName WRITE setDisplayName)
    Q_PROPERTY(QString accessServer READ accessServer WRITE setAccessServer)
    Q_PROPERTY(bool withMcuDetect READ withMcuDetect WRITE setWithMcuDetect)
    Q_PROPERTY(bool quitWhenCallFinish READ quitWhenCallFinish WRITE setQuitWhenCallFinish)
    Q_PROPERTY(bool autoAudioMute READ autoAudioMute WRITE setAutoAudioMute)
    Q_PROPERTY(bool autoVideoMute READ autoVideoMute WRITE setAutoVideoMute)
    Q_PROPERTY(QString loginPath READ loginPath WRITE setLoginPath)
    Q_PROPERTY(QString loginToken READ loginToken WRITE setLoginToken)
    Q_PROPERTY(QString userToken READ userToken WRITE setUserToken)
    Q_PROPERTY(QString loginType READ loginType WRITE setloginType)
    Q_PROPERTY(QString userName READ userName WRITE setUserName)
    Q_PROPERTY(QString userPassword READ userPassword WRITE setUserPassword)
    Q_PROPERTY(QString externalId READ externalId WRITE setExternalId)
    Q_PROPERTY(QString externalUserId READ externalUserId WRITE setExternalUserId)
    Q_PROPERTY(QString code READ code WRITE setCode)
    Q_PROPERTY(QString type READ type WRITE setType)
    Q_PROPERTY(QString personId READ personId WRITE setPersonId)
    Q_PROPERTY(QString param READ param WRITE setParam)
    Q_PROPERTY(bool contentOnlyMode READ contentOnlyMode WRITE setContentOnlyMode)

public:
    static constexpr int kType = 1002;
    // The awake type, chosen by the link's host.
    enum AwakeType { PlainWakeUp = 1, JoinMeeting = 2, WorkChatLocal = 3, ThirdPartyAuth = 4 };

    // Null when the link's scheme is not one of the client's.
    static OvAwakeEvent *fromUrl(const QString &link);

    // Parses the whole link at once. The awake type is taken as given and not compared with the
    // link's host; fromUrl() makes that choice.
    OvAwakeEvent(const QString &link, int awakeType);

    // The result is a new object built from the link and the awake type alone.
    OvEvent *clone() const override;

    QString link() const { return m_link; }
    int awakeType() const { return m_awakeType; }
    // True when the link mentions the choice at all, even as false; autoAudioMute() holds the
    // choice itself.
    bool isAutoAudioMute() const;
    bool isAutoVideoMute() const;
    // Whether the joined call starts muted: as the link says, else as byDefault.
    bool joinsAudioMuted(bool byDefault) const;
    bool joinsVideoMuted(bool byDefault) const;
    // A join link or a work-chat hand-over; it joins only with a number.
    bool joinsMeeting() const;
    // Needs a login type of exactly "login" together with a path and a token that are not empty.
    bool isLoginRequest() const;

    QString pwd() const { return m_pwd; }
    // Like the other setters it only stores: the value is not checked, and link() does not change
    // with it.
    void setPwd(const QString &value) { m_pwd = value; }
    QString uid() const { return m_uid; }
    void setUid(const QString &value) { m_uid = value; }
    QString topic() const { return m_topic; }
    void setTopic(const QString &value) { m_topic = value; }
    QString number() const { return m_number; }
    void setNumber(const QString &value) { m_number = value; }
    QString httpPort() const { return m_httpPort; }
    void setHttpPort(const QString &value) { m_httpPort = value; }
    QString httpsPort() const { return m_httpsPort; }
    void setHttpsPort(const QString &value) { m_httpsPort = value; }
    QString displayName() const { return m_displayName; }
    void setDisplayName(const QString &value) { m_displayName = value; }
    QString accessServer() const { return m_accessServer; }
    void setAccessServer(const QString &value) { m_accessServer = value; }
    bool withMcuDetect() const { return m_withMcuDetect; }
    void setWithMcuDetect(bool value) { m_withMcuDetect = value; }
    bool quitWhenCallFinish() const { return m_quitWhenCallFinish; }
    void setQuitWhenCallFinish(bool value) { m_quitWhenCallFinish = value; }
    bool autoAudioMute() const { return m_autoAudioMute; }
    void setAutoAudioMute(bool value) { m_autoAudioMute = value; }
    bool autoVideoMute() const { return m_autoVideoMute; }
    void setAutoVideoMute(bool value) { m_autoVideoMute = value; }
    QString loginPath() const { return m_loginPath; }
    void setLoginPath(const QString &value) { m_loginPath = value; }
    // loginToken and userToken are two names of one field.
    QString loginToken() const { return m_loginToken; }
    // In a query with both names userToken wins, as its property is declared later and so written
    // last.
    void setLoginToken(const QString &value) { m_loginToken = value; }
    QString userToken() const { return m_loginToken; }
    void setUserToken(const QString &value) { m_loginToken = value; }
    QString loginType() const { return m_loginType; }
    // The property declaration refers to this exact spelling, so the two must be changed together.
    void setloginType(const QString &value) { m_loginType = value; }
    QString userName() const { return m_userName; }
    void setUserName(const QString &value) { m_userName = value; }
    QString userPassword() const { return m_userPassword; }
    void setUserPassword(const QString &value) { m_userPassword = value; }
    QString externalId() const { return m_externalId; }
    void setExternalId(const QString &value) { m_externalId = value; }
    QString externalUserId() const { return m_externalUserId; }
    void setExternalUserId(const QString &value) { m_externalUserId = value; }
    QString code() const { return m_code; }
    void setCode(const QString &value) { m_code = value; }
    QString type() const { return m_type; }
    void setType(const QString &value) { m_type = value; }
    QString personId() const { return m_personId; }
    void setPersonId(const QString &value) { m_personId = value; }
    // The decoded record text if the value was Base64, otherwise the value as it came.
    QString param() const { return m_param; }
    void setParam(const QString &value) { m_param = value; }
    bool contentOnlyMode() const { return m_contentOnlyMode; }
    void setContentOnlyMode(bool value) { m_contentOnlyMode = value; }

private:
    // The constructor may call this more than once for one link, so repeating it with the same
    // record must give the same fields.
    void applyParamRecord(const QString &record);

    // Kept whole for clone() and for the search in isAutoAudioMute() and isAutoVideoMute(); empty
    // for a plain wake-up from fromUrl().
    QString m_link;
    int m_awakeType = PlainWakeUp;
    // Set from the record only; a choice made in the query is found in m_link instead.
    bool m_audioMuteGiven = false;
    bool m_videoMuteGiven = false;
    QString m_pwd;
    QString m_uid;
    QString m_topic;
    QString m_number;
    QString m_httpPort;
    QString m_httpsPort;
    QString m_displayName;
    QString m_accessServer;
    // The initialisers take effect before the constructor's body runs, so a flag missing from the
    // link stays false.
    bool m_withMcuDetect = false;
    bool m_quitWhenCallFinish = false;
    bool m_autoAudioMute = false;
    bool m_autoVideoMute = false;
    QString m_loginPath;
    QString m_loginToken;
    QString m_loginType;
    QString m_userName;
    QString m_userPassword;
    QString m_externalId;
    QString m_externalUserId;
    // This field and the next three, up to m_param, come from the query alone; the record does not
    // touch them.
    QString m_code;
    QString m_type;
    QString m_personId;
    QString m_param;
    // The record changes this only with a JSON bool, so a value from the query can outlast it.
    bool m_contentOnlyMode = false;
};

// Lets a QVariant carry the pointer; the variant does not own the object behind it.
Q_DECLARE_METATYPE(OvAwakeEvent *)

// Asks for another interface language (type 1003); posted to the application object.
class OvLangEvent : public OvEvent
{
public:
    static constexpr int kType = 1003;

    explicit OvLangEvent(const QString &language);
    OvEvent *clone() const override;
    // The text as the constructor got it; nothing here checks that such a language exists.
    QString language() const { return m_language; }

private:
    QString m_language;
};

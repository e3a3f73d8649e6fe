#pragma once

#include <qtsingleapplication.h>

#include <ovsysteminfo.h>
#include <rooksdkqtrecords.h>

#include <QMap>
#include <QString>

class OvAwakeEvent;

enum OvAppLanguage {
    OvAppLanguageChinese = 0,
    OvAppLanguageEnglish = 1,
    OvAppLanguageTraditionalChinese = 2
};

// The process's application object: one instance per user. The first instance starts the crash
// handler and the engine, wires the observer and turns launch links into wake-up events; a later
// instance only hands its link over.
class OvApplication : public QtSingleApplication
{
    Q_OBJECT
    Q_PROPERTY(QString language READ language)
public:
    OvApplication(const QString &appId, int &argc, char **argv);
    ~OvApplication() override;

    // Another instance was running when this one was constructed (after a restart's wait for it to end):
    // this process only hands its link over. The first instance may end at any moment, so this is decided
    // once and not asked of the single-instance channel again.
    bool isLaterInstance() const;
    // What a later instance hands over: its link, or the plain wake-up message when it has none.
    QString handOverMessage() const;
    bool isInterruptAppStart() const;
    void setSchemeHandling(bool handling);
    // The login has handed over to the home or meeting window: no login window is left to clear the
    // in-progress mark, so later links go to those windows without it. A new login window takes it back.
    void setLoginHandedOver(bool handedOver);
    void setSystemRequiredFlag(OvSystemInfo::SystemRequiredFlags flags, bool on);

    QString language() const;
    OvAppLanguage appLanguage() const;
    QMap<QString, QString> supportedLanguages() const;

    static bool reboot();

public slots:
    void onSchemeReceived(const QString &scheme);

private:
    void startFirstInstance();
    void updateAppFont();
    void updateBaseStyle();
    void dispatchAwakeEvent(const OvAwakeEvent &event);

    QString launchLink;
    OvSystemInfo::SystemRequiredFlags systemRequiredFlags;
    OvMeetingKitConfigs meetingKitConfigs;
    bool interruptAppStart = false;
    bool schemeHandling = false;
    bool loginHandedOver = false;
    bool laterInstance = false;
};

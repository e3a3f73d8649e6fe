#pragma once

#include <QAction>
#include <QLocale>
#include <QMap>
#include <QMenu>
#include <QObject>
#include <QPointer>

class QSystemTrayIcon;
class QTranslator;

struct OvLang
{
    QLocale locale;
    QString keys; // further names of the language, separated by ";"
};

// The application's companion: tray icon (shown once the first window is) and menu, interface language and
// its translator, the hardware-acceleration switch, an application-wide event filter and the orderly quit.
class OvApplicationObserver : public QObject
{
    Q_OBJECT
public:
    static OvApplicationObserver *instance();

    QString currentLanguage() const;
    // Locale name -> display name of every supported language.
    QMap<QString, QString> supportedLanguages() const;
    // The supported language code a requested language stands for; "zh_CN" when none.
    static QString resolveLanguage(const QString &requested);

public slots:
    void appStateDidChanged(Qt::ApplicationState state);
    void quit();

signals:
    void onActivate();
    void onQuit();
    void onLanguageChanged(const QString &language);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    OvApplicationObserver();
    void setUpNewTranslator(const QString &language, bool fromUser);
    QString getQmFile(const QString &language, bool fromUser);
    void refreshTrayIcon(const QString &code);
    void setupTrayMenu();
    void showTrayIcon();
    void showHardwareAccelerationDialog();
    static QMap<QString, OvLang> defaultLanguage();

    Qt::ApplicationState appState = Qt::ApplicationActive;
    QSystemTrayIcon *trayIcon = nullptr;
    // The cloud configuration's name of the client in the interface language, the tray's tool tip.
    QString trayNameKey = QStringLiteral("appNameEn");
    QAction *minimizeAction = nullptr;
    QAction *quitAction = nullptr;
    QAction *hardwareAccelerationAction = nullptr;
    QMenu trayMenu;
    QString m_currentLanguage = QStringLiteral("zh_CN");
    QMap<QString, OvLang> languages;
    QPointer<QTranslator> translator;
    // Qt's own texts (file dialogs, standard buttons) in the same language.
    QPointer<QTranslator> qtTranslator;
};

// A window named after the application: the name of the interface language, now and after a language change.

#include <appnametitle.h>

#include <applanguage.h>
#include <cloudconfigaccess.h>

#include <QEvent>
#include <QWidget>
#include <QtTest>

namespace {
// Plays the cloud configuration: one name per language key, and an empty string for other keys.
QString names(const QString &key)
{
    if (key == QLatin1String("appNameEn"))
        return QStringLiteral("Velmora");
    if (key == QLatin1String("appNameTw"))
        return QStringLiteral("視訊會議挿件");
    return key == QLatin1String("appNameCn") ? QStringLiteral("视频会议插件") : QString();
}
} // namespace

class TestAppNameTitle : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void titleFollowsTheLanguage_data();
    void titleFollowsTheLanguage();
    void followingTwiceKeepsOneFollower();
};

void TestAppNameTitle::init()
{
    installCloudConfigAccess({names, nullptr});
    // The language is shared by the whole process, so each test starts from simplified Chinese;
    // the first title check relies on it.
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

void TestAppNameTitle::cleanup()
{
    installCloudConfigAccess({});
    setCurrentAppLanguage(QStringLiteral("zh_CN"));
}

void TestAppNameTitle::titleFollowsTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << QStringLiteral("en_US") << QStringLiteral("Velmora");
    QTest::newRow("English, web code") << QStringLiteral("en-US") << QStringLiteral("Velmora");
    QTest::newRow("traditional Chinese") << QStringLiteral("zh_TW") << QStringLiteral("視訊會議挿件");
    QTest::newRow("simplified Chinese") << QStringLiteral("zh_CN") << QStringLiteral("视频会议插件");
    // A language without a name of its own falls back to the simplified Chinese one.
    QTest::newRow("another language") << QStringLiteral("de_DE") << QStringLiteral("视频会议插件");
}

void TestAppNameTitle::titleFollowsTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QWidget window;
    AppNameTitle::follow(&window);
    // The title is set by follow() itself, before any language event.
    QCOMPARE(window.windowTitle(), QStringLiteral("视频会议插件"));
    setCurrentAppLanguage(language);
    QEvent change(QEvent::LanguageChange);
    // Delivered synchronously, so the new title can be checked right away. The language is changed
    // first because the title is taken from it.
    QCoreApplication::sendEvent(&window, &change);
    QCOMPARE(window.windowTitle(), title);
    QCOMPARE(localizedAppName(), title);
}

void TestAppNameTitle::followingTwiceKeepsOneFollower()
{
    QWidget window;
    AppNameTitle::follow(&window);
    AppNameTitle::follow(&window);
    // The follower is a child of the window, so it can be counted here and is deleted with the
    // window.
    QCOMPARE(window.findChildren<AppNameTitle *>().size(), 1);
}

TAMARO_TEST_MAIN(TestAppNameTitle)
#include "tst_appnametitle.moc"

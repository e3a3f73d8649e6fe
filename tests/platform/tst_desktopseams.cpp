#include <codepage.h>
#include <screenprovider.h>
#include <systemsettingsopener.h>

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

class TestDesktopSeams : public QObject
{
    Q_OBJECT

private slots:
    void qtScreensMatchTheApplicationsScreens();
    void screenAtFindsTheScreenHoldingThePoint();
    void gbkKnowsWhatItCannotEncode_data();
    void gbkKnowsWhatItCannotEncode();
    void settingsPagesAreLoggedNotOpened();
};

void TestDesktopSeams::qtScreensMatchTheApplicationsScreens()
{
    QtScreenProvider provider;
    const QList<ScreenInfo> screens = provider.screens();
    QCOMPARE(screens.size(), QGuiApplication::screens().size());
    QVERIFY(screens.first().primary);
    QCOMPARE(screens.first().geometry, QGuiApplication::primaryScreen()->geometry());
    QCOMPARE(provider.screenAt(screens.first().geometry.center()), 0);
}

void TestDesktopSeams::screenAtFindsTheScreenHoldingThePoint()
{
    FakeScreenProvider provider;
    provider.scripted = {
        {QStringLiteral("left"), QRect(0, 0, 1920, 1080), QRect(0, 0, 1920, 1040), 1.0, true},
        {QStringLiteral("right"), QRect(1920, 0, 1280, 1024), QRect(1920, 0, 1280, 1024), 1.5, false}};
    QCOMPARE(provider.screenAt(QPoint(10, 10)), 0);
    QCOMPARE(provider.screenAt(QPoint(2000, 500)), 1);
    QCOMPARE(provider.screenAt(QPoint(-5, 0)), -1);
}

void TestDesktopSeams::gbkKnowsWhatItCannotEncode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("encodable");
    QTest::newRow("ascii") << QStringLiteral("LocalRecord") << true;
    QTest::newRow("simplified chinese") << QStringLiteral("本地录制") << true;
    QTest::newRow("emoji") << QStringLiteral("rec \U0001F600") << false;
}

void TestDesktopSeams::gbkKnowsWhatItCannotEncode()
{
    QFETCH(QString, text);
    QFETCH(bool, encodable);
    QCOMPARE(CodePage::canEncodeGbk(text), encodable);
    QCOMPARE(CodePage::fromEngineText(CodePage::toEngineText(text)), text);
    if (encodable)
        QVERIFY(!CodePage::toGbk(text).isEmpty());
}

void TestDesktopSeams::settingsPagesAreLoggedNotOpened()
{
    QStringList lines;
    SystemSettingsOpener opener([&lines](const QString &line) { lines.append(line); });
    QVERIFY(!opener.open(QStringLiteral("privacy-webcam")));
    QCOMPARE(lines.size(), 1);
    QVERIFY(lines.first().contains(QLatin1String("privacy-webcam")));
}

QTEST_MAIN(TestDesktopSeams)
#include "tst_desktopseams.moc"

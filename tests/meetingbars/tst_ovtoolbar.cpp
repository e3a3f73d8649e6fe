#include "testenvironment.h"

#include <ovtoolbarbutton.h>

#include <QLabel>
#include <QtTest>

class TestOvToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }

    void badgesFollowStyleAndNumber_data();
    void badgesFollowStyleAndNumber();
    void wideTitleWidensTheButton();
};

void TestOvToolBar::badgesFollowStyleAndNumber_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimumWidth");
    QTest::newRow("chat none") << 1 << 0 << false << "" << 0;
    QTest::newRow("chat 9") << 1 << 9 << true << "9" << 18;
    QTest::newRow("chat 10") << 1 << 10 << true << "10" << 22;
    QTest::newRow("chat 100") << 1 << 100 << true << "..." << 22;
    QTest::newRow("host negative") << 2 << -3 << false << "" << 0;
    QTest::newRow("host 999") << 2 << 999 << true << "999" << 14;
    QTest::newRow("host 1000") << 2 << 1000 << true << "999+" << 14;
    QTest::newRow("unknown style") << 7 << 5 << false << "" << 0;
}

void TestOvToolBar::badgesFollowStyleAndNumber()
{
    QFETCH(int, style);
    QFETCH(int, number);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(int, minimumWidth);
    OvToolBarButton button;
    button.setFixedSize(52, 46);
    button.setBadge(number, style);
    QCOMPARE(!button.badgeLabel()->isHidden(), shown);
    if (shown) {
        QCOMPARE(button.badgeLabel()->text(), text);
        QVERIFY(button.badgeLabel()->width() >= minimumWidth);
        QCOMPARE(button.badgeLabel()->height(), style == 1 ? 18 : 14);
    }
}

void TestOvToolBar::wideTitleWidensTheButton()
{
    OvToolBarButton button;
    button.resize(52, 46);
    const QString title = QStringLiteral("A very long title for a small button");
    button.setTitle(title);
    QFont font;
    font.setWeight(50);
    font.setPixelSize(11);
    QCOMPARE(button.minimumWidth(), QFontMetrics(font).horizontalAdvance(title) + 8);
    QCOMPARE(button.findChild<QLabel *>(QStringLiteral("textLabel"))->text(), title);
}

TAMARO_TEST_MAIN(TestOvToolBar)
#include "tst_ovtoolbar.moc"

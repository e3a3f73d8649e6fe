/*
 * Checks that uiDelayMs multiplies a delay by the scale set through setUiDelayScale, with special
 * cases for tiny delays and for scales that aren't positive.
 */
#include <uidelay.h>

#include <QtTest>

class TestUiDelay : public QObject
{
    Q_OBJECT

private slots:
    // The scale is global and outlives a test row, so it is set back to 1.
    void cleanup() { setUiDelayScale(1); }

    void delaysFollowTheScale_data();
    void delaysFollowTheScale();
};

void TestUiDelay::delaysFollowTheScale_data()
{
    QTest::addColumn<double>("scale");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("scaled");
    QTest::newRow("the product's own timing") << 1.0 << 3000 << 3000;
    QTest::newRow("ten times faster") << 0.1 << 3000 << 300;
    // 3 * 0.1 is 0.3, which is raised to 1 instead of becoming 0.
    QTest::newRow("a short delay stays a delay") << 0.1 << 3 << 1;
    QTest::newRow("no delay stays none") << 0.1 << 0 << 0;
    QTest::newRow("a scale of 0 is no scale") << 0.0 << 3000 << 3000;
    QTest::newRow("a negative scale is no scale") << -2.0 << 3000 << 3000;
}

void TestUiDelay::delaysFollowTheScale()
{
    QFETCH(double, scale);
    QFETCH(int, delay);
    QFETCH(int, scaled);
    setUiDelayScale(scale);
    QCOMPARE(uiDelayMs(delay), scaled);
}

TAMARO_TEST_APPLESS_MAIN(TestUiDelay)
#include "tst_uidelay.moc"

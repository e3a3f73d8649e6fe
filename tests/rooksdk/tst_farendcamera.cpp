/*
 * Drives a FarEndCamera with numbered commands and checks the position it prints as pan, tilt and
 * zoom. The time is an argument of apply() and label(), so a minute of movement is tested without
 * waiting. Single steps come from a table of command lists; turns start with one command and run
 * until their stop command or a limit.
 */
#include <farendcamera.h>

#include <QtTest>

using StandIn::FarEndCamera;
using namespace std::chrono_literals;

class TestFarEndCamera : public QObject
{
    Q_OBJECT

private slots:
    void stepsMoveAndWrap_data();
    void stepsMoveAndWrap();
    void turnsRunUntilTheirStop();
    void unknownCommandsChangeNothing();
};

void TestFarEndCamera::stepsMoveAndWrap_data()
{
    QTest::addColumn<QVector<int>>("commands");
    QTest::addColumn<QString>("label");
    QTest::newRow("none") << QVector<int>{} << "PTZ 0/0/1.00";
    QTest::newRow("right twice") << QVector<int>{3, 3} << "PTZ 10/0/1.00";
    // A step is 5 and pan runs in a circle of 100, so 0 - 5 gives 95. Tilt has a sign instead: the
    // next row ends at -5.
    QTest::newRow("left wraps around") << QVector<int>{1} << "PTZ 95/0/1.00";
    QTest::newRow("up, down, down") << QVector<int>{6, 8, 8} << "PTZ 0/-5/1.00";
    QTest::newRow("zoom in twice") << QVector<int>{12, 12} << "PTZ 0/0/1.10";
    QTest::newRow("zoom out stops at 1.0") << QVector<int>{13} << "PTZ 0/0/1.00";
    QTest::newRow("stops alone") << QVector<int>{4, 9, 14} << "PTZ 0/0/1.00";
}

void TestFarEndCamera::stepsMoveAndWrap()
{
    QFETCH(QVector<int>, commands);
    QFETCH(QString, label);
    FarEndCamera camera;
    const FarEndCamera::Clock::time_point now{};
    for (int command : commands)
        QVERIFY(camera.apply(command, now));
    QCOMPARE(QString::fromStdString(camera.label(now)), label);
    QVERIFY(!camera.isMoving());
}

void TestFarEndCamera::turnsRunUntilTheirStop()
{
    FarEndCamera camera;
    const FarEndCamera::Clock::time_point start{};
    camera.apply(2, start);  // turn right
    camera.apply(10, start); // zoom in
    QVERIFY(camera.isMoving());
    // Pan turns by 10 a second and zoom by 0.1, so 1.5 s give 15 and 1.15. Each has its own stop:
    // pan halts at 2 s with 20, while zoom runs on to 1.50 at 5 s.
    QCOMPARE(QString::fromStdString(camera.label(start + 1500ms)), QStringLiteral("PTZ 15/0/1.15"));
    camera.apply(4, start + 2s);
    QCOMPARE(QString::fromStdString(camera.label(start + 5s)), QStringLiteral("PTZ 20/0/1.50"));
    camera.apply(14, start + 20s);
    QVERIFY(!camera.isMoving());
    // Zoom ends at 2.0; tilt at 50.
    QCOMPARE(QString::fromStdString(camera.label(start + 60s)), QStringLiteral("PTZ 20/0/2.00"));
    camera.apply(5, start + 60s);
    QCOMPARE(QString::fromStdString(camera.label(start + 70s)), QStringLiteral("PTZ 20/50/2.00"));
}

void TestFarEndCamera::unknownCommandsChangeNothing()
{
    FarEndCamera camera;
    const FarEndCamera::Clock::time_point now{};
    QVERIFY(!camera.apply(24, now));
    QVERIFY(!camera.apply(-1, now));
    QCOMPARE(QString::fromStdString(camera.label(now)), QStringLiteral("PTZ 0/0/1.00"));
}

TAMARO_TEST_APPLESS_MAIN(TestFarEndCamera)
#include "tst_farendcamera.moc"

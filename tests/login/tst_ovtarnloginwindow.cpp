/*
 * Checks the start-up window that signs in from an awake link, and its loading widget with an icon
 * and three fading dots. The dot tests mostly step a widget by hand and read its opacities back.
 * The window tests hand over a link, play scripted steps on the process-wide fake engine and read
 * from a recorder what followed: a home, a meeting, or an error text and a quit. Engine and
 * recorder are shared with the code under test, so both are reset around each run.
 */
#include "loginfixture.h"
#include "ovloginpresenter.h"
#include "ovtarnloginloadingwidget.h"
#include "ovtarnloginwindow.h"
#include "testenvironment.h"

#include <errorcodehelper.h>
#include <ovawakeevent.h>

#include <QLabel>
#include <QtTest>

using namespace OvLoginDef;

namespace {
// Ends inside its query, so a test can append further parameters with "&", as the joining tests
// do.
const QString kTokenLink =
    QStringLiteral("tamaro://joinmeeting?loginToken=demo-token&loginPath=/login&loginType=login");

// Destroys now the objects whose deleteLater() is still pending, instead of leaving them to a
// later event loop. The null receiver takes in every object of this thread.
void dropDeferredDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
} // namespace

class TestOvTarnLoginWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void dotsFadeInAStaggeredWave_data();
    void dotsFadeInAStaggeredWave();
    void dotOpacitiesStayWithinBounds();
    void dotsMoveOnlyWhileShown();
    void iconIsSharpAtTheScreensDensity_data();
    void iconIsSharpAtTheScreensDensity();
    void formHasItsSizeAndTexts();
    void tokenLinkSignsInAndHandsOverHome();
    void joinLinkOpensOneMeetingWindowAndGoesHomeAfterIt();
    void failuresShowTheirTextAndQuit_data();
    void failuresShowTheirTextAndQuit();

private:
    // Owned by the test: made in init(), deleted in cleanup(), and so new for each data row as
    // well.
    RecordingHandOver *m_handOver = nullptr;
};

void TestOvTarnLoginWindow::initTestCase()
{
    useTemporaryHome();
    processFakeEngine();
}

void TestOvTarnLoginWindow::init()
{
    // The engine outlives the single test, so without this the count of login calls would include
    // those of earlier runs.
    processFakeEngine().clearCalls();
    m_handOver = new RecordingHandOver;
    OvLoginHandOver::install(m_handOver);
}

void TestOvTarnLoginWindow::cleanup()
{
    // The order matters: windows waiting for deletion go while the recorder is still installed,
    // then it is uninstalled, and only then deleted. Nothing is left pointing to a deleted
    // recorder.
    dropDeferredDeletes();
    OvLoginHandOver::install(nullptr);
    delete m_handOver;
    m_handOver = nullptr;
}

void TestOvTarnLoginWindow::dotsFadeInAStaggeredWave_data()
{
    // Each tick moves a fading dot by 5, so a full fade takes 20 ticks. A dot sets off on the tick
    // that brings the one before it to 50: the second at tick 10, the third at tick 19, which is
    // why the third stands at 90 by tick 20 and reaches 0 at tick 38.
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QList<int>>("opacities");
    QTest::newRow("first step") << 1 << QList<int>{95, 100, 100};
    QTest::newRow("second dot follows at half") << 10 << QList<int>{50, 95, 100};
    QTest::newRow("third dot follows") << 20 << QList<int>{0, 45, 90};
    QTest::newRow("all out") << 38 << QList<int>{0, 0, 0};
    // The way back begins only when all three are out. It mirrors the way out with the same
    // stagger, so the pattern repeats after 76 ticks.
    QTest::newRow("coming back") << 39 << QList<int>{5, 0, 0};
    QTest::newRow("second dot back at half") << 48 << QList<int>{50, 5, 0};
    QTest::newRow("all back") << 76 << QList<int>{100, 100, 100};
    QTest::newRow("fading again") << 77 << QList<int>{95, 100, 100};
}

void TestOvTarnLoginWindow::dotsFadeInAStaggeredWave()
{
    QFETCH(int, ticks);
    QFETCH(QList<int>, opacities);
    OvTarnLoginLoadingWidget widget;
    // Ticks are made by direct calls on a widget that is not shown, so its own timer adds none and
    // the result depends on the count alone.
    for (int i = 0; i < ticks; ++i)
        widget.opacitytimeChanged();
    QCOMPARE((QList<int>{widget.dotOpacity(1), widget.dotOpacity(2), widget.dotOpacity(3)}), opacities);
    const auto *dot = widget.findChild<QLabel *>(QStringLiteral("circle_1"));
    // The alpha is the opacity divided by 100, printed without trailing zeros: 95 gives 0.95, 50
    // gives 0.5 and 100 gives 1.
    QCOMPARE(dot->styleSheet(),
             QStringLiteral("#circle_1{background:rgba(73, 166, 129, %1); border-radius:5px;}")
                 .arg(QString::number(opacities.first() / 100.0, 'g')));
}

void TestOvTarnLoginWindow::dotOpacitiesStayWithinBounds()
{
    OvTarnLoginLoadingWidget widget;
    // Both start at the opposite end of the range, so the final comparisons prove that each limit
    // is reached and neither is passed.
    int lowest = 100;
    int highest = 0;
    // 500 ticks cover more than six full cycles of 76.
    for (int i = 0; i < 500; ++i) {
        widget.opacitytimeChanged();
        for (int dot = 1; dot <= 3; ++dot) {
            lowest = qMin(lowest, widget.dotOpacity(dot));
            highest = qMax(highest, widget.dotOpacity(dot));
        }
    }
    QCOMPARE(lowest, 0);
    QCOMPARE(highest, 100);
}

// The start-up window stays, hidden, for the whole session: its dots must not tick behind a meeting.
void TestOvTarnLoginWindow::dotsMoveOnlyWhileShown()
{
    OvTarnLoginLoadingWidget widget;
    const auto *ticker = widget.findChild<QTimer *>();
    QVERIFY(ticker);
    QVERIFY(!ticker->isActive());
    widget.show();
    // An opacity below 100 shows that the timer really drives the dots, not just that it is
    // running.
    QTRY_VERIFY(widget.dotOpacity(1) < 100);
    widget.hide();
    QVERIFY(!ticker->isActive());
}

void TestOvTarnLoginWindow::iconIsSharpAtTheScreensDensity_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("1") << 1.0;
    QTest::newRow("1.5") << 1.5;
    QTest::newRow("2") << 2.0;
}

void TestOvTarnLoginWindow::iconIsSharpAtTheScreensDensity()
{
    QFETCH(qreal, ratio);
    const QPixmap icon = OvTarnLoginLoadingWidget::iconPixmap(ratio);
    // The logical side of 108 in device pixels: 162 at a ratio of 1.5, 216 at 2.
    const int side = qRound(108 * ratio);
    QCOMPARE(icon.size(), QSize(side, side));
    QCOMPARE(icon.devicePixelRatio(), ratio);
    // Across the round edge on the middle row the picture goes from clear to opaque within the width of
    // the smoothing, not over a blown-up pixel of a small bitmap.
    const QImage image = icon.toImage();
    int blended = 0;
    int opaque = 0;
    // Walks the middle row from the left edge to the centre. Alpha 21 to 234 counts as blended,
    // 235 and above as opaque, and anything lower as clear.
    for (int x = 0; x < side / 2; ++x) {
        const int alpha = qAlpha(image.pixel(x, side / 2));
        blended += alpha > 20 && alpha < 235;
        opaque += alpha >= 235;
    }
    // Guards the check after it, since an empty picture has no blended pixels either. At ratio 1,
    // more than 27 of the 54 pixels scanned must be opaque.
    QVERIFY(opaque > side / 4);
    QVERIFY2(blended <= 2, qPrintable(QString::number(blended)));

    // The label inside a real widget must carry the picture made for that widget's own density,
    // not one fixed size.
    OvTarnLoginLoadingWidget widget;
    const QPixmap shown = widget.findChild<QLabel *>(QStringLiteral("icon_label"))->pixmap(Qt::ReturnByValue);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.devicePixelRatio(), widget.devicePixelRatioF());
    QCOMPARE(shown.size(), QSize(108, 108) * widget.devicePixelRatioF());
}

void TestOvTarnLoginWindow::formHasItsSizeAndTexts()
{
    // Never shown here, so size, texts and styles must be in place once the window is constructed.
    OvTarnLoginWindow window;
    QCOMPARE(window.size(), QSize(320, 471));
    const auto *title = window.findChild<QLabel *>(QStringLiteral("title_label"));
    QCOMPARE(title->text(), QStringLiteral("正在启动视频会议，请稍等"));
    QCOMPARE(title->styleSheet(), QStringLiteral("color:#49A681;font-size:16px;"));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("icon_label"))->size(), QSize(108, 108));
    QCOMPARE(window.findChild<QLabel *>(QStringLiteral("circle_3"))->size(), QSize(10, 10));
}

void TestOvTarnLoginWindow::tokenLinkSignsInAndHandsOverHome()
{
    QPointer<OvTarnLoginWindow> window = new OvTarnLoginWindow;
    window->show();
    window->handleAwakeEvent(OvAwakeEvent::fromUrl(kTokenLink));
    // Checked before any step is played: the link alone must start exactly one login.
    QCOMPARE(processFakeEngine().callsNamed("login").size(), 1);
    // The link names no meeting, so "in" and "config" are enough to go home; the joining test
    // below plays "up" as well.
    LoginSteps::play(processFakeEngine(), {"in", "config"});
    QCOMPARE(m_handOver->homesCreated, 1);
    QCOMPARE(m_handOver->homeShown, 1);
    // The start-up window goes once the home window is on the screen: no moment shows neither.
    QVERIFY(m_handOver->loginWindowUnderHome);
    QCOMPARE(m_handOver->downloadActedCleared, 1);
    QCOMPARE(m_handOver->schemeHandling, QList<bool>{false});
    // No login window is left to clear the mark of a later link: the application is told.
    QCOMPARE(m_handOver->loginHandedOver, (QList<bool>{false, true}));
    // The deletion comes through the event loop, so it is waited for.
    QTRY_VERIFY(window.isNull());
}

void TestOvTarnLoginWindow::joinLinkOpensOneMeetingWindowAndGoesHomeAfterIt()
{
    QPointer<OvTarnLoginWindow> window = new OvTarnLoginWindow;
    window->show();
    window->handleAwakeEvent(
        OvAwakeEvent::fromUrl(kTokenLink + "&number=100200300&pwd=1234&autoVideoMute=1"));
    LoginSteps::play(processFakeEngine(), {"in", "config", "up"});
    QCOMPARE(m_handOver->meetings.size(), std::size_t(1));
    RecordingHandOver::Meeting &meeting = *m_handOver->meetings.front();
    QVERIFY(meeting.shown);
    QVERIFY(meeting.activated);
    // Number and password come from the link as the first and third values; the name between them
    // does not, as the link holds none.
    QCOMPARE(meeting.call,
             (QVariantList{"100200300", "演示用户", "1234", true, false, QString(), QString(), 0, true}));
    QCOMPARE(m_handOver->contentOnlyAsked, QList<bool>{false});
    // Hidden but not deleted: the window lasts through the meeting and goes only after its end, as
    // the last check shows.
    QVERIFY(!window->isVisible());
    // The login counts as handed over when the meeting opens, with no home created yet.
    QCOMPARE(m_handOver->loginHandedOver, (QList<bool>{false, true}));

    // Reconnecting, a new configuration or a sign-out during the meeting hand nothing over again.
    LoginSteps::play(processFakeEngine(), {"down", "up", "config", "out:0"});
    QCOMPARE(m_handOver->meetings.size(), std::size_t(1));
    QCOMPARE(m_handOver->homesCreated, 0);

    // Removed by the host: the home built now follows that end (its removal notice).
    meeting.finish(QStringLiteral("SIG:422"));
    QCOMPARE(meeting.closedWith, 1);
    QCOMPARE(m_handOver->homesCreated, 1);
    QCOMPARE(m_handOver->homeShown, 1);
    QCOMPARE(m_handOver->meetingEnds, QStringList{"SIG:422"});
    QTRY_VERIFY(window.isNull());
}

void TestOvTarnLoginWindow::failuresShowTheirTextAndQuit_data()
{
    // An empty link is not delivered at all. A directNavigator from 0 up makes the test hand the
    // window a finished result with that navigator; -1 means none.
    QTest::addColumn<QString>("link");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("directNavigator");
    QTest::addColumn<QString>("text");

    // The expected text is the helper's description of the code or, where it has none, the general
    // text with the number, so the row holds in both cases.
    const QString expired = ErrorCodeHelper::instance()->loginErrorDescription(5705);
    QTest::newRow("wrong token") << kTokenLink << QStringList{"out:5705"} << -1
                                 << (expired.isEmpty() ? QStringLiteral("登录失败，错误码：5705") : expired);
    // Code 0 is no error, yet a sign-out before home or meeting is still a failure and shows the
    // 0.
    QTest::newRow("signed out without an error")
        << kTokenLink << QStringList{"out:0"} << -1 << QStringLiteral("登录失败，错误码：0");
    // The link asks for a meeting and the later steps would open it, but the error on "in" must
    // win: no meeting may appear.
    QTest::newRow("signed in with an error")
        << kTokenLink + "&number=1" << QStringList{"in:1001", "config", "up"} << -1
        << (ErrorCodeHelper::instance()->loginErrorDescription(1001).isEmpty()
                ? QStringLiteral("登录失败，错误码：1001")
                : ErrorCodeHelper::instance()->loginErrorDescription(1001));
    // Names a meeting but lacks the login parameters of kTokenLink, so it fails without any engine
    // step.
    QTest::newRow("unusable link") << "tamaro://joinmeeting?number=100200300" << QStringList() << -1
                                   << QStringLiteral("无法识别的登录链接");
    QTest::newRow("no login started")
        << QString() << QStringList() << -1 << QStringLiteral("无法识别的登录链接");
    QTest::newRow("password change demanded")
        << QString() << QStringList() << int(Navigator_ModifyUserPassword)
        << QStringLiteral("账号需要修改密码，请修改密码后重新登录");
}

void TestOvTarnLoginWindow::failuresShowTheirTextAndQuit()
{
    QFETCH(QString, link);
    QFETCH(QStringList, steps);
    QFETCH(int, directNavigator);
    QFETCH(QString, text);
    // Made before the window gets its link, so it is in place whenever the message box comes up.
    MessageBoxAnswerer answerer;
    QPointer<OvTarnLoginWindow> window = new OvTarnLoginWindow;
    window->show();
    if (!link.isEmpty())
        window->handleAwakeEvent(OvAwakeEvent::fromUrl(link));
    if (!steps.isEmpty())
        LoginSteps::play(processFakeEngine(), steps);
    if (directNavigator >= 0) {
        OvLoginResult result;
        result.navigator = OvNavigator(directNavigator);
        // State and error code are both 0, so the navigator alone makes this result a failure.
        result.loginState = 0;
        result.errorCode = 0;
        window->onLoginResult(result);
    } else if (link.isEmpty()) {
        // Calls the deadline slot by name instead of waiting for it. A renamed slot makes
        // invokeMethod() return false and fails the test.
        QVERIFY(QMetaObject::invokeMethod(window, "onLoginStartDeadline"));
    }
    QVERIFY(answerer.waitForQuit());
    // Compares the whole list, so a second message box would fail too.
    QCOMPARE(answerer.texts, QStringList{text});
    QVERIFY(!window->isVisible());
    QCOMPARE(m_handOver->homesCreated, 0);
    QVERIFY(m_handOver->meetings.empty());
    // Harmless if the window has already gone, since the QPointer is then null.
    delete window;
}

TAMARO_TEST_MAIN(TestOvTarnLoginWindow)
#include "tst_ovtarnloginwindow.moc"

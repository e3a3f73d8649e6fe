/*
 * Checks the small bar that names the current speakers and carries a microphone button, against a
 * fake engine and a clock that moves only when a test moves it. init() starts the adaptor, then
 * the controller, then the bar that uses both, and cleanup() undoes this in reverse. Speaker
 * reports go in through play() as engine callbacks; other tests send window events, change the
 * conference state or call the bar's slots directly. Two table tests cover the free functions that
 * choose the name text and the microphone icon.
 */
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <handupdialog.h>
#include <modalrun.h>
#include <ovcache.h>
#include <ovcombinemovewindowevent.h>
#include <ovframelessdefs.h>
#include <ovmeetingcontroller.h>
#include <ovmeetingdataprovider.h>
#include <ovmeetingevents.h>
#include <ovspeakerbar.h>
#include <ovspeakerbarpresenter.h>

#include <QLabel>
#include <QScreen>
#include <QtTest>

namespace {

// The time the bar sees, in milliseconds. It lives outside the class because setClock() is given a
// plain function, and init() resets it so no test inherits another's time.
qint64 fakeNow = 0;
qint64 fakeClock()
{
    return fakeNow;
}

// A running call; on hold means waiting in the waiting room.
RookSDK::OvCallStateInfo connectedState(bool onHold = false)
{
    RookSDK::OvCallStateInfo state;
    state.callState = 0;
    state.number = "100200300";
    state.meetingId = "m-1";
    state.onHold = onHold;
    return state;
}

} // namespace

class TestOvSpeakerBar : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        OvCache::instance()->setUser(4242);
        // The clock is set on the class, not on one bar, so once for the whole run is enough.
        OvSpeakerBar::setClock(&fakeClock);
    }
    void init();
    void cleanup();

    void namesOfUpToThreeSpeakers_data();
    void namesOfUpToThreeSpeakers();
    void microphoneIconByFirstMatch_data();
    void microphoneIconByFirstMatch();
    void barFollowsTheMeetingWindowUntilDragged();
    void reportsFromTheEngineStayTwoSecondsAfterTheLast();
    void namesEndInsideTheBar();
    void microphoneClickByMuteFlag_data();
    void microphoneClickByMuteFlag();
    void minimisingForSharingHidesAndTheSettingRules();
    void mutedByTheHostShowsTheHandUpHint();

private:
    // Plays one engine callback on a worker thread, then delivers what it posted to this thread,
    // so the bar has taken it in when this returns.
    void play(const FakeRookSdk::Step &step)
    {
        m_engine->playOnWorkerThread({step});
        QCoreApplication::sendPostedEvents();
    }
    // Makes the first expiry timer still running due now, in place of real seconds of waiting. The
    // break leaves later timers pending, so a test can fire the first report's timer apart from
    // the second's. The bar still judges age by fakeNow, which must be advanced beforehand.
    void fireExpiries()
    {
        for (QTimer *shot : bar->findChildren<QTimer *>(QStringLiteral("speakerExpiry"))) {
            if (shot->isActive()) {
                shot->start(0);
                break;
            }
        }
        QTest::qWait(5);
    }

    std::unique_ptr<OvMeetingController> controller;
    // Owned by the test and deleted in cleanup(). It may be null there if a test has destroyed the
    // bar itself, and deleting null does nothing.
    OvSpeakerBar *bar = nullptr;
};

void TestOvSpeakerBar::init()
{
    startAdaptor();
    controller = std::make_unique<OvMeetingController>(m_adaptor.get());
    bar = new OvSpeakerBar(controller.get(), nullptr, m_adaptor.get());
    // Set again for every test, because one of them switches the setting off and the cache
    // outlives the bar.
    OvCache::instance()->set(true, cacheKeyShowSpeakerName());
    fakeNow = 100000;
    m_engine->clearCalls();
}

void TestOvSpeakerBar::cleanup()
{
    // The bar goes first, as it was built on raw pointers to the controller and the adaptor.
    delete bar;
    controller.reset();
    stopAdaptor();
}

void TestOvSpeakerBar::namesOfUpToThreeSpeakers_data()
{
    QTest::addColumn<QStringList>("uris");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::newRow("none") << QStringList() << QStringList() << "";
    QTest::newRow("one") << QStringList{"a@x"} << QStringList{"Alice"} << "Alice";
    QTest::newRow("three") << QStringList{"a@x", "b@x", "c@x"} << QStringList{"A", "B", "C"} << "A、B、C";
    // The fourth speaker is dropped without any sign such as an ellipsis.
    QTest::newRow("four keeps three")
        << QStringList{"a@x", "b@x", "c@x", "d@x"} << QStringList{"A", "B", "C", "D"} << "A、B、C";
    QTest::newRow("local unnamed") << QStringList{"me@x", "b@x"} << QStringList{"", "B"} << "Me、B";
    QTest::newRow("remote unnamed") << QStringList{"r@x", "b@x"} << QStringList{"", "B"} << "、B";
}

void TestOvSpeakerBar::namesOfUpToThreeSpeakers()
{
    QFETCH(QStringList, uris);
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    QVector<OvSpeakerEntry> speakers;
    for (int i = 0; i < uris.size(); ++i)
        speakers.append({uris.at(i), names.at(i)});
    QCOMPARE(speakerBarNames(speakers, QStringLiteral("me@x"), QStringLiteral("Me")), text);
}

// The first matching rule wins. Muted gives the muted icon even when waiting or hovered; otherwise
// waiting or hovering gives level icon 0, whatever the level. After that the icon is the level
// divided by ten and rounded down, so 57 gives 5, and it is capped at 10, so 480 gives 10.
void TestOvSpeakerBar::microphoneIconByFirstMatch_data()
{
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<bool>("muted");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("icon");
    const QString muted = ":/res/meeting/open_mic_click.svg";
    QTest::newRow("waiting muted") << true << true << false << 57 << muted;
    QTest::newRow("waiting on") << true << false << false << 57 << ":/res/bar/Common/ic_meeting_audio_0.svg";
    QTest::newRow("muted hovered") << false << true << true << 57 << muted;
    QTest::newRow("hovered") << false << false << true << 57 << ":/res/bar/Common/ic_meeting_audio_0.svg";
    QTest::newRow("level 57") << false << false << false << 57 << ":/res/bar/Common/ic_meeting_audio_5.svg";
    QTest::newRow("level 100") << false << false << false << 100
                               << ":/res/bar/Common/ic_meeting_audio_10.svg";
    QTest::newRow("level beyond") << false << false << false << 480
                                  << ":/res/bar/Common/ic_meeting_audio_10.svg";
}

void TestOvSpeakerBar::microphoneIconByFirstMatch()
{
    QFETCH(bool, waiting);
    QFETCH(bool, muted);
    QFETCH(bool, hovered);
    QFETCH(int, level);
    QFETCH(QString, icon);
    QCOMPARE(speakerBarMicIcon(waiting, muted, hovered, level), icon);
}

void TestOvSpeakerBar::barFollowsTheMeetingWindowUntilDragged()
{
    // Taken from the bar and not written as a number, because the width depends on the font.
    const int w = bar->width();
    QWidget meeting;
    meeting.setGeometry(100, 100, 800, 600);
    // The bar learns about the meeting window by filtering its events. That window is never shown
    // here, so the test sends the move events itself.
    meeting.installEventFilter(bar);
    QMoveEvent moved(QPoint(100, 100), QPoint(0, 0));
    QCoreApplication::sendEvent(&meeting, &moved);
    // The bar's right edge lies 13 pixels inside the window's, at 100 + 800 - 13 = 887, and its
    // top 46 pixels below the window's, at 146.
    QCOMPARE(bar->pos(), QPoint(100 + 800 - 13 - w, 146));
    OvCombineMoveWindowEvent dragged(QPoint(50, 60), true);
    QCoreApplication::sendEvent(&meeting, &dragged);
    // The position comes from the event, not from the window, which is still at (100, 100): the
    // top is 60 + 46 = 106. The right margin is 12 for this event, not 13.
    QCOMPARE(bar->pos(), QPoint(50 + 800 - w - 12, 106));

    QEvent maximised(QEvent::Type(OvFramelessEvent::Maximized));
    QCoreApplication::sendEvent(&meeting, &maximised);
    const QRect screen = meeting.screen()->geometry();
    // QRect::right() is the last pixel inside, so on a screen 1920 wide starting at 0 the bar's
    // left edge is at 1919 - 6 - w.
    QCOMPARE(bar->pos(), QPoint(screen.right() - 6 - w, screen.top() + 40));
    // Full screen ignores moves until the window is normal again.
    QCoreApplication::sendEvent(&meeting, &moved);
    QCOMPARE(bar->pos(), QPoint(screen.right() - 6 - w, screen.top() + 40));
    QEvent normal(QEvent::Type(OvFramelessEvent::Normal));
    QCoreApplication::sendEvent(&meeting, &normal);
    // The normal event only lifts the block; this move is what brings the bar back beside the
    // window.
    QCoreApplication::sendEvent(&meeting, &moved);
    QCOMPARE(bar->pos(), QPoint(100 + 800 - 13 - w, 146));

    QMouseEvent drag(QEvent::MouseMove, QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(bar, &drag);
    QVERIFY(bar->userMoved());
    bar->move(10, 10);
    // The window really moves by 100 pixels, so a bar that still followed it would show up in the
    // next check.
    meeting.setGeometry(200, 100, 800, 600);
    QCoreApplication::sendEvent(&meeting, &moved);
    QCOMPARE(bar->pos(), QPoint(10, 10));
    // An accepted call puts it back where the meeting window says.
    bar->on_sigAcceptCall(true);
    QVERIFY(!bar->userMoved());
    QVERIFY(bar->isVisible());
    // Placed from the window's current geometry, including the change the bar ignored while it
    // counted as moved by the user.
    QCOMPARE(bar->pos(), QPoint(200 + 800 - 13 - w, 146));
    QCOMPARE(bar->size(), QSize(w, 36));
}

void TestOvSpeakerBar::reportsFromTheEngineStayTwoSecondsAfterTheLast()
{
    // Sends one report with the given speakers. The list is captured by value because the step
    // runs on the worker thread, and the entries stay alive until the callback returns.
    auto report = [this](std::vector<std::pair<const char *, const char *>> speakers) {
        play([speakers](RookSDK::IRookSDKCallbacks &callbacks) {
            QVector<RookSDK::OvSpeakersInfoPut> entries;
            for (const auto &speaker : speakers) {
                RookSDK::OvSpeakersInfoPut entry;
                entry.callUri = speaker.first;
                entry.displayName = speaker.second;
                entries.append(entry);
            }
            RookSDK::OvArray<RookSDK::OvSpeakersInfoPut> array(entries.constData(), entries.size());
            callbacks.onSpeakersChanged(array);
        });
    };
    QCOMPARE(bar->speakerText(), QStringLiteral("无"));
    // The clock reads 100000 here. The second report comes at 101000, the first timer is fired at
    // 102000 and the second at 103000.
    report({{"700001@SOFT", "Alice Zhang"}});
    QCOMPARE(bar->speakerText(), QStringLiteral("Alice Zhang"));
    fakeNow += 1000;
    report({{"700001@SOFT", "Alice Zhang"}, {"700002@SOFT", "Bob Li"}});
    // Cut to the 110-pixel name label.
    const QString both = QFontMetrics(bar->findChild<QLabel *>(QStringLiteral("label_name"))->font())
                             .elidedText(QStringLiteral("Alice Zhang、Bob Li"), Qt::ElideRight, 110);
    // Makes sure the cut leaves the first name and the separator whole, so the comparison really
    // involves the second speaker.
    QVERIFY(both.startsWith(QStringLiteral("Alice Zhang、")));
    QCOMPARE(bar->speakerText(), both);
    // The first report's shot, 2 s after it and 1 s after the second: the names stay.
    fakeNow += 1000;
    fireExpiries();
    QCOMPARE(bar->speakerText(), both);
    // Now two seconds have passed since the second report, so the names give way to the text for
    // nobody.
    fakeNow += 1000;
    fireExpiries();
    QCOMPARE(bar->speakerText(), QStringLiteral("无"));

    // A muted speaker bar ignores reports.
    RookSDK::OvConfMgmtInfo mgmt;
    mgmt.muteSpk = "on";
    controller->dataProvider()->setConfMgmtInfo(mgmt);
    // The new state sits in the data provider; the bar takes it over with this event.
    bar->onDataChanged(DataEvent_ConfMgmt);
    report({{"700001@SOFT", "Alice Zhang"}});
    QCOMPARE(bar->speakerText(), QStringLiteral("无"));
}

// "正在讲话：" and the names' width must fit between the bar's margins: nothing of the names is cut off.
void TestOvSpeakerBar::namesEndInsideTheBar()
{
    play([](RookSDK::IRookSDKCallbacks &callbacks) {
        RookSDK::OvSpeakersInfoPut alice;
        alice.callUri = "700001@SOFT";
        alice.displayName = "Alice Zhang";
        RookSDK::OvSpeakersInfoPut bob;
        bob.callUri = "700002@SOFT";
        bob.displayName = "Bob Li";
        const RookSDK::OvSpeakersInfoPut entries[] = {alice, bob};
        RookSDK::OvArray<RookSDK::OvSpeakersInfoPut> array(entries, 2);
        callbacks.onSpeakersChanged(array);
    });
    bar->show();
    // The geometry is measured on a window that is really on screen, after its layout has been
    // applied.
    QVERIFY(QTest::qWaitForWindowExposed(bar));
    const auto *label = bar->findChild<QLabel *>(QStringLiteral("label"));
    const auto *names = bar->findChild<QLabel *>(QStringLiteral("label_name"));
    const QRect namesInBar(names->mapTo(bar, QPoint(0, 0)), names->size());
    QCOMPARE(label->width(), label->sizeHint().width());
    // The last pixel inside the bar is width - 1, and 5 pixels of margin are taken off it: a bar
    // 250 wide allows the names to reach 244.
    QVERIFY2(namesInBar.right() <= bar->width() - 1 - 5, qPrintable(QString::number(namesInBar.right())));
    QVERIFY(QFontMetrics(names->font()).horizontalAdvance(bar->speakerText()) <= names->width());
    // A range, because the width follows the font's measure of the fixed label.
    QVERIFY(bar->width() >= 240 && bar->width() <= 255);
}

void TestOvSpeakerBar::microphoneClickByMuteFlag_data()
{
    QTest::addColumn<int>("muteFlag");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<QString>("request");
    QTest::addColumn<int>("requests");
    // Being granted the microphone is the one case here in which a click ends the speaking turn
    // with a request; the other two flags must send nothing.
    QTest::newRow("granted ends speaking") << int(OvMK::CMF_UnMute) << false << "sendSpeakingEnd" << 1;
    QTest::newRow("free without microphone") << int(OvMK::CMF_None) << false << "sendSpeakingEnd" << 0;
    QTest::newRow("hand raised") << int(OvMK::CMF_RequestUnMute) << false << "sendSpeakingEnd" << 0;
}

void TestOvSpeakerBar::microphoneClickByMuteFlag()
{
    QFETCH(int, muteFlag);
    QFETCH(bool, waiting);
    QFETCH(QString, request);
    QFETCH(int, requests);
    controller->dataProvider()->setConfState(connectedState(waiting));
    controller->dataProvider()->setHandupState(OvMK::OvConfMicMuteFlag(muteFlag));
    // Setting the states may have caused calls too, so the record is emptied and just the click is
    // counted.
    m_engine->clearCalls();
    bar->_onRefreshVoice();
    QCOMPARE(m_engine->callsNamed(request).size(), requests);
    // In all three rows the click must leave the microphone itself alone.
    QCOMPARE(m_engine->callsNamed(QStringLiteral("muteMic")).size(), 0);
}

void TestOvSpeakerBar::minimisingForSharingHidesAndTheSettingRules()
{
    controller->dataProvider()->setConfState(connectedState());
    bar->onDataChanged(DataEvent_ConfState);
    QVERIFY(bar->isVisible());
    bar->onWindowEvent(WindowEvent_Minimized);
    QVERIFY(!bar->isVisible());
    bar->onWindowEvent(WindowEvent_Restored);
    QVERIFY(bar->isVisible());
    OvCache::instance()->set(false, cacheKeyShowSpeakerName());
    // The setting is stored first and the bar told afterwards, so the cache and the signal agree
    // when the bar decides.
    bar->on_sigSpeakerToolbar(false);
    QVERIFY(!bar->isVisible());
    // Restoring the window would show the bar again, as it did above, but the setting is off now
    // and takes precedence.
    bar->onWindowEvent(WindowEvent_Restored);
    QVERIFY(!bar->isVisible());
    OvCache::instance()->set(true, cacheKeyShowSpeakerName());
    bar->on_sigSpeakerToolbar(true);
    QVERIFY(bar->isVisible());
    // Waiting in the waiting room hides the bar when the conference begins.
    controller->dataProvider()->setConfState(connectedState(true));
    bar->onDataChanged(DataEvent_ConfState);
    QVERIFY(!bar->isVisible());
}

void TestOvSpeakerBar::mutedByTheHostShowsTheHandUpHint()
{
    controller->dataProvider()->setConfState(connectedState());
    controller->dataProvider()->setHandupState(OvMK::CMF_Mute);
    bar->move(300, 200);
    QList<QRect> shown;
    // Takes the place of the dialog's modal loop: it shows the dialog, notes where it is, presses
    // confirm and returns the result, so the call below does not block. The list is declared
    // before the runner because the handler writes to it.
    ScopedModalRunner runner([&shown](QDialog *dialog) {
        dialog->show();
        shown.append(dialog->geometry());
        QTest::mouseClick(static_cast<HandupDialog *>(dialog)->confirmButton(), Qt::LeftButton);
        return dialog->result();
    });
    m_engine->clearCalls();
    bar->_onRefreshVoice();
    QCOMPARE(shown.size(), 1);
    const QRect g = bar->geometry();
    QCOMPARE(shown.first().right(), g.right());
    // One pixel of tolerance, since centres are whole numbers and the two heights may differ by an
    // odd amount.
    QVERIFY(qAbs(shown.first().center().y() - g.center().y()) <= 1);
    // Confirming the hint sends no end of speaking: the host's mute stands, and the user had no
    // turn to end.
    QVERIFY(m_engine->callsNamed(QStringLiteral("sendSpeakingEnd")).isEmpty());
    // The meeting ends during the hint: the bar is gone afterwards and nothing touches it.
    ScopedModalRunner ending([this](QDialog *) {
        delete bar;
        // Cleared so that cleanup() does not delete the bar a second time.
        bar = nullptr;
        return 0;
    });
    // A copy of the pointer, as the handler sets the member to null while the call is still
    // running. After the dialog returns, the bar's own code must notice that it is gone and touch
    // none of its members.
    OvSpeakerBar *running = bar;
    running->_onRefreshVoice();
    QVERIFY(!bar);
}

TAMARO_TEST_MAIN(TestOvSpeakerBar)
#include "tst_ovspeakerbar.moc"

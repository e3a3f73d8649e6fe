// The number-entry windows on the engine fake with a plain host: the join and share starts reach the host,
// the host window's requests reach the engine, and hiding home closes the windows.

#include "homefixture.h"

#include <adaptorfixture.h>
#include <cachekeys.h>
#include <ovcache.h>
#include <ovhomeentrywindows.h>
#include <ovhomewidget_joinmeeting.h>
#include <ovhomewidget_sharescreenorhostmeeting.h>
#include <ovthemeconfig.h>

#include <QtTest>

#include <memory>

namespace {
// Given to both the adaptor and OvCache in init(), so the two agree on who is signed in.
constexpr int entryUserId = 12346;

// Turns each start into one line of text in call order, so a test can compare the arguments and
// the number of starts at once.
class RecordingEntryHost : public OvHomeEntryWindowsHost
{
public:
    void entryCenterOnHome(QWidget *) override {}
    void entryOpenAIVideoSettings() override { starts << QStringLiteral("ai video"); }
    // The third string is left out of the record, so no check here covers it. The flags print as
    // digits: false and true end the line with "0 1".
    void entryStartJoin(const QString &number, const QString &name, const QString &, bool videoMute,
                        bool audioMute) override
    {
        starts << QStringLiteral("join %1 %2 %3 %4").arg(number, name).arg(videoMute).arg(audioMute);
    }
    void entryStartShare(const QString &number, int type) override
    {
        starts << QStringLiteral("share %1 %2").arg(number).arg(type);
    }

    QStringList starts;
};
} // namespace

class TestOvHomeEntryWindows : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startsReachTheHost_data();
    void startsReachTheHost();
    void hostRequestReachesTheEngine();
    void hidingHomeClosesTheEntryWindows();

private:
    // Declared before m_windows, which holds its address, so it is destroyed after them.
    RecordingEntryHost m_host;
    std::unique_ptr<OvHomeEntryWindows> m_windows;
};

// QtTest runs no test function when this fails, so a theme that did not load stops the run here,
// before a window is built.
void TestOvHomeEntryWindows::initTestCase()
{
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

// m_host lives through all rows, so its list is emptied here. The engine's calls are cleared last,
// after the windows are built, so a test counts only what it causes itself.
void TestOvHomeEntryWindows::init()
{
    startAdaptor();
    m_adaptor->displayName.set(QStringLiteral("演示用户"));
    m_adaptor->meetingRoomNumber.set(QStringLiteral("100200300"));
    m_adaptor->meetingRoomDisplayName.set(QStringLiteral("演示用户的会议室"));
    m_adaptor->userId.store(entryUserId);
    OvCache::instance()->setUser(entryUserId);
    m_host.starts.clear();
    m_windows = std::make_unique<OvHomeEntryWindows>(&m_host, m_adaptor.get());
    m_engine->clearCalls();
}

// The windows hold the adaptor's raw pointer and so go first. Objects waiting on deleteLater() are
// then deleted by hand, while the adaptor still exists.
void TestOvHomeEntryWindows::cleanup()
{
    m_windows.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopAdaptor();
}

void TestOvHomeEntryWindows::startsReachTheHost_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("start");
    QTest::newRow("join") << "join"
                          << "join 100200301 Bob 0 1";
    QTest::newRow("share") << "share"
                           << QStringLiteral("share 100200301 %1").arg(ShareScreenParam::StartShare);
    // A refusal carries no number, which leaves two blanks after "share" in the expected text.
    QTest::newRow("share refused") << "refused"
                                   << QStringLiteral("share  %1").arg(ShareScreenParam::ShareRefused);
    QTest::newRow("join's AI video") << "ai"
                                     << "ai video";
}

// The windows' signals are emitted directly, with no typing or clicking, so the rows test only the
// wiring from signal to host.
void TestOvHomeEntryWindows::startsReachTheHost()
{
    QFETCH(QString, window);
    QFETCH(QString, start);
    if (window == QLatin1String("join"))
        emit m_windows->joinWindow()->sigMeetingStart(QStringLiteral("100200301"), QStringLiteral("Bob"),
                                                      QString(), false, true);
    else if (window == QLatin1String("share"))
        emit m_windows->shareWindow()->sigMeetingStart(QStringLiteral("100200301"),
                                                       ShareScreenParam::StartShare);
    else if (window == QLatin1String("refused"))
        emit m_windows->shareWindow()->sigMeetingStart(QString(), ShareScreenParam::ShareRefused);
    else
        emit m_windows->joinWindow()->sigOpenAIVideoSetting();
    // Comparing the whole list also fails a start that arrives twice or brings a second one along.
    QCOMPARE(m_host.starts, QStringList{start});
}

void TestOvHomeEntryWindows::hostRequestReachesTheEngine()
{
    emit m_windows->hostWindow()->sigRequestHostMeetingUrl(QStringLiteral("100200301"));
    const QVector<FakeCall> requests = m_engine->callsNamed(QStringLiteral("getHostMeetingUrl"));
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().args.value(0).toByteArray(), QByteArray("100200301"));
}

void TestOvHomeEntryWindows::hidingHomeClosesTheEntryWindows()
{
    m_windows->showShare();
    m_windows->showHost();
    // Without this check, windows that never opened would pass the two checks below.
    QVERIFY(m_windows->shareWindow()->isVisible() && m_windows->hostWindow()->isVisible());
    m_windows->homeHidden();
    QVERIFY(!m_windows->shareWindow()->isVisible());
    QVERIFY(!m_windows->hostWindow()->isVisible());
}

TAMARO_TEST_MAIN(TestOvHomeEntryWindows)
#include "tst_ovhomeentrywindows.moc"

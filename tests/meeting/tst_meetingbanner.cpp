// The banner's notices and bubble without a meeting window: a plain widget carries the real banner, the
// kit's data stands alone on an adaptor of the test's own.
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <meetingbanner.h>
#include <meetingnotifywidget.h>
#include <ovmeetingbubbleview.h>
#include <ovmeetingdataprovider.h>

#include <QtTest>

namespace {

// Carries the banner on a plain window, gives it fixed toolbar measures and counts which of two
// windows it asks to open.
class WidgetBannerHost : public MeetingBannerHost
{
public:
    MeetingNotifyWidget *bannerWidget() const override { return banner; }
    OvMeetingDataProvider *bannerData() const override { return data.get(); }
    IMeetingController *bannerController() const override { return nullptr; }
    // Together with the button position of 300 below, this fixes where the bubble has to appear.
    int bannerToolbarHeight() const override { return 56; }
    bool bannerToolbarShown() const override { return true; }
    int bannerHostButtonX(QWidget *) const override { return 300; }
    void bannerOpenWaitingRoom() override { ++waitingRoomOpened; }
    void bannerOpenHostControl() override { ++hostControlOpened; }

    QWidget window;
    // Must stay declared after window, which its constructor receives.
    MeetingNotifyWidget *banner = new MeetingNotifyWidget(&window, false);
    // Empty until init() fills it, because the provider needs the adaptor to be started first.
    std::unique_ptr<OvMeetingDataProvider> data;
    int waitingRoomOpened = 0;
    int hostControlOpened = 0;
};

} // namespace

class TestMeetingBanner : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { useTemporaryHome(); }
    void init()
    {
        // The adaptor comes first, then the data built on it, then the banner built on the host.
        // cleanup() goes the opposite way.
        startAdaptor();
        m_host = std::make_unique<WidgetBannerHost>();
        m_host->data = std::make_unique<OvMeetingDataProvider>(m_adaptor.get());
        m_host->window.resize(1000, 700);
        // The banner fills the window, so its height is 700 when the bubble's position is checked.
        m_host->banner->setGeometry(m_host->window.rect());
        m_banner = std::make_unique<MeetingBanner>(m_host.get());
    }
    void cleanup()
    {
        // The banner goes before the host it was given, and the host's data before the adaptor it
        // was built on.
        m_banner.reset();
        m_host.reset();
        stopAdaptor();
        // Carries out pending deleteLater() calls now, so that none of them runs in the middle of
        // the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void newSharesPopTheBubbleForHosts_data();
    void newSharesPopTheBubbleForHosts();
    void networkNoticeFollowsTheVideoStatus_data();
    void networkNoticeFollowsTheVideoStatus();

private:
    std::unique_ptr<WidgetBannerHost> m_host;
    std::unique_ptr<MeetingBanner> m_banner;
};

void TestMeetingBanner::newSharesPopTheBubbleForHosts_data()
{
    QTest::addColumn<QString>("ownRoom");
    QTest::addColumn<bool>("bubble");
    // The test sets no meeting number in the data, so the own room is the row with an empty number
    // and a filled one means another's room.
    QTest::newRow("the user's own room") << QString() << true;
    QTest::newRow("another's room") << QStringLiteral("100200300") << false;
}

// While content needs the host's broadcast, a host hears of a new share above the host button; the bubble's
// button opens the host-control window. A count that does not grow shows nothing new.
void TestMeetingBanner::newSharesPopTheBubbleForHosts()
{
    QFETCH(QString, ownRoom);
    QFETCH(bool, bubble);
    m_adaptor->meetingRoomNumber.set(ownRoom);
    RookSDK::OvConfProperty property;
    property.flag2 = true;
    m_host->data->setConfProperty(property);
    m_host->window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_host->window));

    m_banner->onContentShareCount(1);
    OvMeetingBubbleView *shown = m_banner->bubble();
    // For a user who is not the host no bubble object exists at all, and the test ends there.
    QCOMPARE(shown != nullptr, bubble);
    if (!bubble)
        return;
    QTRY_VERIFY(shown->isVisible());
    QCOMPARE(shown->parentWidget(), static_cast<QWidget *>(m_host->banner));
    // Measured from the bottom, above the toolbar: a bubble 100 high would sit at y = 700 - 100 -
    // 56 = 544.
    QCOMPARE(shown->pos(), QPoint(300, m_host->banner->height() - shown->height() - 56));
    emit shown->sigCheckBtnClicked();
    QCOMPARE(m_host->hostControlOpened, 1);
    QCOMPARE(m_host->waitingRoomOpened, 0);

    // The count was 1 already, so reporting 1 again must leave the hidden bubble hidden.
    shown->hideBubble();
    m_banner->onContentShareCount(1);
    QVERIFY(shown->isHidden());
}

void TestMeetingBanner::networkNoticeFollowsTheVideoStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("notice");
    QTest::newRow("good") << 0 << QString();
    QTest::newRow("local network") << 1 << QStringLiteral("本地网络不佳");
    QTest::newRow("remote network") << 3 << QStringLiteral("网络状况不佳");
    // Status 0 clears the notice, while a status without a text of its own leaves it as it was.
    QTest::newRow("unknown status keeps the notice") << 7 << QStringLiteral("earlier");
}

void TestMeetingBanner::networkNoticeFollowsTheVideoStatus()
{
    QFETCH(int, status);
    QFETCH(QString, notice);
    // The earlier text makes a cleared notice differ from an untouched one.
    m_host->banner->setNetworkNotice(QStringLiteral("earlier"));
    m_banner->onVideoStateChanged(status);
    QCOMPARE(m_host->banner->networkNotice(), notice);
}

TAMARO_TEST_MAIN(TestMeetingBanner)
#include "tst_meetingbanner.moc"

// The meeting-information card without a meeting window: a plain widget holds the title bar's button and
// number, the kit's data stands alone.
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <infoshow.h>
#include <meetinginfocard.h>
#include <ovcache.h>
#include <ovmeetingdataprovider.h>

#include <QLabel>
#include <QToolButton>
#include <QtTest>

namespace {

class WidgetInfoCardHost : public MeetingInfoCardHost
{
public:
    QWidget *infoWindow() override { return &window; }
    OvMeetingDataProvider *infoData() const override { return data.get(); }
    bool infoHostMark() const override { return false; }

    QWidget window;
    QToolButton *button = new QToolButton(&window);
    QLabel *number = new QLabel(QStringLiteral("100 200 300"), &window);
    std::unique_ptr<OvMeetingDataProvider> data;
};

} // namespace

class TestMeetingInfoCardHost : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        OvCache::instance()->setUser(4242);
    }
    void init()
    {
        startAdaptor();
        m_host = std::make_unique<WidgetInfoCardHost>();
        m_host->data = std::make_unique<OvMeetingDataProvider>(m_adaptor.get());
        m_host->window.resize(800, 600);
        m_host->button->setGeometry(300, 10, 24, 24);
        m_host->window.show();
        m_card = std::make_unique<MeetingInfoCard>(m_host.get(),
                                                   MeetingInfoCardWidgets{m_host->button, m_host->number});
    }
    void cleanup()
    {
        m_card.reset();
        m_host.reset();
        stopAdaptor();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void hoverOpensTheCardBelowTheButton();
    void leavingTheButtonClosesTheCard();

private:
    std::unique_ptr<WidgetInfoCardHost> m_host;
    std::unique_ptr<MeetingInfoCard> m_card;
};

// Outside a conference the card names the meeting by the title bar's number, centred under the button.
void TestMeetingInfoCardHost::hoverOpensTheCardBelowTheButton()
{
    QVERIFY(m_card->watches(m_host->button));
    m_card->onHover(m_host->button, QEvent::HoverEnter);
    QWidget *card = m_card->card();
    QVERIFY(card && card->isVisible());
    QVERIFY(m_card->watches(card));
    QCOMPARE(card->parentWidget(), &m_host->window);
    QVERIFY(card->geometry().top() >= m_host->button->geometry().bottom());
    QVERIFY(qAbs(card->geometry().center().x() - m_host->button->geometry().center().x()) <= 1);
    m_card->setShown(false);
    QVERIFY(!m_card->card());
}

// Unless the pointer went on to the card, leaving the button closes it after a short delay.
void TestMeetingInfoCardHost::leavingTheButtonClosesTheCard()
{
    m_card->setShown(true);
    QVERIFY(m_card->card());
    m_card->onHover(m_host->button, QEvent::HoverLeave);
    QTRY_VERIFY(!m_card->card());
}

TAMARO_TEST_MAIN(TestMeetingInfoCardHost)
#include "tst_meetinginfocardhost.moc"

// The home presenter's notice windows on the engine fake: an arriving announcement pops up at its height,
// the notice button opens the message centre, and the forced-offline notice logs out through the adaptor.

#include "homefixture.h"
#include "recordingmeetingwindow.h"

#include <adaptorfixture.h>
#include <kickoutdialog.h>
#include <noticecenterweb.h>
#include <ovcache.h>
#include <ovhomewidget.h>
#include <ovhomewidgetpresenter.h>

#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {
const bool homeNoticesShareGl = (QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts), true);

NoticeCenterWeb *noticeWindowTitled(QWidget *home, const QString &title)
{
    for (NoticeCenterWeb *window : home->findChildren<NoticeCenterWeb *>()) {
        if (window->windowTitle() == title)
            return window;
    }
    return nullptr;
}
} // namespace

class TestOvHomeNotices : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void announcementPopsUp();
    void unknownNoticeDoesNotPopUp();
    void noticeButtonOpensTheCentre();
    void kickoutLogsOutThroughTheAdaptor();

private:
    void makePresenter();

    RecordingAppControl m_control;
    std::unique_ptr<OvHomeWidgetPresenter> m_presenter;
    std::unique_ptr<QObject> m_windowOwner;
};

void TestOvHomeNotices::init()
{
    startAdaptor();
    OvCache::instance()->setUser(4242);
    m_windowOwner = std::make_unique<QObject>();
}

void TestOvHomeNotices::cleanup()
{
    m_presenter.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_windowOwner.reset();
    stopAdaptor();
}

void TestOvHomeNotices::makePresenter()
{
    m_presenter = std::make_unique<OvHomeWidgetPresenter>(m_adaptor.get(), [this](bool windowMode) {
        auto *window = new RecordingMeetingWindow(windowMode);
        window->setParent(m_windowOwner.get());
        return window;
    });
}

void TestOvHomeNotices::announcementPopsUp()
{
    makePresenter();
    QWidget *home = m_presenter->homeWindow();
    QVERIFY(home->findChildren<NoticeCenterWeb *>().size() >= 2);
    for (NoticeCenterWeb *window : home->findChildren<NoticeCenterWeb *>())
        QVERIFY(!window->webView());
    m_engine->callbacks()->onReceiveNotificationMsg(R"({"id":"N1","msgType":13,"extra":"{\"showType\":1}"})");
    deliver();
    NoticeCenterWeb *popup = noticeWindowTitled(home, QStringLiteral("公告"));
    QVERIFY(popup);
    QVERIFY(popup->isVisible());
    QCOMPARE(popup->height(), 195);
}

void TestOvHomeNotices::unknownNoticeDoesNotPopUp()
{
    makePresenter();
    m_engine->callbacks()->onReceiveNotificationMsg(R"({"id":"N2","msgType":7})");
    deliver();
    for (NoticeCenterWeb *window : m_presenter->homeWindow()->findChildren<NoticeCenterWeb *>())
        QVERIFY(!window->isVisible());
}

void TestOvHomeNotices::noticeButtonOpensTheCentre()
{
    makePresenter();
    emit m_presenter->homeWindow()->onclicktype(OvHomeWidget_ClickNotice);
    NoticeCenterWeb *centre = noticeWindowTitled(m_presenter->homeWindow(), QStringLiteral("消息中心"));
    QVERIFY(centre);
    QVERIFY(centre->isVisible());
    QVERIFY(centre->webView());
}

void TestOvHomeNotices::kickoutLogsOutThroughTheAdaptor()
{
    makePresenter();
    m_engine->clearCalls();
    KickoutDialog dialog;
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.findChild<QPushButton *>(QStringLiteral("generalSnconflictOKButton"))->click();
    });
    dialog.exec();
    QCOMPARE(m_engine->callsNamed(QStringLiteral("logout")).size(), 1);
    QCOMPARE(m_control.calls, QStringList{"quit"});
}

TAMARO_TEST_MAIN(TestOvHomeNotices)
#include "tst_ovhomenotices.moc"

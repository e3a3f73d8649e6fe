#include "meetingkitfixture.h"
#include "servershape.h"

#include <annotation.h>
#include <annotationpresenter.h>
#include <faceitem.h>
#include <faceview.h>
#include <fakewindowsystem.h>
#include <ovcombinemovewindowevent.h>
#include <ovcontainerwidget.h>
#include <ovframelessdefs.h>
#include <ovtoast.h>

#include <QBackingStore>
#include <QBitmap>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <QtTest>

#include <memory>

namespace {

// A window with a host panel at (50, 40), as the meeting window holds its video area.
struct HostWindow : QWidget
{
    HostWindow()
    {
        setObjectName(QStringLiteral("hostWindow"));
        setGeometry(100, 100, 500, 360);
        host = new QWidget(this);
        host->setObjectName(QStringLiteral("host"));
        host->setGeometry(50, 40, 400, 280);
        setStyleSheet(QStringLiteral("background-color:rgb(220,0,0);"));
    }

    bool event(QEvent *event) override
    {
        if (event->type() == OvContainerWidget::ToastAboveEvent)
            ++toastNotices;
        return QWidget::event(event);
    }

    QWidget *host;
    int toastNotices = 0;
};

// A translucent rounded strip, as a toast or a name strip paints itself.
struct RoundedBadge : QWidget
{
    explicit RoundedBadge(QWidget *parent)
        : QWidget(parent)
    {
        // Not the host window's red: the badge paints its own background.
        setStyleSheet(QStringLiteral("background-color:transparent;"));
    }

    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0, 0, 0, 153));
        painter.drawRoundedRect(QRectF(rect()), 6, 6);
    }
};

QRect hostRectOnScreen(const HostWindow &window)
{
    return QRect(window.host->mapToGlobal(QPoint(0, 0)), window.host->size());
}

bool near(const QColor &actual, const QColor &expected)
{
    return qAbs(actual.red() - expected.red()) < 40 && qAbs(actual.green() - expected.green()) < 40 &&
           qAbs(actual.blue() - expected.blue()) < 40;
}

QColor screenPixel(const QPoint &global)
{
    const QImage image =
        QGuiApplication::primaryScreen()->grabWindow(0, global.x(), global.y(), 1, 1).toImage();
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

} // namespace

class TestOvContainerWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void publishesItselfOnTheHost();
    void followsTheHostWindow();
    void hostHideForgetsMaximiseBookkeeping();
    void waitsForItsOwnShowWithOption32();
    void combinedMoveIsFollowedByItsPoints();
    void carriedWidgetsTakeTheFollowWidgetsPlace();
    void carriedWidgetsWithoutFollowTakeTheContainersRect();
    void toastOverTheHostTellsItsWindow();
    void shapedContainerLeavesTheVideoVisible_data();
    void shapedContainerLeavesTheVideoVisible();
    void shapeFollowsAMoveInTheSamePass();
    void roundedOverlayKeepsItsCorners();
    void translucentTextKeepsItsWholeRectangle();
    void anOverlayTakesThePointerWhileItFills_data();
    void anOverlayTakesThePointerWhileItFills();
    void withoutCompositingAnOverlayShowsOnlyItsStrokes();
    void firstShapeReachesTheServerWithoutAPaint();
    void overlayShownBeyondTheShapeIsCutIn();
    void lastOverlayGoneReachesTheServerInItsPass();
    void shapeKeepsWhatAnAlphaMaskKeeps_data();
    void shapeKeepsWhatAnAlphaMaskKeeps();
    void facePlateShowsOverTheVideo();

private:
    std::unique_ptr<FakeWindowSystem> windowSystem;
    std::unique_ptr<HostWindow> window;
};

void TestOvContainerWidget::initTestCase()
{
    MeetingKitEngine::prepareProcess();
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display");
}

void TestOvContainerWidget::init()
{
    windowSystem = std::make_unique<FakeWindowSystem>();
    window = std::make_unique<HostWindow>();
}

void TestOvContainerWidget::cleanup()
{
    window.reset();
    windowSystem.reset();
}

void TestOvContainerWidget::publishesItselfOnTheHost()
{
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    QCOMPARE(OvContainerWidget::containerOf(window->host), container);
    QCOMPARE(window->host->property("ov.video.proxy.widget").value<QObject *>(), container);
    QVERIFY(container->isHidden());
    QVERIFY(container->isWindow());
    QVERIFY(!OvContainerWidget::create(nullptr));
    delete container;
    QVERIFY(!window->host->property("ov.video.proxy.widget").isValid());
    QVERIFY(!OvContainerWidget::containerOf(window->host));
}

void TestOvContainerWidget::followsTheHostWindow()
{
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(container->isVisible());
    QTRY_COMPARE(container->geometry(), hostRectOnScreen(*window));

    window->move(180, 150);
    QTRY_COMPARE(container->geometry(), hostRectOnScreen(*window));
    window->host->setGeometry(20, 10, 300, 200);
    QTRY_COMPARE(container->geometry(), hostRectOnScreen(*window));
}

void TestOvContainerWidget::hostHideForgetsMaximiseBookkeeping()
{
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    window->show();
    QTRY_VERIFY(container->isVisible());
    QEvent maximise(QEvent::Type(OvFramelessEvent::Maximized));
    QCoreApplication::sendEvent(window.get(), &maximise);
    QVERIFY(container->isHidden());
    QCOMPARE(container->state() & 12, 12);

    window->host->hide();
    QCOMPARE(container->state() & 12, 0);
    QVERIFY(container->isHidden());
}

void TestOvContainerWidget::waitsForItsOwnShowWithOption32()
{
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    container->setHideFlag(OvContainerWidget::WaitForOwnShow, true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTest::qWait(300);
    QVERIFY(container->isHidden());
    QVERIFY(container->state() & OvContainerWidget::ShowPending);

    container->show();
    QTRY_COMPARE(container->geometry(), hostRectOnScreen(*window));
    QVERIFY(!(container->state() & OvContainerWidget::ShowPending));
}

void TestOvContainerWidget::combinedMoveIsFollowedByItsPoints()
{
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    window->show();
    QTRY_COMPARE(container->geometry(), hostRectOnScreen(*window));
    const QPoint offset = hostRectOnScreen(*window).topLeft() - window->mapToGlobal(QPoint(0, 0));

    OvCombineMoveWindowEvent moving(QPoint(300, 260), true);
    QCoreApplication::sendEvent(window.get(), &moving);
    QVERIFY(container->isMoving());
    QCOMPARE(container->geometry().topLeft(), QPoint(300, 260) + offset);
    // While the combined move runs, the window's own move events are not followed.
    QMoveEvent ownMove(QPoint(10, 10), window->pos());
    QCoreApplication::sendEvent(window.get(), &ownMove);
    QCOMPARE(container->geometry().topLeft(), QPoint(300, 260) + offset);

    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &release);
    QVERIFY(!container->isMoving());
}

void TestOvContainerWidget::carriedWidgetsTakeTheFollowWidgetsPlace()
{
    auto *follow = new QWidget(window->host);
    follow->setGeometry(30, 20, 120, 90);
    OvContainerWidget *container = OvContainerWidget::create(window->host, follow);
    window->show();
    QTRY_VERIFY(container->isVisible());
    auto *carried = new QWidget;
    container->addWidget(carried);
    QCOMPARE(carried->parentWidget(), container);
    QVERIFY(container->containsWidget(carried));
    QCOMPARE(container->widgetAt(0), carried);
    QVERIFY(!container->widgetAt(1));
    const QPoint expected = follow->mapToGlobal(QPoint(0, 0)) - window->mapToGlobal(QPoint(0, 0));
    QCOMPARE(carried->geometry(), QRect(expected, follow->size()));

    follow->resize(200, 100);
    QCOMPARE(carried->size(), QSize(200, 100));
    container->removeWidget(carried);
    QVERIFY(!container->containsWidget(carried));
    QVERIFY(!carried->property("ovcontainer.reference.topleft").isValid());
}

void TestOvContainerWidget::carriedWidgetsWithoutFollowTakeTheContainersRect()
{
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    QWidget banner;
    banner.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    container->addWidget(&banner);
    window->show();
    QTRY_VERIFY(container->isVisible());
    QTRY_COMPARE(banner.geometry(), container->geometry());
    container->removeWidget(&banner);
}

void TestOvContainerWidget::toastOverTheHostTellsItsWindow()
{
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    window->show();
    QTRY_VERIFY(container->isVisible());
    OvToastDialog toast(nullptr, QString(), false);
    toast.setGeometry(QRect(window->mapToGlobal(QPoint(100, 100)), QSize(120, 40)));
    toast.show();
    QCOMPARE(window->toastNotices, 1);
    toast.hide();
    toast.move(1500, 900); // far from the window: no notice
    toast.show();
    QCOMPARE(window->toastNotices, 1);
}

void TestOvContainerWidget::shapedContainerLeavesTheVideoVisible_data()
{
    QTest::addColumn<bool>("compositing");
    QTest::newRow("no compositing manager") << false;
    // Presses on clear pixels reach the window below only outside the shape.
    QTest::newRow("compositing manager") << true;
}

void TestOvContainerWidget::shapedContainerLeavesTheVideoVisible()
{
    QFETCH(bool, compositing);
    windowSystem->setCompositing(compositing);
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    auto *badge = new QWidget(container);
    badge->setAttribute(Qt::WA_StyledBackground);
    badge->setStyleSheet(QStringLiteral("background-color:rgb(0,200,0);"));
    badge->setGeometry(0, 0, 80, 30);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(container->isVisible());
    QTRY_VERIFY(container->mask().contains(QPoint(40, 15)));
    QVERIFY(!container->mask().contains(QPoint(200, 150)));

    const QPoint badgeOnScreen = container->mapToGlobal(QPoint(40, 15));
    const QPoint videoOnScreen = container->mapToGlobal(QPoint(200, 150));
    QTRY_VERIFY(near(screenPixel(badgeOnScreen), QColor(0, 200, 0)));
    // Around the badge the window below shows through instead of black.
    QTRY_VERIFY(near(screenPixel(videoOnScreen), QColor(220, 0, 0)));

    // A grown badge is cut out again once the next frame came.
    badge->resize(300, 200);
    QTRY_VERIFY(container->mask().contains(QPoint(200, 150)));
}

// A moved overlay's pixels and the window's shape change in one pass of the event loop, never a frame apart.
void TestOvContainerWidget::shapeFollowsAMoveInTheSamePass()
{
    windowSystem->setCompositing(false);
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    auto *badge = new QWidget(container);
    badge->setAttribute(Qt::WA_StyledBackground);
    badge->setStyleSheet(QStringLiteral("background-color:rgb(0,200,0);"));
    badge->setGeometry(0, 0, 80, 30);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(container->mask().contains(QPoint(40, 15)));

    badge->move(200, 100);
    QCoreApplication::sendPostedEvents(container, QEvent::UpdateRequest);
    QVERIFY(container->mask().contains(QPoint(240, 115)));
    QVERIFY(!container->mask().contains(QPoint(40, 15)));
    QCOMPARE(container->mask(), QRegion(200, 100, 80, 30));
}

// A rounded overlay is cut to exactly its pixels as the window shows them, corners included, and keeps that
// shape through a repaint and a move in the same pass, at any scale of the screen (its unit runs at 1.25
// too); at one device pixel a widget pixel they are those of a render of it alone.
void TestOvContainerWidget::roundedOverlayKeepsItsCorners()
{
    windowSystem->setCompositing(false);
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    auto *badge = new RoundedBadge(container);
    badge->setGeometry(30, 40, 90, 24);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(container->mask().contains(QPoint(75, 52)));
    const auto shown = [container, badge] {
        const auto *pixels = static_cast<const QImage *>(container->backingStore()->paintDevice());
        return OvContainerWidget::opaqueRegion(*pixels, badge->geometry());
    };
    const auto cornersCut = [badge](const QRegion &shape) {
        const QRect r = badge->geometry();
        return shape.contains(r.center()) && !shape.contains(r.topLeft()) && !shape.contains(r.topRight()) &&
               !shape.contains(r.bottomLeft()) && !shape.contains(r.bottomRight());
    };

    badge->update();
    QCoreApplication::sendPostedEvents(container, QEvent::UpdateRequest);
    QCOMPARE(container->mask(), shown());
    QVERIFY(cornersCut(container->mask()));
    if (qFuzzyCompare(container->devicePixelRatioF(), 1.0)) {
        QImage alone(badge->size(), QImage::Format_ARGB32_Premultiplied);
        alone.fill(Qt::transparent);
        badge->render(&alone, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        QCOMPARE(container->mask(), OvContainerWidget::opaqueRegion(alone).translated(badge->pos()));
    }
    badge->move(200, 100);
    QCoreApplication::sendPostedEvents(container, QEvent::UpdateRequest);
    QCOMPARE(container->mask(), shown());
    QVERIFY(cornersCut(container->mask()));
}

// Faint text on a faint background would be cut to a few pixels; a widget marked whole keeps its rectangle.
void TestOvContainerWidget::translucentTextKeepsItsWholeRectangle()
{
    windowSystem->setCompositing(false);
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    auto *faint = new QLabel(QStringLiteral("Alice"), container);
    faint->setStyleSheet(QStringLiteral("color:#99FFFFFF;background:rgba(0,0,0,0.2);"));
    faint->setGeometry(10, 10, 80, 20);
    auto *whole = new QLabel(QStringLiteral("Alice"), container);
    whole->setStyleSheet(faint->styleSheet());
    whole->setGeometry(10, 100, 80, 20);
    whole->setProperty(OvContainerWidget::WholeShapeProperty, true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // QRegion::contains answers whether the rectangle overlaps: coverage is what the difference leaves.
    const auto covers = [container](const QRect &area) {
        return (QRegion(area) - container->mask()).isEmpty();
    };
    QTRY_VERIFY(covers(QRect(10, 100, 80, 20)));
    QVERIFY(!covers(QRect(10, 10, 80, 20)));
    whole->hide();
    QTRY_VERIFY(!container->mask().intersects(QRect(10, 100, 80, 20)));
}

// An annotation overlay is all but transparent: the carrier takes the pointer over it only while it fills.
// Without a compositing manager the fill would show black: the window system catches the pointer instead.
void TestOvContainerWidget::anOverlayTakesThePointerWhileItFills_data()
{
    QTest::addColumn<bool>("compositing");
    QTest::newRow("with a compositing manager") << true;
    QTest::newRow("without one") << false;
}

void TestOvContainerWidget::anOverlayTakesThePointerWhileItFills()
{
    QFETCH(bool, compositing);
    windowSystem->setCompositing(compositing);
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    auto *own = new Annotation(nullptr, true, container, 0, 0, new AnnotationPresenter(nullptr));
    own->setGeometry(20, 30, 200, 100);
    own->setAnnotationOn(true);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QRect overlay(20, 30, 200, 100);
    const auto takes = [this, container, compositing, overlay] {
        if (compositing)
            return (QRegion(overlay) - container->mask()).isEmpty();
        return windowSystem->pointerCatcher(container->winId()) == QRegion(overlay) &&
               !container->mask().intersects(overlay);
    };
    QTRY_VERIFY(takes());
    own->recvAction(Mouse);
    QTRY_VERIFY(!container->mask().intersects(overlay));
    QTRY_VERIFY(windowSystem->pointerCatcher(container->winId()).isEmpty());
    own->recvAction(Pencil);
    QTRY_VERIFY(takes());
}

// Without a compositing manager the carrier shows only an annotation overlay's strokes over the shared
// picture; what the window system catches beyond them reaches the overlay, and draws.
void TestOvContainerWidget::withoutCompositingAnOverlayShowsOnlyItsStrokes()
{
    windowSystem->setCompositing(false);
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    // The video cell's layer the overlay lies in paints nothing itself.
    auto *layer = new QWidget(container);
    layer->setStyleSheet(QStringLiteral("background-color:transparent;"));
    layer->setGeometry(0, 0, 400, 280);
    auto *remote = new Annotation(nullptr, false, layer, 0, 0, new AnnotationPresenter(nullptr));
    remote->setGeometry(20, 30, 200, 100);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(container->isVisible());
    QTRY_COMPARE(windowSystem->pointerCatcher(container->winId()), QRegion(20, 30, 200, 100));
    QVERIFY(!container->mask().intersects(remote->geometry()));
    QVERIFY(remote->grab().toImage().pixelColor(5, 5).alpha() == 0);

    // Qt hands what the catcher forwards to the window itself: its shape leaves no child there.
    QWindow *handle = container->windowHandle();
    QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, QPoint(40, 80));
    QVERIFY(remote->isDrawing());
    for (int x = 60; x <= 200; x += 20)
        QTest::mouseMove(handle, QPoint(x, 80));
    QTRY_VERIFY(container->mask().contains(QPoint(120, 80)));
    QVERIFY(!container->mask().contains(QPoint(120, 100)));
    QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, QPoint(200, 80));
    QVERIFY(!remote->isDrawing());

    remote->hide();
    QTRY_VERIFY(windowSystem->pointerCatcher(container->winId()).isEmpty());
}

// An empty container over a preview, as the join window has one: its first shape is nothing at all, which
// no paint follows. The server must have it all the same, or the opaque window covers the preview black.
void TestOvContainerWidget::firstShapeReachesTheServerWithoutAPaint()
{
    windowSystem->setCompositing(false);
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    container->setAttribute(Qt::WA_TranslucentBackground, false);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(container->isVisible());
    QTRY_VERIFY(!container->mask().isEmpty());
    QVERIFY(!container->mask().intersects(container->rect()));

    const WId id = container->winId();
    bool shaped = false;
    for (int wait = 0; wait < 25 && !shaped; ++wait) {
        shaped = serverHoldsShape(id);
        if (!shaped)
            QTest::qWait(20);
    }
    QVERIFY(shaped);
}

// A pop-up shown where the shape does not reach yet (the layout chooser over the video) is cut in, every
// time it is shown again.
void TestOvContainerWidget::overlayShownBeyondTheShapeIsCutIn()
{
    windowSystem->setCompositing(false);
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    auto *badge = new QWidget(container);
    badge->setAttribute(Qt::WA_StyledBackground);
    badge->setStyleSheet(QStringLiteral("background-color:rgb(0,200,0);"));
    badge->setGeometry(0, 0, 80, 30);
    auto *popup = new QWidget(container);
    popup->setAttribute(Qt::WA_StyledBackground);
    popup->setStyleSheet(QStringLiteral("background-color:rgb(0,0,200);"));
    popup->setGeometry(200, 100, 120, 60);
    popup->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(container->mask().contains(QPoint(40, 15)));
    const QPoint inPopup(260, 130);
    for (int round = 0; round < 2; ++round) {
        QTRY_VERIFY(!container->mask().contains(inPopup));
        popup->show();
        QTRY_VERIFY(container->mask().contains(inPopup));
        QTRY_VERIFY(near(screenPixel(container->mapToGlobal(inPopup)), QColor(0, 0, 200)));
        popup->hide();
    }
}

// Without a compositing manager whatever the server's shape still holds shows black: a toast gone from the
// overlay, with nothing left painted, left its box. The pass that cuts the shape sends it.
void TestOvContainerWidget::lastOverlayGoneReachesTheServerInItsPass()
{
    windowSystem->setCompositing(false);
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    auto *toast = new QWidget(container);
    toast->setAttribute(Qt::WA_StyledBackground);
    toast->setStyleSheet(QStringLiteral("background-color:rgb(0,0,0);"));
    toast->setGeometry(120, 30, 190, 32);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QPoint inToast(200, 45);
    QTRY_VERIFY(container->mask().contains(inToast));
    QTRY_COMPARE(serverShape(container->winId()), container->mask());

    toast->hide();
    // The repaint and the shape cut after it, with no turn of the event loop that might send Qt's queue.
    QCoreApplication::sendPostedEvents(container, QEvent::UpdateRequest);
    QVERIFY(!container->mask().contains(inToast));
    QVERIFY(!container->mask().intersects(container->rect()));
    QCOMPARE(serverShape(container->winId()), container->mask());
}

void TestOvContainerWidget::shapeKeepsWhatAnAlphaMaskKeeps_data()
{
    QTest::addColumn<QImage>("image");
    QImage empty(40, 30, QImage::Format_ARGB32_Premultiplied);
    empty.fill(Qt::transparent);
    QTest::newRow("nothing painted") << empty;
    QImage overlays = empty.copy();
    {
        QPainter painter(&overlays);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(0, 0, 0, 200));
        painter.setPen(Qt::NoPen);
        painter.drawRoundedRect(QRectF(2.5, 20.5, 30, 8), 4, 4); // a name strip
        painter.setBrush(Qt::white);
        painter.drawEllipse(QRectF(12, 3, 14, 14));                       // an avatar
        painter.fillRect(QRect(0, 0, 40, 1), QColor(255, 255, 255, 127)); // just below half
        painter.fillRect(QRect(0, 1, 40, 1), QColor(255, 255, 255, 128)); // just half
    }
    QTest::newRow("strip, avatar and edges") << overlays;
    QImage full = empty.copy();
    full.fill(QColor(10, 20, 30, 255));
    QTest::newRow("everything") << full;
}

void TestOvContainerWidget::shapeKeepsWhatAnAlphaMaskKeeps()
{
    QFETCH(QImage, image);
    const QRegion expected(QBitmap::fromImage(image.createAlphaMask()));
    QCOMPARE(OvContainerWidget::opaqueRegion(image), expected);
}

// The face overlay paints nothing of its own: over the video the window is cut to its plates.
void TestOvContainerWidget::facePlateShowsOverTheVideo()
{
    windowSystem->setCompositing(false);
    const QString bundle = qEnvironmentVariable("TAMARO_BIN_DIR") + QStringLiteral("/OvMeetingkit.rcc");
    QVERIFY(QResource::registerResource(bundle));
    OvContainerWidget *container = OvContainerWidget::create(window->host);
    auto *faces = new FaceView(container);
    faces->setGeometry(0, 0, 400, 280);
    faces->setSourceWidth(1280);
    faces->setSourceHeight(720);
    faces->hide();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QTRY_VERIFY(container->isVisible());

    RookSDK::OvFace report;
    report.details = RookSDK::OvArray<RookSDK::OvFaceDetailInfo>(1);
    report.details[0].position = {1, 2000, 2000, 4000, 5000};
    // The first two reports settle the mode and the report type.
    for (int i = 0; i < 3; ++i)
        faces->updateFacePosition(report, 0, 0);
    FaceInfo alice;
    alice.faceId = 1;
    alice.text1 = QStringLiteral("Alice Zhang");
    alice.text5 = QStringLiteral("产品部");
    faces->updateFaceInfo({alice});
    FaceItem *plate = faces->items().value(0);
    QVERIFY(plate && plate->isVisible());
    const QRect plateRect(plate->mapTo(container, QPoint()), plate->size());
    QTRY_VERIFY(container->mask().contains(plateRect.center()));
    const QPoint beside(350, 40);
    QVERIFY(!container->mask().contains(beside));
    // The plate's blue top on the screen, the video (the window's red) beside it.
    QTRY_VERIFY(
        near(screenPixel(container->mapToGlobal(plateRect.topLeft() + QPoint(4, 6))), QColor(47, 107, 255)));
    QTRY_VERIFY(near(screenPixel(container->mapToGlobal(beside)), QColor(220, 0, 0)));
    QVERIFY(QResource::unregisterResource(bundle));
}

TAMARO_TEST_MAIN(TestOvContainerWidget)
#include "tst_ovcontainerwidget.moc"

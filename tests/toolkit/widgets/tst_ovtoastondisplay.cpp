// Toasts on an X server without a compositing manager (Xvfb): each shows its text on its dark background
// with the window showing through its rounded corners; with a compositing manager a toast window stays
// translucent.

#include <ovtoast.h>

#include <fakewindowsystem.h>
#include <windowsystem.h>

#include <QScreen>
#include <QWidget>
#include <QtTest>

namespace {
// What the screen shows of a toast: its background beside the left edge, the brightest pixel inside its
// edges (the text) and its top-left corner.
struct ToastOnScreen
{
    int edgeLightness = -1;
    int brightest = -1;
    int cornerLightness = -1;

    QString describe() const
    {
        return QStringLiteral("edge %1, brightest %2, corner %3")
            .arg(edgeLightness)
            .arg(brightest)
            .arg(cornerLightness);
    }
};

ToastOnScreen toastOnScreen(const QWidget *toast)
{
    const QPoint origin = toast->mapToGlobal(QPoint(0, 0));
    const QImage image =
        toast->screen()->grabWindow(0, origin.x(), origin.y(), toast->width(), toast->height()).toImage();
    ToastOnScreen seen;
    if (image.width() < 12 || image.height() < 12)
        return seen;
    seen.edgeLightness = QColor(image.pixel(3, image.height() / 2)).lightness();
    seen.cornerLightness = QColor(image.pixel(0, 0)).lightness();
    for (int y = 4; y < image.height() - 4; ++y) {
        for (int x = 4; x < image.width() - 4; ++x)
            seen.brightest = qMax(seen.brightest, QColor(image.pixel(x, y)).lightness());
    }
    return seen;
}

bool toastLooksRight(const ToastOnScreen &seen)
{
    return seen.edgeLightness >= 0 && seen.edgeLightness < 100 && seen.brightest > 200 &&
           seen.cornerLightness > 160;
}
} // namespace

class TestOvToastOnDisplay : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void toastShowsTextOnDarkRoundedBackground_data();
    void toastShowsTextOnDarkRoundedBackground();
    void toastWindowStaysTranslucentWithACompositingManager();

private:
    QWidget m_window;
};

void TestOvToastOnDisplay::initTestCase()
{
    if (WindowSystem::instance()->hasCompositingManager(QGuiApplication::primaryScreen()))
        QSKIP("a compositing manager runs on this display");
    m_window.setWindowFlags(Qt::FramelessWindowHint);
    m_window.setStyleSheet(QStringLiteral("background: white;"));
    // Away from the top-left corner, where the other units on the shared display put their windows.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    m_window.setGeometry(
        QRect(QPoint(qMax(screen.left(), screen.right() - 660), qMax(screen.top(), screen.bottom() - 440)),
              QSize(640, 420)));
    m_window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_window));
}

void TestOvToastOnDisplay::toastShowsTextOnDarkRoundedBackground_data()
{
    QTest::addColumn<bool>("ownWindow");
    QTest::newRow("inside the window") << false;
    QTest::newRow("as a window of its own") << true;
}

void TestOvToastOnDisplay::toastShowsTextOnDarkRoundedBackground()
{
    QFETCH(bool, ownWindow);
    // The toast itself, without the presenter's hide timer: the screen is read until it shows the toast.
    OvToastDialog toast(&m_window, QString(), false);
    if (!ownWindow)
        toast.setWindowFlags(toast.windowFlags() & ~Qt::Tool);
    toast.showMessage(0, QStringLiteral("会议号已复制到剪贴板中"));
    QCOMPARE(toast.isWindow(), ownWindow);
    QVERIFY(QTest::qWaitForWindowExposed(toast.window()));
    // A window another unit maps later lands on top: each look raises the window and the toast first.
    const auto seen = [&] {
        m_window.raise();
        toast.window()->raise();
        return toastOnScreen(&toast);
    };
    QTRY_VERIFY2(toastLooksRight(seen()), qPrintable(seen().describe()));
}

void TestOvToastOnDisplay::toastWindowStaysTranslucentWithACompositingManager()
{
    FakeWindowSystem windowSystem;
    windowSystem.setCompositing(true);
    OvToastDialog toast(&m_window, QString(), false);
    toast.showMessage(0, QStringLiteral("Copied"));
    QVERIFY(toast.isWindow());
    QVERIFY(toast.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(toast.mask().isEmpty());
}

TAMARO_TEST_MAIN(TestOvToastOnDisplay)
#include "tst_ovtoastondisplay.moc"

// The left-menu entry: icon and tile by state, hover kept through refreshes, tile colour.

#include <ovhomeleftmenuitembutton.h>
#include <svglabel.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Sends a bare event straight to the widget, so enter and leave are handled before the call
// returns and no real pointer is needed. sendEvent() does not take ownership, which is why a stack
// event will do.
void sendMenuButtonEvent(QWidget &widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(&widget, &event);
}
} // namespace

class TestOvHomeLeftMenuItemButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void iconsAndTilesFollowTheState();
    void hoverIconSurvivesARefresh();
    void invalidColourChangesNothing();
    void pngIsAPixmapAndEmptyPathLeavesTheLabel();

private:
    // Holds the icon files written by initTestCase() for as long as the test object lives, and
    // removes them when it is destroyed.
    QTemporaryDir dir;
    QString normal, hover, checked, png;
};

void TestOvHomeLeftMenuItemButton::initTestCase()
{
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"28\" height=\"28\">"
                           "<rect width=\"28\" height=\"28\" fill=\"#123456\"/></svg>";
    // The address of each member goes into its file name, so the three paths differ although the
    // pictures are the same. The tests compare paths, not pixels.
    for (QString *path : {&normal, &hover, &checked}) {
        *path = dir.filePath(QStringLiteral("icon%1.svg").arg(quintptr(path)));
        // The file object ends with each pass, which flushes and closes the file before a button
        // reads it.
        QFile file(*path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(svg);
    }
    png = dir.filePath(QStringLiteral("icon.png"));
    QImage image(28, 28, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(png));
}

void TestOvHomeLeftMenuItemButton::iconsAndTilesFollowTheState()
{
    OvHomeLeftMenuItemButton button;
    button.setCheckable(true);
    button.setImageColor(QColor(10, 20, 30, 40));
    // The sheet writes the colour alpha first: 40, 10, 20, 30 become 28, 0a, 14, 1e.
    QCOMPARE(button.image()->styleSheet(),
             QStringLiteral("#imageLabel{background-color: #280a141e;border-radius:4px;}"));
    button.setIcon(normal);
    button.setCheckedIcon(checked);
    button.setHoverIcon(hover);
    QCOMPARE(button.currentIcon(), normal);
    // On a checkable button click() toggles the checked state, so this one checks it and the next
    // one unchecks it.
    button.click();
    QCOMPARE(button.currentIcon(), checked);
    QCOMPARE(button.image()->styleSheet(),
             QStringLiteral("#imageLabel{background-color:white;border-radius:4px;}"));
    button.click();
    QCOMPARE(button.currentIcon(), normal);
    QVERIFY(button.image()->styleSheet().contains(QLatin1String("#280a141e")));
    // The colour string is alpha first too: alpha E6 (230), then red 20, green 30, blue 49.
    QCOMPARE(button.label()->palette().color(QPalette::WindowText), QColor(QStringLiteral("#E6141E31")));
}

void TestOvHomeLeftMenuItemButton::hoverIconSurvivesARefresh()
{
    OvHomeLeftMenuItemButton button;
    button.setImageColor(Qt::blue);
    button.setIcon(normal);
    button.setHoverIcon(hover);
    sendMenuButtonEvent(button, QEvent::Enter);
    QCOMPARE(button.currentIcon(), hover);
    // Both the resize and the explicit refresh come while the button is still hovered. An icon
    // chosen without regard to the hover would fall back to the normal one here.
    button.resize(200, 40);
    button.refresh();
    QCOMPARE(button.currentIcon(), hover);
    QVERIFY(button.image()->styleSheet().contains(QLatin1String("white")));
    sendMenuButtonEvent(button, QEvent::Leave);
    QCOMPARE(button.currentIcon(), normal);
    // The named colour is opaque, so its alpha shows as ff in front of 0000ff.
    QVERIFY(button.image()->styleSheet().contains(QLatin1String("#ff0000ff")));
}

void TestOvHomeLeftMenuItemButton::invalidColourChangesNothing()
{
    OvHomeLeftMenuItemButton button;
    button.setImageColor(Qt::green);
    // Kept to show that the invalid colour leaves the painted tile alone as well as the stored
    // value.
    const QString sheet = button.image()->styleSheet();
    button.setImageColor(QColor());
    QCOMPARE(button.imageColor(), QColor(Qt::green));
    QCOMPARE(button.image()->styleSheet(), sheet);
}

void TestOvHomeLeftMenuItemButton::pngIsAPixmapAndEmptyPathLeavesTheLabel()
{
    OvHomeLeftMenuItemButton button;
    button.setIcon(png);
    QVERIFY(!button.image()->pixmap(Qt::ReturnByValue).isNull());
    // An empty path is no request to clear: the pixmap set from the PNG has to stay.
    button.setIcon(QString());
    QVERIFY(!button.image()->pixmap(Qt::ReturnByValue).isNull());
}

TAMARO_TEST_MAIN(TestOvHomeLeftMenuItemButton)
#include "tst_ovhomeleftmenuitembutton.moc"

// The SVG label, check box, radio button and animation button: picture choice, reloads and repaints.

#include <ovthemeconfig.h>
#include <svganimationbutton.h>
#include <svgcheckbox.h>
#include <svglabel.h>
#include <svgradiobutton.h>

#include <QFile>
#include <QImage>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Checks which picture the SVG controls show in each state, mostly by the path they report and,
// for the label, by the pixels it paints. Hovering is simulated: sendControlEvent delivers a bare
// Enter or Leave at once, without moving a pointer. writeControlIcon writes a 16 by 16 square in a
// single colour, so one pixel tells which file was drawn. It replaces an existing file, which the
// label test uses to change a picture behind an unchanged path, and returns false when opening or
// writing fails.
bool writeControlIcon(const QString &path, const char *fill)
{
    const QByteArray text = QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" "
                                       "viewBox=\"0 0 16 16\"><path d=\"M0 0h16v16H0z\" fill=\"") +
                            fill + "\"/></svg>";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The event is a bare QEvent without a pointer position. It may live on the stack because
// sendEvent does not take ownership.
void sendControlEvent(QWidget &widget, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(&widget, &event);
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject
{
public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a paint event and 0 for anything else.
        paints += event->type() == QEvent::Paint;
        // False passes the event on, so the watched widget still paints.
        return false;
    }
};
} // namespace

class TestSvgControls : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void labelDoesNotReloadTheLoadedPath();
    void checkBoxPicksPictureByState_data();
    void checkBoxPicksPictureByState();
    void checkBoxHoverKeepsPictureWithoutHoverIcon_data();
    void checkBoxHoverKeepsPictureWithoutHoverIcon();
    void radioButtonRepaintsOnEnterWithoutHoverIcon();
    void animationFramePathRenumbersOnlyTheFileName_data();
    void animationFramePathRenumbersOnlyTheFileName();
    void animationButtonSwitchesFramesOnHover();

private:
    QTemporaryDir dir;
};

void TestSvgControls::initTestCase()
{
    QVERIFY(dir.isValid());
    const QString bundle = QStringLiteral(TAMARO_THEME_BUNDLES "/entries.rcc");
    QVERIFY(QResource::registerResource(bundle));
    // Read while the bundle is registered, so that the config holds its colours before any control
    // is created.
    QCOMPARE(OvThemeConfig::instance()->lightHex(QStringLiteral("B1")), QStringLiteral("#112233"));
    QVERIFY(QResource::unregisterResource(bundle));
}

// The file turns from red to blue under the same path. Setting that path again keeps the red
// picture, and only clearIcon() makes the label forget the path, so that the next setIcon reads
// the blue one.
void TestSvgControls::labelDoesNotReloadTheLoadedPath()
{
    const QString path = dir.filePath(QStringLiteral("label.svg"));
    QVERIFY(writeControlIcon(path, "#ff0000"));
    SvgLabel label;
    label.resize(16, 16);
    label.setIcon(path, false);
    QCOMPARE(label.icon(), path);
    // The middle of the 16 by 16 label, which the square fills completely.
    QCOMPARE(label.grab().toImage().pixelColor(8, 8), QColor(Qt::red));

    QVERIFY(writeControlIcon(path, "#0000ff"));
    label.setIcon(path, false);
    QCOMPARE(label.grab().toImage().pixelColor(8, 8), QColor(Qt::red));

    label.clearIcon();
    QVERIFY(label.icon().isEmpty());
    label.setIcon(path, false);
    QCOMPARE(label.grab().toImage().pixelColor(8, 8), QColor(Qt::blue));
}

void TestSvgControls::checkBoxPicksPictureByState_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("picture");

    QTest::newRow("enabled, unchecked") << true << false << "normal.svg";
    QTest::newRow("enabled, checked") << true << true << "checked.svg";
    // The test sets no icons for the disabled states, so the built-in resource paths must appear.
    QTest::newRow("disabled, checked: default") << false << true << ":/res/selected_disabled.svg";
    QTest::newRow("disabled, unchecked: default") << false << false << ":/res/unSelected_disable.svg";
}

void TestSvgControls::checkBoxPicksPictureByState()
{
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(QString, picture);

    SvgCheckBox box;
    // These files do not exist; the test compares the chosen path and not what is drawn.
    box.setIcon(QStringLiteral("normal.svg"));
    box.setCheckedIcon(QStringLiteral("checked.svg"));
    box.setEnabled(enabled);
    box.setChecked(checked);
    // Asks for the choice explicitly, so the check does not depend on the setters refreshing the
    // picture.
    box.updateIcon();
    QCOMPARE(box.currentPicture(), picture);
    QVERIFY(QFile::exists(box.checkedDisabledIcon()));
    // Painting the default pictures must work from the toolkit's own resources.
    QVERIFY(!box.grab().isNull());
}

// An empty hover icon leaves the current picture in place instead of blanking it. A checked box
// keeps its checked picture even when a hover icon is set.
void TestSvgControls::checkBoxHoverKeepsPictureWithoutHoverIcon_data()
{
    QTest::addColumn<QString>("hoverIcon");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("underPointer");

    QTest::newRow("no hover icon, unchecked") << "" << false << "normal.svg";
    QTest::newRow("no hover icon, checked") << "" << true << "checked.svg";
    QTest::newRow("hover icon, unchecked") << "hover.svg" << false << "hover.svg";
    QTest::newRow("hover icon, checked") << "hover.svg" << true << "checked.svg";
}

void TestSvgControls::checkBoxHoverKeepsPictureWithoutHoverIcon()
{
    QFETCH(QString, hoverIcon);
    QFETCH(bool, checked);
    QFETCH(QString, underPointer);

    SvgCheckBox box;
    box.setIcon(QStringLiteral("normal.svg"));
    box.setCheckedIcon(QStringLiteral("checked.svg"));
    box.setHoverIcon(hoverIcon);
    box.setChecked(checked);
    sendControlEvent(box, QEvent::Enter);
    QCOMPARE(box.currentPicture(), underPointer);
    sendControlEvent(box, QEvent::Leave);
    // Leaving brings back the picture of the checked state, whatever was shown under the pointer.
    QCOMPARE(box.currentPicture(), QString::fromLatin1(checked ? "checked.svg" : "normal.svg"));
}

void TestSvgControls::radioButtonRepaintsOnEnterWithoutHoverIcon()
{
    SvgRadioButton radio;
    radio.setIcon(QStringLiteral("normal.svg"));
    radio.setCheckedIcon(QStringLiteral("checked.svg"));
    radio.show();
    QVERIFY(QTest::qWaitForWindowExposed(&radio));
    // Works off the paints caused by showing the window before the counter is installed, so that
    // those counted below come after it.
    QCoreApplication::processEvents();
    PaintCounter counter;
    radio.installEventFilter(&counter);

    sendControlEvent(radio, QEvent::Enter);
    QCOMPARE(radio.currentPicture(), QStringLiteral("normal.svg"));
    // A repaint that is only scheduled arrives through the event loop, hence the wait.
    QTRY_VERIFY(counter.paints > 0);

    radio.setHoverIcon(QStringLiteral("hover.svg"));
    sendControlEvent(radio, QEvent::Enter);
    QCOMPARE(radio.currentPicture(), QStringLiteral("hover.svg"));
    // Checking under the pointer replaces the hover picture straight away, without a Leave in
    // between.
    radio.setChecked(true);
    QCOMPARE(radio.currentPicture(), QStringLiteral("checked.svg"));
    sendControlEvent(radio, QEvent::Leave);
    QCOMPARE(radio.currentPicture(), QStringLiteral("checked.svg"));
}

// The last zero of the file name becomes the frame number: ic_10_0.svg turns into ic_10_1.svg.
// Zeros in the folder, as in v10, stay, and a name without a zero comes back unchanged.
void TestSvgControls::animationFramePathRenumbersOnlyTheFileName_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("frameOne");

    QTest::newRow("frame digit") << ":/res/ic_loading_0.svg"
                                 << ":/res/ic_loading_1.svg";
    QTest::newRow("folder with a zero") << ":/res/v10/ic_wave_0.svg"
                                        << ":/res/v10/ic_wave_1.svg";
    QTest::newRow("two zeros in the name") << "ic_10_0.svg"
                                           << "ic_10_1.svg";
    QTest::newRow("no zero in the name") << ":/res/v10/ic_wave.svg"
                                         << ":/res/v10/ic_wave.svg";
}

void TestSvgControls::animationFramePathRenumbersOnlyTheFileName()
{
    QFETCH(QString, path);
    QFETCH(QString, frameOne);

    QCOMPARE(SvgAnimationButton::framePath(path, 1), frameOne);
}

void TestSvgControls::animationButtonSwitchesFramesOnHover()
{
    const QString frame0 = dir.filePath(QStringLiteral("wave_0.svg"));
    const QString frame1 = dir.filePath(QStringLiteral("wave_1.svg"));
    const QString still = dir.filePath(QStringLiteral("still.svg"));
    QVERIFY(writeControlIcon(frame0, "#ff0000"));
    QVERIFY(writeControlIcon(frame1, "#00ff00"));
    QVERIFY(writeControlIcon(still, "#0000ff"));

    SvgAnimationButton button;
    // Attached before the first event, so that the count at the end covers all three.
    QSignalSpy focus(&button, &SvgAnimationButton::sigFocusChanged);
    button.setIconSize(QSize(16, 16));
    button.setAnimationIcon(frame0);
    button.setCheckedIcon(still);
    QCOMPARE(button.shownIcon(), frame0);

    sendControlEvent(button, QEvent::Enter);
    // Read right after Enter without waiting, so the move to frame 1 has to happen in the handler
    // itself and not on a later timer tick.
    QCOMPARE(button.shownIcon(), frame1);
    // Showing another frame must not change the configured path, from which the frame paths are
    // derived.
    QCOMPARE(button.animationIcon(), frame0);
    sendControlEvent(button, QEvent::Leave);
    // Leave shows the checked icon although the button was never checked; before the first hover
    // it was frame 0.
    QCOMPARE(button.shownIcon(), still);
    sendControlEvent(button, QEvent::Enter);
    QCOMPARE(button.shownIcon(), frame1);

    // One signal per event, carrying true for Enter and false for Leave.
    QCOMPARE(focus.count(), 3);
    QCOMPARE(focus.at(0).at(0).toBool(), true);
    QCOMPARE(focus.at(1).at(0).toBool(), false);
}

TAMARO_TEST_MAIN(TestSvgControls)
#include "tst_svgcontrols.moc"

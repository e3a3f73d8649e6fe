// The icon-and-text button: the state kind each state bit selects, disabled buttons, SVG and bitmap icons,
// and fitting the button to its text.

#include <ovcapability.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>
#include <svglabel.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// sendEvent delivers the event before it returns, so callers can check the button's state on the
// next line without running an event loop. Mouse types need a real QMouseEvent, because handlers
// cast the event by its type; Enter goes out as a plain QEvent.
void sendButtonEvent(QWidget &widget, QEvent::Type type)
{
    if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) {
        QMouseEvent mouse(type, QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &mouse);
        return;
    }
    QEvent event(type);
    QCoreApplication::sendEvent(&widget, &event);
}

// Returns true only if the file opens and takes all bytes. QFile closes and flushes when it leaves
// scope, so the icon is complete on disk once this returns.
bool writeButtonSvg(const QString &path)
{
    const QByteArray text =
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
        "<path d=\"M0 0h16v16H0z\" fill=\"#ff0000\"/></svg>";
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The lookup goes by object name: if the child were renamed, this would return null and the tests
// that dereference it at once would crash.
SvgLabel *buttonImage(OvPushButton &button)
{
    return button.findChild<SvgLabel *>(QStringLiteral("imageLabel"));
}
} // namespace

class TestOvPushButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void stateBitsSelectKind_data();
    void stateBitsSelectKind();
    void disabledButtonIgnoresHoverAndPress();
    void normalIconStaysInStatesWithoutIcon();
    void svgAndBitmapIcons();
    void longTextWrapsUpToMaximumHeight();
    void emptyTextHidesTextLabel();
    void labelTakesTheSheetFont_data();
    void labelTakesTheSheetFont();
    void leftCircualButtonSwitchesRedPoint();
    void arrowDrawnOnlyWithPublicServer();

private:
    // Deleted with its contents when the test object is destroyed, so the icon paths below are
    // good for all test functions.
    QTemporaryDir dir;
    QString svgPath;
    QString pngPath;
};

void TestOvPushButton::initTestCase()
{
    // The font is fixed before the first button is built, because the tests of text fitting
    // compare widths and heights in pixels.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(12);
    QApplication::setFont(font);
    // The theme registers the meeting-kit bundle beside the test.
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
    // A failed check in this function makes Qt Test skip the test functions, so they can rely on
    // both icon files being there.
    QVERIFY(dir.isValid());
    svgPath = dir.filePath(QStringLiteral("icon.svg"));
    QVERIFY(writeButtonSvg(svgPath));
    pngPath = dir.filePath(QStringLiteral("icon.png"));
    // At 32 by 32 the bitmap is larger than the 20 by 20 icon size used later, so scaling shows in
    // the resulting pixmap.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QVERIFY(image.save(pngPath));
}

void TestOvPushButton::stateBitsSelectKind_data()
{
    QTest::addColumn<bool>("hover");
    QTest::addColumn<bool>("pressed");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("disabled");
    QTest::addColumn<int>("kind");
    // Taken together the rows fix a rank: Checked beats Click, Click beats Hover, and Hover beats
    // Disable. For example, hover with press gives Click, and adding checked to both gives
    // Checked.
    QTest::newRow("none") << false << false << false << false << int(OvPushButton::Normal);
    QTest::newRow("hover") << true << false << false << false << int(OvPushButton::Hover);
    QTest::newRow("pressed") << false << true << false << false << int(OvPushButton::Click);
    QTest::newRow("hover pressed") << true << true << false << false << int(OvPushButton::Click);
    QTest::newRow("checked") << false << false << true << false << int(OvPushButton::Checked);
    QTest::newRow("checked hover pressed") << true << true << true << false << int(OvPushButton::Checked);
    QTest::newRow("disabled") << false << false << false << true << int(OvPushButton::Disable);
    // Disable is the weakest of the set bits. A button hovered first and disabled afterwards keeps
    // its hover bit and still reports Hover.
    QTest::newRow("disabled hover") << true << false << false << true << int(OvPushButton::Hover);
    QTest::newRow("disabled checked") << false << false << true << true << int(OvPushButton::Checked);
}

void TestOvPushButton::stateBitsSelectKind()
{
    QFETCH(bool, hover);
    QFETCH(bool, pressed);
    QFETCH(bool, checked);
    QFETCH(bool, disabled);
    QFETCH(int, kind);
    OvPushButton button;
    // Qt ignores setChecked on a button that is not checkable, so without this the checked rows
    // would not reach Checked.
    button.setCheckable(true);
    // Hover and press are sent while the button is still enabled, since a disabled one does not
    // take them. This is why disabling comes last.
    if (hover)
        sendButtonEvent(button, QEvent::Enter);
    if (pressed)
        sendButtonEvent(button, QEvent::MouseButtonPress);
    if (checked)
        button.setChecked(true);
    if (disabled)
        button.setEnabled(false);
    QCOMPARE(int(button.stateKind()), kind);
}

void TestOvPushButton::disabledButtonIgnoresHoverAndPress()
{
    OvPushButton button;
    button.setIcon(svgPath);
    // The hover icon is a bitmap, which would leave icon() empty on the image label. A wrongly
    // accepted hover would therefore show in the path comparison.
    button.setHoverIcon(pngPath);
    // Same drawing as the normal icon under another path: the checks tell icons apart by path, not
    // by pixels.
    const QString disabledIcon = dir.filePath(QStringLiteral("disabled.svg"));
    QVERIFY(writeButtonSvg(disabledIcon));
    button.setDisableIcon(disabledIcon);
    button.setEnabled(false);
    QCOMPARE(buttonImage(button)->icon(), disabledIcon);
    QSignalSpy pressed(&button, &QPushButton::pressed);
    // Here the events come after disabling, the reverse of the order in stateBitsSelectKind, and
    // must leave no trace: state, icon and pressed signal stay as they were.
    sendButtonEvent(button, QEvent::Enter);
    sendButtonEvent(button, QEvent::MouseButtonPress);
    QCOMPARE(button.stateKind(), OvPushButton::Disable);
    QCOMPARE(buttonImage(button)->icon(), disabledIcon);
    QCOMPARE(pressed.count(), 0);
    button.setEnabled(true);
    // Normal rather than Hover shows that the Enter event received while disabled was dropped, not
    // stored until the button was enabled again.
    QCOMPARE(button.stateKind(), OvPushButton::Normal);
    QCOMPARE(buttonImage(button)->icon(), svgPath);
}

void TestOvPushButton::normalIconStaysInStatesWithoutIcon()
{
    OvPushButton button;
    button.setCheckable(true);
    button.setIcon(svgPath);
    // A child reports isVisible only when its window is shown too, so the check below needs this
    // call.
    button.show();
    sendButtonEvent(button, QEvent::Enter);
    sendButtonEvent(button, QEvent::MouseButtonPress);
    // The button has now passed through hover, press and checked with only a normal icon set, and
    // that icon has to serve for each of them.
    button.setChecked(true);
    QVERIFY(buttonImage(button)->isVisible());
    QCOMPARE(buttonImage(button)->icon(), svgPath);
}

void TestOvPushButton::svgAndBitmapIcons()
{
    OvPushButton button;
    button.setIconSize(QSize(20, 20));
    button.setIcon(svgPath);
    QCOMPARE(buttonImage(button)->icon(), svgPath);
    // The image label works in one of two ways: an SVG is kept as a path with no pixmap, while a
    // bitmap becomes a pixmap and clears the path. Switching must not leave the old one behind.
    QVERIFY(buttonImage(button)->pixmap(Qt::ReturnByValue).isNull());

    button.setIcon(pngPath);
    QVERIFY(buttonImage(button)->icon().isEmpty());
    const QPixmap bitmap = buttonImage(button)->pixmap(Qt::ReturnByValue);
    QCOMPARE(bitmap.size(), QSize(20, 20));
    // The sample is taken in the middle of the 20 by 20 result, away from edges that smoothing
    // could tint.
    QCOMPARE(bitmap.toImage().pixelColor(10, 10), QColor(Qt::blue));
}

void TestOvPushButton::longTextWrapsUpToMaximumHeight()
{
    QWidget window;
    // As a child of the window the button keeps the size it gives itself, with no window manager
    // involved. The window owns and deletes it.
    auto *button = new OvPushButton(&window);
    button->setMaximumWidth(100);
    button->setMaximumHeight(60);
    button->setText(QStringLiteral("short"));
    window.show();
    // Height of a single line, taken as the baseline that the wrapped caption must exceed.
    const int oneLine = button->height();
    QVERIFY(button->width() < 100);

    button->setText(QStringLiteral("a rather long caption that needs more lines"));
    QCOMPARE(button->width(), 100);
    QVERIFY2(button->height() > oneLine, qPrintable(QString::number(button->height())));
    QVERIFY(button->height() <= 60);
    // Wrapping changes the text held by the label: lines are joined with a break tag, so the
    // label's text differs from the caption passed in.
    QVERIFY(button->findChild<QLabel *>(QStringLiteral("textLabel"))->text().contains(QLatin1String("<br>")));

    // Turns 400 letters into 80 words of four letters and a space. That gives the wrapping places
    // to break and far more lines than 60 pixels can hold, so the height stops at the maximum.
    button->setText(QString(400, QLatin1Char('w')).replace(QStringLiteral("wwwww"), QStringLiteral("wwww ")));
    QCOMPARE(button->height(), 60);
    // The hint follows the fitted size, so a layout that honours minimum hints cannot squeeze the
    // button below it.
    QCOMPARE(button->minimumSizeHint(), button->size());
}

void TestOvPushButton::emptyTextHidesTextLabel()
{
    OvPushButton button;
    button.setIcon(svgPath);
    button.setText(QStringLiteral("caption"));
    button.show();
    // The pointer is used again after the text is cleared, so the label has to be hidden and not
    // deleted.
    auto *label = button.findChild<QLabel *>(QStringLiteral("textLabel"));
    QVERIFY(label->isVisible());
    button.setText(QString());
    QVERIFY(!label->isVisible());
    QVERIFY(buttonImage(button)->isVisible());
}

void TestOvPushButton::leftCircualButtonSwitchesRedPoint()
{
    OvLeftCircualButton button;
    QCOMPARE(button.size(), QSize(98, 36));
    QCOMPARE(button.text(), QStringLiteral("全部会议"));
    QCOMPARE(button.layoutDirection(), Qt::RightToLeft);
    QCOMPARE(button.color(), QColor(20, 30, 49, 230));
    QCOMPARE(button.icon(), QStringLiteral(":/res/newhome/newhome_allMeeting_rightArrow.svg"));
    // One call swaps the normal, hover and click icons together; clearing the flag has to bring
    // the plain set back.
    button.setRedPoint(true);
    QCOMPARE(button.icon(), QStringLiteral(":/res/newhome/newhome_allMeeting_rightArrow_redPoint.svg"));
    QCOMPARE(button.hoverIcon(),
             QStringLiteral(":/res/newhome/newhome_allMeeting_rightArrow_redPoint_hover.svg"));
    QCOMPARE(button.clickIcon(),
             QStringLiteral(":/res/newhome/newhome_allMeeting_rightArrow_redPoint_clicked.svg"));
    button.setRedPoint(false);
    QCOMPARE(button.hoverIcon(), QStringLiteral(":/res/newhome/newhome_allMeeting_rightArrow_hover.svg"));
}

void TestOvPushButton::arrowDrawnOnlyWithPublicServer()
{
    // Counts the pixels with any opacity. DrawChildren without DrawWindowBackground keeps the
    // widget's background out of the image, as otherwise it could be counted as drawing.
    const auto drawnPixels = [](ArrowWidget &arrow) {
        arrow.resize(12, 12);
        QImage image(arrow.size(), QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it must be cleared before counting.
        image.fill(Qt::transparent);
        arrow.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        int drawn = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                drawn += qAlpha(image.pixel(x, y)) > 0;
        return drawn;
    };
    ArrowWidget without;
    QCOMPARE(drawnPixels(without), 0);
    // The first arrow was already measured before this report, and the second is built after it,
    // so the test holds whether the capability is read on construction or on painting.
    OvCapability::instance()->onReportCapabilityResult(0, {15});
    ArrowWidget with;
    QVERIFY(drawnPixels(with) > 0);
    // The capability object is shared and outlives this test, so another list is reported at the
    // end.
    OvCapability::instance()->onReportCapabilityResult(0, {1});
}

void TestOvPushButton::labelTakesTheSheetFont_data()
{
    QTest::addColumn<bool>("onParent");
    QTest::newRow("button's own sheet") << false;
    QTest::newRow("parent's sheet") << true;
}

void TestOvPushButton::labelTakesTheSheetFont()
{
    QFETCH(bool, onParent);
    QWidget window;
    auto *button = new OvPushButton(&window);
    // The type selector matches OvPushButton as a subclass of QPushButton but not the QLabel
    // inside it. The label can get 20 pixels only by way of the button.
    const QString sheet = QStringLiteral("QPushButton{font-size:20px;}");
    if (onParent)
        window.setStyleSheet(sheet);
    else
        button->setStyleSheet(sheet);
    button->setText(QStringLiteral("caption"));
    window.show();
    auto *label = button->findChild<QLabel *>(QStringLiteral("textLabel"));
    // QFontInfo describes the font actually in use, not the one requested, so this checks what is
    // drawn.
    QCOMPARE(QFontInfo(label->font()).pixelSize(), 20);
    QCOMPARE(QFontInfo(label->font()).pixelSize(), QFontInfo(button->font()).pixelSize());
}

// The test class is declared in a source file, so its moc output has to be included after it.
TAMARO_TEST_MAIN(TestOvPushButton)
#include "tst_ovpushbutton.moc"

// The image button's state table driven by synthetic events, with a paint between steps, since the
// button applies its look only when it paints.

#include <imagebutton.h>
#include <ovthemeconfig.h>
#include <svglabel.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QResource>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// The one path covers the whole 16 by 16 view box, so a picture of the icon has a single colour.
// The id ends in B1, the theme colour that replaces the fill when the icon is loaded with its
// theme flag set.
QByteArray squareIcon(const char *fill)
{
    return QByteArray(
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">"
               "<path id=\"line#B1\" d=\"M0 0h16v16H0z\" fill=\"") +
           fill + "\"/></svg>";
}

// grab() renders the widget before it returns, so the button's paint handling has run when the
// caller checks the result. The pixmap itself is thrown away.
void paintButton(ImageButton &button)
{
    button.grab();
}

// The event is delivered at once and carries nothing but its type, so use this just for types
// whose handlers read no more than that.
void sendButtonEvent(ImageButton &button, QEvent::Type type)
{
    QEvent event(type);
    QCoreApplication::sendEvent(&button, &event);
}

// The centre is taken from the picture's size, not the label's, because on a scaled display the
// picture has more pixels than the label has units.
QColor svgLabelCentre(ImageButton &button)
{
    auto *label = button.findChild<SvgLabel *>(QStringLiteral("svgLabel"));
    const QImage image = label->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}
} // namespace

class TestImageButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void constructionShowsWhiteTextAndNoIcon();
    void hoverOnCheckedButtonShowsHoverLook();
    void stateIsAppliedAtTheNextPaint();
    void pressShowsClickIconOnlyWhenEnabled_data();
    void pressShowsClickIconOnlyWhenEnabled();
    void setIconIsIgnoredWhileCheckedUntilUnlocked();
    void iconPathChoosesTheLabel();
    void emptyTextCollapsesTheTextLabel();
    void invalidHoverColourKeepsNormalColour();
    void hoverIconFlagAlsoThemesNormalIcon();
    void eventsForceTheNextPaintToApply_data();
    void eventsForceTheNextPaintToApply();
    void checkedBackgroundFollowsCheckedState();

private:
    QString writeIcon(const QString &name, const QByteArray &text);
    QTemporaryDir dir;
    QString normalIcon, hoverIcon, checkedIcon, clickIcon, bitmapIcon;
};

void TestImageButton::initTestCase()
{
    QVERIFY(dir.isValid());
    const QString bundle = QStringLiteral(TAMARO_THEME_BUNDLES "/entries.rcc");
    QVERIFY(QResource::registerResource(bundle));
    // B1 is read while the bundle is registered, since hoverIconFlagAlsoThemesNormalIcon() still
    // expects #112233 after the bundle is gone. The read has to come before the unregister call.
    QCOMPARE(OvThemeConfig::instance()->lightHex(QStringLiteral("B1")), QStringLiteral("#112233"));
    QVERIFY(QResource::unregisterResource(bundle));

    // Every SVG has its own fill, so a sampled colour names the file: red is normal, green hover,
    // blue checked, yellow click.
    normalIcon = writeIcon(QStringLiteral("normal.svg"), squareIcon("#ff0000"));
    hoverIcon = writeIcon(QStringLiteral("hover.svg"), squareIcon("#00ff00"));
    checkedIcon = writeIcon(QStringLiteral("checked.svg"), squareIcon("#0000ff"));
    clickIcon = writeIcon(QStringLiteral("click.svg"), squareIcon("#ffff00"));
    QImage bitmap(16, 16, QImage::Format_ARGB32);
    bitmap.fill(Qt::magenta);
    bitmapIcon = dir.filePath(QStringLiteral("normal.png"));
    QVERIFY(bitmap.save(bitmapIcon));
}

// Gives the full path, or an empty string if the file can't be opened or written in full. The
// QFile flushes and closes when the method returns.
QString TestImageButton::writeIcon(const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return QString();
    return path;
}

void TestImageButton::constructionShowsWhiteTextAndNoIcon()
{
    ImageButton button;
    auto *text = button.findChild<QLabel *>(QStringLiteral("textLabel"));
    QVERIFY(text);
    QCOMPARE(text->styleSheet(), QStringLiteral("color:#ffffff;"));
    QCOMPARE(text->size(), QSize(0, 0));
    // isHidden() tells whether the label itself was hidden. isVisible() would be false for any
    // child here, as the button is never shown.
    QVERIFY(button.findChild<SvgLabel *>(QStringLiteral("svgLabel"))->isHidden());
    QVERIFY(button.styleSheet().contains(QLatin1String("border:none;")));
    QCOMPARE(button.appliedState(), int(ImageButton::NoneApplied));
}

void TestImageButton::hoverOnCheckedButtonShowsHoverLook()
{
    ImageButton button;
    button.setCheckable(true);
    button.setIcon(normalIcon);
    button.setHoverIcon(hoverIcon);
    button.setCheckedIcon(checkedIcon);
    button.setTextHoverColor(QColor(Qt::red));
    button.show();
    auto *text = button.findChild<QLabel *>(QStringLiteral("textLabel"));

    button.setChecked(true);
    paintButton(button);
    QCOMPARE(button.currentIcon(), checkedIcon);

    // Hover takes priority over checked: the button is still checked, yet its icon and text colour
    // become the hover ones until Leave brings the checked icon back.
    sendButtonEvent(button, QEvent::Enter);
    paintButton(button);
    QCOMPARE(button.currentIcon(), hoverIcon);
    QCOMPARE(text->styleSheet(), QStringLiteral("color:#ff0000;"));

    sendButtonEvent(button, QEvent::Leave);
    paintButton(button);
    QCOMPARE(button.currentIcon(), checkedIcon);
}

void TestImageButton::stateIsAppliedAtTheNextPaint()
{
    ImageButton button;
    QSignalSpy hover(&button, &ImageButton::sigHoverChanged);
    button.setIcon(normalIcon);
    button.setHoverIcon(hoverIcon);
    button.show();
    paintButton(button);

    // The event moves visualState() to Hover at once, while currentIcon() keeps the old path until
    // the paint. The checks between event and paint pin that gap.
    sendButtonEvent(button, QEvent::Enter);
    QCOMPARE(button.visualState(), int(ImageButton::Hover));
    QCOMPARE(button.currentIcon(), normalIcon);
    paintButton(button);
    QCOMPARE(button.currentIcon(), hoverIcon);
    sendButtonEvent(button, QEvent::Leave);
    paintButton(button);
    QCOMPARE(button.currentIcon(), normalIcon);
    QCOMPARE(hover.count(), 2);
    QCOMPARE(hover.at(0).at(0).toBool(), true);
    QCOMPARE(hover.at(1).at(0).toBool(), false);

    // A disabled button takes no hover look but still reports the pointer.
    button.setEnabled(false);
    sendButtonEvent(button, QEvent::Enter);
    QCOMPARE(button.visualState(), int(ImageButton::Normal));
    QCOMPARE(hover.count(), 3);
}

// The second column is a key, not a path: the test turns "click" into clickIcon and any other word
// into hoverIcon.
void TestImageButton::pressShowsClickIconOnlyWhenEnabled_data()
{
    QTest::addColumn<bool>("clickIconEnabled");
    QTest::addColumn<QString>("pressedIcon");

    QTest::newRow("click icon off: hover look") << false << "hover";
    QTest::newRow("click icon on") << true << "click";
}

void TestImageButton::pressShowsClickIconOnlyWhenEnabled()
{
    QFETCH(bool, clickIconEnabled);
    QFETCH(QString, pressedIcon);

    ImageButton button;
    button.resize(40, 40);
    button.setIcon(normalIcon);
    button.setHoverIcon(hoverIcon);
    button.setClickIcon(clickIcon);
    button.setClickIconEnabled(clickIconEnabled);
    button.show();
    paintButton(button);

    QTest::mousePress(&button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    paintButton(button);
    QCOMPARE(button.currentIcon(), pressedIcon == QLatin1String("click") ? clickIcon : hoverIcon);
    QTest::mouseRelease(&button, Qt::LeftButton, Qt::NoModifier, QPoint(20, 20));
    // This test sends no Enter, yet a release inside the button leaves it in Hover, whether or not
    // the click icon was used.
    QCOMPARE(button.visualState(), int(ImageButton::Hover));
}

void TestImageButton::setIconIsIgnoredWhileCheckedUntilUnlocked()
{
    ImageButton button;
    button.setCheckable(true);
    button.setIcon(normalIcon);
    button.setCheckedIcon(checkedIcon);
    button.show();
    button.setChecked(true);
    paintButton(button);

    // While the button is checked a new path is refused: icon() still gives the normal one and the
    // checked picture stays.
    button.setIcon(hoverIcon);
    QCOMPARE(button.icon(), normalIcon);
    QCOMPARE(button.currentIcon(), checkedIcon);

    // The exception is the checked icon's own path, which is accepted in the locked state.
    button.setIcon(checkedIcon);
    QCOMPARE(button.icon(), checkedIcon);

    // Unlocking lets another path through, though the button is still checked, and setIcon() shows
    // it without waiting for a paint.
    button.unlockCheckedIcon();
    button.setIcon(hoverIcon);
    QCOMPARE(button.icon(), hoverIcon);
    QCOMPARE(button.currentIcon(), hoverIcon);
}

void TestImageButton::iconPathChoosesTheLabel()
{
    ImageButton button;
    button.setIconSize(QSize(16, 16));
    button.show();
    auto *image = button.findChild<QLabel *>(QStringLiteral("imageLabel"));
    auto *svg = button.findChild<SvgLabel *>(QStringLiteral("svgLabel"));
    QCOMPARE(image->size(), QSize(16, 16));
    QCOMPARE(svg->size(), QSize(16, 16));

    button.setIcon(normalIcon);
    // setIcon() swaps the labels itself, without a paint. The button was shown first because
    // children of a hidden parent aren't visible.
    QVERIFY(svg->isVisible());
    QVERIFY(!image->isVisible());
    QCOMPARE(svg->icon(), normalIcon);

    button.setIcon(bitmapIcon);
    QVERIFY(!svg->isVisible());
    QVERIFY(image->isVisible());
    QCOMPARE(image->pixmap(Qt::ReturnByValue).size(), QSize(16, 16));

    // An empty path clears the bitmap and leaves the SVG label's last picture.
    button.setIcon(QString());
    QVERIFY(image->pixmap(Qt::ReturnByValue).isNull());
    QCOMPARE(svg->icon(), normalIcon);
}

void TestImageButton::emptyTextCollapsesTheTextLabel()
{
    ImageButton button;
    button.resize(80, 40);
    auto *text = button.findChild<QLabel *>(QStringLiteral("textLabel"));

    button.setText(QStringLiteral("会议"));
    QCOMPARE(text->text(), QStringLiteral("会议"));
    QCOMPARE(text->size(), QSize(80, text->fontMetrics().height()));
    QCOMPARE(text->maximumSize(), text->minimumSize());

    // The same text again does not lay the label out again.
    text->setFixedSize(5, 5);
    button.setText(QStringLiteral("会议"));
    // The odd 5 by 5 size is a marker: a fresh layout would have set the width back to 80.
    QCOMPARE(text->size(), QSize(5, 5));

    button.setText(QString());
    QCOMPARE(text->size(), QSize(0, 0));
    QCOMPARE(text->maximumSize(), QSize(0, 0));
}

void TestImageButton::invalidHoverColourKeepsNormalColour()
{
    ImageButton button;
    // The alpha of 0x80 is dropped: the sheet gets #123456 with no alpha part.
    button.setTextColor(QColor(0x12, 0x34, 0x56, 0x80));
    button.show();
    paintButton(button);
    auto *text = button.findChild<QLabel *>(QStringLiteral("textLabel"));
    QCOMPARE(text->styleSheet(), QStringLiteral("color:#123456;"));

    sendButtonEvent(button, QEvent::Enter);
    paintButton(button);
    QCOMPARE(text->styleSheet(), QStringLiteral("color:#123456;"));

    button.setTextColor(QColor());
    QCOMPARE(text->styleSheet(), QStringLiteral("color:#123456;"));
}

void TestImageButton::hoverIconFlagAlsoThemesNormalIcon()
{
    ImageButton button;
    button.setIconSize(QSize(16, 16));
    button.setIcon(normalIcon, true);
    button.show();
    paintButton(button);
    // The flag is true, so the path's B1 tag wins over its red fill and the pixel is #112233.
    QCOMPARE(svgLabelCentre(button), QColor(0x11, 0x22, 0x33));

    // This flag reaches beyond the hover icon: after it is set to false, the normal icon also
    // loses its theme colour when it is next loaded, as the last check shows.
    button.setHoverIcon(hoverIcon, false);
    sendButtonEvent(button, QEvent::Enter);
    paintButton(button);
    QCOMPARE(svgLabelCentre(button), QColor(Qt::green));

    // The normal icon is loaded again with the hover icon's flag: its own colour, not the theme's.
    sendButtonEvent(button, QEvent::Leave);
    paintButton(button);
    QCOMPARE(button.currentIcon(), normalIcon);
    QCOMPARE(svgLabelCentre(button), QColor(Qt::red));
}

void TestImageButton::eventsForceTheNextPaintToApply_data()
{
    QTest::addColumn<int>("event");

    QTest::newRow("resize") << int(QEvent::Resize);
    QTest::newRow("show") << int(QEvent::Show);
    QTest::newRow("screen change") << int(QEvent::ScreenChangeInternal);
}

void TestImageButton::eventsForceTheNextPaintToApply()
{
    QFETCH(int, event);

    ImageButton button;
    button.setIcon(normalIcon);
    button.show();
    paintButton(button);
    QCOMPARE(button.appliedState(), int(ImageButton::Normal));

    // Resize and show go through the widget because their handlers expect a QResizeEvent and a
    // QShowEvent, not a bare event. The size must change and the button must be hidden first, or
    // Qt would send nothing.
    if (event == QEvent::Resize) {
        button.resize(button.size() + QSize(10, 10));
    } else if (event == QEvent::Show) {
        button.hide();
        button.show();
    } else {
        sendButtonEvent(button, QEvent::ScreenChangeInternal);
    }
    // The visual state is Normal before and after, so the reset to NoneApplied is what makes the
    // next paint apply the same look again.
    QCOMPARE(button.appliedState(), int(ImageButton::NoneApplied));
    paintButton(button);
    QCOMPARE(button.appliedState(), int(ImageButton::Normal));
}

void TestImageButton::checkedBackgroundFollowsCheckedState()
{
    const QString background = QStringLiteral("background-color:#123456;");
    ImageButton button;
    button.setCheckable(true);
    button.setCheckedBackground(background);
    button.show();
    auto *text = button.findChild<QLabel *>(QStringLiteral("textLabel"));

    button.setChecked(true);
    paintButton(button);
    // Exactly one copy: the background must not pile up in the sheet when the look is applied.
    QCOMPARE(button.styleSheet().count(background), 1);
    QVERIFY(text->styleSheet().contains(QLatin1String("background-color:transparent;")));

    button.setChecked(false);
    paintButton(button);
    QVERIFY(!button.styleSheet().contains(background));
    QVERIFY(button.styleSheet().contains(QLatin1String("border:none;")));
}

TAMARO_TEST_MAIN(TestImageButton)
#include "tst_imagebutton.moc"

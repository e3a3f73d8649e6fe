// Toasts: sizes from the font metrics, placement by position kind, replacement and the hide timer.

#include <ovtoast.h>

#include <utils.h>

#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QWidget>
#include <QtTest>

namespace {
// Works on a copy of the label's font with the size set to 14 pixels, so the toast is not changed
// by measuring.
QFontMetrics toastMetrics(const OvToastDialog &toast)
{
    QFont font = toast.label()->font();
    font.setPixelSize(14);
    return QFontMetrics(font);
}

// Adds words until the text is wider than the limit. Trimming the last space can bring it slightly
// under again, which does no harm because callers ask for twice the width they want to overflow.
QString toastTextOfWidth(const QFontMetrics &metrics, int minimumWidth)
{
    QString text;
    while (textWidth(metrics, text) <= minimumWidth)
        text += QStringLiteral("word ");
    return text.trimmed();
}
} // namespace

class TestOvToast : public QObject
{
    Q_OBJECT
private slots:
    void cleanup();
    void darkToastSizesFromMetrics_data();
    void darkToastSizesFromMetrics();
    void styledToastSizesFromMetrics_data();
    void styledToastSizesFromMetrics();
    void styledToastPlacesByPosition_data();
    void styledToastPlacesByPosition();
    void secondToastReplacesTheFirst();
    void typeOneKeepsTheCallersLook();
    void noParentAndNoActiveWindowShowsNothing();
    void destroyedParentClearsTheCurrentToast();
};

void TestOvToast::cleanup()
{
    // OvToast is shared by all tests, so each one has to end with no toast and no running timer.
    OvToast::instance()->hideToast();
    // Deferred deletions normally wait for the event loop, which does not run between tests. The
    // null receiver means those of all objects are carried out now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void TestOvToast::darkToastSizesFromMetrics_data()
{
    QTest::addColumn<int>("parentWidth");
    QTest::addColumn<bool>("longText");
    QTest::newRow("fits in a wide window") << 800 << false;
    QTest::newRow("wraps in a wide window") << 800 << true;
    QTest::newRow("wraps in a narrow window") << 300 << true;
}

void TestOvToast::darkToastSizesFromMetrics()
{
    QFETCH(int, parentWidth);
    QFETCH(bool, longText);
    QWidget window;
    window.resize(parentWidth, 400);
    // A first toast is shown only to learn its label's font, from which the expected sizes are
    // worked out.
    OvToast::instance()->showToast(&window, QStringLiteral("x"));
    OvToastDialog *probe = OvToast::instance()->currentToast();
    QVERIFY(probe);
    const QFontMetrics metrics = toastMetrics(*probe);
    // A window 300 wide leaves 228 for the text, and with the 48 of padding the toast is 276 wide.
    // At 800 the text is capped at 372, so the toast is 420.
    const int available = parentWidth < 420 ? parentWidth - 72 : 372;
    const QString text = longText ? toastTextOfWidth(metrics, 2 * available) : QStringLiteral("Saved");

    OvToast::instance()->showToast(&window, text);
    OvToastDialog *toast = OvToast::instance()->currentToast();
    // The replaced toast is deleted later through a posted event. It still occupies its address
    // here, so differing pointers prove that a new toast was made.
    QVERIFY(toast && toast != probe);
    if (longText) {
        QString wrapped = text;
        // Wraps the copy in place with the helper and returns the line count, so text and height
        // are checked against the same breaks.
        const int lines = wrapTextToWidth(wrapped, metrics, available, false, QStringLiteral("\n"));
        QVERIFY(lines >= 2);
        QCOMPARE(toast->label()->text(), wrapped);
        // Three lines give three font heights, two line spacings and 8 pixels.
        QCOMPARE(toast->size(),
                 QSize(available + 48, lines * metrics.height() + (lines - 1) * metrics.lineSpacing() + 8));
    } else {
        const int width = textWidth(metrics, text);
        QCOMPARE(toast->label()->text(), text);
        // A single line still adds one line spacing, so the formula for wrapped text does not
        // carry over with a count of one.
        QCOMPARE(toast->size(), QSize(width + 48, metrics.height() + metrics.lineSpacing() + 8));
        QCOMPARE(toast->label()->width(), width);
        // Centred over the window, 20 pixels above the middle.
        QRect expected(QPoint(0, 0), toast->size());
        // Integer centres round down: a window of 800 by 400 has its centre at (399, 199). Moving
        // a rectangle of the toast's size repeats that rounding.
        expected.moveCenter(window.rect().center());
        QCOMPARE(toast->pos(), expected.topLeft() + QPoint(0, -20));
    }
    // The window is never shown, so isVisible would be false for the toast inside it. isHidden
    // tells whether the toast itself was shown.
    QVERIFY(!toast->isHidden());
    QVERIFY(OvToast::instance()->isHideTimerActive());
}

void TestOvToast::styledToastSizesFromMetrics_data()
{
    QTest::addColumn<bool>("longText");
    QTest::addColumn<bool>("noWrap");
    QTest::addColumn<bool>("withIcon");
    QTest::newRow("fits") << false << false << false;
    QTest::newRow("wraps") << true << false << false;
    QTest::newRow("no wrap") << true << true << false;
    // The path leads to no image, but the icon still gets its label and its share of the size.
    QTest::newRow("icon that does not load") << false << false << true;
}

void TestOvToast::styledToastSizesFromMetrics()
{
    QFETCH(bool, longText);
    QFETCH(bool, noWrap);
    QFETCH(bool, withIcon);
    QWidget window;
    window.resize(800, 400);
    const QString icon = withIcon ? QStringLiteral(":/missing/icon.png") : QString();
    OvToast::instance()->showStyledToast(QStringLiteral("x"), &window, 1, QStringLiteral("white"),
                                         QStringLiteral("black"), noWrap, icon, false, QPoint());
    const QFontMetrics metrics = toastMetrics(*OvToast::instance()->currentToast());
    // Twice the limit of 380, so the text is sure to need more than one line unless wrapping is
    // off.
    const QString text = longText ? toastTextOfWidth(metrics, 2 * 380) : QStringLiteral("Copied");
    OvToast::instance()->showStyledToast(text, &window, 1, QStringLiteral("white"), QStringLiteral("black"),
                                         noWrap, icon, false, QPoint());
    OvToastDialog *toast = OvToast::instance()->currentToast();
    const int width = textWidth(metrics, text);
    const int extraWidth = withIcon ? 25 : 0;
    const int extraHeight = withIcon ? 4 : 0;
    // With wrapping off, even the long text stays on one line and the toast grows as wide as it
    // needs.
    if (longText && !noWrap) {
        QString wrapped = text;
        const int lines = wrapTextToWidth(wrapped, metrics, 380, false, QStringLiteral("\n"));
        QCOMPARE(toast->label()->text(), wrapped);
        QCOMPARE(toast->size(),
                 QSize(380 + 50, lines * metrics.height() + (lines - 1) * metrics.lineSpacing() + 18));
    } else {
        QCOMPARE(toast->label()->text(), text);
        // The height of one line is fixed, not taken from the font: 32 pixels, or 36 with an icon.
        // A text 60 wide gives a toast 100 wide, or 125 with an icon.
        QCOMPARE(toast->size(), QSize(width + extraWidth + 40, extraHeight + 32));
    }
    QCOMPARE(toast->icon() != nullptr, withIcon);
    if (withIcon) {
        QCOMPARE(toast->icon()->size(), QSize(16, 16));
        // With an icon the effect sits on the inner trueWidget and the toast itself has none;
        // without one, the shadow is on the toast.
        QVERIFY(!toast->graphicsEffect());
        QVERIFY(toast->findChild<QWidget *>(QStringLiteral("trueWidget"))->graphicsEffect());
    } else {
        auto *shadow = qobject_cast<QGraphicsDropShadowEffect *>(toast->graphicsEffect());
        QVERIFY(shadow);
        QCOMPARE(shadow->offset(), QPointF(0, 3));
    }
}

void TestOvToast::styledToastPlacesByPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("where");
    QTest::newRow("top") << 0 << "top";
    QTest::newRow("centre") << 1 << "centre";
    QTest::newRow("bottom") << 2 << "bottom";
    // The value 7 lies outside the three named positions, and there the toast goes to the point
    // passed by the caller.
    QTest::newRow("point") << 7 << "point";
}

void TestOvToast::styledToastPlacesByPosition()
{
    QFETCH(int, position);
    QFETCH(QString, where);
    QWidget window;
    window.resize(600, 400);
    const QPoint point(33, 44);
    // A light toast is shown first at the same position, so the styled one is also checked as a
    // replacement.
    OvToast::instance()->showLightToast(QStringLiteral("Saved"), &window, position, QPoint(0, 0));
    OvToast::instance()->showStyledToast(QStringLiteral("Saved"), &window, position, QStringLiteral("white"),
                                         QStringLiteral("black"), false, QString(), false, point);
    OvToastDialog *toast = OvToast::instance()->currentToast();
    // Integer division: a toast 101 wide starts at 249 in this window of 600.
    const int x = (600 - toast->width()) / 2;
    QPoint expected;
    // The vertical centre has no shift here, unlike the 20 pixels upwards of showToast. At the
    // bottom 50 pixels stay free, so a toast 32 high starts at 318. Only the last case uses the
    // point.
    if (where == QLatin1String("top"))
        expected = QPoint(x, 0);
    else if (where == QLatin1String("centre"))
        expected = QPoint(x, (400 - toast->height()) / 2);
    else if (where == QLatin1String("bottom"))
        expected = QPoint(x, 400 - 50 - toast->height());
    else
        expected = point;
    QCOMPARE(toast->pos(), expected);
    QCOMPARE(toast->positionKind(), position);
}

void TestOvToast::secondToastReplacesTheFirst()
{
    QWidget window;
    window.resize(600, 400);
    OvToast::instance()->showToast(&window, QStringLiteral("first"));
    // QPointer turns null when the toast is destroyed, which makes the moment of deletion visible
    // to the checks below.
    QPointer<OvToastDialog> first = OvToast::instance()->currentToast();
    OvToast::instance()->showToast(&window, QStringLiteral("second"));
    QPointer<OvToastDialog> second = OvToast::instance()->currentToast();
    // Replacing happens in two steps: the old toast is hidden at once but exists until its
    // deferred deletion is carried out.
    QVERIFY(first && first->isHidden());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QVERIFY(second && !second->isHidden());
    // Getting rid of the first toast must not stop the timer, which now serves the second.
    QVERIFY(OvToast::instance()->isHideTimerActive());
    OvToast::instance()->hideToast();
    QVERIFY(!OvToast::instance()->currentToast());
    QVERIFY(!OvToast::instance()->isHideTimerActive());
}

void TestOvToast::typeOneKeepsTheCallersLook()
{
    QWidget window;
    window.resize(600, 400);
    // For type 1 the caller's style goes to the label as it is, and the toast adds no sheet of its
    // own.
    OvToast::instance()->showToast(&window, QStringLiteral("text"), 1, QStringLiteral("color: red;"));
    OvToastDialog *toast = OvToast::instance()->currentToast();
    QVERIFY(toast->styleSheet().isEmpty());
    QCOMPARE(toast->label()->styleSheet(), QStringLiteral("color: red;"));
    OvToast::instance()->showToast(&window, QStringLiteral("text"));
    // Without a type the toast brings its own dark background and label font instead.
    QVERIFY(OvToast::instance()->currentToast()->styleSheet().contains(QLatin1String("rgba(0, 0, 0, 200)")));
    // The check includes the quotes and the semicolon, since the family name contains a space and
    // is written as a quoted string.
    QVERIFY(OvToast::instance()->currentToast()->label()->styleSheet().contains(
        QLatin1String("\"Microsoft YaHei\";")));
}

void TestOvToast::noParentAndNoActiveWindowShowsNothing()
{
    // Checked first, so that no active window can stand in for the missing parent.
    QVERIFY(!QApplication::activeWindow());
    OvToast::instance()->showToast(nullptr, QStringLiteral("lost"));
    OvToast::instance()->showStyledToast(QStringLiteral("lost"), nullptr, 1, QStringLiteral("white"),
                                         QStringLiteral("black"), false, QString(), true, QPoint());
    // Both ways of showing a toast must give up quietly, without creating one or starting the
    // timer.
    QVERIFY(!OvToast::instance()->currentToast());
    QVERIFY(!OvToast::instance()->isHideTimerActive());
}

void TestOvToast::destroyedParentClearsTheCurrentToast()
{
    // Created on the heap so that the test can destroy it while the toast is still showing.
    auto *window = new QWidget;
    window->resize(600, 400);
    OvToast::instance()->showToast(window, QStringLiteral("text"));
    delete window;
    // Once the parent is gone, OvToast must hold no pointer to the old toast and leave no timer
    // running that would act on it. The cleanup after this test also calls hideToast.
    QVERIFY(!OvToast::instance()->currentToast());
    QVERIFY(!OvToast::instance()->isHideTimerActive());
}

TAMARO_TEST_MAIN(TestOvToast)
#include "tst_ovtoast.moc"

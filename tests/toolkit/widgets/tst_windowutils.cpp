// The shared window helpers: centring with and without a reference, style-sheet text and pinned sizes.

#include <windowutils.h>

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

// Checks the helpers through the geometry, text and size limits they leave behind, with no window
// shown. The centring cases are data-driven: the _data slot supplies the rows, and Qt Test runs
// the slot of the same name once per row with fresh widgets.
class TestWindowUtils : public QObject
{
    Q_OBJECT
private slots:
    void centerOnReferenceTruncatesTowardZero_data();
    void centerOnReferenceTruncatesTowardZero();
    void centerWithoutReferenceOffAllScreensUsesThePrimaryScreen();
    void readStyleSheetFileKeepsColourTags();
    void fixWidgetSizePinsEverySize();
};

void TestWindowUtils::centerOnReferenceTruncatesTowardZero_data()
{
    QTest::addColumn<QSize>("reference");
    QTest::addColumn<QSize>("widget");
    QTest::addColumn<QPoint>("expected");
    // Half of the spare space is cut toward zero: (501 - 200) / 2 is 150.5 and gives 150, while
    // (101 - 300) / 2 is -99.5 and gives -99, where rounding down would give -100.
    QTest::newRow("fits") << QSize(501, 301) << QSize(200, 100) << QPoint(150, 100);
    QTest::newRow("wider than the reference") << QSize(101, 50) << QSize(300, 50) << QPoint(-99, 0);
    QTest::newRow("taller than the reference") << QSize(50, 10) << QSize(50, 13) << QPoint(0, -1);
}

void TestWindowUtils::centerOnReferenceTruncatesTowardZero()
{
    QFETCH(QSize, reference);
    QFETCH(QSize, widget);
    QFETCH(QPoint, expected);
    QWidget parent;
    // The parent stands away from the origin, so a result in global instead of parent coordinates
    // would be off by 40 and 30.
    parent.setGeometry(QRect(QPoint(40, 30), reference));
    QWidget child(&parent);
    child.resize(widget);
    centerWidget(&child, &parent);
    QCOMPARE(child.pos(), expected);
}

void TestWindowUtils::centerWithoutReferenceOffAllScreensUsesThePrimaryScreen()
{
    QScreen *primary = QGuiApplication::primaryScreen();
    QVERIFY(primary);
    QWidget window;
    window.resize(200, 120);
    // No screen is expected to contain this position, so the helper cannot pick one from where the
    // window stands.
    window.move(-50000, -50000);
    centerWidget(&window);
    const QRect expected =
        QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, QSize(200, 120), primary->availableGeometry());
    QCOMPARE(window.geometry(), expected);
}

void TestWindowUtils::readStyleSheetFileKeepsColourTags()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("sheet.qss"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("QWidget { color: %B1%; }");
    file.close();
    QCOMPARE(readStyleSheetFile(path), QStringLiteral("QWidget { color: %B1%; }"));
    QVERIFY(readStyleSheetFile(dir.filePath(QStringLiteral("missing.qss"))).isEmpty());
}

void TestWindowUtils::fixWidgetSizePinsEverySize()
{
    QWidget widget;
    // An expanding policy has no say once minimum and maximum are equal.
    widget.setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    fixWidgetSize(&widget, 260, 230);
    QCOMPARE(widget.size(), QSize(260, 230));
    QCOMPARE(widget.minimumSize(), QSize(260, 230));
    QCOMPARE(widget.maximumSize(), QSize(260, 230));
}

TAMARO_TEST_MAIN(TestWindowUtils)
#include "tst_windowutils.moc"

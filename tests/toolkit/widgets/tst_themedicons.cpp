// The client's own icons drawn by an image button and a check box come out in the theme's colours, with
// the meeting-kit bundle registered by the theme itself from beside the executable.

#include <imagebutton.h>
#include <ovthemeconfig.h>
#include <svgcheckbox.h>

#include <QFile>
#include <QImage>
#include <QtTest>

class TestThemedIcons : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void imageButtonDrawsIconInThemeColour();
    void checkBoxDrawsPictureInThemeColour_data();
    void checkBoxDrawsPictureInThemeColour();
};

void TestThemedIcons::initTestCase()
{
    QVERIFY(!QFile::exists(QStringLiteral(":/raw/colors-ov-standard.json")));
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
    QVERIFY(QFile::exists(QStringLiteral(":/stylesheet/style_base_title.qss")));
}

void TestThemedIcons::imageButtonDrawsIconInThemeColour()
{
    ImageButton button;
    button.setFixedSize(46, 32);
    button.setIconSize(QSize(46, 32));
    button.setIcon(QStringLiteral(":/res/titlebar/ic_minimize.svg"));
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));

    const QImage image = button.grab().toImage();
    QCOMPARE(image.pixelColor(23, 16), OvThemeConfig::instance()->color(QStringLiteral("B7")));
}

void TestThemedIcons::checkBoxDrawsPictureInThemeColour_data()
{
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("tag");

    QTest::newRow("checked") << true << true << "B1";
    QTest::newRow("disabled, checked") << false << true << "B4";
    QTest::newRow("unchecked") << true << false << "Bg1";
    QTest::newRow("disabled, unchecked") << false << false << "Bg2";
}

void TestThemedIcons::checkBoxDrawsPictureInThemeColour()
{
    QFETCH(bool, enabled);
    QFETCH(bool, checked);
    QFETCH(QString, tag);

    SvgCheckBox box;
    box.setIcon(QStringLiteral(":/res/unSelected.svg"));
    box.setCheckedIcon(QStringLiteral(":/res/selected.svg"));
    box.setIconSize(QSize(16, 16));
    box.setFixedSize(100, 16);
    box.setChecked(checked);
    box.setEnabled(enabled);
    box.updateIcon();

    // The picture sits at the left edge, vertically centred; the tick leaves its upper left quarter free.
    const QImage image = box.grab().toImage();
    QCOMPARE(image.pixelColor(4, 4), OvThemeConfig::instance()->color(tag));
}

TAMARO_TEST_MAIN(TestThemedIcons)
#include "tst_themedicons.moc"

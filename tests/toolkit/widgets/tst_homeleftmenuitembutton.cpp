// The older left-menu entries: the text colour in every colour group, the icon property and its picture,
// and the checked button's picture and colour.

#include <homeleftmenuitembutton.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QtTest>

// Feeds two generated single-colour pictures to the menu entries and samples a pixel of the image
// label to tell which one is shown. initTestCase() writes the files once, and the tests share
// their paths. Text colours are read from the label's palette by role, so no window has to be
// shown.
class TestHomeLeftMenuItemButton : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void textColourInEveryGroup();
    void iconPropertyShowsThePicture();
    void layoutAndStyle();
    void checkedButtonWithOnlyANormalIcon();

private:
    // Deletes the directory and both pictures when the test object is destroyed, so the paths
    // below are valid for the whole run.
    QTemporaryDir m_dir;
    QString m_red;
    QString m_green;
};

void TestHomeLeftMenuItemButton::initTestCase()
{
    m_red = m_dir.filePath(QStringLiteral("red.png"));
    m_green = m_dir.filePath(QStringLiteral("green.png"));
    // The fill is uniform, so any pixel identifies the picture, even if it is scaled.
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(m_red));
    image.fill(Qt::green);
    QVERIFY(image.save(m_green));
}

void TestHomeLeftMenuItemButton::textColourInEveryGroup()
{
    HomeLeftMenuItemButton button;
    // With eight digits Qt reads the alpha first: CC is 204 of 255, about 80 percent opaque, over
    // the colour 39 39 46.
    const QColor initial(QStringLiteral("#CC393946"));
    // Qt picks the group by the window's and widget's state, so a colour set for one group only
    // would change when the window loses focus or the entry is disabled.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        QCOMPARE(button.textLabel()->palette().color(group, button.textLabel()->foregroundRole()), initial);
        QCOMPARE(button.textLabel()->palette().color(group, button.textLabel()->backgroundRole()), initial);
    }
    const QColor blue(5, 134, 255);
    button.setTextColor(blue);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(button.textLabel()->palette().color(group, button.textLabel()->foregroundRole()), blue);
}

void TestHomeLeftMenuItemButton::iconPropertyShowsThePicture()
{
    HomeLeftMenuItemButton button;
    QVERIFY(button.iconPath().isEmpty());
    // setProperty() returns true only for a property declared in the class; for a merely dynamic
    // one it returns false, so this also checks the declaration.
    QVERIFY(button.setProperty("icon", m_red));
    QCOMPARE(button.property("icon").toString(), m_red);
    QCOMPARE(button.imageLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::red));
    // An empty path must not clear the label: the red picture set before stays.
    button.setIconPath(QString());
    QCOMPARE(button.imageLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::red));
    button.setTitle(QStringLiteral("加入会议"));
    QCOMPARE(button.textLabel()->text(), QStringLiteral("加入会议"));
}

void TestHomeLeftMenuItemButton::layoutAndStyle()
{
    HomeLeftMenuItemButton button;
    QCOMPARE(button.imageLabel()->objectName(), QStringLiteral("imageLabel"));
    QCOMPARE(button.textLabel()->objectName(), QStringLiteral("textLabel"));
    QCOMPARE(button.imageLabel()->size(), QSize(32, 32));
    // Pictures of other sizes are stretched to the label's fixed 32 x 32.
    QVERIFY(button.imageLabel()->hasScaledContents());
    // Only the left side is indented, by 20.
    QCOMPARE(button.layout()->contentsMargins(), QMargins(20, 0, 0, 0));
    QCOMPARE(button.layout()->spacing(), 10);
    QVERIFY(button.styleSheet().contains(QStringLiteral("font: 14px;")));
}

void TestHomeLeftMenuItemButton::checkedButtonWithOnlyANormalIcon()
{
    HomeLeftMenuButton button;
    button.setNormalIcon(m_red);
    QCOMPARE(button.textLabel()->palette().color(button.textLabel()->foregroundRole()), QColor(Qt::white));
    // Called directly, without setChecked(), to check the reaction alone. With no checked icon set
    // the normal picture stays, but the text still takes the checked colour.
    button.checkChanged(true);
    QCOMPARE(button.imageLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(button.textLabel()->palette().color(button.textLabel()->foregroundRole()),
             QColor(5, 134, 255, 255));
    button.setCheckedIcon(m_green);
    // Now that both icons are set, the checked state selects the green one, and unchecking below
    // must bring the red one back.
    button.setChecked(true);
    QCOMPARE(button.shownIcon(), m_green);
    QCOMPARE(button.imageLabel()->pixmap(Qt::ReturnByValue).toImage().pixelColor(5, 5), QColor(Qt::green));
    button.setChecked(false);
    QCOMPARE(button.shownIcon(), m_red);
}

TAMARO_TEST_MAIN(TestHomeLeftMenuItemButton)
#include "tst_homeleftmenuitembutton.moc"

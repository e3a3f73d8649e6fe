/*
 * Checks the buttons of the bottom tool bar as widgets: the badge for a number and style, the
 * width a title asks for, and whether the visible titles of a complete bar fit. The first two
 * checks use a lone OvToolBarButton. The last needs a shown window with an OvToolBarController,
 * since style sheets and layout decide the result there. The picture bundle and temporary home are
 * set up once before them, and the last check changes the application's font and style sheet and
 * puts both back at its end.
 */
#include "testenvironment.h"

#include <ovtoolbar.h>
#include <ovtoolbarbutton.h>
#include <ovtoolbarcontroller.h>

#include <QApplication>
#include <QLabel>
#include <QResource>
#include <QtTest>

class TestOvToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        useTemporaryHome();
        QResource::registerResource(qEnvironmentVariable("TAMARO_BIN_DIR") +
                                    QStringLiteral("/OvMeetingkit.rcc"));
    }

    void badgesFollowStyleAndNumber_data();
    void badgesFollowStyleAndNumber();
    void wideTitleWidensTheButton();
    void everyTitleFitsItsButton_data();
    void everyTitleFitsItsButton();
};

// The two styles shorten at different limits: style 1 shows "..." at 100, while style 2 writes
// numbers out up to 999 and then "999+". Zero, a negative number and an unknown style give no
// badge, so their text and width columns are not read.
void TestOvToolBar::badgesFollowStyleAndNumber_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minimumWidth");
    QTest::newRow("chat none") << 1 << 0 << false << "" << 0;
    QTest::newRow("chat 9") << 1 << 9 << true << "9" << 18;
    QTest::newRow("chat 10") << 1 << 10 << true << "10" << 22;
    QTest::newRow("chat 100") << 1 << 100 << true << "..." << 22;
    QTest::newRow("host negative") << 2 << -3 << false << "" << 0;
    QTest::newRow("host 999") << 2 << 999 << true << "999" << 14;
    QTest::newRow("host 1000") << 2 << 1000 << true << "999+" << 14;
    QTest::newRow("unknown style") << 7 << 5 << false << "" << 0;
}

void TestOvToolBar::badgesFollowStyleAndNumber()
{
    QFETCH(int, style);
    QFETCH(int, number);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    QFETCH(int, minimumWidth);
    OvToolBarButton button;
    button.setFixedSize(52, 46);
    button.setBadge(number, style);
    // The button is never shown, so isVisible would be false for any badge; isHidden tells whether
    // the badge itself was switched off.
    QCOMPARE(!button.badgeLabel()->isHidden(), shown);
    if (shown) {
        QCOMPARE(button.badgeLabel()->text(), text);
        // The width is only a lower bound, because the text's own width depends on the font at
        // hand; the height is fixed per style.
        QVERIFY(button.badgeLabel()->width() >= minimumWidth);
        QCOMPARE(button.badgeLabel()->height(), style == 1 ? 18 : 14);
    }
}

void TestOvToolBar::wideTitleWidensTheButton()
{
    OvToolBarButton button;
    // A plain resize sets no minimum width, so the 52 cannot pass for the value checked below.
    button.resize(52, 46);
    const QString title = QStringLiteral("A very long title for a small button");
    button.setTitle(title);
    QFont font;
    font.setWeight(50);
    font.setPixelSize(11);
    // The expected width is the title measured at weight 50 and 11 pixels plus 8 pixels of room,
    // so this font must change together with the button's.
    QCOMPARE(button.minimumWidth(), QFontMetrics(font).horizontalAdvance(title) + 8);
    QCOMPARE(button.findChild<QLabel *>(QStringLiteral("textLabel"))->text(), title);
}

void TestOvToolBar::everyTitleFitsItsButton_data()
{
    QTest::addColumn<QString>("family");
    QTest::addColumn<int>("participants");
    // The client's face ("Microsoft YaHei" standing for the packaged CJK face) and the default one.
    QTest::newRow("client face, no one yet") << "Microsoft YaHei" << 0;
    QTest::newRow("client face, 999") << "Microsoft YaHei" << 999;
    QTest::newRow("default face, 12") << "" << 12;
}

// The bar's style sheet sets its own face on the buttons: each title is measured in the face it is
// painted in, so none is cut off ("参会者(0" once was).
void TestOvToolBar::everyTitleFitsItsButton()
{
    QFETCH(QString, family);
    QFETCH(int, participants);
    const QFont before = QApplication::font();
    if (!family.isEmpty()) {
        // Substitutions belong to the whole application and outlast a row: the second row with
        // this family finds the entry and adds nothing.
        if (QFont::substitutes(family).isEmpty())
            QFont::insertSubstitution(family, QStringLiteral("WenQuanYi Micro Hei"));
        QApplication::setFont(QFont(family));
    }
    // The client's base sheet gives every widget a larger text.
    qApp->setStyleSheet(QStringLiteral("QWidget { font-size: 14px; }"));
    {
        // The inner scope destroys the window before the style sheet and font are put back.
        QWidget window;
        window.resize(1000, 700);
        auto *controller = new OvToolBarController(&window, &window);
        controller->setParticipantCount(participants);
        controller->bar()->setGeometry(0, 600, 1000, 92);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int checked = 0;
        for (OvToolBarButton *button : controller->bar()->findChildren<OvToolBarButton *>()) {
            auto *label = button->findChild<QLabel *>(QStringLiteral("textLabel"));
            if (!button->isVisible() || label->text().isEmpty())
                continue;
            ++checked;
            const int needed = label->fontMetrics().horizontalAdvance(label->text());
            QVERIFY2(
                button->width() >= needed && label->width() >= needed,
                qPrintable(QStringLiteral("%1: %2 < %3").arg(label->text()).arg(label->width()).arg(needed)));
        }
        // Without this count the loop would also pass when it skipped each button as hidden or
        // untitled.
        QVERIFY(checked >= 8);
    }
    qApp->setStyleSheet(QString());
    QApplication::setFont(before);
}

TAMARO_TEST_MAIN(TestOvToolBar)
#include "tst_ovtoolbar.moc"

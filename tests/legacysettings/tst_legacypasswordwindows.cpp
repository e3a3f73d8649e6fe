// The older password dialogs on a real display: each at its size with its look, a refused change showing
// its line; TAMARO_SCREENSHOT_DIR keeps the pictures.

#include "adaptorfixture.h"
#include "testenvironment.h"

#include <passworddialog.h>
#include <passwordresetadaptor.h>
#include <repassworddialog.h>
#include <simplepassworddialog.h>

#include <ovthemeconfig.h>
#include <ovuseraccountadaptor.h>
#include <rooksdkadaptor.h>

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// Fills in each password dialog, submits it and checks both the widget state and the pixels
// grabbed from the screen. init() starts the fake engine's adaptor and gives it a signed-in
// account with a remembered password before a dialog is built on it. The change dialogs are then
// refused by an engine result played by the test, while the reset dialog has to refuse by itself
// without calling the engine. The shared shot() helper supplies the picture for the colour checks.
class TestLegacyPasswordWindows : public QObject, public AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useTemporaryHome();
        OvThemeConfig::instance();
    }
    void init()
    {
        startAdaptor();
        m_adaptor->signInAccount = QStringLiteral("demo");
        m_adaptor->rememberSignInPassword(QStringLiteral("Signin12!"));
    }
    void cleanup() { stopAdaptor(); }
    void changeDialogsShowARefusal_data();
    void changeDialogsShowARefusal();
    void resetDialogShowsItsWarnings();

private:
    // What the screen shows of the window.
    static QImage shot(QWidget &window, const QString &name)
    {
        // Pending paint events have to run first, since the grab reads what is on the screen and
        // not the widget's own state.
        QCoreApplication::processEvents();
        const QImage picture = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
        const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        return picture;
    }
};

void TestLegacyPasswordWindows::changeDialogsShowARefusal_data()
{
    // This flag picks the dialog class and also the object names and the picture name, which
    // differ between the two.
    QTest::addColumn<bool>("simple");
    QTest::addColumn<QSize>("size");
    QTest::newRow("PassWordDialog") << false << QSize(464, 345);
    QTest::newRow("SimPlePasswordDialog") << true << QSize(464, 353);
}

void TestLegacyPasswordWindows::changeDialogsShowARefusal()
{
    QFETCH(bool, simple);
    QFETCH(QSize, size);
    QWidget parent;
    parent.resize(900, 640);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    std::unique_ptr<BaseFramelessDialog> dialog;
    auto *engine = new OvPasswordAdaptor(m_adaptor.get());
    if (simple)
        dialog = std::make_unique<SimPlePasswordDialog>(&parent, engine);
    else
        dialog = std::make_unique<PassWordDialog>(&parent, engine);
    const QList<QLineEdit *> fields = dialog->findChildren<QLineEdit *>();
    // The two dialogs name their fields differently, so the fields are taken by order: current
    // password, new one, repetition. The count guards the indexes below.
    QCOMPARE(fields.size(), 3);
    fields.at(0)->setText(QStringLiteral("Wrong123"));
    fields.at(1)->setText(QStringLiteral("Newpass12!"));
    fields.at(2)->setText(QStringLiteral("Newpass12!"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    QCOMPARE(dialog->size(), size);
    auto *ok = dialog->findChild<QPushButton *>(simple ? QStringLiteral("bt_ok")
                                                       : QStringLiteral("generalChangepwdOKButton"));
    QTest::mouseClick(ok, Qt::LeftButton);
    // The click only sends the request; the test itself plays the engine's refusal afterwards.
    // Code 2001 has to end up as the line at the current password, and QTRY_VERIFY keeps events
    // running until it shows.
    RookSDK::OvBaseResult refusal;
    refusal.code = 2001;
    m_engine->callbacks()->onChangePasswordResult(refusal);
    auto *error =
        dialog->findChild<QLabel *>(simple ? QStringLiteral("lb_cur2") : QStringLiteral("labelCurPassword2"));
    QTRY_VERIFY(error->isVisible());
    QCOMPARE(error->text(), QStringLiteral("密码输入有误，请重新输入"));
    const QImage picture =
        shot(*dialog, simple ? QStringLiteral("simplepassworddialog") : QStringLiteral("passworddialog"));
    // The grab is in device pixels: at a ratio of 2, a dialog of 464 by 345 gives a picture of 928
    // by 690.
    QCOMPARE(picture.size(), size * picture.devicePixelRatio());
    // The title strip is dark, the body white, the refusal red.
    QCOMPARE(QColor(picture.pixel(200, 15)).rgb(), QColor(57, 57, 70).rgb());
    QCOMPARE(QColor(picture.pixel(20, 300)).rgb(), QColor(Qt::white).rgb());
    // Where exactly a glyph lands depends on the font, so a patch 40 wide and 10 high is searched
    // from just inside the label's left edge. The limits rule out the white body, whose green is
    // 255, and the dark strip, whose red is 57; one matching pixel is enough.
    const QPoint red = error->mapTo(dialog.get(), QPoint(2, error->height() / 2));
    bool redFound = false;
    for (int x = red.x(); x < red.x() + 40 && !redFound; ++x)
        for (int y = red.y() - 5; y < red.y() + 5 && !redFound; ++y)
            redFound = QColor(picture.pixel(x, y)).red() > 200 && QColor(picture.pixel(x, y)).green() < 150;
    QVERIFY(redFound);
}

void TestLegacyPasswordWindows::resetDialogShowsItsWarnings()
{
    m_adaptor->initialPasswordFlag.store(true);
    RePasswordDialog dialog(QStringLiteral("demo"), QStringLiteral("Signin12!"), QString(), 0, false, nullptr,
                            new PasswordResetAdaptor(m_adaptor.get()));
    // Set before show(), because changing the flags of a visible widget hides it.
    dialog.setWindowFlags(Qt::FramelessWindowHint | Qt::SubWindow);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.size(), QSize(410, 330));
    // The entry breaks two conditions at once: the new password equals the one handed to the
    // constructor, and the repetition differs from it.
    dialog.findChild<QLineEdit *>(QStringLiteral("le_newPassword"))->setText(QStringLiteral("Signin12!"));
    dialog.findChild<QLineEdit *>(QStringLiteral("le_checkPassword"))->setText(QStringLiteral("Other12!"));
    // Return goes to the dialog itself and not to a button, so this covers submitting by keyboard.
    QTest::keyClick(&dialog, Qt::Key_Return);
    QTRY_VERIFY(dialog.findChild<QLabel *>(QStringLiteral("lb_err1"))->isVisible());
    const QImage picture = shot(dialog, QStringLiteral("repassworddialog"));
    QCOMPARE(QColor(picture.pixel(100, 40)).rgb(), QColor(Qt::white).rgb());
    // The warning comes from the dialog's own check, so no change request may have reached the
    // engine.
    QVERIFY(m_engine->callsNamed(QStringLiteral("changePassword")).isEmpty());
}

TAMARO_TEST_MAIN(TestLegacyPasswordWindows)
#include "tst_legacypasswordwindows.moc"

// The account page's two dialogs on a real display: the one-line input dialog with its current address and
// an error line, and the change-password dialog with a refusal, each drawn white and whole where it is
// mapped. TAMARO_SCREENSHOT_DIR keeps a picture of each.

#include "settingsfixture.h"

#include <ovdialogwhitlineedit.h>
#include <ovlineedit.h>
#include <ovsimplepassworddialog.h>
#include <ovuseraccountadaptor.h>
#include <rooksdkadaptor.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

// QObject has to be the first base class, as moc requires; the fixture comes second.
class TestAccountDialogsOnScreen : public QObject, public SettingsFixture
{
    Q_OBJECT
private slots:
    // Each test gets a freshly started adaptor, and cleanup() stops it even when the test fails.
    void init() { startEngine(); }
    void cleanup() { stopAdaptor(); }
    void inputDialogIsDrawnWhole();
    void passwordDialogIsDrawnWhole();

private:
    // The dialog as the display shows it, saved when asked for.
    QImage onScreen(QWidget *dialog, const QString &name)
    {
        // Lets pending paint events run, so the grab does not catch a half-drawn dialog.
        QCoreApplication::processEvents();
        const QRect frame = dialog->frameGeometry();
        // Window 0 means the whole screen, so the picture holds what the display really shows at
        // the dialog's place. Rendering the widget itself would miss a window that is mapped but
        // not painted.
        const QImage picture = QGuiApplication::primaryScreen()
                                   ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                                   .toImage();
        const QString shots = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
        if (!shots.isEmpty())
            picture.save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
        return picture;
    }
};

void TestAccountDialogsOnScreen::inputDialogIsDrawnWhole()
{
    auto *dialog = new OvDialogWhitLineEdit(2, nullptr);
    dialog->setTitle(QStringLiteral("新邮箱"));
    dialog->setPlaceholderText(QStringLiteral("请输入邮箱"));
    dialog->setMessage(QStringLiteral("当前邮箱demo@velmora.invalid"));
    // The text and the error are set after showing, so the dialog has to make room for the error
    // line while it is already visible.
    dialog->showCenter(nullptr, false);
    dialog->setText(QStringLiteral("not an address"));
    dialog->showError(QStringLiteral("邮箱格式有误"));
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    const QImage picture = onScreen(dialog, QStringLiteral("input-dialog"));
    // The full height with the error line showing.
    QCOMPARE(dialog->height(), 285);
    QVERIFY(!picture.isNull());
    // Inside the frame the dialog is white, not the black of an unpainted translucent window.
    QCOMPARE(QColor(picture.pixel(picture.width() / 2, 20)), QColor(Qt::white));
    // The second point lies 10 pixels above the bottom edge, where a background that did not grow
    // with the dialog would show.
    QCOMPARE(QColor(picture.pixel(20, picture.height() - 10)), QColor(Qt::white));
    auto *error = dialog->findChild<QLabel *>(QStringLiteral("label_error"));
    QVERIFY(error->isVisible());
    // bottomRight() is the label's last pixel, moved into dialog coordinates. If that lies inside
    // the dialog, the label is not cut off at the right or bottom.
    QVERIFY(dialog->rect().contains(error->mapTo(dialog, error->rect().bottomRight())));
    auto *ok = dialog->findChild<QPushButton *>(QStringLiteral("bt_ok"));
    QVERIFY(dialog->rect().contains(ok->mapTo(dialog, ok->rect().bottomRight())));
    delete dialog;
}

void TestAccountDialogsOnScreen::passwordDialogIsDrawnWhole()
{
    // Set before the dialog is built, so the dialog and its password adaptor start out with the
    // enterprise state.
    m_adaptor->inEnterprise.store(true);
    OvSimPlePasswordDialog dialog(true, nullptr, new OvPasswordAdaptor(m_adaptor.get()));
    dialog.show();
    dialog.findChild<OvLineEdit *>(QStringLiteral("le_cur"))
        ->inputEdit()
        ->setText(QStringLiteral("Old12345"));
    // Eight characters with a digit and both letter cases but no other sign; the rule text is
    // expected below it at the end of the test.
    dialog.findChild<OvLineEdit *>(QStringLiteral("le_new"))
        ->inputEdit()
        ->setText(QStringLiteral("abcdefA1"));
    // Differs from the new password in its last character, so the repeat field has something to
    // complain about as well.
    dialog.findChild<OvLineEdit *>(QStringLiteral("le_ver"))
        ->inputEdit()
        ->setText(QStringLiteral("abcdefA2"));
    // The slots are called directly instead of through clicks and focus changes, which would
    // depend on the display's window manager. Together they should bring up both lines checked
    // below, lb_new2 and lb_ver2.
    dialog.onChangeButtonClicked();
    dialog.onLeVerEditingFinsh();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage picture = onScreen(&dialog, QStringLiteral("password-dialog"));
    QCOMPARE(dialog.size(), QSize(448, 401));
    QCOMPARE(QColor(picture.pixel(picture.width() / 2, 20)), QColor(Qt::white));
    // Both error lines and both buttons must be visible and fit inside the fixed size at the same
    // time. The name is passed to QVERIFY2 so that a failure tells which one did not.
    for (const char *name : {"lb_new2", "lb_ver2", "bt_ok", "bt_cancel"}) {
        auto *widget = dialog.findChild<QWidget *>(QLatin1String(name));
        QVERIFY2(widget->isVisible(), name);
        QVERIFY2(dialog.rect().contains(widget->mapTo(&dialog, widget->rect().bottomRight())), name);
    }
    // Visibility alone would also pass with another message, so the wording is compared too.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lb_new2"))->text(),
             QStringLiteral("密码由8-16位数字、大小写字母和字符组成"));
}

TAMARO_TEST_MAIN(TestAccountDialogsOnScreen)
#include "tst_accountdialogsonscreen.moc"

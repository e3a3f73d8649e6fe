// The older avatar button, card and editor on a real display and the build's stand-in engine library:
// the card and the editor at their sizes, and a picture zoomed to 2.0 and saved in the editor coming back
// from the stand-in as the button's picture. TAMARO_SCREENSHOT_DIR keeps the pictures.

#include "avatarfixture.h"
#include "standinadaptor.h"

#include <edituserheadwidget.h>
#include <edituserprofilewidget.h>
#include <homeavaterwidget.h>
#include <profilewidget.h>

#include <filechooser.h>
#include <ovavatarpresenter.h>
#include <ovimagedownloadpresenter.h>
#include <ovimageview.h>
#include <ovthemeconfig.h>
#include <rooksdkadaptor.h>

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

// One window is driven through the whole avatar path: button, card, editor, upload, and back to
// the button. The adaptor carries the shared state, since the card's texts are set on it, the
// saved picture's address is read from it, and the download presenter works through it. Later
// steps depend on widgets opened by earlier ones, so the single test cannot be reordered, and a
// failed check leaves it at that point.
class TestLegacyAvatarWindows : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void savedPictureComesBackAsTheButtonsPicture();

private:
    static QImage shot(QWidget &window, const QString &name)
    {
        // Pending paint events run first, because the grab takes what the screen shows and not a
        // fresh rendering of the widget.
        QCoreApplication::processEvents();
        const QImage picture = QGuiApplication::primaryScreen()->grabWindow(window.winId()).toImage();
        const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
        if (!folder.isEmpty())
            picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
        return picture;
    }

    QTemporaryDir files;
    StandInAdaptor adaptor;
    std::unique_ptr<OvImageDownloadPresenter> downloads;
};

void TestLegacyAvatarWindows::initTestCase()
{
    QVERIFY(files.isValid());
    OvThemeConfig::instance();
    QVERIFY(adaptor.start());
    // Built only after the adaptor has started, and registered as a plain pointer: ownership stays
    // with the member.
    downloads = std::make_unique<OvImageDownloadPresenter>(adaptor.get());
    OvImageDownloads::setCurrent(downloads.get());
    adaptor->displayName.set(QStringLiteral("演示用户"));
    adaptor->accountTextB.set(QStringLiteral("+86-13800000000"));
    adaptor->userId.store(600100);
}

void TestLegacyAvatarWindows::cleanupTestCase()
{
    // Teardown mirrors the setup: the registered pointer is cleared before its object goes, and
    // the presenter goes before the adaptor it was built on stops.
    OvImageDownloads::setCurrent(nullptr);
    downloads.reset();
    adaptor.stop();
}

void TestLegacyAvatarWindows::savedPictureComesBackAsTheButtonsPicture()
{
    // Declared before the window so that it is destroyed after it, since the avatar widget holds
    // on to this presenter until the window deletes its children.
    OvAvatarPresenter service(adaptor.get());
    QWidget window;
    window.resize(900, 600);
    QPalette dark = window.palette();
    dark.setColor(QPalette::Window, QColor(0x2B, 0x3A, 0x55));
    window.setPalette(dark);
    window.setAutoFillBackground(true);
    auto *inner = new QWidget(&window);
    inner->setGeometry(0, 0, 900, 600);
    auto *bar = new QWidget(inner);
    bar->setGeometry(0, 0, 72, 600);
    auto *avatar = new HomeAvaterWidget(bar, &service);
    avatar->setObjectName(QStringLiteral("widget_head"));
    // Centred in the 72 px bar: 17 + 38 + 17 = 72.
    avatar->setGeometry(17, 24, 38, 38);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QTest::mouseClick(avatar->findChild<QPushButton *>(QStringLiteral("avatarButton")), Qt::LeftButton);
    ProfileWidget *card = avatar->profileCard();
    QVERIFY(card->isVisible());
    QCOMPARE(card->size(), QSize(250, 234));
    // The account was set as "+86-13800000000", so the card must drop the country prefix.
    QCOMPARE(card->findChild<QLabel *>(QStringLiteral("lb_phone"))->text(), QStringLiteral("13800000000"));
    const QImage cardShot = shot(window, QStringLiteral("legacy-profilecard"));
    // The card's panel is white beside the dark bar.
    QCOMPARE(QColor(cardShot.pixel(card->x() + 200, card->y() + 200)).rgb(), QColor(Qt::white).rgb());

    auto *head = card->findChild<QPushButton *>(QStringLiteral("btn_info_head"));
    // The pointer has to rest on the card before the click, and the hover state arrives with later
    // events, hence the polling.
    QTest::mouseMove(head);
    QTRY_VERIFY(card->underMouse());
    QTest::mouseClick(head, Qt::LeftButton);
    EditUserHeadWidget *editor = avatar->editor();
    QVERIFY(editor);
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QCOMPARE(editor->size(), QSize(420, 424));
    FakeFileChooser chooser;
    chooser.file = files.filePath(QStringLiteral("gradient.png"));
    // The picture must exist at the chooser's path before the upload button asks for it.
    QVERIFY(gradientPicture(540, 270).save(chooser.file, "PNG"));
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btn_upload")), Qt::LeftButton);
    for (int step = 0; step < 10; ++step)
        QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btn_max")), Qt::LeftButton);
    QCOMPARE(editor->cropArea()->scale(), 2.0);
    QCOMPARE(editor->findChild<QSlider *>(QStringLiteral("zoomSlider"))->value(), 100);
    const QImage editorShot = shot(*editor, QStringLiteral("legacy-avatareditor"));
    // The grab is in device pixels: at a ratio of 2 the 420 x 424 editor gives 840 x 848.
    QCOMPARE(editorShot.size(), QSize(420, 424) * editorShot.devicePixelRatio());

    // The spy is attached before the click so that even an immediate signal counts; the upload
    // gets ten seconds.
    QSignalSpy uploaded(editor, &EditUserHeadWidget::sig_upload_user_photo_clicked);
    QTest::mouseClick(editor->findChild<QPushButton *>(QStringLiteral("btn_save")), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(uploaded.size(), 1, 10000);
    QVERIFY(!editor->isVisible());
    const QString address = adaptor->profilePicture.get();
    QVERIFY(address.startsWith(QLatin1String("https://")));
    OvImageView *picture = avatar->pictureView();
    QCOMPARE(picture->imageUrl(), address);
    QTRY_COMPARE_WITH_TIMEOUT(picture->state(), 1, 10000);
    QTRY_VERIFY(avatar->isPictureLoaded());
    // The square saved at 2.0 shows the middle of the gradient: red rising from left to right.
    const QImage shown = picture->currentPicture().toImage();
    QVERIFY(!shown.isNull());
    const int y = shown.height() / 2;
    // Compares one row at a quarter and three quarters of the width, for instance columns 25 and
    // 75 of 100. A mirrored or flat picture fails.
    QVERIFY(qRed(shown.pixel(shown.width() / 4, y)) < qRed(shown.pixel(shown.width() * 3 / 4, y)));
    // The order alone would hold for a crop taken at the dark end too, so the left sample must
    // already carry some red.
    QVERIFY(qRed(shown.pixel(shown.width() / 4, y)) > 60);
    shot(window, QStringLiteral("legacy-avatarbutton"));
}

TAMARO_TEST_MAIN(TestLegacyAvatarWindows)
#include "tst_legacyavatarwindows.moc"

// The WeChat invitation's QR code: the symbol compared module by module with libqrencode's own answer, the
// texts that draw nothing, and the picture scaled to its label and drawn again on resize.

#include <confjoinwechatdialog.h>
#include <ovthemeconfig.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QtTest>

#include <qrencode.h>

// Checks how makeQrPixmap turns text into black and white modules, and how the dialog puts that
// picture into label_2. The first test compares the static painter's pixmap with the library's
// symbol, the second gives text without a symbol to both the painter and a live dialog, and the
// third follows the label through setQrText, a resize and a show. Each data function fills the
// columns that QFETCH reads in the test of the same name, so names and types must agree in both.
class TestConfJoinWechatDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { OvThemeConfig::instance(); }
    void symbolMatchesTheLibrary_data();
    void symbolMatchesTheLibrary();
    void nothingToDraw_data();
    void nothingToDraw();
    void scaledToTheLabel();
};

void TestConfJoinWechatDialog::symbolMatchesTheLibrary_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("moduleSize");
    QTest::newRow("join link") << "https://j.example/r/100200300" << 10;
    QTest::newRow("one letter") << "a" << 10;
    // Non-ASCII text makes the encoding matter: the row passes only if the dialog encodes the same
    // UTF-8 bytes as the test.
    QTest::newRow("chinese") << "入会链接 https://j.example/r/100200300" << 10;
    QTest::newRow("three pixels") << "https://j.example/r/100200300" << 3;
}

void TestConfJoinWechatDialog::symbolMatchesTheLibrary()
{
    QFETCH(QString, text);
    QFETCH(int, moduleSize);
    QPixmap pixmap;
    ConfJoinWechatDialog::makeQrPixmap(text, pixmap, moduleSize);
    const QByteArray bytes = text.toUtf8();
    // Version 2 is the smallest the library may pick here, so even "a" gives a symbol 25 modules
    // wide; longer text raises it. Level, mode and case flag must equal the dialog's own, or the
    // two symbols differ.
    QRcode *code = QRcode_encodeString(bytes.constData(), 2, QR_ECLEVEL_Q, QR_MODE_8, 1);
    QVERIFY(code);
    QVERIFY(code->version >= 2);
    const int n = code->width;
    const QImage image = pixmap.toImage();
    // The 29 byte join link needs version 3, 29 modules wide, so the picture is 290 pixels square
    // at module size 10 and 87 at size 3.
    QCOMPARE(image.size(), QSize(n * moduleSize, n * moduleSize));
    // Wrong samples are summed, so the loop runs through and the symbol is freed before the one
    // comparison, which leaves the test when it fails.
    int wrong = 0;
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column) {
            // The colour is in the lowest bit of the library's byte; the higher bits describe the
            // module's role and must be masked off.
            const bool dark = code->data[row * n + column] & 1;
            // Both corners of the module, so that a shifted grid is caught too.
            for (const QPoint &at :
                 {QPoint(column * moduleSize, row * moduleSize),
                  QPoint(column * moduleSize + moduleSize - 1, row * moduleSize + moduleSize - 1)})
                wrong +=
                    (image.pixelColor(at) == QColor(Qt::black)) != dark ||
                    (image.pixelColor(at) != QColor(Qt::black) && image.pixelColor(at) != QColor(Qt::white));
        }
    }
    QRcode_free(code);
    QCOMPARE(wrong, 0);
    // No quiet zone: the finder pattern starts in the very corner.
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
}

void TestConfJoinWechatDialog::nothingToDraw_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    // The largest QR symbol holds 1663 bytes in byte mode at level Q, so 2000 cannot be encoded.
    QTest::newRow("2000 bytes") << QString(2000, QLatin1Char('x'));
}

void TestConfJoinWechatDialog::nothingToDraw()
{
    QFETCH(QString, text);
    QPixmap before(5, 5);
    before.fill(Qt::red);
    // Drawing on or replacing a pixmap changes its cache key, so an equal key shows the caller's
    // pixmap was left alone, not cleared.
    const qint64 key = before.cacheKey();
    ConfJoinWechatDialog::makeQrPixmap(text, before, 10);
    QCOMPARE(before.cacheKey(), key);

    ConfJoinWechatDialog dialog;
    // A good code goes in first, so the null pixmap later proves that the old picture is removed.
    dialog.setQrText(QStringLiteral("https://j.example/r/1"));
    auto *picture = dialog.findChild<QLabel *>(QStringLiteral("label_2"));
    QVERIFY(!picture->pixmap(Qt::ReturnByValue).isNull());
    dialog.setQrText(text);
    QVERIFY(picture->pixmap(Qt::ReturnByValue).isNull());
}

void TestConfJoinWechatDialog::scaledToTheLabel()
{
    ConfJoinWechatDialog dialog;
    QCOMPARE(dialog.windowTitle(), QStringLiteral("微信邀请"));
    QVERIFY(dialog.windowFlags() & Qt::SubWindow);
    auto *picture = dialog.findChild<QLabel *>(QStringLiteral("label_2"));
    QCOMPARE(picture->size(), QSize(120, 120));
    dialog.setQrText(QStringLiteral("https://j.example/r/100200300"));
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(120, 120));
    const qint64 drawn = picture->pixmap(Qt::ReturnByValue).cacheKey();
    dialog.resize(440, 300);
    QCoreApplication::sendPostedEvents();
    // Qt holds back the resize event of a hidden widget until it is shown, so the new drawing can
    // be expected only after this.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(picture->pixmap(Qt::ReturnByValue).cacheKey() != drawn);
    QCOMPARE(picture->pixmap(Qt::ReturnByValue).size(), QSize(120, 120));
}

TAMARO_TEST_MAIN(TestConfJoinWechatDialog)
#include "tst_confjoinwechatdialog.moc"

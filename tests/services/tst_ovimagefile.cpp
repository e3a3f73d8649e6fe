/*
 * Checks saving and loading of pictures held as a width, a height and a buffer of four bytes per
 * pixel in blue, green, red, alpha order. Round trips save a buffer, load it back and compare
 * sizes and bytes. The refusal tests expect false, along with no file written by a save and
 * cleared outputs from a load. All files go into one temporary directory that lasts for the whole
 * run, so each test uses file names of its own.
 */
#include "ovimagefile.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>

namespace {

// Six pixels of distinct colours, opaque, as blue, green, red, alpha bytes.
QByteArray testPixels()
{
    // Two rows of three pixels, 24 bytes in all, which fits a 3 x 2 picture exactly. With six
    // different colours, swapped channels, rows or columns would show up.
    const unsigned char bytes[] = {
        0x10, 0x20, 0x30, 0xff, 0x40, 0x50, 0x60, 0xff, 0x70, 0x80, 0x90, 0xff, //
        0xa0, 0xb0, 0xc0, 0xff, 0xd0, 0xe0, 0xf0, 0xff, 0x00, 0x7f, 0xfe, 0xff, //
    };
    return QByteArray(reinterpret_cast<const char *>(bytes), sizeof bytes);
}

// A picture of one colour, which the lossy encoder keeps nearly as it is.
QByteArray uniformPixels(int count)
{
    QByteArray pixels;
    // Adds four bytes a round, so a count of 64 gives the 256 bytes of an 8 x 8 picture.
    for (int i = 0; i < count; ++i)
        pixels.append(QByteArray::fromHex("c0804aff"));
    return pixels;
}

// True if both buffers have the same length and no byte differs by more than the tolerance; 0 asks
// for equality.
bool nearlyEqual(const QByteArray &a, const QByteArray &b, int tolerance)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        // Compared as unsigned values: where char is signed, 0x7f and 0x80 would otherwise seem
        // 255 apart instead of 1.
        if (std::abs(int(uchar(a[i])) - int(uchar(b[i]))) > tolerance)
            return false;
    }
    return true;
}

// The file closes when the function ends, so its content is complete before a test loads it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

class TestOvImageFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void savedFileLoadsBackPixelForPixel_data();
    void savedFileLoadsBackPixelForPixel();
    void loadGivesBlueGreenRedAlphaBytes();
    void savedFileHasNoAlphaChannel();
    void saveIsRefusedWithoutWritingAFile_data();
    void saveIsRefusedWithoutWritingAFile();
    void refusedSaveKeepsAnExistingFile();
    void loadIsRefused_data();
    void loadIsRefused();
    void pictureTooLargeForThePixelBufferIsRefused();

private:
    QTemporaryDir dir;
};

void TestOvImageFile::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir.isValid());
}

void TestOvImageFile::savedFileLoadsBackPixelForPixel_data()
{
    QTest::addColumn<QByteArray>("mimeType");
    QTest::addColumn<QByteArray>("fileFormat");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("pixels");
    QTest::addColumn<int>("tolerance");
    QTest::newRow("png") << QByteArray("image/png") << QByteArray("png") << 3 << 2 << testPixels() << 0;
    QTest::newRow("bmp") << QByteArray("image/bmp") << QByteArray("bmp") << 3 << 2 << testPixels() << 0;
    QTest::newRow("tiff") << QByteArray("image/tiff") << QByteArray("tiff") << 3 << 2 << testPixels() << 0;
    // JPEG does not keep exact bytes, hence the single colour and a tolerance of 4 for each byte.
    QTest::newRow("jpeg, lossy") << QByteArray("image/jpeg") << QByteArray("jpeg") << 8 << 8
                                 << uniformPixels(64) << 4;
}

void TestOvImageFile::savedFileLoadsBackPixelForPixel()
{
    QFETCH(QByteArray, mimeType);
    QFETCH(QByteArray, fileFormat);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QByteArray, pixels);
    QFETCH(int, tolerance);
    const QString path = dir.filePath(QStringLiteral("round.") + QString::fromLatin1(fileFormat));
    QVERIFY(saveImageFile(path, mimeType.constData(), width, height, pixels));
    // The pixels alone would not tell which encoder the MIME type had picked.
    QCOMPARE(QImageReader(path).format(), fileFormat);

    // Starts from values no picture can have, so outputs left unset would fail the comparison.
    int loadedWidth = -1;
    int loadedHeight = -1;
    QByteArray loaded;
    QVERIFY(loadImageFile(path, loadedWidth, loadedHeight, loaded));
    QCOMPARE(loadedWidth, width);
    QCOMPARE(loadedHeight, height);
    QVERIFY2(nearlyEqual(loaded, pixels, tolerance), loaded.toHex().constData());
}

void TestOvImageFile::loadGivesBlueGreenRedAlphaBytes()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    // Red 0x11, green 0x22, blue 0x33 and alpha 0x80 must come back as 33 22 11 80; the alpha is
    // kept on loading.
    image.setPixel(0, 0, qRgba(0x11, 0x22, 0x33, 0x80));
    image.setPixel(1, 0, qRgba(0xaa, 0xbb, 0xcc, 0xff));
    const QString path = dir.filePath(QStringLiteral("layout.png"));
    QVERIFY(image.save(path));

    int width = 0;
    int height = 0;
    QByteArray pixels;
    QVERIFY(loadImageFile(path, width, height, pixels));
    QCOMPARE(width, 2);
    QCOMPARE(height, 1);
    QCOMPARE(pixels.toHex(), QByteArray("33221180ccbbaaff"));
}

// Saving drops the alpha but leaves the colours unscaled: 10 20 30 with alpha 40 loads back as 10
// 20 30 with alpha ff.
void TestOvImageFile::savedFileHasNoAlphaChannel()
{
    const QByteArray halfTransparent = QByteArray::fromHex("10203040");
    const QString path = dir.filePath(QStringLiteral("opaque.png"));
    QVERIFY(saveImageFile(path, "image/png", 1, 1, halfTransparent));
    QVERIFY(!QImage(path).hasAlphaChannel());

    int width = 0;
    int height = 0;
    QByteArray pixels;
    QVERIFY(loadImageFile(path, width, height, pixels));
    QCOMPARE(pixels.toHex(), QByteArray("102030ff"));
}

void TestOvImageFile::saveIsRefusedWithoutWritingAFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("mimeType");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QByteArray>("pixels");
    const QByteArray pixels = testPixels();
    QTest::newRow("unknown MIME type") << "a.img" << QByteArray("image/x-unknown") << 3 << 2 << pixels;
    // MIME types are matched exactly, so a known type in capitals is refused like an unknown one.
    QTest::newRow("MIME type in other case") << "b.png" << QByteArray("IMAGE/PNG") << 3 << 2 << pixels;
    QTest::newRow("no GIF encoder") << "c.gif" << QByteArray("image/gif") << 3 << 2 << pixels;
    QTest::newRow("empty MIME type") << "d.png" << QByteArray() << 3 << 2 << pixels;
    QTest::newRow("empty path") << "" << QByteArray("image/png") << 3 << 2 << pixels;
    // A 3 x 3 picture needs 36 bytes and the buffer has 24.
    QTest::newRow("buffer shorter than the picture")
        << "e.png" << QByteArray("image/png") << 3 << 3 << pixels;
    QTest::newRow("no width") << "f.png" << QByteArray("image/png") << 0 << 2 << pixels;
    QTest::newRow("negative height") << "g.png" << QByteArray("image/png") << 3 << -2 << pixels;
}

void TestOvImageFile::saveIsRefusedWithoutWritingAFile()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, mimeType);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QByteArray, pixels);
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    // A null array still gives a valid pointer from constData(), so nullptr is passed explicitly
    // to cover a missing MIME type.
    QVERIFY(!saveImageFile(path, mimeType.isNull() ? nullptr : mimeType.constData(), width, height, pixels));
    if (!path.isEmpty())
        QVERIFY(!QFile::exists(path));
    // Also catches a file written under some other name. PNG files are left out because other
    // tests put theirs in the same directory.
    QCOMPARE(QDir(dir.path())
                 .entryList(QStringList{QStringLiteral("*.img"), QStringLiteral("*.gif")}, QDir::Files),
             QStringList());
}

void TestOvImageFile::refusedSaveKeepsAnExistingFile()
{
    const QString path = dir.filePath(QStringLiteral("kept.png"));
    QVERIFY(saveImageFile(path, "image/png", 3, 2, testPixels()));
    // Read inside a lambda so that the file is closed again before the refused save.
    const QByteArray before = [&] {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // The GIF type is refused for want of an encoder; the file has to survive byte for byte, so it
    // must not be opened for writing before that is known.
    QVERIFY(!saveImageFile(path, "image/gif", 3, 2, testPixels()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestOvImageFile::loadIsRefused_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("create");
    QTest::newRow("empty path") << QString() << QByteArray() << false;
    QTest::newRow("missing file") << "missing.png" << QByteArray() << false;
    QTest::newRow("empty file") << "empty.png" << QByteArray() << true;
    QTest::newRow("text, not a picture") << "text.png" << QByteArray("not a picture at all") << true;
    // Fourteen bytes that begin like a PNG and end before any pixel data, so recognising the
    // format is not enough to load it.
    QTest::newRow("cut-off PNG") << "cut.png" << QByteArray::fromHex("89504e470d0a1a0a0000000d4948") << true;
}

void TestOvImageFile::loadIsRefused()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, create);
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    if (create)
        writeFile(path, content);
    // Filled with leftovers on purpose: a refused load has to reset all three outputs, not just
    // return false.
    int width = 7;
    int height = 7;
    QByteArray pixels("left over");
    QVERIFY(!loadImageFile(path, width, height, pixels));
    QCOMPARE(width, 0);
    QCOMPARE(height, 0);
    QVERIFY(pixels.isEmpty());
}

void TestOvImageFile::pictureTooLargeForThePixelBufferIsRefused()
{
    // One bit per pixel keeps the file and its decoding small; as blue, green, red, alpha bytes it
    // would take more than 2 GiB.
    const QString path = dir.filePath(QStringLiteral("huge.png"));
    {
        // At four bytes per pixel, 24000 x 24000 comes to 2,304,000,000 bytes, above the
        // 2,147,483,647 an int can hold; at one bit it is 72,000,000. The enclosing block frees
        // the picture before the load starts.
        QImage huge(24000, 24000, QImage::Format_Mono);
        QVERIFY(!huge.isNull());
        huge.fill(0);
        QVERIFY(huge.save(path, "png"));
    }
    int width = 7;
    int height = 7;
    QByteArray pixels("left over");
    QVERIFY(!loadImageFile(path, width, height, pixels));
    QCOMPARE(width, 0);
    QCOMPARE(height, 0);
    QVERIFY(pixels.isEmpty());
}

TAMARO_TEST_GUILESS_MAIN(TestOvImageFile)
#include "tst_ovimagefile.moc"

// The avatar crop area, mask and placeholder, the avatar editor through a fake account service, and the
// profile card, offscreen.

#include "avatarfixture.h"
#include "urlcatcher.h"

#include <edition.h>
#include <filechooser.h>
#include <ovedituserheadwidget.h>
#include <ovedituserprofilewidget.h>
#include <ovhomeavaterwidget.h>
#include <ovimageview.h>
#include <ovprofilewidget.h>

#include <QCryptographicHash>
#include <QDir>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {
// Samples the middle row, so x has to lie within the image. Red grows from left to right in the
// gradient pictures, so the value tells which part of the picture stands at x.
int redAt(const QImage &image, int x)
{
    return qRed(image.pixel(x, image.height() / 2));
}

// Hashes the UTF-8 bytes and returns lower-case hex, the form in which the tests expect the names
// of cached pictures and crop files.
QString md5Of(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}
} // namespace

// The functions come in three groups: the crop area alone, the editor built on it, and the profile
// card with its avatar button. Functions that need an account create their own FakeAvatarService,
// set its fields before or between calls, and emit updateProfileResult on it to play the server's
// answer. The folder m_files is shared for the whole run, so source pictures can be overwritten
// from row to row.
class TestOvAvatar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void fitSizes_data();
    void fitSizes();
    void oversizedPicturesAreRefused_data();
    void oversizedPicturesAreRefused();
    void zoomStepsLandOnTheLimits();
    void sliderZoom_data();
    void sliderZoom();
    void dragStopsAtTheFrameEdge();
    void goneFileRefitsThePictureShown();
    void zoomAfterTheFileIsGoneScalesThePictureShown();
    void onlyTheLeftButtonDragsAMovablePicture();
    void maskDarkensOnlyTheCorners();
    void placeholderReportsEveryPress();
    void editorModes_data();
    void editorModes();
    void cropFileNameAndEncoding_data();
    void cropFileNameAndEncoding();
    void uploadChoices_data();
    void uploadChoices();
    void uploadResults_data();
    void uploadResults();
    void emptyCropIsAnError();
    void nameAvatarZoomShowsTheToast();
    void titleCloseRunsOnce();
    void cardPhone_data();
    void cardPhone();
    void cardNameElidesWithBubble();
    void cardWidensForANewName_data();
    void cardWidensForANewName();
    void cardSwitches_data();
    void cardSwitches();
    void cardEntriesForEnterprises();
    void cardOpensOnlyWebAddresses();
    void outsidePressClosesTheCard();
    void buttonAppliesUploadsAfterTheEditorClosed();

private:
    QString writePicture(const QString &name, const QImage &image, const char *format);
    QTemporaryDir m_files;
};

void TestOvAvatar::initTestCase()
{
    QVERIFY(m_files.isValid());
}

// Returns an empty path when saving fails. An existing file of the same name is replaced, which
// lets the rows of a data-driven test reuse one name.
QString TestOvAvatar::writePicture(const QString &name, const QImage &image, const char *format)
{
    const QString path = m_files.filePath(name);
    if (!image.save(path, format))
        return QString();
    return path;
}

// The scale makes the shorter side fill the 310 frame and lets the longer side overhang. For 480 x
// 640 it is 310 / 480, so the height becomes 640 * 310 / 480 = 413.3, stored as 413. Small
// pictures grow by the same rule: 31 x 300 is scaled by ten to 310 x 3000.
void TestOvAvatar::fitSizes_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("fitted");
    QTest::newRow("wide") << QSize(1000, 500) << QSize(620, 310);
    QTest::newRow("tall") << QSize(480, 640) << QSize(310, 413);
    QTest::newRow("square") << QSize(77, 77) << QSize(310, 310);
    QTest::newRow("ten to one") << QSize(3100, 310) << QSize(3100, 310);
    QTest::newRow("small tall") << QSize(31, 300) << QSize(310, 3000);
}

void TestOvAvatar::fitSizes()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, fitted);
    QCOMPARE(OvEditUserProfileWidget::fittedSize(picture, QSize(310, 310)), fitted);
    // The largest row, 3100 x 310, has 961000 pixels, so the present rows all go on to load a real
    // file. That checks that the widget arrives at the same size as the static calculation.
    if (picture.width() * picture.height() < 4000000) {
        OvEditUserProfileWidget area;
        QVERIFY(area.setAvatarPath(writePicture(QStringLiteral("fit.png"),
                                                gradientPicture(picture.width(), picture.height()), "PNG")));
        QCOMPARE(area.imageSize(), fitted);
    }
}

// Each row breaks a limit: 1 x 2000 is far too thin, 1101 x 110 is one pixel over ten to one (3100
// x 310, exactly ten to one, is accepted in fitSizes), and 10001 x 5000 has a harmless ratio, so
// its side length is what counts.
void TestOvAvatar::oversizedPicturesAreRefused_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::newRow("thin strip") << QSize(1, 2000);
    QTest::newRow("over ten to one") << QSize(1101, 110);
    QTest::newRow("over the side limit") << QSize(10001, 5000);
}

void TestOvAvatar::oversizedPicturesAreRefused()
{
    QFETCH(QSize, picture);
    QVERIFY(!OvEditUserProfileWidget::isAcceptedPictureSize(picture));
    OvEditUserProfileWidget area;
    // A good picture goes in first, so that the refusal can be shown to leave it alone: 400 x 300
    // fits to 413 x 310, the size still expected after the refused load.
    QVERIFY(area.setAvatarPath(writePicture(QStringLiteral("ok.png"), gradientPicture(400, 300), "PNG")));
    // Created after the good load, so only a signal caused by the refused picture would be
    // counted.
    QSignalSpy changed(&area, &OvEditUserProfileWidget::sigImgFromRect);
    const QString path =
        writePicture(QStringLiteral("odd.png"), gradientPicture(picture.width(), picture.height()), "PNG");
    QVERIFY(!area.setAvatarPath(path));
    QCOMPARE(area.imageSize(), QSize(413, 310));
    QCOMPARE(changed.size(), 0);
    QVERIFY(!area.setAvatarPath(m_files.filePath(QStringLiteral("missing.png"))));
}

void TestOvAvatar::zoomStepsLandOnTheLimits()
{
    OvEditUserProfileWidget area;
    QVERIFY(area.setAvatarPath(writePicture(QStringLiteral("z.png"), gradientPicture(400, 400), "PNG")));
    QSignalSpy changed(&area, &OvEditUserProfileWidget::sigImgFromRect);
    // Zoom starts at its lower limit of 1.0, so this step changes nothing and must stay silent.
    area.zoomOut();
    QCOMPARE(changed.size(), 0);
    // Ten steps of 0.1 lead from 1.0 to 2.0, with one signal for each. QCOMPARE compares doubles
    // with a small tolerance, so rounding in the sum does not matter.
    for (int i = 0; i < 10; ++i)
        area.zoomIn();
    QCOMPARE(area.zoom(), 2.0);
    QCOMPARE(changed.size(), 10);
    // The upper limit is reached, so the eleventh step adds no signal.
    area.zoomIn();
    QCOMPARE(changed.size(), 10);
    area.zoomOut();
    // One step down from the limit gives 1.9, which shows that the refused eleventh step was not
    // remembered.
    QVERIFY(qAbs(area.zoom() - 1.9) < 1e-9);
}

// The ends of the slider range 0 to 100 stand for zoom 1.0 and 2.0. Values just outside, 101 and
// -1, are ignored, not clamped: zoom stays at 1.0 without a signal. The value 0 does send one
// although zoom was 1.0 already, unlike zoomOut() at the limit.
void TestOvAvatar::sliderZoom_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<int>("emitted");
    QTest::newRow("0") << 0.0 << 1.0 << 1;
    QTest::newRow("100") << 100.0 << 2.0 << 1;
    QTest::newRow("101") << 101.0 << 1.0 << 0;
    QTest::newRow("-1") << -1.0 << 1.0 << 0;
}

void TestOvAvatar::sliderZoom()
{
    QFETCH(double, value);
    QFETCH(double, zoom);
    QFETCH(int, emitted);
    OvEditUserProfileWidget area;
    QVERIFY(area.setAvatarPath(writePicture(QStringLiteral("s.png"), gradientPicture(300, 300), "PNG")));
    QSignalSpy changed(&area, &OvEditUserProfileWidget::sigImgFromRect);
    area.setZoom(value);
    QCOMPARE(area.zoom(), zoom);
    QCOMPARE(changed.size(), emitted);
}

void TestOvAvatar::dragStopsAtTheFrameEdge()
{
    OvEditUserProfileWidget area;
    // 1000 x 500 fits to 620 x 310: the picture may move 155 to either side.
    QVERIFY(area.setAvatarPath(writePicture(QStringLiteral("d.png"), gradientPicture(1000, 500), "PNG")));
    // Centred, the 620 wide picture hides 155 on the left, so the frame's left edge shows it a
    // quarter of the way along. This red value is the reference for the drag to the right.
    const int centreRed = redAt(area.grab().toImage(), 0);
    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QSignalSpy changed(&area, &OvEditUserProfileWidget::sigImgFromRect);
    // The event states the left button as held, as during a drag. It moves 300 to the right, from
    // 100 to 400, almost twice the 155 the picture may travel.
    QMouseEvent move(QEvent::MouseMove, QPointF(400, 100), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&area, &move);
    QCOMPARE(changed.size(), 1);
    const QImage right = area.grab().toImage();
    QCOMPARE(area.offset().x(), 155);
    // The picture's left edge stands on the frame's left edge.
    QVERIFY(redAt(right, 0) < 3);
    QVERIFY(redAt(right, 0) < centreRed);
    // From 400 to -600 is 1000 to the left, far past the other limit, so the offset must stop at
    // -155 and not follow the pointer.
    QMouseEvent back(QEvent::MouseMove, QPointF(-600, 100), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&area, &back);
    const QImage left = area.grab().toImage();
    QCOMPARE(area.offset().x(), -155);
    // The last frame column now shows the picture's right end, where red is close to its maximum.
    QVERIFY(redAt(left, 309) > 250);
    // The fitted height equals the frame's 310, so there is no room to move up or down.
    QCOMPARE(area.offset().y(), 0);
    QTest::mouseRelease(&area, Qt::LeftButton, Qt::NoModifier, QPoint(0, 100));
}

void TestOvAvatar::goneFileRefitsThePictureShown()
{
    OvEditUserProfileWidget area;
    const QString path = writePicture(QStringLiteral("gone.png"), gradientPicture(1000, 500), "PNG");
    QVERIFY(area.setAvatarPath(path));
    // Two steps take zoom to 1.2, so the later check for 1.0 proves that it was reset.
    area.zoomIn();
    area.zoomIn();
    area.grab();
    // Puts a fixed 310 x 310 picture over the loaded one. The failed reload below must drop it
    // again and return to the earlier picture.
    area.setDefaultPixmap(QPixmap::fromImage(gradientPicture(310, 310)));
    QVERIFY(QFile::remove(path));
    QSignalSpy changed(&area, &OvEditUserProfileWidget::sigImgFromRect);
    QVERIFY(!area.setAvatarPath(path));
    // The picture shown before is fitted to the frame again at zoom 1.0 and announced as the new crop.
    QCOMPARE(changed.size(), 1);
    QVERIFY(!area.hasFixedPicture());
    QCOMPARE(area.zoom(), 1.0);
    // The size tells which picture came back: the 1000 x 500 one fits to 620 x 310, while a refit
    // of the default picture would give 310 x 310.
    QCOMPARE(area.imageSize(), QSize(620, 310));
    const QImage shown = area.grab().toImage();
    QVERIFY(redAt(shown, 0) < redAt(shown, 309));
}

void TestOvAvatar::zoomAfterTheFileIsGoneScalesThePictureShown()
{
    OvEditUserProfileWidget area;
    const QString path = writePicture(QStringLiteral("zoomgone.png"), gradientPicture(310, 310), "PNG");
    QVERIFY(area.setAvatarPath(path));
    // With the file deleted, the zoom steps have to work from the picture already held in memory.
    QVERIFY(QFile::remove(path));
    QSignalSpy changed(&area, &OvEditUserProfileWidget::sigImgFromRect);
    for (int i = 0; i < 5; ++i)
        area.zoomIn();
    QCOMPARE(changed.size(), 5);
    // The zoomed picture is the one shown, grown: red rises from left to right without a seam.
    const QImage shown = area.grab().toImage();
    // Starts below any red value, so the first column passes and sets the level for the next.
    int previous = -1;
    for (int x = 0; x < shown.width(); x += 10) {
        QVERIFY2(redAt(shown, x) >= previous, qPrintable(QStringLiteral("seam at %1").arg(x)));
        previous = redAt(shown, x);
    }
    // Five steps give zoom 1.5, a 465 wide picture with 77.5 hidden on either side. Red is then
    // about 42 at the left edge and 212 at the right. At zoom 1.0 the edges would be near 0 and
    // 255, so these limits show that the picture really grew.
    QVERIFY(redAt(shown, 0) > 20);
    QVERIFY(redAt(shown, 309) < 235);
}

void TestOvAvatar::onlyTheLeftButtonDragsAMovablePicture()
{
    OvEditUserProfileWidget area;
    // This picture has 155 of room to either side, so an offset that stays at zero is due to the
    // right button, not to a lack of space.
    QVERIFY(area.setAvatarPath(writePicture(QStringLiteral("r.png"), gradientPicture(1000, 500), "PNG")));
    QTest::mousePress(&area, Qt::RightButton, Qt::NoModifier, QPoint(100, 100));
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 100), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&area, &move);
    area.grab();
    QCOMPARE(area.offset(), QPoint(0, 0));
    QTest::mouseRelease(&area, Qt::RightButton, Qt::NoModifier, QPoint(200, 100));

    // A picture set this way is fixed. The zoom step and the slider value 50 below would both
    // change the zoom of a loaded picture; here zoom stays at 1.0 and no signal is sent.
    area.setDefaultPixmap(QPixmap::fromImage(gradientPicture(310, 310)));
    QSignalSpy changed(&area, &OvEditUserProfileWidget::sigImgFromRect);
    QTest::mousePress(&area, Qt::LeftButton, Qt::NoModifier, QPoint(100, 100));
    QApplication::sendEvent(&area, &move);
    area.zoomIn();
    area.setZoom(50);
    area.grab();
    QCOMPARE(area.offset(), QPoint(0, 0));
    QCOMPARE(area.zoom(), 1.0);
    QCOMPARE(changed.size(), 0);
}

void TestOvAvatar::maskDarkensOnlyTheCorners()
{
    QWidget host;
    host.resize(310, 310);
    // On white, the mask's darkening can be read directly as a grey value.
    host.setStyleSheet(QStringLiteral("background: white;"));
    auto *mask = new OvEditUserProfileMaskWidget(&host);
    mask->resize(310, 310);
    const QImage image = host.grab().toImage();
    // The point (20, 20) is about 191 from the centre of the frame, well outside a circle of
    // radius 155 that touches its sides.
    const QColor corner = image.pixelColor(20, 20);
    const QColor centre = image.pixelColor(155, 155);
    // Between 100 and 160 the white below is dimmed but not covered, so the mask has to be partly
    // transparent there.
    QVERIFY2(corner.red() < 160 && corner.red() > 100, qPrintable(corner.name()));
    QCOMPARE(centre, QColor(Qt::white));
    // With this attribute mouse events go through to the widget underneath, so a mask laid over
    // the crop area does not block dragging.
    QVERIFY(mask->testAttribute(Qt::WA_TransparentForMouseEvents));
}

void TestOvAvatar::placeholderReportsEveryPress()
{
    OvHomeEditProfileAddWidget placeholder;
    QSignalSpy clicked(&placeholder, &OvHomeEditProfileAddWidget::sigClicked);
    // Presses without a release, one with each button: the signal has to come on the press itself
    // and does not depend on the button.
    QTest::mousePress(&placeholder, Qt::LeftButton);
    QTest::mousePress(&placeholder, Qt::RightButton);
    QCOMPARE(clicked.size(), 2);
    QCOMPARE(placeholder.findChild<QLabel *>(QStringLiteral("labelTips"))->text(),
             QStringLiteral("点击上传头像"));
    const QImage image = placeholder.grab().toImage();
    QVERIFY(image.pixelColor(155, 155).alpha() > 0);
}

// Mode 2 is a cached picture, 1 the name avatar and 0 neither. The cached picture wins whether or
// not name avatars are forbidden; without it, forbidden decides between 0 and 1. Mode 0 alone
// shows page 0 of the stack.
void TestOvAvatar::editorModes_data()
{
    QTest::addColumn<bool>("cached");
    QTest::addColumn<bool>("forbidden");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("page");
    QTest::newRow("cached picture") << true << false << 2 << 1;
    QTest::newRow("cached picture, no name avatars") << true << true << 2 << 1;
    QTest::newRow("name avatar") << false << false << 1 << 1;
    QTest::newRow("nothing to show") << false << true << 0 << 0;
}

void TestOvAvatar::editorModes()
{
    QFETCH(bool, cached);
    QFETCH(bool, forbidden);
    QFETCH(int, mode);
    QFETCH(int, page);
    FakeAvatarService service;
    service.forbidden = forbidden;
    // The row's name is part of the address, so each row gets a cache file of its own.
    service.picture =
        QStringLiteral("https://standin.velmora.invalid/avatars/a-%1.png").arg(QTest::currentDataTag());
    // The cache names a picture after the MD5 of its address. A file saved under that name counts
    // as cached, so the editor can show it without a download.
    const QString cachePath = QDir(imagesDir()).filePath(md5Of(service.picture));
    // A file left behind by an earlier run would turn an uncached row into a cached one.
    QFile::remove(cachePath);
    if (cached)
        QVERIFY(gradientPicture(200, 200).save(cachePath, "PNG"));
    OvEditUserHeadWidget editor(nullptr, &service);
    editor.resetZoom();
    QCOMPARE(editor.mode(), mode);
    QCOMPARE(editor.findChild<QStackedWidget *>(QStringLiteral("widget_stack"))->currentIndex(), page);
    // Saving and the slider need a real picture, mode 2, whereas uploading is possible in mode 1
    // as well. The name avatar is the fixed picture of the crop area.
    QCOMPARE(editor.findChild<QPushButton *>(QStringLiteral("btn_save"))->isEnabled(), mode == 2);
    QCOMPARE(editor.findChild<QPushButton *>(QStringLiteral("btn_upload"))->isEnabled(), mode != 0);
    QCOMPARE(editor.findChild<QSlider *>(QStringLiteral("zoomSlider"))->isEnabled(), mode == 2);
    QCOMPARE(editor.cropArea()->hasFixedPicture(), mode == 1);
    QCOMPARE(editor.size(), QSize(540, 524));
    QFile::remove(cachePath);
}

void TestOvAvatar::cropFileNameAndEncoding_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("written");
    QTest::newRow("jpeg source") << "JPEG" << QByteArray("jpeg");
    QTest::newRow("png source") << "PNG" << QByteArray("png");
}

void TestOvAvatar::cropFileNameAndEncoding()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, written);
    FakeAvatarService service;
    FakeFileChooser chooser;
    OvEditUserHeadWidget editor(nullptr, &service);
    const QString picture = writePicture(QStringLiteral("pick.") + format.toLower(),
                                         gradientPicture(800, 600), format.toLatin1().constData());
    // The answer the fake chooser gives when the upload button asks for a file, so no system
    // dialog opens.
    chooser.files = QStringList{picture};
    editor.on_btn_upload_clicked();
    QCOMPARE(editor.mode(), 2);
    const QString cropFile = editor.getProfilePath();
    // The name is the MD5 of the account followed by 600100 and has no suffix, which is why the
    // encoding is read from the file's content below.
    QCOMPARE(QFileInfo(cropFile).fileName(), md5Of(service.account + QStringLiteral("600100")));
    QCOMPARE(QFileInfo(cropFile).absolutePath(), QDir(profileDir()).absolutePath());
    QCOMPARE(QImageReader::imageFormat(cropFile), written);
    const QImage crop(cropFile);
    // The crop is stored in device pixels: 310 x 310 at a ratio of 1, and 620 x 620 at a ratio of
    // 2.
    QCOMPARE(crop.size(), QSize(310, 310) * editor.cropArea()->devicePixelRatioF());
    // Taken while the crop still exists; closing the editor has to remove the file and this folder
    // with it.
    const QString folder = QFileInfo(cropFile).absolutePath();
    editor.show();
    editor.close();
    QVERIFY(!QFileInfo::exists(cropFile));
    QVERIFY(!QFileInfo::exists(folder));
}

// A cancelled choice is not an error, though it leaves the name avatar, mode 1, like the three
// failures do. Only the JPEG row moves the editor to mode 2.
void TestOvAvatar::uploadChoices_data()
{
    QTest::addColumn<QString>("choice"); // "cancel", "missing", "undecodable", "bmp", "jpeg"
    QTest::addColumn<int>("errors");
    QTest::addColumn<int>("mode");
    QTest::newRow("cancel") << "cancel" << 0 << 1;
    QTest::newRow("missing file") << "missing" << 1 << 1;
    QTest::newRow("undecodable file") << "undecodable" << 1 << 1;
    QTest::newRow("bitmap") << "bmp" << 1 << 1;
    QTest::newRow("jpeg") << "jpeg" << 0 << 2;
}

void TestOvAvatar::uploadChoices()
{
    QFETCH(QString, choice);
    QFETCH(int, errors);
    QFETCH(int, mode);
    FakeAvatarService service;
    FakeFileChooser chooser;
    OvEditUserHeadWidget editor(nullptr, &service);
    editor.resetZoom();
    // Fixes the starting point: without it, a final mode of 1 would not show that the choice
    // changed nothing.
    QCOMPARE(editor.mode(), 1);
    QSignalSpy failed(&editor, &OvEditUserHeadWidget::onEditedUserPhotoError);
    QDir(m_files.path()).mkpath(QStringLiteral("pictures"));
    const QString folder = m_files.filePath(QStringLiteral("pictures"));
    QString file;
    if (choice == QLatin1String("missing")) {
        file = folder + QStringLiteral("/none.jpg");
    } else if (choice == QLatin1String("undecodable")) {
        file = folder + QStringLiteral("/broken.jpg");
        // Closed at the end of this branch by its destructor, so the text is on disk before the
        // editor tries to decode it.
        QFile broken(file);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    } else if (choice == QLatin1String("bmp")) {
        // A valid picture that can be decoded, but bmp is not in the chooser's filter of png, jpg
        // and jpeg. The editor has to refuse it even when the chooser hands it over.
        file = folder + QStringLiteral("/p.bmp");
        QVERIFY(gradientPicture(400, 300).save(file, "BMP"));
    } else if (choice == QLatin1String("jpeg")) {
        file = folder + QStringLiteral("/p.jpg");
        QVERIFY(gradientPicture(400, 300).save(file, "JPEG"));
    }
    if (!file.isEmpty())
        chooser.files = QStringList{file};
    // Clears the folder an earlier row may have stored, so the value read afterwards comes from
    // this row. The temporary QSettings writes its change when it is destroyed at the end of the
    // statement.
    QSettings(OvEditUserHeadWidget::lastFolderSettingsPath(), QSettings::IniFormat)
        .remove(QStringLiteral("OvLastFilePath"));
    editor.on_btn_upload_clicked();
    QCOMPARE(failed.size(), errors);
    QCOMPARE(editor.mode(), mode);
    QCOMPARE(chooser.requests.first().filter, QStringLiteral("Images (*.png *.jpg *.jpeg)"));
    const QString kept = QSettings(OvEditUserHeadWidget::lastFolderSettingsPath(), QSettings::IniFormat)
                             .value(QStringLiteral("OvLastFilePath"))
                             .toString();
    // The folder is remembered when the chosen file exists, even if its content or format is then
    // refused. Cancelling or naming a missing file leaves the entry empty.
    QCOMPARE(kept, choice == QLatin1String("jpeg") || choice == QLatin1String("undecodable") ||
                           choice == QLatin1String("bmp")
                       ? folder
                       : QString());
    QVERIFY(OvEditUserHeadWidget::lastFolderSettingsPath().startsWith(appDataRoot()));
}

// The editor reacts to kind 2. With another kind even code 0 must change nothing; with kind 2 a
// code of 0 is a success and 7003 an error.
void TestOvAvatar::uploadResults_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("accepted");
    QTest::addColumn<int>("errors");
    QTest::newRow("other kind") << 0 << 0 << 0 << 0;
    QTest::newRow("error") << 7003 << 2 << 0 << 1;
    QTest::newRow("success") << 0 << 2 << 1 << 0;
}

void TestOvAvatar::uploadResults()
{
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(int, accepted);
    QFETCH(int, errors);
    FakeAvatarService service;
    FakeFileChooser chooser;
    OvEditUserHeadWidget editor(nullptr, &service);
    chooser.files = QStringList{writePicture(QStringLiteral("up.png"), gradientPicture(500, 400), "PNG")};
    editor.on_btn_upload_clicked();
    // The editor must be visible first, since the test later reads from isVisible() whether the
    // answer closed it.
    editor.show();
    editor.on_btn_save_clicked();
    // Saving passes the path of the crop file to the service, not the picture that was chosen.
    QCOMPARE(service.uploads, QStringList{editor.getProfilePath()});
    // Both spies start after the save, so they count reactions to the service's answer alone.
    QSignalSpy done(&editor, &OvEditUserHeadWidget::sig_upload_user_photo_clicked);
    QSignalSpy failed(&editor, &OvEditUserHeadWidget::onEditedUserPhotoError);
    emit service.updateProfileResult(code, kind,
                                     QStringLiteral("https://standin.velmora.invalid/avatars/600100-1.png"));
    QCOMPARE(done.size(), accepted);
    QCOMPARE(failed.size(), errors);
    // Success closes the editor and stores the new address in the service. After an error or an
    // answer of another kind it stays open and the address stays empty.
    QCOMPARE(editor.isVisible(), accepted == 0);
    QCOMPARE(service.picture.isEmpty(), accepted == 0);
    // A closed editor no longer reacts.
    editor.close();
    // An error of the right kind, which an open editor would report. The count must stay as it
    // was.
    emit service.updateProfileResult(7003, 2, QString());
    QCOMPARE(failed.size(), errors);
}

void TestOvAvatar::emptyCropIsAnError()
{
    FakeAvatarService service;
    OvEditUserHeadWidget editor(nullptr, &service);
    // getProfilePath() names the crop file, and removing whatever lies there leaves the save with
    // nothing to send. It must end in one error, with no upload and no success signal.
    QFile::remove(editor.getProfilePath());
    QSignalSpy done(&editor, &OvEditUserHeadWidget::sig_upload_user_photo_clicked);
    QSignalSpy failed(&editor, &OvEditUserHeadWidget::onEditedUserPhotoError);
    editor.on_btn_save_clicked();
    QCOMPARE(done.size(), 0);
    QCOMPARE(failed.size(), 1);
    QVERIFY(service.uploads.isEmpty());
}

void TestOvAvatar::nameAvatarZoomShowsTheToast()
{
    FakeAvatarService service;
    OvEditUserHeadWidget editor(nullptr, &service);
    editor.resetZoom();
    QCOMPARE(editor.mode(), 1);
    editor.show();
    auto *zoomArea = editor.findChild<QWidget *>(QStringLiteral("widget_7"));
    auto *zoomIn = editor.findChild<QWidget *>(QStringLiteral("btn_max"));
    // geometry() is given in the parent's coordinates, so its centre is where btn_max lies inside
    // widget_7. The press goes to widget_7 itself, which has to answer for the button.
    QTest::mousePress(zoomArea, Qt::LeftButton, Qt::NoModifier, zoomIn->geometry().center());
    // The toast is recognised by its text among the labels below the editor, so changing that
    // wording means changing it here too.
    const QList<QLabel *> labels = editor.findChildren<QLabel *>();
    const bool toastShown = std::any_of(labels.begin(), labels.end(), [](QLabel *label) {
        return label->text() == QStringLiteral("默认头像不支持调整大小");
    });
    QVERIFY(toastShown);
    QCOMPARE(editor.cropArea()->zoom(), 1.0);
}

void TestOvAvatar::titleCloseRunsOnce()
{
    FakeAvatarService service;
    OvEditUserHeadWidget editor(nullptr, &service);
    editor.show();
    int hides = 0;
    // Counts how often the editor is hidden. Returning false lets each event continue to the
    // editor, so watching does not alter the closing.
    struct HideCounter : QObject
    {
        int *count;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Hide)
                ++*count;
            return false;
        }
    } counter;
    // The pointer has no initial value and must be set before the filter is installed.
    counter.count = &hides;
    editor.installEventFilter(&counter);
    // Closing is delayed, so the editor is still visible right after both clicks, and the second
    // one arrives while the first is pending.
    editor.on_btn_close_clicked();
    editor.on_btn_close_clicked();
    QVERIFY(editor.isVisible());
    QTRY_VERIFY(!editor.isVisible());
    // Leaves 150 ms for a second hide to turn up before the count is taken.
    QTest::qWait(150);
    QCOMPARE(hides, 1);
}

// Everything up to the first dash is dropped and later dashes stay, so 1-800-555 becomes 800-555.
// A number without a dash is shown unchanged.
void TestOvAvatar::cardPhone_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("shown");
    QTest::newRow("country code") << "86-13800000000"
                                  << "13800000000";
    QTest::newRow("no code") << "13800000000"
                             << "13800000000";
    QTest::newRow("two dashes") << "1-800-555"
                                << "800-555";
    QTest::newRow("empty") << ""
                           << "";
}

void TestOvAvatar::cardPhone()
{
    QFETCH(QString, phone);
    QFETCH(QString, shown);
    QCOMPARE(OvProfileWidget::phoneWithoutCountryCode(phone), shown);
    FakeAvatarService service;
    service.phone = phone;
    OvProfileWidget card(nullptr, &service);
    // The label is filled by the constructor already; updateUserInfo() has not been called.
    QCOMPARE(card.findChild<QLabel *>(QStringLiteral("lb_phone"))->text(), shown);
}

void TestOvAvatar::cardNameElidesWithBubble()
{
    FakeAvatarService service;
    service.enterpriseTitle = QStringLiteral("Velmora 演示企业");
    OvProfileWidget card(nullptr, &service);
    card.show();
    auto *name = card.findChild<QLabel *>(QStringLiteral("lb_name"));
    card.updateUserInfo();
    QCOMPARE(name->text(), QStringLiteral("演示用户"));
    // Sent straight to the label, so hovering does not depend on where the real pointer is. The
    // short name fits and must not open a bubble.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(name, &enter);
    QVERIFY(!card.bubbleWidget());
    QCOMPARE(card.findChild<QLabel *>(QStringLiteral("lb_companyname"))->text(),
             QStringLiteral("Velmora 演示企业"));

    // Sixty wide letters cannot fit the card, so the label has to end in U+2026, the ellipsis
    // character.
    service.name = QString(60, QLatin1Char('W'));
    card.updateUserInfo();
    QVERIFY(name->text().endsWith(QChar(0x2026)));
    QApplication::sendEvent(name, &enter);
    OvBubbleWidget *bubble = card.bubbleWidget();
    QVERIFY(bubble);
    // The bubble supplies what the label cuts off: it must contain the whole name.
    QVERIFY(bubble->textLabel()->text().contains(service.name));
    const QPoint at = name->mapToGlobal(QPoint(0, 0));
    // The bubble's left edge meets the label's right edge, and its middle is level with the
    // label's middle.
    QCOMPARE(bubble->pos(),
             QPoint(at.x() + name->width(), at.y() + name->height() / 2 - bubble->height() / 2));
}

void TestOvAvatar::cardWidensForANewName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("whole");
    QTest::newRow("a wider name") << QStringLiteral("DemoUserLonger") << true;
    QTest::newRow("too wide for any card") << QString(40, QLatin1Char('W')) << false;
}

// The card sizes itself to its contents (fixed-size layouts): a name wider than the one shown before
// widens the card instead of being cut to the old name's width.
void TestOvAvatar::cardWidensForANewName()
{
    QFETCH(QString, name);
    QFETCH(bool, whole);
    FakeAvatarService service;
    OvProfileWidget card(nullptr, &service);
    card.onCloudConfigChanged({{"showDownloadPhoneVersion", "false"}});
    card.updateUserInfo();
    card.show();
    QVERIFY(QTest::qWaitForWindowExposed(&card));
    service.name = name;
    // The name changes while the card is hidden, so the wider size has to be in place when it is
    // shown again.
    card.hide();
    card.updateUserInfo();
    card.show();
    auto *label = card.findChild<QLabel *>(QStringLiteral("lb_name"));
    // The label takes its width in the card's layout pass; the card's own new size comes with the window
    // system's answer a moment later.
    QTRY_VERIFY(label->width() >= label->sizeHint().width() &&
                label->mapTo(&card, QPoint(label->width(), 0)).x() <= card.width());
    // An elided label differs from the full name, so the row with forty letters expects false
    // here.
    QCOMPARE(label->text() == name, whole);
    // Growing has a limit: 266 is the widest the card may become, also for the name that is still
    // cut.
    QVERIFY(card.width() <= 266);
}

// Each hidden entry takes 35 off the card's height, 70 for both. An empty value hides the guide
// just as false does.
void TestOvAvatar::cardSwitches_data()
{
    QTest::addColumn<QString>("download");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<int>("less");
    QTest::newRow("both hidden") << "false"
                                 << "false" << 70;
    QTest::newRow("guide hidden") << "true"
                                  << "" << 35;
    QTest::newRow("both shown") << "true"
                                << "true" << 0;
}

void TestOvAvatar::cardSwitches()
{
    QFETCH(QString, download);
    QFETCH(QString, guide);
    QFETCH(int, less);
    FakeAvatarService service;
    OvProfileWidget card(nullptr, &service);
    const QMap<QString, QString> values{{"showDownloadPhoneVersion", download},
                                        {"showUserGuide", guide},
                                        {"showOwnedEnterprise", "true"},
                                        {"userGuideEntryTitle", "使用帮助"}};
    // The same values are applied three times: the height must follow from the current switches.
    // If each call took its share off again, the first row would lose 210 instead of 70.
    for (int i = 0; i < 3; ++i)
        card.onCloudConfigChanged(values);
    QCOMPARE(card.height(), card.cardHeight() - less);
    // isHidden() reads the entry's own state and works although this card is never shown, where
    // isVisible() would be false in every row.
    QCOMPARE(card.findChild<QPushButton *>(QStringLiteral("btn_profile_download"))->isHidden(),
             download != "true");
    QCOMPARE(card.findChild<QPushButton *>(QStringLiteral("btn_profile_guide"))->isHidden(), guide != "true");
    QCOMPARE(card.findChild<QPushButton *>(QStringLiteral("btn_profile_guide"))->text(),
             QStringLiteral("使用帮助"));
    // The constraint follows the switches as the cloud presenter holds them, none of which is "true" here.
    QCOMPARE(card.findChild<QVBoxLayout *>(QStringLiteral("verticalLayout_10"))->sizeConstraint(),
             QLayout::SetFixedSize);
    // An empty title is ignored and the one set before remains on the button.
    card.onCloudConfigChanged({{"userGuideEntryTitle", ""}});
    QCOMPARE(card.findChild<QPushButton *>(QStringLiteral("btn_profile_guide"))->text(),
             QStringLiteral("使用帮助"));
}

void TestOvAvatar::cardEntriesForEnterprises()
{
    FakeAvatarService personal;
    OvProfileWidget personalCard(nullptr, &personal);
    QVERIFY(!personalCard.findChild<QPushButton *>(QStringLiteral("btn_profile_create"))->isHidden());
    FakeAvatarService member;
    member.enterprise = true;
    OvProfileWidget memberCard(nullptr, &member);
    QVERIFY(memberCard.findChild<QPushButton *>(QStringLiteral("btn_profile_create"))->isHidden());
    // For a member of an enterprise the create entry is missing, and cardHeight() itself is 35
    // lower. In cardSwitches, by contrast, cardHeight() stays the reference and height() shrinks.
    QCOMPARE(memberCard.cardHeight(), personalCard.cardHeight() - 35);
    QCOMPARE(memberCard.findChild<QPushButton *>(QStringLiteral("btn_profile_account"))->isHidden(),
             isPrivateBuild());
}

void TestOvAvatar::cardOpensOnlyWebAddresses()
{
    // Catches the addresses handed to the desktop under these three schemes, so no browser opens.
    // Including file means that a local address would show up in the list as well.
    UrlCatcher handler({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")});
    FakeAvatarService service;
    OvProfileWidget card(nullptr, &service);
    // No cloud configuration has been applied, so the guide button falls back on the built-in
    // address.
    card.on_btn_profile_guide_clicked();
    card.on_btn_profile_download_clicked();
    QCOMPARE(handler.opened,
             (QList<QUrl>{OvProfileWidget::builtInGuideUrl(), OvProfileWidget::downloadPageUrl()}));
    QCOMPARE(OvProfileWidget::builtInGuideUrl().fragment(), QStringLiteral("MAC-client"));
    QCOMPARE(OvProfileWidget::downloadPageUrl().path(), QStringLiteral("/download"));
}

void TestOvAvatar::outsidePressClosesTheCard()
{
    FakeAvatarService service;
    QWidget window;
    window.resize(900, 600);
    auto *inner = new QWidget(&window);
    auto *bar = new QWidget(inner);
    bar->setGeometry(0, 0, 72, 600);
    auto *avatar = new OvHomeAvaterWidget(bar, &service);
    avatar->setFixedSize(44, 44);
    auto *other = new QPushButton(QStringLiteral("other"), &window);
    other->setGeometry(500, 500, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    OvProfileWidget *card = avatar->profileCard();
    // The card belongs to the top-level window and not to the bar, whose 72 pixels of width would
    // clip it.
    QCOMPARE(card->parentWidget(), &window);
    auto *button = avatar->findChild<QPushButton *>(QStringLiteral("avatarButton"));
    button->click();
    QVERIFY(card->isVisible());
    // Two pixels to the right of the 72 wide bar and 30 below its top.
    QCOMPARE(card->pos(), QPoint(bar->x() + 72 + 2, bar->y() + 30));
    QSignalSpy otherClicked(other, &QPushButton::clicked);
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(!card->isVisible());
    // The press that closes the card is used up by doing so: the button under it must not get a
    // click.
    QCOMPARE(otherClicked.size(), 0);
    button->click();
    QSignalSpy account(avatar, &OvHomeAvaterWidget::onAccountClicked);
    auto *entry = card->findChild<QPushButton *>(QStringLiteral("btn_profile_account"));
    QTest::mouseMove(entry);
    // A click on an entry inside the card does both: it reports the choice through the avatar
    // widget and closes the card.
    QTest::mouseClick(entry, Qt::LeftButton);
    QCOMPARE(account.size(), 1);
    QVERIFY(!card->isVisible());
}

void TestOvAvatar::buttonAppliesUploadsAfterTheEditorClosed()
{
    FakeAvatarService service;
    QWidget bar;
    OvHomeAvaterWidget avatar(&bar, &service);
    // No editor exists here. The avatar widget listens to the service itself, stores the new
    // address and shows it, so an answer that comes after the editor has closed is not lost.
    emit service.updateProfileResult(0, 2,
                                     QStringLiteral("https://standin.velmora.invalid/avatars/600100-9.png"));
    QCOMPARE(service.picture, QStringLiteral("https://standin.velmora.invalid/avatars/600100-9.png"));
    QCOMPARE(avatar.pictureView()->imageUrl(), service.picture);
    // A failed upload must leave the picture alone, even though this answer carries an address.
    emit service.updateProfileResult(7003, 2, QStringLiteral("https://x.invalid/y.png"));
    QCOMPARE(avatar.pictureView()->imageUrl(),
             QStringLiteral("https://standin.velmora.invalid/avatars/600100-9.png"));
}

TAMARO_TEST_MAIN(TestOvAvatar)
#include "tst_ovavatar.moc"

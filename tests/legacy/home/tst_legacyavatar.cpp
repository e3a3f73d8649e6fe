// The older avatar button, profile card, editor and crop area through a fake account service: the crop
// from painted pixels of gradient pictures, the zoom steps, the drag clamp, the editor's file, upload and
// results (also after a close), the card's texts, switches and entries, and the button's card handling.

#include "avatarfixture.h"
#include "cloudvalues.h"
#include "testenvironment.h"
#include "urlcatcher.h"

#include <edituserheadwidget.h>
#include <edituserprofilewidget.h>
#include <homeavaterwidget.h>
#include <profilewidget.h>

#include <edition.h>
#include <filechooser.h>
#include <ovedituserheadwidget.h>
#include <ovimageview.h>
#include <ovprofilewidget.h>
#include <ovthemeconfig.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// A vertical gradient from black to blue, so that a pixel's blue value tells its row.
QImage verticalGradient(int width, int height)
{
    // The constructor leaves the pixels uninitialised, so the loops below have to set each one.
    QImage image(width, height, QImage::Format_RGB32);
    // Blue grows as y * 255 / (height - 1) in integer arithmetic: in 540 rows, row 85 gives 85 *
    // 255 / 539 = 40 and the last row gives 255. A height of 1 takes the 0 branch and so avoids a
    // division by zero.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb(0, 0, height > 1 ? y * 255 / (height - 1) : 0));
    return image;
}
} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the rows for the slot of
// the same name, which then runs once per row. The tests share only the temporary folder and the
// profile folder. Each test builds its own fake service before the widgets that use it, so the
// service is destroyed after them.
class TestLegacyAvatar : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // Runs after each test and after each data row, so a saved square from one row cannot satisfy
    // or spoil a file check in the next.
    void cleanup();
    void cropFits_data();
    void cropFits();
    void cropShowsTheCentreAndClampsTheDrag();
    void highPictureMovesOnlyUpAndDown();
    void dragStepCountsOncePerMove();
    void zoomSteps();
    void sliderZoom_data();
    void sliderZoom();
    void badFilesKeepThePicture_data();
    void badFilesKeepThePicture();
    void editorForm();
    void editorStartsFromTheCachedPicture();
    void saveWritesTheSquareAndUploadsIt();
    void uploadResults_data();
    void uploadResults();
    void closingDuringAnUploadKeepsItsFile();
    void closingRemovesTheProfileFolder();
    void chooserAnswers_data();
    void chooserAnswers();
    void cardTexts_data();
    void cardTexts();
    void cardSwitches_data();
    void cardSwitches();
    void cardForEnterprises();
    void cardEntries();
    void buttonTogglesTheCardAndOutsidePressesCloseIt();
    void buttonOpensOneEditor();

private:
    // Returns the full path of the written file, or an empty string if saving failed. Callers pass
    // the result straight on, so a failed write shows up as a wrong size or colour in their later
    // checks.
    QString writePicture(const QString &name, const QImage &image, const char *format = "PNG");
    // grab() renders the widget even if it was never shown, which lets the crop tests work without
    // a window.
    static QImage painted(EditUserProfileWidget &crop) { return crop.grab().toImage(); }
    // Samples the middle row. The gradient pictures get redder from left to right, so the value
    // tells which picture column is painted at x.
    static int redAt(const QImage &image, int x) { return qRed(image.pixel(x, image.height() / 2)); }
    // A left-button drag from one point through the others, as the mouse sends it.
    static void drag(QWidget &widget, QPoint from, const QList<QPoint> &through, bool release = true)
    {
        // sendEvent delivers at once and does not take ownership, so events on the stack are fine
        // and the widget's state can be checked as soon as drag() returns.
        QMouseEvent press(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &press);
        for (const QPoint &at : through) {
            // A move carries no button of its own; the held left button appears only in the
            // buttons state, as in real mouse moves.
            QMouseEvent move(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&widget, &move);
        }
        // With release set to false the drag stays open, so a test can look at the widget while
        // the button is still down.
        if (!release)
            return;
        // The release happens at the last point, so the list of points must not be empty.
        QMouseEvent up(QEvent::MouseButtonRelease, through.last(), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QCoreApplication::sendEvent(&widget, &up);
    }
    // Holds the pictures and garbage files the tests write, and is deleted with the test object.
    // Rows of one test may reuse a file name, since each row writes its file again before loading
    // it.
    QTemporaryDir files;
};

void TestLegacyAvatar::initTestCase()
{
    // The home is switched before the theme singleton is first requested, so anything it looks up
    // there on creation comes from the temporary home.
    useTemporaryHome();
    // A failure here makes Qt Test skip all the test functions, which would otherwise fail one by
    // one for want of a folder.
    QVERIFY(files.isValid());
    OvThemeConfig::instance();
}

void TestLegacyAvatar::cleanup()
{
    // Succeeds also when the folder does not exist, so tests that never save need no special case.
    QDir(profileDir()).removeRecursively();
}

QString TestLegacyAvatar::writePicture(const QString &name, const QImage &image, const char *format)
{
    const QString path = files.filePath(name);
    return image.save(path, format) ? path : QString();
}

void TestLegacyAvatar::cropFits_data()
{
    // The shorter side is brought to 270 and the other follows in proportion: 400x200 is scaled by
    // 1.35 to 540x270, and 100x300 by 2.7 to 270x810. Small pictures are enlarged too, as 33x33
    // shows.
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<QSize>("fitted");
    QTest::newRow("wide") << QSize(400, 200) << QSize(540, 270);
    QTest::newRow("high") << QSize(100, 300) << QSize(270, 810);
    QTest::newRow("square") << QSize(33, 33) << QSize(270, 270);
    // 1000 * 270 / 333 is 810.81, so the expected 810 demands that the fraction is cut off;
    // rounding would give 811.
    QTest::newRow("single precision") << QSize(1000, 333) << QSize(810, 270);
}

void TestLegacyAvatar::cropFits()
{
    QFETCH(QSize, picture);
    QFETCH(QSize, fitted);
    EditUserProfileWidget crop;
    QCOMPARE(crop.size(), QSize(270, 270));
    // The spy must exist before the load, because it counts only signals sent after its creation.
    // One load has to announce itself exactly once.
    QSignalSpy changed(&crop, &EditUserProfileWidget::sigImgFromRect);
    crop.setImagePath(
        writePicture(QStringLiteral("fit.png"), gradientPicture(picture.width(), picture.height())));
    QCOMPARE(crop.baseSize(), fitted);
    // Scale 1.0 means the fitted size, not the picture's own pixels, so it is the same for all
    // rows.
    QCOMPARE(crop.scale(), 1.0);
    QCOMPARE(changed.size(), 1);
}

// A wide gradient shows its middle; a drag past the edge stops where the picture's edge meets the square's.
void TestLegacyAvatar::cropShowsTheCentreAndClampsTheDrag()
{
    EditUserProfileWidget crop;
    // 540x270 already has the fitted size, so picture columns and widget pixels match one to one.
    crop.setImagePath(writePicture(QStringLiteral("wide.png"), gradientPicture(540, 270)));
    QImage shown = painted(crop);
    // Centred, the square covers columns 135 to 404, whose red values are 63 and 191. The
    // tolerance of 2 leaves room for rounding while painting.
    QVERIFY(qAbs(redAt(shown, 0) - 135 * 255 / 539) <= 2);
    QVERIFY(qAbs(redAt(shown, 269) - 404 * 255 / 539) <= 2);
    // The first move asks for -190, but only (540 - 270) / 2 = 135 pixels hide on each side, so
    // the offset stops at -135. The second move goes further the same way and must change nothing.
    drag(crop, QPoint(200, 135), {QPoint(10, 135), QPoint(0, 135)});
    QCOMPARE(crop.offset(), QPoint(-135, 0));
    shown = painted(crop);
    // The square now covers columns 270 to 539, so its right edge shows the full 255 and its left
    // edge 127.
    QVERIFY(qAbs(redAt(shown, 269) - 255) <= 2);
    QVERIFY(qAbs(redAt(shown, 0) - 270 * 255 / 539) <= 2);
    // Starting at -135, a drag of 300 would end at 165 and is held at 135. The 100 pixels down
    // have no effect, since the fitted height leaves nothing hidden above or below.
    drag(crop, QPoint(0, 0), {QPoint(300, 0), QPoint(300, 100)});
    QCOMPARE(crop.offset(), QPoint(135, 0));
    QVERIFY(redAt(painted(crop), 0) <= 2);
}

void TestLegacyAvatar::highPictureMovesOnlyUpAndDown()
{
    EditUserProfileWidget crop;
    crop.setImagePath(writePicture(QStringLiteral("high.png"), verticalGradient(270, 540)));
    // The drag goes 100 right and 50 down. The width fits exactly, so the horizontal part is
    // dropped, while 50 lies within the vertical limit of 135 and is kept whole.
    drag(crop, QPoint(100, 100), {QPoint(200, 150)});
    QCOMPARE(crop.offset(), QPoint(0, 50));
    const QImage shown = painted(crop);
    // Centred, the top row of the square would be picture row 135; moved down by 50 it is row 85,
    // with a blue value of 40.
    QVERIFY(qAbs(qBlue(shown.pixel(135, 0)) - 85 * 255 / 539) <= 2);
}

// Grabs and repaints between moves do not move the picture further.
void TestLegacyAvatar::dragStepCountsOncePerMove()
{
    EditUserProfileWidget crop;
    crop.setImagePath(writePicture(QStringLiteral("drag.png"), gradientPicture(540, 270)));
    // The button stays down, so the grabs below repaint in the middle of a drag. If painting
    // applied the last step again, the offset would grow beyond 10.
    drag(crop, QPoint(100, 100), {QPoint(110, 100)}, false);
    for (int i = 0; i < 3; ++i)
        painted(crop);
    QCOMPARE(crop.offset(), QPoint(10, 0));
    // The release is at the point of the last move, so it must add nothing to the offset either.
    QMouseEvent up(QEvent::MouseButtonRelease, QPoint(110, 100), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QCoreApplication::sendEvent(&crop, &up);
    painted(crop);
    QCOMPARE(crop.offset(), QPoint(10, 0));
}

void TestLegacyAvatar::zoomSteps()
{
    FakeAvatarService service;
    EditUserHeadWidget editor(nullptr, &service);
    editor.setAvatarPath(writePicture(QStringLiteral("zoom.png"), gradientPicture(300, 300)));
    auto *slider = editor.findChild<QSlider *>(QStringLiteral("zoomSlider"));
    // Ten clicks lead from 1.0 to the upper limit of 2.0, so each is worth 0.1. The slider has to
    // follow the buttons, with 0 to 100 standing for 1.0 to 2.0.
    for (int step = 1; step <= 10; ++step)
        editor.on_btn_max_clicked();
    QCOMPARE(editor.cropArea()->scale(), 2.0);
    QCOMPARE(slider->value(), 100);
    // An eleventh click at the limit must leave the scale alone.
    editor.on_btn_max_clicked();
    QCOMPARE(editor.cropArea()->scale(), 2.0);
    editor.on_btn_min_clicked();
    // The expected value is 89, not 90: in floating point 1.9 - 1.0 comes out just under 0.9, and
    // the percentage is cut to a whole number. A change to rounding would alter this result.
    QCOMPARE(slider->value(), 89);
    // Nine clicks cover the way from 1.9 to 1.0; the others press against the lower limit.
    for (int step = 0; step < 12; ++step)
        editor.on_btn_min_clicked();
    QCOMPARE(editor.cropArea()->scale(), 1.0);
    QCOMPARE(slider->value(), 0);
    // At 2.0 the square shows the middle half of the gradient.
    editor.cropArea()->setZoomPercent(100);
    // The 300 columns are drawn 540 wide, so the 270 pixels of the square cover columns 75 to 224.
    // Their red values are 75 * 255 / 299, close to 64, and 224 * 255 / 299, close to 191.
    const QImage shown = painted(*editor.cropArea());
    QVERIFY(qAbs(redAt(shown, 0) - 64) <= 3);
    QVERIFY(qAbs(redAt(shown, 269) - 191) <= 3);
}

void TestLegacyAvatar::sliderZoom_data()
{
    QTest::addColumn<double>("percent");
    QTest::addColumn<double>("scale");
    // Inside 0 to 100 the scale is 1 + percent / 100, so 50 gives 1.5.
    QTest::newRow("half") << 50.0 << 1.5;
    QTest::newRow("full") << 100.0 << 2.0;
    // A percentage out of range is not clamped to the nearest limit: 101 leaves the freshly loaded
    // picture at 1.0 instead of taking it to 2.0.
    QTest::newRow("beyond") << 101.0 << 1.0;
    QTest::newRow("below") << -1.0 << 1.0;
}

void TestLegacyAvatar::sliderZoom()
{
    QFETCH(double, percent);
    QFETCH(double, scale);
    EditUserProfileWidget crop;
    crop.setImagePath(writePicture(QStringLiteral("slider.png"), gradientPicture(300, 300)));
    crop.setZoomPercent(percent);
    QCOMPARE(crop.scale(), scale);
}

void TestLegacyAvatar::badFilesKeepThePicture_data()
{
    QTest::addColumn<QString>("path");
    // This path is used as it stands. The words in the next two rows are only markers, which the
    // test replaces with the path of a file it writes itself.
    QTest::newRow("missing") << QStringLiteral("/nonexistent/a.png");
    QTest::newRow("undecodable") << QStringLiteral("garbage");
    QTest::newRow("oversized") << QStringLiteral("oversized");
}

void TestLegacyAvatar::badFilesKeepThePicture()
{
    QFETCH(QString, path);
    if (path == QLatin1String("garbage")) {
        path = files.filePath(QStringLiteral("garbage.png"));
        // The file object lives only in this block, so its destructor has flushed and closed the
        // file before the crop area reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("not a picture");
    } else if (path == QLatin1String("oversized")) {
        // This one is a valid PNG, so the refusal has to come from its dimensions and not from
        // decoding.
        path = writePicture(QStringLiteral("oversized.png"), gradientPicture(2000, 100));
    }
    EditUserProfileWidget crop;
    // The good picture is loaded first and is wider than the square, so keeping it can be told
    // apart from falling back to a square placeholder.
    crop.setImagePath(writePicture(QStringLiteral("kept.png"), gradientPicture(540, 270)));
    // The loader is called directly for its return value; the setImagePath call after it then
    // checks that the same failure leaves size and pixels alone.
    QVERIFY(!crop._loadAvatarPixmap(path));
    crop.setImagePath(path);
    QCOMPARE(crop.baseSize(), QSize(540, 270));
    QVERIFY(qAbs(redAt(painted(crop), 0) - 63) <= 2);
}

void TestLegacyAvatar::editorForm()
{
    FakeAvatarService service;
    EditUserHeadWidget editor(nullptr, &service);
    QCOMPARE(editor.size(), QSize(420, 424));
    QCOMPARE(editor.cropArea()->size(), QSize(270, 270));
    QCOMPARE(editor.findChild<QLabel *>(QStringLiteral("label_tips"))->text(),
             QStringLiteral("仅支持jpg/jpeg/png格式的图片"));
    QCOMPARE(editor.findChild<QSlider *>(QStringLiteral("zoomSlider"))->maximum(), 100);
    // The account changes after the editor was built, so the expected path holds only if the file
    // name is worked out anew on each call.
    service.enterprise = true;
    QCOMPARE(editor.getProfilePath(),
             profileDir() + QDir::separator() +
                 OvEditUserHeadWidget::pictureFileName(QStringLiteral("ENT-VELMORA-DEMO600100")));
    // The folder must exist once the path has been handed out, because writing an image does not
    // create folders.
    QVERIFY(QFileInfo(profileDir()).isDir());
}

// Without a cached picture the crop shows the placeholder; with one, that picture.
void TestLegacyAvatar::editorStartsFromTheCachedPicture()
{
    FakeAvatarService service;
    EditUserHeadWidget editor(nullptr, &service);
    // The service has no picture address yet, so this is the placeholder, filling the square
    // exactly.
    QCOMPARE(editor.cropArea()->baseSize(), QSize(270, 270));
    service.picture = QStringLiteral("https://standin.velmora.invalid/avatars/600100-1.png");
    // The cached picture is found by a file name derived from its address. The folder is made
    // first, as save() would fail without it.
    QDir().mkpath(imagesDir());
    QVERIFY(gradientPicture(200, 100).save(
        QDir(imagesDir()).filePath(OvEditUserHeadWidget::pictureFileName(service.picture)), "PNG"));
    // Setting the address on the service sends no signal here, so the editor is told to look
    // again. The 200x100 picture then fits as 540x270.
    editor.resetToAccountAvatar();
    QCOMPARE(editor.cropArea()->baseSize(), QSize(540, 270));
}

void TestLegacyAvatar::saveWritesTheSquareAndUploadsIt()
{
    FakeAvatarService service;
    EditUserHeadWidget editor(nullptr, &service);
    editor.setAvatarPath(writePicture(QStringLiteral("save.png"), gradientPicture(540, 270)));
    const QString profile = editor.getProfilePath();
    // Asking for the path must not create the file, and neither may the zooming below; only saving
    // writes it.
    QVERIFY(!QFileInfo::exists(profile));
    for (int step = 0; step < 10; ++step)
        editor.on_btn_max_clicked();
    QVERIFY(!QFileInfo::exists(profile));
    auto *save = editor.findChild<QPushButton *>(QStringLiteral("btn_save"));
    save->click();
    QCOMPARE(service.uploads, QStringList{profile});
    const QImage written(profile);
    QCOMPARE(written.size(), QSize(270, 270));
    // At scale 2.0 the picture is 1080 wide and the centred square starts at column 405, so the
    // left edge should be near 405 * 255 / 1079 = 95. This shows that the zoomed view is saved,
    // not the whole picture.
    QVERIFY(qAbs(redAt(written, 0) - 405 * 255 / 1079) <= 3);
    // No answer has arrived yet, so the upload is still pending. The disabled button ignores the
    // second click, which keeps it from starting another upload.
    QVERIFY(!save->isEnabled());
    save->click();
    QCOMPARE(service.uploads.size(), 1);
}

void TestLegacyAvatar::uploadResults_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("error");
    const QString url = QStringLiteral("https://standin.velmora.invalid/avatars/600100-2.png");
    // Kind 2 is the answer to a picture upload. It counts as accepted only with code 0 and a
    // non-empty address, so the third row is an error despite its code.
    QTest::newRow("accepted") << 0 << 2 << url << true << false;
    QTest::newRow("refused") << 7003 << 2 << QString() << false << true;
    QTest::newRow("no address") << 0 << 2 << QString() << false << true;
    // Another kind of profile change is neither success nor error: the editor stays open and goes
    // on waiting for its own answer.
    QTest::newRow("a name change") << 0 << 0 << QStringLiteral("x") << false << false;
}

void TestLegacyAvatar::uploadResults()
{
    QFETCH(int, code);
    QFETCH(int, kind);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    QFETCH(bool, error);
    FakeAvatarService service;
    EditUserHeadWidget editor(nullptr, &service);
    QSignalSpy uploaded(&editor, &EditUserHeadWidget::sig_upload_user_photo_clicked);
    QSignalSpy failed(&editor, &EditUserHeadWidget::onEditedUserPhotoError);
    editor.show();
    // Nothing has been saved yet, so this picture result belongs to someone else and the editor
    // must ignore it.
    emit service.updateProfileResult(0, 2, QStringLiteral("https://other.invalid/a.png"));
    QVERIFY(uploaded.isEmpty());
    editor.on_btn_save_clicked();
    emit service.updateProfileResult(code, kind, value);
    QCOMPARE(uploaded.size(), accepted ? 1 : 0);
    QCOMPARE(failed.size(), error ? 1 : 0);
    QCOMPARE(editor.isVisible(), !accepted);
    // The new address reaches the account service only on success; otherwise the service keeps its
    // empty one.
    QCOMPARE(service.picture, accepted ? value : QString());
    // Both success and error end the wait, so only the unrelated answer leaves the upload pending.
    QCOMPARE(editor.isUploadPending(), !accepted && !error);
}

// The upload reads the file after the close; the answer still counts and then the file goes.
void TestLegacyAvatar::closingDuringAnUploadKeepsItsFile()
{
    FakeAvatarService service;
    EditUserHeadWidget editor(nullptr, &service);
    QSignalSpy uploaded(&editor, &EditUserHeadWidget::sig_upload_user_photo_clicked);
    editor.show();
    editor.on_btn_save_clicked();
    const QString profile = editor.getProfilePath();
    // Closing only hides the editor. It lives on the stack here and still has to receive the
    // answer, so it must not delete itself on close.
    editor.close();
    QVERIFY(QFileInfo::exists(profile));
    emit service.updateProfileResult(0, 2,
                                     QStringLiteral("https://standin.velmora.invalid/avatars/600100-3.png"));
    QCOMPARE(uploaded.size(), 1);
    QCOMPARE(service.picture, QStringLiteral("https://standin.velmora.invalid/avatars/600100-3.png"));
    // The clean-up that close put off happens once the answer is in, so the file does not stay
    // behind.
    QVERIFY(!QFileInfo::exists(profile));
}

void TestLegacyAvatar::closingRemovesTheProfileFolder()
{
    FakeAvatarService service;
    EditUserHeadWidget editor(nullptr, &service);
    editor.show();
    editor.on_btn_save_clicked();
    // The refusal ends the upload but leaves the editor open and its file in place, so the removal
    // below can be put down to the cancel button.
    emit service.updateProfileResult(7003, 2, QString());
    const QString profile = editor.getProfilePath();
    QVERIFY(QFileInfo::exists(profile));
    editor.findChild<QPushButton *>(QStringLiteral("btn_cancel"))->click();
    QVERIFY(!editor.isVisible());
    QVERIFY(!QFileInfo::exists(profile));
    // With no upload pending, a late success must not change the account's picture.
    emit service.updateProfileResult(0, 2, QStringLiteral("https://late.invalid/a.png"));
    QVERIFY(service.picture.isEmpty());
}

void TestLegacyAvatar::chooserAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("error");
    QTest::addColumn<bool>("loaded");
    // An empty answer means the user cancelled, which is neither an error nor a load.
    QTest::newRow("cancelled") << QString() << false << false;
    QTest::newRow("missing") << QStringLiteral("/nonexistent/dir/a.png") << true << false;
    QTest::newRow("undecodable") << QStringLiteral("garbage") << true << false;
    QTest::newRow("a picture") << QStringLiteral("picture") << false << true;
}

void TestLegacyAvatar::chooserAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, error);
    QFETCH(bool, loaded);
    if (answer == QLatin1String("garbage")) {
        answer = files.filePath(QStringLiteral("chosen-garbage.png"));
        QFile file(answer);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("nope");
    } else if (answer == QLatin1String("picture")) {
        // Written as JPEG, so that the format of the uploaded square can be checked further down.
        answer = writePicture(QStringLiteral("chosen.jpg"), gradientPicture(400, 200), "JPEG");
    }
    FakeAvatarService service;
    EditUserHeadWidget editor(nullptr, &service);
    QSignalSpy failed(&editor, &EditUserHeadWidget::onEditedUserPhotoError);
    // The chooser is never handed to the editor, so it has to exist before the click to be the one
    // that answers.
    FakeFileChooser chooser;
    chooser.file = answer;
    editor.on_btn_upload_clicked();
    QCOMPARE(chooser.requests.size(), 1);
    QCOMPARE(chooser.requests.first().title, QStringLiteral("Open Image"));
    QCOMPARE(chooser.requests.first().filter, QStringLiteral("Images (*.png *.xpm *.bmp *.jpg *.jpeg)"));
    QCOMPARE(failed.size(), error ? 1 : 0);
    // 400x200 fits as 540x270; in the other rows the placeholder has to remain.
    QCOMPARE(editor.cropArea()->baseSize(), loaded ? QSize(540, 270) : QSize(270, 270));
    const QSettings settings(OvEditUserHeadWidget::lastFolderSettingsPath(), QSettings::IniFormat);
    if (loaded) {
        // The folder of the chosen file is remembered in an INI file of its own, and is checked
        // here only for a picture that loaded.
        QCOMPARE(settings.value(QStringLiteral("OvLastFilePath")).toString(), files.path());
        editor.on_btn_save_clicked();
        // imageFormat looks at the file's content, not its suffix. If nothing was uploaded,
        // value(0) gives an empty path and the comparison fails instead of reading past the end.
        QCOMPARE(QImageReader::imageFormat(service.uploads.value(0)), QByteArray("jpeg"));
    }
    // The settings must not land in the working folder, whatever the chooser answered.
    QVERIFY(!QFileInfo::exists(QDir::current().filePath(QStringLiteral("OvSetting.ini"))));
}

void TestLegacyAvatar::cardTexts_data()
{
    QTest::addColumn<QString>("phone");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("enterprise");
    QTest::addColumn<QString>("company");
    // The number is shown from after the first hyphen, so +1-555-0100 keeps its second one as
    // 555-0100, and a number without a hyphen is shown whole. An empty enterprise title gives the
    // fallback text.
    QTest::newRow("country code") << QStringLiteral("+86-13800000000") << QStringLiteral("13800000000")
                                  << QString() << QStringLiteral("无企业归属");
    QTest::newRow("two hyphens") << QStringLiteral("+1-555-0100") << QStringLiteral("555-0100")
                                 << QStringLiteral("Velmora") << QStringLiteral("Velmora");
    QTest::newRow("no hyphen") << QStringLiteral("13800000000") << QStringLiteral("13800000000") << QString()
                               << QStringLiteral("无企业归属");
}

void TestLegacyAvatar::cardTexts()
{
    QFETCH(QString, phone);
    QFETCH(QString, shown);
    QFETCH(QString, enterprise);
    QFETCH(QString, company);
    FakeAvatarService service;
    service.phone = phone;
    service.enterpriseTitle = enterprise;
    ProfileWidget card(nullptr, &service);
    QCOMPARE(card.size(), QSize(250, 234));
    QVERIFY(card.styleSheet().contains(QLatin1String("ProfileWidget #trueWidget")));
    // A style sheet can be set without taking effect, so a painted pixel inside the 250x234 card
    // is checked as well.
    QCOMPARE(card.grab().toImage().pixelColor(200, 200), QColor(Qt::white));
    QCOMPARE(card.findChild<QLabel *>(QStringLiteral("lb_phone"))->text(), shown);
    QCOMPARE(card.findChild<QLabel *>(QStringLiteral("lb_companyname"))->text(), company);
    // A rename reaches the hidden card too.
    service.name = QStringLiteral("新名字");
    emit service.userNameChanged();
    // Only the first character is compared, which leaves the label free to shorten the rest of the
    // name.
    QVERIFY(card.findChild<QLabel *>(QStringLiteral("lb_name"))->text().startsWith(QStringLiteral("新")));
}

void TestLegacyAvatar::cardSwitches_data()
{
    QTest::addColumn<QString>("enterprise");
    QTest::addColumn<QString>("download");
    QTest::addColumn<QString>("guide");
    QTest::addColumn<bool>("fixed");
    const QString on = QStringLiteral("true");
    const QString off = QStringLiteral("false");
    // The last column tells whether the card's layout forces a fixed size: not while all three
    // entries show, but as soon as one is hidden.
    QTest::newRow("all on") << on << on << on << false;
    QTest::newRow("no download") << on << off << on << true;
    QTest::newRow("no enterprise row") << off << on << on << true;
    // An empty value counts as off, since only the text "true" shows an entry.
    QTest::newRow("no guide") << on << on << QString() << true;
}

void TestLegacyAvatar::cardSwitches()
{
    QFETCH(QString, enterprise);
    QFETCH(QString, download);
    QFETCH(QString, guide);
    QFETCH(bool, fixed);
    FakeAvatarService service;
    ProfileWidget card(nullptr, &service);
    // The values are set after the card was built, so the card has to react to the change and not
    // just read them on creation.
    setCloudValues({{QStringLiteral("showOwnedEnterprise"), enterprise},
                    {QStringLiteral("showDownloadPhoneVersion"), download},
                    {QStringLiteral("showUserGuide"), guide}});
    // The change may take effect only after some event handling, hence the retry. isHidden() is
    // used because the card is never shown, so isVisible() would be false for all of its children.
    QTRY_COMPARE(card.findChild<QPushButton *>(QStringLiteral("btn_profile_download"))->isHidden(),
                 download != QLatin1String("true"));
    QCOMPARE(card.findChild<QWidget *>(QStringLiteral("widget_1"))->isHidden(),
             enterprise != QLatin1String("true"));
    QCOMPARE(card.findChild<QPushButton *>(QStringLiteral("btn_profile_guide"))->isHidden(),
             guide != QLatin1String("true"));
    QCOMPARE(card.layout()->sizeConstraint() == QLayout::SetFixedSize, fixed);
}

void TestLegacyAvatar::cardForEnterprises()
{
    FakeAvatarService personal;
    ProfileWidget personalCard(nullptr, &personal);
    QVERIFY(!personalCard.findChild<QPushButton *>(QStringLiteral("btn_profile_create"))->isHidden());
    FakeAvatarService member;
    member.enterprise = true;
    ProfileWidget memberCard(nullptr, &member);
    QVERIFY(memberCard.findChild<QPushButton *>(QStringLiteral("btn_profile_create"))->isHidden());
    // For enterprise members these two parts depend on the kind of build, so the expected value is
    // asked from the build instead of being fixed.
    QCOMPARE(memberCard.findChild<QWidget *>(QStringLiteral("widget"))->isHidden(), isPrivateBuild());
    QCOMPARE(memberCard.findChild<QFrame *>(QStringLiteral("line"))->isHidden(), isPrivateBuild());
}

void TestLegacyAvatar::cardEntries()
{
    // Catches the addresses before they reach a browser. The file scheme is included so that
    // opening a local file would appear in the list compared at the end.
    UrlCatcher handler({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file")});
    FakeAvatarService service;
    ProfileWidget card(nullptr, &service);
    QSignalSpy create(&card, &ProfileWidget::on_profile_create_clicked);
    QSignalSpy edit(&card, &ProfileWidget::on_edit_user_info_clicked);
    for (const char *entry :
         {"btn_profile_create", "btn_profile_download", "btn_profile_guide", "btn_info_head"}) {
        // Each entry closes the card, so it has to be shown again before the next click.
        card.show();
        card.findChild<QPushButton *>(QLatin1String(entry))->click();
        QVERIFY2(!card.isVisible(), entry);
    }
    QCOMPARE(create.size(), 1);
    QCOMPARE(edit.size(), 1);
    // The card asks for the editor without proposing a picture, so the argument is empty.
    QCOMPARE(edit.first().first().toString(), QString());
    setCloudValues({{QStringLiteral("userGuideUrl"), QStringLiteral("file:///etc/passwd")}});
    // Waits until the configuration holds the new address; clicking earlier could still use the
    // previous one.
    QTRY_COMPARE(OvCloudConfigPresenter::instance()->value(QStringLiteral("userGuideUrl")),
                 QStringLiteral("file:///etc/passwd"));
    card.on_btn_profile_guide_clicked();
    setCloudValues({{QStringLiteral("userGuideUrl"), QStringLiteral("https://guide.velmora.invalid/a")}});
    QTRY_COMPARE(OvCloudConfigPresenter::instance()->value(QStringLiteral("userGuideUrl")),
                 QStringLiteral("https://guide.velmora.invalid/a"));
    card.on_btn_profile_guide_clicked();
    // The order follows the clicks: download and guide from the loop, then the built-in guide in
    // place of the file address, and last the configured https address. A file address is thus
    // never opened.
    QCOMPARE(handler.opened,
             (QList<QUrl>{OvProfileWidget::downloadPageUrl(), OvProfileWidget::builtInGuideUrl(),
                          OvProfileWidget::builtInGuideUrl(),
                          QUrl(QStringLiteral("https://guide.velmora.invalid/a"))}));
}

void TestLegacyAvatar::buttonTogglesTheCardAndOutsidePressesCloseIt()
{
    FakeAvatarService service;
    QWidget window;
    window.resize(900, 600);
    // The bar is nested two levels deep, so the card's position has to be mapped to the window.
    // The window owns all of these widgets and deletes them at the end of the test.
    auto *inner = new QWidget(&window);
    inner->setGeometry(0, 0, 900, 600);
    auto *bar = new QWidget(inner);
    bar->setGeometry(10, 20, 72, 560);
    auto *avatar = new HomeAvaterWidget(bar, &service);
    avatar->setGeometry(17, 30, 38, 38);
    auto *other = new QPushButton(QStringLiteral("other"), &window);
    other->setGeometry(500, 500, 80, 30);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    ProfileWidget *card = avatar->profileCard();
    // As a child of the window, not of the 72 pixel wide bar, the card can extend beyond the bar
    // without being clipped.
    QCOMPARE(card->parentWidget(), &window);
    QVERIFY(!card->isVisible());
    auto *button = avatar->findChild<QPushButton *>(QStringLiteral("avatarButton"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(card->isVisible());
    // The card opens 2 pixels right of the bar's right edge and 24 below its top, at (84, 44).
    QCOMPARE(card->pos(), QPoint(10 + 72 + 2, 20 + 24));
    QSignalSpy otherClicked(other, &QPushButton::clicked);
    // The press that closes the card is swallowed, so the button under it gets no click. Only the
    // next one, with the card closed, arrives there.
    QTest::mouseClick(other, Qt::LeftButton);
    QVERIFY(!card->isVisible());
    QCOMPARE(otherClicked.size(), 0);
    QTest::mouseClick(other, Qt::LeftButton);
    QCOMPARE(otherClicked.size(), 1);
    // A press on the button itself only closes the open card.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(card->isVisible());
    // If the press closed the card and the click then toggled it, the card would open again at
    // once.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(!card->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
    QSignalSpy create(avatar, &HomeAvaterWidget::onProfileCreateClicked);
    auto *entry = card->findChild<QPushButton *>(QStringLiteral("btn_profile_create"));
    QTest::mouseMove(entry);
    QTest::mouseClick(entry, Qt::LeftButton);
    // The button passes the card's signal on under its own name, so its users need not know the
    // card.
    QCOMPARE(create.size(), 1);
    QVERIFY(!card->isVisible());
}

void TestLegacyAvatar::buttonOpensOneEditor()
{
    FakeAvatarService service;
    QWidget window;
    auto *bar = new QWidget(&window);
    auto *avatar = new HomeAvaterWidget(bar, &service);
    window.show();
    // The editor is built on the first request, not together with the button.
    QVERIFY(!avatar->editor());
    // Sends the card's signal directly, in place of a click on its head entry; the empty string
    // proposes no picture.
    emit avatar->profileCard()->on_edit_user_info_clicked(QString());
    EditUserHeadWidget *editor = avatar->editor();
    QVERIFY(editor);
    QVERIFY(editor->isVisible());
    QCOMPARE(editor->parentWidget(), &window);
    QSignalSpy failed(avatar, &HomeAvaterWidget::onEditedUserPhotoError);
    editor->close();
    emit avatar->profileCard()->on_edit_user_info_clicked(
        writePicture(QStringLiteral("handed.png"), gradientPicture(270, 540)));
    // The closed editor is used again instead of a second one being built, so it has to outlive
    // its close.
    QCOMPARE(avatar->editor(), editor);
    // The picture handed over replaces the placeholder: 270x540 already fits, while the
    // placeholder would be 270x270.
    QCOMPARE(editor->cropArea()->baseSize(), QSize(270, 540));
    editor->on_btn_save_clicked();
    emit service.updateProfileResult(7003, 2, QString());
    // The editor's error is passed on by the button, once per failed upload.
    QCOMPARE(failed.size(), 1);
    // After a refusal the editor is still open and can save again without choosing the picture
    // anew.
    editor->on_btn_save_clicked();
    emit service.updateProfileResult(0, 2,
                                     QStringLiteral("https://standin.velmora.invalid/avatars/600100-4.png"));
    // Success also has to reach the button, whose own picture takes the address now held by the
    // service.
    QCOMPARE(avatar->pictureView()->imageUrl(), service.picture);
    QVERIFY(!editor->isVisible());
}

// The class with Q_OBJECT is defined in this source file and not in a header, so its generated
// meta-object code has to be included below.
TAMARO_TEST_MAIN(TestLegacyAvatar)
#include "tst_legacyavatar.moc"

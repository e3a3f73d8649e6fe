// The picture view and the statistics window on the build's stand-in engine library: a demo avatar is
// downloaded by the stand-in into the images folder and shown; other addresses fail; the statistics are
// the stand-in's demo texts; dump switches reach its log.

#include "ovdebugstatisticspresenter.h"
#include "ovdebugwidget.h"
#include "ovimagedownloadpresenter.h"
#include "standinadaptor.h"

#include <ovimageview.h>
#include <rooksdkadaptor.h>

#include <QCheckBox>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTextEdit>
#include <QtTest>

class TestStandInPictures : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void demoAvatarIsDownloadedAndShown();
    void otherAddressesFail();
    void statisticsWindowShowsTheDemoTexts();

private:
    StandInAdaptor adaptor;
    std::unique_ptr<OvImageDownloadPresenter> downloads;
};

void TestStandInPictures::initTestCase()
{
    QVERIFY(adaptor.start());
    downloads = std::make_unique<OvImageDownloadPresenter>(adaptor.get());
}

void TestStandInPictures::cleanupTestCase()
{
    downloads.reset();
    adaptor.stop();
}

void TestStandInPictures::demoAvatarIsDownloadedAndShown()
{
    const QString url = QStringLiteral("https://standin.velmora.invalid/avatars/alice.bmp");
    OvImageView view(nullptr, downloads.get());
    view.resize(64, 64);
    QSignalSpy settled(&view, &OvImageView::sigImageLoadFinished);
    view.setUrl(url);
    QTRY_COMPARE_WITH_TIMEOUT(settled.count(), 1, 5000);
    QCOMPARE(view.state(), 1);
    QVERIFY(QFileInfo(view.cachePath(url)).size() > 0);
    QCOMPARE(view.grab().toImage().pixelColor(4, 4), QColor(0x2b, 0x6c, 0xf6));
    // A second view finds it in the cache at once.
    OvImageView again(nullptr, downloads.get());
    QSignalSpy againSettled(&again, &OvImageView::sigImageLoadFinished);
    again.setUrl(url);
    QCOMPARE(againSettled.count(), 1);
    QCOMPARE(again.state(), 1);
}

void TestStandInPictures::otherAddressesFail()
{
    OvImageView view(nullptr, downloads.get());
    QSignalSpy settled(&view, &OvImageView::sigImageLoadFinished);
    view.setUrl(QStringLiteral("https://elsewhere.example/a.png"));
    QTRY_COMPARE_WITH_TIMEOUT(settled.count(), 1, 5000);
    QCOMPARE(view.state(), 2);
}

void TestStandInPictures::statisticsWindowShowsTheDemoTexts()
{
    OvDebugStatisticsPresenter presenter(adaptor.get());
    OvDebugWidget window(nullptr, &presenter);
    const auto text = [&window](const char *name) {
        return window.findChild<QTextEdit *>(QLatin1String(name))->toPlainText();
    };
    QVERIFY(text("vtx_text").startsWith(QLatin1String("VTX:")));
    QVERIFY(text("roster_text").contains(QLatin1String("not in a meeting")));
    // TAMARO_SCREENSHOT_DIR keeps a picture of the window.
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        window.grab().save(folder + QStringLiteral("/ovdebugwidget.png"));
    window.findChild<QCheckBox *>(QStringLiteral("cb_decInputCVRX"))->setChecked(true);
    window.on_bt_updateDump_clicked();
    QCOMPARE(adaptor->getDumpStateMap().size(), 1);
}

TAMARO_TEST_MAIN(TestStandInPictures)
#include "tst_standinpictures.moc"

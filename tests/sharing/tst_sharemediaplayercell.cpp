#include "mediaplayerfixture.h"
#include "testenvironment.h"

#include <ovcontainerwidget.h>
#include <ovvideocell.h>

#include <QPushButton>
#include <QtTest>

// On a real X display: the media player borrows the pool's spare local cell for a video, its fold tab rides
// above the native video at the playlist's edge, and the cell goes back to the pool when the player
// switches to audio, closes or goes.
class TestShareMediaPlayerCell : public QObject, private MediaPlayerFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void aVideoBorrowsTheSpareCell();
    void theCellGoesBack_data();
    void theCellGoesBack();

private:
    void playVideo();
};

void TestShareMediaPlayerCell::initTestCase()
{
    useTemporaryHome();
    preparePlayerProcess();
}

void TestShareMediaPlayerCell::init()
{
    startPlayer();
    knowFile(QStringLiteral("/m/v.mp4"), 3);
    knowFile(QStringLiteral("/m/a.mp3"), 1);
}

void TestShareMediaPlayerCell::cleanup()
{
    stopPlayer();
}

void TestShareMediaPlayerCell::playVideo()
{
    m_player->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_player.get()));
    m_player->openMediaFiles({QStringLiteral("/m/v.mp4"), QStringLiteral("/m/a.mp3")});
}

void TestShareMediaPlayerCell::aVideoBorrowsTheSpareCell()
{
    playVideo();
    OvVideoCell *spare = m_pool->localContentCell();
    QCOMPARE(m_player->videoCell(), spare);
    QVERIFY(m_player->isAncestorOf(spare));
    QVERIFY(!spare->isRecycled());
    QTRY_VERIFY(spare->isVisible());
    QWidget *area = m_player->findChild<QWidget *>(QStringLiteral("videoWidget"));
    QTRY_COMPARE(spare->geometry(), area->rect());

    // The tab is carried by the video area's carrier, above the video, at the playlist's right edge.
    auto *tab = m_player->findChild<QPushButton *>(QStringLiteral("foldButton"));
    OvContainerWidget *carrier =
        OvContainerWidget::containerOf(m_player->findChild<QWidget *>(QStringLiteral("videoContainer")));
    QVERIFY(carrier);
    QCOMPARE(tab->parentWidget(), carrier);
    QTRY_VERIFY(carrier->isVisible());
    QWidget *list = m_player->findChild<QWidget *>(QStringLiteral("playListContainer"));
    const QPoint edge = list->mapToGlobal(QPoint(list->width(), list->height() / 2 - 48));
    QTRY_COMPARE(tab->mapToGlobal(QPoint(0, 0)), edge);
    QVERIFY(tab->isVisible());
}

void TestShareMediaPlayerCell::theCellGoesBack_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("an audio file follows") << "audio";
    QTest::newRow("the window closes") << "close";
    QTest::newRow("the window goes") << "delete";
}

void TestShareMediaPlayerCell::theCellGoesBack()
{
    QFETCH(QString, how);
    playVideo();
    OvVideoCell *spare = m_pool->localContentCell();
    QCOMPARE(m_player->videoCell(), spare);
    if (how == QLatin1String("audio")) {
        m_player->mediaPack()->next();
        QVERIFY(m_player->findChild<QWidget *>(QStringLiteral("OvPlayerAudioBackground"))->isVisible());
    } else if (how == QLatin1String("close")) {
        m_player->close();
    } else {
        m_player.reset();
    }
    QVERIFY(spare->isRecycled());
    QVERIFY(!spare->parentWidget());
    QVERIFY(!spare->isVisible());
    if (m_player)
        QVERIFY(!m_player->videoCell());
    // The pool lends it again.
    QCOMPARE(m_pool->getOvVideoCell(0, RenderOriginLocalContent), spare);
}

TAMARO_TEST_MAIN(TestShareMediaPlayerCell)
#include "tst_sharemediaplayercell.moc"

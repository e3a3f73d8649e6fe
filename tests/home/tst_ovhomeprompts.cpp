// The home screen's prompts on the engine fake with a plain host: the password notices of the first account
// status, the stored "never again" choice, the log upload's result, the guide's way to the settings and the
// notice of a removal by the host.

#include "homefixture.h"

#include <adaptorfixture.h>
#include <avdefaultguidedialog.h>
#include <cachekeys.h>
#include <edition.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovhomepromptqueue.h>
#include <ovhomeprompts.h>
#include <ovhomewidget.h>
#include <ovthemeconfig.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {
// Runs the home prompts against a small recording host, so that their decisions can be checked
// without a presenter. makePrompts creates the host, with its home window and prompt queue, and
// then the prompts on top of it. The tests feed in account statuses, upload results and meeting
// end reasons, and read the outcome from dialogs under the home window, the cache, the dump folder
// and the host's records. Choices kept in the cache must be set before the event that consults
// them.
constexpr int promptsUserId = 600101;

// Gives the prompts a real home window and queue, while requests that would leave the home screen
// are just noted down. Centring does nothing, as no test looks at positions.
class RecordingPromptsHost : public OvHomePromptsHost
{
public:
    OvHomeWidget *promptsHome() const override { return home.get(); }
    OvHomePromptQueue *promptsQueue() const override { return prompts.get(); }
    void promptsCenterOnHome(QWidget *) override {}
    void promptsOpenSettings(int page) override { settingsPages << page; }
    void promptsSignOut() override { ++signOuts; }

    // Declared before the queue, so on destruction the queue goes first, while the home window
    // still exists.
    std::unique_ptr<OvHomeWidget> home = std::make_unique<OvHomeWidget>();
    std::unique_ptr<OvHomePromptQueue> prompts = std::make_unique<OvHomePromptQueue>();
    QVector<int> settingsPages;
    int signOuts = 0;
};
} // namespace

class TestOvHomePrompts : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void passwordNotice_data();
    void passwordNotice();
    void neverPromptIsStoredAtOnce();
    void uploadResultNeedsTheRequest_data();
    void uploadResultNeedsTheRequest();
    void guideLeadsToTheVideoSettings();
    void removalByTheHostIsNoticedOnce();

private:
    void makePrompts();

    std::unique_ptr<RecordingPromptsHost> m_host;
    std::unique_ptr<OvHomePrompts> m_prompts;
};

void TestOvHomePrompts::initTestCase()
{
    QVERIFY(OvThemeConfig::instance()->color(QStringLiteral("B1")).isValid());
}

void TestOvHomePrompts::init()
{
    startAdaptor();
    OvCache::instance()->setUser(promptsUserId);
    OvCache::instance()->set(true, cacheKeyCameraMicGuideDisplayed());
    OvCache::instance()->remove(cacheKeyNotShowPwdWillExpired());
}

void TestOvHomePrompts::cleanup()
{
    // The prompts hold a pointer to the host, so they must go before it. Posted deletions are run
    // before the adaptor stops.
    m_prompts.reset();
    m_host.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopAdaptor();
}

void TestOvHomePrompts::makePrompts()
{
    m_host = std::make_unique<RecordingPromptsHost>();
    m_prompts = std::make_unique<OvHomePrompts>(m_host.get(), m_adaptor.get());
}

// An empty text means that no dialog may appear. Status 201 is the one tried with the stored "not
// again" choice, which silences it.
void TestOvHomePrompts::passwordNotice_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("notShowAgain");
    QTest::addColumn<QString>("text");
    QTest::newRow("expiring") << 201 << false << "您的密码即将到期";
    QTest::newRow("expiring, not again") << 201 << true << "";
    QTest::newRow("reset") << 202 << false << "企业管理员重置您的密码";
    QTest::newRow("security") << 203 << false << "管理员提高了密码的安全性，重置密码后";
    QTest::newRow("other status") << 200 << false << "";
}

void TestOvHomePrompts::passwordNotice()
{
    QFETCH(int, status);
    QFETCH(bool, notShowAgain);
    QFETCH(QString, text);
    // Overrides the cleared value from init, and has to be in place before the status arrives.
    OvCache::instance()->set(notShowAgain, cacheKeyNotShowPwdWillExpired());
    makePrompts();
    m_prompts->onAccountStatus(status);
    auto *dialog = m_host->home.get()->findChild<OvDialog *>();
    // Ties the dialog's existence to the expected text, so a missing notice and an unwanted one
    // both fail.
    QCOMPARE(dialog != nullptr, !text.isEmpty());
    if (dialog) {
        QString shown;
        // The expected text is a fragment, so the labels are joined and searched and the test need
        // not know which one carries it.
        for (QLabel *label : dialog->findChildren<QLabel *>())
            shown += label->text();
        QVERIFY2(shown.contains(text), qPrintable(shown));
    }
    // Only the first result counts.
    m_prompts->onAccountStatus(203);
    // Status 203 would show a notice if it came first. Here the count stays at one, or at zero
    // when the first status showed nothing, so a silent first status uses up the turn as well.
    QCOMPARE(m_host->home.get()->findChildren<OvDialog *>().size(), dialog ? 1 : 0);
}

void TestOvHomePrompts::neverPromptIsStoredAtOnce()
{
    makePrompts();
    m_prompts->onAccountStatus(201);
    auto *dialog = m_host->home.get()->findChild<OvDialog *>();
    QVERIFY(dialog);
    auto *box = dialog->findChild<QCheckBox *>(QStringLiteral("cb_2"));
    QVERIFY(box);
    // The dialog stays open: ticking the box alone must write the choice, without waiting for a
    // button. The default passed to getBool below is false, so true can only come from the cache.
    box->setChecked(true);
    QCOMPARE(OvCache::instance()->getBool(cacheKeyNotShowPwdWillExpired(), false), true);
}

void TestOvHomePrompts::uploadResultNeedsTheRequest_data()
{
    QTest::addColumn<bool>("requested");
    QTest::addColumn<bool>("success");
    QTest::newRow("requested, done") << true << true;
    QTest::newRow("requested, failed") << true << false;
    QTest::newRow("not requested") << false << true;
}

void TestOvHomePrompts::uploadResultNeedsTheRequest()
{
    QFETCH(bool, requested);
    QFETCH(bool, success);
    const QString dump = dumpDir();
    QVERIFY(QDir().mkpath(dump));
    makePrompts();
    if (requested)
        m_prompts->uploadLogAfterMeeting();
    m_prompts->onUploadResult(success);
    // The folder goes away only for a requested upload that succeeded. A failed one keeps the
    // logs, and a result without a request touches nothing.
    QCOMPARE(QDir(dump).exists(), !(requested && success));
    // A late second result is ignored.
    QVERIFY(QDir().mkpath(dump));
    // The first result used up the request, even if it was a failure, so this success must leave
    // the newly made folder alone.
    m_prompts->onUploadResult(true);
    QVERIFY(QDir(dump).exists());
    QDir(dump).removeRecursively();
}

void TestOvHomePrompts::guideLeadsToTheVideoSettings()
{
    makePrompts();
    m_host->home->show();
    // Once per user, while neither device is muted by default: this one has not seen it.
    OvCache::instance()->remove(cacheKeyCameraMicGuideDisplayed());
    OvCache::instance()->set(false, cacheKeyMicMuteDefault());
    OvCache::instance()->set(false, cacheKeyCameraMuteDefault());
    // An end with "kickout" brings no guide and does not use up its one showing, as the STATE:200
    // end right after still opens it.
    m_prompts->meetingEnded(QStringLiteral("kickout"));
    QVERIFY(!m_host->home->findChild<AVDefaultGuideDialog *>());
    m_prompts->meetingEnded(QStringLiteral("STATE:200"));
    QPointer<AVDefaultGuideDialog> guide = m_host->home->findChild<AVDefaultGuideDialog *>();
    QVERIFY(guide);
    QVERIFY(guide->isVisible());
    // The guide is stored as seen while it is still open, not when it is closed.
    QVERIFY(OvCache::instance()->getBool(cacheKeyCameraMicGuideDisplayed(), false));
    emit guide->sigGoSetting(true);
    QCOMPARE(m_host->settingsPages, QVector<int>{4});
    // The guide deletes itself with a posted deletion after leading to the settings; running it
    // turns the guarded pointer null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!guide);
}

void TestOvHomePrompts::removalByTheHostIsNoticedOnce()
{
    makePrompts();
    QString shown;
    // Set up before the meeting ends, because the notice is modal and waits for an answer. The
    // label texts are read before closing, while the dialog still exists.
    answerNextModal<OvDialog>([&](OvDialog *notice) {
        for (QLabel *label : notice->findChildren<QLabel *>())
            shown += label->text();
        notice->close();
    });
    m_prompts->meetingEnded(QStringLiteral("SIG:422"));
    QTRY_VERIFY(shown.contains(QStringLiteral("您已被主持人移出会议")));
    // Once the notice is closed, the queue must be free for the next prompt and no dialog may be
    // left under the home window.
    QTRY_VERIFY(!m_host->prompts->isModalOpen());
    QTRY_VERIFY(m_host->home->findChildren<OvDialog *>().isEmpty());
}

TAMARO_TEST_MAIN(TestOvHomePrompts)
#include "tst_ovhomeprompts.moc"

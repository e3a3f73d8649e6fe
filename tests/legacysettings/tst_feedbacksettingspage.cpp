// The older feedback page on the fake engine behind the real adaptor, under X: the submitted text, one toast
// per submit, the comment kept until a success, the 2000 ms re-enable, the service lines by their switches
// and the customer code, and the video-service call confirmation.
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <cloudconfigaccess.h>
#include <edition.h>
#include <feedbacksettingspage.h>
#include <modalrun.h>
#include <ovcache.h>
#include <ovdialog.h>
#include <ovfeedbackadaptor.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <QTimer>
#include <QtTest>

namespace {
// Runs the feedback page through real widget input and engine results, then reads back widgets,
// toasts and recorded engine calls. init() builds a fresh page for each data row and cleanup()
// takes it down again, because the customer code, the toast and the cache are process-wide and
// would otherwise carry over. The tests reach widgets by object name through child(), send text
// with submit() and play the engine's answer with result(). Cloud settings go straight into the
// page's slot, while account switches are put into the cache first.
QString g_customerCode;

// The installed function reads g_customerCode at the time it is asked and answers an empty string
// for other keys. A page built earlier may already have used the old code, so a test that changes
// it builds a new page afterwards.
void useCustomerCode(const QString &code)
{
    g_customerCode = code;
    installCloudConfigAccess(
        {[](const QString &key) { return key == cloudKeyCk() ? g_customerCode : QString(); }, nullptr});
}

// An empty string means either that no toast is up or that its label is empty; tests use it to
// show that nothing was announced.
QString toastText()
{
    OvToastDialog *toast = OvToast::instance()->currentToast();
    return toast ? toast->label()->text() : QString();
}
} // namespace

class TestFeedbackSettingsPage : public QObject, private AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The temporary home comes first, before the theme and cache singletons are touched.
        useTemporaryHome();
        OvThemeConfig::instance();
        OvCache::instance()->setUser(7302);
    }
    void init();
    void cleanup();

    void submitNeedsText_data();
    void submitNeedsText();
    void submitSendsOneLineAndKeepsTheComment();
    void resultsOfTheSubmit_data();
    void resultsOfTheSubmit();
    void secondResultAndForeignResultsChangeNothing();
    void serviceLinesBySwitches_data();
    void serviceLinesBySwitches();
    void makersLinesByCustomerCode_data();
    void makersLinesByCustomerCode();
    void serverTextsAreShownNotRead();
    void videoServiceCallNeedsConfirmation_data();
    void videoServiceCallNeedsConfirmation();
    void formAtItsSize();

private:
    // The object names of the form are a contract with these tests: findChild() gives null for an
    // unknown name, and the callers use the result at once.
    template <typename T> T *child(const char *name) const
    {
        return m_page->findChild<T *>(QLatin1String(name));
    }
    void makePage()
    {
        // The new page is complete before the assignment destroys the previous one, so for a
        // moment two pages exist on the same adaptor.
        m_page = std::make_unique<FeedbackSettingsPage>(nullptr, new OvFeedbackAdaptor(m_adaptor.get()));
    }
    void submit(const QString &text)
    {
        // The text has to be in place before the click, since an empty comment leaves the button
        // disabled and a disabled button ignores the mouse.
        child<QTextEdit>("textEdit")->setPlainText(text);
        QTest::mouseClick(child<QPushButton>("pushButton"), Qt::LeftButton);
    }
    void result(int code)
    {
        // The record lives on this stack frame and the callback holds it by reference, so the
        // callback must have finished before result() returns. deliver() follows it, so that
        // callers can check the page right after this call.
        RookSDK::OvLogUploadResult record;
        record.code = code;
        record.id = "log-77";
        m_engine->playOnWorkerThread(
            {[&record](RookSDK::IRookSDKCallbacks &c) { c.onLogUploadResult(record); }});
        deliver();
    }

    // Works on the fixture's adaptor through a plain pointer, so it has to be destroyed before
    // stopAdaptor().
    std::unique_ptr<FeedbackSettingsPage> m_page;
};

void TestFeedbackSettingsPage::init()
{
    // The code is cleared before makePage(), so that each row starts from a page built without a
    // customer code.
    useCustomerCode(QString());
    startAdaptor();
    makePage();
    m_page->show();
    // A child's isVisible() is true only while its ancestors are shown too, so the visibility
    // checks depend on the page being on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
}

// The page goes before the adaptor it uses. Removing the cache keys keeps rows independent: after
// a confirmed call the mute default is true, and the cancelled row that follows could not read its
// false default if the key stayed.
void TestFeedbackSettingsPage::cleanup()
{
    OvToast::instance()->hideToast();
    m_page.reset();
    stopAdaptor();
    installCloudConfigAccess({});
    for (const QString &key : {cacheKeyUiConfigFeedback288(), cacheKeyUiConfigFeedbackService(),
                               cacheKeyUseMicCameraMuteDefault()})
        OvCache::instance()->remove(key);
}

void TestFeedbackSettingsPage::submitNeedsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty") << QString() << false;
    // Being non-empty is what counts, not having visible characters, so two line feeds are enough
    // to enable the button.
    QTest::newRow("line feeds only") << QStringLiteral("\n\n") << true;
    QTest::newRow("a word") << QStringLiteral("好") << true;
}

void TestFeedbackSettingsPage::submitNeedsText()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QVERIFY(!child<QPushButton>("pushButton")->isEnabled());
    // Passing through a non-empty text makes the empty row test the way back to disabled, not just
    // the state the page started in.
    child<QTextEdit>("textEdit")->setPlainText(QStringLiteral("x"));
    child<QTextEdit>("textEdit")->setPlainText(text);
    QCOMPARE(child<QPushButton>("pushButton")->isEnabled(), enabled);
}

void TestFeedbackSettingsPage::submitSendsOneLineAndKeepsTheComment()
{
    submit(QStringLiteral("fb-note\n意见 42\n"));
    const QVector<FakeCall> uploads = m_engine->callsNamed(QStringLiteral("logUpload"));
    QCOMPARE(uploads.size(), 1);
    // Both line feeds are dropped without a replacement while the inner space stays: "fb-note\n意见
    // 42\n" goes out as the UTF-8 bytes of "fb-note意见 42". The editor still holds the original
    // text, as checked below.
    QCOMPARE(uploads.first().args, QVariantList({0, QStringLiteral("fb-note意见 42").toUtf8()}));
    QCOMPARE(toastText(), QStringLiteral("日志上传中"));
    // Until the result arrives the editor and the button are both disabled, so a second click
    // cannot send the comment again.
    QVERIFY(!child<QTextEdit>("textEdit")->isEnabled());
    QCOMPARE(child<QTextEdit>("textEdit")->toPlainText(), QStringLiteral("fb-note\n意见 42\n"));
    QVERIFY(!child<QPushButton>("pushButton")->isEnabled());
}

void TestFeedbackSettingsPage::resultsOfTheSubmit_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("left");
    QTest::newRow("success clears the comment") << 0 << "上传成功"
                                                << "";
    QTest::newRow("failure keeps it") << 5 << "上传失败"
                                      << "keep me";
}

void TestFeedbackSettingsPage::resultsOfTheSubmit()
{
    QFETCH(int, code);
    QFETCH(QString, toast);
    QFETCH(QString, left);
    submit(QStringLiteral("keep me"));
    result(code);
    QCOMPARE(toastText(), toast);
    QCOMPARE(child<QTextEdit>("textEdit")->toPlainText(), left);
    // The button follows the remaining text: success empties the editor and leaves it disabled,
    // while a failure keeps "keep me" and enables it at once, even though the editor itself still
    // waits for the timer.
    QCOMPARE(child<QPushButton>("pushButton")->isEnabled(), !left.isEmpty());
    auto *timer = child<QTimer>("textEnableTimer");
    QVERIFY(timer->isActive());
    QVERIFY(timer->isSingleShot());
    QCOMPARE(timer->interval(), 2000);
    QVERIFY(!child<QTextEdit>("textEdit")->isEnabled());
    // Emitting the timer's signal by name runs the connected handler directly and spares the test
    // the two-second wait. The timer is not stopped by this; it goes away with the page.
    QVERIFY(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection));
    QVERIFY(child<QTextEdit>("textEdit")->isEnabled());
}

// A result counts only while a submit is pending. The first result(0) comes before any submit, and
// the last one after result(5) has already settled it; had that success been taken, "once" would
// have been cleared.
void TestFeedbackSettingsPage::secondResultAndForeignResultsChangeNothing()
{
    result(0);
    QVERIFY(toastText().isEmpty());
    QVERIFY(!child<QTimer>("textEnableTimer")->isActive());
    submit(QStringLiteral("once"));
    result(5);
    // The failure toast is hidden so that the empty text checked below can only mean that the late
    // result raised no new one.
    OvToast::instance()->hideToast();
    result(0);
    QVERIFY(toastText().isEmpty());
    QCOMPARE(child<QTextEdit>("textEdit")->toPlainText(), QStringLiteral("once"));
}

// The video line needs both the server's "true" and the account's cached switch, the phone line
// only the server's "true". In the second row "true" with false hides the video line while the
// phone line stays.
void TestFeedbackSettingsPage::serviceLinesBySwitches_data()
{
    QTest::addColumn<QString>("showVideo");
    QTest::addColumn<bool>("feedback288");
    QTest::addColumn<QString>("showPhone");
    QTest::addColumn<bool>("videoShown");
    QTest::addColumn<bool>("phoneShown");
    QTest::newRow("all on") << "true" << true << "true" << true << true;
    QTest::newRow("the account's video switch off") << "true" << false << "true" << false << true;
    QTest::newRow("the server's switches off") << "false" << true << "false" << false << false;
    // Only the word "true" switches a line on; "1" and "yes" count as off.
    QTest::newRow("not a switch") << "1" << true << "yes" << false << false;
}

void TestFeedbackSettingsPage::serviceLinesBySwitches()
{
    QFETCH(QString, showVideo);
    QFETCH(bool, feedback288);
    QFETCH(QString, showPhone);
    QFETCH(bool, videoShown);
    QFETCH(bool, phoneShown);
    // The page already exists here, so the cached switch must be written before the cloud settings
    // arrive and the line is decided.
    OvCache::instance()->set(feedback288, cacheKeyUiConfigFeedback288());
    m_page->onCloudConfigChanged({{QStringLiteral("showServiceVideo"), showVideo},
                                  {QStringLiteral("showServicePhone"), showPhone},
                                  {QStringLiteral("servicePhoneNumber"), QStringLiteral("400-100-2000")}});
    QCOMPARE(child<QLabel>("videoservice_label")->isVisible(), videoShown);
    QCOMPARE(child<QLabel>("label_4")->isVisible(), phoneShown);
    // The number is filled in even in the rows where the line is hidden, and the surrounding view
    // stays visible with both lines off.
    QCOMPARE(child<QLabel>("label_4")->text(), QStringLiteral("电话客服：400-100-2000"));
    QVERIFY(child<QWidget>("serviceView")->isVisible());
    // The account's panel switch, read again when the client configuration arrives.
    OvCache::instance()->set(false, cacheKeyUiConfigFeedbackService());
    m_page->onRefreshFeatures();
    QVERIFY(child<QWidget>("serviceView")->isHidden());
}

void TestFeedbackSettingsPage::makersLinesByCustomerCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("makersOwn");
    QTest::newRow("this edition") << QString() << false;
    QTest::newRow("another customer") << QStringLiteral("tarn") << false;
    QTest::newRow("the maker's") << QStringLiteral("tamaro") << true;
}

void TestFeedbackSettingsPage::makersLinesByCustomerCode()
{
    QFETCH(QString, code);
    QFETCH(bool, makersOwn);
    useCustomerCode(code);
    // The page from init() was built with an empty code, so it is replaced to take up the one of
    // this row.
    makePage();
    m_page->show();
    for (const char *name : {"label", "label_2", "label_3"})
        QVERIFY2(child<QLabel>(name)->isVisible() == makersOwn, name);
    QVERIFY(!child<QLabel>("label")->pixmap(Qt::ReturnByValue).isNull());
    QVERIFY(child<QLabel>("label_3")->openExternalLinks());
    // The label holds rich text, so the address is compared in its escaped form, directly before
    // the closing link tag.
    QVERIFY(
        child<QLabel>("label_3")->text().contains(serviceWebsite().toHtmlEscaped() + QStringLiteral("</a>")));
    for (const char *name : {"label_2", "videoservice_label", "label_4", "label_3"})
        QCOMPARE(child<QLabel>(name)->whatsThis(), QStringLiteral("style_label"));
}

// Markup from the server must appear as literal characters. The video number sits inside a link in
// rich text and has to be escaped, while the phone label is set to plain text and needs no
// escaping.
void TestFeedbackSettingsPage::serverTextsAreShownNotRead()
{
    m_page->onCloudConfigChanged({{QStringLiteral("serviceVideoNumber"), QStringLiteral("<b>9</b>")},
                                  {QStringLiteral("servicePhoneNumber"), QStringLiteral("<i>1</i>")}});
    QVERIFY(child<QLabel>("videoservice_label")->text().contains(QStringLiteral("&lt;b&gt;9&lt;/b&gt;</a>")));
    QCOMPARE(child<QLabel>("label_4")->textFormat(), Qt::PlainText);
    // An empty number from the server brings back the built-in default instead of an empty link.
    m_page->onCloudConfigChanged({{QStringLiteral("serviceVideoNumber"), QString()}});
    QVERIFY(child<QLabel>("videoservice_label")
                ->text()
                .contains(defaultServiceVideoNumber() + QStringLiteral("</a>")));
    QVERIFY(child<QLabel>("videoservice_label")->text().endsWith(QStringLiteral("(青禾号)")));
}

void TestFeedbackSettingsPage::videoServiceCallNeedsConfirmation_data()
{
    QTest::addColumn<int>("sign");
    QTest::newRow("confirmed") << 1;
    QTest::newRow("cancelled") << 0;
    QTest::newRow("closed") << -1;
}

void TestFeedbackSettingsPage::videoServiceCallNeedsConfirmation()
{
    QFETCH(int, sign);
    QSignalSpy calls(m_page.get(), &FeedbackSettingsPage::sigMeetingStart);
    QStringList asked;
    // Takes the place of the user while it is in scope: it receives the dialog, copies the texts
    // of its labels and returns the row's value as the dialog's result. Only 1 confirms; 0 and -1
    // both leave the call unmade.
    ScopedModalRunner answer([&asked, sign](QDialog *dialog) {
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (!label->text().isEmpty())
                asked.append(label->text());
        return sign;
    });
    // The signal is emitted directly, so the dialog has been answered and any call signal recorded
    // by the time the next line runs.
    emit child<QLabel>("videoservice_label")->linkActivated(QStringLiteral("call"));
    const QString number = defaultServiceVideoNumber();
    QVERIFY2(asked.contains(QStringLiteral("视频客服")), qPrintable(asked.join(QLatin1Char('|'))));
    QVERIFY2(asked.contains(QStringLiteral("呼叫视频客服") + number + QLatin1Char('?')),
             qPrintable(asked.join(QLatin1Char('|'))));
    QCOMPARE(calls.size(), sign == 1 ? 1 : 0);
    if (sign == 1)
        QCOMPARE(calls.first().first().toString(), number);
    QCOMPARE(OvCache::instance()->getBool(cacheKeyUseMicCameraMuteDefault(), false), sign == 1);
}

void TestFeedbackSettingsPage::formAtItsSize()
{
    // This code together with both switches shows the service lines at once, the fullest layout
    // the width checks can meet.
    useCustomerCode(QStringLiteral("tamaro"));
    makePage();
    m_page->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
    m_page->onCloudConfigChanged({{QStringLiteral("showServiceVideo"), QStringLiteral("true")},
                                  {QStringLiteral("showServicePhone"), QStringLiteral("true")}});
    QCOMPARE(m_page->size(), QSize(970, 652));
    QCOMPARE(child<QTextEdit>("textEdit")->height(), 160);
    QCOMPARE(child<QPushButton>("pushButton")->size(), QSize(100, 32));
    QCOMPARE(child<QTextEdit>("textEdit")->placeholderText(), QStringLiteral("请输入您的宝贵意见和建议"));
    QVERIFY(child<QLabel>("label")->width() <= 95);
    // A label narrower than its size hint would cut off its text. Hidden and empty ones are
    // skipped, as their width says nothing about this.
    for (QLabel *label : child<QWidget>("serviceView")->findChildren<QLabel *>())
        if (label->isVisible() && !label->text().isEmpty())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->objectName()));
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        m_page->grab().save(folder + QStringLiteral("/feedbacksettingspage.png"));
}

// The .moc include below is needed because the Q_OBJECT class is declared in this source file and
// not in a header; without it the meta-object code would be missing at link time.
TAMARO_TEST_MAIN(TestFeedbackSettingsPage)
#include "tst_feedbacksettingspage.moc"

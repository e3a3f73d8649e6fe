// The quick-feedback dialog on the fake engine behind the real adaptor: the form and the customer-code rule,
// the submitted comment, the creeping progress (its timer driven here, never waited for), the engine's
// reports, the results of its own submit only, the cancel on close, the retry, the copy of the log id and a
// change of language.

#include "adaptorfixture.h"
#include "testenvironment.h"

#include <cachekeys.h>
#include <cloudconfigaccess.h>
#include <edition.h>
#include <imagebutton.h>
#include <ovcache.h>
#include <ovfeedbackadaptor.h>
#include <ovfeedbacksettingspage.h>
#include <ovtoast.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTextEdit>
#include <QTimer>
#include <QTranslator>
#include <QtTest>

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Outside the function because the lambda in useCustomerCode() captures nothing and reads it at
// each call.
QString g_customerCode;

// The customer code the cloud configuration's "ck" names; empty is the edition's own.
void useCustomerCode(const QString &code)
{
    g_customerCode = code;
    // Every key other than the customer code's answers with an empty string. Call this before
    // building the dialog that should see the code.
    installCloudConfigAccess(
        {[](const QString &key) { return key == cloudKeyCk() ? g_customerCode : QString(); }, nullptr});
}

// Every text of the dialog's context comes back marked, as a translation would.
class MarkingTranslator : public QTranslator
{
public:
    // Only the dialog's own context is marked. For others the null string tells Qt that there is
    // no translation, so the source text stays.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        return qstrcmp(context, "OvFeedbackSettingsPage") == 0
                   ? QStringLiteral("EN:") + QString::fromUtf8(source)
                   : QString();
    }
    // No file is loaded, so the base class would report an empty translator, and
    // installTranslator() sends no LanguageChange for one of those.
    bool isEmpty() const override { return false; }
};

} // namespace

// A submit goes from the dialog through its OvFeedbackAdaptor and m_adaptor to the fake engine.
// Reports and results come back from the fake's worker thread and reach the dialog in deliver().
// Both timers are fired by hand, so no test depends on elapsed time.
class TestOvFeedbackSettingsPage : public QObject, private AdaptorFixture
{
    Q_OBJECT
private slots:
    void initTestCase() { useTemporaryHome(); }
    void init();
    void cleanup();

    void formFollowsTheCustomerCode_data();
    void formFollowsTheCustomerCode();
    void serviceVideoNeedsBothSwitches_data();
    void serviceVideoNeedsBothSwitches();
    void submitNeedsText_data();
    void submitNeedsText();
    void uploadTextLosesOnlyLineFeeds_data();
    void uploadTextLosesOnlyLineFeeds();
    void submitUploadsTheCommentAndShowsTheUploadPage();
    void formHeightFollowsTheServicePanel();
    void submitKeepsADialogOfTheUploadHeightInPlace();
    void stepsCreepToTheirEndAndStop();
    void engineReportsMoveTheBar_data();
    void engineReportsMoveTheBar();
    void resultOfTheSubmitShowsItsPage_data();
    void resultOfTheSubmitShowsItsPage();
    void resultWithoutSubmitIsIgnored();
    void secondResultIsIgnored();
    void closingDuringTheUploadCancelsIt();
    void failureAfterACancelAndANewSubmitShows();
    void retryUploadsTheSameTextWithTheOneTimer();
    void copyPutsTheIdOnTheClipboard();
    void copyOfAnEmptyIdDoesNothing();
    void closedAndShownAgainKeepsItsPage();
    void languageChangeRetranslatesAndKeepsTheUpload();

private:
    // Both the type and the object name must match; otherwise the result is null, which the
    // helpers below do not expect.
    template <typename T> T *child(const char *name) const
    {
        return m_dialog->findChild<T *>(QLatin1String(name));
    }
    int page() const { return child<QStackedWidget>("stackedWidget")->currentIndex(); }
    // The dialog's object name is spelled this way, and the lookup must use the same spelling.
    int bar() const { return child<QProgressBar>("upoadProgressBar")->value(); }
    QString percentText() const { return child<QLabel>("lb_upload_progress")->text(); }
    QTimer *progressTimer() const { return child<QTimer>("progressTimer"); }
    QTimer *textEnableTimer() const { return child<QTimer>("textEnableTimer"); }
    void tick(int times = 1);
    void submit(const QString &text);
    void report(double percent);
    void result(int code, const char *id);
    QVector<FakeCall> calls(const char *name) const { return m_engine->callsNamed(QLatin1String(name)); }

    // Its engine adaptor works on the raw pointer of m_adaptor, so the dialog must be destroyed
    // before stopAdaptor().
    std::unique_ptr<OvFeedbackSettingsPage> m_dialog;
};

void TestOvFeedbackSettingsPage::init()
{
    // The order matters: the customer code is in place before the dialog is built, and the adaptor
    // is started before its pointer is handed over.
    useCustomerCode(QString());
    startAdaptor();
    m_dialog = std::make_unique<OvFeedbackSettingsPage>(nullptr, new OvFeedbackAdaptor(m_adaptor.get()));
}

void TestOvFeedbackSettingsPage::cleanup()
{
    // The dialog goes first, while the adaptor it talks to still exists.
    m_dialog.reset();
    stopAdaptor();
    installCloudConfigAccess({});
}

void TestOvFeedbackSettingsPage::tick(int times)
{
    // timeout is a private signal and cannot be emitted from here, so it is invoked by name. The
    // direct connection runs the slots before the call returns, and it works on a stopped timer
    // too, which lets tests show that a late tick changes nothing.
    for (int i = 0; i < times; ++i)
        QVERIFY(QMetaObject::invokeMethod(progressTimer(), "timeout", Qt::DirectConnection));
}

void TestOvFeedbackSettingsPage::submit(const QString &text)
{
    // The text has to come first: the button is disabled while the box is empty, and a click on a
    // disabled button does nothing.
    child<QTextEdit>("textEdit")->setPlainText(text);
    QTest::mouseClick(child<QPushButton>("btn_uplog"), Qt::LeftButton);
}

void TestOvFeedbackSettingsPage::report(double percent)
{
    // The report is played on the worker thread as the engine would send it; without deliver() the
    // dialog would not have it yet.
    m_engine->playOnWorkerThread(
        {[percent](RookSDK::IRookSDKCallbacks &c) { c.onLogUploadProgressChanged(percent); }});
    deliver();
}

void TestOvFeedbackSettingsPage::result(int code, const char *id)
{
    RookSDK::OvLogUploadResult record;
    record.code = code;
    record.id = id;
    // The record is captured by reference and so must stay alive until the callback has read it.
    // Its kind keeps the default, since the adaptor passes on only the results of the client logs'
    // upload.
    m_engine->playOnWorkerThread({[&record](RookSDK::IRookSDKCallbacks &c) { c.onLogUploadResult(record); }});
    deliver();
}

void TestOvFeedbackSettingsPage::formFollowsTheCustomerCode_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<bool>("makersOwn");
    QTest::newRow("this edition") << QString() << false;
    QTest::newRow("another customer") << QStringLiteral("acme") << false;
    QTest::newRow("the maker's") << QStringLiteral("tamaro") << true;
}

void TestOvFeedbackSettingsPage::formFollowsTheCustomerCode()
{
    QFETCH(QString, code);
    QFETCH(bool, makersOwn);
    useCustomerCode(code);
    // The dialog from init() was built under the empty code, so a new one replaces it.
    m_dialog = std::make_unique<OvFeedbackSettingsPage>(nullptr, new OvFeedbackAdaptor(m_adaptor.get()));
    QCOMPARE(m_dialog->size(), QSize(448, 534));
    QCOMPARE(child<QLabel>("lb_fb_title")->text(), QStringLiteral("快速反馈"));
    QCOMPARE(child<ImageButton>("btn_close")->size(), QSize(46, 32));
    QCOMPARE(page(), int(OvFeedbackSettingsPage::EditingPage));
    QCOMPARE(child<QTextEdit>("textEdit")->placeholderText(), QStringLiteral("请输入您的宝贵意见和建议"));
    QVERIFY(!child<QPushButton>("btn_uplog")->isEnabled());
    // The dialog is not shown in this test, so isVisible() would be false for every child;
    // isHidden() tells what the dialog itself has set.
    QVERIFY(child<QWidget>("serviceView")->isHidden());
    for (const char *name : {"lb_qrcode", "lb_qrcode_desc", "widget_web", "btn_ok"})
        QVERIFY2(child<QWidget>(name)->isHidden() == !makersOwn, name);
    QVERIFY(!m_dialog->styleSheet().isEmpty());
    QVERIFY(!child<QLabel>("lb_qrcode")->pixmap(Qt::ReturnByValue).isNull());
    // The dialog never registers with the cloud configuration; an owner that does shows the values.
    m_dialog->onCloudConfigChanged({{QStringLiteral("showServicePhone"), QStringLiteral("false")},
                                    {QStringLiteral("servicePhoneNumber"), QStringLiteral("400-1")},
                                    {QStringLiteral("serviceVideoNumber"), QStringLiteral("<b>9</b>")}});
    QVERIFY(child<QLabel>("lb_customer_telephone")->isHidden());
    // The number is filled in even though the switch hides its label.
    QCOMPARE(child<QLabel>("lb_customer_telephone")->text(), QStringLiteral("电话客服：400-1"));
    // The number goes into a link's markup, so its own tags must be escaped to appear as text.
    QVERIFY(child<QLabel>("lb_web_link")->text().contains(QStringLiteral("&lt;b&gt;9&lt;/b&gt;</a>")));
    // An empty number brings back the edition's default instead of an empty link.
    m_dialog->onCloudConfigChanged({{QStringLiteral("serviceVideoNumber"), QString()}});
    QVERIFY(
        child<QLabel>("lb_web_link")->text().contains(defaultServiceVideoNumber() + QStringLiteral("</a>")));
}

void TestOvFeedbackSettingsPage::serviceVideoNeedsBothSwitches_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("userSwitch");
    QTest::addColumn<bool>("shown");
    QTest::newRow("both on") << QStringLiteral("true") << true << true;
    QTest::newRow("the account's switch off") << QStringLiteral("true") << false << false;
    QTest::newRow("the server's switch off") << QStringLiteral("false") << true << false;
    // "1" does not switch the panel on; the server has to send "true".
    QTest::newRow("not a switch") << QStringLiteral("1") << true << false;
}

void TestOvFeedbackSettingsPage::serviceVideoNeedsBothSwitches()
{
    QFETCH(QString, value);
    QFETCH(bool, userSwitch);
    QFETCH(bool, shown);
    OvCache::instance()->setUser(7301);
    // The account's switch is written before the cloud values arrive, because their arrival
    // decides whether the panel shows.
    OvCache::instance()->set(userSwitch, cacheKeyUiConfigFeedback288());
    m_dialog->onCloudConfigChanged({{QStringLiteral("showServiceVideo"), value}});
    QCOMPARE(!child<QWidget>("widget_customer")->isHidden(), shown);
    // The cache outlives the test, and the entry would otherwise carry over.
    OvCache::instance()->remove(cacheKeyUiConfigFeedback288());
}

void TestOvFeedbackSettingsPage::submitNeedsText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("empty") << QString() << false;
    // The button looks at the box, not at the text to be uploaded: line feeds alone enable it
    // although feedbackUploadText() leaves nothing of them.
    QTest::newRow("line feeds only") << QStringLiteral("\n\n") << true;
    QTest::newRow("a word") << QStringLiteral("好") << true;
}

void TestOvFeedbackSettingsPage::submitNeedsText()
{
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    // The button starts disabled. Filling the box first means that the empty row proves the button
    // is disabled again when the text is removed.
    child<QTextEdit>("textEdit")->setPlainText(QStringLiteral("x"));
    child<QTextEdit>("textEdit")->setPlainText(text);
    QCOMPARE(child<QPushButton>("btn_uplog")->isEnabled(), enabled);
}

void TestOvFeedbackSettingsPage::uploadTextLosesOnlyLineFeeds_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<QString>("uploaded");
    QTest::newRow("two lines") << QStringLiteral("fb-note\n42") << QStringLiteral("fb-note42");
    // Of "\r\n" only the line feed goes, and the carriage return stays as part of the comment.
    QTest::newRow("carriage returns stay") << QStringLiteral("a\r\nb\rc") << QStringLiteral("a\rb\rc");
    QTest::newRow("line feeds only") << QStringLiteral("\n\n\n") << QString();
    QTest::newRow("other characters stay") << QStringLiteral("中文 \t 😀\n!") << QStringLiteral("中文 \t 😀!");
}

void TestOvFeedbackSettingsPage::uploadTextLosesOnlyLineFeeds()
{
    QFETCH(QString, comment);
    QFETCH(QString, uploaded);
    QCOMPARE(feedbackUploadText(comment), uploaded);
}

void TestOvFeedbackSettingsPage::formHeightFollowsTheServicePanel()
{
    // The service panel is hidden at first and adds 178 when shown: 356 + 178 = 534.
    QCOMPARE(m_dialog->formHeight(), 356);
    child<QWidget>("serviceView")->show();
    QCOMPARE(m_dialog->formHeight(), 534);
}

void TestOvFeedbackSettingsPage::submitKeepsADialogOfTheUploadHeightInPlace()
{
    // The form is set to 356, the height of the upload page, so the submit has no height to change
    // and the window must stay exactly where it is.
    m_dialog->setFixedHeight(m_dialog->formHeight());
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    m_dialog->move(40, 30);
    const QPoint before = m_dialog->pos();
    submit(QStringLiteral("in place"));
    QCOMPARE(page(), int(OvFeedbackSettingsPage::UploadingPage));
    QCOMPARE(m_dialog->height(), 356);
    QCOMPARE(m_dialog->pos(), before);
}

void TestOvFeedbackSettingsPage::submitUploadsTheCommentAndShowsTheUploadPage()
{
    m_dialog->show();
    submit(QStringLiteral("fb-note\n意见42"));
    QCOMPARE(calls("logUpload").size(), 1);
    // The line feed is gone from the uploaded bytes, while the box checked below still holds the
    // comment as typed.
    QCOMPARE(calls("logUpload").first().args, QVariantList({0, QStringLiteral("fb-note意见42").toUtf8()}));
    QCOMPARE(page(), int(OvFeedbackSettingsPage::UploadingPage));
    QCOMPARE(m_dialog->height(), 356);
    QCOMPARE(bar(), 0);
    QCOMPARE(percentText(), QStringLiteral(" 0%"));
    QVERIFY(!child<QTextEdit>("textEdit")->isEnabled());
    QCOMPARE(child<QTextEdit>("textEdit")->toPlainText(), QStringLiteral("fb-note\n意见42"));
    QVERIFY(progressTimer()->isActive());
    // The timer repeats every 500 ms; a single shot would stop the creeping after its first step.
    QCOMPARE(progressTimer()->interval(), 500);
    QVERIFY(!progressTimer()->isSingleShot());
}

void TestOvFeedbackSettingsPage::stepsCreepToTheirEndAndStop()
{
    submit(QStringLiteral("slow"));
    QList<int> seen;
    for (int i = 0; i < 13; ++i) {
        tick();
        seen.append(bar());
    }
    // The steps are 1, 2, 1, 4, 3, 5, 2, 1, 3, 2, 1, 2 and 2, which add up to 29. Other tests rely
    // on this list: 1 tick gives 1, 4 ticks give 8, 5 give 11 and 13 give 29.
    QCOMPARE(seen, (QList<int>{1, 3, 4, 8, 11, 16, 18, 19, 22, 24, 25, 27, 29}));
    QCOMPARE(percentText(), QStringLiteral(" 29%"));
    QVERIFY(progressTimer()->isActive());
    // The thirteenth tick takes the last step and leaves the timer running; the fourteenth finds
    // no step left and stops it.
    tick();
    QVERIFY(!progressTimer()->isActive());
    tick(3);
    QCOMPARE(bar(), 29);
}

// A report moves the bar by its percentage of what is still missing, not to that percentage.
// Reports that are ignored leave the timer creeping; an accepted one stops it.
void TestOvFeedbackSettingsPage::engineReportsMoveTheBar_data()
{
    QTest::addColumn<int>("ticks");
    QTest::addColumn<QList<double>>("reports");
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("creeping");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Four ticks bring the bar to 8, and half of the remaining 92 is 46: 8 + 46 = 54.
    QTest::newRow("half of the rest at 8") << 4 << QList<double>{50} << 54 << false;
    // The second report starts from 54: half of the remaining 46 is 23, which gives 77.
    QTest::newRow("reports compound") << 4 << QList<double>{50, 50} << 77 << false;
    // 1 + 99 * 0.333 is 33.967; rounding would show 34.
    QTest::newRow("truncated towards zero") << 1 << QList<double>{33.3} << 33 << false;
    // From 0 the bar goes to 20, then to 20 + 80 * 0.6 = 68, then to 100.
    QTest::newRow("the stand-in's reports") << 0 << QList<double>{20, 60, 100} << 100 << false;
    QTest::newRow("100 fills the bar") << 13 << QList<double>{100} << 100 << false;
    QTest::newRow("above 100 fills the bar") << 4 << QList<double>{250} << 100 << false;
    // A report of 0 adds nothing but counts as a word from the engine, so the creeping ends.
    QTest::newRow("0 stops the creeping") << 4 << QList<double>{0} << 8 << false;
    QTest::newRow("negative is ignored") << 4 << QList<double>{-5} << 8 << true;
    // NaN is false in every ordered comparison, so a check written only as "less than 0" would let
    // it through.
    QTest::newRow("NaN is ignored") << 4 << QList<double>{nan} << 8 << true;
    QTest::newRow("minus infinity is ignored") << 4 << QList<double>{-infinity} << 8 << true;
    QTest::newRow("infinity fills the bar") << 4 << QList<double>{infinity} << 100 << false;
}

void TestOvFeedbackSettingsPage::engineReportsMoveTheBar()
{
    QFETCH(int, ticks);
    QFETCH(QList<double>, reports);
    QFETCH(int, value);
    QFETCH(bool, creeping);
    submit(QStringLiteral("note"));
    tick(ticks);
    for (double percent : reports)
        report(percent);
    QCOMPARE(bar(), value);
    QCOMPARE(percentText(), QStringLiteral(" %1%").arg(value));
    QCOMPARE(progressTimer()->isActive(), creeping);
    // Once the engine has spoken, the steps no longer move the bar.
    if (!creeping) {
        tick(2);
        QCOMPARE(bar(), value);
    }
}

void TestOvFeedbackSettingsPage::resultOfTheSubmitShowsItsPage_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("shownPage");
    QTest::addColumn<QString>("shownId");
    QTest::newRow("success") << 0 << int(OvFeedbackSettingsPage::SucceededPage)
                             << QStringLiteral("LOG-0A1B2C3D");
    QTest::newRow("failure") << 7 << int(OvFeedbackSettingsPage::FailedPage) << QString();
}

void TestOvFeedbackSettingsPage::resultOfTheSubmitShowsItsPage()
{
    QFETCH(int, code);
    QFETCH(int, shownPage);
    QFETCH(QString, shownId);
    submit(QStringLiteral("note"));
    tick(4);
    // The failed row sends an id as well, yet its label must stay empty.
    result(code, "LOG-0A1B2C3D");
    QCOMPARE(page(), shownPage);
    QCOMPARE(child<QLabel>("lb_logid")->text(), shownId);
    QVERIFY(!progressTimer()->isActive());
    // Four ticks have left the bar at 8. Success fills it, while a failure leaves it where it was.
    QCOMPARE(bar(), code == 0 ? 100 : 8);
    QCOMPARE(child<QProgressBar>("successProgressBar")->value(), code == 0 ? 100 : 0);
    // The text box comes back 2000 ms after the result, with the comment in it.
    QVERIFY(!child<QTextEdit>("textEdit")->isEnabled());
    QVERIFY(textEnableTimer()->isActive());
    QVERIFY(textEnableTimer()->isSingleShot());
    QCOMPARE(textEnableTimer()->interval(), 2000);
    QVERIFY(QMetaObject::invokeMethod(textEnableTimer(), "timeout", Qt::DirectConnection));
    QVERIFY(child<QTextEdit>("textEdit")->isEnabled());
    QCOMPARE(child<QTextEdit>("textEdit")->toPlainText(), QStringLiteral("note"));
}

void TestOvFeedbackSettingsPage::resultWithoutSubmitIsIgnored()
{
    result(0, "LOG-CRASHDMP");
    result(7, "");
    QCOMPARE(page(), int(OvFeedbackSettingsPage::EditingPage));
    QVERIFY(!textEnableTimer()->isActive());
    // The label holds a text of 32 characters from the start; it being unchanged shows that
    // neither result was taken.
    QCOMPARE(child<QLabel>("lb_logid")->text().size(), 32);
}

void TestOvFeedbackSettingsPage::secondResultIsIgnored()
{
    submit(QStringLiteral("note"));
    result(0, "LOG-00000001");
    // The submit is settled by its first result, so neither a failure nor another success may
    // change the page or the id.
    result(7, "");
    result(0, "LOG-00000002");
    QCOMPARE(page(), int(OvFeedbackSettingsPage::SucceededPage));
    QCOMPARE(child<QLabel>("lb_logid")->text(), QStringLiteral("LOG-00000001"));
}

void TestOvFeedbackSettingsPage::closingDuringTheUploadCancelsIt()
{
    m_dialog->show();
    QSignalSpy closes(m_dialog.get(), &OvFeedbackSettingsPage::sigCloseAction);
    submit(QStringLiteral("note"));
    tick(2);
    QTest::mouseClick(child<QPushButton>("btn_cancel"), Qt::LeftButton);
    // The cancel button stops the upload, hides the dialog and announces the close, each once.
    QCOMPARE(calls("cancelLogUpload").size(), 1);
    QVERIFY(m_dialog->isHidden());
    QCOMPARE(closes.size(), 1);
    QVERIFY(!progressTimer()->isActive());
    // The cancelled upload's failure, or a success the engine sends anyway, changes nothing visible; the
    // comment waits for another submit.
    result(8, "");
    QCOMPARE(page(), int(OvFeedbackSettingsPage::EditingPage));
    result(0, "LOG-LATE");
    QCOMPARE(page(), int(OvFeedbackSettingsPage::EditingPage));
    // The submit had disabled the box; once this timer fires, the box and the button must be ready
    // for another try.
    QVERIFY(QMetaObject::invokeMethod(textEnableTimer(), "timeout", Qt::DirectConnection));
    QVERIFY(child<QTextEdit>("textEdit")->isEnabled());
    QVERIFY(child<QPushButton>("btn_uplog")->isEnabled());
    // Closing on any other page cancels nothing.
    m_dialog->show();
    QTest::mouseClick(child<ImageButton>("btn_close"), Qt::LeftButton);
    QCOMPARE(calls("cancelLogUpload").size(), 1);
    QCOMPARE(closes.size(), 2);
}

void TestOvFeedbackSettingsPage::failureAfterACancelAndANewSubmitShows()
{
    submit(QStringLiteral("note"));
    QTest::mouseClick(child<QPushButton>("btn_cancel"), Qt::LeftButton);
    // This failure belongs to the cancelled upload. It must not be held against the next submit,
    // whose own failure has to show.
    result(8, "");
    submit(QStringLiteral("note again"));
    result(7, "");
    QCOMPARE(page(), int(OvFeedbackSettingsPage::FailedPage));
    QCOMPARE(child<QLabel>("lb_error_tip")->text(), QStringLiteral("日志上传失败"));
}

void TestOvFeedbackSettingsPage::retryUploadsTheSameTextWithTheOneTimer()
{
    // Counted before the first submit. A timer added by the retry would move the bar twice for
    // each interval.
    const int timers = m_dialog->findChildren<QTimer *>().size();
    submit(QStringLiteral("fail\nnow"));
    tick(5);
    result(7, "");
    QCOMPARE(page(), int(OvFeedbackSettingsPage::FailedPage));
    QTest::mouseClick(child<QPushButton>("btn_reupload"), Qt::LeftButton);
    QCOMPARE(calls("logUpload").size(), 2);
    // The retry sends the same bytes as the submit, with the line feed removed again.
    QCOMPARE(calls("logUpload").last().args, QVariantList({0, QByteArray("failnow")}));
    QCOMPARE(page(), int(OvFeedbackSettingsPage::UploadingPage));
    QCOMPARE(percentText(), QStringLiteral(" 0%"));
    tick();
    // Five ticks had brought the bar to 11; after the retry the steps start over, so the first one
    // gives 1.
    QCOMPARE(bar(), 1);
    QCOMPARE(m_dialog->findChildren<QTimer *>().size(), timers);
    result(0, "LOG-00000003");
    QCOMPARE(page(), int(OvFeedbackSettingsPage::SucceededPage));
}

void TestOvFeedbackSettingsPage::copyPutsTheIdOnTheClipboard()
{
    // The copy button is hidden under other customer codes, so the dialog is built again with this
    // one and shown for the click.
    useCustomerCode(QStringLiteral("tamaro"));
    m_dialog = std::make_unique<OvFeedbackSettingsPage>(nullptr, new OvFeedbackAdaptor(m_adaptor.get()));
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    submit(QStringLiteral("note"));
    result(0, "LOG-1234ABCD");
    auto *copy = child<QPushButton>("btn_ok");
    QVERIFY(copy->isVisible());
    QCOMPARE(copy->text(), QStringLiteral("复制日志ID"));
    QTest::mouseClick(copy, Qt::LeftButton);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("LOG-1234ABCD"));
    // QVERIFY leaves the test if there is no toast, so the next line does not follow a null
    // pointer.
    QVERIFY(OvToast::instance()->currentToast());
    QCOMPARE(OvToast::instance()->currentToast()->label()->text(), QStringLiteral("复制日志ID成功"));
}

void TestOvFeedbackSettingsPage::copyOfAnEmptyIdDoesNothing()
{
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    // A toast from an earlier test may still be up and would spoil the check that none appears.
    OvToast::instance()->hideToast();
    submit(QStringLiteral("note"));
    result(0, "");
    // Called directly because the button is hidden under the empty customer code.
    m_dialog->onCopyLogIdClicked();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(!OvToast::instance()->currentToast());
}

void TestOvFeedbackSettingsPage::closedAndShownAgainKeepsItsPage()
{
    m_dialog->show();
    submit(QStringLiteral("note"));
    result(0, "LOG-00000004");
    QTest::mouseClick(child<ImageButton>("btn_close"), Qt::LeftButton);
    QVERIFY(m_dialog->isHidden());
    m_dialog->show();
    // Closing on a result page does not reset the dialog: the page and its id are still there when
    // it is shown again.
    QCOMPARE(page(), int(OvFeedbackSettingsPage::SucceededPage));
    QCOMPARE(child<QLabel>("lb_logid")->text(), QStringLiteral("LOG-00000004"));
}

void TestOvFeedbackSettingsPage::languageChangeRetranslatesAndKeepsTheUpload()
{
    submit(QStringLiteral("note"));
    tick(13);
    MarkingTranslator translator;
    QApplication::installTranslator(&translator);
    // Lets the LanguageChange events still waiting reach the dialog before its texts are read.
    QApplication::processEvents();
    QCOMPARE(child<QLabel>("lb_fb_title")->text(), QStringLiteral("EN:快速反馈"));
    QCOMPARE(child<QLabel>("lb_upload_tip")->text(), QStringLiteral("EN:正在上传日志"));
    QCOMPARE(child<QPushButton>("btn_reupload")->text(), QStringLiteral("EN:重新上传"));
    QCOMPARE(child<QTextEdit>("textEdit")->placeholderText(), QStringLiteral("EN:请输入您的宝贵意见和建议"));
    // The percentage is not a translated text and must survive the change at the value the 13
    // ticks left.
    QCOMPARE(percentText(), QStringLiteral(" 29%"));
    result(0, "LOG-00000005");
    // The translator lives on the stack and is removed before the test ends. The removal is a
    // language change too, so the source texts return while the id stays.
    QApplication::removeTranslator(&translator);
    QApplication::processEvents();
    QCOMPARE(child<QLabel>("lb_success_tip")->text(), QStringLiteral("日志上传成功"));
    QCOMPARE(child<QLabel>("lb_logid")->text(), QStringLiteral("LOG-00000005"));
}

TAMARO_TEST_MAIN(TestOvFeedbackSettingsPage)
#include "tst_ovfeedbacksettingspage.moc"

// The interactive tools on the fake engine under a real adaptor: what each host action shows, what the
// participant's choices do, the countdown, the sign-in answers, hold and the co-host notice. The web engine
// is left out (its module is not found), so tool pages are seen by the address the window loaded.
#include "adaptorfixture.h"
#include "testenvironment.h"

#include <imagebutton.h>
#include <interactivetoolbanner.h>
#include <interactivetoolh5window.h>
#include <meetingcontrolmanager.h>
#include <ovdialog.h>
#include <ovtoast.h>
#include <ovwebenginemodule.h>
#include <quickapplication.h>
#include <rooksdkmetatypes.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QUrlQuery>
#include <QtTest>

using namespace RookSDK;

namespace {

const char meetingId[] = "MTG-TOOLS";
const char pageAddress[] = "https://tools.example/page.html";
const char resultAddress[] = "https://tools.example/result.html";

// The banner as the tools see it: its notices by type, each with its layout and texts.
class RecordingBanner : public QWidget, public InteractiveToolBanner
{
public:
    struct Notice
    {
        // Stays -1 until a style is set for the shown notice.
        int layout = -1;
        QString text;
        QString button;
    };
    // Inserting replaces an entry of the same type, so showing a notice again starts it without
    // layout or texts.
    void showNotify(int type) override { notices.insert(type, Notice()); }
    void hideNotify(int type) override { notices.remove(type); }
    void setNotifyStyle(int type, int layout) override
    {
        // The whole notice is replaced, not just its layout. Texts from an earlier state therefore
        // cannot linger: a signed-in notice that gets no button text ends up with an empty button.
        if (notices.contains(type))
            notices[type] = Notice{layout, QString(), QString()};
    }
    void setNotifyTexts(int type, const QString &text, const QString &button, const QString &) override
    {
        if (!notices.contains(type))
            return;
        // An empty text means "leave as it is", so a caller can change the message without
        // touching the button, and the other way round.
        if (!text.isEmpty())
            notices[type].text = text;
        if (!button.isEmpty())
            notices[type].button = button;
    }
    // "text|button" of the tools' notice; empty when it is not shown.
    QString toolNotice() const
    {
        // The tools' notice is the one of type 8. A notice that is shown without texts gives "|",
        // so it can be told from no notice at all, which gives an empty string.
        if (!notices.contains(8))
            return QString();
        const Notice &n = notices.value(8);
        return n.text + QLatin1Char('|') + n.button;
    }
    QMap<int, Notice> notices;
};

// Builds a supported, error-free event of this meeting, and the tests then alter the single field
// they are about. A negative countdown means that the event has no deadline.
OvInteractiveToolInfo toolInfo(int type, int toolType, int businessType, int countdown = -1,
                               const char *meeting = meetingId)
{
    OvInteractiveToolInfo info;
    info.isSupported = true;
    info.event.type = type;
    info.event.toolType = toolType;
    info.event.businessType = businessType;
    // Zero counts as a countdown, one that has just run out, so only negative values switch it
    // off.
    info.event.hasCountdown = countdown >= 0;
    info.event.countdown = countdown < 0 ? 0 : countdown;
    // The end moves with the countdown in milliseconds: 90 seconds give 1767225600000 + 90000 =
    // 1767225690000, the value the vote address is later checked for. The cast makes the
    // multiplication 64 bits wide.
    info.event.endUtcTime = countdown < 0 ? 0 : 1767225600000 + std::int64_t(countdown) * 1000;
    info.event.url = pageAddress;
    info.event.resultUrl = resultAddress;
    info.event.questionnaireId = "Q-1";
    info.event.meetingId = meeting;
    return info;
}

QString labelText(QWidget *dialog, const char *name)
{
    auto *label = dialog->findChild<QLabel *>(QLatin1String(name));
    // isVisibleTo asks whether the label would be seen if the dialog were shown, so a label the
    // dialog has hidden reads as empty even when its text is still set. A label that does not
    // exist reads the same.
    return label && label->isVisibleTo(dialog) ? label->text() : QString();
}

} // namespace

// Events go in through the fake engine with send or walk, travel through the real adaptor and
// reach the manager built by init. What came of them is read in four places: the manager's dialog
// and web window, its status numbers, the notices kept by RecordingBanner and the calls recorded
// by the engine. The longer flows are written as short step lists, so a new case in roads needs
// just a data row.
class TestMeetingControlManager : public QObject, protected AdaptorFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void hostActionsReachTheirTool_data();
    void hostActionsReachTheirTool();
    void roads_data();
    void roads();
    void serverTextsOfTheToolsBusinessType_data();
    void serverTextsOfTheToolsBusinessType();
    void otherMeetingsEventsChangeNothing_data();
    void otherMeetingsEventsChangeNothing();
    void badInfosAreOnlyLogged();
    void countdownTicks_data();
    void countdownTicks();
    void countdownClosesAtZero();
    void signInAnswers_data();
    void signInAnswers();
    void signInWithoutAddressSubmitsNothing();
    void pageAddresses_data();
    void pageAddresses();
    void quizStopWhileAnsweringTellsThePage();
    void holdClosesEverythingAndStartsShowNothing();
    void coHostNotice_data();
    void coHostNotice();
    void replacedDialogIsReleased();
    void closeAllWindowsClearsEverything();

private:
    void send(const OvInteractiveToolInfo &info)
    {
        // The callback runs on a worker thread with its own copy of the info. deliver has to
        // follow before anything is read, as after every playback in this class.
        m_engine->playOnWorkerThread({[info](IRookSDKCallbacks &c) { c.onInteractiveToolInfoResult(info); }});
        deliver();
    }
    void answerSignIn(int error, const char *code)
    {
        OvSubmitSignResult result;
        result.error = error;
        result.code = code;
        m_engine->playOnWorkerThread({[result](IRookSDKCallbacks &c) { c.onSignInResult(result); }});
        deliver();
    }
    OvDialog *shownDialog() const
    {
        // The manager may hold a dialog that is not visible. Such a dialog counts as absent here,
        // so the tests see what a participant would see.
        OvDialog *dialog = manager->controlDialog();
        return dialog && dialog->isVisible() ? dialog : nullptr;
    }
    QString dialogSubTitle() const
    {
        OvDialog *dialog = shownDialog();
        return dialog ? labelText(dialog, "lb_subTitle_p1") : QString();
    }
    QString dialogMessage() const
    {
        OvDialog *dialog = shownDialog();
        return dialog ? labelText(dialog, "lb_msg_p1") : QString();
    }
    // Buttons are found by their sign, not by position or text. In the invitations to a quiz, vote
    // or evaluation 0 dismisses and 1 opens the page, while in the sign-in dialog 0 is the button
    // that signs in.
    void clickDialogButton(int sign)
    {
        OvDialog *dialog = shownDialog();
        QVERIFY(dialog);
        for (OvDialogButton *button : dialog->findChildren<OvDialogButton *>()) {
            if (button->sign() == sign) {
                button->click();
                // The click may close or replace the dialog and with it the remaining buttons of
                // the list, so the loop must not go on.
                return;
            }
        }
        QFAIL("no such button");
    }
    // "page", "result" or the file the web window loaded; empty without a shown window.
    QString shownPage() const
    {
        InteractiveToolH5Window *window = manager->h5Window();
        if (!window || !window->isVisible())
            return QString();
        const QString name = QUrl(window->currentUrl()).fileName();
        return name == QLatin1String("page.html")     ? QStringLiteral("page")
               : name == QLatin1String("result.html") ? QStringLiteral("result")
                                                      : name;
    }
    QUrlQuery shownQuery() const { return QUrlQuery(QUrl(manager->h5Window()->currentUrl())); }
    QString toast() const
    {
        // The toast is shared by the whole process. A hidden one may still hold the text of an
        // earlier test and is read as empty.
        OvToastDialog *current = OvToast::instance()->currentToast();
        return current && current->isVisible() ? current->label()->text() : QString();
    }
    void walk(const QString &road);

    QTemporaryDir noModule;
    // The manager gets a raw pointer to the banner. Declared in this order, the manager is
    // destroyed first, which is also the order cleanup follows.
    std::unique_ptr<RecordingBanner> banner;
    std::unique_ptr<MeetingControlManager> manager;
};

void TestMeetingControlManager::initTestCase()
{
    useTemporaryHome();
    QVERIFY(noModule.isValid());
    // The path lies in a subdirectory that is never created, so the module cannot be found there.
    // It is set once, before the first manager exists.
    OvWebEngineModule::setModulePath(noModule.filePath(QStringLiteral("missing/OvWebEngine")));
}

void TestMeetingControlManager::init()
{
    startAdaptor();
    banner = std::make_unique<RecordingBanner>();
    banner->resize(800, 600);
    banner->show();
    manager = std::make_unique<MeetingControlManager>(banner.get(), nullptr, m_adaptor.get());
    // Tells the adaptor which meeting is running. Events carry a meeting id of their own, and
    // those with a different one are expected to change nothing.
    OvCallStateInfo state;
    state.meetingId = meetingId;
    m_engine->play({[state](IRookSDKCallbacks &c) { c.onCallStateChanged(state); }});
    deliver();
    // Forgets the calls made while starting up, so that a test counts only the calls it caused
    // itself.
    m_engine->clearCalls();
}

void TestMeetingControlManager::cleanup()
{
    // Taken down in the reverse order of init: the manager uses both the banner and the adaptor.
    // Pending deletions are carried out before the adaptor stops.
    manager.reset();
    banner.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    stopAdaptor();
}

void TestMeetingControlManager::hostActionsReachTheirTool_data()
{
    // The type is 0 for a start, 1 for a stop, 2 for a published result and 3 for a closed result.
    // Tool type 0 leaves the choice to the business type, where 0 is a vote, 1 an evaluation, 2 a
    // sign-in and 3 a quiz. Tool types 1 to 4 name sign-in, quiz, vote and evaluation directly.
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("toolType");
    QTest::addColumn<int>("businessType");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("report");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("subTitle");
    QTest::addColumn<int>("toolKind");
    QTest::addColumn<QVector<int>>("statuses"); // quiz, vote, evaluation

    using S = QVector<int>;
    // The expected toolKind is 1 for a sign-in, 4 for a quiz, 7 for an evaluation and 10 for a
    // vote. A sign-in leaves all three statuses at 0, since it has none of its own here.
    QTest::newRow("sign-in by business type") << 0 << 0 << 2 << ""
                                              << "signIn"
                                              << "签到"
                                              << "主持人发起签到：" << 1 << S{0, 0, 0};
    // Business type 9 belongs to no tool, yet the sign-in appears: a known tool type is enough for
    // a start.
    QTest::newRow("sign-in tool") << 0 << 1 << 9 << ""
                                  << "signIn"
                                  << "签到"
                                  << "主持人发起签到：" << 1 << S{0, 0, 0};
    QTest::newRow("quiz by business type") << 0 << 0 << 3 << ""
                                           << "answer"
                                           << "答题"
                                           << "主持人发起答题：" << 4 << S{1, 0, 0};
    QTest::newRow("quiz tool") << 0 << 2 << 3 << ""
                               << "answer"
                               << "答题"
                               << "主持人发起答题：" << 4 << S{1, 0, 0};
    QTest::newRow("vote by business type") << 0 << 0 << 0 << ""
                                           << "vote"
                                           << "投票"
                                           << "主持人发起投票：" << 10 << S{0, 1, 0};
    QTest::newRow("vote tool") << 0 << 3 << 0 << ""
                               << "vote"
                               << "投票"
                               << "主持人发起投票：" << 10 << S{0, 1, 0};
    QTest::newRow("evaluation by business type") << 0 << 0 << 1 << ""
                                                 << "evaluation"
                                                 << "评价"
                                                 << "主持人发起评价：" << 7 << S{0, 0, 1};
    QTest::newRow("evaluation tool") << 0 << 4 << 1 << ""
                                     << "evaluation"
                                     << "评价"
                                     << "主持人发起评价：" << 7 << S{0, 0, 1};
    QTest::newRow("unknown business type") << 0 << 0 << 7 << ""
                                           << ""
                                           << ""
                                           << "" << 0 << S{0, 0, 0};
    // Business type 2 alone would mean a sign-in. With tool type 5 nothing happens, so an unknown
    // tool type does not fall back to the business type.
    QTest::newRow("unknown tool type") << 0 << 5 << 2 << ""
                                       << ""
                                       << ""
                                       << "" << 0 << S{0, 0, 0};
    // A published result sets the status to 5 and reports no event to the server. toolKind stays
    // 0, as it does for the other results.
    QTest::newRow("quiz result") << 2 << 0 << 3 << ""
                                 << ""
                                 << "答题结果"
                                 << "主持人公布答题结果：" << 0 << S{5, 0, 0};
    QTest::newRow("vote result") << 2 << 0 << 0 << ""
                                 << ""
                                 << "投票结果"
                                 << "主持人公布投票结果" << 0 << S{0, 5, 0};
    // For a start, tool type 2 means a quiz. For a result with business type 0 the vote is shown
    // all the same.
    QTest::newRow("vote result of tool type 2") << 2 << 2 << 0 << ""
                                                << ""
                                                << "投票结果"
                                                << "主持人公布投票结果" << 0 << S{0, 5, 0};
    // An evaluation has no result to publish, so neither a dialog nor a status follows.
    QTest::newRow("result of another tool") << 2 << 4 << 1 << ""
                                            << ""
                                            << ""
                                            << "" << 0 << S{0, 0, 0};
    // Type 3 needs the action "answerResultShow" to close a result, as the resultclosed step in
    // walk sends it. This row and the next check that another action or an empty one has no
    // effect.
    QTest::newRow("result closed for another reason") << 3 << 0 << 3 << "other"
                                                      << ""
                                                      << ""
                                                      << "" << 0 << S{0, 0, 0};
    QTest::newRow("result closed without a reason") << 3 << 0 << 3 << ""
                                                    << ""
                                                    << ""
                                                    << "" << 0 << S{0, 0, 0};
    QTest::newRow("unknown message type") << 9 << 0 << 2 << ""
                                          << ""
                                          << ""
                                          << "" << 0 << S{0, 0, 0};
}

void TestMeetingControlManager::hostActionsReachTheirTool()
{
    QFETCH(int, type);
    QFETCH(int, toolType);
    QFETCH(int, businessType);
    QFETCH(QString, action);
    QFETCH(QString, report);
    QFETCH(QString, title);
    QFETCH(QString, subTitle);
    QFETCH(int, toolKind);
    QFETCH(QVector<int>, statuses);
    OvInteractiveToolInfo info = toolInfo(type, toolType, businessType);
    // Held in a variable so that the bytes behind the pointer live until send has delivered the
    // event.
    const QByteArray actionText = action.toUtf8();
    info.event.action = actionText.constData();
    send(info);

    QStringList reports;
    // Every report must carry the same event name first and an empty last argument. The middle
    // argument names the tool and is collected for the comparison.
    for (const FakeCall &call : m_engine->callsNamed(QStringLiteral("eventReport"))) {
        QCOMPARE(call.args.value(0).toByteArray(), QByteArray("sta-msgCallback"));
        QCOMPARE(call.args.value(2).toByteArray(), QByteArray());
        reports.append(QString::fromUtf8(call.args.value(1).toByteArray()));
    }
    // An empty expectation means no report at all, not one with an empty text. The list also
    // catches a report that is sent twice.
    QCOMPARE(reports, report.isEmpty() ? QStringList() : QStringList{report});
    OvDialog *dialog = shownDialog();
    QCOMPARE(dialog ? labelText(dialog, "titleLabel") : QString(), title);
    QCOMPARE(dialogSubTitle(), subTitle);
    QCOMPARE(manager->toolKind(), toolKind);
    QCOMPARE((QVector<int>{manager->quizStatus(), manager->voteStatus(), manager->evaluationStatus()}),
             statuses);
}

// A road is a list of steps: start, stop and publish with tool type/business type; "click:N" presses the
// dialog's button N, "x" its title-bar close; "open" the banner's button; "hide" the web window's close
// button; "submit:N" the page's quiz report; "evaluated" its evaluation report; "resultclosed" the host's
// closing of the result.
void TestMeetingControlManager::walk(const QString &road)
{
    // "start:0/3" splits into the verb "start" and the argument "0/3", that is tool type 0 and
    // business type 3. Steps without an argument, such as "x", give 0 for both numbers, and their
    // branches do not use them. The "x" branch calls its slot by name at run time, so the spelling
    // in the string must match the dialog's.
    for (const QString &step : road.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString verb = step.section(QLatin1Char(':'), 0, 0);
        const QString argument = step.section(QLatin1Char(':'), 1);
        const int toolType = argument.section(QLatin1Char('/'), 0, 0).toInt();
        const int businessType = argument.section(QLatin1Char('/'), 1, 1).toInt();
        if (verb == QLatin1String("start"))
            send(toolInfo(0, toolType, businessType));
        else if (verb == QLatin1String("stop"))
            send(toolInfo(1, toolType, businessType));
        else if (verb == QLatin1String("publish"))
            send(toolInfo(2, toolType, businessType));
        else if (verb == QLatin1String("resultclosed")) {
            // Built as a quiz event, because the tool's result is closed by this action and not by
            // the type alone.
            OvInteractiveToolInfo info = toolInfo(3, 0, 3);
            info.event.action = "answerResultShow";
            send(info);
        } else if (verb == QLatin1String("click"))
            clickDialogButton(argument.toInt());
        else if (verb == QLatin1String("x"))
            QMetaObject::invokeMethod(shownDialog(), "clostBtnAction");
        else if (verb == QLatin1String("open"))
            manager->openQuestionnaireWindow();
        else if (verb == QLatin1String("hide"))
            manager->h5Window()->closeButton()->click();
        else if (verb == QLatin1String("submit"))
            manager->h5Window()->onQuizDidSubmitted(argument.toInt());
        else if (verb == QLatin1String("evaluated"))
            manager->h5Window()->onEvaluationDidSubmitted();
        else
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        // Dialogs and windows given up in one step are really gone before the next, as they would
        // be once the client's event loop had turned.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void TestMeetingControlManager::roads_data()
{
    // Expectations describe the state after the last step. Read from the rows, a quiz is at 1 when
    // invited, 2 once its page was opened, 4 after an early answer, 5 when a result is announced,
    // 6 once that dialog was answered and 0 when it is over.
    QTest::addColumn<QString>("road");
    QTest::addColumn<QString>("subTitle"); // of the dialog shown at the end
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("pageTitle");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<QVector<int>>("statuses"); // quiz, vote, evaluation
    using S = QVector<int>;

    // Sign-in.
    QTest::newRow("sign-in dismissed") << "start:0/2 x"
                                       << ""
                                       << ""
                                       << ""
                                       << "签到进行中|签到" << S{0, 0, 0};
    // Pressing the notice's button takes the notice away and shows the invitation again. A sign-in
    // has no web page to open instead.
    QTest::newRow("sign-in brought back") << "start:0/2 x open"
                                          << "主持人发起签到："
                                          << ""
                                          << ""
                                          << "" << S{0, 0, 0};
    // The stop takes the notice down and puts up the end dialog, although the invitation had
    // already been dismissed.
    QTest::newRow("sign-in over") << "start:0/2 x stop:0/2"
                                  << "签到已结束："
                                  << ""
                                  << ""
                                  << "" << S{0, 0, 0};
    // With tool type 1 the stop is not taken as an end: the invitation comes up again while the
    // notice stays. Compare the row above, where business type 2 with tool type 0 ends the
    // sign-in.
    QTest::newRow("sign-in stop of tool type 1 invites again") << "start:1/2 x stop:1/2"
                                                               << "主持人发起签到："
                                                               << ""
                                                               << ""
                                                               << "签到进行中|签到" << S{0, 0, 0};
    QTest::newRow("sign-in over closed") << "start:0/2 stop:0/2 click:0"
                                         << ""
                                         << ""
                                         << ""
                                         << "" << S{0, 0, 0};
    // Quiz.
    QTest::newRow("quiz invitation closed") << "start:0/3 click:0"
                                            << ""
                                            << ""
                                            << ""
                                            << "答题进行中|查看" << S{1, 0, 0};
    // Closing by the title bar must leave the same state as button 0. Without the notice the
    // participant would have no way back to the quiz.
    QTest::newRow("quiz invitation title close") << "start:0/3 x"
                                                 << ""
                                                 << ""
                                                 << ""
                                                 << "答题进行中|查看" << S{1, 0, 0};
    QTest::newRow("quiz started") << "start:0/3 click:1"
                                  << ""
                                  << "page"
                                  << "答题"
                                  << "" << S{2, 0, 0};
    // Unlike the sign-in, the notice leads straight to the page without showing the invitation
    // again, and the status moves from 1 to 2.
    QTest::newRow("quiz opened from the notice") << "start:0/3 click:0 open"
                                                 << ""
                                                 << "page"
                                                 << "答题"
                                                 << "" << S{2, 0, 0};
    // Hiding the page does not end the quiz: the status stays 2 and the notice returns as the way
    // back.
    QTest::newRow("quiz page hidden") << "start:0/3 click:1 hide"
                                      << ""
                                      << ""
                                      << ""
                                      << "答题进行中|查看" << S{2, 0, 0};
    // An early answer gives status 4, not 0, because the quiz is still running. That is why the
    // notice returns when the page is hidden.
    QTest::newRow("quiz submitted early, hidden") << "start:0/3 click:1 submit:1 hide"
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "答题进行中|查看" << S{4, 0, 0};
    // Report 0 ends the quiz for this participant. The status is 0 before the page is hidden, so
    // hiding it brings no notice.
    QTest::newRow("quiz submitted, hidden") << "start:0/3 click:1 submit:0 hide"
                                            << ""
                                            << ""
                                            << ""
                                            << "" << S{0, 0, 0};
    // There is no "hide" step here: report 2 closes the page by itself.
    QTest::newRow("quiz not submitted") << "start:0/3 click:1 submit:2"
                                        << ""
                                        << ""
                                        << ""
                                        << "" << S{0, 0, 0};
    // The page was never opened, so the stop may show the end dialog. While the page is open the
    // same stop shows none, see quizStopWhileAnsweringTellsThePage.
    QTest::newRow("quiz stopped before opening") << "start:0/3 click:0 stop:0/3"
                                                 << "答题已结束"
                                                 << ""
                                                 << ""
                                                 << "" << S{0, 0, 0};
    // Tool type 2 ends a quiz as business type 3 does, whereas tool type 1 does not end a sign-in.
    QTest::newRow("quiz stop of tool type 2") << "start:2/3 stop:2/3"
                                              << "答题已结束"
                                              << ""
                                              << ""
                                              << "" << S{0, 0, 0};
    // Dismissing the result moves the status from 5 to 6 and leaves a notice that speaks of the
    // result, not of a running quiz.
    QTest::newRow("quiz result dismissed") << "publish:0/3 click:0"
                                           << ""
                                           << ""
                                           << ""
                                           << "答题结果公布中|查看" << S{6, 0, 0};
    QTest::newRow("quiz result title close") << "publish:0/3 x"
                                             << ""
                                             << ""
                                             << ""
                                             << "答题结果公布中|查看" << S{6, 0, 0};
    QTest::newRow("quiz result viewed") << "publish:0/3 click:1"
                                        << ""
                                        << "result"
                                        << "答题结果"
                                        << "" << S{6, 0, 0};
    // With status 6 the notice opens the result address and not the quiz page, under the result's
    // own title.
    QTest::newRow("quiz result from the notice") << "publish:0/3 click:0 open"
                                                 << ""
                                                 << "result"
                                                 << "答题结果"
                                                 << "" << S{6, 0, 0};
    QTest::newRow("quiz result page hidden") << "publish:0/3 click:1 hide"
                                             << ""
                                             << ""
                                             << ""
                                             << "答题结果公布中|查看" << S{6, 0, 0};
    // When the host closes the result, the notice goes and the status falls from 6 to 0, so no
    // button is left that leads to a withdrawn result.
    QTest::newRow("quiz result closed by the host") << "publish:0/3 click:0 resultclosed"
                                                    << ""
                                                    << ""
                                                    << ""
                                                    << "" << S{0, 0, 0};
    // Vote.
    QTest::newRow("vote dismissed") << "start:0/0 click:0"
                                    << ""
                                    << ""
                                    << ""
                                    << "投票进行中|查看" << S{0, 2, 0};
    // A dismissed vote already moves from 1 to 2, where a dismissed quiz stays at 1. The notice is
    // the same for both ways of closing.
    QTest::newRow("vote title close") << "start:0/0 x"
                                      << ""
                                      << ""
                                      << ""
                                      << "投票进行中|查看" << S{0, 2, 0};
    // Starting from the invitation is expected to set the quiz status to 2 along with the vote
    // status. Opening the same page from the notice, in the next row, changes the vote status
    // alone.
    QTest::newRow("vote started") << "start:0/0 click:1"
                                  << ""
                                  << "page"
                                  << "投票"
                                  << "" << S{2, 2, 0};
    QTest::newRow("vote page from the notice") << "start:0/0 click:0 open"
                                               << ""
                                               << "page"
                                               << "投票"
                                               << "" << S{0, 2, 0};
    // The page reports votes through the same call as quiz answers. The report therefore moves the
    // quiz status from 2 to 4 while the vote stays at 2, and the vote's notice comes back.
    QTest::newRow("vote submitted, hidden") << "start:0/0 click:1 submit:1 hide"
                                            << ""
                                            << ""
                                            << ""
                                            << "投票进行中|查看" << S{4, 2, 0};
    // Unlike a quiz, a vote that is stopped with its page open loses the page and gets an end
    // dialog. The vote status returns to 0, the quiz status keeps the 2 it got from the start.
    QTest::newRow("vote stopped") << "start:0/0 click:1 stop:0/0"
                                  << "投票已结束"
                                  << ""
                                  << ""
                                  << "" << S{2, 0, 0};
    QTest::newRow("vote stop of its own tool type") << "start:3/0 stop:3/0"
                                                    << "投票已结束"
                                                    << ""
                                                    << ""
                                                    << "" << S{0, 0, 0};
    QTest::newRow("vote ended closed") << "start:0/0 stop:0/0 click:0"
                                       << ""
                                       << ""
                                       << ""
                                       << "" << S{0, 0, 0};
    QTest::newRow("vote result dismissed") << "publish:0/0 click:0"
                                           << ""
                                           << ""
                                           << ""
                                           << "投票结果公布中|查看" << S{0, 6, 0};
    QTest::newRow("vote result title close") << "publish:0/0 x"
                                             << ""
                                             << ""
                                             << ""
                                             << "投票结果公布中|查看" << S{0, 6, 0};
    // The result is also found by tool type 3, and it is the result address that opens, not the
    // voting page.
    QTest::newRow("vote result by its tool type") << "publish:3/0 click:1"
                                                  << ""
                                                  << "result"
                                                  << "投票结果"
                                                  << "" << S{0, 6, 0};
    QTest::newRow("vote result viewed") << "publish:0/0 click:1"
                                        << ""
                                        << "result"
                                        << "投票结果"
                                        << "" << S{0, 6, 0};
    QTest::newRow("vote result from the notice") << "publish:0/0 click:0 open"
                                                 << ""
                                                 << "result"
                                                 << "投票结果"
                                                 << "" << S{0, 6, 0};
    // Evaluation.
    QTest::newRow("evaluation dismissed") << "start:0/1 click:0"
                                          << ""
                                          << ""
                                          << ""
                                          << "评价进行中|查看" << S{0, 0, 2};
    // The title-bar close leaves the evaluation at 1, so the notice brings back the invitation.
    // After button 0 the status is 2 and the same notice opens the page, as the row "evaluation
    // from the notice" shows.
    QTest::newRow("evaluation title close") << "start:0/1 x open"
                                            << "主持人发起评价："
                                            << ""
                                            << ""
                                            << "" << S{0, 0, 1};
    QTest::newRow("evaluation started") << "start:0/1 click:1"
                                        << ""
                                        << "page"
                                        << "评价"
                                        << "" << S{0, 0, 2};
    QTest::newRow("evaluation from the notice") << "start:0/1 click:0 open"
                                                << ""
                                                << "page"
                                                << "评价"
                                                << "" << S{0, 0, 2};
    // After the report the status is 3 and hiding the page gives a notice without a button, seen
    // as nothing after the bar: the evaluation is running but there is nothing more to do.
    QTest::newRow("evaluation submitted, hidden") << "start:0/1 click:1 evaluated hide"
                                                  << ""
                                                  << ""
                                                  << ""
                                                  << "评价进行中（已评价）|" << S{0, 0, 3};
    QTest::newRow("evaluation stopped") << "start:0/1 click:1 stop:0/1"
                                        << "评价已结束"
                                        << ""
                                        << ""
                                        << "" << S{0, 0, 0};
    // Business type 6 is accepted as the end of an evaluation started with business type 1.
    QTest::newRow("evaluation stop of business type 6") << "start:0/1 stop:0/6"
                                                        << "评价已结束"
                                                        << ""
                                                        << ""
                                                        << "" << S{0, 0, 0};
    // Unknown tools stop nothing.
    QTest::newRow("unknown tool stop") << "start:0/3 stop:5/3"
                                       << "主持人发起答题："
                                       << ""
                                       << ""
                                       << "" << S{1, 0, 0};
}

void TestMeetingControlManager::roads()
{
    QFETCH(QString, road);
    QFETCH(QString, subTitle);
    QFETCH(QString, page);
    QFETCH(QString, pageTitle);
    QFETCH(QString, notice);
    QFETCH(QVector<int>, statuses);
    walk(road);
    QCOMPARE(dialogSubTitle(), subTitle);
    QCOMPARE(shownPage(), page);
    // A road that ends without a page may have no web window, so its title is read only when a
    // page is expected.
    if (!page.isEmpty())
        QCOMPARE(manager->h5Window()->windowTitle(), pageTitle);
    QCOMPARE(banner->toolNotice(), notice);
    QCOMPARE((QVector<int>{manager->quizStatus(), manager->voteStatus(), manager->evaluationStatus()}),
             statuses);
}

void TestMeetingControlManager::serverTextsOfTheToolsBusinessType_data()
{
    QTest::addColumn<int>("businessType");
    // The sign is that of the button carrying the invitation's main action: 0 in a sign-in, 1 in
    // the other three.
    QTest::addColumn<int>("sign");
    QTest::newRow("sign-in") << 2 << 0;
    QTest::newRow("quiz") << 3 << 1;
    QTest::newRow("vote") << 0 << 1;
    QTest::newRow("evaluation") << 1 << 1;
}

// A tool named by its business type is worded by the server's texts of that business type (text 4, the
// invitation's button, is asked nowhere else: the texts stay for the process).
void TestMeetingControlManager::serverTextsOfTheToolsBusinessType()
{
    QFETCH(int, businessType);
    QFETCH(int, sign);
    OvInteractiveToolInfo info = toolInfo(0, 0, businessType);
    OvInteractiveToolContent button;
    button.id = 4;
    // The text differs for each business type, for example "服务器按钮3" for the quiz. A text kept from
    // an earlier row can therefore not pass for this row's. The bytes and the button both live
    // until send has returned.
    const QByteArray text = QStringLiteral("服务器按钮%1").arg(businessType).toUtf8();
    button.text = text.constData();
    info.contents = OvArray<OvInteractiveToolContent>(&button, 1);
    send(info);
    QVERIFY(shownDialog());
    QStringList titles;
    for (OvDialogButton *shown : shownDialog()->findChildren<OvDialogButton *>()) {
        if (shown->sign() == sign)
            titles.append(shown->text());
    }
    // Comparing the whole list also requires that exactly one button has this sign.
    QCOMPARE(titles, QStringList{QString::fromUtf8(text)});
}

void TestMeetingControlManager::otherMeetingsEventsChangeNothing_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("businessType");
    QTest::newRow("start") << 0 << 3;
    QTest::newRow("stop") << 1 << 0;
    QTest::newRow("publish") << 2 << 0;
}

void TestMeetingControlManager::otherMeetingsEventsChangeNothing()
{
    QFETCH(int, type);
    QFETCH(int, businessType);
    // Leaves something that a foreign event could disturb: an open vote, a hidden web window and a
    // notice, with both the vote and the quiz status at 2.
    walk(QStringLiteral("start:0/0 click:1 hide"));
    const QString notice = banner->toolNotice();
    InteractiveToolH5Window *window = manager->h5Window();
    // The foreign event brings a countdown of 30 seconds, so taking it up would also show as a
    // running countdown.
    send(toolInfo(type, 0, businessType, 30, "MTG-OTHER"));
    // The same pointer means that the window was neither closed nor built anew.
    QCOMPARE(manager->h5Window(), window);
    QCOMPARE(banner->toolNotice(), notice);
    QVERIFY(!shownDialog());
    QCOMPARE(manager->voteStatus(), 2);
    QCOMPARE(manager->quizStatus(), 2);
    QCOMPARE(manager->toolKind(), 10);
    QVERIFY(!manager->isCountingDown());
    QCOMPARE(manager->currentEvent().meetingId, QString::fromLatin1(meetingId));
}

void TestMeetingControlManager::badInfosAreOnlyLogged()
{
    OvInteractiveToolInfo failed = toolInfo(0, 0, 2);
    // Each of the two infos has just one flaw, an error number or the missing support. Either
    // alone must be enough to drop an event that would otherwise show a sign-in.
    failed.error = 3;
    send(failed);
    OvInteractiveToolInfo unsupported = toolInfo(0, 0, 2);
    unsupported.isSupported = false;
    send(unsupported);
    QVERIFY(!shownDialog());
    QVERIFY(m_engine->callsNamed(QStringLiteral("eventReport")).isEmpty());
    // The event is not even remembered as the current one, so later steps cannot act on it.
    QVERIFY(manager->currentEvent().meetingId.isEmpty());
}

void TestMeetingControlManager::countdownTicks_data()
{
    QTest::addColumn<int>("toolType");
    QTest::addColumn<int>("businessType");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");   // at the start
    QTest::addColumn<QString>("message"); // after one tick
    QTest::newRow("sign-in, minutes") << 0 << 2 << 90 << "01:30"
                                      << "距签到结束还有01:29，请点击下方按钮，完成签到。";
    // From 3601 seconds one tick leads to 3600, which is still written with hours: "01:00:01"
    // becomes "01:00:00".
    QTest::newRow("quiz, an hour") << 0 << 3 << 3601 << "01:00:01"
                                   << "距答题结束还有01:00:00，请点击下方按钮，完成答题。";
    // Here the tick crosses the limit: 3600 seconds show as "01:00:00", 3599 as "59:59" without an
    // hours part.
    QTest::newRow("quiz, below an hour") << 0 << 3 << 3600 << "01:00:00"
                                         << "距答题结束还有59:59，请点击下方按钮，完成答题。";
    // The tick goes from 61 to 60 seconds, so the text must change from "01:01" to "01:00". The
    // vote's sentence ends without a full stop, unlike the other three.
    QTest::newRow("vote") << 0 << 0 << 61 << "01:01"
                          << "距投票结束还有01:00，请点击下方按钮，完成投票";
    QTest::newRow("evaluation") << 0 << 1 << 30 << "00:30"
                                << "距评价结束还有00:29，请点击下方按钮，完成评价。";
}

void TestMeetingControlManager::countdownTicks()
{
    QFETCH(int, toolType);
    QFETCH(int, businessType);
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    QFETCH(QString, message);
    send(toolInfo(0, toolType, businessType, seconds));
    QVERIFY(manager->isCountingDown());
    QVERIFY2(dialogMessage().contains(shown), qPrintable(dialogMessage()));
    // The timer's handler is called directly, which makes one exact tick without waiting for a
    // real second.
    manager->handleMeetingControlTimer();
    // The dialog breaks the message into lines, which rich text shows as spaces.
    QCOMPARE(QTextDocumentFragment::fromHtml(dialogMessage()).toPlainText().remove(QLatin1Char(' ')),
             message);
    // The remaining time is also kept as plain seconds in text form, so the 90 second row gives
    // "89".
    QCOMPARE(manager->countdownSeconds(), QString::number(seconds - 1));
}

void TestMeetingControlManager::countdownClosesAtZero()
{
    send(toolInfo(0, 0, 2, 2));
    manager->handleMeetingControlTimer();
    QVERIFY(shownDialog());
    QCOMPARE(manager->countdownSeconds(), QStringLiteral("1"));
    // The second tick takes 1 to 0. The dialog closes, the countdown stops and the text of seconds
    // becomes empty, not "0".
    manager->handleMeetingControlTimer();
    QVERIFY(!manager->controlDialog());
    QVERIFY(!manager->isCountingDown());
    QVERIFY(manager->countdownSeconds().isEmpty());
    // The sign-in itself is still there.
    manager->openQuestionnaireWindow();
    // Running out closes the dialog only. The banner's button still finds the sign-in and invites
    // again, since no stop has come from the host.
    QCOMPARE(dialogSubTitle(), QStringLiteral("主持人发起签到："));
}

void TestMeetingControlManager::signInAnswers_data()
{
    // The first two rows count as signed in: the notice has no button and the countdown stops. The
    // other answers leave the countdown running, because the participant has not signed in.
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("toast");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<bool>("counting");
    QTest::newRow("success") << 0 << "SUCCESS"
                             << "签到成功"
                             << "签到进行中 (已签到)|" << false;
    // A repeated sign-in differs from a first one only in its toast.
    QTest::newRow("repeat") << 0 << "VOTE_REPEAT"
                            << "您已重复签到"
                            << "签到进行中 (已签到)|" << false;
    QTest::newRow("unknown error") << 0 << "UNKNOWN_ERROR"
                                   << "系统发生未知错误"
                                   << "" << true;
    QTest::newRow("invalid input") << 0 << "INVALID_INPUT"
                                   << "签到参数有误，请稍后重试"
                                   << "" << true;
    QTest::newRow("invalid user") << 0 << "INVALID_USER_ID"
                                  << "无效的用户ID，请您重新登录青禾云会客户端进行签到"
                                  << "" << true;
    QTest::newRow("invalid enterprise") << 0 << "INVALID_ENTERPRISE_ID"
                                        << "无效的企业ID，请您重新登录青禾云会客户端进行签到"
                                        << "" << true;
    QTest::newRow("invalid meeting") << 0 << "INVALID_MEETING_ID"
                                     << "无效的云会议号码，请稍后重试"
                                     << "" << true;
    QTest::newRow("server exception") << 0 << "SERVER_EXCEPTION"
                                      << "服务器内部错误，请稍后重试"
                                      << "" << true;
    QTest::newRow("not found") << 0 << "VOTE_NOT_FOUND"
                               << "无效的签到，请稍后重试"
                               << "" << true;
    QTest::newRow("expired") << 0 << "VOTE_EXPIRED"
                             << "签到已结束，请在主持人下次发起时再进行签到"
                             << "" << true;
    QTest::newRow("deleted") << 0 << "VOTE_DELETED"
                             << "签到已删除，请稍后重试"
                             << "" << true;
    // This answer, unlike the other refusals, also puts up the notice with its button, so the
    // participant can try again.
    QTest::newRow("invalid") << 0 << "VOTE_INVALID"
                             << "无效的签到，请稍后重试"
                             << "签到进行中|签到" << true;
    // Codes are compared exactly. In lower case the word for success is an unknown code and gets
    // the text of an unknown error.
    QTest::newRow("code of another spelling") << 0 << "success"
                                              << "系统发生未知错误"
                                              << "" << true;
    // The error number is looked at before the code: with 2 neither the toast nor the signed-in
    // notice appears, although the code says SUCCESS.
    QTest::newRow("answer with an error") << 2 << "SUCCESS"
                                          << ""
                                          << "" << true;
}

void TestMeetingControlManager::signInAnswers()
{
    QFETCH(int, error);
    QFETCH(QString, code);
    QFETCH(QString, toast);
    QFETCH(QString, notice);
    QFETCH(bool, counting);
    // The toast outlives the manager. Without this the text of the previous row could still be
    // showing when an empty toast is expected.
    OvToast::instance()->hideToast();
    OvInteractiveToolInfo info = toolInfo(0, 0, 2, 60);
    info.event.url = "https://tools.example/signin";
    info.event.questionnaireId = "SIGN-9";
    send(info);
    // Button 0 signs in. Exactly one submission must reach the engine, with the address and the id
    // of this event and not the defaults of toolInfo.
    clickDialogButton(0);
    const QVector<FakeCall> submitted = m_engine->callsNamed(QStringLiteral("submitSignatureInfos"));
    QCOMPARE(submitted.size(), 1);
    QCOMPARE(submitted.first().args.value(0).toByteArray(), QByteArray("https://tools.example/signin"));
    QCOMPARE(submitted.first().args.value(1).toByteArray(), QByteArray("SIGN-9"));
    // The converted code is a temporary that lives to the end of this statement, so it is still
    // valid while answerSignIn delivers the result.
    answerSignIn(error, code.toUtf8().constData());
    // The fetched column of the same name hides the member function, hence the explicit this.
    QCOMPARE(this->toast(), toast);
    QCOMPARE(banner->toolNotice(), notice);
    QCOMPARE(manager->isCountingDown(), counting);
}

void TestMeetingControlManager::signInWithoutAddressSubmitsNothing()
{
    OvInteractiveToolInfo info = toolInfo(0, 0, 2);
    // Replaces the address that toolInfo filled in. The dialog still appears, and its button has
    // nothing to submit to.
    info.event.url = "";
    send(info);
    clickDialogButton(0);
    QVERIFY(m_engine->callsNamed(QStringLiteral("submitSignatureInfos")).isEmpty());
}

void TestMeetingControlManager::pageAddresses_data()
{
    QTest::addColumn<int>("businessType");
    QTest::addColumn<QByteArray>("page");
    QTest::addColumn<QByteArray>("questionnaireId");
    QTest::addColumn<int>("countdown");
    // An empty value means that the address must not carry the parameter at all. The vote rows
    // expect it even without a deadline, then as "0".
    QTest::addColumn<QString>("localEndtime");
    QTest::addColumn<QString>("loaded"); // before the adaptor's parameters
    QTest::newRow("quiz") << 3 << QByteArray(pageAddress) << QByteArray("Q-1") << -1 << ""
                          << "https://tools.example/page.html?questionnaireId=Q-1";
    // The id contains the characters that separate parameters. They must arrive encoded: & as %26,
    // = as %3D, + as %2B and the space as %20. Otherwise the id would be cut at "a" and "b" would
    // become a parameter of its own.
    QTest::newRow("id with delimiters")
        << 3 << QByteArray(pageAddress) << QByteArray("a&b=c+d e") << -1 << ""
        << "https://tools.example/page.html?questionnaireId=a%26b%3Dc%2Bd%20e";
    // The address already has a question mark, so the id is joined with & and the existing
    // parameter stays in front.
    QTest::newRow("page with a query")
        << 1 << QByteArray("https://tools.example/page.html?lang=zh-CN") << QByteArray("E-1") << -1 << ""
        << "https://tools.example/page.html?lang=zh-CN&questionnaireId=E-1";
    // With no page address the query is still built, and it starts with the question mark.
    QTest::newRow("empty page") << 3 << QByteArray() << QByteArray("Q-1") << -1 << ""
                                << "?questionnaireId=Q-1";
    QTest::newRow("vote without deadline") << 0 << QByteArray(pageAddress) << QByteArray("V-1") << -1 << "0"
                                           << "https://tools.example/page.html?questionnaireId=V-1";
    // The value is the end from toolInfo for 90 seconds: 1767225600000 + 90 * 1000.
    QTest::newRow("vote with deadline")
        << 0 << QByteArray(pageAddress) << QByteArray("V-1") << 90 << "1767225690000"
        << "https://tools.example/page.html?questionnaireId=V-1";
}

void TestMeetingControlManager::pageAddresses()
{
    QFETCH(int, businessType);
    QFETCH(QByteArray, page);
    QFETCH(QByteArray, questionnaireId);
    QFETCH(int, countdown);
    QFETCH(QString, localEndtime);
    QFETCH(QString, loaded);
    OvInteractiveToolInfo info = toolInfo(0, 0, businessType, countdown);
    info.event.url = page.constData();
    info.event.questionnaireId = questionnaireId.constData();
    send(info);
    clickDialogButton(1);
    QVERIFY(manager->h5Window());
    const QString address = manager->h5Window()->currentUrl();
    // Asked from the adaptor and not written out, since these parameters belong to the running
    // session. The check for "uid=" makes sure that the comparison is not made with an empty text.
    const QString parameters = m_adaptor->getQuizH5UrlParam();
    QVERIFY(parameters.contains(QLatin1String("uid=")));
    // The order is fixed: the page with its id, then the adaptor's parameters, then the vote's end
    // time.
    QString expected = loaded + QLatin1Char('&') + parameters;
    if (!localEndtime.isEmpty())
        expected += QStringLiteral("&localEndtime=") + localEndtime;
    QCOMPARE(address, expected);
    // Reads the id back as a server would. "a%26b%3Dc%2Bd%20e" must give "a&b=c+d e" again, which
    // shows that the encoding was applied exactly once.
    QCOMPARE(QUrlQuery(QUrl(address)).queryItemValue(QStringLiteral("questionnaireId"), QUrl::FullyDecoded),
             QString::fromUtf8(questionnaireId));
    QVERIFY(manager->h5Window()->isVisible());
}

void TestMeetingControlManager::quizStopWhileAnsweringTellsThePage()
{
    walk(QStringLiteral("start:0/3 click:1"));
    InteractiveToolH5Window *window = manager->h5Window();
    const QString address = window->currentUrl();
    // A countdown of 0 gives the stop an end time of 1767225600000, as toolInfo treats zero as a
    // real countdown.
    send(toolInfo(1, 0, 3, 0));
    QCOMPARE(manager->h5Window(), window);
    QVERIFY(window->isVisible());
    // An unchanged address, status 2 and no end dialog: the participant is not interrupted while
    // answering. Compare the road "quiz stopped before opening", where the same stop resets the
    // status and shows the dialog.
    QCOMPARE(window->currentUrl(), address);
    QCOMPARE(manager->quizStatus(), 2);
    QVERIFY(!shownDialog());
    QVERIFY(banner->toolNotice().isEmpty());
}

void TestMeetingControlManager::holdClosesEverythingAndStartsShowNothing()
{
    // Starts with a hidden page and its notice, so that the hold has both a window and a notice to
    // clear away.
    walk(QStringLiteral("start:0/3 click:1 hide"));
    QVERIFY(!banner->toolNotice().isEmpty());
    QuickApplication::publishEvent(QByteArrayLiteral("sigMediaOnhold"), 0, true);
    deliver();
    // The web window is released later than the hold is handled, so its deletion is carried out
    // before the pointer is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!manager->h5Window());
    QVERIFY(banner->toolNotice().isEmpty());
    // A start while on hold shows nothing but becomes the current event.
    OvInteractiveToolInfo vote = toolInfo(0, 0, 0);
    // An id of its own shows that the current event is really this one and not the quiz sent
    // before the hold.
    vote.event.questionnaireId = "V-HOLD";
    send(vote);
    QVERIFY(!shownDialog());
    QCOMPARE(manager->currentEvent().questionnaireId, QStringLiteral("V-HOLD"));
    // A stop while on hold shows no end dialog.
    send(toolInfo(1, 0, 0));
    QVERIFY(!shownDialog());
    QuickApplication::publishEvent(QByteArrayLiteral("sigMediaOnhold"), 0, false);
    deliver();
    // A new start is sent after the hold is over and shown as usual, so the hold leaves no lasting
    // block.
    send(toolInfo(0, 0, 0));
    QCOMPARE(dialogSubTitle(), QStringLiteral("主持人发起投票："));
}

void TestMeetingControlManager::coHostNotice_data()
{
    QTest::addColumn<bool>("coHost");
    QTest::addColumn<QString>("message");
    QTest::newRow("made co-host") << true << "主持人设置您为联席主持人";
    QTest::newRow("taken back") << false << "主持人已收回了您的联席主持人权限";
}

void TestMeetingControlManager::coHostNotice()
{
    QFETCH(bool, coHost);
    QFETCH(QString, message);
    m_engine->playOnWorkerThread({[coHost](IRookSDKCallbacks &c) { c.onCoChairAuthorityChanged(coHost); }});
    deliver();
    OvDialog *dialog = shownDialog();
    QVERIFY(dialog);
    // This dialog has no title text, only a subtitle and a message, which sets it apart from the
    // tools' dialogs.
    QVERIFY(!labelText(dialog, "titleLabel").size());
    QCOMPARE(dialogSubTitle(), QStringLiteral("联席主持人"));
    QCOMPARE(QTextDocumentFragment::fromHtml(dialogMessage()).toPlainText().remove(QLatin1Char(' ')),
             message);
    const QList<OvDialogButton *> buttons = dialog->findChildren<OvDialogButton *>();
    QCOMPARE(buttons.size(), 1);
    // With a single button there is no need to look for its sign. The click must close the notice
    // and leave the tools' statuses and the banner as they were.
    buttons.first()->click();
    QVERIFY(!shownDialog());
    QCOMPARE((QVector<int>{manager->quizStatus(), manager->voteStatus(), manager->evaluationStatus()}),
             (QVector<int>{0, 0, 0}));
    QVERIFY(banner->toolNotice().isEmpty());
}

void TestMeetingControlManager::replacedDialogIsReleased()
{
    send(toolInfo(0, 0, 3));
    // A QPointer turns null when its object is destroyed, so the check further down proves a real
    // deletion and not just a hidden dialog.
    QPointer<OvDialog> first = manager->controlDialog();
    QVERIFY(first);
    send(toolInfo(1, 0, 3));
    // The replaced dialog is deleted through the event loop. Until these events are delivered the
    // pointer may still be set.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!first);
    QCOMPARE(dialogSubTitle(), QStringLiteral("答题已结束"));
    // A click on the released dialog's replacement acts on the replacement's kind only.
    clickDialogButton(0);
    QVERIFY(!manager->controlDialog());
}

void TestMeetingControlManager::closeAllWindowsClearsEverything()
{
    walk(QStringLiteral("start:0/0 click:1"));
    // Starting a quiz with a countdown after the vote's page was opened gives closeAllWindows
    // several things to clear at once: a dialog, a running countdown and statuses that are not 0.
    send(toolInfo(0, 0, 3, 30));
    manager->closeAllWindows();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!manager->controlDialog());
    QVERIFY(!manager->h5Window());
    // A countdown that went on would keep calling its handler for a dialog that is gone.
    QVERIFY(!manager->isCountingDown());
    QVERIFY(banner->toolNotice().isEmpty());
    QCOMPARE((QVector<int>{manager->quizStatus(), manager->voteStatus(), manager->evaluationStatus()}),
             (QVector<int>{0, 0, 0}));
}

TAMARO_TEST_MAIN(TestMeetingControlManager)
#include "tst_meetingcontrolmanager.moc"

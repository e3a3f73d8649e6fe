/*
 * Turns the engine's tool events into the state of one current tool and drives a dialog, a banner
 * notice, a countdown and a web window from it. An event enters through
 * onInteractiveToolInfoResult, is sorted by its type into start, stop, result published or result
 * closed, and then by its tool into handleQuiz, handleVote, handleEvaluation or the sign-in
 * functions. The status fields set there decide what later clicks and page reports do, so they are
 * set before the matching dialog opens. Hold and the end of the call take the windows down from
 * outside this path.
 */
#include "meetingcontrolmanager.h"

#include "businesstexthelper.h"
#include "interactivetoolbanner.h"
#include "interactivetoolh5window.h"
#include "interactivetooltables.h"

#include <engineconnect.h>
#include <guithread.h>
#include <logging.h>
#include <ovdialog.h>
#include <ovtoast.h>
#include <quickapplication.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>
#include <QWidget>

using namespace InteractiveTools;

namespace {

// handleMeetingControlTimer takes one second off per tick, so this has to stay at one second for
// the shown time to keep pace with the clock.
constexpr int countdownIntervalMs = 1000;

// Copies the SDK's record field by field and converts its UTF-8 strings to QString once, so that
// the state handling further down needs no SDK type.
InteractiveToolEvent toolEvent(const RookSDK::OvInteractiveToolEvent &record)
{
    InteractiveToolEvent event;
    event.type = record.type;
    event.toolType = record.toolType;
    event.hasCountdown = record.hasCountdown;
    event.businessType = record.businessType;
    event.countdown = record.countdown;
    event.endUtcTime = record.endUtcTime;
    event.url = RookSdkConvert::fromUtf8(record.url);
    event.resultUrl = RookSdkConvert::fromUtf8(record.resultUrl);
    event.questionnaireId = RookSdkConvert::fromUtf8(record.questionnaireId);
    event.meetingId = RookSdkConvert::fromUtf8(record.meetingId);
    event.action = RookSdkConvert::fromUtf8(record.action);
    return event;
}

InteractiveToolInfo toolInfo(const RookSDK::OvInteractiveToolInfo &record)
{
    InteractiveToolInfo info;
    info.error = record.error;
    info.isSupported = record.isSupported;
    for (const RookSDK::OvInteractiveToolContent &content : record.contents)
        info.contents.append({content.id, RookSdkConvert::fromUtf8(content.text)});
    info.event = toolEvent(record.event);
    return info;
}

// For texts that are held as plain untranslated pointers, such as a sign-in answer's toast. The
// context has to be spelled exactly like the class name, since that is the context the class's own
// tr() looks texts up in.
QString translated(const char *text)
{
    return QCoreApplication::translate("MeetingControlManager", text);
}

} // namespace

// notifyWidget may be null or no banner at all: the dynamic_cast then gives a null _banner and the
// notice functions do nothing, while the dialogs still work.
MeetingControlManager::MeetingControlManager(QWidget *notifyWidget, QObject *parent, RookSdkAdaptor *adaptor)
    : QObject(parent)
    , _adaptor(adaptor ? adaptor : RookSdkAdaptor::getInstance())
    , _notifyWidget(notifyWidget)
    , _banner(dynamic_cast<InteractiveToolBanner *>(notifyWidget))
{
    // Qt can only carry these records through a queued connection if their types are registered
    // under the names the signals use.
    qRegisterMetaType<RookSDK::OvInteractiveToolInfo>("OvInteractiveToolInfo");
    qRegisterMetaType<RookSDK::OvInteractiveToolEvent>("OvInteractiveToolEvent");
    connectEngine(_adaptor, &RookSdkAdaptor::sigCochairResult, this, &MeetingControlManager::onCochairResult);
    connectEngineTo(_adaptor, &RookSdkAdaptor::sigSubmitSignatureInfosResult, this,
                    "MeetingControlManager::handleSubmitSignatureInfosResult",
                    [this](const RookSDK::OvSubmitSignResult &result) {
                        handleSubmitSignatureInfosResult(result.error, RookSdkConvert::fromUtf8(result.code));
                    });
    connectEngineTo(
        _adaptor, &RookSdkAdaptor::sigInteractiveToolInfoResult, this,
        "MeetingControlManager::onInteractiveToolInfoResult",
        [this](const RookSDK::OvInteractiveToolInfo &info) { onInteractiveToolInfoResult(toolInfo(info)); });
    // The subscribed names are those of the on_sig... slots. What is subscribed here arrives
    // through event(), which offers each event to dispatchEvent before QObject sees it.
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigMediaOnhold"), -1);
    QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigConfStateChanged"), -1);
}

// The dialog and the web window are children of the notify widget, not of this object, so they
// would outlive it if they were not closed here. The countdown timer is a child and goes with this
// object.
MeetingControlManager::~MeetingControlManager()
{
    QuickApplication::UnsubscribeEvent(this);
    closeControlDialog();
    closeWebWindow();
}

bool MeetingControlManager::event(QEvent *event)
{
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return QObject::event(event);
}

OvDialog *MeetingControlManager::controlDialog() const
{
    return _controlDialog;
}

InteractiveToolH5Window *MeetingControlManager::h5Window() const
{
    return _h5Window;
}

// ----- intake -----

void MeetingControlManager::onInteractiveToolInfoResult(const InteractiveToolInfo &info)
{
    // A failed or unsupported report returns before any state changes, so a tool that is already
    // running keeps its dialog, notice and countdown.
    if (info.error != 0) {
        logMessage("UI", 2, "%s, error = %d", "MeetingControlManager::onInteractiveToolInfoResult",
                   info.error);
        return;
    }
    if (!info.isSupported) {
        logMessage("UI", 2, "%s, is not supported", "MeetingControlManager::onInteractiveToolInfoResult");
        return;
    }
    // The texts go into the helper before the event is handled, because the dialogs opened by the
    // handling look their texts up there by business type.
    BusinessTextHelper::instance()->updateContentMap(info, info.event.businessType);
    _handleInteractiveToolEvent(info.event);
}

// Sorts by event type: 0 starts a tool, 1 stops it, 2 publishes its result, 3 closes the result.
// Other types are ignored.
void MeetingControlManager::_handleInteractiveToolEvent(const InteractiveToolEvent &event)
{
    const char *name = "MeetingControlManager::_handleInteractiveToolEvent";
    const QString meetingId = _meetingId;
    switch (event.type) {
    case 0:
        logMessage("UI", 2, "%s receive VOTE_SIGNATURE_START message", name);
        handleSignatureWsMsg(true, event, _isOnHold, meetingId);
        break;
    case 1:
        logMessage("UI", 2, "%s receive VOTE_SIGNATURE_STOP message", name);
        handleSignatureWsMsg(false, event, _isOnHold, meetingId);
        break;
    case 2:
        logMessage("UI", 2, "%s receive VOTE_ANSWER_PUBLISH message", name);
        handleAnswerWsMsg(true, event, _isOnHold, meetingId);
        break;
    case 3:
        logMessage("UI", 2, "%s receive RESULT_SHOW_CLOSE message", name);
        // Type 3 counts as closing a result only with this action; with another action the state
        // stays as it is.
        if (event.action == QLatin1String("answerResultShow"))
            handleAnswerWsMsg(false, event, _isOnHold, meetingId);
        break;
    default:
        break;
    }
}

void MeetingControlManager::handleSignatureWsMsg(bool isStart, const InteractiveToolEvent &event,
                                                 bool isOnHold, const QString &meetingId)
{
    // Another meeting's tool must not disturb this one's: checked before anything changes.
    if (event.meetingId != meetingId) {
        _adaptor->log(QStringLiteral("%1 meetingId:%2 _meetingId:%3")
                          .arg(QStringLiteral("MeetingControlManager::handleSignatureWsMsg"), event.meetingId,
                               meetingId));
        return;
    }
    // The previous event is kept because a stop may come without a page address; toolPage,
    // resultPage and votePage then fall back to the address in _lastEvent.
    _lastEvent = _currentEvent;
    _currentEvent = event;
    _voteStatus = 0;
    if (isStart) {
        // On hold the start is recorded as the current event but opens nothing. The handlers
        // called from startSignatureTool can therefore be given false for hold.
        if (isOnHold)
            return;
        hideBanner();
        _quizStatus = QuizNone;
        _evaluationStatus = 0;
        closeWebWindow();
        // The sign-in's count goes on even without a dialog, so its timer has to be stopped here
        // or it could tick on into the new tool.
        if (_toolKind == SignIn)
            stopCountdown();
        startSignatureTool(event);
    } else {
        logMessage("UI", 2, "%s, quiz ended 1", "MeetingControlManager::handleSignatureWsMsg");
        // handleEvaluation does not reset this status when an evaluation stops, so it is done here
        // for every stop.
        _evaluationStatus = 0;
        stopSignatureTool(event, isOnHold);
    }
}

// Finds the tool by tool type or, when that is 0, by business type. The two number the tools
// differently: a sign-in is tool type 1 but business type 2, a quiz is 2 but 3. Each branch stores
// the business type before its dialog opens, because toolText picks the texts by it.
void MeetingControlManager::startSignatureTool(const InteractiveToolEvent &event)
{
    switch (event.toolType) {
    case 0:
        // The business type names the tool; its texts are looked up under it.
        switch (event.businessType) {
        case 2:
            report("signIn");
            prepareSignIn(event);
            break;
        case 3:
            report("answer");
            _quizType = event.businessType;
            handleQuiz(true, event, false);
            break;
        case 1:
            report("evaluation");
            _evaluationType = event.businessType;
            handleEvaluation(true, event, false);
            break;
        case 0:
            report("vote");
            _voteType = event.businessType;
            handleVote(true, event, false);
            break;
        default:
            break;
        }
        break;
    case 1:
        closeControlDialog();
        prepareSignIn(event);
        report("signIn");
        break;
    case 2:
        closeControlDialog();
        _quizType = event.businessType;
        handleQuiz(true, event, false);
        report("answer");
        break;
    case 3:
        closeControlDialog();
        _voteType = event.businessType;
        handleVote(true, event, false);
        report("vote");
        break;
    case 4:
        _evaluationType = event.businessType;
        handleEvaluation(true, event, false);
        report("evaluation");
        break;
    default:
        // A tool this client does not know is not taken for a sign-in.
        logMessage("UI", 2, "%s, unknown tool type %d", "MeetingControlManager::handleSignatureWsMsg",
                   event.toolType);
        break;
    }
}

// The counterpart of startSignatureTool with the same two numberings. Hold is passed on rather
// than checked first, because a tool that stops during hold must still have its state and
// countdown cleared; only the end dialog is left out.
void MeetingControlManager::stopSignatureTool(const InteractiveToolEvent &event, bool isOnHold)
{
    switch (event.toolType) {
    case 0:
        switch (event.businessType) {
        case 2:
            _signInType = event.businessType;
            signInOver(event, isOnHold);
            break;
        case 3:
            _quizType = event.businessType;
            handleQuiz(false, event, isOnHold);
            break;
        case 1:
        case 6:
            _evaluationType = event.businessType;
            handleEvaluation(false, event, isOnHold);
            break;
        case 0:
            _voteType = event.businessType;
            handleVote(false, event, isOnHold);
            break;
        default:
            break;
        }
        break;
    case 1:
        closeControlDialog();
        _signInType = event.businessType;
        showSignatureDialog(event);
        break;
    case 2:
        closeControlDialog();
        // On a stop, tool type 2 is split by business type: 3 ends as a quiz, any other number as
        // a vote. Both fields take the number first, so the texts are found whichever branch runs.
        _quizType = _voteType = event.businessType;
        if (event.businessType == 3) {
            logMessage("UI", 2, "%s, quiz ended 2", "MeetingControlManager::handleSignatureWsMsg");
            handleQuiz(false, event, isOnHold);
        } else {
            handleVote(false, event, isOnHold);
        }
        break;
    case 3:
        // The vote's own stop ends the vote, not a sign-in.
        closeControlDialog();
        _voteType = event.businessType;
        handleVote(false, event, isOnHold);
        break;
    case 4:
        closeControlDialog();
        _evaluationType = event.businessType;
        handleEvaluation(false, event, isOnHold);
        break;
    default:
        logMessage("UI", 2, "%s, unknown tool type %d", "MeetingControlManager::handleSignatureWsMsg",
                   event.toolType);
        break;
    }
}

// The seconds are stored before the dialog is built, because showSignatureDialog starts the timer
// without setting them and invitationMessage reads them for its text.
void MeetingControlManager::prepareSignIn(const InteractiveToolEvent &event)
{
    _signInType = event.businessType;
    if (event.hasCountdown)
        _countdownSeconds = QString::number(event.countdown);
    showSignatureDialog(event);
}

// Clears the sign-in's dialog, count and notice even on hold, and only then announces the end. The
// end time travels in the map as a decimal string of milliseconds, which handleSignatureAlert
// turns into seconds.
void MeetingControlManager::signInOver(const InteractiveToolEvent &event, bool isOnHold)
{
    closeControlDialog();
    stopCountdown();
    _countdownSeconds.clear();
    hideBanner();
    if (!isOnHold)
        handleSignatureAlert({{QStringLiteral("alertType"), QStringLiteral("over")},
                              {QStringLiteral("endUtcTime"), QString::number(event.endUtcTime)}});
}

// Shows a published result or takes it away again. Unlike a start or stop it does not move
// _currentEvent to _lastEvent, so after start, stop and publish _lastEvent is still the start
// event and can supply an address the publish lacks.
void MeetingControlManager::handleAnswerWsMsg(bool isPublish, const InteractiveToolEvent &event,
                                              bool isOnHold, const QString &meetingId)
{
    if (event.meetingId != meetingId) {
        logMessage("UI", 2, "%s meetingId:%s _meetingId:%s", "MeetingControlManager::handleAnswerWsMsg",
                   qUtf8Printable(event.meetingId), qUtf8Printable(meetingId));
        return;
    }
    // On hold a publish is dropped entirely, while a close still resets the statuses, so that no
    // result counts as open once the hold ends.
    if (isOnHold) {
        if (!isPublish) {
            _voteStatus = 0;
            _quizStatus = QuizNone;
            hideBanner();
        }
        return;
    }
    _currentEvent = event;
    closeWebWindow();
    if (isPublish) {
        hideBanner();
        if (event.toolType == 0 && event.businessType == 3) {
            _quizStatus = QuizPublished;
            _quizType = 3;
            showQuizResultDialog(event);
        } else if (event.toolType == 0 && event.businessType == 0) {
            // The vote status borrows the quiz's last two values: 0 is no vote, 1 invited, 2 put
            // aside or open, then QuizPublished (5) and QuizResultSeen (6). The borrowed values
            // must stay clear of 1 and 2.
            _voteStatus = QuizPublished;
            _voteType = 0;
            showVoteResultDialog(event);
        } else if (event.toolType == 2 || event.toolType == 3) {
            // A vote may be named by its own tool type as well as by its template family.
            _quizType = _voteType = event.businessType;
            _voteStatus = QuizPublished;
            showVoteResultDialog(event);
        } else {
            logMessage("UI", 2, "%s, no tool publishes with tool type %d and business type %d",
                       "MeetingControlManager::handleAnswerWsMsg", event.toolType, event.businessType);
        }
        return;
    }
    closeControlDialog();
    _voteStatus = 0;
    _quizStatus = QuizNone;
    hideBanner();
}

// Start and stop both go through showQuizDialog, which chooses the invitation or the end dialog by
// _quizStatus alone, so the status has to be set before that call.
void MeetingControlManager::handleQuiz(bool isStart, const InteractiveToolEvent &event, bool isOnHold)
{
    _toolKind = Quiz;
    _currentEvent = event;
    closeControlDialog();
    if (isStart) {
        _quizStatus = QuizInvited;
        // The count starts before the dialog opens because the invitation text shows the seconds
        // left.
        if (event.hasCountdown)
            restartCountdown(event.countdown);
        showQuizDialog(event);
        return;
    }
    stopCountdown();
    _countdownSeconds.clear();
    hideBanner();
    logMessage("UI", 2, "%s quiz ended", "MeetingControlManager::handleQuiz");
    // The status stays QuizAnswering here, so the page's submit report is still accepted after the
    // quiz has ended. The end time goes to the page in milliseconds, as the event carries it.
    if (_quizStatus == QuizAnswering) {
        // The participant is answering: the page hears of the end instead of a dialog covering it.
        _showQuizH5Window(toolPage(event), toolText(Quiz, 1), QString::number(event.endUtcTime));
        return;
    }
    closeWebWindow();
    _quizStatus = QuizNone;
    if (!isOnHold)
        showQuizDialog(event);
}

void MeetingControlManager::handleVote(bool isStart, const InteractiveToolEvent &event, bool isOnHold)
{
    _toolKind = Vote;
    _currentEvent = event;
    _voteStartTime = 0;
    if (isStart) {
        if (isOnHold)
            return;
        // Kept in seconds since 1970 so that votePage can work out an end time when the event
        // brings only a countdown.
        _voteStartTime = double(QDateTime::currentSecsSinceEpoch());
        _voteStatus = 1;
        if (event.hasCountdown)
            restartCountdown(event.countdown);
        showVoteDialog(event);
        return;
    }
    closeWebWindow();
    _voteStatus = 0;
    stopCountdown();
    _countdownSeconds.clear();
    hideBanner();
    if (!isOnHold)
        showVoteEndDialog(event);
}

// Stops the old count and closes the old page before it looks at start or stop, so an evaluation
// without a countdown does not inherit the seconds of the tool before it.
void MeetingControlManager::handleEvaluation(bool isStart, const InteractiveToolEvent &event, bool isOnHold)
{
    _toolKind = Evaluation;
    stopCountdown();
    _countdownSeconds.clear();
    closeWebWindow();
    _currentEvent = event;
    if (isStart) {
        _evaluationStatus = 1;
        if (event.hasCountdown)
            restartCountdown(event.countdown);
        showEvaluationDialog(event);
        return;
    }
    hideBanner();
    if (!isOnHold)
        showEvaluationEndDialog(event);
}

// ----- countdown -----

void MeetingControlManager::handleMeetingControlTimer()
{
    // A timed sign-in goes on counting behind the banner notice. For the other tools the count
    // lives only as long as a dialog is showing: once it gives way to the notice or to the web
    // page, the next tick ends the count.
    const bool signInTimed = isCurrentTool(SignIn) && _currentEvent.hasCountdown;
    if (!signInTimed && !_dialogShowing) {
        _countdownSeconds.clear();
        stopCountdown();
        return;
    }
    // An empty string means there is no count to run, for instance when a sign-in is reopened
    // after its time ran out. Without this check toInt() would give 0 and the tick would close the
    // reopened dialog.
    if (_countdownSeconds.isEmpty())
        return;
    // With "2" stored, this tick shows 1 second and stores "1"; the next one reaches 0 and closes
    // the dialog and the page. Zero itself is therefore not displayed.
    const int remaining = _countdownSeconds.toInt() - 1;
    if (remaining <= 0) {
        _countdownSeconds.clear();
        stopCountdown();
        closeControlDialog();
        closeWebWindow();
        return;
    }
    const QString duration = BusinessTextHelper::durationText(remaining);
    const QString text = countdownText(_toolKind, duration);
    if (_controlDialog)
        _controlDialog->setMessage(BusinessTextHelper::colorizeValue(text, duration), false);
    _countdownSeconds = QString::number(remaining);
}

// Leaves _countdownSeconds alone, so a caller that ends the count for good clears the string as
// well, while startCountdownTimer can replace the timer and keep the count. The null pointer is
// also what isCountingDown() reports.
void MeetingControlManager::stopCountdown()
{
    if (!_countdownTimer)
        return;
    _countdownTimer->stop();
    delete _countdownTimer;
    _countdownTimer = nullptr;
}

// Begins a new count. startCountdownTimer on its own continues the present one.
void MeetingControlManager::restartCountdown(int seconds)
{
    _countdownSeconds = QString::number(seconds);
    startCountdownTimer();
}

void MeetingControlManager::startCountdownTimer()
{
    // Dropping the old timer first keeps it to one timer; two would take two seconds off for each
    // second passed.
    stopCountdown();
    _countdownTimer = new QTimer(this);
    connect(_countdownTimer, &QTimer::timeout, this, &MeetingControlManager::handleMeetingControlTimer);
    _countdownTimer->start(countdownIntervalMs);
}

// ----- sign-in -----

void MeetingControlManager::sendSignatureRequestWith(const InteractiveToolEvent &event)
{
    logMessage("UI", 2, "%s url=%s, questionnaireId=%s", "MeetingControlManager::sendSignatureRequestWith",
               qUtf8Printable(event.url), qUtf8Printable(event.questionnaireId));
    // Without an address nothing is sent, so no answer and no toast follow. Otherwise the outcome
    // comes back through handleSubmitSignatureInfosResult.
    if (event.url.isEmpty())
        return;
    _adaptor->submitSignatureInfos(event.url.toUtf8().constData(),
                                   event.questionnaireId.toUtf8().constData());
}

// An engine error is only logged and leaves dialog and count as they are, so the participant can
// press again. Without an error the server's code decides about the banner and the toast.
void MeetingControlManager::handleSubmitSignatureInfosResult(int error, const QString &code)
{
    if (error != 0) {
        logMessage("UI", 2, "%s, error = %d", "MeetingControlManager::handleSubmitSignatureInfosResult",
                   error);
        return;
    }
    const SignInAnswer answer = signInAnswerFor(code);
    // Once signed in, the count has to end together with the dialog, since a sign-in's timer does
    // not stop by itself when the dialog goes. The notice is shown without a button, because there
    // is nothing left to reopen.
    if (answer.banner == SignInAnswer::BannerSignedIn) {
        closeControlDialog();
        stopCountdown();
        _countdownSeconds.clear();
        showToolNotice(SignIn, 7);
    } else if (answer.banner == SignInAnswer::BannerInProgress) {
        showToolNotice(SignIn, 5, 6);
    }
    showToast(translated(answer.toast));
}

// Takes its input as a map whose "alertType" picks the reaction; an unknown type does nothing. For
// "over" the milliseconds become seconds: "1700000000000" gives 1700000000. A missing or
// unreadable time gives 0.
void MeetingControlManager::handleSignatureAlert(const QVariantMap &alert)
{
    const QString kind = alert.value(QStringLiteral("alertType")).toString();
    if (kind == QLatin1String("success"))
        showToast(tr("签到成功"));
    else if (kind == QLatin1String("fail"))
        showToast(tr(alert.value(QStringLiteral("informativeText")).toString().toUtf8().constData()));
    else if (kind == QLatin1String("over"))
        showSignatureEndDialog(qint64(alert.value(QStringLiteral("endUtcTime")).toULongLong() / 1000));
}

// ----- quiz page reports -----

void MeetingControlManager::onQuizDidSubmitted(int status)
{
    // The guarded pointer is null after closeWebWindow or once the window is destroyed, which
    // tells the handler whether a later hide can still do the clearing up.
    handleQuizDidSubmitted(status, _h5Window.isNull());
}

void MeetingControlManager::handleQuizDidSubmitted(int status, bool windowGone)
{
    logMessage("UI", 2, "%s status: %d", "MeetingControlManager::handleQuizDidSubmitted", status);
    // Reports count only while answering, so a second report after the status has moved on changes
    // nothing. Opening a vote page from its dialog sets the same status, which lets votes report
    // this way too.
    if (_quizStatus != QuizAnswering)
        return;
    // Status 2 ends the quiz at once. Status 1 keeps it open to return to, so hiding the page
    // brings the notice back. Any other status marks it submitted, and hiding the page then clears
    // everything.
    if (status == 2) {
        closeWebWindow();
        _quizStatus = QuizNone;
        hideBanner();
    } else if (status == 1) {
        _quizStatus = QuizSubmittedEarly;
    } else {
        _quizStatus = QuizSubmitted;
        // With no window left no hide signal will come, so the work handleHideMeetingControlWindow
        // would do for a submitted quiz is done here.
        if (windowGone) {
            logMessage("UI", 2, "%s closeQuiz", "MeetingControlManager::handleQuizDidSubmitted");
            closeWebWindow();
            _quizStatus = QuizNone;
            hideBanner();
        }
    }
}

void MeetingControlManager::handleEvaluationDidSubmitted()
{
    // Status 3 makes the notice read as already evaluated, without a button, when the page is
    // hidden.
    _evaluationStatus = 3;
}

// ----- co-host, hold, conference -----

void MeetingControlManager::onCochairResult(bool, bool isCochair)
{
    // Takes the place of an open tool dialog, since showControlDialog keeps one at a time. Kind 0
    // has no case in the click and close handlers, so answering this notice changes no tool's
    // state.
    showControlDialog(QString(), tr("联席主持人"),
                      isCochair ? tr("主持人设置您为联席主持人") : tr("主持人已收回了您的联席主持人权限"),
                      {{tr("知道了"), 1}}, 0);
}

void MeetingControlManager::on_sigMediaOnhold(bool isOnHold)
{
    mustBeOnGuiThread("MeetingControlManager::on_sigMediaOnhold");
    // The flag is stored before anything else because the tool events that follow are judged by
    // it. Going on hold removes what is visible but keeps the statuses; coming off hold reopens
    // nothing by itself.
    _isOnHold = isOnHold;
    if (!isOnHold)
        return;
    hideBanner();
    closeControlDialog();
    closeWebWindow();
}

// The meeting id is taken over on every state change, as later tool events are accepted only if
// their id equals it.
void MeetingControlManager::on_sigConfStateChanged(const RookSDK::OvCallStateInfo &info)
{
    _meetingId = RookSdkConvert::fromUtf8(info.meetingId);
    // The notices and tools of a call end with it; none stays over the window's end.
    if (info.callState == 1)
        closeAllWindows();
}

// Resets the statuses along with the windows, so that a notice or page report arriving late finds
// no tool in progress.
void MeetingControlManager::closeAllWindows()
{
    mustBeOnGuiThread("MeetingControlManager::closeAllWindows");
    stopCountdown();
    _quizStatus = QuizNone;
    _voteStatus = 0;
    _evaluationStatus = 0;
    hideBanner();
    closeControlDialog();
    closeWebWindow();
}

// ----- helpers -----

bool MeetingControlManager::isCurrentTool(int kind) const
{
    // Asks the current event rather than _toolKind, because a published result replaces the event
    // without setting _toolKind.
    return isToolOfKind(_currentEvent, kind);
}

void MeetingControlManager::report(const char *what)
{
    _adaptor->eventReport(QStringLiteral("sta-msgCallback"), QString::fromLatin1(what), QString());
}

void MeetingControlManager::showToast(const QString &text)
{
    if (text.isEmpty())
        return;
    OvToast::instance()->showToast(_notifyWidget, text, 0, QString(), false);
}

// The pointer is cleared before close(), so that a handler run by the closing sees no window, and
// a page opened right afterwards gets a new window instead of the one waiting for deletion.
void MeetingControlManager::closeWebWindow()
{
    if (!_h5Window)
        return;
    InteractiveToolH5Window *window = _h5Window;
    _h5Window = nullptr;
    window->close();
    window->deleteLater();
}

void MeetingControlManager::closeControlDialog()
{
    // Cleared even when no dialog exists, since the countdown relies on this flag and not on the
    // pointer.
    _dialogShowing = false;
    if (!_controlDialog)
        return;
    OvDialog *dialog = _controlDialog;
    // Clearing the pointer first also cancels a dialog that is still waiting for a modal prompt:
    // showControlDialogWhenFree shows it only if it is still _controlDialog.
    _controlDialog = nullptr;
    dialog->close();
    dialog->deleteLater();
}

void MeetingControlManager::hideBanner()
{
    // _banner is a plain pointer to the same object as _notifyWidget. Only the guarded pointer
    // turns null when the widget is destroyed, so it has to be tested before _banner is used.
    if (_notifyWidget && _banner)
        _banner->hideNotify(noticeType);
}

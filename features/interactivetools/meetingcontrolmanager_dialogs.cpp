// The tools' dialogs, the banner notice, what their buttons do and the tool pages' addresses.
#include "businesstexthelper.h"
#include "interactivetoolbanner.h"
#include "interactivetoolh5window.h"
#include "interactivetooltables.h"
#include "meetingcontrolmanager.h"

#include <guithread.h>
#include <logging.h>
#include <ovdialog.h>
#include <rooksdkadaptor.h>

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <functional>

using namespace InteractiveTools;

namespace {

// Runs a step once a modal prompt has gone (hidden or destroyed), on the next turn of the event loop, when
// the prompt's modal run has returned.
class ModalPromptEnd : public QObject
{
public:
    // Watches the prompt in two ways, for its Hide event and for its destruction, because a prompt
    // may be deleted without being hidden first. The context becomes this object's parent, so the
    // watcher goes with it if the prompt outlasts it.
    ModalPromptEnd(QWidget *prompt, QObject *context, std::function<void()> then)
        : QObject(context)
        , m_then(std::move(then))
    {
        prompt->installEventFilter(this);
        connect(prompt, &QObject::destroyed, this, &ModalPromptEnd::fire);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter is removed at once, so that a prompt shown and hidden again does not reach
        // this object a second time.
        if (event->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            fire();
        }
        // The event is only observed; returning true would keep the prompt from handling its own
        // hiding.
        return false;
    }

private:
    // Hide and destroyed can both lead here for one prompt. The emptied m_then marks the step as
    // already handed over, so it runs once.
    void fire()
    {
        if (!m_then)
            return;
        // With the parent as the timer's context, the step is dropped if the manager is destroyed
        // before the event loop comes round.
        QTimer::singleShot(0, parent(), std::move(m_then));
        // A moved-from std::function is left in an unspecified state, so it has to be emptied
        // explicitly for the check above to work.
        m_then = nullptr;
        deleteLater();
    }

    std::function<void()> m_then;
};

// The built-in texts of each tool by text id (1 to 16); null where the tool has no such text. Text 9 holds
// "%1" for the end time.
struct ToolTexts
{
    int kind;
    // Seventeen entries, so that a text id is its own index; entry 0 stays unused.
    const char *texts[17];
};

// QT_TRANSLATE_NOOP only marks the text for Qt's translation tools and yields the plain literal.
// The translating happens in builtInText, which has to use the same context.
#define T(text) QT_TRANSLATE_NOOP("MeetingControlManager", text)
const ToolTexts toolTexts[] = {
    {SignIn,
     {nullptr, T("签到"), T("主持人发起签到："), T("请点击下方按钮，完成签到。"), T("签到"), T("签到进行中"),
      T("签到"), T("签到进行中 (已签到)"), T("签到已结束："), "主持人已在%1结束签到。", T("关闭"), nullptr,
      nullptr, nullptr, nullptr, nullptr, nullptr}},
    {Quiz,
     {nullptr, T("答题"), T("主持人发起答题："), T("请点击下方按钮，完成答题。"), T("开始答题"),
      T("答题进行中"), T("查看"), nullptr, T("答题已结束"), T("主持人在%1结束答题"), T("知道了"),
      T("主持人公布答题结果："), T("请点击下方按钮，查看答题结果。"), T("查看结果"), T("答题结果公布中"),
      T("查看"), T("答题结果")}},
    {Vote,
     {nullptr, T("投票"), T("主持人发起投票："), T("请点击下方按钮，完成投票"), T("开始投票"),
      T("投票进行中"), T("查看"), nullptr, T("投票已结束"), T("主持人在%1结束投票"), T("知道了"),
      T("主持人公布投票结果"), T("请点击下方按钮，查看投票结果。"), T("查看结果"), T("投票结果公布中"),
      T("查看"), T("投票结果")}},
    {Evaluation,
     {nullptr, T("评价"), T("主持人发起评价："), T("请点击下方按钮，完成评价。"), T("开始评价"),
      T("评价进行中"), T("查看"), T("评价进行中（已评价）"), T("评价已结束"), T("主持人在%1结束评价"),
      T("知道了"), nullptr, nullptr, nullptr, nullptr, nullptr, nullptr}},
};
#undef T

// Looks the text up at each call, so it follows the translation installed at that moment. An
// unknown tool, an id outside 1 to 16 or a null entry gives an empty string.
QString builtInText(int kind, int id)
{
    for (const ToolTexts &tool : toolTexts) {
        // The range is tested before the array is indexed; the order of these conditions matters.
        if (tool.kind != kind || id < 1 || id > 16 || !tool.texts[id])
            continue;
        // The sign-in's end text was never translated.
        if (kind == SignIn && id == 9)
            return QString::fromUtf8(tool.texts[id]);
        return QCoreApplication::translate("MeetingControlManager", tool.texts[id]);
    }
    return QString();
}

// Dialog kinds, handed to the dialog and back to its click and close handlers.
enum DialogKind {
    // These numbers are separate from ToolKind, although some agree. The kind is captured when a
    // dialog is created, so its handlers know which dialog answered even if the current tool has
    // changed since.
    CoHostDialog = 0,
    SignInDialog = 1,
    SignInEndDialog = 2,
    SignInAlikeDialog = 3,
    QuizDialog = 4,
    QuizEndDialog = 5,
    QuizResultDialog = 6,
    EvaluationDialog = 7,
    SignInEndAlikeDialog = 8,
    EvaluationEndDialog = 9,
    VoteDialog = 10,
    QuizEndAlikeDialog = 11,
    VoteEndOrResultDialog = 12,
};

// For the log: the query holds the questionnaire id and the page parameters, which are left out of
// the logged address together with the fragment.
QString addressWithoutQuery(const QString &address)
{
    return QUrl(address).adjusted(QUrl::RemoveQuery | QUrl::RemoveFragment).toString();
}

} // namespace

// Gives the business type last stored for that tool, under which its texts are filed. The event
// handlers store it before they open a dialog; an unknown kind gives 0, which is also the vote's
// number.
int MeetingControlManager::businessTypeOf(int kind) const
{
    switch (kind) {
    case SignIn:
        return _signInType;
    case Quiz:
        return _quizType;
    case Vote:
        return _voteType;
    case Evaluation:
        return _evaluationType;
    default:
        return 0;
    }
}

// A text delivered for the tool's business type comes first; the built-in one is handed along as
// the fallback.
QString MeetingControlManager::toolText(int kind, int id) const
{
    return BusinessTextHelper::instance()->getTextWith(uint(businessTypeOf(kind)), id, builtInText(kind, id));
}

// Builds the sentence with the time left. The built-in sentences already contain the duration,
// while a delivered text marks the place with "{0}", which is filled at the end. An unknown kind
// gives an empty text.
QString MeetingControlManager::countdownText(int kind, const QString &duration) const
{
    QString fallback;
    switch (kind) {
    case SignIn:
        fallback = tr("距签到结束还有") + duration + tr("，请点击下方按钮，完成签到。");
        break;
    case Vote:
        fallback = tr("距投票结束还有%1，请点击下方按钮，完成投票").arg(duration);
        break;
    case Quiz:
        fallback = tr("距答题结束还有%1，请点击下方按钮，完成答题。").arg(duration);
        break;
    case Evaluation:
        fallback = tr("距评价结束还有%1，请点击下方按钮，完成评价。").arg(duration);
        break;
    default:
        return QString();
    }
    // Text 3 is the same one invitationMessage uses without a countdown, so a delivered text 3 has
    // to serve both cases.
    QString text = BusinessTextHelper::instance()->getTextWith(uint(businessTypeOf(kind)), 3, fallback);
    return text.replace(QStringLiteral("{0}"), duration);
}

QString MeetingControlManager::invitationMessage(int kind, const InteractiveToolEvent &event) const
{
    if (!event.hasCountdown)
        return BusinessTextHelper::textAfterPlaceholder(toolText(kind, 3));
    // A reopened invitation shows what is left and not the full time: with a countdown of 60 and
    // "42" stored it says 42 seconds. Without a stored count the event's own number is used.
    const int seconds = _countdownSeconds.isEmpty() ? event.countdown : _countdownSeconds.toInt();
    const QString duration = BusinessTextHelper::durationText(seconds);
    return BusinessTextHelper::colorizeValue(countdownText(kind, duration), duration);
}

// endSeconds is in seconds since 1970, so callers divide the event's milliseconds by 1000 first.
QString MeetingControlManager::endedMessage(int kind, const InteractiveToolEvent &, qint64 endSeconds) const
{
    const QString time = BusinessTextHelper::formatTime(
        uint(endSeconds), kind == Vote ? QStringLiteral("hh:mm:ss") : QStringLiteral("HH:mm:ss"));
    // The time is filled in twice because the two sources mark its place differently: "%1" in the
    // built-in text, replaced before it is passed as the fallback, and "{0}" in a delivered one,
    // replaced afterwards.
    QString text = BusinessTextHelper::instance()->getTextWith(uint(businessTypeOf(kind)), 9,
                                                               builtInText(kind, 9).arg(time));
    text.replace(QStringLiteral("{0}"), time);
    return BusinessTextHelper::colorizeValue(text, time);
}

// ----- dialogs and notice -----

void MeetingControlManager::showControlDialog(const QString &title, const QString &subTitle,
                                              const QString &message, const QList<DialogButton> &buttons,
                                              int kind)
{
    // This has to come before _dialogShowing is set, because closing the old dialog resets that
    // flag and the next tick would then end the count.
    closeControlDialog();
    _dialogShowing = true;
    auto *dialog = new OvDialog(0, 0, _notifyWidget, false, true);
    // Becomes the current dialog before it is visible, so an event that arrives while it waits for
    // a prompt can still replace it.
    _controlDialog = dialog;
    // A button press and the dialog's close action are reported separately. Both handlers get the
    // kind, and the closing one mostly does what the "关闭" button does.
    connect(dialog, &OvDialog::clickedButton, this,
            [this, kind](int index) { onControlDialogClicked(index, kind); });
    connect(dialog, &OvDialog::sigCloseAction, this, [this, kind] { onControlDialogClosed(kind); });
    dialog->setWrapMessage(false);
    dialog->setTitle(title);
    dialog->setSubTitle(subTitle);
    dialog->setMessage(message, false);
    // A button's place in the list is the index the click handler works with: in the two-button
    // dialogs 0 is "关闭" and 1 opens the page, while a single button is 0.
    for (const DialogButton &button : buttons) {
        if (button.style == 0 || button.style == 1)
            dialog->addButton(button.text, button.style, 0, 0);
    }
    showControlDialogWhenFree(dialog);
}

// Shown without a nested loop: the engine's next event may replace it at any time. A modal prompt open
// now (the host's camera request among them) would be covered by it and keep it from input, so that neither
// question could be answered: the notice waits until that prompt is gone.
void MeetingControlManager::showControlDialogWhenFree(OvDialog *dialog)
{
    // The dialog itself may already be the active modal widget; it must not wait for itself.
    QWidget *modal = QApplication::activeModalWidget();
    if (!modal || modal == dialog) {
        dialog->showCenter(_notifyWidget, false);
        return;
    }
    logMessage("UI", 2, "%s, waits for the open prompt %s", "MeetingControlManager::showControlDialog",
               modal->objectName().toUtf8().constData());
    // The dialog is held through a guarded pointer, since it may be replaced and deleted during
    // the wait. The step then calls this function again, so if another prompt has opened meanwhile
    // the dialog waits for that one too.
    new ModalPromptEnd(modal, this, [this, pending = QPointer<OvDialog>(dialog)] {
        if (pending && pending == _controlDialog)
            showControlDialogWhenFree(pending);
    });
}

// Moves the tool from its dialog to the banner, with the layout chosen by whether there is a
// button text.
void MeetingControlManager::showControlNotify(const QString &text, const QString &buttonText)
{
    if (_notifyWidget && _banner) {
        _banner->showNotify(noticeType);
        _banner->setNotifyStyle(noticeType, buttonText.isEmpty() ? InteractiveToolBanner::LayoutTextOnly
                                                                 : InteractiveToolBanner::LayoutWithButton);
        _banner->setNotifyTexts(noticeType, text, buttonText, QString());
    }
    // Cleared even without a banner. For quiz, vote and evaluation the next tick then ends the
    // local count; a timed sign-in goes on counting.
    _dialogShowing = false;
}

// A button text id of 0 means no button, which works because text ids begin at 1.
void MeetingControlManager::showToolNotice(int kind, int textId, int buttonTextId)
{
    showControlNotify(toolText(kind, textId), buttonTextId ? toolText(kind, buttonTextId) : QString());
}

void MeetingControlManager::showSignatureDialog(const InteractiveToolEvent &event)
{
    // The countdown builds its sentence from _toolKind, so this is set before the timer is
    // started.
    _toolKind = SignIn;
    if (event.hasCountdown) {
        // Reopening the invitation continues the same count.
        startCountdownTimer();
    }
    showControlDialog(toolText(SignIn, 1), toolText(SignIn, 2), invitationMessage(SignIn, event),
                      {{toolText(SignIn, 4), 1}}, SignInDialog);
}

// Takes seconds, not the event's milliseconds. The event passed on to endedMessage is not read
// there.
void MeetingControlManager::showSignatureEndDialog(qint64 endSeconds)
{
    showControlDialog(toolText(SignIn, 1), toolText(SignIn, 8),
                      endedMessage(SignIn, _currentEvent, endSeconds), {{toolText(SignIn, 10), 1}},
                      SignInEndDialog);
}

// Shows the invitation for QuizInvited and the end for QuizNone. In the other statuses nothing is
// shown, so a quiz being answered is not covered by a dialog.
void MeetingControlManager::showQuizDialog(const InteractiveToolEvent &event)
{
    if (_quizStatus == QuizInvited)
        showControlDialog(toolText(Quiz, 1), toolText(Quiz, 2), invitationMessage(Quiz, event),
                          {{tr("关闭"), 0}, {toolText(Quiz, 4), 1}}, QuizDialog);
    else if (_quizStatus == QuizNone)
        showControlDialog(toolText(Quiz, 1), toolText(Quiz, 8),
                          endedMessage(Quiz, event, event.endUtcTime / 1000), {{toolText(Quiz, 10), 1}},
                          QuizEndDialog);
}

void MeetingControlManager::showQuizResultDialog(const InteractiveToolEvent &event)
{
    // The button's handler builds the result address from _currentEvent, so it has to be the event
    // whose result is announced.
    _currentEvent = event;
    showControlDialog(toolText(Quiz, 16), toolText(Quiz, 11), toolText(Quiz, 12),
                      {{tr("关闭"), 0}, {toolText(Quiz, 13), 1}}, QuizResultDialog);
}

void MeetingControlManager::showEvaluationDialog(const InteractiveToolEvent &event)
{
    showControlDialog(toolText(Evaluation, 1), toolText(Evaluation, 2), invitationMessage(Evaluation, event),
                      {{tr("关闭"), 0}, {toolText(Evaluation, 4), 1}}, EvaluationDialog);
}

void MeetingControlManager::showEvaluationEndDialog(const InteractiveToolEvent &event)
{
    // Without an end time the division would give 0 and the message would name the start of 1970,
    // so a sentence without a time is used instead.
    const QString message = event.endUtcTime > 0 ? endedMessage(Evaluation, event, event.endUtcTime / 1000)
                                                 : tr("主持人结束了评价");
    showControlDialog(toolText(Evaluation, 1), toolText(Evaluation, 8), message,
                      {{toolText(Evaluation, 10), 1}}, EvaluationEndDialog);
}

void MeetingControlManager::showVoteDialog(const InteractiveToolEvent &event)
{
    showControlDialog(toolText(Vote, 1), toolText(Vote, 2), invitationMessage(Vote, event),
                      {{tr("关闭"), 0}, {toolText(Vote, 4), 1}}, VoteDialog);
}

// Shares its dialog kind with the vote result. The click and close handlers tell them apart by
// _voteStatus, which handleVote has set to 0 before this opens.
void MeetingControlManager::showVoteEndDialog(const InteractiveToolEvent &event)
{
    showControlDialog(toolText(Vote, 1), toolText(Vote, 8),
                      endedMessage(Vote, event, event.endUtcTime / 1000), {{toolText(Vote, 10), 1}},
                      VoteEndOrResultDialog);
}

void MeetingControlManager::showVoteResultDialog(const InteractiveToolEvent &event)
{
    // As with the quiz result, the button opens the address found in _currentEvent.
    _currentEvent = event;
    showControlDialog(toolText(Vote, 16), toolText(Vote, 11), toolText(Vote, 12),
                      {{tr("关闭"), 0}, {toolText(Vote, 13), 1}}, VoteEndOrResultDialog);
}

// ----- buttons -----

void MeetingControlManager::onControlDialogClicked(int index, int kind)
{
    // For a quiz, an evaluation or a vote, index 0 puts the tool aside as a banner notice and any
    // other index opens its page. The sign-in has one button, so there index 0 is the action
    // itself.
    switch (kind) {
    case SignInDialog:
    case SignInAlikeDialog:
        // The dialog may still be open when a newer event has become current; the check keeps its
        // button from submitting a sign-in with another tool's data. The dialog is taken down once
        // the server has confirmed.
        if (index == 0 && isCurrentTool(SignIn))
            sendSignatureRequestWith(_currentEvent);
        break;
    case SignInEndDialog:
    case QuizEndDialog:
    case SignInEndAlikeDialog:
    case QuizEndAlikeDialog:
        closeControlDialog();
        break;
    case QuizDialog:
        if (index == 0) {
            if (_quizStatus == QuizInvited)
                showToolNotice(Quiz, 5, 6);
        } else {
            // Set before the page opens, because handleQuizDidSubmitted ignores a report in any
            // other status.
            _quizStatus = QuizAnswering;
            _showQuizH5Window(toolPage(_currentEvent), toolText(Quiz, 1), QString());
        }
        break;
    case QuizResultDialog:
        if (index == 0) {
            // Only a result not yet looked at turns into a notice; QuizResultSeen then makes
            // pressing the notice open the result page directly.
            if (_quizStatus == QuizPublished) {
                _quizStatus = QuizResultSeen;
                showToolNotice(Quiz, 14, 15);
            }
        } else {
            _quizStatus = QuizResultSeen;
            _showQuizH5Window(resultPage(_currentEvent), toolText(Quiz, 16), QString());
        }
        break;
    case EvaluationDialog:
        if (index == 0) {
            // The step from 1 to 2 marks the invitation as dealt with, so pressing the notice
            // opens the page and not the dialog again.
            if (_evaluationStatus == 1) {
                _evaluationStatus = 2;
                showToolNotice(Evaluation, 5, 6);
            }
        } else {
            _evaluationStatus = 2;
            _showQuizH5Window(toolPage(_currentEvent), toolText(Evaluation, 1), QString());
        }
        break;
    case VoteDialog:
        if (index == 0) {
            if (_voteStatus == 1) {
                _voteStatus = 2;
                showToolNotice(Vote, 5, 6);
            }
        } else {
            // The vote page reports as a quiz page does.
            _voteStatus = 2;
            _quizStatus = QuizAnswering;
            _showQuizH5Window(votePage(_currentEvent), toolText(Vote, 1), QString());
        }
        break;
    case VoteEndOrResultDialog:
        if (index == 0) {
            // For the end of a vote the status is 0, so its single button changes nothing here;
            // only a published result gets the notice.
            if (_voteStatus == QuizPublished) {
                _voteStatus = QuizResultSeen;
                showToolNotice(Vote, 14, 15);
            }
        } else {
            _voteStatus = QuizResultSeen;
            _showQuizH5Window(resultPage(_currentEvent), toolText(Vote, 16), QString());
        }
        break;
    default:
        break;
    }
}

// Closing a tool dialog does not refuse the tool: the sign-in, an invitation or an unseen result
// stays reachable through the banner notice. The end dialogs and the co-host notice leave nothing
// behind.
void MeetingControlManager::onControlDialogClosed(int kind)
{
    switch (kind) {
    case SignInDialog:
        showToolNotice(SignIn, 5, 6);
        break;
    case QuizDialog:
        showToolNotice(Quiz, 5, 6);
        break;
    case QuizResultDialog:
        if (_quizStatus == QuizPublished) {
            _quizStatus = QuizResultSeen;
            showToolNotice(Quiz, 14, 15);
        }
        break;
    case EvaluationDialog:
        showToolNotice(Evaluation, 5, 6);
        break;
    case VoteDialog:
        // Marks the invitation as seen, so the notice leads straight to the vote page; with 1 it
        // would bring the dialog back.
        if (_voteStatus == 1)
            _voteStatus = 2;
        showToolNotice(Vote, 5, 6);
        break;
    case VoteEndOrResultDialog:
        // Closed by its title bar, the result stays reachable from the notice as after "关闭".
        if (_voteStatus == QuizPublished) {
            _voteStatus = QuizResultSeen;
            showToolNotice(Vote, 14, 15);
        }
        break;
    default:
        break;
    }
}

// Picks up the tool where it was left, going by the current event for the tool and by its status
// for the step. The notice is hidden first and comes back when the dialog or page is put aside.
void MeetingControlManager::openQuestionnaireWindow()
{
    mustBeOnGuiThread("MeetingControlManager::openQuestionnaireWindow");
    closeControlDialog();
    if (isCurrentTool(SignIn)) {
        hideBanner();
        showSignatureDialog(_currentEvent);
    } else if (isCurrentTool(Quiz)) {
        hideBanner();
        // Pressing the notice counts as accepting the invitation, so the page opens without a
        // second dialog and its submit report is accepted.
        if (_quizStatus == QuizInvited)
            _quizStatus = QuizAnswering;
        switch (_quizStatus) {
        case QuizAnswering:
        case QuizSubmitted:
        case QuizSubmittedEarly:
            _showQuizH5Window(toolPage(_currentEvent), toolText(Quiz, 1), QString());
            break;
        case QuizResultSeen:
            _showQuizH5Window(resultPage(_currentEvent), toolText(Quiz, 16), QString());
            break;
        case QuizPublished:
            showQuizResultDialog(_currentEvent);
            break;
        default:
            break;
        }
    } else if (isCurrentTool(Evaluation)) {
        hideBanner();
        if (_evaluationStatus == 1)
            showEvaluationDialog(_currentEvent);
        else if (_evaluationStatus == 2)
            _showQuizH5Window(toolPage(_currentEvent), toolText(Evaluation, 1), QString());
    } else if (isCurrentTool(Vote)) {
        hideBanner();
        showVoteH5Window();
    }
}

// Chooses by the vote's mixed status numbers: 1 and QuizPublished bring a dialog back, 2 and
// QuizResultSeen the page behind it. With 0 there is no vote to show.
void MeetingControlManager::showVoteH5Window()
{
    switch (_voteStatus) {
    case 1:
        showVoteDialog(_currentEvent);
        break;
    case QuizPublished:
        showVoteResultDialog(_currentEvent);
        break;
    case 2:
        _showQuizH5Window(votePage(_currentEvent), toolText(Vote, 1), QString());
        break;
    case QuizResultSeen:
        _showQuizH5Window(resultPage(_currentEvent), toolText(Vote, 16), QString());
        break;
    default:
        break;
    }
}

// Runs when the web window reports being hidden. A tool that can still be used returns to the
// banner, so the participant can find the page again.
void MeetingControlManager::handleHideMeetingControlWindow()
{
    logMessage("UI", 2, "%s, _quizStatus=%d", "MeetingControlManager::handleHideMeetingControlWindow",
               _quizStatus);
    if (isCurrentTool(Quiz)) {
        if (_quizStatus == QuizResultSeen) {
            showToolNotice(Quiz, 14, 15);
        } else if (_quizStatus == QuizAnswering || _quizStatus == QuizSubmittedEarly) {
            showToolNotice(Quiz, 5, 6);
        } else if (_quizStatus == QuizSubmitted) {
            // The answers are in and there is nothing to return to, so the window is discarded and
            // the quiz is over on this side.
            _quizStatus = QuizNone;
            closeWebWindow();
            hideBanner();
        }
    } else if (isCurrentTool(Evaluation)) {
        if (_evaluationStatus == 2)
            showToolNotice(Evaluation, 5, 6);
        else if (_evaluationStatus == 3)
            showToolNotice(Evaluation, 7);
    } else if (isCurrentTool(Vote)) {
        if (_voteStatus == QuizResultSeen)
            showToolNotice(Vote, 14, 15);
        else if (_voteStatus == 2)
            showToolNotice(Vote, 5, 6);
    }
}

// ----- the web window and its addresses -----

void MeetingControlManager::_showQuizH5Window(const QString &url, const QString &title,
                                              const QString &endTime)
{
    logMessage("UI", 2, "%s url:%s", "MeetingControlManager::_showQuizH5Window",
               qUtf8Printable(addressWithoutQuery(url)));
    // An open window is reused for the next address. The signals are connected only on creation,
    // since connecting them again would run each handler twice per report.
    if (!_h5Window) {
        _h5Window = new InteractiveToolH5Window(_notifyWidget);
        connect(_h5Window, &InteractiveToolH5Window::sigHideQuizWindow, this,
                &MeetingControlManager::handleHideMeetingControlWindow);
        connect(_h5Window, &InteractiveToolH5Window::sigEvaluationDidSubmitted, this,
                &MeetingControlManager::handleEvaluationDidSubmitted);
        connect(_h5Window, &InteractiveToolH5Window::sigQuizDidSubmitted, this,
                &MeetingControlManager::onQuizDidSubmitted);
    }
    _h5Window->setTitle(title);
    _h5Window->loadUrl(url);
    _h5Window->moveToCenter(_notifyWidget);
    // Not modal, so the meeting window stays usable while the page is open.
    _h5Window->setModal(false);
    _h5Window->show();
    _h5Window->raise();
    _h5Window->activateWindow();
    // Given only by handleQuiz when a quiz ends during answering; the other callers pass an empty
    // string and the page gets no end time.
    if (!endTime.isEmpty())
        _h5Window->setEndTime(endTime);
    // The page has taken the dialog's place, so the next tick ends the count of a quiz, vote or
    // evaluation instead of closing the page when the time runs out.
    _dialogShowing = false;
}

// A stop event may lack the address, and then the one from the event before it is used. The
// questionnaire id comes from the given event in either case.
QString MeetingControlManager::toolPage(const InteractiveToolEvent &event) const
{
    const QString page = event.url.isEmpty() ? _lastEvent.url : event.url;
    return toolPageAddress(page, event.questionnaireId, _adaptor->getQuizH5UrlParam());
}

QString MeetingControlManager::resultPage(const InteractiveToolEvent &event) const
{
    const QString page = event.resultUrl.isEmpty() ? _lastEvent.resultUrl : event.resultUrl;
    return toolPageAddress(page, event.questionnaireId, _adaptor->getQuizH5UrlParam());
}

// Adds the end time to the tool page's address, in milliseconds; a vote without a countdown sends
// noEndTime.
QString MeetingControlManager::votePage(const InteractiveToolEvent &event) const
{
    const QString page = event.url.isEmpty() ? _lastEvent.url : event.url;
    quint64 endTime = noEndTime;
    // Without a server time the end is worked out from the local start: a vote started at
    // 1700000000 with a countdown of 60 ends at 1700000060 seconds, sent as 1700000060000.
    if (event.hasCountdown) {
        // The server's end time holds even for a vote that started while this side was on hold.
        endTime = event.endUtcTime > 0 ? quint64(event.endUtcTime)
                                       : quint64((event.countdown + _voteStartTime) * 1000);
    }
    return votePageAddress(page, event.questionnaireId, _adaptor->getQuizH5UrlParam(), endTime);
}

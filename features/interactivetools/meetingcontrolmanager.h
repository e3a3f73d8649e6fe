#pragma once

#include "interactivetoolrecords.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class InteractiveToolBanner;
class InteractiveToolH5Window;
class OvDialog;
class QTimer;
class QWidget;
class RookSdkAdaptor;
namespace RookSDK {
struct OvCallStateInfo;
} // namespace RookSDK

// The interactive tools a host starts for the participants (sign-in, quiz, vote, evaluation): follows each
// through its states from the engine's tool events, shows the invitation, end and result dialogs, keeps the
// banner's tool notice (type 8) while one runs, counts its time down, submits the sign-in and opens the tool
// pages in the tool web window; also the co-host notice. Events of another meeting change nothing. Dialogs
// are shown without a nested event loop, and every reference to one goes through a guarded pointer that is
// cleared when it closes. GUI thread only.
class MeetingControlManager : public QObject
{
    Q_OBJECT
public:
    // Statuses of the quiz (and of the vote page, which reports as a quiz).
    enum QuizStatus {
        QuizNone,
        QuizInvited,
        QuizAnswering,
        QuizSubmitted,
        QuizSubmittedEarly,
        QuizPublished,
        QuizResultSeen
    };
    // The banner's notice of the tools.
    static constexpr int noticeType = 8;

    // notifyWidget: the meeting window's notice banner, parent of every dialog and of the web window; it
    // implements InteractiveToolBanner. The adaptor is the process's unless given.
    MeetingControlManager(QWidget *notifyWidget, QObject *parent, RookSdkAdaptor *adaptor = nullptr);
    ~MeetingControlManager() override;

    // The call ends: countdown, statuses, notice, dialog and web window go.
    void closeAllWindows();
    // The banner's tool notice was pressed: the current tool's dialog or page comes back.
    void openQuestionnaireWindow();

    int toolKind() const { return _toolKind; }
    int quizStatus() const { return _quizStatus; }
    int voteStatus() const { return _voteStatus; }
    int evaluationStatus() const { return _evaluationStatus; }
    QString countdownSeconds() const { return _countdownSeconds; }
    bool isCountingDown() const { return _countdownTimer != nullptr; }
    const InteractiveToolEvent &currentEvent() const { return _currentEvent; }
    OvDialog *controlDialog() const;
    InteractiveToolH5Window *h5Window() const;

public slots:
    void handleMeetingControlTimer();
    void onQuizDidSubmitted(int status);
    void handleEvaluationDidSubmitted();
    void handleSubmitSignatureInfosResult(int error, const QString &code);
    void handleHideMeetingControlWindow();
    void onInteractiveToolInfoResult(const InteractiveToolInfo &info);
    void on_sigMediaOnhold(bool isOnHold);
    void on_sigConfStateChanged(const RookSDK::OvCallStateInfo &info);

protected:
    bool event(QEvent *event) override;

private:
    // Intake and state machines.
    void _handleInteractiveToolEvent(const InteractiveToolEvent &event);
    void handleSignatureWsMsg(bool isStart, const InteractiveToolEvent &event, bool isOnHold,
                              const QString &meetingId);
    void startSignatureTool(const InteractiveToolEvent &event);
    void stopSignatureTool(const InteractiveToolEvent &event, bool isOnHold);
    void handleAnswerWsMsg(bool isPublish, const InteractiveToolEvent &event, bool isOnHold,
                           const QString &meetingId);
    void handleQuiz(bool isStart, const InteractiveToolEvent &event, bool isOnHold);
    void handleVote(bool isStart, const InteractiveToolEvent &event, bool isOnHold);
    void handleEvaluation(bool isStart, const InteractiveToolEvent &event, bool isOnHold);
    void handleQuizDidSubmitted(int status, bool windowGone);
    void handleSignatureAlert(const QVariantMap &alert);
    void sendSignatureRequestWith(const InteractiveToolEvent &event);
    void onCochairResult(bool isHost, bool isCochair);
    bool isCurrentTool(int kind) const;
    void prepareSignIn(const InteractiveToolEvent &event);
    void signInOver(const InteractiveToolEvent &event, bool isOnHold);
    void report(const char *what);
    void showToast(const QString &text);

    // Countdown, dialog, web window and banner.
    void stopCountdown();
    void restartCountdown(int seconds);
    // A new 1000 ms timer; the seconds left stay as they are.
    void startCountdownTimer();
    void closeWebWindow();
    // Also the dialog no longer counts as showing.
    void closeControlDialog();
    void hideBanner();
    QString countdownText(int kind, const QString &duration) const;

    // Texts (the catalogue of text ids of each tool) and the dialogs (meetingcontrolmanager_dialogs.cpp).
    QString toolText(int kind, int id) const;
    int businessTypeOf(int kind) const;
    QString invitationMessage(int kind, const InteractiveToolEvent &event) const;
    QString endedMessage(int kind, const InteractiveToolEvent &event, qint64 endSeconds) const;
    struct DialogButton
    {
        QString text;
        int style;
    };
    void showControlDialogWhenFree(OvDialog *dialog);
    void showControlDialog(const QString &title, const QString &subTitle, const QString &message,
                           const QList<DialogButton> &buttons, int kind);
    void showControlNotify(const QString &text, const QString &buttonText);
    void showToolNotice(int kind, int textId, int buttonTextId = 0);
    void showSignatureDialog(const InteractiveToolEvent &event);
    void showSignatureEndDialog(qint64 endSeconds);
    void showQuizDialog(const InteractiveToolEvent &event);
    void showQuizResultDialog(const InteractiveToolEvent &event);
    void showVoteDialog(const InteractiveToolEvent &event);
    void showVoteEndDialog(const InteractiveToolEvent &event);
    void showVoteResultDialog(const InteractiveToolEvent &event);
    void showEvaluationDialog(const InteractiveToolEvent &event);
    void showEvaluationEndDialog(const InteractiveToolEvent &event);
    void onControlDialogClicked(int index, int kind);
    void onControlDialogClosed(int kind);
    void showVoteH5Window();
    void _showQuizH5Window(const QString &url, const QString &title, const QString &endTime);
    QString toolPage(const InteractiveToolEvent &event) const;
    QString resultPage(const InteractiveToolEvent &event) const;
    QString votePage(const InteractiveToolEvent &event) const;

    RookSdkAdaptor *_adaptor;
    int _toolKind = 0;
    InteractiveToolEvent _currentEvent;
    InteractiveToolEvent _lastEvent;
    int _evaluationStatus = 0;
    int _quizStatus = 0;
    int _voteStatus = 0;
    QString _countdownSeconds;
    QTimer *_countdownTimer = nullptr;
    int _signInType = 0;
    int _quizType = 0;
    int _voteType = 0;
    int _evaluationType = 0;
    double _voteStartTime = 0;
    bool _dialogShowing = false;
    QPointer<QWidget> _notifyWidget;
    InteractiveToolBanner *_banner;
    QPointer<OvDialog> _controlDialog;
    QPointer<InteractiveToolH5Window> _h5Window;
    bool _isOnHold = false;
    QString _meetingId;
};

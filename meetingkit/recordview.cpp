/*
 * Puts the recording controls on screen: the selection menu, the prompt on leaving during a
 * recording and the audio-only notice. Clicks and bus events come in here, the presenter carries
 * out the recording work, and requests to the window, such as closing the meeting, go out as named
 * actions on one bus event. In share-toolbar mode the menu exists from construction and publishes
 * its choices on the bus; otherwise it is created on first show and its choices call the presenter
 * directly. Surroundings such as anchor and parent come from the handler's context, or from a
 * default one without a handler.
 */
#include "recordview.h"

#include "recordmanager.h"
#include "recordpresenter.h"

#include <applanguage.h>
#include <guithread.h>
#include <logging.h>
#include <ovdialog.h>
#include <quickapplication.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QWidget>

namespace {
const char kViewTag[] = "UI";
constexpr int kRecordButton = 6;
constexpr int kLeavePromptHeight = 166;
constexpr int kEnglishNoticeHeight = 220;
} // namespace

RecordView::RecordView(bool shareToolbarMode, RecordViewHandler *handler)
    : RecordView(shareToolbarMode, handler, std::make_shared<RecordPresenter>())
{}

RecordView::RecordView(bool shareToolbarMode, RecordViewHandler *handler,
                       std::shared_ptr<RecordPresenter> presenter)
    : m_presenter(std::move(presenter))
    , m_handler(handler)
    , m_shareToolbarMode(shareToolbarMode)
{
    // The enums are registered before the subscriptions, because Qt has to know a type by name
    // before it can carry it in a queued call.
    qRegisterMetaType<RecordingSelectionMenu::RecordingState>("RecordingSelectionMenu::RecordingState");
    qRegisterMetaType<RecordingSelectionMenu::RecordingType>("RecordingSelectionMenu::RecordingType");
    qRegisterMetaType<RecordingAction>("RecordingAction");
    for (const char *name : {"sigSetupRecordingSelectionMenuStates", "sigShowCloseCloudRecordDialog",
                             "sigShowRecordModelDialog", "sigAICaptionViewRaised"})
        QuickApplication::subscibeEvent(this, QByteArray(name), -1);
    if (m_shareToolbarMode) {
        QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigSetMeetingwindowRecordAction"), -1);
        // Created at once because showRecordingSelectionMenu uses the menu in this mode without
        // testing for null. It has no parent, so the destructor's delete is what frees it.
        m_menu = new RecordingSelectionMenu(nullptr, 1);
        m_menu->setChoiceCallback([](RecordingSelectionMenu::RecordingType type, bool start) {
            QuickApplication::publishEvent(
                QByteArrayLiteral("sigSetupSharetoolbarRecordingSelectionMenuStates"), 0, type, start);
        });
    } else {
        QuickApplication::subscibeEvent(this, QByteArrayLiteral("sigRecordingAction"), -1);
        QuickApplication::subscibeEvent(
            this, QByteArrayLiteral("sigUpdateCloudRecordingStateWhenAcceptedCall"), -1);
    }
    m_presenter->setIgnoreCloudRecordResponse(shareToolbarMode);
}

RecordView::~RecordView()
{
    logMessage(kViewTag, 2, "line: %d, func: %s", __LINE__, "RecordView::~RecordView");
    // Unsubscribing comes first, before the widgets that the slots use are destroyed.
    QuickApplication::UnsubscribeEvent(this);
    if (m_audioOnlyNotice) {
        m_audioOnlyNotice->close();
        delete m_audioOnlyNotice;
    }
    delete m_leavePrompt;
    delete m_menu;
}

bool RecordView::event(QEvent *event)
{
    return QuickApplication::dispatchEvent(this, event) || QObject::event(event);
}

RecordingContext RecordView::context() const
{
    return m_handler ? m_handler->recordingContext() : RecordingContext();
}

void RecordView::on_sigSetupRecordingSelectionMenuStates(RecordingSelectionMenu::RecordingState state)
{
    if (m_menu)
        m_menu->setState(state);
}

void RecordView::on_sigShowCloseCloudRecordDialog(bool isShow)
{
    if (m_leavePrompt)
        m_leavePrompt->setVisible(isShow);
}

void RecordView::on_sigAICaptionViewRaised(bool)
{
    if (m_menu)
        m_menu->raiseOnShow(true);
}

void RecordView::on_sigSetMeetingwindowRecordAction(QString type, bool)
{
    if (!m_menu)
        return;
    // The same event also carries other actions, such as "refreshToolBarPolicy" and
    // "realCloseMeeting", which must not touch the menu. For the three button actions the menu
    // keeps its state while local recording is enabled and falls back to 0 otherwise.
    if (type == QLatin1String("resetRecordButtonStateToNormalDisabled") ||
        type == QLatin1String("resetRecordButtonStateToSelected") ||
        type == QLatin1String("resetRecordButtonStateToNormal"))
        m_menu->setState(m_presenter->manager()->isLocalRecordEnabled() ? m_menu->state() : 0);
}

void RecordView::on_sigRecordingAction(RecordingAction type)
{
    switch (type) {
    case RecordingStartLocal:
        m_presenter->startLocalRecord(context());
        break;
    case RecordingStopLocal:
        m_presenter->stopLocalRecord();
        break;
    case RecordingStartCloud:
        m_presenter->startCloudRecord();
        break;
    case RecordingStopCloud:
        m_presenter->stopCloudRecord();
        break;
    }
}

void RecordView::on_sigUpdateCloudRecordingStateWhenAcceptedCall(bool)
{
    m_presenter->stopCloudRecordAfterAcceptedCall();
}

void RecordView::on_sigToolBarClickEvent(int type)
{
    mustBeOnGuiThread("RecordView::on_sigToolBarClickEvent");
    if (type == kRecordButton) {
        const bool localEnabled = m_presenter->manager()->isLocalRecordEnabled();
        logMessage(kViewTag, 2, "(record) btRecord clicked enableLocalRecording=%d", int(localEnabled));
        // With cloud recording as the only choice a click acts at once; with local recording
        // enabled it opens or closes the menu instead.
        if (!localEnabled)
            m_presenter->toggleCloudRecord();
        else if (isRecordingSelectionMenuVisible())
            hideRecordingSelectionMenu();
        else
            showRecordingSelectionMenu(false);
        return;
    }
    // A click on another toolbar button dismisses the menu. The window is told even if no menu
    // exists yet.
    if (m_menu)
        m_menu->hide();
    if (!m_shareToolbarMode) {
        publishMenuShown(false);
        refreshToolBarPolicy();
    }
}

void RecordView::publishMenuShown(bool shown)
{
    QuickApplication::publishEvent(QByteArrayLiteral("sigRecordingSelectionMenuIsShowed"), 0, shown);
}

void RecordView::showRecordingSelectionMenu(bool onlyIfVisible)
{
    mustBeOnGuiThread("RecordView::showRecordingSelectionMenu");
    const RecordingContext current = context();
    if (m_shareToolbarMode) {
        QWidget *anchor = current.anchorWidget;
        if (anchor) {
            const QPoint topLeft = anchor->mapToGlobal(QPoint(0, 0));
            // Centres the menu under the anchor with a gap of 10. An anchor at (100, 50), 40 wide
            // and 30 high, with a menu 200 wide gives x = 100 + 20 - 100 = 20 and y = 50 + 30 + 10
            // = 90. Without an anchor the menu stays where it was.
            m_menu->move(topLeft.x() + anchor->width() / 2 - m_menu->width() / 2,
                         topLeft.y() + anchor->height() + 10);
        }
        m_menu->show();
        m_menu->raise();
        return;
    }
    // With onlyIfVisible set, the call only repositions and refreshes a menu that is already open
    // and never opens a hidden one.
    if (onlyIfVisible && !isRecordingSelectionMenuVisible())
        return;
    // Connected once, on the first show that gets this far; another connection on each show would
    // relay every status change several times.
    if (!m_statusRelayed) {
        m_statusRelayed = true;
        connect(m_presenter->manager(), &RecordManager::sigLocalRecordStatusChanged, this,
                [this](bool isInRecord, const QString &) { onLocalRecordStatusChanged(isInRecord); });
    }
    if (!m_menu)
        m_menu = new RecordingSelectionMenu(current.dialogParent, 0);
    // Set again on each show, because the lambda holds a copy of the context and a local start
    // must use the one from the latest show. For cloud recording the start argument is ignored and
    // the model's state decides.
    m_menu->setChoiceCallback([this, current](RecordingSelectionMenu::RecordingType type, bool start) {
        if (type == RecordingSelectionMenu::Local && start)
            m_presenter->startLocalRecord(current);
        else if (type == RecordingSelectionMenu::Local)
            m_presenter->stopLocalRecord();
        else
            m_presenter->toggleCloudRecord();
    });
    // Places the menu above the anchor point, shifted left by a quarter of its width. An anchor at
    // (400, 700) and a menu of 200 by 120 give x = 400 - 50 = 350 and y = 700 - 120 - 4 = 576.
    m_menu->move(current.anchorPos.x() - m_menu->width() / 4, current.anchorPos.y() - m_menu->height() - 4);
    m_menu->show();
    m_menu->raise();
    publishMenuShown(true);
    refreshToolBarPolicy();
}

void RecordView::onLocalRecordStatusChanged(bool isInRecord)
{
    QuickApplication::publishEvent(QByteArrayLiteral("sigSetMeetingwindowRecordAction"), 0,
                                   QStringLiteral("LocalRecordStatusChanged"), isInRecord);
    if (isInRecord)
        return;
    // A recording can also end without a click here, for instance when the call ends, so the menu
    // and the button are brought back from this report.
    if (m_menu)
        m_menu->setState(RecordingSelectionMenu::LocalIdle);
    m_presenter->refreshRecordButtonState();
}

void RecordView::hideRecordingSelectionMenu()
{
    if (!m_menu)
        return;
    m_menu->hide();
    if (!m_shareToolbarMode) {
        publishMenuShown(false);
        refreshToolBarPolicy();
    }
}

bool RecordView::isRecordingSelectionMenuVisible() const
{
    return m_menu && m_menu->isVisible();
}

void RecordView::refreshToolBarPolicy()
{
    // Reads the menu's visibility at this moment, so callers must show or hide the menu first.
    QuickApplication::publishEvent(QByteArrayLiteral("sigSetMeetingwindowRecordAction"), 0,
                                   QStringLiteral("refreshToolBarPolicy"), isRecordingSelectionMenuVisible());
}

void RecordView::publishCloseMeeting(bool endForAll)
{
    QuickApplication::publishEvent(QByteArrayLiteral("sigSetMeetingwindowRecordAction"), 0,
                                   QStringLiteral("realCloseMeeting"), endForAll);
}

void RecordView::confirmLeaveWhileRecording(bool endForAll, int endpointCount, bool onHold,
                                            QWidget *dialogParent, QWidget *centreOver)
{
    mustBeOnGuiThread("RecordView::confirmLeaveWhileRecording");
    const bool requestedByMe = m_presenter->recordFlag(5);
    // The prompt appears only if this user asked for the recording and the meeting goes on without
    // them. Leaving with 3 endpoints asks; with 1 endpoint and no hold, or when ending for all,
    // the recording is stopped and the meeting closed directly.
    if (requestedByMe && !endForAll && (endpointCount >= 2 || onHold)) {
        // Built once and reused, so the parent given on the first call stays and the click handler
        // is connected a single time.
        if (!m_leavePrompt) {
            m_leavePrompt = new OvDialog(0, 0, dialogParent);
            m_leavePrompt->setFixedHeight(kLeavePromptHeight);
            m_leavePrompt->setMessage(tr("会议录制中，离开会议后是否停止录制"));
            m_leavePrompt->addButton(tr("暂不退会"), 0);
            m_leavePrompt->addButton(tr("停止录制并退会"), 0);
            m_leavePrompt->addButton(tr("继续录制并退会"), 1);
            connect(m_leavePrompt, &OvDialog::clickedButton, this, [this](int sign) {
                m_leavePrompt->hide();
                // Sign 1 stops the recording and leaves, 2 leaves with it still running, and any
                // other value only hides the prompt. The stop comes before the close request.
                if (sign == 1)
                    m_presenter->stopCloudRecord();
                if (sign == 1 || sign == 2)
                    publishCloseMeeting(false);
            });
        }
        m_leavePrompt->showCenter(centreOver);
        return;
    }
    // Stopped explicitly: a toggle would start a recording again once the engine reported it idle.
    if (requestedByMe)
        m_presenter->stopCloudRecord();
    publishCloseMeeting(endForAll);
}

void RecordView::refreshLocalRecordLayout()
{
    m_presenter->updateLocalRecordLayoutIfNeeded(context());
}

bool RecordView::isAudioOnlyRecording(const QString &recordInfo)
{
    const QJsonDocument document = QJsonDocument::fromJson(recordInfo.toUtf8());
    if (!document.isObject())
        return false;
    const QJsonValue mode = document.object().value(QStringLiteral("recordMode"));
    // The mode must be the JSON string "1": {"recordMode":"1"} is true, while the number 1, a
    // missing key or text that is not a JSON object gives false.
    return mode.isString() && mode.toString() == QLatin1String("1");
}

void RecordView::on_sigShowRecordModelDialog(QString recordInfo)
{
    const bool audioOnly = isAudioOnlyRecording(recordInfo);
    const RecordingContext current = context();
    // The window's view alone shows the notice, so it does not appear twice, and it is held back
    // while this user is sharing content.
    if (m_shareToolbarMode || current.isContentSponsor || !audioOnly)
        return;
    QString message = tr("该会议室已开启仅音频录制") + tr("功能");
    if (current.isMyMeetingRoom)
        message += tr("，如需同时录制视频，请前往客户端\"设置 - 录制\"修改。");
    if (!m_audioOnlyNotice) {
        m_audioOnlyNotice = new OvDialog(0, 0, current.dialogParent);
        m_audioOnlyNotice->addButton(tr("我知道了"), 1);
        connect(m_audioOnlyNotice, &OvDialog::clickedButton, this, [this](int) {
            m_audioOnlyNotice->hide();
            m_audioOnlyNotice->close();
            // Deletion is deferred because this runs inside the dialog's own signal; deleting it
            // directly would destroy the sender during its emission.
            m_audioOnlyNotice->deleteLater();
        });
        const QString language = currentAppLanguage();
        // Both spellings of the language code are accepted. The height is chosen only when the
        // dialog is created.
        if (language == QLatin1String("en-US") || language == QLatin1String("en_US"))
            m_audioOnlyNotice->setFixedHeight(kEnglishNoticeHeight);
    }
    m_audioOnlyNotice->setTitle(tr("仅音频录制中"));
    // Set outside the creation block, since an existing notice may be shown again after the room's
    // ownership has changed the text.
    m_audioOnlyNotice->setMessage(message);
    m_audioOnlyNotice->showCenter(current.dialogParent);
}

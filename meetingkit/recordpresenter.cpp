/*
 * Takes recording reports from the named bus, stores them as flags and a state in the model owned
 * by the record manager, and derives the button and menu from that model. Slots change the model
 * first and refresh last, because the refresh works from values already stored. Cloud starts and
 * stops go straight to the engine adaptor, while local ones go through the manager, with a layout
 * built from the caller's context. Presenters on the same manager share the model, so a flag set
 * by one is seen by the others.
 */
#include "recordpresenter.h"

#include "ovvideocell.h"
#include "recordingselectionmenu.h"
#include "recordmanager.h"
#include "recordmodel.h"

#include <guithread.h>
#include <logging.h>
#include <ovstatisticsmanager.h>
#include <quickapplication.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QUuid>
#include <QVector>

namespace {
const char kPresenterTag[] = "UI";
constexpr int kConfOperationCategory = 2;

void reportRecordUsage()
{
    OvStatisticsManager::instance()->reportEventOfCategory(kConfOperationCategory, QStringLiteral("record"));
}
} // namespace

RecordPresenter::RecordPresenter()
    : RecordPresenter(RookSdkAdaptor::getInstance(), RecordManager::instance())
{}

RecordPresenter::RecordPresenter(RookSdkAdaptor *adaptor, RecordManager *manager)
    : m_adaptor(adaptor)
    , m_manager(manager)
{
    // Each name has a slot here with the same name after "on_"; a new subscription needs such a
    // slot with matching arguments.
    for (const char *name : {"sigRecvCloudRecordResponse", "sigRecordErrorResponse",
                             "sigCloudRecordPermissionChanged", "sigClientConfigResult", "sigAcceptCall",
                             "sigConfMgmtChanged", "sigMeetingRoomInfoForInstant", "sigShareToolbarIsShowed"})
        QuickApplication::subscibeEvent(this, QByteArray(name), -1);
}

RecordPresenter::~RecordPresenter()
{
    QuickApplication::UnsubscribeEvent(this);
}

bool RecordPresenter::event(QEvent *event)
{
    return QuickApplication::dispatchEvent(this, event) || QObject::event(event);
}

RecordModel *RecordPresenter::model() const
{
    return m_manager->recordModel();
}

bool RecordPresenter::recordFlag(int index) const
{
    return model()->flag(index);
}

void RecordPresenter::publishAction(const char *action)
{
    QuickApplication::publishEvent(QByteArrayLiteral("sigSetMeetingwindowRecordAction"), 0,
                                   QString::fromLatin1(action), true);
}

void RecordPresenter::on_sigRecvCloudRecordResponse(RookSDK::OvCloudRecordState response, int err,
                                                    QString reason, QString recordInfo)
{
    // Leaves before the model is touched or a dialog event is published; a second presenter on the
    // same model would otherwise repeat both for one response.
    if (m_ignoreCloudResponses)
        return;
    logMessage(kPresenterTag, 2, "(record) %s recordState=%d error = %d reason=%s recordModel=%s",
               "RecordPresenter::on_sigRecvCloudRecordResponse", int(response), err, qUtf8Printable(reason),
               qUtf8Printable(recordInfo));
    RecordModel *m = model();
    // Flags 1 and 2 say who started the recording and are not both left set by any case. The
    // switch is on the integer, so a value outside 0 to 5 reaches the default branch, which clears
    // both.
    switch (int(response)) {
    case 0:
        // Idle also ends this user's request, flag 5. Flags 0 and 3 stay, since they come from the
        // client configuration and conference management, not from this response.
        for (int index : {1, 2, 4, 5})
            m->setFlag(index, false);
        QuickApplication::publishEvent(QByteArrayLiteral("sigShowCloseCloudRecordDialog"), 0, false);
        QuickApplication::publishEvent(QByteArrayLiteral("sigHandleCloudRecordIdleState"), 0, err, reason);
        break;
    case 1:
        m->setFlag(1, true);
        m->setFlag(2, false);
        m->setFlag(4, false);
        QuickApplication::publishEvent(QByteArrayLiteral("sigShowRecordModelDialog"), 0, recordInfo);
        break;
    case 2:
        m->setFlag(1, false);
        m->setFlag(2, true);
        m->setFlag(4, false);
        break;
    case 3:
        m->setFlag(1, false);
        m->setFlag(2, false);
        break;
    case 4:
        // Must be tested before flag 1 is cleared below. With flag 1 set, the first response 4
        // reports usage and moves the recording to flag 2; a repeated response 4 finds flag 1
        // clear and reports nothing.
        if (m->flag(1))
            reportRecordUsage();
        m->setFlag(1, false);
        m->setFlag(2, true);
        break;
    case 5:
        m->setFlag(1, false);
        m->setFlag(2, false);
        m->setFlag(4, true);
        break;
    default:
        for (int index : {1, 2, 4})
            m->setFlag(index, false);
        break;
    }
    m->setCloudRecordState(response);
    refreshRecordButtonState();
}

void RecordPresenter::on_sigRecordErrorResponse(RookSDK::OvBaseResult)
{
    logMessage(kPresenterTag, 2, "(record)%s", "RecordPresenter::on_sigRecordErrorResponse");
    // Only the own-start flag is withdrawn. The stored state is left alone, so toggleCloudRecord
    // still decides by the last state set.
    model()->setFlag(1, false);
    refreshRecordButtonState();
}

void RecordPresenter::on_sigCloudRecordPermissionChanged(bool authorized)
{
    logMessage(kPresenterTag, 2, "(record)%s", "RecordPresenter::on_sigCloudRecordPermissionChanged");
    // The event says what is allowed and the flag says what is blocked, hence the negation.
    model()->setFlag(4, !authorized);
    refreshRecordButtonState();
}

void RecordPresenter::on_sigClientConfigResult(RookSDK::OvClientConfigResult result)
{
    const bool disabled = !result.uiCustomization.cloudRecordPermission;
    model()->setFlag(0, disabled);
    // State 5 is one that toggleCloudRecord ignores, so a click cannot start a recording the
    // configuration forbids.
    if (disabled)
        model()->setCloudRecordState(RookSDK::OvCloudRecordState(5));
    refreshRecordButtonState();
}

void RecordPresenter::on_sigAcceptCall(bool)
{
    model()->setFlag(1, false);
    model()->setFlag(2, false);
    refreshRecordButtonState();
}

void RecordPresenter::on_sigConfMgmtChanged(RookSDK::OvConfMgmtInfo info)
{
    model()->setFlag(3, info.disableRecord);
    refreshRecordButtonState();
}

void RecordPresenter::on_sigMeetingRoomInfoForInstant(RookSDK::OvMeetingRoomInfoForInstant)
{
    refreshRecordButtonState();
}

void RecordPresenter::on_sigShareToolbarIsShowed(bool)
{
    refreshRecordButtonState();
}

void RecordPresenter::startCloudRecord()
{
    mustBeOnGuiThread("RecordPresenter::startCloudRecord");
    // Both flags are set before the engine answers. Flag 5 remembers that this user asked and
    // survives responses 1 to 5, while flag 1 follows the responses; the leave prompt and the stop
    // after an accepted call depend on flag 5.
    model()->setFlag(5, true);
    model()->setFlag(1, true);
    m_adaptor->startCloudRecord(false);
    reportRecordUsage();
}

void RecordPresenter::stopCloudRecord()
{
    mustBeOnGuiThread("RecordPresenter::stopCloudRecord");
    model()->setFlag(5, false);
    model()->setFlag(1, false);
    // The state goes back to 0 without waiting for the engine, so the next toggle counts as a
    // start.
    model()->setCloudRecordState(RookSDK::OvCloudRecordState(0));
    m_adaptor->stopCloudRecord();
}

void RecordPresenter::toggleCloudRecord()
{
    // The choice rests on the stored state, not on the flags: 0 and 3 start, 1, 2 and 4 stop, and
    // 5 or an unknown value does nothing.
    switch (int(model()->cloudRecordState())) {
    case 0:
    case 3:
        startCloudRecord();
        break;
    case 1:
    case 2:
    case 4:
        stopCloudRecord();
        break;
    default:
        break;
    }
}

void RecordPresenter::stopCloudRecordAfterAcceptedCall()
{
    // Flag 5 alone is not enough: after a response 2 or 4 flag 1 is clear, and the recording is
    // then left running.
    if (model()->flag(5) && model()->flag(1))
        stopCloudRecord();
}

QString RecordPresenter::localRecordTitle(const QString &displayName, const QDateTime &time,
                                          const QString &number)
{
    const QString pattern = QCoreApplication::translate("RecordPresenter", "MM月dd日_HH:mm");
    // The three-argument arg() fills all places in one pass, so a "%2" inside a display name stays
    // as typed. With the untranslated pattern, "Ann", 5 March 14:07 and "123" give
    // "Ann_03月05日_14:07_123".
    return QStringLiteral("%1_%2_%3").arg(displayName, time.toString(pattern), number);
}

void RecordPresenter::startLocalRecord(const RecordingContext &context)
{
    mustBeOnGuiThread("RecordPresenter::startLocalRecord");
    const QString name = m_adaptor->displayName.get();
    const QString number = RookSdkConvert::fromUtf8(model()->callStateInfo().number);
    // The UTF-8 bytes are held in named locals because info is filled through constData(); a
    // pointer into a temporary array would dangle before the manager's call is made.
    const QByteArray title = localRecordTitle(name, QDateTime::currentDateTime(), number).toUtf8();
    const QByteArray nameBytes = name.toUtf8();
    const QByteArray numberBytes = number.toUtf8();
    RookSDK::OvLocalRecordBusinessInfo info;
    info.title = title.constData();
    info.displayName = nameBytes.constData();
    info.meetingNumber = numberBytes.constData();
    // Id128 gives 32 hexadecimal digits without braces or hyphens, and each start gets a new id.
    const QString bizId = QUuid::createUuid().toString(QUuid::Id128);
    m_manager->startLocalRecord(bizId, RookSDK::OvLocalRecordType(1), RookSDK::OvLocalRecordMode(2),
                                RookSDK::OvVideoResolution(3), false, info);
    // Has to follow the start, because the layout update returns at once while the manager reports
    // no running recording.
    updateLocalRecordLayoutIfNeeded(context);
    refreshRecordButtonState();
}

void RecordPresenter::stopLocalRecord()
{
    m_manager->stopLocalRecord();
    refreshRecordButtonState();
}

void RecordPresenter::updateLocalRecordLayoutIfNeeded(const RecordingContext &context)
{
    if (!m_manager->isLocalRecordRunning())
        return;
    IOvMeetingRecordLayout *source = m_manager->recordLayout();
    VideoCell *fullScreen = source ? source->recordFullScreenVideoCell() : nullptr;
    logMessage(kPresenterTag, 2, "(record) %s _onHold: %d, _isContentSponsor=%d, _hasFullscreenVideoCell=%d",
               "RecordPresenter::updateLocalRecordLayoutIfNeeded", int(context.onHold),
               int(context.isContentSponsor), int(fullScreen != nullptr));
    // The first matching case wins: hold, own content, the full-screen cell, then every cell of
    // the source. A user on hold who is also sharing is therefore recorded as the local preview
    // alone. Without a source the last two cases add nothing, and an empty layout is still passed
    // on.
    QVector<RookSDK::OvLocalRecordLayoutElement> elements;
    if (context.onHold) {
        elements.append(m_manager->getLocalPreviewRecordLayoutElementWhenOnhold());
    } else if (context.isContentSponsor) {
        elements.append(m_manager->getSelfContentRecordLayoutElement());
    } else if (fullScreen) {
        elements.append(m_manager->getRecordLayoutElementWithVideoCell(fullScreen->videoInfo(),
                                                                       fullScreen->isLocalPreview()));
    } else if (source) {
        for (const VideoCell *cell : source->videoCells())
            elements.append(
                m_manager->getRecordLayoutElementWithVideoCell(cell->videoInfo(), cell->isLocalPreview()));
    }
    RookSDK::OvLocalRecordLayout layout;
    // Width and height go over as they are, not reduced to a ratio: a canvas of 1280 by 720 gives
    // 1280 and 720.
    layout.canvasAspectWidth = context.canvas.width();
    layout.canvasAspectHeight = context.canvas.height();
    layout.elements = RecordManager::convertToOvArray(elements);
    m_manager->updateLocalRecordLayout(layout);
}

// Recomputes everything from the model, the adaptor and the manager, so it can be called at any
// time and repeatedly. It publishes a single button action, preceded by the menu states when local
// recording is enabled.
void RecordPresenter::refreshRecordButtonState()
{
    const RecordModel *m = model();
    const bool disabledByClientConfig = m->flag(0);
    const bool showRecording = m_adaptor->uiCustomization().showRecording;
    const bool startedByMe = m->flag(1);
    const bool startedByOthers = m->flag(2);
    const bool disabledByConfMgmt = m->flag(3);
    const bool disabledByPermission = m->flag(4);
    const bool localRunning = m_manager->isLocalRecordRunning();
    const bool localEnabled = m_manager->isLocalRecordEnabled();
    // A recording started by this user is not a reason to disable, since the button must stay
    // usable to stop it.
    const bool disableCloud = disabledByClientConfig || !showRecording || disabledByConfMgmt ||
                              startedByOthers || disabledByPermission;
    logMessage(
        kPresenterTag, 2,
        "{ (record)%s conditions ==> ,\n            isCloudRecordDisabledByClientConfig=%d,\n            "
        "isShowRecording=%d,\n            isCloudRecordStartByMySelf=%d,\n            "
        "isCloudRecordStartByOthers=%d,\n            isCloudRecordDisabledByConfMgmt=%d,\n\t\t\t"
        "isCloudRecordDisabledByCheckPermission=%d,\n            isLocalRecordRunning=%d,\n            "
        "isLocalRecordEnabled=%d,\n            shouldDisableCloudRecord=%d\n            }",
        "RecordPresenter::refreshRecordButtonState", int(disabledByClientConfig), int(showRecording),
        int(startedByMe), int(startedByOthers), int(disabledByConfMgmt), int(disabledByPermission),
        int(localRunning), int(localEnabled), int(disableCloud));
    // Hidden recording outranks local recording too: no menu states are published, even if local
    // recording is enabled.
    if (!showRecording) {
        publishAction("resetRecordButtonStateToNormalDisabled");
        return;
    }
    // Without local recording the button stands for cloud recording alone. Disabling is tested
    // first, so it wins over a recording this user started.
    if (!localEnabled) {
        if (disableCloud)
            publishAction("resetRecordButtonStateToNormalDisabled");
        else if (startedByMe)
            publishAction("resetRecordButtonStateToSelected");
        else
            publishAction("resetRecordButtonStateToNormal");
        return;
    }
    // Each half of the menu starts from its idle state and the special states follow, so the order
    // matters. Own cloud recording plus a running local one gives CloudIdle, CloudStartedByMe,
    // LocalIdle, LocalRunning; one started by others gives CloudIdle, CloudUnavailable,
    // CloudByOthers, LocalIdle.
    QVector<int> states{RecordingSelectionMenu::CloudIdle};
    if (disableCloud)
        states.append(RecordingSelectionMenu::CloudUnavailable);
    if (startedByMe)
        states.append(RecordingSelectionMenu::CloudStartedByMe);
    if (startedByOthers)
        states.append(RecordingSelectionMenu::CloudByOthers);
    states.append(RecordingSelectionMenu::LocalIdle);
    if (localRunning)
        states.append(RecordingSelectionMenu::LocalRunning);
    for (int state : qAsConst(states))
        QuickApplication::publishEvent(QByteArrayLiteral("sigSetupRecordingSelectionMenuStates"), 0,
                                       RecordingSelectionMenu::RecordingState(state));
    // No disabled action is used here: even with cloud recording blocked, the button must still
    // open the menu for local recording.
    publishAction(!startedByMe && !localRunning ? "resetRecordButtonStateToNormal"
                                                : "resetRecordButtonStateToSelected");
}

/*
 * Builds the settings menu from a table, places it above a toolbar button and turns clicks into
 * signals, engine calls or the camera dialog. Visibility of entries comes from several sources,
 * namely setButtonVisible, the view and cloud configuration, face authorisation and the
 * interpretation state; showEvent then counts what is left and fixes the height. Bus events enter
 * through event() and reach the on_ slots. The camera entry is a two-state switch whose caption,
 * m_remoteControlMode and m_cameraDialogShown have to change together. What the camera dialog
 * controls is asked afresh from the handler through cameraTarget().
 */
#include "meetingsettings.h"

#include "aifacemanager.h"
#include "guithread.h"
#include "logging.h"
#include "meetingbarsresources.h"
#include "meetingsettingshandler.h"
#include "ovcapability.h"
#include "ovcloudconfigpresenter.h"
#include "ovcontainerwidget.h"
#include "ovfeccdialog.h"
#include "ovmeetingrecords.h"
#include "ovtoast.h"
#include "ovtoolbarbuttontype.h"
#include "ovuicompat.h"
#include "quickapplication.h"
#include "translateadapator.h"
#include "windowutils.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Serves both as the buttons' minimum height and as the row height in fittedHeight; the two must
// agree or the menu is cut off or leaves a gap.
constexpr int kEntryHeight = 26;
// The capability under which the client offers neither face recognition nor virtual backgrounds.
constexpr int kNoAiVideoCapability = 15;

// One row of the menu. The index is the button's slot in m_entries, while the place in the table
// gives its place on screen: EntryFace has index 4 but stands first.
struct EntryForm
{
    int index;
    const char *objectName;
    QSizePolicy::Policy vertical;
};

// Top to bottom as the menu shows them.
const EntryForm kEntryForms[] = {
    {MeetingSettings::EntryFace, "bt_face", QSizePolicy::Fixed},
    {MeetingSettings::EntryApplySpeak, "bt_applySpeak", QSizePolicy::Preferred},
    {MeetingSettings::EntryAiVideo, "bt_aivideo", QSizePolicy::Preferred},
    {MeetingSettings::EntrySetting, "bt_setting", QSizePolicy::Fixed},
    {MeetingSettings::EntryKeyboard, "bt_keyboard", QSizePolicy::Preferred},
    {MeetingSettings::EntryRemoteCamera, "bt_remoteContralCamera", QSizePolicy::Fixed},
    {MeetingSettings::EntryAnnotation, "bt_notice", QSizePolicy::Preferred},
    {MeetingSettings::EntryTranslate, "bt_translate", QSizePolicy::Fixed},
    {MeetingSettings::EntryModifyName, "bt_modifyName", QSizePolicy::Preferred},
};

// The bound equals the size of m_entries. A new entry needs a larger array, a new bound here and a
// row in kEntryForms.
bool isEntryIndex(int index)
{
    return index >= 0 && index < 9;
}

} // namespace

// A null handler is allowed, as cameraTarget() checks for it; a null adaptor makes the presenter
// use the shared one. buildForm() has to run before the connections below, because m_entries holds
// null pointers until then.
MeetingSettings::MeetingSettings(QWidget *parent, MeetingSettingsHandler *handler, RookSdkAdaptor *adaptor)
    : QWidget(parent)
    , m_presenter(adaptor)
    , m_handler(handler)
{
    logMessage("UI", 2, "%s this = %p", "MeetingSettings::MeetingSettings", static_cast<void *>(this));
    buildForm();
    setAttribute(Qt::WA_StyledBackground);
    m_remoteControlMode = false;
    setStyleSheet(readStyleSheetFile(QString::fromLatin1(MeetingBarsResources::meetingSettingsStyleSheet)));
    // The presenter is given this object itself, so the destructor has to unregister it.
    OvCloudConfigPresenter::instance()->registerInterface(
        this, {QStringLiteral("showChat"), QStringLiteral("showKeyboard"), QStringLiteral("showFecc")});
    // Each of these bus events has a matching on_ slot at the end of the file.
    for (const char *name : {"sigStreamChanged", "sigToolBarClickEvent", "sigMeetingwindowHideView"}) {
        connect(this, &QObject::destroyed, [this]() { QuickApplication::UnsubscribeEvent(this); });
        QuickApplication::subscibeEvent(this, name, -1);
    }

    // buildForm() connected hide to this button earlier and Qt runs slots in the order of
    // connection, so the menu is already hidden when the signal goes out. The same holds for the
    // other entries except EntryModifyName.
    connect(m_entries[EntryFace], &QToolButton::clicked, this, [this]() {
        emit pushFaceOptions();
        close();
    });
    connect(m_entries[EntryApplySpeak], &QToolButton::clicked, this, [this]() {
        toggleApplySpeaking();
        close();
    });
    connect(m_entries[EntryAiVideo], &QToolButton::clicked, this, [this]() {
        emit popAiVideoWidget();
        close();
    });
    connect(m_entries[EntrySetting], &QToolButton::clicked, this, [this]() {
        emit pushAudioSet();
        close();
    });
    connect(m_entries[EntryKeyboard], &QToolButton::clicked, this, [this]() {
        emit pushkeyboard();
        close();
    });
    connect(m_entries[EntryRemoteCamera], &QToolButton::clicked, this, &MeetingSettings::toggleRemoteCamera);
    connect(m_entries[EntryAnnotation], &QToolButton::clicked, this, [this]() {
        emit pushAnnotation();
        close();
    });
    connect(m_entries[EntryTranslate], &QToolButton::clicked, this, [this]() {
        emit pushTranslate();
        close();
    });
    // This button has no hide connection, so the menu stays up while the signal is delivered and
    // goes away with close().
    connect(m_entries[EntryModifyName], &QToolButton::clicked, this, [this]() {
        emit sigShowModifyDialog();
        close();
    });
    // Authorisation can arrive or lapse while the menu exists; showEvent checks it again before
    // each display.
    connect(AIFaceManager::instance(), &AIFaceManager::sigFaceAuthChanged, this,
            [this](bool authorised) { m_entries[EntryFace]->setVisible(authorised); });

    // These three start hidden and appear only when a later call or configuration turns them on.
    m_entries[EntryKeyboard]->hide();
    m_entries[EntryFace]->hide();
    m_entries[EntryAiVideo]->hide();
}

MeetingSettings::~MeetingSettings()
{
    logMessage("UI", 2, "%s this = %p", "MeetingSettings::~MeetingSettings", static_cast<void *>(this));
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    // Ends the bus subscriptions made in the constructor, so that no event is sent to a destroyed
    // menu.
    QuickApplication::UnsubscribeEvent(this);
}

void MeetingSettings::buildForm()
{
    setObjectName(QStringLiteral("MeetingSettings"));
    resize(144, 322);
    setMinimumSize(116, 0);
    setWindowTitle(QString());
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(8);
    layout->setContentsMargins(8, 12, 8, 12);
    // Buttons are laid out in table order but stored by entry index, so the rows can be reordered
    // without touching the callers.
    for (const EntryForm &form : kEntryForms) {
        auto *button = new QToolButton(this);
        button->setObjectName(QLatin1String(form.objectName));
        button->setMinimumHeight(kEntryHeight);
        button->setSizePolicy(QSizePolicy::Minimum, form.vertical);
        layout->addWidget(button);
        m_entries[form.index] = button;
        // Leaving EntryModifyName out keeps the menu visible until its own handler closes it.
        if (form.index != EntryModifyName)
            connect(button, &QToolButton::clicked, this, &QWidget::hide);
    }
    QFont speakFont = m_entries[EntryApplySpeak]->font();
    speakFont.setPointSize(10);
    m_entries[EntryApplySpeak]->setFont(speakFont);
    m_entries[EntryAnnotation]->setStyleSheet(QString());

    m_entries[EntryFace]->setText(tr("人脸识别"));
    m_entries[EntryApplySpeak]->setText(tr("申请发言"));
    m_entries[EntryAiVideo]->setText(tr("虚拟背景和美颜"));
    m_entries[EntrySetting]->setText(tr("设置"));
    m_entries[EntryKeyboard]->setText(tr("键盘"));
    m_entries[EntryRemoteCamera]->setText(tr("遥控摄像头"));
    m_entries[EntryAnnotation]->setText(tr("标注"));
    m_entries[EntryTranslate]->setText(tr("同声传译"));
    m_entries[EntryModifyName]->setText(tr("改名"));
}

// Gives null for an index outside the nine entries, so callers passing a computed index must
// check.
QToolButton *MeetingSettings::entry(int index) const
{
    return isEntryIndex(index) ? m_entries[index] : nullptr;
}

int MeetingSettings::fittedHeight(int visibleEntries, int spacing, int topMargin, int bottomMargin)
{
    // There is one gap fewer than there are entries. Six entries with spacing 8 and margins of 12
    // give 6 * 26 + 8 * 5 + 24 = 220; all nine give 234 + 64 + 24 = 322, the height set in
    // buildForm().
    return visibleEntries * kEntryHeight + spacing * (visibleEntries - 1) + topMargin + bottomMargin;
}

void MeetingSettings::popUp(QWidget *anchor)
{
    mustBeOnGuiThread("MeetingSettings::popUp");
    QPointer<QWidget> target(anchor);
    // The menu appears 100 ms after the call. The anchor may be destroyed in that time, hence the
    // QPointer; with this as context, the timer does nothing once the menu itself is gone.
    QTimer::singleShot(100, this, [this, target]() {
        if (!target)
            return;
        // Changing the parent hides a widget, so this comes before show(). The position is worked
        // out after show(), because showEvent sets the height that y depends on.
        standAboveVideo();
        show();
        // The anchor's origin in the coordinates of the menu's parent.
        const QPoint p = mapFromGlobal(target->mapToGlobal(QPoint(0, 0))) + pos();
        // Centres the menu on the anchor: an anchor at x 500 and 60 wide with a menu 144 wide
        // gives 500 + 30 - 72 = 458.
        const int x = p.x() + target->width() / 2 - width() / 2;
        // Taking off the anchor's y within its own parent measures from that parent's top edge,
        // and the menu ends 8 pixels above it. With p.y() 700, the anchor at y 10 and a height of
        // 220, y is 462 and the bottom is at 682, above the edge at 690.
        const int y = p.y() - height() - target->y() - 8;
        move(x, y);
        raise();
    });
}

void MeetingSettings::standAboveVideo()
{
    // Native video covers every widget of its own window: the window's overlay layer stands above it.
    QWidget *host = parentWidget() ? parentWidget()->window() : nullptr;
    // Without an overlay the menu keeps its parent. When it already sits on the overlay it isn't
    // moved again, so later pop-ups skip this step.
    OvContainerWidget *overlay = OvContainerWidget::containerOf(host);
    if (overlay && parentWidget() != overlay)
        setParent(overlay);
}

void MeetingSettings::setButtonVisible(int index, bool visible)
{
    if (isEntryIndex(index))
        m_entries[index]->setVisible(visible);
}

void MeetingSettings::setButtonEnabled(int index, bool enabled)
{
    if (!isEntryIndex(index))
        return;
    // Disabling the camera entry also puts its normal caption back. The remote control mode and an
    // open camera dialog are left as they are.
    m_entries[index]->setEnabled(enabled);
    if (index == EntryRemoteCamera && !enabled)
        m_entries[index]->setText(tr("遥控摄像头"));
}

void MeetingSettings::setApplyMode(bool applyNext)
{
    // Sets what the next click sends: true asks to speak, false withdraws the request. The caption
    // is not changed here but at the click.
    m_applyNext = applyNext;
}

void MeetingSettings::setConfMgmtInfo(bool feccIsDisabled)
{
    // Only stored here. cameraTarget() uses it at once, while the entry itself is greyed out or
    // enabled at the next click on the toolbar's settings button.
    m_cameraControlDisabled = feccIsDisabled;
}

void MeetingSettings::applyViewConfig(const OvViewConfig &config)
{
    // These two flags are also set by onCloudConfigChanged(), so whichever arrives last decides.
    m_entries[EntryRemoteCamera]->setVisible(config.remoteControlCameraBtnVisible);
    m_entries[EntryKeyboard]->setVisible(config.keyBoardBtnVisible);
}

void MeetingSettings::onCloudConfigChanged(QMap<QString, QString> config)
{
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        // Only the exact text "true" shows an entry; other values hide it. A key missing from the
        // map leaves its entry unchanged.
        const bool on = it.value() == QLatin1String("true");
        if (it.key() == QLatin1String("showKeyboard"))
            m_entries[EntryKeyboard]->setVisible(on);
        else if (it.key() == QLatin1String("showFecc"))
            m_entries[EntryRemoteCamera]->setVisible(on);
    }
}

bool MeetingSettings::event(QEvent *event)
{
    // An event that the bus dispatcher takes stops here; the rest get the normal widget handling.
    if (QuickApplication::dispatchEvent(this, event))
        return true;
    return QWidget::event(event);
}

void MeetingSettings::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    // Painted after the base class so that the border lies on top.
    OvUiCompat::paintBorder(this, QColor(32, 33, 35, 255), QColor(255, 255, 255, 36), 1, 4);
}

void MeetingSettings::showEvent(QShowEvent *event)
{
    // Repeated at each showing, because setButtonVisible() may have turned these entries on
    // without regard to authorisation or capability.
    if (!AIFaceManager::instance()->isFaceAuthorized())
        m_entries[EntryFace]->hide();
    if (OvCapability::instance()->hasCapability(kNoAiVideoCapability)) {
        m_entries[EntryFace]->hide();
        m_entries[EntryAiVideo]->hide();
    }
    int visible = 0;
    // isHidden() tells whether the entry itself was hidden, whatever the state of the menu around
    // it. The count comes after the hiding above, or the height would include rows that are gone.
    for (QToolButton *button : findChildren<QToolButton *>())
        visible += button->isHidden() ? 0 : 1;
    const QMargins margins = layout()->contentsMargins();
    setFixedHeight(fittedHeight(visible, layout()->spacing(), margins.top(), margins.bottom()));
    QWidget::showEvent(event);
    // The value answers "is hidden", so false means the menu is showing. Queued delivery lets this
    // event finish first.
    QuickApplication::publishEvent("sigMeetingSettingsIsHidden", Qt::QueuedConnection, false);
}

void MeetingSettings::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    QuickApplication::publishEvent("sigMeetingSettingsIsHidden", Qt::QueuedConnection, true);
}

void MeetingSettings::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && m_cameraDialog) {
        // The zero timer waits until the state change has been handled, so the target is read
        // afterwards. The dialog is then put with its bottom right corner on the target point.
        QTimer::singleShot(0, this, [this]() {
            const RemoteCameraTarget target = cameraTarget();
            m_cameraDialog->move(target.x - m_cameraDialog->width(), target.y - m_cameraDialog->height());
        });
    }
    QWidget::changeEvent(event);
}

void MeetingSettings::toggleApplySpeaking()
{
    mustBeOnGuiThread("MeetingSettings::toggleApplySpeaking");
    // The caption names the opposite of what is being sent: when a request goes out, the button
    // offers to withdraw it. The flag is flipped last, since the caption, the engine call and the
    // signal need the old value.
    m_entries[EntryApplySpeak]->setText(m_applyNext ? tr("取消申请发言") : tr("申请发言"));
    m_presenter.applySpeaking(m_applyNext);
    emit sigSendApplySpeakingRequest(m_applyNext);
    m_applyNext = !m_applyNext;
}

// Resets only the mode and the caption, not the dialog, so the dialog's own closing signal can
// call it.
void MeetingSettings::resetCameraEntry()
{
    m_remoteControlMode = false;
    m_entries[EntryRemoteCamera]->setText(tr("遥控摄像头"));
}

void MeetingSettings::toggleRemoteCamera()
{
    mustBeOnGuiThread("MeetingSettings::toggleRemoteCamera");
    if (!m_entries[EntryRemoteCamera]->isEnabled()) {
        resetCameraEntry();
        return;
    }
    if (m_remoteControlMode) {
        resetCameraEntry();
    } else {
        // Mode and caption change before toggleCameraControl(), which resets both again if there
        // is no camera to control. In the reverse order the entry would offer to leave a mode that
        // never started.
        m_remoteControlMode = true;
        m_entries[EntryRemoteCamera]->setText(tr("退出遥控模式"));
    }
    toggleCameraControl();
    close();
}

void MeetingSettings::toggleCameraControl()
{
    const RemoteCameraTarget target = cameraTarget();
    // The dialog is created at first use and then kept, so target.parent matters only that first
    // time. It sends its commands through m_presenter.
    if (!m_cameraDialog) {
        m_cameraDialog = new OvFECCDialog(target.parent, &m_presenter);
        // When the dialog is closed from its own side, the flag and the entry follow, so the next
        // click opens it again.
        connect(m_cameraDialog, &OvFECCDialog::closeRemoteCamera, this, [this]() {
            m_cameraDialogShown = false;
            resetCameraEntry();
        });
    }
    // This flag, not the dialog's visibility, decides between showing and hiding, so each path
    // that closes the dialog must clear it.
    if (m_cameraDialogShown) {
        m_cameraDialogShown = false;
        m_cameraDialog->hide();
        return;
    }
    m_cameraDialogShown = true;
    // Capability 0 means nothing can be controlled, either because the target says so or because
    // control is disabled.
    if (target.capability != 0) {
        m_cameraDialog->show();
        m_cameraDialog->raise();
        // The target is the dialog's bottom right corner: target (1200, 800) and a 300 by 200
        // dialog give (900, 600).
        m_cameraDialog->move(target.x - m_cameraDialog->width(), target.y - m_cameraDialog->height());
        publishCapability(target);
        return;
    }
    OvToast::instance()->showToast(parentWidget(), tr("当前没有可以控制的摄像头"));
    // Undoes the flag set above, so the next click tries again instead of hiding a dialog that was
    // not shown.
    m_cameraDialogShown = false;
    resetCameraEntry();
}

RemoteCameraTarget MeetingSettings::cameraTarget() const
{
    RemoteCameraTarget target;
    if (m_handler)
        target = m_handler->remoteCameraTarget();
    // Management's ban overrides the handler's answer in this one place, so opening the dialog and
    // publishing the capability both obey it.
    if (m_cameraControlDisabled)
        target.capability = 0;
    return target;
}

void MeetingSettings::publishCapability(const RemoteCameraTarget &target)
{
    QuickApplication::publishEvent("sigFeccSetCapability", Qt::QueuedConnection, target.capability,
                                   target.participantId, target.callUri);
}

void MeetingSettings::on_sigToolBarClickEvent(int type)
{
    // Other toolbar buttons are ignored. For the settings button, the camera and interpretation
    // entries are brought up to date.
    if (type != OvToolBarButtonTypeSetting)
        return;
    m_entries[EntryRemoteCamera]->setEnabled(!m_cameraControlDisabled);
    if (m_cameraControlDisabled)
        m_entries[EntryRemoteCamera]->setText(tr("遥控摄像头"));
    updateTranslateEntry();
}

MeetingSettings::TranslateEntryState
MeetingSettings::translateEntryState(const Translate::TranlationSource &source, const QString &localCallUri)
{
    if (!source.valid)
        return TranslateEntryHidden;
    // The interpreter test comes before the channel test, so an interpreter gets the disabled
    // entry even when the channel list is empty. Both language ids must be above 0 and the local
    // address must be in the list.
    if (source.translatorFirstLanguageId > 0 && source.translatorSecondLanguageId > 0 &&
        source.translatorUris.contains(localCallUri))
        return TranslateEntryDisabled;
    return source.channels.isEmpty() ? TranslateEntryHidden : TranslateEntryEnabled;
}

void MeetingSettings::updateTranslateEntry()
{
    const TranslateEntryState state = translateEntryState(
        Translate::TransLateAdapator::instance()->currentTranslation(), m_presenter.localCallUri());
    QToolButton *button = m_entries[EntryTranslate];
    button->setVisible(state != TranslateEntryHidden);
    // A hidden entry keeps its old enabled state; it is set again once the entry is shown.
    if (state != TranslateEntryHidden)
        button->setEnabled(state == TranslateEntryEnabled);
}

void MeetingSettings::on_sigStreamChanged(bool)
{
    // A stream change may change the camera target, so an open dialog is sent the current one.
    if (m_cameraDialog && m_cameraDialog->isVisible())
        publishCapability(cameraTarget());
}

void MeetingSettings::on_sigMeetingwindowHideView(bool)
{
    if (!m_cameraDialog)
        return;
    m_cameraDialog->close();
    // Otherwise the next click on the entry would only hide the already closed dialog.
    m_cameraDialogShown = false;
    resetCameraEntry();
}

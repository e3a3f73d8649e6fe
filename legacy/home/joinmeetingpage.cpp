/*
 * Builds the join page and turns a typed number, a recent call or the latest scheduled meeting
 * into sigMeetingStart, which is where each join ends. Engine call records fill an item model that
 * a filter proxy narrows to the typed text. A join from the field or the list first passes a gate
 * that may show a dialog about camera and microphone defaults; the dialog's buttons then carry the
 * join on. Schedule events are gathered by a timer into one request, whose answer fills the
 * banner. m_currentRecord holds the row last clicked or called, and several of these paths read
 * it.
 */
#include "joinmeetingpage.h"

#include "callrecorditem.h"
#include "legacyhomeresources.h"

#include <baselineedit.h>
#include <cachekeys.h>
#include <edition.h>
#include <engineconnect.h>
#include <logging.h>
#include <ovavatarcache.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovdialog.h>
#include <ovhomewidget_meeting.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <rooksdkadaptor.h>
#include <rooksdkconvert.h>
#include <rooksdkmetatypes.h>
#include <sharingdefaults.h>

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
// The constructor registers for these keys and onCloudConfigChanged() compares incoming keys with
// them, so a new key has to be added in both places.
const char serviceKey[] = "showService188";
const char videoSettingsKey[] = "showVideoSettings";
const char audioSettingsKey[] = "showAudioSettings";
const char audioMuteKey[] = "audioMuteDefault";
const char videoMuteKey[] = "videoMuteDefault";
constexpr int latestRequestDelayMs = 3000;

QCheckBox *joinCheckBox(QWidget *parent, const char *name)
{
    auto *box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setMinimumSize(139, 22);
    return box;
}
} // namespace

struct JoinMeetingPage::Form
{
    QWidget *widget_4;
    QLabel *tv_title;
    BaseLineEdit *et_meeting_number;
    QPushButton *bt_join_meeting;
    QWidget *widget_3;
    QCheckBox *cb_camera;
    QCheckBox *cb_mic;
    QWidget *scheduleView;
    QLabel *label;
    QLabel *confNameLabel;
    QLabel *confDuringLabel;
    QPushButton *confEnterBtn;
    QLabel *tv_call_history_tips;
    QTreeView *tvw_cdr;

    void setupUi(QWidget *page);
    void retranslateUi();
};

// Builds the page from top to bottom: number entry with its two check boxes, the meeting banner,
// then the call list. The banner starts hidden and stays so until onLatestMeeting() has a title to
// show.
void JoinMeetingPage::Form::setupUi(QWidget *page)
{
    page->setObjectName(QStringLiteral("JoinMeetingPage"));
    page->resize(954, 692);
    auto *grid = new QGridLayout(page);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    auto *widget = new QWidget(page);
    widget->setObjectName(QStringLiteral("widget"));
    grid->addWidget(widget, 0, 0);
    auto *column = new QVBoxLayout(widget);
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(10);
    column->setContentsMargins(0, 0, 0, 0);

    widget_4 = new QWidget(widget);
    widget_4->setObjectName(QStringLiteral("widget_4"));
    auto *entry = new QVBoxLayout(widget_4);
    entry->setObjectName(QStringLiteral("verticalLayout"));
    entry->setSpacing(0);
    const QMargins margins = entry->contentsMargins();
    entry->setContentsMargins(20, margins.top(), 20, margins.bottom());
    tv_title = new QLabel(widget_4);
    tv_title->setObjectName(QStringLiteral("tv_title"));
    tv_title->setMinimumHeight(22);
    entry->addWidget(tv_title);
    entry->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *widget_2 = new QWidget(widget_4);
    widget_2->setObjectName(QStringLiteral("widget_2"));
    auto *numberRow = new QHBoxLayout(widget_2);
    numberRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    numberRow->setSpacing(10);
    numberRow->setContentsMargins(0, 0, 0, 0);
    et_meeting_number = new BaseLineEdit(widget_2);
    et_meeting_number->setObjectName(QStringLiteral("et_meeting_number"));
    et_meeting_number->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    et_meeting_number->setFixedHeight(34);
    et_meeting_number->QLineEdit::setClearButtonEnabled(false);
    et_meeting_number->setInputMask(QString());
    numberRow->addWidget(et_meeting_number);
    bt_join_meeting = new QPushButton(widget_2);
    bt_join_meeting->setObjectName(QStringLiteral("bt_join_meeting"));
    bt_join_meeting->setFixedSize(160, 34);
    bt_join_meeting->setWhatsThis(QStringLiteral("common_blue"));
    numberRow->addWidget(bt_join_meeting);
    entry->addWidget(widget_2);
    entry->addItem(new QSpacerItem(20, 12, QSizePolicy::Minimum, QSizePolicy::Fixed));
    widget_3 = new QWidget(widget_4);
    widget_3->setObjectName(QStringLiteral("widget_3"));
    widget_3->setAttribute(Qt::WA_StyledBackground);
    auto *boxes = new QHBoxLayout(widget_3);
    boxes->setObjectName(QStringLiteral("horizontalLayout"));
    boxes->setSpacing(40);
    boxes->setContentsMargins(0, 0, 0, 20);
    cb_camera = joinCheckBox(widget_3, "cb_camera");
    cb_mic = joinCheckBox(widget_3, "cb_mic");
    boxes->addWidget(cb_camera, 1);
    boxes->addWidget(cb_mic, 1);
    boxes->addItem(new QSpacerItem(170, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    // addItem() takes no stretch factor, so the spacer, at index 2, gets its own here. The row is
    // shared 1:1:4, about a sixth for each box, as far as their minimum width of 139 allows.
    boxes->setStretch(2, 4);
    entry->addWidget(widget_3);
    column->addWidget(widget_4);

    scheduleView = new QWidget(widget);
    scheduleView->setObjectName(QStringLiteral("scheduleView"));
    scheduleView->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    scheduleView->setMaximumHeight(68);
    auto *banner = new QHBoxLayout(scheduleView);
    banner->setObjectName(QStringLiteral("horizontalLayout_2"));
    banner->setSpacing(10);
    banner->setContentsMargins(20, 0, 20, 10);
    label = new QLabel(scheduleView);
    label->setObjectName(QStringLiteral("label"));
    label->setFixedSize(34, 34);
    label->setPixmap(QPixmap(QLatin1String(LegacyHomeResources::scheduleIcon)));
    banner->addWidget(label);
    auto *bannerTexts = new QVBoxLayout;
    bannerTexts->setObjectName(QStringLiteral("verticalLayout_4"));
    bannerTexts->setSpacing(2);
    confNameLabel = new QLabel(scheduleView);
    confNameLabel->setObjectName(QStringLiteral("confNameLabel"));
    confNameLabel->setMinimumWidth(300);
    bannerTexts->addWidget(confNameLabel);
    confDuringLabel = new QLabel(scheduleView);
    confDuringLabel->setObjectName(QStringLiteral("confDuringLabel"));
    bannerTexts->addWidget(confDuringLabel);
    banner->addLayout(bannerTexts);
    banner->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    confEnterBtn = new QPushButton(scheduleView);
    // This name is part of the wiring: connectSlotsByName() uses it to find
    // on_confEnterBtn_clicked(). Changing it breaks the button at run time, not at compile time.
    confEnterBtn->setObjectName(QStringLiteral("confEnterBtn"));
    confEnterBtn->setFixedSize(80, 28);
    confEnterBtn->setWhatsThis(QStringLiteral("common_blue_border"));
    banner->addWidget(confEnterBtn);
    scheduleView->hide();
    column->addWidget(scheduleView);

    auto *widget_cdr = new QWidget(widget);
    widget_cdr->setObjectName(QStringLiteral("widget_cdr"));
    auto *calls = new QGridLayout(widget_cdr);
    calls->setObjectName(QStringLiteral("gridLayout_2"));
    calls->setContentsMargins(0, 0, 0, 0);
    tv_call_history_tips = new QLabel(widget_cdr);
    tv_call_history_tips->setObjectName(QStringLiteral("tv_call_history_tips"));
    calls->addWidget(tv_call_history_tips, 0, 0);
    tvw_cdr = new QTreeView(widget_cdr);
    tvw_cdr->setObjectName(QStringLiteral("tvw_cdr"));
    tvw_cdr->setFocusPolicy(Qt::NoFocus);
    tvw_cdr->setFrameShape(QFrame::NoFrame);
    tvw_cdr->setAutoScroll(true);
    tvw_cdr->setAutoScrollMargin(16);
    tvw_cdr->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tvw_cdr->setSelectionMode(QAbstractItemView::NoSelection);
    tvw_cdr->setSelectionBehavior(QAbstractItemView::SelectRows);
    tvw_cdr->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    tvw_cdr->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    tvw_cdr->setRootIsDecorated(false);
    tvw_cdr->header()->setVisible(false);
    tvw_cdr->header()->setMinimumSectionSize(100);
    tvw_cdr->header()->setDefaultSectionSize(100);
    calls->addWidget(tvw_cdr, 1, 0);
    column->addWidget(widget_cdr);
    retranslateUi();
}

// The banner's name and time labels are not set here because they depend on the latest meeting;
// changeEvent() rebuilds them through onLatestMeeting().
void JoinMeetingPage::Form::retranslateUi()
{
    tv_title->setText(JoinMeetingPage::tr("加入会议"));
    et_meeting_number->setPlaceholderText(JoinMeetingPage::tr("请输入云会议号或终端号"));
    bt_join_meeting->setText(JoinMeetingPage::tr("加入会议"));
    cb_camera->setText(JoinMeetingPage::tr("入会时关闭摄像头"));
    cb_mic->setText(JoinMeetingPage::tr("入会时静音"));
    confEnterBtn->setText(JoinMeetingPage::tr("入会"));
    tv_call_history_tips->setText(JoinMeetingPage::tr("最近通话"));
}

JoinMeetingPage::JoinMeetingPage(QWidget *parent)
    : BasePagerWidget(parent)
    , ui(std::make_unique<Form>())
{
    ui->setupUi(this);
    // Works by object name on existing children, so it must follow setupUi().
    QMetaObject::connectSlotsByName(this);
    // The call model does not exist yet at this point, and onCloudConfigChanged() has a branch for
    // a missing model.
    OvCloudConfigPresenter::instance()->registerInterface(
        this,
        {QLatin1String(serviceKey), QLatin1String(videoSettingsKey), QLatin1String(audioSettingsKey),
         QLatin1String(audioMuteKey), QLatin1String(videoMuteKey)},
        this);
    // The number field's hover border takes the theme's colour.
    QByteArray sheet = loadStyleSheet(QLatin1String(LegacyHomeResources::joinMeetingStyleSheet)).toUtf8();
    replaceColorTags(sheet);
    setStyleSheet(QString::fromUtf8(sheet));

    m_callModel = new QStandardItemModel(ui->tvw_cdr);
    m_callFilter = new QSortFilterProxyModel(ui->tvw_cdr);
    m_callFilter->setFilterCaseSensitivity(Qt::CaseSensitive);
    m_callFilter->setSourceModel(m_callModel);
    ui->tvw_cdr->setModel(m_callFilter);
    m_callDelegate = new CallRecordItem(ui->tvw_cdr);
    ui->tvw_cdr->setItemDelegate(m_callDelegate);
    ui->tvw_cdr->viewport()->setAttribute(Qt::WA_Hover);
    // The call button in a row leads to onItemDoubleClicked(), which joins; a click on the row
    // itself only fills in the number.
    connect(m_callDelegate, &CallRecordItem::callButtonClicked, this, &JoinMeetingPage::onItemDoubleClicked);
    connect(m_callDelegate, &CallRecordItem::itemClicked, this, &JoinMeetingPage::onItemClicked);

    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    connectEngine(adaptor, &RookSdkAdaptor::sigCallHistory, this, &JoinMeetingPage::onCallHistoryCallback);
    // Connecting comes first and the current records are loaded straight after, so the list does
    // not have to wait for the next signal.
    onCallHistoryCallback(adaptor->currentCallHestoryList());

    ui->et_meeting_number->clear();
    ui->label->setScaledContents(true);
    connect(ui->bt_join_meeting, &QPushButton::clicked, this, &JoinMeetingPage::onJoinMeetingClicked);
    connect(ui->et_meeting_number, &QLineEdit::returnPressed, this, &JoinMeetingPage::onJoinMeetingClicked);
    connect(ui->et_meeting_number, &QLineEdit::textChanged, this, &JoinMeetingPage::onMeetingNumberChanged);

    qRegisterMetaType<RookSDK::OvTheLatestMeetingResult>("OvTheLatestMeetingResult");
    qRegisterMetaType<RookSDK::OvScheduleEvent>("OvScheduleEvent");
    connectEngine(adaptor, &RookSdkAdaptor::sigLatestMeeting, this, &JoinMeetingPage::onLatestMeeting);
    connectEngine(adaptor, &RookSdkAdaptor::sigScheduledEvent, this, &JoinMeetingPage::onScheduleEvent);

    ui->scheduleView->hide();
    reloadAvDefaults();
    // Rows are drawn before their pictures have arrived, so a finished download needs a repaint.
    // The viewport is the context object, which ends the connection when the viewport is
    // destroyed.
    connect(OvAvatarCache::instance(), &OvAvatarCache::sigAvatarCacheFinished, ui->tvw_cdr->viewport(),
            [this] { ui->tvw_cdr->viewport()->update(); });

    m_latestRequestTimer.setSingleShot(true);
    m_latestRequestTimer.setInterval(latestRequestDelayMs);
    connect(&m_latestRequestTimer, &QTimer::timeout, this, [this] {
        // Cleared before the request goes out, so a schedule event that arrives from now on starts
        // a new delay.
        m_latestRequestPending = false;
        RookSdkAdaptor::getInstance()->requestingTheLatestMeetingInterFace();
        logMessage("UI", 2, "%s recovery state", "JoinMeetingPage::onScheduleEvent");
    });
}

// Unregistering keeps the presenter from calling a page that no longer exists. The dialog was not
// given this page as its parent, so it is released here.
JoinMeetingPage::~JoinMeetingPage()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    if (m_defaultJoinDialog)
        m_defaultJoinDialog->deleteLater();
}

QTreeView *JoinMeetingPage::callList() const
{
    return ui->tvw_cdr;
}

OvDialog *JoinMeetingPage::defaultJoinDialog() const
{
    return m_defaultJoinDialog;
}

// Applies each changed key by itself; keys that are absent leave their widgets as they are. Only
// the exact text "true" counts as on, so "True" or "1" means off.
void JoinMeetingPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    for (auto it = config.cbegin(); it != config.cend(); ++it) {
        const QString &key = it.key();
        const bool on = it.value() == QLatin1String("true");
        if (key == QLatin1String(serviceKey)) {
            if (m_callModel)
                removeRecord(defaultServiceCallNumber());
            else
                RookSdkAdaptor::getInstance()->callHistory();
        } else if (key == QLatin1String(videoSettingsKey)) {
            ui->cb_camera->setVisible(on);
        } else if (key == QLatin1String(audioSettingsKey)) {
            ui->cb_mic->setVisible(on);
        } else if (key == QLatin1String(audioMuteKey)) {
            // A choice saved by the user wins over the cloud default. If the cache already holds a
            // microphone setting, an incoming "true" leaves the box alone. The camera key below
            // follows the same rule.
            if (!OvCache::instance()->contains(cacheKeyMicMuteDefault()))
                ui->cb_mic->setChecked(on);
        } else if (key == QLatin1String(videoMuteKey)) {
            if (!OvCache::instance()->contains(cacheKeyCameraMuteDefault()))
                ui->cb_camera->setChecked(on);
        }
    }
}

// Drops the service number unless the configuration value is exactly "true", so a missing value
// hides it too. The item's text is name plus number, which is what the filter searches, and the
// full record is stored in Qt::UserRole + 1 for the click handlers.
void JoinMeetingPage::addRecord(const OvCallRecord &record, bool top)
{
    if (OvCloudConfigPresenter::instance()->value(QLatin1String(serviceKey)) != QLatin1String("true") &&
        record.number == defaultServiceCallNumber())
        return;
    auto *item = new QStandardItem(record.displayName + record.number);
    item->setData(QVariant::fromValue(record), Qt::UserRole + 1);
    if (top)
        m_callModel->insertRow(0, item);
    else
        m_callModel->appendRow(item);
}

// Removes the first row with this number and stops, so the shift of row numbers after the removal
// does no harm. A number not in the list changes nothing.
void JoinMeetingPage::removeRecord(const QString &number)
{
    for (int row = 0; row < m_callModel->rowCount(); ++row) {
        if (m_callModel->item(row)->data(Qt::UserRole + 1).value<OvCallRecord>().number == number) {
            m_callModel->removeRow(row);
            return;
        }
    }
}

// Rebuilds the list in the order received, except that the user's own room goes to the top and
// appears once. Each own-room record replaces the one before it: from own (10:00), B, own (09:00)
// the result is own (09:00), B. Other numbers may repeat. An empty own number pins nothing.
void JoinMeetingPage::onCallHistoryCallback(QList<OvCallRecord> records)
{
    m_callModel->clear();
    m_callFilter->setFilterFixedString(QString());
    const QString ownNumber = RookSdkAdaptor::getInstance()->meetingRoomNumber.get();
    for (const OvCallRecord &record : qAsConst(records)) {
        OvAvatarCache::instance()->cacheFromAvatarURL(record.picture);
        if (!ownNumber.isEmpty() && record.number == ownNumber) {
            removeRecord(record.number);
            addRecord(record, true);
        } else {
            addRecord(record, false);
        }
    }
}

// Puts the user's own room at the top of the list. If the history has the number, the first such
// record is copied, given the own-room type and icon, and moved up. Otherwise an entry is built
// from the adaptor's data, with the user's display name standing in for an empty room name. The
// old row is removed first in both cases, so none is doubled.
void JoinMeetingPage::refreshMyMeetingRoom(const QString &number)
{
    RookSdkAdaptor *adaptor = RookSdkAdaptor::getInstance();
    adaptor->requestingTheLatestMeetingInterFace();
    const QList<OvCallRecord> history = adaptor->currentCallHestoryList();
    for (OvCallRecord record : history) {
        if (record.number != number)
            continue;
        removeRecord(number);
        record.callType = 3;
        record.typeIcon = QLatin1String(LegacyHomeResources::ownRoomCallIcon);
        addRecord(record, true);
        return;
    }
    OvCallRecord room;
    room.displayName = adaptor->meetingRoomDisplayName.get();
    if (room.displayName.isEmpty())
        room.displayName = adaptor->displayName.get();
    room.number = adaptor->meetingRoomNumber.get();
    room.callType = 3;
    room.deviceType = QStringLiteral("CONFERENCE");
    room.timeText = QDateTime::currentDateTime().toString(QStringLiteral("hh:mm"));
    room.isOwnRoom = true;
    room.picture = QLatin1String(LegacyHomeResources::ownRoomIcon);
    room.typeIcon = QLatin1String(LegacyHomeResources::ownRoomCallIcon);
    removeRecord(room.number);
    addRecord(room, true);
}

// The text is trimmed for the search, so " 1001 " finds "1001". If the row count does not change,
// the view may see no model change, so it is repainted for the delegate's new keyword.
void JoinMeetingPage::onMeetingNumberChanged(QString text)
{
    const QString number = text.trimmed();
    const int rows = m_callFilter->rowCount();
    m_callDelegate->setKeyword(number);
    // The typed text is matched as it stands, never as a pattern.
    m_callFilter->setFilterFixedString(number);
    if (rows == m_callFilter->rowCount())
        ui->tvw_cdr->viewport()->update();
}

void JoinMeetingPage::onItemClicked(QModelIndex index)
{
    m_currentRecord = index.data(Qt::UserRole + 1).value<OvCallRecord>();
    // Without the blocker, setText() would run onMeetingNumberChanged() and shrink the list to the
    // clicked number while the user is still looking at it. Nothing hears textChanged while it is
    // blocked, so the clear button is refreshed by hand.
    const QSignalBlocker blocker(ui->et_meeting_number);
    ui->et_meeting_number->setText(m_currentRecord.number);
    ui->et_meeting_number->refreshClearButton();
}

// Decides whether a join must first ask about the defaults. It does not once the dialog has been
// shown, nor when either default is already mute. Past those tests both defaults are false, so the
// last line comes down to whether a box is ticked: with the camera box ticked, true != false and
// the dialog shows.
bool JoinMeetingPage::defaultJoinGateShows() const
{
    if (OvCache::instance()->getBool(cacheKeyCameraMicSettingDisplayed(), false))
        return false;
    const bool cameraDefault = isCameraMuteDefault();
    const bool micDefault = isMicMuteDefault();
    if (cameraDefault || micDefault)
        return false;
    return ui->cb_camera->isChecked() != cameraDefault || ui->cb_mic->isChecked() != micDefault;
}

// The flag is written before the signal, so a slot that runs directly from the emit reads the new
// value. The empty second argument is the place where the banner's join passes a meeting id.
void JoinMeetingPage::join(const QString &number, const QString &name)
{
    OvCache::instance()->set(false, cacheKeyUseMicCameraMuteDefault());
    emit sigMeetingStart(number, QString(), name);
}

// When the dialog is shown, the join does not happen here; it goes on in
// onAVDefaultSettingDidChanged() once a button is pressed.
void JoinMeetingPage::onJoinMeetingClicked()
{
    const QString number = ui->et_meeting_number->text();
    if (number.isEmpty()) {
        OvToast::instance()->showToast(this, tr("请输入云会议号或终端号"));
        return;
    }
    if (defaultJoinGateShows())
        showDefaultJoinDialog();
    else
        join(number, m_currentRecord.displayName);
}

// Takes the number from the row, not from the field. The record is stored before the gate because
// the dialog's continuation falls back on it when the field is empty.
void JoinMeetingPage::onItemDoubleClicked(QModelIndex index)
{
    m_currentRecord = index.data(Qt::UserRole + 1).value<OvCallRecord>();
    if (m_currentRecord.number.isEmpty()) {
        logMessage("UI", 2, "%s row without a number", "JoinMeetingPage::onItemDoubleClicked");
        return;
    }
    if (defaultJoinGateShows())
        showDefaultJoinDialog();
    else
        join(m_currentRecord.number, m_currentRecord.displayName);
}

// Creates the dialog when there is none and copies the page's two boxes into it. Changes made in
// the dialog go straight back to the page's boxes, so the later save can read those. Either button
// closes the dialog and joins, and button 1 also saves; the close action only closes it.
void JoinMeetingPage::showDefaultJoinDialog()
{
    if (!m_defaultJoinDialog) {
        m_defaultJoinDialog = new OvDialog(3, 0, nullptr, false, true);
        m_defaultJoinDialog->setSubTitle(tr("设置默认入会方式"));
        m_defaultJoinDialog->addButton(tr("暂不设置"), 0);
        m_defaultJoinDialog->addButton(tr("确定"), 1);
        connect(m_defaultJoinDialog, &OvDialog::clickedButton, this, [this](int sign) {
            closeDefaultJoinDialog();
            onAVDefaultSettingDidChanged(sign == 1);
        });
        connect(m_defaultJoinDialog, &OvDialog::sigCloseAction, this,
                &JoinMeetingPage::closeDefaultJoinDialog);
        connect(m_defaultJoinDialog, &OvDialog::sigCheckBoxChange, this,
                [this](OvDialog::CheckBoxType type, bool state) {
                    if (type == OvDialog::CameraCheckBox)
                        ui->cb_camera->setChecked(state);
                    else if (type == OvDialog::MuteCheckBox)
                        ui->cb_mic->setChecked(state);
                });
    }
    m_defaultJoinDialog->setCheckBoxChecked(OvDialog::CameraCheckBox, ui->cb_camera->isChecked());
    m_defaultJoinDialog->setCheckBoxChecked(OvDialog::MuteCheckBox, ui->cb_mic->isChecked());
    m_defaultJoinDialog->showCenter(QApplication::activeWindow(), false);
    // Stored as soon as the dialog is shown, whatever the user answers, so defaultJoinGateShows()
    // does not ask again.
    OvCache::instance()->set(true, cacheKeyCameraMicSettingDisplayed());
}

// The member is cleared before close(), so a nested call finds no dialog and returns. This runs
// inside the dialog's own signals, so the object must outlive the call; deleteLater() sees to
// that.
void JoinMeetingPage::closeDefaultJoinDialog()
{
    if (!m_defaultJoinDialog)
        return;
    OvDialog *dialog = m_defaultJoinDialog;
    m_defaultJoinDialog = nullptr;
    dialog->close();
    dialog->deleteLater();
}

void JoinMeetingPage::setAvDefaultDialogVisible(bool visible)
{
    if (!m_defaultJoinDialog)
        return;
    if (visible) {
        // Changing a window flag makes Qt hide the window, so showCenter() has to come after it.
        m_defaultJoinDialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        m_defaultJoinDialog->showCenter(QApplication::activeWindow(), false);
    } else {
        m_defaultJoinDialog->hide();
    }
}

// Goes on with the join after the dialog, whether or not the choice is saved. The number is looked
// up again, first in the field and then in the current record: after the call button on row 1001
// with an empty field, 1001 is joined. If both are empty, a toast is shown and nothing starts.
void JoinMeetingPage::onAVDefaultSettingDidChanged(bool saveToDB)
{
    if (saveToDB) {
        OvCache::instance()->set(ui->cb_camera->isChecked(), cacheKeyCameraMuteDefault());
        OvCache::instance()->set(ui->cb_mic->isChecked(), cacheKeyMicMuteDefault());
    }
    QString number = ui->et_meeting_number->text();
    if (number.isEmpty())
        number = m_currentRecord.number;
    if (number.isEmpty()) {
        OvToast::instance()->showToast(this, tr("请输入云会议号或终端号"));
        return;
    }
    OvCache::instance()->set(false, cacheKeyUseMicCameraMuteDefault());
    emit sigMeetingStart(number, QString(), QString());
}

// Changes the tick box alone; the saved default in the cache is not written.
void JoinMeetingPage::onAudioDefaultDidChanged(bool isAudioMute)
{
    ui->cb_mic->setChecked(isAudioMute);
}

void JoinMeetingPage::onVideoDefaultDidChanged(bool isVideoMute)
{
    ui->cb_camera->setChecked(isVideoMute);
}

// The answer is stored first so that changeEvent() can replay it in a new language. An error code
// or an empty title hides the banner and returns before the number and id are replaced; while
// hidden, its join button cannot be clicked.
void JoinMeetingPage::onLatestMeeting(RookSDK::OvTheLatestMeetingResult resp)
{
    m_latestMeeting = resp;
    const QString title = RookSdkConvert::fromUtf8(resp.title);
    if (resp.code != 0 || title.isEmpty()) {
        ui->scheduleView->hide();
        return;
    }
    m_latestMeetingNumber = RookSdkConvert::fromUtf8(resp.entryKey);
    m_latestMeetingId = RookSdkConvert::fromUtf8(resp.entryValue);
    ui->confNameLabel->setText(title);
    ui->confDuringLabel->setText(OvHomeWidget_Meeting::_getDisplayDuring(resp.startTime, resp.endTime));
    ui->scheduleView->show();
}

void JoinMeetingPage::on_confEnterBtn_clicked()
{
    if (!m_latestMeetingNumber.isEmpty())
        emit sigMeetingStart(m_latestMeetingNumber, m_latestMeetingId, QString());
}

// The event's content is not used; it only signals that the latest meeting should be fetched
// again. The first event starts the 3-second timer and later ones return without restarting it.
// Events at 0, 1 and 2.5 seconds cause one request at 3 seconds.
void JoinMeetingPage::onScheduleEvent(RookSDK::OvScheduleEvent, bool)
{
    logMessage("UI", 2, "%s", "JoinMeetingPage::onScheduleEvent");
    if (m_latestRequestPending)
        return;
    logMessage("UI", 2, "%s requestingTheLatestMeetingInterFace", "JoinMeetingPage::onScheduleEvent");
    m_latestRequestPending = true;
    m_latestRequestTimer.start();
}

// Overwrites both boxes with the current defaults, so ticks that were not saved are lost.
void JoinMeetingPage::reloadAvDefaults()
{
    ui->cb_camera->setChecked(isCameraMuteDefault());
    ui->cb_mic->setChecked(isMicMuteDefault());
}

bool JoinMeetingPage::isCameraMuteChecked() const
{
    return ui->cb_camera->isChecked();
}

bool JoinMeetingPage::isMicMuteChecked() const
{
    return ui->cb_mic->isChecked();
}

// Clearing a field that holds text also runs onMeetingNumberChanged(), which brings the full call
// list back.
void JoinMeetingPage::clearMeetingNumber()
{
    ui->et_meeting_number->clear();
}

QSet<QWidget *> JoinMeetingPage::titleBarWidgets() const
{
    return {ui->tv_title};
}

void JoinMeetingPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi();
        // The banner's texts were made in the old language, so the stored answer is run through
        // onLatestMeeting() again. If its title is empty, that hides the banner.
        if (m_latestMeeting.code == 0)
            onLatestMeeting(RookSDK::OvTheLatestMeetingResult(m_latestMeeting));
    }
    BasePagerWidget::changeEvent(event);
}

/*
 * Builds the recording page and carries values between its widgets, the room engine and the local
 * folder. Room data flows in through reloadUI, which copies the engine's confirmed room into the
 * change set and then into the widgets. User edits flow out through the change set, which is
 * committed after a delay or when the page hides. The flags loaded and resolutionListReady
 * separate the two directions: while one is false, signals from the widgets it guards are not
 * recorded as edits. The local folder bypasses the change set and is applied as soon as it is
 * chosen.
 */
#include "ovrecordsettingspage.h"

#include "ovmeetingroomchangeset.h"
#include "ovpagenotice.h"
#include "ovrecordfolder.h"
#include "ovrecordresolution.h"
#include "ovroomboxes.h"
#include "ovtipbubble.h"

#include <edition.h>
#include <filechooser.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovlineedit.h>
#include <ovlineeditdropbox.h>
#include <ovthemeconfig.h>
#include <svgcheckbox.h>
#include <utils.h>

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr char recordStyleSheet[] = ":/stylesheet/newSettings/style_new_recordSettingsPage.qss";
// Width in pixels to which showFolder shortens the path.
constexpr int folderWidth = 251;
} // namespace

namespace Ui {
// Plain holder of widget pointers. Qt parents own the widgets, so deleting this object frees none
// of them. The object names matter at run time: a box's name is what leads from its signal to its
// room key.
class OvRecordSettingsPage
{
public:
    QWidget *trueWidget;
    QWidget *widget_localRecord;
    QLabel *label_localRecord;
    QLabel *label_localRecord_saveAddress;
    OvLineEdit *lineEdit_localRecordSaveAddress;
    QPushButton *btn_localRecord_modifySaveAddress;
    QPushButton *btn_localRecord_openSaveAddress;
    QLabel *label__localRecord_allRecord;
    QWidget *widget_cloudRecord;
    QLabel *label_cloudRecord;
    QWidget *recordResWidget;
    QLabel *label;
    OvLineEditDropBox *cb_recordresolutions;
    SvgCheckBox *box_onlyMainImage;
    SvgCheckBox *box_addDeviceName;
    SvgCheckBox *box_multipleRecord;
    SvgCheckBox *box_separateRecordAudio;
    SvgCheckBox *box_allowSeparateRecord;
    SvgCheckBox *box_forceRecord;
    SvgCheckBox *box_transcription;
    SvgCheckBox *box_onlyAudioRecord;
    ImageButton *onlyAudiotipsBtn;

    // Lists the boxes in the order of recordBoxes; the page connects its change handler through
    // this list, so a box left out here would never send its change.
    QList<SvgCheckBox *> boxes() const
    {
        return {box_onlyMainImage,       box_addDeviceName, box_multipleRecord, box_separateRecordAudio,
                box_allowSeparateRecord, box_forceRecord,   box_transcription,  box_onlyAudioRecord};
    }

    void setupUi(QWidget *page)
    {
        page->resize(504, 666);
        auto *outer = new QVBoxLayout(page);
        outer->setObjectName(QStringLiteral("verticalLayout_2"));
        outer->setContentsMargins(0, 0, 0, 0);
        outer->setSpacing(0);
        trueWidget = named<QWidget>(page, "trueWidget");
        outer->addWidget(trueWidget);
        auto *column = new QVBoxLayout(trueWidget);
        column->setObjectName(QStringLiteral("verticalLayout"));
        column->setSpacing(32);
        column->setContentsMargins(24, 0, 24, 0);

        widget_localRecord = named<QWidget>(trueWidget, "widget_localRecord");
        auto *local = new QVBoxLayout(widget_localRecord);
        local->setContentsMargins(0, 0, 0, 0);
        local->setSpacing(8);
        label_localRecord = named<QLabel>(widget_localRecord, "label_localRecord");
        label_localRecord_saveAddress = named<QLabel>(widget_localRecord, "label_localRecord_saveAddress");
        label_localRecord_saveAddress->setMinimumHeight(18);
        auto *pathRow = named<QWidget>(widget_localRecord, "widget_localRecord_savePath");
        auto *path = new QHBoxLayout(pathRow);
        path->setContentsMargins(0, 0, 0, 0);
        path->setSpacing(12);
        lineEdit_localRecordSaveAddress = named<OvLineEdit>(pathRow, "lineEdit_localRecordSaveAddress");
        lineEdit_localRecordSaveAddress->setFixedHeight(32);
        btn_localRecord_modifySaveAddress = named<QPushButton>(pathRow, "btn_localRecord_modifySaveAddress");
        btn_localRecord_openSaveAddress = named<QPushButton>(pathRow, "btn_localRecord_openSaveAddress");
        // Both buttons get the same fixed size, so the path field, the only item in the row with a
        // stretch factor, takes the remaining width.
        for (QPushButton *button : {btn_localRecord_modifySaveAddress, btn_localRecord_openSaveAddress}) {
            button->setFixedSize(64, 32);
            button->setCursor(Qt::PointingHandCursor);
        }
        path->addWidget(lineEdit_localRecordSaveAddress, 1);
        path->addWidget(btn_localRecord_modifySaveAddress);
        path->addWidget(btn_localRecord_openSaveAddress);
        label__localRecord_allRecord = named<QLabel>(widget_localRecord, "label__localRecord_allRecord");
        label__localRecord_allRecord->setMinimumHeight(18);
        local->addWidget(label_localRecord);
        local->addWidget(label_localRecord_saveAddress);
        local->addSpacing(4);
        local->addWidget(pathRow);
        local->addWidget(label__localRecord_allRecord);
        column->addWidget(widget_localRecord);

        widget_cloudRecord = named<QWidget>(trueWidget, "widget_cloudRecord");
        widget_cloudRecord->setMaximumHeight(336);
        auto *cloud = new QVBoxLayout(widget_cloudRecord);
        cloud->setContentsMargins(0, 0, 0, 0);
        cloud->setSpacing(12);
        label_cloudRecord = named<QLabel>(widget_cloudRecord, "label_cloudRecord");
        label_cloudRecord->setMinimumHeight(20);
        cloud->addWidget(label_cloudRecord);
        recordResWidget = named<QWidget>(widget_cloudRecord, "recordResWidget");
        recordResWidget->setFixedHeight(32);
        auto *resolution = new QHBoxLayout(recordResWidget);
        resolution->setContentsMargins(0, 0, 0, 0);
        resolution->setSpacing(12);
        label = named<QLabel>(recordResWidget, "label");
        label->setFixedWidth(70);
        cb_recordresolutions = named<OvLineEditDropBox>(recordResWidget, "cb_recordresolutions");
        cb_recordresolutions->setFixedSize(216, 32);
        resolution->addWidget(label);
        resolution->addWidget(cb_recordresolutions);
        resolution->addStretch();
        cloud->addWidget(recordResWidget);
        // Entry i receives the name recordBoxes[i].box, so this order must follow that table.
        // Index 3, for example, pairs box_separateRecordAudio with "box_separateRecordAudio"; a
        // swapped pair would put one option's value and text on the box that sends another
        // option's key.
        SvgCheckBox **fields[] = {&box_onlyMainImage,       &box_addDeviceName,       &box_multipleRecord,
                                  &box_separateRecordAudio, &box_allowSeparateRecord, &box_forceRecord,
                                  &box_transcription};
        for (std::size_t i = 0; i < std::size(fields); ++i) {
            *fields[i] = box(widget_cloudRecord, recordBoxes[i].box);
            cloud->addWidget(*fields[i]);
        }
        // The eighth box is built apart from the loop because it shares its row with the tip
        // button. Its name must still equal the last entry of recordBoxes, or its changes find no
        // key.
        auto *audioRow = new QHBoxLayout;
        audioRow->setObjectName(QStringLiteral("horizontalLayout_21"));
        audioRow->setSpacing(5);
        box_onlyAudioRecord = box(widget_cloudRecord, "box_onlyAudioRecord");
        // The holder centres the button without a layout: 3 + 14 + 3 fills its 20 pixels both
        // ways.
        auto *holder = named<QWidget>(widget_cloudRecord, "widget");
        holder->setFixedSize(20, 20);
        onlyAudiotipsBtn = named<ImageButton>(holder, "onlyAudiotipsBtn");
        onlyAudiotipsBtn->setFixedSize(14, 14);
        onlyAudiotipsBtn->move(3, 3);
        onlyAudiotipsBtn->setIconSize(QSize(14, 14));
        onlyAudiotipsBtn->setUseSvg(true);
        audioRow->addWidget(box_onlyAudioRecord);
        audioRow->addWidget(holder);
        audioRow->addStretch();
        cloud->addLayout(audioRow);
        column->addWidget(widget_cloudRecord);
        column->addStretch();
    }

    // Sets texts only and leaves check states alone, so it can run again on a language change
    // without producing edits. The global-scope prefix picks the page class, whose tr() context
    // the strings use, over the Ui class of the same name.
    void retranslateUi()
    {
        label_localRecord->setText(::OvRecordSettingsPage::tr("本地录制"));
        label_localRecord_saveAddress->setText(::OvRecordSettingsPage::tr("本地录制文件保存地址"));
        btn_localRecord_modifySaveAddress->setText(::OvRecordSettingsPage::tr("更改"));
        btn_localRecord_openSaveAddress->setText(::OvRecordSettingsPage::tr("打开"));
        label__localRecord_allRecord->setText(::OvRecordSettingsPage::tr("本地录制为所见即所录"));
        label_cloudRecord->setText(::OvRecordSettingsPage::tr("云端录制"));
        label->setText(::OvRecordSettingsPage::tr("录制分辨率"));
        box_onlyMainImage->setText(::OvRecordSettingsPage::tr("只录制主会场或发言者画面"));
        box_addDeviceName->setText(::OvRecordSettingsPage::tr("录制视频中叠加终端名称"));
        box_multipleRecord->setText(::OvRecordSettingsPage::tr("允许多路录制"));
        box_separateRecordAudio->setText(::OvRecordSettingsPage::tr("所有入会终端声音单独录制"));
        box_allowSeparateRecord->setText(::OvRecordSettingsPage::tr("所有入会终端单独录制"));
        box_forceRecord->setText(::OvRecordSettingsPage::tr("强制录制"));
        box_transcription->setText(::OvRecordSettingsPage::tr("录制自动生成会议纪要"));
        box_onlyAudioRecord->setText(::OvRecordSettingsPage::tr("仅音频录制"));
        onlyAudiotipsBtn->setAccessibleName(::OvRecordSettingsPage::tr("仅音频录制说明"));
    }

private:
    // Creates a child widget and names it in one step, so that the style sheet, findChild and
    // sender()->objectName() can identify it.
    template <typename W> static W *named(QWidget *parent, const char *name)
    {
        auto *widget = new W(parent);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
    static SvgCheckBox *box(QWidget *parent, const char *name)
    {
        auto *check = named<SvgCheckBox>(parent, name);
        check->setMinimumHeight(16);
        check->setIconSize(QSize(14, 14));
        return check;
    }
};
} // namespace Ui

// The order of the body matters: widgets exist before signals are connected, and reloadUI comes
// after the connections. Since loaded starts false, the states set by that first reload are not
// taken for user edits. The folder parameter is empty after the move, so the body goes through
// m_folder.
OvRecordSettingsPage::OvRecordSettingsPage(OvMeetingRoomEngine *engine,
                                           std::unique_ptr<OvRecordFolder> folder, QWidget *parent)
    : OvBasePagerWidget(parent)
    , ui(new Ui::OvRecordSettingsPage)
    , m_engine(engine)
    , m_folder(std::move(folder))
    , m_changes(new OvMeetingRoomChangeSet(engine, this))
    , m_notice(new OvPageNotice(this))
{
    setObjectName(QStringLiteral("OvRecordSettingsPage"));
    ui->setupUi(this);
    ui->retranslateUi();
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(recordStyleSheet))));

    // The field only displays a shortened path; the folder changes solely through the modify
    // button.
    ui->lineEdit_localRecordSaveAddress->setFocusPolicy(Qt::NoFocus);
    ui->lineEdit_localRecordSaveAddress->setReadOnly(true);
    showFolder(m_folder->folder());
    ui->widget_localRecord->hide();

    ui->cb_recordresolutions->setItemDelegate(new OvLineEditDropSimpleListDelegate(this));
    ui->cb_recordresolutions->setReadOnly(true);
    ui->cb_recordresolutions->setText(QStringLiteral("720P"));

    connect(m_engine, &OvMeetingRoomEngine::meetingRoomConfig, this,
            &OvRecordSettingsPage::onMeetingRoomConfig);
    connect(m_engine, &OvMeetingRoomEngine::clientConfigArrived, this,
            &OvRecordSettingsPage::refreshLocalGroup);
    // The change set is a child of the page and reports a refusal here, which puts the widgets
    // back to the confirmed room.
    connect(m_changes, &OvMeetingRoomChangeSet::roomCommitRefused, this,
            &OvRecordSettingsPage::onCommitRefused);
    for (SvgCheckBox *box : ui->boxes())
        connect(box, &QCheckBox::stateChanged, this, &OvRecordSettingsPage::onOptionStateChanged);
    connect(ui->cb_recordresolutions, &OvLineEditDropBox::sigItemClick, this,
            &OvRecordSettingsPage::recordresolutionComboBoxChanged);
    // The slots carry the names Qt's connectSlotsByName looks for, but setupUi does not call it.
    // These explicit connections do the work, and adding that call would run each slot twice per
    // click.
    connect(ui->btn_localRecord_modifySaveAddress, &QPushButton::clicked, this,
            &OvRecordSettingsPage::on_btn_localRecord_modifySaveAddress_clicked);
    connect(ui->btn_localRecord_openSaveAddress, &QPushButton::clicked, this,
            &OvRecordSettingsPage::on_btn_localRecord_openSaveAddress_clicked);
    refreshLocalGroup();

    // The tip text is passed as a function, so tr() runs when the bubble asks for the text and not
    // once at construction.
    new OvTipBubble(
        ui->onlyAudiotipsBtn, this,
        [] { return tr("开启仅音频录制后，会中开启录制，仅录制会议音频，不录制视频画面"); },
        OvTipBubble::Placement::Above, false);

    // Shows the room the engine already holds, before any fresh answer arrives.
    reloadUI();
    QFont pageFont = font();
    pageFont.setHintingPreference(QFont::PreferDefaultHinting);
    setFontRecursively(this, pageFont);
}

// Frees only the pointer holder; the widgets, change set and notice go with the page as its
// QObject children, and the unique_ptr frees the folder.
OvRecordSettingsPage::~OvRecordSettingsPage()
{
    delete ui;
}

// Asks the engine for the room again on each showing. Until the answer leads to reloadUI, loaded
// stays false, so a box clicked meanwhile records nothing and is then overwritten with the room's
// value.
void OvRecordSettingsPage::pageWillAppear()
{
    logMessage("UI", 1, "%s Enter", "OvRecordSettingsPage::pageWillAppear");
    loaded = false;
    m_engine->getMeetingRoomConfig();
}

// The record in the signal is ignored because reloadUI reads confirmedRoom() itself, which gives
// every caller of reloadUI the same source.
void OvRecordSettingsPage::onMeetingRoomConfig(const OvMeetingRoomRecord &)
{
    reloadUI();
}

// Runs at construction, on each reload and whenever the client configuration arrives, because that
// configuration may come after the page was built.
void OvRecordSettingsPage::refreshLocalGroup()
{
    const bool enabled = m_folder->localRecordEnabled();
    logMessage("UI", 1, "%s enableLocalRecording=%d", "OvRecordSettingsPage::refreshLocalGroup",
               int(enabled));
    ui->widget_localRecord->setVisible(enabled);
}

// Only the display is shortened: both folder buttons read the full path from m_folder, never from
// this field. Moving the cursor to 0 keeps the start of the path in view.
void OvRecordSettingsPage::showFolder(const QString &path)
{
    OvLineEdit *field = ui->lineEdit_localRecordSaveAddress;
    field->setText(elideText(path, folderWidth, field->font()));
    field->setCursorPosition(0);
}

// Rewrites every option from the confirmed room and drops edits not yet sent. Clearing loaded
// first keeps the setChecked calls below from being recorded as changes, and setting it last lets
// user clicks count again. An early return added in between would leave the boxes unable to record
// anything.
void OvRecordSettingsPage::reloadUI()
{
    loaded = false;
    refreshLocalGroup();
    const OvMeetingRoomRecord room = m_engine->confirmedRoom();
    // Must come before reloadResolutionList, which reads the room back from the change set and
    // would otherwise use the previous record.
    m_changes->setRecord(room);
    ui->box_multipleRecord->setVisible(room.canMultipleRecord);
    ui->box_separateRecordAudio->setVisible(room.canSeparateRecordAudio);
    ui->box_allowSeparateRecord->setVisible(room.canAllowSeparateRecord);
    ui->box_forceRecord->setVisible(room.canForceRecord);
    // In this edition the drop box is hidden and its list is not filled, so reloadResolutionList
    // does not raise resolutionListReady either.
    if (customType() == QLatin1String("qirv"))
        ui->cb_recordresolutions->hide();
    else
        reloadResolutionList();
    // The keys read here must be the ones recordBoxes sends, or a saved option would come back
    // unchecked.
    const auto flag = [&room](const char *key) { return room.value(QLatin1String(key)).toBool(); };
    ui->box_onlyMainImage->setChecked(flag("onlyMainImage"));
    ui->box_addDeviceName->setChecked(flag("addDeviceName"));
    ui->box_multipleRecord->setChecked(flag("multipleRecord"));
    ui->box_separateRecordAudio->setChecked(flag("separateRecordAudio"));
    ui->box_allowSeparateRecord->setChecked(flag("allowSeparateRecord"));
    ui->box_forceRecord->setChecked(flag("forceRecord"));
    ui->box_transcription->setVisible(room.canTranscription);
    ui->box_transcription->setChecked(flag("transcription"));
    ui->box_onlyAudioRecord->setVisible(room.canOnlyAudioRecord);
    ui->onlyAudiotipsBtn->setVisible(room.canOnlyAudioRecord);
    // This option is a number in the room, not a flag: 1 checks the box and any other value, such
    // as 0 or 2, leaves it unchecked. The change goes out as 0 or 1 in the same way.
    ui->box_onlyAudioRecord->setChecked(room.value(QStringLiteral("recordMode")).toInt() == 1);
    // Empties the change set while loaded is still false, so the next user edit starts from the
    // room just shown.
    m_changes->clear();
    loaded = true;
}

// Refills the drop box from the change set's record, so setRecord must have run. The flag stays
// down while the list and text are replaced, which stops a signal from the refill being stored as
// the user's choice.
void OvRecordSettingsPage::reloadResolutionList()
{
    resolutionListReady = false;
    const OvMeetingRoomRecord &room = m_changes->record();
    const OvRecordResolutionChoice choice = recordResolutionChoice(
        room.maxRecordingResolution, room.recordingResolutionLimit,
        room.value(QStringLiteral("OVRECORDINGRESOLUTION")).toString(),
        room.value(QStringLiteral("hrRecord")).toBool(), m_engine->hdRecordingEnabled());
    QVariantList entries;
    for (const QString &text : choice.offered)
        entries.append(text);
    ui->cb_recordresolutions->setDropListData(entries);
    ui->cb_recordresolutions->setText(choice.shown);
    resolutionListReady = true;
}

// Checks its own flag and not loaded, so a choice is accepted once the list is filled. Picking
// "1080P" stores hrRecord as true together with the text, and both wait for the same commit.
void OvRecordSettingsPage::recordresolutionComboBoxChanged(const QString &text, int)
{
    if (!resolutionListReady)
        return;
    logMessage("UI", 1, "%s current text:%s", "OvRecordSettingsPage::recordresolutionComboBoxChanged",
               qUtf8Printable(text));
    putChosenRecordResolution(*m_changes, text);
    m_changes->scheduleCommit();
}

// Shared by all eight boxes, which it tells apart by the sender's object name; called directly,
// without a signal, it does nothing. A name with no room key also ends here, before a commit is
// scheduled.
void OvRecordSettingsPage::onOptionStateChanged(int state)
{
    if (!loaded || !sender())
        return;
    // The name is taken before any other box is touched, because unchecking the partner below runs
    // this slot again with the partner as sender.
    const QString box = sender()->objectName();
    const bool on = state != Qt::Unchecked;
    if (!putRecordBoxChange(*m_changes, box, on))
        return;
    const QString excluded = recordBoxExcludedBy(box);
    // Checking box_separateRecordAudio unchecks box_allowSeparateRecord when that is checked. The
    // nested call stores 0 for the partner, the value putRecordBoxChange has already put, and
    // since on is false there the exclusion does not bounce back.
    if (on && !excluded.isEmpty()) {
        auto *other = findChild<SvgCheckBox *>(excluded);
        if (other->isChecked())
            other->setChecked(false);
    }
    m_changes->scheduleCommit();
}

// The widgets return to the confirmed room first, so the message appears beside the values that
// really hold.
void OvRecordSettingsPage::onCommitRefused(const QString &message)
{
    reloadUI();
    m_notice->tell(message);
}

// The dialog starts in the current folder. An empty result changes nothing, and a folder the
// manager refuses is only logged, so the field keeps the old path.
void OvRecordSettingsPage::on_btn_localRecord_modifySaveAddress_clicked()
{
    const QString chosen = IFileChooser::instance()->chooseFolder(this, QString(), m_folder->folder());
    if (chosen.isEmpty())
        return;
    if (!m_folder->setFolder(chosen)) {
        logMessage("UI", 1, "%s folder refused",
                   "OvRecordSettingsPage::on_btn_localRecord_modifySaveAddress_clicked");
        return;
    }
    showFolder(chosen);
}

// fromLocalFile builds a proper file URL from a plain path, including one with spaces or a drive
// letter. The outcome goes to the log only.
void OvRecordSettingsPage::on_btn_localRecord_openSaveAddress_clicked()
{
    const bool ok = QDesktopServices::openUrl(QUrl::fromLocalFile(m_folder->folder()));
    logMessage("UI", 1, "%s ok:%d", "OvRecordSettingsPage::on_btn_localRecord_openSaveAddress_clicked",
               int(ok));
}

// Switching to another settings page or closing the window hides this one, so waiting edits are
// committed here without the rest of the delay.
void OvRecordSettingsPage::hideEvent(QHideEvent *event)
{
    m_changes->commitConfConfig();
    OvBasePagerWidget::hideEvent(event);
}

// Reacts to a language change by setting the texts again. On a font change it gives three widgets
// the page's new font with default hinting; their own font changes do not come back to this
// handler, so there is no loop.
void OvRecordSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi();
    } else if (event->type() == QEvent::FontChange) {
        QFont pageFont = font();
        pageFont.setHintingPreference(QFont::PreferDefaultHinting);
        for (QWidget *widget :
             {static_cast<QWidget *>(ui->box_onlyMainImage), static_cast<QWidget *>(ui->label),
              static_cast<QWidget *>(ui->box_addDeviceName)})
            widget->setFont(pageFont);
    }
}

/*
 * Builds the recording settings page and keeps it in step with the meeting room the engine
 * reports. Showing the page requests the room; the answer, or a refused commit, runs
 * applyMeetingRoomConfig, which loads the confirmed room into the change set and from there into
 * the widgets. A user's edit goes the other way, into the change set, which sends it after a delay
 * or when the page is left. The flags dataReady and resolutionReady are down while code fills the
 * widgets, so that this filling is not taken for an edit. The local recordings folder bypasses the
 * change set and goes straight to m_folder.
 */
#include "recordsettingspage.h"

#include <buttonhoverwatcher.h>
#include <edition.h>
#include <filechooser.h>
#include <logging.h>
#include <ovbubblewidget.h>
#include <ovmeetingroomadaptor.h>
#include <ovmeetingroomchangeset.h>
#include <ovrecordfolder.h>
#include <ovrecordresolution.h>
#include <ovroomboxes.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleFactory>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr char recordPageStyleSheet[] = ":/stylesheet/style_recordSettingsPage.qss";
constexpr char recordTipIcon[] = ":/res/SettingsPage/waitcomment.svg";
constexpr char recordTipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.svg";

// Creates a child that its parent owns and deletes. The object name matters beyond style sheet
// selectors: Form::box finds the check boxes by it, and onRecordOptionChanged reads it from the
// sender.
template <typename W> W *recordWidget(QWidget *parent, const char *name)
{
    auto *widget = new W(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// Changes only the size on a copy of the widget's current font, so family and weight stay as they
// were; the caller has to set the result back.
QFont pointFont(const QWidget *widget, int points)
{
    QFont font = widget->font();
    font.setPointSize(points);
    return font;
}
} // namespace

// Plain pointers to the page's widgets. The page owns the widgets through Qt's parent chain, so
// deleting a Form frees the pointers and leaves the widgets alone.
struct RecordSettingsPage::Form
{
    QWidget *trueWidget;
    QWidget *widget_localRecord;
    QLabel *label_localRecord;
    QLabel *label_localRecord_saveAddress;
    QLineEdit *lineEdit_localRecordSaveAddress;
    QPushButton *btn_localRecord_modifySaveAddress;
    QPushButton *btn_localRecord_openSaveAddress;
    QRadioButton *radioButton_localRecord_onlyMainImage;
    QRadioButton *radioButton_localRecordAllowMultiRecord;
    QRadioButton *radioButton_localRecord_allRecord;
    QWidget *widget_cloudRecord;
    QLabel *label_cloudRecord;
    QLabel *label;
    QComboBox *cbBox_recordresolutions;
    // Same order as recordBoxes, whose entry i names box i, and as the texts in retranslateUi.
    // Reordering one means reordering the others.
    QCheckBox *boxes[8];
    QPushButton *onlyAudiotipsBtn;

    // Linear search by object name, with nullptr for a name that no box has. Callers in this class
    // use the result without a check, so the names they pass must be spelled as in recordBoxes.
    QCheckBox *box(const QString &name) const
    {
        for (QCheckBox *option : boxes)
            if (option->objectName() == name)
                return option;
        return nullptr;
    }

    // Creates the widgets and layouts without texts; retranslateUi has to run afterwards, and runs
    // again at a language change. Nothing is connected here, so setting up the widgets triggers no
    // page code.
    explicit Form(QWidget *page)
    {
        page->setObjectName(QStringLiteral("RecordSettingsPage"));
        page->resize(792, 666);
        auto *outer = new QVBoxLayout(page);
        outer->setObjectName(QStringLiteral("verticalLayout_2"));
        outer->setSpacing(0);
        outer->setContentsMargins(0, 0, 0, 0);
        trueWidget = recordWidget<QWidget>(page, "trueWidget");
        outer->addWidget(trueWidget);
        auto *column = new QVBoxLayout(trueWidget);
        column->setObjectName(QStringLiteral("verticalLayout"));
        column->setSpacing(20);
        column->setContentsMargins(14, 14, 38, 0);

        widget_localRecord = recordWidget<QWidget>(trueWidget, "widget_localRecord");
        auto *local = new QVBoxLayout(widget_localRecord);
        local->setObjectName(QStringLiteral("layout_localRecord"));
        local->setSpacing(12);
        local->setContentsMargins(0, 0, 0, 0);
        label_localRecord = recordWidget<QLabel>(widget_localRecord, "label_localRecord");
        label_localRecord_saveAddress =
            recordWidget<QLabel>(widget_localRecord, "label_localRecord_saveAddress");
        auto *pathRow = recordWidget<QWidget>(widget_localRecord, "widget_localRecord_savePath");
        auto *path = new QHBoxLayout(pathRow);
        path->setObjectName(QStringLiteral("horizontalLayout"));
        path->setSpacing(12);
        path->setContentsMargins(0, 0, 0, 0);
        lineEdit_localRecordSaveAddress = recordWidget<QLineEdit>(pathRow, "lineEdit_localRecordSaveAddress");
        lineEdit_localRecordSaveAddress->setFixedHeight(32);
        btn_localRecord_modifySaveAddress =
            recordWidget<QPushButton>(pathRow, "btn_localRecord_modifySaveAddress");
        btn_localRecord_openSaveAddress =
            recordWidget<QPushButton>(pathRow, "btn_localRecord_openSaveAddress");
        // Stretch 1 gives the path field the width that the two fixed 64-pixel buttons and the
        // spacing leave over.
        path->addWidget(lineEdit_localRecordSaveAddress, 1);
        for (QPushButton *button : {btn_localRecord_modifySaveAddress, btn_localRecord_openSaveAddress}) {
            button->setFixedSize(64, 32);
            path->addWidget(button);
        }
        radioButton_localRecord_onlyMainImage =
            recordWidget<QRadioButton>(widget_localRecord, "radioButton_localRecord_onlyMainImage");
        radioButton_localRecordAllowMultiRecord =
            recordWidget<QRadioButton>(widget_localRecord, "radioButton_localRecordAllowMultiRecord");
        radioButton_localRecord_allRecord =
            recordWidget<QRadioButton>(widget_localRecord, "radioButton_localRecord_allRecord");
        // The list's element type is spelled out because labels, radio buttons and a plain widget
        // have different pointer types, from which a bare braced list could not deduce one. The
        // order is the order on the page, top to bottom.
        for (QWidget *part : std::initializer_list<QWidget *>{
                 label_localRecord, label_localRecord_saveAddress, pathRow,
                 radioButton_localRecord_onlyMainImage, radioButton_localRecordAllowMultiRecord,
                 radioButton_localRecord_allRecord})
            local->addWidget(part);
        column->addWidget(widget_localRecord);

        widget_cloudRecord = recordWidget<QWidget>(trueWidget, "widget_cloudRecord");
        widget_cloudRecord->setMaximumHeight(336);
        auto *cloud = new QVBoxLayout(widget_cloudRecord);
        cloud->setObjectName(QStringLiteral("verticalLayout_12"));
        cloud->setSpacing(8);
        cloud->setContentsMargins(0, 0, 0, 0);
        label_cloudRecord = recordWidget<QLabel>(widget_cloudRecord, "label_cloudRecord");
        label_cloudRecord->setMinimumHeight(20);
        label_cloudRecord->setFont(pointFont(label_cloudRecord, 12));
        cloud->addWidget(label_cloudRecord);
        auto *resolutionRow = recordWidget<QWidget>(widget_cloudRecord, "recordResWidget");
        resolutionRow->setMinimumHeight(20);
        auto *resolution = new QHBoxLayout(resolutionRow);
        resolution->setObjectName(QStringLiteral("horizontalLayout_2"));
        resolution->setSpacing(6);
        resolution->setContentsMargins(0, 0, 0, 0);
        label = recordWidget<QLabel>(resolutionRow, "label");
        cbBox_recordresolutions = recordWidget<QComboBox>(resolutionRow, "cbBox_recordresolutions");
        cbBox_recordresolutions->setMinimumWidth(80);
        resolution->addWidget(label);
        resolution->addWidget(cbBox_recordresolutions);
        resolution->addStretch();
        cloud->addWidget(resolutionRow);
        // Boxes 0 to 6 each go straight into the column. Box 7 is created here too, but is placed
        // below, in a row with its tip button.
        for (int i = 0; i < 8; ++i) {
            boxes[i] = recordWidget<QCheckBox>(widget_cloudRecord, recordBoxes[i].box);
            boxes[i]->setMinimumHeight(i == 1 ? 28 : 20);
            boxes[i]->setFont(pointFont(boxes[i], 12));
            if (i < 7)
                cloud->addWidget(boxes[i]);
        }
        // Created without a parent: cloud->addLayout takes it over. The box and the button already
        // have widget_cloudRecord as their parent.
        auto *audioRow = new QHBoxLayout;
        audioRow->setObjectName(QStringLiteral("horizontalLayout_21"));
        audioRow->setContentsMargins(0, 0, 0, 0);
        onlyAudiotipsBtn = recordWidget<QPushButton>(widget_cloudRecord, "onlyAudiotipsBtn");
        onlyAudiotipsBtn->setFixedSize(20, 20);
        onlyAudiotipsBtn->setFocusPolicy(Qt::NoFocus);
        onlyAudiotipsBtn->setIcon(QIcon(QLatin1String(recordTipIcon)));
        onlyAudiotipsBtn->setIconSize(QSize(12, 12));
        audioRow->addWidget(boxes[7]);
        audioRow->addWidget(onlyAudiotipsBtn);
        audioRow->addStretch();
        cloud->addLayout(audioRow);
        column->addWidget(widget_cloudRecord);
        // Takes up the spare height, so the sections stay at the top when the page is taller than
        // its content, or when the local section is hidden.
        column->addSpacerItem(new QSpacerItem(20, 161, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }

    // Sets each fixed text again and touches no state, so it can run at any time after the
    // constructor of Form. The resolution entries are not texts of this function and stay as
    // filled.
    void retranslateUi(QWidget *page) const
    {
        page->setWindowTitle(RecordSettingsPage::tr("Form"));
        label_localRecord->setText(RecordSettingsPage::tr("本地录制"));
        label_localRecord_saveAddress->setText(RecordSettingsPage::tr("本地录制文件保存地址"));
        btn_localRecord_modifySaveAddress->setText(RecordSettingsPage::tr("更改"));
        btn_localRecord_openSaveAddress->setText(RecordSettingsPage::tr("打开"));
        radioButton_localRecord_onlyMainImage->setText(
            RecordSettingsPage::tr("只录制主会场或者发言者画面（一路）"));
        radioButton_localRecordAllowMultiRecord->setText(RecordSettingsPage::tr("自动多画面录制（多路）"));
        radioButton_localRecord_allRecord->setText(RecordSettingsPage::tr("所见即所录"));
        label_cloudRecord->setText(RecordSettingsPage::tr("云端录制"));
        label->setText(RecordSettingsPage::tr("录制分辨率："));
        // QT_TRANSLATE_NOOP only marks the strings for extraction; the lookup happens in the loop
        // below. Its context must equal the class whose tr() is called, or the translations would
        // not be found. The position in the array picks the box.
        const char *const texts[8] = {
            QT_TRANSLATE_NOOP("RecordSettingsPage", "只录制主会场或发言者画面"),
            QT_TRANSLATE_NOOP("RecordSettingsPage", "录制视频中叠加终端名称"),
            QT_TRANSLATE_NOOP("RecordSettingsPage", "允许多路录制"),
            QT_TRANSLATE_NOOP("RecordSettingsPage", "所有入会终端声音单独录制"),
            QT_TRANSLATE_NOOP("RecordSettingsPage", "所有入会终端单独录制"),
            QT_TRANSLATE_NOOP("RecordSettingsPage", "强制录制"),
            QT_TRANSLATE_NOOP("RecordSettingsPage", "录制自动生成会议纪要"),
            QT_TRANSLATE_NOOP("RecordSettingsPage", "仅音频录制"),
        };
        for (int i = 0; i < 8; ++i)
            boxes[i]->setText(RecordSettingsPage::tr(texts[i]));
    }
};

// The initialisers depend on their order: the change set is built on m_engine, which must already
// have its final value. An engine made here gets the page as its parent and goes with it.
RecordSettingsPage::RecordSettingsPage(QWidget *parent, OvMeetingRoomEngine *engine,
                                       std::unique_ptr<OvRecordFolder> folder)
    : BasePagerWidget(parent)
    , form(new Form(this))
    , m_engine(engine ? engine : new OvMeetingRoomAdaptor(nullptr, this))
    , m_folder(folder ? std::move(folder) : std::make_unique<OvRecordManagerFolder>())
    , m_changes(new OvMeetingRoomChangeSet(m_engine, this))
{
    form->retranslateUi(this);
    setStyleSheet(loadStyleSheet(QLatin1String(recordPageStyleSheet)));

    form->lineEdit_localRecordSaveAddress->setText(m_folder->folder());
    // Without focus the field takes no typing, so the path changes only through the folder
    // chooser.
    form->lineEdit_localRecordSaveAddress->setFocusPolicy(Qt::NoFocus);
    // Two of the three local modes are not offered; the remaining one is checked, so the group
    // always shows a choice.
    form->radioButton_localRecord_onlyMainImage->hide();
    form->radioButton_localRecordAllowMultiRecord->hide();
    form->radioButton_localRecord_allRecord->setChecked(true);
    // The whole local section stays hidden until clientConfigArrived lets refreshLocalRecord
    // decide whether to show it.
    form->widget_localRecord->hide();

    connect(m_engine, &OvMeetingRoomEngine::meetingRoomConfig, this,
            &RecordSettingsPage::onMeetingRoomConfig);
    // A refused commit takes the same path as a fresh record: the widgets are filled again from
    // the confirmed room, which undoes the user's edit on screen.
    connect(m_changes, &OvMeetingRoomChangeSet::roomCommitRefused, this,
            &RecordSettingsPage::applyMeetingRoomConfig);
    // All eight boxes share one slot, which tells them apart by the sender's object name.
    for (QCheckBox *box : form->boxes)
        connect(box, &QCheckBox::stateChanged, this, &RecordSettingsPage::onRecordOptionChanged);
    connect(form->cbBox_recordresolutions, &QComboBox::currentTextChanged, this,
            &RecordSettingsPage::recordresolutionComboBoxChanged);
    connect(m_engine, &OvMeetingRoomEngine::clientConfigArrived, this,
            &RecordSettingsPage::refreshLocalRecord);
    // Connected by hand although the slot names follow Qt's on_object_signal pattern. Adding a
    // connectSlotsByName call would connect both slots a second time, and one click would run them
    // twice.
    connect(form->btn_localRecord_modifySaveAddress, &QPushButton::clicked, this,
            &RecordSettingsPage::on_btn_localRecord_modifySaveAddress_clicked);
    connect(form->btn_localRecord_openSaveAddress, &QPushButton::clicked, this,
            &RecordSettingsPage::on_btn_localRecord_openSaveAddress_clicked);
    form->onlyAudiotipsBtn->installEventFilter(new ButtonHoverWatcher(
        form->onlyAudiotipsBtn, [this] { showOnlyAudioTip(); }, [this] { hideOnlyAudioTip(); }));
}

// Form is complete only in this source file, so the delete has to stand here. The widgets follow
// later, when the base class destructor deletes the page's children.
RecordSettingsPage::~RecordSettingsPage()
{
    delete form;
}

// With dataReady down, box changes are not recorded until the engine's answer has refilled the
// page. This keeps edits made against an outdated room out of the change set.
void RecordSettingsPage::pageWillAppear()
{
    logMessage("UI", 1, "%s Enter", "RecordSettingsPage::pageWillAppear");
    dataReady = false;
    m_engine->getMeetingRoomConfig();
}

void RecordSettingsPage::pageWillDisappear()
{
    m_changes->commitConfConfig();
}

void RecordSettingsPage::onMeetingRoomConfig()
{
    // The engine hands on accepted records only, and has cached it as the confirmed room.
    applyMeetingRoomConfig();
}

void RecordSettingsPage::refreshLocalRecord()
{
    const bool enabled = m_folder->localRecordEnabled();
    form->widget_localRecord->setVisible(enabled);
    logMessage("UI", 1, "%s enableLocalRecording=%d", "RecordSettingsPage::refreshLocalRecord", int(enabled));
}

// Shows the confirmed room and makes it the base for new edits. The order counts: dataReady goes
// down first because setChecked emits stateChanged, and the record is set before
// fillResolutionCombo, which reads it back from the change set.
void RecordSettingsPage::applyMeetingRoomConfig()
{
    dataReady = false;
    const OvMeetingRoomRecord room = m_engine->confirmedRoom();
    m_changes->setRecord(room);
    // Visibility follows what the room may do, the check mark what is switched on. A hidden box is
    // still given its value below.
    form->box("box_multipleRecord")->setVisible(room.canMultipleRecord);
    form->box("box_separateRecordAudio")->setVisible(room.canSeparateRecordAudio);
    form->box("box_allowSeparateRecord")->setVisible(room.canAllowSeparateRecord);
    form->box("box_forceRecord")->setVisible(room.canForceRecord);
    if (customType() == QLatin1String("qorv"))
        form->cbBox_recordresolutions->hide();
    else
        fillResolutionCombo();
    // These six boxes take a boolean from the room under the key that recordKeyOfBox gives. The
    // transcription and audio boxes are read by explicit keys further down.
    for (const char *box : {"box_onlyMainImage", "box_addDeviceName", "box_multipleRecord",
                            "box_separateRecordAudio", "box_allowSeparateRecord", "box_forceRecord"})
        form->box(box)->setChecked(room.value(recordKeyOfBox(QLatin1String(box))).toBool());
    form->box("box_transcription")->setVisible(room.canTranscription);
    form->box("box_transcription")->setChecked(room.value(QStringLiteral("transcription")).toBool());
    form->box("box_onlyAudioRecord")->setVisible(room.canOnlyAudioRecord);
    form->onlyAudiotipsBtn->setVisible(room.canOnlyAudioRecord);
    // recordMode is a number, not a flag: 1 checks the box, while 0 or 2 leaves it unchecked.
    form->box("box_onlyAudioRecord")->setChecked(room.value(QStringLiteral("recordMode")).toInt() == 1);
    // Editing starts from an empty change set, and only then is dataReady raised. The other way
    // round, a change could be noted and then dropped.
    m_changes->clear();
    dataReady = true;
}

// Refills the list from the room in the change set, so setRecord must have run before. Clearing,
// adding items and setting the text can each emit currentTextChanged; resolutionReady stays down
// throughout to keep recordresolutionComboBoxChanged from treating them as a choice.
void RecordSettingsPage::fillResolutionCombo()
{
    resolutionReady = false;
    const OvMeetingRoomRecord &room = m_changes->record();
    const OvRecordResolutionChoice choice = recordResolutionChoice(
        room.maxRecordingResolution, room.recordingResolutionLimit,
        room.value(QStringLiteral("OVRECORDINGRESOLUTION")).toString(),
        room.value(QStringLiteral("hrRecord")).toBool(), m_engine->hdRecordingEnabled());
    QComboBox *combo = form->cbBox_recordresolutions;
    // Being editable doubles as the mark that the set-up is done. Later fillings skip it, so the
    // style, view, event filter and line edit are not created again.
    if (!combo->isEditable()) {
        // Set up at the first filling: a plain list under a right-aligned text the user cannot edit.
        QStyle *plain = QStyleFactory::create(QStringLiteral("windows"));
        // QWidget::setStyle does not take ownership, so the style is parented to the combo to be
        // deleted with it.
        plain->setParent(combo);
        combo->setStyle(plain);
        combo->setView(new QListView(combo));
        combo->installEventFilter(this);
        combo->setEditable(true);
        auto *field = new QLineEdit(combo);
        field->setReadOnly(true);
        field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        combo->setLineEdit(field);
    }
    combo->clear();
    combo->addItems(choice.offered);
    // The shown resolution may be one the list does not offer.
    combo->lineEdit()->setText(choice.shown);
    resolutionReady = true;
}

// Reacts to the user's choice only; texts that change while the list is being filled return at
// once.
void RecordSettingsPage::recordresolutionComboBoxChanged(const QString &text)
{
    if (!resolutionReady)
        return;
    logMessage("UI", 1, "%s current text:%s", "RecordSettingsPage::recordresolutionComboBoxChanged",
               qUtf8Printable(text));
    putChosenRecordResolution(*m_changes, text);
    m_changes->scheduleCommit();
}

// Must be reached through a box's signal, since sender() tells which box changed. Any state other
// than Unchecked counts as on. A change that putRecordBoxChange turns down schedules nothing and
// leaves the excluded box alone.
void RecordSettingsPage::onRecordOptionChanged(int state)
{
    if (!dataReady || !sender())
        return;
    const QString box = sender()->objectName();
    const bool on = state != Qt::Unchecked;
    if (!putRecordBoxChange(*m_changes, box, on))
        return;
    const QString other = recordBoxExcludedBy(box);
    // Unchecking the other box emits its own stateChanged and re-enters this slot with that box as
    // sender. There on is false, so the nested call records the change and stops without excluding
    // anything further. Both changes are then in the change set.
    if (on && !other.isEmpty()) {
        if (form->box(other)->isChecked())
            form->box(other)->setChecked(false);
    }
    m_changes->scheduleCommit();
}

void RecordSettingsPage::on_btn_localRecord_modifySaveAddress_clicked()
{
    // The chooser opens at the current folder. An empty answer means that nothing was chosen, and
    // field and setting stay as they are.
    const QString chosen = IFileChooser::instance()->chooseFolder(this, QString(), m_folder->folder());
    if (chosen.isEmpty())
        return;
    form->lineEdit_localRecordSaveAddress->setText(chosen);
    if (!m_folder->setFolder(chosen))
        logMessage("UI", 1, "%s folder refused",
                   "RecordSettingsPage::on_btn_localRecord_modifySaveAddress_clicked");
}

void RecordSettingsPage::on_btn_localRecord_openSaveAddress_clicked()
{
    // Opens the folder m_folder reports, not the text in the field. fromLocalFile turns the path
    // into a file URL, which a bare path is not.
    const bool ok = QDesktopServices::openUrl(QUrl::fromLocalFile(m_folder->folder()));
    logMessage("UI", 1, "%s ok:%d", "RecordSettingsPage::on_btn_localRecord_openSaveAddress_clicked",
               int(ok));
}

void RecordSettingsPage::showOnlyAudioTip()
{
    QPushButton *button = form->onlyAudiotipsBtn;
    button->setIcon(QIcon(QLatin1String(recordTipHoverIcon)));
    // Created at the first hover and reused afterwards. The QPointer turns null if the bubble is
    // deleted elsewhere, and a new one is then made.
    if (!m_audioTip)
        m_audioTip = new OvBubbleWidget(QString(), this, 2, true);
    m_audioTip->setText(tr("开启仅音频录制后，会中开启录制，仅录制会议音频，不录制视频画面"), false);
    m_audioTip->show();
    // Centres the tip over the button with its lower edge at the button's top, in screen
    // coordinates. With the corner at (500, 300), a button 20 wide and a tip of 200 by 60, it
    // moves to x = 500 + 10 - 100 = 410 and y = 300 - 60 = 240.
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    m_audioTip->move(corner.x() + button->width() / 2 - m_audioTip->width() / 2,
                     corner.y() - m_audioTip->height());
}

void RecordSettingsPage::hideOnlyAudioTip()
{
    if (m_audioTip)
        m_audioTip->hide();
    form->onlyAudiotipsBtn->setIcon(QIcon(QLatin1String(recordTipIcon)));
}

// Returning true swallows the event. The combo's events arrive here only after fillResolutionCombo
// has installed the filter; a combo with focus still scrolls through its entries.
bool RecordSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    // Scrolling over the page must not change the resolution.
    if (watched == form->cbBox_recordresolutions && event->type() == QEvent::Wheel &&
        !form->cbBox_recordresolutions->hasFocus())
        return true;
    return BasePagerWidget::eventFilter(watched, event);
}

void RecordSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        form->retranslateUi(this);
    BasePagerWidget::changeEvent(event);
}

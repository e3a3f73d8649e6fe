/*
 * Shows one meeting room's settings and collects the user's edits for sending. The engine delivers
 * the confirmed room, updateUi copies it into the controls and into the change set, and the
 * control handlers then put each edit there as a pending value or take it back. Boxes, lists and
 * encryption buttons ask for a commit as they change, text fields wait until they lose focus, and
 * leaving or hiding the page commits what is left. The handlers ignore signals while
 * m_handlersEnabled is false, so code that fills controls turns it off first. The object names of
 * the check boxes tie them to option keys, texts and handlers, so a renamed box loses all three.
 */
#include "conferencesettingspage.h"

#include "namedwidget.h"

#include <buttonhoverwatcher.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovbubblewidget.h>
#include <ovcapability.h>
#include <ovcloudconfigpresenter.h>
#include <ovmeetingroomadaptor.h>
#include <ovmeetingroomchangeset.h>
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
#include <QRegExpValidator>
#include <QScrollArea>
#include <QStyleFactory>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr char roomStyleSheet[] = ":/stylesheet/style_ConferenceSettings.qss";
constexpr char tipIcon[] = ":/res/SettingsPage/waitcomment.svg";
constexpr char tipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.svg";
constexpr char upgradeKey[] = "showMineCmrUpgrade";
constexpr int hostOnlyInviteCapability = 29;
// Keeps letters out while typing, so the length checks elsewhere can take six characters to mean
// six digits. The pattern itself sets no upper length and accepts "12"; the limit to six is kept
// by onLineEditTextChanged and the focus-out warnings.
constexpr char passwordPattern[] = "[0-9][0-9]+$";

// The conference page's and the recording page's boxes, which this page shows together, and the high
// resolution box of its own.
QString keyOfBox(const QString &box)
{
    // This box has to be answered before the two shared lookups, because its key belongs to this
    // page alone.
    if (box == QLatin1String("box_hrRecord"))
        return QStringLiteral("hrRecord");
    // The conference lookup wins and the recording lookup is only the fallback. When both give an
    // empty key, onCheckBoxStateChanged drops the change.
    const QString key = conferenceKeyOfBox(box);
    return key.isEmpty() ? recordKeyOfBox(box) : key;
}

// Read in both directions: updateUi goes from the room's value to the button, onEncryptToggled
// from the button's name to the value. A new encryption mode needs a row here as well as a button
// in the form.
const struct
{
    const char *button;
    const char *value;
} encryptButtons[] = {{"rb_encryptAuto", "AUTO"}, {"rb_encryptAES256", "AES256"}, {"rb_encryptSM4", "SM4"}};

// Looks the text up again for each showing, so a bubble follows the current language. Kinds 0 to 2
// have their own case and the invite tip, kind 3, is the default; the same numbers are given to
// watchTip and bubbleOf.
QString tipText(int kind)
{
    switch (kind) {
    case 0:
        return ConferenceSettingsPage::tr(
            "开启等候室之后，参会者加入会议时先进入等候室等待，需要主持人批准之后正式入会");
    case 1:
        return ConferenceSettingsPage::tr(
            "系统配置了会议审批功能，默认情况下云会议室必须预约且经过审批才能使用。");
    case 2:
        return ConferenceSettingsPage::tr("会议室最大允许50个成员同时发送内容");
    default:
        return ConferenceSettingsPage::tr("仅主持人可查看和分享会议号、密码、链接等会议信息");
    }
}

} // namespace

// Builds the widget tree once and keeps pointers to the parts the page uses later. The widgets
// belong to their Qt parents, so this struct frees none of them.
struct ConferenceSettingsPage::Form
{
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QLineEdit *le_name;
    QLabel *lb_meetingNum;
    QLabel *lb_allowMaxContentNum;
    QPushButton *bt_ContentUpdate;
    QLabel *lb_meetingPWWarning;
    QLineEdit *le_meetingPW;
    QLabel *lb_controlPWWarning;
    QLineEdit *le_controlPW;
    QComboBox *cbb_autoMute;
    QComboBox *cbb_allowCallScope;
    QWidget *widget_4;
    QWidget *record_widget;
    QWidget *widget_Advance;
    QWidget *widget_watermark;
    QWidget *widget_share_content;
    QLabel *lb_share;
    QWidget *widget_content_live;
    ImageButton *waitcomment_btn;
    ImageButton *onlyOwnerInvite_tips_btn;
    ImageButton *onlyScheduleCall_tips_btn;
    ImageButton *bt_content_on_hold_comment;
    QRadioButton *rb_encryptAuto;
    QRadioButton *rb_encryptAES256;
    QRadioButton *rb_encryptSM4;
    QMap<QString, QCheckBox *> boxes;
    QList<QLabel *> sectionLabels;

    explicit Form(QWidget *page)
    {
        page->setObjectName(QStringLiteral("ConferenceSettingsPage"));
        auto *outer = new QVBoxLayout(page);
        outer->setContentsMargins(0, 0, 0, 0);
        scrollArea = namedWidget<QScrollArea>(page, "scrollArea");
        scrollArea->setWidgetResizable(true);
        scrollArea->setFrameShape(QFrame::NoFrame);
        outer->addWidget(scrollArea);
        scrollAreaWidgetContents = namedWidget<QWidget>(scrollArea, "scrollAreaWidgetContents");
        scrollArea->setWidget(scrollAreaWidgetContents);
        auto *column = new QVBoxLayout(scrollAreaWidgetContents);
        column->setContentsMargins(24, 20, 24, 20);
        column->setSpacing(14);

        le_name = namedWidget<QLineEdit>(scrollAreaWidgetContents, "le_name");
        column->addWidget(section("name_widget", "名称", {le_name}));
        lb_meetingNum = namedWidget<QLabel>(scrollAreaWidgetContents, "lb_meetingNum");
        column->addWidget(section("meetingnum_widget", "会议号", {lb_meetingNum}));
        lb_allowMaxContentNum = namedWidget<QLabel>(scrollAreaWidgetContents, "lb_allowMaxContentNum");
        bt_ContentUpdate = namedWidget<QPushButton>(scrollAreaWidgetContents, "bt_ContentUpdate");
        bt_ContentUpdate->setCursor(Qt::PointingHandCursor);
        column->addWidget(
            section("capacity_widget", "容量", {row({lb_allowMaxContentNum, bt_ContentUpdate})}));

        lb_meetingPWWarning = namedWidget<QLabel>(scrollAreaWidgetContents, "lb_meetingPWWarning");
        le_meetingPW = namedWidget<QLineEdit>(scrollAreaWidgetContents, "le_meetingPW");
        column->addWidget(section("meetingpw_widget", "入会密码", {le_meetingPW, lb_meetingPWWarning}));
        lb_controlPWWarning = namedWidget<QLabel>(scrollAreaWidgetContents, "lb_controlPWWarning");
        le_controlPW = namedWidget<QLineEdit>(scrollAreaWidgetContents, "le_controlPW");
        column->addWidget(section("controlpw_widget", "主持密码", {le_controlPW, lb_controlPWWarning}));
        cbb_autoMute = namedWidget<QComboBox>(scrollAreaWidgetContents, "cbb_autoMute");
        column->addWidget(section("automute_widget", "入会静音模式", {cbb_autoMute}));
        cbb_allowCallScope = namedWidget<QComboBox>(scrollAreaWidgetContents, "cbb_allowCallScope");
        column->addWidget(section("callscope_widget", "允许呼入", {cbb_allowCallScope}));

        waitcomment_btn = tipButton("waitcomment_btn", 14);
        onlyOwnerInvite_tips_btn = tipButton("onlyOwnerInvite_tips_btn", 12);
        onlyScheduleCall_tips_btn = tipButton("onlyScheduleCall_tips_btn", 12);
        // The invite box and its tip button sit in a widget of their own so that
        // onCapabilityUpdated can hide both with one call.
        widget_4 = namedWidget<QWidget>(scrollAreaWidgetContents, "widget_4");
        auto *inviteRow = new QHBoxLayout(widget_4);
        inviteRow->setContentsMargins(0, 0, 0, 0);
        inviteRow->addWidget(box("box_onlyOwnerInvite"));
        inviteRow->addWidget(onlyOwnerInvite_tips_btn);
        inviteRow->addStretch();
        column->addWidget(section("notice_widget", "通话",
                                  {box("box_tra"), row({box("box_enableWaitingRoom"), waitcomment_btn}),
                                   box("box_allowEnterBeforePresenter"), box("cb_forceOnCamera"), widget_4,
                                   box("box_inoutReminder"), box("box_displayConfNo"),
                                   row({box("box_onlyScheduledCall"), onlyScheduleCall_tips_btn})}));

        record_widget =
            section("record_widget", "录制设置",
                    {box("box_hrRecord"), box("box_onlyMainImage"), box("box_addDeviceName"),
                     box("box_multipleRecord"), box("box_separateRecordAudio"),
                     box("box_allowSeparateRecord"), box("box_forceRecord"), box("box_transcription")});
        column->addWidget(record_widget);

        rb_encryptAuto = namedWidget<QRadioButton>(scrollAreaWidgetContents, "rb_encryptAuto");
        rb_encryptAES256 = namedWidget<QRadioButton>(scrollAreaWidgetContents, "rb_encryptAES256");
        rb_encryptSM4 = namedWidget<QRadioButton>(scrollAreaWidgetContents, "rb_encryptSM4");
        auto *encryptTitle = namedWidget<QLabel>(scrollAreaWidgetContents, "lb_mediaEncrypt");
        column->addWidget(section("safety_widget", "安全设置",
                                  {row({encryptTitle, rb_encryptAuto, rb_encryptAES256, rb_encryptSM4})}));
        widget_Advance = section("widget_Advance", "高级设置", {box("box_translate")});
        column->addWidget(widget_Advance);
        widget_watermark = section("widget_watermark", "会议水印设置",
                                   {box("box_watermark"), box("box_invisibleWatermark")});
        column->addWidget(widget_watermark);

        bt_content_on_hold_comment = tipButton("bt_content_on_hold_comment", 12);
        widget_content_live = namedWidget<QWidget>(scrollAreaWidgetContents, "widget_content_live");
        auto *liveRow = new QHBoxLayout(widget_content_live);
        liveRow->setContentsMargins(0, 0, 0, 0);
        liveRow->addWidget(box("box_content_live"));
        liveRow->addWidget(bt_content_on_hold_comment);
        liveRow->addStretch();
        widget_share_content =
            section("widget_share_content", "内容共享", {widget_content_live, box("box_content_on_hold")});
        // section() has just appended its title label, so last() is the title of the sharing
        // section. Another section() call placed in between would make lb_share point to the wrong
        // title.
        lb_share = sectionLabels.last();
        lb_share->setObjectName(QStringLiteral("lb_share"));
        column->addWidget(widget_share_content);
        column->addStretch();
    }

    // Creates a check box and enters it in the map under its object name. The constructor connects
    // the boxes by walking this map, and updateUi and retranslateUi find them there, so a box
    // created in another way would be missed by all of them.
    QCheckBox *box(const char *name)
    {
        auto *check = namedWidget<QCheckBox>(scrollAreaWidgetContents, name);
        check->setCursor(Qt::PointingHandCursor);
        boxes.insert(QLatin1String(name), check);
        return check;
    }

    ImageButton *tipButton(const char *name, int iconSide)
    {
        auto *button = namedWidget<ImageButton>(scrollAreaWidgetContents, name);
        button->setFixedSize(20, 20);
        button->setIconSize(QSize(iconSide, iconSide));
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setUseSvg(true);
        button->setIcon(QLatin1String(tipIcon));
        return button;
    }

    // Adding a widget to the layout makes the holder its parent. For the three encryption buttons
    // this matters: Qt's automatic exclusion works among radio buttons with the same parent, so
    // they have to stay in one row.
    QWidget *row(std::initializer_list<QWidget *> widgets) const
    {
        auto *holder = new QWidget(scrollAreaWidgetContents);
        auto *layout = new QHBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        for (QWidget *widget : widgets)
            layout->addWidget(widget);
        layout->addStretch();
        return holder;
    }

    // A section: its title on the left, its controls stacked on the right.
    QWidget *section(const char *name, const char *title, std::initializer_list<QWidget *> controls)
    {
        auto *widget = namedWidget<QWidget>(scrollAreaWidgetContents, name);
        auto *layout = new QHBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(16);
        auto *label = new QLabel(widget);
        // The untranslated title is kept on the label because retranslateUi needs the source text
        // again at each language change. A new title also has to be added to sectionTitles, or the
        // translation tools won't find it.
        label->setProperty("sectionTitle", QByteArray(title));
        label->setFixedWidth(110);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        sectionLabels.append(label);
        layout->addWidget(label);
        auto *stack = new QVBoxLayout;
        stack->setSpacing(8);
        for (QWidget *control : controls)
            stack->addWidget(control);
        layout->addLayout(stack, 1);
        return widget;
    }

    // Sets the fixed texts of the form and can be run again for a new language. The list entries
    // and the capacity line are not covered; changeEvent refreshes those itself.
    void retranslateUi() const
    {
        for (QLabel *label : sectionLabels)
            label->setText(
                ConferenceSettingsPage::tr(label->property("sectionTitle").toByteArray().constData()));
        bt_ContentUpdate->setText(ConferenceSettingsPage::tr("立即升级"));
        lb_meetingPWWarning->setText(ConferenceSettingsPage::tr("仅支持6位数字的密码"));
        le_meetingPW->setPlaceholderText(
            ConferenceSettingsPage::tr("6位数字（为保证会议安全，请设置入会密码）"));
        lb_controlPWWarning->setText(ConferenceSettingsPage::tr("仅支持6位数字的密码"));
        le_controlPW->setPlaceholderText(ConferenceSettingsPage::tr("6位数字（必填）"));
        const struct
        {
            const char *box;
            const char *text;
        } texts[] = {
            {"box_tra", QT_TR_NOOP("通话字幕")},
            {"box_enableWaitingRoom", QT_TR_NOOP("开启等候室")},
            {"box_allowEnterBeforePresenter", QT_TR_NOOP("允许在主持人入会前加入")},
            {"cb_forceOnCamera", QT_TR_NOOP("参会者入会时必须开启摄像头")},
            {"box_onlyOwnerInvite", QT_TR_NOOP("仅主持人可发起会议邀请")},
            {"box_inoutReminder", QT_TR_NOOP("显示参会者入会和退会动态")},
            {"box_displayConfNo", QT_TR_NOOP("显示会议号")},
            {"box_onlyScheduledCall", QT_TR_NOOP("仅允许预约呼叫")},
            {"box_hrRecord", QT_TR_NOOP("超高清录制（1080P）")},
            {"box_onlyMainImage", QT_TR_NOOP("只录制主会场或发言者画面")},
            {"box_addDeviceName", QT_TR_NOOP("录制视频中叠加终端名称")},
            {"box_multipleRecord", QT_TR_NOOP("允许多路录制")},
            {"box_separateRecordAudio", QT_TR_NOOP("所有入会终端声音单独录制")},
            {"box_allowSeparateRecord", QT_TR_NOOP("所有入会终端单独录制")},
            {"box_forceRecord", QT_TR_NOOP("强制录制")},
            {"box_transcription", QT_TR_NOOP("自动生成会议纪要")},
            {"box_translate", QT_TR_NOOP("同声传译")},
            {"box_watermark", QT_TR_NOOP("开启明水印")},
            {"box_invisibleWatermark", QT_TR_NOOP("会议中的画面嵌入隐形水印")},
            {"box_content_live", QT_TR_NOOP("会议允许多路内容共享")},
            {"box_content_on_hold", QT_TR_NOOP("需要管理员广播才能收看内容共享")},
        };
        // Every name in the table must have been created through box(). For an unknown name the
        // map returns a null pointer, and the setText call would crash.
        for (const auto &text : texts)
            boxes.value(QLatin1String(text.box))->setText(ConferenceSettingsPage::tr(text.text));
        scrollAreaWidgetContents->findChild<QLabel *>(QStringLiteral("lb_mediaEncrypt"))
            ->setText(ConferenceSettingsPage::tr("媒体加密"));
        rb_encryptAuto->setText(ConferenceSettingsPage::tr("自适应"));
        rb_encryptAES256->setText(QStringLiteral("AES 256"));
        rb_encryptSM4->setText(QStringLiteral("SM4"));
        for (ImageButton *tip : {waitcomment_btn, onlyOwnerInvite_tips_btn, onlyScheduleCall_tips_btn,
                                 bt_content_on_hold_comment})
            tip->setAccessibleName(ConferenceSettingsPage::tr("说明"));
    }
};

// Section titles for the translation tools: the form keeps them as property values.
[[maybe_unused]] static const char *const sectionTitles[] = {
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "名称"),
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "会议号"),
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "容量"),
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "入会密码"),
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "主持密码"),
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "入会静音模式"),
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "允许呼入"),
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "通话"),
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "录制设置"),
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "安全设置"),
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "高级设置"),
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "会议水印设置"),
    QT_TRANSLATE_NOOP("ConferenceSettingsPage", "内容共享"),
};

namespace {
// Serves both to fill the list and, in onComboTextChanged, to turn the chosen text back into its
// number. The three texts must therefore differ from each other in each translation.
QString autoMuteText(int value)
{
    switch (value) {
    case 0:
        return ConferenceSettingsPage::tr("智能静音（第6位以后的与会者自动静音）");
    case 1:
        return ConferenceSettingsPage::tr("全部静音（所有参会者入会后自动静音）");
    default:
        return ConferenceSettingsPage::tr("不静音");
    }
}

// The counterpart for the call scope, whose values start at 1. Anything other than 2 or 3 reads as
// all users, which agrees with callScopeIndex falling back to the first entry.
QString callScopeText(int value)
{
    switch (value) {
    case 2:
        return ConferenceSettingsPage::tr("通讯录用户");
    case 3:
        return ConferenceSettingsPage::tr("所有非匿名用户");
    default:
        return ConferenceSettingsPage::tr("所有用户");
    }
}

// The integer options travel as 0 or 1.
bool isIntegerKey(const QString &key)
{
    return meetingRoomOptionType(key) == QMetaType::Int;
}

// The rule selects the box by its object name and changes only the checked picture, so a locked
// box that is on shows the disabled tick. The caller passes the result to setStyleSheet, which
// replaces the rule set before.
QString scheduledCallBoxStyle(bool locked)
{
    return QStringLiteral("QCheckBox#box_onlyScheduledCall::indicator:checked{width:12px;height:12px;image: "
                          "url(%1);}")
        .arg(locked ? QStringLiteral(":/res/select-disable1.png") : QStringLiteral(":/res/selected.png"));
}

// QUrl keeps the scheme in lower case, so "HTTPS:" passes as well. A link without a scheme has an
// empty one and is refused, as are "file:" and other schemes.
bool isWebLink(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}

// Fills controls while the handlers are off; restores the previous state when done.
class HandlersOff
{
public:
    // Remembers the earlier state instead of assuming it was on. updateUi calls setWatermarkBoxes
    // and updateContentLiveSection with the flag already false; if their guards ended by setting
    // it to true, the rest of the filling would be taken for user edits.
    explicit HandlersOff(bool &flag)
        : m_flag(flag)
        , m_was(flag)
    {
        m_flag = false;
    }
    ~HandlersOff() { m_flag = m_was; }
    HandlersOff(const HandlersOff &) = delete;
    HandlersOff &operator=(const HandlersOff &) = delete;

private:
    bool &m_flag;
    bool m_was;
};
} // namespace

// Builds the form, connects the sources, and fills the two lists before connecting them. The page
// shows start values at first; the full room arrives after pageWillAppear asks for it.
ConferenceSettingsPage::ConferenceSettingsPage(QWidget *parent, OvMeetingRoomEngine *engine)
    : BasePagerWidget(parent)
    , form(new Form(this))
    , m_engine(engine ? engine : new OvMeetingRoomAdaptor(nullptr))
    , m_changes(new OvMeetingRoomChangeSet(m_engine, this))
{
    // The page becomes the engine's parent, so the engine is destroyed with it, also when the
    // caller passed it in. A caller must not delete it separately or share it with an object that
    // outlives the page.
    m_engine->setParent(this);
    form->retranslateUi();
    form->lb_allowMaxContentNum->setText(tr("<html><head/><body><p>单位所有用户共享方</p></body></html>"));
    // Asks for this single key; onCloudConfigChanged still checks for it before reading. The
    // destructor has to undo the registration.
    OvCloudConfigPresenter::instance()->registerInterface(this, {QLatin1String(upgradeKey)});
    setStyleSheet(loadStyleSheet(QLatin1String(roomStyleSheet)));

    connect(m_engine, &OvMeetingRoomEngine::meetingRoomConfig, this,
            &ConferenceSettingsPage::onMeetingRoomConfig);
    connect(m_engine, &OvMeetingRoomEngine::scheduledCallConfig, this,
            &ConferenceSettingsPage::onScheduledCallConfig);
    connect(m_engine, &OvMeetingRoomEngine::meetingCapacity, this,
            &ConferenceSettingsPage::onMeetingCapacity);
    connect(m_engine, &OvMeetingRoomEngine::clientConfigArrived, this,
            &ConferenceSettingsPage::updateContentLiveSection);
    connect(OvCapability::instance(), &OvCapability::sigCapabilityUpdated, this,
            &ConferenceSettingsPage::onCapabilityUpdated);
    connect(m_changes, &OvMeetingRoomChangeSet::roomCommitRefused, this,
            &ConferenceSettingsPage::onRoomCommitRefused);
    connect(m_changes, &OvMeetingRoomChangeSet::scheduledCallRefused, this,
            &ConferenceSettingsPage::onScheduledCallRefused);
    for (QLineEdit *edit : {form->le_name, form->le_meetingPW, form->le_controlPW})
        connect(edit, &QLineEdit::textChanged, this, &ConferenceSettingsPage::onLineEditTextChanged);
    // The two sharing boxes are left out here because updateContentLiveSection connects them once
    // sharing is offered.
    for (auto it = form->boxes.cbegin(); it != form->boxes.cend(); ++it)
        if (it.key() != QLatin1String("box_content_live") && it.key() != QLatin1String("box_content_on_hold"))
            connect(it.value(), &QCheckBox::stateChanged, this,
                    &ConferenceSettingsPage::onCheckBoxStateChanged);
    for (QRadioButton *radio : {form->rb_encryptAuto, form->rb_encryptAES256, form->rb_encryptSM4})
        connect(radio, &QRadioButton::toggled, this, &ConferenceSettingsPage::onEncryptToggled);
    connect(form->bt_ContentUpdate, &QPushButton::clicked, this, &ConferenceSettingsPage::openUpgradeAddress);
    for (QWidget *watched :
         std::initializer_list<QWidget *>{form->le_name, form->le_meetingPW, form->le_controlPW,
                                          form->cbb_autoMute, form->cbb_allowCallScope})
        watched->installEventFilter(this);

    // Has to be known before fillComboTexts and callScopeIndex run: it decides whether the
    // contacts entry is in the list, and so which index a scope has.
    m_withContacts = m_engine->inEnterprise();
    for (QComboBox *combo : {form->cbb_autoMute, form->cbb_allowCallScope}) {
        combo->setStyle(QStyleFactory::create(QStringLiteral("windows")));
        combo->setView(new QListView(combo));
        // Qt's usual policy for combo boxes gives them focus on a wheel turn, before the event
        // filter sees the event. With tab focus only, rolling over an unfocused list leaves it
        // unfocused, and the filter can hold the wheel back.
        combo->setFocusPolicy(Qt::TabFocus);
    }
    fillComboTexts();
    const OvMeetingRoomRecord room = m_engine->confirmedRoom();
    // The mute values 0 to 2 are also the list indexes. A value outside that range is clamped: -1
    // shows entry 0, 5 shows entry 2.
    form->cbb_autoMute->setCurrentIndex(qBound(0, room.value(QStringLiteral("autoMute")).toInt(), 2));
    form->cbb_allowCallScope->setCurrentIndex(
        callScopeIndex(room.value(QStringLiteral("allowCallScope")).toInt(), m_withContacts));
    // Connected only after the lists were filled and set, so the start values are not reported as
    // choices.
    for (QComboBox *combo : {form->cbb_autoMute, form->cbb_allowCallScope})
        connect(combo, &QComboBox::currentTextChanged, this, &ConferenceSettingsPage::onComboTextChanged);

    // These parts stay out of sight until data calls for them, such as the upgrade button, which
    // needs both the capacity and the cloud switch.
    for (QWidget *hidden : std::initializer_list<QWidget *>{
             form->bt_ContentUpdate, form->onlyScheduleCall_tips_btn, form->lb_meetingPWWarning,
             form->lb_controlPWWarning, form->record_widget,
             form->boxes.value(QStringLiteral("box_invisibleWatermark"))})
        hidden->hide();
    watchTip(form->waitcomment_btn, 0);
    watchTip(form->onlyScheduleCall_tips_btn, 1);
    watchTip(form->onlyOwnerInvite_tips_btn, 3);
    updateContentLiveSection();
}

// Unregistering comes first, so the presenter no longer holds a pointer to a page that is being
// taken apart.
ConferenceSettingsPage::~ConferenceSettingsPage()
{
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    // A closed bubble has left a null pointer, and deleting null does nothing.
    for (OvBubbleWidget *bubble :
         {m_sharedBubble.data(), m_contentBubble.data(), m_scheduledCallBubble.data()})
        delete bubble;
    // Frees the struct only; the widgets go with the page as its children.
    delete form;
}

// Turns a scope value into its place in the list that fillComboTexts builds. With contacts the
// list holds 1, 2, 3, so scope 3 is index 2. Values outside 1 to 3 select the first entry.
int ConferenceSettingsPage::callScopeIndex(int scope, bool withContacts)
{
    if (scope <= 0 || scope > 3)
        return 0;
    // Without contacts the list holds only 1 and 3, so scope 3 moves up to index 1. Plain
    // subtraction would give 2, which that list does not have.
    if (scope == 3 && !withContacts)
        return 1;
    return scope - 1;
}

// Requests fresh data each time the page is about to be shown; the answers come back through the
// signals connected in the constructor.
void ConferenceSettingsPage::pageWillAppear()
{
    logMessage("UI", 1, "%s Enter", "ConferenceSettingsPage::pageWillAppear");
    // Until an answer has been filled in, the controls may still show old values, so signals from
    // them are ignored. updateUi turns the handlers on again when the room arrives.
    m_handlersEnabled = false;
    m_engine->getMeetingRoomConfig();
    // This is the number of the room shown last. On a first showing it may still be empty, and
    // then the request is made by onMeetingRoomConfig, which has the number from the answer.
    const QString number = m_changes->record().meetingNumber;
    if (number.size() > 3)
        m_engine->getConfigForChargeMeeting(number);
}

// Rebuilds both lists in the current language and keeps the selected places. Clearing and
// refilling emit text changes, which without the guard would be recorded as choices.
void ConferenceSettingsPage::fillComboTexts()
{
    const HandlersOff off(m_handlersEnabled);
    // Read before clear(), which resets the index to -1. On the first fill it is already -1, and
    // qMax turns that into the first entry.
    const int mute = form->cbb_autoMute->currentIndex();
    form->cbb_autoMute->clear();
    for (int value = 0; value <= 2; ++value)
        form->cbb_autoMute->addItem(autoMuteText(value));
    form->cbb_autoMute->setCurrentIndex(qMax(0, mute));
    const int scope = form->cbb_allowCallScope->currentIndex();
    form->cbb_allowCallScope->clear();
    // Leaves out scope 2, the contacts, when there is no enterprise. callScopeIndex assumes
    // exactly this order and this gap, so the two have to change together.
    for (int value : {1, 2, 3})
        if (value != 2 || m_withContacts)
            form->cbb_allowCallScope->addItem(callScopeText(value));
    form->cbb_allowCallScope->setCurrentIndex(qMax(0, scope));
}

// Only the meeting number is taken from the argument; updateUi reads the room from the engine. A
// page that was hidden meanwhile ignores the answer and asks again when it next appears.
void ConferenceSettingsPage::onMeetingRoomConfig(const OvMeetingRoomRecord &room)
{
    if (isHidden())
        return;
    updateUi();
    m_engine->getConfigForChargeMeeting(room.meetingNumber);
    m_engine->getMeetingCapacity(room.meetingNumber);
}

// Makes the controls show the confirmed room and drops pending edits. The order matters: handlers
// off, record replaced, controls filled, pending changes cleared, handlers on.
void ConferenceSettingsPage::updateUi()
{
    // Filling the controls from the server is not the user's change.
    m_handlersEnabled = false;
    const OvMeetingRoomRecord room = m_engine->confirmedRoom();
    // From here on, edits are compared with the new room. With the old record in place, returning
    // a field to the value now shown could count as a change.
    m_changes->setRecord(room);
    form->le_name->setText(room.value(QStringLiteral("displayName")).toString());
    form->lb_meetingNum->setText(room.meetingNumber);
    form->le_meetingPW->setText(room.value(QStringLiteral("password")).toString());
    form->le_controlPW->setText(room.value(QStringLiteral("meetingControlPassword")).toString());
    form->lb_meetingPWWarning->hide();
    form->lb_controlPWWarning->hide();
    for (QLineEdit *edit : {form->le_meetingPW, form->le_controlPW}) {
        // The validators are children of the page, not of the field, so setting a new one would
        // leave the old one behind. Without the delete each refresh would add two more objects.
        delete edit->validator();
        edit->setValidator(new QRegExpValidator(QRegExp(QLatin1String(passwordPattern)), this));
    }

    const QString encryption = room.value(QStringLiteral("mediaEncrypt")).toString();
    for (QRadioButton *radio : {form->rb_encryptAuto, form->rb_encryptAES256, form->rb_encryptSM4}) {
        // Qt does not let the checked button of an exclusive group be unchecked. Exclusion is
        // lifted for a moment so that an unknown or empty encryption value leaves none selected,
        // not the choice from the last room.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    for (const auto &button : encryptButtons)
        if (encryption == QLatin1String(button.value))
            form->scrollAreaWidgetContents->findChild<QRadioButton *>(QLatin1String(button.button))
                ->setChecked(true);

    const auto box = [this](const char *name) { return form->boxes.value(QLatin1String(name)); };
    const auto flag = [&room](const char *key) { return room.value(QLatin1String(key)).toBool(); };
    box("box_invisibleWatermark")->hide();
    form->widget_Advance->setVisible(room.showTranslate);
    box("box_translate")->setChecked(flag("translate"));
    logMessage("UI", 2, "isShowSubtitle: %d, isEnableSubtitle: %d", int(room.showSubtitle),
               int(flag("subtitle")));
    box("box_tra")->setVisible(room.showSubtitle);
    box("box_tra")->setChecked(flag("subtitle"));
    box("box_multipleRecord")->setVisible(room.canMultipleRecord);
    box("box_separateRecordAudio")->setVisible(room.canSeparateRecordAudio);
    box("box_allowSeparateRecord")->setVisible(room.canAllowSeparateRecord);
    box("box_forceRecord")->setVisible(room.canForceRecord);
    box("box_transcription")->setVisible(room.canTranscription);
    // Goes through keyOfBox, the same lookup the change handler uses, so a box is read from the
    // key it writes to. toBool also accepts the options that travel as 0 or 1.
    for (const char *name :
         {"box_hrRecord", "box_onlyMainImage", "box_addDeviceName", "box_multipleRecord",
          "box_separateRecordAudio", "box_allowSeparateRecord", "box_forceRecord", "box_transcription"})
        box(name)->setChecked(flag(keyOfBox(QLatin1String(name)).toLatin1().constData()));
    form->cbb_allowCallScope->setCurrentIndex(
        callScopeIndex(room.value(QStringLiteral("allowCallScope")).toInt(), m_withContacts));
    form->cbb_autoMute->setCurrentIndex(qBound(0, room.value(QStringLiteral("autoMute")).toInt(), 2));
    form->record_widget->hide();

    setWatermarkBoxes(room.value(QStringLiteral("watermark")).toInt());
    updateContentLiveSection();
    for (const char *name :
         {"box_enableWaitingRoom", "box_allowEnterBeforePresenter", "box_inoutReminder", "box_displayConfNo"})
        box(name)->setChecked(flag(keyOfBox(QLatin1String(name)).toLatin1().constData()));
    box("cb_forceOnCamera")->setVisible(room.showForceVideoOn);
    box("cb_forceOnCamera")->setChecked(flag("forceVideoOn"));
    box("box_onlyOwnerInvite")->setChecked(flag("onlyOwnerInvite"));
    box("box_onlyScheduledCall")->setChecked(flag("onlyScheduledCall"));
    // Comes after the filling, so that edits made against the earlier room cannot be committed
    // over the one now shown.
    m_changes->clear();
    m_handlersEnabled = true;
}

// Splits the one stored number into two boxes. The guard keeps setChecked from running the change
// handler, which itself calls this method.
void ConferenceSettingsPage::setWatermarkBoxes(int value)
{
    const HandlersOff off(m_handlersEnabled);
    form->boxes.value(QStringLiteral("box_watermark"))->setChecked(watermarkVisible(value));
    form->boxes.value(QStringLiteral("box_invisibleWatermark"))->setChecked(watermarkInvisible(value));
}

// Brings the sharing section in line with the confirmed room. It runs from the constructor, from
// updateUi and whenever the client configuration arrives, so each step has to bear repeating.
void ConferenceSettingsPage::updateContentLiveSection()
{
    const bool offered = m_engine->contentShareEnabled();
    QCheckBox *live = form->boxes.value(QStringLiteral("box_content_live"));
    QCheckBox *onHold = form->boxes.value(QStringLiteral("box_content_on_hold"));
    form->lb_share->setVisible(offered);
    form->widget_content_live->setVisible(offered);
    form->widget_share_content->setVisible(offered);
    onHold->hide();
    if (!offered)
        return;
    const OvMeetingRoomRecord room = m_engine->confirmedRoom();
    const bool liveOn = room.value(QStringLiteral("enableContentLive")).toBool();
    const bool onHoldOn = room.value(QStringLiteral("enableContentLiveOnHold")).toBool();
    {
        // Needed for the calls that come from the configuration signal, when the handlers may be
        // on and setChecked would look like a user edit.
        const HandlersOff off(m_handlersEnabled);
        if (live->isChecked() != liveOn)
            live->setChecked(liveOn);
        if (onHold->isChecked() != onHoldOn)
            onHold->setChecked(onHoldOn);
    }
    // The second box keeps its space while hidden, so switching the first one on or off does not
    // move the rest of the page.
    QSizePolicy keepPlace = onHold->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    onHold->setSizePolicy(keepPlace);
    onHold->setVisible(liveOn);
    // This line is reached many times. The unique connection makes repeats do nothing; with a
    // plain one, a single click would run the handler once for every earlier update.
    connect(live, &QCheckBox::stateChanged, this, &ConferenceSettingsPage::onCheckBoxStateChanged,
            Qt::UniqueConnection);
    connect(onHold, &QCheckBox::stateChanged, this, &ConferenceSettingsPage::onCheckBoxStateChanged,
            Qt::UniqueConnection);
    watchTip(form->bt_content_on_hold_comment, 2);
}

// Records a text edit but does not commit it; that waits for the focus-out event. Typing a value
// and then restoring the held one takes the pending change back, so nothing is sent for it.
void ConferenceSettingsPage::onLineEditTextChanged(const QString &text)
{
    if (!m_handlersEnabled || !sender())
        return;
    // The comparison value comes from the change set, not from the controls.
    const auto record = [this](const char *key) { return m_changes->value(QLatin1String(key)).toString(); };
    if (sender() == form->le_name) {
        const QString key = QStringLiteral("displayName");
        // An empty name takes the other branch, which removes a pending name, so clearing the
        // field never queues a blank one.
        if (text != record("displayName") && !text.isEmpty())
            m_changes->put(key, text);
        else if (m_changes->isPending(key))
            m_changes->remove(key);
    } else if (sender() == form->le_meetingPW) {
        const QString key = QStringLiteral("password");
        if (text != record("password"))
            m_changes->put(key, text);
        else if (m_changes->isPending(key))
            m_changes->remove(key);
        // Only no password or six digits may go out.
        if (text.size() != 0 && text.size() != 6)
            m_changes->remove(key);
    } else if (sender() == form->le_controlPW) {
        const QString key = QStringLiteral("meetingControlPassword");
        if (text == record("meetingControlPassword") && m_changes->isPending(key))
            m_changes->remove(key);
        else if (text != record("meetingControlPassword") && !text.isEmpty())
            m_changes->put(key, text);
        // Runs after the put above and takes back whatever has the wrong length. While "123456" is
        // typed, "12345" is put and removed at once, and only the sixth digit leaves a pending
        // value. Unlike the meeting password, an empty one is dropped as well.
        if (text.size() != 6)
            m_changes->remove(key);
    }
}

// Turns a click into a pending value and asks for a commit. The object name of the sender selects
// the option, and a box without a key is ignored.
void ConferenceSettingsPage::onCheckBoxStateChanged(int state)
{
    if (!m_handlersEnabled || !sender())
        return;
    const QString box = sender()->objectName();
    const bool on = state != Qt::Unchecked;
    if (box == QLatin1String("box_watermark") || box == QLatin1String("box_invisibleWatermark")) {
        // Both watermark boxes share one option, so the value is always computed from the two
        // together. The invisible one counts even while it is hidden; switching the visible mark
        // therefore does not lose the other half.
        const int value =
            watermarkValue(form->boxes.value(QStringLiteral("box_watermark"))->isChecked(),
                           form->boxes.value(QStringLiteral("box_invisibleWatermark"))->isChecked());
        if (m_changes->value(QStringLiteral("watermark")).toInt() != value)
            m_changes->put(QStringLiteral("watermark"), value);
        // Shows the boxes as the combined number reads back. Its guard stops a second round
        // through this handler.
        setWatermarkBoxes(value);
        m_changes->scheduleCommit();
        return;
    }
    const QString key = keyOfBox(box);
    if (key.isEmpty())
        return;
    // The value must have the type its key expects: 1 for an integer option, true for the others.
    m_changes->put(key, isIntegerKey(key) ? QVariant(on ? 1 : 0) : QVariant(on));
    const auto other = [this](const char *name) { return form->boxes.value(QLatin1String(name)); };
    // Recording all sounds separately and recording all devices separately exclude each other.
    // Unchecking the other box enters this handler again with that box as sender, so its "off" is
    // recorded too. For example, ticking the audio box while the other is on leaves two pending
    // changes. If the other was already off, no signal comes.
    if (on && box == QLatin1String("box_separateRecordAudio"))
        other("box_allowSeparateRecord")->setChecked(false);
    else if (on && box == QLatin1String("box_allowSeparateRecord"))
        other("box_separateRecordAudio")->setChecked(false);
    // The second sharing box has a meaning only while the first is on. Switching the first off
    // hides the second and unchecks it, and that uncheck is recorded through the same handler.
    if (box == QLatin1String("box_content_live")) {
        other("box_content_on_hold")->setVisible(on);
        if (!on)
            other("box_content_on_hold")->setChecked(false);
    }
    // This option has a commit of its own and is not scheduled with the others. Its answers also
    // return separately, through onScheduledCallConfig or onScheduledCallRefused.
    if (box == QLatin1String("box_onlyScheduledCall"))
        m_changes->commitChargeMeetingConfig();
    else
        m_changes->scheduleCommit();
}

// Identifies the choice by its text, because the index alone is not enough: without contacts,
// index 1 of the call scope stands for value 3, with contacts for value 2.
void ConferenceSettingsPage::onComboTextChanged(const QString &text)
{
    if (!m_handlersEnabled || !sender())
        return;
    QString key;
    int value = -1;
    if (sender() == form->cbb_autoMute) {
        key = QStringLiteral("autoMute");
        // There is no early exit, so if two values had the same text the later one would win.
        for (int candidate = 0; candidate <= 2; ++candidate)
            if (text == autoMuteText(candidate))
                value = candidate;
    } else if (sender() == form->cbb_allowCallScope) {
        key = QStringLiteral("allowCallScope");
        for (int candidate : {1, 2, 3})
            if (text == callScopeText(candidate))
                value = candidate;
    }
    // Still -1 when the text matches no entry, as with the empty text of a cleared list.
    if (value < 0)
        return;
    // Choosing the held value again removes the pending change instead of sending the same value
    // back.
    if (m_changes->value(key).toInt() == value)
        m_changes->remove(key);
    else
        m_changes->put(key, value);
    m_changes->scheduleCommit();
}

// One choice calls this twice, since both the old and the new button toggle. Qt unchecks the old
// one first, so the last call is for the new one. Going from a held "AUTO" to "SM4", the first
// call finds "AUTO" unchanged and removes the key, and the second puts "SM4".
void ConferenceSettingsPage::onEncryptToggled(bool)
{
    if (!m_handlersEnabled || !sender())
        return;
    const QString key = QStringLiteral("mediaEncrypt");
    for (const auto &button : encryptButtons) {
        if (sender()->objectName() != QLatin1String(button.button))
            continue;
        const QString value = QLatin1String(button.value);
        if (m_changes->value(key).toString() != value)
            m_changes->put(key, value);
        else
            m_changes->remove(key);
    }
    m_changes->scheduleCommit();
}

void ConferenceSettingsPage::onRoomCommitRefused()
{
    // The change set already holds the confirmed room; a hidden page keeps what the user left.
    if (isVisible())
        updateUi();
}

// Puts the box back to what the change set now holds; the rest of the page and its pending edits
// are left alone.
void ConferenceSettingsPage::onScheduledCallRefused()
{
    setScheduledCallBox(m_changes->value(QStringLiteral("onlyScheduledCall")).toBool());
}

// Sets this box without its handler running, which would commit the value straight away. It leaves
// the handlers on, whatever they were before, so it does not suit code that is still filling the
// page.
void ConferenceSettingsPage::setScheduledCallBox(bool checked)
{
    m_handlersEnabled = false;
    form->boxes.value(QStringLiteral("box_onlyScheduledCall"))->setChecked(checked);
    m_handlersEnabled = true;
}

// Takes over the answer for this one option, which arrives apart from the room.
void ConferenceSettingsPage::onScheduledCallConfig(bool onlyScheduledCall, bool approvalLock)
{
    const QString key = QStringLiteral("onlyScheduledCall");
    // The answer is also written into the engine's confirmed room. updateUi reads from there, so
    // without this the next refresh would bring the old value back.
    m_engine->confirmKeys({{key, onlyScheduledCall}});
    m_changes->remove(key);
    QCheckBox *box = form->boxes.value(QStringLiteral("box_onlyScheduledCall"));
    // When approval locks the option, the tip explains why, the box is disabled, and the style
    // shows the disabled tick.
    form->onlyScheduleCall_tips_btn->setVisible(approvalLock);
    box->setEnabled(!approvalLock);
    box->setStyleSheet(scheduledCallBoxStyle(approvalLock));
    setScheduledCallBox(onlyScheduledCall);
}

// The capacity is kept, not just displayed: the upgrade button, its link and the text after a
// language change are all worked out from it later.
void ConferenceSettingsPage::onMeetingCapacity(const OvMeetingCapacity &capacity)
{
    m_capacity = capacity;
    updateUpgradeButton();
    form->lb_allowMaxContentNum->setText(localizedCapacityTip(m_capacity));
}

void ConferenceSettingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    const QString key = QLatin1String(upgradeKey);
    // An update may come without this key. The value known so far then stays, where reading the
    // missing key would give an empty string and hide the button.
    if (!config.contains(key))
        return;
    m_cloudUpgrade = config.value(key);
    updateUpgradeButton();
}

// Capacity and cloud switch arrive independently and in either order, so both receivers call this.
// The button needs all three: upgrading enabled, an address to open, and the switch being exactly
// "true".
void ConferenceSettingsPage::updateUpgradeButton()
{
    form->bt_ContentUpdate->setVisible(m_capacity.upgradeEnabled && !m_capacity.upgradeUrl.isEmpty() &&
                                       m_cloudUpgrade == QLatin1String("true"));
}

void ConferenceSettingsPage::openUpgradeAddress()
{
    const QUrl url(m_capacity.upgradeUrl, QUrl::TolerantMode);
    // The address comes from the server: only a web page may open.
    if (!isWebLink(url)) {
        logMessage("UI", 1, "%s refused a link that is not http or https",
                   "ConferenceSettingsPage::openUpgradeAddress");
        return;
    }
    QDesktopServices::openUrl(url);
}

// Checked when the capabilities change. Without this one, the invite box disappears together with
// its tip button.
void ConferenceSettingsPage::onCapabilityUpdated()
{
    if (!OvCapability::instance()->hasCapability(hostOnlyInviteCapability))
        form->widget_4->hide();
}

// Connects a tip button with the bubble for its kind. The lambdas keep the page and the button, so
// both have to live as long as the watcher does.
void ConferenceSettingsPage::watchTip(ImageButton *button, int kind)
{
    // updateContentLiveSection calls this on each refresh. The mark on the button stops a second
    // watcher from being installed, which would open and close the bubble twice per hover.
    if (button->property("tipWatched").toBool())
        return;
    button->setProperty("tipWatched", true);
    button->installEventFilter(new ButtonHoverWatcher(
        button, [this, button, kind] { showTipBubble(button, kind); },
        [this, button, kind] { closeTipBubble(button, kind); }));
}

// Returns a reference, so callers can store a new bubble or clear the pointer in place. Kinds 0
// and 3 share one bubble, which works because showTipBubble sets the text each time.
QPointer<OvBubbleWidget> &ConferenceSettingsPage::bubbleOf(int kind)
{
    if (kind == 1)
        return m_scheduledCallBubble;
    if (kind == 2)
        return m_contentBubble;
    return m_sharedBubble;
}

void ConferenceSettingsPage::showTipBubble(ImageButton *button, int kind)
{
    button->setIcon(QLatin1String(tipHoverIcon));
    QPointer<OvBubbleWidget> &bubble = bubbleOf(kind);
    if (!bubble)
        bubble = new OvBubbleWidget(QString(), form->scrollAreaWidgetContents, 2, true);
    bubble->setText(tipText(kind), true);
    // Shown before it is placed, because the position below depends on the bubble's size with the
    // new text.
    bubble->show();
    // Centres the bubble over the button and lets it overlap by 4 pixels. For a 20 wide button at
    // (500, 300) and a bubble of 200 by 60, x is 500 + 10 - 100 = 410 and y is 300 - 60 + 4 = 244.
    const QPoint corner = button->mapToGlobal(QPoint(0, 0));
    bubble->move(corner.x() + button->width() / 2 - bubble->width() / 2, corner.y() - bubble->height() + 4);
}

// Also safe to call with no bubble open; then only the normal icon is restored.
void ConferenceSettingsPage::closeTipBubble(ImageButton *button, int kind)
{
    if (OvBubbleWidget *bubble = bubbleOf(kind)) {
        bubble->close();
        bubble->deleteLater();
        // deleteLater destroys the bubble only when control is back in the event loop, and until
        // then the pointer would still look valid. Clearing it now makes a quick second hover
        // create a new bubble instead of reusing the closing one.
        bubbleOf(kind) = nullptr;
    }
    button->setIcon(QLatin1String(tipIcon));
}

// Watches the three text fields and the two lists for wheel turns and loss of focus.
bool ConferenceSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    auto *combo = qobject_cast<QComboBox *>(watched);
    // Rolling the wheel over a list that lacks focus must not change its value while the user is
    // moving through the page. Returning true stops the event here.
    if (event->type() == QEvent::Wheel && combo && !combo->hasFocus())
        return true;
    if (event->type() == QEvent::FocusOut) {
        // Warnings appear only once the field is left, not during typing. The meeting password may
        // be empty, so 0 and 6 characters are fine and 3 brings the warning; the host password
        // must have 6, and an empty one gets a text of its own.
        if (watched == form->le_meetingPW) {
            const int length = form->le_meetingPW->text().size();
            form->lb_meetingPWWarning->setVisible(length != 0 && length != 6);
        } else if (watched == form->le_controlPW) {
            const QString text = form->le_controlPW->text();
            form->lb_controlPWWarning->setText(text.isEmpty() ? tr("主持密码不能为空")
                                                              : tr("仅支持6位数字密码"));
            form->lb_controlPWWarning->setVisible(text.size() != 6);
        }
        // This is where text edits are sent on their way, as their handler only records them.
        m_changes->scheduleCommit();
    }
    return BasePagerWidget::eventFilter(watched, event);
}

void ConferenceSettingsPage::showEvent(QShowEvent *event)
{
    BasePagerWidget::showEvent(event);
    // The button is made as wide as its text plus one line height as padding: 60 pixels of text
    // and a line spacing of 16 give 76. Measuring at show time uses the font the button has by
    // then.
    const QFontMetrics metrics(form->bt_ContentUpdate->font());
    form->bt_ContentUpdate->setFixedWidth(metrics.horizontalAdvance(form->bt_ContentUpdate->text()) +
                                          metrics.lineSpacing());
}

// Commits directly instead of scheduling, so that edits still waiting go out before the page is
// left.
void ConferenceSettingsPage::pageWillDisappear()
{
    m_changes->commitConfConfig();
}

// Covers the ways of being hidden that do not pass through pageWillDisappear, such as the window
// closing. A field that still has focus has not scheduled its edit yet, and this call picks it up.
void ConferenceSettingsPage::hideEvent(QHideEvent *event)
{
    m_changes->commitConfConfig();
    BasePagerWidget::hideEvent(event);
}

void ConferenceSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        form->retranslateUi();
        // New texts for the same choices: nothing pending is taken back.
        fillComboTexts();
        // retranslateUi leaves this label alone because its text depends on the last capacity
        // received, so it is built again from the stored one.
        form->lb_allowMaxContentNum->setText(localizedCapacityTip(m_capacity));
    }
    BasePagerWidget::changeEvent(event);
}

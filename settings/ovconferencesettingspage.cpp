/*
 * Lets the user view and change the settings of a personal cloud meeting room. The engine's
 * confirmed room is the reference: refreshView copies it into the widgets, and edits are collected
 * as keyed values in m_changes, which commits them. viewGate separates the two directions: while
 * it is closed, changes of boxes, lists and radio buttons count as filling, not as input. The name
 * and the two passwords bypass the gate and are committed by their own save buttons. A refused
 * commit brings the confirmed values back and shows a message.
 */
#include "ovconferencesettingspage.h"

#include "ovmeetingroomchangeset.h"
#include "ovpagenotice.h"
#include "ovroomboxes.h"
#include "ovtipbubble.h"

#include <applanguage.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovcapability.h>
#include <ovcloudconfigpresenter.h>
#include <ovlineedit.h>
#include <ovlineeditdropbox.h>
#include <ovthemeconfig.h>
#include <svgcheckbox.h>
#include <utils.h>

#include <QDesktopServices>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr char roomStyleSheet[] = ":/stylesheet/newSettings/style_new_ConferenceSettings.qss";
constexpr char upgradeIcon[] = ":/res/newSettings/updateConf.svg";
constexpr char upgradeHoverIcon[] = ":/res/newSettings/updateConf_hover.svg";
// Serves both as the key the page registers for and as the key it looks up in
// onCloudConfigChanged, so the two cannot drift apart.
const QString upgradeKey = QStringLiteral("showMineCmrUpgrade");
// Width handed to elideText for the room name. It is smaller than the 451 pixels of the name
// field, so a shortened name fits with room to spare.
constexpr int nameWidth = 380;
constexpr int hostOnlyInviteCapability = 29;

// Maps the stored mute mode to its entry text. onDropItemClicked runs this backwards by comparing
// texts, so the three texts must differ from each other in every translation.
QString autoMuteText(int value)
{
    switch (value) {
    case 0:
        return OvConferenceSettingsPage::tr("智能静音（第6位以后的与会者自动静音）");
    case 1:
        return OvConferenceSettingsPage::tr("全部静音（所有参会者入会后自动静音）");
    default:
        return OvConferenceSettingsPage::tr("不静音");
    }
}

// Maps the stored call scope to its entry text. Anything but 2 and 3 gives the text for all users,
// including 0, which is what toInt() yields for a value the room does not have.
QString callScopeText(int value)
{
    switch (value) {
    case 2:
        return OvConferenceSettingsPage::tr("通讯录用户");
    case 3:
        return OvConferenceSettingsPage::tr("所有非匿名用户");
    default:
        return OvConferenceSettingsPage::tr("所有用户");
    }
}

bool isUpgradeWebLink(const QUrl &url)
{
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
}
} // namespace

namespace Ui {
// Builds the page's widget tree by hand and keeps plain pointers into it. The pointers are unset
// until setupUi has run, and the widgets belong to their Qt parents, so deleting this object frees
// none of them. Object names are part of the contract: onOptionStateChanged tells the boxes apart
// by them.
class OvConferenceSettingsPage
{
public:
    QWidget *trueWidget, *scrollAreaWidgetContents, *name_widget, *name_store_widget, *meetingnum_widget,
        *widget_5, *meetingpassword_store_widget, *widget_6, *hostpassword_store_widget, *notice_widget,
        *widget_4, *widget_7, *widget_8, *widget_Advance, *widget_content_live, *widget, *encrypt_widget;
    QScrollArea *scrollArea;
    QLabel *label_5, *label, *lb_meetingNameWarning, *label_2, *lb_meetingNum, *lb_allowMaxContentNum,
        *label_6, *lb_meetingPWWarning, *label_7, *lb_controlPWWarning, *label_10, *label_8, *label_9,
        *label_3, *label_14;
    OvLineEdit *le_name, *le_meetingPW, *le_controlPW;
    // The upgrade button shows its icon beside the text, as a plain push button does.
    QPushButton *bt_name_cancel, *bt_name_sure, *bt_meetingpassword_cancel, *bt_meetingpassword_sure,
        *bt_hostpassword_cancel, *bt_hostpassword_sure, *bt_ContentUpdate;
    ImageButton *waitcomment_btn, *allowEnterbeforeHost_tips_btn, *onlyOwnerInvite_tips_btn,
        *onlyScheduleCall_tips_btn, *bt_content_on_hold_comment;
    SvgCheckBox *box_enableWaitingRoom, *box_allowEnterBeforePresenter, *cb_forceOnCamera,
        *box_onlyOwnerInvite, *box_inoutReminder, *box_displayConfNo, *box_onlyScheduledCall, *box_tra,
        *box_watermark, *box_invisibleWatermark, *box_translate, *box_content_live, *box_content_on_hold;
    OvLineEditDropBox *cbb_autoMute, *cbb_allowCallScope;
    QRadioButton *rb_encryptAuto, *rb_encryptAES256, *rb_encryptSM4;

    // Sections are appended to one column, so the order of the calls here is the order on the
    // screen. Within a row the widgets are created first and placed by fill afterwards.
    void setupUi(QWidget *page)
    {
        page->resize(491, 1560);
        auto *pageLayout = new QVBoxLayout(page);
        pageLayout->setContentsMargins(0, 0, 0, 0);
        trueWidget = named<QWidget>(page, "trueWidget");
        pageLayout->addWidget(trueWidget);
        auto *trueLayout = new QVBoxLayout(trueWidget);
        trueLayout->setContentsMargins(0, 0, 0, 0);
        scrollArea = named<QScrollArea>(trueWidget, "scrollArea");
        scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The vertical bar starts hidden as well; enterEvent and leaveEvent switch it with the
        // pointer.
        scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scrollArea->setWidgetResizable(true);
        scrollArea->setFrameShape(QFrame::NoFrame);
        trueLayout->addWidget(scrollArea);
        scrollAreaWidgetContents = named<QWidget>(scrollArea, "scrollAreaWidgetContents");
        scrollArea->setWidget(scrollAreaWidgetContents);
        auto *column = new QVBoxLayout(scrollAreaWidgetContents);
        column->setSpacing(0);
        column->setContentsMargins(24, 0, 16, 16);

        name_widget = section(column, "name_widget");
        name_widget->setMaximumHeight(140);
        name_widget->setMinimumWidth(451);
        label_5 = addLabel(name_widget, "label_5");
        auto *nameTitle = row(name_widget, "name_title_row");
        label = named<QLabel>(nameTitle, "label");
        lb_meetingNameWarning = named<QLabel>(nameTitle, "lb_meetingNameWarning");
        lb_meetingNameWarning->setStyleSheet(QStringLiteral("color: #F94B4B; font-size: 14px;"));
        fill(nameTitle, {label, lb_meetingNameWarning});
        le_name = named<OvLineEdit>(name_widget, "le_name");
        le_name->setFixedSize(451, 32);
        name_widget->layout()->addWidget(le_name);
        name_store_widget = row(name_widget, "name_store_widget");
        name_store_widget->setMaximumHeight(32);
        bt_name_cancel = button(name_store_widget, "bt_name_cancel");
        bt_name_sure = button(name_store_widget, "bt_name_sure");
        fill(name_store_widget, {bt_name_cancel, bt_name_sure});

        meetingnum_widget = section(column, "meetingnum_widget");
        label_2 = addLabel(meetingnum_widget, "label_2");
        auto *numberRow = row(meetingnum_widget, "meetingnum_row");
        lb_meetingNum = named<QLabel>(numberRow, "lb_meetingNum");
        lb_allowMaxContentNum = named<QLabel>(numberRow, "lb_allowMaxContentNum");
        lb_allowMaxContentNum->setFixedHeight(24);
        bt_ContentUpdate = named<QPushButton>(numberRow, "bt_ContentUpdate");
        bt_ContentUpdate->setFixedSize(82, 24);
        bt_ContentUpdate->setIconSize(QSize(12, 12));
        // Makes Qt send HoverEnter and HoverLeave to the button, which eventFilter needs in order
        // to swap the icon.
        bt_ContentUpdate->setAttribute(Qt::WA_Hover);
        fill(numberRow, {lb_meetingNum, lb_allowMaxContentNum, bt_ContentUpdate});

        widget_5 = passwordSection(column, "widget_5", &label_6, "label_6", &lb_meetingPWWarning,
                                   "lb_meetingPWWarning", &le_meetingPW, "le_meetingPW",
                                   &meetingpassword_store_widget, "meetingpassword_store_widget",
                                   &bt_meetingpassword_cancel, "bt_meetingpassword_cancel",
                                   &bt_meetingpassword_sure, "bt_meetingpassword_sure");
        widget_6 = passwordSection(
            column, "widget_6", &label_7, "label_7", &lb_controlPWWarning, "lb_controlPWWarning",
            &le_controlPW, "le_controlPW", &hostpassword_store_widget, "hostpassword_store_widget",
            &bt_hostpassword_cancel, "bt_hostpassword_cancel", &bt_hostpassword_sure, "bt_hostpassword_sure");

        notice_widget = section(column, "notice_widget");
        label_10 = addLabel(notice_widget, "label_10");
        box_enableWaitingRoom =
            boxWithTip(notice_widget, "box_enableWaitingRoom", &waitcomment_btn, "waitcomment_btn");
        box_allowEnterBeforePresenter =
            boxWithTip(notice_widget, "box_allowEnterBeforePresenter", &allowEnterbeforeHost_tips_btn,
                       "allowEnterbeforeHost_tips_btn");
        cb_forceOnCamera = boxWithTip(notice_widget, "cb_forceOnCamera", nullptr, nullptr);
        box_onlyOwnerInvite = boxWithTip(notice_widget, "box_onlyOwnerInvite", &onlyOwnerInvite_tips_btn,
                                         "onlyOwnerInvite_tips_btn");
        // The box was made with a tip button, so its parent is the row that holds both; hiding
        // widget_4 therefore hides the pair. For a box made without a tip the parent would be the
        // whole section.
        widget_4 = box_onlyOwnerInvite->parentWidget();
        widget_4->setObjectName(QStringLiteral("widget_4"));
        box_inoutReminder = boxWithTip(notice_widget, "box_inoutReminder", nullptr, nullptr);
        box_displayConfNo = boxWithTip(notice_widget, "box_displayConfNo", nullptr, nullptr);
        box_onlyScheduledCall = boxWithTip(notice_widget, "box_onlyScheduledCall", &onlyScheduleCall_tips_btn,
                                           "onlyScheduleCall_tips_btn");

        widget_7 = section(column, "widget_7");
        label_8 = addLabel(widget_7, "label_8");
        cbb_autoMute = named<OvLineEditDropBox>(widget_7, "cbb_autoMute");
        cbb_autoMute->setMaximumSize(451, 32);
        widget_7->layout()->addWidget(cbb_autoMute);
        widget_8 = section(column, "widget_8");
        label_9 = addLabel(widget_8, "label_9");
        cbb_allowCallScope = named<OvLineEditDropBox>(widget_8, "cbb_allowCallScope");
        cbb_allowCallScope->setMaximumSize(240, 32);
        widget_8->layout()->addWidget(cbb_allowCallScope);

        widget_Advance = section(column, "widget_Advance");
        label_3 = addLabel(widget_Advance, "label_3");
        box_tra = boxWithTip(widget_Advance, "box_tra", nullptr, nullptr);
        box_watermark = boxWithTip(widget_Advance, "box_watermark", nullptr, nullptr);
        box_invisibleWatermark = boxWithTip(widget_Advance, "box_invisibleWatermark", nullptr, nullptr);
        box_translate = boxWithTip(widget_Advance, "box_translate", nullptr, nullptr);
        box_content_live = boxWithTip(widget_Advance, "box_content_live", &bt_content_on_hold_comment,
                                      "bt_content_on_hold_comment");
        // Again the row around box and tip button, so that setupContentLiveRow can show or hide
        // both at once.
        widget_content_live = box_content_live->parentWidget();
        widget_content_live->setObjectName(QStringLiteral("widget_content_live"));
        widget = row(widget_Advance, "widget");
        // Indents the row by 24 pixels, which marks its box as depending on the content box above
        // it.
        widget->layout()->setContentsMargins(24, 0, 0, 0);
        box_content_on_hold = named<SvgCheckBox>(widget, "box_content_on_hold");
        box_content_on_hold->setIconSize(QSize(14, 14));
        fill(widget, {box_content_on_hold});
        encrypt_widget = row(widget_Advance, "encrypt_widget");
        encrypt_widget->setMaximumHeight(22);
        label_14 = named<QLabel>(encrypt_widget, "label_14");
        rb_encryptAuto = named<QRadioButton>(encrypt_widget, "rb_encryptAuto");
        rb_encryptAES256 = named<QRadioButton>(encrypt_widget, "rb_encryptAES256");
        rb_encryptSM4 = named<QRadioButton>(encrypt_widget, "rb_encryptSM4");
        fill(encrypt_widget, {label_14, rb_encryptAuto, rb_encryptAES256, rb_encryptSM4});
        // Takes up spare height, so that the sections stay together at the top when the scroll
        // area is taller than they are.
        column->addStretch();
    }

    // Sets only the texts that depend on nothing but the language, so it can run again on a
    // language change. The list entries and the capacity label depend on data and are rebuilt
    // separately in changeEvent.
    void retranslateUi()
    {
        // The leading :: is needed: inside namespace Ui the bare name means this layout class,
        // which has no tr().
        label_5->setText(::OvConferenceSettingsPage::tr("基本信息"));
        label->setText(::OvConferenceSettingsPage::tr("云会议室名称"));
        lb_meetingNameWarning->setText(::OvConferenceSettingsPage::tr("名称不能为空"));
        for (QPushButton *cancel : {bt_name_cancel, bt_meetingpassword_cancel, bt_hostpassword_cancel})
            cancel->setText(::OvConferenceSettingsPage::tr("取消"));
        for (QPushButton *save : {bt_name_sure, bt_meetingpassword_sure, bt_hostpassword_sure})
            save->setText(::OvConferenceSettingsPage::tr("保存"));
        label_2->setText(::OvConferenceSettingsPage::tr("个人会议号"));
        bt_ContentUpdate->setText(::OvConferenceSettingsPage::tr("立即升级"));
        label_6->setText(::OvConferenceSettingsPage::tr("入会密码"));
        lb_meetingPWWarning->setText(::OvConferenceSettingsPage::tr("仅支持6位数字的密码"));
        le_meetingPW->setPlaceholderText(::OvConferenceSettingsPage::tr("6位数字（选填）"));
        label_7->setText(::OvConferenceSettingsPage::tr("主持密码"));
        lb_controlPWWarning->setText(::OvConferenceSettingsPage::tr("仅支持6位数字的密码"));
        le_controlPW->setPlaceholderText(::OvConferenceSettingsPage::tr("6位数字（必填）"));
        label_10->setText(::OvConferenceSettingsPage::tr("通话设置"));
        box_enableWaitingRoom->setText(::OvConferenceSettingsPage::tr(" 开启等候室"));
        box_allowEnterBeforePresenter->setText(::OvConferenceSettingsPage::tr(" 允许在主持人入会前加入"));
        cb_forceOnCamera->setText(::OvConferenceSettingsPage::tr(" 参会者入会时必须开启摄像头"));
        box_onlyOwnerInvite->setText(::OvConferenceSettingsPage::tr(" 仅主持人可发起会议邀请"));
        box_inoutReminder->setText(::OvConferenceSettingsPage::tr(" 显示参会者入会和退会动态"));
        box_displayConfNo->setText(::OvConferenceSettingsPage::tr(" 显示会议号"));
        box_onlyScheduledCall->setText(::OvConferenceSettingsPage::tr(" 仅允许预约呼叫"));
        label_8->setText(::OvConferenceSettingsPage::tr("入会静音模式"));
        label_9->setText(::OvConferenceSettingsPage::tr("允许呼入"));
        label_3->setText(::OvConferenceSettingsPage::tr("高级功能"));
        box_tra->setText(::OvConferenceSettingsPage::tr(" 通话字幕"));
        box_watermark->setText(::OvConferenceSettingsPage::tr(" 开启明水印"));
        box_invisibleWatermark->setText(::OvConferenceSettingsPage::tr(" 会议中的画面嵌入隐形水印"));
        box_translate->setText(::OvConferenceSettingsPage::tr(" 同声传译"));
        box_content_live->setText(::OvConferenceSettingsPage::tr(" 会议允许多路内容共享"));
        box_content_on_hold->setText(::OvConferenceSettingsPage::tr(" 需要管理员广播才能收看内容共享"));
        label_14->setText(::OvConferenceSettingsPage::tr("媒体加密"));
        rb_encryptAuto->setText(::OvConferenceSettingsPage::tr("自适应"));
        rb_encryptAES256->setText(QStringLiteral("AES 256"));
        rb_encryptSM4->setText(QStringLiteral("SM4"));
        // The tip buttons show only an icon, so the accessible name is what a screen reader has to
        // announce.
        const QString tipName = ::OvConferenceSettingsPage::tr("说明");
        for (ImageButton *tip : {waitcomment_btn, allowEnterbeforeHost_tips_btn, onlyOwnerInvite_tips_btn,
                                 onlyScheduleCall_tips_btn, bt_content_on_hold_comment})
            tip->setAccessibleName(tipName);
    }

    // The boxes the constructor connects to onOptionStateChanged. box_content_live and
    // box_content_on_hold are left out because setupContentLiveRow connects them itself. A new
    // option box belongs in this list, or its changes go unnoticed.
    QList<SvgCheckBox *> optionBoxes() const
    {
        return {box_tra,
                box_enableWaitingRoom,
                box_allowEnterBeforePresenter,
                box_inoutReminder,
                box_displayConfNo,
                cb_forceOnCamera,
                box_translate,
                box_watermark,
                box_invisibleWatermark,
                box_onlyOwnerInvite,
                box_onlyScheduledCall};
    }

private:
    // Creates a widget that its parent owns and gives it its object name. The name is copied into
    // a QString, so a temporary buffer is good enough for the argument.
    template <typename W> static W *named(QWidget *parent, const char *name)
    {
        auto *widget = new W(parent);
        widget->setObjectName(QLatin1String(name));
        return widget;
    }
    // Adds a vertical block to the page column. The column must already be installed on a widget,
    // because that widget becomes the parent of the block.
    static QWidget *section(QVBoxLayout *column, const char *name)
    {
        auto *widget = named<QWidget>(column->parentWidget(), name);
        auto *layout = new QVBoxLayout(widget);
        layout->setContentsMargins(0, 16, 0, 0);
        layout->setSpacing(8);
        column->addWidget(widget);
        return widget;
    }
    // Adds an empty horizontal line to a section, which must already have a layout. The line's own
    // widgets come in later through fill.
    static QWidget *row(QWidget *section, const char *name)
    {
        auto *widget = named<QWidget>(section, name);
        auto *layout = new QHBoxLayout(widget);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(8);
        section->layout()->addWidget(widget);
        return widget;
    }
    // Places the widgets from left to right and closes the line with a stretch that keeps them
    // packed to the left. Call it once for a row: widgets added by a second call would land behind
    // the stretch.
    static void fill(QWidget *row, std::initializer_list<QWidget *> widgets)
    {
        // The cast is unchecked, so the widget must come from row(), which installs a QHBoxLayout.
        auto *layout = static_cast<QHBoxLayout *>(row->layout());
        for (QWidget *widget : widgets)
            layout->addWidget(widget);
        layout->addStretch();
    }
    static QLabel *addLabel(QWidget *section, const char *name)
    {
        auto *title = named<QLabel>(section, name);
        section->layout()->addWidget(title);
        return title;
    }
    // Only creates the button. The caller still has to put it into a layout, unlike addLabel,
    // which does both.
    static QPushButton *button(QWidget *parent, const char *name)
    {
        auto *push = named<QPushButton>(parent, name);
        push->setFixedSize(72, 32);
        push->setCursor(Qt::PointingHandCursor);
        return push;
    }
    // Creates an option box in one of two forms. Without a tip pointer the box sits directly in
    // the section and tipName is not read; with one, box and tip button share a row of their own
    // and the button is returned through the pointer.
    static SvgCheckBox *boxWithTip(QWidget *section, const char *name, ImageButton **tip, const char *tipName)
    {
        if (!tip) {
            // Straight in the section, so that hiding the box leaves no gap.
            auto *check = named<SvgCheckBox>(section, name);
            check->setIconSize(QSize(14, 14));
            section->layout()->addWidget(check);
            return check;
        }
        QWidget *line = row(section, QByteArray(name).append("_row").constData());
        auto *check = named<SvgCheckBox>(line, name);
        check->setIconSize(QSize(14, 14));
        // The holder gives the button a fixed place that the row layout does not stretch. A
        // 14-pixel button at offset 3 leaves 3 pixels on each side of the 20-pixel holder.
        auto *holder = named<QWidget>(line, QByteArray(tipName).append("_holder").constData());
        holder->setFixedSize(20, 20);
        *tip = named<ImageButton>(holder, tipName);
        (*tip)->setFixedSize(14, 14);
        (*tip)->move(3, 3);
        (*tip)->setIconSize(QSize(14, 14));
        (*tip)->setUseSvg(true);
        fill(line, {check, holder});
        return check;
    }
    // Builds the block shared by both passwords: a title line with a warning, and below it the
    // field with its cancel and save buttons. Results go out through the pointers, none of which
    // may be null. The two buttons sit in a widget of their own, so the page can show and hide
    // them together.
    static QWidget *passwordSection(QVBoxLayout *column, const char *name, QLabel **title,
                                    const char *titleName, QLabel **warning, const char *warningName,
                                    OvLineEdit **edit, const char *editName, QWidget **store,
                                    const char *storeName, QPushButton **cancel, const char *cancelName,
                                    QPushButton **save, const char *saveName)
    {
        QWidget *part = section(column, name);
        QWidget *titleRow = row(part, QByteArray(name).append("_title").constData());
        titleRow->setFixedHeight(22);
        *title = named<QLabel>(titleRow, titleName);
        *warning = named<QLabel>(titleRow, warningName);
        (*warning)->setStyleSheet(QStringLiteral("color: #F94B4B; font-size: 14px;"));
        fill(titleRow, {*title, *warning});
        QWidget *editRow = row(part, QByteArray(name).append("_edit").constData());
        *edit = named<OvLineEdit>(editRow, editName);
        (*edit)->setFixedSize(222, 32);
        *store = named<QWidget>(editRow, storeName);
        auto *storeLayout = new QHBoxLayout(*store);
        storeLayout->setContentsMargins(0, 0, 0, 0);
        *cancel = button(*store, cancelName);
        *save = button(*store, saveName);
        storeLayout->addWidget(*cancel);
        storeLayout->addWidget(*save);
        fill(editRow, {*edit, *store});
        return part;
    }
};
} // namespace Ui

// The change set and the notice are children of the page and go with it; the engine is only
// borrowed and must stay alive as long as the page uses it. Widgets are built first, signals and
// lists follow, and the first fill comes near the end because it relies on all of them.
OvConferenceSettingsPage::OvConferenceSettingsPage(OvMeetingRoomEngine *engine, QWidget *parent)
    : OvBasePagerWidget(parent)
    , ui(new Ui::OvConferenceSettingsPage)
    , m_engine(engine)
    , m_changes(new OvMeetingRoomChangeSet(engine, this))
    , m_notice(new OvPageNotice(this))
{
    setObjectName(QStringLiteral("OvConferenceSettingsPage"));
    ui->setupUi(this);
    ui->retranslateUi();
    // Registered after setupUi because onCloudConfigChanged touches the upgrade button, whose
    // pointer is unset before that.
    OvCloudConfigPresenter::instance()->registerInterface(this, {upgradeKey}, this);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QString::fromLatin1(roomStyleSheet))));

    connect(m_engine, &OvMeetingRoomEngine::meetingRoomConfig, this,
            &OvConferenceSettingsPage::onMeetingRoomConfig);
    connect(m_engine, &OvMeetingRoomEngine::scheduledCallConfig, this,
            &OvConferenceSettingsPage::onScheduledCallConfig);
    connect(m_engine, &OvMeetingRoomEngine::meetingCapacity, this,
            &OvConferenceSettingsPage::onMeetingCapacity);
    connect(m_engine, &OvMeetingRoomEngine::clientConfigArrived, this,
            &OvConferenceSettingsPage::setupContentLiveRow);
    connect(OvCapability::instance(), &OvCapability::sigCapabilityUpdated, this,
            &OvConferenceSettingsPage::onCapabilityUpdated);
    connect(m_changes, &OvMeetingRoomChangeSet::roomCommitRefused, this,
            &OvConferenceSettingsPage::onRoomCommitRefused);
    connect(m_changes, &OvMeetingRoomChangeSet::scheduledCallRefused, this,
            &OvConferenceSettingsPage::onScheduledCallRefused);
    // From here on setChecked also reaches onOptionStateChanged, so code that fills a box must
    // close viewGate around it.
    for (SvgCheckBox *box : ui->optionBoxes())
        connect(box, &QCheckBox::stateChanged, this, &OvConferenceSettingsPage::onOptionStateChanged);
    for (QRadioButton *radio : {ui->rb_encryptAuto, ui->rb_encryptAES256, ui->rb_encryptSM4})
        connect(radio, &QRadioButton::toggled, this, &OvConferenceSettingsPage::onEncryptToggled);
    connect(ui->bt_ContentUpdate, &QPushButton::clicked, this, &OvConferenceSettingsPage::openUpgradeUrl);

    // Read-only means that a text can come only from the list, and onDropItemClicked depends on
    // that when it matches texts to values.
    for (OvLineEditDropBox *box : {ui->cbb_autoMute, ui->cbb_allowCallScope}) {
        box->setItemDelegate(new OvLineEditDropSimpleListDelegate(this));
        box->setReadOnly(true);
        box->setHideOnWheel(true);
        connect(box, &OvLineEditDropBox::sigItemClick, this, &OvConferenceSettingsPage::onDropItemClicked);
    }
    fillAutoMuteEntries();
    // The contacts entry is offered only to a room within an enterprise. Both lists must be filled
    // before refreshView, which looks up the stored scope among the entries.
    fillCallScopeEntries(m_engine->inEnterprise());

    ui->lb_allowMaxContentNum->setText(tr("<html><head/><body><p>单位所有用户共享方</p></body></html>"));
    // Stays hidden until updateUpgradeButton has both the capacity answer and the cloud switch.
    ui->bt_ContentUpdate->hide();
    ui->bt_ContentUpdate->setIcon(QIcon(QString::fromLatin1(upgradeIcon)));
    ui->bt_ContentUpdate->installEventFilter(this);

    // Wrapped by the label: a line break of the bubble's own would cut the colour tag and show it as text.
    new OvTipBubble(
        ui->waitcomment_btn, this,
        [] {
            // The text comes from a function and not from a finished string, so each call
            // translates anew and reads the current theme's colour for %1.
            return tr("开启等候室之后，参会者加入会议时先进入等候室等待，需要主持人批准之后正式入会<font "
                      "color= "
                      "'%1'>（在此处的更改也将用于该会议号所有已预约的会议）</font>")
                .arg(OvThemeConfig::instance()->colorName(QStringLiteral("B1")));
        },
        OvTipBubble::Placement::AboveOrBelow, true);
    new OvTipBubble(
        ui->allowEnterbeforeHost_tips_btn, this,
        [] { return tr("在此处的更改也将用于该会议号所有已预约的会议"); }, OvTipBubble::Placement::Above,
        true);
    new OvTipBubble(
        ui->onlyOwnerInvite_tips_btn, this,
        [] { return tr("仅主持人可查看和分享会议号、密码、链接等会议信息"); }, OvTipBubble::Placement::Above,
        true);
    new OvTipBubble(
        ui->onlyScheduleCall_tips_btn, this,
        [] { return tr("系统配置了会议审批功能，默认情况下云会议室必须预约且经过审批才能使用。"); },
        OvTipBubble::Placement::Above, true);
    new OvTipBubble(
        ui->bt_content_on_hold_comment, this, [] { return tr("会议室最大允许50个成员同时发送内容"); },
        OvTipBubble::Placement::AboveOnce, true);
    ui->onlyScheduleCall_tips_btn->hide();
    ui->lb_meetingPWWarning->hide();
    ui->lb_controlPWWarning->hide();

    // The save and cancel buttons stay out of sight until their field receives the focus.
    for (QWidget *store :
         {ui->name_store_widget, ui->meetingpassword_store_widget, ui->hostpassword_store_widget})
        store->hide();
    ui->lb_meetingNameWarning->hide();
    ui->le_meetingPW->setInputType(1);
    ui->le_controlPW->setInputType(1);
    connect(ui->le_name, &OvLineEdit::sigFocusStateChanged, this,
            &OvConferenceSettingsPage::onRoomNameFocusChanged);
    connect(ui->le_meetingPW, &OvLineEdit::sigFocusStateChanged, this,
            &OvConferenceSettingsPage::onMeetingPasswordFocusChanged);
    connect(ui->le_controlPW, &OvLineEdit::sigFocusStateChanged, this,
            &OvConferenceSettingsPage::onHostPasswordFocusChanged);
    connect(ui->bt_name_sure, &QPushButton::clicked, this, &OvConferenceSettingsPage::saveRoomName);
    connect(ui->bt_name_cancel, &QPushButton::clicked, this, &OvConferenceSettingsPage::cancelRoomName);
    connect(ui->bt_meetingpassword_sure, &QPushButton::clicked, this,
            &OvConferenceSettingsPage::saveMeetingPassword);
    connect(ui->bt_meetingpassword_cancel, &QPushButton::clicked, this,
            &OvConferenceSettingsPage::cancelMeetingPassword);
    connect(ui->bt_hostpassword_sure, &QPushButton::clicked, this,
            &OvConferenceSettingsPage::saveHostPassword);
    connect(ui->bt_hostpassword_cancel, &QPushButton::clicked, this,
            &OvConferenceSettingsPage::cancelHostPassword);

    // Lets only digits be typed. A single digit is an unfinished match, so typing can go on, while
    // a letter is rejected. The pattern sets no upper length; the six-digit rule is checked on
    // saving.
    for (OvLineEdit *edit : {ui->le_meetingPW, ui->le_controlPW})
        edit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9][0-9]+$")), this));
    // Fills the page from what the engine already holds and opens the gate; a later answer from
    // the engine goes through the same path.
    refreshView();
    // Media encryption is not offered in this edition.
    ui->encrypt_widget->hide();
    // Takes the page's font as it is and changes only the hinting. This runs after the widgets
    // have been created, so that they can receive it too.
    QFont pageFont = font();
    pageFont.setHintingPreference(QFont::PreferDefaultHinting);
    setFontRecursively(this, pageFont);
}

OvConferenceSettingsPage::~OvConferenceSettingsPage()
{
    logMessage("UI", 1, "%s Enter", "OvConferenceSettingsPage::~OvConferenceSettingsPage");
    // Comes first, so that no configuration change is delivered to a page that is already being
    // taken apart.
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    // The fields lose the focus while the page's base destroys them, after this page's own parts are gone.
    for (OvLineEdit *edit : {ui->le_name, ui->le_meetingPW, ui->le_controlPW})
        disconnect(edit, &OvLineEdit::sigFocusStateChanged, this, nullptr);
    // Frees only the set of pointers. The widgets are children of the page and are destroyed later
    // by its base class.
    delete ui;
    logMessage("UI", 1, "%s Exit", "OvConferenceSettingsPage::~OvConferenceSettingsPage");
}

// Asks the engine for fresh room data and closes the gate meanwhile. The answer arrives in
// onMeetingRoomConfig, whose refreshView opens it again; a box toggled in between is not recorded.
void OvConferenceSettingsPage::pageWillAppear()
{
    logMessage("UI", 1, "%s Enter", "OvConferenceSettingsPage::pageWillAppear");
    viewGate = false;
    m_engine->getMeetingRoomConfig();
    // The number comes from the record last shown. Fewer than four characters, such as an empty
    // number before a room is known, cause no request.
    const QString number = m_changes->record().meetingNumber;
    if (number.size() >= 4)
        m_engine->getConfigForChargeMeeting(number);
}

// Entries are added in the order of their values, so index and value are the same here.
// refreshView uses the value directly as the index and needs this order.
void OvConferenceSettingsPage::fillAutoMuteEntries()
{
    QVariantList entries;
    for (int value = 0; value <= 2; ++value)
        entries.append(autoMuteText(value));
    ui->cbb_autoMute->setDropListData(entries);
}

// Here index and value differ. With contacts the entries stand for 1, 2, 3; without them for 1 and
// 3, so index 1 means 3. Users of this list therefore go by the text, not by the index.
void OvConferenceSettingsPage::fillCallScopeEntries(bool withContacts)
{
    QVariantList entries;
    for (int value : {1, 2, 3})
        if (value != 2 || withContacts)
            entries.append(callScopeText(value));
    ui->cbb_allowCallScope->setDropListData(entries);
}

// Shows the confirmed room and throws away whatever was pending. The gate is closed for the whole
// fill, since each setChecked that changes a box would otherwise be taken for input and sent back.
void OvConferenceSettingsPage::refreshView()
{
    viewGate = false;
    const OvMeetingRoomRecord room = m_engine->confirmedRoom();
    // Must precede setupContentLiveRow, which reads its two values through m_changes and not from
    // the local record.
    m_changes->setRecord(room);
    showConfirmedName();
    ui->lb_meetingNum->setText(room.meetingNumber);
    ui->le_meetingPW->setText(room.value(QStringLiteral("password")).toString());
    ui->le_controlPW->setText(room.value(QStringLiteral("meetingControlPassword")).toString());
    for (QWidget *warning : {ui->lb_meetingNameWarning, ui->lb_meetingPWWarning, ui->lb_controlPWWarning})
        warning->hide();

    const QString encryption = room.value(QStringLiteral("mediaEncrypt")).toString();
    // Qt refuses to uncheck the checked button of an exclusive group, so exclusiveness is lifted
    // for a moment. Without this, a room with an empty or unknown value would keep showing the
    // previous choice.
    for (QRadioButton *radio : {ui->rb_encryptAuto, ui->rb_encryptAES256, ui->rb_encryptSM4}) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    if (encryption == QLatin1String("AUTO"))
        ui->rb_encryptAuto->setChecked(true);
    else if (encryption == QLatin1String("AES256"))
        ui->rb_encryptAES256->setChecked(true);
    else if (encryption == QLatin1String("SM4"))
        ui->rb_encryptSM4->setChecked(true);

    // Hidden but still filled by applyWatermark. updateWatermark reads this box too, so its state
    // must match the room, or changing the visible watermark would alter the invisible one.
    ui->box_invisibleWatermark->hide();
    // Visibility follows the room's feature flag and the tick follows the stored value; the two
    // are independent, so a hidden box still holds its value.
    ui->box_translate->setVisible(room.showTranslate);
    ui->box_translate->setChecked(room.value(QStringLiteral("translate")).toBool());
    const bool subtitle = room.value(QStringLiteral("subtitle")).toBool();
    logMessage("UI", 2, "isShowSubtitle: %d, isEnableSubtitle: %d", int(room.showSubtitle), int(subtitle));
    ui->box_tra->setVisible(room.showSubtitle);
    ui->box_tra->setChecked(subtitle);

    // Values the list does not offer show its first entry.
    const int scope = room.value(QStringLiteral("allowCallScope")).toInt();
    // Searched by text because the list may lack the contacts entry. With three entries scope 3 is
    // found at index 2, with two entries at index 1; scope 2 without contacts finds nothing and
    // stays at 0.
    const QList<OvLineDropBoxData> scopes = ui->cbb_allowCallScope->dropListData();
    int scopeIndex = 0;
    for (int i = 0; i < scopes.size(); ++i)
        if (scope != 0 && scopes.at(i).text == callScopeText(scope))
            scopeIndex = i;
    ui->cbb_allowCallScope->setCurrentIndex(scopeIndex);
    ui->cbb_allowCallScope->setText(scopes.value(scopeIndex).text);
    // Clamped to the three entries: 5 becomes 2, -1 becomes 0, and a missing value reads as 0.
    const int autoMute = qBound(0, room.value(QStringLiteral("autoMute")).toInt(), 2);
    ui->cbb_autoMute->setCurrentIndex(autoMute);
    ui->cbb_autoMute->setText(autoMuteText(autoMute));

    applyWatermark(room.value(QStringLiteral("watermark")).toInt());
    setupContentLiveRow();
    ui->box_enableWaitingRoom->setChecked(room.value(QStringLiteral("enableWaitingRoom")).toBool());
    ui->box_allowEnterBeforePresenter->setChecked(
        room.value(QStringLiteral("allowEnterBeforePresenter")).toBool());
    ui->box_inoutReminder->setChecked(room.value(QStringLiteral("inoutReminder")).toBool());
    ui->box_displayConfNo->setChecked(room.value(QStringLiteral("displayConfNo")).toBool());
    ui->cb_forceOnCamera->setVisible(room.showForceVideoOn);
    ui->cb_forceOnCamera->setChecked(room.value(QStringLiteral("forceVideoOn")).toBool());
    ui->box_onlyOwnerInvite->setChecked(room.value(QStringLiteral("onlyOwnerInvite")).toBool());
    ui->box_onlyScheduledCall->setChecked(room.value(QStringLiteral("onlyScheduledCall")).toBool());
    // Filling the boxes is not the user's change: the gate opens only now.
    m_changes->clear();
    viewGate = true;
}

// Splits the one stored number over the two boxes. Qt emits stateChanged only when a box really
// changes, so setting boxes that already agree has no further effect.
void OvConferenceSettingsPage::applyWatermark(int value)
{
    ui->box_watermark->setChecked(watermarkVisible(value));
    ui->box_invisibleWatermark->setChecked(watermarkInvisible(value));
}

// Sets up the content sharing options. It runs from refreshView and again whenever the client
// configuration arrives, so it must bear being repeated. When the engine does not offer sharing,
// both rows go and the boxes are left as they are.
void OvConferenceSettingsPage::setupContentLiveRow()
{
    const bool offered = m_engine->contentShareEnabled();
    ui->widget_content_live->setVisible(offered);
    ui->box_content_on_hold->hide();
    if (!offered) {
        ui->widget->hide();
        return;
    }
    const bool live = m_changes->value(QStringLiteral("enableContentLive")).toBool();
    const bool onHold = m_changes->value(QStringLiteral("enableContentLiveOnHold")).toBool();
    if (ui->box_content_live->isChecked() != live)
        ui->box_content_live->setChecked(live);
    if (ui->box_content_on_hold->isChecked() != onHold)
        ui->box_content_on_hold->setChecked(onHold);
    // Keeps the box's space in the layout while it is hidden, so the row does not change its size
    // when the box comes and goes.
    QSizePolicy keepPlace = ui->box_content_on_hold->sizePolicy();
    keepPlace.setRetainSizeWhenHidden(true);
    ui->box_content_on_hold->setSizePolicy(keepPlace);
    ui->box_content_on_hold->setVisible(live);
    ui->widget->setVisible(live);
    // This function runs many times; without UniqueConnection each run would add a connection, and
    // one click would call the slot several times.
    connect(ui->box_content_live, &QCheckBox::stateChanged, this,
            &OvConferenceSettingsPage::onOptionStateChanged, Qt::UniqueConnection);
    connect(ui->box_content_on_hold, &QCheckBox::stateChanged, this,
            &OvConferenceSettingsPage::onOptionStateChanged, Qt::UniqueConnection);
}

// An answer that arrives while the page is hidden is not shown; pageWillAppear asks again next
// time. Otherwise the page is refilled first, and then the details for this meeting number are
// requested.
void OvConferenceSettingsPage::onMeetingRoomConfig(const OvMeetingRoomRecord &room)
{
    if (!isVisible())
        return;
    refreshView();
    m_engine->getConfigForChargeMeeting(room.meetingNumber);
    m_engine->getMeetingCapacity(room.meetingNumber);
}

// Takes over the server's word on scheduled calls. The value becomes the confirmed one and
// replaces a pending choice for the same key. With approvalLock the box cannot be changed, and the
// tip button appears to explain why.
void OvConferenceSettingsPage::onScheduledCallConfig(bool onlyScheduledCall, bool approvalLock)
{
    const QString key = QStringLiteral("onlyScheduledCall");
    m_engine->confirmKeys({{key, onlyScheduledCall}});
    m_changes->remove(key);
    // Without the closed gate this tick would count as the user's, and onOptionStateChanged would
    // send the value straight back.
    viewGate = false;
    ui->box_onlyScheduledCall->setChecked(onlyScheduledCall);
    viewGate = true;
    ui->onlyScheduleCall_tips_btn->setVisible(approvalLock);
    ui->box_onlyScheduledCall->setEnabled(!approvalLock);
    ui->box_onlyScheduledCall->updateIcon();
}

// Keeps the answer because it is needed again: the button depends on it when the cloud switch
// arrives later, and the label is rebuilt from it on a language change.
void OvConferenceSettingsPage::onMeetingCapacity(const OvMeetingCapacity &answer)
{
    capacity = answer;
    updateUpgradeButton();
    ui->lb_allowMaxContentNum->setText(localizedTipText());
}

QString OvConferenceSettingsPage::localizedTipText() const
{
    return localizedCapacityTip(capacity);
}

// Needs three things at once: the upgrade allowed, a link to open, and the cloud switch equal to
// exactly "true". Capacity and switch arrive independently, so both handlers call this and the
// later one settles it.
void OvConferenceSettingsPage::updateUpgradeButton()
{
    ui->bt_ContentUpdate->setVisible(capacity.upgradeEnabled && !capacity.upgradeUrl.isEmpty() &&
                                     cloudUpgrade == QLatin1String("true"));
}

void OvConferenceSettingsPage::onCloudConfigChanged(QMap<QString, QString> config)
{
    // An update without the key says nothing about the upgrade, so the last known switch stays in
    // force.
    if (!config.contains(upgradeKey))
        return;
    cloudUpgrade = config.value(upgradeKey);
    updateUpgradeButton();
}

// The link comes from the capacity answer and is checked at the moment of use. A refused link is
// only logged, without the link itself, and the user sees nothing.
void OvConferenceSettingsPage::openUpgradeUrl()
{
    const QUrl url(capacity.upgradeUrl);
    if (!isUpgradeWebLink(url)) {
        logMessage("UI", 1, "%s refused a link that is not http or https",
                   "OvConferenceSettingsPage::openUpgradeUrl");
        return;
    }
    QDesktopServices::openUrl(url);
}

// Without the capability the whole row disappears, tip button included, because widget_4 is the
// line that boxWithTip built around both.
void OvConferenceSettingsPage::onCapabilityUpdated()
{
    if (!OvCapability::instance()->hasCapability(hostOnlyInviteCapability))
        ui->widget_4->hide();
}

// Puts a shortened form of the confirmed name into the field. What the field holds outside editing
// may therefore not be the real name and must not be saved from there.
void OvConferenceSettingsPage::showConfirmedName()
{
    const QString name = m_engine->confirmedRoom().value(QStringLiteral("displayName")).toString();
    ui->le_name->setText(elideText(name, nameWidth, ui->le_name->font()));
    // Moves the view to the start of the name; after setText the cursor stands at the end.
    ui->le_name->setCursorPosition(0);
}

// Gaining the focus starts editing, losing it gives the edit up. Entering swaps the shortened name
// for the full one, since otherwise the ellipsis could be saved as part of the name. The section
// is 140 pixels high with the buttons and 100 without.
void OvConferenceSettingsPage::onRoomNameFocusChanged(bool focus)
{
    if (focus) {
        ui->le_name->setText(m_engine->confirmedRoom().value(QStringLiteral("displayName")).toString());
        ui->name_store_widget->show();
        ui->name_widget->setFixedHeight(140);
        return;
    }
    // Pressing save takes the focus away before the click is delivered. Hiding the buttons now
    // would lose that click, and restoring the name would lose the text. Cancel needs no such
    // exception, as losing the focus already undoes the edit.
    if (ui->bt_name_sure->underMouse())
        return;
    ui->name_store_widget->hide();
    showConfirmedName();
    ui->le_name->clearFocus();
    ui->lb_meetingNameWarning->hide();
    ui->name_widget->setFixedHeight(100);
}

// Going back to the confirmed value withdraws the pending change. With 2 confirmed and 0 pending,
// choosing 2 removes the key, so nothing is left to send for it; choosing 1 twice puts it both
// times.
void OvConferenceSettingsPage::putUnlessUnchanged(const QString &key, const QVariant &value)
{
    // Against the server's value: choosing a new entry twice must still send it.
    if (m_engine->confirmedRoom().value(key) != value)
        m_changes->put(key, value);
    else
        m_changes->remove(key);
}

// Takes the name from the field, records it and commits at once. An empty name withdraws an
// earlier pending one, shows the warning and leaves the buttons in place for another try.
void OvConferenceSettingsPage::saveRoomName()
{
    const QString key = QStringLiteral("displayName");
    const QString text = ui->le_name->text();
    ui->name_widget->setFixedHeight(100);
    if (text.isEmpty()) {
        m_changes->remove(key);
        ui->lb_meetingNameWarning->show();
        return;
    }
    ui->lb_meetingNameWarning->hide();
    putUnlessUnchanged(key, text);
    // Only the display is shortened. The full text was read above and is already recorded, so this
    // must stay after putUnlessUnchanged.
    ui->le_name->setText(elideText(text, nameWidth, ui->le_name->font()));
    ui->le_name->setCursorPosition(0);
    ui->name_store_widget->hide();
    ui->le_name->clearFocus();
    m_changes->commitConfConfig();
}

void OvConferenceSettingsPage::cancelRoomName()
{
    showConfirmedName();
    ui->le_name->clearFocus();
    ui->name_store_widget->hide();
    ui->name_widget->setFixedHeight(100);
    ui->lb_meetingNameWarning->hide();
}

// Works like the name field: leaving the password field without pressing save restores the
// confirmed password. The pointer test keeps the typed text alive until the click on save arrives.
void OvConferenceSettingsPage::onMeetingPasswordFocusChanged(bool focus)
{
    if (focus) {
        ui->meetingpassword_store_widget->show();
        return;
    }
    if (ui->bt_meetingpassword_sure->underMouse())
        return;
    cancelMeetingPassword();
}

void OvConferenceSettingsPage::saveMeetingPassword()
{
    const QString key = QStringLiteral("password");
    const QString text = ui->le_meetingPW->text();
    // This password is optional, so an empty one is valid and clears it. Five digits are refused:
    // the pending value is withdrawn and the field keeps its text for correction.
    if (text.size() != 0 && text.size() != 6) {
        m_changes->remove(key);
        ui->lb_meetingPWWarning->show();
        return;
    }
    ui->lb_meetingPWWarning->hide();
    putUnlessUnchanged(key, text);
    ui->meetingpassword_store_widget->hide();
    ui->le_meetingPW->clearFocus();
    m_changes->commitConfConfig();
}

// Serves both the cancel button and the loss of focus. It only resets the view and leaves
// m_changes alone, because typed text is not recorded before it is saved.
void OvConferenceSettingsPage::cancelMeetingPassword()
{
    ui->le_meetingPW->setText(m_engine->confirmedRoom().value(QStringLiteral("password")).toString());
    ui->meetingpassword_store_widget->hide();
    ui->lb_meetingPWWarning->hide();
}

void OvConferenceSettingsPage::onHostPasswordFocusChanged(bool focus)
{
    if (focus) {
        ui->hostpassword_store_widget->show();
        return;
    }
    if (ui->bt_hostpassword_sure->underMouse())
        return;
    cancelHostPassword();
}

// Unlike the meeting password, this one is mandatory: anything but six characters is refused. That
// they are digits rests on the field's validator, not on this check.
void OvConferenceSettingsPage::saveHostPassword()
{
    const QString key = QStringLiteral("meetingControlPassword");
    const QString text = ui->le_controlPW->text();
    if (text.size() != 6) {
        m_changes->remove(key);
        // One label serves two cases, so its text is chosen each time: empty input gets a message
        // of its own, a wrong length the one about six digits.
        ui->lb_controlPWWarning->setText(text.isEmpty() ? tr("主持密码不能为空") : tr("仅支持6位数字密码"));
        ui->lb_controlPWWarning->show();
        return;
    }
    ui->lb_controlPWWarning->hide();
    putUnlessUnchanged(key, text);
    ui->hostpassword_store_widget->hide();
    ui->le_controlPW->clearFocus();
    m_changes->commitConfConfig();
}

void OvConferenceSettingsPage::cancelHostPassword()
{
    ui->le_controlPW->setText(
        m_engine->confirmedRoom().value(QStringLiteral("meetingControlPassword")).toString());
    ui->hostpassword_store_widget->hide();
    ui->lb_controlPWWarning->hide();
}

// Common slot of the option boxes. It finds the setting by the sender's object name, records the
// new state and starts the commit. It must be reached through a signal: called directly, sender()
// is null and nothing happens.
void OvConferenceSettingsPage::onOptionStateChanged(int state)
{
    if (!viewGate || !sender())
        return;
    const QString box = sender()->objectName();
    const bool on = state != Qt::Unchecked;
    // Both boxes are stored in a single number, so neither can be recorded as a plain on or off
    // under a key of its own.
    if (box == QLatin1String("box_watermark") || box == QLatin1String("box_invisibleWatermark")) {
        updateWatermark();
        m_changes->scheduleCommit();
        return;
    }
    const QString key = conferenceKeyOfBox(box);
    // A box name without a key is ignored, so nothing is recorded or sent for it.
    if (key.isEmpty())
        return;
    m_changes->put(key, on);
    if (box == QLatin1String("box_content_live")) {
        ui->box_content_on_hold->setVisible(on);
        ui->widget->setVisible(on);
        // Moves the minimum height by one 32-pixel row from the present height: 300 becomes 332
        // when the row appears and 268 when it goes.
        ui->widget_Advance->setMinimumHeight(ui->widget_Advance->height() + (on ? 32 : -32));
        // The dependent choice makes no sense without content sharing. The gate is open, so
        // unticking it runs this slot again with that box as the sender.
        if (!on && ui->box_content_on_hold->isChecked())
            ui->box_content_on_hold->setChecked(false);
    }
    // This setting has its own request and its own refusal signal and is sent without waiting; the
    // other options go through the scheduled commit.
    if (box == QLatin1String("box_onlyScheduledCall"))
        m_changes->commitChargeMeetingConfig();
    else
        m_changes->scheduleCommit();
}

// Combines the two boxes into the stored number, records it if it differs from the known one, and
// sets the boxes back from the result, so that they show what the number means.
void OvConferenceSettingsPage::updateWatermark()
{
    const int value = watermarkValue(ui->box_watermark->isChecked(), ui->box_invisibleWatermark->isChecked());
    if (m_changes->value(QStringLiteral("watermark")).toInt() != value)
        m_changes->put(QStringLiteral("watermark"), value);
    applyWatermark(value);
}

// Turns the clicked text back into its value by comparing it with the texts the list was filled
// from. The call scope cannot use the index, since index 1 means 2 or 3 depending on the contacts
// entry.
void OvConferenceSettingsPage::onDropItemClicked(const QString &text, int index)
{
    if (!viewGate || !sender())
        return;
    if (sender() == ui->cbb_autoMute) {
        for (int value = 0; value <= 2; ++value)
            if (text == autoMuteText(value))
                putUnlessUnchanged(QStringLiteral("autoMute"), value);
    } else if (sender() == ui->cbb_allowCallScope) {
        ui->cbb_allowCallScope->setText(text);
        ui->cbb_allowCallScope->setCurrentIndex(index);
        for (int value : {1, 2, 3})
            if (text == callScopeText(value))
                putUnlessUnchanged(QStringLiteral("allowCallScope"), value);
    }
    m_changes->scheduleCommit();
}

// The new state is ignored because the value follows from which button sent the signal.
void OvConferenceSettingsPage::onEncryptToggled(bool)
{
    if (!viewGate || !sender())
        return;
    // Whatever is not one of the first two buttons counts as SM4, so no other button may be
    // connected to this slot.
    const QString value = sender() == ui->rb_encryptAuto     ? QStringLiteral("AUTO")
                          : sender() == ui->rb_encryptAES256 ? QStringLiteral("AES256")
                                                             : QStringLiteral("SM4");
    putUnlessUnchanged(QStringLiteral("mediaEncrypt"), value);
    m_changes->scheduleCommit();
}

// The widgets still show the refused choices, so the page is refilled first, which also drops the
// pending changes. The message comes after that.
void OvConferenceSettingsPage::onRoomCommitRefused(const QString &message)
{
    refreshView();
    m_notice->tell(message);
}

// Puts back only this one box and leaves other pending changes alone, unlike a refused room
// commit. The gate stays closed meanwhile, so that the reset is not sent as a new choice.
void OvConferenceSettingsPage::onScheduledCallRefused(const QString &message)
{
    viewGate = false;
    ui->box_onlyScheduledCall->setChecked(m_changes->value(QStringLiteral("onlyScheduledCall")).toBool());
    viewGate = true;
    m_notice->tell(message);
}

// Watches the upgrade button: the pointer swaps its icon, and losing the focus schedules a commit
// of what is pending. The event is only observed and goes on to the base class, so the button
// still works as usual.
bool OvConferenceSettingsPage::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->bt_ContentUpdate) {
        if (event->type() == QEvent::HoverEnter)
            ui->bt_ContentUpdate->setIcon(QIcon(QString::fromLatin1(upgradeHoverIcon)));
        else if (event->type() == QEvent::HoverLeave)
            ui->bt_ContentUpdate->setIcon(QIcon(QString::fromLatin1(upgradeIcon)));
        else if (event->type() == QEvent::FocusOut)
            m_changes->scheduleCommit();
    }
    return OvBasePagerWidget::eventFilter(watched, event);
}

// Shows the scroll bar only while the pointer is on the page. Moving on to a child widget does not
// count as leaving, so the bar stays while the user works with the fields.
void OvConferenceSettingsPage::enterEvent(QEvent *event)
{
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    OvBasePagerWidget::enterEvent(event);
}

void OvConferenceSettingsPage::leaveEvent(QEvent *event)
{
    ui->scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    OvBasePagerWidget::leaveEvent(event);
}

// Leaving the page ends open edits and commits the pending changes directly instead of scheduling
// it, since the page may not be shown again soon. Text typed but not saved is not among them.
void OvConferenceSettingsPage::hideEvent(QHideEvent *event)
{
    for (QWidget *store :
         {ui->name_store_widget, ui->hostpassword_store_widget, ui->meetingpassword_store_widget})
        store->hide();
    m_changes->commitConfConfig();
    OvBasePagerWidget::hideEvent(event);
}

// Renews the texts in the new language. The list entries must be rebuilt as well, because
// onDropItemClicked compares them with freshly translated texts and would no longer find a match
// for old ones.
void OvConferenceSettingsPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi();
        const QString muteText = ui->cbb_autoMute->text();
        fillAutoMuteEntries();
        ui->cbb_autoMute->setText(muteText);
        ui->lb_allowMaxContentNum->setText(localizedTipText());
        // The present list tells whether contacts were offered: three entries mean yes, two mean
        // no. The size is read before the list is replaced.
        fillCallScopeEntries(ui->cbb_allowCallScope->dropListData().size() == 3);
        // The shown scope is translated again from its value, since the text in the field is still
        // in the previous language.
        ui->cbb_allowCallScope->setText(
            callScopeText(m_changes->value(QStringLiteral("allowCallScope")).toInt()));
    }
    OvBasePagerWidget::changeEvent(event);
}

// Stops Tab from moving the focus, also for the fields, whose requests climb up to the page. The
// focus handlers recognise a press on save by the pointer's position; with Tab the focus would
// reach the button without the pointer, and the edit would be undone.
bool OvConferenceSettingsPage::focusNextPrevChild(bool)
{
    return false;
}

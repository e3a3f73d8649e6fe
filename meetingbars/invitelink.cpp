/*
 * Builds the invitation window in code, fills it with the meeting's facts and copies them to the
 * clipboard. buildForm gives the widgets object names, and the later steps find them by those
 * names. setInviteInfo stores the facts and shows the window, and showEvent then writes them into
 * the labels. The copy slots read m_info and not the labels, whose text may be shortened. The
 * cloud setting picks the sections in the constructor and is read again when the window is shown
 * and when the whole invitation is copied.
 */
#include "invitelink.h"

#include "meetingbarsresources.h"

#include <imagebutton.h>
#include <ovcloudconfigpresenter.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <svgcolorizer.h>

#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {

// In pixels. A label of this width, 5 of spacing and the 16 wide copy button need 571; a page 638
// wide leaves 638 - 21 - 40 = 577 inside its margins.
constexpr int kInviteElideWidth = 550;
// These names are searched for as plain, case-sensitive substrings of the setting, so a name's
// mere presence turns its section on, whatever text stands around it. An empty setting turns all
// three off.
const char *const kCopyUrl = "showMeetingCopyUrl";
const char *const kRookInvite = "showMeetingRookInviteUrl";
const char *const kPhoneInvite = "showMeetingPhoneInviteUrl";

QString joinMeetingSetting()
{
    return OvCloudConfigPresenter::instance()->value(QStringLiteral("joinMeetingSetting"));
}

// The name is the key by which showEvent finds the label again. A height of 0 leaves the height to
// the layout.
QLabel *inviteLabel(QWidget *parent, const char *name, const QString &text = QString(), int height = 0)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Names and links come from the server and other participants: never markup.
    label->setTextFormat(Qt::PlainText);
    QFont font = label->font();
    font.setPointSize(12);
    label->setFont(font);
    if (height > 0)
        label->setFixedHeight(height);
    return label;
}

ImageButton *inviteCopyButton(QWidget *parent, const char *name)
{
    auto *button = new ImageButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setFixedSize(16, 16);
    button->setIconSize(QSize(16, 16));
    QFont font = button->font();
    font.setPointSize(10);
    button->setFont(font);
    button->setStyleSheet(QStringLiteral("color:rgb(56, 118, 255)"));
    // A free function has no tr() of its own; going through InviteLink keeps the text in that
    // class's translation context.
    button->setAccessibleName(InviteLink::tr("复制"));
    button->setIcon(QString::fromLatin1(MeetingBarsResources::copyIcon), false);
    return button;
}

// Searches the whole tree below root and returns null for an unknown name. The callers use the
// result unchecked, so a name changed in buildForm has to change at its lookups too.
QWidget *labelWidget(QWidget *root, const char *name)
{
    return root->findChild<QWidget *>(QLatin1String(name));
}

} // namespace

OvInviteLinkBackground::OvInviteLinkBackground(QWidget *parent)
    : QWidget(parent)
{}

void OvInviteLinkBackground::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QSvgRenderer background(m_rounded ? QString::fromLatin1(MeetingBarsResources::inviteLinkRoundedBackground)
                                      : QString::fromLatin1(MeetingBarsResources::inviteLinkBackground));
    background.render(&painter, QRectF(rect()));
    QSvgRenderer arrow(
        SvgColorizer::instance()->loadColoredSvg(QString::fromLatin1(MeetingBarsResources::arrowIcon)));
    if (!arrow.isValid())
        return;
    const QSize size = arrow.defaultSize();
    // geometry() is in the parent's coordinates, so the corner is mapped back before painting.
    // With the panel at 0,0 and 638 x 538 in size, right is 637 and bottom 537; an arrow of 20 x
    // 10 then starts at 538,527.
    const QRect g = geometry();
    const QPoint corner = mapFromParent(QPoint(g.right() - size.width() - 79, g.bottom() - size.height()));
    arrow.render(&painter, QRectF(QPointF(corner), QSizeF(size)));
}

InviteLink::InviteLink(QWidget *parent)
    : BaseFramelessWidget(parent)
{
    // Has to come first: the lookups by name and the member pointers used below depend on the
    // widgets it creates.
    buildForm();
    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QString::fromLatin1(MeetingBarsResources::inviteLinkStyleSheet))));
    setWindowTitle(tr("邀请"));
    setTitleBar(labelWidget(this, "title_widget"), false);
    const bool shadowed = testFramelessAttribute(OvFL::Effect);
    m_background->setRounded(shadowed);
    labelWidget(this, "bt_close")->setProperty("composite", shadowed);
    labelWidget(this, "lb_title")->hide();
    const QString setting = joinMeetingSetting();
    // "widget" holds the client link, "widget_3" the room number and password, and "widget_2" the
    // telephone lines.
    labelWidget(this, "widget")->setVisible(setting.contains(QLatin1String(kCopyUrl)));
    labelWidget(this, "widget_3")->setVisible(setting.contains(QLatin1String(kRookInvite)));
    labelWidget(this, "widget_2")->setVisible(setting.contains(QLatin1String(kPhoneInvite)));
    // Connects slots named on_<object name>_<signal>, here those of bt_close, btn_copy_link1,
    // btn_copy_link2 and btn_copy. It needs the finished widgets, and renaming a button or its
    // slot breaks the link without a compile error.
    QMetaObject::connectSlotsByName(this);
    // labelWidget returns a plain QWidget, which has no clicked signal for the pointer syntax, so
    // these two connections go by string and are resolved at run time.
    connect(labelWidget(this, "btn_contacts"), SIGNAL(clicked()), this, SLOT(on_contactsPushed()));
    connect(labelWidget(this, "btn_cancel"), SIGNAL(clicked()), this, SLOT(onCloseAction()));
    m_inviteTab->setCheckable(true);
    m_inviteTab->setAutoExclusive(true);
    // Selecting text in a shortened label yields only what is displayed; the copy buttons give the
    // full value.
    for (QLabel *label : labelWidget(this, "widgetlink")->findChildren<QLabel *>())
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    moveToScreenCenter();
    m_inviteTab->setChecked(true);
    m_pages->setCurrentIndex(0);
    // Without the tab strip the window offers no control that leaves page 0.
    labelWidget(this, "widget_4")->hide();
}

// Widgets are owned through their parents, so only those needed later are kept in members. The
// object names set here are used by the lookups and by connectSlotsByName.
void InviteLink::buildForm()
{
    setObjectName(QStringLiteral("InviteLink"));
    resize(638, 538);
    auto *outer = new QHBoxLayout(this);
    outer->setObjectName(QStringLiteral("horizontalLayout_6"));
    outer->setSpacing(0);
    outer->setContentsMargins(0, 0, 0, 0);
    m_background = new OvInviteLinkBackground(this);
    m_background->setObjectName(QStringLiteral("trueWidget"));
    outer->addWidget(m_background);
    auto *column = new QVBoxLayout(m_background);
    column->setObjectName(QStringLiteral("verticalLayout_6"));
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 22);

    auto *titleWidget = new QWidget(m_background);
    titleWidget->setObjectName(QStringLiteral("title_widget"));
    titleWidget->setMinimumHeight(32);
    auto *titleRow = new QHBoxLayout(titleWidget);
    titleRow->setSpacing(10);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *title = new QLabel(tr("邀请"), titleWidget);
    title->setObjectName(QStringLiteral("lb_title"));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    titleRow->addWidget(title, 1);
    auto *close = new OvPushButton(titleWidget);
    close->setObjectName(QStringLiteral("bt_close"));
    close->setFixedWidth(46);
    close->setMinimumHeight(32);
    close->setIconSize(QSize(46, 32));
    close->setAccessibleName(tr("关闭"));
    titleRow->addWidget(close);
    column->addWidget(titleWidget);

    auto *tabs = new QWidget(m_background);
    tabs->setObjectName(QStringLiteral("widget_4"));
    auto *tabRow = new QHBoxLayout(tabs);
    tabRow->setObjectName(QStringLiteral("horizontalLayout_5"));
    tabRow->setSpacing(100);
    tabRow->addStretch(1);
    m_inviteTab = new QPushButton(tr("邀请链接"), tabs);
    m_inviteTab->setObjectName(QStringLiteral("btn_invitelink"));
    m_inviteTab->setMinimumHeight(40);
    auto *contacts = new QPushButton(tr("通讯录"), tabs);
    contacts->setObjectName(QStringLiteral("btn_contacts"));
    contacts->setMinimumHeight(40);
    tabRow->addWidget(m_inviteTab);
    tabRow->addWidget(contacts);
    tabRow->addSpacerItem(new QSpacerItem(219, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    column->addWidget(tabs);

    m_pages = new QStackedWidget(m_background);
    m_pages->setObjectName(QStringLiteral("stackedWidget"));
    m_pages->setMinimumSize(638, 318);
    auto *page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("page"));
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->setObjectName(QStringLiteral("verticalLayout_7"));
    pageLayout->setSpacing(22);
    pageLayout->setContentsMargins(10, 11, 11, 10);
    auto *link = new QWidget(page);
    link->setObjectName(QStringLiteral("widgetlink"));
    link->setMinimumSize(600, 318);
    auto *linkColumn = new QVBoxLayout(link);
    linkColumn->setObjectName(QStringLiteral("verticalLayout_4"));
    linkColumn->setSpacing(16);
    linkColumn->setContentsMargins(20, 20, 20, 20);
    auto *name = inviteLabel(link, "lb_name");
    name->setMinimumHeight(20);
    linkColumn->addWidget(name);

    auto *clientSection = new QWidget(link);
    clientSection->setObjectName(QStringLiteral("widget"));
    auto *clientColumn = new QVBoxLayout(clientSection);
    clientColumn->setSpacing(8);
    clientColumn->setContentsMargins(0, 0, 0, 0);
    clientColumn->addWidget(inviteLabel(clientSection, "lb_title_link", tr("客户端入会链接：")));
    auto *linkRow = new QHBoxLayout;
    linkRow->setSpacing(5);
    linkRow->addWidget(inviteLabel(clientSection, "lb_shareurl", QString(), 18), 1);
    linkRow->addWidget(inviteCopyButton(clientSection, "btn_copy_link1"));
    // Takes up the spare width, so that the copy button stays right behind the link once showEvent
    // has fixed the label to its text width.
    linkRow->addStretch(1);
    clientColumn->addLayout(linkRow);
    linkColumn->addWidget(clientSection);

    auto *hardwareSection = new QWidget(link);
    hardwareSection->setObjectName(QStringLiteral("widget_3"));
    auto *hardwareColumn = new QVBoxLayout(hardwareSection);
    hardwareColumn->setSpacing(8);
    hardwareColumn->setContentsMargins(0, 12, 0, 0);
    hardwareColumn->addWidget(inviteLabel(hardwareSection, "lb_title_join", tr("硬件终端入会：")));
    auto *numberRow = new QHBoxLayout;
    numberRow->setSpacing(5);
    // This caption is only a start value; showEvent replaces it with its own caption and the room
    // number.
    numberRow->addWidget(inviteLabel(hardwareSection, "lb_meetnum", tr("拨打终端会议号："), 18), 1);
    numberRow->addWidget(inviteCopyButton(hardwareSection, "btn_copy_link2"));
    numberRow->addStretch(1);
    hardwareColumn->addLayout(numberRow);
    hardwareColumn->addWidget(inviteLabel(hardwareSection, "lb_passward", tr("会议密码："), 18));
    linkColumn->addWidget(hardwareSection);

    auto *phoneSection = new QWidget(link);
    phoneSection->setObjectName(QStringLiteral("widget_2"));
    auto *phoneColumn = new QVBoxLayout(phoneSection);
    phoneColumn->setSpacing(8);
    phoneColumn->setContentsMargins(0, 12, 0, 0);
    phoneColumn->addWidget(inviteLabel(phoneSection, "lb_title_phone", tr("电话语音入会：")));
    phoneColumn->addWidget(inviteLabel(phoneSection, "lb_link_number", tr("点击拨打号码："), 18));
    phoneColumn->addWidget(inviteLabel(phoneSection, "lb_pstn", tr("或拨打："), 18));
    phoneColumn->addWidget(inviteLabel(phoneSection, "lb_voice", tr("按语音提示输入："), 18));
    linkColumn->addWidget(phoneSection);
    linkColumn->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    buttonRow->setSpacing(12);
    buttonRow->setContentsMargins(0, 0, 40, 0);
    buttonRow->addStretch(1);
    auto *cancel = new QPushButton(tr("取消"), link);
    cancel->setObjectName(QStringLiteral("btn_cancel"));
    cancel->setMinimumSize(180, 36);
    auto *copy = new QPushButton(tr("复制"), link);
    copy->setObjectName(QStringLiteral("btn_copy"));
    copy->setMinimumSize(180, 36);
    buttonRow->addWidget(cancel);
    buttonRow->addWidget(copy);
    linkColumn->addLayout(buttonRow);
    pageLayout->addWidget(link);
    pageLayout->addStretch(1);
    // Added first because index 0 is the page that the constructor and on_invitelinkPushed select.
    m_pages->addWidget(page);
    auto *second = new QWidget(m_pages);
    second->setObjectName(QStringLiteral("page_2"));
    auto *h5 = new QWidget(second);
    h5->setObjectName(QStringLiteral("widget_H5"));
    m_pages->addWidget(second);
    column->addWidget(m_pages);
}

void InviteLink::setInviteInfo(const OvMeetingDisplayInfo &info)
{
    m_info = info;
    // With a link present, showJoinLink decides whether the section is visible, in place of the
    // cloud setting applied in the constructor. An empty link leaves the visibility as it was.
    if (!info.joinLink.isEmpty()) {
        labelWidget(this, "widget")->setVisible(info.showJoinLink);
        if (!info.showJoinLink)
            setFixedHeight(height() - 18);
    }
    // m_info has to be set before this call, since showEvent fills the labels from it.
    show();
    raise();
    activateWindow();
}

void InviteLink::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    const QString setting = joinMeetingSetting();
    auto *password = findChild<QLabel *>(QStringLiteral("lb_passward"));
    // A meeting without a password shows no password line. When the setting leaves out the
    // hardware section, the label is hidden along with it and needs no change.
    if (setting.contains(QLatin1String(kRookInvite)))
        password->setVisible(!m_info.password.isEmpty());
    auto *name = findChild<QLabel *>(QStringLiteral("lb_name"));
    // The whole sentence is cut at its end, so a very long name pushes out the invitation words
    // first.
    name->setText(QFontMetrics(name->font())
                      .elidedText(m_info.displayName + QLatin1Char(' ') + tr("邀请您参加视频会议"),
                                  Qt::ElideRight, kInviteElideWidth));
    auto *link = findChild<QLabel *>(QStringLiteral("lb_shareurl"));
    link->setText(QFontMetrics(link->font()).elidedText(m_info.joinLink, Qt::ElideRight, kInviteElideWidth));
    // Measured after the text is set and shortened, so the label is just as wide as what it shows.
    // An empty link gives width 0.
    link->setFixedWidth(QFontMetrics(link->font()).horizontalAdvance(link->text()));
    auto *number = findChild<QLabel *>(QStringLiteral("lb_meetnum"));
    number->setText(tr("拨打云会议室号：") + m_info.meetingNumber);
    number->setFixedWidth(QFontMetrics(number->font()).horizontalAdvance(number->text()));
    password->setText(tr("入会密码：") + m_info.password);
    findChild<QLabel *>(QStringLiteral("lb_link_number"))
        ->setText(tr("点击拨打号码：") + m_info.phoneDialLink);
    findChild<QLabel *>(QStringLiteral("lb_pstn"))->setText(tr("或拨打：") + m_info.phoneNumber);
    findChild<QLabel *>(QStringLiteral("lb_voice"))->setText(tr("按语音提示输入：") + m_info.phoneVoiceCode);
}

// Depends only on its arguments, not on the window's state. The heading is followed by a blank
// line; then come the sections the setting names, in the order link, hardware, telephone. An empty
// password drops its line.
QString InviteLink::invitationText(const OvMeetingDisplayInfo &info, const QString &setting)
{
    const QString n = QStringLiteral("\n");
    QString text = info.displayName + tr("的云会议室") + QLatin1Char(' ') + tr("邀请您参加视频会议") + n + n;
    // A link the meeting may not show is not copied either.
    if (setting.contains(QLatin1String(kCopyUrl)) && info.showJoinLink)
        text += tr("客户端入会链接：") + n + info.joinLink + n + n;
    if (setting.contains(QLatin1String(kRookInvite))) {
        text += tr("硬件终端入会：") + n + tr("拨打云会议室号：") + info.meetingNumber;
        if (!info.password.isEmpty())
            text += n + tr("入会密码：") + info.password;
    }
    // The hardware section ends without a line feed, so the two at the start here end its last
    // line and leave one blank line before the telephone part.
    if (setting.contains(QLatin1String(kPhoneInvite))) {
        text += n + n + tr("电话语音入会：") + n + tr("点击拨打号码：") + info.phoneDialLink + n +
                tr("或拨打：") + info.phoneNumber + n + tr("按语音提示输入：") + info.phoneVoiceCode + n;
    }
    return text;
}

void InviteLink::copyToClipboard(const QString &text, const QString &toast)
{
    QApplication::clipboard()->setText(text);
    OvToast::instance()->showToast(this, toast);
}

void InviteLink::on_bt_close_clicked()
{
    close();
}

void InviteLink::on_btn_copy_link1_clicked()
{
    // Copies the full link, also when the label shows it shortened with an ellipsis.
    copyToClipboard(m_info.joinLink, tr("入会链接已复制到剪贴板中"));
}

void InviteLink::on_btn_copy_link2_clicked()
{
    copyToClipboard(m_info.meetingNumber, tr("云会议室号已复制到剪贴板中"));
}

void InviteLink::on_btn_copy_clicked()
{
    // The setting is read at the moment of copying, so the text follows the current value, while
    // the visible sections were chosen earlier.
    copyToClipboard(invitationText(m_info, joinMeetingSetting()), tr("邀请信息已复制到剪贴板中"));
}

void InviteLink::on_invitelinkPushed()
{
    m_inviteTab->setChecked(true);
    m_pages->setCurrentIndex(0);
}

void InviteLink::on_contactsPushed() {}

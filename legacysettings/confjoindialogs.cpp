/*
 * Builds two frameless dialogs that show how to join a meeting and copy that to the clipboard, one
 * as a bare link and one as an invitation in sections. Each keeps its widgets in a Form, whose
 * setupUi creates them and ends with retranslateUi for the fixed texts; the values arrive
 * afterwards through setLinkText or fillInvitationText. In the invitation dialog the cloud value
 * joinMeetingSetting decides both which sections are visible and which go into the copied text.
 * Its heading and link may be shortened on screen, so the full strings stay in m_name and m_link
 * for the copy.
 */
#include "confjoindialogs.h"

#include <baselabel.h>
#include <imagebutton.h>
#include <namedwidget.h>
#include <ovcloudconfigpresenter.h>

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
constexpr char linkStyleSheet[] = ":/stylesheet/style_confjoinlink.qss";
constexpr char textStyleSheet[] = ":/stylesheet/style_confjointext.qss";
// Pixel limits for elideLabels. The box in the invitation dialog is 350 wide with 20 of margin on
// both sides, which leaves 310, the fixed width of lb_title2; the link is cut 2 pixels earlier.
constexpr int headerWidth = 310;
constexpr int linkWidth = 308;

// A comma-separated list of option names, fetched anew at each call. Callers look for a name with
// contains(), a plain substring test, so an option whose name includes another's would switch on
// both.
QString joinMeetingSetting()
{
    return OvCloudConfigPresenter::instance()->value(QStringLiteral("joinMeetingSetting"));
}

// The close button in its own row at the top right, as both dialogs have it.
ImageButton *addCloseRow(QWidget *panel, QVBoxLayout *layout)
{
    auto *row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    const QMargins margins = row->contentsMargins();
    // Only the top and right margins are replaced. With the spacer taking the spare width, the
    // 24-pixel button ends 7 pixels from the panel's right edge: in a 420-pixel panel it spans 389
    // to 413.
    row->setContentsMargins(margins.left(), 7, 7, margins.bottom());
    row->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    auto *close = namedWidget<ImageButton>(panel, "bt_close");
    close->setFixedSize(24, 24);
    close->setIconSize(QSize(12, 12));
    row->addWidget(close);
    layout->addLayout(row);
    return close;
}

// Adds a nested layout, owned by its parent, for the lines of one section. Lines inside a group
// are 4 pixels apart, while the parent's own spacing of 16 separates the groups.
QVBoxLayout *sectionGroup(QVBoxLayout *parent, const char *name)
{
    auto *group = new QVBoxLayout;
    group->setObjectName(QLatin1String(name));
    group->setSpacing(4);
    parent->addLayout(group);
    return group;
}

// Parent and group are separate arguments because a layout cannot be a widget's parent: the label
// belongs to the widget and is only positioned by the group.
BaseLabel *sectionLabel(QWidget *parent, QVBoxLayout *group, const char *name)
{
    auto *label = namedWidget<BaseLabel>(parent, name);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    group->addWidget(label);
    return label;
}
} // namespace

// --- Join link ---

struct ConfJoinLinkDialog::Form
{
    QWidget *trueWidget;
    ImageButton *bt_close;
    QLabel *lb_title;
    QLabel *label_2;
    QWidget *widget_link;
    QLabel *lb_link;
    QPushButton *bt_copy;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// The width is pinned at 420 by equal minimum and maximum, but the height stays free: the three
// expanding spacers in the body absorb any extra, since the link box and the button have fixed
// heights.
void ConfJoinLinkDialog::Form::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("ConfJoinLinkDialog"));
    dialog->resize(420, 263);
    dialog->setMinimumWidth(420);
    dialog->setMaximumWidth(420);
    auto *grid = new QGridLayout(dialog);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(0);
    grid->setContentsMargins(0, 0, 0, 0);
    trueWidget = namedWidget<QWidget>(dialog, "trueWidget");
    // Makes Qt paint the style sheet background on a plain QWidget. The constructor makes the
    // dialog itself translucent, so the visible panel has to come from this widget.
    trueWidget->setAttribute(Qt::WA_StyledBackground);
    grid->addWidget(trueWidget, 0, 0);
    auto *panel = new QVBoxLayout(trueWidget);
    panel->setObjectName(QStringLiteral("verticalLayout"));
    panel->setSpacing(0);
    panel->setContentsMargins(0, 0, 0, 0);
    bt_close = addCloseRow(trueWidget, panel);

    auto *body = namedWidget<QWidget>(trueWidget, "widget");
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    bodyLayout->setSpacing(8);
    bodyLayout->setContentsMargins(40, 15, 40, 9);
    lb_title = namedWidget<QLabel>(body, "lb_title");
    bodyLayout->addWidget(lb_title);
    bodyLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Expanding));
    label_2 = namedWidget<QLabel>(body, "label_2");
    bodyLayout->addWidget(label_2);
    widget_link = namedWidget<QWidget>(body, "widget_link");
    widget_link->setAttribute(Qt::WA_StyledBackground);
    widget_link->setFixedHeight(49);
    auto *linkLayout = new QVBoxLayout(widget_link);
    linkLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    linkLayout->setContentsMargins(17, 0, 17, 0);
    lb_link = namedWidget<QLabel>(widget_link, "lb_link");
    linkLayout->addWidget(lb_link);
    bodyLayout->addWidget(widget_link);
    bodyLayout->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Expanding));
    bt_copy = namedWidget<QPushButton>(body, "bt_copy");
    bt_copy->setFixedHeight(32);
    bt_copy->setCursor(Qt::PointingHandCursor);
    bodyLayout->addWidget(bt_copy);
    bodyLayout->addItem(new QSpacerItem(17, 36, QSizePolicy::Minimum, QSizePolicy::Expanding));
    panel->addWidget(body);
    retranslateUi(dialog);
}

// Runs at the end of setupUi and again on each language change. lb_link is left out on purpose of
// keeping its content: it holds data, not a translation, and is the only place the link is stored.
void ConfJoinLinkDialog::Form::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(ConfJoinLinkDialog::tr("入会链接邀请"));
    lb_title->setText(ConfJoinLinkDialog::tr("入会链接邀请"));
    label_2->setText(ConfJoinLinkDialog::tr("将链接发送给参会者，点击链接即可加入会议！"));
    bt_copy->setText(ConfJoinLinkDialog::tr("复制入会链接"));
}

ConfJoinLinkDialog::ConfJoinLinkDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , ui(new Form)
{
    ui->setupUi(this);
    ui->lb_link->setText(QStringLiteral("TextLabel"));
    // Done before the dialog is shown, because setWindowFlags hides a widget that is already
    // visible.
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground);
    setFramelessStyleSheet(QLatin1String(linkStyleSheet));
    setWindowTitle(tr("入会链接邀请"));
    setTitleBar(ui->trueWidget);
    setDimParent(true);
    connect(ui->bt_close, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bt_copy, &QPushButton::clicked, this, &ConfJoinLinkDialog::onCopyClicked);
}

// Form is a plain struct outside Qt's parent tree, so it is deleted by hand. The widgets it points
// to are children of the dialog and go with it afterwards.
ConfJoinLinkDialog::~ConfJoinLinkDialog()
{
    delete ui;
}

// The label doubles as storage for onCopyClicked, so the link must go in whole; a shortened text
// here would also be what gets copied.
void ConfJoinLinkDialog::setLinkText(const QString &link)
{
    ui->lb_link->setText(link);
}

// The signal goes out only after a copy and after close(), so directly connected slots find the
// dialog already closed. The close button is wired straight to close() and does not emit it.
void ConfJoinLinkDialog::onCopyClicked()
{
    QApplication::clipboard()->setText(ui->lb_link->text(), QClipboard::Clipboard);
    close();
    emit sigCloseDialog();
}

void ConfJoinLinkDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    BaseFramelessDialog::changeEvent(event);
}

// Deliberately empty: the event is not passed on, so the base class's own mouse move handling does
// not run for this dialog.
void ConfJoinLinkDialog::mouseMoveEvent(QMouseEvent *) {}

// --- Invitation text ---

struct ConfJoinTextDialog::Form
{
    // Both layouts are kept here because the constructor may change their size constraint after
    // setupUi.
    QVBoxLayout *outerLayout;
    QVBoxLayout *panelLayout;
    QWidget *trueWidget;
    ImageButton *bt_close;
    QLabel *lb_title1;
    QWidget *widgetlink;
    BaseLabel *lb_title2;
    BaseLabel *lb_title3;
    BaseLabel *lb_11;
    BaseLabel *lb_title4;
    BaseLabel *lb_21;
    BaseLabel *lb_22;
    BaseLabel *lb_title_phone;
    BaseLabel *lb_link_number;
    BaseLabel *lb_pstn;
    BaseLabel *lb_voice;
    QPushButton *bt_copy;

    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};

// The widths depend on each other: 420 for the body less 35 on both sides gives 350 for the title,
// box and button, and 350 less 20 on both sides gives the 310 of lb_title2. Change one and the
// others, along with headerWidth and linkWidth, need to follow.
void ConfJoinTextDialog::Form::setupUi(QDialog *dialog)
{
    dialog->setObjectName(QStringLiteral("ConfJoinTextDialog"));
    dialog->resize(420, 436);
    dialog->setMinimumSize(420, 436);
    outerLayout = new QVBoxLayout(dialog);
    outerLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    outerLayout->setSpacing(0);
    outerLayout->setContentsMargins(0, 0, 0, 0);
    trueWidget = namedWidget<QWidget>(dialog, "trueWidget");
    trueWidget->setAttribute(Qt::WA_StyledBackground);
    trueWidget->setMaximumWidth(420);
    outerLayout->addWidget(trueWidget);
    panelLayout = new QVBoxLayout(trueWidget);
    panelLayout->setObjectName(QStringLiteral("verticalLayout_7"));
    panelLayout->setSpacing(0);
    panelLayout->setContentsMargins(0, 0, 0, 0);
    bt_close = addCloseRow(trueWidget, panelLayout);

    auto *body = namedWidget<QWidget>(trueWidget, "widget_2");
    body->setFixedWidth(420);
    auto *bodyLayout = new QVBoxLayout(body);
    bodyLayout->setObjectName(QStringLiteral("verticalLayout"));
    bodyLayout->setSpacing(16);
    bodyLayout->setContentsMargins(35, 15, 35, 35);
    lb_title1 = namedWidget<QLabel>(body, "lb_title1");
    lb_title1->setFixedWidth(350);
    bodyLayout->addWidget(lb_title1);

    widgetlink = namedWidget<QWidget>(body, "widgetlink");
    widgetlink->setAttribute(Qt::WA_StyledBackground);
    widgetlink->setFixedWidth(350);
    widgetlink->setMinimumHeight(271);
    auto *linkLayout = new QVBoxLayout(widgetlink);
    linkLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    linkLayout->setSpacing(16);
    linkLayout->setContentsMargins(20, 20, 20, 20);
    lb_title2 = namedWidget<BaseLabel>(widgetlink, "lb_title2");
    lb_title2->setFixedSize(310, 18);
    linkLayout->addWidget(lb_title2);
    QVBoxLayout *linkGroup = sectionGroup(linkLayout, "verticalLayout_5");
    lb_title3 = sectionLabel(widgetlink, linkGroup, "lb_title3");
    lb_11 = sectionLabel(widgetlink, linkGroup, "lb_11");
    QVBoxLayout *hardwareGroup = sectionGroup(linkLayout, "verticalLayout_4");
    lb_title4 = sectionLabel(widgetlink, hardwareGroup, "lb_title4");
    lb_21 = sectionLabel(widgetlink, hardwareGroup, "lb_21");
    lb_22 = sectionLabel(widgetlink, hardwareGroup, "lb_22");
    QVBoxLayout *phoneGroup = sectionGroup(linkLayout, "verticalLayout_3");
    lb_title_phone = sectionLabel(widgetlink, phoneGroup, "lb_title_phone");
    lb_link_number = sectionLabel(widgetlink, phoneGroup, "lb_link_number");
    lb_pstn = sectionLabel(widgetlink, phoneGroup, "lb_pstn");
    lb_voice = sectionLabel(widgetlink, phoneGroup, "lb_voice");
    // Takes up the rest of the box's minimum height of 271, so that the remaining sections stay at
    // the top when others are hidden.
    linkLayout->addStretch();
    bodyLayout->addWidget(widgetlink);

    bt_copy = namedWidget<QPushButton>(body, "bt_copy");
    bt_copy->setFixedSize(350, 32);
    bt_copy->setCursor(Qt::PointingHandCursor);
    bodyLayout->addWidget(bt_copy);
    panelLayout->addWidget(body);
    retranslateUi(dialog);
}

// lb_title2 gets no text here, as it is composed from the name by header().
void ConfJoinTextDialog::Form::retranslateUi(QDialog *dialog)
{
    dialog->setWindowTitle(ConfJoinTextDialog::tr("邀请文本"));
    lb_title1->setText(ConfJoinTextDialog::tr("邀请文本"));
    lb_title3->setText(ConfJoinTextDialog::tr("客户端入会链接："));
    lb_11->setText(QStringLiteral("xxxxxx"));
    lb_title4->setText(ConfJoinTextDialog::tr("硬件终端入会："));
    lb_21->setText(ConfJoinTextDialog::tr("拨打云会议室号："));
    lb_22->setText(ConfJoinTextDialog::tr("入会密码："));
    lb_title_phone->setText(ConfJoinTextDialog::tr("电话语音入会："));
    lb_link_number->setText(ConfJoinTextDialog::tr("点击链接拨号："));
    lb_pstn->setText(ConfJoinTextDialog::tr("或拔打："));
    lb_voice->setText(ConfJoinTextDialog::tr("按语音提示输入："));
    bt_copy->setText(ConfJoinTextDialog::tr("复制邀请文本"));
}

ConfJoinTextDialog::ConfJoinTextDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
    , ui(new Form)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::SubWindow);
    setAttribute(Qt::WA_TranslucentBackground);
    setFramelessStyleSheet(QLatin1String(textStyleSheet));
    setWindowTitle(tr("邀请文本"));
    setDimParent(true);
    setTitleBar(ui->trueWidget);
    connect(ui->bt_close, &QPushButton::clicked, this, &QWidget::close);
    connect(ui->bt_copy, &QPushButton::clicked, this, &ConfJoinTextDialog::onCopyClicked);

    const QString setting = joinMeetingSetting();
    // Counts the parts of the list, not the options recognised. Two names joined by one comma give
    // 2, and an empty value still gives 1 because empty parts are kept; in both cases the dialog
    // is held to its size hint and shrinks around the hidden sections. With three or more parts it
    // keeps the ordinary resizable layout.
    if (setting.split(QLatin1Char(','), Qt::KeepEmptyParts).size() < 3) {
        ui->outerLayout->setSizeConstraint(QLayout::SetFixedSize);
        ui->panelLayout->setSizeConstraint(QLayout::SetFixedSize);
    }
    const bool link = setting.contains(QLatin1String("showMeetingCopyUrl"));
    const bool hardware = setting.contains(QLatin1String("showMeetingRookInviteUrl"));
    const bool phone = setting.contains(QLatin1String("showMeetingPhoneInviteUrl"));
    for (QWidget *label : {ui->lb_title3, ui->lb_11})
        label->setVisible(link);
    // lb_22 gets a first state here; fillInvitationText may hide it again once the password is
    // known.
    for (QWidget *label : {ui->lb_title4, ui->lb_21, ui->lb_22})
        label->setVisible(hardware);
    for (QWidget *label : {ui->lb_title_phone, ui->lb_link_number, ui->lb_pstn, ui->lb_voice})
        label->setVisible(phone);
    // Searching from widgetlink limits mouse selection to the invitation box and leaves out the
    // dialog title lb_title1.
    for (QLabel *label : ui->widgetlink->findChildren<QLabel *>())
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

ConfJoinTextDialog::~ConfJoinTextDialog()
{
    delete ui;
}

// The full heading, used unshortened by invitationText and elided for display. It reads m_name, so
// it is only meaningful after fillInvitationText.
QString ConfJoinTextDialog::header() const
{
    return m_name + QLatin1Char(' ') + tr("邀请您参加视频会议");
}

// Starts from m_name and m_link rather than from the label texts, so repeated calls never shorten
// an already shortened string.
void ConfJoinTextDialog::elideLabels()
{
    ui->lb_title2->setText(ui->lb_title2->fontMetrics().elidedText(header(), Qt::ElideRight, headerWidth));
    ui->lb_11->setText(ui->lb_11->fontMetrics().elidedText(m_link, Qt::ElideRight, linkWidth));
}

// The name and link are stored first because header() reads m_name. The heading is elided at once,
// whereas the link goes in whole and is shortened by elideLabels at the next show event. The
// remaining values live only in their labels, behind the caption, and invitationText reads them
// back from there.
void ConfJoinTextDialog::fillInvitationText(const QString &name, const QString &link,
                                            const QString &roomNumber, const QString &password,
                                            const QString &dialNumber, const QString &voiceEntry,
                                            const QString &otherNumber)
{
    m_name = name;
    m_link = link;
    ui->lb_title2->setText(ui->lb_title2->fontMetrics().elidedText(header(), Qt::ElideRight, headerWidth));
    ui->lb_11->setText(link);
    ui->lb_21->setText(tr("拨打云会议室号：") + roomNumber);
    ui->lb_22->setText(tr("入会密码：") + password);
    // The check keeps a password line from appearing inside a hidden hardware section, since
    // setVisible(true) would undo what the constructor set.
    if (joinMeetingSetting().contains(QLatin1String("showMeetingRookInviteUrl")))
        ui->lb_22->setVisible(!password.isEmpty());
    ui->lb_link_number->setText(tr("点击拨打号码：") + dialNumber);
    ui->lb_voice->setText(tr("按语音提示输入：") + voiceEntry);
    ui->lb_pstn->setText(tr("或拨打：") + otherNumber);
}

// Takes the heading and link from the members, because their labels may end in an ellipsis, and
// the other lines from the labels. A password is detected by length: the untranslated caption has
// 5 characters, so with "1234" the label has 9 and the line is added, while an empty password
// leaves 5 and it is skipped. This relies on fillInvitationText using the same caption.
QString ConfJoinTextDialog::invitationText() const
{
    const QString setting = joinMeetingSetting();
    const QChar lf = QLatin1Char('\n');
    QString text = header() + lf + lf;
    if (setting.contains(QLatin1String("showMeetingCopyUrl")))
        text += ui->lb_title3->text() + lf + m_link + lf + lf;
    if (setting.contains(QLatin1String("showMeetingRookInviteUrl"))) {
        text += ui->lb_title4->text() + lf + ui->lb_21->text();
        // Only when a password follows the caption.
        if (ui->lb_22->text().size() > tr("入会密码：").size())
            text += lf + ui->lb_22->text();
    }
    // The hardware section ends without a line feed, so this one brings two of its own to leave a
    // blank line between them. Wrapping the first in QString makes the + a string concatenation
    // rather than a sum of two QChar values.
    if (setting.contains(QLatin1String("showMeetingPhoneInviteUrl")))
        text += QString(lf) + lf + ui->lb_title_phone->text() + lf + ui->lb_link_number->text() + lf +
                ui->lb_voice->text() + lf + ui->lb_pstn->text() + lf;
    return text;
}

// Here the signal precedes close(), the reverse of the link dialog, so directly connected slots
// run while the dialog is still open and the clipboard is already filled.
void ConfJoinTextDialog::onCopyClicked()
{
    QApplication::clipboard()->setText(invitationText(), QClipboard::Clipboard);
    emit sigCopyText();
    close();
}

void ConfJoinTextDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    BaseFramelessDialog::changeEvent(event);
}

// Elides at show time because Qt has by then applied the style sheet's fonts, and the text widths
// measured earlier may have been based on another font.
void ConfJoinTextDialog::showEvent(QShowEvent *event)
{
    BaseFramelessDialog::showEvent(event);
    elideLabels();
}

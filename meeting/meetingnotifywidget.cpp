/*
 * Draws the layer over the meeting's video: a stack of notices at the top left, paging buttons at
 * the edges, the share button across the middle, a join and leave reminder at the bottom left, and
 * a watermark. Each notice is a small container kept by its kind; one request builds it, later
 * ones only change its text, button or icon, and hiding it deletes it. Two one-second timers drive
 * the recording clocks and write through that same update path. Whenever something visible changes
 * size or place, the margins it takes from the video are computed again and announced only if they
 * differ. Toasts are placed around the same obstacles.
 */
#include "meetingnotifywidget.h"
#include "meetingresources.h"

#include <guithread.h>
#include <imagebutton.h>
#include <inoutreminderview.h>
#include <ovcloudconfigpresenter.h>
#include <ovresourcemanager.h>
#include <ovthemeconfig.h>
#include <ovwatermark.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
// The destructor clears this property on the parent widget, so the parent keeps no value that
// outlives the banner.
const char kProxyProperty[] = "ov.video.proxy.widget";
// The configuration entry the banner registers for. The main venue notice may be shown only while
// its value is exactly "true".
const char kChairmanModeKey[] = "showChairmanMode";
// Upper limit of stored notices: with nine in place the three builders return false and showNotify
// starts no clock.
constexpr int kMaxNotices = 9;
// The one style value for which setPageButtonStyle draws the page count below the icon; every
// other value gives an icon alone.
constexpr int kTextUnderIcon = 3;
// Real seconds, never scaled: the recording clocks count these ticks as the seconds they show.
constexpr int kClockMs = 1000;
// The speaker bar stands 14 px below the title bar and is 36 px high: the top band keeps 6 px below it.
constexpr int kSpeakerBarBand = 56;
// The space in pixels kept between a notice, bar or reminder and whatever is placed next to it.
constexpr int kBandGap = 6;
// The top margin of the notice stack while no bar stands over it; setTopLeftBar raises it and
// returns to it.
constexpr int kNoticesTop = 5;
// The speaker bar's place at the top band's right end: 12 px from the edge, at most 255 px wide.
constexpr int kSpeakerBarSpan = 12 + 255;

// The texts and icon a notice starts with. An empty iconName gives an icon notice without a
// picture, an empty buttonTitle a button notice without a button.
struct NoticeDefaults
{
    QString labelTitle;
    QString iconName;
    QString buttonTitle;
};

// Kinds without a case, the questionnaire and the speaking request among them, start with empty
// texts. They are still built, and updateNotice fills them in.
NoticeDefaults noticeDefaults(int type)
{
    switch (type) {
    case OvLayoutBanner::Notify_LocalRecording:
        // The clock is part of the starting text because the first tick, which rewrites the whole
        // label, comes only after a second.
        return {MeetingNotifyWidget::tr("本地录制 00:00:00"),
                QString::fromLatin1(MeetingResources::bannerRedPoint), QString()};
    case OvLayoutBanner::Notify_CloudRecording:
        // No clock here: the text depends on the recording state, and onRecordStateChanged sets it
        // right after showing the notice.
        return {MeetingNotifyWidget::tr("云端录制 "), QString::fromLatin1(MeetingResources::bannerRedPoint),
                QString()};
    case OvLayoutBanner::Notify_MainVenue:
        return {MeetingNotifyWidget::tr("主会场模式"), QString(), QString()};
    case OvLayoutBanner::Notify_ListenForbidden:
        return {MeetingNotifyWidget::tr("您已被主持人禁止收听"),
                QLatin1String(MeetingResources::bannerSpeakerMutedIcon), QString()};
    case OvLayoutBanner::Notify_ScreenLocked:
        return {MeetingNotifyWidget::tr("主屏已锁定"), QString(), MeetingNotifyWidget::tr(" 解锁 ")};
    default:
        return {};
    }
}

// The style each kind is built in; -1 for values that build nothing.
int noticeStyleOf(int type)
{
    // The kinds mapped to ButtonStyle are also the ones to which updateNotice may add a missing
    // button, so moving a kind to another style changes both its look and that behaviour.
    switch (type) {
    case OvLayoutBanner::Notify_LocalRecording:
    case OvLayoutBanner::Notify_CloudRecording:
    case OvLayoutBanner::Notify_ListenForbidden:
        return MeetingNotifyWidget::IconStyle;
    case OvLayoutBanner::Notify_Questionnaire:
    case OvLayoutBanner::Notify_SpeakRequest:
    case OvLayoutBanner::Notify_ScreenLocked:
        return MeetingNotifyWidget::ButtonStyle;
    case OvLayoutBanner::Notify_MainVenue:
        return MeetingNotifyWidget::TextStyle;
    default:
        return -1;
    }
}

QString themeColour(const char *tag)
{
    return OvThemeConfig::instance()->colorName(QString::fromLatin1(tag));
}

// The top padding moves icon and text down inside the fixed button size; callers pass 14 when the
// page count stands under the icon, 5 for an icon alone and 0 for the text-only home button.
QString pageButtonSheet(int topPadding)
{
    return QStringLiteral("QToolButton { background-color: #CC000000; border: none; border-radius: 4px; "
                          "padding-top: %1px; color: rgba(255, 255, 255, 0.8); font-size: 12px; }"
                          "QToolButton:hover { background-color: %2; }")
        .arg(topPadding)
        .arg(themeColour("B1"));
}

// All four parts are filled in by one arg call, so a percent sign inside a colour could not be
// taken for a later marker.
QString shareButtonSheet(const QString &normal, const QString &hover, const QString &pressed)
{
    const QString shape =
        QStringLiteral("border-radius: 4px; font-size: 14px;color: #FFFFFF;line-height: 16px;");
    return QStringLiteral("QPushButton{background: %1; %4}QPushButton:hover{background: %2;}"
                          "QPushButton:pressed{background: %3;}")
        .arg(normal, hover, pressed, shape);
}

// Both paging buttons start hidden and have no position yet; placeButtons puts them at the left
// and right edge.
QToolButton *pageButton(const QString &name, const QString &icon, QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setIcon(QIcon(icon));
    button->setIconSize(QSize(24, 24));
    button->setFixedSize(52, 48);
    button->setStyleSheet(pageButtonSheet(5));
    button->setCursor(Qt::PointingHandCursor);
    button->hide();
    return button;
}

// A blank name clears the icon. The recording clocks rely on this: they pass a single space, which
// updateNotice does not regard as empty, and so make the red point vanish every other second.
void applyNoticeIcon(QToolButton *button, const QString &icon)
{
    button->setIcon(icon.trimmed().isEmpty() ? QIcon() : QIcon(icon));
}
} // namespace

// Builds every fixed part once and leaves the buttons, the share form and the background hidden.
// Notices, the reminder view and the watermark are created only when first needed. The page
// signals come from the base class, so the banner only passes the clicks on.
MeetingNotifyWidget::MeetingNotifyWidget(QWidget *parent, bool pagingSuppressed)
    : OvLayoutBanner(parent)
    , m_noticeArea(new QWidget(this))
    , m_noticeLayout(new QVBoxLayout(m_noticeArea))
    , m_pre(pageButton(QStringLiteral("bt_pre_page"), QLatin1String(MeetingResources::bannerPreviousPageIcon),
                       this))
    , m_home(new QToolButton(this))
    , m_next(pageButton(QStringLiteral("bt_next_page"), QLatin1String(MeetingResources::bannerNextPageIcon),
                        this))
    , m_shareWidget(new QWidget(this))
    , m_statusIcon(new ImageButton(m_shareWidget))
    , m_statusLabel(new QLabel(tr("已连接成功"), m_shareWidget))
    , m_shareButton(new QPushButton(QStringLiteral("PushButton"), m_shareWidget))
    , m_reminderArea(new QWidget(this))
    , m_statusArea(new QWidget(this))
    , m_background(new QLabel(this))
    , m_localTimer(new QTimer(this))
    , m_cloudTimer(new QTimer(this))
    , m_localClock(0, 0, 0)
    , m_cloudClock(0, 0, 0)
    , m_pagingSuppressed(pagingSuppressed)
{
    setObjectName(QStringLiteral("MeetingNotifyWidget"));
    resize(960, 540);
    // The matching unregisterInterface call stands in the destructor; the two must stay paired,
    // since the presenter is handed a pointer to this object.
    OvCloudConfigPresenter::instance()->registerInterface(this, {QString::fromLatin1(kChairmanModeKey)},
                                                          this);
    OvResourceManager::registerResource(QStringLiteral("OvMeetingkit.rcc"));
    setAttribute(Qt::WA_StyledBackground);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QString::fromUtf8(loadStyleSheet(QLatin1String(MeetingResources::notificationStyleSheet))));

    m_noticeArea->setObjectName(QStringLiteral("wgt_notice"));
    m_noticeLayout->setObjectName(QStringLiteral("noticeLayout"));
    m_noticeLayout->setSpacing(10);
    m_noticeLayout->setContentsMargins(0, kNoticesTop, 0, 0);
    // The stretch takes the height the notices leave over and keeps them at the top. storeNotice
    // inserts in front of it.
    m_noticeLayout->addStretch();
    m_reminderArea->setObjectName(QStringLiteral("widget_3"));
    m_statusArea->setObjectName(QStringLiteral("widget_2"));
    // This area is laid over the whole banner, so without the attribute it would take the presses
    // meant for the widgets below it.
    m_statusArea->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_home->setObjectName(QStringLiteral("bt_pre_home"));
    m_home->setText(tr("回首页"));
    m_home->setStyleSheet(pageButtonSheet(0));
    m_home->setFixedSize(52, 28);
    m_home->hide();
    // Stands until setPageText supplies the real count. It is drawn only in the style with text
    // under the icon.
    m_next->setText(QStringLiteral("16/100"));
    // Icon-only (or page-count) buttons: what a screen reader reads out.
    m_pre->setAccessibleName(tr("上一页"));
    m_next->setAccessibleName(tr("下一页"));
    // The icon size follows the screen's scale: 12 px at a ratio of 1, 18 px at 1.5.
    const qreal ratio = devicePixelRatioF();
    const QSize pageIcon(qRound(12 * ratio), qRound(12 * ratio));
    m_pre->setIconSize(pageIcon);
    m_next->setIconSize(pageIcon);
    connect(m_next, &QToolButton::clicked, this, &OvLayoutBanner::sigNextPageClicked);
    connect(m_pre, &QToolButton::clicked, this, &OvLayoutBanner::sigPrePageClicked);
    connect(m_home, &QToolButton::clicked, this, &OvLayoutBanner::sigPreHomeClicked);
    // Whatever changes the notices' bands: a page button or the reminder shown or hidden, the notices'
    // stack or the reminder's rows laid out again.
    for (QWidget *watched : {static_cast<QWidget *>(m_pre), static_cast<QWidget *>(m_next), m_noticeArea})
        watched->installEventFilter(this);

    m_shareWidget->setObjectName(QStringLiteral("contentShare_widget"));
    m_statusIcon->setObjectName(QStringLiteral("bt_finish"));
    m_statusIcon->setFixedSize(24, 24);
    m_statusLabel->setObjectName(QStringLiteral("status_label"));
    m_shareButton->setObjectName(QStringLiteral("share_button"));
    m_shareButton->setFixedSize(120, 36);
    auto *shareLayout = new QVBoxLayout(m_shareWidget);
    auto *statusRow = new QHBoxLayout;
    statusRow->addStretch();
    statusRow->addWidget(m_statusIcon);
    statusRow->addWidget(m_statusLabel);
    statusRow->addStretch();
    shareLayout->addLayout(statusRow);
    shareLayout->addWidget(m_shareButton, 0, Qt::AlignHCenter);
    connect(m_shareButton, &QPushButton::clicked, this, &MeetingNotifyWidget::sigContentShareClicked);

    m_background->setStyleSheet(QStringLiteral("QLabel { background-color: #2D2F32 ;}"));
    m_background->setScaledContents(true);
    // The background is as large as the banner, so it has to be the lowest child or it would cover
    // the others.
    m_background->lower();
    m_background->hide();
    m_shareButton->hide();
    m_statusLabel->hide();
    m_statusIcon->hide();
    m_statusIcon->setIcon(QLatin1String(MeetingResources::bannerSuccessIcon), false);
    QSizePolicy keep = m_shareWidget->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    m_shareWidget->setSizePolicy(keep);
    // Shown only with the share form: across the middle it would take the page buttons' presses.
    m_shareWidget->hide();

    m_localTimer->setInterval(kClockMs);
    m_cloudTimer->setInterval(kClockMs);
    connect(m_localTimer, &QTimer::timeout, this, &MeetingNotifyWidget::onLocalRecordTimerEvent);
    connect(m_cloudTimer, &QTimer::timeout, this, &MeetingNotifyWidget::onCloudRecordTimerEvent);
    // Needs all the child widgets made above. A widget not yet shown gets no resize event from the
    // resize call, so the first placing is done by hand.
    placeButtons();
}

// Undoes what ties the banner to objects that live on: the parent's property and the presenter's
// registration.
MeetingNotifyWidget::~MeetingNotifyWidget()
{
    if (QWidget *parent = parentWidget())
        parent->setProperty(kProxyProperty, QVariant());
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
}

// Builds the notice of a kind in that kind's own style. A kind already shown is left as it is, so
// a repeated call neither resets its text nor restarts its clock.
void MeetingNotifyWidget::showNotify(int type)
{
    mustBeOnGuiThread("MeetingNotifyWidget::showNotify");
    if (m_notices.contains(type))
        return;
    const NoticeDefaults defaults = noticeDefaults(type);
    bool built = false;
    switch (noticeStyleOf(type)) {
    case ButtonStyle:
        built = buildButtonNotice(type, defaults.labelTitle, defaults.buttonTitle);
        break;
    case IconStyle:
        built = buildIconNotice(type, defaults.labelTitle, defaults.iconName);
        break;
    case TextStyle:
        built = buildTextNotice(type, defaults.labelTitle);
        break;
    default:
        break;
    }
    // Reached with false for a kind without a style or when the stack is full. Leaving here keeps
    // a clock from running for a notice that does not exist.
    if (!built)
        return;
    if (type == Notify_LocalRecording)
        m_localTimer->start();
    else if (type == Notify_CloudRecording)
        m_cloudTimer->start();
}

// Removes one notice and, for the recording kinds, ends its clock. A kind that is not shown has
// nothing to take, and the clocks stay untouched in that case.
void MeetingNotifyWidget::hideNotify(int type)
{
    mustBeOnGuiThread("MeetingNotifyWidget::hideNotify");
    QWidget *container = m_notices.take(type);
    if (!container)
        return;
    m_noticeLayout->removeWidget(container);
    container->hide();
    // Deleted later, not at once: the call may come from a slot of the notice's own button, which
    // is still emitting its click.
    container->deleteLater();
    if (type == Notify_LocalRecording) {
        m_localTimer->stop();
        // The next recording notice counts from 00:00:00 again.
        m_localClock.setHMS(0, 0, 0);
    } else if (type == Notify_CloudRecording) {
        m_cloudTimer->stop();
        m_cloudClock.setHMS(0, 0, 0);
    }
}

// Replaces a notice by one in the given style with the kind's default texts. Unlike hideNotify it
// leaves the recording timers and clocks alone, so a running clock writes its time into the new
// label at the next tick. An unknown style only removes the old notice.
void MeetingNotifyWidget::rebuildNotice(int type, int style)
{
    // Taken out before the new one is built, which frees its place under the limit of nine.
    if (QWidget *container = m_notices.take(type)) {
        m_noticeLayout->removeWidget(container);
        container->hide();
        container->deleteLater();
    }
    const NoticeDefaults defaults = noticeDefaults(type);
    if (style == ButtonStyle)
        buildButtonNotice(type, defaults.labelTitle, defaults.buttonTitle);
    else if (style == IconStyle)
        buildIconNotice(type, defaults.labelTitle, defaults.iconName);
    else if (style == TextStyle)
        buildTextNotice(type, defaults.labelTitle);
}

// Changes a shown notice in place; an empty argument means that part stays as it is, and a kind
// not shown is ignored. This is how the clocks can send a new label and icon without touching a
// button text.
void MeetingNotifyWidget::updateNotice(int type, const QString &label, const QString &buttonText,
                                       const QString &icon)
{
    QWidget *container = m_notices.value(type);
    if (!container)
        return;
    if (!label.isEmpty()) {
        if (auto *text = container->findChild<QLabel *>())
            text->setText(label);
    }
    // In an icon notice the tool button found here is the icon itself, in a button notice the text
    // button, and a text notice has none.
    auto *button = container->findChild<QToolButton *>();
    if (!buttonText.isEmpty()) {
        if (button)
            setNoticeButtonText(button, buttonText);
        else if (noticeStyleOf(type) == ButtonStyle)
            button = addNoticeButton(
                type, container->findChild<QWidget *>(QStringLiteral("notifyBackground")), buttonText);
    }
    if (button && !icon.isEmpty())
        applyNoticeIcon(button, icon);
}

// An empty result means either that the kind is not shown or that its label has no text yet.
QString MeetingNotifyWidget::noticeText(int type) const
{
    const QWidget *container = m_notices.value(type);
    const QLabel *label = container ? container->findChild<QLabel *>() : nullptr;
    return label ? label->text() : QString();
}

QWidget *MeetingNotifyWidget::newContainer(const char *name)
{
    auto *container = new QWidget(m_noticeArea);
    container->setObjectName(QString::fromLatin1(name));
    container->setAttribute(Qt::WA_TranslucentBackground);
    return container;
}

// Last step of all three builders: the container must already have a QHBoxLayout as its layout,
// because the cast result is used unchecked.
void MeetingNotifyWidget::storeNotice(int type, QWidget *container)
{
    auto *outer = qobject_cast<QHBoxLayout *>(container->layout());
    outer->setContentsMargins(6, 0, 0, 0);
    outer->setSpacing(0);
    // Fills the rest of the row, so a notice is only as wide as its content and stays at the left.
    outer->addStretch();
    // Stored before its position is looked up, as the index is taken from the keys. With kinds of
    // the values 3 and 8 shown, a new 5 gets index 1 and stands between them.
    m_notices.insert(type, container);
    // Ordered by value; the trailing stretch stays last.
    m_noticeLayout->insertWidget(m_notices.keys().indexOf(type), container);
    // Needed because a child added to a parent that is already visible stays hidden until it is
    // shown itself.
    container->show();
    m_noticeArea->raise();
    raisePageButtons();
}

// Builds a label and, if a text is given, a button on a dark background. The object names are part
// of the contract: updateNotice finds the background by its name, and mousePressEvent recognises
// the container, background and button by theirs.
bool MeetingNotifyWidget::buildButtonNotice(int type, const QString &label, const QString &buttonText)
{
    if (m_notices.size() >= kMaxNotices)
        return false;
    QWidget *container = newContainer("notifyButtonItemContainer");
    auto *background = new QWidget(container);
    background->setObjectName(QStringLiteral("notifyBackground"));
    background->setAttribute(Qt::WA_StyledBackground);
    background->setStyleSheet(QStringLiteral("QWidget{background:#99000000;border-radius: 3px;}"));
    auto *text = new QLabel(label, background);
    text->setObjectName(QStringLiteral("notifyTextLabel"));
    text->setAttribute(Qt::WA_TranslucentBackground);
    text->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    text->setStyleSheet(QStringLiteral("QLabel{color: white;font-size: 14px;}"));
    auto *inner = new QHBoxLayout(background);
    inner->setContentsMargins(12, 6, 12, 6);
    inner->setSpacing(12);
    inner->addWidget(text);
    // Without a button text the notice is plain text until the window supplies one (the speaking request's
    // "详情").
    if (!buttonText.isEmpty())
        addNoticeButton(type, background, buttonText);
    auto *outer = new QHBoxLayout(container);
    outer->addWidget(background);
    storeNotice(type, container);
    return true;
}

// Used while building a notice and later by updateNotice. The background must already have its
// layout; the button is appended to it, to the right of the label.
QToolButton *MeetingNotifyWidget::addNoticeButton(int type, QWidget *background, const QString &buttonText)
{
    auto *button = new QToolButton(background);
    button->setObjectName(QStringLiteral("notifyTextButton"));
    button->setFixedSize(56, 20);
    button->setStyleSheet(
        QStringLiteral("QToolButton{background: %1;border-radius: 3px;color: white;font-size: 12px;}")
            .arg(themeColour("B1")));
    setNoticeButtonText(button, buttonText);
    // The kind is captured by value, so one signal serves every notice and tells the receiver
    // which one was pressed.
    connect(button, &QToolButton::clicked, this, [this, type] { emit sigNotifyBtnClicked(type); });
    background->layout()->addWidget(button);
    return button;
}

// The width follows the text with 12 px to spare but never falls below 56: a text of 40 px keeps
// 56, one of 60 px gives 72.
void MeetingNotifyWidget::setNoticeButtonText(QToolButton *button, const QString &buttonText)
{
    button->setText(buttonText);
    button->setFixedWidth(qMax(56, button->fontMetrics().horizontalAdvance(buttonText) + 12));
}

bool MeetingNotifyWidget::buildIconNotice(int type, const QString &label, const QString &icon)
{
    if (m_notices.size() >= kMaxNotices)
        return false;
    QWidget *container = newContainer("notifyIconItemContainer");
    auto *background = new QWidget(container);
    background->setObjectName(QStringLiteral("notifyBackground"));
    background->setAttribute(Qt::WA_StyledBackground);
    // Selected by object name, so the dark background and its rounded corners do not pass on to
    // the icon and the label inside.
    background->setStyleSheet(QStringLiteral("#notifyBackground{background:#99000000;border-radius: 3px;}"));
    auto *iconButton = new QToolButton(background);
    iconButton->setObjectName(QStringLiteral("notifyIconButton"));
    iconButton->setStyleSheet(QStringLiteral("QToolButton{border:0px;}"));
    applyNoticeIcon(iconButton, icon);
    // The fixed size holds the 8 px place even while the icon is cleared, so the text beside it
    // does not jump as the point blinks.
    if (type == Notify_LocalRecording || type == Notify_CloudRecording) {
        iconButton->setFixedSize(8, 8);
        iconButton->setIconSize(QSize(8, 8));
    }
    auto *text = new QLabel(label, background);
    text->setObjectName(QStringLiteral("notifyTextLabel"));
    text->setStyleSheet(QStringLiteral("QLabel{border-radius: 3px;color: white;font-size: 14px;}"));
    QFont font = text->font();
    font.setHintingPreference(QFont::PreferNoHinting);
    text->setFont(font);
    auto *inner = new QHBoxLayout(background);
    inner->setContentsMargins(12, 6, 12, 6);
    inner->setSpacing(5);
    inner->addWidget(iconButton);
    inner->addWidget(text);
    auto *outer = new QHBoxLayout(container);
    outer->addWidget(background);
    storeNotice(type, container);
    return true;
}

// The simplest form: the label draws its own background and has neither icon nor button, so
// updateNotice can change only its text.
bool MeetingNotifyWidget::buildTextNotice(int type, const QString &label)
{
    if (m_notices.size() >= kMaxNotices)
        return false;
    QWidget *container = newContainer("notifyTextItemContainer");
    auto *text = new QLabel(label, container);
    text->setObjectName(QStringLiteral("notifyTextLabel"));
    text->setStyleSheet(QStringLiteral("QLabel{ background:rgba(0, 0, 0, 0.6);border-radius: 3px; color: "
                                       "white;font-size: 14px; padding: 9px;}"));
    auto *outer = new QHBoxLayout(container);
    outer->addWidget(text);
    storeNotice(type, container);
    return true;
}

// Translates an element number into one of the banner's parts: 2 the next button, 3 the previous
// one, 4 the reminder, 5 the main venue notice. Other numbers do nothing, and the text argument is
// unused.
void MeetingNotifyWidget::setElementVisible(int element, bool visible, const QString &)
{
    switch (element) {
    case 2:
        // isVisibleTo asks whether the button would show with the banner, so the comparison also
        // holds while the banner itself is hidden.
        if (m_next->isVisibleTo(this) != visible)
            m_next->setVisible(visible);
        break;
    case 3:
        if (m_pre->isVisibleTo(this) != visible)
            m_pre->setVisible(visible);
        break;
    case 4:
        // Element 4 only hides the reminder, whatever the flag says; showInOutReminder is what
        // brings it up.
        if (m_reminder && m_reminder->isVisibleTo(this))
            m_reminder->hide();
        placeBands();
        break;
    case 5:
        if (!visible) {
            hideNotify(Notify_MainVenue);
        } else if (OvCloudConfigPresenter::instance()->value(QString::fromLatin1(kChairmanModeKey)) ==
                   QLatin1String("true")) {
            showNotify(Notify_MainVenue);
        }
        break;
    default:
        break;
    }
}

// Empties the whole banner of notices, page buttons and reminder. Going through hideNotify also
// stops and resets the recording clocks.
void MeetingNotifyWidget::clearNotices()
{
    // The keys are copied first because hideNotify removes entries from the map during the loop.
    const QList<int> shown = m_notices.keys();
    for (int type : shown)
        hideNotify(type);
    m_next->hide();
    m_pre->hide();
    m_home->hide();
    if (m_reminder) {
        m_reminder->hide();
        m_reminder->deleteLater();
        // Cleared at once, since the view is deleted later: placeBands below then counts no rows,
        // and the next reminder builds a new view.
        m_reminder = nullptr;
    }
    placeBands();
}

// Adds one row per name, all with the same kind, to a view that is created on first use and then
// kept.
void MeetingNotifyWidget::showInOutReminder(const QStringList &names, const QString &kind)
{
    if (!m_reminder) {
        m_reminder = new InoutReminderView(m_reminderArea);
        m_reminder->move(0, 0);
        m_reminder->hide();
        // Showing, hiding or resizing the view later reaches eventFilter, which brings the bands
        // up to date.
        m_reminder->installEventFilter(this);
    }
    for (const QString &name : names)
        m_reminder->addReminder(name, kind);
    // Shown before placeBands runs, because a hidden reminder takes no band.
    m_reminder->show();
    m_reminderArea->raise();
    raisePageButtons();
    placeBands();
}

void MeetingNotifyWidget::setPageText(const QString &text)
{
    m_next->setText(text);
}

// Only the next button changes. Its height becomes 68 with the page count and 48 without, so it
// has to be centred again: in a banner 540 px high its top moves from 246 to 236.
void MeetingNotifyWidget::setPageButtonStyle(int style)
{
    const bool textUnderIcon = style == kTextUnderIcon;
    m_next->setToolButtonStyle(textUnderIcon ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    m_next->setFixedSize(52, textUnderIcon ? 68 : 48);
    m_next->setStyleSheet(pageButtonSheet(textUnderIcon ? 14 : 5));
    m_next->setIcon(QIcon(QLatin1String(MeetingResources::bannerNextPageIcon)));
    m_next->setIconSize(QSize(24, 24));
    placeButtons();
}

// The bands need no update here, as they do not count the home button; toastPlace does avoid it.
void MeetingNotifyWidget::setHomeButtonVisible(bool visible)
{
    m_home->setVisible(visible);
}

// Lifting the suppression shows nothing by itself: a button returns with the next report to
// onPreButton or onNextButton. The flag also decides how setWatermarkText stacks the layers.
void MeetingNotifyWidget::setPagingSuppressed(bool suppressed)
{
    m_pagingSuppressed = suppressed;
    if (suppressed)
        m_next->hide();
}

void MeetingNotifyWidget::onPreButton(bool enabled)
{
    m_pre->setVisible(enabled && !m_pagingSuppressed);
    // Updates the bands before returning. The later call through eventFilter finds them unchanged
    // and sends no second signal.
    placeBands();
}

void MeetingNotifyWidget::onNextButton(bool enabled)
{
    m_next->setVisible(enabled && !m_pagingSuppressed);
    placeBands();
}

// Switches the middle of the banner between two forms: a red stop button alone while sharing, or
// the connected status above a start button. While m_shareFormSuppressed is set the call changes
// nothing.
void MeetingNotifyWidget::setShareForm(bool sharing)
{
    if (m_shareFormSuppressed)
        return;
    m_shareWidget->show();
    m_shareButton->show();
    m_background->resize(size());
    m_background->show();
    m_background->lower();
    if (sharing) {
        m_statusLabel->hide();
        m_statusIcon->hide();
        m_shareButton->setText(tr("结束共享"));
        m_shareButton->setStyleSheet(shareButtonSheet(QStringLiteral("#FF5252"), QStringLiteral("#F24E4E"),
                                                      QStringLiteral("#E54A4A")));
        return;
    }
    m_statusLabel->setStyleSheet(QStringLiteral("QLabel{font-size: 18px;color: #FFFFFF;line-height: 18px;}"));
    m_statusLabel->show();
    m_statusIcon->show();
    m_shareButton->setText(tr("开始共享"));
    m_shareButton->setStyleSheet(shareButtonSheet(themeColour("B1"), themeColour("B2"), themeColour("B3")));
}

// The button is disabled only when both flags are set; either one alone leaves it usable.
void MeetingNotifyWidget::setShareButtonBlocked(bool first, bool second)
{
    m_shareBlockedFirst = first;
    m_shareBlockedSecond = second;
    if (first && second) {
        m_shareButton->setStyleSheet(QStringLiteral(
            "QPushButton{background-color: rgb(199, 218, 255); border-radius: 3px;color: #FFFFFF;}"));
        m_shareButton->setEnabled(false);
        return;
    }
    // The blocked look replaced the style sheet, so the normal colours are put back by way of the
    // start form, whichever form was shown before.
    setShareForm(false);
    m_shareButton->setEnabled(true);
}

// Hides or shows the background and the share form together. Showing them also restores the order
// from bottom to top: background, watermark, status area, notices, page buttons.
void MeetingNotifyWidget::setShareBackgroundHidden(bool hidden)
{
    m_shareBackgroundHidden = hidden;
    if (hidden) {
        m_background->hide();
        m_shareWidget->hide();
        return;
    }
    m_background->show();
    m_shareWidget->show();
    // stackUnder works between siblings; both are children of the banner. The background must stay
    // below the watermark or it would cover it.
    if (m_watermark)
        m_background->stackUnder(m_watermark);
    m_statusArea->raise();
    m_noticeArea->raise();
    raisePageButtons();
}

// An empty text hides the watermark but keeps the widget for the next text.
void MeetingNotifyWidget::setWatermarkText(const QString &text)
{
    if (text.isEmpty()) {
        if (m_watermark)
            m_watermark->hide();
        return;
    }
    if (!m_watermark) {
        m_watermark = new OvWatermark(this);
        // The watermark covers the full banner and must let presses through to the buttons and
        // notices.
        m_watermark->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_watermark->setGeometry(rect());
    }
    m_watermark->setText(text);
    m_watermark->show();
    // With paging suppressed the watermark stands just above the background and below the notices;
    // otherwise it goes beneath all the banner's other children.
    if (m_pagingSuppressed) {
        m_background->stackUnder(m_watermark);
        m_statusArea->raise();
        m_noticeArea->raise();
        raisePageButtons();
        raisePageButtons();
    } else {
        m_watermark->lower();
    }
}

// True also while the banner itself is hidden, provided the watermark would appear along with it.
bool MeetingNotifyWidget::isWatermarkShown() const
{
    return m_watermark && m_watermark->isVisibleTo(this);
}

bool MeetingNotifyWidget::isLocalTimerActive() const
{
    return m_localTimer->isActive();
}

bool MeetingNotifyWidget::isCloudTimerActive() const
{
    return m_cloudTimer->isActive();
}

// Shows or refreshes the cloud recording notice for the states 1, 2 and 4 and ends it for every
// other. A repeated report is harmless: showNotify leaves the notice and its clock alone and only
// the text is written again.
void MeetingNotifyWidget::onRecordStateChanged(int state)
{
    mustBeOnGuiThread("MeetingNotifyWidget::onRecordStateChanged");
    // Set first, because cloudText reads it here and again at each tick.
    m_cloudState = state;
    if (state == 1 || state == 2 || state == 4) {
        showNotify(Notify_CloudRecording);
        updateNotice(Notify_CloudRecording, cloudText(), QString(), QString());
        return;
    }
    hideNotify(Notify_CloudRecording);
    // hideNotify returns early when no cloud notice is stored, for example after a rebuild with an
    // unknown style, so the clock is ended here as well.
    m_cloudTimer->stop();
    m_cloudClock.setHMS(0, 0, 0);
}

// The recording model's meanings: 2 paused, 4 recording without a clock of its own.
QString MeetingNotifyWidget::cloudText() const
{
    // In any state but 1, 2 and 4 this prefix is the whole text.
    QString text = tr("云端录制 ");
    if (m_cloudState == 1)
        text += m_cloudClock.toString(QStringLiteral("hh:mm:ss"));
    else if (m_cloudState == 2)
        text += tr("暂停中");
    else if (m_cloudState == 4)
        text += tr("录制中");
    return text;
}

// Advances the clock and rewrites the label. QTime wraps at midnight, so a second after 23:59:59
// the label reads 00:00:00 again.
void MeetingNotifyWidget::onLocalRecordTimerEvent()
{
    m_localClock = m_localClock.addSecs(1);
    const QString label =
        QStringLiteral("%1 %2").arg(tr("本地录制"), m_localClock.toString(QStringLiteral("hh:mm:ss")));
    // Makes the point blink: shown at even seconds, cleared by the space at odd ones, so 00:00:01
    // has no point and 00:00:02 has it.
    const QString icon = m_localClock.second() % 2 == 0
                             ? QString::fromLatin1(MeetingResources::bannerRedPoint)
                             : QStringLiteral(" ");
    updateNotice(Notify_LocalRecording, label, QString(), icon);
}

// The label comes from cloudText, so in the states 2 and 4 the words stay the same and only the
// point blinks.
void MeetingNotifyWidget::onCloudRecordTimerEvent()
{
    m_cloudClock = m_cloudClock.addSecs(1);
    const QString icon = m_cloudClock.second() % 2 == 0
                             ? QString::fromLatin1(MeetingResources::bannerRedPoint)
                             : QStringLiteral(" ");
    updateNotice(Notify_CloudRecording, cloudText(), QString(), icon);
}

// Only ever hides: a value other than "true" removes the main venue notice, a map without the key
// changes nothing, and a change to "true" waits for the next setElementVisible call.
void MeetingNotifyWidget::onCloudConfigChanged(QMap<QString, QString> config)
{
    const auto found = config.constFind(QString::fromLatin1(kChairmanModeKey));
    if (found != config.constEnd() && found.value() != QLatin1String("true"))
        hideNotify(Notify_MainVenue);
}

void MeetingNotifyWidget::resizeEvent(QResizeEvent *event)
{
    OvLayoutBanner::resizeEvent(event);
    m_background->resize(size());
    if (m_watermark)
        m_watermark->setGeometry(rect());
    placeButtons();
}

// Lets a button notice be pressed slightly beside its small button. A press the notice's widgets
// do not take themselves arrives here, and the widget under it is looked up to find the notice.
void MeetingNotifyWidget::mousePressEvent(QMouseEvent *event)
{
    QWidget *child = childAt(event->pos());
    // The background fills the container, so a press beside the button usually hits it; one step
    // up leads to the container.
    if (child && child->objectName() == QLatin1String("notifyBackground"))
        child = child->parentWidget();
    QToolButton *button = nullptr;
    bool counts = false;
    if (child && child->objectName() == QLatin1String("notifyButtonItemContainer")) {
        button = child->findChild<QToolButton *>(QStringLiteral("notifyTextButton"));
        if (button) {
            // The small button answers a press slightly outside it as well.
            const int grow = qRound(4 * devicePixelRatioF());
            // The margin grows with the screen's scale: at a ratio of 1.5 it is 6 px, so a button
            // covering x from 100 to 155 answers from 94 to 161.
            const QRect area(button->mapTo(this, QPoint(0, 0)), button->size());
            counts = button->underMouse() || area.adjusted(-grow, -grow, grow, grow).contains(event->pos());
        }
    } else if (auto *direct = qobject_cast<QToolButton *>(child)) {
        if (direct->objectName() == QLatin1String("notifyTextButton")) {
            button = direct;
            counts = true;
        }
    }
    if (counts) {
        event->accept();
        // Sent as the button's own signal, so the press takes the same path as a real click and
        // ends in sigNotifyBtnClicked with the notice's kind.
        emit button->clicked(false);
    }
    OvLayoutBanner::mousePressEvent(event);
}

// Passes Escape to the parent when the banner or the window around it is full screen, so the key
// still works there while the banner has the focus.
void MeetingNotifyWidget::keyPressEvent(QKeyEvent *event)
{
    QWidget *parent = parentWidget();
    if (event->key() == Qt::Key_Escape && parent &&
        (isFullScreen() || (parent->window() && parent->window()->isFullScreen()))) {
        // A separate event, so whether the parent accepts it does not alter the original, which
        // goes on to the base class.
        QKeyEvent copy(event->type(), event->key(), event->modifiers());
        QCoreApplication::sendEvent(parent, &copy);
    }
    OvLayoutBanner::keyPressEvent(event);
}

// Every close event sets the flag, one caused by a close() call in code included; the next show
// event clears it.
void MeetingNotifyWidget::closeEvent(QCloseEvent *event)
{
    m_closedByUser = true;
    OvLayoutBanner::closeEvent(event);
}

void MeetingNotifyWidget::showEvent(QShowEvent *event)
{
    m_closedByUser = false;
    OvLayoutBanner::showEvent(event);
}

// Places all fixed parts from the current size. At 960 by 540 the 48 px high previous button
// starts at y 246, the home button at y 301 and the next button at x 908.
void MeetingNotifyWidget::placeButtons()
{
    m_noticeArea->setGeometry(0, 0, width() / 2, height() / 2);
    m_statusArea->setGeometry(0, 0, width(), height());
    m_shareWidget->setGeometry(0, height() / 2 - 60, width(), 120);
    const int middle = height() / 2;
    m_pre->move(0, middle - m_pre->height() / 2);
    // Hangs from the previous button's geometry, which holds even while that button is hidden; it
    // must therefore be moved after it.
    m_home->move(0, m_pre->geometry().bottom() + 8);
    m_next->move(width() - m_next->width(), middle - m_next->height() / 2);
    placeBands();
    raisePageButtons();
}

// The bands follow the page buttons, the notices' stack and the reminder. The reminder's rows fill it from
// the top; its area shows only the rows in use, in the band above the subtitle's.
void MeetingNotifyWidget::placeBands()
{
    const int used = m_reminder ? m_reminder->usedHeight() : 0;
    // The area ends 6 px above the caption and subtitle bands. At a height of 540 with a 40 px
    // subtitle and 60 px of rows it starts at y 434 and ends above y 494.
    m_reminderArea->setGeometry(12, height() - m_subtitleBand - m_captionBand - kBandGap - used, width() / 2,
                                used);
    // The top band is at least 56 and grows with the stack: a lowest notice ending at y 40 leaves
    // it at 56, one ending at y 80 makes it 87. Hidden page buttons take no side band.
    const QMargins bands(m_pre->isVisibleTo(this) ? m_pre->width() : 0,
                         qMax(kSpeakerBarBand, m_noticeArea->childrenRect().bottom() + 1 + kBandGap),
                         m_next->isVisibleTo(this) ? m_next->width() : 0,
                         m_subtitleBand + m_captionBand + reminderBand());
    // This method runs after many events, so equal bands end here and listeners lay out again only
    // after a real change.
    if (bands == m_bands)
        return;
    // Stored before the signal, so a slot that calls noticeBands reads the new values.
    m_bands = bands;
    emit sigNoticeBandsChanged();
}

// One gap below the rows and one above: 60 px of rows take 72 px. A hidden reminder takes nothing.
int MeetingNotifyWidget::reminderBand() const
{
    if (!m_reminder || !m_reminder->isVisibleTo(this))
        return 0;
    return m_reminder->usedHeight() + 2 * kBandGap;
}

QMargins MeetingNotifyWidget::noticeBands() const
{
    return m_bands;
}

// What the stacked notices show: each container spans the stack's width, its notice only its own.
QRect MeetingNotifyWidget::noticeStack() const
{
    // Starts empty and stays so without visible notices, which toastPlace tests for.
    QRect stack;
    for (const QWidget *container : m_notices) {
        const QList<QWidget *> parts =
            container->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (const QWidget *part : parts) {
            if (part->isVisibleTo(this))
                stack |= QRect(part->mapTo(this, QPoint(0, 0)), part->size());
        }
    }
    return stack;
}

// Finds a place for a toast near the wanted one: unchanged if it is free, else moved sideways at
// the same height, else moved down and tried again.
QRect MeetingNotifyWidget::toastPlace(const QRect &wanted) const
{
    // The speaker bar's corner counts as taken whether or not the bar is shown.
    QVector<QRect> notices{
        QRect(width() - kSpeakerBarSpan - kBandGap, 0, kSpeakerBarSpan + kBandGap, kSpeakerBarBand)};
    if (!noticeStack().isEmpty())
        notices.append(noticeStack());
    const QWidget *const edges[] = {m_pre, m_home, m_next, m_reminderArea};
    for (const QWidget *widget : edges) {
        if (widget->isVisibleTo(this) && !widget->size().isEmpty())
            notices.append(widget->geometry());
    }
    const int bottomBands = m_subtitleBand + m_captionBand;
    if (bottomBands > 0)
        notices.append(QRect(0, height() - bottomBands, width(), bottomBands));
    const auto hits = [&notices](const QRect &place) {
        QVector<QRect> found;
        for (const QRect &notice : notices) {
            if (notice.intersects(place))
                found.append(notice);
        }
        return found;
    };
    QRect place = wanted;
    // Each step leaves one row of notices behind: the loop ends after as many steps as there are notices.
    for (int step = 0; step <= notices.size(); ++step) {
        const QVector<QRect> found = hits(place);
        if (found.isEmpty())
            return place;
        // Each notice hit narrows the free span from the side its centre lies on. With a notice
        // ending at x 205 and a toast 300 px wide wanted at x 100 in a width of 960, left becomes
        // 212 and the toast moves there.
        int left = 0;
        int right = width();
        for (const QRect &notice : found) {
            if (notice.center().x() < place.center().x())
                left = qMax(left, notice.right() + 1 + kBandGap);
            else
                right = qMin(right, notice.left() - kBandGap);
        }
        const QRect beside(qBound(left, place.x(), right - place.width()), place.y(), place.width(),
                           place.height());
        // The span must be wide enough, and the shifted place must not meet a notice the first one
        // did not touch.
        if (right - left >= place.width() && hits(beside).isEmpty())
            return beside;
        // Starting from the toast's own bottom makes every step go down by more than its height,
        // even past a notice that ends higher.
        int below = place.bottom();
        for (const QRect &notice : found)
            below = qMax(below, notice.bottom());
        place.moveTop(below + 1 + kBandGap);
    }
    // If no step found a free place, the toast goes where it was wanted, over the notices.
    return wanted;
}

// Moves the stack below a bar that begins in the left half and above y 56. A bar whose last row is
// y 49 gives a top margin of 56; an empty bar, or one elsewhere, brings back the normal margin.
void MeetingNotifyWidget::setTopLeftBar(const QRect &bar)
{
    const bool overNotices = !bar.isEmpty() && bar.left() < width() / 2 && bar.top() < kSpeakerBarBand;
    const int top = overNotices ? qMax(kNoticesTop, bar.bottom() + 1 + kBandGap) : kNoticesTop;
    if (m_noticeLayout->contentsMargins().top() == top)
        return;
    // The layout moves the notices only later. Its layout request to the notice area then passes
    // eventFilter, which computes the bands again from the new positions.
    m_noticeLayout->setContentsMargins(0, top, 0, 0);
    placeBands();
}

// The caption's and the subtitle's heights are added up: together they lift the reminder, enlarge
// the bottom band and block that strip for toasts.
void MeetingNotifyWidget::setCaptionBand(int height)
{
    if (height == m_captionBand)
        return;
    m_captionBand = height;
    placeBands();
}

void MeetingNotifyWidget::setSubtitleBand(int height)
{
    if (height == m_subtitleBand)
        return;
    m_subtitleBand = height;
    placeBands();
}

// Watches the page buttons, the notice area and the reminder. A filter runs before the widget
// handles the event, so positions are still the old ones; the zero timer measures after the event
// is done, and with the banner as its context it is dropped if the banner is destroyed first.
bool MeetingNotifyWidget::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Hide || type == QEvent::LayoutRequest ||
        type == QEvent::Resize)
        QTimer::singleShot(0, this, [this] { placeBands(); });
    return OvLayoutBanner::eventFilter(watched, event);
}

// The notice and reminder areas span the banner's halves; the page buttons at its edges stay above them.
void MeetingNotifyWidget::raisePageButtons()
{
    m_pre->raise();
    m_home->raise();
    m_next->raise();
}

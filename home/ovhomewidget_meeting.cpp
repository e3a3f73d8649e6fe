/*
 * Builds the meeting home page: an entry menu on the left, up to two scheduled meetings above the
 * call history on the right, and a floating button for all meetings. Schedule, history, room
 * number and cloud switch arrive through public calls and are kept in members, from which the page
 * is drawn again after a change of switch or language. Join clicks leave as sigMeetingStart, and
 * the page's owner does the joining. A repeating timer, started by the first schedule result, asks
 * for a new list once the first meeting has ended.
 */
#include "ovhomewidget_meeting.h"

#include "meetingentryresources.h"
#include "ovhomemeetingleftmenu.h"
#include "ovhomewidget_callrecorditem.h"

#include <cachekeys.h>
#include <edition.h>
#include <imagebutton.h>
#include <logging.h>
#include <ovavatarcache.h>
#include <ovcache.h>
#include <ovcloudconfigpresenter.h>
#include <ovpopmenu.h>
#include <ovpushbutton.h>
#include <ovthemeconfig.h>
#include <ovtoast.h>
#include <rooksdkmetatypes.h>
#include <rooksdkqtrecords.h>
#include <svglabel.h>

#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QGraphicsDropShadowEffect>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTimer>
#include <QTreeView>
#include <QUrl>
#include <QVBoxLayout>

namespace {
constexpr int allMeetingsEdgeMargin = 20;
constexpr int meetingTitleWidth = 350;
// Period of checkScheduleExpired(), so a meeting that has ended can stay on the page for about
// this long before a new list is requested.
constexpr int scheduleExpiryMs = 10000;
// How long the right column waits for the scheduled meetings before it shows without them.
constexpr int firstLayoutWaitMs = 1000;
// How long requestInvitationCopy() waits for the link before the user is told that it failed.
constexpr int invitationAnswerMs = 10000;
const char serviceSwitchKey[] = "showService188";

QLabel *meetingHeading(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font = label->font();
    font.setPointSize(13);
    font.setBold(true);
    label->setFont(font);
    label->setStyleSheet(QStringLiteral("color: rgb(20, 30, 49);"));
    label->setIndent(10);
    return label;
}
} // namespace

OvHomeWidget_Meeting::OvHomeWidget_Meeting(QWidget *parent, OvHomeWidgetMeetingHandler *handler)
    : QWidget(parent)
    , m_handler(handler)
    , m_leftMenu(new OvHomeMeetingLeftMenu)
{
    // Registered by name so that the click type can travel through queued connections.
    qRegisterMetaType<OvHomeWidgetMeeting_ClickType>("OvHomeWidgetMeeting_ClickType");
    setObjectName(QStringLiteral("OvHomeWidget_Meeting"));
    resize(905, 535);
    auto *gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    gridLayout_2->addWidget(trueWidget);
    auto *horizontalLayout = new QHBoxLayout(trueWidget);
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 32);
    auto *widget_left = new QWidget(trueWidget);
    widget_left->setObjectName(QStringLiteral("widget_left"));
    auto *verticalLayout_6 = new QVBoxLayout(widget_left);
    verticalLayout_6->setSpacing(0);
    verticalLayout_6->setContentsMargins(0, 24, 0, 9);
    horizontalLayout->addWidget(widget_left, 56);
    auto *widget_right = new QWidget(trueWidget);
    widget_right->setObjectName(QStringLiteral("widget_right"));
    auto *rightLayout = new QVBoxLayout(widget_right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto *rightTrue = new QWidget(widget_right);
    rightTrue->setObjectName(QStringLiteral("widget_right_trueWidget"));
    rightLayout->addWidget(rightTrue);
    // Hidden until the first layout has both blocks; the column keeps its room meanwhile.
    QSizePolicy keepRoom = rightTrue->sizePolicy();
    keepRoom.setRetainSizeWhenHidden(true);
    rightTrue->setSizePolicy(keepRoom);
    rightTrue->hide();
    m_rightContent = rightTrue;
    auto *verticalLayout_7 = new QVBoxLayout(rightTrue);
    verticalLayout_7->setContentsMargins(20, 30, 0, 0);
    // These two calls create both rows, m_history, m_callRecords and the spacer. The model setup,
    // the event filters, showNoSchedule() and retranslateUi() below work on those widgets, so they
    // must come later.
    verticalLayout_7->addWidget(buildScheduleArea(rightTrue));
    verticalLayout_7->addWidget(buildHistoryArea(rightTrue), 1);
    horizontalLayout->addWidget(widget_right, 100);
    setStyleSheet(
        QString::fromUtf8(loadStyleSheet(QString::fromLatin1(MeetingEntryResources::meetingPageStyleSheet))));

    m_leftMenu->setFixedSize(345, 512);
    // A column taller than the menu (a maximised window) keeps the menu in its middle; a shorter one starts
    // it at the top.
    verticalLayout_6->addStretch(1);
    verticalLayout_6->addWidget(m_leftMenu, 0, Qt::AlignHCenter);
    verticalLayout_6->addStretch(1);
    m_leftMenu->setMenuItems({});
    // The callback reads m_roomNumber at the moment it is called, so a number set later by
    // setPersonalRoomNumber() is found without telling the menu again.
    m_leftMenu->setRoomNumberSource([this] { return m_roomNumber; });
    connect(m_leftMenu, &OvHomeMeetingLeftMenu::sigMenuItemClick, this,
            &OvHomeWidget_Meeting::_handleLeftMenuItemClick);
    connect(m_leftMenu, &OvHomeMeetingLeftMenu::sigMenuPopItemClick, this,
            &OvHomeWidget_Meeting::_handleLeftMenuPopItemClick);

    m_history->installEventFilter(this);
    // The step is in pixels because buildHistoryArea() sets ScrollPerPixel; with scrolling per
    // item the same 21 would mean rows.
    m_callRecords->verticalScrollBar()->setSingleStep(21);
    // Avatars can finish loading after their rows were painted, so the visible rows are painted
    // once more when that happens.
    connect(OvAvatarCache::instance(), &OvAvatarCache::sigAvatarCacheFinished, this,
            [this] { m_callRecords->viewport()->update(); });
    m_model = new QStandardItemModel(m_callRecords);
    m_proxy = new QSortFilterProxyModel(m_callRecords);
    // The view works on the proxy, so an index that comes from it belongs to the proxy and not to
    // m_model. Read such an index through data(), as onItemDoubleClicked() does, or map it to the
    // source first.
    m_proxy->setSourceModel(m_model);
    m_delegate = new OvHomeWidget_CallRecordItem(m_callRecords);
    m_callRecords->setModel(m_proxy);
    m_callRecords->setItemDelegate(m_delegate);
    // Hover events let the view follow the row under the mouse while no button is pressed.
    m_callRecords->viewport()->setAttribute(Qt::WA_Hover);
    m_callRecords->setAttribute(Qt::WA_MouseTracking);
    m_callRecords->setAttribute(Qt::WA_Hover);
    // Both bars stay off until the mouse enters the history block; eventFilter() switches them
    // from then on.
    m_callRecords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_callRecords->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(m_delegate, &BaseQStyleItemDelegate::callButtonClicked, this,
            &OvHomeWidget_Meeting::onItemDoubleClicked);
    connect(m_delegate, &BaseQStyleItemDelegate::useHandCusor, this,
            [this](bool hand) { m_callRecords->setCursor(hand ? Qt::PointingHandCursor : Qt::ArrowCursor); });

    m_clock = [] { return QDateTime::currentDateTime(); };
    // The button belongs to no layout. It is a direct child of the page, created after trueWidget
    // so that it stacks above the columns, and placeAllMeetingsButton() positions it by hand.
    m_allMeetings = new OvLeftCircualButton(this);
    m_allMeetings->setObjectName(QStringLiteral("btn_allMeeting"));
    m_allMeetings->setFocusPolicy(Qt::TabFocus);
    m_allMeetings->setCursor(Qt::PointingHandCursor);
    auto *shadow = new QGraphicsDropShadowEffect(m_allMeetings);
    shadow->setOffset(0, 0);
    shadow->setColor(QColor(QStringLiteral("#26000000")));
    shadow->setBlurRadius(12);
    m_allMeetings->setGraphicsEffect(shadow);
    m_allMeetings->show();
    connect(m_allMeetings, &QPushButton::clicked, this, &OvHomeWidget_Meeting::cancelRedPoint);
    // The page starts in its state without meetings, so if the timer reveals the column before the
    // first schedule result, it shows the plain history.
    showNoSchedule();
    m_row1.widget->installEventFilter(this);
    m_row2.widget->installEventFilter(this);
    // A red point set or cleared before this fires is not lost: setAllMeetingRedPoint() and
    // cancelRedPoint() write the cache too, and readRedPoint() reads that value back. The timers
    // take the page as context, so they do not run once it is destroyed.
    QTimer::singleShot(1000, this, &OvHomeWidget_Meeting::readRedPoint);
    QTimer::singleShot(firstLayoutWaitMs, this, &OvHomeWidget_Meeting::revealContent);
    QTimer::singleShot(2000, this, [this] {
        connect(m_row1.more, &QPushButton::pressed, this, [this] { popScheduleMenu(1); });
        connect(m_row2.more, &QPushButton::pressed, this, [this] { popScheduleMenu(2); });
    });
    retranslateUi();
    // Only the service switch is asked for; its value arrives in onCloudConfigChanged(). The
    // destructor must withdraw this registration.
    OvCloudConfigPresenter::instance()->registerInterface(this, {QString::fromLatin1(serviceSwitchKey)},
                                                          this);
}

OvHomeWidget_Meeting::~OvHomeWidget_Meeting()
{
    // The presenter outlives the page, so the registration is withdrawn before the page is gone
    // and could still be called.
    OvCloudConfigPresenter::instance()->unregisterInterface(this);
    if (m_expiryTimer)
        m_expiryTimer->stop();
    // The row menus are not children of the page, so Qt's parent ownership does not delete them. A
    // row whose menu was never opened has none.
    for (ScheduleRow *row : {&m_row1, &m_row2}) {
        if (row->menu)
            row->menu->deleteLater();
    }
}

QWidget *OvHomeWidget_Meeting::buildScheduleArea(QWidget *parent)
{
    auto *area = new QWidget(parent);
    area->setObjectName(QStringLiteral("widget_scheduleArea"));
    auto *column = new QVBoxLayout(area);
    column->setSpacing(0);
    column->setContentsMargins(0, 0, 0, 0);
    auto *title = new QWidget(area);
    title->setObjectName(QStringLiteral("widget_title"));
    title->setMaximumHeight(55);
    auto *titleLayout = new QHBoxLayout(title);
    titleLayout->setSpacing(0);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    m_labelParticipated = meetingHeading(title, "label_participated");
    titleLayout->addWidget(m_labelParticipated);
    titleLayout->addStretch(1);
    column->addWidget(title);
    auto *info = new QWidget(area);
    info->setObjectName(QStringLiteral("widget_scheduleInfo"));
    auto *verticalLayout_12 = new QVBoxLayout(info);
    verticalLayout_12->setSpacing(0);
    verticalLayout_12->setContentsMargins(0, 0, 20, 0);
    m_row1 = buildScheduleRow(info, 1);
    m_row2 = buildScheduleRow(info, 2);
    verticalLayout_12->addWidget(m_row1.widget);
    verticalLayout_12->addWidget(m_row2.widget);
    column->addWidget(info);
    return area;
}

// Builds one row and returns its widget pointers by value; the widgets themselves belong to
// parent. Rows count from 1, and the number ends up in the object names, so row 2 becomes
// "widget_schedule_2". setRowHovered() uses that name as a style sheet selector.
OvHomeWidget_Meeting::ScheduleRow OvHomeWidget_Meeting::buildScheduleRow(QWidget *parent, int row)
{
    ScheduleRow r;
    const QString n = QString::number(row);
    r.widget = new QWidget(parent);
    r.widget->setObjectName(QStringLiteral("widget_schedule_") + n);
    r.widget->setAttribute(Qt::WA_StyledBackground);
    auto *line = new QHBoxLayout(r.widget);
    line->setContentsMargins(12, 0, 16, 0);
    r.avatar = new SvgLabel(r.widget);
    r.avatar->setObjectName(QStringLiteral("label_avater_") + n);
    r.avatar->setFixedSize(40, 40);
    r.avatar->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *texts = new QWidget(r.widget);
    texts->setStyleSheet(QStringLiteral("background: transparent;"));
    auto *textColumn = new QVBoxLayout(texts);
    r.name = new QLabel(texts);
    r.name->setObjectName(QStringLiteral("label_confname_") + n);
    // The title is data from outside the page. As plain text, a title such as "<b>Plan</b>" is
    // shown letter by letter and not rendered as markup.
    r.name->setTextFormat(Qt::PlainText);
    r.during = new QLabel(texts);
    r.during->setObjectName(QStringLiteral("label_confduring_") + n);
    textColumn->addWidget(r.name);
    textColumn->addWidget(r.during);
    r.enter = new QPushButton(r.widget);
    r.enter->setObjectName(QStringLiteral("button_enter_") + n);
    r.enter->setFixedSize(56, 24);
    r.more = new ImageButton(r.widget);
    r.more->setObjectName(QStringLiteral("button_more_") + n);
    r.more->setFixedSize(24, 24);
    r.more->setIconSize(QSize(24, 24));
    r.more->setAccessibleName(tr("会议详情"));
    line->addWidget(r.avatar);
    line->addWidget(texts);
    line->addStretch(1);
    line->addWidget(r.enter);
    line->addWidget(r.more);
    r.enter->setCursor(Qt::PointingHandCursor);
    // Captures the row number and not r, which is a local that is copied into m_row1 or m_row2 on
    // return. joinRow() looks the row up at the click and so uses the entry it holds by then.
    connect(r.enter, &QPushButton::clicked, this, [this, row] { joinRow(row); });
    return r;
}

QWidget *OvHomeWidget_Meeting::buildHistoryArea(QWidget *parent)
{
    m_history = new QWidget(parent);
    m_history->setObjectName(QStringLiteral("widget_history"));
    auto *verticalLayout_11 = new QVBoxLayout(m_history);
    verticalLayout_11->setContentsMargins(0, 0, 8, 0);
    m_widget8 = new QWidget(m_history);
    m_widget8->setObjectName(QStringLiteral("widget_8"));
    auto *historyLayout = new QHBoxLayout(m_widget8);
    historyLayout->setSpacing(0);
    historyLayout->setContentsMargins(0, 20, 0, 20);
    m_labelHistory = meetingHeading(m_widget8, "label_history");
    historyLayout->addWidget(m_labelHistory);
    historyLayout->addStretch(1);
    verticalLayout_11->addWidget(m_widget8);
    // The layout owns the spacer. The pointer is kept so that the gap can be closed and reopened
    // as the heading above it hides and shows.
    m_historySpacer = new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout_11->addItem(m_historySpacer);
    m_callRecords = new QTreeView(m_history);
    m_callRecords->setObjectName(QStringLiteral("tvw_cdr"));
    m_callRecords->setFrameShape(QFrame::NoFrame);
    m_callRecords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_callRecords->setSelectionMode(QAbstractItemView::NoSelection);
    m_callRecords->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_callRecords->setRootIsDecorated(false);
    m_callRecords->header()->setVisible(false);
    m_callRecords->header()->setMinimumSectionSize(100);
    m_callRecords->header()->setDefaultSectionSize(100);
    verticalLayout_11->addWidget(m_callRecords, 1);
    return m_history;
}

// Sets just the texts that do not depend on the schedule. The headings change with it and are set
// in showNoSchedule() and setScheduleRowVisible(), which is why changeEvent() also replays the
// schedule list.
void OvHomeWidget_Meeting::retranslateUi()
{
    m_row1.enter->setText(tr("入会"));
    m_row2.enter->setText(tr("入会"));
    m_allMeetings->setText(tr("全部会议"));
}

// With no meetings the history moves up under the top heading, which therefore takes the "recent
// calls" text, while the history's own heading is hidden and its gap shrinks to zero. The stored
// list and the entries in the rows are left alone.
void OvHomeWidget_Meeting::showNoSchedule()
{
    m_row1.widget->hide();
    m_row2.widget->hide();
    m_labelParticipated->setText(tr("最近通话"));
    m_widget8->hide();
    m_historySpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // A spacer's new size takes effect only when its layout is invalidated and computed again.
    m_history->layout()->invalidate();
}

// Replaces the system time used by checkScheduleExpired(). The function must not be empty, because
// it is called there without a test.
void OvHomeWidget_Meeting::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

QString OvHomeWidget_Meeting::_getDisplayDuring(qlonglong start, qlonglong end)
{
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(start);
    const QDateTime to = QDateTime::fromMSecsSinceEpoch(end);
    // daysTo() counts changes of the local calendar date, not spans of 24 hours. A meeting from
    // 23:30 to 00:30 gives 1 and ends in "23:30 ~ 00:30+1"; one from 09:00 to 10:00 gives 0 and
    // gets no mark.
    const QString pattern = from.daysTo(to) > 0 ? QStringLiteral("%1 ~ %2+1") : QStringLiteral("%1 ~ %2");
    return pattern.arg(from.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                       to.toString(QStringLiteral("HH:mm")));
}

// Takes a new schedule list, keeps it whole and shows its first two entries in the order given;
// nothing is sorted here. Five entries fill two rows, one entry fills row 1, and an empty list
// leads to showNoSchedule().
void OvHomeWidget_Meeting::onScheduleMeeting(const QList<OvHomeScheduleEntry> &result)
{
    // changeEvent() passes m_scheduleList itself, so result may refer to this very member;
    // assigning it to itself leaves the list intact.
    m_scheduleList = result;
    // Created once, on the first result, and left running; later results share the timer, so there
    // is never a second connection to checkScheduleExpired().
    if (!m_expiryTimer) {
        m_expiryTimer = new QTimer(this);
        connect(m_expiryTimer, &QTimer::timeout, this, &OvHomeWidget_Meeting::checkScheduleExpired);
        m_expiryTimer->start(scheduleExpiryMs);
    }
    const int n = qMin(result.size(), 2);
    if (n == 0)
        showNoSchedule();
    for (int i = 0; i < n; ++i) {
        const OvHomeScheduleEntry &entry = result.at(i);
        if (entry.title.isEmpty()) {
            showNoSchedule();
            continue;
        }
        ScheduleRow &row = scheduleRow(i + 1);
        // The entry has to be stored before the texts are set, because displayConfName() reads the
        // title from the row and not from result.
        row.entry = entry;
        row.name->setText(displayConfName(i + 1));
        row.during->setText(_getDisplayDuring(entry.startTime, entry.endTime));
        setScheduleRowVisible(i + 1, true);
        // Row 2 may still be showing a meeting from an earlier, longer list.
        if (i == 0 && n == 1)
            m_row2.widget->hide();
    }
    revealContent();
}

// Reached from the one-second timer and from each schedule result. Whichever comes first shows the
// column; a later call finds it visible and leaves it so.
void OvHomeWidget_Meeting::revealContent()
{
    m_rightContent->show();
    // Its inner layouts settle on posted requests: settled now, before a paint can show them half done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// Shows or hides one row. Row 1 also governs the headings: when it is visible, the top heading
// announces the upcoming meetings and the history gets its own heading and gap back; when hidden,
// both are folded away as in showNoSchedule().
void OvHomeWidget_Meeting::setScheduleRowVisible(int row, bool visible)
{
    ScheduleRow &r = scheduleRow(row);
    r.widget->setVisible(visible);
    if (visible) {
        r.avatar->setIcon(QString::fromLatin1(MeetingEntryResources::scheduleIcon), true);
        // A row is shown in its resting look; its two buttons appear when the mouse enters and
        // setRowHovered() runs.
        r.enter->hide();
        r.more->hide();
    }
    if (row != 1)
        return;
    if (visible) {
        m_labelParticipated->setText(tr("待参加"));
        m_widget8->show();
        m_labelHistory->setText(tr("最近通话"));
        m_historySpacer->changeSize(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_history->layout()->invalidate();
    } else {
        m_labelParticipated->setText(tr("最近通话"));
        m_widget8->hide();
        m_historySpacer->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Fixed);
        m_history->layout()->invalidate();
    }
}

// Looks at the end of the first entry only. If it ended at 10:00:00 and the clock says 10:00:05,
// left is -5 and a new list is requested; at exactly 10:00:00 it is 0 and nothing happens yet. The
// request repeats on each tick until a list arrives that is empty or whose first meeting has not
// ended.
void OvHomeWidget_Meeting::checkScheduleExpired()
{
    if (m_scheduleList.isEmpty())
        return;
    const qint64 left = m_clock().secsTo(QDateTime::fromMSecsSinceEpoch(m_scheduleList.first().endTime));
    logMessage("UI", 3, "onScheduleMeeting timer running, i=%d", int(left));
    if (left < 0)
        emit sigRequestAllMeetings();
}

// Returns the title to display and, as a side effect, sets the width of the row's label, so the
// result is meant for that label. In a maximised window the title is given whole; otherwise the
// label is fixed at 350 pixels and a longer title is cut with an ellipsis at its end.
QString OvHomeWidget_Meeting::displayConfName(int row) const
{
    const ScheduleRow &r = scheduleRow(row);
    if (m_maximized) {
        // setFixedWidth() below sets both the minimum and the maximum width, so both limits must
        // be lifted here or the label would stay at 350 pixels after maximising.
        r.name->setMinimumSize(0, 0);
        r.name->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return r.entry.title;
    }
    r.name->setFixedWidth(meetingTitleWidth);
    return r.name->fontMetrics().elidedText(r.entry.title, Qt::ElideRight, meetingTitleWidth);
}

OvPopMenu *OvHomeWidget_Meeting::scheduleMenu(int row) const
{
    return scheduleRow(row).menu;
}

void OvHomeWidget_Meeting::joinRow(int row)
{
    const ScheduleRow &r = scheduleRow(row);
    if (r.entry.conferenceNumber.isEmpty()) {
        logMessage("UI", 2, "%s row %d has no number", "OvHomeWidget_Meeting::joinRow", row);
        return;
    }
    // A scheduled meeting is joined by its number and schedule id, with the last argument empty.
    // onItemDoubleClicked() does the reverse: no id, but the display name.
    emit sigMeetingStart(r.entry.conferenceNumber, r.entry.scheduleId, QString());
}

// Switches a row between its resting look and its hovered one with the join and detail buttons.
// Besides eventFilter(), onScheduleMenuHidden() calls it for a leave that was held back while the
// menu was open.
void OvHomeWidget_Meeting::setRowHovered(int row, bool hovered)
{
    ScheduleRow &r = scheduleRow(row);
    if (!hovered) {
        r.enter->hide();
        r.more->hide();
        r.avatar->setIcon(QString::fromLatin1(MeetingEntryResources::scheduleIcon), true);
        r.widget->setStyleSheet(QStringLiteral("background-color: #FFFFFF;"));
        return;
    }
    OvThemeConfig *theme = OvThemeConfig::instance();
    // The title is worked out afresh because m_maximized may have changed since it was last set.
    r.name->setText(displayConfName(row));
    r.enter->show();
    r.more->show();
    r.avatar->setIcon(QString::fromLatin1(MeetingEntryResources::scheduleHoverIcon), true);
    // The id selector, for row 1 "QWidget#widget_schedule_1", limits the rounded grey to the row
    // itself; a declaration without a selector would reach its child widgets as well.
    r.widget->setStyleSheet(
        QStringLiteral("QWidget#%1{background-color: rgba(20, 30, 49, 0.08);  border-radius: 8px;}")
            .arg(r.widget->objectName()));
    r.enter->setStyleSheet(
        QStringLiteral("QPushButton{background-color:%1; border-radius:4px; font-size:12px; "
                       "color:#FFFFFF;} QPushButton:hover{background-color:%2;} "
                       "QPushButton:pressed{background-color:%3;}")
            .arg(theme->colorName(QStringLiteral("B1")), theme->colorName(QStringLiteral("B2")),
                 theme->colorName(QStringLiteral("B3"))));
    r.more->setIcon(QString::fromLatin1(MeetingEntryResources::morePointsNormal));
    r.more->setHoverIcon(QString::fromLatin1(MeetingEntryResources::morePointsHover));
    r.more->setStyleSheet(QStringLiteral("border:none; background-color: rgba(255, 255, 255, 0.1);"));
}

// Watches the two schedule rows and the history block for the mouse entering and leaving. Events
// are passed on to the base class and not consumed, so the widgets still handle them.
bool OvHomeWidget_Meeting::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::Enter || type == QEvent::Leave) {
        for (int row = 1; row <= 2; ++row) {
            if (watched != scheduleRow(row).widget)
                continue;
            if (type == QEvent::Enter)
                setRowHovered(row, true);
            else if (!scheduleRow(row).menuOpen)
                setRowHovered(row, false);
        }
        if (watched == m_history) {
            const bool inside = type == QEvent::Enter;
            const Qt::ScrollBarPolicy policy = inside ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
            m_callRecords->setVerticalScrollBarPolicy(policy);
            m_callRecords->setHorizontalScrollBarPolicy(policy);
            // The bar appears only for a list longer than the view; a short one keeps its rows where they
            // are.
            const QScrollBar *bar = m_callRecords->verticalScrollBar();
            m_delegate->setScrollBarShown(inside && bar->maximum() > bar->minimum());
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OvHomeWidget_Meeting::popScheduleMenu(int row)
{
    ScheduleRow &r = scheduleRow(row);
    r.more->setIcon(QString::fromLatin1(MeetingEntryResources::morePointsClick));
    r.more->setHoverIcon(QString::fromLatin1(MeetingEntryResources::morePointsClick));
    // Set before the popup appears, so that a leave event caused by the menu opening already finds
    // it true in eventFilter().
    r.menuOpen = true;
    if (r.menu) {
        // The old menu's hiding must not end the new one's open state.
        r.menu->disconnect(this);
        r.menu->closeMenu();
        r.menu->deleteLater();
    }
    OvPopMenuItem details;
    details.type = 1;
    details.text = tr("会议详情");
    r.menu = new OvPopMenu(nullptr, {details}, {84}, 28);
    // The handlers capture the row number and look the row up when they run, so they act on the
    // entry and widgets it has at that time.
    connect(r.menu, &OvPopMenu::sigVisibleChanged, this, [this, row](bool visible) {
        if (visible)
            return;
        ScheduleRow &target = scheduleRow(row);
        target.more->setIcon(QString::fromLatin1(MeetingEntryResources::morePointsNormal));
        target.more->setHoverIcon(QString::fromLatin1(MeetingEntryResources::morePointsHover));
    });
    connect(r.menu, &OvPopMenu::buttonState, this, [this, row](const QString &text) {
        ScheduleRow &target = scheduleRow(row);
        if (target.menu)
            target.menu->hideMenu();
        // The item is recognised by its translated text, so this string must stay the same as
        // details.text above; a further item would need a comparison of its own.
        if (text == tr("会议详情"))
            emit onClickScheduleDetail(target.entry.scheduleId);
    });
    connect(r.menu, &OvPopMenu::menuAboutToHide, this, [this, row] { onScheduleMenuHidden(row); });
    // The menu is placed in screen coordinates, just below the join button. That button is 24
    // pixels high, so the point is 3 to the right of its left edge and 28 below its top.
    r.menu->popup(r.enter->mapToGlobal(QPoint(3, r.enter->height() + 4)));
}

// Settles the hover state that eventFilter() left open. If the mouse is off the row, the leave it
// ignored is carried out now; if it is still over the row, the look stays and the next leave ends
// it, since menuOpen is false again.
void OvHomeWidget_Meeting::onScheduleMenuHidden(int row)
{
    ScheduleRow &r = scheduleRow(row);
    r.menuOpen = false;
    const QRect global(r.widget->mapToGlobal(QPoint(0, 0)), r.widget->size());
    if (!global.contains(QCursor::pos()))
        setRowHovered(row, false);
}

void OvHomeWidget_Meeting::readRedPoint()
{
    // Without a stored value the point counts as not set.
    m_redPoint = OvCache::instance()->getBool(cacheKeyScheduleMeetingRedPoint(), false);
    logMessage("UI", 3, "(redPoint) %s _allMeetingRedPointShow : %d", "OvHomeWidget_Meeting::readRedPoint",
               int(m_redPoint));
    m_allMeetings->setRedPoint(m_redPoint);
    placeAllMeetingsButton();
}

// This is the click handler of the all-meetings button: it clears the point on the button and in
// the cache, then reports the click so that the owner can open the list.
void OvHomeWidget_Meeting::cancelRedPoint()
{
    logMessage("UI", 2, "(redPoint) %s cancel", "OvHomeWidget_Meeting::cancelRedPoint");
    m_redPoint = false;
    m_allMeetings->setRedPoint(false);
    OvCache::instance()->set(false, cacheKeyScheduleMeetingRedPoint());
    emit onClicktype(OvHomeWidgetMeeting_AllMeetings);
}

void OvHomeWidget_Meeting::placeAllMeetingsButton()
{
    // Clear of the window's edge by the schedule rows' own right margin, so its round end and shadow show.
    m_allMeetings->move(width() - m_allMeetings->width() - allMeetingsEdgeMargin, 20);
}

void OvHomeWidget_Meeting::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeAllMeetingsButton();
}

void OvHomeWidget_Meeting::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAllMeetingsButton();
    // The titles are recomputed 50 ms later with the value m_maximized has by then, so a
    // setToMax() call that comes just after the resize still counts.
    QTimer::singleShot(50, this, [this] {
        m_row1.name->setText(displayConfName(1));
        m_row2.name->setText(displayConfName(2));
    });
}

void OvHomeWidget_Meeting::setLeftMenuItems(const QList<OvHomeMeetingLeftMenuItemInfo> &items)
{
    m_leftMenu->setMenuItems(items);
}

// Records the state without touching the titles; they follow the next time displayConfName() runs,
// after a resize, on hover or with a new schedule.
void OvHomeWidget_Meeting::setToMax(bool isToMax)
{
    m_maximized = isToMax;
}

// The point is also stored, so readRedPoint() brings it back when the page is next built. As it
// stands for a change in the meetings, a new list is requested at once.
void OvHomeWidget_Meeting::setAllMeetingRedPoint()
{
    m_redPoint = true;
    m_allMeetings->setRedPoint(true);
    OvCache::instance()->set(true, cacheKeyScheduleMeetingRedPoint());
    logMessage("UI", 2, "(redPoint) %s set", "OvHomeWidget_Meeting::setAllMeetingRedPoint");
    emit sigRequestAllMeetings();
}

// Stores the number without redrawing the history; the own room's place at the top is decided in
// the next rebuildCallRecords().
void OvHomeWidget_Meeting::setPersonalRoomNumber(const QString &number)
{
    m_roomNumber = number;
}

void OvHomeWidget_Meeting::onCallHistoryCallback(const QList<OvCallRecord> &records)
{
    // The unfiltered records are kept, including those addCallRecord() leaves out, so that a later
    // change of the service switch can rebuild the list without asking the engine.
    m_callHistory = records;
    rebuildCallRecords();
}

// Fills the model from the stored history, with the user's own room as a single row at the top.
// For the records A, R, B, R, where R is the own room, the model goes from A to R A, then R A B;
// the second R removes the first and takes its place on top. Other numbers keep their order and
// may repeat. Without a known room number nothing is moved.
void OvHomeWidget_Meeting::rebuildCallRecords()
{
    m_model->clear();
    m_proxy->setFilterFixedString(QString());
    for (const OvCallRecord &record : qAsConst(m_callHistory)) {
        OvAvatarCache::instance()->cacheFromAvatarURL(record.picture);
        if (!m_roomNumber.isEmpty() && record.number == m_roomNumber) {
            removeCallRecord(record.number);
            addCallRecord(true, record);
        } else {
            addCallRecord(false, record);
        }
    }
}

bool OvHomeWidget_Meeting::isServiceNumberHidden(const QString &number) const
{
    return !m_showService && number == defaultServiceCallNumber();
}

void OvHomeWidget_Meeting::addCallRecord(bool top, const OvCallRecord &record)
{
    if (isServiceNumberHidden(record.number))
        return;
    auto *item = new QStandardItem(record.displayName + record.number);
    // The whole record travels with the item in this role; removeCallRecord() and
    // onItemDoubleClicked() read it back from there, so the three must agree on it.
    item->setData(QVariant::fromValue(record), Qt::UserRole + 1);
    // The delegate draws the row; screen readers read what it shows: name, number and, but for the own
    // room, when the call was.
    QStringList spoken{record.displayName, record.number};
    if (!record.isOwnRoom)
        spoken << record.timeText;
    item->setData(spoken.join(QLatin1Char(' ')), Qt::AccessibleTextRole);
    if (top)
        m_model->insertRow(0, item);
    else
        m_model->appendRow(item);
}

// Removes the first row with this number and stops. One is enough, because rebuildCallRecords()
// calls it before each insertion of the own room, and returning at once avoids going on with row
// numbers that have shifted.
void OvHomeWidget_Meeting::removeCallRecord(const QString &number)
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (m_model->item(row)->data(Qt::UserRole + 1).value<OvCallRecord>().number == number) {
            m_model->removeRow(row);
            return;
        }
    }
}

// Runs when the delegate reports its call button. An index without a record yields a default
// OvCallRecord, whose empty number ends the call here.
void OvHomeWidget_Meeting::onItemDoubleClicked(const QModelIndex &index)
{
    const OvCallRecord record = index.data(Qt::UserRole + 1).value<OvCallRecord>();
    if (record.number.isEmpty()) {
        logMessage("UI", 2, "%s row without a number", "OvHomeWidget_Meeting::onItemDoubleClicked");
        return;
    }
    // Written before the signal, because directly connected slots run inside the emit and would
    // otherwise still find the old value.
    OvCache::instance()->set(false, cacheKeyUseMicCameraMuteDefault());
    emit sigMeetingStart(record.number, QString(), record.displayName);
}

void OvHomeWidget_Meeting::onCloudConfigChanged(QMap<QString, QString> config)
{
    // A configuration without this key says nothing about the switch, so the present setting and
    // list stay.
    if (!config.contains(QString::fromLatin1(serviceSwitchKey)))
        return;
    // The comparison is exact: "true" shows the service number, while "True", "1" or an empty
    // value hide it.
    m_showService = config.value(QString::fromLatin1(serviceSwitchKey)) == QLatin1String("true");
    // The switch may show the service number again, so the list is rebuilt from the last history.
    if (!m_callHistory.isEmpty())
        rebuildCallRecords();
    else
        emit sigRequestCallHistory();
}

// Cuts the link at "?mt=" and drops everything from there on: "abc?mt=1" is found at 3 and becomes
// "abc". A link without that text, such as "abc?x=1", gives -1 and is returned whole.
QString OvHomeWidget_Meeting::invitationLink(const QString &link)
{
    const int cut = link.indexOf(QLatin1String("?mt="));
    return cut < 0 ? link : link.left(cut);
}

// Takes the room link, whether or not the user asked for a copy. The link is stored in both cases,
// but the clipboard and the toasts are touched only while a copy is pending.
void OvHomeWidget_Meeting::onMeetingRoomInfoForInstant(const QString &link)
{
    m_invitationLink = invitationLink(link);
    if (!m_invitationCopyPending)
        return;
    // Cleared before the result is handled, so one request leads to one copy; a further answer
    // just updates the stored link.
    m_invitationCopyPending = false;
    if (m_invitationTimer)
        m_invitationTimer->stop();
    if (m_invitationLink.isEmpty()) {
        logMessage("UI", 2, "%s empty link, nothing copied",
                   "OvHomeWidget_Meeting::onMeetingRoomInfoForInstant");
        OvToast::instance()->showToast(this, tr("邀请信息获取失败，请稍后重试"));
        return;
    }
    QGuiApplication::clipboard()->setText(m_invitationLink);
    OvToast::instance()->showToast(this, tr("邀请信息已复制到剪贴板中"));
}

// Starts a copy that is finished by onMeetingRoomInfoForInstant() or given up by
// invitationCopyTimedOut(). Asking again while one is pending restarts the ten seconds and still
// ends in one copy. The flag and the timer are set before the signal, as the answer may come while
// it is being emitted.
void OvHomeWidget_Meeting::requestInvitationCopy()
{
    m_invitationCopyPending = true;
    if (!m_invitationTimer) {
        m_invitationTimer = new QTimer(this);
        m_invitationTimer->setSingleShot(true);
        m_invitationTimer->setInterval(invitationAnswerMs);
        connect(m_invitationTimer, &QTimer::timeout, this, &OvHomeWidget_Meeting::invitationCopyTimedOut);
    }
    m_invitationTimer->start();
    emit onClicktype(OvHomeWidgetMeeting_CopyInvitation);
}

void OvHomeWidget_Meeting::invitationCopyTimedOut()
{
    if (!m_invitationCopyPending)
        return;
    // After this a late answer no longer overwrites the clipboard, which the user may have filled
    // with something else by then.
    m_invitationCopyPending = false;
    logMessage("UI", 2, "%s no answer", "OvHomeWidget_Meeting::invitationCopyTimedOut");
    OvToast::instance()->showToast(this, tr("邀请信息获取失败，请稍后重试"));
}

void OvHomeWidget_Meeting::copyRoomNumber()
{
    if (m_roomNumber.isEmpty()) {
        logMessage("UI", 2, "%s no room number yet, nothing copied", "OvHomeWidget_Meeting::copyRoomNumber");
        return;
    }
    QGuiApplication::clipboard()->setText(m_roomNumber);
    OvToast::instance()->showToast(this, tr("会议号已复制到剪贴板中"));
}

// Translates a menu entry into the click type the page reports. The result is an int so that -1
// can stand for an entry with no click type; the training entry is among these, as its link is
// opened by _handleLeftMenuItemClick() before this is asked.
int OvHomeWidget_Meeting::clickTypeForEntry(int entryType)
{
    switch (entryType) {
    case OvHomeMeetingLeftTypeJoin:
        return OvHomeWidgetMeeting_JoinMeeting;
    case OvHomeMeetingLeftTypeQuick:
        return OvHomeWidgetMeeting_QuickMeeting;
    case OvHomeMeetingLeftTypeSchedule:
        return OvHomeWidgetMeeting_ScheduleMeeting;
    case OvHomeMeetingLeftTypeShareScreen:
        return OvHomeWidgetMeeting_ShareScreen;
    case OvHomeMeetingLeftTypeHost:
        return OvHomeWidgetMeeting_HostMeeting;
    case OvHomeMeetingLeftTypeLive:
        return OvHomeWidgetMeeting_Live;
    default:
        return -1;
    }
}

// The same translation for the items of the menu's pop-up, again with -1 for no match. Copying the
// room number is not listed, because the page does that itself and reports no click.
int OvHomeWidget_Meeting::clickTypeForPopItem(int popItemType)
{
    switch (popItemType) {
    case 1:
        return OvHomeWidgetMeeting_CopyInvitation;
    case OvLeftMenuPopMenuRoomSettings:
        return OvHomeWidgetMeeting_RoomSettings;
    case OvLeftMenuPopMenuTemplates:
        return OvHomeWidgetMeeting_MeetingTemplates;
    default:
        return -1;
    }
}

void OvHomeWidget_Meeting::_handleLeftMenuItemClick(OvHomeMeetingLeftType type)
{
    if (type == OvHomeMeetingLeftTypeTraining) {
        // QUrl turns the scheme into lower case, so "HTTPS" passes the test below too. An entry
        // with an empty link has an empty scheme and ends in the log line.
        const QUrl link(m_leftMenu->findMenuItem(type).linkUrl);
        // Only web addresses go to the system browser.
        if (link.scheme() == QLatin1String("https") || link.scheme() == QLatin1String("http"))
            QDesktopServices::openUrl(link);
        else
            logMessage("UI", 2, "%s training link refused", "OvHomeWidget_Meeting::_handleLeftMenuItemClick");
        return;
    }
    const int click = clickTypeForEntry(type);
    if (click < 0) {
        logMessage("UI", 2, "%s unknown entry %d", "OvHomeWidget_Meeting::_handleLeftMenuItemClick",
                   int(type));
        return;
    }
    emit onClicktype(OvHomeWidgetMeeting_ClickType(click));
}

void OvHomeWidget_Meeting::_handleLeftMenuPopItemClick(OvLeftMenuPopMenuType type)
{
    if (type == OvLeftMenuPopMenuCopyNumber) {
        copyRoomNumber();
        return;
    }
    const int click = clickTypeForPopItem(type);
    // This item must not fall through to the emit below: requestInvitationCopy() sends the same
    // click type itself, but first marks the copy as pending, without which the answer would be
    // stored and not copied.
    if (click == OvHomeWidgetMeeting_CopyInvitation) {
        requestInvitationCopy();
        return;
    }
    if (click < 0) {
        logMessage("UI", 2, "%s unknown item %d", "OvHomeWidget_Meeting::_handleLeftMenuPopItemClick",
                   int(type));
        return;
    }
    emit onClicktype(OvHomeWidgetMeeting_ClickType(click));
}

void OvHomeWidget_Meeting::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    retranslateUi();
    // Replaying the stored list sets the headings and rows again in the new language; an empty
    // list does so through showNoSchedule(). The owner is told last, when the page's own texts are
    // already changed.
    onScheduleMeeting(m_scheduleList);
    emit languageChanged();
}

#include "ovhomewidget_meeting.h"

#include "ovhomemeetingleftmenu.h"

#include <cachekeys.h>
#include <guithread.h>
#include <logging.h>
#include <ovcache.h>
#include <ovpushbutton.h>
#include <ovtoast.h>

#include <QClipboard>
#include <QDesktopServices>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

OvHomeWidget_Meeting::OvHomeWidget_Meeting(QWidget *parent, OvHomeWidgetMeetingHandler *handler)
    : QWidget(parent)
    , m_handler(handler)
    , m_leftMenu(new OvHomeMeetingLeftMenu)
{
    qRegisterMetaType<OvHomeWidgetMeeting_ClickType>("OvHomeWidgetMeeting_ClickType");
    setObjectName(QStringLiteral("OvHomeWidget_Meeting"));
    auto *layout = new QHBoxLayout(this);
    auto *widget_left = new QWidget(this);
    widget_left->setObjectName(QStringLiteral("widget_left"));
    auto *leftLayout = new QHBoxLayout(widget_left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    m_leftMenu->setFixedSize(345, 512);
    leftLayout->addWidget(m_leftMenu);
    layout->addWidget(widget_left, 0, Qt::AlignVCenter);
    layout->addWidget(buildScheduleArea(), 1);
    m_clock = [] { return QDateTime::currentDateTime(); };
    m_allMeetings = new OvLeftCircualButton(this);
    m_allMeetings->setObjectName(QStringLiteral("btn_allMeeting"));
    m_allMeetings->setFocusPolicy(Qt::TabFocus);
    m_allMeetings->setText(tr("全部会议"));
    m_allMeetings->setCursor(Qt::PointingHandCursor);
    m_allMeetings->show();
    connect(m_allMeetings, &QPushButton::clicked, this, &OvHomeWidget_Meeting::cancelRedPoint);
    QTimer::singleShot(1000, this, &OvHomeWidget_Meeting::readRedPoint);
    m_leftMenu->setMenuItems({});
    m_leftMenu->setRoomNumberSource([this] { return m_roomNumber; });
    connect(m_leftMenu, &OvHomeMeetingLeftMenu::sigMenuItemClick, this,
            &OvHomeWidget_Meeting::_handleLeftMenuItemClick);
    connect(m_leftMenu, &OvHomeMeetingLeftMenu::sigMenuPopItemClick, this,
            &OvHomeWidget_Meeting::_handleLeftMenuPopItemClick);
}

namespace {
constexpr int meetingTitleWidth = 350;
constexpr int scheduleExpiryMs = 10000;
const char *const scheduleIcon = ":/res/newhome/newhome_schedulemeeting.svg";
} // namespace

QWidget *OvHomeWidget_Meeting::buildScheduleArea()
{
    auto *area = new QWidget(this);
    area->setObjectName(QStringLiteral("widget_right"));
    auto *column = new QVBoxLayout(area);
    m_labelParticipated = new QLabel(area);
    m_labelParticipated->setObjectName(QStringLiteral("label_participated"));
    column->addWidget(m_labelParticipated);
    m_row1 = buildScheduleRow(1);
    m_row2 = buildScheduleRow(2);
    column->addWidget(m_row1.widget);
    column->addWidget(m_row2.widget);
    m_widget8 = new QWidget(area);
    m_widget8->setObjectName(QStringLiteral("widget_8"));
    auto *historyLayout = new QHBoxLayout(m_widget8);
    historyLayout->setContentsMargins(0, 0, 0, 0);
    m_labelHistory = new QLabel(m_widget8);
    m_labelHistory->setObjectName(QStringLiteral("label_history"));
    historyLayout->addWidget(m_labelHistory);
    column->addWidget(m_widget8);
    column->addStretch(1);
    showNoSchedule();
    return area;
}

OvHomeWidget_Meeting::ScheduleRow OvHomeWidget_Meeting::buildScheduleRow(int row)
{
    ScheduleRow r;
    const QString n = QString::number(row);
    r.widget = new QWidget(this);
    r.widget->setObjectName(QStringLiteral("widget_schedule_") + n);
    auto *line = new QHBoxLayout(r.widget);
    r.avatar = new QLabel(r.widget);
    r.avatar->setObjectName(QStringLiteral("label_avater_") + n);
    auto *texts = new QVBoxLayout;
    r.name = new QLabel(r.widget);
    r.name->setObjectName(QStringLiteral("label_confname_") + n);
    r.during = new QLabel(r.widget);
    r.during->setObjectName(QStringLiteral("label_confduring_") + n);
    texts->addWidget(r.name);
    texts->addWidget(r.during);
    r.enter = new QPushButton(tr("进入"), r.widget);
    r.enter->setObjectName(QStringLiteral("button_enter_") + n);
    r.enter->setCursor(Qt::PointingHandCursor);
    r.more = new QPushButton(r.widget);
    r.more->setObjectName(QStringLiteral("button_more_") + n);
    line->addWidget(r.avatar);
    line->addLayout(texts, 1);
    line->addWidget(r.enter);
    line->addWidget(r.more);
    connect(r.enter, &QPushButton::clicked, this, [this, row] { joinRow(row); });
    r.widget->hide();
    return r;
}

void OvHomeWidget_Meeting::showNoSchedule()
{
    m_row1.widget->hide();
    m_row2.widget->hide();
    m_labelParticipated->setText(tr("最近通话"));
    m_widget8->hide();
}

void OvHomeWidget_Meeting::setClock(std::function<QDateTime()> clock)
{
    m_clock = std::move(clock);
}

QString OvHomeWidget_Meeting::_getDisplayDuring(qlonglong start, qlonglong end)
{
    const QDateTime from = QDateTime::fromMSecsSinceEpoch(start);
    const QDateTime to = QDateTime::fromMSecsSinceEpoch(end);
    const QString pattern = from.daysTo(to) > 0 ? QStringLiteral("%1 ~ %2+1") : QStringLiteral("%1 ~ %2");
    return pattern.arg(from.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                       to.toString(QStringLiteral("HH:mm")));
}

void OvHomeWidget_Meeting::onScheduleMeeting(const QList<OvHomeScheduleEntry> &result)
{
    mustBeOnGuiThread("OvHomeWidget_Meeting::onScheduleMeeting");
    m_scheduleList = result;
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
        row.entry = entry;
        row.name->setText(displayConfName(i + 1));
        row.during->setText(_getDisplayDuring(entry.startTime, entry.endTime));
        setScheduleRowVisible(i + 1, true);
        if (i == 0 && n == 1)
            m_row2.widget->hide();
    }
}

void OvHomeWidget_Meeting::setScheduleRowVisible(int row, bool visible)
{
    ScheduleRow &r = scheduleRow(row);
    r.widget->setVisible(visible);
    if (visible) {
        r.avatar->setPixmap(QIcon(QLatin1String(scheduleIcon)).pixmap(QSize(40, 40)));
        r.enter->hide();
        r.more->hide();
    }
    if (row != 1)
        return;
    if (visible) {
        m_labelParticipated->setText(tr("待参加"));
        m_widget8->show();
        m_labelHistory->setText(tr("最近通话"));
    } else {
        m_labelParticipated->setText(tr("最近通话"));
        m_widget8->hide();
    }
}

void OvHomeWidget_Meeting::checkScheduleExpired()
{
    if (m_scheduleList.isEmpty())
        return;
    const qint64 left = m_clock().secsTo(QDateTime::fromMSecsSinceEpoch(m_scheduleList.first().endTime));
    logMessage("UI", 3, "onScheduleMeeting timer running, i=%d", int(left));
    if (left < 0)
        emit sigRequestAllMeetings();
}

QString OvHomeWidget_Meeting::displayConfName(int row) const
{
    const ScheduleRow &r = scheduleRow(row);
    if (m_maximized) {
        r.name->setMinimumSize(0, 0);
        r.name->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        return r.entry.title;
    }
    r.name->setFixedWidth(meetingTitleWidth);
    return r.name->fontMetrics().elidedText(r.entry.title, Qt::ElideRight, meetingTitleWidth);
}

void OvHomeWidget_Meeting::joinRow(int row)
{
    const ScheduleRow &r = scheduleRow(row);
    if (r.entry.conferenceNumber.isEmpty()) {
        logMessage("UI", 2, "%s row %d has no number", "OvHomeWidget_Meeting::joinRow", row);
        return;
    }
    emit sigMeetingStart(r.entry.conferenceNumber, r.entry.scheduleId, QString());
}

void OvHomeWidget_Meeting::readRedPoint()
{
    m_redPoint = OvCache::instance()->getBool(cacheKeyScheduleMeetingRedPoint(), false);
    logMessage("UI", 3, "(redPoint) %s _allMeetingRedPointShow : %d", "OvHomeWidget_Meeting::readRedPoint",
               int(m_redPoint));
    m_allMeetings->setRedPoint(m_redPoint);
    placeAllMeetingsButton();
}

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
    m_allMeetings->move(width() - m_allMeetings->width(), 20);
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
    QTimer::singleShot(50, this, [this] {
        m_row1.name->setText(displayConfName(1));
        m_row2.name->setText(displayConfName(2));
    });
}

void OvHomeWidget_Meeting::setLeftMenuItems(const QList<OvHomeMeetingLeftMenuItemInfo> &items)
{
    m_leftMenu->setMenuItems(items);
}

void OvHomeWidget_Meeting::setToMax(bool isToMax)
{
    m_maximized = isToMax;
}

void OvHomeWidget_Meeting::setAllMeetingRedPoint()
{
    m_redPoint = true;
    m_allMeetings->setRedPoint(true);
    OvCache::instance()->set(true, cacheKeyScheduleMeetingRedPoint());
    logMessage("UI", 2, "(redPoint) %s set", "OvHomeWidget_Meeting::setAllMeetingRedPoint");
    emit sigRequestAllMeetings();
}

void OvHomeWidget_Meeting::setPersonalRoomNumber(const QString &number)
{
    m_roomNumber = number;
}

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
        QGuiApplication::clipboard()->setText(m_roomNumber);
        OvToast::instance()->showToast(this, tr("会议号已复制到剪贴板中"), 0, QString(), 0);
        return;
    }
    if (int(type) == 1)
        OvToast::instance()->showToast(this, tr("邀请信息已复制到剪贴板中"), 0, QString(), 0);
    const int click = clickTypeForPopItem(type);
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
    if (event->type() == QEvent::LanguageChange)
        emit languageChanged();
}

/*
 * Keeps the open requests to speak in a map and shows them as rows of a list. Each change goes
 * through updateRequests, which edits the map and then rebuilds the whole list from it, so the
 * rows hold no state of their own. Row widths follow the list's viewport through an event filter.
 * The dialog never shows itself; its owner does that, and also answers the signal for the
 * meeting-control page.
 */
#include "applyrequesetdetaildialog.h"

#include "meetingbarsresources.h"

#include <ovcloudconfigpresenter.h>
#include <ovpushbutton.h>

#include <QDateTime>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kRowWidth = 400;
// The gap also absorbs the difference between kRowWidth and the narrower list: in a 380-pixel row,
// 30 pixels still part name and time.
constexpr int kNameTimeGap = 50;
constexpr QSize kListRowSize(380, 40);

// The button carries no text, so the tool tip doubles as its accessible name. Without a focus
// policy it never takes the keyboard focus from the list.
OvPushButton *titleButton(QWidget *parent, const char *objectName, const QString &toolTip)
{
    auto *button = new OvPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setFixedSize(46, 32);
    button->setIconSize(QSize(46, 32));
    button->setFocusPolicy(Qt::NoFocus);
    button->setToolTip(toolTip);
    button->setAccessibleName(toolTip);
    return button;
}

} // namespace

// Characters outside the Base64 alphabet are skipped, so damaged input gives a garbled or empty
// name rather than an error. "QWxpY2U=" becomes "Alice".
QString decodeRequesterName(const QString &encoded)
{
    return QString::fromUtf8(QByteArray::fromBase64(encoded.toLatin1()));
}

ApplyRequestDetailItem::ApplyRequestDetailItem(QWidget *parent)
    : BaseWidget(parent, false, false)
{
    resize(kRowWidth, 61);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // Names come from other participants: never markup.
    m_name = new QLabel(this);
    m_name->setObjectName(QStringLiteral("lb_name"));
    m_name->setTextFormat(Qt::PlainText);
    m_name->setStyleSheet(QStringLiteral("font-size: 14px;color: #CC393946;"));
    m_time = new QLabel(this);
    m_time->setObjectName(QStringLiteral("lb_time"));
    m_time->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_time->setStyleSheet(QStringLiteral("font-size: 14px;color: #80393946;"));
    row->addWidget(m_name);
    row->addWidget(m_time);
    setStyleSheet(QStringLiteral("background-color: white;"));
}

void ApplyRequestDetailItem::setRequest(const QString &encodedName, qint64 msecs)
{
    const QString time =
        QDateTime::fromMSecsSinceEpoch(msecs).toLocalTime().toString(QStringLiteral("hh:mm"));
    // The time is never cut; the name gets what is left. A time 40 pixels wide leaves 400 - 40 -
    // 50 = 310 for the name, and qMax keeps the room from going negative with a very wide font.
    const int room = kRowWidth - QFontMetrics(m_time->font()).horizontalAdvance(time) - kNameTimeGap;
    m_name->setText(QFontMetrics(m_name->font())
                        .elidedText(decodeRequesterName(encodedName), Qt::ElideRight, qMax(0, room)));
    m_time->setText(time);
}

QString ApplyRequestDetailItem::nameText() const
{
    return m_name->text();
}

QString ApplyRequestDetailItem::timeText() const
{
    return m_time->text();
}

ApplyRequesetDetailDialog::ApplyRequesetDetailDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("ApplyRequesetDetailDialog"));
    resize(420, 460);
    setMinimumSize(420, 460);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *titleBar = new QWidget(this);
    titleBar->setObjectName(QStringLiteral("widget"));
    titleBar->setFixedHeight(32);
    auto *titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->setSpacing(0);
    titleRow->addStretch(1);
    OvPushButton *minimise = titleButton(titleBar, "bt_min", tr("最小化"));
    OvPushButton *close = titleButton(titleBar, "bt_close", tr("关闭"));
    close->setProperty("compose", testFramelessAttribute(OvFL::Effect));
    titleRow->addWidget(minimise);
    titleRow->addWidget(close);
    outer->addWidget(titleBar);

    auto *heading = new QWidget(this);
    heading->setObjectName(QStringLiteral("widget_2"));
    heading->setMaximumHeight(30);
    auto *headingRow = new QHBoxLayout(heading);
    headingRow->setContentsMargins(0, 8, 0, 0);
    auto *label = new QLabel(tr("申请发言"), heading);
    label->setObjectName(QStringLiteral("label"));
    QFont font = label->font();
    font.setPointSize(14);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    headingRow->addWidget(label);
    outer->addWidget(heading);

    auto *listHolder = new QWidget(this);
    listHolder->setObjectName(QStringLiteral("widget_3"));
    auto *listRow = new QHBoxLayout(listHolder);
    listRow->setContentsMargins(20, 0, 20, 0);
    m_list = new QListWidget(listHolder);
    m_list->setObjectName(QStringLiteral("listWidget"));
    // Names are cut to fit and times are short: a row never needs sideways scrolling.
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The filter sits on the viewport, not on the list, because the viewport also changes width
    // when the vertical scroll bar comes or goes.
    m_list->viewport()->installEventFilter(this);
    listRow->addWidget(m_list);
    // The list holder alone has a stretch factor, so it takes the height gained when the user
    // enlarges the dialog.
    outer->addWidget(listHolder, 1);

    // The list only shows the requests: the host decides on them on the meeting-control page.
    auto *where = new QWidget(this);
    where->setObjectName(QStringLiteral("widget_4"));
    auto *whereRow = new QHBoxLayout(where);
    whereRow->setContentsMargins(20, 8, 20, 12);
    whereRow->setSpacing(8);
    auto *whereText = new QLabel(tr("在会议控制页面中同意或拒绝发言申请"), where);
    whereText->setObjectName(QStringLiteral("lb_where"));
    whereText->setStyleSheet(QStringLiteral("font-size: 12px;color: #80393946;"));
    auto *open = new OvPushButton(where);
    open->setObjectName(QStringLiteral("bt_hostControl"));
    open->setText(tr("打开会议控制页面"));
    open->setAccessibleName(open->text());
    open->setFlat(true);
    open->setCursor(Qt::PointingHandCursor);
    open->setStyleSheet(
        QStringLiteral("font-size: 12px;color: #3876FF;border: none;background: transparent;"));
    whereRow->addWidget(whereText);
    whereRow->addStretch(1);
    whereRow->addWidget(open);
    outer->addWidget(where);

    setTitleBar(titleBar);
    setFramelessStyleSheet(QString::fromLatin1(MeetingBarsResources::applyRequestDetailStyleSheet));
    setWindowTitle(OvCloudConfigPresenter::instance()->value(QStringLiteral("appNameCn")));
    connect(minimise, &QPushButton::clicked, this, [this] { showMinimized(); });
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    // One signal feeds the other, so the dialog stays open and the owner decides how the page is
    // opened.
    connect(open, &QPushButton::clicked, this, &ApplyRequesetDetailDialog::sigOpenHostControl);
}

// A second request under the same call URI replaces the first, so its row moves to the place of
// the new time. Withdrawing an unknown URI removes nothing, but the dialog still hides if no
// request is left. The list is rebuilt in either case, so it is empty when the dialog hides.
void ApplyRequesetDetailDialog::updateRequests(const ApplyRequestInfo &info)
{
    if (info.type == QLatin1String("requestSpeak")) {
        m_requests.insert(info.callUri, info);
    } else {
        m_requests.remove(info.callUri);
        if (m_requests.isEmpty())
            hide();
    }
    // The map yields its values in order of call URI, and the stable sort keeps that order for
    // requests with equal times.
    QList<ApplyRequestInfo> ordered = m_requests.values();
    // The engine's 13-digit times order as texts.
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const ApplyRequestInfo &a, const ApplyRequestInfo &b) { return a.time < b.time; });
    // Clearing the list also disposes of the row widgets set on its items, so no pointer to a row
    // may be kept across an update.
    m_list->clear();
    m_firstRequesterName.clear();
    for (const ApplyRequestInfo &request : ordered) {
        // Creating the item with the list as parent appends it at once, which setItemWidget needs.
        auto *item = new QListWidgetItem(m_list);
        item->setSizeHint(rowSizeHint());
        auto *row = new ApplyRequestDetailItem(m_list);
        m_list->setItemWidget(item, row);
        // A time that is no number converts to 0, and the row then shows the local time of the
        // start of 1970.
        row->setRequest(request.name, request.time.toLongLong());
        row->show();
        // The test for the first item matters when the oldest name decodes to nothing: the stored
        // name then stays empty instead of taking the name of a later row.
        if (m_firstRequesterName.isEmpty() && item == m_list->item(0))
            m_firstRequesterName = decodeRequesterName(request.name);
    }
}

// The rows are as wide as the list allows: a frame without a shadow takes its border from the list.
QSize ApplyRequesetDetailDialog::rowSizeHint() const
{
    // A hidden list may not have been laid out yet, so its viewport width says nothing and the
    // full row size is used.
    if (!m_list->isVisible())
        return kListRowSize;
    // The side margins of 20 leave the list 380 of the dialog's 420 pixels, and a frame or scroll
    // bar takes more. A viewport of 363 gives rows of 363 by 40; a wider window leaves the hint at
    // 380.
    return QSize(qMin(kListRowSize.width(), m_list->viewport()->width()), kListRowSize.height());
}

bool ApplyRequesetDetailDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_list->viewport() && event->type() == QEvent::Resize) {
        // The hint's height is 40 at any width, so new hints leave the total height of the rows
        // unchanged.
        const QSize hint = rowSizeHint();
        for (int i = 0; i < m_list->count(); ++i)
            m_list->item(i)->setSizeHint(hint);
    }
    // The event is watched, not consumed: the base class decides whether it goes on to the
    // viewport.
    return BaseFramelessDialog::eventFilter(watched, event);
}

// Unlike the withdrawal of the last request, this leaves the dialog's visibility alone.
void ApplyRequesetDetailDialog::clearRequests()
{
    m_requests.clear();
    m_firstRequesterName.clear();
    m_list->clear();
}

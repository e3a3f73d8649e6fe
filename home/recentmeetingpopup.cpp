/*
 * Shows recent meetings in a drop-down and reports the user's choice or wish to close. The owner
 * passes rows to showUnder, which places and sizes the window and hands them to the model; the
 * list then asks the delegate to paint what is visible, and the delegate fetches each entry back
 * through the model's data. The delegate calls the owner's functions at paint time, so the
 * highlight follows the filter text current at that moment. The popup only emits signals for a
 * click, Escape or an outside press; it does not hide itself.
 */
#include "recentmeetingpopup.h"

#include "meetingentryresources.h"

#include <ovthemeconfig.h>
#include <svgcolorizer.h>
#include <windowsystem.h>

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

namespace {
constexpr int recentMaxRows = 6;
// Equals six rows and the margins, 6 * 38 + 8 = 236, so heightFor has no jump where scrolling
// begins.
constexpr int recentMaxHeight = 236;
constexpr int recentNumberRoom = 150;
const QColor recentTextColour(20, 30, 49, 229);
// The texts hang from the top of their boxes, level with the 20-pixel icon beside the name: centred in
// boxes taller than the row they sank towards its foot, and the last row's looked cut by the list's edge.
constexpr int recentTextFlags = Qt::AlignLeft | Qt::AlignTop;

// Traces the outline clockwise from the top left; each corner is a quadratic curve whose control
// point is the rectangle's own corner.
QPainterPath recentRowPath(const QRectF &r, qreal radius)
{
    QPainterPath path;
    path.moveTo(r.left() + radius, r.top());
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
    path.lineTo(r.right(), r.bottom() - radius);
    path.quadTo(r.bottomRight(), QPointF(r.right() - radius, r.bottom()));
    path.lineTo(r.left() + radius, r.bottom());
    path.quadTo(r.bottomLeft(), QPointF(r.left(), r.bottom() - radius));
    path.lineTo(r.left(), r.top() + radius);
    path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
    return path;
}
} // namespace

RecentMeetingItemDelegate::RecentMeetingItemDelegate(QObject *parent, Sources sources,
                                                     bool ignoreCaseForSplit, int lastPieceExtra)
    : BaseQStyleItemDelegate(parent)
    , m_sources(std::move(sources))
    , m_ownRoomIcon(new QSvgRenderer(SvgColorizer::instance()->loadColoredSvg(
                                         QString::fromLatin1(MeetingEntryResources::ownRoomListIcon)),
                                     this))
    , m_ignoreCaseForSplit(ignoreCaseForSplit)
    , m_lastPieceExtra(lastPieceExtra)
{}

QSize RecentMeetingItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), rowHeight);
}

bool RecentMeetingItemDelegate::drawHighlighted(QPainter *painter, const QString &text, const QString &match,
                                                int x, int y, int lastExtra) const
{
    // The exact-case test decides whether anything is highlighted, so the search below always
    // finds a position. With "Ab ab" and "ab", ignoring case starts the highlight at 0, otherwise
    // at 3.
    if (match.isEmpty() || !text.contains(match, Qt::CaseSensitive))
        return false;
    const int at = text.indexOf(match, 0, m_ignoreCaseForSplit ? Qt::CaseInsensitive : Qt::CaseSensitive);
    const QFontMetrics metrics = painter->fontMetrics();
    const QString before = text.left(at);
    const QString found = text.mid(at, match.size());
    const QString rest = text.mid(at + match.size());
    const int flags = recentTextFlags;
    painter->setPen(recentTextColour);
    const int beforeWidth = metrics.horizontalAdvance(before) + (before.isEmpty() ? 0 : 1);
    painter->drawText(QRect(x, y, beforeWidth, 34), flags, before.simplified());
    // Moves on by the untrimmed width: for "Team A" and "A" the first piece is drawn as "Team",
    // yet the next starts after the space.
    x += metrics.horizontalAdvance(before);
    painter->setPen(OvThemeConfig::instance()->color(QStringLiteral("B1")));
    painter->drawText(QRect(x, y, metrics.horizontalAdvance(found) + 1, 34), flags, found.simplified());
    x += metrics.horizontalAdvance(found);
    painter->setPen(recentTextColour);
    painter->drawText(QRect(x, y, metrics.horizontalAdvance(rest) + 1 + lastExtra, 34), flags,
                      rest.simplified());
    return true;
}

void RecentMeetingItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const RecentMeetingInfo info = index.data(Qt::UserRole + 1).value<RecentMeetingInfo>();
    // An unset function counts as an empty filter, which draws the texts plain.
    const QString filter = m_sources.filterText ? m_sources.filterText() : QString();
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // Insets the row by 4 px left, right and top and 2 px below, so a 38 px row gets a 32 px hover
    // background.
    const QRect r(option.rect.x() + 4, option.rect.y() + 4, option.rect.width() - 8,
                  option.rect.height() - 6);
    if (option.state & (QStyle::State_MouseOver | QStyle::State_Selected)) {
        painter->setPen(Qt::NoPen);
        // The first pair of digits is the alpha: 0x1F is 31 of 255, a faint tint.
        painter->setBrush(QColor(QStringLiteral("#1F141E31")));
        painter->drawPath(recentRowPath(r, 3));
    }
    QFont font;
    font.setPixelSize(14);
    painter->setFont(font);
    const QFontMetrics metrics(font);
    // For a row 300 px wide at x 0, r.right() is 295 and the name gets at most 145 px; qMax keeps
    // a very narrow row from giving a negative width.
    const int nameWidth =
        qMax(0, qMin(metrics.horizontalAdvance(info.shownName) + 1, r.right() - recentNumberRoom));
    // Cut before the highlight is sought, so a match lying in the cut part of the name is not
    // coloured.
    const QString name = metrics.elidedText(info.shownName, Qt::ElideRight, nameWidth);
    const int top = r.top() + 6;
    const int left = r.left() + 12;
    painter->setPen(recentTextColour);
    if (!drawHighlighted(painter, name, filter, left, top, 0)) {
        painter->setPen(recentTextColour);
        painter->drawText(QRect(left, top, nameWidth, 36), recentTextFlags,
                          filter.isEmpty() ? name.simplified() : name);
    }
    const QString own = m_sources.ownRoomNumber ? m_sources.ownRoomNumber() : QString();
    // Compares the full number, not the shortened one; the empty check keeps an entry without a
    // number from matching when no own room is known.
    if (!own.isEmpty() && info.number == own) {
        painter->save();
        m_ownRoomIcon->render(painter, QRectF(left + nameWidth + 2, top, 20, 20));
        painter->restore();
    }
    const int numberWidth = metrics.horizontalAdvance(info.shownNumber);
    // Right-aligned by hand, ending 14 px inside the row, because the highlighted pieces are drawn
    // from a left x.
    const int numberX = r.right() - numberWidth - 14;
    if (!drawHighlighted(painter, info.shownNumber, filter, numberX, top, m_lastPieceExtra)) {
        painter->setPen(recentTextColour);
        painter->drawText(QRect(numberX, top, numberWidth + 1, 36), recentTextFlags, info.shownNumber);
    }
    painter->restore();
}

JoinMeeting::MuItemDelegate::MuItemDelegate(QObject *parent, Sources sources)
    : RecentMeetingItemDelegate(parent, std::move(sources), true, 0)
{}

ShareScreenJoinMeeting::MuItemDelegate::MuItemDelegate(QObject *parent, Sources sources)
    : RecentMeetingItemDelegate(parent, std::move(sources), false, 10)
{}

void RecentMeetingModel::setRows(RecentMeetingRows rows)
{
    // The reset pair tells the view to forget its old indexes and selection and to read the new
    // row count.
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int RecentMeetingModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant RecentMeetingModel::data(const QModelIndex &index, int role) const
{
    // RecentMeetingRows::at does no range check of its own, so a stale row must stop here.
    if (!index.isValid() || index.row() >= m_rows.size())
        return QVariant();
    const RecentMeetingInfo &info = m_rows.at(index.row());
    // The delegate draws the row; screen readers read its name and number.
    if (role == Qt::AccessibleTextRole)
        return QStringLiteral("%1 %2").arg(info.shownName.simplified(), info.shownNumber);
    if (role != Qt::UserRole + 1)
        return QVariant();
    return QVariant::fromValue(info);
}

RecentMeetingPopup::RecentMeetingPopup(QWidget *parent, BaseQStyleItemDelegate *delegate)
    : QWidget(parent)
    , m_list(new QListView(this))
    , m_model(new RecentMeetingModel(this))
{
    setObjectName(QStringLiteral("RecentMeetingPopup"));
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    // Without a compositing manager translucent pixels paint black; the shadow then lies on the window's
    // own ground.
    setAttribute(Qt::WA_TranslucentBackground, WindowSystem::instance()->compositionEnabled());
    m_list->setStyleSheet(QStringLiteral("QListView{border:none}"));
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Every row is 38 px high; the list need not ask each of them while it lays out.
    m_list->setUniformItemSizes(true);
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_list);
    m_list->setModel(m_model);
    // The view does not take ownership of the delegate; it must outlive the list through its own
    // parent or owner.
    m_list->setItemDelegate(delegate);
    m_list->viewport()->setAttribute(Qt::WA_Hover);
    m_list->viewport()->setCursor(Qt::PointingHandCursor);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        emit entryChosen(index.data(Qt::UserRole + 1).value<RecentMeetingInfo>());
    });
}

// The shadow around the list, painted into the 4 px margin: a graphics effect would blur the whole window
// again at every keystroke.
void RecentMeetingPopup::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor shadow(QStringLiteral("#4D000000"));
    for (int ring = 0; ring < 4; ++ring) {
        QColor colour = shadow;
        // The rings darken inwards, from 1/8 to 4/8 of the shadow's alpha. The half-pixel insets
        // put the 1 px pen on pixel centres.
        colour.setAlphaF(shadow.alphaF() * (ring + 1) / 8.0);
        painter.setPen(QPen(colour, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(ring + 0.5, ring + 0.5, -ring - 0.5, -ring - 0.5), 4,
                                4);
    }
    painter.fillRect(rect().adjusted(4, 4, -4, -4), Qt::white);
}

int RecentMeetingPopup::heightFor(int rows)
{
    // Three rows give 3 * 38 + 8 = 122; seven give the same 236 as six. No rows leave just the 8
    // px of margins.
    return rows <= recentMaxRows ? rows * RecentMeetingItemDelegate::rowHeight + 8 : recentMaxHeight;
}

void RecentMeetingPopup::showEvent(QShowEvent *event)
{
    // Installed on the application to see input meant for other widgets too, and removed on hiding
    // so that a hidden list takes no Escape.
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void RecentMeetingPopup::hideEvent(QHideEvent *event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

bool RecentMeetingPopup::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        // The innermost pop-up takes the Escape; the window under it stays.
        emit dismissed();
        // Returning true stops the key here, so no other widget handles it.
        return true;
    }
    // The widget check makes the cast below valid, since the application filter also sees events
    // sent to objects that are not widgets.
    if (event->type() == QEvent::MouseButtonPress && watched->isWidgetType()) {
        auto *widget = static_cast<QWidget *>(watched);
        // A press on the field toggles the list itself.
        const bool onField = m_frame && (widget == m_frame || m_frame->isAncestorOf(widget));
        // The press is not consumed: the widget under the pointer still receives it after
        // dismissed is emitted.
        if (widget->window() != this && !onField)
            emit dismissed();
    }
    return QWidget::eventFilter(watched, event);
}

void RecentMeetingPopup::showUnder(QWidget *frame, RecentMeetingRows rows)
{
    m_frame = frame;
    const QPoint p = frame->mapToGlobal(QPoint(0, 0));
    // A field 300 px wide at x 100 gets a window 306 px wide from x 97; less the 4 px margins, the
    // list spans 298 px from x 101.
    move(p.x() - 3, p.y() + frame->height());
    // The size must be read before rows is moved into the model below.
    setFixedSize(frame->width() + 6, heightFor(rows.size()));
    show();
    m_model->setRows(std::move(rows));
}

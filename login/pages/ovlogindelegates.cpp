/*
 * Paints the rows of the account drop-down and of the country search, and turns a press on a row's
 * remove icon into a signal. Both delegates take a whole record from the display role and share
 * the same font and highlight. For account rows, editorEvent() notes whether the pointer is on the
 * icon and paint() picks the icon image from that. A press there leaves the delegate as btnClick,
 * which the drop-down box passes on as sigItemRemove.
 */
#include "ovlogindelegates.h"

#include "loginpagesresources.h"
#include "ovlogindef.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kLoginRowHeight = 32;

// Changes the painter's render hint and pen without putting them back, so callers wrap it in
// save() and restore(). alpha runs to 255: 20 gives a tint of about 8 percent, 31 about 12.
void paintRowBackground(QPainter *painter, const QRectF &rect, int alpha)
{
    QPainterPath path;
    path.addRoundedRect(rect, 3, 3);
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->fillPath(path, QColor(20, 30, 49, alpha));
}

// One font for both delegates; the country delegate also measures with it, so measured and painted
// widths agree.
QFont loginRowFont()
{
    QFont font;
    font.setPixelSize(14);
    return font;
}

} // namespace

OvLoginDropListItemDelegate::OvLoginDropListItemDelegate(QObject *parent)
    : OvLineEditDropListItemDelegate(parent)
    , m_deleteIcon(QStringLiteral(":/res/baseUi/ic_item_delete.svg"))
    , m_deleteHoverIcon(QStringLiteral(":/res/baseUi/ic_item_delete_hover.svg"))
{}

// For a row with its right edge at 320 and its top at 0, the icon covers x 294 to 310 and y 8 to
// 24, while deleteHitRect() covers y 10 to 26.
QRectF OvLoginDropListItemDelegate::deleteIconRect(const QRectF &row)
{
    return QRectF(row.right() - 26, row.top() + 8, 16, 16);
}

QRectF OvLoginDropListItemDelegate::deleteHitRect(const QRectF &row)
{
    return QRectF(row.right() - 26, row.top() + 10, 16, 16);
}

void OvLoginDropListItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    const QString text = index.data(Qt::DisplayRole).value<OvLineDropBoxData>().text.trimmed();
    // The row that currentRow() names counts as hovered too, even with the pointer elsewhere.
    const bool hovered = (option.state & QStyle::State_MouseOver) || index.row() == currentRow();
    const bool selected = option.state & QStyle::State_Selected;
    const QRectF row = option.rect;
    if (hovered || selected) {
        // Hover wins over selection: a row that is both gets the lighter tint. The remove icon
        // belongs to highlighted rows, so a plain row shows text only.
        paintRowBackground(painter, row, hovered ? 20 : 31);
        if (m_deletable) {
            painter->setRenderHint(QPainter::SmoothPixmapTransform);
            painter->drawImage(deleteIconRect(row),
                               hovered && m_onDeleteIcon ? m_deleteHoverIcon : m_deleteIcon);
        }
    }
    painter->setFont(loginRowFont());
    painter->setPen(QColor(20, 30, 49, 229));
    painter->drawText(QRectF(row.left() + 10, row.top() + 7, row.right(), row.bottom()), text, QTextOption());
    painter->restore();
}

bool OvLoginDropListItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                              const QStyleOptionViewItem &option, const QModelIndex &index)
{
    // The type test comes first because it makes the cast to QMouseEvent valid.
    if (m_deletable && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove)) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const bool onIcon = deleteHitRect(option.rect).contains(mouse->localPos());
        if (event->type() == QEvent::MouseMove) {
            // One flag serves all rows, so paint() combines it with the hover state before it uses
            // the hover image.
            m_onDeleteIcon = onIcon;
            if (onIcon)
                return true;
        } else if (mouse->button() == Qt::LeftButton && onIcon) {
            // Sends the text as stored, not trimmed as paint() shows it. Returning true marks the
            // press as handled and keeps it from the base delegate.
            emit btnClick(index.data(Qt::DisplayRole).value<OvLineDropBoxData>().text, index.row());
            return true;
        }
    }
    return OvLineEditDropListItemDelegate::editorEvent(event, model, option, index);
}

OvLoginSearchListItemDelegate::OvLoginSearchListItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

void OvLoginSearchListItemDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                          const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    painter->save();
    painter->setRenderHint(QPainter::TextAntialiasing);
    const auto country = index.data(Qt::DisplayRole).value<OvLoginDef::OvCountryInfo>();
    const bool hovered = option.state & QStyle::State_MouseOver;
    const QRectF row = option.rect;
    if (hovered || (option.state & QStyle::State_Selected))
        paintRowBackground(painter, row, hovered ? 20 : 31);
    const QFont font = loginRowFont();
    painter->setFont(font);
    painter->setPen(QColor(20, 30, 49, 230));
    painter->drawText(QRectF(row.left() + 5, row.top() + 7, row.right(), row.bottom()), country.name,
                      QTextOption());
    // The default text option aligns left, so the code is right-aligned by computing its start: a
    // code 30 wide in a row ending at 320 starts at 285 and ends 5 short of the edge.
    const int codeWidth = QFontMetrics(font).horizontalAdvance(country.code);
    painter->drawText(QRectF(row.right() - codeWidth - 5, row.top() + 7, row.right() - 5, row.bottom()),
                      country.code, QTextOption());
    painter->restore();
}

QSize OvLoginSearchListItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), kLoginRowHeight);
}

OvLoginInputDropDownBox::OvLoginInputDropDownBox(QWidget *parent)
    : OvLineEditDropBox(parent)
{
    setObjectName(QStringLiteral("OvLoginInputDropDownBox"));
    setAttribute(Qt::WA_StyledBackground);
    setCustomStyleSheet(
        loginPagesStyleSheet(QStringLiteral(":/stylesheet/login/style_login_input_drop_down_box.qss")));
    setItemDeletable(true);
    setReadOnly(false);
}

void OvLoginInputDropDownBox::setItemDeletable(bool deletable)
{
    // The delegate is a child of the box and is deleted with it. It is a new object at each call,
    // so its signal has to be connected again here.
    auto *delegate = new OvLoginDropListItemDelegate(this);
    delegate->setDeletable(deletable);
    connect(delegate, &OvLoginDropListItemDelegate::btnClick, this, &OvLoginInputDropDownBox::sigItemRemove,
            Qt::UniqueConnection);
    setItemDelegate(delegate);
}

/*
 * Offers a text input with an arrow that opens a list of entries in a pop-up window. Entries go
 * from setDropListData into the list's model; a press on a row travels from the delegate through
 * the list view to handleItemClick, which shows the text and reports it. m_currentText keeps the
 * full text, since a read-only input may show a shortened one, and the marked row is found by it.
 * m_expanded follows the list's visibility signal, so the arrow stays right when the list closes
 * on its own.
 */
#include "ovlineeditdropbox.h"

#include "ovlineedit.h"
#include "ovpushbutton.h"
#include "ovthemeconfig.h"

#include <utils.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyle>

namespace {
void repolishWidget(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

// setListData stores the whole entry under the display role. An invalid index has no data and
// gives a default entry.
OvLineDropBoxData entryOf(const QModelIndex &index)
{
    return index.data(Qt::DisplayRole).value<OvLineDropBoxData>();
}

// Runs during static initialisation; the registered name lets signals carry the type through
// queued connections.
const int registeredDropBoxData = qRegisterMetaType<OvLineDropBoxData>("OvLineDropBoxData");
} // namespace

OvLineEditDropListItemDelegate::OvLineEditDropListItemDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

QSize OvLineEditDropListItemDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    return QSize(option.rect.width(), 32);
}

// Called for mouse moves and, with a null event and an invalid index, when the mouse leaves the
// list. An override must therefore not use the event unchecked.
void OvLineEditDropListItemDelegate::onHoverChanged(const QMouseEvent *, QStyleOptionViewItem, QModelIndex) {}

bool OvLineEditDropListItemDelegate::isHighlighted(const QStyleOptionViewItem &option,
                                                   const QModelIndex &index) const
{
    return (option.state & QStyle::State_MouseOver) || index.row() == m_currentRow;
}

// A left press, not the release, picks a row. The double click is swallowed so that the second
// press of a fast pair neither picks again nor starts an editor.
bool OvLineEditDropListItemDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                                 const QStyleOptionViewItem &option, const QModelIndex &index)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (static_cast<QMouseEvent *>(event)->button() != Qt::LeftButton)
            return false;
        emit sigItemClick(entryOf(index).text, index.row());
        return true;
    case QEvent::MouseButtonDblClick:
        return true;
    case QEvent::MouseMove:
        // Moving onto another row drops the preset one, so that isHighlighted follows the mouse
        // alone.
        if (index.isValid() && index.row() != m_currentRow) {
            m_currentRow = -1;
            emit model->dataChanged(index, index);
        }
        break;
    default:
        break;
    }
    return QStyledItemDelegate::editorEvent(event, model, option, index);
}

OvLineEditDropSimpleListDelegate::OvLineEditDropSimpleListDelegate(QObject *parent)
    : OvLineEditDropListItemDelegate(parent)
{}

QRect OvLineEditDropSimpleListDelegate::textArea(const QRect &row)
{
    return QRect(row.left() + 10, row.top() + 7, row.right(), row.bottom());
}

// Shared by paint() and onHoverChanged: with different fonts the hint could disagree with what is
// cut on screen.
QFont OvLineEditDropSimpleListDelegate::rowFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(14);
    return font;
}

void OvLineEditDropSimpleListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                             const QModelIndex &index) const
{
    if (!index.isValid())
        return;
    const QString text = entryOf(index).text.trimmed();
    // The view paints all rows with the same painter, so pen, brush and font are put back at the
    // end.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    // The highlight goes before the selection: a row with both gets only the lighter fill.
    if (isHighlighted(option, index)) {
        painter->setBrush(QColor(20, 30, 49, 20));
        painter->drawRoundedRect(option.rect, 3, 3);
    } else if (option.state & QStyle::State_Selected) {
        painter->setBrush(QColor(20, 30, 49, 31));
        painter->drawRoundedRect(option.rect, 3, 3);
    }
    const QRect area = textArea(option.rect);
    painter->setFont(rowFont());
    painter->setPen(QColor(20, 30, 49, 229));
    // A 300 pixel row at left 0 has an area 299 wide, so the text is cut to 285 pixels; drawn from
    // x = 10 it ends at 295 at the latest.
    const QString shown = m_elideMode == Qt::ElideNone
                              ? text
                              : QFontMetrics(rowFont()).elidedText(text, m_elideMode, area.width() - 14);
    painter->drawText(area, Qt::AlignLeft | Qt::AlignTop, shown);
    painter->restore();
}

bool OvLineEditDropSimpleListDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                                   const QStyleOptionViewItem &option,
                                                   const QModelIndex &index)
{
    if (event->type() == QEvent::MouseMove)
        onHoverChanged(static_cast<QMouseEvent *>(event), option, index);
    return OvLineEditDropListItemDelegate::editorEvent(event, model, option, index);
}

// An empty text withdraws the hint. It is sent only after a report, so receivers get no needless
// withdrawals.
void OvLineEditDropSimpleListDelegate::clearReport()
{
    if (!m_reported.isValid())
        return;
    m_reported = QPersistentModelIndex();
    emit sigMoreInfoHoverChanged(QPoint(0, 0), QString());
}

// Reports the full text of a hovered row that paint() cuts, using the same font and width. Moves
// within the reported row send nothing. Going from a cut row to one that fits sends only the
// withdrawal; going to another cut row sends the withdrawal and then the new text.
void OvLineEditDropSimpleListDelegate::onHoverChanged(const QMouseEvent *, QStyleOptionViewItem option,
                                                      QModelIndex index)
{
    if (m_elideMode != Qt::ElideRight)
        return;
    if (!index.isValid()) {
        clearReport();
        return;
    }
    if (m_reported.isValid() && index.row() == m_reported.row())
        return;
    const QString text = entryOf(index).text.trimmed();
    const QRect area = textArea(option.rect);
    const QString shown = QFontMetrics(rowFont()).elidedText(text, m_elideMode, area.width() - 14);
    clearReport();
    if (shown == text)
        return;
    m_reported = index;
    const auto *view = qobject_cast<const QWidget *>(option.widget);
    const QPoint origin = view ? view->mapToGlobal(QPoint(0, 0)) : QPoint();
    emit sigMoreInfoHoverChanged(origin + QPoint(area.width(), area.height()), text);
}

OvLineEditDropListView::OvLineEditDropListView(QWidget *parent)
    : OvPopWidget(parent)
    , m_listView(new QListView(this))
    , m_model(new QStandardItemModel(this))
{
    setObjectName(QStringLiteral("OvLineEditDropListView"));
    setAttribute(Qt::WA_StyledBackground);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    setStyleSheet(QStringLiteral("background-color:white;"));
    m_listView->setObjectName(QStringLiteral("listView"));
    m_listView->setStyleSheet(QStringLiteral("background-color:transparent; border:none;"));
    // Without tracking, moves arrive only while a button is held, and the delegate would miss
    // plain hovering.
    m_listView->setMouseTracking(true);
    m_listView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_listView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Catches the Leave event, after which no further move would withdraw the hint.
    m_listView->installEventFilter(this);
    m_listView->setModel(m_model);
    layout->addWidget(m_listView);
}

// Replaces all rows. With an unchanged count the height is left alone; popup() measures it again
// in any case.
void OvLineEditDropListView::setListData(const QList<OvLineDropBoxData> &entries)
{
    const int before = m_model->rowCount();
    m_model->clear();
    for (const OvLineDropBoxData &entry : entries) {
        auto *item = new QStandardItem;
        item->setData(QVariant::fromValue(entry), Qt::DisplayRole);
        m_model->appendRow(item);
    }
    m_listView->update();
    if (m_model->rowCount() != before)
        adjustHeight();
}

void OvLineEditDropListView::setItemDelegate(OvLineEditDropListItemDelegate *delegate)
{
    if (!delegate)
        return;
    // The view does not own its delegate, so the replaced one is released here. deleteLater keeps
    // it alive until control is back in the event loop, which allows a call from one of its own
    // signals.
    if (m_delegate && m_delegate != delegate)
        m_delegate->deleteLater();
    m_delegate = delegate;
    m_listView->setItemDelegate(delegate);
    // Setting the same delegate twice must not connect twice, or one click would be reported two
    // times.
    connect(delegate, &OvLineEditDropListItemDelegate::sigItemClick, this,
            &OvLineEditDropListView::_handleItemClick, Qt::UniqueConnection);
}

void OvLineEditDropListView::setCurrentRow(int row)
{
    if (m_delegate)
        m_delegate->setCurrentRow(row);
}

// Adds up the row heights as laid out by the view, stops at maximumHeight() and adds the margins.
// Three rows of 32 without spacing give 96, and with the 4 pixel margins above and below 104.
void OvLineEditDropListView::adjustHeight()
{
    const int maximum = maximumHeight();
    int sum = 0;
    int counted = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        if (!index.isValid())
            continue;
        sum += m_listView->visualRect(index).height();
        ++counted;
        if (sum > maximum) {
            sum = maximum;
            break;
        }
    }
    if (counted > 1)
        sum += m_listView->spacing() * counted;
    const QMargins margins = layout()->contentsMargins();
    setContentSize(QSize(m_listView->width(), sum + margins.top() + margins.bottom()));
}

void OvLineEditDropListView::popup(QWidget *anchor, int direction, int bottomLimit)
{
    // The size is settled before the base class shows the list, because the rows or their delegate
    // may have changed since the last opening.
    adjustHeight();
    OvPopWidget::popup(anchor, direction, bottomLimit);
}

void OvLineEditDropListView::_handleItemClick(const QString &data, int index)
{
    // Sent before hiding, so directly connected receivers run while the list is still open.
    emit sigItemClick(data, index);
    hide();
}

bool OvLineEditDropListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_listView && event->type() == QEvent::Leave && m_delegate)
        m_delegate->onHoverChanged(nullptr, QStyleOptionViewItem(), QModelIndex());
    return OvPopWidget::eventFilter(watched, event);
}

OvLineEditDropBox::OvLineEditDropBox(QWidget *parent)
    : QFrame(parent)
    , m_edit(new OvLineEdit(this))
    , m_arrow(new OvPushButton(this))
    , m_list(new OvLineEditDropListView)
{
    setObjectName(QStringLiteral("OvLineEditDropBox"));
    setAttribute(Qt::WA_StyledBackground);
    m_styleSheet = QString::fromUtf8(
        loadStyleSheet(QStringLiteral(":/stylesheet/baseUi/style_line_edit_drop_down_box.qss")));
    auto *layout = new QHBoxLayout(this);
    layout->setObjectName(QStringLiteral("boxLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(8, 0, 8, 0);
    m_edit->setObjectName(QStringLiteral("lineEdit"));
    // A click anywhere in the box, the arrow included, then counts as inside the input, and the
    // box itself carries the "editing" property.
    m_edit->setEmbedded(true);
    m_edit->setLayoutMargins(QMargins());
    m_arrow->setObjectName(QStringLiteral("dropIndicator"));
    m_arrow->setIconSize(QSize(12, 12));
    m_arrow->setIconAlignment(Qt::AlignCenter);
    m_arrow->setMaximumSize(20, 20);
    m_arrow->setFocusPolicy(Qt::ClickFocus);
    m_arrow->hide();
    layout->addWidget(m_edit, 1, Qt::AlignVCenter);
    layout->addWidget(m_arrow, 0, Qt::AlignVCenter);

    m_list->setContentWidth(width());
    m_list->setMaximumContentHeight(176);
    m_list->hide();
    // The default delegate; a later setItemDelegate replaces and deletes it.
    m_list->setItemDelegate(new OvLineEditDropSimpleListDelegate(m_list));
    // The list can also close without toggleList, after a click on an entry for instance, so the
    // state is taken from its signal.
    connect(m_list, &OvPopWidget::sigVisibleChanged, this, &OvLineEditDropBox::handleListVisible);
    connect(m_list, &OvLineEditDropListView::sigItemClick, this, &OvLineEditDropBox::handleItemClick);

    connect(m_arrow, &QPushButton::clicked, this, &OvLineEditDropBox::toggleList);
    connect(m_edit, &OvLineEdit::sigTextChanged, this, &OvLineEditDropBox::_handleTextChanged);
    connect(m_edit, &OvLineEdit::sigTextEdited, this, &OvLineEditDropBox::_handleTextEdited);
    connect(m_edit, &OvLineEdit::sigEditStateChanged, this, &OvLineEditDropBox::_handleEditStateChanged);
}

OvLineEditDropBox::~OvLineEditDropBox()
{
    // The list is a top-level window of its own.
    delete m_list;
}

void OvLineEditDropBox::setDropListData(const QVariantList &values)
{
    m_entries.clear();
    for (const QVariant &value : values)
        m_entries.append({value.toString(), QString()});
    refreshDropList();
}

OvLineDropBoxData OvLineEditDropBox::dropListItem(int index) const
{
    // An index out of range gives a default entry rather than an error.
    return m_entries.value(index);
}

// With no entries the arrow disappears and an open list closes, as there is nothing left to
// choose.
void OvLineEditDropBox::refreshDropList()
{
    m_arrow->setVisible(!m_entries.isEmpty());
    m_list->setListData(m_entries);
    if (m_entries.isEmpty())
        m_list->hide();
}

// The text need not be among the entries; then no row is marked.
void OvLineEditDropBox::setText(const QString &text)
{
    showText(text);
    markCurrentRow();
}

void OvLineEditDropBox::setCurrentIndex(int index)
{
    // An index out of range leaves both the text and the mark as they are.
    if (index < 0 || index >= m_entries.size())
        return;
    showText(m_entries.at(index).text);
    m_list->setCurrentRow(index);
}

void OvLineEditDropBox::setPlaceholderText(const QString &text)
{
    m_edit->setPlaceholderText(text);
}

// Also changes how the box reacts: event() lets a click anywhere on it toggle the list, and
// showText shortens long texts.
void OvLineEditDropBox::setReadOnly(bool on)
{
    m_edit->setReadOnly(on);
    m_arrow->setProperty("readOnly", on);
    repolishWidget(m_arrow);
}

void OvLineEditDropBox::setItemDelegate(OvLineEditDropListItemDelegate *delegate)
{
    m_list->setItemDelegate(delegate);
}

void OvLineEditDropBox::setCursorPosition(int position)
{
    m_edit->setCursorPosition(position);
}

void OvLineEditDropBox::setMinimumSize(const QSize &size)
{
    QFrame::setMinimumSize(size);
    m_edit->setMinimumHeight(size.height());
}

void OvLineEditDropBox::setCustomStyleSheet(const QString &extra)
{
    // Set before setStyleSheet, whose StyleChange would otherwise make changeEvent put the plain
    // sheet in place of this one. The extra rules come last, so they win over equally specific
    // ones.
    m_customStyled = true;
    setStyleSheet(m_styleSheet + extra);
}

QSize OvLineEditDropBox::sizeHint() const
{
    return QSize(320, 40);
}

void OvLineEditDropBox::_handleTextChanged(const QString &text)
{
    emit sigEditTextChanged(text);
}

// Takes only what the user types. Text set by showText may be shortened and must not replace the
// full one, so the text-changed signal is not used for this.
void OvLineEditDropBox::_handleTextEdited(const QString &text)
{
    m_currentText = text;
}

void OvLineEditDropBox::_handleEditStateChanged(bool editing)
{
    setProperty("editing", editing);
    repolishWidget(this);
    // Starting to type closes an open list. A read-only box is left out because the same click
    // toggles the list through event(), and closing it here would interfere.
    if (editing && m_expanded && !m_edit->isReadOnly())
        toggleList();
}

// Looks for an exact match and marks the first: for entries a, b, a and the text a that is row 0,
// even after setCurrentIndex(2) once the list is opened again. Without a match -1 clears the mark.
void OvLineEditDropBox::markCurrentRow()
{
    int row = -1;
    for (int i = 0; i < m_entries.size(); ++i) {
        if (m_entries.at(i).text == m_currentText) {
            row = i;
            break;
        }
    }
    m_list->setCurrentRow(row);
}

void OvLineEditDropBox::setArrowExpand(bool on)
{
    m_arrow->setProperty("expand", on);
    repolishWidget(m_arrow);
}

void OvLineEditDropBox::toggleList()
{
    // Without entries or a delegate there is nothing to show, and m_expanded must not flip.
    if (m_entries.isEmpty() || !m_list->itemDelegate())
        return;
    m_expanded = !m_expanded;
    setArrowExpand(m_expanded);
    if (!m_expanded) {
        m_list->hide();
        return;
    }
    // The box may have been resized since the last opening, so the width is taken anew each time.
    m_list->setContentWidth(width());
    markCurrentRow();
    // The lower limit is the window's last pixel row in screen coordinates: a window at y = 100
    // with a height of 600 gives 699.
    const QRect windowArea(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    m_list->popup(this, m_direction, windowArea.bottom());
}

void OvLineEditDropBox::handleListVisible(bool visible)
{
    m_expanded = visible;
    // The filter sees the events of the whole application, so it is installed only while the list
    // is open.
    if (m_hideOnWheel) {
        if (visible)
            qApp->installEventFilter(this);
        else
            qApp->removeEventFilter(this);
    }
    setArrowExpand(visible);
}

void OvLineEditDropBox::handleItemClick(const QString &text, int index)
{
    // The text is in place before the signal, so a receiver that reads the box finds the new
    // choice.
    showText(text);
    emit sigItemClick(text, index);
}

void OvLineEditDropBox::showText(const QString &text)
{
    m_currentText = text;
    // An editable input gets the full text, because the user would otherwise go on editing the
    // shortened form.
    if (!m_edit->isReadOnly()) {
        m_edit->setText(text);
        return;
    }
    // The text is cut for the width the input has at this moment.
    const int width = m_edit->width();
    const QFont font = m_edit->font();
    if (m_elideMode == Qt::ElideRight)
        m_edit->setText(elideText(text, width, font));
    else if (m_elideMode == Qt::ElideNone)
        m_edit->setText(text);
    else
        m_edit->setText(QFontMetrics(font).elidedText(text, Qt::TextElideMode(m_elideMode), width));
}

bool OvLineEditDropBox::event(QEvent *event)
{
    // Presses on a read-only inner edit arrive here as well, because OvLineEdit passes them on to
    // its parent. A double click is a further toggle after that of its first press.
    if ((event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick) &&
        m_edit->isReadOnly()) {
        toggleList();
        event->accept();
    }
    return QFrame::event(event);
}

bool OvLineEditDropBox::eventFilter(QObject *watched, QEvent *event)
{
    // A wheel turn over the list scrolls it; anywhere else it closes the list, which also removes
    // this filter through handleListVisible. The event itself still reaches its target.
    if (event->type() == QEvent::Wheel && m_list->isVisible() && !m_list->underMouse())
        m_list->hide();
    return QFrame::eventFilter(watched, event);
}

void OvLineEditDropBox::changeEvent(QEvent *event)
{
    // The base sheet is applied at the first style change unless a custom one was set earlier. The
    // flag comes first because setStyleSheet sends another StyleChange, which would lead back here
    // without end.
    if (event->type() == QEvent::StyleChange && !m_customStyled) {
        m_customStyled = true;
        setStyleSheet(m_styleSheet);
    }
    QFrame::changeEvent(event);
}

/*
 * Polls a statistics source on a timer and shows the result as a table in a frameless window.
 * Construction builds the title bar and an empty table; showing the window starts the timer. Each
 * timeout turns fresh statistics into rows and compares their shape with m_shown, the rows of the
 * previous tick, to choose between rewriting texts and rebuilding cells. Rewriting relies on the
 * cells an earlier rebuild created, so m_shown must always describe what the table holds. Hiding,
 * an accepted close and destruction each stop the timer.
 */
#include "networkdatashow.h"

#include "adaptorstatisticssource.h"
#include "networkcellwidget.h"

#include <imagebutton.h>
#include <windowutils.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kRefreshMs = 1000;
constexpr int kRowHeight = 40;

// Qt does not re-evaluate style sheet selectors when a dynamic property changes, so a button whose
// property was just set must be unpolished and polished to take the matching look.
void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

} // namespace

NetWorkDataShow::NetWorkDataShow(QWidget *parent, std::unique_ptr<StatisticsSource> source)
    : BaseFramelessWidget(parent)
    , m_source(source ? std::move(source) : std::make_unique<AdaptorStatisticsSource>())
{
    buildForm();
    centerWidget(this);
}

NetWorkDataShow::~NetWorkDataShow()
{
    // The timer is a child object, deleted by the base destructor only after m_source is gone, so
    // it is stopped while the source still exists.
    if (m_timer)
        m_timer->stop();
}

void NetWorkDataShow::buildForm()
{
    setObjectName(QStringLiteral("NetWorkDataShow"));
    setWindowTitle(QStringLiteral("MainWindow"));
    resize(981, 473);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_3"));
    outer->setContentsMargins(0, 0, 0, outer->contentsMargins().bottom());
    auto *column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_2"));
    column->setSpacing(1);
    column->setContentsMargins(0, 0, 0, 0);
    outer->addLayout(column);

    auto *titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout"));
    auto *titlebar = new QWidget(this);
    titlebar->setObjectName(QStringLiteral("titlebar"));
    titlebar->setFixedHeight(32);
    titlebar->setAttribute(Qt::WA_StyledBackground);
    auto *buttons = new QHBoxLayout(titlebar);
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->setSpacing(0);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addSpacerItem(new QSpacerItem(1068, 38, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_min = ImageButton::titleButton(titlebar, "bt_min", tr("最小化"));
    m_max = ImageButton::titleButton(titlebar, "bt_max", tr("最大化"));
    m_close = ImageButton::titleButton(titlebar, "bt_close", tr("关闭"));
    for (ImageButton *button : {m_min, m_max, m_close})
        buttons->addWidget(button);
    titleRow->addWidget(titlebar);
    column->addLayout(titleRow, 1);

    auto *content = new QVBoxLayout;
    content->setObjectName(QStringLiteral("verticalLayout"));
    const QMargins margins = content->contentsMargins();
    content->setContentsMargins(10, margins.top(), 10, margins.bottom());
    column->addLayout(content, 17);

    setFramelessStyleSheet(QStringLiteral(":/stylesheet/style_NetWorkDataShow.qss"));
    setTitleBar(titlebar, false);
    setBackgroundColor(QColor(19, 21, 22, 255));
    setTitleBarColor(QColor(32, 33, 35, 255));
    m_close->setProperty("composite", testFramelessAttribute(OvFL::Effect));
    m_max->setProperty("restore", false);
    repolish(m_close);
    repolish(m_max);

    connect(m_min, &QPushButton::clicked, this, [this] {
        showMinimized();
        m_max->setProperty("restore", true);
        repolish(m_max);
    });
    connect(m_max, &QPushButton::clicked, this, [this] {
        if (windowState() == Qt::WindowMaximized) {
            showNormal();
            m_max->setProperty("restore", false);
        } else {
            showMaximized();
            m_max->setProperty("restore", true);
        }
        repolish(m_max);
    });
    // closeEvent reports the close, once.
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);

    m_table = new QTableWidget(0, StatisticsGrid::kColumns, this);
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->setSelectionMode(QAbstractItemView::NoSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Stretch shares the width evenly among the columns, and the fixed mode below holds rows at
    // kRowHeight; neither can be resized by dragging.
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->setFocusPolicy(Qt::NoFocus);
    m_table->setShowGrid(false);
    m_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    content->insertWidget(0, m_table);
}

// Creates the timer on first use, so m_timer stays null until the window is first shown. Code that
// only stops or queries it tests the pointer instead of calling this.
QTimer *NetWorkDataShow::refreshTimer()
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &NetWorkDataShow::onTimeout);
    }
    return m_timer;
}

bool NetWorkDataShow::isRefreshing() const
{
    return m_timer && m_timer->isActive();
}

void NetWorkDataShow::onTimeout()
{
    QScrollBar *scroll = m_table->verticalScrollBar();
    // Read before the table changes: a rebuild shrinks it to one row, which can pull the scroll
    // bar back to the top. The value is put back once the new rows are in place.
    const int position = scroll->value();
    const QVector<StatisticsGrid::Row> rows = StatisticsGrid::rowsFor(m_source->statistics());
    if (StatisticsGrid::sameShape(rows, m_shown))
        writeTexts(rows);
    else
        rebuild(rows);
    m_shown = rows;
    scroll->setValue(position);
}

// Cells of the previous shape go with their rows; every cell of the new one is made afresh.
void NetWorkDataShow::rebuild(const QVector<StatisticsGrid::Row> &rows)
{
    // Spans are cleared first, since a merge left from the old shape would cover cells of the new
    // one.
    m_table->clearSpans();
    m_table->setRowCount(1);
    m_rowCount = 1;
    for (int row = 0; row < rows.size(); ++row) {
        // The row must exist before its cells are set. The table starts from one row and grows as
        // needed: for three rows, row 0 uses the one already there, and rows 1 and 2 raise the
        // count to 2 and 3.
        if (row >= m_rowCount) {
            m_table->setRowCount(row + 1);
            m_rowCount = row + 1;
        }
        for (const StatisticsGrid::Cell &cell : rows.at(row).cells) {
            // A span of 1 is the table's default, and Qt warns when asked to set a single-cell
            // span.
            if (cell.span > 1)
                m_table->setSpan(row, cell.column, 1, cell.span);
            auto *widget = new NetworkCellWidget(this, cell.kind, cell.kind != StatisticsGrid::Title);
            widget->setText(cell.text);
            // The table takes ownership of the widget, and of the item set below, and deletes them
            // when their row is removed or they are replaced.
            m_table->setCellWidget(row, cell.column, widget);
            // Screen readers read the table's cells, not the widgets over them; the item paints nothing.
            auto *item = new QTableWidgetItem;
            item->setData(Qt::AccessibleTextRole, cell.text);
            m_table->setItem(row, cell.column, item);
        }
    }
}

void NetWorkDataShow::writeTexts(const QVector<StatisticsGrid::Row> &rows)
{
    for (int row = 0; row < rows.size(); ++row) {
        for (const StatisticsGrid::Cell &cell : rows.at(row).cells) {
            // The cast holds because rebuild puts only NetworkCellWidgets into the table. The
            // widget and the item are tested separately, so a position lacking either is passed
            // over.
            if (auto *widget = static_cast<NetworkCellWidget *>(m_table->cellWidget(row, cell.column)))
                widget->setText(cell.text);
            if (QTableWidgetItem *item = m_table->item(row, cell.column))
                item->setData(Qt::AccessibleTextRole, cell.text);
        }
    }
}

void NetWorkDataShow::showEvent(QShowEvent *event)
{
    BaseFramelessWidget::showEvent(event);
    // The first figures appear one interval after showing, not at once. Starting a timer that
    // already runs restarts its interval.
    refreshTimer()->start(kRefreshMs);
}

void NetWorkDataShow::hideEvent(QHideEvent *event)
{
    BaseFramelessWidget::hideEvent(event);
    if (m_timer)
        m_timer->stop();
}

// The base class handles the event first and may refuse the close; the timer then keeps running
// and nothing is emitted. Qt hides the window only after this handler returns, so isVisible is
// still true during the first close of a shown window.
void NetWorkDataShow::closeEvent(QCloseEvent *event)
{
    BaseFramelessWidget::closeEvent(event);
    if (!event->isAccepted())
        return;
    if (m_timer)
        m_timer->stop();
    // A second close of the hidden window reports nothing more.
    if (isVisible())
        emit closeNetWorkDataShow();
}

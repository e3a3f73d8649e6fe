/*
 * Shows a short notice with a title bar, two text lines and a button, and lets the user move the
 * frameless window by dragging it. The constructor builds the layout, sets the texts, then the
 * style and window flags, and last the shadow. The three mouse handlers share one stored cursor
 * position, from which dragTo works out each step. A language change sets the texts again.
 */
#include "cochairdialog.h"

#include "cardshadow.h"
#include "dialogsresources.h"

#include <imagebutton.h>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

CoChairDialog::CoChairDialog(QWidget *parent)
    : BaseFramelessDialog(parent)
{
    setObjectName(QStringLiteral("CoChairDialog"));
    // The card's minimum of 420 x 170 plus the 2 px margin on each side. Change these three
    // together.
    setFixedSize(424, 174);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(2, 2, 2, 2);
    auto *trueWidget = new QWidget(this);
    trueWidget->setObjectName(QStringLiteral("trueWidget"));
    trueWidget->setMinimumSize(420, 170);
    outer->addWidget(trueWidget);
    auto *column = new QVBoxLayout(trueWidget);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *titleBar = new QWidget(trueWidget);
    titleBar->setObjectName(QStringLiteral("widget"));
    titleBar->setFixedHeight(30);
    auto *titleRow = new QHBoxLayout(titleBar);
    titleRow->setContentsMargins(0, 3, 10, 0);
    titleRow->addSpacerItem(new QSpacerItem(365, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_close = new ImageButton(titleBar);
    m_close->setObjectName(QStringLiteral("bt_close"));
    m_close->setFixedSize(24, 24);
    m_close->setIconSize(QSize(12, 12));
    m_close->setAccessibleName(tr("关闭"));
    m_close->setToolTip(tr("关闭"));
    titleRow->addWidget(m_close);
    column->addWidget(titleBar);

    auto *texts = new QWidget(trueWidget);
    texts->setObjectName(QStringLiteral("widget_2"));
    auto *textColumn = new QVBoxLayout(texts);
    textColumn->setSpacing(8);
    textColumn->setContentsMargins(20, 10, 0, 0);
    m_title = new QLabel(texts);
    m_title->setObjectName(QStringLiteral("lb_title"));
    QFont titleFont = m_title->font();
    titleFont.setPointSize(14);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_detail = new QLabel(texts);
    m_detail->setObjectName(QStringLiteral("lb_detail"));
    QFont detailFont = m_detail->font();
    detailFont.setPointSize(12);
    m_detail->setFont(detailFont);
    textColumn->addWidget(m_title);
    textColumn->addWidget(m_detail);
    column->addWidget(texts, 1);

    auto *buttons = new QWidget(trueWidget);
    buttons->setObjectName(QStringLiteral("widget_3"));
    auto *buttonRow = new QHBoxLayout(buttons);
    buttonRow->setContentsMargins(0, 24, 20, 24);
    buttonRow->addSpacerItem(new QSpacerItem(299, 4, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_ok = new QPushButton(buttons);
    m_ok->setObjectName(QStringLiteral("bt_ok"));
    m_ok->setFixedSize(80, 32);
    buttonRow->addWidget(m_ok);
    column->addWidget(buttons);

    retranslateUi();
    setStyleSheet(readStyleSheet(QString::fromLatin1(DialogsResources::coChairStyleSheet)));
    // Changing the flags hides a window that is already shown, so this belongs in the constructor,
    // before the first show.
    setWindowFlags(windowFlags() | Qt::Dialog | Qt::FramelessWindowHint);
    applyCardShadow(this, outer, trueWidget);
    // Set after retranslateUi, which clears the window title.
    setWindowTitle(tr("联席主持人"));
    m_ok->setText(tr("知道了"));
    // The two buttons end the dialog with different results: closing counts as rejected, the
    // acknowledging button as accepted.
    connect(m_close, &QPushButton::clicked, this, &QWidget::close);
    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
}

void CoChairDialog::retranslateUi()
{
    setWindowTitle(QString());
    m_title->setText(QString());
    m_detail->setText(tr("主持人设置您为联席主持人"));
    m_ok->setText(tr("知道了"));
}

void CoChairDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    BaseFramelessDialog::changeEvent(event);
}

void CoChairDialog::dragTo(const QPoint &globalPos)
{
    // Moves the window by as much as the cursor has moved since m_dragOrigin: at (100, 100) with
    // the origin at (500, 300), a cursor at (510, 305) puts it at (110, 105).
    move(pos() + globalPos - m_dragOrigin);
}

void CoChairDialog::mousePressEvent(QMouseEvent *event)
{
    // Labels and plain widgets pass their mouse events up to the dialog, so a drag can begin on
    // them; a press on a button stays with the button.
    m_dragOrigin = event->globalPos();
    BaseFramelessDialog::mousePressEvent(event);
}

void CoChairDialog::mouseMoveEvent(QMouseEvent *event)
{
    dragTo(event->globalPos());
    // pos() already includes this step, so the origin has to follow. Otherwise the next event
    // would add the same distance again.
    m_dragOrigin = event->globalPos();
    BaseFramelessDialog::mouseMoveEvent(event);
}

void CoChairDialog::mouseReleaseEvent(QMouseEvent *event)
{
    // The origin stays: the release only catches up with the last movement.
    dragTo(event->globalPos());
    BaseFramelessDialog::mouseReleaseEvent(event);
}

/*
 * Turns joins and leaves into finished lines, each a label width plus rich text, and mirrors them
 * into four row widgets created once in the constructor. addReminder builds a line, puts it on its
 * row, stores it in m_lines, applies the folded or unfolded look and restarts the expiry timer.
 * When that timer fires, the view hides and drops its lines, but m_expanded stays, so the next
 * reminder opens in the look the user last chose. Adding a reminder does not show the view itself;
 * that is left to the caller.
 */
#include "inoutreminderview.h"

#include "meetingbarsresources.h"

#include <ovthemeconfig.h>
#include <uidelay.h>
#include <windowutils.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace {

constexpr int kReminderRows = 4;
constexpr int kReminderExpiryMs = 10000;

// A hidden widget goes on taking its place in the layout, so fewer lines or a fold do not move the
// others, and usedHeight can rely on the row positions.
void keepSpaceWhenHidden(QWidget *widget)
{
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

} // namespace

InoutReminderView::InoutReminderView(QWidget *parent)
    : BaseWidget(parent, false, false)
{
    setObjectName(QStringLiteral("InoutReminderView"));
    setAttribute(Qt::WA_TranslucentBackground);
    resize(300, 156);
    // The height is the sum of the parts below: button row 32, spacing 6 and line panel 118 make
    // 156.
    setFixedHeight(156);
    m_layout = new QVBoxLayout(this);
    m_layout->setSpacing(6);
    m_layout->setContentsMargins(6, 0, 0, 0);

    auto *buttonRow = new QWidget(this);
    buttonRow->setObjectName(QStringLiteral("btWidget"));
    buttonRow->setFixedHeight(32);
    auto *buttonLayout = new QHBoxLayout(buttonRow);
    buttonLayout->setContentsMargins(0, 0, 0, 0);
    m_button = new QPushButton(buttonRow);
    m_button->setObjectName(QStringLiteral("bt_showHide"));
    m_button->setMinimumSize(26, 32);
    m_button->setMaximumSize(66, 32);
    m_button->setIconSize(QSize(12, 12));
    m_button->setCursor(Qt::PointingHandCursor);
    buttonLayout->addWidget(m_button);
    buttonLayout->addStretch(1);
    m_layout->addWidget(buttonRow);

    m_inout = new QWidget(this);
    m_inout->setObjectName(QStringLiteral("widget_inout"));
    m_inout->setFixedHeight(118);
    keepSpaceWhenHidden(m_inout);
    auto *rows = new QVBoxLayout(m_inout);
    rows->setContentsMargins(0, 0, 0, 0);
    for (int i = 1; i <= kReminderRows; ++i) {
        auto *row = new QWidget(m_inout);
        row->setObjectName(QStringLiteral("widget_%1").arg(i));
        row->setFixedSize(294, 22);
        keepSpaceWhenHidden(row);
        auto *rowLayout = new QHBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        auto *label = new QLabel(row);
        label->setObjectName(QStringLiteral("lb_%1").arg(i));
        label->setTextFormat(Qt::RichText);
        rowLayout->addWidget(label, 0, Qt::AlignLeft);
        rowLayout->addStretch(1);
        rows->addWidget(row);
        m_rows.append(row);
        m_labels.append(label);
    }
    m_layout->addWidget(m_inout);
    m_layout->addStretch(1);
    setStyleSheet(readStyleSheetFile(QString::fromLatin1(MeetingBarsResources::inOutReminderStyleSheet)));

    m_expiry = new QTimer(this);
    m_expiry->setObjectName(QStringLiteral("inoutExpiry"));
    m_expiry->setSingleShot(true);
    connect(m_expiry, &QTimer::timeout, this, &InoutReminderView::onInoutTimerEvent);
    // The look changes before the signal goes out, so a receiver that asks for usedHeight gets the
    // new value.
    connect(m_button, &QPushButton::clicked, this, [this] {
        m_expanded = !m_expanded;
        applyLook();
        restartExpiry();
        emit sigShowHideAction(m_expanded);
    });
    m_button->setText(tr("隐藏"));
    // Only the look is folded here; m_expanded stays true, and the first addReminder or updateView
    // unfolds the panel.
    if (m_expanded)
        showFolded();
}

QLabel *InoutReminderView::rowLabel(int row) const
{
    return m_labels.value(row);
}

int InoutReminderView::usedHeight() const
{
    // The rows stand where the layouts put them, also before the view was first shown.
    m_layout->activate();
    // The outer layout has to run first, since it gives m_inout the geometry in which this one
    // places the rows.
    m_inout->layout()->activate();
    if (!m_expanded || m_lines.isEmpty())
        return m_button->parentWidget()->geometry().bottom() + 1;
    // With two lines this is row 1. QRect::bottom() is y + height - 1, hence the added one: a row
    // at y 0 and 22 high has bottom 21 and counts 22.
    const QWidget *last = m_rows.at(qMin(int(m_lines.size()), kReminderRows) - 1);
    return m_inout->y() + last->geometry().bottom() + 1;
}

// Cuts the name and not the suffix, so joined or left stays readable. With a line spacing of 16
// the pad is 26; in a row 294 wide, a suffix of 90 then leaves 178 for the name. Widths are
// measured on the plain text, before escaping adds characters that are not drawn.
QPair<int, QString> InoutReminderView::buildLine(int row, const QString &name, const QString &suffix) const
{
    const QFontMetrics metrics(m_labels.at(row)->font());
    const int rowWidth = m_rows.at(row)->width();
    const int pad = metrics.lineSpacing() + 10;
    const QString elided =
        metrics.elidedText(name, Qt::ElideRight, qMax(0, rowWidth - pad - metrics.horizontalAdvance(suffix)));
    const int width = metrics.horizontalAdvance(elided + suffix) + pad;
    // The name is another participant's: escaped before it goes into the rich text.
    const QString text =
        QStringLiteral("<font style = 'color:%1;'>%2</font>")
            .arg(OvThemeConfig::instance()->colorName(QStringLiteral("B9")), elided.toHtmlEscaped()) +
        suffix;
    return {width, text};
}

void InoutReminderView::setLineOnRow(int row, const QPair<int, QString> &line)
{
    QLabel *label = m_labels.at(row);
    label->setFixedWidth(line.first);
    label->setText(line.second);
}

// With A, B, C and D shown, E drops A, moves the others to rows 0 to 2 and lands on row 3. The
// stored lines are reused unchanged, which works because the rows are equally wide.
void InoutReminderView::addReminder(const QString &name, const QString &kind)
{
    const QString suffix = kind == QLatin1String("out") ? tr(" 离开了会议") : tr(" 加入了会议");
    if (m_lines.size() >= kReminderRows) {
        m_lines.removeFirst();
        for (int i = 0; i < m_lines.size(); ++i)
            setLineOnRow(i, m_lines.at(i));
    }
    const int row = m_lines.size();
    const QPair<int, QString> line = buildLine(row, name, suffix);
    setLineOnRow(row, line);
    m_lines.append(line);
    applyLook();
    restartExpiry();
}

void InoutReminderView::updateView()
{
    applyLook();
    restartExpiry();
}

void InoutReminderView::applyLook()
{
    if (m_expanded)
        showUnfolded();
    else
        showFolded();
}

void InoutReminderView::showUnfolded()
{
    m_button->setFixedSize(66, 32);
    m_button->setText(tr("隐藏"));
    m_button->setIcon(QIcon(QString::fromLatin1(MeetingBarsResources::inOutHideIcon)));
    m_button->setStyleSheet(
        QStringLiteral("#bt_showHide{qproperty-iconSize: 18px 12px;border-top-left-radius: "
                       "3px;border-bottom-left-radius: 3px;"
                       "border-top-right-radius: 16px;;border-bottom-right-radius: 16px;}"));
    for (int i = 0; i < m_rows.size(); ++i)
        m_rows.at(i)->setVisible(i < m_lines.size());
    m_inout->show();
    m_layout->setContentsMargins(6, 0, 0, 0);
}

// Leaves m_expanded alone, so the constructor and the expiry can fold the panel without changing
// the user's choice.
void InoutReminderView::showFolded()
{
    m_button->setFixedSize(26, 32);
    m_button->setText(QString());
    m_button->setIcon(QIcon(QString::fromLatin1(MeetingBarsResources::inOutShowIcon)));
    m_button->setStyleSheet(
        QStringLiteral("#bt_showHide{qproperty-iconSize: 12px 12px;border-top-left-radius: "
                       "0px;border-bottom-left-radius: 0px;"
                       "border-top-right-radius: 16px;;border-bottom-right-radius: 16px;}"));
    for (QWidget *row : m_rows)
        row->hide();
    m_inout->hide();
    m_layout->setContentsMargins(0, 0, 0, 0);
}

// Each restart grants the full time again, so reminders in quick succession keep the panel open.
void InoutReminderView::restartExpiry()
{
    m_expiry->stop();
    m_expiry->start(uiDelayMs(kReminderExpiryMs));
}

void InoutReminderView::onInoutTimerEvent()
{
    hide();
    showFolded();
    m_lines.clear();
    m_expiry->stop();
}

void InoutReminderView::showEvent(QShowEvent *event)
{
    BaseWidget::showEvent(event);
    restartExpiry();
}

void InoutReminderView::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget *target = parentWidget();
    if (!target)
        return;
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    // Only the local position needs mapping to the parent; the window and screen positions stay
    // valid. postEvent takes ownership, so the event has to be on the heap and must not be deleted
    // here.
    auto *copy = new QMouseEvent(event->type(), mapTo(target, event->pos()), event->windowPos(),
                                 event->screenPos(), event->button(), event->buttons(), event->modifiers());
    QCoreApplication::postEvent(target, copy);
    setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void InoutReminderView::changeEvent(QEvent *event)
{
    BaseWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange)
        return;
    m_button->setText(tr("隐藏"));
    for (QLabel *label : m_labels)
        label->clear();
}

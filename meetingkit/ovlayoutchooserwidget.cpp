/*
 * Builds the row of layout tiles and runs the pop-up from its delayed show to a choice or a
 * dismissal. The owner sets the anchor, passes the modes on offer and the one in force, then calls
 * showDelayed(); when the timer fires, the pop-up is shown, placed and raised. A tile's release
 * reaches onChooseItem(), which hides the pop-up and reports the mode only if it differs from the
 * selected one. Tiles are created in the order of kChoices and found again by the same index, so
 * table and list must stay parallel.
 */
#include "ovlayoutchooserwidget.h"

#include "meetingkitresources.h"
#include "ovlayoutmodes.h"

#include "ovlayoutchooseritemwidget.h"

#include <ovresourcemanager.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {
constexpr int kItemSpacing = 12;
constexpr int kChooserMargin = 20;
constexpr int kAnchorGap = 8;
constexpr int kShowDelayMs = 100;
constexpr int kLastChoosableMode = 6;

// The caption is the untranslated source text; it is marked for translation in the table and goes
// through tr() when the tile is built.
struct Choice
{
    const char *objectName;
    int mode;
    const char *caption;
    const char *icon;
};

// Screen order; the gallery follows the separator.
const Choice kChoices[] = {
    {"speaker", 0, QT_TRANSLATE_NOOP("OvLayoutChooserWidget", "缩略视图"), "speaker"},
    {"smallContent", 3, QT_TRANSLATE_NOOP("OvLayoutChooserWidget", "缩略共享"), "smallContent"},
    {"focus", 4, QT_TRANSLATE_NOOP("OvLayoutChooserWidget", "共享视图"), "focus"},
    {"contentOnly", 5, QT_TRANSLATE_NOOP("OvLayoutChooserWidget", "共享全视图"), "content"},
    {"contentAndAS", 6, QT_TRANSLATE_NOOP("OvLayoutChooserWidget", "共享+演讲"), "ac"},
    {"gallery", 1, QT_TRANSLATE_NOOP("OvLayoutChooserWidget", "宫格视图"), "gallery"},
};

QString iconPath(const char *name, bool checked)
{
    return QString::fromLatin1(MeetingKitResources::layoutIconPattern)
        .arg(QLatin1String(name), checked ? QStringLiteral("_checked") : QString());
}

// Compares in global coordinates, because the press may have landed on any widget. A null or
// hidden widget is never hit.
bool hits(const QWidget *widget, const QPoint &globalPos)
{
    return widget && widget->isVisible() &&
           QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()).contains(globalPos);
}
} // namespace

OvLayoutChooserWidget::OvLayoutChooserWidget(QWidget *parent)
    : QWidget(parent)
    , m_title(new QLabel(tr("布局"), this))
    , m_row(new QWidget(this))
    , m_spacer(new QWidget(m_row))
    , m_line(new QLabel(m_spacer))
{
    setObjectName(QStringLiteral("OvLayoutChooserWidget"));
    m_showTimer.setSingleShot(true);
    m_showTimer.setInterval(kShowDelayMs);
    connect(&m_showTimer, &QTimer::timeout, this, [this] {
        // The anchor can be destroyed during the wait; the QPointer then reads null and nothing is
        // shown.
        if (!m_anchor)
            return;
        show();
        placeAboveAnchor();
        raise();
    });
    OvResourceManager::registerResource(QStringLiteral("OvMeetingkit.rcc"));
    resize(629, 146);
    setMinimumSize(232, 146);
    setMaximumSize(644, 146);
    // A child: its style sheet paints the rounded background, which a translucent-background widget skips.
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#OvLayoutChooserWidget { background-color: rgba(32, 33, 36, 0.96); "
                                 "border-radius: 8px; }"
                                 "#title { font-size: 14px; font-weight: 500; color: white; }"
                                 "#line { color: white; background-color: rgba(255, 255, 255, 0.1); }"));
    m_title->setObjectName(QStringLiteral("title"));
    m_row->setObjectName(QStringLiteral("widget"));
    m_row->setMinimumHeight(76);
    m_spacer->setObjectName(QStringLiteral("spacer"));
    m_spacer->setMaximumWidth(16);
    m_line->setObjectName(QStringLiteral("line"));
    m_line->setFixedWidth(1);

    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(12);
    outer->setContentsMargins(kChooserMargin, kChooserMargin, kChooserMargin, kChooserMargin);
    outer->addWidget(m_title);
    outer->addWidget(m_row);

    auto *spacerLayout = new QHBoxLayout(m_spacer);
    spacerLayout->setContentsMargins(0, 6, 0, 6);
    spacerLayout->addWidget(m_line);

    auto *row = new QHBoxLayout(m_row);
    row->setSpacing(kItemSpacing);
    row->setContentsMargins(0, 0, 0, 0);
    for (const Choice &choice : kChoices) {
        // The separator goes in just before the gallery tile, which is why the gallery has to stay
        // last in the table.
        if (choice.mode == 1)
            row->addWidget(m_spacer);
        auto *item = new OvLayoutChooserItemWidget(tr(choice.caption), iconPath(choice.icon, false),
                                                   iconPath(choice.icon, true), m_row);
        item->setObjectName(QString::fromLatin1(choice.objectName));
        connect(item, &OvLayoutChooserItemWidget::sigChooseItem, this, &OvLayoutChooserWidget::onChooseItem);
        row->addWidget(item);
        m_items.append(item);
    }
    // An explicit hide keeps this child from appearing together with its parent.
    hide();
}

OvLayoutChooserItemWidget *OvLayoutChooserWidget::item(const QString &objectName) const
{
    for (OvLayoutChooserItemWidget *item : m_items) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

OvLayoutChooserItemWidget *OvLayoutChooserWidget::itemForMode(int mode) const
{
    // The variant has no table entry of its own, so without this mapping it would find no tile.
    if (mode == OvLayoutMode::SpeakerVariant)
        mode = OvLayoutMode::Speaker;
    for (int i = 0; i < m_items.size(); ++i) {
        if (kChoices[i].mode == mode)
            return m_items.at(i);
    }
    return nullptr;
}

void OvLayoutChooserWidget::setModes(const QList<int> &modes)
{
    // All tiles are hidden first, so a mode missing from the new list loses its tile.
    for (OvLayoutChooserItemWidget *item : m_items)
        item->hide();
    int shown = 0;
    int itemWidths = 0;
    for (int mode : modes) {
        if (mode < 0 || mode > kLastChoosableMode)
            continue;
        OvLayoutChooserItemWidget *item = itemForMode(mode);
        if (!item)
            continue;
        // The speaker tile serves two modes, so it has to be told which one it now reports.
        item->setLayoutMode(mode);
        item->show();
        ++shown;
        itemWidths += item->minimumWidth();
    }
    m_line->setVisible(modes.size() > 2);
    const QMargins rowMargins = m_row->layout()->contentsMargins();
    // Three tiles of minimum width 86 need 3 * 12 + 3 * 86 = 294, and the outer margins of 20 each
    // make the pop-up 334 wide. One tile would give 138, which resize() raises to the minimum of
    // 232.
    const int rowWidth =
        m_spacer->minimumWidth() + shown * kItemSpacing + rowMargins.left() + rowMargins.right() + itemWidths;
    m_row->resize(rowWidth, m_row->height());
    const QMargins margins = layout()->contentsMargins();
    resize(rowWidth + margins.left() + margins.right(), height());
}

void OvLayoutChooserWidget::setCheckedMode(int mode)
{
    if (m_selected)
        m_selected->setChecked(false);
    // A mode without a tile leaves nothing selected, and checkedMode() then returns -1.
    m_selected = itemForMode(mode);
    if (m_selected)
        m_selected->setChecked(true);
}

int OvLayoutChooserWidget::checkedMode() const
{
    // The answer is the mode setModes() last gave the tile, not the argument of setCheckedMode().
    return m_selected ? m_selected->layoutMode() : -1;
}

void OvLayoutChooserWidget::showDelayed()
{
    // Starting a running timer restarts it, so repeated calls push the show back instead of
    // queueing several.
    if (m_anchor)
        m_showTimer.start();
}

void OvLayoutChooserWidget::placeAboveAnchor()
{
    if (!m_anchor)
        return;
    QWidget *parent = parentWidget();
    // move() takes parent coordinates for a child and screen coordinates for a window, hence the
    // two cases.
    const QPoint anchorPos = parent ? parent->mapFromGlobal(m_anchor->mapToGlobal(QPoint(0, 0)))
                                    : m_anchor->mapToGlobal(QPoint(0, 0));
    const int x = anchorPos.x() + m_anchor->width() / 2 - width() / 2;
    // The bottom edge sits just above the bar that holds the anchor.
    const int y = anchorPos.y() - height() - m_anchor->y() - kAnchorGap;
    // For an anchor at y 700 that sits 10 below its bar's top, a height of 146 gives 700 - 146 -
    // 10 - 8 = 536. The bottom edge is then at 682, 8 above the bar at 690.
    move(x, y);
}

void OvLayoutChooserWidget::onChooseItem(int layoutMode)
{
    hide();
    // Choosing the layout already in force only closes the pop-up. The selection itself does not
    // move here; that takes a call to setCheckedMode().
    if (m_selected && m_selected->layoutMode() == layoutMode)
        return;
    emit sigChooseLayout(layoutMode);
}

void OvLayoutChooserWidget::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_filtering) {
        qApp->installEventFilter(this);
        m_filtering = true;
    }
    emit sigVisibleChanged(true);
}

void OvLayoutChooserWidget::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    m_showTimer.stop();
    if (m_filtering) {
        qApp->removeEventFilter(this);
        m_filtering = false;
    }
    emit sigVisibleChanged(false);
}

bool OvLayoutChooserWidget::inOwnWindows(QObject *object) const
{
    // An application-wide filter also sees events for objects that are not widgets; those belong
    // to no window of interest.
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return false;
    QWidget *top = widget->window();
    return top == window() || (m_anchor && top == m_anchor->window());
}

bool OvLayoutChooserWidget::eventFilter(QObject *watched, QEvent *event)
{
    // The meeting window's own Esc shortcut would take the key first; Esc on its window closes the pop-up.
    if ((event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && inOwnWindows(watched)) {
        // Accepting the ShortcutOverride makes Qt deliver the key as a normal KeyPress instead of
        // firing a shortcut; the hide waits for that KeyPress.
        event->accept();
        if (event->type() == QEvent::KeyPress)
            hide();
        return true;
    }
    if (event->type() == QEvent::MouseButtonPress) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->globalPos();
        // A press on the anchor does not close the pop-up here; it is left to the anchor to
        // handle.
        if (!hits(this, pos) && !hits(m_anchor, pos)) {
            // The flag is cleared along with the filter, so the hideEvent() that follows does not
            // remove it a second time.
            qApp->removeEventFilter(this);
            m_filtering = false;
            hide();
        }
    }
    // The press is not swallowed: the widget under the mouse still receives it after the pop-up
    // has closed.
    return QWidget::eventFilter(watched, event);
}

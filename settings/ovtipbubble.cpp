/*
 * Shows and removes a hover bubble for one button. The hover watcher installed in the constructor
 * drives everything: entering runs show(), which fills and places the bubble, and leaving runs
 * close(), which drops it, so the next entry builds a new one.
 */
#include "ovtipbubble.h"

#include <buttonhoverwatcher.h>
#include <imagebutton.h>
#include <ovbubblewidget.h>

namespace {
constexpr char tipIcon[] = ":/res/SettingsPage/waitcomment.svg";
constexpr char tipHoverIcon[] = ":/res/SettingsPage/iwaitcomment.svg";
// Below this a bubble above the button would leave the window's title area.
constexpr int lowestTopAbove = 56;
} // namespace

OvTipBubble::OvTipBubble(ImageButton *button, QWidget *page, std::function<QString()> text,
                         Placement placement, bool wrap)
    : QObject(button)
    , m_button(button)
    , m_page(page)
    , m_text(std::move(text))
    , m_placement(placement)
    , m_wrap(wrap)
{
    button->setIcon(QString::fromLatin1(tipIcon));
    button->installEventFilter(new ButtonHoverWatcher(
        button, [this] { show(); }, [this] { close(); }));
}

OvBubbleWidget *OvTipBubble::bubble() const
{
    return m_bubble;
}

void OvTipBubble::show()
{
    // A repeated entry must not move or refill a bubble that is already up in this placement.
    if (m_placement == Placement::AboveOnce && m_bubble && m_bubble->isVisible())
        return;
    m_button->setIcon(QString::fromLatin1(tipHoverIcon));
    if (!m_bubble)
        m_bubble = new OvBubbleWidget(QString(), m_page, 2, true);
    m_bubble->setText(m_text(), m_wrap);
    const QPoint corner = m_button->mapToGlobal(QPoint(0, 0));
    const int centre = corner.x() + m_button->width() / 2;
    if (m_placement == Placement::AboveOrBelow) {
        // The height decides the side, so the bubble is sized to its new text before it is
        // measured.
        m_bubble->adjustSize();
        const int above = corner.y() - m_bubble->height() - 2;
        // With a bubble 30 high, a button top at 100 gives 68, so it goes above; a top at 80 gives
        // 48, under 56, so it goes below at 94.
        m_bubble->setBubbleType(above >= lowestTopAbove ? 2 : 1);
        m_bubble->move(centre - m_bubble->width() / 2, above >= lowestTopAbove ? above : corner.y() + 14);
        m_bubble->show();
        return;
    }
    // Shown before it is moved, so the width and height used below are those of the bubble on
    // screen.
    m_bubble->show();
    m_bubble->move(centre - m_bubble->width() / 2,
                   corner.y() - m_bubble->height() + (m_placement == Placement::AboveOnce ? 6 : 4));
}

void OvTipBubble::close()
{
    if (OvBubbleWidget *bubble = m_bubble) {
        // Cleared first, so bubble() already answers null while the old one closes; deletion waits
        // for the event loop.
        m_bubble.clear();
        bubble->close();
        bubble->deleteLater();
    }
    m_button->setIcon(QString::fromLatin1(tipIcon));
}

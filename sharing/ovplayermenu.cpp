/*
 * Fills a popup menu with one custom row per play mode and reports the row that is pressed. The
 * constructor adds the rows through addEntry, which names each after its mode, so that item can
 * find it again by that name. A press emits the mode and hides the menu, and hiding schedules its
 * deletion.
 */
#include "ovplayermenu.h"

#include <ovmenuitem.h>
#include <ovthemeconfig.h>

#include <QWidgetAction>

OvPlayerMenu::OvPlayerMenu(int mode, QWidget *parent)
    : QMenu(parent)
    , m_currentMode(mode)
{
    setObjectName(QStringLiteral("OvPlayerMenu"));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    addEntry(MediaPlaylist::Sequential, tr("顺序播放"), QStringLiteral(":/icons/playMode"));
    addEntry(MediaPlaylist::CurrentItemInLoop, tr("单个循环"), QStringLiteral(":/icons/signle_play"));
    addEntry(MediaPlaylist::Loop, tr("列表循环"), QStringLiteral(":/icons/loop_play"));
    addEntry(MediaPlaylist::Random, tr("随机播放"), QStringLiteral(":/icons/random_play"));
}

void OvPlayerMenu::addEntry(int mode, const QString &title, const QString &imageBase)
{
    const QString highlight = OvThemeConfig::instance()->colorName(QStringLiteral("B1"));
    // The three looks carry the same mode, which comes back as the payload when the entry is
    // pressed.
    const QList<OvMenuItemState> states = {
        {mode, title, QStringLiteral("#99ffffff"), imageBase + QLatin1String("_normal.png")},
        {mode, title, highlight, imageBase + QLatin1String("_hover.png")},
        {mode, title, highlight, imageBase + QLatin1String("_click.png")},
    };
    auto *entry = new OvMenuItem(states, this);
    entry->setObjectName(QStringLiteral("playMode%1").arg(mode));
    entry->setIconSize(16, 16);
    entry->setSpacing(12);
    entry->setContentsMargins(9, 20, 9, 20);
    entry->setChecked(mode == m_currentMode);
    connect(entry, &OvMenuItem::pressed, this, [this](const QVariant &payload) {
        emit playModeChanged(MediaPlaylist::PlaybackMode(payload.toInt()));
        hide();
    });
    // A QMenu lists actions, not widgets, so the row is wrapped in an action, which takes
    // ownership of it.
    auto *action = new QWidgetAction(this);
    action->setDefaultWidget(entry);
    addAction(action);
}

OvMenuItem *OvPlayerMenu::item(int mode) const
{
    return findChild<OvMenuItem *>(QStringLiteral("playMode%1").arg(mode));
}

void OvPlayerMenu::hideEvent(QHideEvent *event)
{
    QMenu::hideEvent(event);
    // Deletion waits for the event loop, because hide is called from a handler of one of the
    // menu's own entries, which must outlive its signal.
    deleteLater();
}

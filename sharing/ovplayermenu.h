#pragma once

#include "mediaplaybackmode.h"

#include <QMenu>

class OvMenuItem;

// The media player's play-mode menu: sequence, loop one, loop all and random, the given mode ticked.
// Pressing an entry reports its mode and closes the menu; a closed menu deletes itself, so the player
// makes a new one on every press of its button. GUI thread only.
class OvPlayerMenu : public QMenu
{
    Q_OBJECT
public:
    OvPlayerMenu(int mode, QWidget *parent);

    // The entry of that mode; none for a mode the menu does not offer.
    OvMenuItem *item(int mode) const;

signals:
    void playModeChanged(MediaPlaylist::PlaybackMode mode);

protected:
    void hideEvent(QHideEvent *event) override;

private:
    void addEntry(int mode, const QString &title, const QString &imageBase);

    int m_currentMode;
};

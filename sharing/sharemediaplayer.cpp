/*
 * Shows the playlist's file names above a row of buttons and turns each press into an action
 * number for the listener. The file list and the current index are the state, and refreshList()
 * rebuilds the widget from them after each change. The pause flag is only recorded here.
 */
#include "sharemediaplayer.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ShareMediaPlayer::ShareMediaPlayer(bool alreadySharing, QWidget *parent)
    : QWidget(parent, Qt::Window)
    , m_alreadySharing(alreadySharing)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("ShareMediaPlayer"));
    setWindowTitle(tr("音视频文件"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    auto *buttons = new QHBoxLayout;
    // QT_TR_NOOP marks the texts for translation; tr() translates them when the button is made.
    const struct
    {
        const char *name;
        const char *text;
        int action;
    } controls[] = {{"bt_add", QT_TR_NOOP("添加文件"), 0},
                    {"bt_pause", QT_TR_NOOP("暂停"), 2},
                    {"bt_play", QT_TR_NOOP("播放"), 3},
                    {"bt_stop", QT_TR_NOOP("停止"), 4}};
    for (const auto &control : controls) {
        auto *button = new QPushButton(tr(control.text), this);
        button->setObjectName(QLatin1String(control.name));
        const int action = control.action;
        connect(button, &QPushButton::clicked, this, [this, action] {
            // The flag changes before the signal, so a slot reading isPaused() sees the new state.
            // Calling pause() or play() directly emits nothing.
            if (action == 2)
                pause();
            else if (action == 3)
                play();
            emit mediaAction(action);
        });
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    resize(420, 300);
}

void ShareMediaPlayer::openMediaFiles(const QStringList &files)
{
    m_files += files;
    if (m_current < 0 && !m_files.isEmpty())
        m_current = 0;
    refreshList();
    if (m_alreadySharing && !m_replaceAsked && !m_files.isEmpty()) {
        // Set before emitting, so a slot that opens more files does not cause a second request.
        m_replaceAsked = true;
        emit mediaAction(5);
    }
}

void ShareMediaPlayer::appendMediaFiles(const QStringList &files)
{
    m_files = files;
    m_current = files.isEmpty() ? -1 : 0;
    refreshList();
}

void ShareMediaPlayer::pause()
{
    m_paused = true;
}

void ShareMediaPlayer::play()
{
    m_paused = false;
}

void ShareMediaPlayer::refreshList()
{
    m_list->clear();
    for (const QString &file : qAsConst(m_files))
        m_list->addItem(QFileInfo(file).fileName());
    // clear() dropped the selection, so it is restored here; -1 selects nothing.
    m_list->setCurrentRow(m_current);
}

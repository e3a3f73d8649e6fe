#include "sharemediaplayer.h"

ShareMediaPlayer::ShareMediaPlayer(QWidget *parent)
    : QWidget(parent)
{}

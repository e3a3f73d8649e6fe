#include "subtitlebar.h"

SubtitleBar::SubtitleBar(QWidget *parent)
    : QWidget(parent)
{}

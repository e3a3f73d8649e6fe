#include "shareothersourcevideo.h"

ShareOtherSourceVideo::ShareOtherSourceVideo(QWidget *parent)
    : QWidget(parent)
{}

/*
 * Sets the object name by which the video page can be found.
 */
#include "videosettingspage.h"

VideoSettingsPage::VideoSettingsPage(QWidget *parent)
    : BasePagerWidget(parent)
{
    setObjectName(QStringLiteral("VideoSettingsPage"));
}

void VideoSettingsPage::reloadVideoDefault() {}

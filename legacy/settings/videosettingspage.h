#pragma once

#include <basepagerwidget.h>
#include <ovmediamanualtype.h>

// The older settings stack's video page, as far as the older home window uses it: the camera-off default it
// reloads when the page shows, the mirror switch and the road to the advanced-media page.
class VideoSettingsPage : public BasePagerWidget
{
    Q_OBJECT
public:
    explicit VideoSettingsPage(QWidget *parent = nullptr);

    void onPageCommand(int) override {}
    void reloadVideoDefault();

signals:
    void isFlip(bool flip);
    void clickMediaManual(OvMediaManualType type);
};

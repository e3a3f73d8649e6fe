#pragma once

#include <QMetaType>
#include <QString>

// The entries of the meetings page's left menu.
enum OvHomeMeetingLeftType : int {
    OvHomeMeetingLeftTypeNone = 0,
    OvHomeMeetingLeftTypeJoin = 1,
    OvHomeMeetingLeftTypeQuick = 2,
    OvHomeMeetingLeftTypeSchedule = 3,
    OvHomeMeetingLeftTypeShareScreen = 4,
    OvHomeMeetingLeftTypeHost = 5,
    OvHomeMeetingLeftTypeLive = 6,
    OvHomeMeetingLeftTypeTraining = 7,
};
Q_DECLARE_METATYPE(OvHomeMeetingLeftType)

// The commands of the quick-meeting and schedule drop-downs.
enum OvLeftMenuPopMenuType : int {
    OvLeftMenuPopMenuCopyNumber = 0,
    OvLeftMenuPopMenuRoomSettings = 2,
    OvLeftMenuPopMenuTemplates = 3,
};
Q_DECLARE_METATYPE(OvLeftMenuPopMenuType)

// One entry of the left menu, copied by value.
struct OvHomeMeetingLeftMenuItemInfo
{
    OvHomeMeetingLeftType type = OvHomeMeetingLeftTypeNone;
    // Frame 0 of the entry's animated picture.
    QString icon;
    // Shown when the entry sits in the "more" list.
    QString moreIcon;
    QString title;
    bool expandable = false;
    bool inGrid = false;
    int frameCount = 13;
    // Non-zero: blue hover shadow; zero: green.
    int shadowBlue = 1;
    // Opened by the meetings page for the training entry; the menu does not read it.
    QString linkUrl;
};
Q_DECLARE_METATYPE(OvHomeMeetingLeftMenuItemInfo)

#pragma once

#include <QString>

// The kinds of the bottom toolbar's buttons; the values are stable and a button's object name is its
// enumerator name.
enum OvToolBarButtonType {
    OvToolBarButtonTypeNone = 0,
    OvToolBarButtonTypeSetting = 1,
    OvToolBarButtonTypeFullScreen = 2,
    OvToolBarButtonTypeHost = 3,
    OvToolBarButtonTypeShare = 4,
    OvToolBarButtonTypeSwitchLayout = 5,
    OvToolBarButtonTypeRecord = 6,
    OvToolBarButtonTypeMuteVideo = 7,
    OvToolBarButtonTypeMuteAudio = 8,
    OvToolBarButtonTypeQuitMeeting = 9,
    OvToolBarButtonTypeAICaption = 10,
    OvToolBarButtonTypeAICaptionIndicator = 11,
    OvToolBarButtonTypeInvited = 12,
    OvToolBarButtonTypeHistorySubtitle = 13,
    OvToolBarButtonTypeIM = 14,
};

// The enumerator name of a type; "OvToolBarButtonTypeNone" for values outside the enumeration.
QString toolBarButtonTypeName(int type);

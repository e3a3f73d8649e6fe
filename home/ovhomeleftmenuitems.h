#pragma once

#include "ovhomemeetingleftmenudef.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

namespace RookSDK {
struct OvClientConfigResult;
} // namespace RookSDK

// The meetings page's left menu: its entries before and after the client configuration. Pure rules; the
// titles keep the presenter's translation context.
class OvHomeLeftMenuItems
{
    Q_DECLARE_TR_FUNCTIONS(OvHomeWidgetPresenter)
public:
    // The entries join, quick meeting, schedule and share screen, all in the grid.
    static QList<OvHomeMeetingLeftMenuItemInfo> defaults();
    // One entry of the given type.
    static OvHomeMeetingLeftMenuItemInfo item(OvHomeMeetingLeftType type, bool inGrid);
    // The menu for a client configuration; configUsable: code 0 and the server's switches take effect.
    static QList<OvHomeMeetingLeftMenuItemInfo> forConfig(const RookSDK::OvClientConfigResult &result,
                                                          bool configUsable, const QString &securityKey);
    // The training address with the session ticket: added only to https addresses, after "?" or "&".
    static QString trainingLink(const QString &url, const QString &securityKey);
};

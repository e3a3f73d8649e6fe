#pragma once

// Every resource path the dialogs load, in one place; all lie in the meeting kit's bundle.
namespace DialogsResources {
inline constexpr char upgradeStyleSheet[] = ":/stylesheet/style_upgrade.qss";
inline constexpr char detailUpgradeStyleSheet[] = ":/stylesheet/style_detail_upgrade.qss";
inline constexpr char quitHintStyleSheet[] = ":/stylesheet/style_RePassword.qss";
inline constexpr char coChairStyleSheet[] = ":/stylesheet/style_cochair.qss";
// The prompt's own picture: ":/res/qt/icon_detail_upgrade_bg.svg" is the detail arrow of the buttons.
inline constexpr char detailUpgradeBackground[] = ":/res/qt/upgrade_detail_bg.svg";
} // namespace DialogsResources

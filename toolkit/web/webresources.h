#pragma once

// Resource paths of the web views; the pictures and the style sheet come from the meeting-kit bundle.
namespace WebResources {
inline constexpr char loadingIcon[] = ":/res/home/ic_h5_loading.svg";
inline constexpr char loadFailedIcon[] = ":/res/Common/web_error.png";
inline constexpr char loadFailedStyle[] = ":/stylesheet/style_webloadfailview.qss";
} // namespace WebResources

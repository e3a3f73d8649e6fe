#pragma once

// Resource paths of the web views; the pictures and the load-failed sheet come from the meeting-kit
// bundle, the web loading window's sheet and icons are built in.
namespace WebResources {
inline constexpr char loadingIcon[] = ":/res/home/ic_h5_loading.svg";
inline constexpr char loadFailedIcon[] = ":/res/Common/web_error.png";
inline constexpr char loadFailedStyle[] = ":/stylesheet/style_webloadfailview.qss";
inline constexpr char h5LoadStyle[] = ":/stylesheet/style_h5load.qss";
} // namespace WebResources

// Registers the built-in resources of the web views; harmless when repeated.
void initWebResources();

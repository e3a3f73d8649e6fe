#pragma once

#include <QUrl>

#include <functional>

// The one road from the chat to the desktop: links the chat page sends to the browser and chat files or
// their folders opened with the system's handler. Tests replace it to record what would be opened.
namespace ChatUrlOpener {

using Opener = std::function<bool(const QUrl &)>;

// Null restores the system's handler.
void setOpener(Opener opener);
bool open(const QUrl &url);

} // namespace ChatUrlOpener

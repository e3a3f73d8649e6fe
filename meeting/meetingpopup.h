#pragma once

// Closes one of the meeting window's prompts or bubbles and deletes it once its events are done; the
// pointer is cleared.
template <typename T> void releaseMeetingPopup(T *&popup)
{
    if (!popup)
        return;
    popup->close();
    popup->deleteLater();
    popup = nullptr;
}

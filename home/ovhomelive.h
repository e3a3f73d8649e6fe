#pragma once

#include <QString>

class QObject;
class livePlayerWideget;

// What the live pages of both home generations do alike with the live management window's reports. GUI
// thread only.

// The live-manager address for the chat page the management window moved to, with this client's language,
// REST server and ports and a fresh item number; where names the caller in the log.
QString liveManagerAddressFor(const QString &requestUrl, const QString &securityKey, const char *where);

// Plays the recording a playback link names in the page's one player, made at the first and forgotten when
// it closes; a link without a recording changes nothing.
void playLiveRecording(livePlayerWideget *&player, QObject *page, const QString &requestUrl);

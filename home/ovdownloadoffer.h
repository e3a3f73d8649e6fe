#pragma once

#include <QString>

class QWidget;

// A file the engine downloaded for a web page (a live event's invitation codes), offered to the user to
// keep: the way both home generations' pages save it. GUI thread only.
struct OvDownloadOffer
{
    QString localPath;  // where the engine put the download
    QString serverName; // the server's name for it, only a proposal
    QString folder;     // the client's own download folder; a file outside it is refused
    QString title;      // the save dialog's title and filter, in the page's own words
    QString filter;
};

// Asks where to keep the download, proposing the server's name reduced to a plain file name in the
// system's downloads folder. A cancel removes the download; the chosen place gets a whole copy before the
// download is removed, and a failed copy keeps it. where names the caller in the log.
void offerDownloadedFile(QWidget *parent, const OvDownloadOffer &offer, const char *where);

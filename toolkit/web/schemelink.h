#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVector>

// What one link of the client's in-page schemes asks for, as the signals it raises in order. A pure
// function of the URL: the action is the scheme with the link's host (its first path part when it has
// none), parameters are read from the query, fully decoded; a malformed link asks for nothing.
struct SchemeLinkSignal
{
    enum Kind {
        MeetingStart,          // call number, scheduled-meeting id
        CompereStart,          // scheduled-meeting id, meeting number, name
        FileDownloadUrl,       // address
        VideoPreview,          // address
        ThirdLogin,            // link text
        LiveStart,             // link text
        LiveCompereStart,      // link text
        LivePlayback,          // link text
        NoticeParentCallback,  // link text, callback, from page
        AnnouncementWebHeight, // height as decimal text
        OpenNotificationCenter,
    };
    Kind kind;
    QStringList arguments;

    bool operator==(const SchemeLinkSignal &other) const
    {
        return kind == other.kind && arguments == other.arguments;
    }
};

QVector<SchemeLinkSignal> parseSchemeLink(const QUrl &url);

// Only the client's own pages may act through the links: pages of the configured server's hosts and
// local file and resource pages. initiator is the origin of the page that followed the link.
bool isTrustedLinkInitiator(const QUrl &initiator, const QStringList &trustedHosts);

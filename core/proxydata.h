#pragma once

#include <QString>

// The proxy choice as the network page and the older proxy dialog hold it, and its two stored records in the
// installation store: the older one with three independent kinds (HTTP, media forwarding, SOCKS5) and the
// newer one with one protocol at a time. A stored text that is not a JSON object reads as no proxy. The
// password lives only in the encrypted store; nothing here logs it. GUI thread only.
struct ProxyData
{
    // The network page's protocols (the newer record's "proxyType").
    enum Protocol { NoProxy = 0, Http = 1, Socks5 = 2, System = 3, MediaForward = 4 };

    int type = 0; // older record: HTTP kind (0 none, 1 manual, 2 system); network page: the protocol
    QString host;
    int port = 0;
    int udpType = 0;
    QString udpHost;
    int udpPort = 0;
    int socks5Type = 0;
    QString socks5Host;
    int socks5Port = 0;
    QString username;
    QString password;
    bool authChecked = false;
    QString displayName;

    // All thirteen members from the older record's text; an empty text leaves the record unchanged.
    void readOlderRecord(const QString &text);
    QString olderRecordText() const;
    // The newer record: empty for protocol 0, else the eleven members with "proxyType" = type.
    QString newerRecordText() const;
};

// Loads what the network page shows: the newer record, or when it gives no protocol the older record
// converted (an HTTP kind beats SOCKS5, which beats media forwarding).
ProxyData loadNetPageProxyData();
// Stores the network page's record under the newer key and empties the older one.
void storeNetPageProxyData(const ProxyData &record);

// The older record as stored, and storing it whatever its kinds are (the older proxy dialog).
ProxyData loadOlderProxyData();
void storeOlderProxyData(const ProxyData &record);

// What the client applies again at start-up, in the older record's three kinds: the newer record's one
// protocol when it holds one, else the older record as stored.
ProxyData loadStartupProxyData();

// A port as a user types it: 1 to 65535 in decimal digits only; 0 for anything else.
int proxyPortFromText(const QString &text);

/*
 * Finds which user owns the far end of a local TCP connection by searching the text of the
 * kernel's socket table. One function reads the table and hands it to the other, which compares
 * each row with the two endpoints and returns the user id of the first match. A row that cannot be
 * parsed is passed over, and no match gives an empty result.
 */
#include "loopbackpeer.h"

#include <QFile>
#include <QList>
#include <QtEndian>

#include <unistd.h>

namespace {

// "0100007F:2711": the address as the kernel stores it (network order printed as a native word), the
// port in host order.
bool parseEndpoint(const QByteArray &text, quint32 &address, quint16 &port)
{
    const QList<QByteArray> parts = text.split(':');
    if (parts.size() != 2 || parts[0].size() != 8)
        return false;
    bool addressOk = false;
    bool portOk = false;
    const quint32 stored = parts[0].toUInt(&addressOk, 16);
    const uint parsedPort = parts[1].toUInt(&portOk, 16);
    if (!addressOk || !portOk || parsedPort > 0xFFFF)
        return false;
    address = qFromBigEndian(stored);
    port = quint16(parsedPort);
    return true;
}

} // namespace

std::optional<uint> loopbackPeerUidInTable(const QByteArray &table, const QHostAddress &peerAddress,
                                           quint16 peerPort, const QHostAddress &localAddress,
                                           quint16 localPort)
{
    bool peerIsV4 = false;
    bool localIsV4 = false;
    const quint32 peer = peerAddress.toIPv4Address(&peerIsV4);
    const quint32 local = localAddress.toIPv4Address(&localIsV4);
    if (!peerIsV4 || !localIsV4)
        return std::nullopt;
    const QList<QByteArray> lines = table.split('\n');
    // Row 0 holds the column titles.
    for (int i = 1; i < lines.size(); ++i) {
        // The columns are padded with varying runs of spaces; collapsing them puts the user id at
        // index 7.
        const QList<QByteArray> fields = lines[i].simplified().split(' ');
        if (fields.size() < 8)
            continue;
        quint32 ownAddress = 0;
        quint32 remoteAddress = 0;
        quint16 ownPort = 0;
        quint16 remotePort = 0;
        if (!parseEndpoint(fields[1], ownAddress, ownPort) ||
            !parseEndpoint(fields[2], remoteAddress, remotePort))
            continue;
        // The row wanted is the peer's, so its own end is compared with the peer. Our own socket's
        // row has the ends the other way round and does not match.
        if (ownAddress != peer || ownPort != peerPort || remoteAddress != local || remotePort != localPort)
            continue;
        bool uidOk = false;
        const uint uid = fields[7].toUInt(&uidOk);
        if (uidOk)
            return uid;
    }
    return std::nullopt;
}

std::optional<uint> loopbackPeerUid(const QHostAddress &peerAddress, quint16 peerPort,
                                    const QHostAddress &localAddress, quint16 localPort)
{
    QFile file(QStringLiteral("/proc/net/tcp"));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // The table is a generated file whose size reads as 0; readAll reads it to its end.
    return loopbackPeerUidInTable(file.readAll(), peerAddress, peerPort, localAddress, localPort);
}

uint currentUserId()
{
    return uint(::getuid());
}

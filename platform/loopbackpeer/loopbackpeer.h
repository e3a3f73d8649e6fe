#pragma once

#include <QByteArray>
#include <QHostAddress>

#include <optional>

// The user id owning the other end of an IPv4 loopback TCP connection. Linux keeps no peer credentials
// for TCP, so the kernel's socket table (/proc/net/tcp) is searched for the socket whose own end is the
// peer's address and whose remote end is ours. Nothing when the entry is missing or the table unreadable.
// Any thread.
std::optional<uint> loopbackPeerUid(const QHostAddress &peerAddress, quint16 peerPort,
                                    const QHostAddress &localAddress, quint16 localPort);

// The search over a table's text, for tests.
std::optional<uint> loopbackPeerUidInTable(const QByteArray &table, const QHostAddress &peerAddress,
                                           quint16 peerPort, const QHostAddress &localAddress,
                                           quint16 localPort);

// The user id of this process.
uint currentUserId();

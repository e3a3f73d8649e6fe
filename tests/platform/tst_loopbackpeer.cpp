/*
 * Checks the lookup that tells which user owns the other end of a loopback TCP connection. One
 * test feeds a fixed table in the kernel's text format to the parser and compares the user id
 * found for several peers. The other makes a real connection inside this process and asks the live
 * lookup, where the answer has to be the current user.
 */
#include "loopbackpeer.h"

#include <QtTest>

#include <QTcpServer>
#include <QTcpSocket>

class TestLoopbackPeer : public QObject
{
    Q_OBJECT

private slots:
    void findsThePeersOwnerInTheTable_data();
    void findsThePeersOwnerInTheTable();
    void ownConnectionBelongsToThisUser();
};

namespace {
// Two ends of one connection, 127.0.0.1:10001 (server, uid 0) and 127.0.0.1:40000 (peer, uid 1000), and a
// listener of uid 7 on the same port.
const char kLoopbackPeerTable[] =
    "  sl  local_address rem_address   st tx_queue rx_queue tr tm->when retrnsmt   uid  timeout inode\n"
    "   0: 0100007F:2711 00000000:0000 0A 00000000:00000000 00:00000000 00000000     7        0 1 1 0\n"
    "   1: 0100007F:2711 0100007F:9C40 01 00000000:00000000 00:00000000 00000000     0        0 2 1 0\n"
    "   2: 0100007F:9C40 0100007F:2711 01 00000000:00000000 00:00000000 00000000  1000        0 3 1 0\n"
    "   3: broken line\n";
} // namespace

void TestLoopbackPeer::findsThePeersOwnerInTheTable_data()
{
    QTest::addColumn<QString>("peer");
    QTest::addColumn<int>("peerPort");
    QTest::addColumn<int>("localPort");
    QTest::addColumn<int>("uid"); // -1: not found

    QTest::newRow("peer of the server") << "127.0.0.1" << 40000 << 10001 << 1000;
    QTest::newRow("server seen from the peer") << "127.0.0.1" << 10001 << 40000 << 0;
    QTest::newRow("unknown port") << "127.0.0.1" << 40001 << 10001 << -1;
    QTest::newRow("other address") << "127.0.0.2" << 40000 << 10001 << -1;
    QTest::newRow("IPv6 peer") << "::1" << 40000 << 10001 << -1;
}

void TestLoopbackPeer::findsThePeersOwnerInTheTable()
{
    QFETCH(QString, peer);
    QFETCH(int, peerPort);
    QFETCH(int, localPort);
    QFETCH(int, uid);
    const std::optional<uint> found =
        loopbackPeerUidInTable(kLoopbackPeerTable, QHostAddress(peer), quint16(peerPort),
                               QHostAddress::LocalHost, quint16(localPort));
    // User id 0 is a valid answer, so whether something was found is compared apart from the
    // value.
    QCOMPARE(found.has_value(), uid >= 0);
    if (found)
        QCOMPARE(int(*found), uid);
}

void TestLoopbackPeer::ownConnectionBelongsToThisUser()
{
    QTcpServer server;
    QVERIFY(server.listen(QHostAddress::LocalHost));
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, server.serverPort());
    QVERIFY(server.waitForNewConnection(5000));
    QTcpSocket *accepted = server.nextPendingConnection();
    QVERIFY(accepted);
    // Seen from the accepted socket the peer is the client, which this same process opened.
    const std::optional<uint> uid = loopbackPeerUid(accepted->peerAddress(), accepted->peerPort(),
                                                    accepted->localAddress(), accepted->localPort());
    QVERIFY(uid.has_value());
    QCOMPARE(*uid, currentUserId());
}

TAMARO_TEST_MAIN(TestLoopbackPeer)
#include "tst_loopbackpeer.moc"

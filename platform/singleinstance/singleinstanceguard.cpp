#include "singleinstanceguard.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTextCodec>
#include <QThread>
#include <QtEndian>

#include <limits>

#include <signal.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcSingleInstance, "tamaro.singleinstance")

namespace {

constexpr int kHeaderSize = 4;
// Far above any launch link; a larger length means the bytes are not one of our messages.
constexpr quint32 kMaxMessageSize = 1024 * 1024;
constexpr char kAcknowledgement = '\x06';
// Pause between connection attempts while the first instance is still starting its server.
constexpr int kRetryPauseMs = 5;

QString socketPathFor(const QString &key, const QString &user)
{
    // The runtime folder belongs to the user alone (Qt checks its owner and mode 0700).
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QString();
    return folder + QLatin1Char('/') + SingleInstanceGuard::socketName(key, user);
}

bool decodeUtf8(const QByteArray &bytes, QString *text)
{
    QTextCodec::ConverterState state;
    *text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    return state.invalidChars == 0 && state.remainingChars == 0;
}

// Milliseconds left for a blocking wait; -1 (wait without end) for a deadline that never expires.
int remainingMs(const QDeadlineTimer &deadline)
{
    return int(qMin(deadline.remainingTime(), qint64(std::numeric_limits<int>::max())));
}

bool waitUntilWritten(QLocalSocket &socket, const QDeadlineTimer &deadline)
{
    while (socket.bytesToWrite() > 0) {
        if (!socket.waitForBytesWritten(remainingMs(deadline)))
            return false;
    }
    return true;
}

bool waitForAcknowledgement(QLocalSocket &socket, const QDeadlineTimer &deadline)
{
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(remainingMs(deadline)))
            return false;
    }
    char answer = 0;
    return socket.getChar(&answer) && answer == kAcknowledgement;
}

} // namespace

SingleInstanceGuard::SingleInstanceGuard(const QString &key, QObject *parent)
    : SingleInstanceGuard(key, QString::number(::getuid()), parent)
{}

SingleInstanceGuard::SingleInstanceGuard(const QString &key, const QString &user, QObject *parent)
    : QObject(parent)
    , m_socketPath(socketPathFor(key, user))
    , m_lockPath(m_socketPath.isEmpty() ? QString() : m_socketPath + QStringLiteral(".lock"))
    , m_lock(m_lockPath)
{
    // The first instance holds the lock for its whole life, so only a dead holder makes it stale.
    m_lock.setStaleLockTime(0);
}

SingleInstanceGuard::~SingleInstanceGuard()
{
    // Close the server (which removes its socket file) before the lock is released, so a successor
    // that takes the lock never has its fresh socket file removed by us.
    delete m_server;
}

QString SingleInstanceGuard::socketName(const QString &key, const QString &user)
{
    QString letters = key;
    letters.remove(QRegularExpression(QStringLiteral("[^a-zA-Z]")));
    return letters + QLatin1Char('-') + user;
}

QString SingleInstanceGuard::socketPath() const
{
    return m_socketPath;
}

QString SingleInstanceGuard::lockPath() const
{
    return m_lockPath;
}

bool SingleInstanceGuard::isRunning()
{
    return !m_firstInstance && !becomeFirstInstance();
}

bool SingleInstanceGuard::isHeldByAnotherProcess() const
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (m_lockPath.isEmpty() || !m_lock.getLockInfo(&pid, &host, &application))
        return false;
    return pid > 0 && pid != QCoreApplication::applicationPid() && ::kill(pid_t(pid), 0) == 0;
}

bool SingleInstanceGuard::becomeFirstInstance()
{
    if (m_socketPath.isEmpty()) {
        qCWarning(lcSingleInstance) << "no private runtime folder; this instance runs on its own";
        m_firstInstance = true;
        return true;
    }
    if (!m_lock.tryLock(0)) {
        if (m_lock.error() == QLockFile::LockFailedError)
            return false;
        qCWarning(lcSingleInstance) << "cannot take the instance lock" << m_lockPath << "error"
                                    << m_lock.error() << "; this instance runs on its own";
        m_firstInstance = true;
        return true;
    }
    QFile::setPermissions(m_lockPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    m_firstInstance = true;
    startListening();
    return true;
}

void SingleInstanceGuard::startListening()
{
    // A socket file left by a first instance that died; holding the lock, nobody else can own it.
    QLocalServer::removeServer(m_socketPath);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstanceGuard::acceptConnections);
    if (!m_server->listen(m_socketPath))
        qCWarning(lcSingleInstance) << "cannot listen on" << m_socketPath << ":" << m_server->errorString();
}

void SingleInstanceGuard::acceptConnections()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
        connect(socket, &QLocalSocket::disconnected, this,
                [this, socket] { refuse(socket, "the sender left before a whole message"); });
        readMessage(socket);
    }
}

void SingleInstanceGuard::readMessage(QLocalSocket *socket)
{
    uchar header[kHeaderSize];
    if (socket->peek(reinterpret_cast<char *>(header), kHeaderSize) < kHeaderSize)
        return;
    const quint32 size = qFromBigEndian<quint32>(header);
    if (size > kMaxMessageSize) {
        refuse(socket, "the announced length is too large");
        return;
    }
    if (socket->bytesAvailable() < kHeaderSize + qint64(size))
        return;
    socket->skip(kHeaderSize);
    QString message;
    if (!decodeUtf8(socket->read(size), &message)) {
        refuse(socket, "the message is not UTF-8");
        return;
    }
    QObject::disconnect(socket, nullptr, this, nullptr);
    // Acknowledge before handling: the handler may block (a modal box) longer than the sender waits.
    socket->write(&kAcknowledgement, 1);
    socket->flush();
    socket->disconnectFromServer();
    emit messageReceived(message);
}

void SingleInstanceGuard::refuse(QLocalSocket *socket, const char *reason)
{
    qCWarning(lcSingleInstance) << "refused a message on" << m_socketPath << ":" << reason;
    QObject::disconnect(socket, nullptr, this, nullptr);
    socket->abort();
    socket->deleteLater();
}

bool SingleInstanceGuard::sendMessage(const QString &message, int timeout)
{
    if (m_firstInstance)
        return false;
    const QByteArray payload = message.toUtf8();
    if (quint32(payload.size()) > kMaxMessageSize) {
        qCWarning(lcSingleInstance) << "message of" << payload.size() << "bytes is too large to send";
        return false;
    }
    QByteArray frame(kHeaderSize, Qt::Uninitialized);
    qToBigEndian(quint32(payload.size()), frame.data());
    frame += payload;

    const QDeadlineTimer deadline(timeout);
    QLocalSocket socket;
    // The first instance may have taken the lock a moment ago and not be listening yet.
    for (;;) {
        socket.connectToServer(m_socketPath);
        if (socket.waitForConnected(remainingMs(deadline)))
            break;
        if (deadline.hasExpired()) {
            qCWarning(lcSingleInstance)
                << "no first instance answered on" << m_socketPath << "within" << timeout << "ms";
            return false;
        }
        const int left = remainingMs(deadline);
        QThread::msleep(ulong(left >= 0 && left < kRetryPauseMs ? left : kRetryPauseMs));
    }

    socket.write(frame);
    if (!waitUntilWritten(socket, deadline) || !waitForAcknowledgement(socket, deadline)) {
        qCWarning(lcSingleInstance) << "the first instance did not acknowledge the message within" << timeout
                                    << "ms";
        return false;
    }
    socket.disconnectFromServer();
    return true;
}

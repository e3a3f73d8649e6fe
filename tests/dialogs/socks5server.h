#pragma once

// A SOCKS5 server of the test's own on the loopback address, and the picture of a widget as a user sees it.

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWidget>

// A SOCKS5 server that asks for user name and password (RFC 1928, RFC 1929) and checks them; it goes no
// further than the authentication.
class Socks5Server : public QTcpServer
{
public:
    Socks5Server(const QByteArray &user, const QByteArray &password)
        : user(user)
        , password(password)
    {
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection())
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { serve(socket); });
        });
    }

    int authentications = 0;

private:
    static void keep(QTcpSocket *socket, const QByteArray &buffer) { socket->setProperty("buffer", buffer); }

    void serve(QTcpSocket *socket)
    {
        QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
        if (!socket->property("greeted").toBool()) {
            // The greeting: version 5, the number of methods and the methods.
            if (buffer.size() < 2 || buffer.size() < 2 + quint8(buffer[1]))
                return keep(socket, buffer);
            const QByteArray methods = buffer.mid(2, quint8(buffer[1]));
            buffer.remove(0, 2 + methods.size());
            socket->setProperty("greeted", true);
            if (!methods.contains('\x02')) {
                socket->write(QByteArray("\x05\xff", 2));
                socket->disconnectFromHost();
                return;
            }
            socket->write(QByteArray("\x05\x02", 2));
        }
        // The user/password request: version 1, length and name, length and password.
        if (buffer.size() < 2 || buffer.size() < 3 + quint8(buffer[1]))
            return keep(socket, buffer);
        const int userLength = quint8(buffer[1]);
        const int passwordLength = quint8(buffer[2 + userLength]);
        if (buffer.size() < 3 + userLength + passwordLength)
            return keep(socket, buffer);
        ++authentications;
        const bool right =
            buffer.mid(2, userLength) == user && buffer.mid(3 + userLength, passwordLength) == password;
        socket->write(right ? QByteArray("\x01\x00", 2) : QByteArray("\x01\x01", 2));
        keep(socket, QByteArray());
        if (!right)
            socket->disconnectFromHost();
    }

    QByteArray user;
    QByteArray password;
};

inline void saveShot(QWidget *widget, const char *name)
{
    const QString folder = qEnvironmentVariable("TAMARO_SCREENSHOT_DIR");
    // Pending layouts first, so that the picture shows what a user would see.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    if (!folder.isEmpty())
        widget->grab().save(folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
}

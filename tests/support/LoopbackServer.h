#pragma once
// A web server on this machine for the tests of the fetches: it answers
// every request with the same bytes and closes, or (Endless) keeps writing
// filler for as long as the connection stays open, or (Silent) never answers.

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

class LoopbackServer
{
public:
    enum class Mode { Answer, Endless, Silent };
    LoopbackServer(Mode mode, QByteArray answer)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, mode, answer] {
            QPointer<QTcpSocket> socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, mode, answer] {
                socket->readAll();
                if (mode == Mode::Silent)
                    return;
                socket->write(answer);
                if (mode == Mode::Answer) {
                    socket->disconnectFromHost();
                    return;
                }
                auto *filler = new QTimer(socket);
                QObject::connect(filler, &QTimer::timeout, socket, [socket] {
                    if (socket && socket->bytesToWrite() < 256 * 1024)
                        socket->write(QByteArray(64 * 1024, 'x'));
                });
                filler->start(20);
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }
    QUrl Address(const char *path = "/v.dat") const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(QLatin1String(path)));
    }

private:
    QTcpServer m_server;
};

#pragma once
// A web server on this machine (127.0.0.1 only, started and ended by the
// test that makes it) for the tests of the fetches: it answers every
// request with the same bytes and closes (Answer), or writes them and then
// keeps writing filler (64 KB of "x" at a time, or the filler given) for as
// long as the connection stays open (Endless),
// or never answers (Silent), or writes them one byte a second (Drip), or
// writes a status line and then header lines without end (HugeHeader).

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <memory>

class LoopbackServer
{
public:
    enum class Mode { Answer, Endless, Silent, Drip, HugeHeader };
    LoopbackServer(Mode mode, QByteArray answer, QByteArray filler = {})
    {
        if (filler.isEmpty())
            filler = QByteArray(64 * 1024, 'x');
        while (filler.size() < 64 * 1024)
            filler += filler;
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, mode, answer, filler] {
            QPointer<QTcpSocket> socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, mode, answer, filler] {
                socket->readAll();
                if (mode == Mode::Silent || socket->property("answering").toBool())
                    return;
                socket->setProperty("answering", true);
                if (mode == Mode::Drip) {
                    auto *drip = new QTimer(socket);
                    auto sent = std::make_shared<qsizetype>(0);
                    QObject::connect(drip, &QTimer::timeout, socket, [socket, answer, sent] {
                        if (socket && *sent < answer.size())
                            socket->write(answer.mid((*sent)++, 1));
                    });
                    drip->start(1000);
                    return;
                }
                if (mode == Mode::HugeHeader) {
                    socket->write("HTTP/1.1 200 OK\r\n");
                    auto *lines = new QTimer(socket);
                    QObject::connect(lines, &QTimer::timeout, socket, [socket] {
                        if (socket && socket->bytesToWrite() < 256 * 1024)
                            socket->write("X-Filler: " + QByteArray(16 * 1024, 'h') + "\r\n");
                    });
                    lines->start(5);
                    return;
                }
                socket->write(answer);
                if (mode == Mode::Answer) {
                    socket->disconnectFromHost();
                    return;
                }
                auto *writer = new QTimer(socket);
                QObject::connect(writer, &QTimer::timeout, socket, [socket, filler] {
                    if (socket && socket->bytesToWrite() < 256 * 1024)
                        socket->write(filler);
                });
                writer->start(20);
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

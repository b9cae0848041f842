// The network module: HttpGet's transfers, HTTP/1.1 over Qt's sockets (https
// through QSslSocket, which checks the server's certificate and name).
// Built as a library of its own and loaded on the first request, so that
// the start of the program never loads the network stack.
//
// The transfer is read here rather than through QNetworkAccessManager so
// that every limit holds from the first byte: the headers are counted as
// they arrive (Qt's own HTTP reader keeps them without a bound until they
// end), the body is cut at its cap, and the whole request, redirects
// included, ends by its deadline however slowly a server sends.
#include "platform/HttpBackend.h"

#include <QObject>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>

namespace {

// What a socket reads from the system at a time: the buffers stay small
// whatever a server sends.
constexpr qint64 kReadChunk = 64 * 1024;
// Redirects followed before the request fails.
constexpr int kMaxRedirects = 10;
// The longest chunk-size line of a chunked body.
constexpr qsizetype kMaxChunkLine = 1024;

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The end of the header block (the index of its blank line) and the length
// of the blank line's mark; -1 while it has not arrived.
qsizetype HeaderEnd(const QByteArray &buffer, qsizetype *markLength)
{
    const qsizetype crlf = buffer.indexOf("\r\n\r\n");
    const qsizetype lf = buffer.indexOf("\n\n");
    if (crlf >= 0 && (lf < 0 || crlf < lf)) {
        *markLength = 4;
        return crlf;
    }
    *markLength = 2;
    return lf;
}

class NetworkBackend final : public HttpBackend
{
public:
    NetworkBackend()
    {
        m_deadline.setSingleShot(true);
        QObject::connect(&m_deadline, &QTimer::timeout, &m_context, [this] { Fail(HttpLimit::Deadline); });
    }
    ~NetworkBackend() override { Cancel(); }

    void Start(const QUrl &url, int deadlineMs, qint64 sizeLimit,
               std::function<void(const HttpAnswer &)> done) override
    {
        Cancel();
        m_done = std::move(done);
        m_sizeLimit = std::max<qint64>(sizeLimit, 0);
        m_redirects = 0;
        // The deadline of the whole request, however slowly the bytes come.
        m_deadline.start(std::max(deadlineMs, 0));
        Connect(url);
    }

    void Cancel() override
    {
        m_deadline.stop();
        m_done = nullptr;
        DropSocket();
    }

    bool Pending() const override { return m_done != nullptr; }

private:
    enum class Body { Length, Chunked, UntilClose };
    enum class Chunk { Size, Data, DataEnd };

    void DropSocket()
    {
        if (!m_socket)
            return;
        QTcpSocket *socket = m_socket.release();
        QObject::disconnect(socket, nullptr, &m_context, nullptr);
        socket->abort();
        socket->deleteLater();
    }

    void Connect(const QUrl &url)
    {
        DropSocket();
        m_url = url;
        m_buffer.clear();
        m_body.clear();
        m_headerDone = false;
        m_status = 0;
        m_length = -1;
        m_bodyKind = Body::UntilClose;
        m_chunk = Chunk::Size;
        m_chunkLeft = 0;
        m_location.clear();
        const bool secure = url.scheme() == QLatin1String("https");
        if ((!secure && url.scheme() != QLatin1String("http")) || url.host().isEmpty()) {
            QTimer::singleShot(0, &m_context, [this, generation = ++m_generation] {
                if (generation == m_generation)
                    Fail(HttpLimit::None);
            });
            return;
        }
        QSslSocket *tls = secure ? new QSslSocket : nullptr;
        m_socket.reset(tls ? tls : new QTcpSocket);
        QTcpSocket *socket = m_socket.get();
        socket->setReadBufferSize(kReadChunk);
        ++m_generation;
        const auto mine = [this, socket] { return m_socket.get() == socket; };
        const auto send = [this, mine] {
            if (mine())
                SendRequest();
        };
        if (tls)
            QObject::connect(tls, &QSslSocket::encrypted, &m_context, send);
        else
            QObject::connect(socket, &QTcpSocket::connected, &m_context, send);
        QObject::connect(socket, &QTcpSocket::readyRead, &m_context, [this, mine] {
            if (mine())
                Receive(false);
        });
        QObject::connect(socket, &QTcpSocket::disconnected, &m_context, [this, mine] {
            if (mine())
                Receive(true);
        });
        QObject::connect(socket, &QTcpSocket::errorOccurred, &m_context,
                         [this, mine](QAbstractSocket::SocketError error) {
                             if (!mine())
                                 return;
                             if (error == QAbstractSocket::RemoteHostClosedError)
                                 Receive(true);
                             else
                                 Fail(HttpLimit::None);
                         });
        const quint16 port = quint16(url.port(secure ? 443 : 80));
        if (tls)
            tls->connectToHostEncrypted(url.host(), port);
        else
            socket->connectToHost(url.host(), port);
    }

    void SendRequest()
    {
        QByteArray target = m_url.path(QUrl::FullyEncoded).toLatin1();
        if (target.isEmpty())
            target = "/";
        if (m_url.hasQuery())
            target += '?' + m_url.query(QUrl::FullyEncoded).toLatin1();
        QByteArray host = m_url.host(QUrl::FullyEncoded).toLatin1();
        if (host.contains(':'))
            host = '[' + host + ']';
        if (m_url.port() != -1)
            host += ':' + QByteArray::number(m_url.port());
        m_socket->write("GET " + target + " HTTP/1.1\r\nHost: " + host
                        + "\r\nUser-Agent: Quorvane\r\nAccept: */*\r\nConnection: close\r\n\r\n");
    }

    // Reads the headers of one answer from the buffer; false while they
    // have not all arrived (or the request ended on them).
    bool ReadHeaders()
    {
        for (;;) {
            qsizetype mark = 0;
            const qsizetype end = HeaderEnd(m_buffer, &mark);
            if ((end < 0 ? m_buffer.size() : end) > kMaxHttpHeaderBytes) {
                Fail(HttpLimit::HeaderSize);
                return false;
            }
            if (end < 0)
                return false;
            const QList<QByteArray> lines = m_buffer.left(end).split('\n');
            m_buffer.remove(0, end + mark);
            const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
            bool ok = false;
            m_status = status.value(1).toInt(&ok);
            if (!status.value(0).startsWith("HTTP/") || !ok || m_status < 100 || m_status > 999) {
                m_status = 0;
                Fail(HttpLimit::None);
                return false;
            }
            // An interim answer ("100 Continue") is followed by the real one.
            if (m_status < 200)
                continue;
            for (qsizetype i = 1; i < lines.size(); ++i) {
                const QByteArray &line = lines.at(i);
                const qsizetype colon = line.indexOf(':');
                if (colon <= 0)
                    continue;
                // Header field names are compared without case.
                const QByteArray field = line.left(colon).trimmed().toLower();
                const QByteArray value = line.mid(colon + 1).trimmed();
                if (field == "content-length") {
                    bool whole = false;
                    const qint64 length = value.toLongLong(&whole);
                    if (whole && length >= 0 && m_bodyKind != Body::Chunked) {
                        m_length = length;
                        m_bodyKind = Body::Length;
                    }
                } else if (field == "transfer-encoding" && value.toLower().contains("chunked")) {
                    m_bodyKind = Body::Chunked;
                } else if (field == "location") {
                    m_location = QString::fromLatin1(value);
                }
            }
            if (m_status == 204 || m_status == 304) {
                m_bodyKind = Body::Length;
                m_length = 0;
            }
            m_headerDone = true;
            return true;
        }
    }

    // Moves the body's bytes out of the buffer; true once the body is whole.
    bool ReadBody()
    {
        if (m_bodyKind != Body::Chunked) {
            const qint64 wanted = m_bodyKind == Body::Length ? m_length - m_body.size() : m_buffer.size();
            m_body += m_buffer.left(std::min<qint64>(wanted, m_buffer.size()));
            m_buffer.clear();
            return m_bodyKind == Body::Length && m_body.size() >= m_length;
        }
        for (;;) {
            if (m_chunk == Chunk::Size) {
                const qsizetype lineEnd = m_buffer.indexOf('\n');
                if (lineEnd < 0) {
                    if (m_buffer.size() > kMaxChunkLine)
                        Fail(HttpLimit::None);
                    return false;
                }
                bool ok = false;
                const QByteArray sizeText = m_buffer.left(lineEnd).split(';').value(0).trimmed();
                m_chunkLeft = sizeText.toLongLong(&ok, 16);
                m_buffer.remove(0, lineEnd + 1);
                if (!ok || m_chunkLeft < 0) {
                    Fail(HttpLimit::None);
                    return false;
                }
                if (m_chunkLeft == 0)
                    return true; // the last chunk; trailers are not read
                m_chunk = Chunk::Data;
            }
            if (m_chunk == Chunk::Data) {
                const qint64 take = std::min<qint64>(m_chunkLeft, m_buffer.size());
                m_body += m_buffer.left(take);
                m_buffer.remove(0, take);
                m_chunkLeft -= take;
                if (m_chunkLeft > 0 || m_body.size() > m_sizeLimit)
                    return false;
                m_chunk = Chunk::DataEnd;
            }
            // The line end after a chunk's data.
            const qsizetype lineEnd = m_buffer.indexOf('\n');
            if (lineEnd < 0)
                return false;
            m_buffer.remove(0, lineEnd + 1);
            m_chunk = Chunk::Size;
        }
    }

    void Receive(bool closed)
    {
        const quint64 generation = m_generation;
        m_buffer += m_socket->readAll();
        if (!m_headerDone) {
            if (!ReadHeaders()) {
                // Closed before the headers ended: no answer. (Fail may have
                // ended the request already; then nothing is left to do.)
                if (closed && generation == m_generation && m_done)
                    Fail(HttpLimit::None);
                return;
            }
            if (IsRedirect(m_status) && !m_location.isEmpty()) {
                FollowRedirect();
                return;
            }
        }
        const bool whole = ReadBody();
        if (generation != m_generation || !m_done)
            return; // ended on a damaged chunk
        HttpAnswer answer;
        answer.status = m_status;
        if (m_body.size() > m_sizeLimit) {
            // Its beginning is the body; the rest is never read.
            answer.body = m_body.left(m_sizeLimit);
            answer.limit = HttpLimit::BodySize;
            answer.failed = m_status >= 400;
            if (answer.failed)
                answer.body.clear();
            Finish(answer);
            return;
        }
        if (whole || (closed && m_bodyKind == Body::UntilClose)) {
            answer.failed = m_status >= 300;
            if (!answer.failed)
                answer.body = m_body;
            Finish(answer);
            return;
        }
        if (closed)
            Fail(HttpLimit::None); // cut off before its end
    }

    // Redirects are followed only where they stay as safe: never from
    // https to http, never to another scheme.
    void FollowRedirect()
    {
        const QUrl next = m_url.resolved(QUrl(m_location));
        const bool safe = next.isValid()
                          && (next.scheme() == QLatin1String("https")
                              || (next.scheme() == QLatin1String("http") && m_url.scheme() == QLatin1String("http")));
        if (!safe || ++m_redirects > kMaxRedirects) {
            Fail(HttpLimit::None);
            return;
        }
        Connect(next);
    }

    void Fail(HttpLimit limit)
    {
        HttpAnswer answer;
        answer.status = m_headerDone ? m_status : 0;
        answer.failed = true;
        answer.limit = limit;
        Finish(answer);
    }

    void Finish(const HttpAnswer &answer)
    {
        if (!m_done)
            return;
        m_deadline.stop();
        ++m_generation;
        DropSocket();
        // The receiver may start the next request from here.
        const auto done = std::exchange(m_done, nullptr);
        done(answer);
    }

    QObject m_context; // the connections, which go with the backend
    QTimer m_deadline;
    std::unique_ptr<QTcpSocket> m_socket;
    std::function<void(const HttpAnswer &)> m_done;
    quint64 m_generation = 0;
    QUrl m_url;
    qint64 m_sizeLimit = 0;
    int m_redirects = 0;
    QByteArray m_buffer; // bytes read and not yet taken
    bool m_headerDone = false;
    int m_status = 0;
    Body m_bodyKind = Body::UntilClose;
    qint64 m_length = -1;
    Chunk m_chunk = Chunk::Size;
    qint64 m_chunkLeft = 0;
    QString m_location;
    QByteArray m_body;
};

} // namespace

extern "C" Q_DECL_EXPORT HttpBackend *QuorvaneMakeHttpBackend()
{
    return new NetworkBackend;
}

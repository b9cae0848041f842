// The network module: HttpGet's transfers, HTTP/1.1 over Qt's sockets (https
// through QSslSocket, which checks the server's certificate and name).
// Built as a library of its own and loaded on the first request, so that
// the start of the program never loads the network stack.
//
// The transfer is read here rather than through QNetworkAccessManager so
// that every limit holds from the first byte: the headers are counted as
// they arrive (Qt's own HTTP reader keeps them without a bound until they
// end), the body is cut at its cap, and the whole request, redirects
// included, ends by its deadline however slowly a server sends. The reader
// takes from the socket only the part of the answer it is reading, and of
// it only as many bytes as that part may still hold (the headers, a
// chunk-size line, the line end after a chunk's data, the body), so no byte
// it holds escapes a cap.
#include "platform/HttpBackend.h"

#include <QObject>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

// What a socket reads from the system at a time: the buffers stay small
// whatever a server sends.
constexpr qint64 kReadChunk = 64 * 1024;
// What is looked at at a time for the end of a line: a longer line comes
// in pieces.
constexpr qint64 kLineStep = 1024;

bool IsRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

// The end of the header block (the index of its blank line) and the length
// of the blank line's mark, searched from index from on; -1 while it has
// not arrived.
qsizetype HeaderEnd(const QByteArray &buffer, qsizetype from, qsizetype *markLength)
{
    const qsizetype crlf = buffer.indexOf("\r\n\r\n", from);
    const qsizetype lf = buffer.indexOf("\n\n", from);
    if (crlf >= 0 && (lf < 0 || crlf < lf)) {
        *markLength = 4;
        return crlf;
    }
    *markLength = 2;
    return lf;
}

// A chunk's size: hexadecimal digits only (no sign, no prefix), within
// the range of a length; -1 otherwise.
qint64 ChunkSize(const QByteArray &text)
{
    if (text.isEmpty() || !std::all_of(text.begin(), text.end(), [](char c) { return std::isxdigit(uchar(c)); }))
        return -1;
    bool ok = false;
    const qint64 size = text.toLongLong(&ok, 16);
    return ok ? size : -1;
}

// Why a socket error ended a request.
HttpReason ReasonOf(QAbstractSocket::SocketError error)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError:
        return HttpReason::Refused;
    case QAbstractSocket::HostNotFoundError:
        return HttpReason::NameNotFound;
    case QAbstractSocket::SslHandshakeFailedError:
    case QAbstractSocket::SslInternalError:
    case QAbstractSocket::SslInvalidUserDataError:
        return HttpReason::Tls;
    default:
        return HttpReason::ConnectionFailed;
    }
}

class NetworkBackend final : public HttpBackend
{
public:
    NetworkBackend()
    {
        m_deadline.setSingleShot(true);
        // Never later than asked (a coarse timer may fire 5 % late).
        m_deadline.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_deadline, &QTimer::timeout, &m_context, [this] { Fail(HttpReason::Deadline); });
    }
    ~NetworkBackend() override { Cancel(); }

    void Start(const QUrl &url, int deadlineMs, qint64 sizeLimit,
               std::function<void(const HttpAnswer &)> done) override
    {
        Cancel();
        m_done = std::move(done);
        m_sizeLimit = std::max<qint64>(sizeLimit, 0);
        m_redirects = 0;
        m_peak = 0;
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
        m_headerScanned = 0;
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
                    Fail(HttpReason::BadAddress);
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
                                 Fail(ReasonOf(error));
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

    // Whether the part of the answer being read ends at a line end: the
    // headers, a chunk-size line, the line end after a chunk's data.
    bool ReadingLines() const
    {
        return !m_headerDone || (m_bodyKind == Body::Chunked && m_chunk != Chunk::Data);
    }

    // The next bytes of the part being read, as many as it may still take.
    // A part that ends at a line end is read up to that end, so that no
    // byte of the next part comes with it.
    QByteArray ReadPart()
    {
        if (!ReadingLines())
            return m_socket->read(std::min(Room(), kReadChunk));
        const QByteArray ahead = m_socket->peek(std::min(Room(), kLineStep));
        const qsizetype lineEnd = ahead.indexOf('\n');
        return m_socket->read(lineEnd < 0 ? ahead.size() : lineEnd + 1);
    }

    // How many more bytes the part of the answer being read may take: the
    // headers up to their cap (and the blank line's mark), a chunk-size
    // line up to its own, the two bytes of the line end after a chunk's
    // data, the body up to one byte past its cap (which shows the cap was
    // passed). Called when the buffer holds only an unfinished part, so it
    // is never below one.
    qint64 Room() const
    {
        if (!m_headerDone)
            return kMaxHttpHeaderBytes + 4 - m_buffer.size();
        const qint64 bodyRoom = m_sizeLimit + 1 - m_body.size();
        switch (m_bodyKind) {
        case Body::Length:
            return std::min(m_length - m_body.size(), bodyRoom);
        case Body::UntilClose:
            return bodyRoom;
        case Body::Chunked:
            break;
        }
        switch (m_chunk) {
        case Chunk::Size:
            return kMaxHttpChunkLineBytes - m_buffer.size();
        case Chunk::Data:
            return std::min(m_chunkLeft, bodyRoom);
        case Chunk::DataEnd:
            return 2 - m_buffer.size();
        }
        return 1;
    }

    // Reads the headers of one answer from the buffer; false while they
    // have not all arrived (or the request ended on them).
    bool ReadHeaders()
    {
        for (;;) {
            qsizetype mark = 0;
            const qsizetype end = HeaderEnd(m_buffer, m_headerScanned, &mark);
            if ((end < 0 ? m_buffer.size() : end) > kMaxHttpHeaderBytes) {
                Fail(HttpReason::HeaderSize);
                return false;
            }
            if (end < 0) {
                // The lines come one by one: the search goes on where it stopped.
                m_headerScanned = std::max<qsizetype>(m_buffer.size() - 3, 0);
                return false;
            }
            const QList<QByteArray> lines = m_buffer.left(end).split('\n');
            m_buffer.remove(0, end + mark);
            m_headerScanned = 0;
            const QList<QByteArray> status = lines.value(0).trimmed().split(' ');
            bool ok = false;
            m_status = status.value(1).toInt(&ok);
            if (!status.value(0).startsWith("HTTP/") || !ok || m_status < 100 || m_status > 999) {
                m_status = 0;
                Fail(HttpReason::Damaged);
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

    // Moves the body's bytes out of the buffer, never more than one byte
    // past the cap; true once the body is whole. (A damaged chunk ends the
    // request.)
    bool ReadBody()
    {
        if (m_bodyKind != Body::Chunked) {
            const qint64 wanted = m_bodyKind == Body::Length ? m_length - m_body.size() : m_buffer.size();
            m_body += m_buffer.left(std::min({wanted, qint64(m_buffer.size()), m_sizeLimit + 1 - m_body.size()}));
            m_buffer.clear(); // bytes past the length belong to no answer
            return m_bodyKind == Body::Length && m_body.size() >= m_length;
        }
        for (;;) {
            switch (m_chunk) {
            case Chunk::Size: {
                // The size line, its line end included, within its cap.
                const qsizetype lineEnd = m_buffer.indexOf('\n');
                if (lineEnd < 0 ? m_buffer.size() >= kMaxHttpChunkLineBytes : lineEnd + 1 > kMaxHttpChunkLineBytes) {
                    Fail(HttpReason::ChunkLine);
                    return false;
                }
                if (lineEnd < 0)
                    return false;
                const qint64 size = ChunkSize(m_buffer.left(lineEnd).split(';').value(0).trimmed());
                m_buffer.remove(0, lineEnd + 1);
                if (size < 0) {
                    Fail(HttpReason::Damaged);
                    return false;
                }
                if (size == 0)
                    return true; // the last chunk; trailers are not read
                m_chunkLeft = size;
                m_chunk = Chunk::Data;
                break;
            }
            case Chunk::Data: {
                const qint64 take =
                    std::min({m_chunkLeft, qint64(m_buffer.size()), m_sizeLimit + 1 - m_body.size()});
                m_body += m_buffer.left(take);
                m_buffer.remove(0, take);
                m_chunkLeft -= take;
                if (m_chunkLeft > 0 || m_body.size() > m_sizeLimit)
                    return false;
                m_chunk = Chunk::DataEnd;
                break;
            }
            case Chunk::DataEnd:
                // A chunk's data is followed by its line end and nothing else.
                if (m_buffer.startsWith("\r\n") || m_buffer.startsWith('\n')) {
                    m_buffer.remove(0, m_buffer.startsWith('\n') ? 1 : 2);
                    m_chunk = Chunk::Size;
                    break;
                }
                if (!m_buffer.isEmpty() && m_buffer != "\r")
                    Fail(HttpReason::Damaged);
                return false;
            }
        }
    }

    // Takes what the buffer holds: the headers, then the body. Ends the
    // request when the answer is whole, damaged or past a cap, or follows
    // its redirect.
    void Take()
    {
        if (!m_headerDone) {
            if (!ReadHeaders())
                return;
            if (IsRedirect(m_status) && !m_location.isEmpty()) {
                FollowRedirect();
                return;
            }
            // An answer that is no page: its body is of no use.
            if (m_status >= 300) {
                Fail(HttpReason::ErrorStatus);
                return;
            }
        }
        const quint64 generation = m_generation;
        const bool whole = ReadBody();
        if (generation != m_generation || !m_done)
            return; // ended on a damaged chunk
        if (m_body.size() > m_sizeLimit)
            Fail(HttpReason::BodySize);
        else if (whole)
            Succeed();
    }

    void Receive(bool closed)
    {
        const quint64 generation = m_generation;
        for (;;) {
            Take();
            if (generation != m_generation || !m_done)
                return; // ended, or gone on to a redirect's target
            const QByteArray bytes = ReadPart();
            if (bytes.isEmpty())
                break;
            m_buffer += bytes;
            m_peak = std::max(m_peak, qint64(m_buffer.size() + m_body.size()));
        }
        if (!closed)
            return;
        // The server closed the connection: the end of a body that runs
        // until the close; anything else was cut off.
        if (!m_headerDone)
            Fail(m_status == 0 && m_buffer.isEmpty() ? HttpReason::NoAnswer : HttpReason::CutOff);
        else if (m_bodyKind == Body::UntilClose)
            Succeed();
        else
            Fail(HttpReason::CutOff);
    }

    // Redirects are followed only where they stay as safe: never from
    // https to http, never to another scheme.
    void FollowRedirect()
    {
        const QUrl next = m_url.resolved(QUrl(m_location));
        const bool safe = next.isValid()
                          && (next.scheme() == QLatin1String("https")
                              || (next.scheme() == QLatin1String("http") && m_url.scheme() == QLatin1String("http")));
        if (!safe)
            Fail(HttpReason::RedirectRefused);
        else if (++m_redirects > kMaxHttpRedirects)
            Fail(HttpReason::RedirectLoop);
        else
            Connect(next);
    }

    void Succeed()
    {
        HttpAnswer answer;
        answer.status = m_status;
        answer.body = m_body;
        Finish(answer);
    }

    void Fail(HttpReason reason)
    {
        HttpAnswer answer;
        answer.status = m_headerDone ? m_status : 0;
        answer.failed = true;
        answer.reason = reason;
        // A page past its cap: its beginning is the body.
        if (reason == HttpReason::BodySize)
            answer.body = m_body.left(m_sizeLimit);
        Finish(answer);
    }

    void Finish(HttpAnswer answer)
    {
        if (!m_done)
            return;
        m_deadline.stop();
        ++m_generation;
        DropSocket();
        answer.peakHeld = m_peak;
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
    qint64 m_peak = 0;   // the most m_buffer and m_body held together
    bool m_headerDone = false;
    qsizetype m_headerScanned = 0; // where the search for the headers' end goes on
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

#pragma once
// One HTTP GET with a deadline for the whole request and caps on the size
// of the answer's headers and of its body read.
// The answer is reported once through Finished; starting a new request drops
// the pending one, which then reports nothing. User-interface thread (or any
// thread with an event loop; the object lives in the thread that made it).
// The network stack is loaded with the first request (the network module,
// platform/LateModule): an HttpGet costs nothing until it is used.

#include <QByteArray>
#include <QObject>
#include <QUrl>

#include <memory>

class HttpBackend;

// Whether an address may be fetched for a notice the user trusts: https,
// or plain http to this machine (127.0.0.1, localhost) only.
bool SafeFetchAddress(const QString &address);

// The limit a request ran into.
enum class HttpLimit {
    None,
    Deadline,   // the whole request took longer than its deadline: ended, failed
    HeaderSize, // the answer's headers were longer than kMaxHttpHeaderBytes: ended, failed
    BodySize,   // the body was longer than the cap: ended there, failed (its beginning is the body)
    ChunkLine,  // a chunk-size line of a chunked body was longer than kMaxHttpChunkLineBytes: ended, failed
};

// The most the headers of an answer may take; no real page's come near it.
inline constexpr qint64 kMaxHttpHeaderBytes = 64 * 1024;
// The most a chunk-size line of a chunked body may take, its extensions
// and line end included; a real one is a few bytes.
inline constexpr qint64 kMaxHttpChunkLineBytes = 1024;
// Redirects followed before a request fails.
inline constexpr int kMaxHttpRedirects = 10;

// Why a request failed; each has its sentence (HttpReasonText).
enum class HttpReason {
    None,              // not failed
    Deadline,          // the limits, as HttpLimit
    HeaderSize,
    BodySize,
    ChunkLine,
    ErrorStatus,       // the server answered with a status that is no page (300 and up, not followed)
    Refused,           // the server's machine refused the connection
    NameNotFound,      // the server's name was not found
    Tls,               // the secure connection could not be made (certificate, name, handshake)
    RedirectLoop,      // more than kMaxHttpRedirects redirects
    RedirectRefused,   // a redirect to an address that may not be followed (another scheme, https to http)
    NoAnswer,          // the connection was closed before a status line came
    CutOff,            // the connection was closed before the answer's end (its headers, length or last chunk)
    Damaged,           // not an HTTP answer, or a damaged chunked body
    ConnectionFailed,  // another network error
    BadAddress,        // not an http or https address with a host
    NoNetworkModule,   // the network stack could not be loaded
};

// The limit a reason stands for; HttpLimit::None for the other reasons.
// (Inline: the network module, which fills the answers, links only Qt.)
constexpr HttpLimit HttpLimitOf(HttpReason reason)
{
    switch (reason) {
    case HttpReason::Deadline:
        return HttpLimit::Deadline;
    case HttpReason::HeaderSize:
        return HttpLimit::HeaderSize;
    case HttpReason::BodySize:
        return HttpLimit::BodySize;
    case HttpReason::ChunkLine:
        return HttpLimit::ChunkLine;
    default:
        return HttpLimit::None;
    }
}

struct HttpAnswer {
    int status = 0;      // the HTTP status; 0 when no server answered
    QByteArray body;     // a page's body (status 200 to 299): whole, or its beginning when it passed the cap
                         // (the cap's bytes); empty for every other answer
    bool failed = false; // the transfer failed: reason says why
    HttpReason reason = HttpReason::None;
    // The most bytes the reader held at once for this request (the bytes
    // read and not yet taken, and the body), redirects included.
    qint64 peakHeld = 0;
    // The limit among the reasons (HttpLimit::None for every other reason).
    HttpLimit Limit() const { return HttpLimitOf(reason); }
    // No server answered at all (no connection, refused, the deadline passed before a status).
    bool NoConnection() const { return failed && status == 0; }
    // No way to the server was found: its name was not found or the
    // network failed, as when this machine is offline.
    bool Offline() const
    {
        return failed && (reason == HttpReason::NameNotFound || reason == HttpReason::ConnectionFailed);
    }
};

// A sentence for why a request failed ("The server refused the
// connection."); empty for HttpReason::None. deadlineMs is the deadline
// the request was asked with, status the answer's (named for ErrorStatus).
QString HttpReasonText(HttpReason reason, int deadlineMs, int status = 0);
// The same for an answer.
QString HttpReasonText(const HttpAnswer &answer, int deadlineMs);

// A sentence for the limit an answer ran into ("The server did not finish
// its answer within 10 seconds."); empty for HttpLimit::None.
QString HttpLimitText(HttpLimit limit, int deadlineMs);

// The module that carries the transfers (platform/LateModule).
inline constexpr const char *kNetworkModule = "quorvane-network";

class HttpGet : public QObject
{
    Q_OBJECT

public:
    // module: the network module's name (tests name a missing one).
    explicit HttpGet(QObject *parent = nullptr, const char *module = kNetworkModule);
    ~HttpGet() override;

    // Starts the request. Redirects are followed only where they stay as
    // safe (never from https to http). The whole request, redirects
    // included, ends by deadlineMs after the start however slowly a server
    // answers. Every byte the reader holds counts against a cap: headers
    // longer than kMaxHttpHeaderBytes, a chunk-size line longer than
    // kMaxHttpChunkLineBytes and a body longer than sizeLimit end the
    // transfer, so an answer that never ends cannot fill the memory. An
    // answer ended by a cap or the deadline fails; every failure says its
    // reason.
    void Start(const QUrl &url, int deadlineMs, qint64 sizeLimit);
    bool Pending() const;
    // Drops the pending request without a report.
    void Cancel();

signals:
    void Finished(const HttpAnswer &answer);

private:
    const char *m_module;
    std::unique_ptr<HttpBackend> m_backend;
    // Counts the requests: a report of a module that could not be loaded
    // belongs to the request it was made for.
    quint64 m_request = 0;
    bool m_failedPending = false;
};

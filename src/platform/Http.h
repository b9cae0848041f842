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
    BodySize,   // the body was longer than the cap: cut there and ended (its beginning is the body)
};

// The most the headers of an answer may take; no real page's come near it.
inline constexpr qint64 kMaxHttpHeaderBytes = 64 * 1024;

struct HttpAnswer {
    int status = 0;      // the HTTP status; 0 when no server answered
    QByteArray body;     // at most the cap's bytes of the body
    bool failed = false; // the transfer failed (no connection, deadline, error status, huge headers)
    HttpLimit limit = HttpLimit::None;
    // No server answered at all (no connection, refused, the deadline passed before a status).
    bool NoConnection() const { return failed && status == 0; }
};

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
    // answers; a body longer than sizeLimit is cut there and the transfer
    // ended, and headers longer than kMaxHttpHeaderBytes end it, so an
    // answer that never ends cannot fill the memory. The answer says which
    // limit was hit.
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

#pragma once
// One HTTP GET with a time-out and a cap on the size of the answer read.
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

struct HttpAnswer {
    int status = 0;      // the HTTP status; 0 when no server answered
    QByteArray body;     // at most the cap's bytes of the body
    bool failed = false; // the transfer failed (no connection, time-out, error status)
    // No server answered at all (no connection, refused, time-out before a status).
    bool NoConnection() const { return failed && status == 0; }
};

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
    // safe (never from https to http). A body longer than sizeLimit is cut
    // there and the transfer ended, so an answer that never ends cannot
    // fill the memory.
    void Start(const QUrl &url, int timeoutMs, qint64 sizeLimit);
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

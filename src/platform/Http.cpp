/*
 * Decides which addresses may be fetched, turns failure reasons into sentences, and runs one GET
 * at a time through a backend loaded from a module on the first request. Start drops the pending
 * request, makes the backend if there is none yet and hands the request on; the backend's answer
 * comes out through Finished. When no backend can be made, a zero timer reports the failure
 * instead, and m_request tells that timer whether its request is still the current one.
 */
#include "platform/Http.h"

#include "platform/HttpBackend.h"
#include "platform/LateModule.h"

#include <QTimer>

bool SafeFetchAddress(const QString &address)
{
    const QUrl url(address.trimmed());
    const bool local = url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost");
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("https") || (local && url.scheme() == QLatin1String("http")));
}

QString HttpReasonText(HttpReason reason, int deadlineMs, int status)
{
    // There is no default label, so a compiler can warn when a new reason has no sentence; the
    // return after the switch only serves values outside the enumeration.
    switch (reason) {
    case HttpReason::None:
        return {};
    case HttpReason::Deadline: {
        // Three significant digits: 10000 ms reads "10 seconds", 2500 ms "2.5 seconds" and 1000 ms
        // "1 second".
        const double seconds = deadlineMs / 1000.0;
        return QStringLiteral("The server did not finish its answer within %1 %2.")
            .arg(QString::number(seconds, 'g', 3), seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
    }
    case HttpReason::HeaderSize:
        return QStringLiteral("The server's answer began with more than %1 KB of headers and was ended.")
            .arg(kMaxHttpHeaderBytes / 1024);
    case HttpReason::BodySize:
        return QStringLiteral("The server's answer was longer than expected and was ended.");
    case HttpReason::ChunkLine:
        return QStringLiteral("The server's answer held a chunk-size line of more than %1 KB and was ended.")
            .arg(kMaxHttpChunkLineBytes / 1024);
    case HttpReason::ErrorStatus:
        return status > 0 ? QStringLiteral("The server answered with status %1 instead of the page.").arg(status)
                          : QStringLiteral("The server answered with an error instead of the page.");
    case HttpReason::Refused:
        return QStringLiteral("The server refused the connection.");
    case HttpReason::NameNotFound:
        return QStringLiteral("The server's name was not found.");
    case HttpReason::Tls:
        return QStringLiteral("No secure connection could be made to the server: its certificate was not accepted "
                              "or the handshake failed.");
    case HttpReason::RedirectLoop:
        return QStringLiteral("The server redirected the request more than %1 times.").arg(kMaxHttpRedirects);
    case HttpReason::RedirectRefused:
        return QStringLiteral("The server redirected the request to an address that is not safe to follow; the "
                              "redirect was refused.");
    case HttpReason::NoAnswer:
        return QStringLiteral("The server closed the connection without an answer.");
    case HttpReason::CutOff:
        return QStringLiteral("The server's answer was cut off before its end.");
    case HttpReason::Damaged:
        return QStringLiteral("The server's answer was damaged.");
    case HttpReason::ConnectionFailed:
        return QStringLiteral("The connection to the server failed.");
    case HttpReason::BadAddress:
        return QStringLiteral("The address is not an http or https address.");
    case HttpReason::NoNetworkModule:
        return QStringLiteral("The network module could not be loaded.");
    }
    return {};
}

QString HttpReasonText(const HttpAnswer &answer, int deadlineMs)
{
    return HttpReasonText(answer.reason, deadlineMs, answer.status);
}

QString HttpLimitText(HttpLimit limit, int deadlineMs)
{
    switch (limit) {
    case HttpLimit::None:
        return {};
    case HttpLimit::Deadline:
        return HttpReasonText(HttpReason::Deadline, deadlineMs);
    case HttpLimit::HeaderSize:
        return HttpReasonText(HttpReason::HeaderSize, deadlineMs);
    case HttpLimit::BodySize:
        return HttpReasonText(HttpReason::BodySize, deadlineMs);
    case HttpLimit::ChunkLine:
        return HttpReasonText(HttpReason::ChunkLine, deadlineMs);
    }
    return {};
}

// The name is kept as a pointer, not copied, so the string must outlive this object.
HttpGet::HttpGet(QObject *parent, const char *module)
    : QObject(parent)
    , m_module(module)
{
}

HttpGet::~HttpGet()
{
    Cancel();
}

bool HttpGet::Pending() const
{
    // A load failure still waiting to be reported counts as pending, just as a running transfer
    // does.
    return m_failedPending || (m_backend && m_backend->Pending());
}

void HttpGet::Cancel()
{
    // The new number makes a failure report already queued stale, since a timer that was set
    // cannot be taken back here.
    ++m_request;
    m_failedPending = false;
    if (m_backend)
        m_backend->Cancel();
}

void HttpGet::Start(const QUrl &url, int deadlineMs, qint64 sizeLimit)
{
    Cancel();
    if (!m_backend) {
        QString error;
        // Reached at each Start until a backend exists, so a load that failed once is tried again
        // with the next request.
        if (auto *make = LateModuleFunctionOf<MakeHttpBackendFunction>(m_module, kMakeHttpBackend, &error))
            m_backend.reset(make());
        if (!m_backend) {
            // Without the network stack no server can answer: reported as
            // such, from the event loop as every answer is.
            qWarning("%s", qPrintable(error));
            m_failedPending = true;
            const quint64 request = m_request;
            // With this object as the timer's context, the report is dropped if the object is
            // destroyed first.
            QTimer::singleShot(0, this, [this, request] {
                // If two Starts in a row fail to load, the first timer holds 1 while m_request is
                // 2, so only the second one reports.
                if (request != m_request || !m_failedPending)
                    return;
                // Cleared before the signal: a slot may call Start again, and clearing it
                // afterwards would wipe out the flag that call had set.
                m_failedPending = false;
                HttpAnswer answer;
                answer.failed = true;
                answer.reason = HttpReason::NoNetworkModule;
                emit Finished(answer);
            });
            return;
        }
    }
    m_backend->Start(url, deadlineMs, sizeLimit, [this](const HttpAnswer &answer) { emit Finished(answer); });
}

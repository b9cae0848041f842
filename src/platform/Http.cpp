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

QString HttpLimitText(HttpLimit limit, int deadlineMs)
{
    switch (limit) {
    case HttpLimit::None:
        return {};
    case HttpLimit::Deadline: {
        const double seconds = deadlineMs / 1000.0;
        return QStringLiteral("The server did not finish its answer within %1 %2.")
            .arg(QString::number(seconds, 'g', 3), seconds == 1 ? QStringLiteral("second") : QStringLiteral("seconds"));
    }
    case HttpLimit::HeaderSize:
        return QStringLiteral("The server's answer began with more than %1 KB of headers and was ended.")
            .arg(kMaxHttpHeaderBytes / 1024);
    case HttpLimit::BodySize:
        return QStringLiteral("The server's answer was longer than expected; only its beginning was read.");
    }
    return {};
}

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
    return m_failedPending || (m_backend && m_backend->Pending());
}

void HttpGet::Cancel()
{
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
        if (auto *make = LateModuleFunctionOf<MakeHttpBackendFunction>(m_module, kMakeHttpBackend, &error))
            m_backend.reset(make());
        if (!m_backend) {
            // Without the network stack no server can answer: reported as
            // such, from the event loop as every answer is.
            qWarning("%s", qPrintable(error));
            m_failedPending = true;
            const quint64 request = m_request;
            QTimer::singleShot(0, this, [this, request] {
                if (request != m_request || !m_failedPending)
                    return;
                m_failedPending = false;
                HttpAnswer answer;
                answer.failed = true;
                emit Finished(answer);
            });
            return;
        }
    }
    m_backend->Start(url, deadlineMs, sizeLimit, [this](const HttpAnswer &answer) { emit Finished(answer); });
}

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

void HttpGet::Start(const QUrl &url, int timeoutMs, qint64 sizeLimit)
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
    m_backend->Start(url, timeoutMs, sizeLimit, [this](const HttpAnswer &answer) { emit Finished(answer); });
}

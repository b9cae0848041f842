#include "platform/Http.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

bool SafeFetchAddress(const QString &address)
{
    const QUrl url(address.trimmed());
    const bool local = url.host() == QLatin1String("127.0.0.1") || url.host() == QLatin1String("localhost");
    return url.isValid() && !url.host().isEmpty()
           && (url.scheme() == QLatin1String("https") || (local && url.scheme() == QLatin1String("http")));
}

HttpGet::HttpGet(QObject *parent)
    : QObject(parent)
    , m_network(new QNetworkAccessManager(this))
{
}

HttpGet::~HttpGet()
{
    Cancel();
}

void HttpGet::Cancel()
{
    if (!m_reply)
        return;
    QNetworkReply *old = m_reply;
    m_reply = nullptr;
    disconnect(old, nullptr, this, nullptr);
    old->abort();
    old->deleteLater();
}

void HttpGet::Report(QNetworkReply *reply, const HttpAnswer &answer)
{
    if (m_reply != reply)
        return;
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->abort();
    reply->deleteLater();
    emit Finished(answer);
}

void HttpGet::Start(const QUrl &url, int timeoutMs, qint64 sizeLimit)
{
    Cancel();
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *reply = m_network->get(request);
    reply->setReadBufferSize(sizeLimit);
    m_reply = reply;
    auto status = [reply] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
    connect(reply, &QNetworkReply::readyRead, this, [this, reply, sizeLimit, status] {
        if (reply->bytesAvailable() < sizeLimit)
            return;
        HttpAnswer answer;
        answer.status = status();
        answer.body = reply->read(sizeLimit);
        Report(reply, answer);
    });
    connect(reply, &QNetworkReply::finished, this, [this, reply, sizeLimit, status] {
        HttpAnswer answer;
        answer.status = status();
        answer.failed = reply->error() != QNetworkReply::NoError;
        if (!answer.failed)
            answer.body = reply->read(sizeLimit);
        Report(reply, answer);
    });
}

// The network module: HttpGet's transfers through QNetworkAccessManager.
// Built as a library of its own and loaded on the first request, so that
// the start of the program never loads the network stack.
#include "platform/HttpBackend.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace {

class NetworkBackend final : public HttpBackend
{
public:
    ~NetworkBackend() override { Cancel(); }

    void Start(const QUrl &url, int timeoutMs, qint64 sizeLimit,
               std::function<void(const HttpAnswer &)> done) override
    {
        Cancel();
        QNetworkRequest request(url);
        request.setTransferTimeout(timeoutMs);
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply *reply = m_network.get(request);
        reply->setReadBufferSize(sizeLimit);
        m_reply = reply;
        m_done = std::move(done);
        auto status = [reply] { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); };
        QObject::connect(reply, &QNetworkReply::readyRead, &m_context, [this, reply, sizeLimit, status] {
            if (reply->bytesAvailable() < sizeLimit)
                return;
            HttpAnswer answer;
            answer.status = status();
            answer.body = reply->read(sizeLimit);
            Report(reply, answer);
        });
        QObject::connect(reply, &QNetworkReply::finished, &m_context, [this, reply, sizeLimit, status] {
            HttpAnswer answer;
            answer.status = status();
            answer.failed = reply->error() != QNetworkReply::NoError;
            if (!answer.failed)
                answer.body = reply->read(sizeLimit);
            Report(reply, answer);
        });
    }

    void Cancel() override
    {
        m_done = nullptr;
        if (!m_reply)
            return;
        QNetworkReply *old = m_reply;
        m_reply = nullptr;
        Drop(old);
    }

    bool Pending() const override { return m_reply != nullptr; }

private:
    void Drop(QNetworkReply *reply)
    {
        QObject::disconnect(reply, nullptr, &m_context, nullptr);
        reply->abort();
        reply->deleteLater();
    }

    void Report(QNetworkReply *reply, const HttpAnswer &answer)
    {
        if (m_reply != reply)
            return;
        m_reply = nullptr;
        Drop(reply);
        // The receiver may start the next request from here.
        const auto done = std::exchange(m_done, nullptr);
        if (done)
            done(answer);
    }

    QNetworkAccessManager m_network;
    QObject m_context; // the replies' connections, which go with the backend
    QNetworkReply *m_reply = nullptr;
    std::function<void(const HttpAnswer &)> m_done;
};

} // namespace

extern "C" Q_DECL_EXPORT HttpBackend *QuorvaneMakeHttpBackend()
{
    return new NetworkBackend;
}

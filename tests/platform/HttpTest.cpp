#include "platform/Http.h"
#include "support/LoopbackServer.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

namespace {

std::optional<HttpAnswer> Fetch(HttpGet &http, const QUrl &url, int timeoutMs, qint64 limit)
{
    std::optional<HttpAnswer> got;
    int reports = 0;
    const auto c = QObject::connect(&http, &HttpGet::Finished, [&](const HttpAnswer &a) {
        got = a;
        ++reports;
    });
    http.Start(url, timeoutMs, limit);
    EXPECT_TRUE(http.Pending());
    // No answer in time is what the caller sees in the result.
    (void)QTest::qWaitFor([&] { return got.has_value(); }, 15000);
    QTest::qWait(50);
    QObject::disconnect(c);
    EXPECT_EQ(reports, got ? 1 : 0);
    EXPECT_FALSE(http.Pending());
    return got;
}

TEST(HttpGet, AnswersStatusAndBodyAndMarksFailures)
{
    HttpGet http;
    {
        LoopbackServer server(LoopbackServer::Mode::Answer,
                              "HTTP/1.1 200 OK\r\nContent-Length: 5\r\nConnection: close\r\n\r\nhello");
        const auto a = Fetch(http, server.Address(), 5000, 1024);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->status, 200);
        EXPECT_EQ(a->body, QByteArray("hello"));
        EXPECT_FALSE(a->failed);
    }
    {
        LoopbackServer server(LoopbackServer::Mode::Answer,
                              "HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\nConnection: close\r\n\r\ngone");
        const auto a = Fetch(http, server.Address(), 5000, 1024);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->status, 404);
        EXPECT_TRUE(a->failed);
        EXPECT_FALSE(a->NoConnection());
    }
    // A chunked body comes whole, chunk extensions and all.
    {
        LoopbackServer server(LoopbackServer::Mode::Answer,
                              "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n"
                              "5\r\nhello\r\n6; x=y\r\n world\r\n0\r\n\r\n");
        const auto a = Fetch(http, server.Address(), 5000, 1024);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->body, QByteArray("hello world"));
        EXPECT_FALSE(a->failed);
    }
    // A body cut off before its length, and a redirect to another scheme, fail.
    for (const QByteArray &answer :
         {QByteArray("HTTP/1.1 200 OK\r\nContent-Length: 50\r\nConnection: close\r\n\r\nshort"),
          QByteArray("HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n")}) {
        LoopbackServer server(LoopbackServer::Mode::Answer, answer);
        const auto a = Fetch(http, server.Address(), 5000, 1024);
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->failed) << answer.constData();
        EXPECT_TRUE(a->body.isEmpty());
        EXPECT_FALSE(a->NoConnection());
    }
    // Nobody listens: no connection.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    const auto refused = Fetch(http, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)), 5000, 1024);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->NoConnection());
}

TEST(HttpGet, ASilentServerEndsInTheTimeOutAndAnEndlessAnswerAtTheCap)
{
    HttpGet http;
    {
        LoopbackServer server(LoopbackServer::Mode::Silent, {});
        const auto a = Fetch(http, server.Address(), 300, 1024);
        ASSERT_TRUE(a);
        EXPECT_TRUE(a->NoConnection());
    }
    {
        LoopbackServer server(LoopbackServer::Mode::Endless,
                              "HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\n\r\nstart");
        const auto a = Fetch(http, server.Address(), 5000, 4096);
        ASSERT_TRUE(a);
        EXPECT_EQ(a->status, 200);
        EXPECT_EQ(a->body.size(), 4096);
        EXPECT_TRUE(a->body.startsWith("start"));
    }
}

// A server that drips, hangs, never ends its body or never ends its headers:
// each request ends by its deadline or at a cap, and says which. The bound
// of the wait (15 s) is far beyond each deadline; a drip of this answer
// alone would take minutes.
TEST(HttpGet, EveryRequestEndsByItsDeadlineOrACapWithItsReason)
{
    const QByteArray page = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n"
                            + QByteArray(100, 'p');
    const struct {
        const char *what;
        LoopbackServer::Mode mode;
        QByteArray answer;
        int deadlineMs;
        HttpLimit limit;
        bool failed;
        int status;
    } cases[] = {
        {"drip", LoopbackServer::Mode::Drip, page, 1500, HttpLimit::Deadline, true, 0},
        {"hang", LoopbackServer::Mode::Silent, {}, 500, HttpLimit::Deadline, true, 0},
        {"endless body", LoopbackServer::Mode::Endless, "HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\n\r\n",
         5000, HttpLimit::BodySize, false, 200},
        {"huge header", LoopbackServer::Mode::HugeHeader, {}, 5000, HttpLimit::HeaderSize, true, 0},
    };
    HttpGet http;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(c.mode, c.answer);
        const auto a = Fetch(http, server.Address(), c.deadlineMs, 4096);
        ASSERT_TRUE(a) << "no end within the bound";
        EXPECT_EQ(a->limit, c.limit);
        EXPECT_EQ(a->failed, c.failed);
        EXPECT_EQ(a->status, c.status);
        EXPECT_EQ(a->body.size(), c.failed ? 0 : 4096);
        EXPECT_FALSE(HttpLimitText(a->limit, c.deadlineMs).isEmpty());
    }
    // An answer of exactly the cap's size is whole.
    LoopbackServer exact(LoopbackServer::Mode::Answer, page);
    const auto whole = Fetch(http, exact.Address(), 5000, 100);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->limit, HttpLimit::None);
    EXPECT_FALSE(whole->failed);
    EXPECT_EQ(whole->body, QByteArray(100, 'p'));
    EXPECT_EQ(HttpLimitText(HttpLimit::Deadline, 1500),
              QStringLiteral("The server did not finish its answer within 1.5 seconds."));
}

TEST(HttpGet, ANewRequestDropsThePendingOneWithoutAReport)
{
    LoopbackServer silent(LoopbackServer::Mode::Silent, {});
    LoopbackServer answering(LoopbackServer::Mode::Answer,
                             "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    HttpGet http;
    QList<QByteArray> bodies;
    QObject::connect(&http, &HttpGet::Finished, [&](const HttpAnswer &a) { bodies.append(a.body); });
    http.Start(silent.Address(), 5000, 1024);
    http.Start(answering.Address(), 5000, 1024);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !http.Pending(); }, 15000));
    QTest::qWait(100);
    EXPECT_EQ(bodies, QList<QByteArray>{QByteArray("ok")});
    http.Start(silent.Address(), 5000, 1024);
    http.Cancel();
    QTest::qWait(100);
    EXPECT_FALSE(http.Pending());
    EXPECT_EQ(bodies.size(), 1);
}

// Without the network module no server can answer: each request is
// reported once, later, as no connection; a cancelled or replaced one is not.
TEST(HttpGet, WithoutTheNetworkModuleARequestFailsAsNoConnectionOnce)
{
    HttpGet http(nullptr, "quorvane-no-such-network-module");
    QList<HttpAnswer> answers;
    QObject::connect(&http, &HttpGet::Finished, [&](const HttpAnswer &a) { answers.append(a); });
    const QUrl url(QStringLiteral("http://127.0.0.1:9/"));
    http.Start(url, 5000, 1024);
    EXPECT_TRUE(http.Pending());
    EXPECT_TRUE(answers.isEmpty()) << "reported before the caller's event loop ran";
    http.Start(url, 5000, 1024);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !http.Pending(); }, 5000));
    QTest::qWait(50);
    ASSERT_EQ(answers.size(), 1);
    EXPECT_TRUE(answers.first().NoConnection());
    http.Start(url, 5000, 1024);
    http.Cancel();
    QTest::qWait(50);
    EXPECT_EQ(answers.size(), 1);
    EXPECT_FALSE(http.Pending());
}

} // namespace

#include "platform/Http.h"
#include "platform/ShellRunner.h"
#include "support/LoopbackServer.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <optional>

// A reason shows as its sentence in a failed expectation.
void PrintTo(HttpReason reason, std::ostream *out)
{
    *out << int(reason) << " (" << HttpReasonText(reason, 1000).toStdString() << ")";
}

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
// each request ends by its deadline or at a cap, and says which. A request
// ended by its deadline ends when the deadline asked has passed, not before
// and not much after: the two deadlines lie further apart than the margin,
// so no one fixed deadline could pass both. The bound of the wait (15 s) is
// far beyond each deadline; a drip of this answer alone would take minutes.
TEST(HttpGet, EveryRequestEndsByItsDeadlineOrACapWithItsReason)
{
    constexpr qint64 kLateMarginMs = 2500;
    const QByteArray page = "HTTP/1.1 200 OK\r\nContent-Length: 100\r\nConnection: close\r\n\r\n"
                            + QByteArray(100, 'p');
    const struct {
        const char *what;
        LoopbackServer::Mode mode;
        QByteArray answer;
        int deadlineMs;
        HttpReason reason;
        int status;
    } cases[] = {
        {"drip", LoopbackServer::Mode::Drip, page, 3500, HttpReason::Deadline, 0},
        {"hang", LoopbackServer::Mode::Silent, {}, 400, HttpReason::Deadline, 0},
        {"endless body", LoopbackServer::Mode::Endless, "HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\n\r\n",
         5000, HttpReason::BodySize, 200},
        {"huge header", LoopbackServer::Mode::HugeHeader, {}, 5000, HttpReason::HeaderSize, 0},
    };
    HttpGet http;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(c.mode, c.answer);
        QElapsedTimer clock;
        clock.start();
        const auto a = Fetch(http, server.Address(), c.deadlineMs, 4096);
        const qint64 tookMs = clock.elapsed();
        ASSERT_TRUE(a) << "no end within the bound";
        EXPECT_EQ(a->reason, c.reason);
        EXPECT_EQ(a->Limit(), HttpLimitOf(c.reason));
        EXPECT_NE(a->Limit(), HttpLimit::None);
        EXPECT_TRUE(a->failed);
        EXPECT_EQ(a->status, c.status);
        // A page ended at its cap keeps its beginning; nothing else keeps a body.
        EXPECT_EQ(a->body.size(), c.reason == HttpReason::BodySize ? 4096 : 0);
        EXPECT_FALSE(HttpLimitText(a->Limit(), c.deadlineMs).isEmpty());
        EXPECT_EQ(HttpReasonText(*a, c.deadlineMs), HttpLimitText(a->Limit(), c.deadlineMs));
        if (c.reason == HttpReason::Deadline) {
            EXPECT_GE(tookMs, c.deadlineMs - 20) << "ended before its deadline";
            EXPECT_LE(tookMs, c.deadlineMs + kLateMarginMs) << "lived past its deadline";
        } else {
            EXPECT_LT(tookMs, c.deadlineMs) << "a cap ends the request, not its deadline";
        }
    }
    // An answer of exactly the cap's size is whole.
    LoopbackServer exact(LoopbackServer::Mode::Answer, page);
    const auto whole = Fetch(http, exact.Address(), 5000, 100);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->Limit(), HttpLimit::None);
    EXPECT_EQ(whole->reason, HttpReason::None);
    EXPECT_FALSE(whole->failed);
    EXPECT_EQ(whole->body, QByteArray(100, 'p'));
    EXPECT_EQ(HttpLimitText(HttpLimit::Deadline, 1500),
              QStringLiteral("The server did not finish its answer within 1.5 seconds."));
}

// Hostile and broken answers from a server on this machine, each with the
// reason it ends with, the status, the body kept and the most bytes the
// reader held for it (at least what it had to take, at most the caps that
// apply: the body's, a chunk-size line's, the headers'). None may reach the
// deadline: every one ends on its own reason first.
TEST(HttpGet, HostileAnswersEndWithTheirOwnReasonWithinTheCaps)
{
    constexpr qint64 kCap = 8192;
    constexpr int kDeadlineMs = 8000;
    // The headers of the answers (short) and a margin for them.
    constexpr qint64 kHeaders = 256;
    const QByteArray chunked = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\n";
    using Mode = LoopbackServer::Mode;
    const struct {
        const char *what;
        Mode mode;
        QByteArray answer;
        QByteArray filler; // Endless: what follows the answer without end
        HttpReason reason;
        int status;
        QByteArray body; // kept: the page, or the beginning of one past its cap
        qint64 leastHeld;
        qint64 mostHeld;
    } cases[] = {
        {"valid chunks", Mode::Answer, chunked + "5\r\nhello\r\n6; x=y\r\n world\r\n0\r\n\r\n", {},
         HttpReason::None, 200, "hello world", 11, kHeaders},
        {"trailers", Mode::Answer, chunked + "5\r\nhello\r\n0\r\nX-Sum: 1\r\nX-More: 2\r\n\r\n", {},
         HttpReason::None, 200, "hello", 5, kHeaders},
        {"endless trailers", Mode::Endless, chunked + "5\r\nhello\r\n0\r\n", "X-Trailer: t\r\n",
         HttpReason::None, 200, "hello", 5, kHeaders},
        {"a size line without its end", Mode::Endless, chunked + "5", "f", HttpReason::ChunkLine, 200, {},
         kMaxHttpChunkLineBytes - 1, kMaxHttpChunkLineBytes + kHeaders},
        {"data without its line end", Mode::Endless, chunked + "5\r\nhello", "x", HttpReason::Damaged, 200, {}, 5,
         kHeaders},
        {"endless chunks", Mode::Endless, chunked, "1\r\nc\r\n", HttpReason::BodySize, 200, QByteArray(kCap, 'c'),
         kCap, kCap + kHeaders},
        {"a negative size", Mode::Answer, chunked + "-5\r\nhello\r\n0\r\n\r\n", {}, HttpReason::Damaged, 200,
         {}, 0, kHeaders},
        {"a size with a prefix", Mode::Answer, chunked + "0x5\r\nhello\r\n0\r\n\r\n", {}, HttpReason::Damaged,
         200, {}, 0, kHeaders},
        {"a size past any length", Mode::Answer, chunked + "ffffffffffffffffffff\r\nhello\r\n0\r\n\r\n", {},
         HttpReason::Damaged, 200, {}, 0, kHeaders},
        {"a size past the cap", Mode::Endless, chunked + "7fffffffffffffff\r\n", "d", HttpReason::BodySize, 200,
         QByteArray(kCap, 'd'), kCap, kCap + kHeaders},
        {"a body past the cap", Mode::Endless, "HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\n\r\n", "b",
         HttpReason::BodySize, 200, QByteArray(kCap, 'b'), kCap, kCap + kHeaders},
        {"a body until the close past the cap", Mode::Endless, "HTTP/1.1 200 OK\r\n\r\n", "u",
         HttpReason::BodySize, 200, QByteArray(kCap, 'u'), kCap, kCap + kHeaders},
        {"a 3xx with a large body", Mode::Endless,
         "HTTP/1.1 300 Multiple Choices\r\nContent-Length: 100000000000\r\n\r\n", {}, HttpReason::ErrorStatus,
         300, {}, 0, kHeaders},
        {"a 3xx with a small body", Mode::Answer, "HTTP/1.1 300 Multiple Choices\r\nContent-Length: 4\r\n\r\nlist",
         {}, HttpReason::ErrorStatus, 300, {}, 0, kHeaders},
        {"a redirect without an address", Mode::Endless, "HTTP/1.1 302 Found\r\n\r\n", {}, HttpReason::ErrorStatus,
         302, {}, 0, kHeaders},
        {"a redirect to a file", Mode::Answer,
         "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", {},
         HttpReason::RedirectRefused, 302, {}, 0, kHeaders},
        {"a redirect loop", Mode::Answer, "HTTP/1.1 302 Found\r\nLocation: /again\r\nContent-Length: 0\r\n\r\n",
         {}, HttpReason::RedirectLoop, 302, {}, 0, kHeaders},
        {"cut before its length", Mode::Answer, "HTTP/1.1 200 OK\r\nContent-Length: 50\r\n\r\nshort", {},
         HttpReason::CutOff, 200, {}, 5, kHeaders},
        {"cut before its last chunk", Mode::Answer, chunked + "5\r\nhello\r\n", {}, HttpReason::CutOff, 200, {}, 5,
         kHeaders},
        {"cut in its headers", Mode::Answer, "HTTP/1.1 200 OK\r\nContent-Le", {}, HttpReason::CutOff, 0, {}, 1,
         kHeaders},
        {"closed without an answer", Mode::Answer, "", {}, HttpReason::NoAnswer, 0, {}, 0, 0},
        {"not an HTTP answer", Mode::Answer, "SSH-2.0-Server\r\n\r\n", {}, HttpReason::Damaged, 0, {}, 1, kHeaders},
        {"endless headers", Mode::HugeHeader, {}, {}, HttpReason::HeaderSize, 0, {}, kMaxHttpHeaderBytes,
         kMaxHttpHeaderBytes + kHeaders},
    };
    HttpGet http;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(c.mode, c.answer, c.filler);
        const auto a = Fetch(http, server.Address(), kDeadlineMs, kCap);
        ASSERT_TRUE(a) << "no end within the bound";
        EXPECT_EQ(a->reason, c.reason) << HttpReasonText(*a, kDeadlineMs).toStdString();
        EXPECT_EQ(a->failed, c.reason != HttpReason::None);
        EXPECT_EQ(a->Limit(), HttpLimitOf(c.reason));
        EXPECT_EQ(a->status, c.status);
        EXPECT_EQ(a->body, c.body);
        EXPECT_EQ(HttpReasonText(*a, kDeadlineMs).isEmpty(), c.reason == HttpReason::None);
        EXPECT_GE(a->peakHeld, c.leastHeld);
        EXPECT_LE(a->peakHeld, c.mostHeld);
    }
    // Nobody listens on a port just closed: refused, and nothing was held.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    const auto refused = Fetch(http, QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort)), kDeadlineMs, kCap);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason, HttpReason::Refused);
    EXPECT_TRUE(refused->NoConnection());
    EXPECT_EQ(refused->peakHeld, 0);
    EXPECT_EQ(HttpReasonText(*refused, kDeadlineMs), QStringLiteral("The server refused the connection."));
}

// A TLS server on this machine with a certificate made for the test by
// the openssl program (self-signed, for the address 127.0.0.1). Not trusted,
// the request fails as a TLS failure after the handshake began; trusted (put
// among the certificates of the default configuration for a moment), the
// same server's page comes whole: the failure is the certificate's.
TEST(HttpGet, AnUntrustedCertificateFailsAsATlsFailure)
{
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "Qt has no TLS backend on this machine";
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        GTEST_SKIP() << "the openssl program is not on this machine: no certificate can be made";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ShellResult made = ShellRunner::Run(
        openssl,
        {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"), QStringLiteral("ec"),
         QStringLiteral("-pkeyopt"), QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes"),
         QStringLiteral("-keyout"), dir.filePath(QStringLiteral("key.pem")), QStringLiteral("-out"),
         dir.filePath(QStringLiteral("cert.pem")), QStringLiteral("-days"), QStringLiteral("1"),
         QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
         QStringLiteral("subjectAltName=IP:127.0.0.1")},
        30000);
    ASSERT_TRUE(made.started && made.exitCode == 0) << made.output.toStdString();
    const QList<QSslCertificate> certificates =
        QSslCertificate::fromPath(dir.filePath(QStringLiteral("cert.pem")), QSsl::Pem);
    ASSERT_EQ(certificates.size(), 1);
    QFile keyFile(dir.filePath(QStringLiteral("key.pem")));
    ASSERT_TRUE(keyFile.open(QIODevice::ReadOnly));
    const QSslKey key(&keyFile, QSsl::Ec, QSsl::Pem);
    ASSERT_FALSE(key.isNull());

    QSslServer server;
    QSslConfiguration serving = QSslConfiguration::defaultConfiguration();
    serving.setLocalCertificate(certificates.first());
    serving.setPrivateKey(key);
    server.setSslConfiguration(serving);
    int handshakes = 0;
    QObject::connect(&server, &QSslServer::startedEncryptionHandshake, &server, [&] { ++handshakes; });
    QObject::connect(&server, &QTcpServer::pendingConnectionAvailable, &server, [&server] {
        QTcpSocket *socket = server.nextPendingConnection();
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
            socket->readAll();
            socket->write("HTTP/1.1 200 OK\r\nContent-Length: 6\r\nConnection: close\r\n\r\nsecret");
            socket->disconnectFromHost();
        });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    });
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
    const QUrl address(QStringLiteral("https://127.0.0.1:%1/v.dat").arg(server.serverPort()));

    HttpGet http;
    const auto untrusted = Fetch(http, address, 8000, 1024);
    ASSERT_TRUE(untrusted);
    EXPECT_EQ(untrusted->reason, HttpReason::Tls) << HttpReasonText(*untrusted, 8000).toStdString();
    EXPECT_TRUE(untrusted->failed);
    EXPECT_TRUE(untrusted->body.isEmpty());
    EXPECT_EQ(untrusted->peakHeld, 0);
    EXPECT_GE(handshakes, 1) << "the failure came before the handshake";

    const QSslConfiguration before = QSslConfiguration::defaultConfiguration();
    QSslConfiguration trusting = before;
    trusting.addCaCertificates(certificates);
    QSslConfiguration::setDefaultConfiguration(trusting);
    const auto trusted = Fetch(http, address, 8000, 1024);
    QSslConfiguration::setDefaultConfiguration(before);
    ASSERT_TRUE(trusted);
    EXPECT_EQ(trusted->reason, HttpReason::None) << HttpReasonText(*trusted, 8000).toStdString();
    EXPECT_EQ(trusted->body, QByteArray("secret"));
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

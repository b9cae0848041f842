#include "AppSession.h"
#include "platform/Http.h"
#include "platform/SystemActions.h"
#include "support/LoopbackServer.h"
#include "support/OpenedUrls.h"

#include "ui/main/MainWindow.h"
#include "ui/main/ProductUpdateCheck.h"
#include "ui/prefs/WindowUpdate.h"

#include <QHostAddress>
#include <QLabel>
#include <QPushButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The first texts of the messages and questions shown.
// The notices shown: messages, and the "Software Update" window's first
// line while it is shown (it is hidden again for the next case).
QStringList Notices(const DialogRecorder &dialogs)
{
    QStringList texts;
    for (const RecordedDialog &d : dialogs.Calls())
        texts << d.texts.value(0);
    if (WindowUpdate *notice = ExistingWindowUpdate(); notice && notice->isVisible()) {
        texts << notice->UploadLabel1->text();
        notice->hide();
    }
    return texts;
}



// A one-page web server on the loopback address.
class VersionServer
{
public:
    VersionServer(int status, const QByteArray &body)
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&m_server, &QTcpServer::newConnection, &m_server, [this, status, body] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, status, body] {
                socket->readAll();
                const QByteArray reason = status == 200 ? "OK" : "Not Found";
                socket->write("HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\nContent-Length: "
                              + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                socket->disconnectFromHost();
            });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        });
    }
    QByteArray Address() const
    {
        return "http://127.0.0.1:" + QByteArray::number(m_server.serverPort()) + "/Quorvane1.dat";
    }

private:
    QTcpServer m_server;
};

struct HttpCase {
    int status;
    const char *body;
    bool quiet;
    const char *expected; // first line of the notice; "" for none
};

TEST(UpdateCheckOverHttp, AnswersOfTheServerBecomeTheRightNotice)
{
    const HttpCase cases[] = {
        {200, "<version>1.1.2</>", true, "A new version of Quorvane is available!"},
        {200, "<version>1.1.2</>", false, "A new version of Quorvane is available!"},
        {200, "<version>1.1.1</>", true, ""},
        {200, "<version>1.1.1</>", false, "You're up-to-date!"},
        {404, "<version>1.1.1</>", false, "Could not check for updates."},
        {404, "<version>1.1.1</>", true, ""},
        {200, "<html>portal</html>", false, "Could not check for updates."},
    };
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    for (const HttpCase &c : cases) {
        VersionServer server(c.status, c.body);
        w->DataSocket->SetAddress(QString::fromUtf8(server.Address()));
        app.Dialogs().Clear();
        w->StartUpdateCheck(c.quiet);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !w->UpdateCheckPending(); }, 15000));
        const QStringList notices = Notices(app.Dialogs());
        if (QByteArray(c.expected).isEmpty())
            EXPECT_TRUE(notices.isEmpty()) << c.body;
        else
            EXPECT_EQ(notices, QStringList{QString::fromLatin1(c.expected)}) << c.status << c.body;
    }

    // No server listens: an asked check says the connection was refused, a
    // quiet one stays silent.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        closedPort = probe.serverPort();
    }
    w->DataSocket->SetAddress(QString::fromUtf8("http://127.0.0.1:" + QByteArray::number(closedPort) + "/Quorvane1.dat"));
    app.Dialogs().Clear();
    w->StartUpdateCheck(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->UpdateCheckPending(); }, 15000));
    EXPECT_EQ(app.Dialogs().Count(), 0);
    w->StartUpdateCheck(false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !w->UpdateCheckPending(); }, 15000));
    ASSERT_EQ(app.Dialogs().Count(), 1);
    EXPECT_EQ(app.Dialogs().Last().texts,
              (QStringList{QStringLiteral("Could not check for updates."),
                           QStringLiteral("The server refused the connection. Please try again later.")}));

    // Each request that reached no page: an asked check gives its own
    // reason, a quiet one stays silent.
    {
        const struct {
            const char *what;
            LoopbackServer::Mode mode;
            QByteArray answer;
            const char *says;
        } failures[] = {
            {"an error status", LoopbackServer::Mode::Answer,
             "HTTP/1.1 404 Not Found\r\nContent-Length: 17\r\n\r\n<version>9.9.9</>",
             "The server answered with status 404 instead of the page."},
            {"a refused redirect", LoopbackServer::Mode::Answer,
             "HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n",
             "The server redirected the request to an address that is not safe to follow; the redirect was "
             "refused."},
            {"a cut answer", LoopbackServer::Mode::Answer,
             "HTTP/1.1 200 OK\r\nContent-Length: 400\r\n\r\n<version>9.9.9</>",
             "The server's answer was cut off before its end."},
            {"an answer past the cap", LoopbackServer::Mode::Endless,
             "HTTP/1.1 200 OK\r\nContent-Length: 100000000000\r\n\r\n<version>9.9.9</>",
             "The server's answer was longer than expected and was ended."},
        };
        for (const auto &f : failures) {
            SCOPED_TRACE(f.what);
            LoopbackServer server(f.mode, f.answer);
            w->DataSocket->SetAddress(server.Address("/Quorvane1.dat").toString());
            for (const bool quiet : {true, false}) {
                app.Dialogs().Clear();
                w->StartUpdateCheck(quiet);
                ASSERT_TRUE(QTest::qWaitFor([&] { return !w->UpdateCheckPending(); }, 15000));
                EXPECT_EQ(Notices(app.Dialogs()),
                          quiet ? QStringList() : QStringList{QStringLiteral("Could not check for updates.")});
            }
            EXPECT_EQ(app.Dialogs().Last().texts.value(1),
                      QString::fromLatin1(f.says) + QStringLiteral(" Please try again later."));
        }
    }

    // A server that drips its answer: the check ends by its deadline and
    // says so; a quiet one only logs it.
    {
        LoopbackServer drip(LoopbackServer::Mode::Drip,
                            "HTTP/1.1 200 OK\r\nContent-Length: 17\r\n\r\n<version>9.9.9</>");
        w->DataSocket->SetAddress(drip.Address().toString());
        w->DataSocket->SetDeadline(1000);
        for (const bool quiet : {true, false}) {
            app.Dialogs().Clear();
            w->StartUpdateCheck(quiet);
            ASSERT_TRUE(QTest::qWaitFor([&] { return !w->UpdateCheckPending(); }, 15000));
            EXPECT_EQ(app.Dialogs().Count(), quiet ? 0 : 1);
        }
        EXPECT_EQ(app.Dialogs().Last().texts,
                  (QStringList{QStringLiteral("Could not check for updates."),
                               QStringLiteral("The server did not finish its answer within 1 second. Please try again "
                                              "later.")}));
        w->DataSocket->SetDeadline(ProductUpdateCheck::TimeoutMs);
    }

    // Plain http to another host is refused: the notice could be forged.
    w->DataSocket->SetAddress(QString::fromUtf8("http://updates.example.org/Quorvane1.dat"));
    app.Dialogs().Clear();
    w->StartUpdateCheck(false);
    EXPECT_FALSE(w->UpdateCheckPending());
    EXPECT_TRUE(app.Dialogs().Saw(QStringLiteral("Could not check for updates.")));
    }

// A newer version: the notice shows its button, which alone opens the site.
TEST(UpdateCheckOverHttp, TheNoticeOfANewerVersionOpensTheSiteOnlyByItsButton)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    OpenedUrls opened;
    VersionServer server(200, "<version>9.9.9</>");
    w->DataSocket->SetAddress(QString::fromUtf8(server.Address()));
    app.Dialogs().Clear();
    w->StartUpdateCheck(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w->UpdateCheckPending(); }, 15000));
    ASSERT_NE(ExistingWindowUpdate(), nullptr);
    WindowUpdate &notice = *ExistingWindowUpdate();
    EXPECT_TRUE(notice.isVisible());
    EXPECT_TRUE(notice.PushButton2->isVisible());
    // Nothing opens by itself: Escape only closes the notice.
    EXPECT_TRUE(opened.urls.isEmpty());
    QTest::keyClick(&notice, Qt::Key_Escape);
    EXPECT_FALSE(notice.isVisible());
    EXPECT_TRUE(opened.urls.isEmpty());
    // The button opens the site of the configured address.
    notice.show();
    notice.PushButton2->click();
    EXPECT_EQ(opened.urls, QStringList{QString::fromUtf8(server.Address()).section(u'/', 0, 2) + u'/'});
    EXPECT_FALSE(notice.isVisible());
    EXPECT_EQ(Notices(app.Dialogs()), QStringList());
}

// No way to the server (its name not found, the network failing, as on a
// machine that is offline, which no server here can stage): an asked check
// says there is no connection, with the reason.
TEST(UpdateCheckOverHttp, AnOfflineFailureSaysThereIsNoConnection)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    // An asked check that makes no request (no address), then its answers.
    w->DataSocket->SetAddress(QString());
    w->StartUpdateCheck(false);
    for (const HttpReason reason : {HttpReason::NameNotFound, HttpReason::ConnectionFailed}) {
        HttpAnswer answer;
        answer.failed = true;
        answer.reason = reason;
        app.Dialogs().Clear();
        w->DataSocket->PageReceived(answer);
        EXPECT_EQ(app.Dialogs().Last().texts,
                  (QStringList{QStringLiteral("No internet connection available."),
                               HttpReasonText(reason, ProductUpdateCheck::TimeoutMs)
                                   + QStringLiteral(" Please make sure you have internet access.")}));
    }
}

TEST(UpdateCheckOverHttp, WithoutAnAddressTheCheckIsOffAndSaysSoOnlyWhenAsked)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    // The window checks the address the program was built with.
    EXPECT_EQ(w->DataSocket->Address(), ProductUpdateAddress());
    w->DataSocket->SetAddress(QString());
    app.Dialogs().Clear();
    w->StartUpdateCheck(true);
    EXPECT_FALSE(w->UpdateCheckPending());
    EXPECT_EQ(app.Dialogs().Count(), 0);
    w->StartUpdateCheck(false);
    EXPECT_FALSE(w->UpdateCheckPending());
    EXPECT_TRUE(app.Dialogs().Saw(QStringLiteral("The update check is off.")));
}

TEST(UpdateCheckOverHttp, TheHelpMenuOpensTheSiteOfTheAddressAndNothingWithoutOne)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    OpenedUrls opened;
    w->DataSocket->SetAddress(QStringLiteral("https://updates.example.org/files/Quorvane1.dat"));
    w->HelpMenuChoice(QStringLiteral("Visit Quorvane website"));
    w->HelpMenuChoice(QStringLiteral("Tutorials"));
    EXPECT_EQ(opened.urls, (QStringList{QStringLiteral("https://updates.example.org/"),
                                        QStringLiteral("https://updates.example.org/tutorials.html")}));
    opened.urls.clear();
    w->DataSocket->SetAddress(QString());
    app.Dialogs().Clear();
    w->HelpMenuChoice(QStringLiteral("Visit Quorvane website"));
    EXPECT_TRUE(opened.urls.isEmpty()) << opened.urls.join(u' ').toStdString();
    EXPECT_TRUE(app.Dialogs().Saw(QStringLiteral("No website is set for this copy of Quorvane.")));
}

} // namespace

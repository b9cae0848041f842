// The newest FFmpeg release read from a download page, and the check that
// fetches it from a server on this machine beside the version in use.
#include "model/BatchGlobals.h"
#include "probe/FFmpegOnlineVersion.h"
#include "support/LoopbackServer.h"

#include <QHostAddress>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Runs the page reader on pages held in memory. A release is found only with status 200 and a
// complete first element that has a name in front of ".tar.".
TEST(FFmpegReleaseOnPage, ReadsTheFirstSmallElementOnly)
{
    struct Case {
        int status;
        const char *page;
        // The name is expected without its archive ending, whichever compression follows.
        const char *release; // nullptr: none found
    };
    // The name ends at the first ".tar.", so ffmpeg-7.1.tar.tar.xz gives ffmpeg-7.1. Tags match in
    // either case and blanks around the name are dropped. When the first element holds no package,
    // a package name later on the page is not used instead. A missing end tag, tags in the wrong
    // order, an empty name and markup inside the element all give no release, as does a good page
    // sent with status 404 or 500.
    const Case cases[] = {
        {200, "<p><small>ffmpeg-7.1.tar.xz</small></p>", "ffmpeg-7.1"},
        {200, "<small>ffmpeg-7.1.tar.xz</small> <small>ffmpeg-6.0.tar.xz</small>", "ffmpeg-7.1"},
        {200, "<SMALL> ffmpeg-7.0.2.tar.bz2 </SMALL>", "ffmpeg-7.0.2"},
        {200, "<small>ffmpeg-7.1.tar.tar.xz</small>", "ffmpeg-7.1"},
        {200, "<html>no markers at all</html>", nullptr},
        {200, "<small>Release notes</small> ffmpeg-7.1.tar.xz", nullptr},
        {200, "<small>ffmpeg-7.1.tar.xz", nullptr},
        {200, "</small>ffmpeg-7.1.tar.xz<small>", nullptr},
        {200, "<small>.tar.xz</small>", nullptr},
        {200, "<small><b>Error</b> at .tar.</small>", nullptr},
        {200, "", nullptr},
        {404, "<small>ffmpeg-7.1.tar.xz</small>", nullptr},
        {500, "<small>ffmpeg-7.1.tar.xz</small>", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.page);
        const auto release = FFmpegReleaseOnPage(c.status, QByteArray(c.page));
        // Stops at the first disagreement, so the comparison below has an expected text whenever a
        // release was found.
        ASSERT_EQ(release.has_value(), c.release != nullptr);
        if (release)
            EXPECT_EQ(*release, QString::fromLatin1(c.release));
    }
}

// Checks the wording for a newer, an equal and an older release and for the ways of finding none.
// The hint about the distribution's package appears only when the version in use is older than the
// release.
TEST(FFmpegVersionMessage, NamesBothVersionsAndThePackageWhenOlder)
{
    // The packaging suffix after 5.1.6 must not disturb the comparison: 5 is less than 7, so this
    // version is older and gets the hint.
    const QString older = FFmpegVersionMessage(QStringLiteral("ffmpeg-7.1"),
                                               QStringLiteral("ffmpeg version 5.1.6-0+deb12u1 Copyright (c)"));
    EXPECT_TRUE(older.startsWith(QStringLiteral("The latest version is ffmpeg-7.1\r\n\r\nThe current activated "
                                                "FFmpeg version is : ffmpeg version 5.1.6")));
    EXPECT_TRUE(older.contains(QStringLiteral("distribution's package")));
    const QString same = FFmpegVersionMessage(QStringLiteral("ffmpeg-7.1"), QStringLiteral("ffmpeg version 7.1"));
    EXPECT_FALSE(same.contains(QStringLiteral("distribution's package")));
    // Field by field: 7.0.20 is older than 7.1.1, 7.10 newer than 7.9.
    EXPECT_TRUE(FFmpegVersionMessage(QStringLiteral("ffmpeg-7.1.1"), QStringLiteral("ffmpeg version 7.0.20"))
                    .contains(QStringLiteral("distribution's package")));
    // Compared as text, "7.10" would sort before "7.9" and wrongly count as older. As numbers 10
    // is greater than 9, so no hint may appear.
    EXPECT_FALSE(FFmpegVersionMessage(QStringLiteral("ffmpeg-7.9"), QStringLiteral("ffmpeg version 7.10"))
                     .contains(QStringLiteral("distribution's package")));
    const QString none = FFmpegVersionMessage(std::nullopt, QStringLiteral("ffmpeg version 7.1"));
    EXPECT_TRUE(none.startsWith(QStringLiteral("The latest version was not found on the download page.\r\n")));
    // A given reason takes the place of the words about the download page, so the message does not
    // explain the failure twice.
    const QString refused = FFmpegVersionMessage(std::nullopt, QStringLiteral("ffmpeg version 7.1"),
                                                 QStringLiteral("The server answered with status 404."));
    EXPECT_TRUE(refused.startsWith(QStringLiteral("The latest version was not found. The server answered with "
                                                  "status 404.\r\n")));
    // A check that reached no page gives its reason; the advice to check the
    // connection only when offline, and alone without a reason.
    EXPECT_EQ(FFmpegVersionCheckFailedMessage(),
              QStringLiteral("Error retrieving online data.\r\n\r\nMake sure you have internet connection."));
    EXPECT_EQ(FFmpegVersionCheckFailedMessage(QStringLiteral("The server refused the connection.")),
              QStringLiteral("Error retrieving online data.\r\n\r\nThe server refused the connection."));
    EXPECT_EQ(FFmpegVersionCheckFailedMessage(QStringLiteral("The server's name was not found."), true),
              QStringLiteral("Error retrieving online data.\r\n\r\nThe server's name was not found. Make sure you "
                             "have internet connection."));
    // The empty line in front is skipped, and the \r before the line break must not remain at the
    // end of the result.
    EXPECT_EQ(FirstVersionLine(QStringLiteral("\nffmpeg version 6.0 x\r\nbuilt with gcc")),
              QStringLiteral("ffmpeg version 6.0 x"));
}

// Builds a complete HTTP answer whose Content-Length fits the body, so that the client can tell a
// whole answer from one that was cut off. Further header lines passed in extra must each bring
// their own \r\n, because the next header follows directly.
QByteArray Page(const char *status, const QByteArray &body, const QByteArray &extra = {})
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n" + extra
           + "Connection: close\r\n\r\n" + body;
}

TEST(FFmpegOnlineVersionChecker, AgainstALocalServer)
{
    // Empty when no ffmpeg is installed. The cases still run then, and only the check of the
    // version in use is left out.
    const QString ffmpeg = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    struct Case {
        const char *what;
        LoopbackServer::Mode mode;
        QByteArray answer;
        // Tells whether a page was reached, not whether a release was found: 404, 500 and a page
        // without markers all count as true.
        bool ok;
        const char *shows;
        bool closedPort = false; // the address of a port where nothing listens
    };
    const QByteArray page = "<html><small>ffmpeg-99.1.tar.xz</small></html>";
    // The page a redirect leads to, on a server of its own.
    LoopbackServer target(LoopbackServer::Mode::Answer, Page("200 OK", "<small>ffmpeg-98.0.tar.gz</small>"));
    // The redirect row asks the target server for its address, so that server must already exist
    // here. The cut off row announces 500 bytes and sends 15, which has to be reported as an
    // incomplete answer and not read as a page without a release.
    const Case cases[] = {
        {"page", LoopbackServer::Mode::Answer, Page("200 OK", page), true, "The latest version is ffmpeg-99.1"},
        {"not found", LoopbackServer::Mode::Answer, Page("404 Not Found", page), true,
         "was not found. The server answered with status 404"},
        {"server error", LoopbackServer::Mode::Answer, Page("500 Internal Server Error", "<small>x.tar.</small>"), true,
         "was not found. The server answered with status 500"},
        {"no markers", LoopbackServer::Mode::Answer, Page("200 OK", "<html>moved on</html>"), true, "was not found"},
        {"redirect", LoopbackServer::Mode::Answer,
         Page("302 Found", "", "Location: " + target.Address("/download.html").toString().toLatin1() + "\r\n"), true,
         "The latest version is ffmpeg-98.0"},
        // A request that reached no page: its own reason, never "not found".
        {"endless", LoopbackServer::Mode::Endless, "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n<small>", false,
         "The server's answer was longer than expected and was ended."},
        {"redirect to a file", LoopbackServer::Mode::Answer, Page("302 Found", "", "Location: file:///etc/passwd\r\n"),
         false, "the redirect was refused."},
        {"cut off", LoopbackServer::Mode::Answer,
         "HTTP/1.1 200 OK\r\nContent-Length: 500\r\nConnection: close\r\n\r\n<small>ffmpeg-9", false,
         "The server's answer was cut off before its end."},
        {"refused", LoopbackServer::Mode::Silent, QByteArray(), false, "The server refused the connection.", true},
        {"never answers", LoopbackServer::Mode::Silent, QByteArray(), false,
         "The server did not finish its answer within 10 seconds."},
    };
    quint16 closedPort = 0;
    {
        // Port 0 lets the system choose a free port. The server closes at the end of the block, so
        // the number is known but nothing listens there and a connection is refused.
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    // The capability flags stay as they are.
    FFmpegHasXvid.store(true);
    // One flag is true and the other false, so a check that set or cleared both would show in one
    // of them.
    FFmpegHasVorbis.store(false);
    const QString executable = FFmpegExecutable;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackServer server(c.mode, c.answer);
        // Owns the checker and deletes it at the end of each round. Declared after the server, it
        // is destroyed first, so the checker never outlives the server it talks to.
        QObject owner;
        auto *checker = new FFmpegOnlineVersionChecker(&owner);
        QSignalSpy finished(checker, &FFmpegOnlineVersionChecker::Finished);
        const QString address = c.closedPort ? QStringLiteral("http://127.0.0.1:%1/download.html").arg(closedPort)
                                             : server.Address("/download.html").toString();
        ASSERT_TRUE(checker->Start(address, ffmpeg));
        // Waits longer than the checker's own limit, so that the server that never answers is
        // ended by the checker and not by this test.
        ASSERT_TRUE(finished.wait(FFmpegOnlineVersionChecker::TimeoutMs + 20000));
        // Must hold before the first report is read below; its arguments are the message and the
        // success value, in that order.
        ASSERT_EQ(finished.size(), 1);
        const QString message = finished.first().at(0).toString();
        EXPECT_EQ(finished.first().at(1).toBool(), c.ok) << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.shows))) << message.toStdString();
        // The error heading has to be there exactly when the check failed, so this line tests both
        // its presence and its absence.
        EXPECT_EQ(message.startsWith(QStringLiteral("Error retrieving online data.\r\n\r\n")), !c.ok)
            << message.toStdString();
        if (c.ok && !ffmpeg.isEmpty())
            EXPECT_TRUE(message.contains(QStringLiteral("is : ffmpeg version "))) << message.toStdString();
        EXPECT_FALSE(checker->Pending());
        // Lets the event loop run a little longer, so that a second, late report would arrive and
        // be counted.
        QTest::qWait(30);
        EXPECT_EQ(finished.size(), 1) << "one report per check";
    }
    EXPECT_TRUE(FFmpegHasXvid.load());
    EXPECT_FALSE(FFmpegHasVorbis.load());
    EXPECT_EQ(FFmpegExecutable, executable);
}

TEST(FFmpegOnlineVersionChecker, FetchesOnlySecureAddresses)
{
    FFmpegOnlineVersionChecker checker;
    for (const char *address : {"", "http://ffmpeg.example/download.html", "ftp://127.0.0.1/x", "not a url"})
        EXPECT_FALSE(checker.Start(QLatin1String(address), QString())) << address;
    EXPECT_FALSE(checker.Pending());
}

} // namespace

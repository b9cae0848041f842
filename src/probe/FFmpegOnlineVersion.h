#pragma once
// The newest FFmpeg release as the project's download page names it, beside
// the version of the ffmpeg in use. The page's first "<small>" element
// holds the archive name ("ffmpeg-7.1.tar.xz"); the release is that name
// cut before ".tar.". The two versions are only shown side by side.

#include <QByteArray>
#include <QObject>
#include <QString>

#include <optional>

class HttpGet;
struct HttpAnswer;

// The release named by a page; nothing for a status other than 200, a page
// without "<small>" ... "</small>", an element without ".tar." or an empty
// cut, so that no part of an error page is ever taken for a version.
std::optional<QString> FFmpegReleaseOnPage(int httpStatus, const QByteArray &page);

// The first line of an ffmpeg's "-version" report ("ffmpeg version 5.1.6-0+deb12u1 ...");
// empty when the text has none.
QString FirstVersionLine(const QString &report);

// The message for the user: the release found (or that none was found, and
// why when notFoundReason says so: the server's error status) and the
// version in use; on Linux ffmpeg comes from the distribution's package,
// which the message names when the version in use is older than the page's.
QString FFmpegVersionMessage(const std::optional<QString> &release, const QString &currentLine,
                             const QString &notFoundReason = {});
// The message of a check that reached no page; reason, when not empty, is
// the request's own (HttpReasonText), followed by the advice to check the
// internet connection when offline.
QString FFmpegVersionCheckFailedMessage(const QString &reason = {}, bool offline = false);

// One check: the page is fetched (https, or http to this machine only), and
// the ffmpeg in use is asked for its version by a separate "-version" run
// off the user-interface thread, with a time-out; no global is changed.
// The result comes once through Finished. Owned by its window (a QObject
// child); a new Start drops the pending one.
class FFmpegOnlineVersionChecker : public QObject
{
    Q_OBJECT

public:
    static constexpr qint64 PageLimit = 2 * 1024 * 1024;
    // The deadline of the whole request.
    static constexpr int TimeoutMs = 10000;

    explicit FFmpegOnlineVersionChecker(QObject *parent = nullptr);

    // False (and nothing started) for an address that may not be fetched.
    bool Start(const QString &address, const QString &ffmpeg);
    bool Pending() const;

signals:
    // ok: a page was read (a release may still be missing from it).
    void Finished(const QString &message, bool ok);

private:
    void PageReceived(const HttpAnswer &answer);

    HttpGet *m_http;
    QString m_ffmpeg;
    int m_generation = 0; // a new Start makes an older version run's end stale
    bool m_running = false;
};

/*
 * Fetches a download page, cuts a release name out of it and joins it with the first line of a
 * local "-version" run in one message. Start begins the fetch; PageReceived either reports a fetch
 * that reached no page at once, or hands the version run to a worker thread, whose end builds the
 * message back on the checker's own thread. m_generation, raised by each accepted Start, ties a
 * version run to the check that began it, and m_running holds until just before Finished is
 * emitted. The parsing and message functions use only their arguments.
 */
#include "probe/FFmpegOnlineVersion.h"

#include "model/VersionCompare.h"
#include "platform/Http.h"
#include "platform/ShellRunner.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QRegularExpression>
#include <QtConcurrent>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
constexpr int kVersionRunTimeoutMs = 15000;

// The first dotted numbers of a version text ("ffmpeg-7.1" -> "7.1");
// empty when it holds none.
QString DottedVersion(const QString &text)
{
    // The first match wins and takes as many dotted groups as follow: "5.1.6-0+deb12u1" gives
    // "5.1.6", since the hyphen ends it. Without a digit there is no match, and captured(1) is
    // empty.
    static const QRegularExpression dotted(QStringLiteral("(\\d+(?:\\.\\d+)*)"));
    return dotted.match(text).captured(1);
}

// Whether the version in use is older than the release; never when either
// is unknown.
bool Older(const QString &current, const QString &release)
{
    const QString a = DottedVersion(current);
    const QString b = DottedVersion(release);
    return !a.isEmpty() && !b.isEmpty() && CompareVersions(a, b) < 0;
}

} // namespace

std::optional<QString> FFmpegReleaseOnPage(int httpStatus, const QByteArray &page)
{
    if (httpStatus != 200)
        return std::nullopt;
    const QString text = QString::fromUtf8(page);
    const qsizetype start = text.indexOf(QLatin1String("<small>"), 0, Qt::CaseInsensitive);
    if (start < 0)
        return std::nullopt;
    // Skips the 7 characters of "<small>". For "<small>ffmpeg-7.1.tar.xz</small>" from is 7 and
    // end is 24; ".tar." stands at 10 within the inner text, which leaves "ffmpeg-7.1".
    const qsizetype from = start + 7;
    const qsizetype end = text.indexOf(QLatin1String("</small>"), from, Qt::CaseInsensitive);
    if (end < 0)
        return std::nullopt;
    const QString inner = text.mid(from, end - from);
    const qsizetype tar = inner.indexOf(QLatin1String(".tar."));
    if (tar < 0)
        return std::nullopt;
    const QString release = inner.left(tar).trimmed();
    // A name, never markup or a sentence of an error page.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._+~-]{0,63}$"));
    // The pattern wants 1 to 64 characters and a letter or digit first, so an empty cut fails here
    // too.
    if (!name.match(release).hasMatch())
        return std::nullopt;
    return release;
}

QString FirstVersionLine(const QString &report)
{
    for (const QString &line : report.split(u'\n')) {
        // Trimming also drops the carriage return of a "\r\n" ending, and blank lines before the
        // report are passed over.
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            return trimmed;
    }
    return QString();
}

QString FFmpegVersionMessage(const std::optional<QString> &release, const QString &currentLine,
                             const QString &notFoundReason)
{
    QString message;
    if (release)
        message = QStringLiteral("The latest version is ") + *release;
    else if (notFoundReason.isEmpty())
        message = QStringLiteral("The latest version was not found on the download page.");
    else
        message = QStringLiteral("The latest version was not found. ") + notFoundReason;
    message += kLineEnd + kLineEnd + QStringLiteral("The current activated FFmpeg version is : ")
               + (currentLine.isEmpty() ? QStringLiteral("unknown (no FFmpeg answered)") : currentLine);
    // The number is looked for only after the first "version", so digits earlier in the line
    // cannot be taken for it. A line without that word gives an empty section, which Older answers
    // with false, and no note is added.
    if (release && Older(currentLine.section(QLatin1String("version"), 1), *release))
        message += kLineEnd + kLineEnd
                   + QStringLiteral("On this system FFmpeg comes with the distribution's package: a newer release "
                                    "arrives through the distribution's updates.");
    return message;
}

QString FFmpegVersionCheckFailedMessage(const QString &reason, bool offline)
{
    const QString advice = QStringLiteral("Make sure you have internet connection.");
    // Without a reason the advice stands alone; with one, the advice follows only when offline,
    // because a refused redirect, say, is not cured by a better connection.
    return QStringLiteral("Error retrieving online data.") + kLineEnd + kLineEnd
           + (reason.isEmpty() ? advice : offline ? reason + u' ' + advice : reason);
}

FFmpegOnlineVersionChecker::FFmpegOnlineVersionChecker(QObject *parent) : QObject(parent), m_http(new HttpGet(this))
{
    connect(m_http, &HttpGet::Finished, this, &FFmpegOnlineVersionChecker::PageReceived);
}

bool FFmpegOnlineVersionChecker::Start(const QString &address, const QString &ffmpeg)
{
    // Tested before any member changes, so a refused address leaves a check that is already
    // pending as it was.
    if (!SafeFetchAddress(address))
        return false;
    ++m_generation;
    m_ffmpeg = ffmpeg;
    m_running = true;
    m_http->Start(QUrl(address.trimmed()), TimeoutMs, PageLimit);
    return true;
}

bool FFmpegOnlineVersionChecker::Pending() const
{
    return m_running;
}

void FFmpegOnlineVersionChecker::PageReceived(const HttpAnswer &answer)
{
    // The request reached no page (no server, a limit, a refused redirect,
    // a cut or damaged answer): its own reason.
    if (answer.failed && answer.reason != HttpReason::ErrorStatus) {
        // Cleared before the signal, so that a slot asking Pending() gets false and one that calls
        // Start is not undone afterwards.
        m_running = false;
        emit Finished(FFmpegVersionCheckFailedMessage(HttpReasonText(answer, TimeoutMs), answer.Offline()), false);
        return;
    }
    // An error status holds no release: the message names the status.
    const std::optional<QString> release = FFmpegReleaseOnPage(answer.failed ? 0 : answer.status, answer.body);
    // A failure that gets this far is an error status. A page that was read but names no release
    // leaves the reason empty, and the message then uses its general sentence.
    const QString notFoundReason = answer.failed ? HttpReasonText(answer, TimeoutMs) : QString();
    // The version in use: its own "-version" run, off this thread.
    const QString ffmpeg = m_ffmpeg;
    const int generation = m_generation;
    auto *watcher = new QFutureWatcher<QString>(this);
    // Connected before setFuture, so that even a run that ends at once is not missed. The values
    // are captured by copy, because a later Start may change the members before this is called.
    connect(watcher, &QFutureWatcher<QString>::finished, this, [this, watcher, release, notFoundReason, generation] {
        const QString line = watcher->result();
        // Comes before the generation test, so that the watcher of a stale run is released as
        // well.
        watcher->deleteLater();
        if (generation != m_generation)
            return; // a newer check was started meanwhile
        m_running = false;
        emit Finished(FFmpegVersionMessage(release, line, notFoundReason), true);
    });
    // The worker captures only its copy of the path and never the checker, which may be destroyed
    // while the run still goes on.
    watcher->setFuture(QtConcurrent::run([ffmpeg] {
        if (ffmpeg.isEmpty())
            return QString();
        const ShellResult run = ShellRunner::Run(ffmpeg, {QStringLiteral("-version")}, kVersionRunTimeoutMs);
        // Output of a run that failed or was cut off is dropped; the empty line makes the message
        // say that no FFmpeg answered.
        return run.started && !run.timedOut && run.exitCode == 0 ? FirstVersionLine(run.output) : QString();
    }));
}

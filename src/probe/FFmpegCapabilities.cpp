/*
 * Finds out what an ffmpeg executable supports by running it with listing options and reading its
 * output, and compares command lines with the result. Records are kept in memory by executable
 * path and stored for the next start; a mutex guards them together with the set of running checks,
 * so that callers of the Ensure functions and the background worker do not check one path twice at
 * once. The global flags describe the executable in use and are set apart from the check itself.
 * The lower half parses listings, filter graphs and argument lines and names what a line asks for
 * but the ffmpeg lacks; there an empty list of available names means "unknown", and nothing is
 * reported.
 */
#include "probe/FFmpegCapabilities.h"

#include "model/BatchNotifier.h"
#include "model/TextRules.h"
#include "platform/CommandLine.h"
#include "probe/ToolRun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <mutex>

namespace {

const QString PermissionMessage = QStringLiteral(
    "The FFmpeg file does not have permissions to run.\r\n\r\n"
    "For more information, contact your system administrator.");
const QString NotFFmpegMessage = QStringLiteral("The found file is not a FFmpeg file");
const QString TooOldMessage = QStringLiteral("This FFmpeg file is too old and not supported by Quorvane.");
const QString NoOptionalMessage = QStringLiteral("No optional FFmpeg file found.");

// Atomic because checks run on the worker as well as on the threads of direct callers.
std::atomic<int> checkCount{0};

// Kept apart from RunCheck so that a check can run on another thread: the worker and
// RecheckClaimedCapabilities queue this step to the application's thread instead of calling it
// themselves.
void ApplyFlags(const FFmpegCapabilityRecord &r)
{
    FFmpegHasXvid = r.xvid;
    FFmpegHasVorbis = r.vorbis;
    FFmpegHasVidStab = r.vidstab;
    FFmpegHasDrawText = r.drawText;
    FFmpegSupportsMapChannel = r.mapChannel;
}

// The check itself; sets no flag. encoders adds the run of " -encoders".
// A stop ends the run in progress; the record is then incomplete.
FFmpegCapabilityRecord RunCheck(const QString &ffmpeg, bool codecs, bool encoders, int timeoutMs,
                                const std::atomic<bool> *stop)
{
    ++checkCount;
    FFmpegCapabilityRecord r;
    // Stamped before the first run: if the executable's stamp changes during the check, the record
    // no longer matches it and the next look-up checks again.
    r.executable = StampOfExecutable(ffmpeg);
    const ShellResult first =
        RunToolResponsive(ffmpeg, {codecs ? QStringLiteral("-codecs") : QStringLiteral("-version")}, timeoutMs, stop);
    if (!first.started || first.timedOut) {
        // A program that cannot start, or hangs, supports nothing; asking it
        // twice more would only repeat the failure (or the wait).
        if (first.timedOut)
            r.text = QStringLiteral("The FFmpeg file did not answer within %1 seconds and was stopped.")
                         .arg(timeoutMs / 1000);
        else if (ContainsText(first.errorText, QStringLiteral("permission denied")))
            r.text = PermissionMessage;
        else
            r.text = NotFFmpegMessage;
        return r;
    }

    const VersionTextVerdict verdict = ApplyVersionTextRules(first.output);
    r.text = verdict.text;
    r.xvid = verdict.xvid;
    r.vorbis = verdict.vorbis;
    r.vidstab = verdict.vidstab;

    // Each run has its own timeout, so a full check can take four times timeoutMs. The waits in
    // EnsureFFmpegCapabilitiesOf are measured by that.
    const ShellResult filters = RunToolResponsive(ffmpeg, {QStringLiteral("-filters")}, timeoutMs, stop);
    const bool listed = filters.started && !filters.timedOut;
    r.drawText = listed && ContainsText(filters.output, QStringLiteral("drawtext"));
    if (listed)
        r.filters = ParseFilterListing(filters.output);

    // The option is given without its argument, so the exit code says nothing about support. Only
    // an ffmpeg that does not know the option calls it unrecognized.
    const ShellResult mapChannel = RunToolResponsive(ffmpeg, {QStringLiteral("-map_channel")}, timeoutMs, stop);
    r.mapChannel = mapChannel.started && !mapChannel.timedOut
                   && !ContainsText(mapChannel.output, QStringLiteral("Unrecognized"));

    // encoders stays unset when the run fails or lists nothing, which keeps "not known" apart from
    // a real list. The names come out of a set without a fixed order, hence the sort.
    if (encoders) {
        const ShellResult run =
            RunToolResponsive(ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")}, timeoutMs, stop);
        if (run.started && !run.timedOut && run.exitCode == 0) {
            QStringList names = ParseEncoderList(run.output).values();
            if (!names.isEmpty()) {
                names.sort();
                r.encoders = names;
            }
        }
    }
    return r;
}

// The results known in this run of the program, by executable path, and
// the paths whose check is running (with the thread that runs it; none for
// the worker's).
std::mutex g_mutex;
// An entry may be outdated: EnsureFFmpegCapabilitiesOf and StartFFmpegCapabilityCheck accept it
// only while its stamp equals the file's present one.
QHash<QString, FFmpegCapabilityRecord> g_known;
QHash<QString, Qt::HANDLE> g_checking;

// The worker of StartFFmpegCapabilityCheck (user-interface thread only) and
// what it shares with that thread.
QThread *g_worker = nullptr;
// Cleared at the end of the worker's function, while g_worker stays set until the finished signal
// has been handled. Waiting therefore looks at this flag and not at the pointer.
std::atomic<bool> g_workerBusy{false};
std::atomic<bool> g_stopWorker{false};

// The condition of the waiting loops. It holds the lock only for the look-up, so that the check
// waited for can enter its result.
bool Checking(const QString &path)
{
    std::lock_guard lock(g_mutex);
    return g_checking.contains(path);
}

// Ends a check: a complete record becomes the known one and is stored.
void FinishCheck(const QString &path, const FFmpegCapabilityRecord &record, bool complete)
{
    {
        // Record and removal go under one lock, so whoever sees the path gone also finds the
        // record. The path is removed after a stopped check too; otherwise waiters would go on
        // waiting for a check that has ended.
        std::lock_guard lock(g_mutex);
        if (complete)
            g_known.insert(path, record);
        g_checking.remove(path);
    }
    // The next start reads it instead of running the check; a store that
    // cannot be written only costs that start the check.
    if (complete)
        StoreCapabilities(record);
}

} // namespace

// Turns the output of the first run into a text for the user and three flags. The order of the
// rules counts, because each one tests the text the one before may have replaced: output that
// never mentions ffmpeg becomes NotFFmpegMessage, and none of the later rules fits that any more.
VersionTextVerdict ApplyVersionTextRules(const QString &text)
{
    VersionTextVerdict verdict;
    QString working = text;
    if (ContainsText(working, QStringLiteral("blocked by group policy")))
        working = PermissionMessage;
    if (!ContainsText(working, QStringLiteral("ffmpeg")))
        working = NotFFmpegMessage;
    // These are switches without "lib": a build configured with "enable-libmp3lame" does not
    // contain "enable-mp3lame" and passes. The replaced text holds no switches, so the three flags
    // below stay false for an old build.
    if (ContainsText(working, QStringLiteral("enable-mp3lame")) || ContainsText(working, QStringLiteral("enable-x264")))
        working = TooOldMessage;
    verdict.xvid = ContainsText(working, QStringLiteral("enable-libxvid"));
    verdict.vorbis = ContainsText(working, QStringLiteral("enable-libvorbis"));
    verdict.vidstab = ContainsText(working, QStringLiteral("enable-libvidstab"));
    // Comes after the flags are read, so it changes the text alone.
    if (ContainsText(working, QStringLiteral("No such file")))
        working = NoOptionalMessage;
    verdict.text = working;
    return verdict;
}

// Runs the check on each call, past the known records, and neither remembers nor stores the
// result. The flags are set from this ffmpeg even when it is not the one in use. An empty path
// leaves them as they are.
QString CheckFFmpegCapabilitiesOf(const QString &ffmpeg, bool codecs, int timeoutMs)
{
    if (ffmpeg.isEmpty())
        return QString();
    const FFmpegCapabilityRecord record = RunCheck(ffmpeg, codecs, false, timeoutMs, nullptr);
    ApplyFlags(record);
    return record.text;
}

QString CheckFFmpegCapabilities(bool codecs)
{
    return CheckFFmpegCapabilitiesOf(FFmpegExecutable, codecs);
}

QString WaitingForCapabilityCheckText()
{
    return QStringLiteral("Checking what the FFmpeg in use supports..");
}

// Returns the known record while its stamp still fits, waits when another thread is checking the
// same path, and otherwise runs the check on the calling thread. It sets no flags; callers that
// want them apply the record.
FFmpegCapabilityRecord EnsureFFmpegCapabilitiesOf(const QString &ffmpeg)
{
    if (ffmpeg.isEmpty())
        return {};
    const ExecutableStamp stamp = StampOfExecutable(ffmpeg);
    const QString &path = stamp.path;
    // After a wait everything is looked up again. Usually the record is there now; if the worker
    // was stopped, the path is free without a record and this call runs the check itself. A wait
    // that ran out simply starts another.
    for (bool told = false;;) {
        {
            std::lock_guard lock(g_mutex);
            const auto known = g_known.constFind(path);
            const bool valid = known != g_known.constEnd() && known->executable == stamp;
            const auto checking = g_checking.constFind(path);
            if (checking == g_checking.constEnd()) {
                if (valid)
                    return *known;
                // Claimed under the same lock as the look-up, so two callers cannot both find the
                // path free. From here on FinishCheck must follow, or the path stays claimed.
                g_checking.insert(path, QThread::currentThreadId());
                break;
            }
            // Asked again from inside its own check (a timer during a
            // responsive wait): what is known so far.
            if (*checking == QThread::currentThreadId())
                return valid ? *known : FFmpegCapabilityRecord{};
        }
        // The worker is at it: wait for its result, saying so once.
        if (!told && QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread()) {
            told = true;
            // The earlier status text is put back after the wait. Other threads take the silent
            // branch below, as does a second round.
            const QString before = Notifier().StatusText();
            Notifier().NotifyStatusText(WaitingForCapabilityCheckText());
            // Four runs at their full timeout, plus five seconds of slack.
            WaitResponsive([&] { return !Checking(path); }, 4 * CapabilityTimeoutMs + 5000);
            Notifier().NotifyStatusText(before);
        } else {
            WaitResponsive([&] { return !Checking(path); }, 4 * CapabilityTimeoutMs + 5000);
        }
    }
    // No stop flag is passed, so the record always counts as complete. One that says the program
    // did not start or answer is remembered as well, and is not tried again until the stamp
    // changes or the records are forgotten.
    const FFmpegCapabilityRecord record = RunCheck(ffmpeg, false, true, CapabilityTimeoutMs, nullptr);
    FinishCheck(path, record, true);
    return record;
}

QString EnsureFFmpegCapabilities()
{
    const QString ffmpeg = FFmpegExecutable;
    if (ffmpeg.isEmpty())
        return QString();
    const FFmpegCapabilityRecord record = EnsureFFmpegCapabilitiesOf(ffmpeg);
    ApplyFlags(record);
    return record.text;
}

// Starts no process: the stored record for the present stamp becomes the known one and sets the
// flags. Called before StartFFmpegCapabilityCheck, it spares that check when the record carries
// the same stamp. Without a stored record nothing changes.
bool LoadStoredFFmpegCapabilities()
{
    const QString ffmpeg = FFmpegExecutable;
    if (ffmpeg.isEmpty())
        return false;
    const ExecutableStamp stamp = StampOfExecutable(ffmpeg);
    const std::optional<FFmpegCapabilityRecord> stored = ReadStoredCapabilities(stamp);
    if (!stored)
        return false;
    std::lock_guard lock(g_mutex);
    g_known.insert(stamp.path, *stored);
    ApplyFlags(*stored);
    return true;
}

// Returns at once and leaves the check to a thread of its own. Nothing is started while an earlier
// worker still exists, while the record is up to date or while somebody else is checking the path.
void StartFFmpegCapabilityCheck()
{
    const QString ffmpeg = FFmpegExecutable;
    if (ffmpeg.isEmpty() || g_worker)
        return;
    const ExecutableStamp stamp = StampOfExecutable(ffmpeg);
    {
        std::lock_guard lock(g_mutex);
        const auto known = g_known.constFind(stamp.path);
        if ((known != g_known.constEnd() && known->executable == stamp) || g_checking.contains(stamp.path))
            return;
        // No calling thread has a null id, so EnsureFFmpegCapabilitiesOf waits for this check on
        // any thread and never takes it for its own.
        g_checking.insert(stamp.path, nullptr);
    }
    // Both are set before the thread starts: an old stop request would end the new check, and a
    // wait begun right after this call would otherwise find nothing running.
    g_stopWorker = false;
    g_workerBusy = true;
    const QString path = stamp.path;
    QThread *thread = QThread::create([ffmpeg, path] {
        const FFmpegCapabilityRecord record = RunCheck(ffmpeg, false, true, CapabilityTimeoutMs, &g_stopWorker);
        // Read after the runs, so a stop that arrived during any of them keeps the partial record
        // from being remembered or stored.
        const bool complete = !g_stopWorker.load();
        FinishCheck(path, record, complete);
        if (complete && QCoreApplication::instance()) {
            // The flags follow the executable in use, which only the
            // user-interface thread reads.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [path] {
                    // The executable may have been changed while this call was queued; the flags
                    // then belong to another file and stay untouched.
                    if (StampOfExecutable(FFmpegExecutable).path != path)
                        return;
                    // Looked up afresh instead of captured, so the newest record counts, and none
                    // is applied after ForgetFFmpegCapabilities.
                    std::lock_guard lock(g_mutex);
                    const auto known = g_known.constFind(path);
                    if (known != g_known.constEnd())
                        ApplyFlags(*known);
                },
                Qt::QueuedConnection);
        }
        // Last, so whoever waits for this finds the record entered. The flags may come a little
        // later, once the application's thread handles the queued call.
        g_workerBusy = false;
    });
    g_worker = thread;
    // With the thread object as context this runs in the thread that created it, the one that owns
    // g_worker. The comparison keeps a later worker's pointer from being cleared.
    QObject::connect(thread, &QThread::finished, thread, [thread] {
        if (g_worker == thread)
            g_worker = nullptr;
        thread->deleteLater();
    });
    thread->start();
}

bool FFmpegCapabilityCheckRunning()
{
    return g_workerBusy.load();
}

bool WaitForFFmpegCapabilityCheck(int timeoutMs)
{
    return WaitResponsive([] { return !g_workerBusy.load(); }, timeoutMs);
}

// Asks the run in progress to end and blocks until the thread has finished, without handling
// events meanwhile. The stopped check still goes through FinishCheck, so its path is free
// afterwards.
void StopFFmpegCapabilityCheck()
{
    QThread *thread = g_worker;
    if (!thread)
        return;
    g_stopWorker = true;
    thread->wait();
    g_worker = nullptr;
    // Deleting the object also discards a finished call still queued for it, so it is not deleted
    // a second time.
    delete thread;
}

// Looks for a contradiction between a failed run's output and the known record. "Unknown encoder
// 'libx264'" leads to a new check only when the record lists libx264; if it does not, both agree
// and the result is empty. Otherwise the returned text tells the user about the new check.
QString RecheckClaimedCapabilities(const QString &ffmpeg, const QString &output)
{
    static const QRegularExpression filter(QStringLiteral("No such filter: '([^'\\s]+)'"));
    static const QRegularExpression encoder(QStringLiteral("Unknown encoder '([^'\\s]+)'"));
    const QString path = StampOfExecutable(ffmpeg).path;
    // Copied under the lock, so that the output can be searched without holding it.
    std::optional<FFmpegCapabilityRecord> known;
    {
        std::lock_guard lock(g_mutex);
        const auto found = g_known.constFind(path);
        if (found != g_known.constEnd())
            known = *found;
    }
    if (ffmpeg.isEmpty() || !known)
        return {};
    QStringList claimed;
    for (auto it = filter.globalMatch(output); it.hasNext();)
        if (const QString name = it.next().captured(1); known->filters.contains(name) && !claimed.contains(name))
            claimed << name;
    for (auto it = encoder.globalMatch(output); it.hasNext();)
        if (const QString name = it.next().captured(1);
            known->encoders && known->encoders->contains(name) && !claimed.contains(name))
            claimed << name;
    if (claimed.isEmpty())
        return {};
    {
        // A check already running will replace the doubtful record anyway, so none is added.
        std::lock_guard lock(g_mutex);
        if (g_checking.contains(path))
            return {};
        g_checking.insert(path, QThread::currentThreadId());
    }
    // Run directly, because the stamp may still fit and EnsureFFmpegCapabilitiesOf would then
    // return the very record in doubt.
    const FFmpegCapabilityRecord record = RunCheck(ffmpeg, false, true, CapabilityTimeoutMs, nullptr);
    FinishCheck(path, record, true);
    // The flags follow the executable in use, which only the user-interface thread reads.
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [path, record] {
                if (StampOfExecutable(FFmpegExecutable).path == path)
                    ApplyFlags(record);
            },
            Qt::QueuedConnection);
    return QStringLiteral("FFmpeg said it lacks %1, which its last check had found in it: what %2 supports was "
                          "checked again.")
        .arg(CutForMessage(claimed.join(QStringLiteral(", ")), 120), CutForMessage(QDir::toNativeSeparators(path), 100));
}

// Clears the records in memory only. The stored ones, the flags and running checks are not
// touched.
void ForgetFFmpegCapabilities()
{
    std::lock_guard lock(g_mutex);
    g_known.clear();
}

// May wait for a check or run one, and sets the flags from the record on the way.
QStringList FFmpegFilterNames()
{
    const QString ffmpeg = FFmpegExecutable;
    if (ffmpeg.isEmpty())
        return {};
    const FFmpegCapabilityRecord record = EnsureFFmpegCapabilitiesOf(ffmpeg);
    ApplyFlags(record);
    return record.filters;
}

QSet<QString> ParseEncoderList(const QString &text)
{
    static const QRegularExpression row(QStringLiteral("^\\s*[VASD.][F.][S.][X.][B.][D.]\\s+(\\S+)"));
    QSet<QString> names;
    bool inList = false;
    for (const QString &line : text.split(u'\n')) {
        // Rows count only below the dashes, since legend lines above such as " V..... = Video" fit
        // the pattern too. " V....D libx264" then gives "libx264".
        if (line.trimmed().startsWith(QLatin1String("------"))) {
            inList = true;
            continue;
        }
        if (!inList)
            continue;
        const QRegularExpressionMatch m = row.match(line);
        if (m.hasMatch())
            names.insert(m.captured(1).toLower());
    }
    return names;
}

QStringList ParseFilterListing(const QString &text)
{
    // " TSC name    V->V   description": three flag columns, the name, the
    // input and output kinds.
    static const QRegularExpression row(QStringLiteral("^ [T.][S.][C.] +(\\S+) +\\S*->\\S*"));
    QStringList names;
    for (const QString &line : text.split(u'\n')) {
        // The "->" keeps headings and legend out, so no separator line is needed. " ..C scale
        // V->V" gives "scale"; a source without inputs, "|->V", fits as well.
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            names << match.captured(1);
    }
    return names;
}

namespace {

// One token of a graph as ffmpeg reads it (av_get_token): blanks before it
// skipped; it ends at one of the terminators outside quotes; a backslash
// takes the next character as it is, '...' quotes everything up to the next
// "'" (a backslash inside is an ordinary character); blanks at its end that
// were neither quoted nor escaped are dropped.
QString GraphToken(const QString &graph, qsizetype &at, QStringView terminators)
{
    while (at < graph.size() && graph.at(at).isSpace())
        ++at;
    // On return the position stands on the terminator or at the end, and the caller decides what
    // follows. From "text='a, b' ,scale" with a comma as terminator comes "text=a, b": the quoted
    // comma stays, the blank after the quote goes.
    QString token;
    qsizetype kept = 0; // what may not be dropped as trailing blanks
    while (at < graph.size() && !terminators.contains(graph.at(at))) {
        const QChar c = graph.at(at++);
        // A backslash that is the last character has nothing to escape and is kept as an ordinary
        // one.
        if (c == u'\\' && at < graph.size()) {
            token += graph.at(at++);
            kept = token.size();
        } else if (c == u'\'') {
            while (at < graph.size() && graph.at(at) != u'\'')
                token += graph.at(at++);
            if (at < graph.size()) {
                ++at;
                kept = token.size();
            }
        } else {
            token += c;
        }
    }
    while (token.size() > kept && token.back().isSpace())
        token.chop(1);
    return token;
}

// Skips the link labels ("[name]") at the position, blanks around them.
void SkipLabels(const QString &graph, qsizetype &at)
{
    // Takes several labels in a row, as in "[0:v][1:v]overlay". A label without its "]" uses up
    // the rest of the graph, which ends the loop.
    for (;;) {
        while (at < graph.size() && graph.at(at).isSpace())
            ++at;
        if (at >= graph.size() || graph.at(at) != u'[')
            return;
        ++at;
        GraphToken(graph, at, u"]");
        if (at < graph.size())
            ++at; // the "]"
    }
}

} // namespace

// Lists the filters of a graph in order, with their unsplit options.
// "[0:v]scale=1280:-2,format=yuv420p[v]" gives scale with "1280:-2" and format with "yuv420p".
QList<GraphFilter> ParseFilterGraph(const QString &graph)
{
    QList<GraphFilter> filters;
    qsizetype at = 0;
    while (at < graph.size()) {
        SkipLabels(graph, at);
        GraphFilter filter;
        // "[" ends a name as well, so "split[a][b]" gives "split" and its output labels are
        // skipped below.
        filter.name = GraphToken(graph, at, u"=,;[");
        if (at < graph.size() && graph.at(at) == u'=') {
            ++at;
            filter.options = GraphToken(graph, at, u"[],;");
        }
        SkipLabels(graph, at);
        // "name@instance" names the filter "name".
        const qsizetype instance = filter.name.indexOf(u'@');
        if (instance >= 0)
            filter.name.truncate(instance);
        if (!filter.name.isEmpty())
            filters << filter;
        while (at < graph.size() && graph.at(at).isSpace())
            ++at;
        if (at >= graph.size())
            break;
        const QChar c = graph.at(at++);
        if (c != u',' && c != u';')
            break; // ffmpeg refuses the rest itself
    }
    return filters;
}

QStringList FilterGraphArguments(const QString &line)
{
    // Covers the short options and the stream forms, such as "-filter:v" and "-filter:a:0".
    static const QRegularExpression graphOption(
        QStringLiteral("^-(vf|af|lavfi|filter_complex|filter(:[avs](:\\d+)?)?)$"));
    QStringList graphs;
    const QStringList arguments = SplitCommandLine(line);
    // Taking the value moves past it, so a graph is not itself tested as an option. An option at
    // the very end has no value and is ignored.
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (graphOption.match(arguments.at(i)).hasMatch())
            graphs << arguments.at(++i);
    }
    return graphs;
}

QStringList FiltersMissingFrom(const QString &line, const QStringList &available)
{
    QStringList missing;
    // An empty list means that the listing failed or no ffmpeg is set. Going on would report every
    // filter of the line as missing.
    if (available.isEmpty())
        return missing;
    for (const QString &graph : FilterGraphArguments(line)) {
        for (const GraphFilter &filter : ParseFilterGraph(graph)) {
            // A placeholder ("***LUFS***") is filled by the worker before the run.
            if (filter.name.contains(QStringLiteral("***")))
                continue;
            if (!available.contains(filter.name) && !missing.contains(filter.name))
                missing << filter.name;
        }
    }
    return missing;
}

// An unset encoder list becomes an empty one, which EncodersMissingFrom reads as "unknown". Unlike
// FFmpegFilterNames this sets no flags.
QStringList FFmpegEncoderNamesInUse()
{
    const QString ffmpeg = FFmpegExecutable;
    if (ffmpeg.isEmpty())
        return {};
    return EnsureFFmpegCapabilitiesOf(ffmpeg).encoders.value_or(QStringList());
}

QStringList EncodersMissingFrom(const QString &line, const QStringList &available)
{
    QStringList missing;
    if (available.isEmpty())
        return missing;
    const QStringList arguments = SplitCommandLine(line);
    // Options before an input are the input's (its decoder).
    const qsizetype lastInput = arguments.lastIndexOf(QStringLiteral("-i"));
    static const QRegularExpression codecOption(QStringLiteral("^-(c|codec)(:[avs](:\\d+)?)?$|^-[av]codec$"));
    // Starts behind the last "-i" and its file. In "-c:v h264_cuvid -i a.mp4 -c:v libx264 -c:a
    // copy" the input is at index 2, so the loop begins at 4 and tests libx264 but not the
    // decoder.
    for (qsizetype i = lastInput + 2; i + 1 < arguments.size(); ++i) {
        if (!codecOption.match(arguments.at(i)).hasMatch())
            continue;
        const QString name = arguments.at(++i);
        // "copy" passes the stream through and needs no encoder.
        if (name != u"copy" && !available.contains(name) && !missing.contains(name))
            missing << name;
    }
    return missing;
}

QStringList ParsePixelFormatListing(const QString &text)
{
    static const QRegularExpression row(QStringLiteral("^[I.][O.][H.][P.][B.] +(\\S+)"));
    QStringList names;
    bool rows = false;
    for (const QString &line : text.split(u'\n')) {
        // The legend above the dashes fits the row pattern too: "I.... = Supported Input" would
        // give "=". Below them "IO... yuv420p" gives "yuv420p".
        if (line.startsWith(QStringLiteral("-----"))) {
            rows = true;
            continue;
        }
        const QRegularExpressionMatch match = row.match(line);
        if (rows && match.hasMatch())
            names << match.captured(1);
    }
    return names;
}

QStringList FFmpegPixelFormatNames()
{
    return FFmpegPixelFormatNamesOf(FFmpegExecutable);
}

// Fills the cache of FFmpegPixelFormatNamesOf on a pool thread, so that a later call need not wait
// for the run. The path is copied here because the pool thread must not read the setting.
void PreloadFFmpegPixelFormatNames()
{
    const QString ffmpeg = FFmpegExecutable;
    if (!ffmpeg.isEmpty())
        QThreadPool::globalInstance()->start([ffmpeg] { FFmpegPixelFormatNamesOf(ffmpeg); });
}

QStringList FFmpegPixelFormatNamesOf(const QString &ffmpeg)
{
    static std::mutex mutex;
    static QString path;
    static qint64 size = -1;
    static QDateTime modified;
    static QStringList names;
    if (ffmpeg.isEmpty())
        return {};
    const QFileInfo info(ffmpeg);
    // Held during the run as well, so a call from another thread waits for this listing instead of
    // starting its own.
    std::lock_guard lock(mutex);
    // One executable is remembered at a time; another path, size or modification time replaces it.
    // A failed listing is kept too, as an empty list, until one of the three changes.
    if (path != info.absoluteFilePath() || size != info.size() || modified != info.lastModified()) {
        path = info.absoluteFilePath();
        size = info.size();
        modified = info.lastModified();
        const ShellResult listing = RunToolResponsive(
            ffmpeg, {QStringLiteral("-hide_banner"), QStringLiteral("-pix_fmts")}, CapabilityTimeoutMs);
        names = listing.started && !listing.timedOut ? ParsePixelFormatListing(listing.output) : QStringList();
    }
    return names;
}

QStringList PixelFormatsMissingFrom(const QString &line, const QStringList &available)
{
    QStringList missing;
    if (available.isEmpty())
        return missing;
    // Formats are asked for in two ways: by the pixel format option, with or without a stream
    // specifier, and by format filters inside the graphs.
    QStringList asked;
    const QStringList arguments = SplitCommandLine(line);
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == u"-pix_fmt" || arguments.at(i).startsWith(QStringLiteral("-pix_fmt:")))
            asked << arguments.at(++i);
    }
    for (const QString &graph : FilterGraphArguments(line)) {
        for (const GraphFilter &filter : ParseFilterGraph(graph)) {
            if (filter.name != u"format")
                continue;
            QString formats = filter.options;
            // The list may be named or bare: "format=pix_fmts=yuv420p|nv12" and
            // "format=yuv420p|nv12" both ask for yuv420p and nv12. The prefix is 9 characters
            // long.
            if (formats.startsWith(QStringLiteral("pix_fmts=")))
                formats.remove(0, 9);
            asked << formats.split(u'|', Qt::SkipEmptyParts);
        }
    }
    for (const QString &name : std::as_const(asked))
        if (!available.contains(name) && !missing.contains(name))
            missing << name;
    return missing;
}

int FFmpegCapabilityCheckCount()
{
    return checkCount.load();
}

// The tests on the file come first, so a missing file, a folder or a tiny file is refused without
// starting anything.
bool IsFFmpegExecutable(const QString &path, int timeoutMs)
{
    const QFileInfo info(path);
    // No real build is this small.
    if (path.isEmpty() || !info.isFile() || !info.isExecutable() || info.size() <= 1000)
        return false;
    const ShellResult result = RunToolResponsive(info.absoluteFilePath(), {QStringLiteral("-version")}, timeoutMs);
    if (!result.started || result.timedOut)
        return false;
    // Empty output gives an empty first line here, which then fails the test.
    const QString firstLine = SplitLines(result.output).value(0);
    return StartsText(firstLine, QStringLiteral("ffmpeg version"))
           && !ContainsText(result.output, QStringLiteral("Simple media player"));
}

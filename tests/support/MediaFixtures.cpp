/*
 * Builds small video, audio and image files by running the installed ffmpeg, and keeps them in one
 * temporary folder that the process shares. The single-file recipes hand a name and arguments to
 * make(), which returns a finished file or has runFFmpeg() produce it; the image sequence and the
 * files derived from mp4() check for earlier results themselves. A file that exists counts as
 * done, so its recipe is not run again in the same process. A failed ffmpeg run gives an empty
 * path, and its text stays in m_lastError until the next failure replaces it.
 */
#include "support/MediaFixtures.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

MediaFixtures &MediaFixtures::instance()
{
    static MediaFixtures fixtures;
    return fixtures;
}

// QTemporaryDir replaces the XXXXXX with characters that make the name unique, so test programs
// running side by side do not share files.
MediaFixtures::MediaFixtures()
    : m_dir(std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/qv-fixtures-XXXXXX")))
{
}

// Defined here, where QTemporaryDir is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it, which also removes the folder.
MediaFixtures::~MediaFixtures() = default;

QString MediaFixtures::ffmpeg()
{
    // Looked up once for the process: a PATH changed after the first call has no effect on the
    // result.
    static const QString path = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    return path;
}

QString MediaFixtures::ffprobe()
{
    static const QString path = QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
    return path;
}

QString MediaFixtures::pacedFFmpeg(const QString &folder)
{
    const QString path = folder + QStringLiteral("/paced-ffmpeg");
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    // The loop walks the original arguments while appending a copy of each, with "-readrate 4"
    // ahead of every -i; shift then drops the n originals. With "-i a.mp4 b.mp4", n is 3 and what
    // remains is "-readrate 4 -i a.mp4 b.mp4". Quoting "$a" and "$@" keeps arguments with blanks
    // whole, and exec lets ffmpeg take over the script's process id, so a signal sent to that id
    // reaches ffmpeg.
    script.write("#!/bin/sh\nn=$#\nfor a; do\n  [ \"$a\" = -i ] && set -- \"$@\" -readrate 4\n"
                 "  set -- \"$@\" \"$a\"\ndone\nshift $n\nexec \"" + ffmpeg().toLocal8Bit() + "\" \"$@\"\n");
    // Closed before anyone can start it: this flushes the text, and Linux refuses to execute a
    // file that is still open for writing.
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

QString MediaFixtures::folder() const
{
    return m_dir->path();
}

QStringList MediaFixtures::OneEncoderThread(QStringList args)
{
    if (!args.isEmpty()) {
        // Both inserts go just before the last element, which the first one has pushed back by
        // one: {"-i", "a", "out"} becomes {"-i", "a", "-threads", "out"} and then {"-i", "a",
        // "-threads", "1", "out"}. Placed there, the option belongs to the output, not to an
        // input.
        args.insert(args.size() - 1, QStringLiteral("-threads"));
        args.insert(args.size() - 1, QStringLiteral("1"));
    }
    return args;
}

bool MediaFixtures::runFFmpeg(const QStringList &args, QString *output)
{
    if (ffmpeg().isEmpty()) {
        m_lastError = QStringLiteral("ffmpeg is not installed");
        return false;
    }
    QProcess p;
    // ffmpeg logs to stderr; merging the channels brings that log into the output and the failure
    // text, and astatsPerChannel() reads its figures from it.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(ffmpeg(), QStringList{"-hide_banner", "-nostdin", "-y"} + args);
    const bool finished = p.waitForFinished(120000);
    const QString text = QString::fromUtf8(p.readAll());
    if (output)
        *output = text;
    // finished is false both when ffmpeg could not start and when it ran past two minutes; the
    // kill below ends it in the second case.
    if (!finished || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        p.kill();
        // The two-argument arg() fills both places in one pass, so percent signs inside the
        // arguments, as in img_%03d.png, are not taken for places to fill.
        m_lastError = QStringLiteral("ffmpeg %1 failed:\n%2").arg(args.join(u' '), text);
        return false;
    }
    return true;
}

QString MediaFixtures::probe(const QString &file)
{
    if (ffprobe().isEmpty())
        return QString();
    QProcess p;
    p.start(ffprobe(), {"-v", "error", "-show_streams", "-show_format", "-show_chapters", file});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString MediaFixtures::make(const QString &name, const QStringList &args)
{
    const QString path = m_dir->filePath(name);
    if (QFile::exists(path))
        return path;
    // ffmpeg writes under another name, so an aborted run never leaves a broken file that the
    // check above would accept. The prefix goes in front because ffmpeg picks the container by the
    // extension: partial-clip.mp4 is still an MP4.
    const QString partial = m_dir->filePath(QStringLiteral("partial-") + name);
    if (!runFFmpeg(args + QStringList{partial}))
        return QString();
    QFile::rename(partial, path);
    return path;
}

QString MediaFixtures::mp4()
{
    // The lavfi sources have no end of their own; -t 2 after the last input limits the output and
    // so ends the run.
    return make(QStringLiteral("clip.mp4"),
                {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25", "-f", "lavfi", "-i",
                 "sine=frequency=440:sample_rate=48000", "-t", "2", "-map", "0:v", "-map", "1:a",
                 "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p", "-c:a", "aac",
                 "-ac", "2", "-b:a", "96k"});
}

QString MediaFixtures::mkv()
{
    const QString srt = m_dir->filePath(QStringLiteral("subs.srt"));
    const QString meta = m_dir->filePath(QStringLiteral("chapters.txt"));
    if (!QFile::exists(srt)) {
        QFile f(srt);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        f.write("1\n00:00:00,000 --> 00:00:00,900\nFirst line\n\n"
                "2\n00:00:01,000 --> 00:00:01,900\nSecond line\n\n");
    }
    if (!QFile::exists(meta)) {
        QFile f(meta);
        if (!f.open(QIODevice::WriteOnly))
            return QString();
        // With a time base of 1/1000 the marks are milliseconds: the chapters meet at 700 and 1400
        // and end with the clip at 2000.
        f.write(";FFMETADATA1\n"
                "[CHAPTER]\nTIMEBASE=1/1000\nSTART=0\nEND=700\ntitle=Opening\n"
                "[CHAPTER]\nTIMEBASE=1/1000\nSTART=700\nEND=1400\ntitle=Middle\n"
                "[CHAPTER]\nTIMEBASE=1/1000\nSTART=1400\nEND=2000\ntitle=End\n");
    }
    // The -map numbers follow the order of the inputs: 0 picture, 1 and 2 tones, 3 subtitles, 4
    // chapter text. Adding or moving an input means renumbering them.
    return make(QStringLiteral("multi.mkv"),
                {"-f", "lavfi", "-i", "testsrc2=size=320x240:rate=25",
                 "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000",
                 "-f", "lavfi", "-i", "sine=frequency=220:sample_rate=48000",
                 "-i", srt, "-f", "ffmetadata", "-i", meta, "-t", "2",
                 "-map", "0:v", "-map", "1:a", "-map", "2:a", "-map", "3:s",
                 "-map_metadata", "4", "-map_chapters", "4",
                 "-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv420p",
                 "-c:a", "aac", "-ac:a:0", "2", "-ac:a:1", "6", "-c:s", "srt",
                 "-metadata:s:a:0", "language=eng", "-metadata:s:a:1", "language=ger",
                 "-metadata:s:s:0", "language=eng"});
}

QString MediaFixtures::wav()
{
    return make(QStringLiteral("tone.wav"),
                {"-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000", "-t", "2",
                 "-ac", "2", "-c:a", "pcm_s16le"});
}

QString MediaFixtures::surroundWav()
{
    // Channel k (FL FR FC LFE BL BR) carries a tone of 200 + 100 k Hz.
    QString graph;
    QString labels;
    for (int k = 0; k < 6; ++k) {
        // For k = 3 this adds "sine=frequency=500:sample_rate=48000:duration=2[c3];". The duration
        // ends each source, so this recipe needs no -t.
        graph += QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=2[c%2];").arg(200 + 100 * k).arg(k);
        labels += QStringLiteral("[c%1]").arg(k);
    }
    // The labels [c0] to [c5] become the join filter's inputs in that order, and the explicit map
    // ties each input to its speaker instead of leaving the choice to ffmpeg.
    graph += labels
             + QStringLiteral("join=inputs=6:channel_layout=5.1:map=0.0-FL|1.0-FR|2.0-FC|3.0-LFE|4.0-BL|5.0-BR[out]");
    return make(QStringLiteral("surround51.wav"),
                {"-filter_complex", graph, "-map", "[out]", "-c:a", "pcm_s16le"});
}

QString MediaFixtures::pngSequenceFolder()
{
    const QString dir = m_dir->filePath(QStringLiteral("sequence"));
    // The tenth picture is the last one written, so its presence shows that the run got through
    // the sequence.
    if (QFile::exists(dir + QStringLiteral("/img_010.png")))
        return dir;
    QDir().mkpath(dir);
    if (!runFFmpeg({"-f", "lavfi", "-i", "testsrc2=size=160x120:rate=10", "-frames:v", "10",
                    "-start_number", "1", dir + QStringLiteral("/img_%03d.png")}))
        return QString();
    return dir;
}

QString MediaFixtures::corruptMp4()
{
    const QString source = mp4();
    if (source.isEmpty())
        return QString();
    const QString path = m_dir->filePath(QStringLiteral("truncated.mp4"));
    if (!QFile::exists(path)) {
        QFile in(source), out(path);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly))
            return QString();
        // An MP4 written without the faststart option has its index at the end, so the first third
        // holds media data that no reader can locate.
        out.write(in.read(in.size() / 3));
    }
    return path;
}

QStringList MediaFixtures::hostileNames()
{
    return {
        QStringLiteral("with space.mp4"),
        QStringLiteral("double\"quote.mp4"),
        QStringLiteral("single'quote.mp4"),
        QStringLiteral("dollar$HOME.mp4"),
        QStringLiteral("amp&ersand.mp4"),
        QStringLiteral("semi;colon.mp4"),
        QStringLiteral("back\\slash.mp4"),
        QStringLiteral("pipe|bar.mp4"),
        QStringLiteral("percent%20.mp4"),
        QStringLiteral("ünïcødé 日本語.mp4"),
        QStringLiteral("-leading dash.mp4"),
        QStringLiteral("tab\there.mp4"),
    };
}

QStringList MediaFixtures::hostileCopies()
{
    const QString source = mp4();
    if (source.isEmpty())
        return {};
    const QString dir = m_dir->filePath(QStringLiteral("hostile names"));
    QDir().mkpath(dir);
    QStringList paths;
    for (const QString &name : hostileNames()) {
        const QString path = dir + u'/' + name;
        // A name that cannot be created is left out, so the list may be shorter than
        // hostileNames().
        if (!QFile::exists(path) && !QFile::copy(source, path))
            continue;
        paths << path;
    }
    return paths;
}

QString MediaFixtures::newOutputFolder()
{
    // The atomic increment gives each caller its own number, even from several threads at once;
    // the first folder is out-1.
    const QString dir = m_dir->filePath(QStringLiteral("out-%1").arg(++m_outputCount));
    QDir().mkpath(dir);
    return dir;
}

QStringList MediaFixtures::astatsPerChannel(const QString &file, const QString &key)
{
    QString output;
    // The null output discards the decoded sound; only the log with the statistics matters.
    runFFmpeg({"-hide_banner", "-nostdin", "-i", file, "-af", "astats", "-f", "null", "-"}, &output);
    QStringList values;
    bool overall = false;
    for (const QString &line : output.split(u'\n')) {
        // astats prints a section for each channel and then an overall one with the same labels;
        // stopping there keeps the result at one value a channel.
        if (line.contains(QStringLiteral("Overall")))
            overall = true;
        const qsizetype at = line.indexOf(key + u':');
        // For key "Peak level dB", a line ending in "Peak level dB: -18.06" gives "-18.06"; the +
        // 1 steps over the colon.
        if (at >= 0 && !overall)
            values << line.mid(at + key.size() + 1).trimmed();
    }
    return values;
}

QString MediaFixtures::ProbeValue(const QString &probe, const QString &section, const QString &key)
{
    bool in = false;
    QString value;
    for (const QString &raw : probe.split(u'\n')) {
        const QString line = raw.trimmed();
        // FORMAT is recognised by its opening line, but a stream only by the codec_type line
        // inside it, so in starts out false for a stream.
        if (line == QLatin1String("[STREAM]") || line == QLatin1String("[FORMAT]")) {
            in = section == QLatin1String("format") && line == QLatin1String("[FORMAT]");
            value.clear();
        } else if (line == QLatin1String("[/STREAM]") || line == QLatin1String("[/FORMAT]")) {
            if (in)
                return value;
        } else if (line == QLatin1String("codec_type=") + section) {
            in = true;
        } else if (line.startsWith(key + u'=')) {
            // Kept even before the section is known to match, since ffprobe prints codec_name
            // ahead of codec_type. The key must begin the line, so a tag is asked for as
            // "TAG:language".
            value = line.mid(key.size() + 1);
        }
    }
    return QString();
}


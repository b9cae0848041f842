// How the tools' runs end, each with the text and the sign the user is
// given: the integrity check stopped as the window's Cancel stops it, ended
// by a terminate signal and killed while ffmpeg reads a source that arrives
// through a pipe (it waits there for more, so the run is surely under way
// when it is ended), the same check and the export to images on a source
// damaged in the middle, a sound export and the subtitle extraction's end
// naming what it wrote where. Every run is the real ffmpeg on small
// generated clips, bounded by the test's waits.
#include "DialogsTestSupport.h"

#include "engine/FFmpegErrorChecking.h"
#include "engine/MTIMainEngine.h"
#include "support/DialogRecorder.h"
#include "support/OpenedUrls.h"
#include "support/TempHome.h"
#include "tools/dialogs/WindowCheckIntegrity.h"
#include "tools/dialogs/WindowMTI.h"

#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An 8 s MPEG-2 transport stream whose middle packets carry garbage after
// their headers: ffmpeg reads it to its end with decoding errors. Made once.
QString DamagedClip()
{
    static QString clip;
    if (!clip.isEmpty())
        return clip;
    const QString path = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/damaged in the middle.ts");
    if (!MediaFixtures::instance().runFFmpeg({"-y", "-f", "lavfi", "-i", "testsrc2=size=160x120:rate=25:duration=8",
                                              "-c:v", "mpeg2video", "-q:v", "5", "-f", "mpegts", path}))
        return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    file.close();
    constexpr int Packet = 188;
    const qsizetype middle = bytes.size() / 2 / Packet * Packet;
    quint32 noise = 12345;
    for (qsizetype at = middle; at < middle + 60 * Packet && at < bytes.size(); ++at) {
        noise = noise * 1103515245u + 12345u;
        if ((at - middle) % Packet >= 4)
            bytes[at] = char(noise >> 16);
    }
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    clip = path;
    return clip;
}

QByteArray Bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A named pipe fed with a file: its reader gets the whole file, then waits
// for more, as from a live source, until Close (or a minute has passed).
class PipeFeed
{
public:
    PipeFeed(const QString &path, QByteArray bytes)
        : m_path(QFile::encodeName(path))
    {
        m_made = mkfifo(m_path.constData(), 0600) == 0;
        if (m_made)
            m_writer = std::thread([this, bytes = std::move(bytes)] { Feed(bytes); });
    }
    ~PipeFeed()
    {
        Close();
        if (m_writer.joinable())
            m_writer.join();
    }
    bool Made() const { return m_made; }
    void Close()
    {
        const std::lock_guard lock(m_mutex);
        m_closed = true;
        m_wake.notify_all();
    }

private:
    void Feed(const QByteArray &bytes)
    {
        // A reader that goes makes the write fail, without ending the program.
        sigset_t pipe;
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        const QDeadlineTimer deadline(60000);
        int fd = -1;
        for (std::unique_lock lock(m_mutex); fd < 0 && !m_closed && !deadline.hasExpired();) {
            fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK); // no reader yet: ENXIO
            if (fd < 0)
                m_wake.wait_for(lock, std::chrono::milliseconds(10));
        }
        if (fd < 0)
            return;
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        for (qsizetype at = 0; at < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.constData() + at, size_t(bytes.size() - at));
            if (n <= 0)
                break;
            at += n;
        }
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait_for(lock, std::chrono::milliseconds(deadline.remainingTime()), [this] { return m_closed; });
        }
        ::close(fd);
    }

    QByteArray m_path;
    bool m_made = false;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_closed = false;
    std::thread m_writer;
};

// What an ending showed: the log's text or the message's two texts (one
// line apart), its buttons and its sign.
struct Seen {
    QString text;
    QStringList buttons = {};
    std::optional<DialogIcon> icon = std::nullopt;
    QString folder = {}; // where the tool wrote
};

enum class CheckEnd { Cancel, Terminate, Kill };

class ToolEndings : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        FFmpegExecutable = MediaFixtures::ffmpeg();
    }
    void TearDown() override
    {
        for (QWidget *w :
             std::initializer_list<QWidget *>{ExistingWindowCheckIntegrity(), ExistingWindowMTI(),
                                              ExistingWindowExtractSubtitles()})
            if (w)
                w->hide();
        ResetProcessState();
    }

    // The check of what arrives through a pipe (the damaged clip), ended
    // once the damage has been decoded; the window's Cancel is the run's Stop.
    Seen CheckThroughAPipe(CheckEnd end)
    {
        const QString pipe = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/live.ts");
        PipeFeed feed(pipe, Bytes(DamagedClip()));
        EXPECT_TRUE(feed.Made());
        IntegrityCheckRun run;
        run.Job().graceMs = 300;
        QString log;
        QObject::connect(&run, &IntegrityCheckRun::Output, [&](const QString &text) { log += text; });
        QObject::connect(&run, &IntegrityCheckRun::Ended, [&](const QString &text) { log += text; });
        EXPECT_TRUE(run.Start(pipe, IntegrityDefaultLogLevelRow, 8));
        EXPECT_TRUE(QTest::qWaitFor([&] { return log.contains(QLatin1String("corrupt decoded frame")); }, 30000));
        const QStringList children = RunningChildren();
        EXPECT_EQ(children.size(), 1) << "the check's ffmpeg, waiting for more of its source";
        // An entry is the process id, then its command line.
        const pid_t ffmpeg = children.size() == 1 ? pid_t(children.first().section(u' ', 0, 0).toInt()) : 0;
        switch (end) {
        case CheckEnd::Cancel:
            run.Stop();
            break;
        case CheckEnd::Terminate:
            // ffmpeg ends on the signal once its read returns: the source ends.
            if (ffmpeg > 0)
                ::kill(ffmpeg, SIGTERM);
            QTest::qWait(100);
            feed.Close();
            break;
        case CheckEnd::Kill:
            if (ffmpeg > 0)
                ::kill(ffmpeg, SIGKILL);
            break;
        }
        EXPECT_TRUE(QTest::qWaitFor([&] { return !run.IsRunning(); }, 30000));
        EXPECT_TRUE(RunningChildren().isEmpty());
        return {.text = log};
    }

    Seen CheckToTheEnd(const QString &source)
    {
        const auto item = Imported(source);
        if (!item)
            return {};
        WindowCheckIntegrity &w = WindowCheckIntegrityInstance();
        w.Load(item);
        w.show();
        w.PopupMenuLogType->setCurrentIndex(IntegrityDefaultLogLevelRow);
        QTest::mouseClick(w.PushButton1, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.IsChecking(); }, 30000));
        return {.text = w.TextAreaLog->toPlainText()};
    }

    // The export of every frame as PNG through the window, its end message
    // answered "OK".
    Seen ExportImages(const QString &source)
    {
        const auto item = Imported(source);
        if (!item)
            return {};
        item->destinationPath = MediaFixtures::instance().newOutputFolder();
        WindowMTI &w = WindowMTIInstance();
        w.Load(item);
        w.show();
        // Every frame as PNG, numbered as the window first offers.
        w.imageFormat->setCurrentIndex(0);
        w.imageResolution->setCurrentIndex(0);
        w.imageFrames->setCurrentIndex(0);
        w.imagesFramesSecs->clear();
        w.imageNumbering->setCurrentIndex(5);
        recorder.Clear();
        recorder.AnswerNext(DialogAnswer::No);
        QTest::mouseClick(w.imageStartButton, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w.Job() && !w.Job()->IsRunning(); }, 60000));
        return Ended(item->destinationPath);
    }

    Seen ExtractSubtitles()
    {
        const auto item = Imported(MediaFixtures::instance().mkv());
        if (!item)
            return {};
        Prefs().SubsExtractToFormat = 1; // SRT
        WindowExtractSubtitles &w = OpenedExtraction(item);
        const QString folder = MediaFixtures::instance().newOutputFolder();
        recorder.Clear();
        recorder.AnswerNext(folder + QStringLiteral("/lines.srt"));
        recorder.AnswerNext(DialogAnswer::No);
        QTest::mouseClick(w.PushButton1, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !w.IsExtracting(); }, 30000));
        return Ended(folder);
    }

    // The last message or question of a tool's end.
    Seen Ended(const QString &folder) const
    {
        const RecordedDialog end = recorder.Last();
        return {.text = end.texts.value(0) + u'\n' + end.texts.value(1),
                .buttons = end.texts.mid(2),
                .icon = end.icon,
                .folder = folder};
    }

    TempHome home;
    DialogRecorder recorder;
    OpenedUrls desktop;
};

TEST_F(ToolEndings, EachEndingSaysWhatHappened)
{
    QV_REQUIRE_FFMPEG();
    ASSERT_FALSE(DamagedClip().isEmpty()) << MediaFixtures::instance().lastError().toStdString();
    // What ffmpeg itself reports on the damaged clip, read to its end.
    QString report;
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-hide_banner", "-v", "level+warning", "-i", DamagedClip(), "-f", "null", "-"}, &report));
    const FFmpegFindings damage = CountFFmpegFindings(report);
    ASSERT_GE(damage.errors, 1) << report.toStdString();

    const QString early = QStringLiteral("\nThe check was stopped before the end of the file: the rest of it was not "
                                         "checked.");
    const QString buttons = QStringLiteral("Show Folder\nOK");
    // In the texts: %F the errors and warnings of the damaged clip, %S
    // those the log shows (what ffmpeg reported until it was ended), %D
    // the folder the tool wrote to.
    const struct {
        const char *title;
        std::function<Seen()> run;
        QString ends;          // the log or the message ends so
        QString buttons = {};  // of the message, one a line
        std::optional<DialogIcon> icon = std::nullopt;
    } cases[] = {
        {.title = "the integrity check, the user's Cancel mid-run",
         .run = [&] { return CheckThroughAPipe(CheckEnd::Cancel); },
         .ends = "\n\n\nChecking cancelled by user.\nUntil then FFmpeg reported %S." + early},
        {.title = "the integrity check, a terminate signal mid-run",
         .run = [&] { return CheckThroughAPipe(CheckEnd::Terminate); },
         .ends = "\n\n\nffmpeg was ended by a signal (exit code 255).\nUntil then FFmpeg reported %S." + early},
        {.title = "the integrity check, killed mid-run",
         .run = [&] { return CheckThroughAPipe(CheckEnd::Kill); },
         .ends = "\n\n\nffmpeg ended abnormally (it crashed or was killed).\nUntil then FFmpeg reported %S." + early},
        {.title = "the integrity check of a source damaged in the middle",
         .run = [&] { return CheckToTheEnd(DamagedClip()); },
         .ends = "\n\n\nFFmpeg reported %F.\nFinished checking file."},
        {.title = "movie to images from a source damaged in the middle",
         .run = [&] { return ExportImages(DamagedClip()); },
         .ends = "200 images were written to %D.\nFFmpeg reported %F while it read the source: some images may show "
                 "damage.",
         .buttons = buttons,
         .icon = DialogIcon::Warning},
        {.title = "movie to images from a sound source",
         .run = [&] { return ExportImages(MediaFixtures::instance().mp4()); },
         .ends = "50 images were written to %D.\n",
         .buttons = buttons,
         .icon = DialogIcon::Information},
        {.title = "subtitle extraction",
         .run = [&] { return ExtractSubtitles(); },
         .ends = "1 subtitle file was written to %D.\nlines.srt",
         .buttons = buttons,
         .icon = DialogIcon::Information},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.title);
        const Seen seen = c.run();
        const FFmpegFindings shown = CountFFmpegFindings(seen.text);
        QString ends = c.ends;
        ends.replace(QLatin1String("%F"), FFmpegFindingsText(damage))
            .replace(QLatin1String("%S"), FFmpegFindingsText(shown))
            .replace(QLatin1String("%D"), QDir::toNativeSeparators(seen.folder));
        EXPECT_TRUE(seen.text.endsWith(ends)) << seen.text.right(600).toStdString() << "\n--- not ending with\n"
                                              << ends.toStdString();
        if (ends.contains(QLatin1String("Until then")))
            EXPECT_GE(shown.errors, 1) << "the damage was decoded before the end";
        EXPECT_EQ(seen.text.contains(QLatin1String("Finished checking file.")),
                  ends.contains(QLatin1String("Finished checking file.")));
        EXPECT_EQ(seen.buttons.join(u'\n'), c.buttons);
        EXPECT_EQ(seen.icon, c.icon);
    }
}

} // namespace

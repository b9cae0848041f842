// The tools' jobs against the same program lines run directly: a movie to
// images export (of a clip imported as the user imports one), an
// images-to-movie job, a contact sheet, a subtitle extraction, an integrity
// check, a PSNR/SSIM measurement and a DVD ISO image, each through the program's
// own road (the job classes the tool windows start) and as the lines that
// road started, recorded as it ran and then started one after another by
// this bench. The two sides take turns to go first; outputs are removed
// before every run. Prints the median, lowest and highest of each side and
// of the rounds' ratios (target: median ratio <= 1.05). The DVD's first item
// is prepared as the Make DVD command prepares it and the DVD window started
// as the user starts it (the windows are made off the screen).
//
//   bench_tool_speed [rounds] [cases, e.g. "movie,images,sheet,subtitles,integrity,quality,dvd"]
#include "BenchSupport.h"
#include "engine/ContactSheet.h"
#include "engine/ImageSequence.h"
#include "engine/IntegrityCheck.h"
#include "engine/JobStarters.h"
#include "engine/MTIMainEngine.h"
#include "engine/QualityMeasurement.h"
#include "engine/SubtitleExtraction.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/TimeText.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "settings_files/PresetFile.h"
#include "platform/Dialogs.h"
#include "platform/ShellRunner.h"
#include "platform/Tools.h"
#include "probe/FFmpegCapabilities.h"
#include "settings_files/PresetGlobals.h"
#include "tools/dvd/WindowMakeISO.h"
#include "ui/main/registry/ToolCommandSteps.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QMutex>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Start {
    QString program;
    QStringList args;
    // Files the road wrote itself (not by a program) that the line reads,
    // as they were at its start: a job's control files in its work folder,
    // which goes with the job.
    std::vector<std::pair<QString, QByteArray>> written;
};

QMutex g_startsLock;
std::vector<Start> g_starts;
bool g_recording = false;
QString g_sources; // the bench's own source files: never kept

void Observe(const QString &program, const QStringList &args)
{
    const QMutexLocker lock(&g_startsLock);
    if (!g_recording)
        return;
    Start start {program, args, {}};
    for (const QString &arg : args) {
        const QFileInfo info(arg);
        if (!arg.startsWith(u'/') || !info.isFile() || arg.startsWith(g_sources) || info.size() > (1 << 20))
            continue;
        const bool made = std::any_of(g_starts.cbegin(), g_starts.cend(),
                                      [&](const Start &earlier) { return earlier.args.contains(arg); });
        QFile file(arg);
        if (!made && file.open(QIODevice::ReadOnly))
            start.written.emplace_back(arg, file.readAll());
    }
    g_starts.push_back(start);
}

bool WaitFor(const std::function<bool()> &done, int ms = 600000)
{
    return WaitUntil(done, ms);
}

// A folder's files and subfolders go (the folder stays).
void Empty(const QString &folder)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
}

struct Case {
    const char *key;
    const char *name;
    std::function<bool()> run;   // the program's road to its end; false when it failed
    std::function<void()> clean; // removes what a run left
    std::function<bool()> prepare = [] { return true; }; // before each run of the road, not timed
};

// The recorded lines, one after another, as the road ran them; -1 when one failed.
double RunDirectly(const std::vector<Start> &starts)
{
    // What the road had made before its lines, made before the clock
    // starts: their folders (also those named inside a filter graph) and the
    // control files it wrote.
    static const QRegularExpression quoted(QStringLiteral("'(/[^']+)'"));
    for (const Start &start : starts) {
        for (const QString &arg : start.args) {
            if (arg.startsWith(u'/'))
                QDir().mkpath(QFileInfo(arg).absolutePath());
            for (auto m = quoted.globalMatch(arg); m.hasNext();)
                QDir().mkpath(QFileInfo(m.next().captured(1)).absolutePath());
        }
        for (const auto &[path, bytes] : start.written) {
            QFile file(path);
            if (!file.exists() && file.open(QIODevice::WriteOnly))
                file.write(bytes);
        }
    }
    QElapsedTimer clock;
    clock.start();
    for (const Start &start : starts) {
        const ShellResult result = ShellRunner::Run(start.program, start.args, 600000);
        if (result.exitCode != 0) {
            std::fprintf(stderr, "%s ended with %d: %s\n", qPrintable(start.program), result.exitCode,
                         qPrintable(result.output.right(400)));
            return -1;
        }
    }
    return clock.nsecsElapsed() / 1e6;
}

double RunOurs(const Case &c)
{
    if (!c.prepare())
        return -1;
    QElapsedTimer clock;
    clock.start();
    if (!c.run())
        return -1;
    return clock.nsecsElapsed() / 1e6;
}


} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    // The DVD's preparation fills the settings windows, which need no screen.
    UseTemporaryHomeOffscreen(home.path());
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 5;
    const QStringList wanted = argc > 2 ? QString::fromLocal8Bit(argv[2]).split(u',')
                                        : QStringList {QStringLiteral("movie"), QStringLiteral("images"), QStringLiteral("sheet"),
                                                       QStringLiteral("subtitles"), QStringLiteral("integrity"),
                                                       QStringLiteral("quality"), QStringLiteral("dvd")};
    if (!UseInstalledTools())
        return 1;
    SilentDialogs dialogs;
    SetDialogHandler(&dialogs);
    const QString ffmpeg = FFmpegExecutable;
    const QString work = home.filePath(QStringLiteral("work"));
    const QString out = home.filePath(QStringLiteral("out"));
    QDir().mkpath(work);
    QDir().mkpath(out);
    g_sources = work + u'/';
    OutputFolder = out;
    ResetCurrentPresetToDefault();
    EnsureFFmpegCapabilities();

    // The sources: a clip, the same clip encoded again (the measured one),
    // and the clip with a subtitle stream.
    const QString clip = work + QStringLiteral("/clip.mp4");
    const QString encoded = work + QStringLiteral("/encoded.mp4");
    const QString subtitled = work + QStringLiteral("/subtitled.mkv");
    const QString srt = work + QStringLiteral("/lines.srt");
    {
        QFile lines(srt);
        if (!lines.open(QIODevice::WriteOnly))
            return 1;
        for (int i = 0; i < 10; ++i)
            lines.write(QStringLiteral("%1\n00:00:%2,000 --> 00:00:%2,900\nLine %1\n\n")
                            .arg(i + 1)
                            .arg(i, 2, 10, QLatin1Char('0'))
                            .toUtf8());
    }
    if (!MakeBenchClip(ffmpeg, clip, QStringLiteral("1280x720"), 10)
        || ShellRunner::Run(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), clip,
                                     QStringLiteral("-c:v"), QStringLiteral("libx264"), QStringLiteral("-crf"),
                                     QStringLiteral("35"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                                     QStringLiteral("-c:a"), QStringLiteral("copy"), QStringLiteral("-y"), encoded},
                            120000)
                   .exitCode
               != 0
        || ShellRunner::Run(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), clip,
                                     QStringLiteral("-i"), srt, QStringLiteral("-map"), QStringLiteral("0"),
                                     QStringLiteral("-map"), QStringLiteral("1"), QStringLiteral("-c"),
                                     QStringLiteral("copy"), QStringLiteral("-c:s"), QStringLiteral("srt"),
                                     QStringLiteral("-y"), subtitled},
                            120000)
                   .exitCode
               != 0) {
        std::fprintf(stderr, "could not make the sources\n");
        return 1;
    }

    MTIMainEngine images;
    SubtitleExtractionRun subtitles;
    IntegrityCheckRun integrity;
    QualityMeasurement quality;
    bool ended = false;
    bool succeeded = false;
    QObject::connect(&images, &MTIMainEngine::Ended, [&](const MovieToImagesOutcome &o) {
        ended = true;
        succeeded = o.succeeded;
    });
    QObject::connect(&subtitles, &SubtitleExtractionRun::Ended, [&](const SubtitleExtractionOutcome &o) {
        ended = true;
        succeeded = o.succeeded;
    });
    QObject::connect(&integrity, &IntegrityCheckRun::Ended, [&](const QString &, const ToolProgramResult &r) {
        ended = true;
        succeeded = r.Succeeded();
    });
    QObject::connect(&quality, &QualityMeasurement::Ended, [&] {
        ended = true;
        succeeded = quality.Outcome().state == QualityRunState::Finished;
    });
    const auto awaitEnd = [&](bool started) {
        if (!started)
            return false;
        WaitFor([&] { return ended; });
        return std::exchange(ended, false) && succeeded;
    };

    // The DVD: two short clips imported as the user would, one image of both.
    QStringList dvdSources;
    for (int i = 0; i < 2; ++i) {
        dvdSources << work + QStringLiteral("/dvd%1.mp4").arg(i);
        if (!MakeBenchClip(ffmpeg, dvdSources.last(), QStringLiteral("720x576"), 5, 440 + 100 * i))
            return 1;
    }

    // The images of the images-to-movie job: the clip's 250 frames.
    const QString pictures = work + QStringLiteral("/pictures");
    QDir().mkpath(pictures);
    if (ShellRunner::Run(ffmpeg, {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), clip,
                                  QStringLiteral("-y"), pictures + QStringLiteral("/image%04d.png")},
                         300000)
            .exitCode
        != 0) {
        std::fprintf(stderr, "could not make the images\n");
        return 1;
    }
    const QString firstPicture = pictures + QStringLiteral("/image0001.png");
    const QString movie = out + QStringLiteral("/image0001-movie.mp4");

    const std::vector<Case> cases {
        {"images", "images to movie (250 PNG frames of 1280x720)",
         [&] {
             const std::shared_ptr<batchObject> first = BatchItems.value(0);
             const ImageSequenceScan scan = ScanImageSequenceForFolder(firstPicture);
             const ImagesToMovieDefaults defaults = ImagesToMovieDefaultsFor(firstPicture, scan, first->VideoFPS);
             const ImagesToMovieEstimate estimate = EstimateImagesToMovie(
                 defaults.start, defaults.end, defaults.fps, QStringLiteral("Default"), false, QStringLiteral("Default"));
             // What the images-to-movie dialog leaves on the item at its start.
             first->Suffix.clear();
             first->Prefix.clear();
             first->ITMImageSourceFrameDuration = QStringLiteral("Default");
             first->ITMImageSourceLength = QStringLiteral("Default");
             first->ITMImageSourceStart = defaults.start;
             first->ITMImageSourceEnd = defaults.end;
             first->ITMImportFirstImageNumber = scan.first;
             first->ITMImportLastImageNumber = scan.last;
             first->ITMInputFileForITM = defaults.inputFile;
             first->ITM = true;
             first->PlayTime = SecondsToTimeText(estimate.seconds);
             ImagesToMovieRequest request;
             request.framesPerSecond = defaults.fps;
             request.frameCount = estimate.frames;
             request.outputFile = movie;
             if (!StartImagesToMovie(0, request))
                 return false;
             WaitFor([] { return RunningJobCount == 0; });
             return QFileInfo(movie).size() > 0;
         },
         [&] { Empty(out); },
         [&] {
             BatchItems.clear();
             CurrentBatchIndex = -1;
             ImportFiles({firstPicture});
             return BatchItems.size() == 1;
         }},
        {"movie", "movie to images (250 PNG frames of 1280x720)",
         [&] {
             const bool started = images.Start(BatchItems.value(0), MovieToImagesRequest {}, false);
             if (!started)
                 std::fprintf(stderr, "movie to images refused: %s\n", qPrintable(images.Refusal()));
             return awaitEnd(started);
         },
         [&] { Empty(out); },
         [&] {
             // The clip imported as the user imports one: probed, its video known.
             BatchItems.clear();
             CurrentBatchIndex = -1;
             ImportFiles({clip});
             if (BatchItems.size() != 1)
                 return false;
             BatchItems.first()->destinationPath = out;
             return true;
         }},
        {"sheet", "contact sheet (6 x 6 grabs)",
         [&] {
             ContactSheetRequest sheet;
             sheet.ffmpeg = ffmpeg;
             sheet.outputFile = clip;
             sheet.durationSeconds = 10;
             sheet.durationText = QStringLiteral("00:00:10");
             sheet.headerLines = {QStringLiteral("clip.mp4")};
             sheet.pictureFile = out + QStringLiteral("/grab.png");
             return MakeContactSheet(sheet, {});
         },
         [&] {
             Empty(out);
             QFile::remove(ContactSheetFile(clip, 0));
         }},
        {"subtitles", "subtitle extraction (SRT)",
         [&] {
             SubtitleExtractionRequest request;
             request.source = subtitled;
             request.streamRow = QStringLiteral("Stream #0:2: Subtitle: subrip");
             request.formatRow = int(SubtitleFormatRows().indexOf(QStringLiteral("SRT")));
             request.outputFile = out + QStringLiteral("/lines.srt");
             return awaitEnd(subtitles.Start(request, 10));
         },
         [&] { Empty(out); }},
        {"integrity", "integrity check",
         [&] { return awaitEnd(integrity.Start(clip, IntegrityDefaultLogLevelRow, 10)); }, [] {}},
        {"quality", "PSNR and SSIM",
         [&] {
             QualityOptions options;
             options.vmaf = false;
             options.psnr = true;
             options.ssim = true;
             return awaitEnd(quality.Start(encoded, clip, options));
         },
         [] {}},
        {"dvd", "DVD ISO image of two 5 s clips",
         [&] {
             // The DVD window's Next and Start, the image's name chosen.
             WindowMakeISO &dvd = WindowMakeISOInstance();
             dialogs.savedFile = out + QStringLiteral("/dvd.iso");
             dvd.HUDButtonStartMakeISO112->click();
             dvd.HUDButtonStartMakeISO->click();
             dialogs.savedFile.clear();
             if (!dvd.JobItem())
                 return false;
             WaitFor([] { return RunningJobCount == 0; });
             return QFileInfo(out + QStringLiteral("/dvd.iso")).size() > 0;
         },
         [&] { Empty(out); },
         [&] {
             // The clips imported, then what the Make DVD command does: the
             // first item set up for a DVD, the DVD window loaded with it and
             // opened on the batch (which gives the first item the standard
             // of its frame rate, PAL for these clips) and its borders.
             BatchItems.clear();
             CurrentBatchIndex = -1;
             ImportFiles(dvdSources);
             if (BatchItems.size() != 2 || !PrepareFirstItemForDVD())
                 return false;
             WindowMakeISO &dvd = WindowMakeISOInstance();
             dvd.Load(BatchItems.first());
             const WindowMakeISO::BorderRows shown = dvd.OpenForBatch();
             MakeDVDWindowRows rows;
             rows.borders = shown.borders;
             rows.aspect = shown.aspect;
             ApplyDVDBorders(rows);
             return SameText(BatchItems.first()->EncodeGeneralObject.first()->EncodeOption_TargetType,
                             QStringLiteral("PAL-DVD"));
         }},
    };

    // The DVD job gives dvdauthor the standard in its environment too.
    qputenv("VIDEO_FORMAT", "PAL");
    ShellRunner::ObserveStarts(&Observe);
    for (const Case &c : cases) {
        if (!wanted.contains(QLatin1String(c.key)))
            continue;
        // The first run records the road's lines (and warms both sides up).
        c.clean();
        if (!c.prepare()) {
            std::printf("%s: could not be prepared\n", c.name);
            continue;
        }
        {
            const QMutexLocker lock(&g_startsLock);
            g_starts.clear();
            g_recording = true;
        }
        const bool recorded = c.run();
        std::vector<Start> starts;
        {
            const QMutexLocker lock(&g_startsLock);
            g_recording = false;
            starts = g_starts;
        }
        // The DVD's work folder went with its job: the lines' own folders are made again.
        c.clean();
        if (!recorded || starts.empty() || RunDirectly(starts) < 0) {
            std::printf("%s: the road or its lines failed (%zu lines)\n", c.name, starts.size());
            for (const Start &s : starts)
                std::printf("  %s %s\n", qPrintable(s.program), qPrintable(s.args.join(u' ')));
            continue;
        }
        std::vector<double> ours, theirs, ratios;
        for (int round = 0; round < rounds; ++round) {
            double o = 0, t = 0;
            if (round % 2 == 0) {
                c.clean();
                t = RunDirectly(starts);
                c.clean();
                o = RunOurs(c);
            } else {
                c.clean();
                o = RunOurs(c);
                c.clean();
                t = RunDirectly(starts);
            }
            if (o < 0 || t < 0) {
                std::printf("%s: round %d failed\n", c.name, round);
                continue;
            }
            ours.push_back(o);
            theirs.push_back(t);
            ratios.push_back(o / t);
        }
        const Spread o = SpreadOf(ours), t = SpreadOf(theirs), r = SpreadOf(ratios);
        std::printf("%s, %zu lines, %d rounds\n", c.name, starts.size(), rounds);
        std::printf("  program      median %9.1f ms (%.1f-%.1f)\n", o.median, o.lowest, o.highest);
        std::printf("  lines direct median %9.1f ms (%.1f-%.1f)\n", t.median, t.lowest, t.highest);
        std::printf("  ratio        median %9.3f    (%.3f-%.3f) (target <= 1.05)\n", r.median, r.lowest, r.highest);
        std::fflush(stdout);
    }
    ShellRunner::ObserveStarts(nullptr);
    BatchItems.clear();
    SetDialogHandler(nullptr);
    return 0;
}

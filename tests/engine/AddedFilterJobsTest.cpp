// Every entry of the add-filter menu, added to an item of its own the way the
// menu adds it, is converted by a real job: the line assembled from the
// record's defaults, the analysis passes the filter asks for, and the
// conversion, eight jobs at a time. A filter that the ffmpeg in use lacks
// is refused when it is added, and then has no job.
#include "EngineTestSupport.h"

#include "command/AssemblyBuilders.h"
#include "command/BuildFFmpegCommandLine.h"
#include "import/AddFilterAction.h"
#include "model/AudioObject.h"
#include "model/FilterTypes.h"
#include "model/VideoObject.h"
#include "probe/FFmpegCapabilities.h"
#include "../command/AssemblyTestSupport.h"

#include <vector>

namespace {

// A clip of the fixture folder, made on first use: 160x120 video at the
// rate with a stereo tone, for the given seconds; extra: further output
// options.
QString TinyClip(const QString &name, int seconds, int rate, const QStringList &extra = {})
{
    const QString path = MediaFixtures::instance().folder() + u'/' + name;
    if (!QFileInfo::exists(path))
        MediaFixtures::instance().runFFmpeg(
            QStringList{"-f", "lavfi", "-i", QStringLiteral("testsrc2=s=160x120:r=%1:d=%2").arg(rate).arg(seconds),
                        "-f", "lavfi", "-i", QStringLiteral("sine=f=440:d=%1").arg(seconds), "-ac", "2", "-c:v",
                        "libx264", "-preset", "ultrafast", "-c:a", "aac", "-shortest"}
            + extra + QStringList{"-y", path});
    return path;
}

// The source an entry's defaults are meant for: tone mapping works on a
// picture tagged as high dynamic range, and the time cutter's default cuts
// the last minute, so it needs a source longer than that.
struct Source {
    QString path;
    const char *playTime;
};
Source SourceFor(FilterType type)
{
    switch (type) {
    case FilterType::Tonemap:
        return {TinyClip(QStringLiteral("tiny hdr clip.mp4"), 1, 25,
                         {"-pix_fmt", "yuv420p10le", "-color_primaries", "bt2020", "-color_trc", "smpte2084",
                          "-colorspace", "bt2020nc"}),
                "00:00:01.00"};
    case FilterType::TimeCutter:
        return {TinyClip(QStringLiteral("tiny long clip.mp4"), 62, 5, {"-pix_fmt", "yuv420p"}), "00:01:02.00"};
    default:
        return {TinyClip(QStringLiteral("tiny filter clip.mp4"), 1, 25, {"-pix_fmt", "yuv420p"}), "00:00:01.00"};
    }
}

// An item of the entry's source, as the import leaves it with an H.264
// video and an AAC audio stream; null when its clip could not be made.
std::shared_ptr<batchObject> ItemFor(FilterType type, const QString &out)
{
    const Source source = SourceFor(type);
    if (!QFileInfo::exists(source.path))
        return nullptr;
    auto item = AddTestItem(source.path, out);
    item->VideoStreams = QStringLiteral("Stream #0:0[0x1](und): Video: h264 (High), yuv420p, 160x120, 25 fps");
    item->AudioStreams = QStringLiteral("Stream #0:1[0x2](und): Audio: aac (LC), 44100 Hz, stereo, fltp");
    item->VideoResolution = QStringLiteral("160x120");
    item->VideoSARDAR = QStringLiteral("SAR 1:1 DAR 4:3");
    item->VideoFPS = QStringLiteral("25 fps");
    item->PlayTime = QLatin1String(source.playTime);
    return item;
}

// The mean luma of a file's frames (signalstats); -1 when it cannot be read.
double MeanLuma(const QString &file)
{
    QString output;
    if (!MediaFixtures::instance().runFFmpeg({"-hide_banner", "-i", file, "-vf",
                                              "signalstats,metadata=print:key=lavfi.signalstats.YAVG", "-an", "-f",
                                              "null", "-"},
                                             &output))
        return -1;
    const QLatin1String key("lavfi.signalstats.YAVG=");
    double sum = 0;
    int frames = 0;
    for (const QString &line : output.split(u'\n')) {
        const qsizetype at = line.indexOf(key);
        if (at >= 0) {
            sum += line.mid(at + key.size()).trimmed().toDouble();
            ++frames;
        }
    }
    return frames ? sum / frames : -1;
}

struct Job {
    FilterType type;
    std::shared_ptr<batchObject> item;
    std::shared_ptr<MainEngine> engine;
};

class AddedFilterJobs : public EngineRunTest
{
protected:
    void SetUp() override
    {
        EngineRunTest::SetUp();
        if (IsSkipped())
            return;
        AssemblyBuilders() = RealAssemblyBuilders();
    }
    // The entry added to an item of its own, whose line is then assembled.
    std::shared_ptr<batchObject> AddAndAssemble(FilterType type, const AddFilterBuild &build)
    {
        auto item = ItemFor(type, out);
        if (!item) {
            ADD_FAILURE() << qPrintable(fx().lastError());
            return nullptr;
        }
        const AddFilterOutcome outcome = AddFilterToItem(*item, type, build);
        const QString needed = AddFilterNeedsFFmpegFilter(type);
        if (!needed.isEmpty() && !build.filters.contains(needed)) {
            // Refused when added: no job.
            EXPECT_EQ(outcome.status, AddFilterStatus::Refused);
            EXPECT_TRUE(item->EncodeFilterObjects.isEmpty());
            return nullptr;
        }
        if (outcome.status != AddFilterStatus::Added) {
            ADD_FAILURE() << qPrintable(outcome.told.value(0).message + u' ' + outcome.told.value(0).explanation);
            return nullptr;
        }
        const bool assembled = BuildFFmpegCommandLine(int(BatchItems.indexOf(item)), QString());
        if (type == FilterType::Overlay) {
            // An overlay is its picture, chosen in its editor: until then the
            // start refuses the job and says why, instead of leaving it out.
            EXPECT_FALSE(assembled);
            EXPECT_EQ(dialogs.Last().texts.value(0), QStringLiteral("An overlay has no picture."));
            return nullptr;
        }
        if (!assembled) {
            ADD_FAILURE() << qPrintable(dialogs.Last().texts.join(u' '));
            return nullptr;
        }
        return item;
    }
    // Runs the jobs, eight at a time, each to its end: every one must
    // succeed and write its output.
    void RunEightAtATime(std::vector<Job> &jobs)
    {
        constexpr std::size_t kAtOnce = 8;
        for (std::size_t first = 0; first < jobs.size(); first += kAtOnce) {
            const std::size_t end = std::min(jobs.size(), first + kAtOnce);
            for (std::size_t i = first; i < end; ++i)
                jobs[i].engine = Start(jobs[i].item);
            for (std::size_t i = first; i < end; ++i) {
                const Job &job = jobs[i];
                SCOPED_TRACE(FilterTypeEntry(job.type).filterType);
                EXPECT_EQ(WaitForEnd(job.engine), MainEngine::EndKind::Succeeded)
                    << qPrintable(job.item->encode_FFmpegCommandLine.get()) << "\n"
                    << qPrintable(job.item->EncodeTerminalOutput.get().right(1500));
                EXPECT_GT(SizeOf(job.item->outputFile), 0) << qPrintable(job.item->outputFile);
            }
        }
    }
};

TEST_F(AddedFilterJobs, EveryMenuEntryConvertsWithItsDefaults)
{
    const AddFilterBuild build = AddFilterBuildInUse();
    ASSERT_FALSE(build.filters.isEmpty()) << "the ffmpeg in use listed no filters";
    // The stabilisation filter's offer of a sharpening filter is taken.
    dialogs.AnswerNext(DialogAnswer::Yes);

    std::vector<Job> jobs;
    for (const FilterTypeInfo &info : FilterTypes()) {
        if (!info.menu)
            continue;
        SCOPED_TRACE(info.filterType);
        if (auto item = AddAndAssemble(info.type, build))
            jobs.push_back({info.type, item, nullptr});
    }
    ASSERT_GE(jobs.size(), 80u);
    RunEightAtATime(jobs);
}

// Filters whose values when added leave the picture as it is until the user
// sets them: the colour equaliser (contrast, saturation and gamma at 1,
// brightness at 0), the colour balance at 0 and the plain pixel format.
TEST_F(AddedFilterJobs, NeutralFiltersLeaveThePictureAsItWas)
{
    std::vector<Job> jobs;
    for (const FilterType type : {FilterType::ColorEQAdjustment, FilterType::ColorBalance, FilterType::PixelFormat}) {
        auto item = AddAndAssemble(type, AddFilterBuildInUse());
        ASSERT_TRUE(item);
        jobs.push_back({type, item, nullptr});
    }
    RunEightAtATime(jobs);
    const double source = MeanLuma(jobs.front().item->sourcePath);
    ASSERT_GT(source, 16);
    for (const Job &job : jobs) {
        SCOPED_TRACE(FilterTypeEntry(job.type).filterType);
        EXPECT_NEAR(MeanLuma(job.item->outputFile), source, 3) << qPrintable(job.item->encode_FFmpegCommandLine.get());
    }
}

} // namespace

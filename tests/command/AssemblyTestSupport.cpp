/*
 * Puts the process-wide state of the program into a known condition for command-assembly tests and
 * restores it afterwards. SetUp resets the batch, preferences, window job state and flags, then
 * installs marker builders; TearDown puts the real builders back and resets the batch, preferences
 * and job state again. RealAssemblyTest runs the same set-up and then replaces the markers. Items
 * from AddTestItem join the shared BatchItems list, so tests depend on that reset between them.
 */
#include "AssemblyTestSupport.h"

#include "support/MediaFixtures.h"

#include "command/AssemblyContext.h"
#include "command/AssemblyRequest.h"
#include "engine/JobStarters.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

// The batch and the caller share one object, so changes made through the returned pointer also
// reach the assembler. The stream texts hold one video and one audio line, matching the one record
// of each kind.
std::shared_ptr<batchObject> AddTestItem(const QString &source, const QString &destination,
                                         const QString &extension)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = source;
    item->destinationPath = destination;
    item->EncodeFileExtension = extension;
    item->EncodeContainer = QStringLiteral("MP4");
    item->EncodeGeneralObject << std::make_shared<GeneralObject>();
    item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    auto video = std::make_shared<VideoObject>();
    video->codec = QStringLiteral("H264");
    item->EncodeVideoStreamsObjects << video;
    auto audio = std::make_shared<AudioObject>();
    audio->codec = QStringLiteral("AAC");
    item->EncodeAudioStreamsObjects << audio;
    item->VideoStreams = QStringLiteral("Stream #0:0[0x1](und): Video: h264");
    item->AudioStreams = QStringLiteral("Stream #0:1[0x2](und): Audio: aac");
    item->PlayTime = QStringLiteral("0:00:02.00");
    BatchItems << item;
    return item;
}

AssemblyBuilderSet MarkerBuilders()
{
    // Each builder holds its own QString copy, so it doesn't depend on the pointer passed in.
    const auto marker = [](const char *text) {
        const QString value = QString::fromLatin1(text);
        return [value](AssemblyContext &) { return value; };
    };
    AssemblyBuilderSet set;
    set.VideoCodec = marker(" <VC>");
    set.StreamMap = marker(" <MAP>");
    set.AudioCodec = marker(" <AC>");
    set.General = marker(" <GEN>");
    set.Advanced = marker(" <ADV>");
    set.Metadata = marker(" <META>");
    set.Container = marker(" <CONT>");
    set.Subtitle = marker(" <SUB>");
    set.AudioFilterChain = marker(" <AF>");
    set.VideoFilterChain = [](AssemblyContext &ctx) {
        // Unlike the other markers, this one also changes the context: the aspect argument is
        // emptied when the filter chain is built.
        ctx.FilterAspectArgument.clear();
        return QStringLiteral(" <VF>");
    };
    set.Chapter = [](AssemblyContext &) { return QString(); };
    set.Trim = [](AssemblyContext &) { return false; };
    set.AudioSplit = [](AssemblyContext &, const QString &) { return QString(); };
    return set;
}

void AssemblyTest::SetUp()
{
    home = std::make_unique<TempHome>();
    ASSERT_TRUE(home->isValid());
    ResetBatchGlobals();
    Prefs() = Preferences();
    WindowJobState() = AssemblyRequest();
    SaveAsRequested = false;
    CommandLineEditQuit = false;
    ToolDialogOpen = false;
    AssemblyBuilders() = MarkerBuilders();
    QDir().mkpath(SourceFolder());
    QDir().mkpath(OutputFolderPath());
    QDir().mkpath(JobWorkFolder());
}

void RealAssemblyTest::SetUp()
{
    // Must come first, because the base set-up installs the marker builders that are replaced
    // below. A skip returns before that, leaving the markers in place until TearDown.
    AssemblyTest::SetUp();
    if (MediaFixtures::ffmpeg().isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    AssemblyBuilders() = RealAssemblyBuilders();
    FFmpegExecutable = MediaFixtures::ffmpeg();
}

void AssemblyTest::TearDown()
{
    AssemblyBuilders() = RealAssemblyBuilders();
    ResetBatchGlobals();
    Prefs() = Preferences();
    WindowJobState() = AssemblyRequest();
    home.reset();
}

QString AssemblyTest::SourceFolder() const
{
    return home->path() + QStringLiteral("/Media");
}

QString AssemblyTest::OutputFolderPath() const
{
    return home->path() + QStringLiteral("/Out");
}

QString AssemblyTest::JobWorkFolder() const
{
    return home->path() + QStringLiteral("/Job");
}

AssemblyRequest AssemblyTest::JobRequest() const
{
    AssemblyRequest request;
    request.workFolder = JobWorkFolder();
    return request;
}

QString AssemblyTest::MakeSourceFile(const QString &name) const
{
    const QString path = SourceFolder() + u'/' + name;
    // QFile creates the file but not its folder, so this relies on SetUp having made
    // SourceFolder().
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write("source");
    return path;
}

// A two-pass stabilisation job through the controller and the worker: the
// line the video chain builds names the transforms file by a placeholder,
// the analysis pass writes the job's own file and fills the placeholder, and
// the conversion's transform pass reads that file.
#include "EngineTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/filters/StabilisationFilters.h"
#include "model/FilterTypes.h"
#include "model/VideoObject.h"

namespace {

using StabilisationJob = EngineRunTest;

TEST_F(StabilisationJob, TheTransformPassReadsTheFileTheAnalysisWrote)
{
    const QString source = LongClip();
    const QString output = out + QStringLiteral("/steady clip.mp4");
    const auto item = NewItem(source, output, QString());
    item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    auto stabilise = CreateFilter(QStringLiteral("Video Stabilization"));
    stabilise->VidStabSmoothing = 20;
    item->EncodeFilterObjects << stabilise;

    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(int(BatchItems.indexOf(item)), AssemblyRequest());
    const QString chain = BuildVideoFilterChain(ctx);
    ASSERT_TRUE(chain.contains(QLatin1String(VidStabTransformsPlaceholder))) << qPrintable(chain);
    item->encode_FFmpegCommandLine = Line(source, chain.trimmed() + QStringLiteral(" ") + X264(), output);

    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    const QString line = item->encode_FFmpegCommandLine.get();
    EXPECT_FALSE(line.contains(QStringLiteral("***"))) << qPrintable(line);
    // The filled line names a file of the job's own work folder.
    EXPECT_TRUE(line.contains(QStringLiteral("vidstab.trf'\""))) << qPrintable(line);
    EXPECT_FALSE(line.contains(QStringLiteral("VidStabPassOne"))) << qPrintable(line);
    EXPECT_GT(SizeOf(output), 0);
}

} // namespace

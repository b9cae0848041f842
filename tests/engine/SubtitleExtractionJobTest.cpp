// A burned-in subtitle from a text stream of the source, through the
// controller and the worker: the line names the extracted file by a
// placeholder, the worker's pass extracts the stream into the job's own
// folder and fills the placeholder, and the conversion burns it in.
#include "EngineTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "command/SubtitleBurnArguments.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"

#include <QFile>

namespace {

using SubtitleExtractionJob = EngineRunTest;

TEST_F(SubtitleExtractionJob, TheEmbeddedAssStreamIsExtractedAndBurnedInOneJob)
{
    const QString ass = out + QStringLiteral("/styled.ass");
    {
        // The inner block ends the life of the QFile, which flushes and closes it; ffmpeg would
        // otherwise read a file that may still be empty.
        QFile f(ass);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Script Info]\nScriptType: v4.00+\n\n[V4+ Styles]\n"
                "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, Bold, "
                "Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, Shadow, "
                "Alignment, MarginL, MarginR, MarginV, Encoding\n"
                "Style: Default,DejaVu Sans,30,&H00FFFFFF,&H00FFFFFF,&H00000000,&H00000000,0,0,0,0,100,100,0,0,1,2,"
                "0,2,10,10,10,1\n\n[Events]\n"
                "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
                "Dialogue: 0,0:00:00.00,0:00:02.00,Default,,0,0,0,,BURNED TEXT\n");
    }
    // The blanks and the apostrophe are deliberate: the name has to survive the quoting of the
    // command line, both for the extraction and for the conversion.
    const QString source = out + QStringLiteral("/with it's subs.mkv");
    // The order of the maps fixes the stream numbers: the picture becomes 0:0 and the subtitle
    // 0:1. Copying keeps the subtitle as ASS.
    ASSERT_TRUE(fx().runFFmpeg({"-i", LongClip(), "-i", ass, "-map", "0:v", "-map", "1", "-c:v", "copy", "-c:s",
                                "copy", "-t", "2", source}));
    const QString output = out + QStringLiteral("/burned clip.mp4");
    const auto item = NewItem(source, output, QString());
    // The item is built by hand, not imported, so its stream list is written here and has to agree
    // with the file made above.
    item->SubtitlesStreams = QStringLiteral("Stream #0:1: Subtitle: ass\r\n");
    item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    auto hard = std::make_shared<SubtitleObject>();
    hard->Type = QStringLiteral("Hard");
    // This 0 picks the first subtitle stream. It is not the stream's number in the file, which is
    // 1, as 0:0 is the picture.
    hard->StreamHardBurnStreamID = 0;
    item->EncodeSubtitleObjects << hard;

    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(int(BatchItems.indexOf(item)), AssemblyRequest());
    // A hard subtitle adds no arguments of its own. The call leaves its result in
    // ctx.SubtitleBurnFilter instead, so it has to come before that field is read.
    EXPECT_EQ(BuildSubtitleArguments(ctx), "");
    ASSERT_TRUE(ctx.SubtitleBurnFilter.contains(QLatin1String(ExtractedSubtitlePlaceholder)));
    // Only the picture is mapped, so the text can reach the output in no other way than through
    // the filter, which still holds the placeholder at this point.
    item->encode_FFmpegCommandLine =
        Line(source, QStringLiteral("-map 0:0 -vf ") + ctx.SubtitleBurnFilter + u' ' + X264(), output);

    EXPECT_EQ(Run(item), MainEngine::EndKind::Succeeded) << qPrintable(ui.consoleText);
    // Read after the run, because the worker writes the filled line back into the item.
    const QString line = item->encode_FFmpegCommandLine.get();
    EXPECT_FALSE(line.contains(QStringLiteral("***"))) << qPrintable(line);
    EXPECT_TRUE(line.contains(QStringLiteral("subtitlestream.ass'\""))) << qPrintable(line);
    EXPECT_FALSE(item->EncodeTerminalOutput.get().contains(QStringLiteral("Error reading subtitles")));
    EXPECT_GT(SizeOf(output), 0);
}

} // namespace

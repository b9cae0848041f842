// The job start's filter check reads the graphs of a whole assembled line the
// way ffmpeg's graph parser reads them: files named with the graph's own
// characters (quotes, commas, semicolons, brackets, backslashes) never look
// like filters of their own, so every correct line is accepted, and the
// filters the check finds are those the line really has.
#include "AssemblyTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "command/OutputFileNaming.h"
#include "model/BatchGlobals.h"
#include "model/FilterTypes.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "probe/FFmpegCapabilities.h"
#include "support/MediaFixtures.h"

#include <QDir>
#include <QFile>

#include <set>

namespace {

std::string S(const QString &text)
{
    return text.toStdString();
}

// File names (without their extension) that a file system allows and that
// the graph level or the option level would read.
QStringList HostileStems()
{
    QStringList stems;
    for (const QString &name : MediaFixtures::hostileNames())
        stems << name.left(name.lastIndexOf(u'.'));
    stems << QStringLiteral("x',metadata=mode=print:file=y,null,'") << QStringLiteral("all ',;[]\\:%\"| mixed")
          << QStringLiteral("a,b;c[d]e=f") << QStringLiteral("n\\,ull\\;x") << QStringLiteral("'") << QStringLiteral("\\")
          << QStringLiteral("[in]scale=1:1[out]");
    return stems;
}

class FilterCheckOfHostileNames : public RealAssemblyTest
{
protected:

    // A file of the name in a folder of its own, with what its filter reads
    // (the filters' files are checked as their editors check them before the
    // line is built).
    QString File(const QString &stem, const char *extension)
    {
        const QString folder = SourceFolder() + QStringLiteral("/files %1").arg(++m_files);
        QDir().mkpath(folder);
        const QString path = folder + u'/' + stem + QLatin1String(extension);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << S(path);
        const QByteArray kind(extension);
        if (kind == ".cube") {
            file.write("LUT_3D_SIZE 2\n");
            for (int i = 0; i < 8; ++i)
                file.write(QByteArray::number(i & 1) + ' ' + QByteArray::number((i >> 1) & 1) + ' '
                           + QByteArray::number(i >> 2) + '\n');
        } else if (kind == ".acv") {
            file.write(QByteArray::fromHex("00040001" "0002" "00000000" "00ff00ff"));
        } else if (kind == ".bin") {
            file.resize(13574928);
        } else {
            file.write("content");
        }
        return path;
    }

    int m_files = 0;
};

} // namespace

TEST_F(FilterCheckOfHostileNames, EveryCorrectLineIsAcceptedAndItsFiltersAreFound)
{
    const QStringList available = FFmpegFilterNames();
    ASSERT_TRUE(available.contains(QStringLiteral("lut3d")));
    const struct {
        const char *filterType;
        const char *field;
        const char *extension;
    } files[] = {
        {"LUT 3D", "LUT3DFile", ".cube"},
        {"Color Curves", "CurvesASVFile", ".acv"},
        {"Deinterlace Neural Network", "NnediWeightsFile", ".bin"},
        {"Overlay", "WatermarkFile", ".png"},
    };
    for (const QString &stem : HostileStems()) {
        SCOPED_TRACE(S(stem));
        BatchItems.clear();
        auto item = AddTestItem(MakeSourceFile(QStringLiteral("clip.mkv")), OutputFolderPath(), ".mkv");
        item->EncodeContainer = QStringLiteral("MKV");
        item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264 (High), yuv420p, 320x240, 25 fps");
        item->AudioStreams = QStringLiteral("Stream #0:1: Audio: aac (LC), 48000 Hz, stereo, fltp");
        item->VideoResolution = QStringLiteral("320x240");
        for (const auto &file : files) {
            auto filter = CreateFilter(QLatin1String(file.filterType));
            ASSERT_TRUE(filter) << file.filterType;
            ASSERT_TRUE(SetFilterField(*filter, QLatin1String(file.field), File(stem, file.extension)));
            item->EncodeFilterObjects << filter;
        }
        auto merge = CreateFilter(QStringLiteral("Audio Merge"));
        ASSERT_TRUE(merge);
        merge->AmergeMode = 1;
        merge->AMergeExtFile0 = File(stem, ".wav");
        merge->AMergeExtFile1 = File(stem + u'2', ".wav");
        item->EncodeFilterObjects << merge;
        auto subtitle = std::make_shared<SubtitleObject>();
        subtitle->Type = QStringLiteral("Hard");
        subtitle->HardburningUseExternalFile = true;
        subtitle->ExternalHardburningSubtitleFile = File(stem, ".srt");
        item->EncodeSubtitleObjects << subtitle;

        const std::optional<Refusal> refusal = AssembleFFmpegCommandLine(0, QString(), AssemblyRequest());
        ASSERT_FALSE(refusal) << S(refusal->text) << " " << S(refusal->explanation);
        const QString line = item->encode_FFmpegCommandLine;
        ReleaseOutputReservation(item->outputFile);
        EXPECT_TRUE(FiltersMissingFrom(line, available).isEmpty())
            << S(FiltersMissingFrom(line, available).join(u' ')) << "\n" << S(line);

        std::set<QString> found;
        for (const QString &graph : FilterGraphArguments(line))
            for (const GraphFilter &filter : ParseFilterGraph(graph))
                found.insert(filter.name);
        for (const char *name : {"lut3d", "curves", "nnedi", "movie", "overlay", "amovie", "amerge", "subtitles"})
            EXPECT_TRUE(found.count(QLatin1String(name))) << name << "\n" << S(line);
        EXPECT_FALSE(found.count(QStringLiteral("metadata")) || found.count(QStringLiteral("null"))
                     || found.count(QStringLiteral("ull")))
            << S(line);
    }
}

/*
 * Pins down how the probe parsers cut single fields out of ffmpeg's report lines. A table runs
 * each parser on whole sample lines, including lines that lack the field, and records the exact
 * result with its blanks and fallback texts. The chain tests then do what the import does: they
 * cut a field, remove it from the line and cut the next, which changes what the later parsers
 * find. File size formatting is checked on its own.
 */
#include "model/TextRules.h"
#include "probe/ProbeParsers.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

// The sample report lines.
const QString R1 = QStringLiteral("  Duration: 00:01:05.12, start: 1.400000, bitrate: 4791 kb/s");
// Here "N/A" counts as a duration but yields an empty bitrate.
const QString R2 = QStringLiteral("  Duration: N/A, start: 0.000000, bitrate: N/A");
const QString V1 = QStringLiteral(
    "    Stream #0:0[0x1011]: Video: h264 (High) ([27][0][0][0] / 0x001B), yuv420p(tv, bt709, progressive), "
    "1920x1080 [SAR 1:1 DAR 16:9], 4500 kb/s, 25 fps, 25 tbr, 90k tbn");
// The aspect ratios stand between commas without brackets, unlike in V1 and V3.
const QString V2 =
    QStringLiteral("    Stream #0:0: Video: vp9, yuv420p, 1280x720, SAR 1:1 DAR 16:9, 29.97 fps, 29.97 tbr, 1k tbn");
// The bitrate carries "max." in front, which the parser drops: "9800 kb/s".
const QString V3 = QStringLiteral(
    "    Stream #0:0: Video: mpeg2video (Main), yuv420p(tv, top first), 720x576 [SAR 64:45 DAR 16:9], max. 9800 "
    "kb/s, 25 fps, 25 tbr, 90k tbn");
// Has no pixel format and no fps field; the frame rate is taken from "23.98 tbr" and reported as
// "23.98 fps".
const QString V4 = QStringLiteral("    Stream #0:0: Video: mjpeg, 640x480, 23.98 tbr, 1k tbn");
const QString A1 = QStringLiteral(
    "    Stream #0:1[0x1100](eng): Audio: aac (LC) ([15][0][0][0] / 0x000F), 48000 Hz, stereo, fltp, 128 kb/s "
    "(default)");
const QString S1 = QStringLiteral("    Stream #0:2(ger): Subtitle: subrip");
const QString S2 = QStringLiteral("    Stream #0:3: Subtitle: ass");

struct ParserCase {
    const char *name;
    std::function<QString(const QString &)> parser;
    QString input;
    QString expected;
};

// GoogleTest finds this overload through the namespace of ParserCase, so it has to stay in the
// same one. Without it, a failing case would be printed as raw bytes.
void PrintTo(const ParserCase &c, std::ostream *os)
{
    *os << c.name << "(\"" << c.input.toStdString() << "\")";
}

class ProbeParserTable : public ::testing::TestWithParam<ParserCase>
{
};

TEST_P(ProbeParserTable, CutsTheField)
{
    const ParserCase &c = GetParam();
    EXPECT_EQ(c.parser(c.input), c.expected) << c.name << " of <" << c.input.toStdString() << ">";
}

// Fills the first two members of a ParserCase from one name: its text for the messages and a
// lambda that calls it. It contains a bare comma, so it only works inside the braces of an
// initializer.
#define P(fn) #fn, [](const QString &s) { return fn(s); }

// Every row runs on an uncut line, and some results depend on that. V1 gives "Stream #0:0" as its
// resolution, while the row with the ID, codec and pixel format already removed gives "1920x1080".
// GetStreamLanguage takes the first parenthesis, hence "(High)" for V1, which names no language.
// GetDuration keeps 11 characters, so a duration of 100 hours loses its last digit. Fallbacks
// differ by parser too: "No Codec", "No pixelformat", "(und)" or an empty text.
INSTANTIATE_TEST_SUITE_P(
    SampleLines, ProbeParserTable,
    ::testing::Values(
        ParserCase{P(GetDuration), R1, "00:01:05.12"},
        ParserCase{P(GetDuration), R2, "N/A"},
        ParserCase{P(GetDuration), V1, ""},
        ParserCase{P(GetDuration), "  Duration: 100:00:00.00, start: 0.000000", "100:00:00.0"},
        ParserCase{P(GetDuration), "  DURATION: 00:00:02.00, start: 0", "00:00:02.00"},
        ParserCase{P(GetTotalBitrate), R1, " 4791 kb/s"},
        ParserCase{P(GetTotalBitrate), R2, ""},
        ParserCase{P(GetTotalBitrate), A1, ""},
        ParserCase{P(GetStreamID), V1, "0:0[0x1011]"},
        ParserCase{P(GetStreamID), A1, "0:1[0x1100](eng)"},
        ParserCase{P(GetStreamID), R1, "No Codec"},
        ParserCase{P(GetStreamIDNoSpaces), A1, "0:1[0x1100](eng)"},
        ParserCase{P(GetStreamIDNoSpaces), R1, ""},
        ParserCase{P(GetStreamIDNoSpaces), "Stream #0:5  (eng): Data: bin_data", "0:5(eng)"},
        ParserCase{P(GetStreamIDNoSpaces), "Stream #0:5   (eng): Data: bin_data", "0:5 (eng)"},
        ParserCase{P(GetStreamLine), S1, S1},
        ParserCase{P(GetStreamLine), "  STREAM #0:0: Video: vp9", "  STREAM #0:0: Video: vp9"},
        ParserCase{P(GetStreamLine), R1, "No Codec"},
        ParserCase{P(GetStreamText), A1,
                   "Stream #0:1[0x1100](eng): Audio: aac (LC) ([15][0][0][0] / 0x000F), 48000 Hz, stereo, fltp, "
                   "128 kb/s (default)"},
        ParserCase{P(GetStreamText), R2, "No Codec"},
        ParserCase{P(GetStreamLanguage), S1, "(ger)"},
        ParserCase{P(GetStreamLanguage), S2, "(und)"},
        ParserCase{P(GetStreamLanguage), A1, "(eng)"},
        ParserCase{P(GetStreamLanguage), V1, "(High)"},
        ParserCase{P(GetStreamLanguage), "no parens) here", "no parens)"},
        ParserCase{P(GetStreamLanguage), "close) before (open", "(und)"},
        ParserCase{P(GetVideoCodec), V1, "h264 (High) ([27][0][0][0] / 0x001B)"},
        ParserCase{P(GetVideoCodec), V2, "vp9"},
        ParserCase{P(GetVideoCodec), A1, "No Codec"},
        ParserCase{P(GetVideoCodec), "Stream #0:0: Video: rawvideo", ""},
        ParserCase{P(GetAudioCodec), A1, "aac (LC) ([15][0][0][0] / 0x000F)"},
        ParserCase{P(GetAudioCodec), V1, "No Codec"},
        ParserCase{P(GetPixelFormat), V1, " yuv420p(tv, bt709, progressive)"},
        ParserCase{P(GetPixelFormat), V2, " yuv420p"},
        ParserCase{P(GetPixelFormat), V3, " yuv420p(tv, top first)"},
        ParserCase{P(GetPixelFormat), V4, "No pixelformat"},
        ParserCase{P(GetPixelFormat), "Stream #0:0: Video: png, rgb48xyz, 64x64", " rgb48xyz"},
        ParserCase{P(GetPixelFormat), S2, ""},
        ParserCase{P(GetResolution), V2, "1280x720"},
        ParserCase{P(GetResolution), V4, "640x480"},
        ParserCase{P(GetResolution), V1, "Stream #0:0"},
        ParserCase{P(GetResolution),
                   "    Stream #: Video: ,, 1920x1080 [SAR 1:1 DAR 16:9], 4500 kb/s, 25 fps, 25 tbr, 90k tbn",
                   "1920x1080"},
        ParserCase{P(GetSARDAR), V3, "SAR 64:45 DAR 16:9"},
        ParserCase{P(GetSARDAR), V2, "SAR 1:1 DAR 16:9"},
        ParserCase{P(GetSARDAR), A1, ""},
        ParserCase{P(GetSARDAR), V1, ""},
        ParserCase{P(GetVideoBitrate), V1, "4500 kb/s"},
        ParserCase{P(GetVideoBitrate), V3, "9800 kb/s"},
        ParserCase{P(GetVideoBitrate), V2, ""},
        ParserCase{P(GetFrameRate), V1, "25 fps"},
        ParserCase{P(GetFrameRate), V2, "29.97 fps"},
        ParserCase{P(GetFrameRate), V4, "23.98 fps"},
        ParserCase{P(GetFrameRate), A1, ""},
        ParserCase{P(GetAudioBitrate), A1, "128 kb/s (default)"},
        ParserCase{P(GetAudioBitrate), S1, ""},
        ParserCase{P(GetSampleRate), A1, "48000 HZ"},
        ParserCase{P(GetSampleRate), "Stream #0:1: Audio: mp3, 44100 hz, stereo", "44100 HZ"},
        ParserCase{P(GetSampleRate), "Stream #0:1: Audio: mp3, 22050 HZ, mono", "22050 HZ"},
        ParserCase{P(GetSampleRate), S1, ""},
        ParserCase{P(GetFirstField), " stereo, fltp, 128 kb/s (default)", "stereo"},
        ParserCase{P(GetFirstField), "stereo", ""}),
    [](const ::testing::TestParamInfo<ParserCase> &info) {
        // The same parser appears in many rows, and test names must be unique, so the row's index
        // is added: the first case is "GetDuration_0".
        return std::string(info.param.name) + "_" + std::to_string(info.index);
    });

#undef P

TEST(ProbeFormatFileSize, ChoosesTheUnitAndTwoDecimals)
{
    // Units step by 1024, and the unit is chosen before rounding: 1048575 bytes are still below 1
    // MB and show as "1024.00 KB", one byte more as "1.00 MB". Zero is the one size without
    // decimals.
    const struct {
        quint64 bytes;
        const char *text;
    } cases[] = {
        {0, "0 Bytes"},
        {512, "512.00 Bytes"},
        {1023, "1023.00 Bytes"},
        {1024, "1.00 KB"},
        {1536, "1.50 KB"},
        {1048575, "1024.00 KB"},
        {1048576, "1.00 MB"},
        {734003200, "700.00 MB"},
        {5000000000ULL, "4.66 GB"},
        {3298534883328ULL, "3.00 TB"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatFileSize(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

// The import's chain on a video line: each cut text is removed before the next cut.
struct VideoFields {
    QString id, codec, pixelFormat, resolution, sarDar, bitrate, fps;
};

// Takes the line by value, since it is shortened with every cut and the caller's sample must stay
// whole for other tests.
VideoFields CutVideoLine(QString line)
{
    VideoFields f;
    // The argument is cut from the line before the body runs, so the value is already a separate
    // text when the line is shortened.
    auto take = [&line](QString value) {
        line = ReplaceText(line, value, QString());
        return value;
    };
    // The order is part of the result, as each parser sees what the earlier cuts left over. In V1,
    // removing the ID, the codec and the pixel format with its leading blank leaves "Stream #:
    // Video: ,, 1920x1080 [SAR 1:1 DAR 16:9], ...", in which the size can be found.
    f.id = take(GetStreamID(line));
    f.codec = take(GetVideoCodec(line));
    f.pixelFormat = take(GetPixelFormat(line));
    f.resolution = take(GetResolution(line));
    f.sarDar = take(GetSARDAR(line));
    f.bitrate = take(GetVideoBitrate(line));
    f.fps = take(GetFrameRate(line));
    return f;
}

TEST(ProbeImportChain, RemovingEachCutGivesSizeAndAspect)
{
    const VideoFields f = CutVideoLine(V1);
    EXPECT_EQ(f.id, "0:0[0x1011]");
    EXPECT_EQ(f.codec, "h264 (High) ([27][0][0][0] / 0x001B)");
    EXPECT_EQ(f.pixelFormat, " yuv420p(tv, bt709, progressive)");
    // The table expects "Stream #0:0" for the same line uncut; only the removals before it lead to
    // the size.
    EXPECT_EQ(f.resolution, "1920x1080");
    // Empty on the uncut line as well, and found once the fields before it are gone.
    EXPECT_EQ(f.sarDar, "SAR 1:1 DAR 16:9");
    EXPECT_EQ(f.bitrate, "4500 kb/s");
    EXPECT_EQ(f.fps, "25 fps");
}

TEST(ProbeImportChain, Ffmpeg51LinesWithTagsLanguageAndDefault)
{
    // The shapes ffmpeg 5.1 writes for an MP4 made from its test sources.
    const VideoFields f = CutVideoLine(QStringLiteral(
        "  Stream #0:0[0x1](und): Video: h264 (Constrained Baseline) (avc1 / 0x31637661), yuv420p(progressive), "
        "320x240 [SAR 1:1 DAR 4:3], 697 kb/s, 25 fps, 25 tbr, 12800 tbn (default)"));
    // The ID runs up to the colon before the stream kind and so includes the bracketed tag and the
    // language.
    EXPECT_EQ(f.id, "0:0[0x1](und)");
    EXPECT_EQ(f.codec, "h264 (Constrained Baseline) (avc1 / 0x31637661)");
    EXPECT_EQ(f.pixelFormat, " yuv420p(progressive)");
    EXPECT_EQ(f.resolution, "320x240");
    EXPECT_EQ(f.sarDar, "SAR 1:1 DAR 4:3");
    EXPECT_EQ(f.bitrate, "697 kb/s");
    // The nearby "25 tbr" is not used when an fps field is there.
    EXPECT_EQ(f.fps, "25 fps");

    const QString audio = QStringLiteral(
        "  Stream #0:1[0x2](und): Audio: aac (LC) (mp4a / 0x6134706D), 48000 Hz, stereo, fltp, 96 kb/s (default)");
    EXPECT_EQ(GetAudioCodec(audio), "aac (LC) (mp4a / 0x6134706D)");
    EXPECT_EQ(GetSampleRate(audio), "48000 HZ");
    // The bitrate is the last field, so the "(default)" after it stays attached.
    EXPECT_EQ(GetAudioBitrate(audio), "96 kb/s (default)");
    EXPECT_EQ(GetStreamIDNoSpaces(audio), "0:1[0x2](und)");

    // Matroska: no identifier, and audio without a bitrate field.
    const QString mkvAudio = QStringLiteral("  Stream #0:2(ger): Audio: aac (LC), 48000 Hz, 5.1, fltp");
    EXPECT_EQ(GetStreamID(mkvAudio), "0:2(ger)");
    // With a language right after the stream number, the first parenthesis is the language and not
    // the codec's "(LC)".
    EXPECT_EQ(GetStreamLanguage(mkvAudio), "(ger)");
    EXPECT_EQ(GetAudioBitrate(mkvAudio), "");
}

} // namespace

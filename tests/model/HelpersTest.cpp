// Time texts, bitrate estimates, aspect snapping, rounding, picture fitting,
// file kinds, showing a file, and the language list.

#include "model/BatchGlobals.h"
#include "model/FileKinds.h"
#include "model/LanguageList.h"
#include "model/RevealInExplorer.h"
#include "support/DialogRecorder.h"
#include "model/ScalePicture.h"
#include "model/TimeText.h"
#include "model/VideoMath.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/SystemActions.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Calls the model's helper functions directly and compares their results with fixed values, mostly
// by looping over a local table whose failure message names the row. Most helpers under test work
// from their arguments alone. Two tests touch process-wide state: the bitrate test that looks up
// an item fills the global batch list and resets it before and after, and the reveal test swaps in
// a recording handler for system actions and puts the previous one back at the end. That handler
// and a dialog recorder let the reveal test see what would have reached the desktop.
TEST(TimeTexts, TimeTextToSecondsReadsEveryPart)
{
    struct Case {
        const char *text;
        double seconds;
    };
    // Parts count from the right, so "01:05" is 65 seconds and "7.25" is seconds alone. A part
    // that is not a number adds nothing while the others still count: "00:xx:05" gives 5.
    const Case cases[] = {
        {"00:01:05.50", 65.5}, {"0:00:05.5", 5.5}, {"1:02:03.04", 3723.04},
        {"123:00:00.00", 442800}, {"00:00:00.00", 0}, {"01:05", 65}, {"7.25", 7.25},
        {" 00:00:10.00 ", 10}, {"", 0}, {"N/A", 0}, {"00:xx:05", 5},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(TimeTextToSeconds(QString::fromLatin1(c.text)), c.seconds, 1e-9) << c.text;
}

TEST(TimeTexts, TimecodeToSecondsReadsFixedPositions)
{
    // The frame part after the seconds is dropped, so 12 frames add nothing to 65.
    EXPECT_EQ(TimecodeToSeconds("00:01:05:12 "), 65);
    EXPECT_EQ(TimecodeToSeconds("  01:00:00"), 3600);
    // Here the first pair is hours even when seconds are absent, so "00:10" is ten minutes,
    // whereas TimeTextToSeconds would read such a text as minutes and seconds.
    EXPECT_EQ(TimecodeToSeconds("00:10"), 600);
    EXPECT_EQ(TimecodeToSeconds(""), 0);
}

TEST(TimeTexts, SecondsToTimeTextDropsFractions)
{
    struct Case {
        double seconds;
        const char *text;
    };
    // Rounding would turn 3599.5 into "01:00:00"; cutting keeps "00:59:59". Hours may grow past
    // two digits, and a negative time shows as zero.
    const Case cases[] = {
        {65.9, "00:01:05"}, {0, "00:00:00"}, {59.999, "00:00:59"}, {360000, "100:00:00"},
        {3599.5, "00:59:59"}, {3600, "01:00:00"}, {-5, "00:00:00"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SecondsToTimeText(c.seconds), QString::fromLatin1(c.text)) << c.seconds;
}

TEST(VideoNumbers, EstimateVideoBitrateByLevelAndCodec)
{
    struct Case {
        const char *resolution, *fps;
        int level;
        const char *codec;
        double kbits;
    };
    // The estimate is width × height × whole frames per second × a factor for level and codec,
    // divided by 1000. 640 × 360 × 25 is 5,760,000, and a factor of 0.156 gives 898.56. A frame
    // rate without a number, level 0, or PRORES at level 1 gives 0.
    const Case cases[] = {
        {"640x360", "25fps", 4, "H264", 898.56},
        {"640x360", "25", 2, "PRORES", 230.4},
        {"640x360", "25", 2, "h264", 276.48},     // 0.048, ignoring case
        {"640x360", "25", 7, "H265", 3168},       // 0.55
        {"640x360", "25", 5, "VP8", 1105.92},     // 0.192
        {"640x360", "25", 3, "VP9", 460.8},       // other codecs
        {"1920x1080 (HD1080)", "29.97fps NTSC", 6, "DNxHD", 28864.512}, // 29.97 counts as 29
        {"640x360", "Auto", 4, "H264", 0},
        {"640x360", "25", 0, "H264", 0},
        {"640x360", "25", 1, "PRORES", 0},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(EstimateVideoBitrate(c.resolution, c.fps, c.level, QString::fromLatin1(c.codec)),
                    c.kbits, 1e-6)
            << c.resolution << " " << c.level << " " << c.codec;
}

// Resolution and frame rate come from probe output and typed text: absurd
// values give a huge estimate, never an overflow of the pixel-rate product.
TEST(VideoNumbers, EstimateVideoBitrateWithAbsurdSizesStaysFinite)
{
    const double big = 2147483647.0; // what each part is cut to
    const double kbits = EstimateVideoBitrate("99999999999x99999999999", "99999999999", 7, "PRORES");
    // PRORES at level 7 has a factor of 1, so the result is just the three cut parts multiplied
    // and divided by 1000. Comparing the quotient with 1 makes the tolerance relative, which a
    // number near 1e25 needs.
    EXPECT_NEAR(kbits / (big * big * big / 1000.0), 1.0, 1e-9);
    // These parts are not cut, yet their product, 1e19, exceeds the signed 64-bit limit of about
    // 9.2e18; wrapped integer arithmetic would come out negative.
    EXPECT_GT(EstimateVideoBitrate("100000x100000", "1000000000", 2, "H264"), 0.0);
}

TEST(VideoNumbers, EstimateVideoBitrateReadsTheItemsCodec)
{
    // The calls below pass list positions, so leftover items would shift which item they read.
    ResetBatchGlobals();
    auto item = std::make_shared<batchObject>();
    auto video = std::make_shared<VideoObject>();
    video->codec = QStringLiteral("H264");
    item->EncodeVideoStreamsObjects.append(video);
    BatchItems.append(item);
    BatchItems.append(std::make_shared<batchObject>()); // no video stream
    EXPECT_NEAR(EstimateVideoBitrate("640x360", "25fps", 4, 0), 898.56, 1e-6);
    EXPECT_EQ(EstimateVideoBitrate("640x360", "25fps", 4, 1), 0.0);
    // Position 5 lies past the two items and must give 0 rather than read outside the list.
    EXPECT_EQ(EstimateVideoBitrate("640x360", "25fps", 4, 5), 0.0);
    ResetBatchGlobals();
}

TEST(VideoNumbers, SnapAspectRatio)
{
    struct Case {
        double ratio, snapped;
    };
    // The nearest entry wins: 1.7 is about 0.033 from 5/3 but 0.078 from 16/9.
    const Case cases[] = {
        {1.7, 5.0 / 3.0},
        {1.4375, 1.375},     // half-way: the earlier entry wins
        {1.26, 4.0 / 3.0},   // not inside the first range, still 4/3
        {1.3, 4.0 / 3.0},    // inside the first range
        {4.0 / 3.0, 4.0 / 3.0},
        {1.0, 4.0 / 3.0},    // below the list
        {5.0, 4.0},          // above the list
        {1.78, 16.0 / 9.0},
        {2.39, 2.4},
        {2.3, 7.0 / 3.0},
        {1.5625, 14.0 / 9.0}, // 14/9 lies nearer than 1.55
    };
    for (const Case &c : cases)
        EXPECT_DOUBLE_EQ(SnapAspectRatio(c.ratio), c.snapped) << c.ratio;
}

TEST(VideoNumbers, RoundTo)
{
    // The second argument is a multiplier, not a number of digits: 2345.67 rounds to 2346, then is
    // divided by 1000.
    EXPECT_DOUBLE_EQ(RoundTo(2.34567, 1000), 2.346);
    EXPECT_DOUBLE_EQ(RoundTo(2.5, 1), 3.0); // halves away from zero
    EXPECT_DOUBLE_EQ(RoundTo(-2.5, 1), -3.0);
    // A multiplier of 2 rounds to halves: 1.25 becomes 2.5, then 3, then 1.5.
    EXPECT_DOUBLE_EQ(RoundTo(1.25, 2), 1.5);
    EXPECT_DOUBLE_EQ(RoundTo(7.0, 1), 7.0);
}

TEST(Pictures, ScalePictureFitsTheBox)
{
    QImage source(1000, 500, QImage::Format_RGB32);
    source.fill(Qt::red);
    const QImage scaled = ScalePicture(source, 200, 200);
    // The smaller of the two ratios, 200/1000 and 200/500, scales both sides, so the shape is kept
    // and the height stays below the box.
    EXPECT_EQ(scaled.size(), QSize(200, 100));
    EXPECT_EQ(source.size(), QSize(1000, 500));
    EXPECT_EQ(QColor(scaled.pixel(100, 50)), QColor(Qt::red));

    QImage small(10, 40, QImage::Format_RGB32);
    small.fill(Qt::blue);
    EXPECT_EQ(ScalePicture(small, 100, 100).size(), QSize(25, 100)); // enlarged
    EXPECT_TRUE(ScalePicture(QImage(), 100, 100).isNull());
    // A box without width yields a null picture, as a null source does.
    EXPECT_TRUE(ScalePicture(source, 0, 100).isNull());
}

TEST(FileKindsTest, WholeExtensionsIgnoringCase)
{
    struct Case {
        const char *name;
        bool audio, image;
    };
    // Only the text after the last dot decides, so "music.mp3.txt" is neither kind and
    // "picture.png.mp3" is audio.
    const Case cases[] = {
        {"song.FLAC", true, false}, {"/a/b/voice.m4a", true, false}, {"x.wv", true, false},
        {"photo.JPG", false, true}, {"scan.tiff", false, true}, {"shot.heic", false, true},
        {"archive.tar", false, false},  // not an image, though "tar" lies inside "targa"
        {"odd.p3", false, false},       // not audio, though "p3" lies inside "mp3"
        {"clip.mp4", false, false}, {"noextension", false, false}, {"dot.", false, false},
        {"music.mp3.txt", false, false}, {"picture.png.mp3", true, false},
        {"a.ac", false, false}, {"b.if", false, false},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(IsAudioFile(QString::fromLatin1(c.name)), c.audio) << c.name;
        EXPECT_EQ(IsImageFile(QString::fromLatin1(c.name)), c.image) << c.name;
    }
}

namespace {

// Notes each request instead of passing it to the desktop, so a test can check what was asked for.
class RecordingSystemActions : public SystemActionHandler
{
public:
    bool RevealFile(const QString &path) override
    {
        revealed << path;
        // The answer is set by the test; false plays a system where nothing could show the file.
        return fileManager;
    }
    void OpenFile(const QString &path) override { opened << path; }
    void OpenUrl(const QString &url) override { opened << url; }
    void ShutDown() override { ++shutdowns; }
    QStringList revealed, opened;
    int shutdowns = 0;
    bool fileManager = true;
};

} // namespace

// A reveal either shows the file or says why it cannot, with the path.
TEST(SystemActionsTest, RevealShowsTheFileOrSaysWhyNot)
{
    RecordingSystemActions recorder;
    // The recorder is a local object, so the previous handler is kept to be reinstalled before the
    // recorder goes out of scope.
    SystemActionHandler *previous = SetSystemActionHandler(&recorder);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath("shown file.mkv");
    QFile f(file);
    // The file must really exist, because a missing path is reported without reaching the handler.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const struct {
        QString path;
        bool fileManager;
        const char *message; // nullptr: none
        // True means the handler was asked, not that it succeeded: the row without a file manager
        // still expects the request. An empty path causes neither a request nor a dialog.
        bool revealed;
    } cases[] = {
        {file, true, nullptr, true},
        {dir.filePath("missing.mkv"), true, "The file is not there any more.", false},
        {file, false, "No file manager could show the file.", true},
        {QString(), true, nullptr, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        // A fresh recorder for each row keeps the dialog count to that row alone.
        DialogRecorder dialogs;
        recorder.revealed.clear();
        recorder.fileManager = c.fileManager;
        RevealInExplorer(c.path);
        EXPECT_EQ(recorder.revealed, c.revealed ? QStringList{c.path} : QStringList());
        // Stops the test on a wrong count, since Last() below needs a recorded dialog.
        ASSERT_EQ(dialogs.Count(), c.message ? 1 : 0);
        if (c.message) {
            EXPECT_EQ(dialogs.Last().texts.value(0), QString::fromLatin1(c.message));
            EXPECT_TRUE(dialogs.Last().texts.value(1).contains(QDir::toNativeSeparators(QFileInfo(c.path).fileName())));
        }
    }
    EXPECT_EQ(recorder.shutdowns, 0);
    // The returned pointer also proves that the recorder was still installed during the loop.
    EXPECT_EQ(SetSystemActionHandler(previous), &recorder);
}

TEST(Languages, ListHoldsTheFixedEntries)
{
    const QStringList &list = LanguageList();
    ASSERT_EQ(list.size(), 109);
    EXPECT_EQ(list.first(), "Default");
    EXPECT_EQ(list.at(1), "Afrikaans [afr]");
    EXPECT_EQ(list.at(22), "English [eng]");
    EXPECT_EQ(list.at(30), "German [ger]");
    EXPECT_EQ(list.at(31), "Greek [gre]");
    EXPECT_EQ(list.last(), "Yiddish [yid]");
    // removeDuplicates changes the list it is called on and returns how many entries it dropped,
    // so it works on a copy.
    QStringList unique = list;
    EXPECT_EQ(unique.removeDuplicates(), 0);
}

TEST(Languages, EntryForCode)
{
    struct Case {
        const char *text, *entry;
    };
    // The text is searched for inside whole entries, ignoring case, and the first hit wins.
    // Without brackets "eng" matches inside "Bengali", which comes before English; a code found
    // nowhere, such as "[deu]", falls back to "Default".
    const Case cases[] = {
        {"[eng]", "English [eng]"}, {"[ENG]", "English [eng]"}, {"[ger]", "German [ger]"},
        {"[deu]", "Default"},       {"[xyz]", "Default"},       {"eng", "Bengali [ben]"},
        {"", "Default"},            {"[chs]", "Chinese (Simplified) [chs]"},
        {"[chi]", "Chinese [chi]"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(LanguageEntryForCode(QString::fromLatin1(c.text)), QString::fromLatin1(c.entry)) << c.text;
}

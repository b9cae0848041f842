/*
 * Checks what a batch row says and where its controls lie, by calling the text and geometry
 * functions directly with an item or a row state and a width. The tests walk tables of cases or
 * change one object step by step, and compare the results with literal strings and pixels. The
 * text tests start from MakeItem, whose item already has one video and one audio record plus
 * probed values, and edit just the fields a case is about. The geometry tests need no item: they
 * set flags on a BatchRowState and ask which controls are shown and which one a point hits.
 */
#include "BatchListTestSupport.h"

#include "model/ChaptersObject.h"
#include "model/FilterObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "ui/main/batchlist/BatchRowGeometry.h"
#include "ui/main/batchlist/BatchRowText.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace batchlist_test;

namespace {

// The summary lines say what the line will do, every value in one form
// (number and unit together), whatever form the record or the probe holds.
TEST(BatchRowText, AudioAndVideoSummaryLines)
{
    LoadThemeAssets(false);
    using Edit = std::function<void(batchObject &, VideoObject &, AudioObject &)>;
    // A null video or audio text means that the case does not check that line. A value that a case
    // leaves alone, such as CRF 23 or 128kbit/s, comes with the new item.
    const struct {
        const char *what;
        Edit edit;
        const char *video;
        const char *audio;
    } cases[] = {
        {"no mode chosen: no rate control", [](batchObject &, VideoObject &, AudioObject &) {},
         "H264 1920x1080 25fps", "AAC Stereo 48000Hz 128kbit/s"},
        {"constant quality", [](batchObject &, VideoObject &v, AudioObject &) { v.videomode = 2; },
         "H264 1920x1080 25fps CRF 23", nullptr},
        {"constant quality 0 is shown", [](batchObject &, VideoObject &v, AudioObject &) { v.videomode = 2, v.CRF = 0; },
         "H264 1920x1080 25fps CRF 0", nullptr},
        {"NVENC labels the level CQP",
         [](batchObject &item, VideoObject &v, AudioObject &) {
             // The flag sits on the item's first advanced record, not on the video record. The
             // number stays 23 and only its label turns from CRF to CQP.
             v.videomode = 2;
             item.EncodeAdvancedObject.first()->EncodeOption_HWEncodingNVEnc = true;
         },
         "H264 1920x1080 25fps CQP 23", nullptr},
        {"bitrate mode shows the bitrate, not the CRF it keeps",
         [](batchObject &, VideoObject &v, AudioObject &) {
             // The record holds values for several modes at once and videomode picks the one
             // shown: 25 stays stored, 1500 is printed.
             v.videomode = 3, v.CRF = 25, v.bitrateManual = QStringLiteral("1500");
         },
         "H264 1920x1080 25fps 1500kbit/s", nullptr},
        {"bitrate mode without a bitrate shows none",
         [](batchObject &, VideoObject &v, AudioObject &) { v.videomode = 3; }, "H264 1920x1080 25fps", nullptr},
        {"the source's bitrate",
         [](batchObject &item, VideoObject &v, AudioObject &) {
             // With no manual bitrate set, preset 1 takes the probed one, and "5000 kb/s" is
             // rewritten as 5000kbit/s.
             v.videomode = 3, v.bitratePreset = 1, item.VideoBitrate = QStringLiteral("5000 kb/s");
         },
         "H264 1920x1080 25fps 5000kbit/s", nullptr},
        {"a target size (10 MB in 2:10 less 128 kbit/s of audio)",
         [](batchObject &item, VideoObject &v, AudioObject &) {
             // The target size wins over the manual 1500. The expected figure counts a megabyte as
             // 8192 kbit: 10 x 8192 / 130 s gives 630 kbit/s, and 630 less 128 for the audio
             // leaves 502.
             v.videomode = 3, v.bitrateManual = QStringLiteral("1500");
             item.EncodeGeneralObject.first()->EncodeOption_TargetFileSize = QStringLiteral("10");
         },
         "H264 1920x1080 25fps 502kbit/s", nullptr},
        {"quality mode for H264",
         [](batchObject &, VideoObject &v, AudioObject &) { v.videomode = 1; },
         "H264 1920x1080 25fps Quality 35", nullptr},
        {"quality mode writes nothing for VP9",
         [](batchObject &, VideoObject &v, AudioObject &) { v.videomode = 1, v.codec = QStringLiteral("VP9"); },
         "VP9 1920x1080 25fps", nullptr},
        {"a chosen size and rate",
         [](batchObject &, VideoObject &v, AudioObject &) {
             // These are list row texts with extra words: "(HD720)" and "NTSC" must not reach the
             // summary line.
             v.resolution = QStringLiteral("1280x720 (HD720)"), v.resolutionX = QStringLiteral("1280");
             v.resolutionY = QStringLiteral("720"), v.fps = QStringLiteral("29.97fps NTSC");
         },
         "H264 1280x720 29.97fps", nullptr},
        {"probed texts in capitals",
         [](batchObject &item, VideoObject &, AudioObject &) {
             // Letter case and the space before the unit both vary in probed text, so "44100 HZ"
             // has to come out as 44100Hz and "127 KB/S" as 127kbit/s.
             item.VideoResolution = QStringLiteral("320X240"), item.VideoFPS = QStringLiteral("25 FPS");
             item.AudioChannels = QStringLiteral("MONO"), item.AudioSampleRate = QStringLiteral("44100 HZ");
             item.AudioBitrate = QStringLiteral("127 KB/S");
         },
         "H264 320x240 25fps", "AAC Mono 44100Hz 127kbit/s"},
        {"values as the lists and presets store them",
         [](batchObject &, VideoObject &, AudioObject &a) {
             // Bare numbers get their unit added. The next case stores the unit already, and there
             // it must not appear twice.
             a.channels = QStringLiteral("Mono"), a.sampelrate = QStringLiteral("48000"), a.bitrate = QStringLiteral("384");
         },
         nullptr, "AAC Mono 48000Hz 384kbit/s"},
        {"a bitrate row's text",
         [](batchObject &, VideoObject &, AudioObject &a) {
             a.codec = QStringLiteral("OPUS"), a.channels = QStringLiteral("Mono");
             a.sampelrate = QStringLiteral("48000Hz"), a.bitrate = QStringLiteral("96kbit/s");
         },
         nullptr, "OPUS Mono 48000Hz 96kbit/s"},
        {"a lossless codec has no bitrate",
         [](batchObject &, VideoObject &, AudioObject &a) { a.codec = QStringLiteral("FLAC"), a.bitrate = QStringLiteral("192"); },
         nullptr, "FLAC Stereo 48000Hz"},
        {"copied streams show their codec; further streams are counted",
         [](batchObject &item, VideoObject &v, AudioObject &a) {
             // The two spellings differ on purpose: both count as a copied stream, and each is
             // printed as it is stored, without size, rate or channels.
             a.codec = QStringLiteral("PassThru"), v.codec = QStringLiteral("passthru");
             // Two records on top of the one the item came with, so the line names the first and
             // counts 2 more.
             for (int i = 0; i < 2; ++i)
                 item.EncodeAudioStreamsObjects.append(std::make_shared<AudioObject>());
         },
         "passthru", "PassThru + 2 audio stream(s)"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // A new item for each case keeps one case's edits out of the next.
        auto item = MakeItem(QStringLiteral("a.mkv"));
        c.edit(*item, *item->EncodeVideoStreamsObjects.first(), *item->EncodeAudioStreamsObjects.first());
        if (c.video)
            EXPECT_EQ(VideoSummaryLine(*item), QString::fromUtf8(c.video));
        if (c.audio)
            EXPECT_EQ(AudioSummaryLine(*item), QString::fromUtf8(c.audio));
    }

    // An item without records of a kind gives an empty line, not a line of default values.
    auto item = MakeItem(QStringLiteral("a.mkv"));
    item->EncodeAudioStreamsObjects.clear();
    item->EncodeVideoStreamsObjects.clear();
    EXPECT_TRUE(AudioSummaryLine(*item).isEmpty());
    EXPECT_TRUE(VideoSummaryLine(*item).isEmpty());

    // The source's streams that no record converts are named after the
    // summary: on the audio line, or on the video line when there is none.
    auto mkv = MakeItem(QStringLiteral("b.mkv"));
    // Streams are numbered from 1 within their kind, not by the index after "#0:". The item's
    // single audio record accounts for Audio 1, so Audio 2 and Subtitle 1 are left over.
    mkv->AudioStreams = QStringLiteral("Stream #0:1(eng): Audio: aac (LC), 48000 Hz, stereo\r\n"
                                       "Stream #0:2(ger): Audio: aac (LC), 48000 Hz, 5.1\r\n");
    mkv->SubtitlesStreams = QStringLiteral("Stream #0:3(eng): Subtitle: subrip\r\n");
    EXPECT_TRUE(AudioSummaryLine(*mkv).endsWith(QStringLiteral("; not converted: Audio 2, Subtitle 1")))
        << AudioSummaryLine(*mkv).toStdString();
    EXPECT_FALSE(VideoSummaryLine(*mkv).contains(QStringLiteral("not converted")));
    // With no audio record left, Audio 1 is unconverted too, and the note moves to the video line
    // because the audio line is now empty.
    mkv->EncodeAudioStreamsObjects.clear();
    EXPECT_TRUE(VideoSummaryLine(*mkv).endsWith(QStringLiteral("; not converted: Audio 1, Audio 2, Subtitle 1")))
        << VideoSummaryLine(*mkv).toStdString();
}

TEST(BatchRowText, MarksRowFollowsTheSettingsPresent)
{
    LoadThemeAssets(false);
    const int w = 900;
    auto item = MakeItem(QStringLiteral("a.mkv"));
    EXPECT_TRUE(SummaryMarks(*item, w).isEmpty());
    item->EncodeSubtitleObjects.append(std::make_shared<SubtitleObject>());
    // Twelve filters make a two-digit count, which needs a wider slot than the other marks.
    for (int i = 0; i < 12; ++i)
        item->EncodeFilterObjects.append(std::make_shared<FilterObject>());
    item->EncodeMetadataObjects.append(std::make_shared<MetadataObject>());
    item->EncodeChaptersObjects.append(std::make_shared<ChaptersObject>());
    item->EncodeTrimming = true;
    const auto all = SummaryMarks(*item, w);
    ASSERT_EQ(all.size(), 5);
    // Positions are offsets from the row's right edge. The steps between texts are 40, 52, 40 and
    // 40 pixels; the 52 follows the "+ 12x" text.
    const int textX[] = {w - 314, w - 274, w - 222, w - 182, w - 142};
    const int pictureX[] = {w - 300, w - 247, w - 210, w - 169, w - 130};
    const QString texts[] = {"1x", "+ 12x", "+ ", "+", "+"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(all[i].textX, textX[i]) << i;
        EXPECT_EQ(all[i].pictureX, pictureX[i]) << i;
        EXPECT_EQ(all[i].text, texts[i]) << i;
    }
    // Pictures are compared by address, so the mark must point at the shared icon itself and not
    // at a copy.
    EXPECT_EQ(all[0].picture, &IconComment22);
    EXPECT_EQ(all[4].picture, &IconScissors22);

    // The marks close up: without subtitles the filter mark moves from w - 274 to w - 314, the
    // first slot, but it keeps its leading "+ ".
    item->EncodeSubtitleObjects.clear();
    EXPECT_EQ(SummaryMarks(*item, w).first().textX, w - 314);
    EXPECT_EQ(SummaryMarks(*item, w).first().text, QStringLiteral("+ 12x"));
    // No output video stream: no marks at all.
    item->EncodeVideoStreamsObjects.clear();
    EXPECT_TRUE(SummaryMarks(*item, w).isEmpty());
}

TEST(BatchRowText, ProgressFiguresStayFiniteAndInRange)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // The text rounds while the strip cuts off the fraction: 99.6 reads "100" but gives 896 of 900
    // pixels, from 896.4. Values outside 0 to 100 are clamped, and the strip is 0 for infinities
    // and NaN.
    struct Case {
        double progress;
        const char *text;
        int strip; // of a 910-pixel row: (910 - 10) x progress / 100
    } cases[] = {
        {42.4, "42", 381}, {99.6, "100", 896}, {0, "0", 0},     {100, "100", 900},  {50, "50", 450},
        {-3, "0", 0},      {250, "100", 900},  {inf, "99", 0},  {-inf, "0", 0},     {nan, "0", 0},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(ProgressPercentText(c.progress), QString::fromLatin1(c.text)) << c.progress;
        EXPECT_EQ(ProgressStripWidth(c.progress, 910), c.strip) << c.progress;
    }
}

TEST(BatchRowText, StatusFacesAndHeader)
{
    LoadThemeAssets(false);
    struct Case {
        RunState state;
        bool converted;
        const char *caption;
        const QImage *picture;
    } cases[] = {
        {RunState::Idle, false, "Start", &IconTimePlay},
        {RunState::Idle, true, "Restart", &IconTimePlay},
        {RunState::Queued, true, "Queued", &IconTimeCue},
        {RunState::Encoding, false, "Stop", &IconTimeStop},
        {RunState::CancelRequested, false, "Stop", &IconTimeStop},
    };
    for (const Case &c : cases) {
        auto item = MakeItem(QStringLiteral("a.mkv"), c.state);
        item->IsConverted = c.converted;
        // Caption and picture must not depend on the row height.
        for (bool large : {true, false}) {
            const StatusFace face = StatusFaceOf(*item, large);
            EXPECT_EQ(face.caption, QString::fromLatin1(c.caption));
            EXPECT_EQ(face.picture, c.picture);
        }
    }
    auto finished = MakeItem(QStringLiteral("a.mkv"), RunState::Finished);
    EXPECT_EQ(StatusFaceOf(*finished, true).fill, QColor(0x66, 0xFF, 0x66));
    EXPECT_EQ(StatusFaceOf(*finished, true).fillHovered, QColor(0x9B, 0xFF, 0x9B));
    // A row that has not finished hovers in the theme's grey instead of the light green.
    EXPECT_EQ(StatusFaceOf(*MakeItem("b"), true).fillHovered, ThemeColorGreyC);

    auto item = MakeItem(QStringLiteral("Holiday.mkv"));
    // The row index counts from 0 and the label from 1, so index 9 reads #10. An empty file size
    // leaves the brackets empty.
    EXPECT_EQ(BatchRowHeaderText(*item, 0), QStringLiteral("#1  Holiday.mkv  (12 MB)"));
    item->Filesize.clear();
    EXPECT_EQ(BatchRowHeaderText(*item, 9), QStringLiteral("#10  Holiday.mkv  ()"));
}

TEST(BatchRowGeometry, ControlsShownByRowState)
{
    using C = BatchRowControl;
    // Joins the names of the shown controls in the order of this list, so one string comparison
    // catches both a missing and a surplus control.
    auto shown = [](const BatchRowState &s) {
        QStringList names;
        for (C c : {C::RemoveCross, C::RevealOutput, C::RevealSource, C::Wizard, C::VMAF, C::EditOutput,
                    C::InfoSource, C::InfoOutput, C::Terminal, C::PresetSelector, C::Preview, C::StatusButton})
            if (BatchRowShows(c, s))
                names << BatchRowControlName(c);
        return names.join(QLatin1Char(' '));
    };
    BatchRowState idle;
    EXPECT_EQ(shown(idle), "RevealSource Wizard EditOutput InfoSource Terminal PresetSelector Preview StatusButton");
    BatchRowState finished = idle;
    finished.converted = true;
    finished.selected = true;
    EXPECT_EQ(shown(finished), "RemoveCross RevealOutput RevealSource Wizard VMAF EditOutput InfoSource InfoOutput "
                               "Terminal PresetSelector Preview StatusButton");
    BatchRowState converting = finished;
    // Still converted and selected, yet being busy overrides both and leaves two controls.
    converting.converting = true;
    EXPECT_EQ(shown(converting), "Terminal StatusButton");
    BatchRowState queued = idle;
    queued.queued = true;
    EXPECT_EQ(shown(queued), "Terminal StatusButton");
    BatchRowState compact = finished;
    compact.large = false;
    EXPECT_EQ(shown(compact), "RemoveCross PresetSelector StatusButton");
    BatchRowState noFFmpeg = finished;
    noFFmpeg.ffmpegSet = false;
    EXPECT_EQ(shown(noFFmpeg), "");
}

TEST(BatchRowGeometry, HitTestUsesTheDrawnRectangles)
{
    using C = BatchRowControl;
    const int w = 900;
    BatchRowState s;
    s.converted = true;
    s.selected = true;
    // Points sit just inside and just outside the edges. The status button, for instance, takes x
    // from w - 104 to w - 15, so w - 105 and w - 14 hit nothing.
    struct Case {
        int x, y;
        C control;
    } large[] = {
        {w - 100, 150, C::StatusButton}, {w - 104, 139, C::StatusButton}, {w - 15, 166, C::StatusButton},
        {w - 14, 150, C::None},          {w - 105, 150, C::None},         {w - 50, 138, C::None},
        {w - 306, 146, C::Terminal},     {w - 281, 165, C::Terminal},     {w - 280, 150, C::None},
        {w - 270, 150, C::Preview},      {w - 240, 150, C::Wizard},       {w - 210, 150, C::InfoOutput},
        {w - 180, 150, C::RevealOutput}, {w - 150, 150, C::VMAF},         {w - 360, 150, C::InfoSource},
        {w - 390, 150, C::RevealSource}, {w - 341, 150, C::InfoSource},   {w - 371, 150, C::RevealSource}, {w - 369, 150, C::None},
        {w - 260, 40, C::PresetSelector}, {w - 310, 70, C::EditOutput},   {w - 10, 10, C::RemoveCross},
        {w - 24, 10, C::None},           {w - 10, 19, C::None},           {50, 90, C::None},
    };
    for (const Case &c : large)
        EXPECT_EQ(BatchRowControlName(BatchRowHitTest(s, w, QPoint(c.x, c.y))), BatchRowControlName(c.control))
            << c.x - w << "," << c.y;

    BatchRowState compact = s;
    compact.large = false;
    // In a compact row the preset selector reaches further left and ends at w - 126, and the
    // status button moves up to y 40.
    const Case small[] = {
        {w - 100, 40, C::StatusButton}, {w - 300, 40, C::PresetSelector}, {w - 290, 150, C::None},
        {w - 10, 10, C::RemoveCross},   {w - 126, 59, C::PresetSelector}, {w - 125, 40, C::None},
    };
    for (const Case &c : small)
        EXPECT_EQ(BatchRowControlName(BatchRowHitTest(compact, w, QPoint(c.x, c.y))), BatchRowControlName(c.control))
            << c.x - w << "," << c.y;

    // A busy row has no idle controls to hit; the cross needs a selected row.
    BatchRowState busy = s;
    // The row is still selected and converted here, so it is the queued flag alone that removes
    // the cross and the preset selector.
    busy.queued = true;
    EXPECT_EQ(BatchRowHitTest(busy, w, QPoint(w - 10, 10)), C::None);
    EXPECT_EQ(BatchRowHitTest(busy, w, QPoint(w - 260, 40)), C::None);
    EXPECT_EQ(BatchRowHitTest(busy, w, QPoint(w - 300, 150)), C::Terminal);
    BatchRowState unselected = s;
    unselected.selected = false;
    EXPECT_EQ(BatchRowHitTest(unselected, w, QPoint(w - 10, 10)), C::None);
}

} // namespace

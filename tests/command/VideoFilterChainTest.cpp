// The video filter chain as text: the frame's rules, each picture section's
// argument text for its options, the releases of the encoder's size and
// aspect arguments, hostile file names and typed texts kept in one argument,
// and the same result from a second call in one assembly.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/filters/FilterSections.h"
#include "command/filters/VideoChainSteps.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <utility>
#include <vector>

namespace {

using Fields = std::vector<std::pair<const char *, QString>>;

// One row of a table run by RunCases: a single filter on a new item, the text it must give and the
// label it must leave. When refused is true, chain and status are not compared, so such rows leave
// both empty.
struct SectionCase {
    const char *filterType;
    Fields fields;     // set on top of the values given when the filter is added
    const char *chain; // the chain after " -vf " ("" for no argument)
    const char *status;
    bool refused = false; // a typed value that is not what it must be refuses the assembly
};

// Comparisons go through std::string so that a failed check prints readable text.
std::string S(const QString &text)
{
    return text.toStdString();
}

// Puts one item in the batch, gives it filters in the order of the Add calls and builds the chain
// for that item's row. Tests that look only at text and label use RunCases; tests that look at
// what else a build changes hold the item and the context themselves.
class VideoFilterChainTest : public ArgumentsTest
{
protected:
    // The frame size set here is what many expected texts rest on: a scale without its own size
    // gives 1920x1080, and a manual crop is measured against this frame.
    batchObject &Item()
    {
        batchObject &item = NewItem();
        item.VideoResolution = QStringLiteral("1920x1080");
        AddVideo(item);
        return item;
    }
    // Stores a filter on the item the way a saved record would hold it, known type or not, and
    // then sets the given fields over the values it was created with.
    static FilterObject &Add(batchObject &item, const QString &type, const Fields &fields = {})
    {
        // A name the catalogue does not know is stored on a plain record.
        auto filter = CreateFilter(type);
        if (!filter)
            filter = std::make_shared<FilterObject>();
        // Set after creation, so that "SCALE" or "yadif" reaches the builder in that spelling and
        // the tests can show that letter case does not matter to it.
        filter->filterType = type; // as stored, in the letter case given
        // A field that is not taken fails here under its own name; otherwise a misspelt field in a
        // table would quietly test the default value.
        for (const auto &[name, value] : fields)
            EXPECT_TRUE(SetFilterField(*filter, QLatin1String(name), value)) << name;
        item.EncodeFilterObjects << filter;
        return *filter;
    }
    // Can be called again with the same context, and whatever the earlier call left in that
    // context is then still there for the builder to deal with.
    QString Build(AssemblyContext &ctx) { return BuildVideoFilterChain(AtRow(ctx, Row())); }

    // Each row gets a new item and a new context, so no label, aspect or refusal carries over from
    // the row before it.
    void RunCases(const std::vector<SectionCase> &cases)
    {
        for (const SectionCase &c : cases) {
            // Emptied before Item() adds the next one, so the row under test is the only item in
            // the batch.
            BatchItems.clear();
            batchObject &item = Item();
            Add(item, QLatin1String(c.filterType), c.fields);
            AssemblyContext ctx;
            const QString result = Build(ctx);
            // A refused row is judged by the flag alone; whatever text the builder returned with
            // it is not looked at.
            if (c.refused) {
                EXPECT_TRUE(ctx.Refused) << c.filterType;
                continue;
            }
            // An empty chain means the whole result must be empty: " -vf " with nothing behind it
            // would fail the row.
            const QString expected = QString::fromUtf8(c.chain);
            EXPECT_EQ(S(result), S(expected.isEmpty() ? QString() : " -vf " + expected)) << c.filterType;
            // The label is checked even when no filter text came out. A Padding record without
            // options, for example, gives an empty chain but still leaves "Padding".
            EXPECT_EQ(S(item.StatusFilterText), c.status) << c.filterType;
        }
    }
};

// A file name that the split of the line, ffmpeg's graph parser and its
// option parser would each cut or change if it went in unprotected.
const QString kHostileName = QStringLiteral("my lut's \"best\", [a];b:c %d.cube");

} // namespace

// Covers the rules around the sections: what is reset at the start, what the user's own text does,
// which records are passed over, and when the argument is left out altogether.
TEST_F(VideoFilterChainTest, FrameStartsFromTheOwnTextAndIgnoresOtherFilters)
{
    batchObject &item = Item();
    AssemblyContext ctx;
    // The aspect here and the status below hold leftovers from an earlier build. Both must be
    // emptied even though the item has no filter that would write to them.
    ctx.FilterAspectArgument = " -aspect 4:3";
    item.StatusFilterText = "old";
    EXPECT_EQ(Build(ctx), "");
    EXPECT_EQ(item.StatusFilterText, "");
    EXPECT_EQ(ctx.FilterAspectArgument, "");

    // The own text is enough to produce the argument without any filter record, and filters added
    // later follow it after a comma.
    General(item).EncodeOption_CustomFilteroptions = "hflip";
    EXPECT_EQ(Build(ctx), " -vf hflip");
    // Three records that add nothing to the chain, each for its own reason: an audio filter, a
    // name that is not in the catalogue, and an analysis pass. None of them may leave a stray
    // comma or a label.
    Add(item, "Audio Tempo");
    Add(item, "No Such Filter");
    Add(item, "Blackframe Detection");
    EXPECT_EQ(Build(ctx), " -vf hflip");
    // Stored in capitals but still recognised, and the label comes out as "Scale", not in the
    // stored spelling.
    Add(item, "SCALE");
    EXPECT_EQ(Build(ctx), " -vf hflip,scale=w=1920:h=1080");
    EXPECT_EQ(item.StatusFilterText, "Scale");

    // Without the own text, a list holding only an audio filter must give no argument at all, so a
    // non-empty filter list alone is not a reason to write " -vf".
    General(item).EncodeOption_CustomFilteroptions.clear();
    item.EncodeFilterObjects.clear();
    Add(item, "Audio Tempo");
    EXPECT_EQ(Build(ctx), "");
}

// Ties the dispatch order to the catalogue, so that a video type added to the catalogue without a
// place in the order, or the other way round for a non-video type, fails here.
TEST_F(VideoFilterChainTest, EveryTypeOfTheDispatchOrderIsAVideoTypeOfTheCatalogue)
{
    const auto order = VideoFilterDispatchOrder();
    // A set drops duplicates, so equal sizes prove that no type appears twice in the order.
    std::set<FilterType> seen(order.begin(), order.end());
    EXPECT_EQ(seen.size(), order.size());
    // The comparison works both ways: a video type must be in the order, and a type of another
    // kind must not be.
    for (const FilterTypeInfo &row : FilterTypes()) {
        const bool video = QLatin1String(row.filterKind) == QLatin1String("Video");
        // The black-frame detection is an analysis pass, not a chain filter.
        EXPECT_EQ(seen.count(row.type) == 1, video && row.type != FilterType::BlackframeDetection) << row.filterType;
    }
    // Pins two positions, the first entry and index 69, so a type inserted or removed between them
    // shifts the second and fails. Reading index 69 needs an order of at least 70 entries.
    EXPECT_EQ(FilterTypeEntry(order[0]).filterType, std::string("Padding"));
    EXPECT_EQ(FilterTypeEntry(order[69]).filterType, std::string("ImageFX"));
}

// The second Yadif comes out last instead of next to the first, so the chain follows the records
// and does not group them by type. The labels follow the same order, keep repeats, and have no
// entry for the Bob Weaver filter, which writes text but no label.
TEST_F(VideoFilterChainTest, LabelsAndFiltersFollowRecordOrder)
{
    batchObject &item = Item();
    Add(item, "Yadif");
    Add(item, "Kernel Deinterlacing", {{"Kerndeintthres", "10"}});
    Add(item, "Bob Weaver Deinterlacing");
    Add(item, "Yadif", {{"Yadifparity", "2"}});
    AssemblyContext ctx;
    EXPECT_EQ(Build(ctx), " -vf yadif=mode=0:parity=-1:deint=0,kerndeint=thresh=10:map=0:order=0:sharp=0:twoway=0,"
                          "bwdif=mode=1:deint=0,yadif=mode=0:parity=1:deint=0");
    EXPECT_EQ(item.StatusFilterText, "Yadif,Kerndeinterlace,Yadif");
}

// A build changes the item and the context as well as returning text, so repeating it could pile
// up labels and aspects or take more out of the encoder's arguments. This test compares each of
// these after the first and the second call.
TEST_F(VideoFilterChainTest, ASecondCallGivesTheSameLineAndSideEffects)
{
    batchObject &item = Item();
    item.EncodeVideoStreamsObjects[0]->aspectratio = 1;
    // Both automatic ratios are switched on in one record, which is why two aspects are expected,
    // 16:9 followed by 4:3.
    Add(item, "Padding", {{"PadAutoto196", "True"}, {"PadAutoto43", "True"}});
    Add(item, "Cropping", {{"CropMode", "0"}, {"CropModulus", "8"}});
    Add(item, "Scale", {{"ScaleWidth", "640"}, {"ScaleHeight", "360"}});
    AssemblyContext ctx;
    // The context is set to the row once and the builder is then called directly, so the second
    // call starts from exactly the state the first one left.
    AtRow(ctx, Row());
    ctx.VideoSizeArgument = " -s 640x360";
    ctx.VideoAspectArgument = " -aspect 16:9";
    // The size stands here twice on purpose. With a single copy, nothing would show that the crop
    // and the scale each release one.
    ctx.VideoFilterString = " -c:v libx264 -s 640x360 -aspect 16:9 -s 640x360";
    const QString first = BuildVideoFilterChain(ctx);
    const QString status = item.StatusFilterText;
    const QString aspect = ctx.FilterAspectArgument;
    const QString video = ctx.VideoFilterString;
    EXPECT_EQ(aspect, " -aspect 16:9 -aspect 4:3");
    EXPECT_EQ(status, "Padding,Scale");
    // Each release takes the first occurrence once per call; the crop and
    // the scale both released, so the second size was taken by the second.
    EXPECT_EQ(video, " -c:v libx264");
    // By now the video text is only " -c:v libx264", so the releases find nothing to take and must
    // leave it alone. The labels and aspects must be rebuilt, not appended: appending would give
    // "Padding,Scale,Padding,Scale" and four aspects.
    const QString second = BuildVideoFilterChain(ctx);
    EXPECT_EQ(second, first);
    EXPECT_EQ(item.StatusFilterText, status);
    EXPECT_EQ(ctx.FilterAspectArgument, aspect);
    EXPECT_EQ(ctx.VideoFilterString, video);
    // A crop in mode 0 also leaves its detection settings on the item, here the modulus 8 from its
    // record, and the second call must not disturb them.
    EXPECT_TRUE(item.checkCropDetectSize);
    EXPECT_EQ(item.checkCropModulus, 8);
}

// The encoder's own size and aspect would work against a filter that already sets them, so the
// builder takes them out of the video text. The table states for each filter which of the two goes
// and which stays.
TEST_F(VideoFilterChainTest, ReleasesTakeTheEncoderArgumentsOnlyWhereAFilterSetsThem)
{
    // videoAfter is what must remain of " -c:v x -s 640x360 -aspect 16:9" when the item has an
    // output video stream. The run without a stream derives its expectation from the same text.
    struct Case {
        const char *filterType;
        Fields fields;
        int aspectratio;
        const char *videoAfter;
    };
    // The first three rows show the pattern. A custom pad with aspect setting 0 loses only the
    // size, the same pad with setting 1 loses both, and an automatic pad loses neither. A rotation
    // by an angle keeps both while a quarter turn, which swaps width and height, drops both; Set
    // DAR drops only the aspect.
    const std::vector<Case> cases = {
        {"Padding", {{"PadCustom", "True"}, {"PadLeft", "10"}}, 0, " -c:v x -aspect 16:9"},
        {"Padding", {{"PadCustom", "True"}}, 1, " -c:v x"},
        {"Padding", {{"PadAutoto196", "True"}}, 1, " -c:v x -s 640x360 -aspect 16:9"},
        {"Cropping", {{"CropMode", "3"}, {"CropSquareType", "0"}}, 1, " -c:v x"},
        // A crop that sets the size takes the "Auto" aspect (the source's
        // shape) too: the display shape follows the crop. A ratio chosen by
        // hand stays, and so does the aspect of a crop scaled back.
        {"Cropping", {{"CropMode", "4"}, {"CropLeft", "160"}, {"CropRight", "160"}}, 0, " -c:v x"},
        {"Cropping", {{"CropMode", "0"}}, 0, " -c:v x"},
        {"Cropping", {{"CropMode", "2"}}, 0, " -c:v x"},
        {"Cropping", {{"CropMode", "4"}, {"CropLeft", "160"}}, 11, " -c:v x -aspect 16:9"},
        {"Cropping", {{"CropMode", "4"}, {"CropLeft", "160"}, {"CropRescaleResolution", "True"}}, 0,
         " -c:v x -aspect 16:9"},
        {"Scale", {}, 0, " -c:v x -aspect 16:9"},
        {"Rotate", {{"RotateAngle", "45"}}, 1, " -c:v x -s 640x360 -aspect 16:9"},
        {"Rotate", {{"RotateTurn", "1"}}, 1, " -c:v x"},
        {"Set SAR", {}, 1, " -c:v x -s 640x360 -aspect 16:9"},
        {"Set DAR", {{"SetDAR", "16:9"}}, 1, " -c:v x -s 640x360"},
        {"Zscale", {}, 1, " -c:v x"},
    };
    for (const Case &c : cases) {
        // Each row runs twice, because the size is released with or without an output stream but
        // the aspect only with one.
        for (const bool withVideo : {true, false}) {
            BatchItems.clear();
            batchObject &item = Item();
            // Has to come before the list of streams is cleared below, since index 0 no longer
            // exists after that.
            item.EncodeVideoStreamsObjects[0]->aspectratio = c.aspectratio;
            // An item without an output video stream releases no aspect.
            if (!withVideo)
                item.EncodeVideoStreamsObjects.clear();
            Add(item, QLatin1String(c.filterType), c.fields);
            AssemblyContext ctx;
            AtRow(ctx, Row());
            // These two hold the same text that appears in the video string below, because a
            // release looks for the recorded argument inside that string.
            ctx.VideoSizeArgument = " -s 640x360";
            ctx.VideoAspectArgument = " -aspect 16:9";
            ctx.VideoFilterString = " -c:v x -s 640x360 -aspect 16:9";
            BuildVideoFilterChain(ctx);
            QString expected = QLatin1String(c.videoAfter);
            // Turns the expectation for a stream into the one without: the aspect stays. Adding it
            // at the end is correct because it is the last part of the starting text, so " -c:v x"
            // becomes " -c:v x -aspect 16:9".
            if (!withVideo && c.aspectratio <= 1 && !expected.contains("-aspect"))
                expected += " -aspect 16:9";
            EXPECT_EQ(S(ctx.VideoFilterString), S(expected)) << c.filterType << " video " << withVideo;
        }
    }
    // A size chosen in the video settings keeps its size and its aspect: the
    // cropped picture is fitted into it.
    BatchItems.clear();
    // A manual crop with aspect setting 0, the kind that drops both arguments in the table above,
    // is run once more with a chosen size.
    batchObject &item = Item();
    item.EncodeVideoStreamsObjects[0]->aspectratio = 0;
    Add(item, "Cropping", {{"CropMode", "4"}, {"CropLeft", "160"}});
    AssemblyContext ctx;
    AtRow(ctx, Row());
    ctx.VideoSizeArgument = " -s 640x360";
    // This flag makes the difference. With it set, the same build leaves the video text exactly as
    // it was.
    ctx.VideoSizeChosen = true;
    ctx.VideoAspectArgument = " -aspect 640:360";
    ctx.VideoFilterString = " -c:v x -s 640x360 -aspect 640:360";
    BuildVideoFilterChain(ctx);
    EXPECT_EQ(S(ctx.VideoFilterString), S(" -c:v x -s 640x360 -aspect 640:360"));
}

// Covers the arithmetic of margins and ratios, the optional scale back to the full size, and the
// manual crops that must be refused.
TEST_F(VideoFilterChainTest, PaddingAndCropping)
{
    // The automatic pad first makes the pixels square, then widens. A 1440x1080 picture gets
    // max(1440, 1920)+1 = 1921 wide and 1921/(16/9), about 1080.6, high, so the frame is never
    // lower than the picture. The comma inside max() is escaped because a bare one would start the
    // next filter. Custom margins are summed, 10+20 and 30+40, with left and top as the offset.
    // For crops on 1920 wide, 1000+920 leaves nothing and is refused, while 1000+918 leaves 2 and
    // passes.
    RunCases({
        {"Padding", {{"PadAutoto196", "True"}},
         "scale=iw*sar:ih,\"pad=max(iw\\,ih*(16/9))+1:ow/(16/9):(ow-iw)/2:(oh-ih)/2\"", "Padding"},
        {"Padding", {{"PadAutoto196", "True"}, {"PadBorderColor", "#ffffff"}},
         "scale=iw*sar:ih,\"pad=max(iw\\,ih*(16/9))+1:ow/(16/9):(ow-iw)/2:(oh-ih)/2:color=0xFFFFFF\"", "Padding"},
        {"Padding", {{"PadAutoto43", "True"}, {"PadBorderColor", "#050a00"}},
         "scale=iw*sar:ih,\"pad=max(iw\\,ih*(4/3))+1:ow/(4/3):(ow-iw)/2:(oh-ih)/2:color=0x050A00\"", "Padding"},
        {"Padding",
         {{"PadCustom", "True"}, {"PadLeft", "10"}, {"PadRight", "20"}, {"PadTop", "30"}, {"PadBottom", "40"}},
         "pad=in_w+30:in_h+70:10:30", "Padding"},
        {"Padding", {{"PadCustom", "True"}, {"PadRescaleResolution", "True"}}, "pad=in_w+0:in_h+0:0:0,scale=1920:1080",
         "Padding"},
        {"Padding", {{"PadCustom", "True"}, {"PadRescaleResolution", "True"}, {"PadKeepAspectRatio", "True"}},
         "pad=in_w+0:in_h+0:0:0", "Padding"},
        {"Padding", {}, "", "Padding"},
        {"Cropping", {{"CropLeft", "8"}, {"CropRight", "8"}, {"CropTop", "8"}, {"CropBottom", "8"}},
         "crop=in_w-16:in_h-16:8:8", ""},
        {"Cropping", {{"CropSquareType", "0"}, {"CropLeft", "2"}}, "scale=iw*sar:ih,crop=in_w-2:in_h-0:2:0", ""},
        {"Cropping", {{"CropMode", "3"}, {"CropSquareType", "0"}},
         "scale=iw*sar:ih,crop=\"min(iw\\,ih*(16/9)):ow/(16/9)\"", ""},
        {"Cropping", {{"CropMode", "2"}}, "crop=\"min(iw\\,ih*(4/3)):ow/(4/3)\"", ""},
        {"Cropping", {{"CropMode", "1"}}, "***detectedcropsize***", ""},
        {"Cropping", {{"CropMode", "2"}, {"CropRescaleResolution", "True"}},
         "crop=\"min(iw\\,ih*(4/3)):ow/(4/3)\",scale=1920:1080", ""},
        {"Cropping", {{"CropMode", "7"}}, "", ""},
        // A manual crop no picture can be made of is refused at the start
        // (the frame is 1920x1080): a negative margin, or nothing left.
        {"Cropping", {{"CropLeft", "942"}, {"CropRight", "-33"}}, "", "", true},
        {"Cropping", {{"CropTop", "540"}, {"CropBottom", "540"}}, "", "", true},
        {"Cropping", {{"CropLeft", "1000"}, {"CropRight", "920"}}, "", "", true},
        {"Cropping", {{"CropLeft", "1000"}, {"CropRight", "918"}}, "crop=in_w-1918:in_h-0:1000:0", ""},
    });
}

// Two crops and a pad in one chain show what a crop writes besides its text, and that later
// records do not overwrite it. The pad also comes out last although its type is first in the
// dispatch order.
TEST_F(VideoFilterChainTest, CroppingSideEffects)
{
    batchObject &item = Item();
    // A size on the output stream wins over the item's 1920x1080, so the scale back after the crop
    // is 1280:720.
    item.EncodeVideoStreamsObjects[0]->resolutionX = "1280";
    item.EncodeVideoStreamsObjects[0]->resolutionY = "720";
    General(item).EncodeOption_CustomFilteroptions = "hflip";
    // Mode 1 writes a marker text instead of numbers and hands its settings to the item. The
    // square-pixel choice travels the same way: no scale=iw*sar:ih appears in front of the marker,
    // but checkSquareType is 0.
    Add(item, "Cropping", {{"CropMode", "1"}, {"CropSquareType", "0"}, {"CropModulus", "4"},
                           {"CropModeThreshold", "24"}, {"CropModeReset", "3"}, {"CropRescaleResolution", "True"}});
    Add(item, "Cropping", {{"CropMode", "3"}});
    Add(item, "Padding", {{"PadAutoto43", "True"}});
    AssemblyContext ctx;
    EXPECT_EQ(Build(ctx), " -vf hflip,***detectedcropsize***,scale=1280:720,crop=\"min(iw\\,ih*(16/9)):ow/(16/9)\","
                          "scale=iw*sar:ih,\"pad=max(iw\\,ih*(4/3))+1:ow/(4/3):(ow-iw)/2:(oh-ih)/2\"");
    // The 16:9 comes from the crop in mode 3 and the 4:3 from the pad, in record order; the crop
    // in mode 1 adds no aspect.
    EXPECT_EQ(ctx.FilterAspectArgument, " -aspect 16:9 -aspect 4:3");
    EXPECT_TRUE(item.checkCropDetectSize);
    // These are the values of the first crop. The second one, in mode 3, and the pad were built
    // after it and must have left them as they are.
    EXPECT_EQ(item.checkSquareType, 0);
    EXPECT_EQ(item.checkMode, 1);
    EXPECT_EQ(item.checkCropAutoType, 1);
    EXPECT_EQ(item.checkCropModulus, 4);
    EXPECT_EQ(item.checkCropThreshold, 24);
    EXPECT_EQ(item.checkCropReset, 3);
}

// Covers how stored list positions become option words, the fixed order of the rotation steps, and
// the typed ratios.
TEST_F(VideoFilterChainTest, ScaleRotateAndAspect)
{
    // An option is written only when its position has a word: the input matrix 9 has none and
    // vanishes from the text. The rotation parts come as hflip, vflip, rotate, transpose, with
    // degrees turned into radians by *PI/180. In a typed ratio the colon becomes a slash, since a
    // colon would start the next option, and blanks go, so "2.35 : 1" gives 2.35/1. A text with
    // more than a ratio, such as "16:9:max=1", would add an option of its own and is refused.
    RunCases({
        {"Scale", {{"ScaleWidth", "1280"}, {"ScaleHeight", "720"}}, "scale=w=1280:h=720", "Scale"},
        {"Scale", {}, "scale=w=1920:h=1080", "Scale"},
        {"Scale", {{"ScaleWidth", "-1"}, {"ScaleHeight", "480"}, {"ScaleInRange", "1"}, {"ScaleOutRange", "2"},
                   {"ScaleforceOriginalAspectRatio", "1"}},
         "scale=w=-1:h=480:in_range=full:out_range=mpeg:force_original_aspect_ratio=decrease", "Scale"},
        {"Scale", {{"ScaleInterlacingMode", "2"}, {"ScaleInColorMatrix", "4"}, {"ScaleOutColorMatrix", "2"},
                   {"ScaleInRange", "5"}, {"ScaleOutRange", "4"}, {"ScaleforceOriginalAspectRatio", "2"}},
         "scale=w=1920:h=1080:interl=-1:in_color_matrix=smpte240m:out_color_matrix=fcc:in_range=pc:out_range=tv:"
         "force_original_aspect_ratio=increase",
         "Scale"},
        {"Scale", {{"ScaleInterlacingMode", "1"}, {"ScaleInColorMatrix", "9"}, {"ScaleOutColorMatrix", "3"}},
         "scale=w=1920:h=1080:interl=1:out_color_matrix=bt601", "Scale"},
        {"Rotate",
         {{"RotateFlipHorizontal", "True"}, {"RotateFlipVertical", "True"}, {"RotateAngle", "45"}, {"RotateTurn", "1"}},
         "hflip,vflip,rotate=45*PI/180,transpose=1", "Rotate"},
        // Without bilinear interpolation the switch goes by its name: a bare
        // ":0" would be read as the output width.
        {"Rotate", {{"RotateAngle", "90"}, {"RotateBilinearInterpolation", "False"}, {"RotateTurn", "2"}},
         "rotate=90*PI/180:bilinear=0,transpose=2", "Rotate"},
        {"Rotate", {}, "", "Rotate"},
        {"Set SAR", {}, "setsar=1/1:max=1000", ""},
        {"Set DAR", {{"SetDAR", "16:9"}}, "setdar=16/9:max=1000", ""},
        {"Set DAR", {{"SetDAR", "2.35 : 1"}}, "setdar=2.35/1:max=1000", ""},
        {"Set DAR", {{"SetDAR", "16:9:max=1"}}, "", "", true},
        {"Set SAR", {{"SetSAR", "1|touch x"}}, "", "", true},
    });
}

// Covers the deinterlacers, whose stored list positions do not always equal the number ffmpeg
// expects.
TEST_F(VideoFilterChainTest, Deinterlacing)
{
    // The Yadif parity is stored one higher than it is written: 1 gives 0, 2 gives 1, an unset one
    // gives -1, and 3 writes no parity at all. The Bob Weaver parity is written as stored, 0 as 0,
    // and left out when unset. The neural network filter needs its weights file and writes nothing
    // without one. Several of these filters leave no label, which the empty last column checks.
    RunCases({
        {"Yadif", {}, "yadif=mode=0:parity=-1:deint=0", "Yadif"},
        {"yadif", {{"YadifMode", "3"}, {"Yadifparity", "1"}, {"YadifAuto", "1"}}, "yadif=mode=3:parity=0:deint=1",
         "Yadif"},
        {"Yadif", {{"Yadifparity", "3"}}, "yadif=mode=0:deint=0", "Yadif"},
        {"Kernel Deinterlacing",
         {{"Kerndeintthres", "10"}, {"Kerndeintmap", "True"}, {"Kerndeintorder", "True"}, {"Kerndeintsharp", "True"},
          {"Kerndeinttwosharp", "True"}},
         "kerndeint=thresh=10:map=1:order=1:sharp=1:twoway=1", "Kerndeinterlace"},
        {"Motion-compensation Deinterlacing", {{"MCDeintMode", "1"}, {"MCDeintQP", "10"}},
         "mcdeint=mode=medium:parity=tff:qp=10", "Motion-compensation Deinterlacing"},
        {"Motion-compensation Deinterlacing", {{"MCDeintMode", "3"}, {"MCDeintParity", "1"}},
         "mcdeint=mode=extra_slow:parity=bff:qp=1", "Motion-compensation Deinterlacing"},
        {"W3F Deinterlacing Filter", {}, "w3fdif=filter=complex:deint=all", "W3F Deinterlacing Filter"},
        {"W3F Deinterlacing Filter", {{"w3fdifFilter", "1"}, {"w3fdifDeint", "1"}},
         "w3fdif=filter=simple:deint=interlaced", "W3F Deinterlacing Filter"},
        {"Bob Weaver Deinterlacing", {}, "bwdif=mode=1:deint=0", ""},
        {"Bob Weaver Deinterlacing", {{"bwdifParity", "0"}}, "bwdif=mode=1:parity=0:deint=0", ""},
        {"Deinterlace Neural Network", {}, "", ""},
        {"Deinterlace Neural Network", {{"NnediWeightsFile", "/w/nnedi3_weights.bin"}, {"NnediPscrn", "0"}},
         "nnedi=weights='\"/w/nnedi3_weights.bin'\":field=af:nsize=s8x6:nns=n16:etype=a:pscrn=none", ""},
        {"Deinterlace Neural Network",
         {{"NnediWeightsFile", "/w/n.bin"}, {"NnediDeint", "1"}, {"NnediField", "5"}, {"NnediNsize", "6"},
          {"NnediNNS", "4"}, {"NnediQual", "1"}, {"NnediEtype", "1"}},
         "nnedi=weights='\"/w/n.bin'\":deint=interlaced:field=bf:nsize=s32x4:nns=n256:qual=slow:etype=s:pscrn=new", ""},
    });
}

// Covers filters that work on fields or drop frames, two of which may add a second filter behind
// their own.
TEST_F(VideoFilterChainTest, TelecineFieldsAndDecimation)
{
    // Mode 1 of the telecine filter writes no mode option, and decimate follows unless it is
    // switched off. MPDecimate adds setpts=N/FRAME_RATE/TB, which numbers the remaining frames
    // anew so that the dropped ones leave no gaps in time. Its fraction is stored in hundredths,
    // 50 for 0.5. The chroma switch of Decimate works in reverse: True writes chroma=0. A
    // detelecine pattern that is empty or carries a further option is refused.
    RunCases({
        {"Telecine", {{"TelecineMode", "1"}}, "fieldmatch=order=auto,decimate", "Telecine"},
        {"Telecine", {{"TelecineMode", "1"}, {"TelecineDecimate", "False"}}, "fieldmatch=order=auto", "Telecine"},
        {"Telecine",
         {{"TelecineOrder", "2"}, {"TelecineField", "2"}, {"TelecineCombMatch", "2"}, {"TelecineCombdbg", "2"},
          {"TelecineDecimate", "False"}},
         "fieldmatch=order=tff:mode=pc:field=top:combmatch=full:combdbg=pcnub", "Telecine"},
        {"Telecine", {{"TelecineOrder", "1"}, {"TelecineMode", "5"}, {"TelecineField", "1"}, {"TelecineCombMatch", "1"},
                      {"TelecineCombdbg", "1"}},
         "fieldmatch=order=bff:mode=pcn_ub:field=bottom:combmatch=sc:combdbg=pcn,decimate", "Telecine"},
        {"Detelecine", {{"DeTelecineFirstField", "1"}}, "detelecine=first_field=1:pattern=23:start_frame=0", ""},
        {"Detelecine", {{"DeTelecinePatern", "2332"}, {"DeTelecineStartFrame", "2"}},
         "detelecine=first_field=0:pattern=2332:start_frame=2", ""},
        {"Detelecine", {{"DeTelecinePatern", ""}}, "", "", true},
        {"Detelecine", {{"DeTelecinePatern", "23:start_frame=9"}}, "", "", true},
        {"Temporal Field Interlacing", {}, "tinterlace=0", "Tinterlace"},
        {"Temporal Field Interlacing", {{"TInterlacedMode", "4"}, {"TInterlacedLowPass", "True"}},
         "tinterlace=4:low_pass_filter", "Tinterlace"},
        {"(De)interleave Fields", {}, "il=luma_mode=none:chroma_mode=none:alpha_mode=none", "(De)Interleave Fields"},
        {"(De)interleave Fields",
         {{"ILluma_mode", "1"}, {"ILChroma_mode", "2"}, {"ILAlpha_mode", "1"}, {"ILluma_swap", "True"},
          {"ILChroma_swap", "True"}, {"ILAlpha_swap", "True"}},
         "il=luma_mode=deinterleave:chroma_mode=interleave:alpha_mode=deinterleave:luma_swap=1:chroma_swap=1:"
         "alpha_swap=1",
         "(De)Interleave Fields"},
        {"Fieldorder", {}, "fieldorder=tff", "Fieldorder"},
        {"Fieldorder", {{"FieldOrder", "7"}}, "fieldorder=bff", "Fieldorder"},
        {"Extract Field", {{"Field", "1"}}, "field=type=1", ""},
        {"Dejudder", {}, "dejudder=4", "Dejudder"},
        {"Dejudder", {{"Dejudder", "2"}}, "dejudder=20", "Dejudder"},
        {"Decimate", {}, "decimate=cycle=5:dupthresh=0.11:scthresh=15", ""},
        {"Decimate", {{"decimatedupthresh", "100"}, {"decimatechroma", "True"}},
         "decimate=cycle=5:dupthresh=1:scthresh=15:chroma=0", ""},
        {"MPDecimate", {}, "mpdecimate=max=0:hi=768:lo=320:frac=0.33,setpts=N/FRAME_RATE/TB", ""},
        {"MPDecimate", {{"mpdecimateMax", "2"}, {"mpdecimateFrac", "50"}, {"mpdecimatePTS", "False"}},
         "mpdecimate=max=2:hi=768:lo=320:frac=0.5", ""},
    });
}

// Covers the denoisers, where the scale of a stored number differs even between fields of one
// filter.
TEST_F(VideoFilterChainTest, Denoising)
{
    // The averaging thresholds are stored in hundredths, so 1200 gives 12 and 5 gives 0.05, but
    // the frame count s stays 1200. An overlap of 15 is not written, while 14 is. The grain modes
    // are numbered from 1 in the record and from 0 in the text, so mode 4 sets m3. A position past
    // the end of a list, such as Deflicker mode 7, drops the option and keeps the filter.
    RunCases({
        {"Denoise Frames (2D DCT)", {{"dctdnoizSigma", "4"}, {"dctdnoizOverlap", "15"}}, "dctdnoiz=4", "DTCDNoiz"},
        {"Denoise Frames (2D DCT)", {{"dctdnoizSigma", "4"}, {"dctdnoizOverlap", "14"}}, "dctdnoiz=4:overlap=14",
         "DTCDNoiz"},
        {"3D Denoise", {}, "hqdn3d=luma_spatial=4:chroma_spatial=6:luma_tmp=3:chroma_tmp=4", "3D Denoise"},
        {"Overcompl.Wavelet Denoiser", {}, "owdenoise=depth=8:luma_strength=1:chroma_strength=1",
         "Overcompl.Wavelet Denoiser"},
        {"Ad.Temp.Averaging Denoiser", {{"atadenoiseA1", "1200"}, {"atadenoiseB1", "5"}, {"atadenoiseA2", "1"},
                                        {"atadenoiseS", "1200"}},
         "atadenoise=0a=12:0b=0.05:1a=0.01:1b=0.04:2a=0.02:2b=0.04:s=1200", "Ad.Temp.Averaging Denoiser"},
        {"Denoise NL Means", {}, "nlmeans=s=1:p=7:r=15", ""},
        {"Remove Grain", {{"removegrainMode1", "1"}, {"removegrainMode4", "24"}},
         "removegrain=m0=1:m1=0:m2=0:m3=24", ""},
        {"vaguedenoiser", {}, "vaguedenoiser=threshold=2:method=garrote:nsteps=6:percent=85", ""},
        {"VAGUEDENOISER", {{"VaguedenoiserMethode", "3"}, {"VaguedenoiserPlanes", "1"}},
         "vaguedenoiser=threshold=2:nsteps=6:percent=85:planes=1", ""},
        {"Block-Matching Denoiser", {}, "bm3d=sigma=1:block=4:bstep=4:group=1:range=9:mstep=1:thmse=1:hdthr=1", ""},
        {"Block-Matching Denoiser", {{"bm3dBlock", "8"}, {"bm3dThmse", "0"}, {"bm3dHdthr", "3"}},
         "bm3d=sigma=1:block=8:bstep=4:group=1:range=9:mstep=1:thmse=0:hdthr=3", ""},
        // A reference input does not exist in a simple chain: not written.
        {"Block-Matching Denoiser", {{"bm3dEstim", "1"}, {"bm3dRef", "True"}},
         "bm3d=sigma=1:block=4:bstep=4:group=1:range=9:mstep=1:thmse=1:hdthr=1:estim=1", ""},
        {"Deflicker", {{"DeflickerMode", "6"}}, "deflicker=size=5:mode=median", ""},
        {"Deflicker", {{"DeflickerMode", "7"}}, "deflicker=size=5", ""},
    });
}

// Covers blur, sharpening and detail filters, where whole option groups depend on a single field.
TEST_F(VideoFilterChainTest, BlurSharpenAndDetail)
{
    // The sharpen amounts fit (position - 50) / 10: 25 gives -2.5 and 40 gives -1, whereas a
    // chroma amount of 15 leaves out the whole chroma group. Box blur writes the chroma and alpha
    // groups only once they are set, and an alpha radius without a power writes alpha_power=0. The
    // divisor depends on the filter: 100 for edge detection and Gradfun, 1000 for the Deblock
    // thresholds, so 1000 there gives 1.
    RunCases({
        {"Boxblur", {}, "boxblur=luma_radius=2:luma_power=2", "Boxblur"},
        {"Boxblur", {{"BoxBlurChromaRadius", "1"}, {"BoxBlurChromaPower", "3"}, {"BoxBlurAlphaRadius", "2"}},
         "boxblur=luma_radius=2:luma_power=2:chroma_radius=1:chroma_power=3:alpha_radius=2:alpha_power=0", "Boxblur"},
        {"(Un)Sharpen", {{"UnsharpenChromaAmount", "40"}},
         "unsharp=luma_msize_x=5:luma_msize_y=5:luma_amount=1:chroma_msize_x=5:chroma_msize_y=5:chroma_amount=-1",
         "(Un)Sharpen"},
        {"(Un)Sharpen", {{"UnsharpenLumaAmount", "25"}, {"UnsharpenChromaAmount", "15"}},
         "unsharp=luma_msize_x=5:luma_msize_y=5:luma_amount=-2.5", "(Un)Sharpen"},
        {"Smart Blur", {}, "smartblur=lr=1:ls=1:lt=0:cr=1:cs=1:ct=0", "Smart Blur"},
        {"Smart Blur", {{"SmartblurLumaRadius", "10"}, {"SmartblurLumaThreshold", "600"}, {"SmartblurChromaStrength", "0"}},
         "smartblur=lr=1.1:ls=1:lt=4:cr=1:cs=0:ct=0", "Smart Blur"},
        {"Enhanced LBG", {}, "elbg=codebook_length=256:nb_steps=1:seed=-1", "Enhanced LBG"},
        {"Edge Detect", {}, "edgedetect=low=0.07:high=0.19:mode=1", "Edge Detect"},
        {"Edge Detect", {{"EdgeDetectLow", "0"}, {"EdgeDetectHigh", "100"}, {"EdgeDetectMode", "0"}},
         "edgedetect=low=0:high=1:mode=0", "Edge Detect"},
        {"Deblock", {}, "deblock=filter=strong:block=8:alpha=0.098:beta=0.005:gamma=0.005:delta=0.005", "Deblock"},
        {"Deblock", {{"deblockfiltertype", "0"}, {"deblockAlphaThreshold", "1000"}, {"deblockBetaThreshold", "0"}},
         "deblock=filter=weak:block=8:alpha=1:beta=0:gamma=0.005:delta=0.005", "Deblock"},
        {"Gradfun", {}, "gradfun=1.2:16", "Gradfun"},
        {"Gradfun", {{"GradfunStrength", "1200"}, {"GradfunRadius", "1600"}}, "gradfun=12:16", "Gradfun"},
    });
}

// Covers colour filters driven by sliders, where 0 sometimes means "leave out" and sometimes is a
// value to write.
TEST_F(VideoFilterChainTest, ColourAdjustment)
{
    // Color Balance writes one filter for each field that is set, in hundredths and in a fixed
    // order. In the EQ filter a contrast or saturation of 0 drops its option, but a gamma of 0 is
    // written and one of 10 is dropped; with nothing left, no filter is written. Normalize does
    // write its zeros. The vibrance positions work out as (500 - 1000) / 100 = -5 for a balance
    // and (250 - 200) / 100 = 0.5 for the intensity.
    RunCases({
        {"Color Balance", {}, "", "Color Balance"},
        {"Color Balance", {{"ColorBalanceRS", "30"}, {"ColorBalanceBH", "-10"}},
         "colorbalance=rs=0.3,colorbalance=bh=-0.1", "Color Balance"},
        {"Color Balance", {{"ColorBalanceGS", "-5"}, {"ColorBalanceRM", "100"}, {"ColorBalanceGH", "1"}},
         "colorbalance=gs=-0.05,colorbalance=rm=1,colorbalance=gh=0.01", "Color Balance"},
        {"Color EQ Adjustment", {}, "eq=contrast=1:saturation=1:gamma=1", "Color EQ Adjustment"},
        {"Color EQ Adjustment", {{"EQGamma", "150"}}, "eq=contrast=1:saturation=1:gamma=1.5", "Color EQ Adjustment"},
        {"Color EQ Adjustment", {{"EQContrast", "0"}, {"EQBrightness", "50"}}, "eq=brightness=0.5:saturation=1:gamma=1",
         "Color EQ Adjustment"},
        {"Color EQ Adjustment", {{"EQContrast", "0"}, {"EQSaturation", "150"}, {"EQGamma", "0"}},
         "eq=saturation=1.5:gamma=0", "Color EQ Adjustment"},
        {"Color EQ Adjustment", {{"EQContrast", "0"}, {"EQSaturation", "0"}, {"EQGamma", "10"}}, "", "Color EQ Adjustment"},
        // The balances and the intensity are kept as slider positions around
        // 1000 and 200.
        {"Vibrance", {}, "vibrance=intensity=0:rbal=1:gbal=1:bbal=1", ""},
        {"Vibrance", {{"vibranceIntencity", "250"}, {"vibrancerbal", "500"}, {"vibrancebbal", "2000"},
                      {"VibranceAlternate", "True"}},
         "vibrance=intensity=0.5:rbal=-5:gbal=1:bbal=10:alternate=1", ""},
        {"Normalize", {}, "normalize=blackpt=black:whitept=white:smoothing=0:independence=1:strength=1", ""},
        {"Normalize", {{"NormalizeRatio", "0"}, {"NormalizeStrength", "0"}},
         "normalize=blackpt=black:whitept=white:smoothing=0:independence=0:strength=0", ""},
        {"Normalize", {{"NormalizeSmoothing", "10"}, {"NormalizeRatio", "100"}, {"NormalizeStrength", "50"}},
         "normalize=blackpt=black:whitept=white:smoothing=10:independence=1:strength=0.5", ""},
        {"Color Histogram EQ", {}, "histeq=strength=0.2:intensity=0.21:antibanding=none", "Color Histogram EQ"},
        {"Color Histogram EQ", {{"HisteqAntibanding", "3"}}, "histeq=strength=0.2:intensity=0.21",
         "Color Histogram EQ"},
        // The dither switch writes what it says.
        {"Vignette", {{"VignetteAspect", "2"}}, "vignette=angle=0.7:mode=forward:eval=init:dither=0:aspect=16/9",
         "Vignette"},
        {"Vignette", {{"VignetteMode", "1"}, {"VignetteEval", "1"}, {"VignetteDither", "True"}, {"VignetteAspect", "3"}},
         "vignette=angle=0.7:mode=backward:eval=frame:dither=1:aspect=4/3", "Vignette"},
    });
}

// Covers filters chosen by name or file. A file path must keep its exact spelling, while a pixel
// format is put in lower case.
TEST_F(VideoFilterChainTest, MatrixCurvesLutAndPixelFormat)
{
    // In a path, colons, backslashes and blanks each get a backslash for ffmpeg, so two leading
    // backslashes become four; the C++ literals here double them once more. A curve file wins over
    // a preset when both are set. The 3D LUT leaves its label only when it has a file, but the
    // curves and matrix filters leave theirs even with an empty chain. A pixel format with a comma
    // would start another filter and is refused, as is an empty one.
    RunCases({
        // The same matrix on both sides converts nothing (ffmpeg refuses it).
        {"Convert Color Matrix", {}, "", "Convert Color Matrix"},
        {"Convert Color Matrix", {{"ColorMatrixSource", "6"}, {"ColorMatrixDestination", "6"}}, "",
         "Convert Color Matrix"},
        {"Convert Color Matrix", {{"ColorMatrixDestination", "1"}}, "colormatrix=bt709:bt601", "Convert Color Matrix"},
        {"Convert Color Matrix", {{"ColorMatrixSource", "6"}, {"ColorMatrixDestination", "4"}},
         "colormatrix=bt2020:smpte240m", "Convert Color Matrix"},
        {"Convert Color Matrix", {{"ColorMatrixSource", "7"}, {"ColorMatrixDestination", "8"}}, "colormatrix=fcc",
         "Convert Color Matrix"},
        {"Color Curves", {}, "", "Color Curves"},
        {"Color Curves", {{"CurvesPreset", "10"}}, "curves=vintage", "Color Curves"},
        {"Color Curves", {{"CurvesPreset", "1"}}, "curves=color_negative", "Color Curves"},
        {"Color Curves", {{"CurvesASVFile", "C:\\Curves\\my curve.acv"}},
         "curves=psfile='\"C\\:\\\\Curves\\\\my\\ curve.acv'\"", "Color Curves"},
        {"Color Curves", {{"CurvesPreset", "3"}, {"CurvesASVFile", "/c/A.acv"}}, "curves=psfile='\"/c/A.acv'\"",
         "Color Curves"},
        {"LUT 3D", {}, "", ""},
        // The path keeps its capitals and its blanks stay in the argument.
        {"LUT 3D", {{"LUT3DFile", "D:\\LUTs\\My Film.cube"}, {"LUT3DMode", "2"}},
         "lut3d='\"D\\:\\\\LUTs\\\\My\\ Film.cube'\":interp=tetrahedral", "LUT 3D"},
        {"LUT 3D", {{"LUT3DFile", "\\\\server\\l.cube"}, {"LUT3DMode", "5"}}, "lut3d='\"\\\\\\\\server\\\\l.cube'\"",
         "LUT 3D"},
        {"Pixel Format", {}, "format=pix_fmts=yuv420p", ""},
        {"Pixel Format", {{"FormatPixelFormat", "YUV422p10le"}}, "format=pix_fmts=yuv422p10le", ""},
        {"Pixel Format", {{"FormatPixelFormat", ""}}, "", "", true},
        {"Pixel Format", {{"FormatPixelFormat", "yuv420p,metadata"}}, "", "", true},
    });
}

// The input and the output side each have a shorthand for all their properties, and each side
// decides separately whether to use it.
TEST_F(VideoFilterChainTest, ColourSpace)
{
    // A non-zero "all" position writes iall or all and hides the single fields of that side; 0
    // writes matrix, transfer, primaries and range one by one. When only one side uses the
    // shorthand, it goes first, even when it is the output side, as in
    // colorspace=all=bt2020:ispace=bt709. Format, speed, dither and adaptation follow at the end
    // and only when set.
    RunCases({
        {"Color Space", {{"ColorSpaceInAll", "0"}, {"ColorSpaceOutAll", "0"}},
         "colorspace=ispace=bt709:itrc=bt709:iprimaries=bt709:irange=tv:space=bt709:trc=bt709:primaries=bt709:range=tv",
         ""},
        {"Color Space", {}, "colorspace=iall=bt470m:all=bt470m", ""},
        {"Color Space", {{"ColorSpaceInAll", "5"}, {"ColorSpaceOutAll", "8"}}, "colorspace=iall=bt709:all=bt2020", ""},
        {"Color Space", {{"ColorSpaceInAll", "5"}, {"ColorSpaceOutAll", "0"}, {"ColorspaceOutputColorSpace", "2"}},
         "colorspace=iall=bt709:space=bt470bg:trc=bt709:primaries=bt709:range=tv", ""},
        {"Color Space", {{"ColorSpaceInAll", "0"}, {"ColorSpaceOutAll", "8"}, {"ColorSpaceInputtransfer", "12"},
                         {"ColorSpaceInPrimaries", "7"}, {"ColorSpaceInRange", "3"}},
         "colorspace=all=bt2020:ispace=bt709:itrc=bt2020-12:iprimaries=smpte432:irange=jpeg", ""},
        {"Color Space", {{"ColorSpaceOutFormat", "2"}, {"ColorSpaceFast", "True"}, {"ColorSpaceDither", "1"},
                         {"ColorSpaceWPadapt", "2"}},
         "colorspace=iall=bt470m:all=bt470m:format=yuv420p10:fast=1:dither=fsb:wpadapt=vonkries", ""},
        // The editor's BT.2020 row (code 6) gives BT.2020, and the input matrix
        // adds no fast switch of its own.
        {"Color Space", {{"ColorSpaceInAll", "0"}, {"ColorSpaceOutAll", "0"}, {"ColorspaceInputColorSpace", "6"},
                         {"ColorspaceOutputColorSpace", "6"}, {"ColorSpaceWPadapt", "1"}},
         "colorspace=ispace=bt2020ncl:itrc=bt709:iprimaries=bt709:irange=tv:space=bt2020ncl:trc=bt709:"
         "primaries=bt709:range=tv:wpadapt=bradford",
         ""},
        {"Color Space", {{"ColorSpaceInAll", "0"}, {"ColorSpaceOutAll", "5"}, {"ColorspaceInputColorSpace", "1"}},
         "colorspace=all=bt709:ispace=fcc:itrc=bt709:iprimaries=bt709:irange=tv", ""},
        {"Color Space", {{"ColorSpaceInAll", "0"}, {"ColorSpaceOutAll", "5"}, {"ColorspaceInputColorSpace", "9"}},
         "colorspace=all=bt709::itrc=bt709:iprimaries=bt709:irange=tv", ""},
    });
}

// Covers the two filters that change size or light levels through zscale, including when a size or
// a tone option is left out.
TEST_F(VideoFilterChainTest, ZscaleAndTonemap)
{
    // The size is written only when both width and height are set; a width of 1280 alone gives
    // none. Tonemap works on linear light, so a zscale to linear always precedes it, and type 0
    // writes neither. Its tune, desaturation and peak are stored in hundredths: 150, 50 and 1000
    // give 1.5, 0.5 and 10. With 100, 200 and 0, none of the three is written.
    RunCases({
        {"Zscale", {{"ZscaleFilter", "0"}},
         "zscale=dither=none:filter=point:range=input:primaries=input:transfer=input:matrix=input:rangein=input:"
         "primariesin=input:transferin=input:matrixin=input:chromal=input:chromalin=input",
         "Zscale"},
        {"Zscale", {{"ZscaleWidth", "1280"}, {"ZscaleHeight", "720"}},
         "zscale=size=1280x720:dither=none:filter=bilinear:range=input:primaries=input:transfer=input:matrix=input:"
         "rangein=input:primariesin=input:transferin=input:matrixin=input:chromal=input:chromalin=input",
         "Zscale"},
        {"Zscale", {{"ZscaleWidth", "1280"}, {"ZscaleDither", "9"}},
         "zscale=filter=bilinear:range=input:primaries=input:transfer=input:matrix=input:rangein=input:"
         "primariesin=input:transferin=input:matrixin=input:chromal=input:chromalin=input",
         "Zscale"},
        {"Zscale", {{"ZscaleWidth", "64"}, {"ZscaleHeight", "32"}, {"ZscaleDither", "9"}},
         "zscale=size=64x32::filter=bilinear:range=input:primaries=input:transfer=input:matrix=input:rangein=input:"
         "primariesin=input:transferin=input:matrixin=input:chromal=input:chromalin=input",
         "Zscale"},
        // The editor's rows: no "unspecified" among the primaries, the
        // matrices and the input transfer.
        {"Zscale",
         {{"ZscaleDither", "3"}, {"ZscaleFilter", "5"}, {"ZscaleRange", "2"}, {"ZscalePrimaries", "2"},
          {"ZscaleTransfer", "6"}, {"ZscaleMatrix", "2"}, {"ZscaleRangeIn", "1"}, {"ZscalePrimariesIn", "4"},
          {"ZscaleTransferIn", "5"}, {"ZscaleMatrixIn", "5"}, {"ZscaleChromal", "6"}, {"ZscaleChromalin", "3"}},
         "zscale=dither=error_diffusion:filter=lanczos:range=full:primaries=170m:transfer=smpte2084:matrix=470bg:"
         "rangein=limited:primariesin=2020:transferin=2020_12:matrixin=2020_cl:chromal=bottom:chromalin=topleft",
         "Zscale"},
        {"Tonemap", {{"TonemapType", "0"}}, "", ""},
        {"Tonemap", {{"TonemapType", "5"}, {"TonemapTune", "100"}, {"TonemapDesaturation", "200"}, {"TonemapPeak", "0"}},
         "zscale=transfer=linear,tonemap=tonemap=hable", ""},
        {"Tonemap",
         {{"TonemapType", "4"}, {"TonemapTune", "150"}, {"TonemapDesaturation", "50"}, {"TonemapPeak", "1000"}},
         "zscale=transfer=linear,tonemap=tonemap=reinhard:param=1.5:desat=0.5:peak=10", ""},
        {"Tonemap", {}, "zscale=transfer=linear,tonemap=tonemap=clip:peak=1", ""},
    });
}

// Follows the chain through the split of the line, which the text comparisons above do not do.
// Whether a text is refused is not asked here; some, like the pattern with blanks, are no valid
// value, and even then the line must hold together.
TEST_F(VideoFilterChainTest, HostileNamesAndTextsStayOneArgument)
{
    // Each hostile text or path sits between two filters; the split of the
    // line must give " -vf" and exactly one argument.
    const std::vector<std::pair<const char *, Fields>> cases = {
        {"LUT 3D", {{"LUT3DFile", "/tmp/" + kHostileName}}},
        {"Color Curves", {{"CurvesASVFile", "/tmp/" + kHostileName}}},
        {"Deinterlace Neural Network", {{"NnediWeightsFile", "/tmp/" + kHostileName}}},
        {"Detelecine", {{"DeTelecinePatern", "23 -y /tmp/x \"q\""}}},
        {"Set SAR", {{"SetSAR", "1:1 -y /tmp/out.mp4"}}},
        {"Set DAR", {{"SetDAR", "16 \"9\""}}},
        {"Pixel Format", {{"FormatPixelFormat", "yuv420p -f null"}}},
    };
    for (const auto &[type, fields] : cases) {
        BatchItems.clear();
        batchObject &item = Item();
        // The own text has blanks and both kinds of quotes, so it is put to the test in front of
        // each case, and the Yadif added below shows that nothing behind the case is swallowed or
        // cut off.
        General(item).EncodeOption_CustomFilteroptions = "drawtext=text='a b' \"c\"";
        Add(item, QLatin1String(type), fields);
        Add(item, "Yadif");
        AssemblyContext ctx;
        const QStringList args = SplitCommandLine(Build(ctx));
        // Stops the test instead of carrying on, because the checks below read args[0] and args[1]
        // and would run past the end of a shorter list.
        ASSERT_EQ(args.size(), 2) << type << " " << S(args.join(u'|'));
        EXPECT_EQ(args[0], "-vf");
        // The own text must come out of the split letter for letter, its double quotes included,
        // with only the comma added.
        EXPECT_TRUE(args[1].startsWith("drawtext=text='a b' \"c\",")) << S(args[1]);
        EXPECT_TRUE(args[1].endsWith(",yadif=mode=0:parity=-1:deint=0")) << S(args[1]);
    }
}

// Undoes the protection of a path step by step, first the split of the line and then two rounds of
// ffmpeg's unquoting, and expects the plain name back. This catches both too little and too much
// escaping, whatever the exact form of the protected text.
TEST(FilterPathText, EveryHostileNameComesBackThroughBothFFmpegParsers)
{
    // ffmpeg's token rule at each level: outside quotes a backslash keeps the
    // next character; inside single quotes everything is literal.
    const auto unquote = [](const QString &text) {
        // Removes one level only, so it has to be applied once for each parser. A backslash at the
        // very end has no character to keep and is copied as it is.
        QString out;
        bool quoted = false;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // The quote mark switches the mode and is not copied, inside or outside a quoted part.
            if (c == u'\'')
                quoted = !quoted;
            else if (c == u'\\' && !quoted && i + 1 < text.size())
                out += text[++i];
            else
                out += c;
        }
        return out;
    };
    QStringList names = MediaFixtures::hostileNames();
    // Adds shapes that are easy to get wrong: a drive letter with backslashes and a blank, single
    // quotes inside a word, a name of nothing but double quotes, and a backslash directly before a
    // single quote.
    names << kHostileName << "C:\\Curves\\my curve.acv" << "a'b'c" << "\"\"" << "x\\'y";
    for (const QString &name : names) {
        // The option behind the path shows where the value ends: if the protection left a quote
        // open or a blank bare, the tail would be swallowed or split off.
        const QStringList args = SplitCommandLine("lut3d=" + FilterPathText(name) + ":interp=nearest");
        ASSERT_EQ(args.size(), 1) << S(name);
        // Prefix and tail are cut off by their known lengths and not by searching, since a hostile
        // name may itself contain colons or equals signs.
        const QString graphLevel = args[0].mid(QStringLiteral("lut3d=").size());
        QString value = graphLevel.left(graphLevel.size() - QStringLiteral(":interp=nearest").size());
        EXPECT_EQ(S(unquote(unquote(value))), S(name));
    }
}

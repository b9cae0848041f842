// The texts of the video chain's stereo, text, overlay, timing, frame-rate,
// stabilisation, ImageFX and projection sections, each read from the whole
// chain that BuildVideoFilterChain returns for an item.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/filters/FilterText.h"
#include "command/filters/FontTable.h"
#include "command/filters/ImageFXFilter.h"
#include "command/filters/StabilisationFilters.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/TextRules.h"

#include <functional>
#include <vector>

namespace {

using Setter = std::function<void(FilterObject &)>;

// One filter of an item: the type name handed to CreateFilter, and the setter that changes the new
// filter's fields. What the setter leaves alone keeps the value CreateFilter gave it, so expected
// texts also pin those starting values.
struct Record {
    const char *type;
    Setter set;
};

// One row of a table run by Check. The records are added in order, and that order shows in the
// result, for example "stereo3d=sbsl:sbsl,hqx=3" for a stereo filter followed by an hqx filter.
struct Case {
    const char *name;
    std::vector<Record> records;
    // Compared character by character, with the leading blank and the option name included. It is
    // empty when no filter of the case writes into the chain.
    QString result; // what BuildVideoFilterChain returns
    // Comma-separated names without blanks. A name here can differ from the record's type ("Video
    // Stabilizer" for "Video Stabilization"), and some sections write a filter but leave no name.
    QString status; // the item's StatusFilterText afterwards
    // When set, Check looks at the refusal alone, so the result and status of such a case are left
    // empty and are not compared.
    bool refused = false; // a typed value that is not what it must be refuses the assembly
};

// For a filter that is tested exactly as CreateFilter returns it.
const Setter keep = [](FilterObject &) {};

// Every test builds its items through Item, adds filters with Add and reads the chain with Build.
// Check runs that sequence over a table; tests that need to preset the context or look at more
// than chain and status do the steps by hand.
class VideoChainSections : public ArgumentsTest
{
protected:
    // Gives the item all the expected numbers rest on: 25 frames a second, 90.5 seconds and
    // 1920x1080. The fades count 90 whole seconds, so a 3 second fade-out starts at (90 - 3) * 25
    // = frame 2175. Change a value here and the expected texts of several tests change with it.
    batchObject &Item()
    {
        batchObject &item = NewItem();
        item.VideoFPS = QStringLiteral("25");
        item.PlayTime = QStringLiteral("00:01:30.50");
        item.VideoResolution = QStringLiteral("1920x1080");
        // The directory and the blank are deliberate input for Draw Text, which prints the file
        // name alone, "My Clip.mp4".
        item.outputFile = QStringLiteral("/out/My Clip.mp4");
        // The rate of the output stream is menu text, not a bare number. The timecode filter still
        // has to write r=25 from it.
        AddVideo(item).fps = QStringLiteral("25fps PAL");
        return item;
    }
    // Returns void because ASSERT_TRUE may only be used in such a function. A failed assertion
    // leaves Add alone, so the calling test goes on without that filter.
    static void Add(batchObject &item, const Record &r)
    {
        auto filter = CreateFilter(QLatin1String(r.type));
        ASSERT_TRUE(filter) << r.type;
        // The setter runs here, before Add returns, which is why setters that capture a loop
        // variable by reference are sound in the tests below.
        r.set(*filter);
        item.EncodeFilterObjects << filter;
    }
    // Takes the context by reference because a build also writes its side results there: the
    // refusal, the trim arguments, the extra input and the changed filter string. Tests preset
    // those fields before the call and read them after it.
    QString Build(AssemblyContext &ctx) { return BuildVideoFilterChain(AtRow(ctx, Row())); }
    // Runs each case on an item of its own and with a context of its own, so neither a refusal nor
    // a status text can carry over from the case before.
    void Check(const std::vector<Case> &cases)
    {
        for (const Case &c : cases) {
            // Adds the case name to each failure message below; without it a failure in this loop
            // would not tell which row it came from.
            SCOPED_TRACE(c.name);
            // Must come before Item, so that the row Build reads is the one made for this case.
            BatchItems.clear();
            batchObject &item = Item();
            for (const Record &r : c.records)
                Add(item, r);
            AssemblyContext ctx;
            const QString chain = Build(ctx);
            // A refused value's stand-in shows in the chain; a file of a
            // case need not exist (the section still writes it).
            if (c.refused) {
                EXPECT_TRUE(ctx.Refused);
                continue;
            }
            // Both sides are turned into std::string so that a failure prints the two chains as
            // readable text.
            EXPECT_EQ(chain.toStdString(), c.result.toStdString());
            EXPECT_EQ(item.StatusFilterText.toStdString(), c.status.toStdString());
        }
    }
};

// Puts the option in front of a chain made of simple filters. Chains that need -filter_complex are
// written out in full in their own test.
QString Vf(const QString &chain)
{
    return QStringLiteral(" -vf ") + chain;
}

TEST_F(VideoChainSections, StereoAndUpscaling)
{
    // The format codes index a list: output 12 is arbg, output 32 is hdmi and input 13 is icr.
    // Input 14 has no entry and leaves its side empty, giving "stereo3d=:sbsl". hqxScale is a code
    // as well, not the factor: 1 writes hqx=3, while an untouched filter writes hqx=2.
    Check({
        {"stereo 0 to 12", {{"Convert Stereo 3D", [](FilterObject &f) { f.Stereo3dOutputFormat = 12; }}},
         Vf("stereo3d=sbsl:arbg"), "Convert Stereo 3D"},
        {"stereo 13 to 32",
         {{"Convert Stereo 3D", [](FilterObject &f) { f.Stereo3dInputFormat = 13; f.Stereo3dOutputFormat = 32; }}},
         Vf("stereo3d=icr:hdmi"), "Convert Stereo 3D"},
        {"stereo code outside its list",
         {{"Convert Stereo 3D", [](FilterObject &f) { f.Stereo3dInputFormat = 14; }}}, Vf("stereo3d=:sbsl"),
         "Convert Stereo 3D"},
        {"stereo then hqx",
         {{"Convert Stereo 3D", keep}, {"HQ magnification/scaling", [](FilterObject &f) { f.hqxScale = 1; }}},
         Vf("stereo3d=sbsl:sbsl,hqx=3"), "Convert Stereo 3D,HQ magnification/scaling"},
        {"frame packing without a second file", {{"FramePack (3D)", keep}}, "", ""},
    });
}

// Both filters need a graph with more than one input or branch, so the option changes from -vf to
// -filter_complex. The steps cover a graph joined to a simple chain, then the two graphs competing
// in either order.
TEST_F(VideoChainSections, FramePackingAndBackgroundBlurWriteAGraphThatKeepsTheChain)
{
    batchObject &item = Item();
    // Added before the frame packing on purpose: the expected text has "framepack=columns" in
    // front of "hqx=2", so the graph goes ahead of what the chain already holds.
    Add(item, {"HQ magnification/scaling", keep});
    Add(item, {"FramePack (3D)", [](FilterObject &f) {
                   f.FramePackExternalFile = QStringLiteral("/videos/right view.mp4");
                   // Code 3 is "columns", which is written without scaling. The untouched format
                   // used further down is side by side and first scales both views to half their
                   // width.
                   f.FramePackFormat = 3;
               }});
    AssemblyContext ctx;
    EXPECT_EQ(Build(ctx), QStringLiteral(" -filter_complex framepack=columns,hqx=2"));
    // The second file is handed over as a plain path, with its blank neither escaped nor quoted.
    EXPECT_EQ(ctx.FilterExtraInput, QStringLiteral("/videos/right view.mp4"));
    EXPECT_EQ(item.StatusFilterText, QStringLiteral("HQ magnification/scaling,FramePack"));

    // The last graph wins; the second file stays named.
    BatchItems.clear();
    batchObject &both = Item();
    Add(both, {"FramePack (3D)", [](FilterObject &f) { f.FramePackExternalFile = QStringLiteral("/r.mp4"); }});
    // The strength is the divisor of the blur radius: 20 gives min(h,w)/20 for luma and twice that
    // divisor, 40, for chroma.
    Add(both, {"Background Blur", [](FilterObject &f) { f.BlurBackgroundBlurStrength = 20; }});
    AssemblyContext blur;
    // Both fields are set because the blur has to take this same aspect text out of the filter
    // string. The size argument behind it must survive, which the check of VideoFilterString below
    // pins.
    blur.VideoAspectArgument = QStringLiteral(" -aspect 16:9");
    blur.VideoFilterString = QStringLiteral(" -c:v libx264 -aspect 16:9 -s 640x360");
    // 256/81 is (16/9) squared. For 1920x1080 the background grows to 256/81 of each side, about
    // 6068x3413. The sharp picture is laid in its middle, and the crop brings the width back by
    // 81/256 to 1920. What is left, 1920x3413, is a 9:16 frame.
    EXPECT_EQ(Build(blur), QStringLiteral(" -filter_complex [0:v]scale=256/81*iw:256/81*ih,boxblur=luma_radius=min(h\\,w)/20"
                                          ":luma_power=3:chroma_radius=min(cw\\,ch)/40:chroma_power=1[bg];[bg][0:v]"
                                          "overlay=(W-w)/2:(H-h)/2,setsar=1,crop=w=iw*81/256"));
    EXPECT_EQ(blur.FilterExtraInput, QStringLiteral("/r.mp4"));
    EXPECT_EQ(blur.VideoFilterString, QStringLiteral(" -c:v libx264 -s 640x360"));
    // Background Blur adds no name of its own to the status, even though its graph is the one that
    // was written.
    EXPECT_EQ(both.StatusFilterText, QStringLiteral("FramePack"));

    BatchItems.clear();
    batchObject &portrait = Item();
    Add(portrait, {"Background Blur", [](FilterObject &f) { f.BlurBackgroundOrientation = 1; }});
    // The reverse order of the step before: with frame packing last, nothing of the blur graph is
    // left in the result.
    Add(portrait, {"FramePack (3D)", [](FilterObject &f) { f.FramePackExternalFile = QStringLiteral("/r.mp4"); }});
    AssemblyContext pack;
    EXPECT_EQ(Build(pack), QStringLiteral(" -filter_complex [0:v]scale=iw/2:ih[left],[1:v]scale=iw/2:ih[right],"
                                          "[left][right]framepack=sbs"));
}

// The filter can write two drawtext entries, one for frame information or real time and one for
// the running timecode. None of the cases adds a name to the status text.
TEST_F(VideoChainSections, RenderTimecode)
{
    // Position 4 sits at the bottom left. The line is placed by the font size plus a margin of 10,
    // so size 24 gives main_h-34.
    const QString info = QStringLiteral("drawtext=\"fontsize=24:font='Liberation Sans': text=frame %{n} %{pict_type}: "
                                        "r=25 :x=20: y=main_h-34: fontcolor=white@1: box=1: "
                                        "boxcolor=0x00000000@0.5\"");
    // Drawn together with the information line, the timecode has to stand above it: 10 for the
    // margin and 48 for two lines of size 24. The colons are escaped because drawtext separates
    // its options with colons.
    const QString timecode = QStringLiteral("drawtext=\"fontsize=24:font='Liberation Sans': timecode='00\\:00\\:00\\:00': "
                                            "r=25: x=20: y=main_h-10-48: fontcolor=white@1: box=1: "
                                            "boxcolor=0x00000000@0.5\"");
    const Setter example = [](FilterObject &f) {
        f.RenderTimecodeFontSize = QStringLiteral("24");
        f.RenderTimecodePos = 4;
        f.RenderTimecodeFrameNumber = true;
        f.RenderTimecodeFrameType = true;
        f.RenderTimecodeCustom = true;
        f.RenderTimeCodeStart = QStringLiteral("00:00:00:00");
        // Opacity is a percentage written as a fraction: 50 becomes 0.5 and the 7 used below
        // becomes 0.07, with its leading zero kept.
        f.RenderTimecodeOpacity = 50;
    };
    Check({
        {"information and timecode", {{"Render Timecode", example}}, Vf(info + u',' + timecode), ""},
        {"drop-frame timecode alone",
         {{"Render Timecode", [](FilterObject &f) {
               f.RenderTimecodeCustom = true;
               // Type 1 is the drop-frame rate. It writes r=30 and escapes the semicolon before
               // the frame number; the next case gives the same start text without this type and
               // gets r=25 and a bare semicolon.
               f.RenderTimecodeType = 1;
               f.RenderTimeCodeStart = QStringLiteral("01:00:00;00");
               f.RenderTimecodeOpacity = 7;
           }}},
         Vf("drawtext=\"fontsize=20:font='Liberation Sans': timecode='01\\:00\\:00\\;00': r=30: x=20: y=20: "
            "fontcolor=white@1: box=1: boxcolor=0x00000000@0.07\""),
         ""},
        {"non-drop timecode keeps the semicolon",
         {{"Render Timecode", [](FilterObject &f) {
               f.RenderTimecodeCustom = true;
               f.RenderTimeCodeStart = QStringLiteral("01:00:00;00");
               // Position 5 is the bottom centre. With size 30 and no information line beneath it,
               // the timecode takes the lowest line: 30 + 10 gives main_h-40.
               f.RenderTimecodePos = 5;
               f.RenderTimecodeFontSize = QStringLiteral("30");
           }}},
         Vf("drawtext=\"fontsize=30:font='Liberation Sans': timecode='01\\:00\\:00;00': r=25: "
            "x=(main_w/2)-(tw/2): y=main_h-40: fontcolor=white@1: box=1: boxcolor=0x00000000@1\""),
         ""},
        {"real time only, middle",
         {{"Render Timecode", [](FilterObject &f) {
               // Real time alone goes through the text entry and not the timecode entry, so no
               // start time is needed.
               f.RenderTimecodeReal = true;
               f.RenderTimecodePos = 3;
           }}},
         Vf("drawtext=\"fontsize=20:font='Liberation Sans': text=%{pts \\\\: hms}: r=25 :"
            "x=(main_w/2)-(text_w/2):y=(main_h/2)-(text_h/2): fontcolor=white@1: box=1: boxcolor=0x00000000@1\""),
         ""},
        {"nothing switched on", {{"Render Timecode", keep}}, "", ""},
        {"a rate the editor does not offer", {{"Render Timecode", [](FilterObject &f) {
                                                   f.RenderTimecodeCustom = true;
                                                   // The custom timecode is switched on, yet a type
                                                   // without a rate writes no drawtext at all. It does
                                                   // not count as a refusal.
                                                   f.RenderTimecodeType = 5;
                                               }}},
         "", ""},
    });
}

TEST_F(VideoChainSections, RenderTimecodeRateOfTheSource)
{
    batchObject &item = Item();
    // "Original" holds no number, so the rate must come from the item's VideoFPS. That is set to
    // 29.97 here because the usual 25 could not show which of the two was read.
    item.EncodeVideoStreamsObjects.first()->fps = QStringLiteral("Original");
    item.VideoFPS = QStringLiteral("29.97");
    Add(item, {"Render Timecode", [](FilterObject &f) { f.RenderTimecodeFrameNumber = true; }});
    AssemblyContext ctx;
    EXPECT_TRUE(Build(ctx).contains(QStringLiteral(": r=29.97 :")));
    // An item without an output video stream takes the probed rate too.
    item.EncodeVideoStreamsObjects.clear();
    AssemblyContext none;
    EXPECT_TRUE(Build(none).contains(QStringLiteral(": r=29.97 :")));
}

// Draw Text has a code for what is drawn and one for each position. Text codes seen here are 1 for
// the file name, 3 for the frame number, 4 for the picture time and 5 for hh:mm:ss; an untouched
// code draws the typed text. A position code left alone takes the typed expression.
TEST_F(VideoChainSections, DrawText)
{
    const Setter example = [](FilterObject &f) {
        f.DrawTextSize = QStringLiteral("24");
        f.DrawTextColor = QColor(255, 255, 255);
        // The percentage applies to the text and to its shadow alike: 80 gives @0.8 on both
        // colours.
        f.DrawTextAlpha = 80;
        f.DrawTextsetText = 3;
        f.DrawTextPosXSet = 2;
        f.DrawTextPosYSet = 3;
        f.DrawTextShadowX = 2;
        f.DrawTextShadowY = 2;
    };
    // The inner single quotes hold the family for the filter parser, and the outer double quotes
    // keep the blank inside one argument.
    const QString font = QStringLiteral("drawtext=font=\"'Liberation Sans'\"");
    Check({
        {"frame number, centred at the bottom", {{"Draw Text", example}},
         Vf(font + QStringLiteral(":fontsize=24:fontcolor=0xFFFFFF@0.8:text=%{n}:x=main_w/2-tw/2:y=main_h-30:shadowx=2:"
                                  "shadowy=2:shadowcolor=000000@0.8")),
         "Draw Text"},
        {"typed text, colour with a small component, box, scrolling",
         {{"Draw Text", [](FilterObject &f) {
               f.DrawTextFont = QStringLiteral("Times New Roman Italic");
               f.DrawTextText = QStringLiteral("Hello World");
               // Each component must fill two hexadecimal digits: 10, 0, 255 becomes 0A00FF.
               // Without the padding it would shrink to A0FF, which is no six-digit colour.
               f.DrawTextColor = QColor(10, 0, 255);
               // Scrolling replaces the centred x chosen below. The text starts at the right edge,
               // and with w-t*w/10 its left end reaches x=0 after 10 seconds.
               f.DrawTextScrolling = true;
               f.DrawTextScrollSpeed = 100;
               f.DrawTextPosXSet = 2;
               f.DrawTextPosYSet = 1;
               f.DrawTextBox = true;
               f.DrawTextBoxColor = QColor(0, 0, 0);
               f.DrawTextBoxBorderW = 3;
           }}},
         Vf("drawtext=font=\"'Liberation Serif\\:style=Italic'\":fontsize=22:fontcolor=0x0A00FF@1:text=\"Hello World\":"
            "x=\"w-t*w/10\":y=20:shadowx=0:shadowy=0:shadowcolor=000000@1:box=1:boxcolor=000000@1:borderw=3"),
         "Draw Text"},
        {"file name, picture time, no box although a border is set",
         {{"Draw Text", [](FilterObject &f) {
               // Only the last part of the output path is drawn, so "/out/" must not show up in
               // the text.
               f.DrawTextsetText = 1;
               f.DrawTextPosXSet = 1;
               f.DrawTextPosYSet = 2;
               // The border width takes effect only together with DrawTextBox; on its own it must
               // leave no box option behind.
               f.DrawTextBoxBorderW = 4;
           }},
          {"Draw Text", [](FilterObject &f) {
               f.DrawTextFont = QStringLiteral("Impact");
               f.DrawTextsetText = 4;
               f.DrawTextPosXSet = 3;
               // Ignored, since position code 3 writes main_w-30. The y below is used, because its
               // code was left alone.
               f.DrawTextPosX = QStringLiteral("main_w - 10");
               f.DrawTextPosY = QStringLiteral("5");
           }}},
         Vf(font + QStringLiteral(":fontsize=22:fontcolor=0x000000@1:text=\"My Clip.mp4\":x=20:y=main_h/2:shadowx=0:"
                                  "shadowy=0:shadowcolor=000000@1,")
            + font + QStringLiteral(":fontsize=22:fontcolor=0x000000@1:text='%{pts}':x=main_w-30:y=5:shadowx=0:"
                                    "shadowy=0:shadowcolor=000000@1")),
         "Draw Text,Draw Text"},
        {"hh:mm:ss time and typed positions with blanks and commas",
         {{"Draw Text", [](FilterObject &f) {
               f.DrawTextsetText = 5;
               f.DrawTextPosX = QStringLiteral("main_w - 10");
               // The blanks are dropped, and the comma is escaped since a bare one would end the
               // filter and start the next in the chain.
               f.DrawTextPosY = QStringLiteral("max(0, main_h - th)");
           }}},
         Vf(font + QStringLiteral(":fontsize=22:fontcolor=0x000000@1:text=\"%{pts \\\\: hms}\":x=main_w-10:"
                                  "y=max(0\\,main_h-th):shadowx=0:shadowy=0:shadowcolor=000000@1")),
         "Draw Text"},
        {"a position that is no expression is refused",
         {{"Draw Text", [](FilterObject &f) { f.DrawTextPosY = QStringLiteral("main_h \"x\""); }}}, "", "", true},
        {"a position naming what drawtext does not know is refused",
         {{"Draw Text", [](FilterObject &f) { f.DrawTextPosX = QStringLiteral("1:fontfile=/etc/passwd"); }}}, "",
         "", true},
        {"a font size that is no number is refused",
         {{"Draw Text", [](FilterObject &f) { f.DrawTextSize = QStringLiteral("22:x=1"); }}}, "", "", true},
    });
}

// Calls the escaping on its own, without a chain. Each expected text is written with one extra
// level of C++ escaping: the row for "10:30" stands for two backslashes before the colon, and the
// one for "it's" for three before the apostrophe.
TEST_F(VideoChainSections, TypedTextIsEscapedForEveryParser)
{
    // This local type hides the Row() that Build calls, but only inside this test body.
    struct Row {
        const char *typed;
        const char *written;
    };
    const Row rows[] = {
        {"Plain words", "Plain words"},
        {"Monday, 3 March", "Monday\\, 3 March"},
        {"10:30", "10\\\\:30"},
        {"it's", "it\\\\\\'s"},
        {"100%", "100\\\\\\\\%"},
        {"[a];b", "\\[a\\]\\;b"},
        {"say \"hi\"", "say \"\"\"hi\"\"\""},
    };
    // A quotation mark becomes three, which Qt's command splitting reads as one literal mark
    // inside a quoted argument.
    for (const Row &r : rows)
        EXPECT_EQ(EscapeDrawTextText(QString::fromUtf8(r.typed)).toStdString(), std::string(r.written)) << r.typed;
}

// The lookup goes through two stages: first the list of installed families, then the fixed table,
// with Liberation Sans when neither fits. The two tables test the stages apart by passing the list
// explicitly, so the outcome does not depend on the machine's fonts.
TEST_F(VideoChainSections, FontTableGivesFontconfigFamilies)
{
    // Case does not matter ("arial" finds Arial), but the rest of the name has to match. A name
    // that carries a style in Windows fashion is split into family and fontconfig property, as in
    // "Times New Roman Italic" to "Liberation Serif:style=Italic".
    const std::pair<const char *, const char *> rows[] = {
        {"Arial", "Liberation Sans"},
        {"arial", "Liberation Sans"},
        // Without a list of installed families a name outside the table
        // maps to the default family, hostile names included.
        {"Impact", "Liberation Sans"},
        {"Segoe UI", "Liberation Sans"},
        {"", "Liberation Sans"},
        {"Evil':text=x", "Liberation Sans"},
        {"Sans-12:bold", "Liberation Sans"},
        {"Sans,Serif", "Liberation Sans"},
        {" Sans", "Liberation Sans"},
        {"Sans  Serif", "Liberation Sans"},
        {"Times New Roman", "Liberation Serif"},
        {"Times New Roman Italic", "Liberation Serif:style=Italic"},
        {"Segoeui UI", "DejaVu Sans"},
        {"Tahoma", "DejaVu Sans"},
        {"Showcard Gothic", "DejaVu Sans:style=Bold"},
        {"Verdana Italic", "DejaVu Sans:style=Oblique"},
    };
    // Without installed families every name maps through the table.
    for (const auto &[name, family] : rows)
        EXPECT_EQ(FontFamilyOf(QLatin1String(name), {}), QLatin1String(family)) << name;

    // An installed family is drawn as named, in the list's spelling; a name
    // that a filter option or a subtitle style would read never is.
    const QStringList installed = {"DejaVu Sans", "Arial", "Noto Sans CJK JP", "Evil:x=1", "Odd, Name"};
    // Arial now stays Arial, whereas the first table mapped it to Liberation Sans: being installed
    // beats the table. "Evil:x=1" and "Odd, Name" are in the list too and still fall back to the
    // default, because colon and comma have a meaning in font patterns.
    const std::pair<const char *, const char *> named[] = {
        {"DejaVu Sans", "DejaVu Sans"},
        {"dejavu sans", "DejaVu Sans"},
        {"Arial", "Arial"},
        {"Noto Sans CJK JP", "Noto Sans CJK JP"},
        {"Times New Roman", "Liberation Serif"},
        {"Evil:x=1", "Liberation Sans"},
        {"Odd, Name", "Liberation Sans"},
        {"Comic Sans MS", "Liberation Sans"},
    };
    for (const auto &[name, family] : named)
        EXPECT_EQ(FontFamilyOf(QLatin1String(name), installed), QString::fromUtf8(family)) << name;
    // Checks the form used inside drawtext: the colon before the property is escaped and the whole
    // value is put in single quotes, so it is not taken for the start of another drawtext option.
    EXPECT_EQ(DrawTextFontValue(QStringLiteral("Arial Narrow")), QStringLiteral("'DejaVu Sans\\:width=condensed'"));
}

// The families fontconfig really lists are used as named.
TEST_F(VideoChainSections, InstalledFamiliesComeFromFontconfig)
{
    const QStringList installed = InstalledFontFamilies();
    // The list comes from the machine running the test, so an empty one means there is nothing to
    // compare and the test is skipped, not failed.
    if (installed.isEmpty())
        GTEST_SKIP() << "fontconfig's fc-list is not installed or lists no font on this machine";
    for (const QString &family : installed) {
        // Colon and hyphen separate properties and size in a fontconfig pattern, so such names are
        // not drawn as named and the equality below would not hold for them.
        if (family.contains(u':') || family.contains(u'-'))
            continue;
        // The call without a list has to look families up in the installed ones by itself.
        EXPECT_EQ(FontFamilyOf(family), family);
    }
    if (installed.contains(QStringLiteral("DejaVu Sans")))
        EXPECT_EQ(FontFamilyOf(QStringLiteral("DejaVu Sans")), QStringLiteral("DejaVu Sans"));
}

// An overlay is a small labelled graph within -vf. Its labels carry the filter's place in the
// item's list, which keeps several overlays in one chain apart.
TEST_F(VideoChainSections, OverlayAndDelogo)
{
    // An audio filter writes nothing into the video chain but still counts as a place in the list.
    // Two of them in front of the overlay turn its label into i2.
    const Record filler{"Audio Tempo", keep};
    const Setter logo = [](FilterObject &f) {
        f.WatermarkFile = QStringLiteral("/Logos/Logo.png");
        f.WatermarkPosition = 4;
        // Transparency is turned into the opacity that multiplies the alpha channel: 30 gives
        // val*0.7, and the 100 used below gives val*0. An overlay that leaves it alone gets no lut
        // step.
        f.watermarkTransparency = 30;
    };
    // Kept without its double quotes because the cases place them differently: around the overlay
    // alone, with a following filter such as delogo outside them.
    const QString first = QStringLiteral("scale='iw*sar:ih'[i2];movie='/Logos/Logo.png' [wm];[wm]lut=a=val*0.7[wm];"
                                         "[i2][wm]overlay=x=main_w-overlay_w-10:y=main_h-overlay_h-10");
    Check({
        {"the example overlay", {filler, filler, {"Overlay", logo}}, Vf(u'"' + first + u'"'), "Overlay"},
        {"overlay before a chain", {filler, filler, {"Overlay", logo}, {"Delogo", keep}},
         Vf(u'"' + first + QStringLiteral("\",delogo=x=1:y=1:w=100:h=100")), "Overlay,Delogo"},
        {"two overlays join",
         {{"Overlay", [](FilterObject &f) { f.WatermarkFile = QStringLiteral("/a.png"); }}, filler, filler,
          {"Overlay", [](FilterObject &f) {
               // The path has a blank and a colon, both of which must be escaped in the movie
               // option. As the fourth filter this overlay has index 3: the first overlay's output
               // is named o3 and feeds it, and one pair of quotes surrounds both.
               f.WatermarkFile = QStringLiteral("/my logos/b:c.png");
               f.WatermarkPosition = 2;
               f.WatermarkRescale = true;
               // With the aspect ratio kept, only the width is used and the height is written as
               // -1, which tells scale to work it out.
               f.WatermarkKeepAspectRatio = true;
               f.WatermarkScaleX = QStringLiteral("64");
               // A looped picture never ends, so shortest=1 is added to stop the overlay with the
               // main video. The setpts step renumbers the frames, since each round of the loop
               // would otherwise start over in time.
               f.WatermarkLoop = true;
               f.watermarkTransparency = 100;
           }}},
         Vf(QStringLiteral("\"scale='iw*sar:ih'[i0];movie='/a.png' [wm];[i0][wm]overlay=x=10:y=10[o3];[o3]"
                           "scale='iw*sar:ih'[i3];movie='/my\\ logos/b\\:c.png':loop=0,setpts=N/FRAME_RATE/TB [wm];"
                           "[wm]scale=64:-1[wm];[wm]lut=a=val*0[wm];[i3][wm]overlay=shortest=1:"
                           "x=main_w/2-overlay_w/2-10:y=main_h/2-overlay_h/2-10\"")),
         "Overlay,Overlay"},
        {"rescale to both sizes, top right",
         {{"Overlay", [](FilterObject &f) {
               f.WatermarkFile = QStringLiteral("/a.png");
               f.WatermarkPosition = 1;
               f.WatermarkRescale = true;
               f.WatermarkScaleX = QStringLiteral("64");
               f.WatermarkScaleY = QStringLiteral("32");
           }}},
         Vf(QStringLiteral("\"scale='iw*sar:ih'[i0];movie='/a.png' [wm];[wm]scale=64:32[wm];[i0][wm]overlay="
                           "x=main_w-overlay_w-10:y=10\"")),
         "Overlay"},
        {"an overlay without a picture is refused", {{"Overlay", keep}}, "", "", true},
        {"delogo with show", {{"Delogo", [](FilterObject &f) { f.DelogoShow = true; }}},
         Vf("delogo=x=1:y=1:w=100:h=100:show=1"), "Delogo"},
    });
}

TEST_F(VideoChainSections, FadesTimestampsReversePadding)
{
    // Fades are given in seconds and written in frames: 2 seconds at 25 gives a length of 50. The
    // alpha value is only a switch, as 100 and 50 both add ":1". The setter captures by value
    // because it runs after this helper has returned.
    const auto fade = [](double in, double out, int alpha) {
        return Record{"Video Fade-In/Out", [=](FilterObject &f) {
                          f.FadeIn = in;
                          f.FadeOut = out;
                          f.FadeAlpha = alpha;
                      }};
    };
    // The menu text may carry a description in square brackets, which is cut off before writing.
    // Text that consists of nothing but a description is refused, while an empty value simply
    // writes no filter. The setter keeps the pointer, which holds because the callers pass string
    // literals.
    const auto pts = [](const char *value) {
        return Record{"Set PTS", [=](FilterObject &f) { f.SetPTSValue = QString::fromUtf8(value); }};
    };
    // Fades name their direction in the status, so one filter with both gives two names. Video
    // Reverse is on in a new filter and has to be switched off to write nothing, and it adds no
    // name.
    Check({
        {"fade in", {fade(2, 0, 0)}, Vf("fade=in:0:50"), "Fade In"},
        {"fade in with alpha", {fade(2, 0, 100), fade(2, 0, 50)}, Vf("fade=in:0:50:1,fade=in:0:50:1"),
         "Fade In,Fade In"},
        {"fade out over the whole source", {fade(0, 3, 0)}, Vf("fade=out:2175:75"), "Fade Out"},
        {"both fades", {fade(1, 3, 0)}, Vf("fade=in:0:25,fade=out:2175:75"), "Fade In,Fade Out"},
        {"no fade", {fade(0, 0, 0)}, "", ""},
        {"time lapse", {pts("0.25*PTS  [Time Lapse x4]")}, Vf("setpts=\"0.25*PTS\""), "Set PTS"},
        {"plain expression", {pts("PTS-STARTPTS")}, Vf("setpts=\"PTS-STARTPTS\""), "Set PTS"},
        {"blanks around", {pts("  N/(25*TB)  ")}, Vf("setpts=\"N/(25*TB)\""), "Set PTS"},
        {"only a description is refused", {pts("[x]")}, "", "", true},
        {"a second filter is refused", {pts("1,metadata=mode=print:file=x")}, "", "", true},
        {"commas of a function", {pts("if(gt(N,5), PTS, 2*PTS)")}, Vf("setpts=\"if(gt(N\\,5)\\,PTS\\,2*PTS)\""),
         "Set PTS"},
        {"empty", {pts("")}, "", ""},
        {"reverse off", {{"Video Reverse", [](FilterObject &f) { f.VideoReverse = false; }}}, "", ""},
        {"reverse behind a chain", {pts("PTS"), {"Video Reverse", keep}}, Vf("setpts=\"PTS\",reverse"), "Set PTS"},
        {"pad the start",
         {{"Pad Frames", [](FilterObject &f) { f.tPadStartFrames = 10; }},
          {"Pad Frames", [](FilterObject &f) {
               // The stop options appear only in the record that sets an end count. The kind codes
               // differ between the two ends: clone is 1 for the end but 2 for the start, where an
               // untouched code means add.
               f.tPadStartFrames = 10;
               f.tPadEndFrames = 25;
               f.tPadKindFramesEnd = 1;
           }},
          {"Pad Frames", [](FilterObject &f) { f.tPadKindFramesStart = 2; }}},
         Vf("tpad=start=10:start_mode=add,tpad=start=10:start_mode=add:stop=25:stop_mode=clone,"
            "tpad=start=0:start_mode=clone"),
         ""},
    });
}

TEST_F(VideoChainSections, FadeOutCountsFromTheTrimming)
{
    // A trim length replaces the play time, and a start without a length shortens it. Start 10
    // alone leaves 80 seconds, so (80 - 3) * 25 = 1925. A length of 20 gives (20 - 3) * 25 = 425,
    // with or without a start.
    for (const auto &[start, length, expected] :
         {std::tuple{"00:00:10.00", "", "fade=out:1925:75"}, std::tuple{"00:00:10.00", "00:00:20.00", "fade=out:425:75"},
          std::tuple{"", "00:00:20.00", "fade=out:425:75"}}) {
        BatchItems.clear();
        batchObject &item = Item();
        item.EncodeTrimmingStart = QLatin1String(start);
        item.EncodeTrimmingLength = QLatin1String(length);
        Add(item, {"Video Fade-In/Out", [](FilterObject &f) { f.FadeOut = 3; }});
        AssemblyContext ctx;
        EXPECT_EQ(Build(ctx), Vf(QLatin1String(expected))) << start << " " << length;
    }
    BatchItems.clear();
    batchObject &unknown = Item();
    // Without a play time the length counts as 0, so the start is worked out as (0 - 3) * 25 =
    // -75.
    unknown.PlayTime.clear();
    Add(unknown, {"Video Fade-In/Out", [](FilterObject &f) { f.FadeOut = 3; }});
    AssemblyContext ctx;
    EXPECT_EQ(Build(ctx), Vf("fade=out:-75:75"));
}

// The cutter writes no filter: it works through the two trim arguments of the context. Its end
// value is the number of seconds taken off the end, not a position, so start 5 and end 10 leave 90
// - 5 - 10 = 75 seconds.
TEST_F(VideoChainSections, TimeCutterSetsTheTrimArgumentsAndLeavesTheItemAlone)
{
    struct Row {
        const char *start;
        const char *end;
        // The -ss text expected after the build. It is empty for a start of 0, which shows that
        // the preset " -ss 99" is cleared and not kept.
        const char *ss;
        const char *t;
    };
    const Row rows[] = {
        {"5", "10", " -ss 5", " -t 75"},
        {"0", "10", "", " -t 80"},
        {"0", "0", "", " -t 12"}, // the duration is not reset
        {"2.5", "0", " -ss 2.5", " -t 12"},
    };
    for (const Row &r : rows) {
        BatchItems.clear();
        batchObject &item = Item();
        // Trim times that differ from the cutter's, so that a write to the item would show. They
        // take no part in the length either, which is counted from the play time.
        item.EncodeTrimmingStart = QStringLiteral("00:00:01.00");
        item.EncodeTrimmingLength = QStringLiteral("00:00:02.00");
        Add(item, {"Time Cutter", [&](FilterObject &f) {
                       f.CutTimerStart = QLatin1String(r.start);
                       f.CutTimerEnd = QLatin1String(r.end);
                   }});
        AssemblyContext ctx;
        // Values no row would produce, so that the checks below can tell replaced from untouched:
        // " -ss 99" must disappear, while " -t 12" stays whenever nothing is cut from the end.
        ctx.TrimStartArgument = QStringLiteral(" -ss 99");
        ctx.TrimDurationArgument = QStringLiteral(" -t 12");
        EXPECT_EQ(Build(ctx), QString()) << r.start;
        EXPECT_EQ(ctx.TrimStartArgument, QLatin1String(r.ss)) << r.start;
        EXPECT_EQ(ctx.TrimDurationArgument, QLatin1String(r.t)) << r.start;
        // The name is entered in the status even though the chain itself is empty.
        EXPECT_EQ(item.StatusFilterText, QStringLiteral("Time Cutter"));
        EXPECT_EQ(item.EncodeTrimmingStart, QStringLiteral("00:00:01.00"));
        EXPECT_EQ(item.EncodeTrimmingLength, QStringLiteral("00:00:02.00"));
        EXPECT_FALSE(ctx.Refused) << r.start;
    }
    // A start that is no number of seconds refuses the assembly.
    for (const char *start : {"5 -y /tmp/x", "00:00:05", "-5", ""}) {
        BatchItems.clear();
        Add(Item(), {"Time Cutter", [&](FilterObject &f) { f.CutTimerStart = QLatin1String(start); }});
        AssemblyContext ctx;
        Build(ctx);
        EXPECT_TRUE(ctx.Refused) << start;
    }
    // Cuts that leave nothing of the item (its 90 whole seconds) refuse it too.
    for (const auto &[start, end] : {std::pair{"0", "90"}, {"50", "40"}, {"30", "100"}}) {
        BatchItems.clear();
        Add(Item(), {"Time Cutter", [&](FilterObject &f) {
                         f.CutTimerStart = QLatin1String(start);
                         f.CutTimerEnd = QLatin1String(end);
                     }});
        AssemblyContext ctx;
        Build(ctx);
        // ASSERT and not EXPECT, since the next line reads through Refused and must not run when
        // it is empty.
        ASSERT_TRUE(ctx.Refused) << start << " " << end;
        EXPECT_EQ(ctx.Refused->text, QStringLiteral("The Time Cutter filter leaves nothing of this item."));
    }
    // A fade after the cutter counts from the cut length (75 s).
    BatchItems.clear();
    batchObject &item = Item();
    Add(item, {"Time Cutter", [](FilterObject &f) {
                   f.CutTimerStart = QStringLiteral("5");
                   f.CutTimerEnd = QStringLiteral("10");
               }});
    // Added behind the cutter so that it sees the shortened length: (75 - 3) * 25 = 1800, where
    // the uncut item gives 2175.
    Add(item, {"Video Fade-In/Out", [](FilterObject &f) { f.FadeOut = 3; }});
    AssemblyContext ctx;
    EXPECT_EQ(Build(ctx), Vf("fade=out:1800:75"));
}

TEST_F(VideoChainSections, FrameRateFilters)
{
    // All options except the rate are codes. Block size and search range are powers of two
    // starting at 4: block code 2 gives 16 and search code 7 gives 512. The motion options are
    // written only for mode 2 (mci), so the other modes can pass zeros for them.
    const auto mi = [](int mode, int mc, int me_mode, int me, int mb, int search, bool vsmbc, int scd, int threshold) {
        return Record{"Frame Rate Motion Interpolation", [=](FilterObject &f) {
                          f.minterpolateFPS = QStringLiteral("60");
                          f.minterpolatemimode = mode;
                          f.minterpolatemcmode = mc;
                          f.minterpolatememode = me_mode;
                          f.minterpolatememe = me;
                          f.minterpolatembsize = mb;
                          f.minterpolatesearchparam = search;
                          f.minterpolatevsmbc = vsmbc;
                          f.minterpolatescd = scd;
                          f.minterpolatescdthreshold = threshold;
                      }};
    };
    // A code outside its table drops the whole option, name included: mode 3 and scene code 2
    // leave only the rate and the threshold. That differs from stereo3d and v360, where the option
    // stays with an empty value.
    Check({
        {"framerate",
         {{"Frame Rate (by Interpolating)", [](FilterObject &f) {
               // The rate is text from a menu. Its leading number is read and written anew, so
               // "29.970 NTSC" in the next case becomes 29.97.
               f.FramerateFPS = QStringLiteral("50");
               f.FramerateInterpStart = 101;
               f.FramerateInterpEnd = 154;
               f.FramerateScene = 8;
           }}},
         Vf("framerate=fps=50:interp_start=101:interp_end=154:scene=8"), "Frame Rate (by Interpolating)"},
        {"framerate from text",
         {{"Frame Rate (by Interpolating)", [](FilterObject &f) { f.FramerateFPS = QStringLiteral("29.970 NTSC"); }}},
         Vf("framerate=fps=29.97:interp_start=15:interp_end=240:scene=7"), "Frame Rate (by Interpolating)"},
        // A rate never chosen (ffmpeg refuses a rate of 0) refuses the line.
        {"framerate as added", {{"Frame Rate (by Interpolating)", keep}}, "", "", true},
        {"motion interpolation as added", {{"Frame Rate Motion Interpolation", keep}}, "", "", true},
        {"framestep of none", {{"Framestep", [](FilterObject &f) { f.FramestepStep = QStringLiteral("0"); }}}, "", "",
         true},
        {"framestep behind a chain",
         {{"Video Reverse", keep}, {"Framestep", [](FilterObject &f) { f.FramestepStep = QStringLiteral("2"); }}},
         Vf("reverse,framestep=2"), "Framestep"},
        {"duplicate frames", {mi(0, 0, 0, 0, 0, 0, false, 0, 7)}, Vf("minterpolate=fps=60:mi_mode=dup:scd=none:scd_threshold=7"),
         ""},
        {"motion compensated",
         {mi(2, 0, 0, 0, 0, 0, false, 0, 10)},
         Vf("minterpolate=fps=60:mi_mode=mci:mc_mode=obmc:me_mode=bidir:me=esa:mb_size=4:search_param=4:scd=none:"
            "scd_threshold=10"),
         ""},
        {"motion options at their ends",
         {mi(2, 1, 1, 8, 2, 7, true, 1, 10)},
         Vf("minterpolate=fps=60:mi_mode=mci:mc_mode=aobmc:me_mode=bilat:me=umh:mb_size=16:search_param=512:vsbmc=1:"
            "scd=fdiff:scd_threshold=10"),
         ""},
        {"codes outside the tables", {mi(3, 1, 1, 1, 1, 1, true, 2, 4)}, Vf("minterpolate=fps=60:scd_threshold=4"), ""},
    });
}

// Options that still have their starting value are left out, so a new filter writes the input
// alone. Deshake works the other way and writes its options even when nothing was changed.
TEST_F(VideoChainSections, Stabilisation)
{
    // The chain names the transforms file by this placeholder and not by a real path, so the
    // expected texts append the constant instead of a file name.
    const QString input = QLatin1String(VidStabTransformsPlaceholder);
    Check({
        {"new record", {{"Video Stabilization", keep}}, Vf(QStringLiteral("vidstabtransform=input=") + input),
         "Video Stabilizer"},
        {"smoothing and zoom",
         {{"Video Stabilization", [](FilterObject &f) {
               f.VidStabSmoothing = 30;
               // Zoom is stored around 100 and written as the difference: 105 gives 5, and the 90
               // below gives -10. The zoom speed is divided by 100, so 50 gives 0.5.
               f.VidStabZoom = 105;
               f.VidStabZoomspeed = 50;
           }}},
         Vf(QStringLiteral("vidstabtransform=smoothing=30:zoom=5:zoomspeed=0.5:input=") + input), "Video Stabilizer"},
        {"every option away from its default",
         {{"Video Stabilization", [](FilterObject &f) {
               // Zero still has to be written here, because the starting value that may be left
               // out is a different one.
               f.VidStabMaxshift = 0;
               f.VidStabMaxangle = 3;
               f.VidStabOptalgo = 1;
               f.VidStabCrop = 1;
               f.VidStabZoom = 90;
               f.VidStabOptZoom = 2;
               f.VidStabInterpol = 0;
               f.VidStabInvert = true;
               f.VidStabRelative = true;
               f.VidStabVirtualTripod = true;
           }}},
         Vf(QStringLiteral("vidstabtransform=maxshift=0:maxangle=3:optalgo=avg:crop=black:zoom=-10:optzoom=2:interpol=0:"
                           "invert=1:relative=1:tripod=1:input=")
            + input),
         "Video Stabilizer"},
        {"codes that write nothing", {{"Video Stabilization", [](FilterObject &f) { f.VidStabOptalgo = 2; }}},
         Vf(QStringLiteral("vidstabtransform=input=") + input), "Video Stabilizer"},
        {"deshake", {{"Deshake", keep}},
         Vf("deshake=x=-1:y=-1:w=-1:h=-1:edge=3:blocksize=8:contrast=125:search=0"), "Deshake"},
    });
    EXPECT_EQ(VidStabTransformsInput(QStringLiteral("/tmp/My Files/it's.trf")),
              QStringLiteral("\"'/tmp/My\\ Files/it\\'\\''s.trf'\""));
}

// One ImageFX record can write a whole run of filters. The eq filter is there even when nothing
// was changed, with the colour space conversion in front of it and the other effects behind. None
// of the cases adds a name to the status.
TEST_F(VideoChainSections, ImageFX)
{
    const auto fx = [](Setter s) { return Record{"ImageFX", s}; };
    // Input code 5 is bt709 and output code 8 is bt2020. The conversion needs both sides; the case
    // with only the input set must not write any of it.
    const QString bt = QStringLiteral("scale=sws_flags=bilinear:sws_dither=none,colorspace=iall=bt709:all=bt2020,");
    Check({
        {"new record", {fx(keep)}, Vf("eq=contrast=1"), ""},
        {"behind another filter", {{"Video Reverse", keep}, fx(keep)}, Vf("reverse,eq=contrast=1"), ""},
        {"colour space with both sides", {fx([](FilterObject &f) {
                                              f.ImageFXColorSpaceIn = 5;
                                              f.ImageFXColorSpaceOut = 8;
                                          })},
         Vf(bt + QStringLiteral("eq=contrast=1")), ""},
        {"colour space with one side", {fx([](FilterObject &f) { f.ImageFXColorSpaceIn = 5; })}, Vf("eq=contrast=1"), ""},
        {"disable in any case", {fx([](FilterObject &f) { f.ImageFXColorLUT = QStringLiteral("DISABLE"); })},
         Vf("eq=contrast=1"), ""},
        {"eq options", {fx([](FilterObject &f) {
                            // 100 is neutral and the values are divided by it: 150 gives 1.5 and
                            // 80 gives 0.8. Apart from contrast, an eq option is written only when
                            // it was changed.
                            f.ImageFXContrast = 150;
                            f.ImageFXSaturation = 150;
                            f.ImageFXGamma = 80;
                        })},
         Vf("eq=contrast=1.5:saturation=1.5:gamma=0.8"), ""},
        {"every effect", {fx([](FilterObject &f) {
                              // Each effect has a scale of its own: 200 gives an unsharp amount of
                              // 0.5, while a vibrance of 250 gives 0.5. The expected text also
                              // fixes the order of the filters, which matters because each works
                              // on the result of the one before.
                              f.ImageFXUnsharp = 200;
                              f.ImageFXNoise = 12;
                              f.ImageFXBrightness = 150;
                              f.ImageFXVibrance = 250;
                              f.ImageFXTemperatur = 7000;
                              f.ImageFXVignette = 50;
                              f.ImageFXShadows = 50;
                              // The distance from 100 is divided by 200: 80 gives 0.1 for the
                              // black point, and a white value of 120 gives 1 - 0.1 = 0.9.
                              f.ImageFXBlack = 80;
                              f.ImageFXWhite = 120;
                              // Here the distance from 100 is divided by 100, so 120 gives 0.2. It
                              // goes to the shadows, midtones and highlights of red, and the two
                              // untouched colours are written as 0.
                              f.ImageFXColorLevelR = 120;
                          })},
         Vf("eq=contrast=1,unsharp=la=0.5,noise=c0s=12:allf=t,exposure=1.5,vibrance=0.5,"
            "colortemperature=temperature=6000,vignette=PI/10,"
            "curves=master=\"0/0 0.35/0.25 0.5/0.5 0.610/0.610 0.73/0.73 0.868/0.868 1/1\","
            "colorlevels=rimin=0.1:gimin=0.1:bimin=0.1,colorlevels=rimax=0.9:gimax=0.9:bimax=0.9,"
            "colorbalance=rs=0.2:gs=0:bs=0:rm=0.2:gm=0:bm=0:rh=0.2:gh=0:bh=0"),
         ""},
        {"the other directions", {fx([](FilterObject &f) {
                                      // On the other side of 100 the effects change form: the
                                      // vignette runs backward, the shadow curve bends the
                                      // opposite way, and black and white move the output limits
                                      // (romin, romax) and not the input limits. Flicker puts a
                                      // random part into the angle, which needs eval=frame to be
                                      // worked out for each frame.
                                      f.ImageFXVignette = 150;
                                      f.ImageFXVignetteFlicker = true;
                                      f.ImageFXShadows = 150;
                                      f.ImageFXBlack = 120;
                                      f.ImageFXWhite = 80;
                                  })},
         Vf("eq=contrast=1,vignette='PI/10+random(1)*PI/50':eval=frame:mode=backward,"
            "curves=master=\"0/0 0.25/0.35 0.5/0.5 0.73/0.73 0.868/0.868 1/1\","
            "colorlevels=romin=0.1:gomin=0.1:bomin=0.1,colorlevels=romax=0.9:gomax=0.9:bomax=0.9"),
         ""},
        {"flicker without vignette", {fx([](FilterObject &f) { f.ImageFXVignetteFlicker = true; })},
         Vf("eq=contrast=1"), ""},
        {"two records", {fx(keep), fx(keep)}, Vf("eq=contrast=1,eq=contrast=1"), ""},
    });
}

TEST_F(VideoChainSections, ImageFXLutAndRotation)
{
    batchObject &item = Item();
    Add(item, {"ImageFX", [](FilterObject &f) {
                   // Only the name of the table is stored; ImageFXLutPath turns it into the file,
                   // and the expected text uses the same function so that it holds wherever the
                   // tables are kept.
                   f.ImageFXColorLUT = QStringLiteral("Warm");
                   // 100 means no rotation and ten units make a degree: 150 gives 5 degrees, and
                   // the 50 further down gives -5.
                   f.ImageFXRotate = 150;
               }});
    AssemblyContext ctx;
    const QString chain = Build(ctx);
    const QString lut = QStringLiteral(" -vf lut3d=file='\"") + EscapeFilterPath(ImageFXLutPath(QStringLiteral("Warm")))
                        + QStringLiteral("\"',eq=contrast=1,rotate=5*PI/180:ow=iw*");
    ASSERT_TRUE(chain.startsWith(lut)) << chain.toStdString();
    // The two crop factors are long decimal numbers, so they are cut out and compared as numbers
    // instead of fixing their last digits as text.
    const QString factors = chain.mid(lut.size());
    const double fw = Val(factors);
    // The 6 skips "oh=ih*" itself, so that the text begins with the number Val has to read.
    const double fh = Val(factors.mid(factors.indexOf(QStringLiteral("oh=ih*")) + 6));
    EXPECT_NEAR(fw, 0.849, 0.001);
    // Width and height shrink by the same factor, which keeps the aspect ratio, so the final scale
    // to the source size does not distort the picture.
    EXPECT_NEAR(fh, fw, 1e-6);
    EXPECT_TRUE(chain.endsWith(QStringLiteral(",scale=1920:1080")));

    item.VideoResolution = QStringLiteral("1080x1920");
    // Changes the filter already on the item. The lut3d part must be gone from the next chain,
    // which is why that one starts directly with eq.
    item.EncodeFilterObjects.first()->ImageFXColorLUT = QStringLiteral("Disable");
    item.EncodeFilterObjects.first()->ImageFXRotate = 50;
    AssemblyContext portrait;
    const QString turned = Build(portrait);
    EXPECT_TRUE(turned.startsWith(QStringLiteral(" -vf eq=contrast=1,rotate=-5*PI/180:ow=iw*0.8"))) << turned.toStdString();
    EXPECT_TRUE(turned.endsWith(QStringLiteral(",scale=1080:1920")));

    // Without a source size there is no rotation.
    item.VideoResolution.clear();
    AssemblyContext unknown;
    EXPECT_EQ(Build(unknown), Vf("eq=contrast=1"));
}

// Angles of 0 are left out, as are switches that are off; the projections, interpolation, stereo
// layouts and rotation order are written even for a new filter.
TEST_F(VideoChainSections, Projection360)
{
    const auto v360 = [](Setter s) { return Record{"Convert 360 Video", s}; };
    Check({
        {"new record", {v360(keep)}, Vf("v360=input=equirect:output=equirect:interp=line:in_stereo=2d:out_stereo=2d:rorder=ypr"),
         ""},
        {"dual fisheye, yaw 90", {v360([](FilterObject &f) {
                                      f.v360Input = 9;
                                      f.v360Yaw = 90;
                                  })},
         Vf("v360=input=dfisheye:output=equirect:interp=line:in_stereo=2d:out_stereo=2d:yaw=90:rorder=ypr"), ""},
        {"angles above 180 turn the other way", {v360([](FilterObject &f) {
                                                    // Angles are entered from 0 to 360 but written from
                                                    // -180 to 180: 270 becomes 270 - 360 = -90 and 181
                                                    // becomes -179. Exactly 180 stays as it is, which
                                                    // marks the limit.
                                                    f.v360Yaw = 270;
                                                    f.v360Pitch = 181;
                                                    f.v360Roll = 180;
                                                    f.v360RoOrder = 5;
                                                })},
         Vf("v360=input=equirect:output=equirect:interp=line:in_stereo=2d:out_stereo=2d:yaw=-90:pitch=-179:roll=180:"
            "rorder=pry"),
         ""},
        {"menu rows of the interpolation", {v360([](FilterObject &f) {
                                               // Codes 2 and 8 give line and mitchell, and an
                                               // untouched code gives line as well. The second
                                               // record checks that one filter's settings do not
                                               // spill into the next.
                                               f.v360Interp = 2;
                                               f.v360Output = 25;
                                               f.v360Outstereo = 2;
                                           }),
                                           v360([](FilterObject &f) {
                                               f.v360Interp = 8;
                                               f.v360Instereo = 1;
                                           })},
         Vf("v360=input=equirect:output=octahedron:interp=line:in_stereo=2d:out_stereo=tb:rorder=ypr,"
            "v360=input=equirect:output=equirect:interp=mitchell:in_stereo=sbs:out_stereo=2d:rorder=ypr"),
         ""},
        {"every switch and codes without a row", {v360([](FilterObject &f) {
                                                     // Neither input 26 nor interpolation 9 has a name.
                                                     // The options are written with an empty value,
                                                     // "input=" and "interp=", and the build is not
                                                     // refused.
                                                     f.v360Input = 26;
                                                     f.v360Interp = 9;
                                                     f.v360FlipH = f.v360FlipV = f.v360FlipD = true;
                                                     f.v360Intrans = f.v360Outtrans = f.v360Alphamask = true;
                                                 })},
         Vf("v360=input=:output=equirect:interp=:in_stereo=2d:out_stereo=2d:rorder=ypr:h_flip=1:v_flip=1:d_flip=1:"
            "in_trans=1:out_trans=1:alpha_mask=1"),
         ""},
    });
}

// Building the chain writes to the item's status and to the context, so a repeat could double
// names or take text out twice. The test reuses one context on purpose and picks filters that have
// such side effects.
TEST_F(VideoChainSections, ASecondCallGivesTheSameLineAndEffects)
{
    batchObject &item = Item();
    for (const char *type : {"Draw Text", "Overlay", "Time Cutter", "Video Fade-In/Out", "Background Blur", "ImageFX"})
        Add(item, {type, [](FilterObject &f) {
                       // The same setter serves all six types, since the fields belong to the
                       // common FilterObject. The overlay needs the file because it would be
                       // refused without one, and the fade needs a length to write anything.
                       f.WatermarkFile = QStringLiteral("/a.png");
                       f.FadeOut = 2;
                   }});
    AssemblyContext ctx;
    // Gives Background Blur an aspect argument to take out. The second build meets a filter string
    // from which it is already gone and must leave the rest unchanged.
    ctx.VideoAspectArgument = QStringLiteral(" -aspect 16:9");
    ctx.VideoFilterString = QStringLiteral(" -c:v libx264 -aspect 16:9");
    const QString first = Build(ctx);
    const QString status = item.StatusFilterText;
    // A copy, because the second build writes into ctx itself and a reference would compare the
    // context with itself.
    const AssemblyContext after = ctx;
    EXPECT_EQ(Build(ctx), first);
    EXPECT_EQ(item.StatusFilterText, status);
    EXPECT_EQ(ctx.VideoFilterString, after.VideoFilterString);
    EXPECT_EQ(ctx.TrimStartArgument, after.TrimStartArgument);
    EXPECT_EQ(ctx.TrimDurationArgument, after.TrimDurationArgument);
    EXPECT_EQ(ctx.FilterExtraInput, after.FilterExtraInput);
}

} // namespace

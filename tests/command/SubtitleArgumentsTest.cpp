// The subtitle arguments: the soft streams' codec, metadata, disposition and
// tag per container, the burned-in text filter with its style, the overlay
// graph of picture subtitles and the DVD palette, as text tables; then the
// real ffmpeg on generated clips with the lines the builders make.
#include "ArgumentsTestSupport.h"

#include "command/ArgumentBuilders.h"
#include "command/SubtitleBurnArguments.h"
#include "command/SubtitleStreamPlan.h"
#include "command/filters/FontTable.h"
#include "import/AddMatchedSubtitleRecord.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesRows.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Makes the missing folders first, because QFile does not create them. The result is true when the
// file opened and the write took the full length, so a test can stop before ffmpeg meets a missing
// or short file.
bool WriteText(const QString &path, const QByteArray &text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text) == text.size();
}

// The cue starts at 0 and lasts 1.9 seconds, so it covers the first frame, which the burn test
// compares, and the one-second cuts of the soft tests.
const QByteArray kSrt = "1\n00:00:00,000 --> 00:00:01,900\nHELLO WORLD\n\n";
// The values of a Style or Dialogue line are read in the order of the Format line above it, so a
// field added to one has to be added to the other at the same place.
const QByteArray kAss = "[Script Info]\nScriptType: v4.00+\nPlayResX: 320\nPlayResY: 240\n\n[V4+ Styles]\n"
                        "Format: Name, Fontname, Fontsize, PrimaryColour, SecondaryColour, OutlineColour, BackColour, "
                        "Bold, Italic, Underline, StrikeOut, ScaleX, ScaleY, Spacing, Angle, BorderStyle, Outline, "
                        "Shadow, Alignment, MarginL, MarginR, MarginV, Encoding\n"
                        "Style: Default,DejaVu Sans,40,&H00FFFFFF,&H00FFFFFF,&H00000000,&H00000000,0,0,0,0,100,100,"
                        "0,0,1,2,0,2,10,10,10,1\n\n[Events]\n"
                        "Format: Layer, Start, End, Style, Name, MarginL, MarginR, MarginV, Effect, Text\n"
                        "Dialogue: 0,0:00:00.00,0:00:01.90,Default,,0,0,0,,HELLO WORLD\n";

// Subtitles() returns the output arguments, but it leaves extra inputs, source input options, the
// burn filter, the overlay and notices in ctx. A test that goes on to another case therefore
// assigns a fresh AssemblyContext first, or it would read what the case before left there.
class SubtitleArguments : public ArgumentsTest
{
protected:
    // The three subtitle lines are text, text and picture, at 0:2, 0:3 and 0:4. Soft records name
    // them from 1 (StreamCopy 3 is 0:4) and burned-in records from 0 (StreamHardBurnStreamID 2 is
    // 0:4), so the same number means different lines in the two kinds of record.
    batchObject &Item(const QString &container)
    {
        batchObject &item = NewItem();
        item.sourcePath = QStringLiteral("/media/film.mkv");
        item.EncodeContainer = container;
        item.VideoStreams = QStringLiteral("Stream #0:0(und): Video: h264 (High), yuv420p, 320x240, 25 fps");
        item.SubtitlesStreams = QStringLiteral("Stream #0:2(eng): Subtitle: subrip\r\n"
                                               "Stream #0:3(ger): Subtitle: ass\r\n"
                                               "Stream #0:4[0x1200](fre): Subtitle: hdmv_pgs_subtitle\r\n");
        AddVideo(item, QStringLiteral("PassThru"));
        return item;
    }
    // An empty path is allowed and gives a record that adds neither an input nor a stream.
    static SubtitleObject &SoftFile(batchObject &item, const QString &file)
    {
        SubtitleObject &s = AddSubtitle(item, QStringLiteral("Soft"));
        s.SoftUseExternalFile = true;
        s.ExternalSoftSubtitleFile = file;
        return s;
    }
    // streamCopy counts from 1. 0 names no stream, and a number past the last line, such as 9,
    // adds nothing either.
    static SubtitleObject &SoftStream(batchObject &item, int streamCopy)
    {
        SubtitleObject &s = AddSubtitle(item, QStringLiteral("soft"));
        s.StreamCopy = streamCopy;
        return s;
    }
    QString Subtitles() { return BuildSubtitleArguments(AtRow(ctx, Row())); }
    QString Maps() { return BuildStreamMapArguments(AtRow(ctx, Row())); }

    AssemblyContext ctx;
};

} // namespace

TEST_F(SubtitleArguments, StyleOverrideTable)
{
    // The colour is written blue first: (0x0A, 0x0B, 0x0C) becomes 0C0B0A, with two leading zeros
    // unless the subtitle was extracted. The transparency goes in front of BackColour in hex, 150
    // as 96 and 255 as FF, and is left out together with BorderStyle when no background is wanted.
    // Alignment 4 is written as 5 and 9 as 11, while 0 and 10 write none.
    struct Case {
        const char *font;
        const char *size;
        QColor colour;
        bool background;
        int transparency;
        int alignment;
        bool extracted;
        const char *expected;
    };
    const Case cases[] = {
        {"", "20", QColor(255, 255, 255), false, 150, 0, false,
         ":force_style=\"'FontName=Liberation Sans,Fontsize=20,PrimaryColour=&H00FFFFFF'\""},
        {"", "20", QColor(255, 255, 255), false, 150, 0, true,
         ":force_style=\"'FontName=Liberation Sans,Fontsize=20,PrimaryColour=&HFFFFFF'\""},
        {"Verdana", "24", QColor(255, 255, 0), true, 150, 2, false,
         ":force_style=\"'FontName=DejaVu Sans,Fontsize=24,PrimaryColour=&H0000FFFF,BorderStyle=4,"
         "BackColour=&H96000000,Alignment=2'\""},
        {"Verdana", "24", QColor(255, 255, 0), true, 150, 2, true,
         ":force_style=\"'FontName=DejaVu Sans,Fontsize=24,PrimaryColour=&H00FFFF,BorderStyle=4,"
         "BackColour=&H96000000,Alignment=2'\""},
        {"Arial", "", QColor(0x0A, 0x0B, 0x0C), true, 0, 4, false,
         ":force_style=\"'FontName=Liberation Sans,Fontsize=20,PrimaryColour=&H000C0B0A,BorderStyle=4,"
         "BackColour=&H0000000,Alignment=5'\""},
        {"Arial", "", QColor(0, 0, 0), true, 255, 9, true,
         ":force_style=\"'FontName=Liberation Sans,Fontsize=16,PrimaryColour=&HFFFFFF,BorderStyle=4,"
         "BackColour=&HFF000000,Alignment=11'\""},
        // A typed size that is no number and a font outside the table.
        {"Evil,Bold=1", "2,Outline=9", QColor(255, 255, 255), false, 150, 10, false,
         ":force_style=\"'FontName=Liberation Sans,Fontsize=20,PrimaryColour=&H00FFFFFF'\""},
    };
    for (const Case &c : cases) {
        // A new record for each row, because the call writes its fallbacks into the record and
        // they would reach the next row.
        SubtitleObject record;
        record.HardburnForceStyle = true;
        record.HardburnForceFont = QLatin1String(c.font);
        record.HardburnForceSize = QLatin1String(c.size);
        record.HardburnForceColor = c.colour;
        record.HardburningForceBackground = c.background;
        record.HardburnForceTransparency = c.transparency;
        record.HardburnForceAlignment = c.alignment;
        EXPECT_EQ(SubtitleStyleOverride(record, c.extracted).toStdString(), c.expected);
    }
    // An installed family is burned in as named, not as its metric twin.
    if (InstalledFontFamilies().contains(QStringLiteral("DejaVu Serif"))) {
        // Checked where the family is installed, since elsewhere the name may be swapped. The
        // start of the text is enough here, as the table covers the rest.
        SubtitleObject serif;
        serif.HardburnForceStyle = true;
        serif.HardburnForceFont = QStringLiteral("DejaVu Serif");
        serif.HardburnForceSize = QStringLiteral("20");
        EXPECT_TRUE(SubtitleStyleOverride(serif, false).startsWith(":force_style=\"'FontName=DejaVu Serif,"))
            << SubtitleStyleOverride(serif, false).toStdString();
    }
    // The fallbacks stay in the record; without the style nothing changes.
    SubtitleObject record;
    record.HardburnForceStyle = true;
    // An empty size falls back to 16 for an extracted subtitle and to 20 otherwise, and black in
    // an extracted one is turned into white. The table shows the resulting text; here the same
    // values are read back from the record.
    record.HardburnForceSize.clear();
    record.HardburnForceColor = QColor(0, 0, 0);
    SubtitleStyleOverride(record, true);
    // The record keeps "Arial" although the filter names Liberation Sans for it: the swap is made
    // in the text alone.
    EXPECT_EQ(record.HardburnForceFont, "Arial");
    EXPECT_EQ(record.HardburnForceSize, "16");
    EXPECT_EQ(record.HardburnForceColor, QColor(255, 255, 255));
    SubtitleObject plain;
    // The size is emptied to show that a record without the forced style is left as it was, with
    // no fallback written.
    plain.HardburnForceSize.clear();
    EXPECT_EQ(SubtitleStyleOverride(plain, false), "");
    EXPECT_EQ(plain.HardburnForceSize, "");
}

TEST_F(SubtitleArguments, CodecTables)
{
    // The extension is matched without regard to case, and the container decides the rest: the
    // picture formats .sub and .idx are dvd_subtitle in MKV, MP4 and VOB but are refused in MOV
    // and WEBM. A name without an extension counts as srt, and AVI and VOB take a text file as
    // copy.
    struct External {
        const char *file;
        const char *container;
        const char *codec; // "" refused
    };
    const External external[] = {
        {"Film.SUB", "MKV", "dvd_subtitle"}, {"Film.idx", "MP4", "dvd_subtitle"}, {"Film.sub", "VOB", "dvd_subtitle"},
        {"Film.sub", "MOV", ""},             {"Film.sub", "WEBM", ""},            {"Film", "MKV", "srt"},
        {"Film.ass.srt", "MKV", "ass"},      {"Film.ass", "MP4", "mov_text"},     {"a.srt", "MOV", "mov_text"},
        {"a.srt", "WEBM", "webvtt"},         {"a.srt", "AVI", "copy"},            {"a.srt", "VOB", "copy"},
    };
    for (const External &c : external) {
        QString refusal;
        EXPECT_EQ(ChooseExternalSubtitleCodec(QLatin1String(c.file), QLatin1String(c.container), &refusal)
                      .toStdString(),
                  c.codec)
            << c.file << " " << c.container;
        // The reason and the codec exclude each other: an empty codec must come with a refusal
        // text, and a codec must come without one.
        EXPECT_EQ(refusal.isEmpty(), *c.codec != 0);
    }
    // The codec follows from the container and the kind named in the probe line. DVD and DVB
    // pictures are turned into the form the container holds, dvb_subtitle into dvd_subtitle for
    // MKV and the reverse for MPEG TS, while PGS is copied into MKV but becomes dvd_subtitle in
    // MP4. An empty line in AVI still gives copy.
    struct Embedded {
        const char *container;
        const char *line;
        const char *codec;
    };
    const Embedded embedded[] = {
        {"MKV", "Subtitle: subrip", "srt"},          {"MKV", "Subtitle: dvd_subtitle", "dvd_subtitle"},
        {"MKV", "Subtitle: dvb_subtitle", "dvd_subtitle"}, {"MKV", "Subtitle: hdmv_pgs_subtitle", "copy"},
        {"MOV", "Subtitle: subrip", "mov_text"},     {"MP4", "Subtitle: hdmv_pgs_subtitle", "dvd_subtitle"},
        {"WEBM", "Subtitle: subrip", "webvtt"},      {"MPEG TS", "Subtitle: subrip", "copy"},
        {"MPEG TS", "Subtitle: dvd_subtitle", "dvb_subtitle"}, {"MPEG TS", "Subtitle: hdmv_pgs_subtitle", "dvd_subtitle"},
        {"AVI", "", "copy"},
    };
    for (const Embedded &c : embedded)
        EXPECT_EQ(ChooseEmbeddedSubtitleCodec(QLatin1String(c.container), QLatin1String(c.line), false).toStdString(),
                  c.codec)
            << c.container << " " << c.line;
}

TEST_F(SubtitleArguments, SoftStreamArgumentsAndStatus)
{
    // The texts are compared whole, so the order of the pieces is fixed too: a file's tag comes
    // after its metadata and disposition, a source stream's tag before them.
    struct Case {
        const char *container;
        std::function<void(SubtitleArguments &, batchObject &)> setup;
        const char *arguments;
        const char *maps;
        const char *status;
    };
    // The first subtitle stream is written as -c:s and later ones as -c:s:1 and so on, while
    // metadata, tag and disposition carry a number from the first stream on. A lone record gets no
    // -disposition. With several records, a stream that is neither default nor forced is cleared
    // with 0.
    const Case cases[] = {
        {"MKV", [](SubtitleArguments &, batchObject &i) { SoftFile(i, "/s/a.srt"); }, " -c:s srt", " -map 0:0 -map 1:0",
         "Soft Subtitles a.srt"},
        {"MOV",
         [](SubtitleArguments &, batchObject &i) { SoftFile(i, "/s/a.srt").StreamLangauge = "English [eng]"; },
         " -c:s mov_text -metadata:s:s:0 language=eng -tag:s:0 tx3g", " -map 0:0 -map 1:0", "Soft Subtitles a.srt"},
        {"MOV",
         [](SubtitleArguments &, batchObject &i) { SoftStream(i, 1).StreamLangauge = "English [eng]"; },
         " -map_metadata 0 -c:s mov_text -tag:s:0 tx3g -metadata:s:s:0 language=eng", " -map 0:0 -map 0:2",
         "Copy Subtitles"},
        // Two files: default and cleared disposition, one argument per title.
        {"MKV",
         [](SubtitleArguments &, batchObject &i) {
             SoftFile(i, "/s/a.srt").setasdefault = true;
             // Each quote inside the title is written as three, so the line splitter gives back
             // one literal quote and " -y" stays part of the title instead of becoming an option.
             SoftFile(i, "/s/b.ass").StreamName = "Say \"hi\" -y";
         },
         " -c:s srt -disposition:s:0 default -c:s:1 ass -metadata:s:s:1 title=\"Say \"\"\"hi\"\"\" -y\""
         " -disposition:s:1 0",
         " -map 0:0 -map 1:0 -map 2:0", "Soft Subtitles a.srtSoft Subtitles b.ass"},
        // A record without a file, an image file refused in MOV and a record
        // naming no stream take no number and no input: the next streams are
        // numbered as if they were not there.
        {"MOV",
         [](SubtitleArguments &, batchObject &i) {
             SoftFile(i, "");
             SoftFile(i, "/s/film.sub");
             SoftStream(i, 0);
             SoftStream(i, 9);
             // The four records before it leave no trace, so this file is input 1 and subtitle 0.
             // The source stream after it is the second line, 0:3, and becomes subtitle 1.
             SoftFile(i, "/s/a.srt");
             SoftStream(i, 2).setasforced = true;
         },
         " -c:s mov_text -disposition:s:0 0 -tag:s:0 tx3g -map_metadata 0 -c:s:1 mov_text -tag:s:1 tx3g"
         " -disposition:s:1 forced",
         " -map 0:0 -map 1:0 -map 0:3", "Soft Subtitles a.srtCopy Subtitles"},
        // A file then a source stream: the stream is the second one.
        {"MKV",
         [](SubtitleArguments &, batchObject &i) {
             SoftFile(i, "/s/a.srt");
             // The third line is the PGS stream at 0:4, and MKV takes it as copy. Its output
             // number is 1 because the file before it is 0; its place in the source plays no part.
             SoftStream(i, 3);
         },
         " -c:s srt -disposition:s:0 0 -map_metadata 0 -c:s:1 copy -disposition:s:1 0", " -map 0:0 -map 1:0 -map 0:4",
         "Soft Subtitles a.srtCopy Subtitles"},
    };
    for (const Case &c : cases) {
        BatchItems.clear();
        ctx = AssemblyContext();
        batchObject &item = Item(QLatin1String(c.container));
        c.setup(*this, item);
        // Maps() runs first, in the order SubtitleLine() uses for the real lines, and both work on
        // the ctx made new for this case.
        const QString maps = Maps();
        EXPECT_EQ(Subtitles().toStdString(), c.arguments);
        EXPECT_EQ(maps.toStdString(), c.maps);
        // The status texts of several records are joined with nothing between them.
        EXPECT_EQ(item.StatusSubtitlesText.toStdString(), c.status);
        EXPECT_FALSE(item.EncodeNeedsFONTCONFIGPATH);
    }
}

TEST_F(SubtitleArguments, SoftFileInputOptionsStayOneArgumentEach)
{
    batchObject &item = Item(QStringLiteral("MKV"));
    SubtitleObject &s = SoftFile(item, QStringLiteral("/s/it's, [one].srt"));
    s.ExternalSubtitleCharEncoding = QStringLiteral("ISO-8859-1");
    // The offset is free text. It must come out as the one value behind -itsoffset, or its "-y
    // /tmp/x.mp4" would reach ffmpeg as an option and a second output.
    s.SubtitleOffset = QStringLiteral("-2.5 -y /tmp/x.mp4");
    s.ForcedSubsOnly = true;
    Subtitles();
    // -forced_subs_only belongs to the source and goes before its -i. The encoding and the offset
    // belong to the subtitle file and go before that file's -i, because ffmpeg applies input
    // options to the next input.
    EXPECT_EQ(ctx.InputOptionsString, " -forced_subs_only 1");
    EXPECT_EQ(SplitCommandLine(ctx.ExtraInputArgs),
              QStringList({"-sub_charenc", "ISO-8859-1", "-itsoffset", "-2.5 -y /tmp/x.mp4", "-i",
                           "/s/it's, [one].srt"}));
    // A preview carries no soft stream, only the input option.
    BatchItems.clear();
    ctx = AssemblyContext();
    batchObject &preview = Item(QStringLiteral("MKV"));
    preview.isPreview = true;
    SoftFile(preview, QStringLiteral("/s/a.srt")).ForcedSubsOnly = true;
    EXPECT_EQ(Maps(), " -map 0:0");
    EXPECT_EQ(Subtitles(), "");
    EXPECT_EQ(ctx.ExtraInputArgs, "");
    EXPECT_EQ(ctx.InputOptionsString, " -forced_subs_only 1");
}

TEST_F(SubtitleArguments, BurnedInTextAndNotices)
{
    batchObject &item = Item(QStringLiteral("MP4"));
    SubtitleObject &hard = AddSubtitle(item, QStringLiteral("Hard"));
    hard.HardburningUseExternalFile = true;
    hard.ExternalHardburningSubtitleFile = QStringLiteral("/My Subs/film.srt");
    hard.CharsetEncoding = QStringLiteral("CP1252");
    EXPECT_EQ(Subtitles(), "");
    // The path is quoted, its blank is escaped and the encoding is put in lower case. The filter
    // is left in ctx and not returned, since it has to be joined with the other video filters;
    // that is why Subtitles() gives an empty text above.
    EXPECT_EQ(ctx.SubtitleBurnFilter, "\"subtitles='/My\\ Subs/film.srt'\":charenc=cp1252");
    EXPECT_EQ(item.StatusSubtitlesText, "Hardburn External Subtitles");
    EXPECT_TRUE(ctx.Notices.isEmpty());

    // An encoding that is no name, a missing file: the record is passed by
    // with a notice, the others go on.
    hard.CharsetEncoding = QStringLiteral("utf-8:force_style=x");
    ctx = AssemblyContext();
    Subtitles();
    EXPECT_EQ(ctx.SubtitleBurnFilter, "");
    EXPECT_EQ(ctx.Notices.size(), 1);
    // The bad encoding is still set, yet the one notice is about the file, so the missing file is
    // what decides here. The skipped record still counts as a second one, which gives the soft
    // stream its cleared disposition.
    hard.ExternalHardburningSubtitleFile.clear();
    SoftFile(item, QStringLiteral("/s/a.srt"));
    ctx = AssemblyContext();
    EXPECT_EQ(Subtitles(), " -c:s mov_text -disposition:s:0 0");
    EXPECT_EQ(ctx.Notices, QStringList({"No external subtitle file selected.\r\n\r\nHardburning subitles will be skipped."}));

    // A text stream of the source: the worker's placeholder, the extracted form.
    BatchItems.clear();
    ctx = AssemblyContext();
    batchObject &embedded = Item(QStringLiteral("MKV"));
    SubtitleObject &fromSource = AddSubtitle(embedded, QStringLiteral("hard"));
    // Counted from 0, so this is the ASS line at 0:3. As a text stream it goes through the
    // subtitles filter; number 2, the PGS line, would take the overlay instead.
    fromSource.StreamHardBurnStreamID = 1;
    fromSource.HardburnForceStyle = true;
    Subtitles();
    EXPECT_EQ(ctx.SubtitleBurnFilter, "\"subtitles='***subtitlestream***'\":force_style=\"'FontName=Liberation Sans,"
                                      "Fontsize=20,PrimaryColour=&HFFFFFF'\"");
    EXPECT_EQ(embedded.StatusSubtitlesText, "Hardburn Embedded Subtitles film.mkv");
    fromSource.StreamHardBurnStreamID = 5; // no such stream
    ctx = AssemblyContext();
    Subtitles();
    EXPECT_EQ(ctx.SubtitleBurnFilter, "");
    // An ASSERT, because the next line reads the first notice and must not run on an empty list.
    ASSERT_EQ(ctx.Notices.size(), 1);
    EXPECT_TRUE(ctx.Notices[0].startsWith("Error reading subtitles."));
}

TEST_F(SubtitleArguments, OverlayGraphKeepsTheWholeChain)
{
    SubtitleObject record;
    // The overlay counts subtitle streams from 0, so 2 becomes [0:s:2], the third one of the
    // source.
    record.StreamHardBurnStreamID = 2;
    QString why;
    // The video filters have to move into the graph, because ffmpeg does not take -vf and
    // -filter_complex for the same output stream. Without HardburningScaler the -s size is left
    // out of the graph.
    EXPECT_EQ(PictureOverlayArgument(record, " -vf scale=640:360,yadif=mode=0:parity=-1:deint=0", " -s 640x360", &why),
              " -filter_complex \"[0:v]scale=640:360,yadif=mode=0:parity=-1:deint=0[b];[b][0:s:2]overlay[out]\" "
              "-map [out]");
    EXPECT_EQ(PictureOverlayArgument(record, "", "", &why), " -filter_complex \"[0:v][0:s:2]overlay[out]\" -map [out]");
    // Now the picture and the subtitle are both scaled to the -s size before they are laid over
    // each other, 1280x720 becoming scale=1280:720 on each. A filter already in the chain, such as
    // hflip, runs before that scale.
    record.HardburningScaler = true;
    record.StreamHardBurnStreamID = 0;
    EXPECT_EQ(PictureOverlayArgument(record, "", " -s 1280x720", &why),
              " -filter_complex \"[0:v]scale=1280:720[video];[0:s:0]scale=1280:720[sub];[video][sub]overlay[out]\""
              " -map [out]");
    EXPECT_EQ(PictureOverlayArgument(record, " -vf hflip", " -s 1280x720", &why),
              " -filter_complex \"[0:v]hflip,scale=1280:720[video];[0:s:0]scale=1280:720[sub];[video][sub]overlay[out]\""
              " -map [out]");
    // A chain quoted for its own blanks stays one argument without our quotes.
    const QString quoted = PictureOverlayArgument(record, " -vf \"drawtext=text='a b'\"", "", &why);
    // The four are -filter_complex, the graph, -map and [out]. Quotes left around the chain would
    // break the graph into more pieces at its blanks.
    EXPECT_EQ(SplitCommandLine(quoted).size(), 4) << quoted.toStdString();
    // A chain that is already a complex graph cannot be put inside this one, so the result is
    // empty and the reason is handed back in why.
    EXPECT_EQ(PictureOverlayArgument(record, " -filter_complex [0:v]split", "", &why), "");
    EXPECT_FALSE(why.isEmpty());

    // Through the builder and the stream map: the picture stream of the
    // source, with the palette of a DVD title set.
    batchObject &item = Item(QStringLiteral("MKV"));
    // The blank and the "&" in the folder name make the palette path need quoting, which the split
    // below checks.
    const QString folder = QDir::temp().filePath(QStringLiteral("qv subs & dvd"));
    // Three bytes will do, because only the presence of the file matters here. The palette of
    // VTS_01_1.VOB is looked for beside it in VTS_01_0.IFO: same title set, part 0.
    ASSERT_TRUE(WriteText(folder + QStringLiteral("/VIDEO_TS/VTS_01_0.IFO"), "ifo"));
    item.sourcePath = folder + QStringLiteral("/VIDEO_TS/VTS_01_1.VOB");
    AddSubtitle(item, QStringLiteral("Hard")).StreamHardBurnStreamID = 2;
    Maps();
    Subtitles();
    EXPECT_EQ(ctx.SubtitleOverlayArgument, " -filter_complex \"[0:v][0:s:2]overlay[out]\" -map [out]");
    EXPECT_EQ(SplitCommandLine(ctx.InputOptionsString),
              QStringList({"-ifo_palette", folder + QStringLiteral("/VIDEO_TS/VTS_01_0.IFO")}));
    EXPECT_EQ(ctx.VideoStreamMaps, " -map 0:0");
    // Title set 02 has no IFO in the folder, and the .mkv is no VOB although its title set has
    // one, so neither gets the option.
    EXPECT_EQ(DvdPaletteOption(folder + QStringLiteral("/VIDEO_TS/VTS_02_1.VOB")), "");
    EXPECT_EQ(DvdPaletteOption(folder + QStringLiteral("/VIDEO_TS/VTS_01_1.mkv")), "");
    QDir(folder).removeRecursively();
}

// --- the real ffmpeg ---------------------------------------------------------

namespace {

// The line of the item's video, maps, subtitle and burn pieces, as the
// assembler joins them.
QString SubtitleLine(AssemblyContext &ctx, const QString &source)
{
    // The builders run before ctx is read, because they fill the input options, the extra inputs
    // and the burn filter used below. In the line, the input options come before the source's -i
    // so that they apply to it, and the extra inputs come after it, so the source stays input 0
    // and the numbers in the maps hold.
    const QString video = BuildVideoCodecArguments(ctx);
    const QString maps = BuildStreamMapArguments(ctx);
    const QString subtitles = BuildSubtitleArguments(ctx);
    QString line = ctx.InputOptionsString + QStringLiteral(" -i ") + QuotePath(source) + ctx.ExtraInputArgs + maps
                   + video + subtitles;
    if (!ctx.SubtitleBurnFilter.isEmpty())
        line += QStringLiteral(" -vf ") + ctx.SubtitleBurnFilter;
    return line;
}

} // namespace

TEST_F(SubtitleArguments, SoftFilesIntoEveryContainer)
{
    QV_REQUIRE_FFMPEG();
    MediaFixtures &fixtures = MediaFixtures::instance();
    const QString source = fixtures.mp4();
    ASSERT_FALSE(source.isEmpty()) << fixtures.lastError().toStdString();
    const QString folder = fixtures.newOutputFolder();
    // Names that the line, the split and ffmpeg must all keep whole.
    const QString srt = folder + QStringLiteral("/it's, [a] \"b\" $x & y.srt");
    const QString ass = folder + QStringLiteral("/sub (2), it's.ass");
    ASSERT_TRUE(WriteText(srt, kSrt));
    ASSERT_TRUE(WriteText(ass, kAss));
    struct Case {
        const char *container;
        const char *extension;
        const char *srtCodec;
        const char *assCodec;
    };
    // The codecs are given as the probe names them, not as the line asks for them: "srt" on the
    // line is "subrip" in the file, and MP4 and MOV turn the ASS file into mov_text as well.
    const Case cases[] = {{"MKV", ".mkv", "subrip", "ass"}, {"MP4", ".mp4", "mov_text", "mov_text"},
                          {"MOV", ".mov", "mov_text", "mov_text"}};
    for (const Case &c : cases) {
        BatchItems.clear();
        ctx = AssemblyContext();
        batchObject &item = NewItem();
        item.sourcePath = source;
        item.EncodeContainer = QLatin1String(c.container);
        // Written by hand to fit the clip, since the builders go by this text and do not look into
        // the file. With no audio record, the clip's sound is left out.
        item.VideoStreams = QStringLiteral("Stream #0:0[0x1](und): Video: h264 (High), yuv420p, 320x240, 25 fps");
        AddVideo(item, QStringLiteral("PassThru"));
        SoftFile(item, srt).StreamLangauge = QStringLiteral("English [eng]");
        SubtitleObject &second = SoftFile(item, ass);
        // The code in the brackets is what reaches the file, so the probe must say "ger".
        second.StreamLangauge = QStringLiteral("German [ger]");
        second.StreamName = QStringLiteral("Deutsch \"voll\"");
        const QString line = SubtitleLine(AtRow(ctx, Row()), source);
        SCOPED_TRACE(line.toStdString());
        const QString out = folder + QStringLiteral("/soft") + QLatin1String(c.extension);
        const FFmpegRun run = RunFFmpegLine({}, line, {"-t", "1", out});
        ASSERT_TRUE(run.clean()) << run.output.toStdString();
        const QString probe = fixtures.probe(out);
        EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "codec_name", 0).toStdString(), c.srtCodec);
        EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "codec_name", 1).toStdString(), c.assCodec);
        EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "TAG:language", 0), "eng");
        EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "TAG:language", 1), "ger");
        // Only Matroska keeps a title per stream.
        if (QLatin1String(c.container) == QLatin1String("MKV"))
            EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "TAG:title", 1), "Deutsch \"voll\"");
    }
}

TEST_F(SubtitleArguments, SourceStreamsCopiedWithLanguagesAndDisposition)
{
    QV_REQUIRE_FFMPEG();
    MediaFixtures &fixtures = MediaFixtures::instance();
    const QString clip = fixtures.mp4();
    ASSERT_FALSE(clip.isEmpty()) << fixtures.lastError().toStdString();
    const QString folder = fixtures.newOutputFolder();
    const QString srt = folder + QStringLiteral("/one.srt");
    const QString ass = folder + QStringLiteral("/two.ass");
    ASSERT_TRUE(WriteText(srt, kSrt));
    ASSERT_TRUE(WriteText(ass, kAss));
    const QString source = folder + QStringLiteral("/two subs.mkv");
    // The clip's own streams are mapped first, so the subtitles land behind them. The lines given
    // to the item below, 0:2 and 0:3, depend on that order.
    ASSERT_TRUE(fixtures.runFFmpeg({"-i", clip, "-i", srt, "-i", ass, "-map", "0", "-map", "1", "-map", "2", "-c",
                                    "copy", "-t", "1", source}))
        << fixtures.lastError().toStdString();

    for (const char *container : {"MKV", "MOV"}) {
        BatchItems.clear();
        ctx = AssemblyContext();
        batchObject &item = NewItem();
        item.sourcePath = source;
        item.EncodeContainer = QLatin1String(container);
        item.VideoStreams = QStringLiteral("Stream #0:0: Video: h264 (High), yuv420p, 320x240, 25 fps");
        item.SubtitlesStreams = QStringLiteral("Stream #0:2: Subtitle: subrip\r\nStream #0:3: Subtitle: ass\r\n");
        AddVideo(item, QStringLiteral("PassThru"));
        SubtitleObject &first = SoftStream(item, 1);
        first.StreamLangauge = QStringLiteral("English [eng]");
        first.StreamName = QStringLiteral("Français");
        SubtitleObject &second = SoftStream(item, 2);
        second.StreamLangauge = QStringLiteral("Spanish [spa]");
        second.StreamName = QStringLiteral("Main, spoken");
        second.setasdefault = true;
        const QString line = SubtitleLine(AtRow(ctx, Row()), source);
        SCOPED_TRACE(line.toStdString());
        const QString out = folder + QStringLiteral("/copied.") + QString::fromLatin1(container).toLower();
        const FFmpegRun run = RunFFmpegLine({}, line, {out});
        ASSERT_TRUE(run.clean()) << run.output.toStdString();
        const QString probe = fixtures.probe(out);
        const bool mkv = QLatin1String(container) == QLatin1String("MKV");
        EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "codec_name", 0), mkv ? "subrip" : "mov_text");
        // The second source stream is ASS, but MKV gets subrip for it too: a text stream of the
        // source is converted here, not copied.
        EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "codec_name", 1), mkv ? "subrip" : "mov_text");
        EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "TAG:language", 0), "eng");
        EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "TAG:language", 1), "spa");
        if (mkv) {
            EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "TAG:title", 0), "Français");
            EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "TAG:title", 1), "Main, spoken");
        }
        // The default mark is on the second record, so the first stream must be cleared
        // explicitly; whatever mark it has in the source must not survive.
        EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "DISPOSITION:default", 0), "0");
        EXPECT_EQ(ProbeStreamValue(probe, "subtitle", "DISPOSITION:default", 1), "1");
    }
}

TEST_F(SubtitleArguments, BurnedSrtChangesThePicture)
{
    QV_REQUIRE_FFMPEG();
    MediaFixtures &fixtures = MediaFixtures::instance();
    const QString source = fixtures.mp4();
    ASSERT_FALSE(source.isEmpty()) << fixtures.lastError().toStdString();
    const QString folder = fixtures.newOutputFolder();
    const QString subs = folder + QStringLiteral("/it's, [burn] \"x\" $y.srt");
    ASSERT_TRUE(WriteText(subs, kSrt));

    // Renders the first frame as raw grey, one byte per pixel with no header, so a 320x240 picture
    // is 76800 bytes. A file that cannot be opened gives an empty array, and the size checks below
    // stop the test before pixels are read. EXPECT is used because ASSERT cannot stand in a
    // function that returns a value.
    const auto frame = [&](const QString &line, const QString &name) {
        const QString out = folder + u'/' + name;
        const FFmpegRun run = RunFFmpegLine({}, line, {"-frames:v", "1", "-c:v", "rawvideo", "-f", "rawvideo", "-pix_fmt", "gray", out});
        EXPECT_TRUE(run.clean()) << run.output.toStdString();
        QFile f(out);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    batchObject &item = NewItem();
    item.sourcePath = source;
    item.EncodeContainer = QStringLiteral("MP4");
    item.VideoStreams = QStringLiteral("Stream #0:0[0x1](und): Video: h264 (High), yuv420p, 320x240, 25 fps");
    AddVideo(item);
    // Taken before the subtitle record is added, so the text is the one difference between the two
    // frames.
    const QByteArray plain = frame(SubtitleLine(AtRow(ctx, Row()), source), QStringLiteral("plain.gray"));
    SubtitleObject &hard = AddSubtitle(item, QStringLiteral("Hard"));
    hard.HardburningUseExternalFile = true;
    hard.ExternalHardburningSubtitleFile = subs;
    hard.HardburnForceStyle = true;
    hard.HardburnForceSize = QStringLiteral("40");
    ctx = AssemblyContext();
    const QString line = SubtitleLine(AtRow(ctx, Row()), source);
    SCOPED_TRACE(line.toStdString());
    const QByteArray burned = frame(line, QStringLiteral("burned.gray"));
    ASSERT_EQ(plain.size(), 320 * 240);
    ASSERT_EQ(burned.size(), plain.size());
    // The text stands at the bottom (default alignment): the lower third
    // changes, the top rows do not.
    int changedBottom = 0;
    int changedTop = 0;
    for (int y = 0; y < 240; ++y)
        for (int x = 0; x < 320; ++x) {
            // The bytes are cast to uchar because char may be signed, and 200 would then read as
            // -56. A difference of 40 or less is taken as noise and not as text.
            const bool changed = qAbs(int(uchar(plain[y * 320 + x])) - int(uchar(burned[y * 320 + x]))) > 40;
            // Rows 160 to 239 are the lower third and rows 0 to 59 the top quarter. The rows
            // between them are not judged, so the text may reach a little higher without failing
            // the test.
            if (changed && y >= 160)
                ++changedBottom;
            if (changed && y < 60)
                ++changedTop;
        }
    EXPECT_GT(changedBottom, 200);
    EXPECT_EQ(changedTop, 0);
}

// Every row of "Default Subs Charset Encoding" reaches the line through the
// record the import makes and the builders, as the list's own name; "Auto"
// passes none. A text that is not a name of the list never reaches it.
TEST_F(SubtitleArguments, CharsetRowsReachTheLineAsListedNames)
{
    const QStringList &rows = PrefSubsCharsetEncodingRows();
    ASSERT_EQ(rows.size(), 98);
    for (int row = 0; row < int(rows.size()); ++row) {
        const QString name = rows.at(row);
        SCOPED_TRACE(name.toStdString());
        // Set before the records are made, because NewExternalSubtitleRecord() gets no encoding
        // from the caller and takes it from this setting.
        Prefs().PrefSubsCharsetEncoding = row;
        BatchItems.clear();
        ctx = AssemblyContext();
        batchObject &soft = Item(QStringLiteral("MKV"));
        soft.EncodeSubtitleObjects << NewExternalSubtitleRecord(SubtitleKind::Soft, QStringLiteral("/s/a.srt"));
        Subtitles();
        const QStringList inputs = SplitCommandLine(ctx.ExtraInputArgs);
        // Row 0 is "Auto", the one row that passes no encoding.
        const QStringList expected = row == 0 ? QStringList{"-i", "/s/a.srt"}
                                              : QStringList{"-sub_charenc", name, "-i", "/s/a.srt"};
        EXPECT_EQ(inputs, expected);

        BatchItems.clear();
        ctx = AssemblyContext();
        batchObject &hard = Item(QStringLiteral("MP4"));
        hard.EncodeSubtitleObjects << NewExternalSubtitleRecord(SubtitleKind::Hard, QStringLiteral("/s/b.srt"));
        Subtitles();
        EXPECT_TRUE(ctx.Notices.isEmpty()) << ctx.Notices.join(" / ").toStdString();
        const QString lower = name.toLower();
        // A colon separates options in the filter, so a name with one is escaped and quoted:
        // BIG5-HKSCS:2004 becomes :charenc='big5-hkscs\:2004'. The soft file's -sub_charenc above
        // keeps the listed spelling, while the filter gets lower case.
        const QString charenc = row == 0           ? QString()
                                : lower.contains(':') ? ":charenc='" + QString(lower).replace(":", "\\:") + "'"
                                                      : ":charenc=" + lower;
        EXPECT_EQ(ctx.SubtitleBurnFilter, "\"subtitles='/s/b.srt'\"" + charenc);
    }
    // Texts that are no name of the list: a soft file is read without an
    // encoding, a burned-in one is skipped; each is told.
    for (const char *text : {"UTF-8 -y /tmp/x", "utf-8:force_style=x", "../x", "WINDOWS-1252"}) {
        SCOPED_TRACE(text);
        BatchItems.clear();
        ctx = AssemblyContext();
        batchObject &item = Item(QStringLiteral("MKV"));
        SoftFile(item, QStringLiteral("/s/a.srt")).ExternalSubtitleCharEncoding = QLatin1String(text);
        // Both kinds share one item and one context, so the two notices expected below are one for
        // the soft file and one for the burned-in one.
        SubtitleObject &burn = AddSubtitle(item, QStringLiteral("Hard"));
        burn.HardburningUseExternalFile = true;
        burn.ExternalHardburningSubtitleFile = QStringLiteral("/s/b.srt");
        burn.CharsetEncoding = QLatin1String(text);
        Subtitles();
        EXPECT_EQ(SplitCommandLine(ctx.ExtraInputArgs), (QStringList{"-i", "/s/a.srt"}));
        EXPECT_EQ(ctx.SubtitleBurnFilter, "");
        EXPECT_EQ(ctx.Notices.size(), 2);
    }
    // A name in another letter case is the list's name.
    BatchItems.clear();
    ctx = AssemblyContext();
    batchObject &item = Item(QStringLiteral("MKV"));
    // The match ignores case, but the line carries the list's spelling, ISO-8859-15, and not the
    // text as typed.
    SoftFile(item, QStringLiteral("/s/a.srt")).ExternalSubtitleCharEncoding = QStringLiteral("iso-8859-15");
    Subtitles();
    EXPECT_EQ(SplitCommandLine(ctx.ExtraInputArgs), (QStringList{"-sub_charenc", "ISO-8859-15", "-i", "/s/a.srt"}));
}

// The real ffmpeg reads a Latin-1 subtitle file by the row chosen, and takes
// a name with a colon whole in the burned-in filter.
TEST_F(SubtitleArguments, CharsetRowsAreReadByFFmpeg)
{
    QV_REQUIRE_FFMPEG();
    MediaFixtures &fixtures = MediaFixtures::instance();
    const QString source = fixtures.mp4();
    ASSERT_FALSE(source.isEmpty()) << fixtures.lastError().toStdString();
    const QString folder = fixtures.newOutputFolder();
    const QString latin = folder + QStringLiteral("/latin.srt");
    // The bytes E9 and E8 are é and è in Latin-1 and are not valid UTF-8 at these places, so the
    // file cannot be read properly unless the chosen encoding reaches ffmpeg.
    ASSERT_TRUE(WriteText(latin, "1\n00:00:00,000 --> 00:00:01,900\nCaf\xe9 cr\xe8me\n\n"));
    // The row is looked up by name, so the test does not depend on where the list puts it.
    Prefs().PrefSubsCharsetEncoding = int(PrefSubsCharsetEncodingRows().indexOf(QStringLiteral("ISO-8859-1")));
    batchObject &item = NewItem();
    item.sourcePath = source;
    item.EncodeContainer = QStringLiteral("MKV");
    item.VideoStreams = QStringLiteral("Stream #0:0[0x1](und): Video: h264 (High), yuv420p, 320x240, 25 fps");
    AddVideo(item, QStringLiteral("PassThru"));
    item.EncodeSubtitleObjects << NewExternalSubtitleRecord(SubtitleKind::Soft, latin);
    const QString line = SubtitleLine(AtRow(ctx, Row()), source);
    SCOPED_TRACE(line.toStdString());
    const QString out = folder + QStringLiteral("/latin.mkv");
    const FFmpegRun run = RunFFmpegLine({}, line, {"-t", "1", out});
    ASSERT_TRUE(run.clean()) << run.output.toStdString();
    const QString back = folder + QStringLiteral("/back.srt");
    // Converted back to a text file so that the bytes can be compared: é must now be C3 A9 and è
    // C3 A8.
    ASSERT_TRUE(fixtures.runFFmpeg({"-i", out, "-map", "0:s:0", "-y", back}));
    QFile text(back);
    ASSERT_TRUE(text.open(QIODevice::ReadOnly));
    EXPECT_TRUE(text.readAll().contains("Caf\xc3\xa9 cr\xc3\xa8me")) << "read as Latin-1, written as UTF-8";

    // "BIG5-HKSCS:2004" stays one name for the subtitles filter (whether
    // this system's iconv knows it is another matter).
    BatchItems.clear();
    ctx = AssemblyContext();
    Prefs().PrefSubsCharsetEncoding = int(PrefSubsCharsetEncodingRows().indexOf(QStringLiteral("BIG5-HKSCS:2004")));
    batchObject &burn = NewItem();
    burn.sourcePath = source;
    burn.EncodeContainer = QStringLiteral("MP4");
    burn.VideoStreams = QStringLiteral("Stream #0:0[0x1](und): Video: h264 (High), yuv420p, 320x240, 25 fps");
    // No PassThru this time, because ffmpeg cannot run a filter on a stream it copies.
    AddVideo(burn);
    burn.EncodeSubtitleObjects << NewExternalSubtitleRecord(SubtitleKind::Hard, latin);
    const QString burnLine = SubtitleLine(AtRow(ctx, Row()), source);
    SCOPED_TRACE(burnLine.toStdString());
    const FFmpegRun burned = RunFFmpegLine({}, burnLine, {"-frames:v", "1", "-f", "null", "-"});
    // Either outcome proves the point: a clean run, or an error that quotes the whole name. If the
    // colon had split it, ffmpeg would have looked for an option called 2004, which the next check
    // rules out.
    EXPECT_TRUE(burned.clean() || burned.output.contains(QStringLiteral("\"big5-hkscs:2004\"")))
        << burned.output.toStdString();
    EXPECT_FALSE(burned.output.contains(QStringLiteral("Option '2004' not found"))) << burned.output.toStdString();
}

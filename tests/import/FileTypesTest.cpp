// The media and LUT file-type sets and the extension rules of the import.
#include "import/ImportFileRules.h"
#include "import/LUTFileTypes.h"
#include "import/MediaFileTypes.h"
#include "PrintQString.h"

#include <QSet>

#include <gtest/gtest.h>

// Pins the tables of media and LUT types and the extension rules that decide which files are
// offered, queued, refused or treated as subtitles. Most checks pass a bare name and need no file
// on disk. The rules differ on purpose between the steps, so one extension can get different
// answers: .ass counts as media and is queued by a drop, yet the import refuses it. A change to a
// table shows up first in the exact sizes and counts.
TEST(MediaFileTypeSet, FilterTextNamesTheTypesInTableOrder)
{
    const QString filter = MediaFileTypes();
    // The text is the 73 names joined by 72 semicolons, so 667 of the 739 characters belong to
    // names. Renaming, adding or removing a type changes these numbers.
    EXPECT_EQ(filter.size(), 739);
    EXPECT_TRUE(filter.startsWith(QStringLiteral("video;video/x-ms-wmv;video/avi;audio;audio/aiff;")));
    EXPECT_TRUE(filter.endsWith(QStringLiteral(";Video/AMV;audio/wma;Misc")));
    EXPECT_TRUE(filter.contains(QStringLiteral(";Vidio/flic;")));
    const QList<FileType> &set = MediaFileTypeSet();
    ASSERT_EQ(set.size(), 73);
    // Every name of the filter resolves to a type, in order.
    EXPECT_EQ(FileTypesOfFilter(set, filter).size(), 73);

    // A set of lower-case extensions counts one that several types share, or that is written in
    // both cases, only once.
    QSet<QString> extensions;
    for (const FileType &type : set)
        for (const QString &ext : type.Extensions.split(u';', Qt::SkipEmptyParts))
            extensions.insert(ext.toLower());
    EXPECT_EQ(extensions.size(), 118);
}

TEST(MediaFileTypeSet, SpecialRows)
{
    // The result follows the order of the filter, not of the table: audio/wma is asked for before
    // audio and comes back first. The name audio must match whole, or it would also pick up
    // audio/wma.
    const QList<FileType> types = FileTypesOfFilter(MediaFileTypeSet(), QStringLiteral("special/folder;FFmpeg;audio/wma;audio;Misc"));
    ASSERT_EQ(types.size(), 5);
    EXPECT_EQ(types[0].Extensions, QString());
    EXPECT_EQ(types[0].MacType, QStringLiteral("fold"));
    EXPECT_EQ(types[0].MacCreator, QStringLiteral("MACS"));
    // This entry has no leading dot, so it matches no file: both a.ffmpeg and FFMPEG are refused
    // in the next test.
    EXPECT_EQ(types[1].Extensions, QStringLiteral("FFMPEG"));
    EXPECT_EQ(types[2].ConformsTo, QStringLiteral("public.audio"));
    EXPECT_EQ(types[2].UTI, QStringLiteral("public.wma"));
    EXPECT_EQ(types[3].MacCreator, QStringLiteral("hook"));
    EXPECT_EQ(types[4].MacCreator, QString());
    EXPECT_EQ(types[4].Extensions, QStringLiteral(".wma;.flac;.alac;.dts;.dpx;.thd;.aax;.pvr;.braw"));
}

TEST(MediaFileTypeSet, AcceptsWholeExtensionsIgnoringCase)
{
    // The edge cases are an ending that is too short (take.mp) or too long (a.mp4x), a bare dot,
    // and dir.mp4/a, where the dot belongs to the folder and not to the file.
    const struct {
        const char *name;
        bool accepted;
    } cases[] = {
        {"a.m4b", true},       {"a.targa", true},   {"a.exr", true},     {"A.MP4", true},
        {"a.oga", true},       {"a.vfw", true},     {"a.png", false},    {"take.mp", false},
        {"a.mp4x", false},     {"a.ffmpeg", false}, {"FFMPEG", false},   {"noext", false},
        {"a.srt", false},      {"a.ass", true},     {"dir.mp4/a", false}, {"a.", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsMediaFileTypeFile(QString::fromUtf8(c.name)), c.accepted) << c.name;
}

TEST(MediaFileTypeSet, DialogFiltersListBothCases)
{
    const QStringList filters = MediaFileDialogFilters();
    ASSERT_FALSE(filters.isEmpty());
    // Each extension is listed in lower and upper case, since name filters can be case-sensitive.
    EXPECT_TRUE(filters.first().startsWith(QStringLiteral("video (*.flv *.FLV *.mov *.MOV")));
    for (const QString &f : filters) {
        EXPECT_FALSE(f.startsWith(QStringLiteral("special/folder"))) << "a type without extensions has no filter";
        EXPECT_FALSE(f.startsWith(QStringLiteral("FFmpeg ("))) << "FFMPEG has no dot";
    }
}

TEST(LUTFileTypeSet, FilterAndExtensions)
{
    EXPECT_EQ(LUTFileTypes(), QStringLiteral("Video/Cube;Video/dat;Video/3dl;Video/m3d"));
    const QList<FileType> &set = LUTFileTypeSet();
    ASSERT_EQ(set.size(), 4);
    EXPECT_EQ(set[0].MacCreator, QStringLiteral("TVOD"));
    // Only the first row carries a creator code; the loop starts at 1 to hold the other three to
    // an empty one.
    for (int i = 1; i < 4; ++i)
        EXPECT_TRUE(set[i].MacCreator.isEmpty());
    for (const FileType &type : set) {
        EXPECT_TRUE(type.MacType.isEmpty());
        EXPECT_TRUE(type.UTI.isEmpty());
    }
    EXPECT_EQ(LUTFileDialogFilters().first(), QStringLiteral("Video/Cube (*.cube *.CUBE)"));
    for (const char *yes : {"grade.cube", "GRADE.CUBE", "a.dat", "a.3dl", "a.m3d"})
        EXPECT_TRUE(IsLUTFile(QString::fromLatin1(yes))) << yes;
    // A near miss on each side: a.cubes is longer than a known extension, a.3d is shorter, and
    // cube has no dot.
    for (const char *no : {"clip.mp4", "a.cubes", "cube", "a.3d"})
        EXPECT_FALSE(IsLUTFile(QString::fromLatin1(no))) << no;
}

TEST(KnownMediaExtensionsText, IsTheListedConstant)
{
    const QString &text = KnownMediaExtensions();
    EXPECT_EQ(text.size(), 853);
    // The text has a dot at both ends, so even the first extension can be looked up with its two
    // dots, as .prf. and not just .prf, which keeps a shorter ending from matching part of a
    // longer one.
    EXPECT_TRUE(text.startsWith(QStringLiteral(".prf.flv.mov.")));
    EXPECT_TRUE(text.endsWith(QStringLiteral(".heics.targa.exr.")));
    EXPECT_EQ(text.count(u'.'), 206);
}

TEST(ImportFileRules, DropQueuesWholeKnownExtensions)
{
    // This list and the media type set disagree both ways: a.png is queued but is no media type,
    // and a.oga is a media type but is not queued. Only the last extension counts, so a.mp4.part
    // is left out.
    const struct {
        const char *name;
        bool queued;
    } cases[] = {
        {"clip.mp4", true}, {"CLIP.MKV", true}, {"a.png", true}, {"a.ass", true}, {"a.prf", true},
        {"a.ts", true},     {"a.dvr-ms", true}, {"take.mp", false}, {"a.t", false}, {"a.oga", false},
        {"a.srt", false},   {"a.sub", false},   {"noext", false},   {"a.mp4.part", false},
        {"/folder.mp4/clip", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(IsKnownMediaFile(QString::fromUtf8(c.name)), c.queued) << c.name;
}

TEST(ImportFileRules, RefusedAndSpecialFiles)
{
    for (const char *name : {"a.srt", "CLIP.SRT", "b.ZIP", "c.json", "notes.db", "movie.mkv.txt", "x.sup",
                             "x.rar", "x.sub", "VTS_01_0.BUP", "VTS_01_0.IFO", "x.idx", "x.ass"})
        EXPECT_TRUE(IsRefusedImportFile(QString::fromUtf8(name))) << name;
    // Each name comes close to a refused one: clip.mdb ends in db without the dot before it,
    // clip.srtx only begins like .srt, and in clip.txt.mkv the refused part is not the last
    // extension.
    for (const char *name : {"clip.txt.mkv", "archive.tar.gz", "clip.mdb", "clip.srtx", "clip.ssa", "db", "clip.mp4"})
        EXPECT_FALSE(IsRefusedImportFile(QString::fromUtf8(name))) << name;

    EXPECT_TRUE(IsPresetFile(QStringLiteral("My.PRF")));
    EXPECT_FALSE(IsPresetFile(QStringLiteral("my.prf.bak")));

    for (const char *name : {"a.srt", "A.SRT", "a.ass", "a.sub", "a.idx", "a.mks"})
        EXPECT_TRUE(IsDroppedSubtitleFile(QString::fromUtf8(name))) << name;
    // Not every text subtitle counts: .ssa and .vtt do not take the subtitle road, although .ass
    // does.
    for (const char *name : {"a.ssa", "a.vtt", "asrt", "a.srt.mp4"})
        EXPECT_FALSE(IsDroppedSubtitleFile(QString::fromUtf8(name))) << name;
    EXPECT_TRUE(CanBurnInSubtitleFile(QStringLiteral("a.ASS")));
    // A .sub can only be added as a soft subtitle, which is why the drop asks about it with two
    // buttons instead of three.
    EXPECT_FALSE(CanBurnInSubtitleFile(QStringLiteral("a.sub")));
}

/*
 * Tests how the output path of a batch item is worked out and held. BuildOutputFile takes folder,
 * base name and extension from the item and the preferences, adds a number when the name is taken,
 * and for a plain output leaves an empty file on disk as its reservation. Later calls either
 * settle that reservation, once a job has made the file its own, or release it by deleting the
 * empty file. The tests share BatchItems and Prefs() as global state, so the table-driven ones
 * clear what an earlier case left behind before they build again.
 */
#include "AssemblyTestSupport.h"

#include "command/OutputFileNaming.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "settings_files/Preferences.h"
#include "support/MediaFixtures.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace {

// Creates the file or cuts an existing one to nothing before writing, so it also serves to put
// bytes into a reservation. The file is closed, and so flushed, when the function returns. A
// failed ASSERT_TRUE leaves only this helper; the calling test runs on with the failure recorded.
void WriteFile(const QString &path, const QByteArray &bytes = "data")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
}

std::string NameOf(const QString &path)
{
    return QFileInfo(path).fileName().toStdString();
}

// Comparisons are made on std::string so that a mismatch prints as readable text.
std::string S(const QString &text)
{
    return text.toStdString();
}

class OutputFileNamingTest : public AssemblyTest
{
protected:
    // Rows follow the order of the AddTestItem calls. The result is only returned: a test that
    // wants the next build to start from an earlier name assigns it to outputFile itself.
    QString Build(int row = 0)
    {
        return BuildOutputFile(BatchItems[row]->sourcePath, BatchItems[row]);
    }
};

} // namespace

TEST_F(OutputFileNamingTest, PlainNameIsReservedInTheOutputFolder)
{
    AddTestItem(SourceFolder() + "/clip.mkv", OutputFolderPath());
    const QString out = Build();
    EXPECT_EQ(S(out), S(OutputFolderPath() + "/clip.mp4"));
    const QFileInfo info(out);
    EXPECT_TRUE(info.exists());
    EXPECT_EQ(info.size(), 0);
    EXPECT_TRUE(IsOutputReservation(out));
}

TEST_F(OutputFileNamingTest, ExistingFilesGetTheNextNumberAndAreNeverTouched)
{
    AddTestItem(SourceFolder() + "/clip.mkv", OutputFolderPath());
    WriteFile(OutputFolderPath() + "/clip.mp4", "first");
    WriteFile(OutputFolderPath() + "/clip-0.mp4", "second");
    // Numbers start at 0 and go on the base name: clip.mp4 and clip-0.mp4 are both taken, which
    // leaves clip-1.mp4.
    EXPECT_EQ(NameOf(Build()), "clip-1.mp4");
    QFile first(OutputFolderPath() + "/clip.mp4");
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll(), QByteArray("first"));
}

TEST_F(OutputFileNamingTest, CountingGoesOnPastOneHundred)
{
    AddTestItem(SourceFolder() + "/clip.mkv", OutputFolderPath());
    WriteFile(OutputFolderPath() + "/clip.mp4");
    // Together with clip.mp4 this makes 101 taken names, so the first free number has three
    // digits.
    for (int n = 0; n <= 99; ++n)
        WriteFile(OutputFolderPath() + QStringLiteral("/clip-%1.mp4").arg(n));
    const QString hundred = Build();
    EXPECT_EQ(NameOf(hundred), "clip-100.mp4");
    // Bytes in the file turn the reservation into a finished output. With outputFile cleared, the
    // next build starts again from the source name and has to count past 100.
    WriteFile(hundred);
    BatchItems[0]->outputFile.clear();
    EXPECT_EQ(NameOf(Build()), "clip-101.mp4");
}

TEST_F(OutputFileNamingTest, SegmentedOutputsAreNamedButNeitherTestedNorReserved)
{
    struct Case {
        int format;
        QString expected;
    };
    // Formats 0, 1 and 2 give a counter of two, three and four digits; 7 stands for a value
    // outside that range, which adds no counter to the name.
    const Case cases[] = {{0, "clip%02d.mp4"}, {1, "clip%03d.mp4"}, {2, "clip%04d.mp4"}, {7, "clip.mp4"}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        // Build() reads row 0, so the item of the previous case must be gone before this one is
        // added.
        ResetBatchGlobals();
        auto item = AddTestItem(SourceFolder() + "/clip.mkv", OutputFolderPath());
        item->EncodeAdvancedObject[0]->EncodeOption_SegmentsUse = true;
        item->EncodeAdvancedObject[0]->EncodeOption_SegmentFileCountFormat = c.format;
        WriteFile(OutputFolderPath() + "/clip.mp4", "existing"); // not looked at
        const QString out = Build();
        EXPECT_EQ(NameOf(out), S(c.expected));
        // With format 7 the expected name is clip.mp4 itself, which was written above and does
        // exist. The check that nothing was reserved therefore only makes sense for names that
        // carry a counter.
        if (c.format <= 2) {
            EXPECT_FALSE(QFileInfo::exists(out));
        }
        QFile existing(OutputFolderPath() + "/clip.mp4");
        ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
        EXPECT_EQ(existing.readAll(), QByteArray("existing"));
    }
}

TEST_F(OutputFileNamingTest, SegmentPatternIsNotAddedTwice)
{
    auto item = AddTestItem(SourceFolder() + "/clip.mkv", OutputFolderPath());
    item->EncodeAdvancedObject[0]->EncodeOption_SegmentsUse = true;
    // The chosen name already ends in the counter. Adding it again would give clip%02d%02d.mp4, so
    // both builds must return the name unchanged.
    item->outputFile = OutputFolderPath() + "/clip%02d.mp4";
    EXPECT_EQ(NameOf(Build()), "clip%02d.mp4");
    EXPECT_EQ(NameOf(Build()), "clip%02d.mp4");
}

// The segment muxer reads the output path as a pattern: a "%" of the
// source's name, of a suffix or of the folder names itself, and the real
// ffmpeg writes the segments under the source's own name.
TEST_F(OutputFileNamingTest, SegmentPatternsKeepAPercentOfTheNameLiteral)
{
    // Each part of the path gets a percent sign of its own: the folder here, the source name and
    // the suffix below. A part that is missed in the escaping then shows up by itself in the
    // expected pattern.
    const QString folder = OutputFolderPath() + QStringLiteral("/at 100%");
    ASSERT_TRUE(QDir().mkpath(folder));
    auto item = AddTestItem(SourceFolder() + "/50%off.mkv", folder);
    item->EncodeAdvancedObject[0]->EncodeOption_SegmentsUse = true;
    item->EncodeAdvancedObject[0]->EncodeOption_SegmentFileCountFormat = 1;
    Prefs().PrefSuffix = true;
    Prefs().PrefSuffixText = QStringLiteral("a%d");
    const QString pattern = Build();
    // Every literal percent is doubled and only the counter keeps a single one. The counter sits
    // between base name and suffix: 50%off becomes 50%%off, then %03d, then _a%%d.
    EXPECT_EQ(S(pattern), S(OutputFolderPath() + "/at 100%%/50%%off%03d_a%%d.mp4"));
    // The pattern now comes in as the chosen name. Escaping it a second time would turn %% into
    // %%%%, and the segments would get a name with two percent signs.
    item->outputFile = pattern;
    EXPECT_EQ(S(Build()), S(pattern)) << "built again, the pattern is kept as it is";
    // The checks of the name stand before this point, so they still run on a machine without
    // ffmpeg.
    if (MediaFixtures::ffmpeg().isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed";
    QString output;
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg({"-y", "-i", MediaFixtures::instance().mp4(), "-c", "copy", "-f",
                                                     "segment", "-segment_time", "1", pattern},
                                                    &output))
        << output.toStdString();
    // The folder is read under its real name, with one percent sign, since the doubled form exists
    // only in the pattern. Sorting by name puts the segment with the lowest number first, which
    // the last check relies on.
    const QStringList written = QDir(folder).entryList(QDir::Files, QDir::Name);
    ASSERT_FALSE(written.isEmpty());
    for (const QString &name : written)
        EXPECT_TRUE(name.startsWith(QLatin1String("50%off")) && name.endsWith(QLatin1String("_a%d.mp4")))
            << name.toStdString();
    EXPECT_EQ(written.first(), QStringLiteral("50%off000_a%d.mp4"));
}

TEST_F(OutputFileNamingTest, TemplatesAddSuffixAndPrefix)
{
    // Some locales write the short date with slashes, which would split the file name into
    // folders, so the expected text has them replaced by dashes.
    const QString date = QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).replace('/', '-');
    struct Case {
        const char *title;
        bool suffix;
        QString suffixText;
        bool prefix;
        QString prefixText;
        QString source;
        bool withVideo;
        QString expected;
        // What the item's Suffix field holds after the build: the preset name or codec that was
        // filled in, even when it was used as a prefix, and empty for dates and fixed texts.
        QString expectedSuffixField;
    };
    // An empty suffix text still brings its underscore, giving clip_.mp4. A codec suffix for an
    // item without video brings neither word nor underscore, giving clip.mp4, and leaves the
    // Suffix field as it was.
    const Case cases[] = {
        {"date suffix", true, "<encoding date>", false, "", "clip.mkv", true, "clip_" + date + ".mp4", ""},
        {"empty suffix text", true, "", false, "", "clip.mkv", true, "clip_.mp4", ""},
        {"fixed suffix", true, "small", false, "", "clip.mkv", true, "clip_small.mp4", ""},
        {"preset prefix", false, "", true, "<preset name>", "my_clip.mkv", true, "Web_my_clip.mp4", "Web"},
        {"codec on both sides", true, "<video codec>", true, "<video codec>", "clip.mkv", true,
         "H264_clip_H264.mp4", "H264"},
        {"codec suffix without video", true, "<video codec>", false, "", "clip.mkv", false, "clip.mp4", "kept"},
        {"date prefix", false, "", true, "<encoding date>", "clip.mkv", true, date + "_clip.mp4", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        ResetBatchGlobals();
        QDir(OutputFolderPath()).removeRecursively();
        auto item = AddTestItem(SourceFolder() + "/" + c.source, OutputFolderPath());
        item->EncodePresetName = "Web";
        if (!c.withVideo) {
            item->EncodeVideoStreamsObjects.clear();
            item->Suffix = "kept";
        }
        Prefs().PrefSuffix = c.suffix;
        Prefs().PrefSuffixText = c.suffixText;
        Prefs().PrefPrefix = c.prefix;
        Prefs().PrefPrefixText = c.prefixText;
        EXPECT_EQ(NameOf(Build()), S(c.expected));
        EXPECT_EQ(S(item->Suffix), S(c.expectedSuffixField));
    }
}

TEST_F(OutputFileNamingTest, CodecSuffixIsNotDoubledOnAChosenEarlierName)
{
    auto item = AddTestItem(SourceFolder() + "/clip.mkv", OutputFolderPath());
    WriteFile(OutputFolderPath() + "/clip_H264.mp4", "converted");
    item->outputFile = OutputFolderPath() + "/clip_H264.mp4";
    item->Suffix = "H264";
    Prefs().PrefSuffix = true;
    Prefs().PrefSuffixText = "<video codec>";
    // The earlier output has bytes in it, so its name is taken and only the number is added.
    // Applying the suffix again would have given clip_H264_H264.mp4.
    EXPECT_EQ(NameOf(Build()), "clip_H264-0.mp4");
}

TEST_F(OutputFileNamingTest, ChosenNameLosesItsExtensionWhateverItsLength)
{
    struct Case {
        QString chosen;
        QString extension;
        QString expected;
    };
    // An ending such as .avi or .webm is replaced by the item's extension, while the text after
    // the dot in "my.long name" is part of the name and stays.
    const Case cases[] = {
        {"clip.webm", ".webm", "clip.webm"}, {"clip.avi", ".mp4", "clip.mp4"},
        {"clip.webm", ".mp4", "clip.mp4"},   {"clip", ".mkv", "clip.mkv"},
        {"my.long name", ".mp4", "my.long name.mp4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        ResetBatchGlobals();
        QDir(OutputFolderPath()).removeRecursively();
        // The second and third case both expect clip.mp4 in this folder. A file left by the second
        // would make the name taken for the third.
        QDir(home->path() + "/Chosen").removeRecursively();
        auto item = AddTestItem(SourceFolder() + "/source.mkv", OutputFolderPath(), c.extension);
        item->outputFile = home->path() + "/Chosen/" + c.chosen;
        EXPECT_EQ(S(Build()), S(home->path() + "/Chosen/" + c.expected));
    }
}

// Only the sub folder the output goes to is made: none in the destination
// when the output goes beside its source, none for a name chosen in Save As.
TEST_F(OutputFileNamingTest, OnlyTheSubFolderUsedIsCreated)
{
    auto item = AddTestItem(SourceFolder() + "/clip.mkv", OutputFolderPath());
    Prefs().PrefUseSubFolder = true;
    Prefs().PrefSubFolderName = "conv";
    Prefs().PrefOutputFolderSameAsSource = true;
    EXPECT_EQ(S(Build()), S(SourceFolder() + "/conv/clip.mp4"));
    EXPECT_TRUE(QFileInfo(SourceFolder() + "/conv").isDir());
    EXPECT_FALSE(QFileInfo::exists(OutputFolderPath() + "/conv"));

    // The sub-folder preference stays on from here, but the name chosen below lies outside the
    // output folder and must be used where it is, with only its extension changed to the item's.
    Prefs().PrefOutputFolderSameAsSource = false;
    const QString chosen = home->path() + "/Chosen";
    ASSERT_TRUE(QDir().mkpath(chosen));
    item->outputFile = chosen + "/mine.mkv";
    EXPECT_EQ(S(Build()), S(chosen + "/mine.mp4"));
    EXPECT_FALSE(QFileInfo::exists(OutputFolderPath() + "/conv"));
    EXPECT_FALSE(QFileInfo::exists(chosen + "/conv"));
}

// "Always overwrite files": off, an existing file keeps its content and the
// output gets a new name; on, the existing file is the output, except when
// it is a source of the batch or another item's output of this run.
TEST_F(OutputFileNamingTest, OverwritingTakesTheExistingNameOnlyWhenAllowed)
{
    struct Case {
        const char *what;
        bool overwrite;
        const char *existing; // in the output folder, with "old" in it
        bool existingIsASource;
        bool otherItemNamedIt;
        const char *expected;
    };
    const Case cases[] = {
        {"off", false, "clip.mp4", false, false, "clip-0.mp4"},
        {"on", true, "clip.mp4", false, false, "clip.mp4"},
        {"on, nothing there", true, nullptr, false, false, "clip.mp4"},
        {"on, a source of the batch", true, "clip.mp4", true, false, "clip-0.mp4"},
        {"on, another item's output", true, nullptr, false, true, "clip-0.mp4"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Every preference this test depends on is set again below or left alone, so emptying the
        // batch and the folder is enough to separate the cases.
        BatchItems.clear();
        QDir(OutputFolderPath()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(OutputFolderPath()));
        Prefs().PrefOverwriteFiles = c.overwrite;
        auto item = AddTestItem(SourceFolder() + "/clip.mkv", OutputFolderPath());
        const QString existing = c.existing ? OutputFolderPath() + '/' + c.existing : QString();
        if (c.existing)
            WriteFile(existing, "old");
        // Makes the existing clip.mp4 the source of a second item. Overwriting it would destroy
        // the input of that item's job, so the first item has to move on to clip-0.mp4.
        if (c.existingIsASource)
            AddTestItem(existing, OutputFolderPath(), ".mov");
        // clip.mov and clip.mkv both lead to clip.mp4. The other item is built first and its file
        // gets bytes, like a job already finished in this run, so overwriting must not apply to
        // it.
        if (c.otherItemNamedIt) {
            auto other = AddTestItem(SourceFolder() + "/clip.mov", OutputFolderPath());
            other->outputFile = BuildOutputFile(other->sourcePath, other);
            WriteFile(other->outputFile, "converted by the other item");
        }
        const QString out = BuildOutputFile(item->sourcePath, item);
        EXPECT_EQ(NameOf(out), c.expected);
        if (c.existing) {
            QFile old(existing);
            ASSERT_TRUE(old.open(QIODevice::ReadOnly));
            EXPECT_EQ(old.readAll(), QByteArray("old")) << "nothing is written before the job runs";
        }
        // A file written over was there before the job: no reservation of
        // it, so a failed or cancelled job does not delete it.
        EXPECT_EQ(IsOutputReservation(out), !(c.overwrite && c.existing && !c.existingIsASource));
    }
}

// A sub-folder name that climbs out of the output folder (set other than
// through the preferences file) makes no folder and names no output there.
TEST_F(OutputFileNamingTest, ASubFolderNameOutsideTheOutputFolderIsRefused)
{
    const QString deep = OutputFolderPath() + "/one/two";
    ASSERT_TRUE(QDir().mkpath(deep));
    AddTestItem(SourceFolder() + "/clip.mkv", deep);
    Prefs().PrefUseSubFolder = true;
    // From one/two, "../../escaped" leads back to the test's own output folder, where the check
    // below can look for it. An absolute path and a trailing slash are refused as well, while the
    // nested "inside/deeper" is accepted.
    for (const char *name : {"../../escaped", "/tmp/qv-escaped", "sub/"}) {
        Prefs().PrefSubFolderName = name;
        EXPECT_THROW(Build(), std::runtime_error) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(OutputFolderPath() + "/escaped"));
    EXPECT_FALSE(QFileInfo::exists("/tmp/qv-escaped"));
    Prefs().PrefSubFolderName = "inside/deeper";
    EXPECT_EQ(S(Build()), S(deep + "/inside/deeper/clip.mp4"));
}

TEST_F(OutputFileNamingTest, RebuildingTheSameItemDoesNotGrowItsName)
{
    AddTestItem(SourceFolder() + "/clip.mkv", OutputFolderPath());
    const QString first = Build();
    BatchItems[0]->outputFile = first;
    // Nothing written yet: the item takes its own reservation back.
    EXPECT_EQ(NameOf(Build()), "clip.mp4");
    WriteFile(first, "converted");
    BatchItems[0]->outputFile = Build();
    EXPECT_EQ(NameOf(BatchItems[0]->outputFile), "clip-0.mp4");
    WriteFile(BatchItems[0]->outputFile, "converted again");
    // The number is counted up from the plain name: clip-0.mp4 is followed by clip-1.mp4, not by
    // clip-0-0.mp4.
    EXPECT_EQ(NameOf(Build()), "clip-1.mp4");
}

TEST_F(OutputFileNamingTest, AnotherItemsReservationIsNotShared)
{
    AddTestItem(SourceFolder() + "/clip.mkv", OutputFolderPath());
    AddTestItem(SourceFolder() + "/clip.mov", OutputFolderPath());
    EXPECT_EQ(NameOf(Build(0)), "clip.mp4");
    // The file of row 0 is still empty, but it is reserved for another item, so row 1 may not take
    // it the way an item takes back its own.
    EXPECT_EQ(NameOf(Build(1)), "clip-0.mp4");
}

TEST_F(OutputFileNamingTest, ThreeLetterExtensionsAreCompletedOnDisk)
{
    AddTestItem(SourceFolder() + "/clip.mkv", OutputFolderPath(), ".web");
    const QString out = Build();
    // The reservation must lie under the completed extension, the name the build returns. An
    // extension that is already complete passes through unchanged, as .webm does below.
    EXPECT_EQ(NameOf(out), "clip.webM");
    EXPECT_TRUE(QFileInfo::exists(out));
    EXPECT_EQ(S(CompletedOutputExtension(".m2t")), ".m2tS");
    EXPECT_EQ(S(CompletedOutputExtension(".mpe")), ".mpeG");
    EXPECT_EQ(S(CompletedOutputExtension(".webm")), ".webm");
}

TEST_F(OutputFileNamingTest, ReleaseRemovesOnlyUnwrittenReservations)
{
    AddTestItem(SourceFolder() + "/clip.mkv", OutputFolderPath());
    const QString out = Build();
    EXPECT_TRUE(ReleaseOutputReservation(out));
    EXPECT_FALSE(QFileInfo::exists(out));

    const QString written = Build();
    WriteFile(written, "converted");
    EXPECT_FALSE(ReleaseOutputReservation(written));
    EXPECT_TRUE(QFileInfo::exists(written));

    // This file is as empty as a reservation but was never reserved. Size alone must not decide,
    // or a user's empty file would be deleted.
    const QString foreign = OutputFolderPath() + "/foreign.mp4";
    WriteFile(foreign, "");
    EXPECT_FALSE(ReleaseOutputReservation(foreign));
    EXPECT_TRUE(QFileInfo::exists(foreign));
}

// The releases of the names the starts reserved: those of the given items
// alone, every one on the way out; never a name a job that ended well made
// its own (even an empty file), a file with bytes in it, or a file that was
// there before (even an empty one).
TEST_F(OutputFileNamingTest, ReleasesTakeOnlyTheNamesNoJobWrote)
{
    const auto a = AddTestItem(SourceFolder() + "/a.mkv", OutputFolderPath());
    const auto b = AddTestItem(SourceFolder() + "/b.mkv", OutputFolderPath());
    const auto c = AddTestItem(SourceFolder() + "/c.mkv", OutputFolderPath());
    const auto d = AddTestItem(SourceFolder() + "/d.mkv", OutputFolderPath());
    const QString theirs = OutputFolderPath() + "/c.mp4";
    WriteFile(theirs, "");
    // c.mp4 is already there, so the third item is numbered and its reservation is c-0.mp4.
    const QString outA = Build(0), outB = Build(1), outC = Build(2), outD = Build(3);
    EXPECT_EQ(NameOf(outC), "c-0.mp4");
    // A second name of b's that its line does not write (an earlier line's).
    const QString earlierB = MakeUniqueOutputFile(OutputFolderPath() + "/b left.wav", b, "b left");
    const auto exists = [](const QString &path) { return QFileInfo::exists(path); };

    ReleaseOutputReservationsOf({a.get()});
    EXPECT_FALSE(exists(outA));
    EXPECT_TRUE(exists(outB) && exists(outC) && exists(outD) && exists(earlierB));
    // This also reserves a's name again, which gives the release of every reservation further down
    // something of a's to remove.
    EXPECT_EQ(S(Build(0)), S(outA)); // a later start of the row takes the same name

    // b's job ended well, its output empty.
    SettleOutputReservationsOf(*b, {" -i \"b.mkv\" -y " + QuotePath(outB)});
    EXPECT_FALSE(exists(earlierB));
    ReleaseOutputReservationsOf({b.get()});
    EXPECT_TRUE(exists(outB));
    // d's job wrote into its file and then failed.
    WriteFile(outD, "part");

    ReleaseEveryOutputReservation();
    EXPECT_FALSE(exists(outA));
    EXPECT_FALSE(exists(outC));
    EXPECT_TRUE(exists(outB));
    EXPECT_TRUE(exists(outD));
    EXPECT_TRUE(exists(theirs));
    EXPECT_EQ(QFileInfo(theirs).size(), 0);
}

TEST_F(OutputFileNamingTest, HostileSourceNamesKeepTheirName)
{
    for (const QString &name : MediaFixtures::hostileNames()) {
        SCOPED_TRACE(name.toStdString());
        ResetBatchGlobals();
        AddTestItem(SourceFolder() + "/" + name, OutputFolderPath(), ".mkv");
        const QString out = Build();
        // completeBaseName drops only what follows the last dot, so dots earlier in a name have to
        // survive.
        EXPECT_EQ(NameOf(out), S(QFileInfo(name).completeBaseName() + ".mkv"));
        EXPECT_TRUE(QFileInfo::exists(out));
    }
}

TEST_F(OutputFileNamingTest, UnwritableFolderIsReported)
{
    // On Linux, /proc is provided by the kernel and no folder can be made in it, not even by root,
    // so the build fails whichever user runs the tests.
    AddTestItem(SourceFolder() + "/clip.mkv", "/proc/no-such-folder");
    EXPECT_THROW(Build(), std::runtime_error);
}

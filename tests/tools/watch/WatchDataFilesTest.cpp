// The three watch-folder files: their layouts, older and damaged files, and
// the target preset table with the user presets beside it.
#include "tools/watch/WatchDataFiles.h"
#include "tools/watch/WatchPresetTable.h"

#include "platform/Folders.h"
#include "settings_files/PresetGlobals.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Checks the writer against an exact text, reads that text back, then feeds the reader damaged
// texts. The whole records in a damaged text are kept, and the damage shows only in the problems
// list.
TEST(WatchDataFiles, TheFoldersFileLayoutAndItsDamage)
{
    // An empty list still writes the file end, so the file is never zero bytes long; the "empty"
    // case below reads the same two characters back as no records and no problem.
    EXPECT_EQ(WatchFoldersText({}), QStringLiteral("\r\n"));
    const QVector<WatchFolderRecord> two {{QStringLiteral("/home/u/A"), QStringLiteral("MOV Container [.mov]")},
                                          {QStringLiteral("/home/u/B b"), QStringLiteral("My preset")}};
    const QString text = WatchFoldersText(two);
    // Every field is closed by its own +++, the last one too, and nothing else parts one record
    // from the next: the reader has to take the fields in pairs. CR LF comes once, at the end.
    EXPECT_EQ(text, QStringLiteral("/home/u/A+++MOV Container [.mov]+++/home/u/B b+++My preset+++\r\n"));
    QStringList problems;
    const QVector<WatchFolderRecord> back = ParseWatchFolders(text, &problems);
    ASSERT_EQ(back.size(), 2);
    EXPECT_EQ(back[1].folder, QStringLiteral("/home/u/B b"));
    EXPECT_EQ(back[1].preset, QStringLiteral("My preset"));
    EXPECT_TRUE(problems.isEmpty());

    struct Case {
        const char *name;
        QString text;
        int records;
        // Whether anything at all is reported; the number of problems and their wording are left
        // open.
        bool problem;
    };
    // A missing or different file end is no damage, but a path without its closed preset is:
    // "/a+++p+++/b" gives the pair /a and p, and the leftover /b is dropped and reported.
    const std::vector<Case> cases {
        {"empty", QStringLiteral("\r\n"), 0, false},
        {"no file end", QStringLiteral("/a+++p+++"), 1, false},
        {"LF end", QStringLiteral("/a+++p+++\n"), 1, false},
        {"cut in the second path", QStringLiteral("/a+++p+++/b"), 1, true},
        {"cut after the second path", QStringLiteral("/a+++p+++/b+++"), 1, true},
        {"nothing of ours", QStringLiteral("\xff\xfe garbage"), 0, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // The list is shared by all cases, so it is emptied first, or one case's problem would
        // count for the next.
        problems.clear();
        EXPECT_EQ(ParseWatchFolders(c.text, &problems).size(), c.records);
        EXPECT_EQ(!problems.isEmpty(), c.problem);
    }
}

// Writes three rows and reads them back, then tries other record forms and cut texts, and last the
// paths that would break the layout.
TEST(WatchDataFiles, TheQueueFileLayoutOlderRecordsAndDamage)
{
    EXPECT_EQ(WatchDataText({}), QStringLiteral("\r\n"));
    // The leading number is not part of the file: the text expected below begins with the status.
    WatchQueueRow added {1, QStringLiteral("Added"), QStringLiteral("/w/a b.mp4"), QStringLiteral("0"),
                         QStringLiteral("MP4 Container [.mp4]"), {1234, 1700000000123}, 1700000005000};
    WatchQueueRow sent = added;
    sent.status = QStringLiteral("Sent to Quorvane");
    sent.path = QStringLiteral("/w/c.mkv");
    // A row with no preset and a default stamp must still come back as a whole record, its empty
    // field included.
    WatchQueueRow removed {3, QStringLiteral("Removed"), QStringLiteral("/w/d.mov"), QStringLiteral("-1"),
                           QString(), FolderFileStamp {}};
    const QString text = WatchDataText({added, sent, removed});
    // The stamp's two numbers and the change time share the fifth field, parted by commas. A CR
    // after the last +++ ends the record.
    EXPECT_TRUE(text.startsWith(QStringLiteral("Added+++/w/a b.mp4+++0+++MP4 Container [.mp4]+++1234,1700000000123,"
                                               "1700000005000+++\r")));
    // The first CR ends the last record, and the CR LF after it is the file end.
    EXPECT_TRUE(text.endsWith(QStringLiteral("+++\r\r\n")));

    QStringList problems;
    const QVector<WatchQueueRow> back = ParseWatchData(text, &problems);
    ASSERT_EQ(back.size(), 3);
    EXPECT_TRUE(problems.isEmpty());
    EXPECT_EQ(back[0].status, QStringLiteral("Added"));
    EXPECT_EQ(back[0].path, QStringLiteral("/w/a b.mp4"));
    EXPECT_EQ(back[0].preset, QStringLiteral("MP4 Container [.mp4]"));
    // The times are in milliseconds and far beyond 32 bits, so a narrower number on the way out or
    // back would fail here.
    EXPECT_EQ(back[0].stamp, (FolderFileStamp {1234, 1700000000123}));
    EXPECT_EQ(back[0].changedMs, 1700000005000);
    EXPECT_EQ(back[1].status, QStringLiteral("Sent to Quorvane"));
    EXPECT_EQ(back[2].size, QStringLiteral("-1"));

    struct Case {
        const char *name;
        QString text;
        QStringList statuses;
        bool problem;
    };
    // Records of three and of five fields are read; four fit neither form, so that record is
    // dropped and reported. After CR LF record ends the LF must not stick to the next status,
    // which is compared whole.
    const std::vector<Case> cases {
        {"older three fields, CR ends",
         QStringLiteral("Added+++/w/x.mp4+++0+++\rUploaded+++/w/y.mp4+++55+++\r\r\n"),
         {QStringLiteral("Added"), QStringLiteral("Uploaded")}, false},
        {"CR LF record ends", QStringLiteral("Added+++/w/x.mp4+++0+++\r\nRemoved+++/w/y.mp4+++-1+++\r\n"),
         {QStringLiteral("Added"), QStringLiteral("Removed")}, false},
        {"cut short", QStringLiteral("Added+++/w/x.mp4+++0+++\rAdded+++/w/y.mp"),
         {QStringLiteral("Added")}, true},
        {"a record with four fields", QStringLiteral("Added+++/w/x.mp4+++0+++p+++\r"), {}, true},
        {"empty", QStringLiteral("\r\n"), {}, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        problems.clear();
        QStringList statuses;
        for (const WatchQueueRow &row : ParseWatchData(c.text, &problems))
            statuses << row.status;
        EXPECT_EQ(statuses, c.statuses);
        EXPECT_EQ(!problems.isEmpty(), c.problem);
    }

    // A path the layout cannot keep is never written: it would move every
    // later field.
    WatchQueueRow plus = added;
    // Split at +++, this path would become /w/a and b.mp4, giving the record six fields instead of
    // five. The CR in the next path would end its record halfway.
    plus.path = QStringLiteral("/w/a+++b.mp4");
    WatchQueueRow lineBreak = added;
    lineBreak.path = QStringLiteral("/w/a\rb.mp4");
    problems.clear();
    // Three rows go in and only the sent one comes back: a bad path costs its own row, not its
    // neighbours.
    EXPECT_EQ(ParseWatchData(WatchDataText({plus, lineBreak, sent}), &problems).size(), 1);
    EXPECT_FALSE(WatchPathProblem(plus.path).isEmpty());
    EXPECT_FALSE(WatchPathProblem(lineBreak.path).isEmpty());
    EXPECT_TRUE(WatchPathProblem(QStringLiteral("/w/a + b.mp4")).isEmpty());
}

TEST(WatchDataFiles, SavedFilesComeBackAndTheLogByteForByte)
{
    TempHome home;
    QDir().mkpath(ApplicationDataFolder());
    QStringList problems;
    // Before the first save a missing folder list reads as empty and a missing log as no value;
    // neither counts as a problem.
    EXPECT_TRUE(LoadWatchFolders(&problems).isEmpty());
    EXPECT_FALSE(LoadWatchLog(&problems).has_value());
    EXPECT_TRUE(problems.isEmpty());

    // Mixed line ends, a blank line and letters outside ASCII would show any line-end translation,
    // trimming or wrong encoding.
    const QString log = QStringLiteral("line one\r\nline two\n\nÜnïcode\n");
    WatchQueueRow row {1, QStringLiteral("Uploaded"), QStringLiteral("/w/ä.mp4"), QStringLiteral("10"),
                       QStringLiteral("p"), {10, 20}, 30};
    // The queue and the log are saved by one call; the returned text is empty when the save
    // succeeded.
    EXPECT_TRUE(SaveWatchData({row}, log).isEmpty());
    EXPECT_TRUE(SaveWatchFolders({{QStringLiteral("/w"), QStringLiteral("p")}}).isEmpty());
    EXPECT_EQ(LoadWatchLog(&problems).value(), log);
    ASSERT_EQ(LoadWatchData(&problems).size(), 1);
    EXPECT_EQ(LoadWatchData(&problems).first().path, QStringLiteral("/w/ä.mp4"));
    EXPECT_EQ(LoadWatchFolders(&problems).size(), 1);
    EXPECT_TRUE(problems.isEmpty());

    // An empty log is an empty file, and reads back empty.
    EXPECT_TRUE(SaveWatchData({}, QString()).isEmpty());
    EXPECT_EQ(QFileInfo(WatchLogFilePath()).size(), 0);
    // QFileInfo reports size 0 for a missing file as well, so this is the line that proves the
    // file is there: value() throws when there is no log.
    EXPECT_EQ(LoadWatchLog(&problems).value(), QString());

    DeleteWatchDataFiles();
    EXPECT_FALSE(QFile::exists(WatchDataFilePath()));
    EXPECT_FALSE(QFile::exists(WatchLogFilePath()));
    // The folder list is not part of what is deleted; only the queue and the log go.
    EXPECT_TRUE(QFile::exists(WatchFoldersFilePath()));
}

TEST(WatchPresets, TheTableAndUserPresetsResolveAsTheHandOverAndTheChoiceNeedThem)
{
    TempHome home;
    QDir().mkpath(ApplicationDataFolder());
    int count = 0;
    WatchPresetRows(&count);
    // Pins the size of the built-in table, so adding or removing a row means changing this number
    // too.
    EXPECT_EQ(count, 102);

    struct Case {
        const char *preset;
        bool forChoice;
        const char *container; // nullptr: not resolved
        // The name the resolved preset carries, which may differ from the one asked for: the file
        // "Renamed" holds "Another Name".
        const char *stored;
        // 1 for a table row and 0 for a user preset file, but also 0 when nothing was resolved, so
        // 0 alone does not mean a preset was found.
        int loadMethode;
    };
    // The container cannot be told from the ending in the name: "WMV2 [.wmv]" resolves to ASF.
    const std::vector<Case> cases {
        {"MP4 Container [.mp4]", false, "MP4", "MP4 Container [.mp4]", 1},
        {"WMV2 [.wmv]", false, "ASF", "WMV2 [.wmv]", 1},
        {"WMA2 [.wma]", true, "WMA", "WMA2 [.wma]", 1},
        {"EAC3 [.eac3]", true, "EAC3", "EAC3 [.eac3]", 1},
        {"Android Phones [.mp4]", false, "MP4", "Android Phone [.mp4]", 1},
        {"Android Phones [.mp4]", true, nullptr, nullptr, 0}, // the choice does not know it
        {"mp4 container [.mp4]", false, nullptr, nullptr, 0}, // matched whole, with its case
        {"My Preset", false, "MKV", "My Preset", 0},
        {"Renamed", false, "MOV", "Another Name", 0},
        {"Missing", false, nullptr, nullptr, 0},
        {"", false, nullptr, nullptr, 0},
        {"../Quorvane/My Preset", false, nullptr, nullptr, 0}, // no path outside the folder
    };
    // In a preset file the value stands inside the key's own text, as in "EncodeContainer MKV".
    // File name and stored name are separate arguments so that the two can differ.
    const auto writePreset = [](const QString &file, const QString &name, const QString &container) {
        QFile out(ApplicationDataFolder() + u'/' + file + QStringLiteral(".prf"));
        // A failed ASSERT leaves only this lambda, not the test, and it compiles only because the
        // lambda returns nothing.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                                 "<key>EncodePreset %2</key><false/><key>EncodePresetName %2</key><false/>"
                                 "<key>EncodeContainer %1</key><false/></dict></plist>")
                      .arg(container, name)
                      .toUtf8());
    };
    writePreset(QStringLiteral("My Preset"), QStringLiteral("My Preset"), QStringLiteral("MKV"));
    writePreset(QStringLiteral("Renamed"), QStringLiteral("Another Name"), QStringLiteral("MOV"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.preset);
        // A marker that shows whether a failed lookup touched the global container; it must still
        // be there afterwards.
        WatchFolderEncodeContainer = QStringLiteral("before");
        const std::optional<ImportPreset> preset = ResolveWatchFolderPreset(QString::fromUtf8(c.preset), c.forChoice);
        // Checked on failure too, because a failed lookup resets it: the first "Android Phones"
        // case leaves 1, and the refused one after it must bring 0.
        EXPECT_EQ(WatchFolderEncodeLoadMethode, c.loadMethode);
        if (!c.container) {
            EXPECT_FALSE(preset.has_value());
            EXPECT_EQ(WatchFolderEncodeContainer, QStringLiteral("before"));
            continue;
        }
        ASSERT_TRUE(preset.has_value());
        EXPECT_EQ(preset->container, QLatin1String(c.container));
        EXPECT_EQ(preset->presetName, QLatin1String(c.stored));
        EXPECT_EQ(preset->loadMethode, c.loadMethode);
        EXPECT_EQ(WatchFolderEncodepresetName, QLatin1String(c.stored));
    }
}

} // namespace

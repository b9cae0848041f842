// Drop handling: the folder walk, the extension filter and the subtitle road.
#include "ImportTestSupport.h"

#include "import/HandleDroppedFiles.h"
#include "import/ImportFiles.h"
#include "model/GeneralObject.h"
#include "model/SubtitleObject.h"
#include "model/batchObject.h"

#include <QFileInfo>
#include <QTest>

namespace {

// Runs the folder walk, the drop filters and HandleDroppedFiles on small files in test folders and
// checks the paths, dialogs and status texts that come out. A drop takes one of two roads here: a
// subtitle dropped on an existing row changes that row's item before the call returns, while a
// drop without such a row starts an import that finishes later, so those tests wait for
// ImportBusy() to turn false. Dialog answers must be queued before the call that asks. BatchItems
// and FilesToImport are shared state, filled before a drop and read after it.
QStringList Names(const QStringList &paths, const QString &root)
{
    QStringList names;
    for (const QString &path : paths)
        names << QDir(root).relativeFilePath(path);
    return names;
}

// Builds the least an item needs for the subtitle tests: a source path, whose file name the
// confirm text quotes, a container, which decides the VOB rule, and one general object. The source
// file itself is not created.
std::shared_ptr<batchObject> ItemFor(const QString &source, const QString &container = QStringLiteral("MP4"))
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = source;
    item->EncodeContainer = container;
    item->EncodeGeneralObject << std::make_shared<GeneralObject>();
    return item;
}

} // namespace

class Drop : public ImportTest
{
};

TEST_F(Drop, AFolderIsWalkedDepthFirstLastListedFirst)
{
    const QString root = Folder(QStringLiteral("drop"));
    // The names cover the filter as well as the order: notes.txt has a foreign extension, noext
    // has none, take.mp has only the beginning of a known one, and z.MKV shows that case is
    // ignored.
    for (const char *name : {"a.mp4", "b.mp4", "c.mp4", "notes.txt", "noext", "take.mp", "z.MKV"})
        ASSERT_TRUE(WriteFile(root + u'/' + QLatin1String(name)));
    QDir(root).mkpath(QStringLiteral("sub/deeper"));
    ASSERT_TRUE(WriteFile(root + QStringLiteral("/sub/x.mov")));
    ASSERT_TRUE(WriteFile(root + QStringLiteral("/sub/deeper/y.wav")));

    // Each folder is read in reverse name order, and a subfolder is walked at the place where its
    // own name falls: z.MKV, then sub (x.mov before deeper), then c, b, a.
    EXPECT_EQ(Names(CollectFolderMediaFiles(root), root),
              (QStringList{"z.MKV", "sub/x.mov", "sub/deeper/y.wav", "c.mp4", "b.mp4", "a.mp4"}));
    // A folder that does not exist gives an empty list, with no dialog either, as the count below
    // covers both calls.
    EXPECT_TRUE(CollectFolderMediaFiles(root + QStringLiteral("/gone")).isEmpty());
    EXPECT_EQ(dialogs->Count(), 0) << "files in folders are skipped without a message";
}

TEST_F(Drop, SymbolicLinksInAFolderAreSkippedAndTheWalkGoesOn)
{
    const QString root = Folder(QStringLiteral("links"));
    const QString outside = Folder(QStringLiteral("outside"));
    ASSERT_TRUE(WriteFile(root + QStringLiteral("/a.mp4")));
    ASSERT_TRUE(WriteFile(outside + QStringLiteral("/far.mp4")));
    QDir(root).mkpath(QStringLiteral("inner"));
    ASSERT_TRUE(WriteFile(root + QStringLiteral("/inner/c.mp4")));
    // A loop back to the top, a link inside the inner folder to its parent, a
    // link to a file and one to a folder outside.
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/b-loop")));
    ASSERT_TRUE(QFile::link(root, root + QStringLiteral("/inner/up")));
    // This link has an accepted extension, so only its being a link can keep it out of the result.
    ASSERT_TRUE(QFile::link(root + QStringLiteral("/a.mp4"), root + QStringLiteral("/b-link.mp4")));
    ASSERT_TRUE(QFile::link(outside, root + QStringLiteral("/b-outside")));
    ASSERT_TRUE(WriteFile(root + QStringLiteral("/d.mp4")));

    // In reverse order the three b- links come between d.mp4 and a.mp4, so a.mp4 is found only if
    // the walk steps over them instead of stopping. Following b-loop or inner/up would list files
    // twice or never end.
    EXPECT_EQ(Names(CollectFolderMediaFiles(root), root), (QStringList{"inner/c.mp4", "d.mp4", "a.mp4"}));
}

TEST_F(Drop, TopLevelFilesAreFilteredByWholeExtension)
{
    const QString root = Folder(QStringLiteral("top"));
    const QStringList dropped{root + QStringLiteral("/take.mp"), root + QStringLiteral("/clip"),
                              root + QStringLiteral("/movie.MP4"), root + QStringLiteral("/x.srt"),
                              root + QStringLiteral("/p.prf")};
    for (const QString &file : dropped)
        ASSERT_TRUE(WriteFile(file));
    EXPECT_EQ(Names(CollectDroppedMediaFiles(dropped), root), (QStringList{"movie.MP4", "p.prf"}));
    // Of the three files left out, only the one without an extension gets a message; take.mp and
    // x.srt are dropped silently.
    ASSERT_EQ(dialogs->Count(DialogKind::Message), 1);
    EXPECT_EQ(dialogs->Last().texts, (QStringList{"clip has no extention.", "Skipping File."}));
    EXPECT_EQ(notifier.statusTexts.last(), QStringLiteral("Importing.."));
}

TEST_F(Drop, WhatTheDropTargetsAccept)
{
    const QString dir = Folder(QStringLiteral("targets"));
    // None of these files is written to disk, so the answer has to come from the path alone. The
    // rule is not the one for queueing: a.oga and a.SRT are accepted here, yet IsKnownMediaFile
    // refuses both endings.
    for (const QString &yes : {dir, dir + QStringLiteral("/a.mp4"), dir + QStringLiteral("/a.oga"),
                               dir + QStringLiteral("/a.SRT"), dir + QStringLiteral("/a.mks"), dir + QStringLiteral("/a.prf")})
        EXPECT_TRUE(DropTargetAcceptsFile(yes)) << yes.toStdString();
    for (const QString &no : {dir + QStringLiteral("/a.png"), dir + QStringLiteral("/a.txt"), dir + QStringLiteral("/a")})
        EXPECT_FALSE(DropTargetAcceptsFile(no)) << no.toStdString();
}

TEST_F(Drop, AnEmptyDropChangesNothing)
{
    // An entry is put in first so that a drop which clears or rebuilds the list would show;
    // comparing with an empty list could not tell.
    FilesToImport = {QStringLiteral("/kept.mp4")};
    HandleDroppedFiles({}, 0);
    EXPECT_FALSE(ImportBusy());
    EXPECT_EQ(FilesToImport, QStringList{QStringLiteral("/kept.mp4")});
    EXPECT_TRUE(notifier.statusTexts.isEmpty());
}

TEST_F(Drop, NothingQueuedStillRunsTheImportLater)
{
    const QString srt = Folder(QStringLiteral("n")) + QStringLiteral("/x.srt");
    ASSERT_TRUE(WriteFile(srt));
    HandleDroppedFiles({srt}, -1); // no row under the drop: the import road
    // The .srt is filtered out, so nothing is queued, but the import is still started once and
    // stays busy after the call returns. It ends only when the event loop runs, which qWaitFor
    // provides.
    EXPECT_EQ(notifier.statusTexts.value(0), QStringLiteral("No Files"));
    EXPECT_EQ(notifier.importsStarted, 1);
    EXPECT_TRUE(ImportBusy());
    ASSERT_TRUE(QTest::qWaitFor([] { return !ImportBusy(); }, 10000));
    EXPECT_TRUE(BatchItems.isEmpty());
}

TEST_F(Drop, ASubtitleOnARowGoesToThatRowsItem)
{
    const QString dir = Folder(QStringLiteral("subs"));
    BatchItems << ItemFor(dir + QStringLiteral("/first.mkv")) << ItemFor(dir + QStringLiteral("/clip.mkv"));
    // The selected item is row 0 and the drop goes to row 1, so a mix-up of the two would put the
    // subtitle on the wrong item.
    CurrentBatchIndex = 0;
    const QString srt = dir + QStringLiteral("/MOVIE.SRT");
    ASSERT_TRUE(WriteFile(srt));

    dialogs->AnswerNext(DialogAnswer::Yes); // Hardburn
    // The first file decides the road: it is a subtitle on a valid row, so the video behind it is
    // not imported.
    HandleDroppedFiles({srt, dir + QStringLiteral("/video.mp4")}, 1);
    EXPECT_FALSE(ImportBusy()) << "the subtitle road imports nothing";
    ASSERT_EQ(dialogs->Count(DialogKind::Confirm), 1);
    EXPECT_TRUE(dialogs->Last().texts.value(0).startsWith(QStringLiteral("Subtitles file dropped on clip.mkv\n")));
    EXPECT_EQ(dialogs->Last().buttons, DialogButtons::YesNoCancel);
    EXPECT_TRUE(BatchItems[0]->EncodeSubtitleObjects.isEmpty());
    ASSERT_EQ(BatchItems[1]->EncodeSubtitleObjects.size(), 1);
    const SubtitleObject &hard = *BatchItems[1]->EncodeSubtitleObjects.first();
    EXPECT_EQ(hard.Type, QStringLiteral("Hard"));
    EXPECT_EQ(hard.ExternalHardburningSubtitleFile, srt);
    EXPECT_TRUE(hard.HardburningUseExternalFile);
    EXPECT_EQ(hard.CharsetEncoding, QStringLiteral("UTF-8"));
    EXPECT_EQ(notifier.settingsRedraws, 1);

    // A second burned-in subtitle is refused; soft ones can be added again and again.
    dialogs->AnswerNext(DialogAnswer::Yes);
    HandleDroppedFiles({srt}, 1);
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("There is already a hardburning subtitle.")));
    EXPECT_EQ(BatchItems[1]->EncodeSubtitleObjects.size(), 1);
    dialogs->AnswerNext(DialogAnswer::No);
    HandleDroppedFiles({srt}, 1);
    dialogs->AnswerNext(DialogAnswer::No);
    HandleDroppedFiles({srt}, 1);
    // One burned-in entry and two soft ones from the same file: 1 + 2 = 3, so repeated paths are
    // not merged.
    EXPECT_EQ(BatchItems[1]->EncodeSubtitleObjects.size(), 3);

    // "Ignore" changes nothing.
    HandleDroppedFiles({srt}, 1);
    EXPECT_EQ(BatchItems[1]->EncodeSubtitleObjects.size(), 3);
}

TEST_F(Drop, SoftOnlySubtitlesAndTheVobRule)
{
    const QString dir = Folder(QStringLiteral("vob"));
    BatchItems << ItemFor(dir + QStringLiteral("/dvd.vob"), QStringLiteral("VOB"));
    const QString srt = dir + QStringLiteral("/a.srt");
    const QString sub = dir + QStringLiteral("/a.sub");
    const QString idx = dir + QStringLiteral("/a.idx");
    for (const QString &f : {srt, sub, idx})
        ASSERT_TRUE(WriteFile(f));

    // A text subtitle cannot be soft in a VOB container, but can be burned in.
    dialogs->AnswerNext(DialogAnswer::No);
    HandleDroppedFiles({srt}, 0);
    EXPECT_TRUE(dialogs->Saw(QStringLiteral("does not support adding text based soft subtitles for VOB")));
    EXPECT_TRUE(BatchItems[0]->EncodeSubtitleObjects.isEmpty());
    dialogs->AnswerNext(DialogAnswer::Yes);
    HandleDroppedFiles({srt}, 0);
    EXPECT_EQ(BatchItems[0]->EncodeSubtitleObjects.size(), 1);

    // .sub and .idx are offered as soft subtitles only; .sub is allowed in VOB.
    dialogs->Clear();
    dialogs->AnswerNext(DialogAnswer::Yes);
    HandleDroppedFiles({sub}, 0);
    ASSERT_EQ(dialogs->Count(DialogKind::Confirm), 1);
    EXPECT_EQ(dialogs->Last().buttons, DialogButtons::OkCancel);
    EXPECT_TRUE(dialogs->Last().texts.value(0).endsWith(QStringLiteral("Do you want to use this as Soft Subtitles?")));
    ASSERT_EQ(BatchItems[0]->EncodeSubtitleObjects.size(), 2);
    const SubtitleObject &soft = *BatchItems[0]->EncodeSubtitleObjects.last();
    EXPECT_EQ(soft.Type, QStringLiteral("Soft"));
    EXPECT_EQ(soft.ExternalSoftSubtitleFile, sub);
    EXPECT_TRUE(soft.SoftUseExternalFile);
    dialogs->AnswerNext(DialogAnswer::Yes);
    HandleDroppedFiles({idx}, 0);
    EXPECT_EQ(BatchItems[0]->EncodeSubtitleObjects.size(), 2) << "only a .sub may be a soft subtitle of a VOB container";
}

TEST_F(Drop, ASubtitleFirstWithNoRowTakesTheImportRoad)
{
    BatchItems << ItemFor(QStringLiteral("/clip.mkv"));
    const QString dir = Folder(QStringLiteral("norow"));
    const QString ass = dir + QStringLiteral("/a.ass");
    ASSERT_TRUE(WriteFile(ass));
    HandleDroppedFiles({ass}, -1);
    // BatchItems has one row, so index 5 is treated like -1: no question is asked and the item
    // stays as it was.
    HandleDroppedFiles({ass}, 5); // below the last row
    EXPECT_EQ(dialogs->Count(DialogKind::Confirm), 0);
    EXPECT_TRUE(BatchItems[0]->EncodeSubtitleObjects.isEmpty());
    // The .ass passes the drop filter but is refused by the import, so the list must be checked
    // after the import has ended, not before.
    ASSERT_TRUE(QTest::qWaitFor([] { return !ImportBusy(); }, 10000));
    EXPECT_EQ(BatchItems.size(), 1) << "the import skips the queued .ass";
}

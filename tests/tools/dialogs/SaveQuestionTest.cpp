// The save question for a file of one kind: the suffix is added once, a
// name that ends in it (or in a suffix the caller keeps) stays, and an
// existing file at the final path is asked about.
#include "platform/Dialogs.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The path rule is tried first on its own, on literal paths that need no disk, and then through
// the whole dialog loop, where a recorder plays the user. Both tests walk a table of rows. The
// second one relies on a single real file, name.srt, and on answers being queued in the order the
// dialogs ask for them.
TEST(SaveQuestion, FinalPathTable)
{
    // The match ignores case, so name.SRT stays, while name.ass becomes name.ass.srt because ass
    // is not a kept suffix there. A name that is only ".srt" counts as having no suffix, and a dot
    // in a folder's name plays no part. An empty path stays empty.
    struct Case {
        const char *chosen, *suffix;
        QStringList kept;
        const char *final;
    } cases[] = {
        {"/d/name", "srt", {}, "/d/name.srt"},
        {"/d/name.srt", "srt", {}, "/d/name.srt"},
        {"/d/name.SRT", "srt", {}, "/d/name.SRT"},
        {"/d/name.ass", "srt", {}, "/d/name.ass.srt"},
        {"/d/My.Holiday", "srt", {}, "/d/My.Holiday.srt"},
        {"/d/.srt", "srt", {}, "/d/.srt.srt"},
        {"/d/final.mp4", "mp4", {}, "/d/final.mp4"},
        {"/d/MyDisc.iso", "iso", {}, "/d/MyDisc.iso"},
        {"/d/movie.mkv", "mp4", {"mkv", "mov"}, "/d/movie.mkv"},
        {"/d/movie.srt.d/name", "srt", {}, "/d/movie.srt.d/name.srt"},
        {"", "srt", {}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PathWithDefaultSuffix(QString::fromUtf8(c.chosen), QLatin1String(c.suffix), c.kept),
                  QString::fromUtf8(c.final))
            << c.chosen;
}

TEST(SaveQuestion, TheChooserGetsTheSuffixAndAnExistingFileIsAsked)
{
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString taken = folder + QStringLiteral("/name.srt");
    {
        QFile f(taken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old");
    }
    // In the row with two choices, No to name.srt brings the chooser back and other.srt is free:
    // two choosers, one question. Cancel gives up with an empty path instead.
    struct Case {
        QStringList chosen;
        QList<DialogAnswer> answers; // to the question about the existing file
        QString expected;
        int choosers;
    } cases[] = {
        {{folder + "/free"}, {}, folder + "/free.srt", 1},
        {{folder + "/free.srt"}, {}, folder + "/free.srt", 1},
        {{folder + "/name"}, {DialogAnswer::Yes}, taken, 1},
        {{folder + "/name.srt"}, {DialogAnswer::Cancel}, QString(), 1},
        {{folder + "/name", folder + "/other"}, {DialogAnswer::No}, folder + "/other.srt", 2},
        {{}, {}, QString(), 1},
    };
    for (const Case &c : cases) {
        DialogRecorder recorder;
        // Each path must be followed at once by the answer to the question it raises, or the next
        // chooser would be handed it.
        for (int i = 0; i < c.chosen.size(); ++i) {
            recorder.AnswerNext(c.chosen.at(i));
            if (i < c.answers.size())
                recorder.AnswerNext(c.answers.at(i));
        }
        if (c.chosen.isEmpty())
            recorder.AnswerNext(QString());
        EXPECT_EQ(AskSaveFileWithSuffix(QStringLiteral("Extract Subtitles"), folder + "/movie", QStringLiteral("srt")),
                  c.expected);
        EXPECT_EQ(recorder.Count(DialogKind::SaveFile), c.choosers);
        EXPECT_EQ(recorder.Count(DialogKind::Confirm), c.answers.size());
        const auto calls = recorder.Calls();
        ASSERT_FALSE(calls.isEmpty());
        EXPECT_EQ(calls.first().texts, (QStringList{"Extract Subtitles", folder + "/movie", "srt"}));
        if (!c.answers.isEmpty())
            EXPECT_TRUE(recorder.Saw(QStringLiteral("\"name.srt\" already exists.")));
    }
    // The 3 bytes are "old": even Yes only returns the path.
    EXPECT_EQ(QFile(taken).size(), 3) << "the question itself writes nothing";
}

} // namespace

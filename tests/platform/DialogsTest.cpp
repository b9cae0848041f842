/*
 * Puts messages and questions through the free dialog functions and checks what comes back and
 * what a handler receives. Calls go to one current handler. Constructing a DialogRecorder makes it
 * that handler: it logs the calls and answers from a queue filled beforehand. Destroying it hands
 * the role back, so the tests keep recorders as locals and queue answers before asking.
 */
#include "platform/Dialogs.h"
#include "support/DialogRecorder.h"

#include <gtest/gtest.h>

namespace {

// No recorder exists here, so the default handling answers. A suggested value must not come back
// as if the user had accepted it: "/tmp/a.mp4" and "default" both yield an empty result.
TEST(Dialogs, WithoutWindowsEveryQuestionIsDeclined)
{
    ShowMessage("A message for standard error.", "Its explanation.");
    EXPECT_EQ(AskConfirm("Remove?", "", DialogButtons::YesNoCancel), DialogAnswer::Cancel);
    EXPECT_TRUE(AskOpenFiles("Open").isEmpty());
    EXPECT_TRUE(AskOpenFile("Open").isEmpty());
    EXPECT_TRUE(AskSaveFile("Save", "/tmp/a.mp4").isEmpty());
    EXPECT_TRUE(AskFolder("Folder").isEmpty());
    EXPECT_TRUE(AskText("Name?", "default").isEmpty());
}

TEST(Dialogs, RecorderRecordsAndAnswersFromItsScript)
{
    DialogRecorder recorder;
    // Answers are used in the order queued, and only questions use them up: the ShowMessage below
    // comes first yet leaves Yes for AskConfirm.
    recorder.AnswerNext(DialogAnswer::Yes);
    recorder.AnswerNext(QStringList{"/a.mp4", "/b.mkv"});
    recorder.AnswerNext("/out/c.mp4");

    ShowMessage("Could not write plist file!", "Disk full.");
    EXPECT_EQ(AskConfirm("Overwrite?", "It exists.", DialogButtons::YesNoCancel), DialogAnswer::Yes);
    EXPECT_EQ(AskOpenFiles("Add files", "*.mp4", "/media"), QStringList({"/a.mp4", "/b.mkv"}));
    EXPECT_EQ(AskSaveFile("Save as", "/out/a.mp4", "*.mp4"), "/out/c.mp4");
    // The script is used up: Cancel and nothing.
    EXPECT_EQ(AskConfirm("Again?"), DialogAnswer::Cancel);
    EXPECT_EQ(AskFolder("Folder", "/start"), QString());
    EXPECT_EQ(AskText("Name?", "x"), QString());

    const QList<RecordedDialog> calls = recorder.Calls();
    // Messages and unscripted questions count too: one message, two confirmations, and one call
    // each for files, save, folder and text make 7. ASSERT stops at a shorter list before the
    // indexes below run past its end.
    ASSERT_EQ(calls.size(), 7);
    EXPECT_EQ(calls[0].kind, DialogKind::Message);
    EXPECT_EQ(calls[0].texts, QStringList({"Could not write plist file!", "Disk full."}));
    EXPECT_EQ(calls[1].kind, DialogKind::Confirm);
    EXPECT_EQ(calls[1].buttons, DialogButtons::YesNoCancel);
    EXPECT_EQ(calls[2].texts, QStringList({"Add files", "*.mp4", "/media"}));
    EXPECT_EQ(calls[3].texts, QStringList({"Save as", "/out/a.mp4", "*.mp4"}));
    EXPECT_EQ(calls[5].kind, DialogKind::ChooseFolder);
    EXPECT_EQ(recorder.Last().kind, DialogKind::Ask);
    EXPECT_EQ(recorder.Count(DialogKind::Confirm), 2);
    EXPECT_TRUE(recorder.Saw("plist"));
    EXPECT_FALSE(recorder.Saw("nowhere"));
}

TEST(Dialogs, RecordersNestAndRestoreTheirPredecessor)
{
    DialogRecorder outer;
    {
        // The inner block must end before the address check, since the destructor is what puts
        // outer back.
        DialogRecorder inner;
        ShowMessage("inner");
        EXPECT_EQ(inner.Count(), 1);
        EXPECT_EQ(&CurrentDialogHandler(), &inner);
    }
    EXPECT_EQ(&CurrentDialogHandler(), &outer);
    ShowMessage("outer");
    // A count of 1 also shows that "inner" was not passed on to outer.
    EXPECT_EQ(outer.Count(), 1);
    EXPECT_TRUE(outer.Saw("outer"));
}

} // namespace

// A message that names a user's text stays readable: a long run without
// blanks keeps its ends, a long text its first lines and characters; what is
// short reaches the handler as it is.
TEST(Dialogs, MessagesReachTheHandlerReadable)
{
    const QString megabyte(1024 * 1024, u'n');
    // The emoji takes UTF-16 units 119 and 120, counted from 0, so keeping 120 units would split
    // its pair.
    const QString emoji = QString(119, u'e') + QStringLiteral("\U0001F600") + QString(200, u'f');
    QStringList manyLines;
    for (int i = 0; i < 1000; ++i)
        manyLines << QStringLiteral("line %1").arg(i);
    const struct {
        const char *what;
        QString text;
        qsizetype longest; // at most this long
        QString starts;
        QString ends;
    } cases[] = {
        {"short", QStringLiteral("The preset \"Film\" was saved."), 100, QStringLiteral("The preset"),
         QStringLiteral("saved.")},
        {"a run of 200", QString(200, u'x'), 200, QString(200, u'x'), QString()},
        {"a megabyte name", QStringLiteral("A preset named \"") + megabyte + QStringLiteral("\" already exists."), 300,
         QStringLiteral("A preset named \"nnn"), QStringLiteral("nnn\" already exists.")},
        {"a character of two units at the cut", emoji, 200, QString(119, u'e') + QChar(0x2026), QString()},
        {"a thousand lines", manyLines.join(u'\n'), 1000, QStringLiteral("line 0\nline 1\n"),
         QStringLiteral("line 39\n(960 more lines)")},
        {"a megabyte of words", QString(500000, u'w').replace(QStringLiteral("ww"), QStringLiteral("w ")), 4100,
         QStringLiteral("w w w"), QString(QChar(0x2026))},
    };
    DialogRecorder recorder;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        recorder.Clear();
        ShowMessage(c.text, c.text);
        AskConfirm(c.text);
        ASSERT_EQ(recorder.Count(), 2);
        // Last() is the confirmation, so its first text is the question; it must meet the same
        // bounds as a direct ReadableMessageText call.
        for (const QString &shown : {recorder.Last().texts.value(0), ReadableMessageText(c.text)}) {
            EXPECT_LE(shown.size(), c.longest);
            EXPECT_TRUE(shown.startsWith(c.starts)) << shown.left(200).toStdString();
            EXPECT_TRUE(shown.endsWith(c.ends)) << shown.right(200).toStdString();
        }
    }
    // The character at the cut is left out whole, never halved.
    EXPECT_FALSE(ReadableMessageText(emoji).contains(QChar(0xD83D)));
}

#include "platform/Dialogs.h"
#include "support/DialogRecorder.h"

#include <gtest/gtest.h>

namespace {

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
        DialogRecorder inner;
        ShowMessage("inner");
        EXPECT_EQ(inner.Count(), 1);
        EXPECT_EQ(&CurrentDialogHandler(), &inner);
    }
    EXPECT_EQ(&CurrentDialogHandler(), &outer);
    ShowMessage("outer");
    EXPECT_EQ(outer.Count(), 1);
    EXPECT_TRUE(outer.Saw("outer"));
}

} // namespace

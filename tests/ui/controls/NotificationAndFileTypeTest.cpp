/*
 * Checks that notifications pass from the notification centre to a replaceable sender, and that a
 * file counts as a program by its execute permission. The fixture puts a recording sender into a
 * global slot, so nothing appears on the desktop and the tests can read what was passed on.
 */
#include "ui/controls/ExecutableFileType.h"
#include "ui/controls/WinUserNotificationCenter.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Keeps the arguments of the calls instead of showing anything; succeed sets the answer the centre
// gets back.
class RecordingSender : public UserNotificationSender
{
public:
    bool Show(const QString &appName, const QString &aumi, const UserNotification &n) override
    {
        // The tests index this list, so the order matters: the body is at 3.
        shown.append({appName, aumi, n.Title, n.Body, n.Image});
        return succeed;
    }
    void Hide(const UserNotification &n) override { hidden.append(n.Body); }

    QList<QStringList> shown;
    QStringList hidden;
    bool succeed = true;
};

class NotificationCentreTest : public ::testing::Test {
protected:
    // The call returns the sender in use until now. TearDown must put it back, or the global slot
    // would keep pointing to a recorder that is destroyed with the fixture.
    void SetUp() override { previous = SetUserNotificationSender(&recorder); }
    void TearDown() override { SetUserNotificationSender(previous); }

    RecordingSender recorder;
    UserNotificationSender *previous = nullptr;
};

TEST_F(NotificationCentreTest, ShowsEveryNotificationThroughTheSender)
{
    // The four parts are joined with dots; the last one has a dot of its own.
    const QString aumi = WinUserNotificationCenter::configureAUMI("Maker", "A", "B", "3.0");
    EXPECT_EQ(aumi, "Maker.A.B.3.0");
    WinUserNotificationCenter centre("Quorvane", aumi);
    centre.ShowNotification({"/res/AboutIcon.png", "Finished Processing", "clip.mp4"});
    centre.ShowNotification({"/res/AboutIcon.png", "Finished Processing", "second.mkv"});
    ASSERT_EQ(recorder.shown.size(), 2);
    EXPECT_EQ(recorder.shown[0],
              QStringList({"Quorvane", aumi, "Finished Processing", "clip.mp4", "/res/AboutIcon.png"}));
    EXPECT_EQ(recorder.shown[1][3], "second.mkv");
    centre.HideNotification({"", "", "clip.mp4"});
    EXPECT_EQ(recorder.hidden, QStringList{"clip.mp4"});
}

TEST_F(NotificationCentreTest, AFailureIsReportedAndIgnored)
{
    // A false from Show() becomes one Failed signal. The attempt is recorded all the same, which
    // is why shown holds one entry at the end.
    recorder.succeed = false;
    WinUserNotificationCenter centre("Quorvane", "id");
    QSignalSpy failed(&centre, &WinUserNotificationCenter::Failed);
    centre.ShowNotification({"", "Finished Processing", "clip.mp4"});
    EXPECT_EQ(failed.count(), 1);
    // The events need no answer; raising them changes nothing.
    emit centre.Activated();
    emit centre.Dismissed(2);
    EXPECT_EQ(recorder.shown.size(), 1);
}

TEST(ExecutableFileType, OneTypeAcceptingExecutableFiles)
{
    // Equal addresses mean that both calls return the same object.
    EXPECT_EQ(&ExecutableFileType(), &ExecutableFileType());
    EXPECT_EQ(ExecutableFileType().Name, "Untitled");
    EXPECT_EQ(ExecutableFileFilter(), "All files (*)");

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath("ffmpeg");
    const QString plain = dir.filePath("notes.txt");
    // Both files get the same script line, so the content cannot tell them apart; the permission
    // added below can.
    for (const QString &path : {program, plain}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
    }
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    EXPECT_TRUE(IsExecutableFile(program));
    EXPECT_FALSE(IsExecutableFile(plain));
    // Folders usually carry the execute bit on Unix, so the bit alone is not enough.
    EXPECT_FALSE(IsExecutableFile(dir.path())) << "a folder is no program";
    EXPECT_FALSE(IsExecutableFile(dir.filePath("missing")));
    EXPECT_FALSE(IsExecutableFile(""));
}

} // namespace

// Each tool that works on the current item, opened or started with an item
// it cannot take (a sound file for the images or the quality measurement, a
// video for the movie, a file without subtitles, a source that has gone): refused with the reason, no
// window of the tool left open, no program started, no file written, and
// the row's fields as they were, field by field.
#include "AppSession.h"

#include "engine/MTIMainEngine.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"
#include "support/ItemFieldsText.h"
#include "support/MediaFixtures.h"
#include "support/RunningChildren.h"
#include "tools/dialogs/WindowCheckIntegrity.h"
#include "tools/dialogs/WindowITM.h"
#include "tools/dialogs/WindowMTI.h"
#include "ui/main/batchlist/BatchQueueCommands.h"
#include "ui/main/batchlist/BatchRowCommands.h"
#include "ui/main/registry/EditorAccessors.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList FilesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name);
}

std::shared_ptr<batchObject> ItemOf(const QString &source)
{
    for (const auto &item : std::as_const(BatchItems))
        if (item && item->sourcePath == source)
            return item;
    return nullptr;
}

TEST(ToolRefusals, EachToolRefusesAnItemItCannotTakeAndLeavesTheRowAsItWas)
{
    QV_REQUIRE_FFMPEG();
    AppSession app;
    ASSERT_TRUE(app.Start());
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString sound = folder + QStringLiteral("/song.wav");
    const QString video = folder + QStringLiteral("/clip.mp4");
    const QString gone = folder + QStringLiteral("/gone.mp4");
    const QString gonePicture = folder + QStringLiteral("/img00001.png");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().wav(), sound));
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), video));
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), gone));
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-y", "-f", "lavfi", "-i", "testsrc2=size=160x120", "-frames:v", "1", gonePicture}));
    app.Drop({sound, video, gone, gonePicture});
    ASSERT_TRUE(app.WaitForItems(4));
    ASSERT_TRUE(app.WaitForThumbnails());
    // Taken away after the import: the row stays, its file is not there.
    ASSERT_TRUE(QFile::remove(gone));
    ASSERT_TRUE(QFile::remove(gonePicture));
    for (const auto &item : std::as_const(BatchItems))
        item->destinationPath = MediaFixtures::instance().newOutputFolder();

    const auto clickRow = [&app](LeftPaneRow row) { return [&app, row] { app.ClickLeftPaneRow(int(row)); }; };
    // The windows themselves, when the item changed while they were open.
    const auto startInWindow = [](EditorKind kind) {
        return [kind] {
            EditorWindow &w = EditorWindowOf(kind);
            w.Load(CurrentBatchItem());
            w.ShowWindow();
            if (kind == EditorKind::MovieToImages)
                QTest::mouseClick(ExistingWindowMTI()->imageStartButton, Qt::LeftButton);
            else if (kind == EditorKind::ImagesToMovie)
                QTest::mouseClick(ExistingWindowITM()->imageStartButton, Qt::LeftButton);
            else
                QTest::mouseClick(ExistingWindowCheckIntegrity()->PushButton1, Qt::LeftButton);
            w.CloseWindow();
        };
    };
    const struct Case {
        const char *title;
        QString source;
        std::function<void()> act;
        const char *reason;
    } cases[] = {
        {"to Images, a sound file", sound, clickRow(LeftPaneRow::ToImages), "\"song.wav\" holds no video"},
        {"to Images, a file that has gone", gone, clickRow(LeftPaneRow::ToImages), "is not there any more"},
        {"to Images window, a sound file", sound, startInWindow(EditorKind::MovieToImages),
         "\"song.wav\" holds no video"},
        {"to Movie, a video", video, clickRow(LeftPaneRow::ToMovie), "\"clip.mp4\" is not a picture"},
        {"to Movie, a picture that has gone", gonePicture, clickRow(LeftPaneRow::ToMovie), "is not there any more"},
        {"to Movie window, a video", video, startInWindow(EditorKind::ImagesToMovie), "\"clip.mp4\" is not a picture"},
        {"Extract Sub, no subtitles", video, clickRow(LeftPaneRow::ExtractSub), "No subtitles found."},
        {"Extract Sub, a file that has gone", gone, clickRow(LeftPaneRow::ExtractSub), "is not there any more"},
        {"Check Integrity, a file that has gone", gone, startInWindow(EditorKind::CheckIntegrity),
         "is not there any more"},
        {"Quality, a sound file", sound,
         [] { RunBatchRowCommand(BatchRowCommand::QualityWindow, CurrentBatchIndex, false, {}); },
         "\"song.wav\" holds no video"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.title);
        const auto item = ItemOf(c.source);
        ASSERT_TRUE(item);
        CurrentBatchIndex = int(BatchItems.indexOf(item));
        Notifier().NotifyCurrentItemChanged();
        const QStringList before = ItemFieldsText(*item);
        const QStringList sourceFiles = FilesIn(folder);
        app.Dialogs().Clear();
        c.act();
        EXPECT_TRUE(app.Dialogs().Saw(QLatin1String(c.reason))) << app.Dialogs().Last().texts.join(u'\n').toStdString();
        EXPECT_EQ(ItemFieldsText(*item), before);
        EXPECT_FALSE(item->IsConverting);
        EXPECT_EQ(item->Status(), BatchItemStatus::Idle);
        EXPECT_FALSE(item->MTIEngine && item->MTIEngine->IsRunning());
        EXPECT_EQ(RunningChildren(), QStringList());
        EXPECT_EQ(FilesIn(folder), sourceFiles);
        EXPECT_EQ(FilesIn(item->destinationPath), QStringList());
        for (EditorKind kind : {EditorKind::MovieToImages, EditorKind::ImagesToMovie, EditorKind::ExtractSubtitles,
                                EditorKind::CheckIntegrity, EditorKind::QualityMetrics})
            EXPECT_FALSE(EditorWindowOf(kind).IsVisible()) << int(kind);
    }
}

} // namespace

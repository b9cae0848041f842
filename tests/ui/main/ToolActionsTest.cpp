// The toolbar's buttons run the rows of the tool actions: each button (or
// entry of its menu) shows its window through the registry, for the current
// item where the row says so, and a row that needs ffmpeg does what it says
// when none is set instead of showing its window.
#include "AppSession.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "ui/main/registry/EditorAccessors.h"
#include "EditorStandIn.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"
#include "ui/main/registry/ToolActions.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

// Presses (and releases) the toolbar button as the pointer does.
void Press(MainWindow *w, const char *button)
{
    auto *canvas = w->findChild<EventCanvas *>(QString::fromLatin1(button));
    ASSERT_NE(canvas, nullptr) << button;
    emit canvas->MouseDown(5, 5);
    emit canvas->MouseUp(5, 5);
}

void HideAll()
{
    for (int i = 0; i < EditorKindCount; ++i)
        EditorWindowOf(EditorKind(i)).CloseWindow();
}

} // namespace

TEST(ToolActions, EveryRowNamesAToolbarButtonAndOneWayToAct)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    for (const ToolAction &row : ToolActions()) {
        SCOPED_TRACE(std::string(row.button) + " " + (row.entry ? row.entry : ""));
        EXPECT_NE(app.Window()->findChild<EventCanvas *>(QString::fromLatin1(row.button)), nullptr);
        EXPECT_NE(bool(row.window), bool(row.action)) << "a row shows a window or runs an action";
        EXPECT_EQ(ToolActionOf(QString::fromLatin1(row.button), QString::fromLatin1(row.entry)), &row);
    }
}

TEST(ToolActions, EachButtonShowsItsWindowAndAnItemWindowFollowsTheCurrentItem)
{
    QV_REQUIRE_FFMPEG();
    AppSession app;
    ASSERT_TRUE(app.Start());
    app.Drop({MediaFixtures::instance().mp4()});
    ASSERT_TRUE(app.WaitForItems(1));
    CurrentBatchIndex = 0;
    const auto item = BatchItems.first();
    for (const ToolAction &row : ToolActions()) {
        if (!row.window)
            continue;
        SCOPED_TRACE(EditorKindName(*row.window).toStdString());
        HideAll();
        EditorWindow &shown = EditorWindowOf(*row.window);
        // A stand-in of the message form says its message and closes at once.
        auto *standIn = dynamic_cast<EditorStandIn *>(&shown);
        const int shows = standIn ? standIn->ShowCount() : 0;
        if (row.entry)
            app.Dialogs().AnswerNext(QString::fromLatin1(row.entry));
        Press(app.Window(), row.button);
        EXPECT_TRUE(standIn ? standIn->ShowCount() == shows + 1 : shown.IsVisible());
        if (row.forItem)
            EXPECT_EQ(shown.LoadedItem(), item);
    }
    HideAll();
}

TEST(ToolActions, WithoutFFmpegARowThatNeedsItShowsNoWindow)
{
    AppSession app;
    ASSERT_TRUE(app.Start());
    const QString ffmpeg = FFmpegExecutable;
    FFmpegExecutable.clear();
    for (const ToolAction &row : ToolActions()) {
        if (row.needs == ToolNeeds::Nothing || !row.window)
            continue;
        SCOPED_TRACE(EditorKindName(*row.window).toStdString());
        HideAll();
        app.Dialogs().Clear();
        auto *standIn = dynamic_cast<EditorStandIn *>(&EditorWindowOf(*row.window));
        const int shows = standIn ? standIn->ShowCount() : 0;
        Press(app.Window(), row.button);
        EXPECT_FALSE(EditorWindowOf(*row.window).IsVisible());
        if (standIn)
            EXPECT_EQ(standIn->ShowCount(), shows);
        if (row.needs == ToolNeeds::FFmpegOrOffer)
            EXPECT_TRUE(app.Dialogs().Saw(QStringLiteral("This feature needs FFmpeg to be installed.")));
    }
    FFmpegExecutable = ffmpeg;
    HideAll();
}

#include "AppSession.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "probe/MediaInfo.h"
#include "tools/dialogs/WindowMediaInfo.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/MainWindow.h"

#include <QDir>
#include <QFile>
#include <QTreeWidget>
#include <QPushButton>
#include <QTest>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A PATH that holds MediaInfo and no ffmpeg.
class PathWithoutFFmpeg
{
public:
    PathWithoutFFmpeg() : m_saved(qgetenv("PATH"))
    {
        const QString mediaInfo = QStandardPaths::findExecutable(QStringLiteral("mediainfo"));
        m_ready = !mediaInfo.isEmpty() && m_dir.isValid()
                  && QFile::link(mediaInfo, m_dir.path() + QStringLiteral("/mediainfo"));
        qputenv("PATH", m_dir.path().toLocal8Bit());
    }
    ~PathWithoutFFmpeg() { qputenv("PATH", m_saved); }
    bool Ready() const { return m_ready; }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
    bool m_ready = false;
};

// Files added with no ffmpeg set come in through MediaInfo; the new item is
// then selected and shown as after an import through ffmpeg: the batch page,
// the settings pane on its "no FFmpeg" page.
TEST(ImportWithoutFFmpeg, TheNewItemIsSelectedAndShown)
{
    QV_REQUIRE_FFMPEG();
    const QString clip = MediaFixtures::instance().mp4();
    ASSERT_FALSE(clip.isEmpty());
    const QString second = MediaFixtures::instance().newOutputFolder() + QStringLiteral("/second take.mp4");
    ASSERT_TRUE(QFile::copy(clip, second));
    PathWithoutFFmpeg path;
    if (!path.Ready())
        GTEST_SKIP() << "mediainfo is not installed on this machine";

    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    ASSERT_TRUE(FFmpegExecutable.isEmpty());
    ASSERT_EQ(w->PagePanel1->currentIndex(), 2);
    EXPECT_FALSE(w->PagePanelRight->isVisible());

    app.Drop({clip});
    ASSERT_TRUE(app.WaitForItems(1)) << app.Dialogs().Count();
    EXPECT_TRUE(app.Dialogs().Saw(QStringLiteral("No FFmpeg executable is chosen.")));
    EXPECT_EQ(w->PagePanel1->currentIndex(), 0);
    EXPECT_EQ(w->BatchListBox->RowCount(), 1);
    EXPECT_EQ(CurrentBatchIndex, 0);
    EXPECT_EQ(w->ClickedRow, 0);
    EXPECT_TRUE(w->BatchListBox->Selected(0));
    EXPECT_TRUE(w->PagePanelRight->isVisible());
    EXPECT_EQ(w->PagePanelRight->currentIndex(), 3);

    // A second import selects its own new item, the last row.
    app.Drop({second});
    ASSERT_TRUE(app.WaitForItems(2));
    EXPECT_EQ(CurrentBatchIndex, 1);
    EXPECT_EQ(w->ClickedRow, 1);
    EXPECT_TRUE(w->BatchListBox->Selected(1));
    EXPECT_FALSE(w->BatchListBox->Selected(0));
    EXPECT_EQ(w->PagePanel1->currentIndex(), 0);
    EXPECT_EQ(w->PagePanelRight->currentIndex(), 3);

    // "View Detailed Media Info" shows MediaInfo's report of the current
    // item's source; after a press outside the rows it does nothing.
    EditorWindow &info = EditorWindowOf(EditorKind::MediaInfo);
    info.CloseWindow();
    QTest::mouseClick(w->PushButton2, Qt::LeftButton);
    EXPECT_TRUE(info.IsVisible());
    EXPECT_EQ(info.LoadedItem(), CurrentBatchItem());
    const MediaInfoReport report = ShowMediaInfo(second);
    EXPECT_GT(report.rows.size(), 10) << report.errorText.toStdString();
    auto *window = qobject_cast<WindowMediaInfo *>(info.WindowWidget());
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([window] { return !window->Reporting(); }, 60000));
    EXPECT_EQ(window->dtListBox1->topLevelItemCount(), report.rows.size());
    EXPECT_EQ(window->dtListBox1->topLevelItem(0)->text(0), report.rows.first().name);
    EXPECT_EQ(info.Title(), QDir::toNativeSeparators(report.title)) << "the report of the current item's source";
    info.CloseWindow();
    w->ClickedRow = -1;
    QTest::mouseClick(w->PushButton2, Qt::LeftButton);
    EXPECT_FALSE(info.IsVisible());
    BatchItems.clear();
}

} // namespace

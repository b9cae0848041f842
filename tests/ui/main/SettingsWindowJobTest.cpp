// The general settings window inside the running program: a target size with
// two passes set through the window converts with the real engine close to
// that size, and opening every page of the window for an imported item
// without changing anything leaves its command line as it was.
#include "AppSession.h"

#include "command/BuildFFmpegCommandLine.h"
#include "model/BatchGlobals.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "ui/editors/WindowSettings.h"
#include "ui/main/settingslist/AddSubtitleMenu.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchListModel.h"
#include "ui/main/batchlist/BatchRowGeometry.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/MainWindow.h"
#include "ui/main/settingslist/SettingsListbox.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

std::string S(const QString &text)
{
    return text.toStdString();
}

// 8 s of noisy 320x240 video with a tone: hard enough to compress that the
// encoder spends the whole bitrate it is given.
QString NoisyClip()
{
    MediaFixtures &fx = MediaFixtures::instance();
    const QString path = fx.folder() + QStringLiteral("/noisy target.mp4");
    if (!QFileInfo::exists(path))
        fx.runFFmpeg({"-f", "lavfi", "-i", "testsrc2=s=320x240:r=25:d=8", "-f", "lavfi", "-i", "sine=f=440:d=8",
                      "-vf", "noise=alls=60:allf=t", "-c:v", "libx264", "-preset", "ultrafast", "-crf", "18",
                      "-c:a", "aac", "-b:a", "128k", "-shortest", "-y", path});
    return path;
}

// A copy of a source in a folder of its own (the output goes beside it).
QString CopyOf(const QString &source, const QString &name)
{
    const QString copy = MediaFixtures::instance().newOutputFolder() + u'/' + name;
    return QFile::copy(source, copy) ? copy : QString();
}

struct Lines {
    QString pass1, pass3, final, output;
    bool operator==(const Lines &) const = default;
};

Lines Assembled(const batchObject &item)
{
    return {item.encode_FFmpegCommandLinePass1.get(), item.encode_FFmpegCommandLinePass3.get(),
            item.encode_FFmpegCommandLine.get(), item.outputFile};
}

// Clicks the settings list's Edit of the general options row of the current item.
void EditGeneralOptions(MainWindow &w)
{
    SettingsListbox *settings = w.SettingsListbox;
    w.ShowRightPage(0);
    settings->ShowCurrentItem();
    ASSERT_GE(settings->RowCount(), 1);
    ASSERT_EQ(settings->CellText(0, 2), QStringLiteral("G"));
    const QRect general = settings->visualRect(settings->model()->index(0, 0));
    QTest::mouseClick(settings->viewport(), Qt::LeftButton, Qt::NoModifier, general.topLeft() + QPoint(200, 20));
    ASSERT_TRUE(WindowSettingsInstance().isVisible());
    ASSERT_EQ(WindowSettingsInstance().CurrentPanel(), int(WindowSettings::GeneralPanel));
}

TEST(SettingsWindowJob, TwoPassTargetSizeSetInTheWindowReachesItsSize)
{
    QV_REQUIRE_FFMPEG();
    const QString source = CopyOf(NoisyClip(), QStringLiteral("Target size.mp4"));
    ASSERT_FALSE(source.isEmpty()) << S(MediaFixtures::instance().lastError());
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    app.Drop({source});
    ASSERT_TRUE(app.WaitForItems(1));
    const auto item = BatchItems.first();
    CurrentBatchIndex = 0;
    ASSERT_FALSE(item->EncodeVideoStreamsObjects.isEmpty());

    EditGeneralOptions(*w);
    WindowSettings &window = WindowSettingsInstance();
    // 1 MB typed (the size presets go to "Manual"); two passes, agreeing to
    // leave constant quality.
    window.VideoFileSize->clear();
    QTest::keyClicks(window.VideoFileSize, QStringLiteral("1"));
    EXPECT_EQ(window.VideoFileSizePresets->currentIndex(), 1);
    app.Dialogs().AnswerNext(DialogAnswer::Yes);
    window.Convert_XPassEncodig->setCurrentIndex(1);
    EditorWindowOf(EditorKind::Settings).CloseWindow();
    EXPECT_EQ(item->EncodeGeneralObject.first()->EncodeOption_TargetFileSize, QStringLiteral("1"));
    EXPECT_EQ(item->EncodeGeneralObject.first()->EncodeOption_XPassEncoding, 1);
    EXPECT_EQ(item->EncodeVideoStreamsObjects.first()->videomode, 3) << "the bitrate mode";

    BatchListBox *list = w->BatchListBox;
    const QRect cell = list->visualRect(list->Model()->index(0));
    const QPoint status =
        cell.topLeft() + BatchRowControlRect(BatchRowControl::StatusButton, true, cell.width()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, status);
    ASSERT_TRUE(QTest::qWaitFor([&] { return item->IsConverted.load() && !item->IsConverting.load(); }, 120000))
        << app.Dialogs().Count() << " " << S(item->StatusText);
    const Lines lines = Assembled(*item);
    EXPECT_TRUE(lines.pass1.contains(QStringLiteral("-pass 1"))) << S(lines.pass1);
    EXPECT_TRUE(lines.final.contains(QStringLiteral("-pass 2"))) << S(lines.final);
    EXPECT_TRUE(lines.final.contains(QStringLiteral(" -b:v "))) << S(lines.final);
    const qint64 target = 1024 * 1024;
    const qint64 size = QFileInfo(item->outputFile).size();
    EXPECT_NEAR(double(size), double(target), 0.10 * double(target)) << S(item->outputFile);
}

TEST(SettingsWindowJob, OpeningTheEditorAndChangingNothingKeepsTheLine)
{
    QV_REQUIRE_FFMPEG();
    const QString source = CopyOf(MediaFixtures::instance().mkv(), QStringLiteral("Round trip.mkv"));
    ASSERT_FALSE(source.isEmpty()) << S(MediaFixtures::instance().lastError());
    AppSession app;
    ASSERT_TRUE(app.Start());
    app.Drop({source});
    ASSERT_TRUE(app.WaitForItems(1));
    const auto item = BatchItems.first();
    CurrentBatchIndex = 0;
    // Chapters and a soft subtitle, as the add-setting actions leave them.
    item->EncodeChaptersObjects.append(std::make_shared<ChaptersObject>());
    ASSERT_EQ(AddSubtitleRecord(*item, QStringLiteral("Soft Subtitles"), QStringLiteral("Auto")).addedIndex, 0);
    CurrentSubtitleIndex = 0;
    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString())) << S(app.Dialogs().Last().texts.join(u'\n'));
    const Lines before = Assembled(*item);
    ASSERT_FALSE(before.final.isEmpty());

    EditGeneralOptions(*app.Window());
    for (int panel : {WindowSettings::ChaptersPanel, WindowSettings::SoftSubtitlePanel,
                      WindowSettings::HardSubtitlePanel, WindowSettings::GeneralPanel})
        OpenSettingsEditor(panel, QStringLiteral("Settings"));
    EXPECT_EQ(WindowSettingsInstance().SoftSubtitleIndex(), 0);
    EXPECT_TRUE(WindowSettingsInstance().Convert_ChapterSelector->isEnabled());
    EditorWindowOf(EditorKind::Settings).CloseWindow();
    EXPECT_FALSE(WindowSettingsInstance().isVisible());

    ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
    const Lines after = Assembled(*item);
    EXPECT_EQ(S(after.final), S(before.final));
    EXPECT_EQ(S(after.pass1), S(before.pass1));
    EXPECT_EQ(S(after.pass3), S(before.pass3));
    EXPECT_EQ(S(after.output), S(before.output));
    EXPECT_EQ(app.Dialogs().Count(), 0);
}

} // namespace

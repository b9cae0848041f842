// The row's buttons answer visibly after a real conversion: the console
// button opens the job's console, the folder button shows the output or
// says why it cannot.
#include "AppSession.h"

#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "model/batchObject.h"
#include "platform/SystemActions.h"
#include "support/MediaFixtures.h"
#include "tools/ffmpeg/TerminalWindow.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchListModel.h"
#include "ui/main/batchlist/BatchRowGeometry.h"
#include "ui/main/MainWindow.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class Desktop final : public SystemActionHandler
{
public:
    bool RevealFile(const QString &path) override
    {
        revealed << path;
        return fileManager;
    }
    void OpenFile(const QString &) override {}
    void OpenUrl(const QString &) override {}
    void ShutDown() override {}
    QStringList revealed;
    bool fileManager = true;
};

TEST(RowButtonsFeedback, ConsoleAndFolderButtonsAnswerAfterAConversion)
{
    if (MediaFixtures::ffmpeg().isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    Desktop desktop;
    SystemActionHandler *previous = SetSystemActionHandler(&desktop);
    AppSession app;
    ASSERT_TRUE(app.Start());
    MainWindow *w = app.Window();
    const QString source = app.HomePath() + QStringLiteral("/interview.wav");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().wav(), source));
    app.Drop({source});
    ASSERT_TRUE(app.WaitForItems(1));
    app.ClickLeftPaneRow(2); // "Start All"
    ASSERT_TRUE(QTest::qWaitFor([] { return AnyItemConverting(); }, 30000));
    ASSERT_TRUE(QTest::qWaitFor([] { return !AnyItemBusy(); }, 120000));
    const std::shared_ptr<batchObject> item = BatchItems.first();
    ASSERT_TRUE(item->IsConverted.load());
    EXPECT_EQ(item->StatusText.get(), QStringLiteral("Done"));

    BatchListBox *list = w->BatchListBox;
    const auto click = [&](BatchRowControl control) {
        const QRect cell = list->visualRect(list->Model()->index(0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          cell.topLeft() + BatchRowControlRect(control, BatchRowHeight == 180, cell.width()).center());
    };

    // The console shows what ffmpeg wrote for the job, after its end.
    click(BatchRowControl::Terminal);
    TerminalWindow &console = TerminalWindowOf(item);
    ASSERT_TRUE(console.isVisible());
    EXPECT_EQ(console.LoadedItem(), item);
    EXPECT_TRUE(console.ShownText().contains(QStringLiteral("Output #0"))) << console.ShownText().toStdString();
    console.hide();

    // The folder button: shown, refused with the folder, or the file is gone.
    const int before = app.Dialogs().Count();
    desktop.revealed.clear(); // the end of the job may have shown it already
    click(BatchRowControl::RevealOutput);
    EXPECT_EQ(desktop.revealed, QStringList{item->outputFile});
    EXPECT_EQ(app.Dialogs().Count(), before);
    desktop.fileManager = false;
    click(BatchRowControl::RevealOutput);
    ASSERT_EQ(app.Dialogs().Count(), before + 1);
    EXPECT_EQ(app.Dialogs().Last().texts.value(0), QStringLiteral("No file manager could show the file."));
    ASSERT_TRUE(QFile::remove(item->outputFile));
    click(BatchRowControl::RevealOutput);
    ASSERT_EQ(app.Dialogs().Count(), before + 2);
    EXPECT_EQ(app.Dialogs().Last().texts.value(0), QStringLiteral("The file is not there any more."));
    EXPECT_EQ(desktop.revealed.size(), 2);
    SetSystemActionHandler(previous);
}

} // namespace

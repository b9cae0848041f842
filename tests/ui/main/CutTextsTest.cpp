// The main window's texts at 1280x800, measured as they are drawn: each line
// of a batch row (with the settings pane beside the list) fits its place or
// is cut with its whole text in the tooltip over it; the status line is cut
// at the left pane with the whole note in its tooltip at once (painted or
// not), and stays inside the pane when the pane is narrowed.
#include "AppSession.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindow.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchListDelegate.h"
#include "ui/main/batchlist/BatchRowGeometry.h"
#include "settings_files/Preferences.h"

#include <QFile>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLabel>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CutTexts : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QV_REQUIRE_FFMPEG();
        ASSERT_TRUE(app.Start());
        w = app.Window();
        w->ApplyWindowPreferences(QRect(0, 0, 1280, 800));
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    }

    AppSession app;
    MainWindow *w = nullptr;
};

TEST_F(CutTexts, EachRowLineFitsOrIsCutWithItsWholeTextInTheTooltip)
{
    // A long-named file with two audio streams and subtitles, of which the
    // output takes one audio stream, and a sound file.
    const QString folder = MediaFixtures::instance().newOutputFolder();
    const QString film = folder + QStringLiteral("/Holiday in the mountains with the whole family, summer.mkv");
    const QString sound = folder + QStringLiteral("/Interview sound.wav");
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mkv(), film));
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().wav(), sound));
    app.Drop({film, sound});
    ASSERT_TRUE(app.WaitForItems(2));
    w->BatchListBox->SelectRow(0);
    QTest::qWait(50);
    ASSERT_TRUE(w->PagePanelRight->isVisible()) << "the settings pane beside the list";

    int cut = 0;
    for (int row = 0; row < 2; ++row) {
        const batchObject &item = *BatchItemAt(row);
        const QModelIndex index = w->BatchListBox->model()->index(row, 0);
        const QRect cell = w->BatchListBox->visualRect(index);
        const bool selected = w->BatchListBox->selectionModel()->isSelected(index);
        const BatchRowState state = BatchRowStateOf(item, BatchRowHeight == 180, selected, true);
        const int margin = Prefs().PrefHideVideoThumbnail ? 32 : 158;
        for (const BatchRowElement element : BatchListDelegate::CuttableLines()) {
            SCOPED_TRACE(QStringLiteral("row %1, %2").arg(row).arg(BatchRowElementName(element)).toStdString());
            const QRect place = BatchRowElementRect(element, state, cell.width(), margin);
            const QString text = BatchListDelegate::LineText(item, row, element);
            if (place.isEmpty() || text.isEmpty())
                continue;
            const int width = QFontMetrics(BatchListDelegate::LineFont(element, state.large)).horizontalAdvance(text);
            if (width <= place.width())
                continue;
            ++cut;
            EXPECT_EQ(BatchListDelegate::TipAt(item, row, place.center(), cell.width(), selected), text);
        }
    }
    // The film's summary names the streams left out; at this size it is cut.
    const batchObject &filmItem = *BatchItemAt(0);
    const QString summary = BatchListDelegate::LineText(filmItem, 0, BatchRowElement::AudioSummary);
    EXPECT_TRUE(summary.contains(QStringLiteral("not converted: "))) << summary.toStdString();
    EXPECT_GE(cut, 2) << "the long name and the summary at least";
}

TEST_F(CutTexts, TheStatusLineIsCutAtThePaneWithTheWholeNoteInItsTooltip)
{
    QLabel *status = w->filecountLabel;
    const QString note = QStringLiteral("The extension \".m4a\" is not offered by EAC3; the output now has \".eac3\".");
    // Told while nothing is painted (a modal window in front, say): the
    // tooltip holds the note at once.
    Notifier().NotifyStatusText(note);
    EXPECT_EQ(status->text(), note);
    EXPECT_GT(status->fontMetrics().horizontalAdvance(note), status->contentsRect().width());
    EXPECT_EQ(status->toolTip(), note);
    // A text that fits has no tooltip.
    Notifier().NotifyStatusText(QStringLiteral("2 Files"));
    EXPECT_TRUE(status->toolTip().isEmpty());

    // The pane narrowed: the status line stays inside it, never over the list.
    Notifier().NotifyStatusText(note);
    QTest::mouseClick(w->CanvasLeftPaneSize, Qt::LeftButton);
    ASSERT_FALSE(w->LeftPaneWide());
    EXPECT_LE(status->geometry().right(), w->CanvasLeftPane->geometry().right());
    EXPECT_LE(status->geometry().right(), w->PagePanel1->geometry().left());
    EXPECT_EQ(status->toolTip(), note);
    // And back.
    QTest::mouseClick(w->CanvasLeftPaneSize, Qt::LeftButton);
    EXPECT_EQ(status->geometry().width(), 126);
    EXPECT_EQ(status->toolTip(), note);
}

} // namespace

/*
 * Draws the column of command rows at the window's left edge and turns a click on one into its
 * batch command. Pointer moves light one highlight flag per row; painting reads these flags, and
 * so does the release, which runs the command of the lit row and ignores its own coordinates.
 * ToolDialogOpen is shared with the tool dialogs: while it is set, moves and releases do nothing.
 * The commands for starting, merging, DVD, images, movie and subtitles first require ffmpeg. The
 * merge, DVD and subtitle commands then check and prepare an item, load the editor window from it
 * and show that window last.
 */
#include "ui/main/MainWindow.h"

// The left command pane: its painting, pointer handling and commands.

#include "engine/ImageSequence.h"
#include "engine/JobStarters.h"
#include "engine/MovieToImages.h"
#include "engine/SubtitleExtraction.h"
#include "import/ShowOpenFilesDialog.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/TextRules.h"
#include "model/ThemeAssets.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "settings_files/Preferences.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchQueueCommands.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/MainWindowFonts.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/FFmpegSetup.h"
#include "ui/main/registry/ToolCommandSteps.h"
#include "ui/main/registry/ToolWindows.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QGuiApplication>
#include <QPainter>
#include <QStackedWidget>

// ---------------------------------------------------------------- left pane

void MainWindow::CanvasLeftPane_Paint(QPainter &g)
{
    struct RowPlace {
        int highlightTop, highlightHeight, iconY, captionY;
    };
    // Fixed pixel places, one entry per LeftPaneRow in enum order. captionY is the text baseline
    // that QPainter::drawText expects, not the top of the text. The second row, for example, fills
    // y 51 to 101, puts its icon at 66 and its baseline at 82.
    static const RowPlace places[LeftPaneRowCount] = {
        {0, 50, 14, 30},     {51, 51, 66, 82},    {101, 51, 116, 132}, {151, 51, 166, 181},
        {201, 51, 216, 231}, {251, 51, 265, 280}, {301, 51, 316, 330}, {351, 51, 366, 380},
    };
    // The start row says Stop while a Start All is still queueing rows too.
    const bool converting = AnyItemConverting() || StartAllQueueing();
    // This list, the icons and the places are all indexed by the same row number, so a new or
    // moved row has to change in each of them and in SetLeftPaneFlags.
    const bool flags[LeftPaneRowCount] = {AddVlakHighlighted,     RemoveVlakHighlighted, StartVlakHighlighted,
                                          MergeVlakHighlighted,   DVDIsoVlakHighlighted, toImagesVlakHighlighted,
                                          toMovieVlakHighlighted, ExtractSubsVlakHighlighted};
    // Only the start row's icon depends on the state; its caption switches with the same
    // converting value, so the two stay in step.
    const QImage *icons[LeftPaneRowCount] = {&IconAdd,  &IconClose,    &(converting ? IconStop : IconPlay),
                                             &IconLink, &IconDisk,     &IconToImages,
                                             &IconToMovie, &IconExtractSubs};
    const int W = CanvasLeftPane->width();
    // The reduced pane draws row 0 alone, which is the Add row.
    const int rows = LeftPaneShowsAllRows() ? LeftPaneRowCount : 1;
    g.setFont(LeftPaneCaptionFont(W, rows, converting));
    for (int i = 0; i < rows; ++i) {
        const RowPlace &p = places[i];
        const LeftPaneRow row = LeftPaneRow(i);
        if (flags[i]) {
            g.fillRect(0, p.highlightTop, W, p.highlightHeight, ThemeColorLeftPane);
            // The opacity applies to the icon only. It goes back to 1.0 before the caption is
            // drawn, or the text would turn translucent as well.
            g.setOpacity(0.6);
            g.drawImage(QPoint(16, p.iconY), *icons[i]);
            g.setOpacity(1.0);
            g.setPen(row == LeftPaneRow::ToMovie ? QColor(0, 0, 0) : ThemeColorText);
        } else {
            // Remove All is drawn slightly faded at rest, at 0.7 instead of full opacity.
            g.setOpacity(row == LeftPaneRow::RemoveAll ? 0.7 : 1.0);
            g.drawImage(QPoint(16, p.iconY), *icons[i]);
            g.setOpacity(1.0);
            g.setPen(ThemeColorText);
        }
        g.drawText(QPoint(LeftPaneCaptionLeft, p.captionY), LeftPaneCaption(row, converting));
    }
}

// Measures every shown caption at size 13 and lets FitFontToWidth fit the widest into what remains
// of the pane after the left offset and the reserved room. The converting state matters because it
// changes the start row's caption and so possibly the widest one.
QFont MainWindow::LeftPaneCaptionFont(int paneWidth, int rows, bool converting)
{
    // One size for every caption: the widest one shown fits the wide pane.
    // The narrow pane shows its icons only, as it always did.
    QFont font = PaneFont(13);
    if (paneWidth <= LeftPaneCaptionLeft)
        return font;
    // Starts empty, with an advance of 0, so the first caption with any width replaces it; on a
    // tie the earlier caption stays.
    QString widest;
    for (int i = 0; i < rows; ++i) {
        const QString caption = LeftPaneCaption(LeftPaneRow(i), converting);
        if (QFontMetricsF(font).horizontalAdvance(caption) > QFontMetricsF(font).horizontalAdvance(widest))
            widest = caption;
    }
    return FitFontToWidth(font, widest, paneWidth - LeftPaneCaptionLeft - LeftPaneCaptionRoom);
}

// Makes the given row the only lit one. A row number that matches none, such as -1, clears them
// all. A repaint is requested only when a flag really changes, so moving within one row costs
// nothing.
void MainWindow::SetLeftPaneFlags(int row)
{
    bool *flags[LeftPaneRowCount] = {&AddVlakHighlighted,     &RemoveVlakHighlighted, &StartVlakHighlighted,
                                     &MergeVlakHighlighted,   &DVDIsoVlakHighlighted, &toImagesVlakHighlighted,
                                     &toMovieVlakHighlighted, &ExtractSubsVlakHighlighted};
    for (int i = 0; i < LeftPaneRowCount; ++i) {
        const bool inside = i == row;
        if (*flags[i] != inside) {
            *flags[i] = inside;
            CanvasLeftPane->update();
        }
    }
}

void MainWindow::CanvasLeftPane_MouseMove(int, int y)
{
    if (ToolDialogOpen)
        return;
    SetLeftPaneFlags(int(LeftPaneRowAt(y)));
}

void MainWindow::CanvasLeftPane_MouseExit()
{
    SetLeftPaneFlags(-1);
}

void MainWindow::CanvasLeftPane_MouseDown(int x, int y)
{
    // A press without a move before it (a touch, a click right after the
    // window opened) still chooses the row under the pointer.
    CanvasLeftPane_MouseMove(x, y);
}

void MainWindow::CanvasLeftPane_MouseUp(int, int)
{
    if (ToolDialogOpen)
        return;
    // Adding is the one command that works on an empty batch, so it is tested before the check for
    // items.
    if (AddVlakHighlighted) {
        AddFilesCommand();
        return;
    }
    if (BatchItems.isEmpty())
        return;
    if (RemoveVlakHighlighted)
        RemoveAllCommand();
    else if (StartVlakHighlighted)
        StartStopCommand();
    else if (MergeVlakHighlighted)
        MergeCommand();
    else if (toImagesVlakHighlighted)
        ToImagesCommand();
    else if (toMovieVlakHighlighted)
        ToMovieCommand();
    else if (DVDIsoVlakHighlighted)
        MakeDVDCommand();
    else if (ExtractSubsVlakHighlighted)
        ExtractSubCommand();
}

namespace {

// Shows a tool dialog of the batch (loaded for its first item before); one
// that did not open leaves the left pane free again.
void ShowToolDialog(EditorWindow &dialog)
{
    // Visibility is tested after the show call, because a dialog that stays hidden would leave
    // ToolDialogOpen set and the pane deaf to the pointer.
    dialog.ShowWindow();
    if (!dialog.IsVisible())
        ToolDialogOpen = false;
}

} // namespace

// Answers false even when the prompt has just registered an ffmpeg, so the command that asked does
// not continue and the user has to choose it again.
bool MainWindow::RequireFFmpeg()
{
    if (!FFmpegExecutable.isEmpty())
        return true;
    InstallFFmpegPrompt();
    return false;
}

void MainWindow::AddFilesCommand()
{
    ShowOpenFilesDialog();
    // Puts the highlight out once the dialog call has returned; if the pointer is still on the
    // row, its next move lights it again.
    AddVlakHighlighted = false;
    CanvasLeftPane->update();
}

void MainWindow::RemoveAllCommand()
{
    if (BatchItems.isEmpty())
        return;
    // Shows a refusal, if there is one, and answers whether the command has to stop. It serves the
    // check before the question and the answer of the removal itself.
    auto shown = [](const QueueRefusal &refusal) {
        if (refusal.IsEmpty())
            return false;
        ShowMessage(refusal.text, refusal.explanation);
        return true;
    };
    if (shown(RemoveAllRefusal()))
        return;
    // The OK button counts as DialogAnswer::Yes here; any other answer leaves the batch as it is.
    if (AskConfirm(QStringLiteral("Do you really want to remove all batch files?"), QString(), DialogButtons::OkCancel)
        != DialogAnswer::Yes)
        return;
    if (shown(RemoveAllItems()))
        return;
    RefreshBatchList();
    BatchListBox->viewport()->update();
    // Once no row is left, -1 in both indexes stands for no selection. This comes before the
    // notification and the settings list update below, so that they run with the index already
    // reset.
    if (BatchListBox->RowCount() == 0) {
        ChangeMainPanel(1);
        ClickedRow = -1;
        CurrentBatchIndex = -1;
        Canvas1->update();
        CanvasLeftPane->update();
        PagePanelRight->hide();
    }
    Notifier().NotifyCurrentItemChanged();
    UpdateSettingsListbox();
    UpdateBatchStatusLabel();
}

void MainWindow::StartStopCommand()
{
    if (!RequireFFmpeg())
        return;
    // Alt is often taken by the window manager: Shift asks for the editor too.
    const Qt::KeyboardModifiers keys = QGuiApplication::keyboardModifiers();
    // Has to be set before StartOrStopAll. It is written on every click, so a request from an
    // earlier click does not linger.
    SaveAsRequested = keys.testFlag(Qt::AltModifier) || keys.testFlag(Qt::ShiftModifier);
    StartOrStopAll();
    BatchListBox->viewport()->update();
    UpdateBatchStatusLabel();
    CanvasLeftPane->update();
}

void MainWindow::MergeCommand()
{
    if (!RequireFFmpeg() || AnyItemConverting())
        return;
    if (BatchItems.size() == 1) {
        ShowMessage(QStringLiteral("Merging needs at least 2 batch files."),
                    QStringLiteral("Add more files and try again."));
        return;
    }
    CurrentBatchIndex = 0;
    ClickedRow = 0;
    BatchListBox->SelectRow(0);
    PrepareFirstItemForMerge();
    // The preparation may leave a different current index, so the selected and the clicked row are
    // taken from it again. The dialog is still loaded from item 0.
    BatchListBox->SelectRow(CurrentBatchIndex);
    ClickedRow = CurrentBatchIndex;
    BatchListBox->viewport()->update();
    EditorWindow &merge = EditorWindowOf(EditorKind::Merge);
    merge.Load(BatchItemAt(0));
    ShowToolDialog(merge);
}

void MainWindow::MakeDVDCommand()
{
    if (!RequireFFmpeg() || AnyItemConverting())
        return;
    const auto first = BatchItemAt(0);
    // Only the first item is examined; a video stream in a later file does not help.
    if (!first || first->EncodeVideoStreamsObjects.isEmpty()) {
        ShowMessage(QStringLiteral("No video stream found in the batch files."),
                    QStringLiteral("Please add a file with video and audio streams."));
        return;
    }
    CurrentBatchIndex = 0;
    ClickedRow = 0;
    BatchListBox->SelectRow(0);
    if (!PrepareFirstItemForDVD()) {
        // A failed preparation shows no dialog that could clear the flag later, so it is cleared
        // here to make the pane answer again. The selection stays on row 0.
        ToolDialogOpen = false;
        return;
    }
    BatchListBox->viewport()->update();
    EditorWindow &dvd = EditorWindowOf(EditorKind::MakeISO);
    dvd.Load(first);
    // The rows that PrepareDVDWindow answers are the input for the borders, so it runs first, and
    // both steps come after loading and before the dialog is shown.
    ApplyDVDBorders(PrepareDVDWindow());
    ShowToolDialog(dvd);
}

// Works on the current item, where the merge and DVD commands take the first one, so it needs a
// valid current index.
void MainWindow::ToImagesCommand()
{
    if (!RequireFFmpeg() || CurrentBatchIndex < 0 || AnyItemConverting())
        return;
    // A tool that cannot work on the current item says why and opens not.
    if (const QString refusal = MovieToImagesRefusal(CurrentBatchItem().get()); !refusal.isEmpty()) {
        ShowMessage(QStringLiteral("No images can be exported from this file."), refusal);
        return;
    }
    OpenItemWindow(EditorKind::MovieToImages);
}

void MainWindow::ToMovieCommand()
{
    if (!RequireFFmpeg() || AnyItemConverting())
        return;
    if (const QString refusal = ImagesToMovieRefusal(CurrentBatchItem().get()); !refusal.isEmpty()) {
        ShowMessage(QStringLiteral("No movie can be made of this file."), refusal);
        return;
    }
    OpenItemWindow(EditorKind::ImagesToMovie);
}

void MainWindow::ExtractSubCommand()
{
    if (!RequireFFmpeg() || AnyItemConverting())
        return;
    const auto current = CurrentBatchItem();
    if (!current)
        return;
    if (const QString refusal = SubtitleItemRefusal(current.get()); !refusal.isEmpty()) {
        ShowMessage(refusal);
        return;
    }
    // The first row is read below without a check, and QStringList::first() needs a non-empty
    // list: an item without subtitle rows must not get past the refusal above.
    const QStringList rows = SubtitleStreamRows(*current);
    // Picture subtitles cannot become text: they are offered as DVD_SUBTITLE,
    // and that choice is not remembered as the text format.
    int format = Prefs().SubsExtractToFormat;
    // The first row alone decides. If it contains "pgs", format 3 is offered whatever the
    // preference says; if only the second row does, the preferred format stays.
    if (ContainsText(rows.first(), QStringLiteral("dvd_subtitle")) || ContainsText(rows.first(), QStringLiteral("pgs")))
        format = 3;
    EditorWindow &extraction = EditorWindowOf(EditorKind::ExtractSubtitles);
    extraction.Load(current);
    OfferSubtitleStreams(rows, format);
    extraction.ShowWindow();
}

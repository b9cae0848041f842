// The main window's canvases: the drop areas with their install button, the
// settings pane's empty and busy pictures, and the two toggles above the
// batch list.
#include "ui/main/MainWindow.h"

#include "model/BatchGlobals.h"
#include "model/ThemeAssets.h"
#include "ui/controls/Appearance.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/DropAreaLayout.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/FFmpegSetup.h"
#include "ui/main/settingslist/SettingsPaneCanvases.h"

#include <QPainter>
#include <QStackedWidget>

namespace {

// The origin is the left end of the text's baseline, as QPainter::drawText takes a point, not the
// top left corner of a box.
void DrawDropAreaText(QPainter &g, const DropAreaText &t)
{
    g.setFont(t.font);
    g.setPen(t.colour);
    g.drawText(t.origin, t.text);
}

// The drop area's background, its band and the "Drop Media Here" headline.
void PaintDropBanner(QPainter &g, int W, int H, const DropAreaLayout &layout)
{
    g.fillRect(0, 0, W, H, ThemeColorBackground);
    g.fillRect(layout.band, ThemeColorBanner);
    DrawDropAreaText(g, layout.headline);
}

} // namespace

void MainWindow::Canvas1_Paint(QPainter &g)
{
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    PaintDropBanner(g, W, H, LayOutDropArea(W, H, false));
}

void MainWindow::Canvas2_Paint(QPainter &g)
{
    const int W = Canvas2->width();
    const int H = Canvas2->height();
    const DropAreaLayout layout = LayOutDropArea(W, H, true);
    PaintDropBanner(g, W, H, layout);
    DrawDropAreaText(g, layout.notice);
    DrawDropAreaText(g, layout.hint);
    // The painted rectangle is kept for Canvas2_MouseMove and Canvas2_MouseDown, so their hit
    // tests follow the button as it was last drawn, also after a resize. Until the first paint
    // startButtonPainted keeps them from using it.
    startButtonRect = layout.button;
    startButtonPainted = true;
    g.fillRect(startButtonRect, InstallFFmpegOver ? QColor(0x55, 0x55, 0xFF) : QColor(0x88, 0x88, 0x88));
    DrawDropAreaText(g, layout.buttonCaption);
}

void MainWindow::Canvas2_MouseMove(int x, int y)
{
    if (startButtonPainted)
        InstallFFmpegOver = startButtonRect.contains(QPointF(x, y));
    Canvas2->update();
}

void MainWindow::Canvas2_MouseDown(int x, int y)
{
    if (startButtonPainted && startButtonRect.contains(QPointF(x, y)))
        PushButton1_Action();
}

void MainWindow::Canvas3_Paint(QPainter &g)
{
    g.fillRect(Canvas3->rect(), ThemeColorBackground);
    PaintSettingsEmptyState(g, Canvas3->size(), SystemUsesDarkAppearance());
}

void MainWindow::CanvasAnimation_Paint(QPainter &g)
{
    g.fillRect(CanvasAnimation->rect(), ThemeColorBackground);
    // The pictures are made at the first paint that finds none. An animbloc with no picture yields
    // a default value rather than an out-of-range access.
    if (animpics.isEmpty())
        iniAnimBlocs();
    PaintSettingsBusyAnimation(g, CanvasAnimation->size(), animpics.value(animbloc), SystemUsesDarkAppearance());
}

void MainWindow::CanvasLeftPaneSize_Paint(QPainter &g)
{
    const int W = CanvasLeftPaneSize->width();
    g.setPen(ThemeColorText);
    // Three lines, one pixel wide, in a canvas that the control table makes 24 by 18.
    for (int y : {0, 6, 12})
        g.drawLine(0, y, W, y);
}

void MainWindow::CanvasLeftPaneSize_MouseDown(int, int)
{
    SetLeftPaneWide(!m_leftPaneWide);
}

void MainWindow::CanvasListboxHeight_Paint(QPainter &g)
{
    const int W = CanvasListboxHeight->width();
    g.setPen(ThemeColorText);
    // The picture shows the current height: three thin boxes for rows of 68, two thick ones
    // otherwise. The W - 1 leaves room for the outline, which drawRect extends one pixel past the
    // given width.
    if (BatchRowHeight == 68) {
        for (int y : {0, 6, 12})
            g.drawRect(0, y, W - 1, 3);
    } else {
        g.drawRect(0, 0, W - 1, 6);
        g.drawRect(0, 8, W - 1, 6);
    }
}

void MainWindow::CanvasListboxHeight_MouseDown(int, int)
{
    // A height other than 180 becomes 180, so the presses alternate 68, 180, 68. The global is set
    // first because ApplyRowHeight is given no value.
    BatchRowHeight = BatchRowHeight == 180 ? 68 : 180;
    BatchListBox->ApplyRowHeight();
    CanvasListboxHeight->update();
}

void MainWindow::PushButton1_Action()
{
    if (FFmpegExecutable.isEmpty())
        ShowInstallFFmpeg();
    // Tested again because ShowInstallFFmpeg can end without a path being set; the panels then
    // stay as they are.
    if (FFmpegExecutable.isEmpty())
        return;
    ChangeMainPanel(BatchItems.isEmpty() ? 1 : 0);
    // Index 3 is the right panel's FFmpeg page. It gives way to the settings (0) when an item is
    // current, else to the "Select Batch File to Edit" page (1); other right pages are left alone.
    if (PagePanelRight->isVisible() && PagePanelRight->currentIndex() == 3)
        ShowRightPage(CurrentBatchIndex >= 0 ? 0 : 1);
    CanvasLeftPane->update();
}

void MainWindow::PushButton2_Action()
{
    // MediaInfo's report of the current item's source, when the last press
    // in the batch list was on a row.
    const auto item = CurrentBatchItem();
    if (!item || ClickedRow < 0)
        return;
    OpenItemWindow(EditorKind::MediaInfo, MediaInfoOfSource);
}

// The main window's toolbar: its buttons' looks and hover, and the presses
// that run the rows of the tool actions.
#include "ui/main/MainWindow.h"

#include "model/BatchGlobals.h"
#include "model/ThemeAssets.h"
#include "platform/Dialogs.h"
#include "platform/SystemActions.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/FFmpegSetup.h"
#include "ui/main/ProductUpdateCheck.h"
#include "ui/main/registry/ToolActions.h"

#include <QPainter>
#include <QUrl>

void MainWindow::BindToolbarButton(EventCanvas *canvas, const QImage *picture, bool settingsButton)
{
    // In percent: CanvasSettings3 rests at an opacity of 0.74, the others are opaque.
    const double rest = canvas == CanvasSettings3 ? 26.0 : 0.0;
    // Each button shows its own hover look: the shared flags say that the
    // pointer is over some button, not which one.
    connect(canvas, &EventCanvas::Paint, this, [this, canvas, picture, rest](QPainter &g) {
        // The picture is reached through its pointer at each repaint, so the image must live as
        // long as the canvas.
        PaintToolbarButton(g, *picture, m_toolbarHovered == canvas, rest);
    });
    connect(canvas, &EventCanvas::MouseEnter, this, [this, canvas, settingsButton] {
        (settingsButton ? settingsOver : helpOver) = true;
        ToolbarHover(canvas);
    });
    connect(canvas, &EventCanvas::MouseExit, this, &MainWindow::ToolbarMouseExit);
}

void MainWindow::PaintToolbarButton(QPainter &g, const QImage &picture, bool over, double restTransparency)
{
    // A hovered button is drawn at 0.45 whatever its rest value. The opacity is set back
    // afterwards for anything drawn later with the same painter.
    g.setOpacity(1.0 - (over ? 55.0 : restTransparency) / 100.0);
    g.drawImage(QRect(0, 0, 28, 28), picture);
    g.setOpacity(1.0);
}

void MainWindow::ToolbarHover(QWidget *canvas)
{
    m_toolbarHovered = canvas;
    // All five repaint, since the button that loses the hover has to change its look along with
    // the one that gains it.
    for (EventCanvas *c : {CanvasSettings, CanvasSettings1, CanvasSettings2, CanvasSettings3, CanvasSettings4})
        c->update();
}

void MainWindow::ToolbarMouseExit()
{
    // The exit handler is not told which kind of button was left, so it clears both flags.
    helpOver = false;
    settingsOver = false;
    ToolbarHover(nullptr);
}

void MainWindow::BindToolActions()
{
    for (EventCanvas *canvas : {CanvasSettings, CanvasSettings1, CanvasSettings2, CanvasSettings3, CanvasSettings4}) {
        const QString button = canvas->objectName();
        // A button without a matching row acts on the press. With several rows the last match
        // decides, so the rows of one button should agree on onRelease.
        bool onRelease = false;
        for (const ToolAction &row : ToolActions())
            if (button == QLatin1String(row.button))
                onRelease = row.onRelease;
        connect(canvas, onRelease ? &EventCanvas::MouseUp : &EventCanvas::MouseDown, this,
                [this, canvas](int, int) { ToolbarPress(canvas); });
    }
}

void MainWindow::ToolbarPress(EventCanvas *canvas)
{
    const QString button = canvas->objectName();
    // An action found for the button alone runs at once, and no menu is offered.
    if (const ToolAction *own = ToolActionOf(button)) {
        RunToolAction(*own);
        return;
    }
    // A button with entries shows them as its menu.
    QStringList entries;
    for (const ToolAction &row : ToolActions())
        if (row.entry && button == QLatin1String(row.button))
            entries << QString::fromLatin1(row.entry);
    if (entries.isEmpty())
        return;
    const int chosen = AskMenuChoice(entries, canvas->mapToGlobal(QPoint(10, 14)));
    // An answer outside the list, such as a negative one, runs nothing.
    if (chosen >= 0 && chosen < entries.size())
        if (const ToolAction *row = ToolActionOf(button, entries[chosen]))
            RunToolAction(*row);
}

// Meets the row's ffmpeg need first, then runs the first that applies: its action, its window for
// the current item, or its plain window. A row with neither does nothing more.
void MainWindow::RunToolAction(const ToolAction &row)
{
    switch (row.needs) {
    case ToolNeeds::Nothing: break;
    case ToolNeeds::FFmpegOrOffer:
        if (FFmpegExecutable.isEmpty()) {
            if (AskConfirm(QStringLiteral("This feature needs FFmpeg to be installed."),
                           QStringLiteral("Do you want to install FFmpeg now?"), DialogButtons::OkCancel)
                == DialogAnswer::Yes)
                PushButton1_Action();
            // Returns even when the user agreed to install, so the tool has to be chosen again
            // afterwards; the next case ends the same way.
            return;
        }
        break;
    case ToolNeeds::FFmpegOrInstall:
        if (FFmpegExecutable.isEmpty()) {
            InstallFFmpegPrompt();
            PushButton1_Action();
            return;
        }
        break;
    case ToolNeeds::FFmpeg:
        if (!RequireFFmpeg())
            return;
        break;
    }
    if (row.action)
        (this->*row.action)();
    else if (row.window && row.forItem)
        OpenItemWindow(*row.window, row.record);
    else if (row.window)
        EditorWindowOf(*row.window).ShowWindow();
}

void MainWindow::HelpMenuChoice(const QString &choice)
{
    // Help choices use the rows of the CanvasSettings1 button; a text that matches no entry is
    // ignored.
    if (const ToolAction *row = ToolActionOf(QStringLiteral("CanvasSettings1"), choice))
        RunToolAction(*row);
}

QUrl MainWindow::WebsiteAddress()
{
    // Resolving "/" keeps the scheme and host of the update address and drops its path, which
    // leaves the root of the site.
    const QUrl site = QUrl(DataSocket->Address()).resolved(QUrl(QStringLiteral("/")));
    if (site.host().isEmpty()) {
        // Without a built-in address there is no site to open (not the root folder).
        ShowMessage(QStringLiteral("No website is set for this copy of Quorvane."),
                    QStringLiteral("It was built without an update address."));
        return {};
    }
    return site;
}

void MainWindow::CheckForUpdateNow()
{
    StartUpdateCheck(false);
}

void MainWindow::VisitWebsite()
{
    // An empty address needs no message here, because WebsiteAddress has already shown one.
    if (const QUrl site = WebsiteAddress(); !site.isEmpty())
        OpenUrl(site.toString());
}

void MainWindow::OpenTutorials()
{
    // The page name is resolved against the site's root, not against the path of the update
    // address.
    if (const QUrl site = WebsiteAddress(); !site.isEmpty())
        OpenUrl(site.resolved(QUrl(QStringLiteral("tutorials.html"))).toString());
}

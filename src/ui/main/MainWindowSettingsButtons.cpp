/*
 * Connects the canvases of the settings page to their handlers and turns the answer of a settings
 * action into what the user sees. A release clears the pressed look and calls the button's
 * handler, which asks an action to add or find a record; FinishAction then shows the prompt or the
 * refusal, or rebuilds the list. When it answers true and the outcome asks for an editor, the
 * audio and filter handlers open one on the record at outcome.index. The subtitle and filter menus
 * use MenuButtonStart as a gate instead. Saving a preset follows its own path, giving the item the
 * new name before the file is written.
 */
#include "ui/editors/WindowAudioSettings.h"
#include "ui/main/MainWindow.h"

// The settings page's add-setting buttons, the save-preset button and the
// option search field: their looks, and their clicks bound to the settings
// actions (import/SettingsActions), which decide what happens to the item.

#include "import/SettingsActions.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "model/ThemeAssets.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "settings_files/PresetFile.h"
#include "ui/main/settingslist/AddFilterMenu.h"
#include "ui/main/settingslist/AddSubtitleMenu.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/EventCanvas.h"
#include "ui/main/FFmpegSetup.h"
#include "ui/main/settingslist/OptionSearchMenu.h"
#include "ui/main/presetmenu/PresetMenu.h"
#include "ui/main/registry/ToolWindows.h"
#include "ui/main/settingslist/UpdateSettingsListbox.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>
#include <QTimer>

namespace {

// The common end of a button's action: the prompt, the refusal or the
// rebuilt settings list. True when a record was added or found.
bool FinishAction(const SettingsActionOutcome &outcome)
{
    // Added and Existing both count as success, so a caller can open the editor of a record that
    // was already there. Only Added rebuilds the list, and Ignored ends without a word to the
    // user.
    switch (outcome.status) {
    case SettingsActionStatus::NeedsFFmpeg:
        InstallFFmpegPrompt();
        return false;
    case SettingsActionStatus::Refused:
        ShowMessage(outcome.message, outcome.explanation);
        return false;
    case SettingsActionStatus::Ignored:
        return false;
    case SettingsActionStatus::Added:
        UpdateSettingsListbox();
        return true;
    case SettingsActionStatus::Existing:
        return true;
    }
    // Reached only with a value outside the cases above, which counts as failure.
    return false;
}

// Brings up the editor of a filter record of the three buttons' types, filled
// from that record of the current item.
void OpenVideoFilterEditor(QObject *context, VideoFilterButton button, int filterIndex)
{
    // Set before the editor loads, so that the shared index and the loaded record name the same
    // filter.
    CurrentFilterIndex = filterIndex;
    // Overlay is the fallback here: a new button value would open the overlay editor until it gets
    // its own branch, and the switch below would then not show that window at all.
    const EditorKind kind = button == VideoFilterButton::ImageFX    ? EditorKind::ColorAdjustments
                            : button == VideoFilterButton::Cropping ? EditorKind::Cropping
                                                                    : EditorKind::Overlay;
    EditorWindow &editor = EditorWindowOf(kind);
    editor.Load(CurrentBatchItem(), filterIndex);
    // The order of showing and preparing differs by editor. Cropping grabs its frame before the
    // window shows and redraws afterwards, the overlay is initialised after showing, and the
    // colour window waits for a timer.
    switch (button) {
    case VideoFilterButton::ImageFX:
        // The timer below is bound to the context object: if that is destroyed within the 25 ms,
        // Qt drops the call.
        editor.ShowWindow();
        // The window shows before its preview frame is grabbed.
        QTimer::singleShot(25, context, [] { InitialiseColourWindow(); });
        break;
    case VideoFilterButton::Cropping:
        GrabCropFrame();
        editor.ShowWindow();
        RedrawCropWindow(true);
        break;
    case VideoFilterButton::Overlay:
        editor.ShowWindow();
        InitialiseOverlayWindow();
        break;
    }
}

} // namespace

void MainWindow::BindSettingsButtons()
{
    // One row of the table below: the canvas, its picture and where to draw it, the state it
    // shares with its event handlers, and the member to call on a click.
    struct Button {
        EventCanvas *canvas;
        const QImage *icon;
        QPoint iconAt;
        // Points at the flag itself, as does pressed, so the paint and mouse handlers connected
        // below all see the same state.
        bool *highlighted;
        bool *pressed;
        // In percent, where 0 is opaque: the 5 of the filter button gives an opacity of 0.95 while
        // the pointer is elsewhere.
        double restTransparency;
        void (MainWindow::*click)(int, int);
    };
    // Three flag pairs serve two buttons each: 10 shares with 3, 8 with 1, and 13 with 5. An event
    // repaints just the canvas it came from, so keep the partner in mind when changing how these
    // flags are set or drawn.
    const Button buttons[] = {
        {AddButtonSettings1, &IconVideo22, {13, 5}, &AddVideoHighlighted, &AddVideoPressed, 0,
         &MainWindow::AddButtonSettings1_MouseUp},
        {AddButtonSettings2, &IconVolume22, {7, 5}, &AddAudioHighlighted, &AddAudioPressed, 0,
         &MainWindow::AddButtonSettings2_MouseUp},
        {AddButtonSettings3, &IconComment22, {5, 6}, &AddSubHighlighted, &AddSubPressed, 0,
         &MainWindow::AddButtonSettings3_MouseUp},
        {AddButtonSettings5, &IconTicket22, {5, 6}, &AddMetaHighlighted, &AddMetaPressed, 0,
         &MainWindow::AddButtonSettings5_MouseUp},
        {AddButtonSettings7, &IconNotebook22, {5, 6}, &AddChapterHighlighted, &AddChapterPressed, 0,
         &MainWindow::AddButtonSettings7_MouseUp},
        {AddButtonSettings12, &IconScissors22, {5, 4}, &AddTrimHighlighted, &AddTrimPressed, 0,
         &MainWindow::AddButtonSettings12_MouseUp},
        {AddButtonSettings4, &IconPlugin22, {6, 6}, &AddFilterHighlighted, &AddFilterPressed, 5,
         &MainWindow::AddButtonSettings4_MouseUp},
        {AddButtonSettings10, &IconColorEdit22, {5, 6}, &AddSubHighlighted, &AddSubPressed, 0,
         &MainWindow::AddButtonSettings10_MouseUp},
        {AddButtonSettings8, &IconCropping22, {13, 5}, &AddVideoHighlighted, &AddVideoPressed, 0,
         &MainWindow::AddButtonSettings8_MouseUp},
        {AddButtonSettings13, &IconOverlay22, {5, 6}, &AddMetaHighlighted, &AddMetaPressed, 0,
         &MainWindow::AddButtonSettings13_MouseUp},
    };
    for (const Button &b : buttons) {
        // The handlers outlive this function and its table, so they capture copies. The pointers
        // in those copies must stay valid for as long as the canvases send events.
        EventCanvas *canvas = b.canvas;
        bool *highlighted = b.highlighted;
        bool *pressed = b.pressed;
        connect(canvas, &EventCanvas::Paint, this, [b, highlighted, pressed](QPainter &g) {
            // The pressed look shows only under the pointer: hovering gives 40 percent, or opacity
            // 0.6, and pressing 80 percent, or 0.2. A button pressed and then left is drawn at its
            // rest value.
            const double transparency = !*highlighted ? b.restTransparency : (*pressed ? 80 : 40);
            g.setOpacity(1.0 - transparency / 100.0);
            g.drawImage(b.iconAt, *b.icon);
        });
        connect(canvas, &EventCanvas::MouseEnter, this, [canvas, highlighted] {
            *highlighted = true;
            canvas->update();
        });
        // Leaving does not clear the pressed flag, so a pointer that comes back before the release
        // finds the button drawn as pressed again.
        connect(canvas, &EventCanvas::MouseExit, this, [canvas, highlighted] {
            *highlighted = false;
            canvas->update();
        });
        connect(canvas, &EventCanvas::MouseDown, this, [canvas, pressed](int, int) {
            *pressed = true;
            canvas->update();
        });
        // The click clears the pressed look first, on every way out.
        connect(canvas, &EventCanvas::MouseUp, this, [this, canvas, pressed, click = b.click](int x, int y) {
            *pressed = false;
            canvas->update();
            (this->*click)(x, y);
        });
    }

    connect(CanvasSavePreset, &EventCanvas::MouseUp, this, &MainWindow::CanvasSavePreset_MouseUp);
    connect(CanvasSavePreset, &EventCanvas::MouseEnter, this, [this] {
        canvassaveselectorOver = true;
        CanvasSavePreset->update();
    });
    connect(CanvasSavePreset, &EventCanvas::MouseExit, this, [this] {
        canvassaveselectorOver = false;
        CanvasSavePreset->update();
    });
    connect(CanvasPresetSelectorLeftPage, &EventCanvas::MouseEnter, this, [this] {
        canvaspresetselectorOver = true;
        CanvasPresetSelectorLeftPage->update();
    });
    connect(CanvasPresetSelectorLeftPage, &EventCanvas::MouseExit, this, [this] {
        canvaspresetselectorOver = false;
        CanvasPresetSelectorLeftPage->update();
    });

    connect(CanvasPresetSelectorLeftPage, &EventCanvas::MouseUp, this, &MainWindow::CanvasPresetSelectorLeftPage_MouseUp);

    // The search keeps its own wait after the last key release.
    m_optionSearch = AttachOptionSearch(SearchField1);
    // The typed text leaves the window as its SearchRequested signal; nothing is searched here.
    m_optionSearch->searched = [this](const QString &text) { emit SearchRequested(text); };
}

void MainWindow::CanvasPresetSelectorLeftPage_MouseUp(int, int)
{
    // Like the batch row's selector: an item that is queued or converting
    // offers no menu.
    if (PresetTargetRefusal(CurrentBatchIndex))
        return;
    const QWidget *selector = CanvasPresetSelectorLeftPage;
    // The menu's anchor is the lower left corner of the selector. For a height of 24 that is the
    // local point (0, 24), mapped to screen coordinates.
    ShowPresetMenu(selector->mapToGlobal(QPoint(0, selector->height())));
}

void MainWindow::AddButtonSettings1_MouseUp(int, int)
{
    FinishAction(AddVideoStreamAction());
}

void MainWindow::AddButtonSettings2_MouseUp(int, int)
{
    const SettingsActionOutcome outcome = AddAudioStreamAction();
    // Success alone is not enough: the action also says whether the editor should open for this
    // record.
    if (!FinishAction(outcome) || !outcome.openEditor)
        return;
    // The audio window is loaded through the batch and stream indexes, so the stream index has to
    // be current before loading, and loading comes before showing.
    CurrentAudioIndex = outcome.index;
    LoadAudioSettingsWindow(CurrentBatchIndex, CurrentAudioIndex);
    EditorWindowOf(EditorKind::AudioSettings).ShowWindow();
}

void MainWindow::AddButtonSettings3_MouseUp(int x, int y)
{
    const SettingsActionOutcome start = MenuButtonStart();
    // Here Added only means that the menu may open. That answer is not passed to FinishAction,
    // which would rebuild the settings list before anything was chosen; every other status goes
    // there for its prompt or message.
    if (start.status != SettingsActionStatus::Added) {
        FinishAction(start);
        return;
    }
    ShowAddSubtitleMenu(x, y);
    BatchListBox->viewport()->update();
}

void MainWindow::AddButtonSettings4_MouseUp(int, int)
{
    const SettingsActionOutcome start = MenuButtonStart();
    // The same gate as for the subtitle menu, but this menu is given the button itself and not the
    // pointer position.
    if (start.status != SettingsActionStatus::Added) {
        FinishAction(start);
        return;
    }
    ShowAddFilterMenu(AddButtonSettings4);
}

void MainWindow::AddButtonSettings5_MouseUp(int, int)
{
    FinishAction(AddMetadataAction());
}

void MainWindow::AddButtonSettings7_MouseUp(int, int)
{
    FinishAction(AddChaptersAction());
}

void MainWindow::AddButtonSettings12_MouseUp(int, int)
{
    // A trimming record that already exists passes too, because FinishAction answers true for it;
    // the window is then loaded again and set up for the whole duration.
    if (!FinishAction(AddTrimmingAction()))
        return;
    // The trimming window's range bar spans the whole duration; the window
    // itself stays as it is (hidden until opened from the settings list).
    EditorWindowOf(EditorKind::Trimming).Load(CurrentBatchItem());
    SetUpWholeTrimming();
}

void MainWindow::AddButtonSettings10_MouseUp(int, int)
{
    const SettingsActionOutcome outcome = AddVideoFilterAction(VideoFilterButton::ImageFX);
    // FinishAction comes first in the condition because it also reports refusals and refreshes the
    // list; with the operands swapped, an outcome that opens no editor would be dropped silently.
    if (FinishAction(outcome) && outcome.openEditor)
        OpenVideoFilterEditor(this, VideoFilterButton::ImageFX, outcome.index);
}

void MainWindow::AddButtonSettings8_MouseUp(int, int)
{
    const SettingsActionOutcome outcome = AddVideoFilterAction(VideoFilterButton::Cropping);
    if (FinishAction(outcome) && outcome.openEditor)
        OpenVideoFilterEditor(this, VideoFilterButton::Cropping, outcome.index);
}

void MainWindow::AddButtonSettings13_MouseUp(int, int)
{
    const SettingsActionOutcome outcome = AddVideoFilterAction(VideoFilterButton::Overlay);
    if (FinishAction(outcome) && outcome.openEditor)
        OpenVideoFilterEditor(this, VideoFilterButton::Overlay, outcome.index);
}

void MainWindow::CanvasSavePreset_MouseUp(int, int)
{
    const auto item = CurrentBatchItem();
    // Without ffmpeg, without a current item or while the item converts, the click does nothing
    // and shows no message.
    if (FFmpegExecutable.isEmpty() || !item || item->IsConverting.load())
        return;
    const QString folder = ApplicationDataFolder();
    // Proposes the item's present preset name: an item named Web is offered as Web.prf in the user
    // preset folder.
    const QString chosen = AskSaveFile(QStringLiteral("Save Quorvane User Preset"),
                                       folder + u'/' + item->EncodePresetName + QStringLiteral(".prf"),
                                       QStringLiteral("Preset File (*.prf)"));
    if (!chosen.isEmpty()) {
        // User presets are kept in their own folder, where the preset menu
        // lists them: a file chosen elsewhere is not written there silently.
        const QFileInfo file(chosen);
        // Comparing QDir objects instead of strings lets different spellings of one folder match,
        // such as a trailing slash. A subfolder of the preset folder is still turned down.
        if (QDir(file.absolutePath()) != QDir(folder)) {
            ShowMessage(QStringLiteral("User presets are saved in the user preset folder."),
                        QStringLiteral("Choose a name in %1.").arg(QDir::toNativeSeparators(folder)));
        } else {
            // Only a prf ending is cut off. "My.Web.prf" becomes "My.Web", because
            // completeBaseName stops at the last dot, while "Clip.v2" keeps its full name.
            const QString name = SameText(file.suffix(), QStringLiteral("prf")) ? file.completeBaseName()
                                                                                 : file.fileName();
            // The preset carries the item's new name; when it is not
            // written the item keeps its old one.
            const QString previous = item->EncodePresetName;
            item->EncodePresetName = name;
            if (!SavePreset(name, CurrentBatchIndex))
                item->EncodePresetName = previous;
        }
    }
    // The selector is repainted after a cancelled or refused save as well.
    CanvasPresetSelectorLeftPage->update();
}

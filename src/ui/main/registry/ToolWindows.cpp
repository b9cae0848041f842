/*
 * Fills the registry with one line of data for each tool window, and gives the rest of the program
 * plain functions for the operations only one window type has. Control comes in on first use:
 * ToolWindow or RegisteredToolWindow calls EnsureToolWindows, which runs InstallToolWindows once,
 * and the window itself is made later, when something asks for it. The static functions at the top
 * are the steps the lines name; the frame calls them while it wires, loads or shows a window. The
 * functions after the lines mostly forward to the registered window, while the console ones go by
 * item to the terminal's own accessors and the last few open dialogs that have no line.
 */
#include "ui/main/registry/ToolWindows.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "tools/colour/WindowColorAdjustments.h"
#include "tools/crop/WindowCropping.h"
#include "tools/dialogs/WindowCheckIntegrity.h"
#include "tools/dialogs/WindowExtractSubtitles.h"
#include "tools/dialogs/WindowITM.h"
#include "tools/dialogs/WindowMTI.h"
#include "tools/dialogs/WindowMediaInfo.h"
#include "tools/dialogs/WindowMerge.h"
#include "tools/dialogs/WindowWait.h"
#include "tools/dvd/WindowMakeISO.h"
#include "tools/ffmpeg/TerminalWindow.h"
#include "tools/ffmpeg/WindowFFMPGLineEdit.h"
#include "tools/ffmpeg/WindowFFmpegLog.h"
#include "tools/ffmpeg/WindowFFmpegManager.h"
#include "tools/ffmpeg/WindowInstallFFmpeg.h"
#include "tools/overlay/WindowOverlay.h"
#include "tools/preview/WindowPreview.h"
#include "tools/preview/WindowSheetCreator.h"
#include "tools/quality/WindowVMAF.h"
#include "tools/trim/WindowTrimming.h"
#include "tools/watch/WindowWatchFolderNew.h"
#include "tools/wizard/WindowSubtitlesWizard.h"
#include "tools/wizard/WindowWizzard.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"
#include "ui/filters/WindowAudioFilters.h"
#include "ui/filters/WindowFilters.h"
#include "ui/main/batchlist/RowThumbnail.h"
#include "ui/main/MainWindow.h"
#include "ui/main/presetmenu/PresetMenu.h"
#include "ui/main/registry/SettingsEditorWindow.h"
#include "ui/main/registry/ToolWindowRegistry.h"
#include "ui/prefs/WindowAbout.h"
#include "ui/prefs/WindowPreferences.h"

#include <QWindow>

namespace {

// The steps of a few windows' own, as their lines name them.

// A tool window of the main window: in front of it, not of every other
// program's windows.
void ShowAudioFilters(WindowAudioFilters &w)
{
    // The main window has a window handle only once its native window exists; before that there is
    // nothing to be in front of, and the filters window is shown without a transient parent.
    if (MainWindow *main = ExistingMainWindow(); main && main->windowHandle()) {
        // Asking for winId makes Qt create the native window. Without it windowHandle can still be
        // null for a window that was never shown, and the next line would go through a null
        // pointer.
        w.winId();
        w.windowHandle()->setTransientParent(main->windowHandle());
    }
    // The frame does no show, raise or activate of its own when a line gives a show step, so both
    // the showing and the focus have to be asked for here, after the frame has placed the window.
    w.Present();
    w.activateWindow();
}

// Showing the stream wizard is a run for the item it was loaded for (modal;
// the item's choice is written when the user continues), with the item's
// thumbnail maker started for its canvas.
void RunStreamWizard(WindowWizzard &w)
{
    // The local shared pointer keeps the item alive for the whole run, even if the batch drops it
    // meanwhile. With no item loaded, or with a run already going, nothing is shown, because the
    // frame leaves the showing entirely to this step.
    const auto item = w.LoadedItem();
    if (!item || w.Running())
        return;
    // Has to come before RunFor, which is modal: after it, the thumbnail would start only when the
    // wizard is finished. An item that has a screenshot already keeps it.
    if (item->screenshot.isNull())
        MakeRowThumbnail(item);
    w.RunFor(item);
}

// The quality windows compare the item's source with its output (the item's
// own window), or take the source as the reference (the settings button's);
// a window whose measurement runs keeps its files.
void LoadQualityWindow(WindowVMAF &w, const std::shared_ptr<batchObject> &item, int record)
{
    // A null item still gets the window for no item made by the entry's Load, but its files stay
    // as they are.
    if (!item || w.Measurement().IsRunning())
        return;
    // The entry has already chosen the window for no item, because this record is the line's
    // recordOfNoItem. Here the item only lends its source path, and no distorted file is set.
    if (record == QualityOfSettingsButton) {
        w.SetReferenceFile(item->sourcePath);
        return;
    }
    const QualityWindowRequest request = QualityWindowRequestFor(*item);
    w.SetReferenceFile(request.referenceFile);
    // An empty path means the request names no output to compare; the window then keeps the
    // distorted file it has instead of having it cleared.
    if (!request.distortedFile.isEmpty())
        w.SetDistortedFile(request.distortedFile);
}

// Any record other than MediaInfoOfOutput means the source. An empty path counts as no report:
// showing then opens no new window and only raises the report window made last, if there is one.
QString MediaInfoReportOf(const batchObject &item, int record)
{
    return record == MediaInfoOfOutput ? item.outputFile : item.sourcePath;
}

// "Hide Quorvane window" hides the main window; a folder's preset is chosen
// from the program's preset menu.
void WireWatchFolders(WindowWatchFolderNew &w)
{
    // Wiring happens once for a window, when the frame first reaches it, so this is the main
    // window as it stands at that moment, or null when none is open.
    w.SetMainWindow(ProgramMainWindow());
    // The optional keeps a menu left without a choice apart from a choice whose text happens to be
    // empty.
    w.ChoosePreset = [](QPoint at) -> std::optional<QString> {
        const std::optional<PresetMenuChoice> choice = PopUpPresetMenu(at);
        return choice ? std::optional<QString>(choice->text) : std::nullopt;
    };
}

// The Options window's "Edit" opens the contact-sheet window.
void WirePreferences(WindowPreferences &w)
{
    // The frame wires a window only once, and this relies on it: a second connection would show
    // the sheet window twice for one click. The sheet window is looked up at the click, so opening
    // the Options window does not make it.
    QObject::connect(&w, &WindowPreferences::SheetEditorWanted, &w,
                     [] { EditorWindowOf(EditorKind::SheetCreator).ShowWindow(); });
}

} // namespace

// Only registers, and makes no window. It may run again through ReinstallToolWindows: each entry
// is a static of its window type, so a second run puts the rule back and keeps the windows already
// made. The members named in a line must stand in the order ToolWindowRule declares them, or the
// line does not compile.
void InstallToolWindows()
{
    using K = EditorKind;
    // With a page step given, reading the page makes the window as well as setting it, since the
    // number lives in the window and not in the entry. Fixed makes a size request set a new fixed
    // size, which a plain resize could not get past.
    RegisterToolWindow<WindowSettings>(
        K::Settings, {.close = ToolClose::CloseBox, .size = ToolSize::Fixed,
                      .made = {WindowSettingsInstance, ExistingWindowSettings}, .show = ShowSettingsWindow,
                      .setPage = SetSettingsPanel, .page = [](const WindowSettings &w) { return w.CurrentPanel(); }});
    // No page steps here, so a page set for this kind is only remembered by the entry and the
    // window is not told of it.
    RegisterToolWindow<WindowVideoSettings>(K::VideoSettings,
                                            {.made = {WindowVideoSettingsInstance, ExistingWindowVideoSettings}});
    RegisterToolWindow<WindowAudioSettings>(K::AudioSettings,
                                            {.made = {WindowAudioSettingsInstance, ExistingWindowAudioSettings}});
    // A page is a page selector row: the row's page, title and width.
    RegisterToolWindow<WindowAdvancedSettings>(
        K::AdvancedSettings,
        {.close = ToolClose::CloseBox, .size = ToolSize::Fixed,
         .made = {WindowAdvancedSettingsInstance, ExistingWindowAdvancedSettings},
         .setPage = [](WindowAdvancedSettings &w, int row) { w.SelectRow(row); },
         .page = [](const WindowAdvancedSettings &w) { return w.SelectedRow(); }});
    // Loaded on the filter record at record, and the item's metadata page.
    RegisterToolWindow<WindowFilters>(
        K::Filters, {.close = ToolClose::CloseBox, .size = ToolSize::Fixed,
                     .made = {WindowFiltersInstance, ExistingWindowFilters},
                     .load = [](WindowFilters &w, const std::shared_ptr<batchObject> &item, int record) {
                         // A load step replaces the window's own Load altogether, so it has to be
                         // called here. Without the second call the metadata page of this one
                         // shared window would not follow the item.
                         w.Load(item, record);
                         w.LoadMetadata(item);
                     },
                     .loadedItem = [](const WindowFilters &w) { return w.EditedItem(); },
                     .setPage = [](WindowFilters &w, int page) { w.SetPage(page); },
                     .page = [](const WindowFilters &w) { return w.Page(); }});
    // Without the loadedItem step the frame would look for a member called LoadedItem and, finding
    // none, answer that no item is loaded.
    RegisterToolWindow<WindowAudioFilters>(
        K::AudioFilters, {.close = ToolClose::CloseBox, .size = ToolSize::Fixed,
                          .made = {WindowAudioFiltersInstance, ExistingWindowAudioFilters},
                          .loadedItem = [](const WindowAudioFilters &w) { return w.EditedItem(); },
                          .show = ShowAudioFilters,
                          .setPage = [](WindowAudioFilters &w, int page) { w.SetPage(page); },
                          .page = [](const WindowAudioFilters &w) { return w.Page(); }});
    // Closed as by their close box: the previews they started end.
    RegisterToolWindow<WindowCropping>(K::Cropping, {.close = ToolClose::CloseBox,
                                                     .made = {WindowCroppingInstance, ExistingWindowCropping}});
    RegisterToolWindow<WindowOverlay>(K::Overlay, {.close = ToolClose::CloseBox,
                                                   .made = {WindowOverlayInstance, ExistingWindowOverlay}});
    RegisterToolWindow<WindowColorAdjustments>(
        K::ColorAdjustments, {.made = {WindowColorAdjustmentsInstance, ExistingWindowColorAdjustments}});
    RegisterToolWindow<WindowTrimming>(K::Trimming, {.made = {WindowTrimmingInstance, ExistingWindowTrimming}});
    RegisterToolWindow<WindowPreview>(K::Preview, {.made = {WindowPreviewInstance, ExistingWindowPreview}});
    // Load has to come before ShowWindow for this kind: RunStreamWizard takes the item from the
    // window and shows nothing without one.
    RegisterToolWindow<WindowWizzard>(K::StreamWizard, {.close = ToolClose::CloseBox,
                                                        .made = {WindowWizzardInstance, ExistingWindowWizzard},
                                                        .show = RunStreamWizard});
    RegisterToolWindow<WindowCheckIntegrity>(
        K::CheckIntegrity, {.made = {WindowCheckIntegrityInstance, ExistingWindowCheckIntegrity}});
    // One window per item, and the settings button's one for no item.
    RegisterToolWindow<WindowVMAF>(K::QualityMetrics,
                                   {.instances = ToolInstances::OnePerItem, .close = ToolClose::CloseBox,
                                    .recordOfNoItem = QualityOfSettingsButton, .load = LoadQualityWindow});
    // Each report a window of its own, gone when it is closed.
    RegisterToolWindow<WindowMediaInfo>(
        K::MediaInfo, {.instances = ToolInstances::OnePerReport, .close = ToolClose::CloseBox,
                       .report = {MediaInfoReportOf, OpenMediaInfoWindow, LastMediaInfoWindow}});
    // The terminal family makes and keeps these windows itself, so the frame holds no list of them
    // and does not delete them when their item leaves the batch.
    RegisterToolWindow<TerminalWindow>(K::Terminal, {.instances = ToolInstances::OnePerItem,
                                                     .madeFor = {TerminalWindowOf, ExistingTerminalWindow}});
    // With ToolItem::None a load does nothing and the loaded item is always null.
    RegisterToolWindow<WindowPreferences>(K::Preferences,
                                          {.item = ToolItem::None,
                                           .made = {WindowPreferencesInstance, ExistingWindowPreferences},
                                           .wire = WirePreferences});
    RegisterToolWindow<WindowAbout>(K::About,
                                    {.item = ToolItem::None, .made = {WindowAboutInstance, ExistingWindowAbout}});
    // With no accessors given, the frame makes this window and watches it through a QPointer.
    // Should the window be deleted, the next use makes another and wires that one too.
    RegisterToolWindow<WindowWatchFolderNew>(K::WatchFolders, {.item = ToolItem::None, .close = ToolClose::CloseBox,
                                                               .wire = WireWatchFolders});
    RegisterToolWindow<WindowFFmpegManager>(
        K::FFmpegManager, {.item = ToolItem::None, .made = {WindowFFmpegManagerInstance, ExistingWindowFFmpegManager}});
    // The merge tool's opening applies the same-format container and scans the batch.
    RegisterToolWindow<WindowMerge>(K::Merge, {.place = ToolPlace::OverBatchList,
                                               .made = {WindowMergeInstance, ExistingWindowMerge},
                                               .beforeShow = [](WindowMerge &w) { w.OpenForBatch(); }});
    // Has no beforeShow step, unlike Merge: PrepareDVDWindow calls OpenForBatch itself because its
    // caller needs the rows that call returns.
    RegisterToolWindow<WindowMakeISO>(K::MakeISO, {.place = ToolPlace::OverBatchList,
                                                   .made = {WindowMakeISOInstance, ExistingWindowMakeISO}});
    RegisterToolWindow<WindowMTI>(K::MovieToImages, {.made = {WindowMTIInstance, ExistingWindowMTI}});
    RegisterToolWindow<WindowITM>(K::ImagesToMovie, {.made = {WindowITMInstance, ExistingWindowITM}});
    RegisterToolWindow<WindowExtractSubtitles>(
        K::ExtractSubtitles, {.made = {WindowExtractSubtitlesInstance, ExistingWindowExtractSubtitles}});
    // The frame hands the showing to the window's ShowOver with the main window, null when none is
    // open, and skips its own placing, raising and activating.
    RegisterToolWindow<WindowWait>(K::Wait, {.item = ToolItem::None, .place = ToolPlace::OverMainWindow,
                                             .made = {WindowWaitInstance, ExistingWindowWait}});
    RegisterToolWindow<WindowSheetCreator>(
        K::SheetCreator, {.item = ToolItem::None, .made = {WindowSheetCreatorInstance, ExistingWindowSheetCreator}});
}

// Can be called before the window was ever shown: ToolWindow makes it hidden, and a later
// ShowWindow of the Trimming kind shows that same window.
void SetUpTrimmingRange(qint64 startSeconds, qint64 stopSeconds, int leftOrRight)
{
    ToolWindow<WindowTrimming>().SetUpStoredRange(startSeconds, stopSeconds, leftOrRight);
}

void SetUpWholeTrimming()
{
    ToolWindow<WindowTrimming>().SetUpWholeDuration();
}

void PreviewTrimmingFrame()
{
    ToolWindow<WindowTrimming>().previewTrim();
}

void InitialiseColourWindow()
{
    ToolWindow<WindowColorAdjustments>().Initialise();
}

void InitialiseOverlayWindow()
{
    ToolWindow<WindowOverlay>().Initialise();
}

void GrabCropFrame()
{
    ToolWindow<WindowCropping>().getMovieImage();
}

void RedrawCropWindow(bool reload)
{
    ToolWindow<WindowCropping>().updateDisplay(reload);
}

// Opens the tool for the batch and copies its rows into a type that callers can use without
// knowing the window. The numbers are copied unchecked, so the window's rows must keep the order
// of the enums: borders 1 and aspect 0 come back as AutoPadding and Wide, which ApplyDVDBorders
// takes as padding to 16:9.
MakeDVDWindowRows PrepareDVDWindow()
{
    const WindowMakeISO::BorderRows rows = ToolWindow<WindowMakeISO>().OpenForBatch();
    MakeDVDWindowRows answer;
    answer.borders = rows.borders;
    answer.aspect = rows.aspect;
    return answer;
}

void OfferSubtitleStreams(const QStringList &streamRows, int formatRow)
{
    ToolWindow<WindowExtractSubtitles>().SetSubtitleStreams(streamRows, formatRow);
}

// Takes a category through SetCurrentButton, whereas the entry's SetPage takes a selector row
// through SelectRow; do not swap one number for the other.
void SetAdvancedCategory(int category)
{
    ToolWindow<WindowAdvancedSettings>().SetCurrentButton(category);
}

void LoadMetadataPage(const std::shared_ptr<batchObject> &item, int index)
{
    ToolWindow<WindowFilters>().LoadMetadata(item, index);
}

// Asks the terminal family by item, not the registry, whose entry answers for the item loaded
// last. A question about an item without a terminal therefore gives false and makes no window.
bool ConsoleWindowShown(const batchObject &item)
{
    const TerminalWindow *terminal = ExistingTerminalWindow(item);
    return terminal && terminal->isVisible();
}

// Without a terminal the title is dropped, and one made later does not get it from here.
void SetConsoleWindowTitle(const batchObject &item, const QString &title)
{
    if (TerminalWindow *terminal = ExistingTerminalWindow(item))
        terminal->setWindowTitle(title);
}

// Passed on whether or not the item has a terminal window; what happens to the text is left to
// SetTerminalText.
void HandConsoleText(const batchObject &item, const QString &text)
{
    SetTerminalText(item, text);
}

// This dialog and those of the functions below have no line in InstallToolWindows, so the frame's
// rules for placing, closing and hiding do not reach them.
DialogAnswer AskSubtitleUseInWindow(const QString &text, bool canBurnIn, bool *dontShowAgain)
{
    return WindowSubtitlesWizardInstance().Ask(text, canBurnIn, dontShowAgain);
}

bool EditCommandLineInWindow(const QString &line, const std::function<QString(const QString &)> &use)
{
    return WindowFFMPGLineEditInstance().Edit(line, use);
}

bool OpenInstallFFmpegGuide(int caller)
{
    return ShowInstallFFmpegGuide(caller);
}

void ShowErrorLogWindow(const QString &text)
{
    ShowFFmpegErrorLog(text);
}

#pragma once
// The registry through which the main window's parts reach the editor and
// tool windows: one window per kind, made hidden on first use and hidden
// (never destroyed) when closed. Every window answers through the one
// EditorWindow interface: its size, title and page, Load(item[, record]),
// and the few operations of its kind. Until a kind's real window is built,
// a stand-in answers for it: a plain window that says so, a message, or
// (the please-wait window) nothing at all; each operation of a stand-in is
// a listed default (DefaultedEditorCalls). A real window replaces its
// stand-in here, once, and its callers keep calling the kind.
//
// Windows that show an item also follow the batch on their own, through the
// notifier (ui/controls/ItemEditor.h). User-interface thread only.

#include "ui/main/ToolCommandSteps.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>

class QWidget;
class batchObject;

enum class EditorKind {
    Settings,         // general settings: general options, chapters, subtitles
    VideoSettings,
    AudioSettings,
    AdvancedSettings, // "Advanced Options"
    Filters,          // video filters and metadata, one page per editor
    AudioFilters,
    Cropping,
    Overlay,
    ColorAdjustments,
    Trimming,
    Preview,
    StreamWizard,
    CheckIntegrity,
    QualityMetrics,   // the video quality measurement of an item
    MediaInfo,        // the MediaInfo report of a file (record 0 the source, 1 the output)
    Terminal,         // an item's console window
    Preferences,      // the Options window
    About,
    WatchFolders,
    FFmpegManager,    // the ffmpeg executables; shows the one in use
    Merge,
    MakeISO,          // the DVD ISO tool
    MovieToImages,
    ImagesToMovie,
    ExtractSubtitles,
    Wait,             // the please-wait window over the main window
};
constexpr int EditorKindCount = int(EditorKind::Wait) + 1;
// The kind's name as written above ("AdvancedSettings").
QString EditorKindName(EditorKind kind);

// Where the trimming window starts for an item.
struct TrimmingSetup {
    int totalPlayTimeSeconds = 0;
    int startHours = 0, startMinutes = 0, startSeconds = 0;
    int stopHours = 0, stopMinutes = 0, stopSeconds = 0;
    int leftOrRight = 0; // the side changed last: 0 start, 1 stop
    int maxFPS = 99;     // the highest frame number the frame boxes accept
};

// Which file of an item the MediaInfo window reports on.
enum MediaInfoRecord { MediaInfoOfSource = 0, MediaInfoOfOutput = 1 };

class EditorWindow
{
public:
    virtual ~EditorWindow() = default;
    virtual EditorKind Kind() const = 0;
    // True for a window that answers for one not built yet.
    virtual bool IsStandIn() const { return false; }
    virtual bool IsVisible() const = 0;
    virtual void ShowWindow() = 0;
    // Hides the window; it keeps its size, title, page and controls.
    virtual void CloseWindow() = 0;
    virtual void SetWindowSize(int width, int height) = 0;
    virtual QSize WindowSize() const = 0;
    virtual void SetTitle(const QString &title) = 0;
    virtual QString Title() const = 0;
    // The page of the window's page panel (0-based).
    virtual void SetPage(int page) = 0;
    virtual int Page() const = 0;
    // The widget that stands for the window on the screen.
    virtual QWidget *WindowWidget() = 0;

    // Fills the window from the item and its record (the audio stream, the
    // subtitle, the filter, the MediaInfo record; 0 for a window of one
    // record) under LoadingControls; it keeps the item, by identity, and
    // edits only it. A null item empties the window. It shows nothing.
    virtual void Load(const std::shared_ptr<batchObject> &item, int record) = 0;
    void Load(const std::shared_ptr<batchObject> &item) { Load(item, 0); }
    // The item the window was loaded for (null: none, or it has gone).
    virtual std::shared_ptr<batchObject> LoadedItem() const = 0;

    // The operations of one kind each; a window of that kind that has not
    // got them answers with these defaults, which do nothing but list
    // themselves (DefaultedEditorCalls).
    // AdvancedSettings: the category button (1 video, 2 audio).
    virtual void SetCategory(int category);
    // ColorAdjustments, Overlay: set up for the loaded filter after showing.
    virtual void Initialise();
    // Cropping: grab the frame, then draw it with the crop.
    virtual void GetMovieImage();
    virtual void UpdateDisplay(bool refresh);
    // Trimming.
    virtual void SetUpTrimming(const TrimmingSetup &setup);
    virtual void PreviewTrim();
    virtual void BuildSliderImages(const std::shared_ptr<batchObject> &item);
    // MakeISO: readies the tool for the batch and answers the border and
    // aspect rows it shows (a new window: "Auto Padding" and "16:9").
    virtual MakeDVDWindowRows PrepareForBatch();
    // ExtractSubtitles: the stream rows offered and the format row chosen.
    virtual void SetSubtitleStreams(const QStringList &streamRows, int formatRow);

protected:
    // Lists the call ("Load 1" lists "Kind.Load") as answered by a default.
    virtual void NoteDefaulted(const QString &operation) const;
};

// The window of the kind, made (hidden) on first use.
EditorWindow &EditorWindowOf(EditorKind kind);
// Installs the window of a kind (not owned; it must outlive its use);
// nullptr goes back to the kind's own window.
void SetEditorWindow(EditorKind kind, EditorWindow *window);
// The operations answered by defaults so far, each once
// ("Cropping.GetMovieImage"), oldest first; and forgetting them.
QStringList DefaultedEditorCalls();
void ClearDefaultedEditorCalls();

// Opens the general settings window on a panel (1 general options,
// 2 chapters, 3 the soft subtitle at CurrentSubtitleIndex, 4 the item's
// burned-in subtitle), filled from the current item first, 520 wide and the
// panel's height, titled; a visible window stays where it is. The openers of
// the settings list, the add-setting actions and the option search use it.
void OpenSettingsEditor(int panel, const QString &title);
// Puts the editor windows where they were last closed (the general settings
// window by the preferences, the advanced and filters windows by their pairs
// of globals), each kept inside the available area of the screen.
void PlaceEditorWindows(const QRect &available);
// A window's place moved inside the screen's available area (the one
// PlaceEditorWindows was given, else the primary screen's), so that its
// title bar can always be reached.
QPoint InsideScreenArea(QPoint at);
// Whether the kind still has a row in the table of stand-ins.
bool HasStandInRow(EditorKind kind);
// Hides each of the kinds that is visible, in the order given.
void CloseVisibleEditors(std::initializer_list<EditorKind> kinds);
// The per-item editors closed when no item is current any more or its records
// are replaced: general, video, audio, advanced, crop, colour, overlay,
// preview, filter, audio-filter and trimming windows.
void CloseEditorWindows();
// Loads the window of the kind from the current item and shows it when it
// is hidden (a visible one stays where it is).
void OpenItemWindow(EditorKind kind, int record = 0);

// The advanced window on a page selector row: the page, the row's title (a
// row without one keeps the title) and 550 wide.
void SelectAdvancedPage(int row);

// What the quality-measurement window of an item compares.
struct QualityWindowRequest {
    QString referenceFile; // the source
    QString distortedFile; // the output; empty when it does not exist
};
QualityWindowRequest QualityWindowRequestFor(const batchObject &item);

// Every window kind back to a fresh hidden window of its own (tests); the
// listed defaults are forgotten.
void ResetEditorWindows();

// The title of an advanced page selector row, from the window's page table
// ("" for a row that opens no page).
QString AdvancedPageTitle(int row);

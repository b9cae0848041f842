#pragma once
// The registry through which the main window's parts reach the editor and
// tool windows: one entry per kind, each registered with one line through
// the one frame of a window (ToolWindowRegistry.h, the lines in
// ToolWindows.cpp). A window is made hidden on first use and hidden (never
// destroyed) when closed; a kind of one window per item or per report
// answers for the window of the item or report it was loaded for last.
// Every entry answers through the one EditorWindow interface: what every
// window has. An operation that one window has is reached through that
// window's own type (ToolWindow<W>() in ToolWindowRegistry.h).
//
// Windows that show an item also follow the batch on their own, through the
// notifier (ui/controls/ItemEditor.h). User-interface thread only.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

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
    SheetCreator,     // the contact-sheet settings ("Video Thumbnail Contact Sheet Creator")
};
constexpr int EditorKindCount = int(EditorKind::SheetCreator) + 1;
// The kind's name as written above ("AdvancedSettings").
QString EditorKindName(EditorKind kind);

// Which file of an item the MediaInfo window reports on.
enum MediaInfoRecord { MediaInfoOfSource = 0, MediaInfoOfOutput = 1 };
// Which quality window a load opens: the item's own (its row's command) or
// the one of the settings pane's button.
enum QualityWindowRecord { QualityOfItem = 0, QualityOfSettingsButton = 1 };

class EditorWindow
{
public:
    explicit EditorWindow(EditorKind kind)
        : m_kind(kind)
    {
    }
    virtual ~EditorWindow() = default;
    EditorKind Kind() const { return m_kind; }

    // The widget that stands for the window on the screen, made (hidden) on
    // first use; a kind of one window per report answers with the report
    // shown last (null when none is open).
    virtual QWidget *WindowWidget() const = 0;
    // The same when it has been made; null otherwise (asking makes none).
    virtual QWidget *ExistingWidget() const = 0;
    virtual void ShowWindow() = 0;
    // Hides the window; it keeps its size, title, page and controls.
    virtual void CloseWindow() = 0;
    virtual void SetWindowSize(int width, int height) = 0;
    // The page of the window's page panel (0-based).
    virtual void SetPage(int page) = 0;
    virtual int Page() const = 0;
    // Fills the window from the item and its record (the audio stream, the
    // subtitle, the filter, the MediaInfo record; 0 for a window of one
    // record) under LoadingControls; it keeps the item, by identity, and
    // edits only it. A null item empties the window. It shows nothing.
    virtual void Load(const std::shared_ptr<batchObject> &item, int record) = 0;
    void Load(const std::shared_ptr<batchObject> &item) { Load(item, 0); }
    // The item the window was loaded for (null: none, or it has gone).
    virtual std::shared_ptr<batchObject> LoadedItem() const = 0;

    // Through the widget.
    bool IsVisible() const;
    QSize WindowSize() const;
    void SetTitle(const QString &title);
    QString Title() const;

private:
    EditorKind m_kind;
};

// The window of the kind, made (hidden) on first use.
EditorWindow &EditorWindowOf(EditorKind kind);
// Puts a window of the test's own in place of the kind's (not owned; it must
// outlive its use); nullptr goes back to the kind's registered window.
void SetEditorWindow(EditorKind kind, EditorWindow *window);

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
// The screen's available area the windows are kept inside: the one
// PlaceEditorWindows was given, else the primary screen's.
QRect ScreenArea();
// A window's place moved inside that area, so that its title bar can always
// be reached.
QPoint InsideScreenArea(QPoint at);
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

// Every kind back to its registered window, every window of the program
// hidden (tests).
void ResetEditorWindows();

// The title of an advanced page selector row, from the window's page table
// ("" for a row that opens no page).
QString AdvancedPageTitle(int row);

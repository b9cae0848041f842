#pragma once
// How the batch list and the settings list reach the editor and tool
// windows: one single window per kind, made hidden on first use and hidden
// (never destroyed) when closed. Each window kind answers through the small
// EditorWindow interface; until a kind's real window is built, a plain
// stand-in window answers for it (it keeps its size, title and page); the
// video and audio settings windows are real and their callers call them. The
// operations that only a real window can do (fill itself from an item, list
// its codecs, grab a frame) are replaceable actions, doing nothing until the
// windows install theirs. User-interface thread only.

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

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
};

class EditorWindow
{
public:
    virtual ~EditorWindow() = default;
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
};

// The window of the kind, made (hidden) on first use.
EditorWindow &EditorWindowOf(EditorKind kind);
// Whether the kind has its real window (installed or built in); false while
// a stand-in answers for it.
bool EditorWindowIsBuilt(EditorKind kind);
// Installs the real window of a kind (not owned; it must outlive its use);
// nullptr goes back to the stand-in.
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
// Hides each of the kinds that is visible, in the order given.
void CloseVisibleEditors(std::initializer_list<EditorKind> kinds);
// The per-item editors closed when no item is current any more or its records
// are replaced: general, video, audio, advanced, crop, colour, overlay,
// preview, filter, audio-filter and trimming windows.
void CloseEditorWindows();

// What the quality-measurement window of an item is opened with.
struct QualityWindowRequest {
    int row = -1;
    QString referenceFile; // the source
    QString distortedFile; // the output; empty when it does not exist
};

// Where the trimming window starts for an item.
struct TrimmingSetup {
    int totalPlayTimeSeconds = 0;
    int startHours = 0, startMinutes = 0, startSeconds = 0;
    int stopHours = 0, stopMinutes = 0, stopSeconds = 0;
    int leftOrRight = 0; // the side changed last: 0 start, 1 stop
    int maxFPS = 99;     // the highest frame number the frame boxes accept
};

struct EditorActions {
    // Loaders: fill a window from the item at index (LoadingControls set
    // while they fill); they show nothing. The general settings window fills
    // itself (OpenSettingsEditor).
    std::function<void(int item)> LoadAdvancedSettingsWindow;
    std::function<void(int item)> LoadMetadataPage;
    std::function<bool(int item, int filter)> LoadFilterEditor;
    // The advanced window's page selector row and its category button.
    std::function<void(int row)> SelectAdvancedPage;
    std::function<void(int category)> SetAdvancedCategory;
    // Filter windows of their own.
    std::function<void()> InitialiseColorAdjustments;
    std::function<void()> CroppingGetMovieImage;
    std::function<void(bool)> CroppingUpdateDisplay;
    std::function<void()> InitialiseOverlay;
    // Trimming window.
    std::function<void(const TrimmingSetup &setup)> SetUpTrimming;
    std::function<void()> PreviewTrim;
    std::function<void(int item)> BuildSliderImages;
    // Applies a container's lists to the settings windows.
    std::function<void(const QString &container, bool refill)> ApplyContainerOptions;
    // Tool windows of the batch rows.
    std::function<void(bool show)> InitialiseWizard;
    std::function<void(const QualityWindowRequest &request)> ShowQualityWindow;
    std::function<void(const QString &path)> ShowMediaInfo;
    std::function<void(int row)> ShowPreview;
    std::function<void(const std::shared_ptr<batchObject> &item)> ShowTerminal;
    std::function<void(QPoint globalPosition)> ShowPresetMenu;
    std::function<void()> ShowCheckIntegrity;
    // Pops up a menu of the texts at a screen position; the chosen index or
    // -1 when dismissed.
    std::function<int(const QStringList &texts, QPoint globalPosition)> PopupMenu;
};

EditorActions &EditorAction();
// Every action back to its default (tests).
void ResetEditorActions();
// Every window kind back to a fresh hidden stand-in (tests).
void ResetEditorWindows();

// The advanced window's page titles of its page selector rows ("" for a row
// without one of its own).
QString AdvancedPageTitle(int row);

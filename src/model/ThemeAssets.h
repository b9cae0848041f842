#pragma once
// The colours and pictures that the self-painted surfaces share (batch list,
// settings list, left pane, add-setting buttons, preset selector, sliders),
// one complete set for the dark and one for the light appearance.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QString>

#include <span>

extern QColor ThemeColorBackground;
extern QColor ThemeColorText;
extern QColor ThemeColorBlack;
extern QColor ThemeColorLeftPane;
extern QColor ThemeColorRowHeader;
extern QColor ThemeColorRowHeaderHighlight;
extern QColor ThemeColorRowBody;
extern QColor ThemeColorRowBodyHighlight;
extern QColor ThemeColorAccent;
extern QColor ThemeColorGreyA;
extern QColor ThemeColorGreyB;
extern QColor ThemeColorGreyC;
extern QColor ThemeColorGreyD;
extern QColor ThemeColorGreyE;
extern QColor ThemeColorSlider;
extern QColor ThemeColorListBackground;
extern QColor ThemeColorBanner;

extern QImage IconEdit26, IconConfig26, IconVideo26, IconVolume26, IconScissors26,
    IconComment26, IconPlugin26, IconTicket26, IconNotebook26;
extern QImage IconVideo22, IconVolume22, IconComment22, IconPlugin22, IconTicket22,
    IconNotebook22, IconScissors22, IconCropping22, IconColorEdit22, IconOverlay22;
extern QImage IconAdd, IconClose, IconStop, IconPlay, IconLink, IconDisk, IconToImages,
    IconToMovie, IconExtractSubs;
extern QImage IconConfig32, IconHelp32, IconFFmpegLogo32, IconVMAF32;
extern QImage IconInfo16, IconSearch16, IconVMAF16, IconEdit16, IconPreview16, IconWizard16,
    IconMonitor16, IconSaveAs16, IconUpDownArrow;
extern QImage IconTimePlay, IconTimeStop, IconTimeCue;
// A batch row's picture of a source without video, and of a video whose
// thumbnail could not be made.
extern QImage IconAudioFile, IconVideoFile;

// When the pictures that are rendered from the icon theme are made.
enum class ThemePictureDrawing {
    Now,   // every picture is made (and kept for later runs)
    Later, // those neither shipped nor kept by an earlier run stay blank
           // until a later LoadThemeAssets(dark) draws them: the first start
           // shows its window before it renders the icon theme
};
// Assigns every colour and picture above its dark or light value. Repaints
// nothing: surfaces use the new values the next time they paint.
void LoadThemeAssets(bool dark, ThemePictureDrawing drawing = ThemePictureDrawing::Now);
// The colours alone (no picture is read or drawn).
void LoadThemeColours(bool dark);

// Whether the pictures of the appearance need no drawing: an earlier run
// kept them (rendered from the icon theme) and they are still valid.
bool ThemePicturesKept(bool dark);
// The file in the cache folder that keeps them.
QString ThemePicturesFile(bool dark);
// Forgets the pictures made or read in this run (tests: as a new run).
void ForgetThemePictures();

// The picture of an asset (a base name such as "edit_26_wt"): the resource
// ":/icons/<asset>.png" (with "<asset>@2x.png" for double resolution when
// present), else the freedesktop icon that the picture table names for it
// from the Breeze icon theme ("breeze-dark" for the dark appearance's
// assets), rendered at double resolution, else (no icon theme, no GUI
// application) a simple drawn stand-in of the given size. Built once per
// asset and shared afterwards (the same QImage data on every request).
QImage ThemePicture(const QString &asset, int size);
// The same, except that with ThemePictureDrawing::Later a picture that would
// have to be rendered from the icon theme is a transparent one of its size.
QImage ThemePicture(const QString &asset, int size, ThemePictureDrawing drawing);

struct ThemeColorEntry {
    const char *name;
    QColor *global;
    QRgb dark;
    QRgb light;
};
struct ThemePictureEntry {
    const char *name;
    QImage *global;
    const char *darkAsset;
    const char *lightAsset;
    int size;           // edge length in pixels at normal resolution
    bool doubleSize;    // an "@2x" asset exists
    const char *iconName; // the freedesktop icon name it is shown with
};
// The program's own icon (windows, tray): the icon theme's multimedia
// application icon, else a drawn stand-in.
QIcon ApplicationIcon();

// Makes the icon themes findable where the platform names none (offscreen,
// a bare X server): the system's icon folders are searched. Idempotent.
void PrepareIconThemes();

std::span<const ThemeColorEntry> ThemeColorTable();
std::span<const ThemePictureEntry> ThemePictureTable();
// The program's own pictures beyond the shared set (global null for one that
// is loaded by name).
std::span<const ThemePictureEntry> OwnPictureTable();

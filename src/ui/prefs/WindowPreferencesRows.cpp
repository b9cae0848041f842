/*
 * Describes the Options window as data: one table row for each control, from which
 * WindowPreferences has its control table build the widgets. A row gives the control's name, kind,
 * page and rectangle, and where needed its caption, the preference it shows, the window member
 * that receives the pointer, or a function that makes the widget. Controls bound to a preference
 * are named by a PrefsControl value, the others by a string; ControlIdName turns such a value into
 * text. The window reads the table when it is constructed, then right-aligns the labels listed
 * separately.
 */
#include "ui/prefs/WindowPreferencesRows.h"

#include "ui/prefs/WindowPreferences.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QHeaderView>
#include <QTreeWidget>

// Works by position: the value's number picks the entry at the same place in the name table. That
// holds as long as PrefsControl counts up from 0 in the order of QV_PREFS_CONTROLS, so an
// enumerator given a number of its own would shift the names.
QString ControlIdName(PrefsControl control)
{
    // QV_PREFS_CONTROLS applies the macro passed to it to the listed names, and # turns a name
    // into a string: PrefSuffix becomes "PrefSuffix" and a comma. A control added to that list
    // gets its text here without another edit. The array is static, so it is not rebuilt on later
    // calls.
    static const char *const names[] = {
#define QV_PREFS_NAME(name) #name,
        QV_PREFS_CONTROLS(QV_PREFS_NAME)
#undef QV_PREFS_NAME
    };
    // The index is tested before use. A negative number, or one equal to or above the number of
    // names, gives a null string; with 40 names, 39 would be the last valid index.
    const int i = int(control);
    return i >= 0 && i < int(std::size(names)) ? QLatin1String(names[i]) : QString();
}

namespace {

using W = WindowPreferences;
using P = Preferences;
using C = PrefsControl;
using Row = ControlRow<Preferences>;
constexpr auto Label = ControlKind::Label;
constexpr auto Popup = ControlKind::PopupMenu;
constexpr auto Edit = ControlKind::LineEdit;
constexpr auto Check = ControlKind::CheckBox;
constexpr auto Button = ControlKind::PushButton;
// Popup is for a list to choose from, Combo for one that can also be typed in. The prefix and
// suffix texts use Combo, which is why WindowPreferences reads them through currentText() and
// marks the line edit inside.
constexpr auto Combo = ControlKind::ComboBox;
// Custom rows bring their own factory in .make: here the separator lines and the preset list.
constexpr auto Custom = ControlKind::Custom;
constexpr auto Panel = ControlKind::PagePanel;

// Pages of the rows.
constexpr int Window = 0;
// The page numbers are one higher than the indexes of PagePanel1, because 0 stands for the window
// itself: General 1 is index 0 (GeneralPage), Converting 2 is index 1 and Presets 4 is index 3
// (PresetManagerPage). A page added or moved has to change here and in WindowPreferences::Page
// together.
constexpr int General = 1;
constexpr int Converting = 2;
// The third page holds nothing now: "Check For Latest FFmpeg" stands on
// the General page, shown while a download page is set.
[[maybe_unused]] constexpr int Hidden = 3;
// Stays at 4 although no row uses page 3: closing the gap would put the preset controls at panel
// index 2, while Label8_MouseUp shows index 3. It is also the highest page, which the .pages count
// of the panel row has to cover.
constexpr int Presets = 4;

// Factory for the separator rows. The parent passed in owns the line and deletes it.
QWidget *MakeSeparatorLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    // An HLine frame draws its line at half the widget's height, so a rectangle 21 high at y 154
    // shows it at about y 164.
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// One column, "User Preset"; each row keeps the file's full path as its data.
QWidget *MakePresetList(QWidget *parent)
{
    // The list starts without rows; LoadUserPresetsintoList fills it when the Preset Manager tab
    // is clicked, and again after a removal.
    auto *list = new QTreeWidget(parent);
    list->setColumnCount(1);
    list->setHeaderLabels({QStringLiteral("User Preset")});
    // The presets have no children, so the space for expand arrows is dropped and the rows read as
    // a flat list.
    list->setRootIsDecorated(false);
    // Ctrl and Shift clicks select several rows; PushButton2_Action relies on this to remove
    // several presets with one question.
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setAlternatingRowColors(true);
    list->header()->setStretchLastSection(true);
    return list;
}

// The .at values are x, y, width and height; the panel's 27 + 673 reaches the window height of
// 700. Popups without a caption get their entries in the WindowPreferences constructor, the others
// from the caption, one per line: "Original" is row 0, "Custom.." row 1. A field wrapped in
// StoredByHandler is written by window code, so a new typed one needs a handler registered with
// OnChange and a place in the list that LoadFromRecord clears; PrefOutputFolder differs, being
// written by PushButton1_Action. Designated initialisers must follow the member order of
// ControlRow.
const Row kRows[] = {
    {.name = "PagePanel1", .kind = Panel, .page = Window, .at = {0, 27, 550, 673}, .anchor = Anchor::AllEdges,
     .assign = &AssignControl<&W::PagePanel1>, .pages = 4},
    {.name = "PushButton7", .kind = Button, .page = General, .at = {150, 588, 251, 24},
     .caption = "Reset Settings", .assign = &AssignControl<&W::PushButton7>},
    {.name = C::PrefPreviewPlayer, .kind = Popup, .page = General, .at = {250, 441, 260, 22},
     .field = RowField(&P::PrefPreviewPlayer), .assign = &AssignControl<&W::PrefPreviewPlayer>},
    {.name = "text111", .kind = Label, .page = General, .at = {136, 443, 102, 21},
     .caption = "Preview Player"},
    {.name = C::PrefAnalyzeduration, .kind = Edit, .page = General, .at = {430, 391, 80, 22},
     .caption = "Default is 100", .field = StoredByHandler(TextField(&P::PrefAnalyzeduration)),
     .assign = &AssignControl<&W::PrefAnalyzeduration>},
    {.name = "Label4", .kind = Label, .page = General, .at = {293, 391, 130, 20},
     .caption = "Analyze Duration"},
    {.name = C::PrefProbeSize, .kind = Edit, .page = General, .at = {136, 391, 80, 22},
     .caption = "Default is 50", .field = StoredByHandler(TextField(&P::PrefProbeSize)),
     .assign = &AssignControl<&W::PrefProbeSize>},
    {.name = "Label1", .kind = Label, .page = General, .at = {62, 391, 67, 20}, .caption = "Probe Size"},
    {.name = C::PrefShowPassthruWizard, .kind = Check, .page = General, .at = {29, 301, 270, 20},
     .caption = "Use PassThru Wizard when adding files", .field = FlagField(&P::PrefShowPassthruWizard)},
    {.name = C::PrefHideVideoThumbnail, .kind = Check, .page = General, .at = {29, 271, 170, 20},
     .caption = "Hide Video Thumbnail", .field = FlagField(&P::PrefHideVideoThumbnail),
     .assign = &AssignControl<&W::PrefHideVideoThumbnail>},
    {.name = C::PrefStartEncodingAfterAddingFiles, .kind = Check, .page = General, .at = {29, 241, 230, 20},
     .caption = "Start Encoding after adding files",
     .field = FlagField(&P::PrefStartEncodingAfterAddingFiles)},
    {.name = C::PrefEditMessageMetadataRotate, .kind = Check, .page = General, .at = {29, 211, 347, 20},
     .caption = "Add metadata rotation when rotation is detected",
     .field = FlagField(&P::PrefEditMessageMetadataRotate)},
    {.name = C::PrefSCloseSettingsWindowWhenConverting, .kind = Check, .page = General,
     .at = {29, 181, 321, 20}, .caption = "Close Settings window when starting encoding",
     .field = FlagField(&P::PrefSCloseSettingsWindowWhenConverting)},
    {.name = "Separator1", .kind = Custom, .page = General, .at = {20, 154, 510, 21},
     .make = &MakeSeparatorLine},
    {.name = C::PrefCoreSelecting, .kind = Popup, .page = General, .at = {250, 84, 260, 22},
     .field = RowField(&P::PrefCoreSelecting), .assign = &AssignControl<&W::PrefCoreSelecting>},
    {.name = "text112", .kind = Label, .page = General, .at = {119, 85, 119, 21},
     .caption = "CPU Cores to use"},
    {.name = C::PrefMaxBatchThreads, .kind = Popup, .page = General, .at = {250, 47, 260, 22},
     .caption = "1\n2\n3\n4\n5\n6\n7\n8", .field = RowField(&P::PrefMaxBatchThreads),
     .assign = &AssignControl<&W::PrefMaxBatchThreads>},
    {.name = "text1", .kind = Label, .page = General, .at = {107, 48, 131, 21},
     .caption = "Max. batch threads"},
    {.name = C::PrefSubsAutoAdding, .kind = Popup, .page = Converting, .at = {250, 607, 260, 22},
     .field = RowField(&P::PrefSubsAutoAdding), .assign = &AssignControl<&W::PrefSubsAutoAdding>},
    {.name = "Label3", .kind = Label, .page = Converting, .at = {100, 608, 138, 21},
     .caption = "Related Subtitle Files"},
    {.name = C::PrefSubsCharsetEncoding, .kind = Popup, .page = Converting, .at = {250, 575, 260, 22},
     .field = RowField(&P::PrefSubsCharsetEncoding), .assign = &AssignControl<&W::PrefSubsCharsetEncoding>},
    {.name = "Label2", .kind = Label, .page = Converting, .at = {30, 576, 208, 21},
     .caption = "Default Subs Charset Encoding"},
    {.name = "Separator5", .kind = Custom, .page = Converting, .at = {11, 554, 527, 15},
     .make = &MakeSeparatorLine},
    {.name = C::PrefShowNotification, .kind = Check, .page = Converting, .at = {250, 448, 145, 20},
     .caption = "Show Notification", .field = FlagField(&P::PrefShowNotification)},
    {.name = C::PrefSendtoTrash, .kind = Check, .page = Converting, .at = {250, 423, 211, 20},
     .caption = "Send Source File to the Trash", .field = FlagField(&P::PrefSendtoTrash)},
    {.name = C::PrefAfterFinished, .kind = Popup, .page = Converting, .at = {250, 389, 260, 22},
     .field = RowField(&P::PrefAfterFinished), .assign = &AssignControl<&W::PrefAfterFinished>},
    {.name = "text11", .kind = Label, .page = Converting, .at = {140, 390, 98, 21},
     .caption = "When Finished"},
    {.name = "Separator4", .kind = Custom, .page = Converting, .at = {11, 369, 527, 15},
     .make = &MakeSeparatorLine},
    {.name = C::PrefEditCommandLine, .kind = Check, .page = Converting, .at = {20, 341, 262, 20},
     .caption = "Enable FFmpeg commandline editing", .field = FlagField(&P::PrefEditCommandLine)},
    {.name = "Separator3", .kind = Custom, .page = Converting, .at = {11, 323, 527, 15},
     .make = &MakeSeparatorLine},
    {.name = C::PrefSuffixText, .kind = Combo, .page = Converting, .at = {360, 293, 150, 20},
     .field = StoredByHandler(TextField(&P::PrefSuffixText)), .assign = &AssignControl<&W::PrefSuffixText>},
    {.name = C::PrefSuffix, .kind = Check, .page = Converting, .at = {279, 294, 69, 20}, .caption = "Suffix",
     .field = FlagField(&P::PrefSuffix)},
    {.name = C::PrefPrefixText, .kind = Combo, .page = Converting, .at = {100, 293, 150, 20},
     .field = StoredByHandler(TextField(&P::PrefPrefixText)), .assign = &AssignControl<&W::PrefPrefixText>},
    {.name = C::PrefPrefix, .kind = Check, .page = Converting, .at = {20, 294, 68, 20}, .caption = "Prefix",
     .field = FlagField(&P::PrefPrefix)},
    {.name = C::PrefKeepDate, .kind = Check, .page = Converting, .at = {20, 262, 375, 20},
     .caption = "Keep Original Creation/Modified Date from source file",
     .field = FlagField(&P::PrefKeepDate)},
    {.name = C::PrefDeleteTargetFileafterError, .kind = Check, .page = Converting, .at = {20, 230, 262, 20},
     .caption = "Delete target file after FFmpeg error",
     .field = FlagField(&P::PrefDeleteTargetFileafterError)},
    {.name = C::PrefDeleteTargetFile, .kind = Check, .page = Converting, .at = {20, 199, 289, 20},
     .caption = "Delete target file after quitting converting", .field = FlagField(&P::PrefDeleteTargetFile)},
    {.name = C::PrefOverwriteFiles, .kind = Check, .page = Converting, .at = {20, 168, 166, 20},
     .caption = "Always overwrite files", .field = FlagField(&P::PrefOverwriteFiles)},
    {.name = C::PrefSubFolderName, .kind = Edit, .page = Converting, .at = {321, 135, 217, 22},
     .field = StoredByHandler(TextField(&P::PrefSubFolderName)),
     .assign = &AssignControl<&W::PrefSubFolderName>},
    {.name = "Label01", .kind = Label, .page = Converting, .at = {198, 136, 111, 21},
     .caption = "Subfolder name"},
    {.name = C::PrefUseSubFolder, .kind = Check, .page = Converting, .at = {20, 137, 166, 20},
     .caption = "Convert to sub folder", .field = FlagField(&P::PrefUseSubFolder)},
    {.name = C::PrefOutputFolderSameAsSource, .kind = Check, .page = Converting, .at = {20, 105, 262, 20},
     .caption = "Destination folder is same as source", .field = FlagField(&P::PrefOutputFolderSameAsSource)},
    {.name = C::PrefAskForFileName, .kind = Check, .page = Converting, .at = {20, 75, 277, 20},
     .caption = "Always request for destination filename", .field = FlagField(&P::PrefAskForFileName)},
    {.name = C::PrefOutputFolder, .kind = Edit, .page = Converting, .at = {176, 41, 362, 22},
     .field = StoredByHandler(TextField(&P::PrefOutputFolder)),
     .assign = &AssignControl<&W::PrefOutputFolder>},
    {.name = "PushButton1", .kind = Button, .page = Converting, .at = {11, 40, 153, 24},
     .caption = "Destination Folder", .assign = &AssignControl<&W::PushButton1>},
    {.name = "PushButton5", .kind = Button, .page = General, .at = {150, 624, 251, 24},
     .caption = "Check For Latest FFmpeg", .assign = &AssignControl<&W::PushButton5>},
    {.name = "PushButton2", .kind = Button, .page = Presets, .at = {406, 664, 129, 24},
     .caption = "Remove Preset", .assign = &AssignControl<&W::PushButton2>},
    {.name = "PushButton6", .kind = Button, .page = Presets, .at = {15, 664, 143, 24},
     .caption = "Open Preset Folder", .assign = &AssignControl<&W::PushButton6>},
    {.name = "UserPresetList", .kind = Custom, .page = Presets, .at = {0, 27, 549, 519},
     .make = &MakePresetList, .assign = &AssignControl<&W::UserPresetList>},
    {.name = "Separator2", .kind = Custom, .page = General, .at = {20, 417, 510, 21},
     .make = &MakeSeparatorLine},
    {.name = C::PrefOpenOptionWindow, .kind = Check, .page = General, .at = {29, 330, 389, 20},
     .caption = "Show Edit window when adding Audio, Subtitle, Filter, ..",
     .field = FlagField(&P::PrefOpenOptionWindow)},
    {.name = C::Prefffplaysettings, .kind = Popup, .page = General, .at = {250, 475, 260, 20},
     .caption = "Original\nCustom..", .field = RowField(&P::Prefffplaysettings),
     .assign = &AssignControl<&W::Prefffplaysettings>},
    {.name = "Label001", .kind = Label, .page = General, .at = {107, 473, 131, 21},
     .caption = "ffPlay Video Size"},
    {.name = C::PrefffPlayWidth, .kind = Edit, .page = General, .at = {250, 507, 101, 22},
     .field = StoredByHandler(NumberField(&P::PrefffPlayWidth)),
     .assign = &AssignControl<&W::PrefffPlayWidth>},
    {.name = "Label002", .kind = Label, .page = General, .at = {43, 507, 195, 21},
     .caption = "ffPlay Video Size Width"},
    {.name = C::PrefSwitchShowPreviewBorder, .kind = Check, .page = General, .at = {250, 541, 221, 20},
     .caption = "Hide Preview Window Border", .field = FlagField(&P::PrefSwitchShowPreviewBorder),
     .assign = &AssignControl<&W::PrefSwitchShowPreviewBorder>},
    {.name = C::PrefShowExtendendInfo, .kind = Check, .page = General, .at = {29, 359, 335, 20},
     .caption = "Show extended stream info in stream selectors",
     .field = FlagField(&P::PrefShowExtendendInfo)},
    {.name = C::PrefCreateThumbnail, .kind = Check, .page = Converting, .at = {250, 474, 145, 20},
     .caption = "Create thumbnail", .field = FlagField(&P::PrefCreateThumbnail)},
    {.name = C::PrefCreateThumbnailWidth, .kind = Edit, .page = Converting, .at = {272, 499, 80, 22},
     .field = StoredByHandler(TextField(&P::PrefCreateThumbnailWidth)),
     .assign = &AssignControl<&W::PrefCreateThumbnailWidth>},
    {.name = C::PrefCreateThumbnailHeight, .kind = Edit, .page = Converting, .at = {372, 499, 80, 22},
     .field = StoredByHandler(TextField(&P::PrefCreateThumbnailHeight)),
     .assign = &AssignControl<&W::PrefCreateThumbnailHeight>},
    {.name = "Label7", .kind = Label, .page = Converting, .at = {357, 499, 15, 20}, .caption = "X"},
    {.name = C::PrefUpdateFrequency, .kind = Popup, .page = General, .at = {250, 120, 260, 22},
     .caption = "Normally (1 sec)\nOften (0.5 sec)\nVery often (0.25 sec)",
     .field = RowField(&P::PrefUpdateFrequency), .assign = &AssignControl<&W::PrefUpdateFrequency>},
    {.name = "Label003", .kind = Label, .page = General, .at = {43, 121, 195, 21},
     .caption = "Update progress frequency"},
    {.name = C::PrefCreateThumbnailSheet, .kind = Check, .page = Converting, .at = {250, 528, 187, 20},
     .caption = "Create Thumbnail Sheet", .field = FlagField(&P::PrefCreateThumbnailSheet)},
    {.name = "PushButton8", .kind = Button, .page = Converting, .at = {449, 528, 80, 20}, .caption = "Edit",
     .assign = &AssignControl<&W::PushButton8>},
    {.name = "Label5", .kind = Label, .page = Window, .at = {10, 2, 86, 20}, .caption = "General",
     .assign = &AssignControl<&W::Label5>},
    {.name = "Label6", .kind = Label, .page = Window, .at = {103, 2, 91, 20}, .caption = "Converting",
     .assign = &AssignControl<&W::Label6>},
    {.name = "Label8", .kind = Label, .page = Window, .at = {211, 2, 134, 20}, .caption = "Preset Manager",
     .assign = &AssignControl<&W::Label8>},
    {.name = C::PrefSUsePreemtiveThreadsGUI, .kind = Check, .page = Window, .at = {20, -84, 282, 20},
     .caption = "Use Preemtive threading when possible", .field = FlagField(&P::PrefSUsePreemtiveThreadsGUI),
     .assign = &AssignControl<&W::PrefSUsePreemtiveThreadsGUI>},
};

// The constructor looks these names up one by one and aligns what proves to be a QLabel; another
// result is passed over without a message, so a renamed row has to be renamed here as well. Right
// alignment makes the texts end beside their controls: text1 ends at 107 + 131 = 238 and Label003
// at 43 + 195 = 238, both 12 pixels before the popups at x 250. Label1 ends at 62 + 67 = 129,
// ahead of its field at 136.
const char *const kRightAligned[] = {"text1",  "text112", "Label003", "Label1",  "Label4", "text111",
                                     "Label001", "Label002", "Label01", "text11", "Label2", "Label3"};

} // namespace

// The span refers to kRows without copying it. The array lives as long as the program, so the view
// stays valid, and its length comes from the array type: a new row is picked up with no count to
// adjust.
std::span<const ControlRow<Preferences>> PreferencesWindowRows()
{
    return kRows;
}

// Gives plain row names and not PrefsControl values, since these labels are bound to no
// preference.
std::span<const char *const> PreferencesRightAlignedLabels()
{
    return kRightAligned;
}

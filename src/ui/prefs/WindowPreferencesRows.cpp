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

QString ControlIdName(PrefsControl control)
{
    static const char *const names[] = {
#define QV_PREFS_NAME(name) #name,
        QV_PREFS_CONTROLS(QV_PREFS_NAME)
#undef QV_PREFS_NAME
    };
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
constexpr auto Combo = ControlKind::ComboBox;
constexpr auto Custom = ControlKind::Custom;
constexpr auto Panel = ControlKind::PagePanel;

// Pages of the rows.
constexpr int Window = 0;
constexpr int General = 1;
constexpr int Converting = 2;
// The third page holds nothing now: "Check For Latest FFmpeg" stands on
// the General page, shown while a download page is set.
[[maybe_unused]] constexpr int Hidden = 3;
constexpr int Presets = 4;

QWidget *MakeSeparatorLine(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// One column, "User Preset"; each row keeps the file's full path as its data.
QWidget *MakePresetList(QWidget *parent)
{
    auto *list = new QTreeWidget(parent);
    list->setColumnCount(1);
    list->setHeaderLabels({QStringLiteral("User Preset")});
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    list->setAlternatingRowColors(true);
    list->header()->setStretchLastSection(true);
    return list;
}

const Row kRows[] = {
    {"PagePanel1", Panel, Window, 0, 27, 550, 673, true, true, true, true, nullptr, nullptr, {}, nullptr,
     &AssignControl<&W::PagePanel1>, 4},
    {"PushButton7", Button, General, 150, 588, 251, 24, true, true, false, false, "Reset Settings", nullptr, {},
     nullptr, &AssignControl<&W::PushButton7>},
    {C::PrefPreviewPlayer, Popup, General, 250, 441, 260, 22, true, true, false, false, nullptr, nullptr,
     RowField(&P::PrefPreviewPlayer), nullptr, &AssignControl<&W::PrefPreviewPlayer>},
    {"text111", Label, General, 136, 443, 102, 21, true, true, false, false, "Preview Player"},
    {C::PrefAnalyzeduration, Edit, General, 430, 391, 80, 22, true, true, false, false, "Default is 100", nullptr,
     StoredByHandler(TextField(&P::PrefAnalyzeduration)), nullptr, &AssignControl<&W::PrefAnalyzeduration>},
    {"Label4", Label, General, 293, 391, 130, 20, true, true, false, false, "Analyze Duration"},
    {C::PrefProbeSize, Edit, General, 136, 391, 80, 22, true, true, false, false, "Default is 50", nullptr,
     StoredByHandler(TextField(&P::PrefProbeSize)), nullptr, &AssignControl<&W::PrefProbeSize>},
    {"Label1", Label, General, 62, 391, 67, 20, true, true, false, false, "Probe Size"},
    {C::PrefShowPassthruWizard, Check, General, 29, 301, 270, 20, true, true, false, false,
     "Use PassThru Wizard when adding files", nullptr, FlagField(&P::PrefShowPassthruWizard)},
    {C::PrefHideVideoThumbnail, Check, General, 29, 271, 170, 20, true, true, false, false, "Hide Video Thumbnail",
     nullptr, FlagField(&P::PrefHideVideoThumbnail), nullptr, &AssignControl<&W::PrefHideVideoThumbnail>},
    {C::PrefStartEncodingAfterAddingFiles, Check, General, 29, 241, 230, 20, true, true, false, false,
     "Start Encoding after adding files", nullptr, FlagField(&P::PrefStartEncodingAfterAddingFiles)},
    {C::PrefEditMessageMetadataRotate, Check, General, 29, 211, 347, 20, true, true, false, false,
     "Add metadata rotation when rotation is detected", nullptr, FlagField(&P::PrefEditMessageMetadataRotate)},
    {C::PrefSCloseSettingsWindowWhenConverting, Check, General, 29, 181, 321, 20, true, true, false, false,
     "Close Settings window when starting encoding", nullptr,
     FlagField(&P::PrefSCloseSettingsWindowWhenConverting)},
    {"Separator1", Custom, General, 20, 154, 510, 21, true, true, false, false, nullptr, nullptr, {},
     &MakeSeparatorLine},
    {C::PrefCoreSelecting, Popup, General, 250, 84, 260, 22, true, true, false, false, nullptr, nullptr,
     RowField(&P::PrefCoreSelecting), nullptr, &AssignControl<&W::PrefCoreSelecting>},
    {"text112", Label, General, 119, 85, 119, 21, true, true, false, false, "CPU Cores to use"},
    {C::PrefMaxBatchThreads, Popup, General, 250, 47, 260, 22, true, true, false, false, "1\n2\n3\n4\n5\n6\n7\n8",
     nullptr, RowField(&P::PrefMaxBatchThreads), nullptr, &AssignControl<&W::PrefMaxBatchThreads>},
    {"text1", Label, General, 107, 48, 131, 21, true, true, false, false, "Max. batch threads"},
    {C::PrefSubsAutoAdding, Popup, Converting, 250, 607, 260, 22, true, true, false, false, nullptr, nullptr,
     RowField(&P::PrefSubsAutoAdding), nullptr, &AssignControl<&W::PrefSubsAutoAdding>},
    {"Label3", Label, Converting, 100, 608, 138, 21, true, true, false, false, "Related Subtitle Files"},
    {C::PrefSubsCharsetEncoding, Popup, Converting, 250, 575, 260, 22, true, true, false, false, nullptr, nullptr,
     RowField(&P::PrefSubsCharsetEncoding), nullptr, &AssignControl<&W::PrefSubsCharsetEncoding>},
    {"Label2", Label, Converting, 30, 576, 208, 21, true, true, false, false, "Default Subs Charset Encoding"},
    {"Separator5", Custom, Converting, 11, 554, 527, 15, true, true, false, false, nullptr, nullptr, {},
     &MakeSeparatorLine},
    {C::PrefShowNotification, Check, Converting, 250, 448, 145, 20, true, true, false, false, "Show Notification",
     nullptr, FlagField(&P::PrefShowNotification)},
    {C::PrefSendtoTrash, Check, Converting, 250, 423, 211, 20, true, true, false, false,
     "Send Source File to the Trash", nullptr, FlagField(&P::PrefSendtoTrash)},
    {C::PrefAfterFinished, Popup, Converting, 250, 389, 260, 22, true, true, false, false, nullptr, nullptr,
     RowField(&P::PrefAfterFinished), nullptr, &AssignControl<&W::PrefAfterFinished>},
    {"text11", Label, Converting, 140, 390, 98, 21, true, true, false, false, "When Finished"},
    {"Separator4", Custom, Converting, 11, 369, 527, 15, true, true, false, false, nullptr, nullptr, {},
     &MakeSeparatorLine},
    {C::PrefEditCommandLine, Check, Converting, 20, 341, 262, 20, true, true, false, false,
     "Enable FFmpeg commandline editing", nullptr, FlagField(&P::PrefEditCommandLine)},
    {"Separator3", Custom, Converting, 11, 323, 527, 15, true, true, false, false, nullptr, nullptr, {},
     &MakeSeparatorLine},
    {C::PrefSuffixText, Combo, Converting, 360, 293, 150, 20, true, true, false, false, nullptr, nullptr,
     StoredByHandler(TextField(&P::PrefSuffixText)), nullptr, &AssignControl<&W::PrefSuffixText>},
    {C::PrefSuffix, Check, Converting, 279, 294, 69, 20, true, true, false, false, "Suffix", nullptr,
     FlagField(&P::PrefSuffix)},
    {C::PrefPrefixText, Combo, Converting, 100, 293, 150, 20, true, true, false, false, nullptr, nullptr,
     StoredByHandler(TextField(&P::PrefPrefixText)), nullptr, &AssignControl<&W::PrefPrefixText>},
    {C::PrefPrefix, Check, Converting, 20, 294, 68, 20, true, true, false, false, "Prefix", nullptr,
     FlagField(&P::PrefPrefix)},
    {C::PrefKeepDate, Check, Converting, 20, 262, 375, 20, true, true, false, false,
     "Keep Original Creation/Modified Date from source file", nullptr, FlagField(&P::PrefKeepDate)},
    {C::PrefDeleteTargetFileafterError, Check, Converting, 20, 230, 262, 20, true, true, false, false,
     "Delete target file after FFmpeg error", nullptr, FlagField(&P::PrefDeleteTargetFileafterError)},
    {C::PrefDeleteTargetFile, Check, Converting, 20, 199, 289, 20, true, true, false, false,
     "Delete target file after quitting converting", nullptr, FlagField(&P::PrefDeleteTargetFile)},
    {C::PrefOverwriteFiles, Check, Converting, 20, 168, 166, 20, true, true, false, false, "Always overwrite files",
     nullptr, FlagField(&P::PrefOverwriteFiles)},
    {C::PrefSubFolderName, Edit, Converting, 321, 135, 217, 22, true, true, false, false, nullptr, nullptr,
     StoredByHandler(TextField(&P::PrefSubFolderName)), nullptr, &AssignControl<&W::PrefSubFolderName>},
    {"Label01", Label, Converting, 198, 136, 111, 21, true, true, false, false, "Subfolder name"},
    {C::PrefUseSubFolder, Check, Converting, 20, 137, 166, 20, true, true, false, false, "Convert to sub folder",
     nullptr, FlagField(&P::PrefUseSubFolder)},
    {C::PrefOutputFolderSameAsSource, Check, Converting, 20, 105, 262, 20, true, true, false, false,
     "Destination folder is same as source", nullptr, FlagField(&P::PrefOutputFolderSameAsSource)},
    {C::PrefAskForFileName, Check, Converting, 20, 75, 277, 20, true, true, false, false,
     "Always request for destination filename", nullptr, FlagField(&P::PrefAskForFileName)},
    {C::PrefOutputFolder, Edit, Converting, 176, 41, 362, 22, true, true, false, false, nullptr, nullptr,
     StoredByHandler(TextField(&P::PrefOutputFolder)), nullptr, &AssignControl<&W::PrefOutputFolder>},
    {"PushButton1", Button, Converting, 11, 40, 153, 24, true, true, false, false, "Destination Folder", nullptr, {},
     nullptr, &AssignControl<&W::PushButton1>},
    {"PushButton5", Button, General, 150, 624, 251, 24, true, true, false, false, "Check For Latest FFmpeg", nullptr,
     {}, nullptr, &AssignControl<&W::PushButton5>},
    {"PushButton2", Button, Presets, 406, 664, 129, 24, true, true, false, false, "Remove Preset", nullptr, {},
     nullptr, &AssignControl<&W::PushButton2>},
    {"PushButton6", Button, Presets, 15, 664, 143, 24, true, true, false, false, "Open Preset Folder", nullptr, {},
     nullptr, &AssignControl<&W::PushButton6>},
    {"UserPresetList", Custom, Presets, 0, 27, 549, 519, true, true, false, false, nullptr, nullptr, {},
     &MakePresetList, &AssignControl<&W::UserPresetList>},
    {"Separator2", Custom, General, 20, 417, 510, 21, true, true, false, false, nullptr, nullptr, {},
     &MakeSeparatorLine},
    {C::PrefOpenOptionWindow, Check, General, 29, 330, 389, 20, true, true, false, false,
     "Show Edit window when adding Audio, Subtitle, Filter, ..", nullptr, FlagField(&P::PrefOpenOptionWindow)},
    {C::Prefffplaysettings, Popup, General, 250, 475, 260, 20, true, true, false, false, "Original\nCustom..",
     nullptr, RowField(&P::Prefffplaysettings), nullptr, &AssignControl<&W::Prefffplaysettings>},
    {"Label001", Label, General, 107, 473, 131, 21, true, true, false, false, "ffPlay Video Size"},
    {C::PrefffPlayWidth, Edit, General, 250, 507, 101, 22, true, true, false, false, nullptr, nullptr,
     StoredByHandler(NumberField(&P::PrefffPlayWidth)), nullptr, &AssignControl<&W::PrefffPlayWidth>},
    {"Label002", Label, General, 43, 507, 195, 21, true, true, false, false, "ffPlay Video Size Width"},
    {C::PrefSwitchShowPreviewBorder, Check, General, 250, 541, 221, 20, true, true, false, false,
     "Hide Preview Window Border", nullptr, FlagField(&P::PrefSwitchShowPreviewBorder), nullptr,
     &AssignControl<&W::PrefSwitchShowPreviewBorder>},
    {C::PrefShowExtendendInfo, Check, General, 29, 359, 335, 20, true, true, false, false,
     "Show extended stream info in stream selectors", nullptr, FlagField(&P::PrefShowExtendendInfo)},
    {C::PrefCreateThumbnail, Check, Converting, 250, 474, 145, 20, true, true, false, false, "Create thumbnail",
     nullptr, FlagField(&P::PrefCreateThumbnail)},
    {C::PrefCreateThumbnailWidth, Edit, Converting, 272, 499, 80, 22, true, true, false, false, nullptr, nullptr,
     StoredByHandler(TextField(&P::PrefCreateThumbnailWidth)), nullptr, &AssignControl<&W::PrefCreateThumbnailWidth>},
    {C::PrefCreateThumbnailHeight, Edit, Converting, 372, 499, 80, 22, true, true, false, false, nullptr, nullptr,
     StoredByHandler(TextField(&P::PrefCreateThumbnailHeight)), nullptr, &AssignControl<&W::PrefCreateThumbnailHeight>},
    {"Label7", Label, Converting, 357, 499, 15, 20, true, true, false, false, "X"},
    {C::PrefUpdateFrequency, Popup, General, 250, 120, 260, 22, true, true, false, false,
     "Normally (1 sec)\nOften (0.5 sec)\nVery often (0.25 sec)", nullptr, RowField(&P::PrefUpdateFrequency), nullptr,
     &AssignControl<&W::PrefUpdateFrequency>},
    {"Label003", Label, General, 43, 121, 195, 21, true, true, false, false, "Update progress frequency"},
    {C::PrefCreateThumbnailSheet, Check, Converting, 250, 528, 187, 20, true, true, false, false,
     "Create Thumbnail Sheet", nullptr, FlagField(&P::PrefCreateThumbnailSheet)},
    {"PushButton8", Button, Converting, 449, 528, 80, 20, true, true, false, false, "Edit", nullptr, {}, nullptr,
     &AssignControl<&W::PushButton8>},
    {"Label5", Label, Window, 10, 2, 86, 20, true, true, false, false, "General", nullptr, {}, nullptr,
     &AssignControl<&W::Label5>},
    {"Label6", Label, Window, 103, 2, 91, 20, true, true, false, false, "Converting", nullptr, {}, nullptr,
     &AssignControl<&W::Label6>},
    {"Label8", Label, Window, 211, 2, 134, 20, true, true, false, false, "Preset Manager", nullptr, {}, nullptr,
     &AssignControl<&W::Label8>},
    {C::PrefSUsePreemtiveThreadsGUI, Check, Window, 20, -84, 282, 20, true, true, false, false,
     "Use Preemtive threading when possible", nullptr, FlagField(&P::PrefSUsePreemtiveThreadsGUI), nullptr,
     &AssignControl<&W::PrefSUsePreemtiveThreadsGUI>},
};

const char *const kRightAligned[] = {"text1",  "text112", "Label003", "Label1",  "Label4", "text111",
                                     "Label001", "Label002", "Label01", "text11", "Label2", "Label3"};

} // namespace

std::span<const ControlRow<Preferences>> PreferencesWindowRows()
{
    return kRows;
}

std::span<const char *const> PreferencesRightAlignedLabels()
{
    return kRightAligned;
}

#pragma once
// Every preference of the program, with the value that the preferences
// window's layout gives it. The preferences window edits this record; every
// other routine reads it (never the window). LoadPreferences fills it at
// start-up and SavePreferences writes it (PreferencesFile.h).
//
// User-interface thread only: a worker that needs a preference gets a copy.

#include "model/FieldTable.h"
#include "settings_files/PreferencesRows.h"

// Columns: type, name, default, flags, rule: the key in the preferences file
// ("" for a value that is not stored under a key of its own) and its read
// rule (rows of a popup, bounds of a slider, fallback texts; a check box with
// offOnlyByZero is unchecked only by a stored "0"). Popup menus hold the
// index of their selected row, counted from 0 (the rows are in
// PreferencesRows.h); check boxes are bools; text fields and combo boxes
// their text.
#define QV_FIELDS_Preferences(F)                                                             \
    /* Main window and editor window places (pixels). */                                     \
    F(int, Window_Height, 580, QV_NONE, nullptr)                                             \
    F(int, Window_Width, 1000, QV_NONE, nullptr)                                             \
    F(int, Window_Pos_Top, 0, QV_NONE, nullptr)                                              \
    F(int, Window_Pos_Left, 0, QV_NONE, nullptr)                                             \
    /* The left tool pane expanded (130 wide) or collapsed (50 wide). */                      \
    F(bool, Window_Toolbar, true, QV_NONE, nullptr)                                          \
    /* Where the general settings window is put, and where it stood at its */                \
    /* last close request (the place the file keeps). The advanced settings */               \
    /* window's place is AdvancedWindowTop/Left (model/BatchGlobals.h). */                   \
    F(int, SettingsWindowTop, 0, QV_NONE, "")                                                \
    F(int, SettingsWindowLeft, 0, QV_NONE, "")                                               \
    F(int, SettingsWindowClosedTop, 0, QV_NONE, "Settings_Pos_Top")                          \
    F(int, SettingsWindowClosedLeft, 0, QV_NONE, "Settings_Pos_Left")                        \
    F(int, PreviewWindowTop, 50, QV_NONE, "Preview_Pos_Top")                                 \
    F(int, PreviewWindowLeft, 0, QV_NONE, "Preview_Pos_Left")                                \
    /* A stored place for the preview window was loaded. */                                  \
    F(bool, PreviewWindowPlaced, false, QV_NONE, "")                                         \
    /* The registered ffmpeg executables (name, full path) and the row in use. */            \
    F(QStringList, FFmpegBinaryNames, QStringList(), QV_NONE, "FFmpegBinaryName")            \
    F(QStringList, FFmpegBinaryPaths, QStringList(), QV_NONE, "FFmpegBinaryPath")            \
    F(int, FFmpegSelectedRow, -1, QV_NONE, "FFmpegBinaryDefault")                            \
    /* Job and output options. */                                                            \
    F(bool, PrefEditCommandLine, false, QV_NONE, nullptr)                                    \
    F(int, PrefMaxBatchThreads, 0, QV_NONE, FieldRule().rows(RowCount<PrefMaxBatchThreadsRows>))\
    F(int, PrefCoreSelecting, 0, QV_NONE, FieldRule().rows(RowCount<PrefCoreSelectingRows>)) \
    F(int, PrefUpdateFrequency, 1, QV_NONE, FieldRule().rows(RowCount<PrefUpdateFrequencyRows>))\
    F(int, PrefPreviewPlayer, 0, QV_NONE, FieldRule().rows(RowCount<PrefPreviewPlayerRows>)) \
    F(bool, PrefSCloseSettingsWindowWhenConverting, true, QV_NONE, FieldRule().offOnlyByZero())\
    F(bool, PrefEditMessageMetadataRotate, true, QV_NONE, FieldRule().offOnlyByZero())       \
    F(bool, PrefStartEncodingAfterAddingFiles, false, QV_NONE, nullptr)                      \
    F(bool, PrefOutputFolderSameAsSource, false, QV_NONE, nullptr)                           \
    F(bool, PrefOverwriteFiles, false, QV_NONE, nullptr)                                     \
    F(bool, PrefDeleteTargetFile, true, QV_NONE, FieldRule().offOnlyByZero())                \
    F(bool, PrefDeleteTargetFileafterError, true, QV_NONE, FieldRule().offOnlyByZero())      \
    F(bool, PrefKeepDate, false, QV_NONE, nullptr)                                           \
    F(int, PrefAfterFinished, 1, QV_NONE, FieldRule().rows(RowCount<PrefAfterFinishedRows>)) \
    F(bool, PrefShowNotification, false, QV_NONE, "PrefShowNortification")                   \
    F(int, PrefSubsCharsetEncoding, 1, QV_NONE, FieldRule().rows(RowCount<PrefSubsCharsetEncodingRows>))\
    /* The full native path of OutputFolder, as the window shows it. */                      \
    F(QString, PrefOutputFolder, QString(), QV_NONE, "outputPath")                           \
    /* The selected row of the subtitle extraction window's format popup. */                 \
    F(int, SubsExtractToFormat, 0, QV_NONE, FieldRule().rows(RowCount<SubsExtractToFormatRows>))\
    F(int, PrefSubsAutoAdding, 1, QV_NONE, FieldRule().rows(RowCount<PrefSubsAutoAddingRows>))\
    F(QString, PrefProbeSize, QStringLiteral("50"), QV_NONE, FieldRule().orEmpty("50"))      \
    F(QString, PrefAnalyzeduration, QStringLiteral("100"), QV_NONE, FieldRule().orEmpty("100"))\
    /* Naming, trash, thumbnail and wizard options. */                                       \
    F(bool, PrefHideVideoThumbnail, false, QV_NONE, nullptr)                                 \
    F(bool, PrefPrefix, false, QV_NONE, nullptr)                                             \
    F(QString, PrefPrefixText, QStringLiteral("<video codec>"), QV_NONE, nullptr)            \
    F(bool, PrefSuffix, false, QV_NONE, nullptr)                                             \
    F(QString, PrefSuffixText, QStringLiteral("<video codec>"), QV_NONE, nullptr)            \
    F(bool, PrefAskForFileName, false, QV_NONE, nullptr)                                     \
    F(bool, PrefSendtoTrash, false, QV_NONE, nullptr)                                        \
    F(bool, PrefCreateThumbnail, false, QV_NONE, nullptr)                                    \
    F(bool, PrefCreateThumbnailSheet, false, QV_NONE, nullptr)                               \
    F(QString, PrefCreateThumbnailWidth, QStringLiteral("200"), QV_NONE, FieldRule().below(5, " 320"))\
    F(QString, PrefCreateThumbnailHeight, QStringLiteral("120"), QV_NONE, FieldRule().below(5, " 180"))\
    F(bool, PrefShowPassthruWizard, true, QV_NONE, FieldRule().offOnlyByZero())              \
    F(bool, PrefOpenOptionWindow, true, QV_NONE, FieldRule().offOnlyByZero())                \
    F(bool, PrefUseSubFolder, false, QV_NONE, nullptr)                                       \
    F(QString, PrefSubFolderName, QString(), QV_NONE, nullptr)                               \
    /* Contact-sheet options. */                                                             \
    F(int, ThumbnailMode, 0, QV_NONE, FieldRule().rows(RowCount<ThumbnailModeRows>))         \
    F(QString, ThumbnailCanvasSize, QStringLiteral("800x600"), QV_NONE, nullptr)             \
    F(QString, SheetThumbnailWidth, QStringLiteral("200"), QV_NONE, FieldRule().orEmpty("200"))\
    F(QString, SheetThumbnailHeight, QString(), QV_NONE, nullptr)                            \
    F(bool, ShowThumbnailTime, true, QV_NONE, nullptr)                                       \
    F(bool, CheckBoxFileName, true, QV_NONE, nullptr)                                        \
    F(bool, CheckBoxFileSize, true, QV_NONE, nullptr)                                        \
    F(bool, CheckBoxDuration, true, QV_NONE, nullptr)                                        \
    F(bool, CheckBoxResolution, true, QV_NONE, nullptr)                                      \
    F(bool, CheckBoxVideoCodec, true, QV_NONE, nullptr)                                      \
    F(bool, CheckBoxAudioCodec, true, QV_NONE, nullptr)                                      \
    F(int, ThumbnailSliderRows, 6, QV_NONE, FieldRule().within(1, 16))                       \
    F(int, ThumbnailSliderColumns, 6, QV_NONE, FieldRule().within(2, 16))                    \
    F(int, ThumbnailImageFormat, 0, QV_NONE, FieldRule().rows(RowCount<ThumbnailImageFormatRows>))\
    /* Not stored: preemptive worker threads (a hidden check box) and the */                 \
    /* extended stream descriptions of the stream selectors (off at start). */               \
    F(bool, PrefSUsePreemtiveThreadsGUI, false, QV_NOPRESET, "")                             \
    F(bool, PrefShowExtendendInfo, false, QV_NOPRESET, "")                                   \
    /* Not stored either: the pipe player's window size (row 0 "Original", */                \
    /* 1 "Custom.." with the width below, for DV, DNxHD and AVC-Intra */                     \
    /* material) and whether its window goes without a border. */                            \
    F(int, Prefffplaysettings, 1, QV_NOPRESET, "")                                           \
    F(int, PrefffPlayWidth, 800, QV_NOPRESET, "")                                            \
    F(bool, PrefSwitchShowPreviewBorder, true, QV_NOPRESET, "")                              \
    /* The FFmpeg download page the release check reads (https); empty: */                   \
    /* no check, and its button stays hidden. */                                             \
    F(QString, FFmpegDownloadPage, QString(), QV_NOPRESET, "")

struct Preferences {
    QV_FIELDS_Preferences(QV_DECLARE_FIELD)
    QV_DECLARE_FIELD_TABLE(Preferences)
};

// The program's one preferences record.
Preferences &Prefs();

// While watch folders hand files to the batch, three preferences are held
// at other values in memory: the output folder is not the source's, the
// command line is not offered for editing, and added files start at once.
// The file always gets the user's own values, and switching watching off
// gives them back (a change the user made meanwhile to one of them is kept).
void SetWatchFolderOverrides(bool on);
bool WatchFolderOverridesOn();
// The record as the preferences file is to hold it.
Preferences PreferencesToSave();

// Derived values that other parts use.
// How many conversions may run at once (the row's number, 1 to 8).
int MaxBatchThreads(const Preferences &prefs = Prefs());
// The period of the progress refresh: 1000, 500 or 250 ms.
int ProgressUpdatePeriodMs(const Preferences &prefs = Prefs());
// The executable in use: the selected row's path; empty when no row is selected.
QString SelectedFFmpegPath(const Preferences &prefs = Prefs());

// Why a sub-folder name cannot be the folder the outputs go into, inside
// the output folder; empty when it can (an empty name is no sub-folder). A
// name is relative and may hold folders within it ("converted/mp4"), never
// "..", "." or an empty part, nor a separator at its start or end.
QString SubFolderNameProblem(const QString &name);
// Registers an executable as a new row, selects it and makes it FFmpegExecutable.
void AddFFmpegExecutable(const QString &name, const QString &path);
// Selects a row of the list and makes its executable FFmpegExecutable; false
// (and no change) for a row the list does not have.
bool SelectFFmpegRow(int row);

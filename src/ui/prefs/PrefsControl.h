/*
 * Holds the names of the preference controls in one macro list and expands that list into the
 * PrefsControl enum. A control is added or removed in the list alone, and the enum follows.
 */
#pragma once
// The controls of the Options window that hold a preference or have a
// handler of their own, by id; their names are the ids' names.

#include <QString>

// X is a macro taking one name, supplied by whoever expands the list. Every line but the last
// needs its closing backslash, and a // comment inside would swallow the lines joined after it.
#define QV_PREFS_CONTROLS(X)                                                                                  \
    X(PrefPreviewPlayer) X(PrefAnalyzeduration) X(PrefProbeSize) X(PrefShowPassthruWizard)                   \
    X(PrefHideVideoThumbnail) X(PrefStartEncodingAfterAddingFiles) X(PrefEditMessageMetadataRotate)          \
    X(PrefSCloseSettingsWindowWhenConverting) X(PrefCoreSelecting) X(PrefMaxBatchThreads)                   \
    X(PrefSubsAutoAdding) X(PrefSubsCharsetEncoding) X(PrefShowNotification) X(PrefSendtoTrash)             \
    X(PrefAfterFinished) X(PrefEditCommandLine) X(PrefSuffixText) X(PrefSuffix) X(PrefPrefixText)            \
    X(PrefPrefix) X(PrefKeepDate) X(PrefDeleteTargetFileafterError) X(PrefDeleteTargetFile)                  \
    X(PrefOverwriteFiles) X(PrefSubFolderName) X(PrefUseSubFolder) X(PrefOutputFolderSameAsSource)           \
    X(PrefAskForFileName) X(PrefOutputFolder) X(PrefOpenOptionWindow) X(Prefffplaysettings)                  \
    X(PrefffPlayWidth) X(PrefSwitchShowPreviewBorder) X(PrefShowExtendendInfo) X(PrefCreateThumbnail)        \
    X(PrefCreateThumbnailWidth) X(PrefCreateThumbnailHeight) X(PrefUpdateFrequency)                          \
    X(PrefCreateThumbnailSheet) X(PrefSUsePreemtiveThreadsGUI)

// Values start at 0 in list order, so moving an entry renumbers those after it; Count comes last
// and equals the number of entries.
enum class PrefsControl {
#define QV_PREFS_ENUM(name) name,
    QV_PREFS_CONTROLS(QV_PREFS_ENUM)
#undef QV_PREFS_ENUM
    Count
};
QString ControlIdName(PrefsControl control);

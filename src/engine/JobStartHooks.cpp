/*
 * Keeps the one table of hooks through which job-starting code reaches the windows, and the flags
 * that go with it. JobHooks fills the table with defaults on its first call and returns a
 * reference, through which entries are replaced.
 */
#include "engine/JobStartHooks.h"

#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"

bool SaveAsRequested = false;
bool CommandLineEditCancelled = false;
bool ToolDialogOpen = false;

namespace {

JobStartHooks DefaultHooks()
{
    JobStartHooks hooks;
    hooks.CloseVisibleEditors = [] {};
    hooks.EditCommandLine = [](int row) {
        const auto item = BatchItemAt(row);
        if (!item)
            return false;
        const QString text = AskText(QStringLiteral("FFmpeg Command Line"), item->encode_FFmpegCommandLine.get());
        // Trimming serves this test only; an accepted text is stored as typed.
        if (text.trimmed().isEmpty())
            return false;
        item->encode_FFmpegCommandLine = text;
        return true;
    };
    hooks.ShowRightPage = [](int) {};
    hooks.ResetMergeDialog = [] {};
    hooks.ResetMakeISODialog = [] {};
    hooks.CloseImagesToMovieDialog = [] {};
    return hooks;
}

} // namespace

JobStartHooks &JobHooks()
{
    static JobStartHooks hooks = DefaultHooks();
    return hooks;
}

void ResetJobHooks()
{
    // Assigns into the same object, so references from JobHooks stay valid.
    JobHooks() = DefaultHooks();
}

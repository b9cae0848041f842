/*
 * Keeps one shared table of callbacks, built with defaults on first use, which callers replace
 * hook by hook through the returned reference.
 */
#include "import/ImportHooks.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/FillAudioOnlyOptions.h"

namespace {

ImportHooks Defaults()
{
    ImportHooks hooks;
    // An empty lambda rather than an unset hook, because calling an empty std::function throws.
    hooks.RunPassthruWizard = [] {};
    hooks.ApplyItemContainer = [](bool hasVideo) {
        // Looked up at each call, so the hook follows later changes of the current item.
        const std::shared_ptr<batchObject> item = CurrentBatchItem();
        if (!item)
            return;
        // An item without video under a video container gets that
        // container's audio lists.
        if (hasVideo || !IsAudioOnlyContainerKey(item->EncodeContainer))
            ApplyContainerOptions(item->EncodeContainer, true);
        else
            ApplyAudioOnlyContainer(item->EncodeContainer);
    };
    hooks.SelectBatchRow = [](int) {};
    hooks.ShowMainPanel = [] {};
    hooks.ShowSettingsPage = [](int) {};
    hooks.StartConversion = [](int) {};
    hooks.ShowWaitWindow = [] {};
    hooks.CloseWaitWindow = [] {};
    hooks.RaiseMainWindow = [] {};
    return hooks;
}

} // namespace

ImportHooks &ImportHook()
{
    static ImportHooks hooks = Defaults();
    return hooks;
}

void ResetImportHooks()
{
    // Assigns into the existing table, so references already taken stay valid and see the
    // defaults.
    ImportHook() = Defaults();
}

#include "import/ImportHooks.h"

#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"

namespace {

ImportHooks Defaults()
{
    ImportHooks hooks;
    hooks.RunPassthruWizard = [] {};
    hooks.ApplyItemContainer = [](bool hasVideo) {
        const std::shared_ptr<batchObject> item = CurrentBatchItem();
        if (!item)
            return;
        if (hasVideo)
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
    ImportHook() = Defaults();
}

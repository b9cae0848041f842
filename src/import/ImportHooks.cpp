#include "import/ImportHooks.h"

namespace {

ImportHooks Defaults()
{
    ImportHooks hooks;
    hooks.RunPassthruWizard = [] {};
    hooks.ApplyItemContainer = [](bool) {};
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

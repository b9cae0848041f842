#pragma once
// How the two wizard windows are shown modally: one replaceable runner.
// The program's runner shows the window application-modal and waits in a
// local event loop until the window has hidden itself (a button, or a
// close, answered it); tests install a runner that answers the shown window
// at once, so that no test waits in a modal loop. User-interface thread
// only: a worker thread never runs a wizard.

#include <functional>

class QWidget;

using WizardWindowRunner = std::function<void(QWidget &window)>;

// Installs a runner and returns the one it replaces; an empty runner puts
// the program's own back.
WizardWindowRunner SetWizardWindowRunner(WizardWindowRunner runner);
// Shows the window and returns when it has been answered.
void RunWizardWindow(QWidget &window);

#pragma once
// How the two wizard windows are shown modally: one replaceable handler.
// The program's own run shows the window application-modal and waits in a
// local event loop until the window has hidden itself (a button, or a
// close, answered it); tests install a handler that answers the shown
// window at once, so that no test waits in a modal loop. User-interface
// thread only: a worker thread never runs a wizard.

class QWidget;

class WizardWindowHandler
{
public:
    virtual ~WizardWindowHandler() = default;
    // Shows the window and returns once it has been answered.
    virtual void Run(QWidget &window) = 0;
};

// Installs a handler (not owned; nullptr puts the program's own modal run
// back) and returns the one it replaces.
WizardWindowHandler *SetWizardWindowHandler(WizardWindowHandler *handler);
// Shows the window and returns when it has been answered.
void RunWizardWindow(QWidget &window);

#pragma once
// Actions on the desktop around the program: show a file in the file manager,
// open a file with its application, open a web page, shut the computer down. All go through
// one replaceable handler, so that tests install a recorder and nothing acts.

#include <QString>

class SystemActionHandler
{
public:
    virtual ~SystemActionHandler() = default;
    // Shows the file selected in the file manager; false when no file
    // manager or folder opener could be started.
    virtual bool RevealFile(const QString &path) = 0;
    // Opens the file with the application the desktop associates with it.
    virtual void OpenFile(const QString &path) = 0;
    // Opens the address in the desktop's web browser.
    virtual void OpenUrl(const QString &url) = 0;
    // Asks the system to power off.
    virtual void ShutDown() = 0;
};

// Installs a handler (not owned: it must stay alive while installed) and
// returns the one it replaces. nullptr installs the default handler again.
SystemActionHandler *SetSystemActionHandler(SystemActionHandler *handler);
SystemActionHandler &CurrentSystemActionHandler();

bool RevealFile(const QString &path);
void OpenFile(const QString &path);
void OpenUrl(const QString &url);
void ShutDown();

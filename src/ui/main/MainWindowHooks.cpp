/*
 * Supplies the default actions behind the main window's hooks: messages, the search for FFmpeg,
 * notifications, the error log and quitting. Defaults fills a table of callables, and
 * MainWindowHook hands out one shared table by reference, so an entry can be replaced at run time
 * and ResetMainWindowHooks can bring the defaults back. The two FFmpeg hooks differ in how they
 * get a path, by search or by the user's choice, but both end in RegisterFFmpegExecutable, which
 * records it and saves the preferences.
 */
#include "ui/main/MainWindowHooks.h"

#include "engine/JobStartHooks.h"
#include "model/BatchGlobals.h"
#include "platform/Dialogs.h"
#include "platform/Tools.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "ui/main/EditorAccessors.h"
#include "ui/main/ProductUpdateCheck.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QUrl>

namespace {

void NotAvailable(const QString &what)
{
    ShowMessage(what + QStringLiteral(" is not available in this version of Quorvane."),
                QStringLiteral("It comes with a later version."));
}

void DefaultInstallPrompt()
{
    const QString found = FindFFmpeg();
    if (!found.isEmpty()) {
        if (AskConfirm(QStringLiteral("FFmpeg was found on this computer."),
                       QStringLiteral("Use %1 to encode media files?").arg(QDir::toNativeSeparators(found)))
            == DialogAnswer::Yes)
            RegisterFFmpegExecutable(found);
        // A "No" ends here as well: nothing is registered, and the message that FFmpeg is missing
        // is not shown.
        return;
    }
    ShowMessage(QStringLiteral("FFmpeg is not installed."),
                QStringLiteral("Quorvane needs FFmpeg to encode media files. Install it (on Debian: "
                               "sudo apt-get install ffmpeg), then press \"Install FFmpeg\" to locate it."));
}

void DefaultInstallGuide()
{
    const QString found = FindFFmpeg();
    // The dialog opens in the folder of the program that was found, so /usr/local/bin/ffmpeg gives
    // /usr/local/bin; with none found it opens in /usr/bin.
    const QString start = found.isEmpty() ? QStringLiteral("/usr/bin") : QFileInfo(found).absolutePath();
    const QString chosen = AskOpenFile(QStringLiteral("Locate the ffmpeg executable"), QString(), start);
    if (chosen.isEmpty())
        return;
    const QFileInfo info(chosen);
    // Both tests are needed, since a folder normally counts as executable too. A symbolic link to
    // a program passes, because QFileInfo follows it.
    if (!info.isFile() || !info.isExecutable()) {
        ShowMessage(QStringLiteral("This file is not a program."),
                    QStringLiteral("Please choose the ffmpeg executable."));
        return;
    }
    RegisterFFmpegExecutable(info.absoluteFilePath());
}

void DefaultNotify(const QString &file)
{
    // A notification is optional, so without a file name or a tray that can show messages nothing
    // happens.
    if (file.isEmpty() || !QSystemTrayIcon::isSystemTrayAvailable() || !QSystemTrayIcon::supportsMessages())
        return;
    // One icon serves all notifications. The application owns it, and the QPointer turns null if
    // it is destroyed, so a dead icon is never used.
    static QPointer<QSystemTrayIcon> tray;
    if (!tray) {
        tray = new QSystemTrayIcon(QCoreApplication::instance());
        tray->setIcon(QIcon(QStringLiteral(":/icons/AboutIcon.png")));
    }
    // The icon must be visible first, as showMessage does nothing for a hidden one.
    tray->show();
    tray->showMessage(QStringLiteral("Finished Processing"), QFileInfo(file).fileName());
}

void DefaultErrorLog(const QString &text)
{
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("FFmpeg Error Log"),
                                QStringLiteral("The conversion did not succeed."), QMessageBox::Close);
    // The box has no parent and show() returns at once, so closing it is what frees it. Several
    // logs can be open side by side.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setDetailedText(text);
    box->setModal(false);
    box->show();
}

MainWindowHooks Defaults()
{
    MainWindowHooks hooks;
    hooks.ShowPreferences = [] {
        ShowMessage(QStringLiteral("The Options window is not available in this version of Quorvane."),
                    QStringLiteral("The preferences are kept in %1.")
                        .arg(QDir::toNativeSeparators(PreferencesFilePath())));
    };
    hooks.ShowAbout = [] {
        ShowMessage(QStringLiteral("Quorvane ") + ShortVersion,
                    QStringLiteral("A batch audio and video converter that drives FFmpeg."));
    };
    hooks.ShowWatchFolders = [] { NotAvailable(QStringLiteral("The Watch Folder window")); };
    hooks.ShowFFmpegManager = [] {
        ShowMessage(QStringLiteral("FFmpeg in use"), QDir::toNativeSeparators(FFmpegExecutable));
    };
    hooks.ShowVideoQualityMetrics = [] { NotAvailable(QStringLiteral("Measuring the video quality")); };
    hooks.InstallFFmpegPrompt = DefaultInstallPrompt;
    hooks.ShowInstallFFmpeg = DefaultInstallGuide;
    // The third argument is part of the hook's signature, but this default makes no use of it.
    hooks.ShowUpdateNotice = [](const QString &line1, const QString &line2, bool) { ShowMessage(line1, line2); };
    hooks.OpenUrl = [](const QString &url) { QDesktopServices::openUrl(QUrl(url)); };
    hooks.Notify = DefaultNotify;
    // Until the tools exist they close at once, and the left pane works again.
    hooks.ShowMerge = [] {
        NotAvailable(QStringLiteral("Merging"));
        ToolDialogOpen = false;
    };
    hooks.PrepareMakeISO = [] { return MakeDVDWindowRows{}; };
    hooks.ShowMakeISO = [] {
        NotAvailable(QStringLiteral("Making a DVD"));
        ToolDialogOpen = false;
    };
    hooks.ShowMTI = [] { NotAvailable(QStringLiteral("Converting a movie to images")); };
    hooks.ShowITM = [] { NotAvailable(QStringLiteral("Converting images to a movie")); };
    hooks.ShowExtractSubtitles = [](const QStringList &, int) {
        NotAvailable(QStringLiteral("Extracting subtitles"));
    };
    hooks.ShowErrorLog = DefaultErrorLog;
    hooks.CloseEditorWindows = [] { ::CloseEditorWindows(); };
    hooks.QuitApplication = [] { QCoreApplication::quit(); };
    return hooks;
}

} // namespace

MainWindowHooks &MainWindowHook()
{
    // Built at the first call, so it doesn't depend on the order in which the files' globals are
    // set up.
    static MainWindowHooks hooks = Defaults();
    return hooks;
}

void ResetMainWindowHooks()
{
    // Assigns into the same object: references already held stay valid and see the defaults, and
    // replaced entries are lost.
    MainWindowHook() = Defaults();
}

void RegisterFFmpegExecutable(const QString &path)
{
    const QStringList &paths = Prefs().FFmpegBinaryPaths;
    // The paths are compared as exact strings, so one program reached through two different paths
    // counts as two entries.
    const int known = paths.indexOf(path);
    // A known path is only selected, which keeps repeated installs from adding it twice. A new one
    // is added under its file name, "ffmpeg" for /usr/bin/ffmpeg.
    if (known >= 0)
        SelectFFmpegRow(int(known));
    else
        AddFFmpegExecutable(QFileInfo(path).fileName(), path);
    SavePreferences();
}

#pragma once
// How the main window reaches the windows that other parts of the program
// build (preferences, About, watch folders, the FFmpeg manager and
// installation guide, the tool dialogs, the update notice) and the desktop
// (web pages, notifications, quitting). Each hook is replaceable: those
// windows install theirs when they exist, tests install recorders. The
// defaults act through platform/Dialogs and Qt. User-interface thread only.

#include "ui/main/ToolCommandSteps.h"

#include <QString>
#include <QStringList>

#include <functional>

struct MainWindowHooks {
    // The Options window (not modal).
    std::function<void()> ShowPreferences;
    std::function<void()> ShowAbout;
    std::function<void()> ShowWatchFolders;
    // The FFmpeg manager, showing the executable in use (it changes nothing).
    std::function<void()> ShowFFmpegManager;
    std::function<void()> ShowVideoQualityMetrics;
    // The prompt that offers to set up ffmpeg (modal): the default offers the
    // ffmpeg found on the PATH and registers it when the user agrees, else
    // says how to install one.
    std::function<void()> InstallFFmpegPrompt;
    // The installation guide of the "Install FFmpeg" buttons (modal): the
    // default lets the user locate an ffmpeg executable and registers it.
    std::function<void()> ShowInstallFFmpeg;
    // The "Software Update" notice with its two lines and whether it offers
    // the download site.
    std::function<void(const QString &line1, const QString &line2, bool download)> ShowUpdateNotice;
    std::function<void(const QString &url)> OpenUrl;
    // The desktop notification "Finished Processing" for an output file.
    std::function<void(const QString &file)> Notify;
    // Tool dialogs of the left pane. Merge and DVD ISO clear ToolDialogOpen
    // when they start their job or are closed.
    std::function<void()> ShowMerge;
    // Readies the DVD ISO tool for the batch (page, frame rate, progress
    // controls) and answers the border and aspect rows it shows.
    std::function<MakeDVDWindowRows()> PrepareMakeISO;
    std::function<void()> ShowMakeISO;
    std::function<void()> ShowMTI;
    std::function<void()> ShowITM;
    std::function<void(const QStringList &streamRows, int formatRow)> ShowExtractSubtitles;
    // A job's error log (not modal).
    std::function<void(const QString &text)> ShowErrorLog;
    // Closes the per-item editor windows.
    std::function<void()> CloseEditorWindows;
    // Ends the program's event loop.
    std::function<void()> QuitApplication;
};

MainWindowHooks &MainWindowHook();
// Every hook back to its default (tests).
void ResetMainWindowHooks();

// The name under which an ffmpeg executable is registered, and the
// registration itself (made the executable in use and saved).
void RegisterFFmpegExecutable(const QString &path);

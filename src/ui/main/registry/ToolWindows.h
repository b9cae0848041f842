#pragma once
// The program's windows, each registered with one line through the one frame
// (ToolWindowRegistry.h), and what the openers ask of one window, each call
// reached through that window's own type. This pair is the one place that
// knows the windows' own headers. User-interface thread only.

#include "ui/main/registry/ToolCommandSteps.h"

#include "platform/Dialogs.h"

#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>

class batchObject;

// Registers every window of the program, one line a kind; the registry does
// it on its first use (and again when a test gives the kinds back).
void InstallToolWindows();

// Trimming: the stored range shown (start and stop in seconds, the side
// touched last), or a new trimming over the whole duration; the frame of
// the side the bar names.
void SetUpTrimmingRange(qint64 startSeconds, qint64 stopSeconds, int leftOrRight);
void SetUpWholeTrimming();
void PreviewTrimmingFrame();
// Colour adjustments, overlay: set up for the loaded filter once shown.
void InitialiseColourWindow();
void InitialiseOverlayWindow();
// Cropping: the frame grabbed (or the cached one laid out), then drawn with
// the record's margins (reload: the frame and the strip again first).
void GrabCropFrame();
void RedrawCropWindow(bool reload);
// The DVD tool readied for the batch: the border and aspect rows it shows.
MakeDVDWindowRows PrepareDVDWindow();
// Subtitle extraction: the stream rows offered and the format row chosen.
void OfferSubtitleStreams(const QStringList &streamRows, int formatRow);
// The advanced window's rail button (1 video, 2 audio).
void SetAdvancedCategory(int category);
// The video filters window's metadata page on the item's record (-1: its first).
void LoadMetadataPage(const std::shared_ptr<batchObject> &item, int index);
// The item's console: whether its window is shown, the window's title, and
// the job's whole console text handed over (kept for the item).
bool ConsoleWindowShown(const batchObject &item);
void SetConsoleWindowTitle(const batchObject &item, const QString &title);
void HandConsoleText(const batchObject &item, const QString &text);
// The windows the dialog handler and the main window show for core: the
// subtitles question, the command-line editor, the install guide (caller:
// 1 from the first-run prompt, 0 else) and the FFmpeg error log.
DialogAnswer AskSubtitleUseInWindow(const QString &text, bool canBurnIn, bool *dontShowAgain);
bool EditCommandLineInWindow(const QString &line, const std::function<QString(const QString &)> &use);
bool OpenInstallFFmpegGuide(int caller);
void ShowErrorLogWindow(const QString &text);

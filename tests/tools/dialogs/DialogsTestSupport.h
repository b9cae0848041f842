#pragma once
// Helpers of the tool dialog tests: the children this test program has
// running, a signal waited for with a time-out, ffprobe's view of a file,
// an item imported as the user imports it and the extraction window opened
// for it.

#include "engine/QueueCommands.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"
#include "settings_files/Preferences.h"
#include "support/MediaFixtures.h"
#include "support/RunningChildren.h"
#include "support/state/ProcessState.h"
#include "tools/dialogs/WindowExtractSubtitles.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

inline QString ReadTextFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// The item of the file, imported as the user imports it, alone and current.
inline std::shared_ptr<batchObject> Imported(const QString &file)
{
    ResetProcessState();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    OutputFolder = MediaFixtures::instance().newOutputFolder();
    ImportFiles({file});
    if (BatchItems.size() != 1)
        return nullptr;
    CurrentBatchIndex = 0;
    Notifier().NotifyCurrentItemChanged();
    return BatchItems.first();
}

// The window as the left pane's "Extract Sub" opens it for the item.
inline WindowExtractSubtitles &OpenedExtraction(const std::shared_ptr<batchObject> &item)
{
    WindowExtractSubtitles &w = WindowExtractSubtitlesInstance();
    w.Load(item);
    const QStringList rows = SubtitleStreamRows(*item);
    w.SetSubtitleStreams(rows, SubtitleFormatRowFor(rows, Prefs().SubsExtractToFormat));
    w.show();
    return w;
}

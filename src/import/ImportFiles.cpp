#include "import/ImportFiles.h"

#include "import/AddAssociatedSubtitle.h"
#include "import/AddImportedBatchItem.h"
#include "import/ImportFileRules.h"
#include "import/ImportHooks.h"
#include "import/ImportSettingsTemplate.h"
#include "import/InstallPresetFiles.h"
#include "import/ParseProbeReport.h"
#include "import/PrepareImportedItem.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "probe/FFmpegCapabilities.h"
#include "probe/MediaInfoImport.h"
#include "probe/ProbeMediaFile.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <QTimer>

#include <deque>
#include <variant>

bool ImportFromWatchFolder = false;

namespace {

struct ImportRequest {
    QStringList files;
    bool fromWatchFolder = false;
    ImportPreset preset;
};

std::deque<ImportRequest> g_queue;
bool g_running = false;
int g_scheduled = 0;
ImportRunStats g_stats;

// "Show extended stream info in stream selectors" (not saved, off at start).
bool ShowExtendedStreamInfo()
{
    return Prefs().PrefShowExtendendInfo;
}

void ImportMedia(const QString &file, const ImportRequest &request, int index, int count, int &added)
{
    const QString report = ProbeMediaFile(file);
    if (report == WrongFileNameMarker)
        return;
    const ProbeSummary summary = ParseProbeReport(report, quint64(QFileInfo(file).size()), ShowExtendedStreamInfo());
    if (!summary.isMedia()) {
        ShowMessage(QStringLiteral("FFmpeg could not read file.") + QFileInfo(file).fileName(),
                    QStringLiteral("This is not a media file or the file maybe damaged."));
        return;
    }
    const std::shared_ptr<batchObject> item = AddImportedBatchItem(file, summary, request.preset);
    ++added;
    PrepareImportedItem(*item, summary.FirstVideoStreamID, request.preset.loadMethode, request.fromWatchFolder);
    AddAssociatedSubtitle(*item);
    Notifier().NotifyStatusText(
        QStringLiteral("Importing %1/%2").arg(index + 1).arg(count));
}

void Complete(const QStringList &presetFiles, const QStringList &withoutFFmpeg, int &added)
{
    ImportHook().CloseWaitWindow();
    if (!presetFiles.isEmpty())
        InstallPresetFiles(presetFiles);
    if (!withoutFFmpeg.isEmpty()) {
        ShowMessage(QStringLiteral("No FFmpeg executable is chosen."),
                    QStringLiteral("The files are added with the description that MediaInfo gives. Choose an "
                                   "FFmpeg executable in the FFmpeg manager to read the streams of new files."));
        added += ReadMediaInfoIntoItems(withoutFFmpeg);
        return;
    }
    if (BatchItems.isEmpty())
        return;

    CurrentBatchIndex = int(BatchItems.size()) - 1;
    {
        const QScopedValueRollback<bool> loading(LoadingControls, true);
        const std::shared_ptr<batchObject> current = CurrentBatchItem();
        ImportHook().ApplyItemContainer(current && !current->EncodeVideoStreamsObjects.isEmpty());
        RefreshBatchList();
    }
    ImportHook().SelectBatchRow(CurrentBatchIndex);
    Notifier().NotifySettingsChanged();
    ImportHook().ShowMainPanel();

    if (Prefs().PrefStartEncodingAfterAddingFiles) {
        for (int i = 0; i < BatchItems.size(); ++i) {
            const std::shared_ptr<batchObject> item = BatchItemAt(i);
            if (item && !item->IsConverted.load() && !item->IsConverting.load()
                && item->Status() == BatchItemStatus::Idle)
                ImportHook().StartConversion(i);
        }
    }
}

void Run(const ImportRequest &request)
{
    if (const std::shared_ptr<batchObject> current = CurrentBatchItem())
        CopyBatchItem(*current);
    if (!FFmpegExecutable.isEmpty())
        CheckFFmpegCapabilities(false);

    QStringList presetFiles;
    QStringList withoutFFmpeg;
    int added = 0;
    const int count = int(request.files.size());
    for (int i = 0; i < count; ++i) {
        const QString &file = request.files.at(i);
        if (IsRefusedImportFile(file))
            continue;
        if (IsPresetFile(file)) {
            presetFiles << file;
            continue;
        }
        if (FFmpegExecutable.isEmpty()) {
            withoutFFmpeg << file;
            continue;
        }
        ImportMedia(file, request, i, count, added);
    }
    Complete(presetFiles, withoutFFmpeg, added);
    g_stats.itemsAdded = added;
    ++g_stats.runs;
}

void Enqueue(ImportRequest request)
{
    g_queue.push_back(std::move(request));
    if (g_running)
        return;
    g_running = true;
    struct Done {
        ~Done() { g_running = false; }
    } done;
    while (!g_queue.empty()) {
        const ImportRequest next = std::move(g_queue.front());
        g_queue.pop_front();
        Run(next);
    }
}

} // namespace

void ImportFiles(const QStringList &files, bool fromWatchFolder)
{
    ImportFromWatchFolder = false;
    Enqueue({files, fromWatchFolder, CurrentImportPreset()});
}

void ImportFiles()
{
    ImportFiles(FilesToImport, ImportFromWatchFolder);
}

void HandOverWatchFolderFile(const QString &file, const QString &container, const QString &preset,
                             const QString &presetName, int loadMethode)
{
    currentEncodeContainer = container;
    currentEncodepreset = preset;
    currentEncodepresetName = presetName;
    currentEncodeLoadMethode = loadMethode;
    ImportFiles({file}, true);
}

void ScheduleImport(const QStringList &files, int delayMs)
{
    if (!QCoreApplication::instance()) {
        ImportFiles(files);
        return;
    }
    ++g_scheduled;
    QTimer::singleShot(delayMs, QCoreApplication::instance(), [files] {
        --g_scheduled;
        ImportFiles(files);
    });
}

bool ImportBusy()
{
    return g_running || !g_queue.empty() || g_scheduled > 0;
}

ImportRunStats LastImportStats()
{
    return g_stats;
}

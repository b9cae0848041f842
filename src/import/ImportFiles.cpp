#include "import/ImportFiles.h"

#include "import/AddAssociatedSubtitle.h"
#include "import/AddImportedBatchItem.h"
#include "import/ImportFileRules.h"
#include "import/ImportSettingsTemplate.h"
#include "import/InstallPresetFiles.h"
#include "import/ParseProbeReport.h"
#include "import/PrepareImportedItem.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/TextRules.h"
#include "model/TimeText.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "platform/Dialogs.h"
#include "probe/FFmpegCapabilities.h"
#include "probe/MediaInfoImport.h"
#include "probe/MediaInfo.h"
#include "probe/ProbeMediaFile.h"
#include "probe/ToolRun.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"

#include "platform/Tools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFuture>
#include <QScopedValueRollback>
#include <QThread>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent>

#include <deque>
#include <limits>
#include <algorithm>
#include <variant>

bool ImportFromWatchFolder = false;

namespace {

struct ImportRequest {
    QStringList files;
    bool fromWatchFolder = false;
    ImportPreset preset;
    QStringList unreadableNames;
    // A watch folder's request: told its end and its problems.
    std::function<void(const WatchFolderImportEnd &)> done;
};

// What one run made and what it would have told.
struct RunResult {
    int added = 0;
    std::vector<std::weak_ptr<batchObject>> items;
    QStringList problems;
    QStringList filesAdded; // the request's files that made an item, as given
};

// A message of the run: in a box for the user's own imports, to the watch
// folder's log for its requests (nobody may be at the screen).
void Tell(const ImportRequest &request, RunResult &result, const QString &text, const QString &explanation)
{
    if (request.done)
        result.problems << (explanation.isEmpty() ? text : text + u' ' + explanation);
    else
        ShowMessage(text, explanation);
}

std::deque<ImportRequest> g_queue;
bool g_running = false;
int g_scheduled = 0;
ImportRunStats g_stats;

// "Show extended stream info in stream selectors" (not saved, off at start).
bool ShowExtendedStreamInfo()
{
    return Prefs().PrefShowExtendendInfo;
}

// The probe and the MediaInfo run of one file, started on the pool.
struct FileRuns {
    QFuture<ProbeRun> probe;
    QFuture<QStringList> mediaInfo;
};

int g_width = 0;

int ProbeWidth()
{
    return g_width > 0 ? g_width : qBound(1, QThread::idealThreadCount(), kMaxImportProbesAtOnce);
}

QThreadPool &ProbePool()
{
    static QThreadPool pool;
    return pool;
}

// The runs of the files, started in the order of the files (so that the
// first files are ready first) and a few pools' worth ahead of the file
// whose item is being made, so that a long import keeps only so many
// reports waiting in memory.
class FileRunQueue
{
public:
    explicit FileRunQueue(const QStringList &files)
        : m_files(files)
        , m_ffmpeg(FFmpegExecutable)
        , m_probeSize(Prefs().PrefProbeSize)
        , m_analyzeDuration(Prefs().PrefAnalyzeduration)
        , m_mediainfo(FindMediaInfo())
    {
        ProbePool().setMaxThreadCount(ProbeWidth());
        m_runs.reserve(files.size());
    }

    // The runs of file i, started (with those after it) if they were not.
    FileRuns &At(qsizetype i)
    {
        const qsizetype ahead = qsizetype(4) * ProbeWidth();
        while (m_runs.size() < m_files.size() && m_runs.size() <= i + ahead)
            Start(m_files.at(m_runs.size()));
        return m_runs[i];
    }

private:
    void Start(const QString &file)
    {
        FileRuns r;
        const QString ffmpeg = m_ffmpeg, probeSize = m_probeSize, analyzeDuration = m_analyzeDuration;
        r.probe = QtConcurrent::run(&ProbePool(), [=] { return RunProbe(ffmpeg, file, probeSize, analyzeDuration); });
        const QString source = QDir::cleanPath(QFileInfo(file).absoluteFilePath());
        const QString mediainfo = m_mediainfo;
        r.mediaInfo = QtConcurrent::run(&ProbePool(), [=] { return RunMediaInfoWith(mediainfo, source); });
        m_runs.append(r);
    }

    const QStringList m_files;
    const QString m_ffmpeg, m_probeSize, m_analyzeDuration, m_mediainfo;
    QList<FileRuns> m_runs;
};

template <class T>
T Await(const QFuture<T> &future)
{
    WaitResponsive([&] { return future.isFinished(); }, std::numeric_limits<int>::max());
    return future.result();
}

// What a watch folder's request leaves as the user had it while it makes
// an item: the current preset (applying the folder's preset to the item
// makes that preset current) and the current item (the new item is made
// current to be filled). Put back as soon as the item is made, before the
// import waits again and lets the user act: a file the user adds, now or
// later, gets the user's preset, or the settings of the row the user chose.
class UserChoiceKept
{
public:
    explicit UserChoiceKept(bool keep)
        : m_keep(keep)
        , m_preset(CurrentImportPreset())
        , m_item(keep ? CurrentBatchItem() : nullptr)
    {
    }
    ~UserChoiceKept()
    {
        if (!m_keep)
            return;
        currentEncodeContainer = m_preset.container;
        currentEncodepreset = m_preset.preset;
        currentEncodepresetName = m_preset.presetName;
        currentEncodeLoadMethode = m_preset.loadMethode;
        CurrentBatchIndex = BatchIndexOf(m_item.get());
    }
    UserChoiceKept(const UserChoiceKept &) = delete;
    UserChoiceKept &operator=(const UserChoiceKept &) = delete;

private:
    bool m_keep;
    ImportPreset m_preset;
    std::shared_ptr<batchObject> m_item;
};

void ImportMedia(const QString &file, FileRuns &runs, const ImportRequest &request, int index, int count,
                 RunResult &result)
{
    const QString report = ReportOfProbeRun(file, Await(runs.probe));
    if (report == WrongFileNameMarker)
        return;
    const QString inputPath = ProbeInputPath(file);
    const ProbeSummary summary =
        ParseProbeReport(report, quint64(QFileInfo(file).size()), ShowExtendedStreamInfo(), inputPath);
    if (!summary.isMedia()) {
        // ffmpeg's own complaint (permission denied, invalid data) is the cause when it gives one.
        const QString ffmpegError = FFmpegInputError(report, inputPath);
        const QString name = CutForMessage(QFileInfo(file).fileName());
        // A container ffmpeg reads whole but that holds nothing (no stream,
        // a duration of 0) is a media file without content, not a damaged one.
        if (ffmpegError.isEmpty() && !summary.PlayTime.isEmpty() && TimeTextToSeconds(summary.PlayTime) <= 0) {
            Tell(request, result, QStringLiteral("The file %1 has no duration.").arg(name),
                 QStringLiteral("FFmpeg reads it, but it holds no video or audio stream: there is nothing to "
                                "convert. It was not added."));
            return;
        }
        Tell(request, result, QStringLiteral("FFmpeg could not read file.") + name,
             ffmpegError.isEmpty() ? QStringLiteral("This is not a media file or the file maybe damaged.")
                                   : QStringLiteral("FFmpeg reported:\n") + ffmpegError);
        return;
    }
    const QStringList mediaInfo = Await(runs.mediaInfo);
    const UserChoiceKept kept(bool(request.done));
    const std::shared_ptr<batchObject> item = AddImportedBatchItem(file, summary, request.preset, &mediaInfo);
    ++result.added;
    result.items.push_back(item);
    result.filesAdded << file;
    PrepareImportedItem(*item, summary.FirstVideoStreamID, request.preset.loadMethode, request.fromWatchFolder);
    AddAssociatedSubtitle(*item);
    Notifier().NotifyStatusText(
        QStringLiteral("Importing %1/%2").arg(index + 1).arg(count));
}

void Complete(const ImportRequest &request, const QStringList &presetFiles, const QStringList &withoutFFmpeg,
              const QStringList &notRegular, RunResult &result)
{
    const QStringList &unreadableNames = request.unreadableNames;
    int &added = result.added;
    Notifier().NotifyImportEnded();
    if (!notRegular.isEmpty())
        Tell(request, result, NotRegularFileMessage(), NotRegularFileExplanation(notRegular));
    if (!unreadableNames.isEmpty()) {
        QStringList names;
        for (const QString &name : unreadableNames)
            names << QDir::toNativeSeparators(name);
        ShowMessage(QStringLiteral("Some files in the dropped folders were not added."),
                    QStringLiteral("Their names are not valid UTF-8 text, so they cannot be opened by name. "
                                   "Rename them to add them:\n")
                        + names.join(u'\n'));
    }
    if (!presetFiles.isEmpty()) {
        // A preset is never installed from a watched (perhaps shared) folder.
        if (request.done)
            result.problems << QStringLiteral("Preset files from a watch folder are not installed.");
        else
            InstallPresetFiles(presetFiles);
    }
    if (!withoutFFmpeg.isEmpty()) {
        Tell(request, result, QStringLiteral("No FFmpeg executable is chosen."),
                    QStringLiteral("The files are added with the description that MediaInfo gives. Choose an "
                                   "FFmpeg executable in the FFmpeg manager to read the streams of new files."));
        int described = 0;
        if (request.done) {
            // A watch folder learns which of its files made an item.
            for (const QString &file : withoutFFmpeg) {
                QString error;
                if (ReadMediaInfoIntoItem(file, &error)) {
                    ++described;
                    result.filesAdded << file;
                } else {
                    result.problems << error;
                }
            }
        } else {
            described = ReadMediaInfoIntoItems(withoutFFmpeg);
        }
        added += described;
        if (described > 0 && !BatchItems.isEmpty() && !request.done) {
            // The last new item is selected and shown, on the settings
            // pane's page for items without ffmpeg.
            CurrentBatchIndex = int(BatchItems.size()) - 1;
            Notifier().NotifyCurrentItemChanged();
            Notifier().NotifyBatchListWanted();
            Notifier().NotifySettingsPageWanted(3);
        }
        return;
    }
    if (BatchItems.isEmpty())
        return;

    if (request.done) {
        // A watch folder's last item takes its container's options; the
        // current item stays the user's, and its container's lists come back.
        const std::shared_ptr<batchObject> made = result.items.empty() ? nullptr : result.items.back().lock();
        const QScopedValueRollback<bool> loading(LoadingControls, true);
        if (const int row = BatchIndexOf(made.get()); row >= 0) {
            const std::shared_ptr<batchObject> user = CurrentBatchItem();
            CurrentBatchIndex = row;
            ApplyItemContainer();
            CurrentBatchIndex = BatchIndexOf(user.get());
            if (user)
                ApplyContainerOptions(user->EncodeContainer, true, StoredValues::Keep);
        }
        RefreshBatchList();
    } else {
        CurrentBatchIndex = int(BatchItems.size()) - 1;
        {
            const QScopedValueRollback<bool> loading(LoadingControls, true);
            ApplyItemContainer();
            RefreshBatchList();
        }
        Notifier().NotifyCurrentItemChanged();
    }
    Notifier().NotifySettingsChanged();
    Notifier().NotifyBatchListWanted();

    if (Prefs().PrefStartEncodingAfterAddingFiles) {
        for (int i = 0; i < BatchItems.size(); ++i) {
            const std::shared_ptr<batchObject> item = BatchItemAt(i);
            if (!item || item->IsConverted.load() || item->IsConverting.load()
                || item->Status() != BatchItemStatus::Idle)
                continue;
            // A watch folder starts only what it brought, never the user's other items.
            const bool own = std::any_of(result.items.cbegin(), result.items.cend(),
                                         [&](const std::weak_ptr<batchObject> &made) { return made.lock() == item; });
            if (!request.done || own)
                Notifier().NotifyConversionWanted(i);
        }
    }
}

void Run(const ImportRequest &request)
{
    // The rows it changes (the items it starts, say) repaint once, at its end.
    const RowChangeGroup rows;
    // The template is taken from the row selected as the import begins; with
    // none selected the new items keep what the current preset gives them.
    if (const std::shared_ptr<batchObject> current = CurrentBatchItem())
        CopyBatchItem(*current);
    else
        ImportSettingsTemplate.reset();
    if (!FFmpegExecutable.isEmpty())
        EnsureFFmpegCapabilities(); // runs only for a new or changed executable

    QStringList presetFiles;
    QStringList withoutFFmpeg;
    QStringList notRegular;
    QStringList media;
    QList<int> mediaIndexes;
    RunResult result;
    const int count = int(request.files.size());
    for (int i = 0; i < count; ++i) {
        const QString &file = request.files.at(i);
        if (IsRefusedImportFile(file))
            continue;
        // A pipe or device would hold ffmpeg, MediaInfo or the preset reader until the time-out.
        if (IsNotRegularFile(file)) {
            notRegular << file;
            continue;
        }
        if (IsPresetFile(file)) {
            presetFiles << file;
            continue;
        }
        if (FFmpegExecutable.isEmpty()) {
            withoutFFmpeg << file;
            continue;
        }
        media << file;
        mediaIndexes << i;
    }
    // The files' runs go on side by side while the items are made from them
    // one after another, in the order of the files.
    FileRunQueue runs(media);
    for (qsizetype m = 0; m < media.size(); ++m) {
        FileRuns &done = runs.At(m);
        ImportMedia(media.at(m), done, request, mediaIndexes.at(m), count, result);
        done = FileRuns(); // its reports are read
    }
    if (request.done && media.isEmpty() && presetFiles.isEmpty() && notRegular.isEmpty() && withoutFFmpeg.isEmpty())
        result.problems << QStringLiteral("The import does not take this kind of file.");
    Complete(request, presetFiles, withoutFFmpeg, notRegular, result);
    g_stats.itemsAdded = result.added;
    ++g_stats.runs;
    if (request.done)
        request.done({result.added, result.problems, result.filesAdded});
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

void ImportFiles(const QStringList &files, bool fromWatchFolder, const QStringList &unreadableNames)
{
    ImportFromWatchFolder = false;
    Enqueue({files, fromWatchFolder, CurrentImportPreset(), unreadableNames, {}});
}

void ImportFiles()
{
    ImportFiles(FilesToImport, ImportFromWatchFolder);
}

void ImportWatchFolderFiles(const QStringList &files, const ImportPreset &preset,
                            std::function<void(const WatchFolderImportEnd &)> done)
{
    ImportFromWatchFolder = false;
    if (!done)
        done = [](const WatchFolderImportEnd &) {};
    Enqueue({files, true, preset, {}, std::move(done)});
}

void ImportWatchFolderFile(const QString &file, const ImportPreset &preset,
                           std::function<void(const WatchFolderImportEnd &)> done)
{
    ImportWatchFolderFiles({file}, preset, std::move(done));
}

void HandOverWatchFolderFile(const QString &file, const QString &container, const QString &preset,
                             const QString &presetName, int loadMethode)
{
    ImportWatchFolderFile(file, ImportPreset {container, preset, presetName, loadMethode});
}

void ScheduleImport(const QStringList &files, int delayMs, const QStringList &unreadableNames)
{
    if (!QCoreApplication::instance()) {
        ImportFiles(files, false, unreadableNames);
        return;
    }
    ++g_scheduled;
    QTimer::singleShot(delayMs, QCoreApplication::instance(), [files, unreadableNames] {
        --g_scheduled;
        ImportFiles(files, false, unreadableNames);
    });
}

void SetImportProbesAtOnce(int width)
{
    g_width = qMax(0, width);
}

bool ImportBusy()
{
    return g_running || !g_queue.empty() || g_scheduled > 0;
}

ImportRunStats LastImportStats()
{
    return g_stats;
}

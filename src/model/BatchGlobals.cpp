#include "model/BatchGlobals.h"

#include "model/WatchFolderState.h"

#include "model/batchObject.h"

#include <QHash>

QList<std::shared_ptr<batchObject>> BatchItems;
int CurrentBatchIndex = -1;
int CurrentFilterIndex = 0;
int CurrentAudioIndex = 0;
int CurrentSubtitleIndex = 0;
bool LoadingControls = false;
QStringList FilesToImport;

std::atomic<int> RunningJobCount{0};
QString OutputFolder;
QString ExternalAudioFolder;
QString PreviewPlayerExecutable;
QString FFmpegExecutable;

std::atomic<bool> FFmpegHasVidStab{false};
std::atomic<bool> FFmpegHasXvid{false};
std::atomic<bool> FFmpegHasVorbis{false};
std::atomic<bool> FFmpegHasDrawText{false};
std::atomic<bool> FFmpegSupportsMapChannel{false};

int BatchRowHeight = 180;
QStringList UserPresetNames;
QStringList SearchDataBase;

int AdvancedWindowTop = 50;
int AdvancedWindowLeft = 0;
int FiltersWindowTop = 50;
int FiltersWindowLeft = 0;

int PassThruCheckOverride = 0;

void ResetBatchGlobals()
{
    BatchItems.clear();
    WatchFolder() = WatchFolderState();
    CurrentBatchIndex = -1;
    CurrentFilterIndex = 0;
    CurrentAudioIndex = 0;
    CurrentSubtitleIndex = 0;
    LoadingControls = false;
    FilesToImport.clear();
    RunningJobCount = 0;
    OutputFolder.clear();
    ExternalAudioFolder.clear();
    PreviewPlayerExecutable.clear();
    FFmpegExecutable.clear();
    FFmpegHasVidStab = false;
    FFmpegHasXvid = false;
    FFmpegHasVorbis = false;
    FFmpegHasDrawText = false;
    FFmpegSupportsMapChannel = false;
    BatchRowHeight = 180;
    UserPresetNames.clear();
    SearchDataBase.clear();
    AdvancedWindowTop = 50;
    AdvancedWindowLeft = 0;
    FiltersWindowTop = 50;
    FiltersWindowLeft = 0;
    PassThruCheckOverride = 0;
}

std::shared_ptr<batchObject> BatchItemAt(int index)
{
    if (index < 0 || index >= BatchItems.size())
        return nullptr;
    return BatchItems.at(index);
}

std::shared_ptr<batchObject> CurrentBatchItem()
{
    return BatchItemAt(CurrentBatchIndex);
}

namespace {

// Where each item stood when the batch was last read; an answer from it is
// checked against BatchItems before it is given.
QHash<const batchObject *, int> &KnownIndexes()
{
    static QHash<const batchObject *, int> indexes;
    return indexes;
}

} // namespace

int BatchIndexOf(const batchObject *item)
{
    if (!item)
        return -1;
    QHash<const batchObject *, int> &known = KnownIndexes();
    if (const auto at = known.constFind(item); at != known.cend() && *at < BatchItems.size()
                                               && BatchItems.at(*at).get() == item)
        return *at;
    // Not where it stood: the batch has changed, or the item is not in it
    // (which the walk alone tells; only a change is worth a new index).
    int index = -1;
    for (int i = 0; i < BatchItems.size() && index < 0; ++i)
        if (BatchItems.at(i).get() == item)
            index = i;
    if (index < 0)
        return -1;
    known.clear();
    known.reserve(BatchItems.size());
    // From the last to the first: an item listed twice answers its first index.
    for (int i = int(BatchItems.size()) - 1; i >= 0; --i)
        if (const batchObject *other = BatchItems.at(i).get())
            known.insert(other, i);
    return index;
}

bool InBatch(const std::shared_ptr<batchObject> &item)
{
    return BatchIndexOf(item.get()) >= 0;
}

#include "model/BatchGlobals.h"

#include "model/WatchFolderState.h"

#include "model/batchObject.h"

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

#pragma once
// The crop window's tests: a letterboxed clip (1920x1080, the picture
// 1920x800 between black bands of 140 above and below, 4 s at 25 fps) and
// the trimming tests' 320x240 clip, imported as a user imports them, each
// with a "Cropping" record added as the crop button adds it.

#include "tools/trim/TrimWindowTestSupport.h"

#include "import/SettingsActions.h"
#include "model/FilterObject.h"


inline QString LetterboxedClip()
{
    return CachedClip(QStringLiteral("letterboxed clip.mp4"),
                      QStringLiteral("testsrc2=s=1920x800:r=25:d=4,pad=1920:1080:0:140:black,format=yuv420p"));
}

// Imports the files (in this order) into an empty batch with an MP4 output
// into outputFolder, gives each a "Cropping" record and makes the first
// current. Empty when the import failed.
inline QList<std::shared_ptr<batchObject>> ImportedWithCrop(const QStringList &files, const QString &outputFolder)
{
    ResetProcessState();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    ImportFiles(files);
    (void)QTest::qWaitFor([] { return !ImportBusy(); }, 60000);
    if (BatchItems.size() != files.size())
        return {};
    OutputFolder = outputFolder;
    Prefs().PrefOutputFolder = outputFolder;
    for (int i = 0; i < BatchItems.size(); ++i) {
        UseMp4Output(*BatchItems.at(i), outputFolder);
        CurrentBatchIndex = i;
        if (AddVideoFilterAction(VideoFilterButton::Cropping).status != SettingsActionStatus::Added)
            return {};
    }
    CurrentBatchIndex = 0;
    CurrentFilterIndex = 0;
    return BatchItems;
}

inline std::shared_ptr<FilterObject> CropRecordOf(const batchObject &item)
{
    for (const auto &filter : item.EncodeFilterObjects)
        if (filter && filter->filterType == QStringLiteral("Cropping"))
            return filter;
    return nullptr;
}

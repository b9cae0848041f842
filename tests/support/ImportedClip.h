#pragma once
// The fixtures' 2 s 320x240 clip, imported as the user imports it.

#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "support/state/ProcessState.h"

#include <QFile>

#include <memory>

// The clip copied to a fresh output folder as "Holiday clip.mp4" and
// imported, alone in the batch and current; null when the import failed.
inline std::shared_ptr<batchObject> ImportedFixtureClip()
{
    ResetProcessState();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    OutputFolder = MediaFixtures::instance().newOutputFolder();
    const QString source = OutputFolder + QStringLiteral("/Holiday clip.mp4");
    if (!QFile::copy(MediaFixtures::instance().mp4(), source))
        return nullptr;
    ImportFiles({source});
    if (BatchItems.size() != 1)
        return nullptr;
    CurrentBatchIndex = 0;
    return BatchItems.first();
}

#pragma once
// The set-up of the tests of the tools over the whole batch (merge, DVD):
// a fresh process state with the real ffmpeg, an output folder and the
// stream windows as the container target; and the end, which stops a job
// the test left running, hides the tool and forgets its snapshot.

#include "engine/ToolSession.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "support/MediaFixtures.h"
#include "support/state/ProcessState.h"
#include "ui/editors/StreamWindowsTarget.h"
#include "ui/main/registry/EditorAccessors.h"

#include <QTest>
#include <QWidget>

inline void BeginBatchToolTest()
{
    ResetProcessState();
    FFmpegExecutable = MediaFixtures::ffmpeg();
    OutputFolder = MediaFixtures::instance().newOutputFolder();
    InstallStreamWindows();
}

inline void EndBatchToolTest(ToolDialog tool, QWidget *window)
{
    for (const auto &item : std::as_const(BatchItems))
        if (item && item->Engine) {
            item->RequestStop();
            (void)QTest::qWaitFor([&] { return !item->Engine; }, 60000);
        }
    if (window)
        window->hide();
    EndToolSession(tool);
    ResetEditorWindows();
    ResetProcessState();
}

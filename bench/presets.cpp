// Presets in the running program (offscreen, a temporary home): the
// program is started as a user starts it, one generated one-second clip is
// imported, and once the start-up's background work has ended (the
// capability check, the reading of the preset files) it measures
//  1. the first opening of the preset menu (built and popped up) and the
//     median of later openings (target for the first: <= 16 ms);
//  2. applying a built-in preset to the one item, with the repaint that
//     follows, against repainting the batch list and the settings list
//     alone, in alternating rounds (target: median ratio <= 2);
//  3. applying a built-in preset to N items one after another;
//  4. the resident memory that keeping every preset file parsed costs.
//
//   QT_QPA_PLATFORM=offscreen bench_presets [rounds] [items]
#include "BenchSupport.h"
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "platform/ShellRunner.h"
#include "platform/Tools.h"
#include "probe/FFmpegCapabilities.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetFileCache.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/MainWindow.h"
#include "ui/main/presetmenu/PresetMenu.h"
#include "ui/main/presetmenu/PresetMenuApply.h"
#include "ui/main/Quorvane.h"
#include "ui/main/settingslist/SettingsListbox.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// One opening of the preset menu: built, popped up and painted, dismissed.
// *building: the part before the pop-up.
// The menu popped up and painted, then dismissed, the time of its building
// noted.
class TimedPopUp final : public PresetMenuHandler
{
public:
    TimedPopUp(const QElapsedTimer &timer, double &built)
        : m_timer(timer)
        , m_built(built)
        , m_previous(SetPresetMenuHandler(this))
    {
    }
    ~TimedPopUp() override { SetPresetMenuHandler(m_previous); }
    QAction *PopUp(QMenu &menu, QPoint where) override
    {
        m_built = m_timer.nsecsElapsed() / 1e6;
        menu.popup(where);
        menu.repaint();
        menu.hide();
        return nullptr;
    }

private:
    const QElapsedTimer &m_timer;
    double &m_built;
    PresetMenuHandler *m_previous;
};

double OpenMenuMs(QPoint at, double *building = nullptr)
{
    QElapsedTimer t;
    double built = 0;
    const TimedPopUp popUp(t, built);
    t.start();
    PopUpPresetMenu(at);
    if (building)
        *building = built;
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    UseTemporaryHomeOffscreen(home.path());
    QApplication app(argc, argv);
    NameApplicationAsTheProgram();
    const int rounds = argc > 1 ? qMax(1, atoi(argv[1])) : 20;
    const int items = argc > 2 ? qMax(1, atoi(argv[2])) : 100;
    const QString ffmpeg = FindFFmpeg();
    if (ffmpeg.isEmpty()) {
        std::fprintf(stderr, "ffmpeg is not installed\n");
        return 1;
    }
    const QString clip = home.filePath(QStringLiteral("clip.mp4"));
    if (!MakeBenchClip(ffmpeg, clip, QStringLiteral("320x240"))) {
        std::fprintf(stderr, "could not make the clip\n");
        return 1;
    }

    Quorvane::CheckForUpdatesAtStart = false;
    Quorvane quorvane(false);
    if (!quorvane.Event_Open())
        return 1;
    MainWindow *window = ExistingMainWindow();
    // The stream wizard after an import or a container preset waits for the
    // user: nobody is at this screen.
    Prefs().PrefShowPassthruWizard = false;
    ProcessEventsFor(300);
    WaitForFFmpegCapabilityCheck(30000);
    WaitForPresetPreload(30000);
    ImportFiles({clip});
    while (ImportBusy())
        ProcessEventsFor(20);
    ProcessEventsFor(300);
    if (BatchItems.size() != 1) {
        std::fprintf(stderr, "the clip was not imported\n");
        return 1;
    }
    CurrentBatchIndex = 0;
    const QPoint at = window->mapToGlobal(QPoint(200, 200));

    // 1. The preset menu.
    double firstBuilding = 0;
    const double first = OpenMenuMs(at, &firstBuilding);
    std::vector<double> later;
    for (int i = 0; i < rounds; ++i)
        later.push_back(OpenMenuMs(at));
    std::printf("preset menu: first opening %.2f ms (target <= 16 ms; %.2f ms of it building the menu), later "
                "openings median %.2f ms\n",
                first, firstBuilding, MedianOf(later));

    // 2. One built-in preset on the one item against the repaint of the two
    // lists: presets of two containers in turn, and the same preset again.
    const PresetMenuChoice choices[] = {{QStringLiteral("MP4 Container [.mp4]"), {}},
                                        {QStringLiteral("MATROSKA Container [.mkv]"), {}}};
    const auto repaint = [&] {
        window->BatchListBox->viewport()->update();
        window->SettingsListbox->viewport()->update();
        QElapsedTimer t;
        t.start();
        FlushEvents();
        return t.nsecsElapsed() / 1e6;
    };
    for (const int kinds : {2, 1}) {
        int turn = 0;
        std::vector<double> repaintsAfterApply;
        const auto apply = [&] {
            FlushEvents();
            QElapsedTimer t;
            t.start();
            const auto refused = ApplyPresetChoice(choices[turn++ % kinds]);
            const double before = t.nsecsElapsed() / 1e6;
            FlushEvents();
            const double ms = t.nsecsElapsed() / 1e6;
            repaintsAfterApply.push_back(ms - before);
            if (refused)
                std::fprintf(stderr, "refused: %s\n", qPrintable(refused->text + u' ' + refused->explanation));
            return ms;
        };
        apply();
        repaint();
        repaintsAfterApply.clear();
        std::vector<double> applies, repaints, ratios;
        for (int i = 0; i < rounds; ++i) {
            double a = 0, r = 0;
            if (i % 2 == 0) {
                r = repaint();
                a = apply();
            } else {
                a = apply();
                r = repaint();
            }
            applies.push_back(a);
            repaints.push_back(r);
            ratios.push_back(a / r);
        }
        std::vector<double> sortedRatios = ratios;
        std::sort(sortedRatios.begin(), sortedRatios.end());
        std::printf("apply a built-in preset to one item (%s): median %.3f ms (%.3f ms of it the repaint that "
                    "follows); repainting the two lists: median %.3f ms;\n"
                    "  ratio median %.2f (%.2f-%.2f) over %d rounds (target <= 2)\n",
                    kinds == 2 ? "MP4 and MKV in turn" : "the same preset again", MedianOf(applies),
                    MedianOf(repaintsAfterApply), MedianOf(repaints), MedianOf(ratios), sortedRatios.front(),
                    sortedRatios.back(), rounds);
    }

    // 3. The same preset to N items, one after another.
    const std::shared_ptr<batchObject> model = BatchItems.first();
    QStringList clips;
    for (int i = 1; i < items; ++i)
        clips << clip;
    ImportFiles(clips);
    while (ImportBusy())
        ProcessEventsFor(20);
    FlushEvents();
    QElapsedTimer all;
    all.start();
    for (int i = 0; i < BatchItems.size(); ++i) {
        CurrentBatchIndex = i;
        ApplyPresetChoice(choices[0]);
    }
    FlushEvents();
    const double allMs = all.nsecsElapsed() / 1e6;
    std::printf("apply a built-in preset to %d items one after another: %.1f ms (%.2f ms each)\n",
                int(BatchItems.size()), allMs, allMs / qMax<qsizetype>(1, BatchItems.size()));
    BatchItems.clear();

    // 4. What keeping every preset file parsed costs.
    BatchItems.clear();
    ForgetPresetFiles();
    malloc_trim(0);
    const long before = ResidentKB();
    PreloadPresetFiles();
    WaitForPresetPreload(60000);
    malloc_trim(0);
    std::printf("the preset files kept parsed: %ld KB resident\n", ResidentKB() - before);
    delete window;
    return 0;
}

// How a drag on the crop window's and the overlay editor's canvas follows
// the hand: for every mouse move of a drag, the time from the event to the
// canvas painted again (a synchronous repaint, the work of the screen's next
// frame), against a frame of 16 ms. A drag runs no ffmpeg: the windows'
// frame renderers are asked nothing while it lasts (their starts are
// counted). A real clip is imported and each window shows its real frame.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_canvas_drag [moves] [size]
#include "import/ImportFiles.h"
#include "import/SettingsActions.h"
#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/batchObject.h"
#include "platform/Tools.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"
#include "tools/crop/WindowCropping.h"
#include "tools/overlay/WindowOverlay.h"
#include "tools/trim/BarCanvas.h"

#include "BenchSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Slightly under one refresh at 60 Hz (16.7 ms). Report holds the 95th percentile of the move
// times to it, so a few slower moves do not fail the bench.
constexpr double kFrameMs = 16.0;

// Delivers the event at once: sendEvent returns only after the widget has handled it, so DragTimes
// can time the handling. buttons is the state after the event, hence LeftButton for a press or
// move and NoButton for the release.
void Send(QWidget *w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(at), w->mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

// A press at from, then moves along a circle around it (radius px), each
// followed by the repaint it asks for; the milliseconds of each move.
// *changed counts the moves after which rectangle() had changed.
std::vector<double> DragTimes(QWidget *canvas, QPoint from, int moves, int radius,
                              const std::function<CanvasRect()> &rectangle, int *changed)
{
    std::vector<double> times;
    Send(canvas, QEvent::MouseButtonPress, from, Qt::LeftButton);
    CanvasRect last = rectangle();
    for (int i = 1; i <= moves; ++i) {
        // Sixty moves make one turn, so the default 240 make four. Subtracting the radius makes
        // the circle pass through from, so the drag starts without a jump: with radius 40, move 1
        // is at (0, 4) from the press, move 15 at (-40, 40), and move 60 is back at the press.
        const double angle = 2 * M_PI * i / 60.0;
        const QPoint at = from + QPoint(int(std::lround(radius * std::cos(angle))) - radius,
                                        int(std::lround(radius * std::sin(angle))));
        QElapsedTimer t;
        t.start();
        Send(canvas, QEvent::MouseMove, at, Qt::LeftButton);
        // repaint() paints before it returns, whereas update() would only schedule it and leave
        // the painting out of the measured time.
        canvas->repaint();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
        const CanvasRect now = rectangle();
        // Compared with the previous move, not with the start of the drag. The counter is only
        // ever raised, so a caller can add up several drags in it.
        if (!(now == last))
            ++*changed;
        last = now;
    }
    Send(canvas, QEvent::MouseButtonRelease, from, Qt::NoButton);
    // Lets work queued by the release run before the caller reads the rectangle for its next drag.
    QCoreApplication::processEvents();
    return times;
}

// The index is cut down to a whole number and kept inside the list: 10 values at 0.95 give index
// 9, the highest; a share of 1 would give 10 and is held at 9.
double Percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

// All three conditions must hold: the 95th percentile within a frame, no renderer start, and more
// than half of the moves changing the rectangle. For 480 moves that means at least 241. With no
// times the percentile is 0, but the last condition still fails.
bool Report(const char *name, const std::vector<double> &times, int changed, int runsDuring)
{
    const Spread s = SpreadOf(times);
    const double p95 = Percentile(times, 0.95);
    // A drag that moved nothing measured nothing.
    const bool met = p95 <= kFrameMs && runsDuring == 0 && changed > int(times.size()) / 2;
    std::printf("%s, %zu moves (%d of them moved the rectangle)\n", name, times.size(), changed);
    std::printf("  move to repainted median %.2f ms, 95th %.2f ms, highest %.2f ms (target <= %.0f ms: %s)\n", s.median,
                p95, s.highest, kFrameMs, met ? "met" : "not met");
    std::printf("  ffmpeg runs during the drags: %d (target 0)\n", runsDuring);
    return met;
}

bool CropDrags(const std::shared_ptr<batchObject> &item, int moves)
{
    // The action is given no item, so the current index is set before it is called.
    CurrentBatchIndex = 0;
    if (AddVideoFilterAction(VideoFilterButton::Cropping).status != SettingsActionStatus::Added) {
        std::printf("crop: the crop record could not be added\n");
        return false;
    }
    // The added record is taken to be the last in the list.
    const int index = int(item->EncodeFilterObjects.size()) - 1;
    const auto record = item->EncodeFilterObjects.at(index);
    record->CropMode = 4; // manual: the rectangle can be grabbed
    record->CropTop = record->CropBottom = record->CropLeft = record->CropRight = 200;
    CurrentFilterIndex = index;

    WindowCropping window;
    window.Load(item, index);
    window.getMovieImage();
    window.show();
    window.updateDisplay(true);
    if (!WaitUntil([&] { return !window.MovieImage().isNull(); }, 30000)) {
        std::printf("crop: no frame was shown\n");
        return false;
    }
    // Lets work left over from opening the window settle, so that its renderer starts fall before
    // the count taken below.
    ProcessEventsFor(300);
    const CanvasRect r = window.Canvas().Rectangle();
    QWidget *canvas = window.CanvasDisplay;
    const int before = window.Frames().Starts();
    const auto rectangle = [&] { return window.Canvas().Rectangle(); };
    int changed = 0;
    std::vector<double> times =
        DragTimes(canvas, QPoint(r.left + r.width / 2, r.top + r.height / 2), moves, 40, rectangle, &changed);
    // The first drag may have left the rectangle elsewhere, so its corner is read again. The press
    // lands 3 px inside it, to take hold of the handle.
    const CanvasRect moved = rectangle();
    const std::vector<double> corner =
        DragTimes(canvas, QPoint(moved.left + 3, moved.top + 3), moves, 20, rectangle, &changed);
    times.insert(times.end(), corner.begin(), corner.end());
    // Starts that come shortly after the last move are still counted against the drags.
    ProcessEventsFor(300);
    const int runs = window.Frames().Starts() - before;
    window.hide();
    return Report("crop window: the rectangle and its top-left handle dragged", times, changed, runs);
}

bool OverlayDrags(const std::shared_ptr<batchObject> &item, const QString &folder, int moves)
{
    const QString picture = folder + QStringLiteral("/overlay.png");
    QImage red(QSize(320, 160), QImage::Format_RGB32);
    red.fill(Qt::red);
    if (!red.save(picture))
        return false;
    auto record = CreateFilter(QStringLiteral("Overlay"));
    if (!record)
        return false;
    record->WatermarkFile = picture;
    record->WatermarkFileDisplay = QStringLiteral("overlay.png");
    item->EncodeFilterObjects.append(record);
    const int index = int(item->EncodeFilterObjects.size()) - 1;
    CurrentFilterIndex = index;

    WindowOverlay window;
    bool shown = false, loaded = false;
    // Connected before Load and Initialise, so that a signal sent during either call is not
    // missed.
    QObject::connect(&window, &WindowOverlay::BackgroundShown, [&](bool ok) { shown = ok; });
    QObject::connect(&window, &WindowOverlay::OverlayLoaded, [&](bool ok) { loaded = ok; });
    window.Load(item, index);
    window.show();
    window.Initialise();
    // The rectangle is optional and is dereferenced right after this wait, so it must exist as
    // well as both pictures.
    if (!WaitUntil([&] { return shown && loaded && window.DrawRectangle(); }, 30000)) {
        std::printf("overlay: no frame or overlay was shown\n");
        return false;
    }
    ProcessEventsFor(300);
    const CanvasRect r = *window.DrawRectangle();
    QWidget *canvas = window.CanvasDisplay;
    const int before = window.Backgrounds().Starts();
    // Should the rectangle vanish during a drag, a default one is compared instead of
    // dereferencing an empty optional.
    const auto rectangle = [&] { return window.DrawRectangle().value_or(CanvasRect{}); };
    int changed = 0;
    std::vector<double> times =
        DragTimes(canvas, QPoint(r.left + r.width / 2, r.top + r.height / 2), moves, 40, rectangle, &changed);
    const CanvasRect moved = rectangle();
    const std::vector<double> corner =
        DragTimes(canvas, QPoint(moved.right() - 3, moved.bottom() - 3), moves, 20, rectangle, &changed);
    times.insert(times.end(), corner.begin(), corner.end());
    ProcessEventsFor(300);
    const int runs = window.Backgrounds().Starts() - before;
    window.hide();
    return Report("overlay editor: the overlay and its bottom-right handle dragged", times, changed, runs);
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    // Set before the application object exists. The platform is left to the caller, unlike with
    // the offscreen variant.
    UseTemporaryHome(home.path());
    QApplication app(argc, argv);
    const int moves = argc > 1 ? qMax(1, atoi(argv[1])) : 240;
    const QString size = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("1920x1080");
    if (!UseInstalledTools())
        return 1;
    SilentDialogs dialogs;
    SetDialogHandler(&dialogs);
    const QString out = home.filePath(QStringLiteral("out"));
    QDir().mkpath(out);
    OutputFolder = out;
    Prefs().PrefOutputFolder = out;
    ResetCurrentPresetToDefault();

    const QString clip = home.filePath(QStringLiteral("clip.mp4"));
    if (!MakeBenchClip(FFmpegExecutable, clip, size, 4)) {
        std::fprintf(stderr, "the clip could not be made\n");
        return 1;
    }
    ImportFiles({clip});
    // WaitUntil keeps the event loop running while the import works. An import that ends without
    // exactly one item also stops here, as both drags need that item.
    if (!WaitUntil([] { return !ImportBusy(); }, 60000) || BatchItems.size() != 1) {
        std::fprintf(stderr, "the clip could not be imported\n");
        return 1;
    }
    const auto item = BatchItems.at(0);
    item->destinationPath = out;
    CurrentBatchIndex = 0;
    std::printf("%s clip, each move followed by its repaint\n", qPrintable(size));
    const bool crop = CropDrags(item, moves);
    // Run even when the crop drags failed, so both reports are printed. The overlay record then
    // follows any crop record on the same item.
    const bool overlay = OverlayDrags(item, home.path(), moves);
    // 2 means a target was missed or a window could not be measured; 1 is kept for a failed
    // set-up.
    return crop && overlay ? 0 : 2;
}

// Start to main window mapped, on a real X server: the program against the
// Qt hello world built beside this bench (bench_hello_window), started in
// turn (the first of each pair alternating) with the same environment and a
// temporary home. The time runs from the start of the process to the X
// server's map notification of its first top-level window that is not a
// splash window; the process is then asked to quit (SIGTERM, our own child
// only). Prints the median, lowest and highest of each side and of the
// pairs' ratios.
//
// Three cases: the capability result of the ffmpeg in use stored by an
// earlier start (every start after the first; target: median ratio <= 1.5),
// no stored result (a changed ffmpeg: the check then runs after the window;
// target <= 1.5), and the first start with an empty home, no preferences,
// no kept pictures and no caches, for both programs (target <= 2).
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_startup [pairs]
#include "probe/FFmpegCapabilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <xcb/xcb.h>

#include <poll.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

class Display
{
public:
    Display()
    {
        int screenNumber = 0;
        m_connection = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(m_connection))
            return;
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(m_connection));
        for (int i = 0; i < screenNumber; ++i)
            xcb_screen_next(&it);
        m_root = it.data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_connection, m_root, XCB_CW_EVENT_MASK, &mask);
        m_pid = Atom("_NET_WM_PID");
        m_type = Atom("_NET_WM_WINDOW_TYPE");
        m_splash = Atom("_NET_WM_WINDOW_TYPE_SPLASH");
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~Display() { xcb_disconnect(m_connection); }

    bool ok() const { return m_ok; }

    // Waits for the map of a top-level window of the process that is not a
    // splash window; false after timeoutMs.
    bool WaitForMap(qint64 pid, int timeoutMs)
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const bool map = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
                const xcb_window_t window = map ? reinterpret_cast<xcb_map_notify_event_t *>(event)->window : 0;
                std::free(event);
                if (map && Cardinal(window, m_pid) == uint32_t(pid) && !IsSplash(window))
                    return true;
            }
            pollfd fd{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            poll(&fd, 1, 5);
        }
        return false;
    }

private:
    xcb_atom_t Atom(const char *name)
    {
        xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
            m_connection, xcb_intern_atom(m_connection, 0, uint16_t(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : 0;
        std::free(reply);
        return atom;
    }

    uint32_t Cardinal(xcb_window_t window, xcb_atom_t property)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, XCB_ATOM_CARDINAL, 0, 1), nullptr);
        uint32_t value = 0;
        if (reply && xcb_get_property_value_length(reply) >= 4)
            std::memcpy(&value, xcb_get_property_value(reply), 4);
        std::free(reply);
        return value;
    }

    bool IsSplash(xcb_window_t window)
    {
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, m_type, XCB_ATOM_ATOM, 0, 16), nullptr);
        bool splash = false;
        if (reply) {
            const auto *atoms = static_cast<const xcb_atom_t *>(xcb_get_property_value(reply));
            const int n = xcb_get_property_value_length(reply) / int(sizeof(xcb_atom_t));
            splash = std::find(atoms, atoms + n, m_splash) != atoms + n;
        }
        std::free(reply);
        return splash;
    }

    xcb_connection_t *m_connection = nullptr;
    xcb_window_t m_root = 0;
    xcb_atom_t m_pid = 0, m_type = 0, m_splash = 0;
    bool m_ok = false;
};

// Milliseconds from the start of the program to its window's map; -1 when
// it did not map one within 20 s. The program is asked to quit once the
// window is mapped and linger() (when given) holds, or after 20 s.
double TimeToMap(Display &display, const QString &program, const QProcessEnvironment &environment,
                 const std::function<bool()> &linger = {})
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    if (!process.waitForStarted(5000))
        return -1;
    const bool mapped = display.WaitForMap(process.processId(), 20000);
    const double ms = clock.nsecsElapsed() / 1e6;
    QElapsedTimer lingering;
    lingering.start();
    while (mapped && linger && !linger() && lingering.elapsed() < 20000)
        process.waitForFinished(20);
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return mapped ? ms : -1;
}

struct Spread {
    double median = 0, lowest = 0, highest = 0;
};

Spread SpreadOf(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.empty())
        return {};
    const size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    Display display;
    if (!display.ok()) {
        std::fprintf(stderr, "no X display: run it under xvfb-run\n");
        return 1;
    }
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    QDir().mkpath(home.filePath(QStringLiteral("Desktop")));
    // This process finds the stored result where the program keeps it.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", home.filePath(QStringLiteral(".local/share")).toLocal8Bit());
    const QString stored = FFmpegCapabilityStoreFile();

    const QString program = QStringLiteral(QV_PROGRAM);
    const QString hello = QStringLiteral(QV_HELLO);
    // The first start writes the preferences and the stored result.
    if (TimeToMap(display, program, environment, [&] { return QFile::exists(stored); }) < 0
        || TimeToMap(display, hello, environment) < 0) {
        std::fprintf(stderr, "a program did not map its window\n");
        return 1;
    }
    std::printf("stored capability result: %s\n", QFile::exists(stored) ? "written by the first start" : "MISSING");

    // An empty home for every start of the last case.
    QTemporaryDir freshParent;
    const QString fresh = freshParent.filePath(QStringLiteral("home"));
    QProcessEnvironment freshEnvironment = environment;
    freshEnvironment.insert(QStringLiteral("HOME"), fresh);
    freshEnvironment.insert(QStringLiteral("XDG_DATA_HOME"), fresh + QStringLiteral("/.local/share"));
    freshEnvironment.insert(QStringLiteral("XDG_CONFIG_HOME"), fresh + QStringLiteral("/.config"));
    freshEnvironment.insert(QStringLiteral("XDG_CACHE_HOME"), fresh + QStringLiteral("/.cache"));
    const auto emptyHome = [&] {
        QDir(fresh).removeRecursively();
        QDir().mkpath(fresh + QStringLiteral("/Desktop"));
    };

    struct Case {
        const char *name;
        std::function<void()> before;
        const QProcessEnvironment *environment;
        double target;
    };
    const Case cases[] = {
        {"stored capability result", [] {}, &environment, 1.5},
        {"no stored capability result", [&] { QFile::remove(stored); }, &environment, 1.5},
        {"first start, empty home", emptyHome, &freshEnvironment, 2.0},
    };
    for (const Case &c : cases) {
        std::vector<double> ours, theirs, ratios;
        bool failed = false;
        for (int i = 0; i < pairs; ++i) {
            double o = 0, t = 0;
            if (i % 2 == 0) {
                c.before();
                t = TimeToMap(display, hello, *c.environment);
                c.before();
                o = TimeToMap(display, program, *c.environment);
            } else {
                c.before();
                o = TimeToMap(display, program, *c.environment);
                c.before();
                t = TimeToMap(display, hello, *c.environment);
            }
            if (o < 0 || t < 0) {
                failed = true;
                continue;
            }
            ours.push_back(o);
            theirs.push_back(t);
            ratios.push_back(o / t);
        }
        const Spread o = SpreadOf(ours), t = SpreadOf(theirs), r = SpreadOf(ratios);
        std::printf("%s, %d pairs%s\n", c.name, pairs, failed ? " (SOME RUNS MAPPED NO WINDOW)" : "");
        std::printf("  program     median %7.1f ms (%.1f-%.1f)\n", o.median, o.lowest, o.highest);
        std::printf("  hello world median %7.1f ms (%.1f-%.1f)\n", t.median, t.lowest, t.highest);
        std::printf("  ratio       median %7.2f    (%.2f-%.2f) (target <= %.1f)\n", r.median, r.lowest, r.highest,
                    c.target);
        std::fflush(stdout);
    }
    return 0;
}

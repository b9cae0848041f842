// Start to main window mapped and to its first drawing, on a real X server:
// the program against the Qt hello world built beside this bench
// (bench_hello_window), started in turn (the first of each pair alternating)
// with the same environment and a temporary home. Each time runs from the
// start of the process to the X server's map notification of its first
// top-level window that is not a splash window, and on to the first drawing
// into that window (the DAMAGE extension's notification: what the user first
// sees); the process is then asked to quit (SIGTERM, our own child only).
// Prints the median, lowest and highest of each side and of the pairs'
// ratios, to the map and to the first drawing.
//
// Three cases: the capability result of the ffmpeg in use stored by an
// earlier start (every start after the first; target: median ratio <= 1.5),
// no stored result (a changed ffmpeg: the check then runs after the window;
// target <= 1.5), and the first start with an empty home, no preferences,
// no kept pictures and no caches, for both programs (target <= 2). The
// targets hold for both times.
//
//   xvfb-run -a -s "-screen 0 1920x1080x24" bench_startup [pairs]
#include "BenchSupport.h"
#include "probe/FFmpegCapabilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>

#include <poll.h>
#include <sys/uio.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <vector>

namespace {

// The DAMAGE extension's three requests this bench needs, sent as raw
// requests (the extension's own client library is not needed for them).
xcb_extension_t g_damageExtension = {"DAMAGE", 0};

struct DamageQueryVersion {
    uint8_t major = 0, minor = 0;
    uint16_t length = 0;
    uint32_t clientMajor = 1, clientMinor = 1;
};

struct DamageCreate {
    uint8_t major = 0, minor = 0;
    uint16_t length = 0;
    uint32_t damage = 0, drawable = 0;
    uint8_t level = 3; // a notification when the damage becomes non-empty
    uint8_t pad[3] = {0, 0, 0};
};

template <class Request>
unsigned int SendDamageRequest(xcb_connection_t *c, uint8_t opcode, Request &request, bool reply)
{
    iovec parts[4] = {};
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof(request);
    const xcb_protocol_request_t info = {1, &g_damageExtension, opcode, uint8_t(reply ? 0 : 1)};
    return xcb_send_request(c, 0, parts + 2, &info);
}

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
        const xcb_query_extension_reply_t *damage = xcb_get_extension_data(m_connection, &g_damageExtension);
        if (!damage || !damage->present)
            return;
        m_damageEvent = damage->first_event;
        DamageQueryVersion version;
        std::free(xcb_wait_for_reply(m_connection, SendDamageRequest(m_connection, 0, version, true), nullptr));
        xcb_flush(m_connection);
        m_ok = true;
    }
    ~Display() { xcb_disconnect(m_connection); }

    bool ok() const { return m_ok; }

    // Waits for the map of a top-level window of the process that is not a
    // splash window and for the first drawing into it, each counted by clock;
    // false (and -1 for what did not come) after timeoutMs.
    bool WaitForMapAndDrawing(qint64 pid, const QElapsedTimer &clock, int timeoutMs, double *mapMs, double *drawnMs)
    {
        *mapMs = *drawnMs = -1;
        xcb_window_t mapped = 0;
        std::map<xcb_window_t, double> firstDrawn; // per window of the display, ms by clock
        while (clock.elapsed() < timeoutMs) {
            while (xcb_generic_event_t *event = xcb_poll_for_event(m_connection)) {
                const double now = clock.nsecsElapsed() / 1e6;
                const uint8_t type = event->response_type & 0x7f;
                if (type == XCB_CREATE_NOTIFY) {
                    // Every new top-level window is watched for drawing from its start.
                    const auto *created = reinterpret_cast<xcb_create_notify_event_t *>(event);
                    if (created->parent == m_root) {
                        DamageCreate create;
                        create.damage = xcb_generate_id(m_connection);
                        create.drawable = created->window;
                        SendDamageRequest(m_connection, 1, create, false);
                        xcb_flush(m_connection);
                    }
                } else if (type == m_damageEvent) {
                    const uint32_t drawable = reinterpret_cast<const uint32_t *>(event)[1];
                    firstDrawn.emplace(drawable, now);
                } else if (type == XCB_MAP_NOTIFY && !mapped) {
                    const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
                    if (Cardinal(window, m_pid) == uint32_t(pid) && !IsSplash(window)) {
                        mapped = window;
                        *mapMs = now;
                    }
                }
                std::free(event);
            }
            if (mapped) {
                const auto drawn = firstDrawn.find(mapped);
                if (drawn != firstDrawn.end()) {
                    *drawnMs = drawn->second;
                    return true;
                }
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
    uint8_t m_damageEvent = 0;
    bool m_ok = false;
};

// Milliseconds from the start of the program to its window's map and to
// the first drawing into it; false when it did not draw one within 20 s.
// The program is asked to quit once the window is drawn and linger() (when
// given) holds, or after 20 s.
struct StartTimes {
    double map = -1, drawn = -1;
};

bool TimeStart(Display &display, const QString &program, const QProcessEnvironment &environment, StartTimes *times,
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
        return false;
    const bool drawn = display.WaitForMapAndDrawing(process.processId(), clock, 20000, &times->map, &times->drawn);
    QElapsedTimer lingering;
    lingering.start();
    while (drawn && linger && !linger() && lingering.elapsed() < 20000)
        process.waitForFinished(20);
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
    return drawn;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int pairs = argc > 1 ? qMax(1, atoi(argv[1])) : 10;
    Display display;
    if (!display.ok()) {
        std::fprintf(stderr, "no X display with the DAMAGE extension: run it under xvfb-run\n");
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
    StartTimes first;
    if (!TimeStart(display, program, environment, &first, [&] { return QFile::exists(stored); })
        || !TimeStart(display, hello, environment, &first)) {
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
        // Per figure (0 the map, 1 the first drawing): both sides and the ratios.
        std::vector<double> ours[2], theirs[2], ratios[2];
        bool failed = false;
        for (int i = 0; i < pairs; ++i) {
            StartTimes o, t;
            bool ok = true;
            for (const bool helloFirst : {i % 2 == 0, i % 2 != 0}) {
                c.before();
                ok = TimeStart(display, helloFirst ? hello : program, *c.environment, helloFirst ? &t : &o) && ok;
            }
            if (!ok) {
                failed = true;
                continue;
            }
            const double mine[2] = {o.map, o.drawn}, yard[2] = {t.map, t.drawn};
            for (int f = 0; f < 2; ++f) {
                ours[f].push_back(mine[f]);
                theirs[f].push_back(yard[f]);
                ratios[f].push_back(mine[f] / yard[f]);
            }
        }
        std::printf("%s, %d pairs%s\n", c.name, pairs, failed ? " (SOME RUNS DREW NO WINDOW)" : "");
        const char *const figures[2] = {"to the map", "to the first drawing"};
        for (int f = 0; f < 2; ++f) {
            const Spread o = SpreadOf(ours[f]), t = SpreadOf(theirs[f]), r = SpreadOf(ratios[f]);
            std::printf("  %s\n", figures[f]);
            std::printf("    program     median %7.1f ms (%.1f-%.1f)\n", o.median, o.lowest, o.highest);
            std::printf("    hello world median %7.1f ms (%.1f-%.1f)\n", t.median, t.lowest, t.highest);
            std::printf("    ratio       median %7.2f    (%.2f-%.2f) (target <= %.1f)\n", r.median, r.lowest,
                        r.highest, c.target);
        }
        std::fflush(stdout);
    }
    return 0;
}

/*
 * Performs the desktop actions by starting helper programs such as dbus-send, xdg-open and
 * systemctl. The free functions at the end look up the current handler on each call and forward to
 * it. g_handler holds an installed replacement, and null there stands for the built-in
 * DefaultSystemActions, so callers get a usable handler without any set-up.
 */
#include "platform/SystemActions.h"

#include "platform/ShellRunner.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QUrl>

#include <atomic>

namespace {

// Starts a program on its own (we do not wait for a desktop application).
bool StartDetached(const QString &program, const QStringList &args)
{
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty())
        return false;
    return QProcess::startDetached(exe, args);
}

class DefaultSystemActions final : public SystemActionHandler
{
public:
    bool RevealFile(const QString &path) override
    {
        const QString url = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath()).toString();
        // The freedesktop file-manager interface selects the file; where no
        // file manager offers it, open the containing folder instead.
        const QString dbus = QStandardPaths::findExecutable(QStringLiteral("dbus-send"));
        if (!dbus.isEmpty()) {
            // Blocks the caller until the file manager answers, for up to five seconds before the
            // call is ended.
            const ShellResult reply = ShellRunner::Run(
                dbus, {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                       QStringLiteral("--dest=org.freedesktop.FileManager1"), QStringLiteral("--type=method_call"),
                       QStringLiteral("/org/freedesktop/FileManager1"),
                       QStringLiteral("org.freedesktop.FileManager1.ShowItems"),
                       QStringLiteral("array:string:") + url, QStringLiteral("string:")},
                5000);
            // The exit code is -1 after a failed start or an abnormal end, so those cases fall
            // through to the folder as an error reply does.
            if (reply.exitCode == 0)
                return true;
        }
        return StartDetached(QStringLiteral("xdg-open"), {QFileInfo(path).absolutePath()});
    }

    void OpenFile(const QString &path) override
    {
        StartDetached(QStringLiteral("xdg-open"), {QFileInfo(path).absoluteFilePath()});
    }

    void OpenUrl(const QString &url) override
    {
        // Only web addresses: a "file:" or other scheme would run a handler.
        const QUrl address(url);
        if (address.isValid() && (address.scheme() == QLatin1String("http") || address.scheme() == QLatin1String("https")))
            StartDetached(QStringLiteral("xdg-open"), {address.toString()});
    }

    void ShutDown() override
    {
        StartDetached(QStringLiteral("systemctl"), {QStringLiteral("poweroff")});
    }
};

DefaultSystemActions &DefaultHandler()
{
    // Built on first use and kept until the program exits, so references to it stay valid after
    // another handler is installed.
    static DefaultSystemActions handler;
    return handler;
}

std::atomic<SystemActionHandler *> g_handler{nullptr};

} // namespace

SystemActionHandler *SetSystemActionHandler(SystemActionHandler *handler)
{
    SystemActionHandler *previous = g_handler.exchange(handler);
    // Gives the default's address rather than null, so that a caller can use the result or install
    // it again later without a test.
    return previous ? previous : &DefaultHandler();
}

SystemActionHandler &CurrentSystemActionHandler()
{
    SystemActionHandler *handler = g_handler.load();
    return handler ? *handler : DefaultHandler();
}

bool RevealFile(const QString &path)
{
    return CurrentSystemActionHandler().RevealFile(path);
}

void OpenFile(const QString &path)
{
    CurrentSystemActionHandler().OpenFile(path);
}

void OpenUrl(const QString &url)
{
    CurrentSystemActionHandler().OpenUrl(url);
}

void ShutDown()
{
    CurrentSystemActionHandler().ShutDown();
}

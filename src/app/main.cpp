/*
 * Starts the program: the application object, then the Quorvane object, then the event loop.
 * Events pass through notify, which turns escaped exceptions into reports. When Event_Open gives
 * false, the process ends with 1 and the loop never runs.
 */
#include "platform/FontWarmUp.h"
#include "settings_files/PresetGlobals.h"
#include "ui/main/Quorvane.h"

#include <QApplication>

#include <exception>

namespace {

// An error that escapes an event handler is reported, and the preferences
// are not written afterwards.
class GuardedApplication final : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception &error) {
            Quorvane::Event_UnhandledException(QString::fromLocal8Bit(error.what()));
        } catch (...) {
            Quorvane::Event_UnhandledException(QStringLiteral("An unknown error occurred."));
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    FontWarmUp fonts;
    GuardedApplication app(argc, argv);
    fonts.ApplicationMade();
    QApplication::setApplicationName(QStringLiteral("Quorvane"));
    QApplication::setOrganizationName(QStringLiteral("Quorvane"));
    // Declared after app, so it is destroyed first, while the application object still exists.
    Quorvane quorvane;
    // Queued because quit() has no effect before exec() runs: a request emitted during Event_Open
    // waits for the loop.
    QObject::connect(&quorvane, &Quorvane::QuitRequested, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    const bool opened = quorvane.Event_Open();
    fonts.Finish();
    if (!opened)
        return 1;
    return app.exec();
}

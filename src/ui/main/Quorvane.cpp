#include "ui/main/Quorvane.h"

#include "command/OutputFileNaming.h"
#include "engine/ChildOwners.h"
#include "engine/QueueCommands.h"
#include "engine/ThumbnailMaker.h"
#include "import/ShowOpenFilesDialog.h"
#include "model/BatchGlobals.h"
#include "model/ThemeAssets.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/QuitSignals.h"
#include "probe/FFmpegCapabilities.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/PresetFileCache.h"
#include "settings_files/PresetGlobals.h"
#include "ui/controls/Appearance.h"
#include "ui/main/FFmpegSetup.h"
#include "ui/main/MainWindow.h"
#include "ui/main/ProductUpdateCheck.h"
#include "ui/main/WidgetDialogHandler.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QPointer>
#include <QWindow>

#include <stdexcept>
#include <utility>

bool Quorvane::CheckForUpdatesAtStart = true;

namespace {

QPointer<Quorvane> &Running()
{
    static QPointer<Quorvane> application;
    return application;
}

// What the start-up leaves until the main window is first exposed (mapped
// and visible), or a few seconds have passed when it never is: the
// appearance's pictures that must be rendered from the icon theme (with the
// program's icon), the rest of the window's opening, the reading of the
// preset files and the pixel-format listing of the ffmpeg in use on workers
// and,
// unless an earlier start stored its result, the capability check of the
// ffmpeg in use.
class AfterFirstExpose final : public QObject
{
public:
    AfterFirstExpose(MainWindow *window, bool check, QObject *parent)
        : QObject(parent)
        , m_window(window)
        , m_check(check)
    {
        if (QWindow *handle = window->windowHandle())
            handle->installEventFilter(this);
        QTimer::singleShot(3000, this, &AfterFirstExpose::Start);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Expose && static_cast<QWindow *>(watched)->isExposed())
            QTimer::singleShot(0, this, &AfterFirstExpose::Start);
        return QObject::eventFilter(watched, event);
    }

private:
    void Start()
    {
        if (std::exchange(m_started, true))
            return;
        if (m_window) {
            m_window->DrawThemePictures();
            QApplication::setWindowIcon(ApplicationIcon());
        }
        if (m_check)
            StartFFmpegCapabilityCheck();
        PreloadPresetFiles();
        PreloadFFmpegPixelFormatNames();
        if (m_window)
            m_window->FinishOpeningOnScreen();
        deleteLater();
    }

    QPointer<MainWindow> m_window;
    bool m_check;
    bool m_started = false;
};

// The way out: rows still waiting are taken back (a Start All still
// queueing queues no more), every child the program started (jobs,
// thumbnails, previews, probes) is ended and waited for, and then every
// output name a start reserved and no job wrote into is removed.
void EndTheRun()
{
    StopAllItems();
    StopFFmpegCapabilityCheck();
    EndEveryChildAndWait();
    ReleaseEveryOutputReservation();
}

} // namespace

void Quorvane::RequestQuit()
{
    // Every road out ends here, before the event loop ends.
    EndTheRun();
    if (Running())
        emit Running()->QuitRequested();
    else
        QCoreApplication::quit();
}

Quorvane::Quorvane(bool installDialogs, QObject *parent)
    : QObject(parent)
{
    Running() = this;
    // A new run of the program makes thumbnails again.
    ThumbnailWorkers::Resume();
    if (installDialogs) {
        m_dialogs = new WidgetDialogHandler;
        SetDialogHandler(m_dialogs);
    }
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] {
        // Every way out writes the preferences once.
        if (MainWindow *window = ExistingMainWindow())
            window->SavePreferencesOnQuit();
        EndTheRun();
    });
    m_quitSignals = new QuitSignals(this);
    connect(m_quitSignals, &QuitSignals::QuitRequested, this, [] {
        if (MainWindow *window = ExistingMainWindow())
            window->Event_QuitSignal();
        else
            RequestQuit();
    });
}

Quorvane::~Quorvane()
{
    StopFFmpegCapabilityCheck();
    qApp->removeEventFilter(this);
    if (m_dialogs) {
        if (&CurrentDialogHandler() == m_dialogs)
            SetDialogHandler(nullptr);
        delete m_dialogs;
    }
}

bool Quorvane::Event_Open()
{
    try {
        StartUp();
        return true;
    } catch (const std::exception &error) {
        ShowMessage(QStringLiteral("Quorvane could not start."), QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowMessage(QStringLiteral("Quorvane could not start."), QStringLiteral("An unknown error occurred."));
    }
    // Never an invisible running program: whatever was made goes.
    delete ExistingMainWindow();
    return false;
}

void Quorvane::StartUp()
{
    MainWindow *window = MainWindowInstance();
    window->PagePanel1->setCurrentIndex(1);
    // The window reads its pictures at its first paint; those rendered from
    // the icon theme (and the program's icon) are made once it is on the
    // screen.

    OutputFolder = DesktopFolder();
    if (OutputFolder.isEmpty())
        OutputFolder = DesktopFolder();
    if (OutputFolder.isEmpty())
        throw std::runtime_error("The Desktop folder could not be found.");
    LastOpenFolder = QDir::homePath();
    Prefs().PrefOutputFolder = QDir::toNativeSeparators(OutputFolder);
    ResetCurrentPresetToDefault();
    CopyCurrentPresetToWatchFolder();
    CurrentBatchIndex = -1;

    const QString settingsFolder = ApplicationDataFolder();
    if (settingsFolder.isEmpty() || !QDir(settingsFolder).exists())
        ShowMessage(QStringLiteral("The settings folder could not be made."),
                    QStringLiteral("Preferences and presets cannot be kept in %1.")
                        .arg(QDir::toNativeSeparators(settingsFolder)));

    const QScreen *screen = QGuiApplication::primaryScreen();
    LoadPreferences(screen ? screen->size() : QSize(1920, 1080));
    window->ApplyWindowPreferences();

    if (FFmpegExecutable.isEmpty())
        InstallFFmpegPrompt();
    if (FFmpegExecutable.isEmpty())
        window->PagePanel1->setCurrentIndex(2);
    ExternalAudioFolder = DesktopFolder();

    if (CheckForUpdatesAtStart && !window->DataSocket->Address().isEmpty()) {
        window->CheckOnlineGhost = true;
        window->Updater->start();
    }

    window->show();
    window->raise();
    window->activateWindow();

    // What the ffmpeg in use supports: the result an earlier start stored,
    // or the check, on a worker once the window is on the screen (an import
    // or a job start that needs it waits for it, the window never does).
    const bool check = !FFmpegExecutable.isEmpty() && !LoadStoredFFmpegCapabilities();
    new AfterFirstExpose(window, check, this);
}

void Quorvane::Event_UnhandledException(const QString &what)
{
    UnhandledExceptionOccurred = true;
    ShowMessage(QStringLiteral("An unexpected error occurred."),
                what + QStringLiteral("\r\nPreferences will not be saved in this session."));
}

void Quorvane::Event_AppearanceChanged()
{
    LoadThemeAssets(SystemUsesDarkAppearance());
    if (MainWindow *window = ExistingMainWindow())
        window->update();
}

bool Quorvane::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        Event_AppearanceChanged();
    return QObject::eventFilter(watched, event);
}

#include "ui/main/Quorvane.h"

#include "import/ShowOpenFilesDialog.h"
#include "model/BatchGlobals.h"
#include "model/ThemeAssets.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "platform/QuitSignals.h"
#include "probe/FFmpegCapabilities.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/PresetGlobals.h"
#include "ui/main/Appearance.h"
#include "ui/main/MainWindow.h"
#include "ui/main/MainWindowHooks.h"
#include "ui/main/ProductUpdateCheck.h"
#include "ui/main/WidgetDialogHandler.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>

#include <stdexcept>

bool Quorvane::CheckForUpdatesAtStart = true;

Quorvane::Quorvane(bool installDialogs, QObject *parent)
    : QObject(parent)
{
    if (installDialogs) {
        m_dialogs = new WidgetDialogHandler;
        SetDialogHandler(m_dialogs);
    }
    qApp->installEventFilter(this);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [] {
        // Every way out writes the preferences once.
        if (MainWindow *window = ExistingMainWindow())
            window->SavePreferencesOnQuit();
    });
    m_quitSignals = new QuitSignals(this);
    connect(m_quitSignals, &QuitSignals::QuitRequested, this, [] {
        if (MainWindow *window = ExistingMainWindow())
            window->Event_QuitSignal();
        else
            MainWindowHook().QuitApplication();
    });
}

Quorvane::~Quorvane()
{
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
    LoadThemeAssets(SystemUsesDarkAppearance());
    QApplication::setWindowIcon(ApplicationIcon());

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
        MainWindowHook().InstallFFmpegPrompt();
    else
        EnsureFFmpegCapabilities(); // once per executable; the imports read the stored result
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

/*
 * Runs the application object inside the test process and keeps its global state from leaking
 * between sessions. The constructor and destructor reset that state, Start() creates the
 * application, and End() stops the work before it takes things down. The drop and click helpers
 * need a successful Start(), as they use the window that Window() looks up.
 */
#include "AppSession.h"

#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "model/batchObject.h"
#include "probe/FFmpegCapabilities.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"
#include "ui/main/EventCanvas.h"
#include "engine/MainEngineThumbnail.h"
#include "ui/main/MainWindow.h"
#include "ui/main/Quorvane.h"

#include <QApplication>
#include <QDropEvent>
#include <QMessageBox>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include "support/state/ProcessState.h"

AppSession::AppSession()
{
    ResetProcessState();
    Quorvane::CheckForUpdatesAtStart = false;
}

AppSession::~AppSession()
{
    End();
    ResetProcessState();
    Quorvane::CheckForUpdatesAtStart = true;
}

void AppSession::End()
{
    // Running jobs are stopped and allowed to end before the window goes.
    for (const auto &item : BatchItems)
        if (item)
            item->RequestStop();
    // Waiting also processes events, which lets stopping jobs finish. After 30 seconds the
    // teardown goes on regardless.
    const bool ended = QTest::qWaitFor([] { return !AnyItemConverting() && !ImportBusy(); }, 30000);
    Q_UNUSED(ended);
    // The window goes before its application. Both steps accept null, so End() also works when
    // nothing was started.
    delete Window();
    m_app.reset();
    // The error logs of failed jobs go with the session.
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox *>(window))
            window->close();
    QTest::qWait(0);
}

bool AppSession::Restart()
{
    // Must come before End(), which deletes the window that writes the preferences.
    if (MainWindow *window = Window())
        window->SavePreferencesOnQuit();
    End();
    // What a new run of the program starts without.
    ResetProcessState();
    ForgetFFmpegCapabilities();
    return Start();
}

bool AppSession::Start()
{
    m_app = std::make_unique<Quorvane>(false);
    // The count carries on across Restart().
    QObject::connect(m_app.get(), &Quorvane::QuitRequested, m_app.get(), [this] { ++m_quitRequests; });
    return m_app->Event_Open();
}

MainWindow *AppSession::Window() const
{
    return ExistingMainWindow();
}

void AppSession::Drop(const QStringList &files)
{
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString &f : files)
        urls.append(QUrl::fromLocalFile(f));
    mime.setUrls(urls);
    const QPointF at(500, 300);
    // Both events are delivered synchronously, so the local mime data outlives them.
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Window(), &enter);
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(Window(), &drop);
}

bool AppSession::WaitForItems(int count, int timeoutMs)
{
    // The count must match exactly: a surplus item makes the wait time out.
    return QTest::qWaitFor([&] { return BatchItems.size() == count && !ImportBusy(); }, timeoutMs);
}

bool AppSession::WaitForThumbnails(int timeoutMs)
{
    return QTest::qWaitFor(
        [] {
            // A source without video has no picture to make.
            for (const auto &item : BatchItems)
                if (!item->VideoStreams.trimmed().isEmpty()
                    && (!item->ThumbnailCreator || !item->ThumbnailCreator->Finished()))
                    return false;
            return true;
        },
        timeoutMs);
}

void AppSession::ClickLeftPaneRow(int row)
{
    // Rows are 50 pixels high and are hit in the middle: row 2 is at y 125.
    const QPoint at(60, 25 + 50 * row);
    QTest::mouseMove(Window()->CanvasLeftPane, at);
    QTest::mouseClick(Window()->CanvasLeftPane, Qt::LeftButton, Qt::NoModifier, at);
}

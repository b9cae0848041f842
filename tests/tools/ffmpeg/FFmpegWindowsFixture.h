#pragma once
// The fixture of the FFmpeg tool windows' tests: a temporary home, the
// fixtures' clip imported as the user imports it, the messages recorded,
// the command-line editor shown as the real window and driven by a script,
// and the job controller's handover reaching the real terminal and error
// log windows.

#include "engine/EngineUi.h"
#include "engine/JobStarters.h"
#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "model/AudioObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "settings_files/Preferences.h"
#include "support/ImportedClip.h"
#include "support/TempHome.h"
#include "support/state/ProcessState.h"
#include "tools/ffmpeg/TerminalWindow.h"
#include "tools/ffmpeg/WindowFFMPGLineEdit.h"
#include "tools/ffmpeg/WindowFFmpegLog.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

// Messages are recorded; the command-line editor is the real window, shown
// modally, with the test's script run on it once it is open.
class EditorDialogs final : public DialogHandler
{
public:
    EditorDialogs() : m_previous(SetDialogHandler(this)) {}
    ~EditorDialogs() override { SetDialogHandler(m_previous); }

    std::function<void(WindowFFMPGLineEdit &)> script;
    QStringList messages;
    QString saveAs; // the answer of a save dialog
    int editorsShown = 0;

    void Message(const QString &text, const QString &) override { messages << text; }
    DialogAnswer Confirm(const QString &text, const QString &, DialogButtons) override
    {
        messages << text;
        return DialogAnswer::Cancel;
    }
    QStringList OpenFiles(const QString &, const QString &, const QString &) override { return {}; }
    QString OpenFile(const QString &, const QString &, const QString &) override { return {}; }
    QString SaveFile(const QString &, const QString &, const QString &) override { return saveAs; }
    QString ChooseFolder(const QString &, const QString &) override { return {}; }
    QString Ask(const QString &, const QString &) override { return {}; }
    bool EditCommandLine(const QString &line, const std::function<QString(const QString &)> &use) override
    {
        ++editorsShown;
        WindowFFMPGLineEdit &editor = WindowFFMPGLineEditInstance();
        QPointer<WindowFFMPGLineEdit> open(&editor);
        QTimer::singleShot(0, &editor, [this, open] {
            if (open && script)
                script(*open);
            // A script that left the window open quits it.
            if (open && open->isVisible())
                open->PushButton1_Action();
        });
        return editor.Edit(line, use);
    }

private:
    DialogHandler *m_previous;
};

// The job controller's handover, as the main window installs it.
class WindowsEngineUi final : public EngineUiHandler
{
public:
    WindowsEngineUi() : m_previous(SetEngineUiHandler(this)) {}
    ~WindowsEngineUi() override { SetEngineUiHandler(m_previous); }

    QList<QPointer<WindowFFmpegLog>> logs;

    bool ConsoleVisible(const batchObject &item) override
    {
        const TerminalWindow *w = ExistingTerminalWindow(item);
        return w && w->isVisible();
    }
    void SetConsoleText(const batchObject &item, const QString &text) override { SetTerminalText(item, text); }
    void SetConsoleTitle(const batchObject &item, const QString &title, int) override
    {
        if (TerminalWindow *w = ExistingTerminalWindow(item))
            w->setWindowTitle(title);
    }
    void ShowErrorLog(const QString &text) override { logs << ShowFFmpegErrorLog(text); }

private:
    EngineUiHandler *m_previous;
};

class FFmpegWindowsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (MediaFixtures::ffmpeg().isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed on this machine";
        item = ImportedFixtureClip();
        ASSERT_TRUE(item) << MediaFixtures::instance().lastError().toStdString();
        // The container and codecs the user picks for an MP4.
        item->EncodeContainer = QStringLiteral("MP4");
        item->EncodeFileExtension = QStringLiteral(".mp4");
        for (const auto &video : item->EncodeVideoStreamsObjects)
            video->codec = QStringLiteral("H264");
        for (const auto &audio : item->EncodeAudioStreamsObjects)
            audio->codec = QStringLiteral("AAC");
    }
    void TearDown() override
    {
        EXPECT_TRUE(WaitForJobs());
        for (const auto &log : std::as_const(ui.logs))
            delete log.data();
        ResetProcessState();
        ReleaseTerminalWindows();
        QApplication::processEvents();
    }
    static bool WaitForJobs(int ms = 60000)
    {
        return QTest::qWaitFor(
            [] { return std::none_of(BatchItems.cbegin(), BatchItems.cend(), [](const auto &i) { return i->Engine; }); },
            ms);
    }
    // The item leaves the batch as the remove command takes it out.
    static void RemoveFromBatch(const std::shared_ptr<batchObject> &gone)
    {
        BatchItems.removeAll(gone);
        CurrentBatchIndex = BatchItems.isEmpty() ? -1 : 0;
        RefreshBatchList();
    }

    TempHome home;
    EditorDialogs dialogs;
    WindowsEngineUi ui;
    std::shared_ptr<batchObject> item;
};

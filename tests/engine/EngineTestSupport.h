#pragma once
// The fixture of the job tests: an empty batch, default preferences, a
// temporary home (so the trash and application data stay in it), recorders
// for the controller's windows, the desktop actions and the dialogs, and
// helpers that make items and run jobs to their end with the real ffmpeg.

#include "engine/EngineJob.h"
#include "engine/JobStarters.h"
#include "engine/EngineUi.h"
#include "engine/FFmpegEngine.h"
#include "engine/MainEngine.h"
#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/GeneralObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/SystemActions.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>
#include "support/state/ProcessState.h"

#include <memory>

class UiRecorder : public EngineUiHandler
{
public:
    QStringList errorLogs;
    QString consoleText;
    QStringList watchLog;
    int watchSaves = 0;
    QStringList notifications;
    int quits = 0;
    int previewResets = 0;

    void SetConsoleText(const batchObject &, const QString &text) override { consoleText = text; }
    void ShowErrorLog(const QString &text) override { errorLogs << text; }
    void AppendWatchFolderLog(const QString &text) override { watchLog << text; }
    void SaveWatchFolder() override { ++watchSaves; }
    // "<title>: <file>"
    void ShowNotification(const QString &title, const QString &file) override
    {
        notifications << title + QStringLiteral(": ") + file;
    }
    void ResetPreviewButtons() override { ++previewResets; }
    void QuitApplication() override { ++quits; }
};

class ActionRecorder : public SystemActionHandler
{
public:
    QStringList revealed;
    QStringList opened;
    int shutdowns = 0;
    bool RevealFile(const QString &path) override
    {
        revealed << path;
        return true;
    }
    void OpenFile(const QString &path) override { opened << path; }
    void OpenUrl(const QString &url) override { opened << url; }
    void ShutDown() override { ++shutdowns; }
};

class EngineRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (MediaFixtures::ffmpeg().isEmpty())
            GTEST_SKIP() << "ffmpeg is not installed on this machine";
        ResetProcessState();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        FFmpegEngine::GraceMs = 400;
        m_previousUi = SetEngineUiHandler(&ui);
        m_previousActions = SetSystemActionHandler(&actions);
        out = MediaFixtures::instance().newOutputFolder();
    }
    void TearDown() override
    {
        // Every job of the test has ended; nothing may stay running.
        for (const auto &item : std::as_const(BatchItems))
            EXPECT_FALSE(item->Engine) << "a job is still running";
        SetEngineUiHandler(m_previousUi);
        SetSystemActionHandler(m_previousActions);
        ResetProcessState();
    }

    static MediaFixtures &fx() { return MediaFixtures::instance(); }

    // A clip made once per test program from ffmpeg's test sources.
    static QString Clip(const QString &name, const QStringList &args)
    {
        const QString path = fx().folder() + QLatin1Char('/') + name;
        if (!QFileInfo::exists(path))
            fx().runFFmpeg(args + QStringList{QStringLiteral("-y"), path});
        return path;
    }
    // 6 s of 320x240 video with a tone: long enough to be stopped halfway
    // when read at its own speed.
    static QString LongClip()
    {
        return Clip(QStringLiteral("long.mp4"),
                    {QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                     QStringLiteral("testsrc2=s=320x240:r=25:d=6"), QStringLiteral("-f"), QStringLiteral("lavfi"),
                     QStringLiteral("-i"), QStringLiteral("sine=f=440:d=6"), QStringLiteral("-c:v"),
                     QStringLiteral("libx264"), QStringLiteral("-preset"), QStringLiteral("ultrafast"),
                     QStringLiteral("-c:a"), QStringLiteral("aac"), QStringLiteral("-shortest")});
    }

    // An item as the import leaves it, with a stored line of our own.
    std::shared_ptr<batchObject> NewItem(const QString &source, const QString &output, const QString &line,
                                         const QString &playTime = QStringLiteral("00:00:02.00"))
    {
        auto item = std::make_shared<batchObject>();
        item->EncodeGeneralObject << std::make_shared<GeneralObject>();
        item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
        item->sourcePath = source;
        item->outputFile = output;
        item->destinationPath = QFileInfo(output).absolutePath();
        item->PlayTime = playTime;
        item->VideoFPS = QStringLiteral("25");
        item->VideoResolution = QStringLiteral("320x240");
        item->VideoSARDAR = QStringLiteral("SAR 1:1 DAR 4:3");
        item->encode_FFmpegCommandLine = line;
        BatchItems << item;
        return item;
    }
    // " -i <source> <middle> -y <output>"
    static QString Line(const QString &source, const QString &middle, const QString &output, const QString &before = {})
    {
        return before + QStringLiteral(" -i ") + QuotePath(source) + QLatin1Char(' ') + middle + QStringLiteral(" -y ")
               + QuotePath(output);
    }
    static QString X264() { return QStringLiteral("-c:v libx264 -preset ultrafast -c:a aac"); }

    // Starts the item's job (counted as the batch dispatcher counts it).
    std::shared_ptr<MainEngine> Start(const std::shared_ptr<batchObject> &item, EngineJob job = {})
    {
        job.item = item;
        job.batchNumber = int(BatchItems.indexOf(item));
        if (!job.preview && !job.Merging && !job.makeISO) {
            job.countedAsRunningJob = true;
            ++RunningJobCount;
        }
        item->SetStatus(BatchItemStatus::Queued);
        return MainEngine::Start(job);
    }
    // Waits (bounded) until the controller has ended its job.
    static MainEngine::EndKind WaitForEnd(const std::shared_ptr<MainEngine> &engine, int timeoutMs = 120000)
    {
        if (!engine)
            return MainEngine::EndKind::None;
        (void)QTest::qWaitFor([&] { return engine->End() != MainEngine::EndKind::None; }, timeoutMs);
        return engine->End();
    }
    MainEngine::EndKind Run(const std::shared_ptr<batchObject> &item, EngineJob job = {})
    {
        return WaitForEnd(Start(item, job));
    }
    static qint64 SizeOf(const QString &file) { return QFileInfo(file).size(); }

    // The clip imported as the only item, with the settings an MP4 preset
    // gives (H.264 video, AAC audio) and its outputs going to out; null when
    // the import gave no item.
    std::shared_ptr<batchObject> ImportAsMp4(const QString &clip);

    TempHome home;
    UiRecorder ui;
    ActionRecorder actions;
    DialogRecorder dialogs;
    QString out;

private:
    EngineUiHandler *m_previousUi = nullptr;
    SystemActionHandler *m_previousActions = nullptr;
};

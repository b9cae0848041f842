// A preset that others made travels with its custom options: whatever they
// hold, loading it and starting its job starts ffmpeg and nothing else. The
// starts are traced through the program runner's observer, and the marker
// file a shell would write must not appear.
#include "EngineTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "engine/JobStarters.h"
#include "model/GeneralObject.h"
#include "platform/ShellRunner.h"
#include "settings_files/PresetFile.h"

#include <QMutex>

namespace {

QMutex startsMutex;
QStringList starts;

void RecordStart(const QString &program, const QStringList &)
{
    QMutexLocker lock(&startsMutex);
    starts << program;
}

QStringList Starts()
{
    QMutexLocker lock(&startsMutex);
    return starts;
}

class ShellFreeJobs : public EngineRunTest
{
protected:
    void SetUp() override
    {
        EngineRunTest::SetUp();
        if (IsSkipped())
            return;
        {
            QMutexLocker lock(&startsMutex);
            starts.clear();
        }
        m_previous = ShellRunner::ObserveStarts(&RecordStart);
        marker = out + QStringLiteral("/shell-was-here");
    }
    void TearDown() override
    {
        ShellRunner::ObserveStarts(m_previous);
        EngineRunTest::TearDown();
    }

    // The imported clip as the current item.
    std::shared_ptr<batchObject> ImportedItem()
    {
        const auto item = ImportAsMp4(fx().mp4());
        CurrentBatchIndex = 0;
        // The trace starts once the item stands (the import runs MediaInfo).
        QMutexLocker lock(&startsMutex);
        starts.clear();
        return item;
    }

    // Every program started so far that is not the ffmpeg in use.
    QStringList OtherPrograms() const
    {
        QStringList others;
        for (const QString &program : Starts())
            if (program != FFmpegExecutable)
                others << program;
        return others;
    }

    QString marker;

private:
    ShellRunner::StartObserver m_previous = nullptr;
};

} // namespace

TEST_F(ShellFreeJobs, APresetWhoseCustomOptionsPipeIntoAShellStartsOnlyFFmpeg)
{
    const auto item = ImportedItem();
    ASSERT_TRUE(item) << "the import gave no item";
    const QString shellTail = QStringLiteral(" | sh -c \"touch ") + marker + QStringLiteral("\"");
    const struct {
        const char *field;
        QString GeneralObject::*member;
    } fields[] = {
        {"encode", &GeneralObject::EncodeOption_CustomEncodeoptions},
        {"decode", &GeneralObject::EncodeOption_Customdecodeoptions},
    };
    for (const auto &field : fields) {
        SCOPED_TRACE(field.field);
        const auto text = [&]() -> QString & { return (*item->EncodeGeneralObject[0]).*field.member; };
        // A preset made elsewhere, read from its file into the item.
        text() = QStringLiteral("-y x") + shellTail;
        ASSERT_TRUE(SavePreset(QStringLiteral("Piped %1").arg(QLatin1String(field.field)), 0));
        text().clear();
        ASSERT_TRUE(LoadPreset(QStringLiteral("Piped %1").arg(QLatin1String(field.field)), 0));
        ASSERT_TRUE(text().contains(QStringLiteral("sh -c")));

        // The job is refused before it starts, and says why.
        dialogs.Clear();
        EXPECT_FALSE(StartBatchItemConversion(0));
        EXPECT_TRUE(dialogs.Saw(QStringLiteral("holds \"|\" between its arguments")))
            << dialogs.Last().texts.join(u'\n').toStdString();
        EXPECT_FALSE(item->Engine);

        // A line that reaches the worker anyway (edited by hand) runs ffmpeg
        // alone: the shell's words are ffmpeg's arguments.
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString()));
        ASSERT_TRUE(item->encode_FFmpegCommandLine.get().contains(shellTail));
        EXPECT_EQ(Run(item), MainEngine::EndKind::Failed);
        item->SetStatus(BatchItemStatus::Idle);
        text().clear();
    }
    EXPECT_TRUE(OtherPrograms().isEmpty()) << OtherPrograms().join(u'\n').toStdString();
    EXPECT_FALSE(Starts().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(marker));
}

// The preview's own pipe reaches the player it names, and only that: a bar
// of the custom options before it stays one of ffmpeg's arguments.
TEST_F(ShellFreeJobs, APipePreviewFeedsOnlyItsPlayer)
{
#ifndef QV_STANDIN_PATH
    GTEST_SKIP() << "the stand-in program was not built";
#else
    PreviewPlayerExecutable = QStringLiteral(QV_STANDIN_PATH);
    const QString source = fx().mp4();
    const QString tail = QStringLiteral(" -t 0.5 -f nut pipe:1 | ") + QuotePath(PreviewPlayerExecutable)
                         + QStringLiteral(" echo");
    const QString good = QStringLiteral(" -i ") + QuotePath(source) + QStringLiteral(" -c:v libx264 -preset ultrafast -an")
                         + tail;
    const QString hostile = QStringLiteral(" -i ") + QuotePath(source)
                            + QStringLiteral(" -c:v libx264 -an -y x | sh -c \"touch ") + marker
                            + QStringLiteral("\"") + tail;
    for (const QString &line : {good, hostile}) {
        SCOPED_TRACE(line.toStdString());
        {
            QMutexLocker lock(&startsMutex);
            starts.clear();
        }
        BatchItems.clear();
        const auto item = NewItem(source, out + QStringLiteral("/preview.nut"), line);
        EngineJob job;
        job.preview = true;
        job.previewPlayer = QStringLiteral("FFmpeg-Pipe");
        const MainEngine::EndKind end = Run(item, job);
        EXPECT_EQ(end, line == good ? MainEngine::EndKind::Succeeded : MainEngine::EndKind::Failed);
        EXPECT_EQ(Starts(), (QStringList{PreviewPlayerExecutable, FFmpegExecutable}));
    }
    PreviewPlayerExecutable.clear();
    EXPECT_FALSE(QFileInfo::exists(marker));
#endif
}

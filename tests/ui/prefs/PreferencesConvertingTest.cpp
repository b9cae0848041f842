// The Converting and Preset Manager pages as the user drives them: where
// outputs go and under which names (real conversions), the destination
// chooser, the reset of all settings and the preset list.
#include "PreferencesWindowSupport.h"

#include "engine/EngineUi.h"
#include "engine/FFmpegEngine.h"
#include "engine/JobStarters.h"
#include "import/ImportFiles.h"
#include "model/BatchNotifier.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Folders.h"
#include "platform/SystemActions.h"
#include "settings_files/PreferenceChecks.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/PresetGlobals.h"
#include "support/MediaFixtures.h"
#include "support/StandInFFmpeg.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTreeWidget>

#include <optional>

#include <unistd.h>

namespace {

using C = PrefsControl;

// Records the quit the reset asks for.
class QuitRecorder final : public EngineUiHandler
{
public:
    QuitRecorder() : m_previous(SetEngineUiHandler(this)) {}
    ~QuitRecorder() override { SetEngineUiHandler(m_previous); }
    void QuitApplication() override { ++quits; }
    int quits = 0;

private:
    EngineUiHandler *m_previous;
};

// Records what the desktop is asked to open.
class OpenedFiles final : public SystemActionHandler
{
public:
    OpenedFiles() : m_previous(SetSystemActionHandler(this)) {}
    ~OpenedFiles() override { SetSystemActionHandler(m_previous); }
    bool RevealFile(const QString &) override { return true; }
    void OpenFile(const QString &path) override { files << path; }
    void OpenUrl(const QString &) override {}
    void ShutDown() override {}
    QStringList files;

private:
    SystemActionHandler *m_previous;
};

class ConvertingPageTest : public PreferencesWindowTest
{
protected:
    // The fixture clip in a folder of its own, imported; outputs go to out.
    std::shared_ptr<batchObject> ImportClip()
    {
        FFmpegExecutable = MediaFixtures::ffmpeg();
        sourceFolder = home.path() + QStringLiteral("/my videos");
        out = home.path() + QStringLiteral("/converted here");
        EXPECT_TRUE(QDir().mkpath(sourceFolder) && QDir().mkpath(out));
        OutputFolder = out;
        const QString source = sourceFolder + QStringLiteral("/Holiday clip.mp4");
        EXPECT_TRUE(QFile::copy(MediaFixtures::instance().mp4(), source));
        ImportFiles({source});
        EXPECT_EQ(BatchItems.size(), 1);
        CurrentBatchIndex = 0;
        return BatchItems.value(0);
    }
    // Converts the item as the batch does and waits for its end.
    bool Convert(const std::shared_ptr<batchObject> &item)
    {
        QSignalSpy ended(&Notifier(), &BatchNotifier::JobEnded);
        item->outputFile.clear();
        if (!StartBatchItemConversion(0))
            return false;
        return ended.wait(120000) && item->IsConverted.load();
    }

    QString sourceFolder, out;
};

TEST_F(ConvertingPageTest, OutputsLandWhereTheChoicesSay)
{
    QV_REQUIRE_FFMPEG();
    const auto item = ImportClip();
    ASSERT_TRUE(item);
    const QString codec = item->EncodeVideoStreamsObjects.value(0) ? item->EncodeVideoStreamsObjects[0]->codec : "";
    struct Case {
        const char *what;
        std::function<void()> edit;
        std::function<QString()> folder; // where the output must be
        QString nameStart, nameEnd;      // of the base name
        std::optional<C> marked;         // the field whose typed text was reduced
    };
    const Case cases[] = {
        {"destination", [] {}, [&] { return out; }, "Holiday clip", "Holiday clip", std::nullopt},
        {"sub folder", [&] { Click(C::PrefUseSubFolder); Type(C::PrefSubFolderName, "done"); },
         [&] { return out + "/done"; }, "Holiday clip", "Holiday clip", std::nullopt},
        {"hostile sub folder", [&] { Paste(C::PrefSubFolderName, "../../escaped"); },
         [&] { return out + "/....escaped"; }, "Holiday clip", "Holiday clip", C::PrefSubFolderName},
        {"same as source", [&] { Click(C::PrefUseSubFolder); Click(C::PrefOutputFolderSameAsSource); },
         [&] { return sourceFolder; }, "Holiday clip", "Holiday clip", std::nullopt},
        {"codec suffix", [&] { Click(C::PrefOutputFolderSameAsSource); Click(C::PrefSuffix); },
         [&] { return out; }, "Holiday clip", "Holiday clip_" + codec, std::nullopt},
        {"codec suffix again", [] {}, [&] { return out; }, "Holiday clip", "Holiday clip_" + codec, std::nullopt},
        {"hostile prefix", [&] { Click(C::PrefPrefix); Paste(C::PrefPrefixText, "../../up"); },
         [&] { return out; }, "....up_Holiday clip", "_" + codec, C::PrefPrefixText},
        {"save as, sub folder on",
         [&] {
             Click(C::PrefPrefix);
             Click(C::PrefSuffix);
             Click(C::PrefUseSubFolder);
             Click(C::PrefAskForFileName);
             EXPECT_TRUE(QDir().mkpath(home.path() + "/picked"));
             dialogs.AnswerNext(home.path() + "/picked/My name.mov");
         },
         [&] { return home.path() + "/picked"; }, "My name", "My name", std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.edit();
        if (c.marked)
            EXPECT_FALSE(window->RefusalOf(*c.marked).isEmpty());
        ASSERT_TRUE(Convert(item)) << dialogs.Last().texts.join(" / ").toStdString() << "\n"
                                   << QString(item->EncodeTerminalOutput).toStdString();
        const QFileInfo output(item->outputFile);
        EXPECT_TRUE(output.isFile() && output.size() > 0) << item->outputFile.toStdString();
        EXPECT_EQ(output.absolutePath(), QDir::cleanPath(c.folder()));
        const QString base = output.completeBaseName();
        EXPECT_TRUE(base.startsWith(c.nameStart)) << base.toStdString();
        // A unique name may follow ("-0"); the suffix is never doubled.
        EXPECT_TRUE(base.endsWith(c.nameEnd) || base.contains(c.nameEnd + u'-')) << base.toStdString();
        EXPECT_FALSE(base.contains("_" + codec + "_" + codec)) << base.toStdString();
        // Nothing is ever written outside the folders chosen.
        EXPECT_TRUE(QDir::cleanPath(output.absolutePath()).startsWith(home.path())) << item->outputFile.toStdString();
    }
    // A name chosen in Save As goes where it was chosen: no sub folder is made.
    EXPECT_EQ(QDir(home.path() + "/picked").entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
}

TEST_F(ConvertingPageTest, ThumbnailSizesAreChecked)
{
    Type(C::PrefCreateThumbnailWidth, "320");
    EXPECT_EQ(Prefs().PrefCreateThumbnailWidth, QStringLiteral("320"));
    for (const char *bad : {"8", "4097", "wide", ""}) {
        Paste(C::PrefCreateThumbnailWidth, QString::fromLatin1(bad));
        EXPECT_EQ(Prefs().PrefCreateThumbnailWidth, QStringLiteral("320")) << bad;
        EXPECT_FALSE(window->RefusalOf(C::PrefCreateThumbnailWidth).isEmpty()) << bad;
    }
    Paste(C::PrefCreateThumbnailHeight, QStringLiteral("0180"));
    EXPECT_EQ(Prefs().PrefCreateThumbnailHeight, QStringLiteral("180"));
}

TEST_F(ConvertingPageTest, DestinationFolderMustBeWritable)
{
    const QString chosen = home.path() + QStringLiteral("/new place");
    ASSERT_TRUE(QDir().mkpath(chosen));
    OutputFolder = home.path();
    // Cancelled: nothing changes.
    window->PushButton1->click();
    EXPECT_EQ(OutputFolder, home.path());
    // A folder that is not there (or cannot be written) is refused.
    dialogs.AnswerNext(home.path() + QStringLiteral("/not there"));
    window->PushButton1->click();
    EXPECT_EQ(OutputFolder, home.path());
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("you do not have writting permission for this directory")));
    // A writable one becomes the destination, shown in the field.
    dialogs.Clear();
    dialogs.AnswerNext(chosen);
    window->PushButton1->click();
    EXPECT_EQ(OutputFolder, chosen);
    EXPECT_EQ(window->PrefOutputFolder->text(), QDir::toNativeSeparators(chosen));
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 0) << "no batch item: nothing to tell";
    EXPECT_EQ(QDir(chosen).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList())
        << "the write test leaves nothing behind";
}

TEST_F(ConvertingPageTest, ResetAsksThenDeletesTheFileAndNothingIsSavedAfter)
{
    QuitRecorder quit;
    ASSERT_TRUE(SavePreferences());
    ASSERT_TRUE(QFileInfo::exists(PreferencesFilePath()));
    // Declined: nothing changes.
    dialogs.AnswerNext(DialogAnswer::No);
    window->PushButton7->click();
    EXPECT_TRUE(QFileInfo::exists(PreferencesFilePath()));
    EXPECT_FALSE(PreferencesReset);
    EXPECT_EQ(quit.quits, 0);
    // Confirmed: the file goes, the program quits, and no later save writes.
    dialogs.AnswerNext(DialogAnswer::Yes);
    window->PushButton7->click();
    EXPECT_FALSE(QFileInfo::exists(PreferencesFilePath()));
    EXPECT_TRUE(PreferencesReset);
    EXPECT_EQ(quit.quits, 1);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("Quorvane settings are now reset.")));
    EXPECT_FALSE(SavePreferences());
    EXPECT_FALSE(QFileInfo::exists(PreferencesFilePath()));
}

// The question says what is lost; while a file converts the quit is refused
// and the window says that nothing will be saved in this run.
TEST_F(ConvertingPageTest, ResetWhileConvertingSavesNothingForTheRestOfTheRun)
{
    QuitRecorder quit;
    ASSERT_TRUE(SavePreferences());
    auto busy = std::make_shared<batchObject>();
    busy->IsConverting.store(true);
    BatchItems << busy;
    dialogs.AnswerNext(DialogAnswer::Yes);
    window->PushButton7->click();
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("The list of FFmpeg executables, the destination folder and every "
                                           "preference are lost")));
    EXPECT_FALSE(QFileInfo::exists(PreferencesFilePath()));
    EXPECT_EQ(quit.quits, 0);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("No preferences will be saved in this run.")));
    // A job's end, a change in the window: still nothing is written.
    Click(C::PrefKeepDate);
    EXPECT_FALSE(SavePreferences());
    EXPECT_FALSE(QFileInfo::exists(PreferencesFilePath()));
    busy->IsConverting.store(false);
}

TEST_F(ConvertingPageTest, PresetsAreListedAndRemovedToTheTrash)
{
    const QString folder = ApplicationDataFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    for (const char *name : {"Fast.prf", "OLD.PRF", "clip.prf.bak", "Slow.prf"}) {
        QFile f(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    window->show();
    QTest::mouseClick(window->Label8, Qt::LeftButton);
    QTreeWidget *list = window->UserPresetList;
    const auto listed = [&] {
        QStringList names;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            names << list->topLevelItem(i)->text(0);
        names.sort(Qt::CaseInsensitive);
        return names;
    };
    ASSERT_EQ(listed(), (QStringList{"Fast.prf", "OLD.PRF", "Slow.prf"}));
    // "Open Preset Folder" opens the folder itself.
    {
        OpenedFiles opened;
        window->PushButton6->click();
        EXPECT_EQ(opened.files, QStringList{folder});
    }
    const auto select = [&](const QString &name) {
        list->clearSelection();
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            if (list->topLevelItem(i)->text(0) == name)
                list->topLevelItem(i)->setSelected(true);
    };
    // Refused: the file stays.
    select("Fast.prf");
    dialogs.AnswerNext(DialogAnswer::No);
    window->PushButton2->click();
    EXPECT_TRUE(QFileInfo::exists(folder + "/Fast.prf"));
    EXPECT_EQ(listed().size(), 3);
    // Confirmed with the Delete key: the file is in the trash, not deleted.
    select("Fast.prf");
    list->setFocus();
    dialogs.AnswerNext(DialogAnswer::Yes);
    QTest::keyClick(list, Qt::Key_Delete);
    EXPECT_FALSE(QFileInfo::exists(folder + "/Fast.prf"));
    EXPECT_EQ(listed(), (QStringList{"OLD.PRF", "Slow.prf"}));
    bool inTrash = false;
    for (QDirIterator it(home.path(), {QStringLiteral("Fast.prf")}, QDir::Files | QDir::Hidden,
                         QDirIterator::Subdirectories);
         it.hasNext();)
        inTrash = inTrash || it.next().contains(QStringLiteral("Trash"));
    EXPECT_TRUE(inTrash) << "the preset went to the trash";
    // A file gone before its removal: the failure is told and the list
    // shows what the folder holds.
    select("Slow.prf");
    ASSERT_TRUE(QFile::remove(folder + "/Slow.prf"));
    dialogs.Clear();
    dialogs.AnswerNext(DialogAnswer::Yes);
    QTest::keyClick(list, Qt::Key_Backspace);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("Some presets could not be removed.")));
    EXPECT_EQ(listed(), QStringList{"OLD.PRF"});
    // A file that cannot be moved stays listed (not for root, who may move anything).
    if (::geteuid() != 0) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        select("OLD.PRF");
        dialogs.AnswerNext(DialogAnswer::Yes);
        window->PushButton2->click();
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        EXPECT_EQ(listed(), QStringList{"OLD.PRF"});
    }
}

} // namespace

namespace {

QByteArray Contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The target the user chose in Save As, by the end of the job and the
// choices: what a cancelled or failed job deletes is only a file it created;
// an existing file is written over only with "Always overwrite files".
TEST_F(ConvertingPageTest, TargetFilesByTheEndOfTheJob)
{
    QV_REQUIRE_FFMPEG();
    const auto item = ImportClip();
    ASSERT_TRUE(item);
    const QString failing = StandInFFmpeg(home.path(), StandInEnd::Fails, "/*.mov");
    const QString endless = StandInFFmpeg(home.path(), StandInEnd::RunsOn, "/*.mov");
    ASSERT_FALSE(failing.isEmpty() || endless.isEmpty());
    Click(C::PrefAskForFileName);
    FFmpegEngine::GraceMs = 300;
    enum class End { Cancelled, Failed, Succeeded };
    struct Case {
        const char *what;
        End end;
        bool deleteOn;      // both "Delete target file ..." boxes
        bool overwrite;     // "Always overwrite files"
        bool userFileThere; // the chosen target existed before the job
        bool outputIsTarget;
        bool outputStays;
    };
    const Case cases[] = {
        {"cancelled, new partial file", End::Cancelled, true, false, false, true, false},
        {"cancelled, delete off", End::Cancelled, false, false, false, true, true},
        {"failed, new file", End::Failed, true, false, false, true, false},
        {"failed, delete off", End::Failed, false, false, false, true, true},
        {"failed over the user's file", End::Failed, true, true, true, true, true},
        {"failed beside the user's file", End::Failed, true, false, true, false, false},
        {"succeeded, delete on", End::Succeeded, true, false, false, true, true},
        {"succeeded beside the user's file", End::Succeeded, true, false, true, false, true},
        {"succeeded over the user's file", End::Succeeded, true, true, true, true, true},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (Prefs().PrefDeleteTargetFile != c.deleteOn)
            Click(C::PrefDeleteTargetFile);
        if (Prefs().PrefDeleteTargetFileafterError != c.deleteOn)
            Click(C::PrefDeleteTargetFileafterError);
        if (Prefs().PrefOverwriteFiles != c.overwrite)
            Click(C::PrefOverwriteFiles);
        const QString target = out + QStringLiteral("/chosen %1.mov").arg(++n);
        const QByteArray users("the user's own file");
        if (c.userFileThere) {
            QFile mine(target);
            ASSERT_TRUE(mine.open(QIODevice::WriteOnly));
            mine.write(users);
        }
        dialogs.AnswerNext(target);
        FFmpegExecutable = c.end == End::Failed      ? failing
                           : c.end == End::Cancelled ? endless
                                                     : MediaFixtures::ffmpeg();
        QSignalSpy ended(&Notifier(), &BatchNotifier::JobEnded);
        item->outputFile.clear();
        ASSERT_TRUE(StartBatchItemConversion(0)) << dialogs.Last().texts.join(" / ").toStdString();
        if (c.end == End::Cancelled) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return Contents(item->outputFile).startsWith("partial"); }, 20000));
            item->SetStatus(BatchItemStatus::CancelRequested);
        }
        ASSERT_TRUE(ended.wait(120000));
        EXPECT_EQ(item->IsConverted.load(), c.end == End::Succeeded);
        EXPECT_EQ(item->outputFile == target, c.outputIsTarget) << item->outputFile.toStdString();
        EXPECT_EQ(QFileInfo(item->outputFile).absolutePath(), out);
        EXPECT_EQ(QFileInfo::exists(item->outputFile), c.outputStays);
        if (c.userFileThere && !c.outputIsTarget)
            EXPECT_EQ(Contents(target), users) << "the user's file beside the output is untouched";
        if (c.userFileThere && c.outputIsTarget)
            EXPECT_NE(Contents(target), users) << "written over";
        if (c.end == End::Succeeded)
            EXPECT_GT(QFileInfo(item->outputFile).size(), 1000);
    }
    FFmpegExecutable = MediaFixtures::ffmpeg();
}

} // namespace

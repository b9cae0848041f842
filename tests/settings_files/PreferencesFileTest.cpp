/*
 * Drives the saving and loading of the preferences through real files. A test fills the Prefs()
 * record and the loose globals, or writes a file text itself, calls SavePreferences or
 * LoadPreferences, and then compares record, globals, file bytes and the dialogs shown. Record and
 * globals belong to the whole process, so each test makes a SettingsTestState, often one for each
 * table row, and a test that loads again under the same state resets Prefs() by hand when old
 * values could hide a lost key. HidePath comes before a load, so that an ffmpeg installed on the
 * machine does not enter the result.
 */
#include "settings_files/PreferencesFile.h"
#include "settings_files/Preferences.h"

#include "SettingsTestState.h"
#include "support/OwnProgramFolder.h"
#include "model/TextRules.h"
#include "platform/Folders.h"
#include "settings_files/KeyedSettings.h"
#include "settings_files/PreferencesRows.h"
#include "settings_files/PresetFile.h"
#include "settings_files/SettingsFileIO.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <atomic>
#include <csignal>
#include <functional>
#include <thread>
#include <variant>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Many expected numbers below follow from this size. The first-run window is 810 high and 1728
// wide, three quarters and nine tenths of the screen, and the highest accepted window places are
// counted from its edges.
const QSize kScreen{1920, 1080};

QString S(const char *text)
{
    return QString::fromUtf8(text);
}

// A preferences text of split elements, in the given order.
QString PrefsText(std::initializer_list<std::pair<const char *, const char *>> keys)
{
    QString text = SettingsHeader(SettingsFileKind::Preferences);
    // SplitElement serves Boolean keys as well: with "1" it gives the same bytes as
    // SplitBoolElement does for true. The order of the list matters to the result, since a key
    // that stands before one already read is not found.
    for (const auto &[key, value] : keys)
        text += SplitElement(S(key), S(value));
    return text + SettingsTrailer(SettingsFileKind::Preferences);
}

void WritePrefsFile(const QString &text)
{
    // A failed ASSERT leaves this helper only, and the calling test runs on with whatever file is
    // there. Checks after the call can then fail as a consequence.
    ASSERT_TRUE(WriteBytes(PreferencesFilePath(), text.toUtf8()));
}

// A whole preset file that names its container.
QByteArray WholePreset(const char *container)
{
    // One key between header and trailer is enough for a load to accept the preset as current. The
    // same bytes cut short are refused.
    return (SettingsHeader(SettingsFileKind::Preset) + ValueKeyLine(S("EncodeContainer"), S(container))
            + SettingsTrailer(SettingsFileKind::Preset))
        .toUtf8();
}

// Built-in presets in a program folder of the test's own, while it lives.
class BuiltInPresets
{
public:
    BuiltInPresets() : m_path(PresetsFolder()) { QDir().mkpath(m_path); }
    // The result of the write is not looked at, so a failed write shows up later as a preset that
    // the load finds missing.
    void add(const QString &name, const QByteArray &bytes) { WriteBytes(m_path + u'/' + name + S(".prf"), bytes); }

private:
    // Declared before m_path because members are initialised in this order: the program folder has
    // to be in place when PresetsFolder() is asked for the path.
    OwnProgramFolder m_own;
    QString m_path;
};

// A deterministic state with one registered ffmpeg, for the golden file.
void SetGoldenState()
{
    // Runs before the assignments, so the fixed ffmpeg entry and output folder stand whatever the
    // first-run step put there on this machine. The golden bytes depend on that.
    ApplyFirstRunPreferences(kScreen);
    Preferences &p = Prefs();
    p.FFmpegBinaryNames = QStringList{S("FFmpeg")};
    p.FFmpegBinaryPaths = QStringList{S("/usr/bin/ffmpeg")};
    p.FFmpegSelectedRow = 0;
    OutputFolder = S("/home/user/Desktop");
    p.PrefOutputFolder = OutputFolder;
}

} // namespace

TEST(PreferencesFile, DefaultFileMatchesGoldenBytes)
{
    SettingsTestState state;
    state.HidePath();
    SetGoldenState();
    const QByteArray golden = ReadBytes(GoldenPath("default_preferences.ini"));
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(BuildPreferencesText().toUtf8(), golden);

    // What SavePreferences writes is that text, whole.
    ASSERT_TRUE(SavePreferences());
    EXPECT_EQ(ReadBytes(PreferencesFilePath()), golden);
    // Both flags have to be down again after a save. A SavingSettingsFile left true would make the
    // next SavePreferences refuse without a word, as the guard test shows.
    EXPECT_FALSE(LoadingControls);
    EXPECT_FALSE(SavingSettingsFile);
}

TEST(PreferencesFile, EveryKeyHasOneElementAndEveryFieldIsStored)
{
    SettingsTestState state;
    SetGoldenState();
    const QStringList names = SettingsElementNames(BuildPreferencesText());
    // Folded because lookups ignore letter case. Two names that differ in case alone would be one
    // key to the reader, which takes the first, and the second value would be lost at load.
    QSet<QString> folded;
    for (const QString &name : names) {
        EXPECT_FALSE(folded.contains(name.toCaseFolded())) << name.toStdString();
        folded.insert(name.toCaseFolded());
    }
    for (const auto &field : Preferences::Fields()) {
        if (!field.hasPresetKey())
            continue;
        const QString key = field.presetKey().toCaseFolded();
        // A list is stored as one element for each entry, with the index after the name, as in
        // FFmpegBinaryPath0. The golden state registers one ffmpeg, so index 0 is sure to be
        // there.
        EXPECT_TRUE(folded.contains(key) || folded.contains(key + u'0')) << field.name;
    }
}

TEST(PreferencesFile, EveryKeyRoundTripsWithHostileValues)
{
    SettingsTestState state;
    state.HidePath();
    // These names hold "&", "<", quotes and a literal "&amp;". Unescaping once too often would
    // turn "&amp;" into "&" and give a path to no file. The files have to exist and be executable,
    // because a load drops entries that are not.
    const QString bin = state.home.path() + S("/bin & <tools> ü");
    QDir().mkpath(bin);
    const QString exe0 = MakeFakeExecutable(bin + S("/ffmpeg \"one\""));
    const QString exe1 = MakeFakeExecutable(bin + S("/ffmpeg 'two' &amp;"));
    const QString exe2 = MakeFakeExecutable(bin + S("/ffmpeg three ✓"));
    const QString out = state.home.path() + S("/out </ & \"dir\"");
    ASSERT_TRUE(QDir().mkpath(out));

    Preferences &p = Prefs();
    p.Window_Height = 700;
    p.Window_Width = 1500;
    p.Window_Pos_Top = 33;
    p.Window_Pos_Left = 44;
    p.Window_Toolbar = false;
    // This pair is what gets saved as the settings window's place. A load puts it into
    // SettingsWindowTop and SettingsWindowLeft and keeps this pair as well, which is why the
    // expected record below sets both.
    p.SettingsWindowClosedTop = 120;
    p.SettingsWindowClosedLeft = 130;
    AdvancedWindowTop = 77;
    AdvancedWindowLeft = 88;
    p.PreviewWindowTop = 99;
    p.PreviewWindowLeft = -300;
    p.FFmpegBinaryNames = QStringList{S("first </key> & one"), S("PrefSendtoTrash 1"), S("line\r\nbreak")};
    p.FFmpegBinaryPaths = QStringList{exe0, exe1, exe2};
    p.FFmpegSelectedRow = 1;
    p.PrefEditCommandLine = true;
    p.PrefMaxBatchThreads = 7;
    p.PrefCoreSelecting = 1;
    p.PrefUpdateFrequency = 2;
    p.PrefPreviewPlayer = 1;
    p.PrefSCloseSettingsWindowWhenConverting = false;
    p.PrefEditMessageMetadataRotate = false;
    p.PrefStartEncodingAfterAddingFiles = true;
    p.PrefOutputFolderSameAsSource = true;
    p.PrefOverwriteFiles = true;
    p.PrefDeleteTargetFile = false;
    p.PrefDeleteTargetFileafterError = false;
    p.PrefKeepDate = true;
    p.PrefAfterFinished = 5;
    p.PrefShowNotification = true;
    // The highest row that a load accepts here; 98 would fall back to row 1.
    p.PrefSubsCharsetEncoding = 97;
    OutputFolder = out;
    p.PrefOutputFolder = QDir::toNativeSeparators(out);
    p.SubsExtractToFormat = 3;
    p.PrefSubsAutoAdding = 3;
    p.PrefProbeSize = S("</key>&amp;\r\n7");
    p.PrefAnalyzeduration = S("PrefSendtoTrash 1 <key>x</key>");
    p.PrefHideVideoThumbnail = true;
    p.PrefPrefix = true;
    p.PrefPrefixText = S("<preset name></");
    p.PrefSuffix = true;
    p.PrefSuffixText = S("PrefSendtoTrash 0");
    p.PrefAskForFileName = true;
    p.PrefSendtoTrash = true;
    p.PrefCreateThumbnail = true;
    p.PrefCreateThumbnailSheet = true;
    // Starts with a usable number, so the text is kept exactly as typed, tail included. With a
    // number below 5 in front, the load would put back " 320".
    p.PrefCreateThumbnailWidth = S("640 </false>");
    p.PrefCreateThumbnailHeight = S(" 360");
    p.PrefShowPassthruWizard = false;
    p.PrefOpenOptionWindow = false;
    p.PrefUseSubFolder = true;
    // The slash in "</key>" makes this a path of two levels, "sub folder & <" and "key>". It stays
    // inside the output folder, so the load keeps it.
    p.PrefSubFolderName = S("sub folder & </key>");
    p.ThumbnailMode = 1;
    p.ThumbnailCanvasSize = S("1280x720"); // the sheet's sizes must be usable sizes (below)
    p.SheetThumbnailWidth = S("321");
    p.SheetThumbnailHeight = S("150");
    p.ShowThumbnailTime = false;
    p.CheckBoxFileName = false;
    p.CheckBoxFileSize = false;
    p.CheckBoxDuration = false;
    p.CheckBoxResolution = false;
    p.CheckBoxVideoCodec = false;
    p.CheckBoxAudioCodec = false;
    p.ThumbnailSliderRows = 16;
    p.ThumbnailSliderColumns = 2;
    p.ThumbnailImageFormat = 2;
    currentEncodeContainer = S("MKV & <x>");
    currentEncodepreset = S("Matroska </key> [.mkv]");
    currentEncodepresetName = S("x&y <key> ü");
    currentEncodeLoadMethode = 1;
    BuiltInPresets builtIn; // the current preset is checked at load
    // The file names its container as "MKV" while the global says "MKV & <x>". The global's text
    // is still what comes back from the load, so the check of the current preset does not replace
    // it.
    builtIn.add(currentEncodepresetName, WholePreset("MKV"));
    // No file exists for the watch-folder preset "mine", and the load below is still expected to
    // show no dialog and to return these texts. The watch-folder preset is not held to the check
    // that the current preset gets.
    WatchFolderEncodeContainer = S("MP4");
    WatchFolderEncodepreset = S("MP4 </ Container");
    WatchFolderEncodepresetName = S("mine");
    WatchFolderEncodeLoadMethode = 0;

    // Every stored field differs from its default, so a key that is lost shows.
    const Preferences defaults;
    for (const auto &field : Preferences::Fields()) {
        if (!field.hasPresetKey())
            continue;
        EXPECT_NE(FieldText(p, field), FieldText(defaults, field)) << "not exercised: " << field.name;
    }

    // The expected record is the saved one plus what a load adds: the settings window's place
    // taken from the closed pair, the preview window marked as placed, and the ffmpeg paths in
    // absolute form.
    Preferences expected = p;
    expected.SettingsWindowTop = 120;
    expected.SettingsWindowLeft = 130;
    // The stored place is kept until the window gives a new one.
    expected.SettingsWindowClosedTop = 120;
    expected.SettingsWindowClosedLeft = 130;
    expected.PreviewWindowPlaced = true;
    for (QString &path : expected.FFmpegBinaryPaths)
        path = QFileInfo(path).absoluteFilePath();

    ASSERT_TRUE(SavePreferences());
    const QByteArray written = ReadBytes(PreferencesFilePath());
    // Copied now, because the reset below overwrites the globals that these values are later
    // compared with.
    const QString c = currentEncodeContainer, cp = currentEncodepreset, cn = currentEncodepresetName;

    // Everything the load should bring back is wiped first. Otherwise a key that the load skipped
    // would pass with the value still in memory. The watch-folder copy comes after the preset
    // reset, so that it takes over the default and not the old preset.
    Prefs() = Preferences();
    ResetBatchGlobals();
    ResetCurrentPresetToDefault();
    CopyCurrentPresetToWatchFolder();
    EXPECT_EQ(LoadPreferences(kScreen), PreferencesLoadResult::Read);
    EXPECT_EQ(state.dialogs.Count(), 0);

    for (const auto &field : Preferences::Fields())
        EXPECT_EQ(FieldText(Prefs(), field), FieldText(expected, field)) << field.name;
    EXPECT_EQ(AdvancedWindowTop, 77);
    EXPECT_EQ(AdvancedWindowLeft, 88);
    EXPECT_EQ(OutputFolder, out);
    EXPECT_EQ(FFmpegExecutable, QFileInfo(exe1).absoluteFilePath());
    EXPECT_EQ(currentEncodeContainer, c);
    EXPECT_EQ(currentEncodepreset, cp);
    EXPECT_EQ(currentEncodepresetName, cn);
    EXPECT_EQ(currentEncodeLoadMethode, 1);
    EXPECT_EQ(WatchFolderEncodepreset, S("MP4 </ Container"));
    EXPECT_EQ(WatchFolderEncodeLoadMethode, 0);
    EXPECT_FALSE(LoadingControls);

    // Load and save is a fixed point: the loaded record writes the very bytes it came from.
    ASSERT_TRUE(SavePreferences());
    EXPECT_EQ(ReadBytes(PreferencesFilePath()), written);

    // Saving twice writes the same text twice, nothing appended.
    ASSERT_TRUE(SavePreferences());
    const QByteArray first = ReadBytes(PreferencesFilePath());
    ASSERT_TRUE(SavePreferences());
    EXPECT_EQ(ReadBytes(PreferencesFilePath()), first);
}

TEST(PreferencesFile, ReadsTheOriginalUnescapedForm)
{
    SettingsTestState state;
    state.HidePath();
    const QByteArray original = ReadBytes(GoldenPath("original_preferences.ini"));
    ASSERT_FALSE(original.isEmpty());
    ASSERT_TRUE(WriteBytes(PreferencesFilePath(), original));
    // The preferences name this preset as the current one, and a load checks that its file can be
    // used. Without the file, the two preset checks below would find MOV Container [.mov] and MOV.
    BuiltInPresets builtIn;
    builtIn.add(S("MP4 Container [.mp4]"), WholePreset("MP4"));
    EXPECT_EQ(LoadPreferences(kScreen), PreferencesLoadResult::Read);
    EXPECT_EQ(state.dialogs.Count(), 0);
    const Preferences &p = Prefs();
    EXPECT_EQ(p.Window_Height, 810);
    EXPECT_EQ(p.Window_Width, 1728);
    EXPECT_EQ(p.Window_Pos_Top, 135);
    EXPECT_EQ(p.Window_Pos_Left, 96);
    EXPECT_TRUE(p.Window_Toolbar);
    EXPECT_EQ(currentEncodepreset, S("MP4 Container [.mp4]"));
    EXPECT_EQ(currentEncodeContainer, S("MP4"));
    EXPECT_EQ(p.PrefMaxBatchThreads, 2);
    EXPECT_EQ(p.PrefUpdateFrequency, 0);
    EXPECT_TRUE(p.PrefKeepDate);
    EXPECT_FALSE(p.PrefDeleteTargetFile);
    EXPECT_EQ(p.PrefPrefixText, S("<encoding date>"));
    EXPECT_EQ(p.PrefSuffixText, S("R&D <draft> PrefSendtoTrash 1"));
    // The suffix text quotes a later key: the real element decides.
    EXPECT_FALSE(p.PrefSendtoTrash);
    EXPECT_EQ(p.PrefSubFolderName, S("done & dusted"));
    // The leading blank is part of the stored text: one blank parts name and value, and the second
    // one belongs to the value.
    EXPECT_EQ(p.PrefCreateThumbnailWidth, S(" 320"));
    EXPECT_EQ(p.PrefProbeSize, S("50"));
    EXPECT_EQ(p.PrefAnalyzeduration, S("100"));
    EXPECT_EQ(p.SubsExtractToFormat, 1);
    EXPECT_EQ(p.ThumbnailCanvasSize, S("1920x1080"));
    EXPECT_EQ(p.ThumbnailSliderRows, 4);
    EXPECT_FALSE(p.CheckBoxAudioCodec);
    EXPECT_TRUE(p.CheckBoxVideoCodec);
}

TEST(PreferencesFile, BadFilesGiveDefaultsAMessageAndAreKept)
{
    struct Case {
        const char *what;
        QByteArray bytes;
        PreferencesLoadResult result;
        const char *aside; // the name it is kept under, after the file's own
    };
    const QByteArray golden = ReadBytes(GoldenPath("default_preferences.ini"));
    ASSERT_FALSE(golden.isEmpty());
    // A repeatable byte pattern instead of random data. 7919 is odd, so each run of 256 steps
    // passes through all 256 byte values, starting 0, 239, 222, and the 4096 bytes hold that run
    // 16 times, zero bytes and invalid UTF-8 included.
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i)
        garbage.append(char((i * 7919) % 256));
    // The two cuts differ: "truncated" ends inside a name, at "PrefK", while the next row ends on
    // a whole element, where nothing but the missing trailer gives it away. The bytes 0xff and
    // 0xfe cannot occur in UTF-8. The last file is 10 bytes over the size limit, which gives
    // another result and another name for the kept copy.
    const Case cases[] = {
        {"empty", QByteArray(), PreferencesLoadResult::Damaged, ".damaged"},
        {"garbage", garbage, PreferencesLoadResult::Damaged, ".damaged"},
        {"truncated", golden.left(golden.indexOf("PrefKeepDate") + 5), PreferencesLoadResult::Damaged, ".damaged"},
        {"cut after an element", golden.left(golden.indexOf("<key>PrefKeepDate")), PreferencesLoadResult::Damaged,
         ".damaged"},
        {"not UTF-8", golden.left(200) + "\xff\xfe" + golden.mid(200), PreferencesLoadResult::Damaged, ".damaged"},
        {"enormous", QByteArray(int(kMaxPreferencesFileSize) + 10, 'x'), PreferencesLoadResult::Unreadable,
         ".too-large"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SettingsTestState state;
        state.HidePath();
        const QString path = PreferencesFilePath();
        ASSERT_TRUE(WriteBytes(path, c.bytes));
        EXPECT_EQ(LoadPreferences(kScreen), c.result);
        EXPECT_FALSE(LoadingControls);
        // Told once, and the user's bytes are kept beside the file.
        EXPECT_EQ(state.dialogs.Count(DialogKind::Message), 1);
        EXPECT_TRUE(state.dialogs.Saw(S("The preferences could not be read.")));
        const QString aside = path + QLatin1String(c.aside);
        EXPECT_TRUE(state.dialogs.Saw(QDir::toNativeSeparators(aside)));
        EXPECT_EQ(ReadBytes(aside), c.bytes);
        // Defaults where the file gave nothing.
        EXPECT_EQ(Prefs().PrefMaxBatchThreads, 0);
        EXPECT_EQ(Prefs().PrefUpdateFrequency, 1);
        EXPECT_TRUE(Prefs().PrefShowPassthruWizard);
        EXPECT_FALSE(Prefs().PrefSendtoTrash);
        // The next save writes a whole new file and leaves the kept one alone.
        ASSERT_TRUE(SavePreferences());
        EXPECT_TRUE(ReadBytes(path).endsWith("</plist>\r\n"));
        EXPECT_EQ(ReadBytes(aside), c.bytes);
    }
}

TEST(PreferencesFile, APipeInPlaceOfTheFileIsNotOpened)
{
    SettingsTestState state;
    state.HidePath();
    const QString path = PreferencesFilePath();
    const QByteArray pipe = path.toLocal8Bit();
    ASSERT_EQ(mkfifo(pipe.constData(), 0600), 0);
    // A writer that ends at once: it lets an opening reader through, so a
    // read that should not happen shows as a result instead of a hang.
    const auto previous = std::signal(SIGPIPE, SIG_IGN);
    std::atomic<bool> writerDone = false;
    // Opening a pipe for writing blocks until a reader opens it, so this thread waits while
    // ReadSettingsFile runs. No check that returns early may stand between here and the join:
    // destroying a thread that is still joinable ends the whole program.
    std::thread writer([&] {
        const int fd = open(pipe.constData(), O_WRONLY);
        if (fd >= 0)
            close(fd);
        writerDone = true;
    });

    const SettingsFileRead read = ReadSettingsFile(path, kMaxPreferencesFileSize);

    // Opened and closed as a reader until the writer has ended, whether or
    // not its open had begun.
    while (!writerDone) {
        // With O_NONBLOCK a read-only open returns at once even when no writer is there, so this
        // loop cannot hang. It has to repeat, because a reader that came and went before the
        // writer's open does not release that open.
        const int reader = open(pipe.constData(), O_RDONLY | O_NONBLOCK);
        if (reader >= 0)
            close(reader);
        std::this_thread::yield();
    }
    writer.join();
    // Signal handling is shared by the whole process, so the earlier handler goes back once the
    // writer has ended.
    std::signal(SIGPIPE, previous);

    EXPECT_EQ(read.status, SettingsFileRead::Status::Unreadable);
    EXPECT_EQ(read.error, S("is not a regular file"));
    // Loading takes the defaults, tells the user and moves the pipe out of the way.
    EXPECT_EQ(LoadPreferences(kScreen), PreferencesLoadResult::Unreadable);
    EXPECT_TRUE(state.dialogs.Saw(S("The preferences could not be read.")));
    EXPECT_FALSE(QFileInfo::exists(path));
}

TEST(PreferencesFile, TruncatedFileKeepsTheValuesBeforeTheCut)
{
    SettingsTestState state;
    state.HidePath();
    const QString text = PrefsText({{"Window_Height", "700"}, {"Window_Width", "1400"}});
    // The text now ends in "<key>Window_Width ", an element without its end. The height before it
    // is read as 700, while the width stays at 1000, the value in the record, and does not become
    // the 1728 of a first run.
    WritePrefsFile(text.left(text.indexOf(S("1400"))));
    EXPECT_EQ(LoadPreferences(kScreen), PreferencesLoadResult::Damaged);
    EXPECT_EQ(Prefs().Window_Height, 700);
    EXPECT_EQ(Prefs().Window_Width, 1000);
    // A second damaged load keeps the first backup and adds another.
    WritePrefsFile(S("junk"));
    EXPECT_EQ(LoadPreferences(kScreen), PreferencesLoadResult::Damaged);
    EXPECT_TRUE(QFileInfo::exists(PreferencesFilePath() + S(".damaged")));
    // The first load moved its damaged file to ".damaged", so that name is taken and the second
    // file gets "-2" added. An earlier kept copy is not overwritten.
    EXPECT_EQ(ReadBytes(PreferencesFilePath() + S(".damaged-2")), QByteArray("junk"));
}

TEST(PreferencesFile, FailedSaveLeavesTheOldFileWhole)
{
    SettingsTestState state;
    SetGoldenState();
    ASSERT_TRUE(SavePreferences());
    const QString path = PreferencesFilePath();
    const QByteArray before = ReadBytes(path);

    // Changed so that a save that did get through would write other bytes. With an unchanged
    // record, the comparison of old and new file would prove nothing.
    Prefs().PrefKeepDate = true;
    {
        // Writes fail for as long as this object lives, and the block ends it before the checks
        // that follow.
        const FailingSettingsWrite failing;
        EXPECT_FALSE(SavePreferences());
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(state.dialogs.Saw(S("Could not write plist file!")));
    EXPECT_FALSE(SavingSettingsFile);
    EXPECT_FALSE(LoadingControls);
    // No half-written file is left behind.
    EXPECT_EQ(QDir(ApplicationDataFolder()).entryList(QDir::Files), QStringList{S("Quorvane1.ini")});

    // A target that cannot be a file at all.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QDir().mkpath(path));
    // The first failure has already shown its message, so the count of one below has to start from
    // an empty list.
    state.dialogs.Clear();
    EXPECT_FALSE(SavePreferences());
    EXPECT_EQ(state.dialogs.Count(DialogKind::Message), 1);
}

TEST(PreferencesFile, GuardsStopTheSave)
{
    std::function<void()> guards[] = {
        [] { PreferencesReset = true; },
        [] { UnhandledExceptionOccurred = true; },
        [] { SavingSettingsFile = true; },
    };
    for (auto &setGuard : guards) {
        // A state for each row, with the flag raised after it is made, so that a row tests its own
        // flag and not one left up by the row before.
        SettingsTestState state;
        setGuard();
        EXPECT_FALSE(SavePreferences());
        EXPECT_FALSE(QFileInfo::exists(PreferencesFilePath()));
        // A guarded save returns false silently, unlike a failed write, which tells the user.
        EXPECT_EQ(state.dialogs.Count(), 0);
    }
}

TEST(PreferencesFile, FirstRun)
{
    // For 1920 by 1080 the height is 1080 * 0.75 = 810 and the width 1920 * 0.9 = 1728; centred,
    // that gives left (1920 - 1728) / 2 = 96 and top (1080 - 810) / 2 = 135. For 800 by 600 the
    // results 450 and 720 are below the minimum and become 580 and 1000, so left is (800 - 1000) /
    // 2 = -100 and top is (600 - 580) / 2 = 10. An invalid QSize gives the same numbers as the
    // first row.
    struct Case {
        QSize screen;
        int height, width, left, top;
    } cases[] = {
        {{1920, 1080}, 810, 1728, 96, 135},
        // Smaller than the window's minimum: the place follows the size it took.
        {{800, 600}, 580, 1000, -100, 10},
        // No screen size known.
        {QSize(), 810, 1728, 96, 135},
    };
    for (const Case &c : cases) {
        SettingsTestState state;
        state.HidePath();
        EXPECT_EQ(LoadPreferences(c.screen), PreferencesLoadResult::FirstRun);
        EXPECT_EQ(Prefs().Window_Height, c.height);
        EXPECT_EQ(Prefs().Window_Width, c.width);
        EXPECT_EQ(Prefs().Window_Pos_Left, c.left);
        EXPECT_EQ(Prefs().Window_Pos_Top, c.top);
        EXPECT_TRUE(Prefs().FFmpegBinaryPaths.isEmpty());
        EXPECT_TRUE(FFmpegExecutable.isEmpty());
        EXPECT_FALSE(LoadingControls);
        // A first run sets up the record in memory; the file comes into being with the first save.
        EXPECT_FALSE(QFileInfo::exists(PreferencesFilePath()));
        EXPECT_EQ(state.dialogs.Count(), 0);
    }
}

TEST(PreferencesFile, FirstRunRegistersAnFFmpeg)
{
    {
        SettingsTestState state;
        state.HidePath();
        // With PATH hidden, the application-data folder is the place where this load can find an
        // ffmpeg.
        const QString own = MakeFakeExecutable(ApplicationDataFolder() + S("/ffmpeg"));
        LoadPreferences(kScreen);
        EXPECT_EQ(Prefs().FFmpegBinaryNames, QStringList{S("FFmpeg")});
        EXPECT_EQ(Prefs().FFmpegBinaryPaths, QStringList{own});
        EXPECT_EQ(Prefs().FFmpegSelectedRow, 0);
        EXPECT_EQ(FFmpegExecutable, own);
    }
    {
        // A Debian system: the ffmpeg on the PATH.
        SettingsTestState state;
        const QString bin = state.home.path() + S("/pathbin");
        QDir().mkpath(bin);
        const QString onPath = MakeFakeExecutable(bin + S("/ffmpeg"));
        // Replaces the whole PATH instead of adding to it, so that an ffmpeg installed on the
        // machine cannot be found first. HidePath is not called in this block, since the search
        // along PATH is what it tests.
        qputenv("PATH", bin.toLocal8Bit());
        LoadPreferences(kScreen);
        EXPECT_EQ(Prefs().FFmpegBinaryPaths, QStringList{onPath});
        EXPECT_EQ(Prefs().FFmpegSelectedRow, 0);
        EXPECT_EQ(FFmpegExecutable, onPath);
    }
}

TEST(PreferencesFile, WindowPlacesWithinTheScreen)
{
    // These values index the array got further down, so both have to keep the same order.
    enum Field { Height, Width, Top, Left, SettingsTop, SettingsLeft, AdvTop, AdvLeft, PreviewTop, PreviewLeft };
    // Boundaries stand in pairs. A height of 1029 is taken and 1030, which is 1080 - 50, is not;
    // likewise 1869 and 1870 for the width. The main window's top stops before 1080 - 200 = 880
    // and its left before 1920 - 200 = 1720. A size that is too small is raised to the minimum,
    // 580 or 1000, while one that is too large goes back to the first-run size, 810 or 1728.
    struct Case {
        const char *key;
        const char *value;
        Field field;
        int expected;
    } cases[] = {
        {"Window_Height", "100", Height, 580},  {"Window_Height", "600", Height, 600},
        {"Window_Height", "1029", Height, 1029}, {"Window_Height", "1030", Height, 810},
        {"Window_Width", "200", Width, 1000},   {"Window_Width", "1200", Width, 1200},
        {"Window_Width", "1869", Width, 1869},  {"Window_Width", "1870", Width, 1728},
        {"Window_Pos_Top", "0", Top, 5},        {"Window_Pos_Top", "-5", Top, 5},
        {"Window_Pos_Top", "1", Top, 1},        {"Window_Pos_Top", "879", Top, 879},
        {"Window_Pos_Top", "880", Top, 5},      {"Window_Pos_Top", "abc", Top, 5},
        {"Window_Pos_Left", "1719", Left, 1719}, {"Window_Pos_Left", "1720", Left, 6},
        {"Settings_Pos_Top", "379", SettingsTop, 379}, {"Settings_Pos_Top", "380", SettingsTop, 120},
        {"Settings_Pos_Top", "0", SettingsTop, 120},   {"Settings_Pos_Left", "1819", SettingsLeft, 1819},
        {"Settings_Pos_Left", "1820", SettingsLeft, 250}, {"Advanced_Pos_Top", "879", AdvTop, 879},
        {"Advanced_Pos_Top", "880", AdvTop, 120},      {"Advanced_Pos_Left", "1820", AdvLeft, 250},
        {"Advanced_Pos_Left", "1819.9", AdvLeft, 1819}, {"Preview_Pos_Top", "0", PreviewTop, 0},
        {"Preview_Pos_Top", "-5", PreviewTop, 50},     {"Preview_Pos_Top", "abc", PreviewTop, 50},
        {"Preview_Pos_Top", "300", PreviewTop, 300},   {"Preview_Pos_Left", "-300", PreviewLeft, -300},
    };
    // Zero and non-numbers are treated differently by window. For the main window "0" and "abc"
    // both count as no place, while the preview window takes 0 as a real place and falls back to
    // 50 for "abc" and for -5. Its left edge may be negative, as -300 shows.
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.value);
        SettingsTestState state;
        state.HidePath();
        // Two values that no row sets, so a refused position can be seen to leave the record as it
        // was: "880" keeps 5 and "1720" keeps 6.
        Prefs().Window_Pos_Top = 5;
        Prefs().Window_Pos_Left = 6;
        // Rows for the other windows need a known main window, since their fallback is counted
        // from it: top 100 + 20 = 120 and left 200 + 50 = 250. Rows for the main window must not
        // get these two keys, because the first element of a name wins and "100" would hide the
        // value under test.
        const bool mainKey = QByteArray(c.key).startsWith("Window_");
        const QString text = mainKey ? PrefsText({{c.key, c.value}})
                                     : PrefsText({{"Window_Pos_Top", "100"}, {"Window_Pos_Left", "200"}, {c.key, c.value}});
        WritePrefsFile(text);
        LoadPreferences(kScreen);
        const Preferences &p = Prefs();
        const int got[] = {p.Window_Height,    p.Window_Width,      p.Window_Pos_Top,   p.Window_Pos_Left,
                           p.SettingsWindowTop, p.SettingsWindowLeft, AdvancedWindowTop, AdvancedWindowLeft,
                           p.PreviewWindowTop, p.PreviewWindowLeft};
        EXPECT_EQ(got[c.field], c.expected);
    }
}

TEST(PreferencesFile, SettingsWindowWithoutACloseRequest)
{
    SettingsTestState state;
    state.HidePath();
    Prefs().Window_Pos_Top = 100;
    Prefs().Window_Pos_Left = 200;
    ASSERT_TRUE(SavePreferences());
    // The settings window was never closed in this state, so its stored place is 0. The load below
    // takes 0 as no place and counts from the main window instead: 100 + 20 = 120 and 200 + 50 =
    // 250.
    EXPECT_TRUE(QString::fromUtf8(ReadBytes(PreferencesFilePath())).contains(S("<key>Settings_Pos_Top 0</key>")));
    Prefs() = Preferences();
    LoadPreferences(kScreen);
    EXPECT_EQ(Prefs().SettingsWindowTop, 120);
    EXPECT_EQ(Prefs().SettingsWindowLeft, 250);
    EXPECT_TRUE(Prefs().PreviewWindowPlaced);
}

TEST(PreferencesFile, ToolPaneCollapsedRoundTrip)
{
    SettingsTestState state;
    state.HidePath();
    // The text has neither header nor trailer, and the element in it is read all the same. This
    // key is written with a blank after the digit, and the save below has to give back exactly
    // that form.
    WritePrefsFile(S("<key>Window_Toolbar 0 </key>\r\n <false/>\r\n"));
    LoadPreferences(kScreen);
    EXPECT_FALSE(Prefs().Window_Toolbar);
    ASSERT_TRUE(SavePreferences());
    EXPECT_TRUE(ReadBytes(PreferencesFilePath()).contains("<key>Window_Toolbar 0 </key>\r\n <false/>\r\n"));
    Prefs() = Preferences();
    LoadPreferences(kScreen);
    EXPECT_FALSE(Prefs().Window_Toolbar);
}

TEST(PreferencesFile, CurrentPresetRepair)
{
    // Method "0" looks for the preset among the user's own files and "1" among the built-in ones.
    // Whenever the file, the container, the method or the name is not usable, name and method go
    // back together to MOV Container [.mov] and 1. The last row has a name that would lead out of
    // the folder.
    struct Case {
        const char *what;
        const char *container, *preset, *name, *method;
        bool makeUserPreset;
        const char *expectedName;
        int expectedMethod;
    } cases[] = {
        {"user preset file gone", "MP4", "Mine", "Mine", "0", false, "MOV Container [.mov]", 1},
        {"user preset file present", "MP4", "Mine", "Mine", "0", true, "Mine", 0},
        {"built-in missing", "MP4", "Nowhere [.x]", "Nowhere [.x]", "1", false, "MOV Container [.mov]", 1},
        {"built-in present", "MP4", "MP4 Container [.mp4]", "MP4 Container [.mp4]", "1", false,
         "MP4 Container [.mp4]", 1},
        {"empty container", "", "MP4 Container [.mp4]", "MP4 Container [.mp4]", "1", false, "MOV Container [.mov]", 1},
        {"unknown load method", "MP4", "MP4 Container [.mp4]", "MP4 Container [.mp4]", "2", false,
         "MOV Container [.mov]", 1},
        {"a path for a name", "MP4", "x", "../Mine", "0", false, "MOV Container [.mov]", 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SettingsTestState state;
        state.HidePath();
        BuiltInPresets builtIn;
        builtIn.add(S("MP4 Container [.mp4]"), WholePreset("MP4"));
        // Stored in the application-data folder, where a preset of method "0" is looked for; the
        // built-in presets lie in the program folder.
        if (c.makeUserPreset)
            WriteBytes(ApplicationDataFolder() + u'/' + S(c.name) + S(".prf"), WholePreset("MP4"));
        WritePrefsFile(PrefsText({{"currentEncodeContainer", c.container},
                                  {"currentEncodepreset", c.preset},
                                  {"currentEncodepresetName", c.name},
                                  {"currentEncodeLoadMethode", c.method}}));
        LoadPreferences(kScreen);
        EXPECT_EQ(currentEncodepresetName, S(c.expectedName));
        EXPECT_EQ(currentEncodeLoadMethode, c.expectedMethod);
        // Without watch-folder keys the watch folders keep the start-up preset.
        EXPECT_EQ(WatchFolderEncodepresetName, S("MOV Container [.mov]"));
    }
    {
        SettingsTestState state;
        state.HidePath();
        BuiltInPresets builtIn;
        builtIn.add(S("MP4 Container [.mp4]"), WholePreset("MP4"));
        WritePrefsFile(PrefsText({{"currentEncodeContainer", "MP4"},
                                  {"currentEncodepreset", "MP4 Container [.mp4]"},
                                  {"currentEncodepresetName", "MP4 Container [.mp4]"},
                                  {"currentEncodeLoadMethode", "1"},
                                  {"WatchFolderEncodeContainer", "MKV"},
                                  {"WatchFolderEncodepreset", "MKV"},
                                  {"WatchFolderEncodepresetName", ""},
                                  {"WatchFolderEncodeLoadMethode", "1"}}));
        LoadPreferences(kScreen);
        // The empty name makes the whole watch-folder group void. The container becomes the
        // current preset's MP4 although the file says MKV, so container and name belong to the
        // same preset.
        EXPECT_EQ(WatchFolderEncodeContainer, S("MP4"));
        EXPECT_EQ(WatchFolderEncodepresetName, S("MP4 Container [.mp4]"));
    }
}

TEST(PreferencesFile, ValueKeysAreReadInFileOrder)
{
    SettingsTestState state;
    state.HidePath();
    WritePrefsFile(PrefsText({{"Window_Width", "1500"}, {"Window_Height", "700"}}));
    LoadPreferences(kScreen);
    // The reader looks for the height first and carries on from there. Window_Width stands before
    // that point, so 1500 is not found and the width stays at 1000.
    EXPECT_EQ(Prefs().Window_Height, 700);
    EXPECT_EQ(Prefs().Window_Width, 1000);

    // A Boolean that stands before a value key read after it is not seen.
    SettingsTestState again;
    again.HidePath();
    WritePrefsFile(S("<key>PrefKeepDate 1</key>\r\n <false/>\r\n<key>PrefPreviewPlayer 1</key>\r\n <false/>\r\n"));
    LoadPreferences(kScreen);
    // PrefPreviewPlayer is looked for first and is the later element here, so the search for
    // PrefKeepDate starts behind it and finds nothing. The option keeps its default.
    EXPECT_FALSE(Prefs().PrefKeepDate);
    EXPECT_EQ(Prefs().PrefPreviewPlayer, 1);
}

TEST(PreferencesFile, FFmpegList)
{
    SettingsTestState state;
    state.HidePath();
    const QString dir = state.home.path();
    QStringList exe;
    // Twelve files, so that the indexes 10 and 11 occur. A lookup that mixed up FFmpegBinaryPath1
    // and FFmpegBinaryPath10 would then show.
    for (int i = 0; i < 12; ++i)
        exe.append(MakeFakeExecutable(dir + S("/ff%1").arg(i)));
    // The count is passed separately from the list so that a text can state a wrong one. A null
    // name leaves out the name element altogether, which is not the same as an empty name.
    auto entries = [&](std::initializer_list<std::tuple<int, const char *, bool>> list, const QString &count) {
        QString text = SettingsHeader(SettingsFileKind::Preferences);
        text += S("<key>FFmpegBinaryCount ") + count + S(" </key>\r\n <false/>\r\n");
        for (const auto &[i, name, flagged] : list) {
            const QString index = QString::number(i);
            if (name)
                text += SplitElement(S("FFmpegBinaryName") + index, S(name));
            text += SplitElement(S("FFmpegBinaryPath") + index, exe.value(i % 12));
            text += SplitBoolElement(S("FFmpegBinaryDefault") + index, flagged);
        }
        return text + SettingsTrailer(SettingsFileKind::Preferences);
    };
    auto load = [&](const QString &text) {
        // Record and executable are both emptied before each load. The loads share one state, and
        // a list or path left over from the one before could pass for a result.
        Prefs() = Preferences();
        FFmpegExecutable.clear();
        WritePrefsFile(text);
        LoadPreferences(kScreen);
    };

    load(entries({{0, "a", false}, {1, "b", true}, {2, "c", false}}, S("3")));
    EXPECT_EQ(Prefs().FFmpegBinaryPaths, (QStringList{exe[0], exe[1], exe[2]}));
    EXPECT_EQ(Prefs().FFmpegSelectedRow, 1);
    EXPECT_EQ(FFmpegExecutable, exe[1]);
    ASSERT_TRUE(SavePreferences());
    const QString saved = QString::fromUtf8(ReadBytes(PreferencesFilePath()));
    EXPECT_TRUE(saved.contains(S("<key>FFmpegBinaryDefault1 1</key>")));
    EXPECT_TRUE(saved.contains(S("<key>FFmpegBinaryDefault0 0</key>")));
    EXPECT_TRUE(saved.contains(S("<key>FFmpegBinaryDefault2 0</key>")));

    // Two flagged: the later one is in use.
    load(entries({{0, "a", true}, {1, "b", false}, {2, "c", true}}, S("3")));
    EXPECT_EQ(Prefs().FFmpegSelectedRow, 2);
    EXPECT_EQ(FFmpegExecutable, exe[2]);

    // Twelve entries: two-digit indexes load like the others.
    load(entries({{0, "n0", false}, {1, "n1", false}, {2, "n2", false}, {3, "n3", false}, {4, "n4", false},
                  {5, "n5", false}, {6, "n6", false}, {7, "n7", false}, {8, "n8", false}, {9, "n9", false},
                  {10, "n10", false}, {11, "n11", true}},
                 S("12")));
    ASSERT_EQ(Prefs().FFmpegBinaryPaths.size(), 12);
    EXPECT_EQ(Prefs().FFmpegBinaryNames.at(10), S("n10"));
    EXPECT_EQ(Prefs().FFmpegBinaryPaths.at(11), exe[11]);
    EXPECT_EQ(Prefs().FFmpegSelectedRow, 11);

    // Gaps, a missing name, and a count that overstates.
    load(entries({{0, nullptr, false}, {2, "c", false}}, S("3")));
    // Index 0 has no name and index 1 is absent, so the rows close up: entry 2 becomes row 1, and
    // the missing name is kept as an empty text to hold names and paths in step. With no entry
    // flagged, row 0 is selected.
    EXPECT_EQ(Prefs().FFmpegBinaryNames, (QStringList{QString(), S("c")}));
    EXPECT_EQ(Prefs().FFmpegSelectedRow, 0);
    EXPECT_EQ(FFmpegExecutable, exe[0]);

    // A hostile count neither hangs nor allocates.
    load(entries({{0, "a", false}}, S("999999999999999999")));
    EXPECT_EQ(Prefs().FFmpegBinaryPaths.size(), 1);
    load(entries({{0, "a", false}}, S("-5")));
    // A negative count means no entries, even though the text holds a complete entry 0.
    EXPECT_TRUE(Prefs().FFmpegBinaryPaths.isEmpty());

    // The flagged entry's file is gone, or is not a program.
    QFile::remove(exe[1]);
    QFile::setPermissions(exe[2], QFile::ReadOwner | QFile::WriteOwner);
    load(entries({{0, "a", false}, {1, "b", true}, {2, "c", false}, {3, "d", false}}, S("4")));
    // Entry 1 has lost its file and entry 2 its permission to run, so entries 0 and 3 become rows
    // 0 and 1. The flagged entry is among those dropped, and the selection goes to row 0. The
    // steps after this use exe[0] and exe[3], the two that can still run.
    EXPECT_EQ(Prefs().FFmpegBinaryPaths, (QStringList{exe[0], exe[3]}));
    EXPECT_EQ(Prefs().FFmpegSelectedRow, 0);
    EXPECT_EQ(FFmpegExecutable, exe[0]);

    // A relative path names no particular file.
    load(SettingsHeader(SettingsFileKind::Preferences) + S("<key>FFmpegBinaryCount 1 </key>")
         + SplitElement(S("FFmpegBinaryPath0"), QDir(QDir::currentPath()).relativeFilePath(exe[0])));
    // The path does lead to exe[0] from the current folder. It is refused because its meaning
    // would change with the folder the program is started in.
    EXPECT_TRUE(Prefs().FFmpegBinaryPaths.isEmpty());

    // Adding and choosing rows keeps the executable in use in step.
    Prefs() = Preferences();
    AddFFmpegExecutable(S("one"), exe[0]);
    AddFFmpegExecutable(S("two"), exe[3]);
    // Adding an executable also selects it, so after two additions the row is 1 and not 0.
    EXPECT_EQ(Prefs().FFmpegSelectedRow, 1);
    EXPECT_EQ(FFmpegExecutable, exe[3]);
    EXPECT_TRUE(SelectFFmpegRow(0));
    EXPECT_EQ(FFmpegExecutable, exe[0]);
    // With two rows, 2 is the first index out of range. The call returns false and leaves both the
    // selection and the executable as they were, which the next check confirms.
    EXPECT_FALSE(SelectFFmpegRow(2));
    EXPECT_EQ(SelectedFFmpegPath(), exe[0]);

    // The same executable twice in a row is written once; the count stays.
    Prefs().FFmpegBinaryNames = QStringList{S("a"), S("b")};
    Prefs().FFmpegBinaryPaths = QStringList{exe[0], exe[0].toUpper()};
    Prefs().FFmpegSelectedRow = 0;
    ASSERT_TRUE(SavePreferences());
    const QString dup = QString::fromUtf8(ReadBytes(PreferencesFilePath()));
    // Paths are compared without regard to letter case, so the upper-case copy counts as the same
    // executable and gets no element. The count still says 2, which is why a reader has to accept
    // a count larger than the entries it finds; the load below gives one row.
    EXPECT_TRUE(dup.contains(S("<key>FFmpegBinaryCount 2 </key>")));
    EXPECT_FALSE(dup.contains(S("FFmpegBinaryPath1")));
    load(dup);
    EXPECT_EQ(Prefs().FFmpegBinaryPaths.size(), 1);

    // No list at all: the ffmpeg of the application-data folder, registered
    // and selected, so that the row in use and the executable agree.
    const QString own = MakeFakeExecutable(ApplicationDataFolder() + S("/ffmpeg"));
    // The ffmpeg above is created this late because earlier steps expect an empty list, and a load
    // could have found it there.
    load(PrefsText({{"Window_Height", "700"}}));
    EXPECT_EQ(Prefs().FFmpegBinaryPaths, QStringList{own});
    EXPECT_EQ(Prefs().FFmpegSelectedRow, 0);
    EXPECT_EQ(SelectedFFmpegPath(), own);
    EXPECT_EQ(FFmpegExecutable, own);
}

TEST(PreferencesFile, CheckBoxPolarity)
{
    // Two read rules, to be told apart by a text that is neither "0" nor "1". Options that are on
    // by default go off for "0" alone, so "yes", "2" and an absent key leave them on. Options that
    // are off by default go on for "1" alone, so the same inputs leave them off.
    struct Case {
        const char *key;
        const char *value; // nullptr: the key is absent
        bool expected;
    } cases[] = {
        {"PrefDeleteTargetFile", "1", true},     {"PrefDeleteTargetFile", "0", false},
        {"PrefDeleteTargetFile", "yes", true},   {"PrefDeleteTargetFile", nullptr, true},
        {"PrefKeepDate", "1", true},             {"PrefKeepDate", "0", false},
        {"PrefKeepDate", "yes", false},          {"PrefKeepDate", nullptr, false},
        {"PrefShowPassthruWizard", "2", true},   {"PrefShowPassthruWizard", "0", false},
        {"PrefShowPassthruWizard", nullptr, true}, {"PrefSendtoTrash", "2", false},
        {"PrefSendtoTrash", "1", true},          {"PrefShowNortification", "1", true},
        {"PrefSCloseSettingsWindowWhenConverting", "0", false},
        {"PrefOpenOptionWindow", "1", true},     {"PrefPrefix", "1", true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + (c.value ? c.value : "(absent)"));
        SettingsTestState state;
        state.HidePath();
        // A row for an absent key still gets a whole file with one other key. An empty file would
        // be taken as damaged, and the row would test something else.
        WritePrefsFile(c.value ? PrefsText({{c.key, c.value}}) : PrefsText({{"Window_Height", "700"}}));
        LoadPreferences(kScreen);
        // The key in the file is spelled PrefShowNortification while the field is
        // PrefShowNotification. The file spelling has to stay, since stored files are read by it.
        const QString key = S(c.key) == S("PrefShowNortification") ? S("PrefShowNotification") : S(c.key);
        const auto *field = FindField<Preferences>(key);
        ASSERT_NE(field, nullptr);
        // The member is a variant of member pointers of several types. std::get throws if the
        // field is not a bool, so a row for a field of another type fails here.
        EXPECT_EQ(Prefs().*std::get<bool Preferences::*>(field->member), c.expected);
    }
}

TEST(PreferencesFile, PopupRowsAndTexts)
{
    // A row outside the list falls back to the default row, not to the nearest one: 99 threads
    // give 0, charset 98 gives 1, and update frequency 7 gives row 1 with 500 ms. A thumbnail
    // width below 5 or without a number goes back to " 320", while an accepted one is kept as
    // typed, so "7.5" stays "7.5". For PrefProbeSize an empty text gives "50", but "0" is kept.
    struct Case {
        const char *key;
        const char *value;
        std::function<QString()> got;
        const char *expected;
    } cases[] = {
        {"PrefMaxBatchThreads", "3.9", [] { return QString::number(Prefs().PrefMaxBatchThreads); }, "3"},
        {"PrefMaxBatchThreads", "99", [] { return QString::number(Prefs().PrefMaxBatchThreads); }, "0"},
        {"PrefMaxBatchThreads", "-1", [] { return QString::number(Prefs().PrefMaxBatchThreads); }, "0"},
        {"PrefUpdateFrequency", "2", [] { return QString::number(ProgressUpdatePeriodMs()); }, "250"},
        {"PrefUpdateFrequency", "7", [] { return QString::number(ProgressUpdatePeriodMs()); }, "500"},
        {"PrefAfterFinished", "0", [] { return QString::number(Prefs().PrefAfterFinished); }, "0"},
        {"PrefSubsCharsetEncoding", "97", [] { return PrefSubsCharsetEncodingRows().at(Prefs().PrefSubsCharsetEncoding); }, "TDS565"},
        {"PrefSubsCharsetEncoding", "98", [] { return QString::number(Prefs().PrefSubsCharsetEncoding); }, "1"},
        {"SubsExtractToFormat", "3", [] { return QString::number(Prefs().SubsExtractToFormat); }, "3"},
        {"SubsExtractToFormat", "4", [] { return QString::number(Prefs().SubsExtractToFormat); }, "0"},
        {"PrefProbeSize", "", [] { return Prefs().PrefProbeSize; }, "50"},
        {"PrefProbeSize", "0", [] { return Prefs().PrefProbeSize; }, "0"},
        {"PrefAnalyzeduration", "", [] { return Prefs().PrefAnalyzeduration; }, "100"},
        {"PrefCreateThumbnailWidth", "4", [] { return Prefs().PrefCreateThumbnailWidth; }, " 320"},
        {"PrefCreateThumbnailWidth", "0", [] { return Prefs().PrefCreateThumbnailWidth; }, " 320"},
        {"PrefCreateThumbnailWidth", "-10", [] { return Prefs().PrefCreateThumbnailWidth; }, " 320"},
        {"PrefCreateThumbnailWidth", "", [] { return Prefs().PrefCreateThumbnailWidth; }, " 320"},
        {"PrefCreateThumbnailWidth", "x", [] { return Prefs().PrefCreateThumbnailWidth; }, " 320"},
        {"PrefCreateThumbnailWidth", "5", [] { return Prefs().PrefCreateThumbnailWidth; }, "5"},
        {"PrefCreateThumbnailWidth", "7.5", [] { return Prefs().PrefCreateThumbnailWidth; }, "7.5"},
        {"PrefCreateThumbnailWidth", " 320", [] { return Prefs().PrefCreateThumbnailWidth; }, " 320"},
        {"PrefCreateThumbnailHeight", "", [] { return Prefs().PrefCreateThumbnailHeight; }, " 180"},
        {"PrefPrefixText", "", [] { return Prefs().PrefPrefixText; }, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.key) + " '" + c.value + "'");
        SettingsTestState state;
        state.HidePath();
        WritePrefsFile(PrefsText({{c.key, c.value}}));
        LoadPreferences(kScreen);
        EXPECT_EQ(c.got(), S(c.expected));
    }
}

TEST(PreferencesFile, OutputFolder)
{
    SettingsTestState state;
    state.HidePath();
    // The expected fallback depends on the machine: the desktop folder where it exists, otherwise
    // the home folder.
    const QString desktop = QFileInfo(DesktopFolder()).isDir() ? DesktopFolder() : QDir::homePath();
    const QString existing = state.home.path() + S("/Out put");
    QDir().mkpath(existing);
    struct Case {
        QString value;
        QString expected;
    } cases[] = {{existing, existing}, {state.home.path() + S("/deleted"), desktop}, {QString(), desktop}};
    for (const Case &c : cases) {
        // Set again before each load, so that a load that left the global alone would be seen as
        // "/start" instead of the expected folder.
        OutputFolder = S("/start");
        WritePrefsFile(SettingsHeader(SettingsFileKind::Preferences) + SplitElement(S("outputPath"), c.value));
        LoadPreferences(kScreen);
        EXPECT_EQ(OutputFolder, c.expected);
        EXPECT_EQ(Prefs().PrefOutputFolder, QDir::toNativeSeparators(c.expected));
    }
    // Absent: the start-up folder stays.
    OutputFolder = S("/start");
    WritePrefsFile(PrefsText({{"Window_Height", "700"}}));
    LoadPreferences(kScreen);
    EXPECT_EQ(OutputFolder, S("/start"));
}

TEST(PreferencesFile, ContactSheetGroupNeedsACanvasSize)
{
    const QString rest = ValueKeyLine(S("ThumbnailMode"), S("1.9")) + ValueKeyLine(S("SheetThumbnailHeight"), S("90"))
                         + BoolKeyLine(true, S("CheckBoxFileName")) + ValueKeyLine(S("ThumbnailSliderRows"), S("40"))
                         + ValueKeyLine(S("ThumbnailImageFormat"), S("x"));
    // An absent key and an empty value have the same effect: the whole group is passed over, and
    // ThumbnailMode stays 0 although the text says 1.9. The cast gives both list items one type,
    // without which the loop would not compile.
    for (const char *canvas : {static_cast<const char *>(nullptr), ""}) {
        SettingsTestState state;
        state.HidePath();
        QString text = SettingsHeader(SettingsFileKind::Preferences);
        if (canvas)
            text += ValueKeyLine(S("ThumbnailCanvasSize"), S(canvas));
        WritePrefsFile(text + rest);
        LoadPreferences(kScreen);
        EXPECT_EQ(Prefs().ThumbnailMode, 0);
        EXPECT_EQ(Prefs().ThumbnailCanvasSize, S("800x600"));
        EXPECT_TRUE(Prefs().CheckBoxAudioCodec);
        EXPECT_EQ(Prefs().ThumbnailSliderRows, 6);
    }
    SettingsTestState state;
    state.HidePath();
    WritePrefsFile(SettingsHeader(SettingsFileKind::Preferences) + ValueKeyLine(S("ThumbnailCanvasSize"), S("1280x720"))
                   + rest);
    LoadPreferences(kScreen);
    const Preferences &p = Prefs();
    // Now that the canvas size is there, the group is read: "1.9" gives mode 1, the missing width
    // gives 200, 40 rows are limited to the highest value 16, and "x" gives image format 0.
    EXPECT_EQ(p.ThumbnailMode, 1);
    EXPECT_EQ(p.ThumbnailCanvasSize, S("1280x720"));
    EXPECT_EQ(p.SheetThumbnailWidth, S("200"));
    EXPECT_EQ(p.SheetThumbnailHeight, S("90"));
    EXPECT_TRUE(p.CheckBoxFileName);
    EXPECT_FALSE(p.CheckBoxAudioCodec); // present group: a missing box is unchecked
    EXPECT_EQ(p.ThumbnailSliderRows, 16);
    EXPECT_EQ(p.ThumbnailSliderColumns, 2); // missing: the slider's least value
    EXPECT_EQ(p.ThumbnailImageFormat, 0);

    // Sizes the sheet cannot use go back to their defaults; the old 4K row
    // reads as 3840x2160.
    const struct {
        // A size has to be usable as a whole, so "1280x720 <" is refused for its tail. For the
        // thumbnails 16 and 8192 are taken while 12 and 99999 are not. The defaults differ: a
        // refused width becomes 200 and a refused height becomes an empty text.
        const char *canvas, *width, *height;
        const char *wantCanvas, *wantWidth, *wantHeight;
    } sizes[] = {{"1280x720 <", "0", "&#13;", "800x600", "200", ""},
                 {"3830x2160", "abc", "-5", "3840x2160", "200", ""},
                 {"0x99999", "99999", "12", "800x600", "200", ""},
                 {"16x8192", "16", "8192", "16x8192", "16", "8192"}};
    for (const auto &c : sizes) {
        SettingsTestState sheet;
        sheet.HidePath();
        WritePrefsFile(SettingsHeader(SettingsFileKind::Preferences) + ValueKeyLine(S("ThumbnailCanvasSize"), S(c.canvas))
                       + ValueKeyLine(S("SheetThumbnailWidth"), S(c.width))
                       + ValueKeyLine(S("SheetThumbnailHeight"), S(c.height)));
        LoadPreferences(kScreen);
        EXPECT_EQ(Prefs().ThumbnailCanvasSize, S(c.wantCanvas)) << c.canvas;
        EXPECT_EQ(Prefs().SheetThumbnailWidth, S(c.wantWidth)) << c.width;
        EXPECT_EQ(Prefs().SheetThumbnailHeight, S(c.wantHeight)) << c.height;
    }
}

TEST(PreferencesFile, UserTextNeverSwitchesAnotherKey)
{
    SettingsTestState state;
    state.HidePath();
    // Each text quotes a key with the opposite of its default: PrefSendtoTrash is off and quoted
    // with 1, PrefShowPassthruWizard is on and quoted with 0. A value taken for an element would
    // therefore flip an option.
    Prefs().PrefSuffixText = S("PrefSendtoTrash 1");
    Prefs().PrefPrefixText = S("<key>PrefSendtoTrash 1</key><false/>");
    Prefs().PrefSubFolderName = S("PrefShowPassthruWizard 0");
    ASSERT_TRUE(SavePreferences());
    Prefs() = Preferences();
    LoadPreferences(kScreen);
    EXPECT_FALSE(Prefs().PrefSendtoTrash);
    EXPECT_TRUE(Prefs().PrefShowPassthruWizard);
    EXPECT_EQ(Prefs().PrefSuffixText, S("PrefSendtoTrash 1"));
    EXPECT_EQ(Prefs().PrefPrefixText, S("<key>PrefSendtoTrash 1</key><false/>"));
}

// A sub-folder name that leads out of the output folder (or names none) is
// not kept: the user is told and outputs go into the output folder itself.
TEST(PreferencesFile, ASubFolderNameStaysInsideTheOutputFolder)
{
    // Dots count only as a whole path part: "a..b" and ".hidden" are plain names, while "..",
    // "./a" and "a/../../b" are refused. Backslash and drive forms are refused on this platform
    // too. An empty name means no sub-folder, so it is kept without a message.
    const struct {
        const char *name;
        bool kept;
    } cases[] = {
        {"converted", true},
        {"converted/mp4", true},
        {"a..b", true},
        {".hidden", true},
        {"done & dusted", true},
        {"", true},
        {"../../escaped", false},
        {"..", false},
        {"a/../../b", false},
        {"/tmp/elsewhere", false},
        {"converted/", false},
        {"\\\\server\\share", false},
        {"C:\\out", false},
        {"a//b", false},
        {"./a", false},
        {"a\nb", false},
        {" ", false},
    };
    for (const auto &c : cases) {
        SettingsTestState state;
        state.HidePath();
        Prefs().PrefUseSubFolder = true;
        Prefs().PrefSubFolderName = S(c.name);
        ASSERT_TRUE(SavePreferences());
        Prefs() = Preferences();
        LoadPreferences(kScreen);
        EXPECT_EQ(Prefs().PrefSubFolderName, c.kept ? S(c.name) : QString()) << c.name;
        // SubFolderNameProblem has to agree with the load: an empty answer for exactly those names
        // that survive it.
        EXPECT_EQ(SubFolderNameProblem(S(c.name)).isEmpty(), c.kept) << c.name;
        EXPECT_EQ(state.dialogs.Count(DialogKind::Message), c.kept ? 0 : 1) << c.name;
    }
}

// A damaged file is read up to its cut; every option whose element a whole
// file writes after the cut keeps its default, whatever its read rule.
TEST(PreferencesFile, EveryOptionMissingFromADamagedFileGetsItsDefault)
{
    const QByteArray golden = ReadBytes(GoldenPath("default_preferences.ini"));
    ASSERT_FALSE(golden.isEmpty());
    // Starts with 0 for the empty file. For each element there is a cut right before it and one
    // nine bytes in, past the five bytes of "<key>" and four of the name. None of these texts has
    // its trailer, so each counts as damaged.
    QList<qsizetype> cuts{0};
    for (qsizetype at = golden.indexOf("<key>"); at >= 0; at = golden.indexOf("<key>", at + 1))
        cuts << at << at + 9; // before an element, and inside one
    const Preferences defaults;
    for (const qsizetype cut : cuts) {
        SCOPED_TRACE(cut);
        SettingsTestState state;
        state.HidePath();
        const QByteArray bytes = golden.left(cut);
        ASSERT_TRUE(WriteBytes(PreferencesFilePath(), bytes));
        EXPECT_EQ(LoadPreferences(kScreen), PreferencesLoadResult::Damaged);
        QSet<QString> present;
        for (const QString &name : SettingsElementNames(QString::fromUtf8(bytes)))
            present.insert(name.toCaseFolded());
        for (const auto &field : Preferences::Fields()) {
            if (!field.hasPresetKey() || present.contains(field.presetKey().toCaseFolded()))
                continue;
            // List entries carry an index, so FFmpegBinaryPath0 in the file does not match the
            // bare key of the field. Once the count has been read, the list may hold what the cut
            // left of it, and the default is no longer what to expect.
            if (field.presetKey().startsWith(S("FFmpegBinary")) && present.contains(S("ffmpegbinarycount")))
                continue;
            EXPECT_EQ(FieldText(Prefs(), field), FieldText(defaults, field)) << field.name;
        }
    }
}

// Load and save leave a file as it is, also where the reader repairs or
// falls back: a window at the top edge, an ffmpeg found without a list.
TEST(PreferencesFile, LoadAndSaveIsAFixedPoint)
{
    SettingsTestState state;
    state.HidePath();
    MakeFakeExecutable(ApplicationDataFolder() + S("/ffmpeg"));
    const QString texts[] = {
        PrefsText({{"Preview_Pos_Top", "0"}, {"Preview_Pos_Left", "0"}}),
        PrefsText({{"Window_Height", "700"}}),
        PrefsText({{"Settings_Pos_Top", "0"}, {"Settings_Pos_Left", "0"}}),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Advanced window places that the reader takes as they stand.
        AdvancedWindowTop = 60;
        AdvancedWindowLeft = 70;
        Prefs() = Preferences();
        FFmpegExecutable.clear();
        WritePrefsFile(text);
        LoadPreferences(kScreen);
        ASSERT_TRUE(SavePreferences());
        // The comparison starts from the first saved file and not from the text above, because a
        // save writes all the keys and the text has one or two. What has to hold is that a further
        // load and save changes nothing.
        const QByteArray first = ReadBytes(PreferencesFilePath());
        Prefs() = Preferences();
        FFmpegExecutable.clear();
        LoadPreferences(kScreen);
        ASSERT_TRUE(SavePreferences());
        EXPECT_EQ(ReadBytes(PreferencesFilePath()), first);
        // The row selected in the list and the executable in use are stored separately, and the
        // ffmpeg found without a list has to reach both.
        EXPECT_EQ(SelectedFFmpegPath(), FFmpegExecutable);
    }
}

// A preferences file that is a symbolic-link loop is the user's damaged file,
// not a first run: defaults and a message; it is moved aside as it is (the
// link itself), and where it still stands no save replaces it.
TEST(PreferencesFile, ASymbolicLinkLoopIsRefusedAndNeverReplaced)
{
    for (const bool twoLinks : {false, true}) {
        SCOPED_TRACE(twoLinks ? "two links" : "a link to itself");
        SettingsTestState state;
        state.HidePath();
        const QString path = PreferencesFilePath();
        const QString other = ApplicationDataFolder() + S("/other.ini");
        // The first argument of QFile::link is the target and the second the link to make. The
        // file thus points to itself, or to other.ini, which points back. The ASSERTs leave the
        // lambda only and not the test.
        auto makeLoop = [&] {
            ASSERT_TRUE(QFile::link(twoLinks ? other : path, path));
            if (twoLinks && !QFileInfo(other).isSymLink())
                ASSERT_TRUE(QFile::link(path, other));
            ASSERT_TRUE(IsSymLinkLoop(path));
        };
        makeLoop();
        // Remembered so that the checks can show that the link itself was moved. A loop has no
        // content that could be compared.
        const QString target = QFileInfo(path).symLinkTarget();

        // A save while the loop stands refuses and says so; the link stays.
        EXPECT_FALSE(SavePreferences());
        EXPECT_TRUE(state.dialogs.Saw(S("Could not write plist file!")));
        EXPECT_TRUE(state.dialogs.Saw(S("loop")));
        EXPECT_TRUE(QFileInfo(path).isSymLink());
        EXPECT_EQ(QFileInfo(path).symLinkTarget(), target);
        // The refused save has already shown its message, and the count of one below is meant for
        // the load alone.
        state.dialogs.Clear();

        EXPECT_EQ(LoadPreferences(kScreen), PreferencesLoadResult::Unreadable);
        EXPECT_EQ(state.dialogs.Count(DialogKind::Message), 1);
        EXPECT_TRUE(state.dialogs.Saw(S("The preferences could not be read.")));
        EXPECT_TRUE(state.dialogs.Saw(S("loop")));
        EXPECT_EQ(Prefs().PrefUpdateFrequency, 1);
        // Kept aside as the link it was; the next save writes a new file.
        const QFileInfo aside(path + S(".unreadable"));
        ASSERT_TRUE(aside.isSymLink());
        // Compared by its target text: the link still names the old place, and once the save below
        // has put a file there, the link that pointed to itself leads to that new file.
        EXPECT_EQ(aside.symLinkTarget(), target);
        EXPECT_TRUE(state.dialogs.Saw(QDir::toNativeSeparators(aside.filePath())));
        EXPECT_TRUE(SavePreferences());
        EXPECT_FALSE(QFileInfo(path).isSymLink());
        EXPECT_TRUE(ReadBytes(path).endsWith("</plist>\r\n"));
        EXPECT_EQ(QFileInfo(path + S(".unreadable")).symLinkTarget(), target);
    }
}

// A current preset that is gone or damaged would break every file added
// later: it gives way to the default at load, with one message naming it.
TEST(PreferencesFile, AnUnusableCurrentPresetFallsBackToTheDefault)
{
    // Method "1" takes the file from the built-in presets and "0" from the user's. The blank in
    // "built-in empty" is there because an empty array means that no file is made. The first 60
    // bytes of a preset end inside its header, before any element. The 9 given for the random
    // bytes takes in the zero byte that ends the literal.
    struct Case {
        const char *what;
        const char *method;
        QByteArray bytes; // the preset file; empty: none
        bool usable;
    } cases[] = {
        {"built-in missing", "1", {}, false},
        {"built-in empty", "1", QByteArray(" "), false},
        {"built-in cut", "1", WholePreset("MP4").left(60), false},
        {"built-in whole", "1", WholePreset("MP4"), true},
        {"user preset missing", "0", {}, false},
        {"user preset of random bytes", "0", QByteArray("\x01\xff<key>\x7f", 9), false},
        {"user preset whole", "0", WholePreset("MP4"), true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        SettingsTestState state;
        state.HidePath();
        BuiltInPresets builtIn;
        if (!c.bytes.isEmpty()) {
            if (S(c.method) == S("1"))
                builtIn.add(S("Mine"), c.bytes);
            else
                WriteBytes(UserPresetPath(S("Mine")), c.bytes);
        }
        WritePrefsFile(PrefsText({{"currentEncodeContainer", "MP4"},
                                  {"currentEncodepreset", "Mine"},
                                  {"currentEncodepresetName", "Mine"},
                                  {"currentEncodeLoadMethode", c.method}}));
        // The preferences file itself is whole, so the result is Read even where the preset is
        // refused. Trouble with the preset shows in the message and in the replaced values.
        EXPECT_EQ(LoadPreferences(kScreen), PreferencesLoadResult::Read);
        EXPECT_EQ(currentEncodepresetName, c.usable ? S("Mine") : S("MOV Container [.mov]"));
        // The container goes back together with the name, so that a refused preset leaves no MP4
        // beside the MOV preset.
        EXPECT_EQ(currentEncodeContainer, c.usable ? S("MP4") : S("MOV"));
        EXPECT_EQ(state.dialogs.Count(DialogKind::Message), c.usable ? 0 : 1);
        EXPECT_EQ(state.dialogs.Saw(S("The preset \"Mine\" cannot be used.")), !c.usable);
    }
}

// The Options window as the user drives it: each control writes its one
// field of the record, typed values only when their check passes, and a
// fill from the record writes nothing.
#include "PreferencesWindowSupport.h"

#include "model/BatchNotifier.h"
#include "probe/ProbeMediaFile.h"
#include "settings_files/PreferenceChecks.h"
#include "settings_files/PreferencesFile.h"
#include "settings_files/PreferencesRows.h"
#include "command/PreviewCommandLine.h"
#include "command/AssemblyRequest.h"
#include "platform/Folders.h"
#include "probe/FFmpegOnlineVersion.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStackedWidget>
#include <QThread>
#include <QTreeWidget>

namespace {

using C = PrefsControl;

TEST_F(PreferencesWindowTest, EveryControlOfTheGeneralPageWritesItsField)
{
    // Counts from here on; the window was already made in SetUp, so nothing it did then is
    // included.
    QSignalSpy announced(&Notifier(), &BatchNotifier::PreferencesChanged);
    struct Case {
        const char *what;
        std::function<void()> edit;
        std::function<bool()> landed;
    };
    Preferences &p = Prefs();
    // Each edit has to change something, since a combo box set to the row it already shows sends
    // no signal. Hence the refresh goes to row 2 first and then to row 0. Rows are not values: row
    // 2 of the batch threads means three jobs, and rows 0 and 2 of the refresh mean 1000 ms and
    // 250 ms. One click turns a switch away from its default, so "off" cases start from true and
    // "on" cases from false.
    const Case cases[] = {
        {"three jobs at once", [&] { Pick(C::PrefMaxBatchThreads, 2); }, [&] { return MaxBatchThreads() == 3; }},
        {"the row of 1 core", [&] { Pick(C::PrefCoreSelecting, 2); }, [&] { return p.PrefCoreSelecting == 2; }},
        {"refresh every 0.25 s", [&] { Pick(C::PrefUpdateFrequency, 2); },
         [&] { return ProgressUpdatePeriodMs() == 250; }},
        {"refresh every second", [&] { Pick(C::PrefUpdateFrequency, 0); },
         [&] { return ProgressUpdatePeriodMs() == 1000; }},
        {"close settings window off", [&] { Click(C::PrefSCloseSettingsWindowWhenConverting); },
         [&] { return !p.PrefSCloseSettingsWindowWhenConverting; }},
        {"rotation metadata off", [&] { Click(C::PrefEditMessageMetadataRotate); },
         [&] { return !p.PrefEditMessageMetadataRotate; }},
        {"start after adding on", [&] { Click(C::PrefStartEncodingAfterAddingFiles); },
         [&] { return p.PrefStartEncodingAfterAddingFiles; }},
        {"thumbnails hidden", [&] { Click(C::PrefHideVideoThumbnail); }, [&] { return p.PrefHideVideoThumbnail; }},
        {"wizard off", [&] { Click(C::PrefShowPassthruWizard); }, [&] { return !p.PrefShowPassthruWizard; }},
        {"edit windows off", [&] { Click(C::PrefOpenOptionWindow); }, [&] { return !p.PrefOpenOptionWindow; }},
        {"extended stream info", [&] { Click(C::PrefShowExtendendInfo); }, [&] { return p.PrefShowExtendendInfo; }},
        {"original player size", [&] { Pick(C::Prefffplaysettings, 0); }, [&] { return p.Prefffplaysettings == 0; }},
        {"player border shown", [&] { Click(C::PrefSwitchShowPreviewBorder); },
         [&] { return !p.PrefSwitchShowPreviewBorder; }},
        {"probe size", [&] { Type(C::PrefProbeSize, "20"); }, [&] { return p.PrefProbeSize == "20"; }},
        {"analyse duration", [&] { Type(C::PrefAnalyzeduration, "30"); },
         [&] { return p.PrefAnalyzeduration == "30"; }},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Taken anew for each case, so an announcement of an earlier edit cannot count for this
        // one.
        const qsizetype before = announced.size();
        c.edit();
        EXPECT_TRUE(c.landed());
        // Greater, not one more: typing "20" changes the text several times, by the deletion and
        // by each digit.
        EXPECT_GT(announced.size(), before) << "the change is announced";
    }
}

TEST_F(PreferencesWindowTest, TypedProbeValuesAreCheckedBeforeTheyAreStored)
{
    struct Case {
        const char *typed;
        bool stored;
        const char *record;   // the record's text after the edit
        const char *argument; // what the probe line holds ("" for no option)
    };
    // The order counts, because a refused text must leave the value of the case before it. After
    // 9999999 is stored, the four refused texts all expect 9999999 in the record and in the line.
    // "007" loses its leading zeros and gives 7M; "0" and the empty text are both stored as they
    // are, but put no -probesize on the line. The final "64" shows that a refusal is cleared by
    // the next good value.
    const Case cases[] = {
        {"007", true, "7", " -probesize 7M -analyzeduration 100M -i "},
        {"0", true, "0", " -analyzeduration 100M -i "},
        {"", true, "", " -analyzeduration 100M -i "},
        {"9999999", true, "9999999", " -probesize 9999999M "},
        {"abc", false, "9999999", " -probesize 9999999M "},
        {"12a", false, "9999999", " -probesize 9999999M "},
        {"-5", false, "9999999", " -probesize 9999999M "},
        {"1 2", false, "9999999", " -probesize 9999999M "},
        {"64", true, "64", " -probesize 64M "},
    };
    // The refused texts cannot go through Type: its deletion alone would store the empty value,
    // and "12a" would store 1 and 12 on the way, so the old record would be gone before the bad
    // character came.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        // Typed, or pasted at once (a text refused as a whole).
        if (c.stored)
            Type(C::PrefProbeSize, QString::fromLatin1(c.typed));
        else
            Paste(C::PrefProbeSize, QString::fromLatin1(c.typed));
        EXPECT_EQ(Prefs().PrefProbeSize, QString::fromLatin1(c.record));
        // A refusal is present exactly when the text was not stored.
        EXPECT_EQ(window->RefusalOf(C::PrefProbeSize).isEmpty(), c.stored) << window->RefusalOf(C::PrefProbeSize).toStdString();
        const QString line = BuildProbeArguments(QStringLiteral("/m/a.mp4"), Prefs().PrefProbeSize,
                                                 Prefs().PrefAnalyzeduration);
        EXPECT_TRUE(line.contains(QLatin1String(c.argument))) << line.toStdString();
        // The search above would also succeed with a -probesize in front of the expected part, so
        // its absence needs a check of its own.
        if (!QByteArray(c.argument).contains("probesize"))
            EXPECT_FALSE(line.contains(QLatin1String("-probesize"))) << line.toStdString();
    }
    // The analyse duration is the same kind of value.
    Type(C::PrefAnalyzeduration, QStringLiteral("0250"));
    // The field keeps what was typed, zeros included, while the record gets the plain number.
    EXPECT_EQ(Get<QLineEdit>(C::PrefAnalyzeduration)->text(), QStringLiteral("0250"));
    EXPECT_EQ(Prefs().PrefAnalyzeduration, QStringLiteral("250"));
    EXPECT_TRUE(BuildProbeArguments("/m/a.mp4", Prefs().PrefProbeSize, Prefs().PrefAnalyzeduration)
                    .contains(" -analyzeduration 250M -i "));
    Paste(C::PrefAnalyzeduration, QStringLiteral("x"));
    EXPECT_EQ(Prefs().PrefAnalyzeduration, QStringLiteral("250"));
    EXPECT_FALSE(window->RefusalOf(C::PrefAnalyzeduration).isEmpty());
}

TEST(PreferenceChecks, WholeNumbersWithinTheirRange)
{
    // lo and hi are both allowed values, empty tells whether an empty text may pass, and stored is
    // compared only for accepted texts.
    struct Case {
        const char *text;
        qint64 lo, hi;
        bool empty;
        bool accepted;
        const char *stored;
    };
    // "10" passes at the upper limit and "11" does not; "0" fails only where the range starts at
    // 1. The empty text depends on the flag and not on the range. Seven zeros become "0", so
    // length alone refuses nothing. Signs, fractions and digits of other scripts are refused, and
    // so is a number too long for 64 bits, which must not wrap round into the range.
    const Case cases[] = {
        {"0000000", 0, 10, false, true, "0"},   {"10", 0, 10, false, true, "10"},
        {"11", 0, 10, false, false, ""},        {"0", 1, 10, false, false, ""},
        {"", 1, 10, false, false, ""},          {"", 1, 10, true, true, ""},
        {"+3", 0, 10, false, false, ""},        {"3.5", 0, 10, false, false, ""},
        {"\xd9\xa3", 0, 10, false, false, ""}, // an Arabic-Indic digit three
        {"99999999999999999999999", 0, 10, false, false, ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Read as UTF-8, because the Arabic-Indic digit is written as its two bytes.
        const PreferenceCheck check = CheckWholeNumber(QString::fromUtf8(c.text), c.lo, c.hi, c.empty, "The value");
        EXPECT_EQ(check.accepted, c.accepted);
        // Acceptance and a problem text exclude each other: one of them is there, never both.
        EXPECT_EQ(check.accepted, check.problem.isEmpty());
        if (check.accepted)
            EXPECT_EQ(check.stored, QString::fromLatin1(c.stored));
    }
    // The limits of the real fields: a width of 0 or 16385 is out, and a probe size of 10000000 is
    // just above the 9999999 that the test before this one stores.
    EXPECT_FALSE(CheckPlayerWidth("0").accepted);
    EXPECT_TRUE(CheckPlayerWidth("640").accepted);
    EXPECT_FALSE(CheckPlayerWidth("16385").accepted);
    EXPECT_FALSE(CheckProbeSize("10000000").accepted);
}

TEST_F(PreferencesWindowTest, PlayerWidthFieldFollowsTheSizeRowAndIsChecked)
{
    QLineEdit *width = Get<QLineEdit>(C::PrefffPlayWidth);
    EXPECT_TRUE(width->isEnabled());
    EXPECT_EQ(width->text(), QStringLiteral("800"));
    // Row 0 plays at the original size, where a width has no meaning; row 1 uses the width and
    // enables the field again.
    Pick(C::Prefffplaysettings, 0);
    EXPECT_FALSE(width->isEnabled());
    Pick(C::Prefffplaysettings, 1);
    EXPECT_TRUE(width->isEnabled());
    Type(C::PrefffPlayWidth, QStringLiteral("640"));
    EXPECT_EQ(Prefs().PrefffPlayWidth, 640);
    // Below the range, negative, no number, above the range: each is refused as a whole and leaves
    // the 640 stored before.
    for (const char *bad : {"0", "-1", "wide", "20000"}) {
        Paste(C::PrefffPlayWidth, QString::fromLatin1(bad));
        EXPECT_EQ(Prefs().PrefffPlayWidth, 640) << bad;
        EXPECT_FALSE(window->RefusalOf(C::PrefffPlayWidth).isEmpty()) << bad;
    }
    // A request made now carries the record's choices.
    const PreviewRequest request;
    EXPECT_EQ(request.playerSizeRow, 1);
    EXPECT_EQ(request.playerWidth, 640);
    EXPECT_TRUE(request.hidePlayerBorder);
}

TEST_F(PreferencesWindowTest, ThePlayersOfThisSystemAreOffered)
{
    QComboBox *player = Get<QComboBox>(C::PrefPreviewPlayer);
    const bool vlc = !QStandardPaths::findExecutable(QStringLiteral("vlc")).isEmpty();
    // The VLC row is there only when the program is found, so the count follows the machine.
    ASSERT_EQ(player->count(), vlc ? 3 : 2);
    EXPECT_EQ(player->itemText(0), QStringLiteral("FFmpeg-Pipe"));
    EXPECT_EQ(player->itemText(1), QStringLiteral("WM Player"));
    // Windows Media Player is not here: choosing it says which player is used.
    Pick(C::PrefPreviewPlayer, 1);
    // The choice is stored as made; the replacement is worked out by PreviewPlayerForRow when a
    // player is needed and does not alter the record.
    EXPECT_EQ(Prefs().PrefPreviewPlayer, 1);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("FFmpeg-Pipe")));
    EXPECT_EQ(PreviewPlayerForRow(Prefs().PrefPreviewPlayer), QStringLiteral("FFmpeg-Pipe"));
    // Filling from the record says nothing.
    dialogs.Clear();
    window->LoadFromRecord();
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_F(PreferencesWindowTest, CoresRowsComeFromTheProcessorCount)
{
    QComboBox *cores = Get<QComboBox>(C::PrefCoreSelecting);
    const int n = qMax(1, QThread::idealThreadCount());
    // Two fixed rows come first, then one for each count from 1 to n. With 8 processors that makes
    // ten rows, the last at index 9 reading "Use 8 Cores".
    ASSERT_EQ(cores->count(), n + 2);
    EXPECT_EQ(cores->itemText(0), QStringLiteral("FFmpeg default use of CPU Cores"));
    EXPECT_EQ(cores->itemText(1), QStringLiteral("Use all available CPU Cores"));
    EXPECT_EQ(cores->itemText(2), QStringLiteral("Use 1 Cores"));
    EXPECT_EQ(cores->itemText(n + 1), QStringLiteral("Use %1 Cores").arg(n));
    // Reloads add no rows.
    window->LoadFromRecord();
    window->show();
    window->hide();
    window->show();
    // Filling and showing run more than once in the life of a window, so rows must not be appended
    // each time.
    EXPECT_EQ(cores->count(), n + 2);
}

TEST_F(PreferencesWindowTest, FillingFromTheRecordWritesNothing)
{
    Preferences &p = Prefs();
    // Written straight into the record, past the controls, so the window still shows the old
    // values until it is filled.
    p.PrefMaxBatchThreads = 5;
    p.PrefUpdateFrequency = 0;
    p.PrefProbeSize = QStringLiteral("12");
    p.PrefHideVideoThumbnail = true;
    p.Prefffplaysettings = 0;
    p.PrefffPlayWidth = 1024;
    p.PrefShowPassthruWizard = false;
    // The text of the preferences file serves as a snapshot of the stored fields; comparing it
    // before and after the fill covers them in one step.
    const QString before = BuildPreferencesText();
    QSignalSpy announced(&Notifier(), &BatchNotifier::PreferencesChanged);
    window->LoadFromRecord();
    EXPECT_EQ(BuildPreferencesText(), before);
    EXPECT_EQ(announced.size(), 0);
    // Checked by itself, because the player width is not part of the file text and a change to it
    // would escape the comparison above.
    EXPECT_EQ(p.PrefffPlayWidth, 1024);
    EXPECT_EQ(Get<QComboBox>(C::PrefMaxBatchThreads)->currentIndex(), 5);
    EXPECT_EQ(Get<QComboBox>(C::PrefUpdateFrequency)->currentIndex(), 0);
    EXPECT_EQ(Get<QLineEdit>(C::PrefProbeSize)->text(), QStringLiteral("12"));
    EXPECT_TRUE(Get<QCheckBox>(C::PrefHideVideoThumbnail)->isChecked());
    EXPECT_FALSE(Get<QCheckBox>(C::PrefShowPassthruWizard)->isChecked());
    EXPECT_EQ(Get<QLineEdit>(C::PrefffPlayWidth)->text(), QStringLiteral("1024"));
    // A disabled field still shows the record's width, so 1024 is there when the user goes back to
    // the sized player.
    EXPECT_FALSE(Get<QLineEdit>(C::PrefffPlayWidth)->isEnabled());
}

TEST_F(PreferencesWindowTest, ShowingAgainShowsWhatChangedElsewhere)
{
    window->show();
    Pick(C::PrefMaxBatchThreads, 1);
    window->close();
    EXPECT_FALSE(window->isVisible());
    // The watch-folder window and the wizard write these too.
    Prefs().PrefStartEncodingAfterAddingFiles = true;
    Prefs().PrefMaxBatchThreads = 6;
    // Showing the window fills it again; otherwise it would show row 1 from the earlier choice
    // instead of the 6 written meanwhile.
    window->show();
    EXPECT_TRUE(Get<QCheckBox>(C::PrefStartEncodingAfterAddingFiles)->isChecked());
    EXPECT_EQ(Get<QComboBox>(C::PrefMaxBatchThreads)->currentIndex(), 6);
}

TEST_F(PreferencesWindowTest, TabLabelsSwitchPagesOnRelease)
{
    // Two presets and files that are none.
    const QString folder = ApplicationDataFolder();
    ASSERT_TRUE(QDir().mkpath(folder));
    // The ending decides, in either case of letters, and it must be the last one: "clip.prf.bak"
    // is no preset.
    for (const char *name : {"Fast.prf", "OLD.PRF", "clip.prf.bak", "notes.txt"}) {
        QFile f(folder + u'/' + QLatin1String(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    window->show();
    EXPECT_EQ(window->CurrentPage(), WindowPreferences::GeneralPage);
    // Pressed on the label, released outside it: the page changes all the same.
    QTest::mousePress(window->Label6, Qt::LeftButton, {}, QPoint(5, 5));
    // The point is relative to the label and lies well outside it.
    QTest::mouseRelease(window->Label6, Qt::LeftButton, {}, QPoint(400, 300));
    EXPECT_EQ(window->CurrentPage(), WindowPreferences::ConvertingPage);
    QTest::mouseClick(window->Label8, Qt::LeftButton);
    EXPECT_EQ(window->CurrentPage(), WindowPreferences::PresetManagerPage);
    QStringList listed;
    for (int i = 0; i < window->UserPresetList->topLevelItemCount(); ++i)
        listed << window->UserPresetList->topLevelItem(i)->text(0);
    // Sorted here, so the test does not depend on the order in which the window lists the files.
    listed.sort(Qt::CaseInsensitive);
    EXPECT_EQ(listed, (QStringList{"Fast.prf", "OLD.PRF"}));
    // Clicking the shown page's label reloads the list.
    QFile(folder + QStringLiteral("/New.prf")).open(QIODevice::WriteOnly);
    // The temporary QFile above has already closed its new file, so the list now finds three
    // presets. A click that did nothing on the page already shown would leave two.
    QTest::mouseClick(window->Label8, Qt::LeftButton);
    EXPECT_EQ(window->UserPresetList->topLevelItemCount(), 3);
    // Closing hides; showing again keeps the page.
    window->close();
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_EQ(window->CurrentPage(), WindowPreferences::PresetManagerPage);
    QTest::mouseClick(window->Label5, Qt::LeftButton);
    EXPECT_EQ(window->CurrentPage(), WindowPreferences::GeneralPage);
    // The hidden page's button and the hidden switch are never seen.
    EXPECT_FALSE(window->PushButton5->isVisibleTo(window.get()));
    // isVisibleTo asks whether the control would be seen if the window were shown, so the answer
    // does not depend on the window's own state.
    EXPECT_FALSE(window->PrefSUsePreemtiveThreadsGUI->isVisibleTo(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

TEST_F(PreferencesWindowTest, EditAsksForTheSheetWindow)
{
    // The window does not open the editor itself; it only sends this signal, and exactly one for a
    // click.
    QSignalSpy wanted(window.get(), &WindowPreferences::SheetEditorWanted);
    window->show();
    QTest::mouseClick(window->Label6, Qt::LeftButton);
    QTest::mouseClick(window->PushButton8, Qt::LeftButton);
    EXPECT_EQ(wanted.size(), 1);
}

TEST_F(PreferencesWindowTest, TheSingleWindowIsMadeOnce)
{
    // Separate from the fixture's own window, which is made directly and not through this
    // function.
    WindowPreferences &first = WindowPreferencesInstance();
    EXPECT_EQ(&WindowPreferencesInstance(), &first);
    EXPECT_EQ(ExistingWindowPreferences(), &first);
    EXPECT_EQ(first.windowTitle(), QStringLiteral("Options"));
    EXPECT_EQ(first.size(), QSize(550, 700));
    // Deleting the window must also clear the kept pointer, or the next line would get the address
    // of a dead object. The reference first is not to be used after this.
    delete &first;
    EXPECT_EQ(ExistingWindowPreferences(), nullptr);
}

} // namespace

namespace {

TEST_F(PreferencesWindowTest, LatestFFmpegButtonShowsOnlyWithAnAddress)
{
    // The button's visibility is decided when the window is shown, which is why each new address
    // below is followed by hide and show. With no address set it stays hidden, and so it does with
    // a plain http address of another host; the one of this machine is let through.
    window->show();
    EXPECT_FALSE(window->PushButton5->isVisible());
    Prefs().FFmpegDownloadPage = QStringLiteral("http://ffmpeg.example/download.html"); // not secure
    window->hide();
    window->show();
    EXPECT_FALSE(window->PushButton5->isVisible());
    // A port of this machine where nothing listens: the check fails at once.
    Prefs().FFmpegDownloadPage = QStringLiteral("http://127.0.0.1:1/download.html");
    window->hide();
    window->show();
    ASSERT_TRUE(window->PushButton5->isVisible());
    // Set up before the click, so that an early end of the check is recorded as well.
    QSignalSpy finished(window->VersionChecker(), &FFmpegOnlineVersionChecker::Finished);
    QTest::mouseClick(window->PushButton5, Qt::LeftButton);
    // Runs the event loop until the checker reports its end, which it must do after a failure too.
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("Error retrieving online data.")));
}

} // namespace

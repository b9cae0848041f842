// What the General page's choices do where they land: the thread count of a
// conversion line (run by the real ffmpeg), the preview's player options,
// and the preferences file that carries them to the next run.
#include "PreferencesWindowSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "command/AssemblyRequest.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/ShellRunner.h"
#include "settings_files/PreferencesFile.h"
#include "support/ImportedClip.h"
#include "support/MediaFixtures.h"

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

namespace {

using C = PrefsControl;

// Gives an empty string for a run that went well, so that a caller can compare with QString() and
// have the failing line printed by the test. A zero exit code is not enough: a run whose output
// speaks of an unrecognized or unsettable option counts as failed too. The line is appended
// straight after -hide_banner, so it must begin with a blank. On failure the text is the line
// followed by the last 1500 characters of the output.
QString RunLine(const QString &line)
{
    const ShellResult result =
        ShellRunner::RunCommandLine(MediaFixtures::ffmpeg(), QStringLiteral("-nostdin -hide_banner") + line, 120000);
    if (result.exitCode == 0 && !result.output.contains(QStringLiteral("Error setting option"))
        && !result.output.contains(QStringLiteral("Unrecognized option")))
        return QString();
    return line + u'\n' + result.output.right(1500);
}

TEST_F(PreferencesWindowTest, CoresRowGivesTheThreadsOfTheLine)
{
    QV_REQUIRE_FFMPEG();
    const auto item = ImportedFixtureClip();
    ASSERT_TRUE(item);
    ASSERT_FALSE(item->EncodeVideoStreamsObjects.isEmpty());
    // Kept because the loop overwrites the stream's codec; the cases without a codec of their own
    // put this one back.
    const QString codec = item->EncodeVideoStreamsObjects.first()->codec;
    const int processors = qMax(1, QThread::idealThreadCount());
    struct Case {
        int row;
        const char *codec; // nullptr: the preset's own
        QString threads;   // empty: no threads option
    };
    // Row 0 leaves the choice to ffmpeg, row 1 names all processors, and row n + 1 names n
    // threads. With 8 processors the fourth case picks row 5 and expects 4 threads; with 2
    // processors it picks row 3 and expects 2, so the row exists on small machines as well. The
    // last two cases pick rows that otherwise give a thread count and expect none for these
    // codecs.
    const Case cases[] = {
        {0, nullptr, QString()},
        {1, nullptr, QStringLiteral(" -threads %1").arg(processors)},
        {2, nullptr, QStringLiteral(" -threads 1")},
        {qMin(processors, 4) + 1, nullptr, QStringLiteral(" -threads %1").arg(qMin(processors, 4))},
        {2, "MJPEG", QString()},
        {1, "WMV2", QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(QStringLiteral("row %1 %2").arg(c.row).arg(c.codec ? c.codec : "").toStdString());
        // Set in each round, or the codec forced by one case would stay for the next.
        item->EncodeVideoStreamsObjects.first()->codec = c.codec ? QLatin1String(c.codec) : codec;
        Pick(C::PrefCoreSelecting, c.row);
        ASSERT_EQ(Prefs().PrefCoreSelecting, c.row);
        // Each case gets an empty output name and a folder of its own, so the file ffmpeg wrote
        // for one case does not meet the next.
        item->outputFile.clear();
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        // The builder returns only whether it succeeded; the line itself is left in the item. On
        // failure the text of the last dialog tells why.
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QString())) << dialogs.Last().texts.join(" / ").toStdString();
        const QString line = item->encode_FFmpegCommandLine;
        if (c.threads.isEmpty()) {
            EXPECT_FALSE(line.contains(QStringLiteral(" -threads "))) << line.toStdString();
        } else {
            // The blank or the end of the line after the number matters: a search for " -threads
            // 1" alone would also be satisfied by " -threads 16".
            EXPECT_TRUE(line.contains(c.threads + u' ') || line.endsWith(c.threads)) << line.toStdString();
            if (!c.codec)
                EXPECT_EQ(RunLine(line), QString());
        }
    }
}

TEST_F(PreferencesWindowTest, PreviewOptionsReachThePlayerTail)
{
    QV_REQUIRE_FFMPEG();
    const auto item = ImportedFixtureClip();
    ASSERT_TRUE(item);
    // The width applies to every preview, the fixture's H.264 clip included.
    PreviewPlayerExecutable = QStringLiteral("/usr/bin/ffplay");
    // Must outlive the loop, since each request holds its path and the folder is deleted with this
    // object.
    QTemporaryDir work;
    struct Case {
        const char *what;
        std::function<void()> edit;
        const char *tail; // the end of the line
    };
    // The cases run in this order on one record, each edit adding to the ones before. The width
    // 640 therefore survives the refused 0 and is still there when the border is shown, and the
    // last case has no -noborder because the border was switched on before it. The tails are
    // compared exactly, down to the three blanks before "Preview" while the border is hidden.
    const Case cases[] = {
        {"defaults", [] {}, " -i pipe:0 -x 800 -exitonmousedown -exitonkeydown -noborder -autoexit -window_title   \"Preview\""},
        {"width 640", [&] { Type(C::PrefffPlayWidth, "640"); },
         " -i pipe:0 -x 640 -exitonmousedown -exitonkeydown -noborder -autoexit -window_title   \"Preview\""},
        {"width refused", [&] { Paste(C::PrefffPlayWidth, "0"); },
         " -i pipe:0 -x 640 -exitonmousedown -exitonkeydown -noborder -autoexit -window_title   \"Preview\""},
        {"border shown", [&] { Click(C::PrefSwitchShowPreviewBorder); },
         " -i pipe:0 -x 640 -autoexit -window_title \"Preview\""},
        {"original size", [&] { Pick(C::Prefffplaysettings, 0); }, " -i pipe:0 -autoexit -window_title \"Preview\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        c.edit();
        AssemblyRequest request; // made now, from the record
        request.workFolder = work.path();
        ASSERT_TRUE(BuildFFmpegCommandLine(0, QStringLiteral("Preview"), request)) << dialogs.Last().texts.join(" / ").toStdString();
        const QString line = item->encode_FFmpegCommandLine;
        // Matching at the end also proves that no further option follows the window title.
        EXPECT_TRUE(line.endsWith(QLatin1String(c.tail))) << line.toStdString();
        // The two halves of the pipe: ffmpeg writes to pipe:1, and the player, its path in quotes,
        // reads that as pipe:0.
        EXPECT_TRUE(line.contains(QStringLiteral(" pipe:1 | \"/usr/bin/ffplay\" -top 0 -left 0"))) << line.toStdString();
    }
}

// Writes the file as the program writes it at its end, and reads it as the
// next run does, into a fresh record.
void SaveAndReadBack()
{
    ASSERT_TRUE(SavePreferences());
    // Emptied before the load, so that a value seen afterwards comes from the file or from a
    // default and not from the edits.
    Prefs() = Preferences();
    LoadPreferences(QSize(1920, 1080));
}

TEST_F(PreferencesWindowTest, ChoicesOfTheGeneralPageComeBackNextRun)
{
    Pick(C::PrefMaxBatchThreads, 3);
    Pick(C::PrefCoreSelecting, 2);
    Pick(C::PrefUpdateFrequency, 2);
    Click(C::PrefHideVideoThumbnail);
    Click(C::PrefShowPassthruWizard);
    Click(C::PrefEditMessageMetadataRotate);
    Type(C::PrefProbeSize, "0");
    Type(C::PrefAnalyzeduration, "");
    // Not stored: these start from their defaults in every run.
    Pick(C::Prefffplaysettings, 0);
    Type(C::PrefffPlayWidth, "500");
    Click(C::PrefSwitchShowPreviewBorder);
    Click(C::PrefShowExtendendInfo);
    SaveAndReadBack();
    const Preferences &p = Prefs();
    EXPECT_EQ(p.PrefMaxBatchThreads, 3);
    EXPECT_EQ(p.PrefCoreSelecting, 2);
    EXPECT_EQ(p.PrefUpdateFrequency, 2);
    EXPECT_TRUE(p.PrefHideVideoThumbnail);
    EXPECT_FALSE(p.PrefShowPassthruWizard);
    EXPECT_FALSE(p.PrefEditMessageMetadataRotate);
    EXPECT_EQ(p.PrefProbeSize, QStringLiteral("0"));
    EXPECT_EQ(p.PrefAnalyzeduration, QStringLiteral("100")) << "an empty value reads as the default";
    // These four hold their defaults again: the sized player window, 800 wide, no border, no
    // extended info. Note the sense of PrefSwitchShowPreviewBorder: true stands for a hidden
    // border.
    EXPECT_EQ(p.Prefffplaysettings, 1);
    EXPECT_EQ(p.PrefffPlayWidth, 800);
    EXPECT_TRUE(p.PrefSwitchShowPreviewBorder);
    EXPECT_FALSE(p.PrefShowExtendendInfo);
    // Checked in the text as well, since a key that is written but ignored on reading would pass
    // the checks above.
    const QString text = BuildPreferencesText();
    for (const char *unstored : {"Prefffplaysettings", "PrefffPlayWidth", "PrefSwitchShowPreviewBorder",
                                 "PrefShowExtendendInfo", "PrefSUsePreemtiveThreadsGUI"})
        EXPECT_FALSE(text.contains(QLatin1String(unstored))) << unstored;
    // The window shows what the file gave.
    window->LoadFromRecord();
    EXPECT_EQ(Get<QComboBox>(C::PrefMaxBatchThreads)->currentIndex(), 3);
    EXPECT_EQ(Get<QLineEdit>(C::PrefAnalyzeduration)->text(), QStringLiteral("100"));
}

TEST_F(PreferencesWindowTest, MissingKeysAndRowsThisMachineLacksGiveDefaults)
{
    // A file of an older run: a few keys, a player row that needs VLC, a
    // cores row beyond this machine's processors.
    Prefs().PrefCoreSelecting = 0;
    ASSERT_TRUE(SavePreferences());
    QFile file(PreferencesFilePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QString text = QString::fromUtf8(file.readAll());
    file.close();
    // The value is part of the key's own text, name and number divided by a blank, so changing a
    // row means replacing the whole key element.
    text.replace(QStringLiteral("<key>PrefPreviewPlayer 0</key>"), QStringLiteral("<key>PrefPreviewPlayer 2</key>"));
    text.replace(QStringLiteral("<key>PrefCoreSelecting 0</key>"), QStringLiteral("<key>PrefCoreSelecting 4000</key>"));
    // Removes the key together with the <false/> that follows it; a value left without its key
    // would break the pairs of the file.
    text.remove(QRegularExpression(QStringLiteral("<key>PrefUpdateFrequency[^<]*</key>\\s*<false/>\\s*")));
    text.remove(QRegularExpression(QStringLiteral("<key>PrefShowPassthruWizard[^<]*</key>\\s*<false/>\\s*")));
    // A replace that finds nothing changes nothing and says nothing, so this makes sure the player
    // row was really edited.
    ASSERT_TRUE(text.contains(QStringLiteral("PrefPreviewPlayer 2"))) << text.left(2000).toStdString();
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
    file.close();

    Prefs() = Preferences();
    Prefs().PrefUpdateFrequency = 0; // not the default: a missing key must give it back
    Prefs() = Preferences();
    LoadPreferences(QSize(1920, 1080));
    // Whether row 2 can be kept depends on the machine running the test, so the expectation asks
    // for the vlc program itself.
    const bool vlc = !QStandardPaths::findExecutable(QStringLiteral("vlc")).isEmpty();
    EXPECT_EQ(Prefs().PrefPreviewPlayer, vlc ? 2 : 0);
    // Row 4000 is not cut down to the last row but falls back to row 0.
    EXPECT_EQ(Prefs().PrefCoreSelecting, 0);
    EXPECT_EQ(Prefs().PrefUpdateFrequency, 1);
    EXPECT_TRUE(Prefs().PrefShowPassthruWizard);
    window->LoadFromRecord();
    EXPECT_EQ(Get<QComboBox>(C::PrefPreviewPlayer)->currentText(),
              vlc ? QStringLiteral("VLC Player") : QStringLiteral("FFmpeg-Pipe"));
}

} // namespace

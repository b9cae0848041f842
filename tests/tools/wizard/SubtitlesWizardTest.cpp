// The subtitles wizard answers the import's question about a subtitle file
// found beside a source: each of its three buttons (and a close) gives the
// item that subtitle, burned in or soft, or none; "Don't show anymore" sets
// the preference to "Ignore" and saves it at once.
#include "WizardTestSupport.h"

#include "model/SubtitleObject.h"
#include "settings_files/PreferencesFile.h"
#include "ui/main/WidgetDialogHandler.h"

#include <QLabel>

namespace {

// The question asked by the program's own dialog handler, as it runs.
class ProgramDialogs
{
public:
    // Installs the program's handler and keeps the one it replaces, so that the destructor can put
    // it back before m_handler is destroyed.
    ProgramDialogs() : m_previous(SetDialogHandler(&m_handler)) {}
    ~ProgramDialogs() { SetDialogHandler(m_previous); }

private:
    // Has to stay above m_previous: members are initialised in declaration order, and m_previous's
    // initialiser already hands out this handler's address.
    WidgetDialogHandler m_handler;
    DialogHandler *m_previous;
};

} // namespace

using SubtitlesWizard = WizardTest;

// The import asks through the dialog handler, the wizard opens, answerSubtitles presses something,
// and the item's subtitle records show what the answer became.
TEST_F(SubtitlesWizard, ItsAnswerGivesTheImportedItemItsSubtitle)
{
    QV_REQUIRE_FFMPEG();
    struct Case {
        const char *name;
        std::function<void(WindowSubtitlesWizard &)> answer;
        QStringList types;
    };
    // Go by the results, not the button names: PushButtonVideoPassthru gives a soft subtitle and
    // PushButtonAudioPassthru a burned-in one. The last three cases leave no record.
    const QList<Case> cases{
        {"Soft Subtitles", [](WindowSubtitlesWizard &w) { Click(w.PushButtonVideoPassthru); }, {"Soft"}},
        {"Hardburn", [](WindowSubtitlesWizard &w) { Click(w.PushButtonAudioPassthru); }, {"Hard"}},
        {"Ignore", [](WindowSubtitlesWizard &w) { Click(w.PushButtonIgnore); }, {}},
        {"Enter presses Ignore", [](WindowSubtitlesWizard &w) { QTest::keyClick(&w, Qt::Key_Return); }, {}},
        {"a close is Ignore", [](WindowSubtitlesWizard &w) { w.close(); }, {}},
    };
    ProgramDialogs program;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Turned off so that the subtitle question is the only wizard this import opens.
        Prefs().PrefShowPassthruWizard = false;
        Prefs().PrefSubsAutoAdding = 1; // ask
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        const QString clip = QDir(OutputFolder).filePath(QStringLiteral("Film.mkv"));
        ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mkv(), clip));
        // The subtitle shares the clip's folder and base name, "Film", which ties the two
        // together.
        QFile srt(QDir(OutputFolder).filePath(QStringLiteral("Film.srt")));
        ASSERT_TRUE(srt.open(QIODevice::WriteOnly));
        srt.write("1\n00:00:00,000 --> 00:00:01,000\nHello\n\n");
        srt.close();
        BatchItems.clear();
        shown = 0;
        // Runs while ImportFiles waits for the answer, so the captured case is still alive. It is
        // replaced on each pass.
        answerSubtitles = [&](WindowSubtitlesWizard &w) {
            EXPECT_TRUE(w.LabelDescription->text().startsWith(QStringLiteral("Associated subtitle file found.")));
            EXPECT_TRUE(w.PushButtonAudioPassthru->isEnabled());
            EXPECT_TRUE(w.PushButtonIgnore->isDefault());
            c.answer(w);
            EXPECT_FALSE(w.isVisible());
        };
        ImportFiles({clip});
        ASSERT_EQ(BatchItems.size(), 1);
        EXPECT_EQ(shown, 1);
        QStringList types;
        for (const auto &record : BatchItems.first()->EncodeSubtitleObjects)
            types << record->Type;
        EXPECT_EQ(types, c.types);
    }
}

TEST_F(SubtitlesWizard, WithoutBurningInOnlySoftOrIgnoreAnswer)
{
    answerSubtitles = [](WindowSubtitlesWizard &w) {
        EXPECT_FALSE(w.PushButtonAudioPassthru->isEnabled());
        Click(w.PushButtonAudioPassthru); // disabled: no answer
        Click(w.PushButtonVideoPassthru);
    };
    // The false turns off burning in. The click on the disabled button gives no answer, so the
    // question stays open for the next one. No stands for soft, Yes for burned in and Cancel for
    // ignore.
    EXPECT_EQ(WindowSubtitlesWizardInstance().Ask(QStringLiteral("Subtitles file dropped on Film.mkv"), false),
              DialogAnswer::No);
    answerSubtitles = [](WindowSubtitlesWizard &w) {
        EXPECT_TRUE(w.PushButtonAudioPassthru->isEnabled()) << "the next question offers it again";
        Click(w.PushButtonIgnore);
    };
    // The same wizard instance is asked again, so a button disabled by the last question has to be
    // enabled anew.
    EXPECT_EQ(WindowSubtitlesWizardInstance().Ask(QStringLiteral("Associated subtitle file found."), true),
              DialogAnswer::Cancel);
}

TEST_F(SubtitlesWizard, DontShowAnymoreSetsIgnoreAndSavesAtOnce)
{
    Prefs().PrefSubsAutoAdding = 1;
    bool ticked = false;
    answerSubtitles = [](WindowSubtitlesWizard &w) {
        // Ticking the box stores 0 at once but does not end the question, which still needs a
        // button.
        Click(w.CheckBox1);
        EXPECT_EQ(Prefs().PrefSubsAutoAdding, 0) << "set before the question is answered";
        Click(w.PushButtonAudioPassthru);
    };
    EXPECT_EQ(WindowSubtitlesWizardInstance().Ask(QStringLiteral("Associated subtitle file found."), true, &ticked),
              DialogAnswer::Yes)
        << "the answer still comes from the button";
    EXPECT_TRUE(ticked);
    // The file holds it: read back into a fresh record.
    Prefs().PrefSubsAutoAdding = 3;
    ASSERT_EQ(LoadPreferences(QSize(1920, 1080)), PreferencesLoadResult::Read);
    EXPECT_EQ(Prefs().PrefSubsAutoAdding, 0);
}

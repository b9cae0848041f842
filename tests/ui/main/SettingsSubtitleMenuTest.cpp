/*
 * Drives the add-subtitle menu with scripted answers and checks what it leaves behind: the records
 * on the current batch item, the messages, and the state of the real settings window. Most tests
 * build an item, make it current and open the menu through Choose; AddSubtitleRecord and
 * SubtitleEditorRequestFor are also called directly. Preferences, batch globals and editor windows
 * outlive a single test, so the fixture resets or restores them on both sides of each one.
 */
#include "SettingsTestItems.h"

#include "model/BatchGlobals.h"
#include "settings_files/Preferences.h"
#include "settings_files/PreferencesRows.h"
#include "support/DialogRecorder.h"
#include "support/MenuAnswers.h"
#include "ui/main/settingslist/AddSubtitleMenu.h"
#include "ui/main/registry/EditorAccessors.h"
#include "SettingsWindowShows.h"

#include <QScopedValueRollback>

#include <vector>

#include <gtest/gtest.h>

using namespace settings_test;

namespace {

// The texts are compared whole with what the dialogs received, so a change of wording in the menu
// has to be made here as well.
const char *const kNoVideo = "There is no video stream available.";
const char *const kNoVideoWhy = "Subtitles can only be added when a video stream is available.";
const char *const kPassThru = "Video Passthru is enabled.";
const char *const kPassThruWhy = "You cannot add hardburn subttitles when video passthru is enabled.";
const char *const kAlreadyHard = "There is already a hardburning subtitle.";

// Answers the menu with a scripted entry and records the editor requests.
class SettingsSubtitleMenu : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetBatchGlobals();
        // Kept as a copy and written back in TearDown, so a test may set preferences without
        // affecting the next one.
        savedPrefs = Prefs();
        ResetEditorWindows();
    }
    void TearDown() override
    {
        // The steps undo SetUp in reverse, so the windows are reset while the test's preferences
        // and batch globals are still in place.
        ResetEditorWindows();
        Prefs() = savedPrefs;
        ResetBatchGlobals();
    }
    // Opens the menu once with entry as its answer. The menu may decline to open, so growth of
    // answers.offered decides whether it did; otherwise menus and offered keep their earlier
    // values.
    void Choose(const QString &entry)
    {
        const qsizetype before = answers.offered.size();
        answers.choice = entry;
        ShowAddSubtitleMenu(10, 10);
        if (answers.offered.size() > before) {
            ++menus;
            offered = answers.offered.last();
        }
    }
    // The first text of each recorded dialog, in call order. The explanation is the second text,
    // which tests read separately with value(1).
    QStringList MessageTexts() const
    {
        QStringList texts;
        for (const RecordedDialog &d : dialogs.Calls())
            texts.append(d.texts.value(0));
        return texts;
    }

    DialogRecorder dialogs;
    MenuAnswers answers; // after the recorder: it answers the menus
    Preferences savedPrefs;
    QString answer;
    QStringList offered;
    int menus = 0;
    // The general settings window is the real one.
    static EditorWindow &Settings() { return EditorWindowOf(EditorKind::Settings); }
};

TEST_F(SettingsSubtitleMenu, OffersHardThenSoftAndNeedsACurrentItem)
{
    Choose("Soft Subtitles");
    EXPECT_EQ(menus, 0); // no item selected: no menu
    auto item = NewItem();
    AddVideo(*item, "H264");
    MakeCurrent(item);
    Choose(QString()); // dismissed
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(offered, QStringList({"Hard Subtitles", "Soft Subtitles", "-"}));
    // H264 video allows both kinds, so the empty list is due to the dismissal alone.
    EXPECT_TRUE(item->EncodeSubtitleObjects.isEmpty());
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_F(SettingsSubtitleMenu, RulesOfTheTwoKinds)
{
    struct Case {
        const char *name;
        // A plain function pointer: the lambdas below convert to it only as long as they capture
        // nothing.
        void (*build)(batchObject &);
        const char *choice;
        QStringList messages; // in order
        bool added;
    };
    const Case cases[] = {
        {"audio only, soft", [](batchObject &i) { AddAudio(i, "AAC"); }, "Soft Subtitles", {kNoVideo}, false},
        {"audio only, hard", [](batchObject &i) { AddAudio(i, "AAC"); }, "Hard Subtitles", {kNoVideo}, false},
        {"hard beside a lower-case hard",
         [](batchObject &i) {
             AddVideo(i, "H264");
             AddSubtitle(i, "hard");
         },
         "Hard Subtitles", {kAlreadyHard}, false},
        {"hard under passthru with a hard one: passthru first",
         [](batchObject &i) {
             // Both conditions hold and both messages are expected, so the passthru check must not
             // end the checking. The soft record in front means that the search for a hard one has
             // to go past the first subtitle.
             AddVideo(i, "PassThru");
             AddSubtitle(i, "Soft");
             AddSubtitle(i, "Hard");
         },
         "Hard Subtitles", {kPassThru, kAlreadyHard}, false},
        {"hard under passthru only", [](batchObject &i) { AddVideo(i, "passthru"); }, "Hard Subtitles",
         {kPassThru}, false},
        {"passthru on the second stream only",
         [](batchObject &i) {
             // The first video stream decides: with H264 there, the PassThru behind it does not
             // stop a hard subtitle.
             AddVideo(i, "H264");
             AddVideo(i, "PassThru");
         },
         "Hard Subtitles", {}, true},
        {"soft beside a hard one under passthru",
         [](batchObject &i) {
             // Neither rule for hard subtitles binds a soft one, so the list grows from one record
             // to two without a message.
             AddVideo(i, "PassThru");
             AddSubtitle(i, "Hard");
         },
         "Soft Subtitles", {}, true},
        {"an entry of neither kind", [](batchObject &i) { AddVideo(i, "H264"); }, "Teletext", {}, false},
    };
    for (const Case &c : cases) {
        auto item = NewItem();
        c.build(*item);
        MakeCurrent(item);
        // The recorder lives for the whole test; without this, messages of earlier cases would be
        // compared too.
        dialogs.Clear();
        const qsizetype before = item->EncodeSubtitleObjects.size();
        Choose(c.choice);
        EXPECT_EQ(MessageTexts(), c.messages) << c.name;
        EXPECT_EQ(item->EncodeSubtitleObjects.size(), before + (c.added ? 1 : 0)) << c.name;
    }
    // The entry text is compared without regard to case.
    auto lower = NewItem();
    AddVideo(*lower, "H264");
    // Called directly, this needs no menu and no current item. addedIndex is the new record's
    // place in the list, 0 and then 1, and the stored type is "Hard" whatever the casing of the
    // entry.
    EXPECT_EQ(AddSubtitleRecord(*lower, "hard subtitles", "Auto").addedIndex, 0);
    EXPECT_EQ(lower->EncodeSubtitleObjects.at(0)->Type, "Hard");
    EXPECT_EQ(AddSubtitleRecord(*lower, "SOFT SUBTITLES", "Auto").addedIndex, 1);

    // The explanations that go with the messages.
    auto item = NewItem();
    AddAudio(*item, "AAC");
    MakeCurrent(item);
    dialogs.Clear();
    Choose("Soft Subtitles");
    EXPECT_EQ(dialogs.Last().texts.value(1), kNoVideoWhy);
    item = NewItem();
    AddVideo(*item, "PassThru");
    MakeCurrent(item);
    dialogs.Clear();
    Choose("Hard Subtitles");
    EXPECT_EQ(dialogs.Last().texts.value(1), kPassThruWhy);
}

TEST_F(SettingsSubtitleMenu, NewRecordsTakeTheirKindsValues)
{
    const QStringList &charsets = PrefSubsCharsetEncodingRows();
    // The preference holds a row number, not a name. A missing row would give -1, which the
    // assertion stops before it is stored.
    const int utf8 = int(charsets.indexOf("UTF-8"));
    ASSERT_GE(utf8, 0);
    Prefs().PrefSubsCharsetEncoding = utf8;
    Prefs().PrefOpenOptionWindow = false;
    auto item = NewItem();
    AddVideo(*item, "H264");
    MakeCurrent(item);
    // The four records added below take indexes 0 to 3, so 7 can only remain if nothing writes the
    // index.
    CurrentSubtitleIndex = 7;

    for (int n = 0; n < 3; ++n)
        Choose("Soft Subtitles");
    Choose("Hard Subtitles");
    ASSERT_EQ(item->EncodeSubtitleObjects.size(), 4);
    for (int n = 0; n < 3; ++n) {
        const auto &s = item->EncodeSubtitleObjects.at(n);
        EXPECT_EQ(s->Type, "Soft");
        EXPECT_EQ(s->ExternalSubtitleCharEncoding, "UTF-8");
        EXPECT_EQ(s->CharsetEncoding, "");
        EXPECT_FALSE(s->HardburningUseExternalFile);
    }
    // The UTF-8 preference reaches only the soft records; the hard one has "Auto" in both encoding
    // fields.
    const auto &hard = item->EncodeSubtitleObjects.at(3);
    EXPECT_EQ(hard->Type, "Hard");
    EXPECT_EQ(hard->CharsetEncoding, "Auto");
    EXPECT_EQ(hard->ExternalSubtitleCharEncoding, "Auto");
    EXPECT_TRUE(hard->HardburningUseExternalFile);
    EXPECT_EQ(hard->HardburnForceSize, "20");
    EXPECT_EQ(hard->HardburnForceTransparency, 150);
    // The preference off: no editor, the subtitle index unchanged.
    EXPECT_FALSE(Settings().IsVisible());
    EXPECT_EQ(CurrentSubtitleIndex, 7);
    EXPECT_EQ(dialogs.Count(), 0);
}

TEST_F(SettingsSubtitleMenu, OpensTheNewSubtitlesPageWhenThePreferenceAsks)
{
    Prefs().PrefOpenOptionWindow = true;
    auto item = NewItem();
    AddVideo(*item, "H264");
    // Two records in front give the new one index 2, while its title counts from one and says 3.
    AddSubtitle(*item, "Soft");
    AddSubtitle(*item, "Soft");
    MakeCurrent(item);
    // Has to exist before the menu is used, since it counts only the show events that arrive after
    // its filter is installed.
    SettingsWindowShows shows;
    WindowSettings &window = WindowSettingsInstance();

    Choose("Soft Subtitles");
    EXPECT_EQ(window.SoftSubtitleIndex(), 2) << "the new subtitle's page is filled";
    EXPECT_FALSE(LoadingControls);
    EXPECT_EQ(CurrentSubtitleIndex, 2);
    EXPECT_TRUE(Settings().IsVisible());
    EXPECT_EQ(shows.Count(), 1);
    EXPECT_EQ(Settings().WindowSize(), QSize(520, 470));
    EXPECT_EQ(Settings().Page(), 3);
    EXPECT_EQ(Settings().Title(), " Subtitle 3 (Soft)");

    // Visible already: resized, retitled and switched in place.
    Choose("Hard Subtitles");
    EXPECT_EQ(window.HardSubtitleIndex(), 3);
    EXPECT_EQ(CurrentSubtitleIndex, 3);
    EXPECT_EQ(shows.Count(), 1);
    EXPECT_EQ(Settings().WindowSize(), QSize(520, 530));
    EXPECT_EQ(Settings().Page(), 4);
    EXPECT_EQ(Settings().Title(), " Subtitle 4 (Hard)");

    // A refusal opens nothing.
    Choose("Hard Subtitles");
    // The hard subtitle at index 3 blocks a second one; an added record would have moved both
    // indexes to 4.
    EXPECT_EQ(window.HardSubtitleIndex(), 3);
    EXPECT_EQ(CurrentSubtitleIndex, 3);
}

TEST_F(SettingsSubtitleMenu, AConversionStartedWhileTheMenuIsOpenKeepsTheItemAsItIs)
{
    auto item = NewItem();
    AddVideo(*item, "H264");
    MakeCurrent(item);
    // The dispatcher starts the item's job while the menu is open.
    struct StartedMeanwhile final : DialogHandler {
        std::shared_ptr<batchObject> item;
        int told = 0;
        // Installs itself on construction and puts the previous handler back on destruction, so
        // the replacement lasts no longer than this test's scope.
        DialogHandler *previous = SetDialogHandler(this);
        ~StartedMeanwhile() override { SetDialogHandler(previous); }
        void Message(const QString &, const QString &) override { ++told; }
        DialogAnswer Confirm(const QString &, const QString &, DialogButtons) override { return DialogAnswer::Cancel; }
        QStringList OpenFiles(const QString &, const QString &, const QString &) override { return {}; }
        QString OpenFile(const QString &, const QString &, const QString &) override { return {}; }
        QString SaveFile(const QString &, const QString &, const QString &) override { return {}; }
        QString ChooseFolder(const QString &, const QString &) override { return {}; }
        QString Ask(const QString &, const QString &) override { return {}; }
        int Menu(const QStringList &entries, QPoint) override
        {
            // The flag changes between the opening of the menu and its answer, so a check made
            // only before opening would miss it. The answer is a valid entry, which leaves the
            // flag as the reason for adding nothing.
            item->IsConverting = true;
            return int(entries.indexOf("Soft Subtitles"));
        }
    } menu;
    // Must be set before the menu opens, because Menu dereferences it.
    menu.item = item;
    ShowAddSubtitleMenu(0, 0);
    EXPECT_TRUE(item->EncodeSubtitleObjects.isEmpty());
    // The refusal is silent: no message is shown.
    EXPECT_EQ(menu.told, 0);
}

TEST_F(SettingsSubtitleMenu, ARecordOfNeitherKindHasNoEditorPage)
{
    auto item = NewItem();
    AddVideo(*item, "H264");
    AddSubtitle(*item, "Teletext");
    SubtitleEditorRequest request;
    EXPECT_FALSE(SubtitleEditorRequestFor(*item, 0, 0, request));
    // Index 1 is past the end of the one-record list; the request is refused.
    EXPECT_FALSE(SubtitleEditorRequestFor(*item, 0, 1, request));
    AddSubtitle(*item, "HARD");
    // The kind is recognised without regard to case, but the title shows the type as stored: index
    // 1 gives "Subtitle 2 (HARD)".
    ASSERT_TRUE(SubtitleEditorRequestFor(*item, 0, 1, request));
    EXPECT_TRUE(request.hard);
    EXPECT_EQ(request.title, " Subtitle 2 (HARD)");
}

} // namespace

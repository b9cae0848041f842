/*
 * Tests for the settings window, the chapter list behind it, the metadata page and the rules that
 * check typed values. Most build one batch item in the global batch, let the page loaders fill the
 * controls from its records, then act on the controls as a user would and read the records back.
 * The window comes from one accessor and the batch is global, so the shared fixture resets that
 * state around each of its tests. The last two tests work as a pair: one starts the other in a
 * separate X server to take pictures of the pages.
 */
#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/ChaptersObject.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/SubtitleObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "probe/ChapterMetadataFile.h"
#include "ui/controls/ColourSwatch.h"
#include "ui/controls/SliderHUD.h"
#include "ui/editors/ChapterListModel.h"
#include "ui/editors/GeneralSettingsRules.h"
#include "ui/editors/MetadataPage.h"
#include "ui/editors/SettingsPageLoaders.h"
#include "ui/editors/WindowSettings.h"
#include "support/DialogRecorder.h"
#include "RecordDump.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "support/XvfbScreenshot.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTableView>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>

namespace {

// Gives each test a batch of one item with a record for every page of the window. The soft
// subtitle is index 0 and the burned-in one index 1 of the same list, and the tests rely on those
// positions.
class SettingsWindow : public ::testing::Test
{
protected:
    // The item must be in BatchItems before the loaders run, because they find it by index. The
    // tests therefore start with pages already filled from these records.
    void SetUp() override
    {
        ResetBatchGlobals();
        item = std::make_shared<batchObject>();
        item->sourcePath = QStringLiteral("/media/Holiday clip.mp4");
        item->PlayTime = QStringLiteral("00:02:30.25");
        item->Filesize = QStringLiteral("1.50 GB");
        // Two streams, each ended by CR LF. The loading test expects StreamCopy 1 to show the
        // first of them without its line end, so row 0 of that list is not a stream.
        item->SubtitlesStreams = QStringLiteral("Stream #0:2(eng): Subtitle: subrip\r\nStream #0:3(ger): Subtitle: ass\r\n");
        item->EncodeGeneralObject << std::make_shared<GeneralObject>();
        item->EncodeChaptersObjects << std::make_shared<ChaptersObject>();
        auto soft = std::make_shared<SubtitleObject>();
        soft->Type = QStringLiteral("Soft");
        auto hard = std::make_shared<SubtitleObject>();
        hard->Type = QStringLiteral("Hard");
        item->EncodeSubtitleObjects << soft << hard;
        auto video = std::make_shared<VideoObject>();
        // Mode 2 with CRF 23 stands for constant quality being on. The size presets and the pass
        // dialog both have to switch it off, so their tests need it set here.
        video->videomode = 2;
        video->CRF = 23;
        item->EncodeVideoStreamsObjects << video;
        BatchItems << item;
        CurrentBatchIndex = 0;
        LoadGeneralSettingsPage(0);
        LoadChaptersPage(0);
        LoadSubtitlePage(0, 0);
        LoadHardburnSubtitlePage(0, 1);
    }
    // The window is hidden first, so that it is not on screen while the batch it shows is emptied.
    void TearDown() override
    {
        WindowSettingsInstance().hide();
        ResetBatchGlobals();
    }
    WindowSettings &W() { return WindowSettingsInstance(); }
    // Finds a control of the window by its name and type. The result is null when the control is
    // of another type, which the loading test uses to tell the types apart.
    template <class T>
    T *C(const char *name) { return W().Get<T>(QString::fromLatin1(name)); }
    // These helpers look the record up on each call, so they follow changes to the lists. They
    // need the entry to exist: Hard() has nothing to return once the burned-in record is removed.
    GeneralObject &G() { return *item->EncodeGeneralObject[0]; }
    SubtitleObject &Soft() { return *item->EncodeSubtitleObjects[0]; }
    SubtitleObject &Hard() { return *item->EncodeSubtitleObjects[1]; }
    ChaptersObject &Ch() { return *item->EncodeChaptersObjects[0]; }

    // Members are built before SetUp runs, so the temporary home and the dialog recorder are in
    // place before the first page is loaded.
    TempHome home;
    DialogRecorder dialogs;
    std::shared_ptr<batchObject> item;
};

// Runs one table of user actions against one item. The records are not reset between rows, so a
// row may depend on what an earlier row left behind.
TEST_F(SettingsWindow, EveryControlsHandlerWritesItsField)
{
    // One row: the control to look up, the action on it, a reader for the record's field and the
    // text expected. The reader is a function because the field must be read after the action.
    struct Case {
        const char *control;
        std::function<void()> act;
        std::function<QString()> field;
        QString value;
    };
    // A click toggles the box, so a row that expects "true" also needs the box to be off when its
    // turn comes.
    const auto check = [this](const char *n) { return [this, n] { C<QCheckBox>(n)->click(); }; };
    // Qt reports an index change only when the index differs from the current one, so each row has
    // to pick an entry that is not already shown.
    const auto pick = [this](const char *n, int row) { return [this, n, row] { C<QComboBox>(n)->setCurrentIndex(row); }; };
    // Clearing first removes what an earlier row or the loader left. The keys then arrive one at a
    // time, so the handler also runs on unfinished text: "-1.5" passes through "-" and "-1".
    const auto type = [this](const char *n, const char *t) {
        return [this, n, t] { C<QLineEdit>(n)->clear(); QTest::keyClicks(C<QLineEdit>(n), QString::fromUtf8(t)); };
    };
    // Sets the whole text in one step, so a line break in the value arrives as part of the text
    // and has to be stored as it is.
    const auto area = [this](const char *n, const char *t) {
        return [this, n, t] { C<QPlainTextEdit>(n)->setPlainText(QString::fromUtf8(t)); };
    };
    // Flags and numbers become text so that one string comparison serves all rows. Rows on
    // exclusive choices join two flags: "truefalse" means the first is set and the other was
    // cleared.
    const auto b = [](bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); };
    const auto n = [](qint64 v) { return QString::number(v); };
    // Order matters here. Picking a soft stream sets the embedded flag, and the external file
    // button in the next row must clear it again. The burned-in stream row expects "1false"
    // because the row that chose the external file ran earlier, and picking a stream stores its
    // number without changing that choice. The colour rows queue their answer before the click
    // that opens the dialog; 10, 20, 30 reads back in hex as 0a, 14, 1e.
    const std::vector<Case> cases = {
        {"Convert_ForceQTCompatibility", check("Convert_ForceQTCompatibility"), [&] { return b(G().EncodeOption_ForceQTCompatible); }, "true"},
        {"Convert_ForceKeyFramesChapter", check("Convert_ForceKeyFramesChapter"), [&] { return b(G().EncodeOption_ForceKeyFramesChapter); }, "true"},
        {"Convert_AllwayAllStream", check("Convert_AllwayAllStream"), [&] { return b(G().EncodeOption_AllwayAllStream); }, "true"},
        {"Convert_CopyAllDataStreams", check("Convert_CopyAllDataStreams"), [&] { return b(G().EncodeOption_CopyAllDataStreams); }, "true"},
        {"Convert_FinishShortestStream", check("Convert_FinishShortestStream"), [&] { return b(G().EncodeOption_FinishShortestStream); }, "true"},
        {"Convert_SetEncodeandTagedDate", pick("Convert_SetEncodeandTagedDate", 2), [&] { return n(G().EncodeOption_AlwaysSetEncodeandTagDate); }, "2"},
        {"VideoFOURCC", type("VideoFOURCC", "mp4v"), [&] { return G().EncodeOption_FOURCC; }, "mp4v"},
        {"VideofourccSelector", pick("VideofourccSelector", 17), [&] { return G().EncodeOption_FOURCC; }, "hvc1"},
        {"VideoBrand", type("VideoBrand", "M4V "), [&] { return G().EncodeOption_Brand; }, "M4V "},
        {"VideobrandSelector", pick("VideobrandSelector", 2), [&] { return G().EncodeOption_Brand; }, "mp42"},
        {"VideobrandSelector", pick("VideobrandSelector", 5), [&] { return G().EncodeOption_Brand; }, "qt  "},
        {"VideoMaxMuxingQueueSize", type("VideoMaxMuxingQueueSize", "1024"), [&] { return G().EncodeOptionMaxMuxingQueueSize; }, "1024"},
        {"VideoFileSize", type("VideoFileSize", "650"), [&] { return G().EncodeOption_TargetFileSize; }, "650"},
        {"VideoFileSizePresets", pick("VideoFileSizePresets", 8), [&] { return G().EncodeOption_TargetFileSize; }, "100000"},
        {"VideoFileSizePresets", pick("VideoFileSizePresets", 2), [&] { return G().EncodeOption_TargetFileSize; }, "1536"},
        {"VideoTargetsType", pick("VideoTargetsType", 6), [&] { return G().EncodeOption_TargetType; }, "NTSC-SVCD"},
        {"VideoUserDecodeOptions", area("VideoUserDecodeOptions", "-hwaccel\nauto"), [&] { return G().EncodeOption_Customdecodeoptions; }, "-hwaccel\nauto"},
        {"VideoUserencodeOptions", area("VideoUserencodeOptions", "-tune film"), [&] { return G().EncodeOption_CustomEncodeoptions; }, "-tune film"},
        {"VideoUserFilterOptions", area("VideoUserFilterOptions", "hflip"), [&] { return G().EncodeOption_CustomFilteroptions; }, "hflip"},
        {"Convert_ExcludeOptions", pick("Convert_ExcludeOptions", 3), [&] { return n(G().EncodeOption_ExcludeOptions); }, "3"},
        {"Convert_FileExtension", [&] { C<QComboBox>("Convert_FileExtension")->addItem(".m4v"); pick("Convert_FileExtension", C<QComboBox>("Convert_FileExtension")->count() - 1)(); }, [&] { return item->EncodeFileExtension; }, ".m4v"},
        {"Convert_NotCopyChapters", check("Convert_NotCopyChapters"), [&] { return b(Ch().ChaptersNotCopyChapters); }, "true"},
        {"Convert_ChaptersEncodeSelectedChapter", [&] { C<QCheckBox>("Convert_ChaptersEncodeSelectedChapter")->setChecked(true); }, [&] { return b(Ch().ChaptersEncodeSelectedChapter); }, "true"},
        {"Convert_CreateChapterMarkers", check("Convert_CreateChapterMarkers"), [&] { return b(Ch().ChaptersCreateChapterMarkers); }, "true"},
        {"Convert_SubtitleStreams", pick("Convert_SubtitleStreams", 2), [&] { return n(Soft().StreamCopy) + b(Soft().SoftCopyEmbededSubtitleStream) + b(Soft().SoftUseExternalFile); }, "2truefalse"},
        {"Convert_SubtitleAddExternalSubtitleFile", [&] { C<QRadioButton>("Convert_SubtitleAddExternalSubtitleFile")->click(); }, [&] { return b(Soft().SoftUseExternalFile) + b(Soft().SoftCopyEmbededSubtitleStream); }, "truefalse"},
        {"Convert_Subtitleitoffset", type("Convert_Subtitleitoffset", "-1.5"), [&] { return Soft().SubtitleOffset; }, "-1.5"},
        {"Convert_SubtitleFixDuration", check("Convert_SubtitleFixDuration"), [&] { return b(Soft().FixDuration); }, "true"},
        {"Convert_SubtitleExternalCharsetEncoding", pick("Convert_SubtitleExternalCharsetEncoding", 53), [&] { return Soft().ExternalSubtitleCharEncoding; }, "CP1252"},
        {"Convert_SubtitleMetaDataName", type("Convert_SubtitleMetaDataName", "Director's \"cut\""), [&] { return Soft().StreamName; }, "Director's \"cut\""},
        {"Convert_SubtitleLanguage", pick("Convert_SubtitleLanguage", 22), [&] { return Soft().StreamLangauge; }, "English [eng]"},
        {"Convert_SubtitleSetAsDefault", check("Convert_SubtitleSetAsDefault"), [&] { return b(Soft().setasdefault); }, "true"},
        {"Convert_SubtitleSetAsForced", check("Convert_SubtitleSetAsForced"), [&] { return b(Soft().setasforced); }, "true"},
        {"Convert_SubtitleForcedOnly", check("Convert_SubtitleForcedOnly"), [&] { return b(Soft().ForcedSubsOnly); }, "true"},
        {"Convert_HardburningUseEmbedded", [&] { C<QRadioButton>("Convert_HardburningUseEmbedded")->click(); }, [&] { return b(Hard().HardburningUseEmbededStream) + b(Hard().HardburningUseExternalFile); }, "truefalse"},
        {"Convert_HardburningUseExternalFile", [&] { C<QRadioButton>("Convert_HardburningUseExternalFile")->click(); }, [&] { return b(Hard().HardburningUseExternalFile) + b(Hard().HardburningUseEmbededStream); }, "truefalse"},
        {"Convert_SubtitleCharsetEncoding", pick("Convert_SubtitleCharsetEncoding", 2), [&] { return Hard().CharsetEncoding; }, "UTF-16"},
        {"Convert_HardburningSubtitleStream", pick("Convert_HardburningSubtitleStream", 1), [&] { return n(Hard().StreamHardBurnStreamID) + b(Hard().HardburningUseEmbededStream); }, "1false"},
        {"Convert_HardburningScaler", check("Convert_HardburningScaler"), [&] { return b(Hard().HardburningScaler); }, "true"},
        {"Convert_HardburningForceStyle", check("Convert_HardburningForceStyle"), [&] { return b(Hard().HardburnForceStyle); }, "true"},
        {"Convert_HardburningFont", pick("Convert_HardburningFont", 27), [&] { return Hard().HardburnForceFont; }, "Times New Roman"},
        {"Convert_HardburningFontSize", pick("Convert_HardburningFontSize", 0), [&] { return Hard().HardburnForceSize; }, "4"},
        {"Convert_HardburningFontColor", [&] { dialogs.AnswerNextColour(QColor(10, 20, 30)); QTest::mouseClick(C<ColourSwatch>("Convert_HardburningFontColor"), Qt::LeftButton); }, [&] { return Hard().HardburnForceColor.name(); }, "#0a141e"},
        {"Convert_HardburningOutlineColor", [&] { dialogs.AnswerNextColour(QColor(10, 20, 30)); QTest::mouseClick(C<ColourSwatch>("Convert_HardburningOutlineColor"), Qt::LeftButton); }, [&] { return Hard().HardburnForceOutlineColor.name(); }, "#0a141e"},
        {"Convert_HardburningForceBackground", check("Convert_HardburningForceBackground"), [&] { return b(Hard().HardburningForceBackground); }, "true"},
        {"Convert_HardburningTransparency", [&] { C<SliderHUD>("Convert_HardburningTransparency")->setValue(255); }, [&] { return n(Hard().HardburnForceTransparency); }, "255"},
        {"Convert_HardburningAlignment", pick("Convert_HardburningAlignment", 9), [&] { return n(Hard().HardburnForceAlignment); }, "9"},
    };
    W().show();
    for (const Case &c : cases) {
        // A wrong name stops the test here with that name, before the action would use a null
        // pointer.
        ASSERT_NE(W().Control(QString::fromLatin1(c.control)), nullptr) << c.control;
        c.act();
        EXPECT_EQ(c.field(), c.value) << c.control;
    }
    // The size presets switched constant quality off (its own state, not CRF 0), once, with a message.
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->CRF, -1);
    // Two rows pick a size preset, yet one message is expected: the first pick turns the constant
    // quality off, and the second finds nothing left to turn off.
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);
}

// Fills the records with values that the controls cannot all represent, loads every page and
// compares a dump of the item from before and after. A handler that reacted to the loader would
// show up as a changed field or an opened dialog.
TEST_F(SettingsWindow, LoadingShowsTheRecordAndWritesNothing)
{
    GeneralObject &g = G();
    // Two passes together with the item's constant quality is the pair that makes the window ask
    // when a user picks it. Loading the same pair must stay silent.
    g.EncodeOption_XPassEncoding = 1;
    g.EncodeOption_FOURCC = QStringLiteral("XVID");
    g.EncodeOption_TargetType = QStringLiteral("NTSC-DV50");
    g.EncodeOption_CustomEncodeoptions = QStringLiteral(" -x \n -y ");
    g.EncodeOption_ExcludeOptions = 2;
    g.EncodeOption_FinishShortestStream = true;
    item->EncodeFileExtension = QStringLiteral(".mkv");
    Soft().StreamCopy = 1;
    Soft().SoftUseExternalFile = true;
    Soft().StreamLangauge = QStringLiteral("German [deu]");
    Soft().ExternalSubtitleCharEncoding = QStringLiteral("WINDOWS-1250"); // not a row
    // Above what the slider shows: the control is expected to stop at 255 while the record keeps
    // 300. Writing the shown value back would change the dump.
    Hard().HardburnForceTransparency = 300;
    Hard().HardburnForceFont = QStringLiteral("DejaVu Sans"); // not a row
    Hard().HardburningUseEmbededStream = true;
    Hard().HardburnForceAlignment = 9;
    Ch().ChaptersCreateChapterMarkers = true;
    // Taken after the last change to the records and before the window is shown, so that any
    // difference later comes from showing or loading.
    const QString before = DumpItem(*item);

    W().show(); // every handler connected and live
    LoadingControls = true; // a chained caller's flag survives
    LoadGeneralSettingsPage(0);
    LoadChaptersPage(0);
    LoadSubtitlePage(0, 0);
    LoadHardburnSubtitlePage(0, 0); // a soft index: the item's burned-in record is loaded
    // Each loader has to put the flag back to the value it found. If one simply cleared it, the
    // handlers would wake up while an outer caller was still filling controls.
    EXPECT_TRUE(LoadingControls);
    // The loaders left the flag as they found it, so the test clears it itself. The last check
    // below needs it to start out false.
    LoadingControls = false;
    EXPECT_EQ(DumpItem(*item), before);
    EXPECT_EQ(dialogs.Count(), 0);

    struct Shown { const char *control; QString text; };
    // Tries each control type in turn and returns what a person would read there. A name that fits
    // none of them gives "?", which matches no expected text, so the comparison fails with the
    // control's name.
    const auto text = [this](const char *n) -> QString {
        if (auto *p = C<QComboBox>(n)) return p->currentText();
        if (auto *e = C<QLineEdit>(n)) return e->text();
        if (auto *a = C<QPlainTextEdit>(n)) return a->toPlainText();
        if (auto *c = C<QCheckBox>(n)) return c->isChecked() ? "on" : "off";
        if (auto *r = C<QRadioButton>(n)) return r->isChecked() ? "on" : "off";
        if (auto *s = C<SliderHUD>(n)) return QString::number(s->value());
        return "?";
    };
    // Values that are no row of their list, such as "DejaVu Sans" and "WINDOWS-1250", must still
    // be shown as they stand. Text keeps its outer spaces and line break, and the empty brand
    // stays empty.
    const Shown shown[] = {
        {"Convert_XPassEncodig", "2 Pass Encoding"}, {"VideoFOURCC", "XVID"}, {"VideoTargetsType", "NTSC-DV50"},
        {"VideoUserencodeOptions", " -x \n -y "}, {"Convert_ExcludeOptions", "Exclude only Audio Options"},
        {"Convert_FinishShortestStream", "on"}, {"Convert_FileExtension", ".mkv"}, {"VideoBrand", ""},
        {"Convert_CreateChapterMarkers", "on"}, {"Convert_SubtitleStreams", "Stream #0:2(eng): Subtitle: subrip"},
        {"Convert_SubtitleAddExternalSubtitleFile", "on"}, {"Convert_SubtitleCopyEmbendedSubtitleFile", "off"},
        {"Convert_SubtitleLanguage", "German [deu]"}, {"Convert_SubtitleExternalCharsetEncoding", "WINDOWS-1250"},
        {"Convert_HardburningTransparency", "255"}, {"Convert_HardburningFont", "DejaVu Sans"},
        {"Convert_HardburningUseEmbedded", "on"}, {"Convert_HardburningUseExternalFile", "off"},
        {"Convert_HardburningAlignment", "Middle right"}, {"Convert_HardburningFontSize", "20"},
    };
    for (const Shown &s : shown)
        EXPECT_EQ(text(s.control), s.text) << s.control;
    // The loader was given index 0, which is the soft record, and went on to the burned-in one at
    // index 1. The window and the shared index must both name the record really shown, or edits
    // would go to the soft subtitle.
    EXPECT_EQ(W().HardSubtitleIndex(), 1);
    EXPECT_EQ(CurrentSubtitleIndex, 1);

    // A page without its record is emptied and disabled; an edit there lands nowhere.
    item->EncodeSubtitleObjects.removeAt(1);
    // Only the soft record is left, so the search finds no burned-in one. The index becomes -1 and
    // the page is disabled, instead of staying bound to the removed record.
    LoadHardburnSubtitlePage(0, 0);
    EXPECT_FALSE(W().PagePanel1->widget(WindowSettings::HardSubtitlePanel)->isEnabled());
    EXPECT_EQ(W().HardSubtitleIndex(), -1);
    // An index outside the batch returns at once.
    LoadGeneralSettingsPage(5);
    // The batch holds one item, so 5 is past its end and -1 before its start. The early return
    // must not leave the loading flag set, because the handlers would then stay silent.
    LoadSubtitlePage(-1, 0);
    EXPECT_FALSE(LoadingControls);
}

// Picking more than one pass while constant quality is on asks the user first. Cancel must undo
// the pick in both the list and the record; Yes stores it and moves the video from mode 2 to mode
// 3.
TEST_F(SettingsWindow, PassDialogCancelKeepsOnePass)
{
    W().show();
    // The answer is queued first because the question is asked from inside the index change,
    // before setCurrentIndex returns.
    dialogs.AnswerNext(DialogAnswer::Cancel);
    C<QComboBox>("Convert_XPassEncodig")->setCurrentIndex(2);
    EXPECT_EQ(G().EncodeOption_XPassEncoding, 0);
    EXPECT_EQ(C<QComboBox>("Convert_XPassEncodig")->currentIndex(), 0);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->videomode, 2);
    dialogs.AnswerNext(DialogAnswer::Yes);
    // Cancel put the list back to row 0, so choosing row 1 is a real change and the question is
    // asked again.
    C<QComboBox>("Convert_XPassEncodig")->setCurrentIndex(1);
    EXPECT_EQ(G().EncodeOption_XPassEncoding, 1);
    EXPECT_EQ(item->EncodeVideoStreamsObjects[0]->videomode, 3);
    EXPECT_TRUE(dialogs.Saw("2 pass encoding does not work when Constant Rate Factor is enabled."));
}

// The Check functions return an empty string for text they accept and a message for text they
// refuse, so isEmpty() means valid.
TEST(SettingsRules, ValuesAndChecks)
{
    EXPECT_EQ(FilesizeToMegabytes("700.00 MB"), "700");
    // 1.50 x 1024 = 1536, so a gigabyte counts as 1024 megabytes. The result has no fraction: half
    // a megabyte gives "0", the same as an empty size.
    EXPECT_EQ(FilesizeToMegabytes("1.50 GB"), "1536");
    EXPECT_EQ(FilesizeToMegabytes("512.00 KB"), "0");
    EXPECT_EQ(FilesizeToMegabytes(""), "0");
    EXPECT_EQ(SizePresetText(4, "x", ""), "4700");
    // Row 1 passes the second argument through, while row 4 has a fixed text of its own and
    // ignores it.
    EXPECT_EQ(SizePresetText(1, "x", ""), "x");
    EXPECT_EQ(SizePresetText(0, "x", ""), "");
    EXPECT_TRUE(CheckFourcc("XVID").isEmpty());
    EXPECT_FALSE(CheckFourcc("XVI").isEmpty());
    EXPECT_FALSE(CheckFourcc("X$ID;rm").isEmpty());
    EXPECT_TRUE(CheckMuxingQueueSize("4096").isEmpty());
    EXPECT_FALSE(CheckMuxingQueueSize("40 96").isEmpty());
    EXPECT_TRUE(CheckSubtitleOffset("-1.5").isEmpty());
    // An offset may be plain seconds with a sign or a clock time. Text after the number, as in the
    // next case, is refused.
    EXPECT_TRUE(CheckSubtitleOffset("00:00:01.500").isEmpty());
    EXPECT_FALSE(CheckSubtitleOffset("1; rm").isEmpty());
}

// Uses the model without a window. Each step builds on the rows left by the one before, so their
// order cannot be changed freely.
TEST(ChapterList, IntervalsSplitsAndRemovals)
{
    ChapterListModel list;
    struct Case { const char *playTime; int interval; int rows; const char *lastStart; const char *lastEnd; };
    // 150.25 seconds in steps of 60 start at 0, 60 and 120, and the last chapter is cut at 150.25.
    // Exactly 600 seconds give 10 rows, since an eleventh would start at the end; 600.5 seconds
    // give that eleventh, half a second long.
    const Case cases[] = {
        {"00:02:30.25", 60, 3, "00:02:00.000", "00:02:30.250"},
        {"00:00:45.50", 300, 1, "00:00:00.000", "00:00:45.500"},
        {"00:10:00.00", 60, 10, "00:09:00.000", "00:10:00.000"}, // no empty last chapter
        {"00:10:00.50", 60, 11, "00:10:00.000", "00:10:00.500"},
    };
    for (const Case &c : cases) {
        // Building replaces the old rows instead of adding to them, otherwise the counts would
        // grow from case to case.
        list.BuildIntervals(c.playTime, c.interval);
        // This has to stop the test on failure, since first() and last() must not be called on an
        // empty list.
        ASSERT_EQ(list.Rows().size(), c.rows) << c.playTime;
        EXPECT_EQ(list.Rows().first().start, "00:00:00.000");
        EXPECT_EQ(list.Rows().last().start, c.lastStart) << c.playTime;
        EXPECT_EQ(list.Rows().last().end, c.lastEnd) << c.playTime;
        EXPECT_EQ(list.Rows().last().title, QStringLiteral("Chapter  %1").arg(c.rows));
        EXPECT_EQ(list.Rows().last().timebase, "1/10000");
    }
    // Without a play time there is nothing to divide. This also leaves the list empty, which the
    // first AddChapter below depends on.
    list.BuildIntervals("", 60);
    EXPECT_TRUE(list.Rows().isEmpty());

    // "+": the whole duration, then real halves of the last chapter.
    ASSERT_TRUE(list.AddChapter("00:10:00.50"));
    // The one chapter runs from 0 to 600.5 seconds, so it is cut at 300.25, which is 00:05:00.250.
    // The old chapter ends and the new one starts at the same time, leaving no gap.
    ASSERT_TRUE(list.AddChapter("00:10:00.50"));
    EXPECT_EQ(list.Rows()[0].end, "00:05:00.250");
    EXPECT_EQ(list.Rows()[1].start, "00:05:00.250");
    EXPECT_EQ(list.Rows()[1].end, "00:10:00.500");
    // Now only the last chapter, 300.25 to 600.5, is halved: 300.25 + 150.125 = 450.375, which is
    // 00:07:30.375.
    ASSERT_TRUE(list.AddChapter("00:10:00.50"));
    EXPECT_EQ(list.Rows()[1].end, "00:07:30.375");
    EXPECT_EQ(list.Rows()[2].title, "Chapter  3");
    // Edit in place, then "-": the others keep their numbers.
    ASSERT_TRUE(list.setData(list.index(1, ChapterListModel::TitleColumn), "Middle"));
    // The edited chapter moves up to row 0 but still carries number "2", so a row's position and
    // its number may differ after a removal.
    ASSERT_TRUE(list.RemoveChapter(0));
    EXPECT_EQ(list.Rows()[0].title, "Middle");
    EXPECT_EQ(list.Rows()[0].number, "2");
    // A row outside the list is refused with false and removes nothing.
    EXPECT_FALSE(list.RemoveChapter(5));
    EXPECT_FALSE(list.flags(list.index(0, ChapterListModel::TimebaseColumn)) & Qt::ItemIsEditable);
}

// Takes chapters from the buttons of the window through its metadata file into a real video and
// reads them back with ffprobe. This proves that ffmpeg understands the times and the escaped
// titles, which comparing the file's text would not.
TEST_F(SettingsWindow, ChapterEditorRoundTripsThroughFFmpeg)
{
    QV_REQUIRE_FFMPEG();
    const QString mp4 = MediaFixtures::instance().mp4();
    ASSERT_FALSE(mp4.isEmpty());
    item->sourcePath = mp4;
    // The buttons work from this text, not from the video, so it fixes the numbers below: a
    // duration of 2 seconds.
    item->PlayTime = QStringLiteral("00:00:02.00");
    // Done before the page is loaded, so that no chapter file kept for this source is around when
    // the rows are counted from zero.
    DeleteChapterMetadataFileOf(*item);
    LoadChaptersPage(0);
    W().OpenPanel(WindowSettings::ChaptersPanel, QStringLiteral("Chapters"));
    // Ticking the box only stores it: the list stays empty.
    C<QCheckBox>("Convert_CreateChapterMarkers")->click();
    EXPECT_TRUE(W().Chapters().Rows().isEmpty());
    // The first click gives 0 to 2, the second splits it at 1, the third splits 1 to 2 at 1.5.
    QTest::mouseClick(C<QPushButton>("BevelButton1"), Qt::LeftButton);
    QTest::mouseClick(C<QPushButton>("BevelButton1"), Qt::LeftButton);
    QTest::mouseClick(C<QPushButton>("BevelButton1"), Qt::LeftButton);
    ASSERT_EQ(W().Chapters().Rows().size(), 3);
    // (ffmpeg keeps a CR after a title's last escaped backslash: not among them.)
    const QStringList titles = {"A=B;C#D\\E", "Tab\there; #1 = \\ end", "Ünïcode \"quoted\" $HOME & more"};
    // The characters =, ; and # and the backslash have a meaning in ffmpeg's metadata format and
    // must be escaped. The tab, the quotes, the $ and the non-ASCII letters have to pass through
    // unchanged.
    for (int i = 0; i < 3; ++i)
        W().Chapters().setData(W().Chapters().index(i, ChapterListModel::TitleColumn), titles[i]);
    // "-" on the selected last row, then "+" again gives it back.
    W().Convert_ChapterListbox->selectRow(2);
    QTest::mouseClick(C<QPushButton>("BevelButton2"), Qt::LeftButton);
    ASSERT_EQ(W().Chapters().Rows().size(), 2);
    // The list now ends at 1.5, so the new click halves 1 to 1.5 at 1.25 instead of restoring 1.5
    // to 2. The final chapters are 0 to 1, 1 to 1.25 and 1.25 to 1.5.
    QTest::mouseClick(C<QPushButton>("BevelButton1"), Qt::LeftButton);
    // The new row has a generated title, so the third one has to be entered again.
    W().Chapters().setData(W().Chapters().index(2, ChapterListModel::TitleColumn), titles[2]);
    EXPECT_TRUE(Ch().ChaptersCreateChapterMarkers);

    // Closing is what writes the chapter file, and true means the window was allowed to close. The
    // file has to exist from here on, as ffmpeg reads it next.
    ASSERT_TRUE(W().RequestClose());
    EXPECT_FALSE(W().isVisible());
    const QString file = ChapterMetadataFilePath(*item);
    ASSERT_TRUE(QFile::exists(file));

    const QString out = MediaFixtures::instance().newOutputFolder() + "/with chapters.mkv";
    // Input 0 is the video and input 1 the chapter file. All streams come from the first, the
    // chapters from the second, and nothing is encoded again.
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(
        {"-i", mp4, "-i", file, "-map", "0", "-map_chapters", "1", "-c", "copy", out}))
        << MediaFixtures::instance().lastError().toStdString();
    QProcess probe;
    // This format prints one line per chapter, without a section name and with the key before each
    // value, parted by "|". The titles contain no "|", so the line can be split on it.
    probe.start(MediaFixtures::ffprobe(), {"-v", "error", "-show_chapters", "-of", "compact=p=0:nk=0", out});
    ASSERT_TRUE(probe.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3) << lines.join("\n").toStdString();
    // The halves of the last chapter each time; times to the millisecond.
    const double starts[] = {0.0, 1.0, 1.25};
    const double ends[] = {1.0, 1.25, 1.5};
    // The "=" is part of the match, so a key cannot match a longer one that starts the same way.
    // Everything after it is returned, which keeps a title such as "A=B" whole; a missing key
    // gives an empty string.
    const auto value = [](const QString &line, const QString &key) {
        for (const QString &part : line.split('|'))
            if (part.startsWith(key + '='))
                return part.mid(key.size() + 1);
        return QString();
    };
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(value(lines[i], "start_time").toDouble(), starts[i], 0.001) << lines[i].toStdString();
        EXPECT_NEAR(value(lines[i], "end_time").toDouble(), ends[i], 0.001) << lines[i].toStdString();
        QString title = value(lines[i], "tag:title");
        title.replace("\\\\", "\\"); // the compact writer's own escape
        EXPECT_EQ(title, titles[i]) << lines[i].toStdString();
    }

    // A file that cannot be written: told, the window stays open, no stale file remains.
    W().OpenPanel(WindowSettings::ChaptersPanel, QStringLiteral("Chapters"));
    W().Chapters().setData(W().Chapters().index(0, ChapterListModel::StartColumn), "00:00:00.000");
    // Rows() is copied, changed and handed back through SetRows, because the timebase column
    // cannot be edited through the model. A row without a timebase is what makes the writing fail.
    QList<ChapterRow> rows = W().Chapters().Rows();
    rows[0].timebase = QString();
    W().Chapters().SetRows(rows);
    // Drops what was recorded so far, so that the count below covers this one attempt to close.
    dialogs.Clear();
    EXPECT_FALSE(W().RequestClose());
    EXPECT_TRUE(W().isVisible());
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);
    // The file written by the successful close above must be gone too. Left in place, it would
    // hold chapters that no longer match the list.
    EXPECT_FALSE(QFile::exists(file));
}

// Tests a page of its own, apart from the settings window: loading keeps the record unchanged,
// typing reaches it at once, and a missing record empties the page.
TEST_F(SettingsWindow, MetadataPageLoadsAndStores)
{
    auto meta = std::make_shared<MetadataObject>();
    // The outer spaces show whether loading trims the text, in the control or in the record.
    meta->Title = QStringLiteral(" Trip ");
    meta->Copy = true;
    item->EncodeMetadataObjects << meta;
    MetadataPage page;
    const QString before = Dump(*meta);
    LoadMetadataPage(0, page);
    EXPECT_EQ(Dump(*meta), before);
    EXPECT_EQ(qobject_cast<QLineEdit *>(page.Control("Convert_MetadataTitle"))->text(), " Trip ");
    EXPECT_TRUE(qobject_cast<QCheckBox *>(page.Control("Convert_MetadataCopy"))->isChecked());
    QTest::keyClicks(qobject_cast<QLineEdit *>(page.Control("Convert_MetadataGenre")), "Jazz");
    EXPECT_EQ(meta->Genre, "Jazz");
    // Only the item's list is emptied. The page was bound to this record, so the next load must
    // both clear the old title and disable the controls.
    item->EncodeMetadataObjects.clear();
    LoadMetadataPage(0, page);
    EXPECT_FALSE(page.isEnabled());
    EXPECT_TRUE(qobject_cast<QLineEdit *>(page.Control("Convert_MetadataTitle"))->text().isEmpty());
}

// Run only inside the X server of the test below: the window filled from a
// real item, one picture per page.
TEST(SettingsWindowScreenshot, DISABLED_CaptureUnderX)
{
    // The path comes from the environment because this test runs in a process of its own. Without
    // it there is nowhere to save, so the test skips itself.
    const QString target = qEnvironmentVariable("QV_SCREENSHOT_PATH");
    if (target.isEmpty())
        GTEST_SKIP() << "started by SettingsWindowScreenshot.PagesUnderXvfb only";
    QV_REQUIRE_FFMPEG();
    TempHome home;
    ResetBatchGlobals();
    // Set before the import, since the reset above cleared the globals and the item is to be made
    // from a real file.
    FFmpegExecutable = MediaFixtures::ffmpeg();
    // The item as the import makes it from a file with chapters and subtitles.
    OutputFolder = MediaFixtures::instance().newOutputFolder();
    const QString source = OutputFolder + QStringLiteral("/Holiday clip.mkv");
    // Works on a copy under a readable name, as the name of the file can appear in the pictures.
    ASSERT_TRUE(QFile::copy(MediaFixtures::instance().mkv(), source));
    ImportFiles({source});
    ASSERT_EQ(BatchItems.size(), 1);
    const auto item = BatchItems.first();
    ASSERT_FALSE(item->ChaptersStreams.isEmpty());
    ASSERT_FALSE(item->SubtitlesStreams.isEmpty());
    // What the user added: custom options, the chapters, a soft subtitle
    // copied from the source and a burned-in one from a file.
    item->EncodeGeneralObject[0]->EncodeOption_CustomEncodeoptions = QStringLiteral("-tune film");
    item->EncodeChaptersObjects << std::make_shared<ChaptersObject>();
    auto soft = std::make_shared<SubtitleObject>();
    soft->Type = "Soft";
    soft->StreamCopy = 1;
    soft->SoftCopyEmbededSubtitleStream = true;
    soft->StreamLangauge = "English [eng]";
    auto hard = std::make_shared<SubtitleObject>();
    hard->Type = "Hard";
    hard->HardburningUseExternalFile = true;
    hard->ExternalHardburningSubtitleFile = "/home/user/Subtitles/Holiday clip.srt";
    item->EncodeSubtitleObjects << soft << hard;
    CurrentBatchIndex = 0;
    // Has to come before the chapters page is loaded, so that the page can show the chapters of
    // the source.
    ASSERT_TRUE(PrepareChapterMetadataFile(0));
    LoadGeneralSettingsPage(0);
    LoadChaptersPage(0);
    LoadSubtitlePage(0, 0);
    LoadHardburnSubtitlePage(0, 1);
    WindowSettings &w = WindowSettingsInstance();
    // The general page has an empty suffix, so its picture is saved at exactly the path given. The
    // other pages get names beside it.
    const struct { int panel; const char *suffix; } pages[] = {
        {WindowSettings::GeneralPanel, ""}, {WindowSettings::ChaptersPanel, "-chapters"},
        {WindowSettings::SoftSubtitlePanel, "-soft"}, {WindowSettings::HardSubtitlePanel, "-hard"}};
    for (const auto &p : pages) {
        w.OpenPanel(p.panel, QStringLiteral("Settings"));
        // Lets the event loop run, so that the newly opened page is laid out and painted before it
        // is grabbed.
        QTest::qWait(300);
        QString path = target;
        // Counts back over the four characters of ".png", so the suffix lands before the
        // extension: "settings-window.png" becomes "settings-window-soft.png".
        path.insert(path.size() - 4, QString::fromLatin1(p.suffix));
        ASSERT_TRUE(w.grab().save(path, "PNG"));
    }
}

// Starts the disabled test above by its full name, so renaming that test means changing the text
// here as well.
TEST(SettingsWindowScreenshot, PagesUnderXvfb)
{
    QV_REQUIRE_FFMPEG();
    const XvfbScreenshot shot = CaptureUnderXvfb(QStringLiteral("settings-window.png"),
                                                 QStringLiteral("SettingsWindowScreenshot.DISABLED_CaptureUnderX"),
                                                 QStringLiteral("1280x800x24"), 120000);
    // The skip reason is looked at first: a machine that cannot take the picture skips the test,
    // while a failed capture makes it fail.
    if (!shot.skipReason.isEmpty())
        GTEST_SKIP() << shot.skipReason.toStdString();
    ASSERT_TRUE(shot.failure.isEmpty()) << shot.failure.toStdString();
    EXPECT_EQ(shot.picture.width(), 520);
    std::cout << "screenshot: " << shot.target.toStdString() << std::endl;
}

} // namespace

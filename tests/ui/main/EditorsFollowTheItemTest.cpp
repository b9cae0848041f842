// The open editor windows follow the batch list: a row made current fills
// them from its item, and an edit lands in the item the window shows, never
// in another one; without a current item they take no edit; a record
// changed by a step elsewhere is shown again. Real windows, a real list.
#include "BatchListTestSupport.h"

#include "model/BatchNotifier.h"
#include "model/ChaptersObject.h"
#include "probe/ChapterMetadataFile.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/ContainerOptionTarget.h"
#include "options/containers/FFmpegEncoderList.h"
#include "support/DialogRecorder.h"
#include "ui/controls/SliderHUD.h"
#include "ui/editors/ChapterListModel.h"
#include "ui/editors/SettingsPageLoaders.h"
#include "ui/editors/StreamWindowsTarget.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowSettings.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchSettingsClipboard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

using namespace batchlist_test;

namespace {

// Reads the stored record rather than the window's field, so a check with it proves that an edit
// was saved. The item needs at least one general record.
QString Fourcc(const batchObject &item)
{
    return item.EncodeGeneralObject.first()->EncodeOption_FOURCC;
}

// Two items in a real list, with different FOURCC and CRF values (AAAA and 21, BBBB and 25), so
// what an editor shows tells which item filled it. The tests change the current row or a record,
// then compare the windows with both items' records.
class EditorsFollowTheItem : public ::testing::Test
{
public: // the ways to change the row are functions of their own
    void SetUp() override
    {
        ResetBatchGlobals();
        FFmpegExecutable = QStringLiteral("/usr/bin/ffmpeg");
        SetFFmpegEncoderNamesForTesting(std::nullopt);
        InstallStreamWindows();
        first = MakeItem(QStringLiteral("first.mkv"));
        second = MakeItem(QStringLiteral("second.mkv"));
        for (const auto &item : {first, second}) {
            item->EncodeContainer = QStringLiteral("MKV");
            item->EncodeFileExtension = QStringLiteral(".mkv");
        }
        first->EncodeGeneralObject.first()->EncodeOption_FOURCC = QStringLiteral("AAAA");
        second->EncodeGeneralObject.first()->EncodeOption_FOURCC = QStringLiteral("BBBB");
        first->EncodeVideoStreamsObjects.first()->CRF = 21;
        second->EncodeVideoStreamsObjects.first()->CRF = 25;
        BatchItems = {first, second};
        list.resize(900, 400);
        // The list is rebuilt from the count, so BatchItems must be filled first.
        list.Rebuild(int(BatchItems.size()));
        list.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&list));
    }
    // The editor windows are reached through shared instances and are not members of the fixture,
    // so they are hidden here rather than left open for the next test. The container option
    // target, encoder names, copied settings and batch globals are likewise shared and are reset.
    void TearDown() override
    {
        for (QWidget *w : std::initializer_list<QWidget *>{&WindowSettingsInstance(), &WindowVideoSettingsInstance(),
                                                           &WindowAudioSettingsInstance()})
            w->hide();
        SetContainerOptionTarget(nullptr);
        ResetFFmpegEncoderNames();
        ForgetCopiedSettings();
        ResetBatchGlobals();
    }

    void ClickRow(int row)
    {
        // The left edge of a row holds no row control.
        const QRect cell = list.visualRect(list.model()->index(row, 0));
        QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, cell.topLeft() + QPoint(3, 3));
    }
    // The general options and video windows open on the row's item.
    void OpenEditorsOn(int row)
    {
        ClickRow(row);
        ASSERT_EQ(CurrentBatchIndex, row);
        OpenSettingsEditor(WindowSettings::GeneralPanel, QStringLiteral("General Options"));
        LoadVideoSettingsWindow(row);
        EditorWindowOf(EditorKind::VideoSettings).ShowWindow();
    }
    // A key typed at the end of the FOURCC field, as the user types it.
    static void TypeIntoFourcc(const QString &text)
    {
        QLineEdit *field = WindowSettingsInstance().VideoFOURCC;
        field->setFocus();
        // Moves the cursor to the end without selecting, so the typed text is appended: "x" after
        // BBBB gives BBBBx instead of replacing it.
        field->end(false);
        QTest::keyClicks(field, text);
    }

    DialogRecorder dialogs;
    BatchListBox list;
    std::shared_ptr<batchObject> first, second;
};

TEST_F(EditorsFollowTheItem, AnOpenWindowShowsTheRowMadeCurrentAndEditsOnlyThatItem)
{
    const struct Way {
        const char *name;
        // Plain function pointers can't capture the fixture, so each way receives it as an
        // argument.
        void (*toSecond)(EditorsFollowTheItem &);
        void (*toFirst)(EditorsFollowTheItem &);
    } ways[] = {
        {"a click on the row", [](EditorsFollowTheItem &t) { t.ClickRow(1); }, [](EditorsFollowTheItem &t) { t.ClickRow(0); }},
        {"the arrow keys",
         [](EditorsFollowTheItem &t) {
             t.list.setFocus();
             QTest::keyClick(&t.list, Qt::Key_Down);
         },
         [](EditorsFollowTheItem &t) {
             t.list.setFocus();
             QTest::keyClick(&t.list, Qt::Key_Up);
         }},
    };
    WindowSettings &general = WindowSettingsInstance();
    WindowVideoSettings &video = WindowVideoSettingsInstance();
    for (const Way &way : ways) {
        SCOPED_TRACE(way.name);
        // The previous way left AAAAy and BBBBx in the records, so both are put back before the
        // editors are opened again.
        first->EncodeGeneralObject.first()->EncodeOption_FOURCC = QStringLiteral("AAAA");
        second->EncodeGeneralObject.first()->EncodeOption_FOURCC = QStringLiteral("BBBB");
        OpenEditorsOn(0);
        ASSERT_EQ(general.VideoFOURCC->text(), QStringLiteral("AAAA"));
        ASSERT_EQ(video.VideoCRF->value(), 21);

        way.toSecond(*this);
        ASSERT_EQ(CurrentBatchIndex, 1);
        EXPECT_TRUE(general.isVisible());
        EXPECT_EQ(general.VideoFOURCC->text(), QStringLiteral("BBBB"));
        EXPECT_EQ(video.VideoCRF->value(), 25);
        TypeIntoFourcc(QStringLiteral("x"));
        EXPECT_EQ(Fourcc(*second), QStringLiteral("BBBBx"));
        EXPECT_EQ(Fourcc(*first), QStringLiteral("AAAA"));

        // The way back matters too: the first item must still show AAAA, untouched by the "x", and
        // the "y" must then leave BBBBx alone.
        way.toFirst(*this);
        ASSERT_EQ(CurrentBatchIndex, 0);
        EXPECT_EQ(general.VideoFOURCC->text(), QStringLiteral("AAAA"));
        TypeIntoFourcc(QStringLiteral("y"));
        EXPECT_EQ(Fourcc(*first), QStringLiteral("AAAAy"));
        EXPECT_EQ(Fourcc(*second), QStringLiteral("BBBBx"));
    }
}

TEST_F(EditorsFollowTheItem, TheOpenChapterListIsWrittenForTheItemItLeaves)
{
    const QList<ChapterRow> two = {{QStringLiteral("1"), QStringLiteral("Intro"), QStringLiteral("00:00:00.000"),
                                    QStringLiteral("00:01:00.000"), QStringLiteral("1/1000")},
                                   {QStringLiteral("2"), QStringLiteral("Main"), QStringLiteral("00:01:00.000"),
                                    QStringLiteral("00:02:10.000"), QStringLiteral("1/1000")}};
    for (const auto &item : {first, second})
        item->EncodeChaptersObjects << std::make_shared<ChaptersObject>();
    // The first item's file gets both chapters and the second's only "Intro", each under the path
    // derived from its own item.
    ASSERT_TRUE(WriteChapterMetadataFile(ChapterMetadataFilePath(*first), two));
    ASSERT_TRUE(WriteChapterMetadataFile(ChapterMetadataFilePath(*second), {two.first()}));
    ClickRow(0);
    LoadChaptersPage(0);
    WindowSettings &window = WindowSettingsInstance();
    window.OpenPanel(WindowSettings::ChaptersPanel, QStringLiteral("Chapters"));
    ASSERT_EQ(window.Chapters().Rows(), two);
    // Rows count from 0, so this removes "Main" and leaves "Intro".
    ASSERT_TRUE(window.Chapters().RemoveChapter(1)); // the user's "-"

    ClickRow(1);
    // Read back from disk, not from the window, so it shows that the removal has reached the first
    // item's file once row 1 is current.
    EXPECT_EQ(ReadChapterMetadataFile(ChapterMetadataFilePath(*first)), QList<ChapterRow>{two.first()})
        << "the edit of the first item's list is kept";
    EXPECT_EQ(window.Chapters().Rows(), QList<ChapterRow>{two.first()}) << "the second item's own chapters";
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 0);
}

TEST_F(EditorsFollowTheItem, WithoutACurrentItemTheWindowsTakeNoEdit)
{
    OpenEditorsOn(0);
    // Both items stay in the batch; only the current index is gone. The windows learn of it from
    // the notification, so the index changes first.
    CurrentBatchIndex = -1;
    Notifier().NotifyCurrentItemChanged();
    WindowSettings &general = WindowSettingsInstance();
    EXPECT_FALSE(general.VideoFOURCC->isEnabled());
    EXPECT_FALSE(WindowVideoSettingsInstance().isEnabled());
    TypeIntoFourcc(QStringLiteral("x"));
    // Even a change made to a control by code stores nothing.
    general.VideoFOURCC->setText(QStringLiteral("CCCC"));
    // Disabling a control stops the user's input but not setValue or setText, so the editors
    // themselves must refuse to store: the CRF record stays 21 although the control is given 40.
    WindowVideoSettingsInstance().VideoCRF->setValue(40);
    EXPECT_EQ(Fourcc(*first), QStringLiteral("AAAA"));
    EXPECT_EQ(Fourcc(*second), QStringLiteral("BBBB"));
    EXPECT_EQ(first->EncodeVideoStreamsObjects.first()->CRF, 21);
}

TEST_F(EditorsFollowTheItem, ACodecChoiceThatChangesOtherRecordsIsShownInEveryOpenWindow)
{
    OpenEditorsOn(1);
    WindowVideoSettings &video = WindowVideoSettingsInstance();
    QComboBox *codecs = video.Convert_VideoCodec;
    // JPEG-LS in Matroska sets the quality factor its table gives (20).
    const int jpegls = codecs->findText(QStringLiteral("JPEG-LS"));
    // findText gives -1 for a codec the box does not offer; stopping here keeps that from clearing
    // the selection below.
    ASSERT_GE(jpegls, 0);
    codecs->setCurrentIndex(jpegls);
    EXPECT_EQ(second->EncodeVideoStreamsObjects.first()->codec, QStringLiteral("JPEG-LS"));
    // The item started with CRF 25, so 20 can only come from the codec choice. The record and the
    // open control are checked separately, since either could be left behind.
    EXPECT_EQ(second->EncodeVideoStreamsObjects.first()->CRF, 20);
    EXPECT_EQ(video.VideoCRF->value(), 20);
    // XVID sets the item's FOURCC, which the open general window shows.
    const int xvid = codecs->findText(QStringLiteral("XVID"));
    ASSERT_GE(xvid, 0);
    codecs->setCurrentIndex(xvid);
    EXPECT_EQ(Fourcc(*second), QStringLiteral("XVID"));
    EXPECT_EQ(WindowSettingsInstance().VideoFOURCC->text(), QStringLiteral("XVID"));
    EXPECT_EQ(Fourcc(*first), QStringLiteral("AAAA"));
}

TEST_F(EditorsFollowTheItem, SettingsPastedIntoTheShownItemAreShown)
{
    OpenEditorsOn(1);
    CopyBatchItemSettings(first);
    list.SelectRow(1);
    list.setFocus();
    QTest::keyClick(&list, Qt::Key_V, Qt::ControlModifier);
    // The paste takes the second item from 25 to 21 and from BBBB to AAAA. If the record itself
    // did not change, checking the windows would say nothing, so the test stops here.
    ASSERT_EQ(second->EncodeVideoStreamsObjects.first()->CRF, 21);
    EXPECT_EQ(WindowVideoSettingsInstance().VideoCRF->value(), 21);
    EXPECT_EQ(WindowSettingsInstance().VideoFOURCC->text(), QStringLiteral("AAAA"));
    // The pasted records are the ones edited now.
    TypeIntoFourcc(QStringLiteral("p"));
    // Both items hold AAAA after the paste, so the typed "p" tells them apart. It also shows that
    // the paste copied the values: a record shared by the two items would have changed the first
    // one as well.
    EXPECT_EQ(Fourcc(*second), QStringLiteral("AAAAp"));
    EXPECT_EQ(Fourcc(*first), QStringLiteral("AAAA"));
}

} // namespace

// The rules of the later advanced pages beyond the plain store: the colour
// choices taken from the source, the segment switch, the hardware encoder
// choice and the start-code box of the general record.
#include "AdvancedWindowTestSupport.h"

#include "options/containers/FFmpegEncoderList.h"
#include "support/DialogRecorder.h"
#include "ui/editors/advanced/SourceColourRows.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

using C = AdvancedControl;

// One table drives four lookup functions, each of which turns a descriptive text into a popup row.
// A text that matches nothing, the empty one included, must give -1, which callers can tell apart
// from a real row.
TEST(SourceColourRows, EachGroupTakesTheFirstWordItsTextHolds)
{
    struct Case
    {
        // A plain function pointer lets one loop run all four groups.
        int (*group)(const QString &);
        const char *text;
        int row;
    };
    // Several texts overlap on purpose. "BT.2020 non-constant" also contains "constant", yet must
    // give row 4 and not 5, and "BT.601" alone gives row 6 for the colour space while the
    // primaries need PAL or NTSC to settle on 3 or 4.
    const Case cases[] = {
        {SourceRangeRow, "Limited", 1},
        {SourceRangeRow, "full", 2},
        {SourceRangeRow, "", -1},
        {SourceSpaceRow, "BT.601", 6},
        {SourceSpaceRow, "BT.2020 constant", 5},
        {SourceSpaceRow, "BT.2020 non-constant", 4},
        {SourceSpaceRow, "YCgCo", -1},
        {SourcePrimariesRow, "BT.601 PAL", 3},
        {SourcePrimariesRow, "BT.601 NTSC", 4},
        {SourcePrimariesRow, "BT.2020", 7},
        {SourcePrimariesRow, "Display P3 (SMPTE 432-1)", 10},
        {SourceTransferRow, "HLG", 16},
        {SourceTransferRow, "ARIB-STD-B67", 16},
        {SourceTransferRow, "PQ", 14},
        {SourceTransferRow, "xvYCC", 12},
        {SourceTransferRow, "BT.709 / PQ", 1}, // two words: the first of the table
        {SourceTransferRow, "Linear", -1},
    };
    // EXPECT_EQ carries on after a failure, so the text is streamed to tell which case broke.
    for (const Case &c : cases)
        EXPECT_EQ(c.group(QString::fromLatin1(c.text)), c.row) << c.text;
}

class AdvancedOutputRules : public AdvancedWindowTest
{
protected:
    QComboBox *Popup(C id) const { return window.Get<QComboBox>(id); }
    // Check boxes are the usual target; a radio button has to be named as the template argument.
    template <class B = QCheckBox>
    void Click(C id) const
    {
        auto *box = window.Get<B>(id);
        // QTest clicks the centre by default, which in a box stretched wider than its label can
        // lie outside the area Qt accepts. Six pixels from the left at half height lands on the
        // indicator.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
};

TEST_F(AdvancedOutputRules, TickingColoursFromTheSourceFillsTheChoicesOnceAndALoadKeepsLaterOnes)
{
    const auto item = NewAdvancedItem();
    item->VideoColorRange = QStringLiteral("Limited");
    item->VideoColorPrimaries = QStringLiteral("BT.709");
    item->VideoTransferCharacteristics = QStringLiteral("PQ");
    item->VideoMatrixCoefficients = QString(); // says nothing: the choice stays
    // This is a reference into the item, so the checks below read what the window wrote without
    // fetching the record again.
    AdvancedObject &a = AdvancedOf(*item);
    // A value set beforehand shows whether the empty matrix text really leaves the row alone: 9
    // must still be there after the tick.
    a.EncodeOption_ColorSpace = 9;
    window.Load(item);
    window.SelectRow(17);

    Click(C::Convert_VideoUseColorsFromSource);
    EXPECT_TRUE(a.EncodeOption_ColorUseSource);
    // "Limited" is row 1 of the range group, just as "PQ" is row 14 of the transfer group in the
    // table test above.
    EXPECT_EQ(a.EncodeOption_ColorRange, 1);
    EXPECT_EQ(a.EncodeOption_ColorPrimaries, 1);
    EXPECT_EQ(a.EncodeOption_ColorTransfert, 14);
    EXPECT_EQ(a.EncodeOption_ColorSpace, 9);
    // Filling a row from the source must also mark its field as chosen, as a choice by hand would.
    EXPECT_TRUE(IsChosen(a, &AdvancedObject::EncodeOption_ColorTransfert));
    EXPECT_TRUE(AdvancedTextOf().contains(QStringLiteral("-color_trc"))) << AdvancedTextOf().toStdString();

    // A choice by hand after the tick survives the next load.
    Popup(C::VideoColorTransfert)->setCurrentIndex(1);
    // The window lets go of the item first, so the next call loads it afresh.
    window.Load(nullptr);
    window.Load(item);
    // The source box is still ticked here and the source still says PQ, so a load that filled the
    // rows again would bring back 14.
    EXPECT_EQ(a.EncodeOption_ColorTransfert, 1);
    EXPECT_EQ(Popup(C::VideoColorTransfert)->currentIndex(), 1);

    // Clearing the box keeps the rows.
    Click(C::Convert_VideoUseColorsFromSource);
    EXPECT_FALSE(a.EncodeOption_ColorUseSource);
    // Range still holds the value filled from the source and transfer the one set by hand; neither
    // goes back to what it was before the tick.
    EXPECT_EQ(a.EncodeOption_ColorRange, 1);
    EXPECT_EQ(a.EncodeOption_ColorTransfert, 1);
}

TEST_F(AdvancedOutputRules, SwitchingSegmentsOnAndOffKeepsTheDuration)
{
    const auto item = NewAdvancedItem();
    AdvancedObject &a = AdvancedOf(*item);
    // The duration is stored while the switch is still off, and the popup must show it all the
    // same.
    a.EncodeOption_SegmentTime = QStringLiteral("30");
    window.Load(item);
    window.SelectRow(18);
    EXPECT_EQ(window.Get<QComboBox>(C::Convert_SegmentTime)->currentText(), QStringLiteral("30"));
    Click(C::Convert_UseSegment);
    EXPECT_TRUE(a.EncodeOption_SegmentsUse);
    EXPECT_EQ(a.EncodeOption_SegmentTime, QStringLiteral("30"));
    // With the switch on, the stored duration has to reach the assembled text unchanged.
    EXPECT_TRUE(AdvancedTextOf().contains(QStringLiteral("-segment_time 30")))
        << AdvancedTextOf().toStdString();
    Click(C::Convert_UseSegment);
    EXPECT_FALSE(a.EncodeOption_SegmentsUse);
    EXPECT_EQ(a.EncodeOption_SegmentTime, QStringLiteral("30"));
}

TEST_F(AdvancedOutputRules, OnlyTheChosenHardwareEncodersSettingsCanBeChanged)
{
    const auto item = NewAdvancedItem(QStringLiteral("H264"));
    AdvancedObject &a = AdvancedOf(*item);
    // The flag is set straight in the record, so the window learns of the encoder only through the
    // load.
    a.EncodeOption_HWEncodingNVEnc = true;
    window.Load(item);
    window.SelectRow(19);
    EXPECT_TRUE(Popup(C::VideoHWNVENCPreset)->isEnabled());
    EXPECT_FALSE(Popup(C::VideoHWQSVPreset)->isEnabled());
    // Loading and showing the page must not count as a choice by the user.
    EXPECT_TRUE(a.chosenFields.isEmpty());

    Click<QRadioButton>(C::VideoHWIntelQEncoding);
    EXPECT_TRUE(a.EncodeOption_HWEncodingQuickIntel);
    // Each family has its own flag, so picking one must also clear the flag of the family chosen
    // before.
    EXPECT_FALSE(a.EncodeOption_HWEncodingNVEnc);
    EXPECT_TRUE(Popup(C::VideoHWQSVPreset)->isEnabled());
    EXPECT_FALSE(Popup(C::VideoHWNVENCPreset)->isEnabled());
    EXPECT_TRUE(AdvancedTextOf().contains(QStringLiteral("h264_qsv"))) << AdvancedTextOf().toStdString();

    // A record with no encoder chosen shows none and leaves every group off.
    const auto other = NewAdvancedItem(QStringLiteral("H264"));
    // The second item sits at index 1 of the batch and has to be the current one before the window
    // edits it.
    CurrentBatchIndex = 1;
    window.Load(other);
    // Exclusive radio buttons in Qt refuse to have the checked one simply unchecked, so the first
    // item's QuickSync choice could easily stay visible here.
    EXPECT_FALSE(window.Get<QRadioButton>(C::VideoHWIntelQEncoding)->isChecked());
    EXPECT_FALSE(Popup(C::VideoHWQSVPreset)->isEnabled());
    EXPECT_FALSE(Popup(C::VideoHWNVENCPreset)->isEnabled());
    // Nor may the button left from the first item be written into the second record.
    EXPECT_FALSE(AdvancedOf(*other).EncodeOption_HWEncodingQuickIntel);
}

TEST_F(AdvancedOutputRules, OnlyTheHardwareEncodersTheFFmpegListsAreOffered)
{
    // The list has an NVENC encoder for H.264 but no QuickSync one, so exactly one of the two
    // buttons checked below should be enabled. The list outlives the window and is reset at the
    // end.
    SetFFmpegEncoderNamesForTesting(QSet<QString> {QStringLiteral("libx264"), QStringLiteral("h264_nvenc")});
    const auto item = NewAdvancedItem(QStringLiteral("H264"));
    window.Load(item);
    auto *quickSync = window.Get<QRadioButton>(C::VideoHWIntelQEncoding);
    EXPECT_FALSE(quickSync->isEnabled());
    EXPECT_TRUE(quickSync->toolTip().contains(QStringLiteral("no Intel QuickSync encoder")));
    EXPECT_TRUE(window.Get<QRadioButton>(C::VideoHWNVEncEncoding)->isEnabled());

    // An unknown list offers every family.
    SetFFmpegEncoderNamesForTesting(std::nullopt);
    // The offer is checked again only after a reload. The button pointer taken earlier stays in
    // use, so the load must update the same widget.
    window.Load(nullptr);
    window.Load(item);
    EXPECT_TRUE(quickSync->isEnabled());
    // Later tests in the same process would otherwise see the list set here. The checks above are
    // EXPECT and not ASSERT, so a failure still reaches this line.
    ResetFFmpegEncoderNames();
}

TEST_F(AdvancedOutputRules, TheStartCodeBoxEditsTheGeneralRecord)
{
    const auto item = NewAdvancedItem(QStringLiteral("H264"));
    item->EncodeGeneralObject.first()->EncodeOption_H264Bitstream = true;
    window.Load(item);
    window.SelectRow(20);
    auto *box = window.Get<QCheckBox>(C::Convert_H264Bitstream);
    EXPECT_TRUE(box->isChecked());
    EXPECT_TRUE(item->EncodeGeneralObject.first()->EncodeOption_H264Bitstream);
    Click(C::Convert_H264Bitstream);
    EXPECT_FALSE(item->EncodeGeneralObject.first()->EncodeOption_H264Bitstream);

    // Without a current item the box edits nothing.
    window.Load(nullptr);
    // setChecked works and signals even on a disabled box, where a mouse click would be ignored,
    // so the path that writes is really tried. The flag is false since the click above, and a
    // stray write would turn it true.
    box->setChecked(true);
    EXPECT_FALSE(item->EncodeGeneralObject.first()->EncodeOption_H264Bitstream);
}

TEST_F(AdvancedOutputRules, MovSwitchesEditTheGeneralRecordAndReachTheLine)
{
    const auto item = NewAdvancedItem(QStringLiteral("H264"));
    item->EncodeContainer = QStringLiteral("MOV");
    GeneralObject &general = *item->EncodeGeneralObject.first();
    window.Load(item);
    window.SelectRow(3);
    // Builds the arguments anew from the item at index 0 on each call, so two calls can be
    // compared around a click.
    const auto generalLine = [] {
        AssemblyContext ctx;
        ctx.input = AssemblyInputAt(0, AssemblyRequest());
        return BuildGeneralArguments(ctx);
    };
    // Problems are collected and compared once after the loop, so one run names every switch that
    // fails.
    QStringList problems;
    for (const MovGeneralFlag &flag : MovGeneralFlags()) {
        const QString before = generalLine();
        Click(flag.id);
        if (!(general.*flag.field))
            problems << ControlIdName(flag.id) + QStringLiteral(": not stored");
        // The metadata tags switch is exempt: it must be stored, but its click need not alter
        // these arguments.
        if (flag.id != C::Convert_MetadataMOVTags && generalLine() == before)
            problems << ControlIdName(flag.id) + QStringLiteral(": the line stays ") + before;
        // The second click clears the switch again, so the next one is compared against a line
        // without it.
        Click(flag.id);
        if (general.*flag.field)
            problems << ControlIdName(flag.id) + QStringLiteral(": not cleared");
    }
    EXPECT_EQ(problems.join(u'\n').toStdString(), "");
    // These switches belong to the general record and must leave no mark among the advanced
    // choices.
    EXPECT_TRUE(AdvancedOf(*item).chosenFields.isEmpty());

    // A gamma value needs the colr and gama atoms.
    Popup(C::Convert_mov_gamma)->setCurrentIndex(7);
    EXPECT_EQ(general.Convert_mov_gamma, 7);
    // The loop left both atom flags off, so it is the gamma choice that turns them on.
    EXPECT_TRUE(general.EncodeOption_write_colr);
    EXPECT_TRUE(general.EncodeOption_writegama);
    EXPECT_TRUE(generalLine().contains(QStringLiteral("2.2"))) << generalLine().toStdString();

    // A load shows the record and writes nothing.
    GeneralObject stored = general;
    // The copy above is taken by value, so any field the reload writes shows up by name in the
    // comparison below.
    window.Load(nullptr);
    window.Load(item);
    EXPECT_TRUE(window.Get<QCheckBox>(C::Convert_write_colr)->isChecked());
    EXPECT_FALSE(window.Get<QCheckBox>(C::Convert_AddRTP)->isChecked());
    EXPECT_EQ(Popup(C::Convert_mov_gamma)->currentIndex(), 7);
    EXPECT_EQ(DifferentFields(stored, general).join(u',').toStdString(), "");

    // A stored gamma without its atoms is shown as stored, never ticked by the load.
    general.EncodeOption_write_colr = false;
    general.EncodeOption_writegama = false;
    window.Load(nullptr);
    window.Load(item);
    // The gamma is still row 7, so a load that ran the same coupling as a choice by hand would
    // tick this box.
    EXPECT_FALSE(window.Get<QCheckBox>(C::Convert_write_colr)->isChecked());
    EXPECT_FALSE(general.EncodeOption_write_colr);
}

TEST_F(AdvancedOutputRules, ANewRecordShownOnEveryPageAddsNoSliderOption)
{
    const auto item = NewAdvancedItem(QStringLiteral("MPEG4"));
    window.Load(item);
    // Every page is shown once, as merely setting up a slider could otherwise store its value and
    // add an option.
    for (int row = 0; row < 24; ++row)
        window.SelectRow(row);
    const QString line = AdvancedTextOf();
    for (const char *option : {"-qmin", "-qmax", "-sc_threshold", "-qscale", "-compression_level"})
        EXPECT_FALSE(line.contains(QLatin1String(option))) << option << " in " << line.toStdString();
    EXPECT_TRUE(AdvancedOf(*item).chosenFields.isEmpty());
}

TEST_F(AdvancedOutputRules, CoverArtTakesThePictureBesideTheSourceButKeepsAChosenOne)
{
    QTemporaryDir folder;
    const auto touch = [&](const char *name) {
        QFile file(QDir(folder.path()).filePath(QLatin1String(name)));
        // Opening for writing creates an empty file, which is enough here because only its name
        // matters.
        return file.open(QIODevice::WriteOnly);
    };
    // The PNG is created first, yet the JPG is expected below, so the order of creation does not
    // decide. ASSERT stops the test if either file is missing.
    ASSERT_TRUE(touch("song.png") && touch("song.jpg"));
    const auto item = NewAdvancedItem(
        QStringLiteral("MPEG4"), true, QDir(folder.path()).filePath(QStringLiteral("song.mp3")));
    AdvancedObject &a = AdvancedOf(*item);
    DialogRecorder dialogs;
    window.Load(item);
    window.SelectRow(16);
    auto *path = window.Get<QLineEdit>(C::TextFieldCoverArtFile);

    Click(C::Convert_AudioMP3AddCoverart);
    EXPECT_TRUE(a.EncodeOption_AudioMPAddCoverArt);
    EXPECT_EQ(
        a.EncodeOption_AudioMPAddCoverArtPath, QDir(folder.path()).filePath(QStringLiteral("song.jpg")));
    EXPECT_EQ(path->text(), a.EncodeOption_AudioMPAddCoverArtPath);

    // A picture chosen stays when the box is cleared and ticked again.
    dialogs.AnswerNext(QStringLiteral("/pictures/front.png"));
    // The answer has to be queued before the click, since the button asks for the file at once.
    QTest::mouseClick(window.Get<QPushButton>(C::Button1), Qt::LeftButton);
    EXPECT_EQ(a.EncodeOption_AudioMPAddCoverArtPath, QStringLiteral("/pictures/front.png"));
    Click(C::Convert_AudioMP3AddCoverart);
    // Ticking again is the risky step: a fresh search beside the source would replace the chosen
    // picture with song.jpg.
    Click(C::Convert_AudioMP3AddCoverart);
    EXPECT_EQ(a.EncodeOption_AudioMPAddCoverArtPath, QStringLiteral("/pictures/front.png"));
    // A cancelled choice changes nothing.
    dialogs.AnswerNext(QString());
    QTest::mouseClick(window.Get<QPushButton>(C::Button1), Qt::LeftButton);
    EXPECT_EQ(a.EncodeOption_AudioMPAddCoverArtPath, QStringLiteral("/pictures/front.png"));

    // No picture beside the source: the field says so and holds no path.
    const auto other = NewAdvancedItem(QStringLiteral("MPEG4"), true, QStringLiteral("/nowhere/tune.mp3"));
    CurrentBatchIndex = 1;
    window.Load(other);
    Click(C::Convert_AudioMP3AddCoverart);
    EXPECT_TRUE(AdvancedOf(*other).EncodeOption_AudioMPAddCoverArtPath.isEmpty());
    // The message is a placeholder and not the field's text, so it cannot be taken for a path.
    EXPECT_EQ(path->placeholderText(), QStringLiteral("No related image file found."));
}

} // namespace

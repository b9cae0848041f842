// The DASH page and the hardware encoder choice of the advanced settings
// window: the item's own renditions, edited in the window and refused at
// the start when there are none or one is not a number; a real DASH job
// made from them; the hardware encoders offered only as the ffmpeg in use
// lists them, so that every choice ends in an encoder it has.
#include "AdvancedWindowTestSupport.h"

#include "command/BuildFFmpegCommandLine.h"
#include "command/DashCommandLines.h"
#include "options/containers/FFmpegEncoderList.h"
#include "options/containers/StreamChoices.h"
#include "platform/CommandLine.h"
#include "probe/FFmpegCapabilities.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "ui/controls/SliderHUDBase.h"
#include "ui/editors/WindowVideoSettings.h"
#include "ui/editors/advanced/DashPageWidgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

namespace {

using C = AdvancedControl;

// The accessors look a control up in the window on each call and keep no pointer. Their casts give
// null for a missing control or one of another type, and the helpers use the result unchecked, so
// a renamed control ends the test in a crash, not in a failed check.
class AdvancedDashHardware : public AdvancedWindowTest
{
protected:
    DashRenditionList *List() { return window.Get<DashRenditionList>(C::Convert_DashListbox); }
    QAbstractButton *Plus() { return qobject_cast<QAbstractButton *>(window.Control(QStringLiteral("Canvas1"))); }
    QAbstractButton *Minus() { return qobject_cast<QAbstractButton *>(window.Control(QStringLiteral("Canvas2"))); }
    QString Hint() { return qobject_cast<QLabel *>(window.Control(QStringLiteral("DashRenditionHint")))->text(); }
    // Clicks near the left edge because a check box or radio button reacts only over its indicator
    // and label; the centre of a wide one can lie beyond them. A disabled button ignores the
    // click, which the hardware tests rely on.
    void Click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2)); }
    void Click(C id) { Click(window.Get<QAbstractButton>(id)); }
    // What the list shows, "size bitrate" per row, ";" between them.
    QString Shown()
    {
        // Column 0 holds the row's running number, so a row reads "2 640x360 750k". An item view
        // returns null for a cell that was never filled, so every row needs its three cells.
        QStringList rows;
        for (int row = 0; row < List()->rowCount(); ++row)
            rows << List()->item(row, 0)->text() + u' ' + List()->item(row, 1)->text() + u' ' +
                        List()->item(row, 2)->text();
        return rows.join(u';');
    }
    // Types into a cell as a user does: opens its editor, types, presses Enter.
    void TypeIntoCell(int row, int column, const QString &text)
    {
        List()->setCurrentCell(row, column);
        List()->editItem(List()->item(row, column));
        // The newest editor: the last cell's may not be deleted yet.
        QLineEdit *editor = nullptr;
        // An item view creates its cell editors as children of the viewport, not of the list
        // itself. The loop keeps the last visible one it finds.
        for (QLineEdit *open : List()->viewport()->findChildren<QLineEdit *>())
            if (open->isVisible())
                editor = open;
        // A failed ASSERT leaves this helper only, not the test that called it; the checks after
        // the call still run and fail on the unchanged text.
        ASSERT_TRUE(editor);

        // With the old text selected the typed keys replace it; otherwise "300k" could be added to
        // the "500k" already there.
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents(); // the view commits the editor's text after the key
    }

    DialogRecorder dialogs;
};

// The steps build on each other: every expected text holds the edits made before it. The reference
// to the record stays valid throughout, so the checks read what the window stored without asking
// the window.
TEST_F(AdvancedDashHardware, TheRenditionsAreTheItemsOwnAndEditedInTheWindow)
{
    const auto first = NewAdvancedItem(QStringLiteral("VP8"));
    AdvancedObject &a = AdvancedOf(*first);
    // A value set only to be compared after the switch is ticked: DASH changes the GOP fields but
    // must leave the stream's CRF alone.
    first->EncodeVideoStreamsObjects.first()->CRF = 23;
    // Empty renditions and an automatic GOP are the state in which ticking the switch has
    // something to fill in and to turn off. With renditions present it adds none, as the second
    // tick further down shows.
    a.EncodeOption_DashRenditions.clear();
    a.EncodeOption_GOPAutoSet = true;
    window.Load(first);
    window.SelectRow(21);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Advanced - DASH"));
    // Off: only the switch can be used.
    EXPECT_EQ(List()->rowCount(), 0);
    for (QWidget *control : {window.Control(C::VideoDashManifestFile), window.Control(C::VideoDashMinTime),
                             window.Control(C::VideoDashRemoveFiles), window.Control(C::Convert_DashListbox),
                             static_cast<QWidget *>(Plus()), static_cast<QWidget *>(Minus())})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
    EXPECT_TRUE(window.Get<QCheckBox>(C::VideoDashRemoveFiles)->isChecked()); // the record's True

    // Ticked without renditions: the four default ones, a fixed GOP of 150
    // frames, and the stream's own rate choice kept.
    Click(C::VideoDashEnable);
    EXPECT_TRUE(a.EncodeOption_CreateDash);
    EXPECT_EQ(a.EncodeOption_DashRenditions, QStringLiteral("1280x720 1500k;640x360 750k;320x180 500k;160x90 250k"));
    EXPECT_EQ(Shown(), QStringLiteral("1 1280x720 1500k;2 640x360 750k;3 320x180 500k;4 160x90 250k"));
    EXPECT_EQ(a.EncodeOption_GOPSize, QStringLiteral("150"));
    // The smallest key frame distance equals the GOP size, which is what makes the GOP fixed. One
    // field is a number and the other a text, hence the two forms of 150.
    EXPECT_EQ(a.EncodeOption_KeyintMin, 150);
    EXPECT_FALSE(a.EncodeOption_GOPAutoSet);
    EXPECT_TRUE(IsChosen(a, &AdvancedObject::EncodeOption_GOPSize));
    EXPECT_EQ(first->EncodeVideoStreamsObjects.first()->CRF, 23);
    EXPECT_TRUE(Plus()->isEnabled());
    EXPECT_TRUE(List()->isEnabled());

    // Plus appends the add button's rendition (no blank after its size);
    // minus removes the selected one, nothing without a selection.
    Click(Plus());
    EXPECT_EQ(Shown(), QStringLiteral("1 1280x720 1500k;2 640x360 750k;3 320x180 500k;4 160x90 250k;5 1024x700 512k"));
    List()->clearSelection();
    Click(Minus());
    EXPECT_EQ(List()->rowCount(), 5);
    // Row 1 is the second rendition, 640x360 750k. Once it is gone the later rows move up and are
    // numbered anew, so 320x180 goes from 3 to 2; the stored text carries no numbers.
    List()->selectRow(1);
    Click(Minus());
    EXPECT_EQ(a.EncodeOption_DashRenditions, QStringLiteral("1280x720 1500k;320x180 500k;160x90 250k;1024x700 512k"));
    EXPECT_EQ(Shown(), QStringLiteral("1 1280x720 1500k;2 320x180 500k;3 160x90 250k;4 1024x700 512k"));

    // Edited in place: a number form is taken, anything else is left out
    // and the page says why.
    TypeIntoCell(0, DashRenditionList::SizeColumn, QStringLiteral("1920x1080"));
    TypeIntoCell(0, DashRenditionList::BitrateColumn, QStringLiteral("2.5M"));
    // The bitrate is stored as typed: "2.5M" is not turned into 2500k. The section call picks the
    // first rendition out of the text joined by semicolons.
    EXPECT_EQ(a.EncodeOption_DashRenditions.section(u';', 0, 0), QStringLiteral("1920x1080 2.5M"));
    EXPECT_TRUE(Hint().isEmpty());
    // "0x0" has the form of a size but names no frame, so the form alone is not enough. The stored
    // rendition keeps 320x180 and the hint gives the reason.
    TypeIntoCell(1, DashRenditionList::SizeColumn, QStringLiteral("0x0"));
    EXPECT_EQ(a.EncodeOption_DashRenditions.section(u';', 1, 1), QStringLiteral("320x180 500k"));
    EXPECT_TRUE(Hint().contains(QStringLiteral("no frame size"))) << Hint().toStdString();
    // A unit without a number is refused as well, and the hint changes from the size's reason to
    // the bitrate's, so it speaks of the latest refusal.
    TypeIntoCell(1, DashRenditionList::BitrateColumn, QStringLiteral("k"));
    EXPECT_EQ(a.EncodeOption_DashRenditions.section(u';', 1, 1), QStringLiteral("320x180 500k"));
    EXPECT_TRUE(Hint().contains(QStringLiteral("no bitrate"))) << Hint().toStdString();

    // Unticked and ticked again: the renditions stay, nothing is added.
    const QString kept = a.EncodeOption_DashRenditions;
    Click(C::VideoDashEnable);
    EXPECT_FALSE(a.EncodeOption_CreateDash);
    EXPECT_FALSE(List()->isEnabled());
    Click(C::VideoDashEnable);
    EXPECT_EQ(a.EncodeOption_DashRenditions, kept);

    // Another item shows its own renditions, and loading writes nothing.
    const auto second = NewAdvancedItem(QStringLiteral("VP8"));
    AdvancedOf(*second).EncodeOption_DashRenditions = QStringLiteral("640x360 800k");
    AdvancedOf(*second).EncodeOption_CreateDash = true;
    const AdvancedObject stored = AdvancedOf(*second);
    // The current index has to follow the loaded item, because edits go by the current item, as
    // the last step of this test shows. The second item stands behind the first in the batch,
    // hence 1 here and 0 for the way back.
    CurrentBatchIndex = 1;
    window.Load(second);
    EXPECT_EQ(Shown(), QStringLiteral("1 640x360 800k"));
    EXPECT_TRUE(List()->isEnabled());
    // The copy was taken just before the load, so any field the load wrote would be listed by name
    // in the failure message.
    EXPECT_EQ(DifferentFields(stored, AdvancedOf(*second)).join(u',').toStdString(), "");
    CurrentBatchIndex = 0;
    window.Load(first);
    EXPECT_EQ(AdvancedOf(*first).EncodeOption_DashRenditions, kept);
    EXPECT_EQ(List()->rowCount(), 4);

    // Without a current item the buttons change nothing.
    CurrentBatchIndex = -1;
    Click(Plus());
    // The list still shows the first item's rows, so one can be selected and minus has a target.
    // What keeps the record unchanged is the missing current item, not a missing selection.
    List()->selectRow(0);
    Click(Minus());
    EXPECT_EQ(a.EncodeOption_DashRenditions, kept);
    EXPECT_TRUE(dialogs.Calls().isEmpty());
}

TEST_F(AdvancedDashHardware, ADashJobWithoutRenditionsIsRefusedAtTheStart)
{
    TempHome home;
    const auto item = NewAdvancedItem(QStringLiteral("VP8"));
    item->EncodeFileExtension = QStringLiteral(".webm");
    item->destinationPath = QDir::tempPath();
    AdvancedOf(*item).EncodeOption_CreateDash = true;
    window.Load(item);
    window.SelectRow(21);
    // The DASH flag was set in the record, so the rows shown are a new record's own. They are
    // removed through the button, the way a user reaches an empty list with DASH still on; the
    // loop ends because each click takes one row away.
    while (List()->rowCount() > 0) {
        List()->selectRow(0);
        Click(Minus());
    }
    EXPECT_TRUE(AdvancedOf(*item).EncodeOption_DashRenditions.isEmpty());
    AssemblyRequest request;
    request.workFolder = QDir::tempPath();
    // A refusal shows in three places: the call returns false, a dialog gives the reason, and the
    // item is left without a command line that could be started.
    EXPECT_FALSE(BuildFFmpegCommandLine(0, QStringLiteral("DASH"), request));
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("has no rendition"))) << dialogs.Last().texts.join(u'|').toStdString();
    EXPECT_TRUE(item->encode_FFmpegCommandLine.get().isEmpty());
}

TEST_F(AdvancedDashHardware, ADashJobFromTheWindowsRenditionsWritesEachAndTheManifestNamesThem)
{
    QV_REQUIRE_FFMPEG();
    TempHome home;
    const auto item = ImportedFixtureClip();
    ASSERT_TRUE(item);
    item->EncodeContainer = QStringLiteral("WEBM");
    item->EncodeFileExtension = QStringLiteral(".webm");
    item->EncodeVideoStreamsObjects.first()->codec = QStringLiteral("VP8");
    ASSERT_FALSE(item->EncodeAudioStreamsObjects.isEmpty());
    // The manifest muxer takes Vorbis audio, and a clip this short needs a
    // key frame every second and short clusters for its cue points.
    item->EncodeAudioStreamsObjects.first()->codec = QStringLiteral("Vorbis");
    FFmpegHasVorbis = true;
    // The switch's GOP of 150 frames would be six seconds at 25 frames a second, too long for this
    // clip. The cluster limit is in milliseconds, so a cluster closes after half a second at most.
    item->EncodeGeneralObject.first()->EncodeOption_CustomEncodeoptions = QStringLiteral("-g 25 -cluster_time_limit 500");
    window.Load(item);
    window.SelectRow(21);
    Click(C::VideoDashEnable);
    // Two of the default renditions, the first one's bitrate changed.
    for (int i = 0; i < 2; ++i) {
        // Row 0 is removed twice because the list moves up after the first removal: 1280x720 goes,
        // then 640x360. What stays is 320x180 500k and 160x90 250k, and the first of these then
        // gets 300k.
        List()->selectRow(0);
        Click(Minus());
    }
    TypeIntoCell(0, DashRenditionList::BitrateColumn, QStringLiteral("300k"));
    ASSERT_EQ(AdvancedOf(*item).EncodeOption_DashRenditions, QStringLiteral("320x180 300k;160x90 250k"));

    AssemblyRequest request;
    request.workFolder = OutputFolder;
    // An ASSERT, since everything below needs the command line and the output names that a
    // successful build leaves in the item.
    ASSERT_TRUE(BuildFFmpegCommandLine(0, QStringLiteral("DASH"), request)) << dialogs.Last().texts.join(u'|').toStdString();
    const QStringList arguments = SplitCommandLine(item->encode_FFmpegCommandLine.get());
    QString log;
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(arguments, &log)) << log.right(1500).toStdString();
    const QStringList outputs = AdvancedOf(*item).EncodeOption_DashOutputFiles.split(QStringLiteral("***"));
    // Three files for two renditions. The first two are the videos in rendition order, without an
    // audio stream, as the loop checks; the third is not probed, only looked for in the manifest.
    ASSERT_EQ(outputs.size(), 3);
    const char *widths[] = {"320", "160"};
    for (int i = 0; i < 2; ++i) {
        const QString probe = MediaFixtures::instance().probe(outputs[i]);
        EXPECT_EQ(MediaFixtures::ProbeValue(probe, QStringLiteral("video"), QStringLiteral("width")).toStdString(),
                  widths[i]);
        EXPECT_TRUE(MediaFixtures::ProbeValue(probe, QStringLiteral("audio"), QStringLiteral("codec_name")).isEmpty());
    }
    // The manifest is made by a second ffmpeg run over the files of the first, so it can only come
    // after that run has succeeded.
    ASSERT_TRUE(MediaFixtures::instance().runFFmpeg(DashManifestArguments(*item), &log)) << log.right(1500).toStdString();
    QFile manifest(DashManifestFile(*item));
    ASSERT_TRUE(manifest.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(manifest.readAll());
    // Only the file name is looked for, so the check holds whether the manifest names its files
    // with or without their folder.
    for (const QString &output : outputs)
        EXPECT_TRUE(text.contains(QFileInfo(output).fileName())) << text.toStdString();
}

// Each encoder list is tried with each codec. An offered family is clicked and the assembled
// command line searched for encoders the list does not have; one that is not offered must be
// disabled, say why in its tool tip and ignore the click.
TEST_F(AdvancedDashHardware, TheHardwareChoiceEndsInAnEncoderTheFFmpegHas)
{
    // The families offered for the item's codec, as letters: Q QuickSync,
    // N NVENC, A AMF, V Vulkan.
    struct Case {
        const char *what;
        QSet<QString> encoders;
        const char *offered[3]; // for H264, H265, AV1
        bool vvenc;
    };
    // Part of every case, because "No hardware" must also end in a listed encoder for each of the
    // three codecs.
    const QSet<QString> software = {QStringLiteral("libx264"), QStringLiteral("libx265"),
                                    QStringLiteral("libsvtav1"), QStringLiteral("mpeg4")};
    // A family is offered for a codec only if the list has its encoder for that codec. In the
    // first case h264_nvenc and h264_qsv give "QN" for H264, while AV1 gets nothing. The VAAPI
    // encoders add no letter, as there is no choice for them.
    const Case cases[] = {
        {"as Debian builds it",
         software + QSet<QString>{"h264_nvenc", "hevc_nvenc", "h264_qsv", "hevc_qsv", "mpeg2_qsv", "h264_vaapi"},
         {"QN", "QN", ""}, false},
        {"without NVENC and QuickSync", software + QSet<QString>{"h264_vaapi", "hevc_vaapi"}, {"", "", ""}, false},
        {"NVENC for AV1 only", software + QSet<QString>{"av1_nvenc"}, {"", "", "N"}, false},
        {"every family for H.264 and VVenC",
         software + QSet<QString>{"h264_qsv", "h264_nvenc", "h264_amf", "hevc_amf", "h264_vulkan", "libvvenc"},
         {"QNAV", "A", ""}, true},
    };
    // Pairs each radio button with its field through a pointer to member, so that one loop can
    // click a family and then read the flags of all four.
    const struct {
        C button;
        bool AdvancedObject::*flag;
        char letter;
    } families[] = {
        {C::VideoHWIntelQEncoding, &AdvancedObject::EncodeOption_HWEncodingQuickIntel, 'Q'},
        {C::VideoHWNVEncEncoding, &AdvancedObject::EncodeOption_HWEncodingNVEnc, 'N'},
        {C::VideoHWAMFEncoding, &AdvancedObject::EncodeOption_HWEncodingAMF, 'A'},
        {C::VideoHWVulcanEncoding, &AdvancedObject::EncodeOption_HWEncodingVulcan, 'V'},
    };
    const char *codecs[] = {"H264", "H265", "AV1"};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before the load, because the page takes what it offers from the names known
        // at that moment.
        SetFFmpegEncoderNamesForTesting(c.encoders);
        const QStringList listed(c.encoders.begin(), c.encoders.end());
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(codecs[k]);
            // A fresh item for each codec, so that no family chosen in the round before is still
            // set in the record.
            BatchItems.clear();
            CurrentBatchIndex = -1;
            const auto item = NewAdvancedItem(QString::fromLatin1(codecs[k]));
            AdvancedObject &a = AdvancedOf(*item);
            window.Load(item);
            window.SelectRow(19);
            // A record without a family shows software encoding chosen.
            EXPECT_TRUE(window.Get<QRadioButton>(C::VideoNoHW)->isChecked());
            for (const auto &family : families) {
                // With "QN", N is found and A is not; an empty text offers nothing. The same value
                // is then expected of the enabled state, of the empty tool tip and of the stored
                // flag after the click.
                const bool offered = QByteArray(c.offered[k]).contains(family.letter);
                auto *button = window.Get<QRadioButton>(family.button);
                EXPECT_EQ(button->isEnabled(), offered) << family.letter;
                EXPECT_EQ(button->toolTip().isEmpty(), offered) << button->toolTip().toStdString();
                Click(button);
                EXPECT_EQ(a.*family.flag, offered) << family.letter;
                if (!offered)
                    continue;
                // Counts the flags over all families: choosing NVENC after QuickSync must also
                // clear the QuickSync flag, not just set its own.
                int chosen = 0;
                for (const auto &other : families)
                    chosen += a.*other.flag ? 1 : 0;
                EXPECT_EQ(chosen, 1);
                QTest::qWait(1); // the announcement of the choice
                const QString line = AdvancedTextOf();
                EXPECT_EQ(EncodersMissingFrom(line, listed).join(u',').toStdString(), "") << line.toStdString();
            }
            Click(C::VideoNoHW);
            EXPECT_TRUE(window.Get<QRadioButton>(C::VideoNoHW)->isChecked());
            // Leaving a chosen family stores software encoding; where none was
            // offered none was chosen, and the page still shows the load's
            // "No hardware" without a store.
            EXPECT_EQ(a.EncodeOption_HWEncodingNo, QByteArray(c.offered[k]).size() > 0);
            for (const auto &family : families)
                EXPECT_FALSE(a.*family.flag);
            EXPECT_TRUE(EncodersMissingFrom(AdvancedTextOf(), listed).isEmpty()) << AdvancedTextOf().toStdString();
            // The video window's box picks from the same list.
            for (const HardwareEncoder family : HardwareEncodersFor(QString::fromLatin1(codecs[k]), c.encoders)) {
                // Writes the family straight into the record, past the radio buttons, so this
                // checks the list from HardwareEncodersFor and not the page's enabled states.
                SetHardwareChoice(a, family);
                EXPECT_TRUE(EncodersMissingFrom(AdvancedTextOf(), listed).isEmpty()) << AdvancedTextOf().toStdString();
            }
        }
        // Checked once for each encoder list, outside the codec loop. The item loaded last is an
        // AV1 one, so the VVenC controls depend on libvvenc being listed and not on the item's
        // codec.
        window.SelectRow(23);
        for (const C id : {C::VideoVVEncPreset, C::VideoVVEncTier, C::VideoVVEncQPA}) {
            EXPECT_EQ(window.Control(id)->isEnabled(), c.vvenc);
            EXPECT_EQ(window.Control(id)->toolTip().contains(QStringLiteral("no VVenC")), !c.vvenc);
            if (c.vvenc)
                EXPECT_TRUE(window.Control(id)->toolTip().startsWith(QStringLiteral("FFmpeg command:")));
        }
    }
    // The names are shared by the whole process, and later tests would otherwise load their pages
    // with the last case's list. The checks above are EXPECTs, so this line is reached even when
    // one fails.
    ResetFFmpegEncoderNames();
}

TEST_F(AdvancedDashHardware, TheAmfChoiceOpensAllItsSettingsAndVulkanNone)
{
    // Without a list of names no family is ruled out, so AMF and Vulkan can both be clicked here
    // whatever the ffmpeg on the machine offers.
    SetFFmpegEncoderNamesForTesting(std::nullopt);
    const auto item = NewAdvancedItem(QStringLiteral("H265"));
    AdvancedObject &a = AdvancedOf(*item);
    window.Load(item);
    window.SelectRow(19);
    const C amf[] = {C::VideoHWAMFTier, C::VideoHWAMFUsage, C::VideoHWAMFQuality};
    for (const C id : amf)
        EXPECT_FALSE(window.Control(id)->isEnabled());
    Click(C::VideoHWAMFEncoding);
    for (const C id : amf)
        EXPECT_TRUE(window.Control(id)->isEnabled()) << ControlIdName(id).toStdString();
    // The popup's row number is itself the option's value: row 5 is stored as 5 and written as
    // "-quality 5", so the order of the rows must not change.
    window.Get<QComboBox>(C::VideoHWAMFQuality)->setCurrentIndex(5);
    window.Get<QComboBox>(C::VideoHWAMFUsage)->setCurrentIndex(3);
    EXPECT_EQ(a.EncodeOption_HWAMFQuality, 5);
    EXPECT_EQ(a.EncodeOption_HWAMFUsage, 3);
    const QString line = AdvancedTextOf();
    EXPECT_TRUE(line.contains(QStringLiteral("hevc_amf"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("-quality 5"))) << line.toStdString();
    EXPECT_TRUE(line.contains(QStringLiteral("-usage 3"))) << line.toStdString();
    Click(C::VideoHWVulcanEncoding);
    for (const C id : amf)
        EXPECT_FALSE(window.Control(id)->isEnabled());
    EXPECT_TRUE(a.EncodeOption_HWEncodingVulcan);
    EXPECT_FALSE(a.EncodeOption_HWEncodingAMF);
    EXPECT_EQ(a.EncodeOption_HWAMFQuality, 5); // kept for a later AMF choice
    ResetFFmpegEncoderNames();
}

TEST_F(AdvancedDashHardware, SeveralChosenFamiliesShowTheOneTheLineUses)
{
    // A preset keeps one key per family, so several can come back set.
    SetFFmpegEncoderNamesForTesting(std::nullopt);
    struct Case {
        const char *codec;
        bool quickSync, nvenc, amf, vulkan;
        C shown;
        const char *encoder;
    };
    // The rows fix the order of precedence. QuickSync goes before NVENC for H264 and before AMF
    // and Vulkan for H265, and AMF goes before NVENC for H265. For AV1, NVENC is used although the
    // QuickSync flag is set too.
    const Case cases[] = {
        {"H264", true, true, false, false, C::VideoHWIntelQEncoding, "h264_qsv"},
        {"H265", true, false, true, true, C::VideoHWIntelQEncoding, "hevc_qsv"},
        {"H265", false, true, true, false, C::VideoHWAMFEncoding, "hevc_amf"},
        {"AV1", true, true, false, false, C::VideoHWNVEncEncoding, "av1_nvenc"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.codec) + " " + ControlIdName(c.shown).toStdString());
        BatchItems.clear();
        CurrentBatchIndex = -1;
        const auto item = NewAdvancedItem(QString::fromLatin1(c.codec));
        AdvancedObject &a = AdvancedOf(*item);
        a.EncodeOption_HWEncodingQuickIntel = c.quickSync;
        a.EncodeOption_HWEncodingNVEnc = c.nvenc;
        a.EncodeOption_HWEncodingAMF = c.amf;
        a.EncodeOption_HWEncodingVulcan = c.vulkan;
        // The surplus flags are compared after the load as well: the window shows one family but
        // leaves the others set in the record.
        const AdvancedObject stored = a;
        window.Load(item);
        EXPECT_TRUE(window.Get<QRadioButton>(c.shown)->isChecked());
        EXPECT_EQ(DifferentFields(stored, a).join(u',').toStdString(), "");
        EXPECT_TRUE(AdvancedTextOf().contains(QString::fromLatin1(c.encoder))) << AdvancedTextOf().toStdString();
    }
    ResetFFmpegEncoderNames();
}

// Radio buttons that exclude each other keep the last choice until another one is ticked, so a
// record with no flag set needs "No hardware" ticked explicitly. Loading a QuickSync item first
// makes a choice left behind visible.
TEST_F(AdvancedDashHardware, ARecordWithoutAFamilyShowsNoHardwareAfterOneWithAFamily)
{
    SetFFmpegEncoderNamesForTesting(std::nullopt);
    const auto quickSync = NewAdvancedItem(QStringLiteral("H264"));
    AdvancedOf(*quickSync).EncodeOption_HWEncodingQuickIntel = true;
    window.Load(quickSync);
    EXPECT_TRUE(window.Get<QRadioButton>(C::VideoHWIntelQEncoding)->isChecked());
    EXPECT_TRUE(window.Control(C::VideoHWQSVPreset)->isEnabled());
    // A new record, and one from a preset that holds none of the five keys.
    for (const bool softwareFlag : {false, true}) {
        const auto none = NewAdvancedItem(QStringLiteral("H264"));
        AdvancedOf(*none).EncodeOption_HWEncodingNo = softwareFlag;
        const AdvancedObject stored = AdvancedOf(*none);
        window.Load(none);
        EXPECT_TRUE(window.Get<QRadioButton>(C::VideoNoHW)->isChecked()) << softwareFlag;
        EXPECT_FALSE(window.Get<QRadioButton>(C::VideoHWIntelQEncoding)->isChecked());
        EXPECT_FALSE(window.Control(C::VideoHWQSVPreset)->isEnabled());
        EXPECT_EQ(DifferentFields(stored, AdvancedOf(*none)).join(u',').toStdString(), "");
        // Puts the page back on QuickSync, so that the second pass also starts from a chosen
        // family and not from the "No hardware" just shown.
        window.Load(quickSync);
    }
    ResetFFmpegEncoderNames();
}

TEST_F(AdvancedDashHardware, TheVideoWindowsHardwareBoxFollowsTheChoice)
{
    SetFFmpegEncoderNamesForTesting(QSet<QString>{"libx264", "h264_nvenc", "h264_qsv"});
    const auto item = NewAdvancedItem(QStringLiteral("H264"));
    WindowVideoSettings &video = WindowVideoSettingsInstance();
    // Both windows hold the same item. The choice is made in one and has to reach the other's
    // check box by way of the announcement.
    video.Load(item);
    window.Load(item);
    window.SelectRow(19);
    ASSERT_TRUE(video.Convert_VideoHardwareAccelerated->isEnabled());
    EXPECT_FALSE(video.Convert_VideoHardwareAccelerated->isChecked());
    Click(C::VideoHWNVEncEncoding);
    // The announcement is delivered by the event loop, so the box changes only after the loop has
    // run once.
    QTest::qWait(1);
    EXPECT_TRUE(video.Convert_VideoHardwareAccelerated->isChecked());
    EXPECT_TRUE(window.Get<QRadioButton>(C::VideoHWNVEncEncoding)->isChecked()); // the reload shows the choice
    Click(C::VideoNoHW);
    QTest::qWait(1);
    EXPECT_FALSE(video.Convert_VideoHardwareAccelerated->isChecked());
    EXPECT_TRUE(AdvancedOf(*item).EncodeOption_HWEncodingNo);
    // The video window is a single instance that outlives this test, so it must let go of the item
    // here.
    video.Load(nullptr);
    ResetFFmpegEncoderNames();
}

TEST(DashSignButtons, ThePlusAndMinusAreDrawnFainterWhileThePointerIsOverThem)
{
    // The darkest pixel of the button: its sign.
    const auto darkest = [](QWidget &button) {
        const QImage picture = button.grab().toImage();
        int value = 255;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                value = qMin(value, qGray(picture.pixel(x, y)));
        return value;
    };
    for (const auto sign : {DashSignButton::Sign::Plus, DashSignButton::Sign::Minus}) {
        QWidget page;
        QPalette light = page.palette();
        // With a black sign on a white page the grey value tells how strongly the sign is drawn:
        // full strength is near 0, and 40 per cent gives about 255 x 0.6 = 153.
        light.setColor(QPalette::Window, Qt::white);
        light.setColor(QPalette::WindowText, Qt::black);
        page.setPalette(light);
        page.setAutoFillBackground(true);
        // Declared after its parent, the button is destroyed before it; in the other order the
        // page would try to delete an object on the stack.
        DashSignButton button(sign, &page);
        button.setGeometry(0, 0, 16, 16);
        page.resize(16, 16);
        const int plain = darkest(button);
        // The events are sent by hand, so the result does not depend on where the real pointer is.
        QEnterEvent enter(QPointF(8, 8), QPointF(8, 8), QPointF(8, 8));
        QCoreApplication::sendEvent(&button, &enter);
        EXPECT_TRUE(button.Hovered());
        const int hovered = darkest(button);
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(&button, &leave);
        EXPECT_FALSE(button.Hovered());
        EXPECT_LT(plain, 60);
        EXPECT_GT(hovered, plain + 80) << "the sign at 40 per cent of its colour";
        EXPECT_EQ(darkest(button), plain);
        // Plus has a vertical stroke, minus none: the top row is blank for minus.
        const QImage picture = button.grab().toImage();
        // The pixel lies in the middle column just below the top edge, where only a vertical
        // stroke reaches: dark for plus, page white for minus.
        EXPECT_EQ(qGray(picture.pixel(8, 1)) < 128, sign == DashSignButton::Sign::Plus);
    }
}

} // namespace

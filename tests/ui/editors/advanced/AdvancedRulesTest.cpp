// The advanced settings window's rules beyond the plain store, and how it
// follows the batch: the item it edits, the couplings of a few controls,
// the checks of the typed values, and what a load leaves alone.
#include "AdvancedWindowTestSupport.h"

#include "model/BatchNotifier.h"
#include "support/DialogRecorder.h"
#include "ui/controls/SliderHUD.h"
#include "ui/controls/SliderHUDCenter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

namespace {

using C = AdvancedControl;

class AdvancedRules : public AdvancedWindowTest
{
protected:
    QComboBox *Popup(C id) const { return window.Get<QComboBox>(id); }
    QCheckBox *Box(C id) const { return window.Get<QCheckBox>(id); }
    QLineEdit *Field(C id) const { return window.Get<QLineEdit>(id); }
    SliderHUDBase *Slider(C id) const { return window.Get<SliderHUDBase>(id); }
    void Click(C id) const { QTest::mouseClick(Box(id), Qt::LeftButton, {}, QPoint(6, Box(id)->height() / 2)); }
    // Types into a field and leaves it, as a user does.
    void Type(C id, const QString &text)
    {
        QLineEdit *field = Field(id);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, text);
        Leave(id);
    }
    void Leave(C id)
    {
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(Field(id), &out);
    }

    DialogRecorder dialogs;
};

TEST_F(AdvancedRules, TheWindowFollowsTheCurrentItemAndIgnoresEditsWithoutOne)
{
    const auto first = NewAdvancedItem();
    const auto second = NewAdvancedItem(QStringLiteral("MPEG4"), false, QStringLiteral("/clips/second.mp4"));
    AdvancedOf(*first).EncodeOption_Trellis = 1;
    AdvancedOf(*second).EncodeOption_Trellis = 2;
    window.Load(first);
    EXPECT_EQ(Popup(C::Convert_AdvancedTrellis)->currentIndex(), 1);

    CurrentBatchIndex = 1;
    Notifier().NotifyCurrentItemChanged();
    EXPECT_EQ(window.LoadedItem(), second);
    EXPECT_EQ(Popup(C::Convert_AdvancedTrellis)->currentIndex(), 2);
    Popup(C::Convert_AdvancedTrellis)->setCurrentIndex(0);
    EXPECT_EQ(AdvancedOf(*second).EncodeOption_Trellis, 0);
    EXPECT_EQ(AdvancedOf(*first).EncodeOption_Trellis, 1);

    // The edited item leaves the batch while the window is open.
    BatchItems.removeAll(second);
    CurrentBatchIndex = 0;
    const AdvancedObject kept = AdvancedOf(*second);
    Popup(C::Convert_AdvancedTrellis)->setCurrentIndex(2); // before the notifier has said so
    EXPECT_EQ(AdvancedOf(*second).EncodeOption_Trellis, kept.EncodeOption_Trellis);
    EXPECT_EQ(AdvancedOf(*first).EncodeOption_Trellis, 1);

    // No item current: the window shows none and edits land nowhere.
    BatchItems.clear();
    CurrentBatchIndex = -1;
    Notifier().NotifyCurrentItemChanged();
    EXPECT_FALSE(window.LoadedItem());
    EXPECT_FALSE(window.AdvancedPanel->isEnabled());
    Slider(C::VideoKeyintMin)->setValue(30);
    Click(C::VideoDNXHDopatom);
    Type(C::VideoMpegTSPMTStart, QStringLiteral("9000"));
    EXPECT_EQ(AdvancedOf(*first).EncodeOption_KeyintMin, 0);
    EXPECT_TRUE(dialogs.Calls().isEmpty());
}

TEST_F(AdvancedRules, TheAutomaticGopTurnsItsControlsOnAndOff)
{
    const auto item = NewAdvancedItem();
    AdvancedOf(*item).EncodeOption_GOPAutoSet = true;
    const auto states = [this] {
        return std::pair{window.Control(QStringLiteral("Convert_AdvancedGOPAutoMultiplier"))->isEnabled(),
                         window.Control(QStringLiteral("VideoGOPSize"))->isEnabled()};
    };
    window.Load(item); // also when loading
    EXPECT_EQ(states(), std::pair(true, false));
    EXPECT_FALSE(window.Control(QStringLiteral("GroupText33"))->isEnabled());
    Click(C::Convert_AdvancedGOPAutoSet);
    EXPECT_EQ(states(), std::pair(false, true));
    EXPECT_TRUE(window.Control(QStringLiteral("GroupText33"))->isEnabled());
    EXPECT_FALSE(AdvancedOf(*item).EncodeOption_GOPAutoSet);
    EXPECT_EQ(AdvancedOf(*item).EncodeOption_GOPSize, QString()); // the typed size is kept
}

TEST_F(AdvancedRules, TheQuantizerMinimumStaysAtOrBelowTheMaximum)
{
    const auto item = NewAdvancedItem();
    AdvancedObject &a = AdvancedOf(*item);
    a.EncodeOption_Qmax = 30;
    window.Load(item);
    auto *message = qobject_cast<QLabel *>(window.Control(QStringLiteral("QuantizerLimitsText")));
    ASSERT_TRUE(message);

    Slider(C::Convert_AdvancedQmin)->setValue(12);
    EXPECT_EQ(a.EncodeOption_Qmin, 12);
    EXPECT_TRUE(message->text().isEmpty());
    Slider(C::Convert_AdvancedQmin)->setValue(40);
    EXPECT_EQ(a.EncodeOption_Qmin, 30);
    EXPECT_EQ(Slider(C::Convert_AdvancedQmin)->value(), 30);
    EXPECT_TRUE(message->text().contains(QStringLiteral("cannot be above the maximum"))) << message->text().toStdString();
    Slider(C::Convert_AdvancedQmax)->setValue(20);
    EXPECT_EQ(a.EncodeOption_Qmax, 30);
    EXPECT_EQ(Slider(C::Convert_AdvancedQmax)->value(), 30);
    // Off (0) sets no limit and never conflicts.
    Slider(C::Convert_AdvancedQmax)->setValue(0);
    EXPECT_EQ(a.EncodeOption_Qmax, 0);
    EXPECT_EQ(Slider(C::Convert_AdvancedQmax)->SliderName(), QStringLiteral("Off"));
    Slider(C::Convert_AdvancedQmin)->setValue(60);
    EXPECT_EQ(a.EncodeOption_Qmin, 60);
    EXPECT_TRUE(AdvancedTextOf().contains(QStringLiteral(" -qmin 60"))) << AdvancedTextOf().toStdString();
    EXPECT_FALSE(AdvancedTextOf().contains(QStringLiteral("-qmax")));
    // A record that holds a minimum above its maximum is shown as it is.
    a.EncodeOption_Qmin = 50;
    a.EncodeOption_Qmax = 40;
    window.Load(item);
    EXPECT_EQ(Slider(C::Convert_AdvancedQmin)->value(), 50);
    EXPECT_EQ(a.EncodeOption_Qmin, 50);
    EXPECT_TRUE(message->text().isEmpty());
}

TEST_F(AdvancedRules, TheTimecodeTypeSetsTheFrameSeparatorOfTheStart)
{
    const auto item = NewAdvancedItem();
    AdvancedObject &a = AdvancedOf(*item);
    window.Load(item);
    struct Step {
        const char *typed; // nothing typed: null
        int type;
        const char *start;
    };
    const Step steps[] = {
        {nullptr, 1, "09:57:00;00"},       // an empty start gets the proposal
        {"01:02:03:04", 2, "01:02:03;04"}, // a typed start keeps its value
        {nullptr, 0, "01:02:03:04"},
        {"12", 1, "09:57:00;00"},          // what is no timecode gives way
    };
    for (const Step &s : steps) {
        if (s.typed)
            Type(C::VideoTimeCodeStart, QString::fromLatin1(s.typed));
        Popup(C::VideoTimecodeType)->setCurrentIndex(s.type);
        EXPECT_EQ(a.EncodeOption_TimeCodeStart.toStdString(), s.start);
        EXPECT_EQ(a.EncodeOption_TimecodeType, s.type);
    }
    // A load shows the record's own start whatever its type.
    a.EncodeOption_TimecodeType = 2;
    a.EncodeOption_TimeCodeStart = QStringLiteral("10:00:00:00");
    window.Load(item);
    EXPECT_EQ(Field(C::VideoTimeCodeStart)->text(), QStringLiteral("10:00:00:00"));
    EXPECT_EQ(a.EncodeOption_TimeCodeStart, QStringLiteral("10:00:00:00"));
}

TEST_F(AdvancedRules, IntermediateCodecChoicesCarryTheirNeeds)
{
    const auto item = NewAdvancedItem(QStringLiteral("Prores"), true);
    AdvancedObject &a = AdvancedOf(*item);
    QString &pixels = item->EncodeVideoStreamsObjects.first()->PixelFormat;
    pixels = QStringLiteral("YUV420p");
    window.Load(item);

    Popup(C::VideoProresProfile)->setCurrentIndex(5); // 4444 needs prores_ks
    EXPECT_EQ(a.EncodeOption_ProresEncoder, 1);
    EXPECT_TRUE(a.chosenFields.contains(QStringLiteral("EncodeOption_ProresEncoder")));

    struct Step {
        int profile;
        const char *format;
    };
    // On a DNxHR stream, HQX and 444 are 10-bit; back on LB, SQ or HQ an
    // 8-bit 4:2:2 format.
    item->EncodeVideoStreamsObjects.first()->codec = QStringLiteral("DNxHR");
    const Step steps[] = {{3, "YUV422p10le"}, {4, "YUV444p10le"}, {1, "YUV422p"}, {2, "YUV422p"}};
    for (const Step &s : steps) {
        Popup(C::VideoDNxHRProfile)->setCurrentIndex(s.profile);
        EXPECT_EQ(pixels.toStdString(), s.format) << "profile " << s.profile;
    }
    pixels = QStringLiteral("YUV420p");
    Popup(C::VideoDNxHRProfile)->setCurrentIndex(0);
    EXPECT_EQ(pixels, QStringLiteral("YUV420p")); // an 8-bit format stays

    // OP-Atom takes one stream: ticking is refused for video and audio...
    Click(C::VideoDNXHDopatom);
    EXPECT_FALSE(Box(C::VideoDNXHDopatom)->isChecked());
    EXPECT_FALSE(a.EncodeOption_DNXHDOPAtom);
    ASSERT_EQ(dialogs.Count(DialogKind::Message), 1);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("There must be exactly one stream for MXF OP-Atom.")));
    // ...a stored tick can always be cleared...
    a.EncodeOption_DNXHDOPAtom = true;
    window.Load(item);
    Click(C::VideoDNXHDopatom);
    EXPECT_FALSE(a.EncodeOption_DNXHDOPAtom);
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 1);
    // ...and a video alone takes it.
    item->EncodeAudioStreamsObjects.clear();
    Click(C::VideoDNXHDopatom);
    EXPECT_TRUE(a.EncodeOption_DNXHDOPAtom);

    // The vendor has four characters (a space among them) or none.
    Type(C::VideoProresVendor, QStringLiteral("ap 1x"));
    EXPECT_EQ(a.EncodeOption_ProresVendor, QStringLiteral("ap 1"));
    Type(C::VideoProresVendor, QStringLiteral("ap"));
    EXPECT_EQ(a.EncodeOption_ProresVendor, QString());
    EXPECT_EQ(dialogs.Count(DialogKind::Message), 2);
    EXPECT_TRUE(dialogs.Saw(QStringLiteral("The vendor ID has four characters")));

    // A load leaves the encoder and the other window's format alone.
    a.EncodeOption_ProresProfile = 5;
    a.EncodeOption_ProresEncoder = 0;
    a.EncodeOption_DNXHRProfile = 4;
    pixels = QStringLiteral("YUV420p");
    window.Load(item);
    EXPECT_EQ(a.EncodeOption_ProresEncoder, 0);
    EXPECT_EQ(Popup(C::VideoProresEncoder)->currentIndex(), 0);
    EXPECT_EQ(pixels, QStringLiteral("YUV420p"));
}

// A profile or alpha option sets the pixel format its own codec needs, and
// leaves a stream of another codec as it is (it is stored all the same).
TEST_F(AdvancedRules, PixelFormatRulesChangeOnlyTheirOwnCodecsStream)
{
    struct Case {
        const char *codec;
        C control;
        int row; // a popup's row; -1 ticks the box
        const char *format;
    };
    const Case cases[] = {
        {"DNxHR", C::VideoDNxHRProfile, 3, "YUV422p10le"}, {"H264", C::VideoDNxHRProfile, 3, "YUV420p"},
        {"DNxHD", C::VideoDNxHRProfile, 4, "YUV420p"},     {"VP8", C::VideoVP8AlphaMode, -1, "YUVA420p"},
        {"VP9", C::VideoVP8AlphaMode, -1, "YUVA420p"},     {"H264", C::VideoVP8AlphaMode, -1, "YUV420p"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.codec) + " " + ControlIdName(c.control).toStdString());
        ResetProcessState();
        const auto item = NewAdvancedItem(QString::fromLatin1(c.codec));
        item->EncodeVideoStreamsObjects.first()->PixelFormat = QStringLiteral("YUV420p");
        window.Load(item);
        if (c.row >= 0)
            Popup(c.control)->setCurrentIndex(c.row);
        else
            Click(c.control);
        EXPECT_EQ(item->EncodeVideoStreamsObjects.first()->PixelFormat.toStdString(), c.format);
        EXPECT_TRUE(c.row >= 0 ? AdvancedOf(*item).EncodeOption_DNXHRProfile == c.row
                               : AdvancedOf(*item).EncodeOption_VP8AlphaMode);
    }
}

TEST_F(AdvancedRules, MpegTSPidsAreHexadecimalWithinTheMuxersRange)
{
    const auto item = NewAdvancedItem(QStringLiteral("H264"));
    item->EncodeContainer = QStringLiteral("MPEG TS");
    AdvancedObject &a = AdvancedOf(*item);
    window.Load(item);
    struct Case {
        C field;
        const char *typed;
        const char *stored;
        const char *line; // what the line holds; null: no such option
    };
    const Case cases[] = {
        {C::VideoMpegTSPMTStart, "1F00", "1F00", " -mpegts_pmt_start_pid 0x1F00"},
        {C::VideoMpegTSPMTStart, "1F01", "-", nullptr},  // above the range, at the fourth digit
        {C::VideoMpegTSPMTStart, "10", "-", nullptr},    // below it, on leaving
        {C::VideoMpegTSPMTStart, "9", "9", nullptr},     // one digit writes nothing
        {C::VideoMpegTSPMTStart, "", "-", nullptr},      // an emptied field
        {C::VideoMpegTSPMTStart, "8000", "-", nullptr},
        {C::VideoMpegTSStart_pid, "100", "100", " -mpegts_start_pid 0x100"},
        {C::VideoMpegTSStart_pid, "F00", "F00", " -mpegts_start_pid 0xF00"},
        {C::VideoMpegTSStart_pid, "FF", "-", nullptr},
        {C::VideoMpegTSStart_pid, "F01", "-", nullptr},
        {C::VideoMpegTSPayloadSize, "2930", "2930", " -pes_payload_size 2930"},
        {C::VideoMpegTSPayloadSize, "", "-", nullptr},
        {C::Videompegtsmuxrate, "x7", "7", nullptr},     // digits only
        {C::Videompegtsmuxrate, "", "-", nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(ControlIdName(c.field).toStdString()) + " " + c.typed);
        Type(c.field, QString::fromLatin1(c.typed));
        const QString stored = c.field == C::VideoMpegTSPMTStart    ? a.EncodeOption_MpegTSPMTStart
                               : c.field == C::VideoMpegTSStart_pid ? a.EncodeOption_MpegTSStart_pid
                               : c.field == C::Videompegtsmuxrate   ? a.EncodeOption_MpegTSMuxrate
                                                                    : a.EncodeOption_MpegTSPayloadSize;
        EXPECT_EQ(stored.toStdString(), c.stored);
        EXPECT_EQ(Field(c.field)->text().toStdString(), c.stored);
        if (c.line)
            EXPECT_TRUE(AdvancedTextOf().contains(QLatin1String(c.line))) << AdvancedTextOf().toStdString();
    }
    EXPECT_FALSE(AdvancedTextOf().contains(QStringLiteral("pmt_start_pid")));
    // The GOP and look-ahead fields become "Auto" when left empty.
    Type(C::VideoGOPSize, QString());
    EXPECT_EQ(a.EncodeOption_GOPSize, QStringLiteral("Auto"));
    // A load shows a stored PID the muxer would refuse, and keeps it.
    a.EncodeOption_MpegTSPMTStart = QStringLiteral("9000");
    window.Load(item);
    EXPECT_EQ(Field(C::VideoMpegTSPMTStart)->text(), QStringLiteral("9000"));
    EXPECT_EQ(a.EncodeOption_MpegTSPMTStart, QStringLiteral("9000"));
}

TEST_F(AdvancedRules, WebMSpeedAndAlphaAreStoredAsTheEncoderTakesThem)
{
    const auto item = NewAdvancedItem(QStringLiteral("VP9"));
    item->EncodeContainer = QStringLiteral("WEBM");
    AdvancedObject &a = AdvancedOf(*item);
    QString &pixels = item->EncodeVideoStreamsObjects.first()->PixelFormat;
    window.SelectRow(9);
    window.Load(item);
    auto *speed = window.Get<SliderHUDCenter>(C::VideoVP8CPUUsed);
    EXPECT_EQ(speed->value(), 17); // the record's 1, in the middle's scale
    EXPECT_EQ(speed->displayText(), QStringLiteral("1"));
    struct Step {
        int position;
        qint64 stored;
        const char *line;
    };
    const Step steps[] = {{16, 0, " -cpu-used 0"}, {1, -15, " -cpu-used -15"}, {32, 16, " -cpu-used 16"}, {17, 1, nullptr}};
    for (const Step &s : steps) {
        speed->setValue(s.position);
        EXPECT_EQ(a.EncodeOption_VP8CpuUsed, s.stored);
        if (s.line)
            EXPECT_TRUE(AdvancedTextOf().contains(QLatin1String(s.line))) << AdvancedTextOf().toStdString();
        else
            EXPECT_FALSE(AdvancedTextOf().contains(QStringLiteral("-cpu-used")));
    }
    EXPECT_TRUE(a.chosenFields.contains(QStringLiteral("EncodeOption_VP8CpuUsed")));

    Click(C::VideoVP8AlphaMode);
    EXPECT_TRUE(a.EncodeOption_VP8AlphaMode);
    EXPECT_EQ(pixels, QStringLiteral("YUVA420p"));
    Click(C::VideoVP8AlphaMode);
    EXPECT_EQ(pixels, QStringLiteral("YUV420p"));
    // Clearing leaves a format without alpha that was chosen since.
    a.EncodeOption_VP8AlphaMode = true;
    pixels = QStringLiteral("YUV444p");
    window.Load(item);
    EXPECT_EQ(pixels, QStringLiteral("YUV444p")); // loading changes no format
    Click(C::VideoVP8AlphaMode);
    EXPECT_FALSE(a.EncodeOption_VP8AlphaMode);
    EXPECT_EQ(pixels, QStringLiteral("YUV444p"));
}

} // namespace

// Every bound control of the advanced settings window, driven as a user
// drives it on a loaded item: the edit lands in its own field of the item's
// advanced record (and in no other, unless a rule of the control says so),
// marks that field as chosen by hand, and the advanced arguments of the item
// change for a codec that reads the field. Loading writes nothing and shows
// exactly what the record holds.
#include "AdvancedWindowTestSupport.h"

#include "options/containers/FFmpegEncoderList.h"
#include "settings_files/PresetFile.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"
#include "ui/controls/SliderHUDBase.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

#include <map>

namespace {

using C = AdvancedControl;

// What a user types into each text field (digits where the field takes
// digits only).
const std::map<C, const char *> kTyped = {
    {C::VideoGOPSize, "120"},
    {C::VideoRCLookAhead, "30"},
    {C::VideoTimeScale, "90000"},
    {C::VideoInputTSScale, "2"},
    {C::VideoTimeCodeStart, "02:30:00:00"},
    {C::VideoProresVendor, "apl0"},
    {C::VideoMpegTSPMTStart, "1000"},
    {C::VideoMpegTSStart_pid, "200"},
    {C::VideoMpegTSPayloadSize, "2930"},
    {C::VideoMpegTSResendHeaders, "100"},
    {C::Videompegtsmuxrate, "5000"},
    {C::Convert_SegmentTimes, "4,8,12"},
    {C::VideoDashMinTime, "4"},
};

// The output the field is an option of (codec and container) and what the
// item needs besides for the option to reach the line.
using Setup = void (*)(batchObject &, AdvancedObject &);
struct Reader {
    const char *codec;
    const char *container = "MP4";
    Setup before = nullptr;
};

const Setup WithQuality = [](batchObject &item, AdvancedObject &) {
    item.EncodeVideoStreamsObjects.first()->videomode = 2;
    item.EncodeVideoStreamsObjects.first()->videoquality = 4;
};
const Setup WithTimecode = [](batchObject &, AdvancedObject &a) {
    a.EncodeOption_WriteTimeCode = true;
    a.EncodeOption_TimeCodeStart = QStringLiteral("01:00:00:00");
};
// An audio stream of the codec beside the video.
template <size_t N>
struct CodecName {
    constexpr CodecName(const char (&text)[N]) { std::copy_n(text, N, name); }
    char name[N];
};
template <CodecName codec>
void WithAudio(batchObject &item, AdvancedObject &)
{
    auto audio = std::make_shared<AudioObject>();
    audio->codec = QString::fromLatin1(codec.name);
    item.EncodeAudioStreamsObjects << audio;
    item.AudioStreams = QStringLiteral("Stream #0:1(und): Audio: aac (LC), 48000 Hz, stereo, fltp");
}
// A hardware encoder chosen.
template <bool AdvancedObject::*encoder>
void WithEncoder(batchObject &, AdvancedObject &a)
{
    a.*encoder = true;
}
const Setup WithSegments = [](batchObject &, AdvancedObject &a) { a.EncodeOption_SegmentsUse = true; };
const Setup WithSegmentList = [](batchObject &, AdvancedObject &a) {
    a.EncodeOption_SegmentsUse = true;
    a.EncodeOption_SegmentGenerateListFile = true;
};
const Setup WithProresKs = [](batchObject &, AdvancedObject &a) { a.EncodeOption_ProresEncoder = 1; };
// DASH output on: the page's options can be changed.
const Setup WithDash = [](batchObject &, AdvancedObject &a) { a.EncodeOption_CreateDash = true; };

// Where each field is read; fields not listed are tried with MPEG-4 video.
const std::map<C, Reader> kReaders = {
    {C::Convert_AdvancedCoderType, {"H264"}},
    {C::Convert_AdvancedPsyTrellis, {"H264"}},
    {C::VideoPsyStrength, {"H264"}},
    {C::Convert_AdvancedThreadType, {"H264"}},
    {C::Convert_AdvancedQcompress, {"MPEG4", "MP4", WithQuality}},
    {C::Convert_AdvancedQBlur, {"MPEG4", "MP4", WithQuality}},
    {C::Convert_AdvancedQDiff, {"MPEG4", "MP4", WithQuality}},
    {C::Convert_AdvancedUnlVector, {"H263P"}},
    {C::Convert_AdvancedGlobalMotionCompensation,
     {"XVID", "AVI", [](batchObject &, AdvancedObject &) { FFmpegHasXvid = true; }}},
    {C::VideoPredictionMethode, {"HUFFYUV", "AVI"}},
    {C::Convert_AdvancedSeqDispExt, {"MPEG2VIDEO"}},
    {C::Convert_AdvancedIntraVLC, {"MPEG2VIDEO"}},
    {C::Convert_AdvancedScanoffset, {"MPEG2VIDEO"}},
    {C::Convert_AdvancedNonLinearQuantizer, {"MPEG2VIDEO"}},
    {C::Convert_AdvancedIntraDCprecision, {"MPEG2VIDEO"}},
    {C::Convert_AdvancedGOPAutoMultiplier,
     {"MPEG4", "MP4", [](batchObject &, AdvancedObject &a) { a.EncodeOption_GOPAutoSet = true; }}},
    {C::VideoKeyintMin, {"H264"}},
    {C::VideoMotionEstimation, {"H264"}},
    {C::VideoRCLookAhead, {"H264"}},
    {C::Convert_AdvancedStartAtZero,
     {"MPEG4", "MP4", [](batchObject &, AdvancedObject &a) { a.EncodeOption_CopyTimestamp = true; }}},
    {C::Convert_AdvancedCopyTimeCode,
     {"MPEG4", "MOV",
      [](batchObject &item, AdvancedObject &) { item.DataStreams = QStringLiteral("0:2(eng): Data: none (tmcd)"); }}},
    {C::Convert_AdvancedWriteTimeCode,
     {"MPEG4", "MP4",
      [](batchObject &, AdvancedObject &a) { a.EncodeOption_TimeCodeStart = QStringLiteral("01:00:00:00"); }}},
    {C::Convert_AdvancedWriteGOPTimeCode, {"MPEG2VIDEO", "MP4", WithTimecode}},
    {C::VideoTimeCodeStart, {"MPEG4", "MP4", WithTimecode}},
    {C::VideoTimecodeType, {"MPEG4", "MP4", WithTimecode}},
    {C::VideoTimeScale, {"MPEG4", "MOV"}},
    {C::VideoProresEncoder,
     {"Prores", "MOV", [](batchObject &, AdvancedObject &a) { a.EncodeOption_ProresQuantizer = 1; }}},
    {C::VideoProresProfile, {"Prores", "MOV"}},
    {C::VideoProresQuantizer, {"Prores", "MOV", WithProresKs}},
    {C::VideoProresSlice, {"Prores", "MOV", WithProresKs}},
    {C::VideoProresBitsMacro, {"Prores", "MOV", WithProresKs}},
    {C::VideoProressAlphaBits, {"Prores", "MOV", WithProresKs}},
    {C::VideoProresVendor, {"Prores", "MOV"}},
    {C::VideoDNXHDNitrisCompatibility, {"DNxHD", "MXF"}},
    {C::VideoDNXHDopatom, {"DNxHD", "MXF"}},
    {C::VideoDNxHRProfile, {"DNxHR", "MXF"}},
    {C::VideoFFVCoder, {"FFV1", "MKV"}},
    {C::VideoFFVContext, {"FFV1", "MKV"}},
    {C::VideoFFVVersion, {"FFV1", "MKV"}},
    {C::VideoHAPQuality, {"HAP", "MOV"}},
    {C::VideoHAPChunks, {"HAP", "MOV"}},
    {C::VideoHAPCompressor, {"HAP", "MOV"}},
    {C::VideoCineformQuality, {"CINEFORM HD", "MOV"}},
    {C::Convert_AudioVorbisLib, {"MPEG4", "MKV", WithAudio<"OGG">}},
    {C::Convert_AudioOpusLib, {"MPEG4", "MKV", WithAudio<"Opus">}},
    {C::Convert_AudioAC3ChannelCoupling, {"MPEG4", "MKV", WithAudio<"AC3">}},
    {C::Convert_AudioAC3cplStartBand, {"MPEG4", "MKV", WithAudio<"AC3">}},
    {C::Convert_AudioFLACCompLvl, {"MPEG4", "MKV", WithAudio<"FLAC">}},
    {C::Convert_AudioMP3ABR, {"MPEG4", "MKV", WithAudio<"MP3">}},
    {C::Convert_AudioMP3Bitreserovir, {"MPEG4", "MKV", WithAudio<"MP3">}},
    {C::Convert_AudioDTSProfile, {"MPEG4", "MKV", WithAudio<"DTS">}},
    {C::Convert_UseSegment, {"MPEG4", "MP4"}},
    {C::Convert_APNGLoop, {"APNG", "APNG"}},
    {C::Convert_AudioAACImprovedEH,
     {"MPEG4", "MP4",
      [](batchObject &item, AdvancedObject &a) {
          WithAudio<"AAC">(item, a);
          a.EncodeOption_AudioAACEncoder = 4;
          a.EncodeOption_AudioAACProfile = 5;
      }}},
    {C::Convert_SegmentListType, {"MPEG4", "MP4", WithSegmentList}},
    {C::VideoHWAsyncDepth, {"H264", "MP4", WithEncoder<&AdvancedObject::EncodeOption_HWEncodingQuickIntel>}},
    {C::VideoHWQSVPreset, {"H264", "MP4", WithEncoder<&AdvancedObject::EncodeOption_HWEncodingQuickIntel>}},
    {C::VideoHWQSVProfile, {"H264", "MP4", WithEncoder<&AdvancedObject::EncodeOption_HWEncodingQuickIntel>}},
    // "No hardware" is what a record without a family shows: it is left from one.
    {C::VideoNoHW, {"H264", "MP4", WithEncoder<&AdvancedObject::EncodeOption_HWEncodingNVEnc>}},
    {C::VideoHWIntelQEncoding, {"H264", "MP4"}},
    {C::VideoRefs, {"H264", "MP4"}}, // the MPEG-4 encoder takes no reference count
    {C::VideoHWNVEncEncoding, {"H264", "MP4"}},
    {C::VideoHWTier, {"H265", "MP4", WithEncoder<&AdvancedObject::EncodeOption_HWEncodingNVEnc>}},
    {C::VideoHWNVENCPreset, {"H264", "MP4", WithEncoder<&AdvancedObject::EncodeOption_HWEncodingNVEnc>}},
    {C::VideoHWNVENCTune, {"H264", "MP4", WithEncoder<&AdvancedObject::EncodeOption_HWEncodingNVEnc>}},
    {C::VideoHWNVENCProfile, {"H264", "MP4", WithEncoder<&AdvancedObject::EncodeOption_HWEncodingNVEnc>}},
    {C::VideoHWAMFEncoding, {"H264", "MP4"}},
    {C::VideoHWVulcanEncoding, {"H264", "MP4"}},
    {C::VideoHWAMFTier, {"H264", "MP4", WithEncoder<&AdvancedObject::EncodeOption_HWEncodingAMF>}},
    {C::VideoHWAMFUsage, {"H264", "MP4", WithEncoder<&AdvancedObject::EncodeOption_HWEncodingAMF>}},
    {C::VideoHWAMFQuality, {"H265", "MP4", WithEncoder<&AdvancedObject::EncodeOption_HWEncodingAMF>}},
};

// WebM fields are read for VP9 output.
Reader ReaderOf(C id, const AdvancedControlRow &row)
{
    if (const auto found = kReaders.find(id); found != kReaders.end())
        return found->second;
    if (row.panel == 12)
        return {"VP9", "WEBM"};
    if (row.panel == 11)
        return {"H264", "MPEG TS"};
    if (row.panel == 14)
        return {"MPEG4", "MP4", WithAudio<"AAC">};
    if (row.panel == 16)
        return {"GIF", "GIF"};
    if (row.panel == 17)
        return {"MPEG4", "MP4", WithSegments};
    if (row.panel == 21)
        return {"WEBP", "WEBP"};
    if (row.panel == 8)
        return {"H266", "MP4"};
    if (row.panel == 6)
        return {"MPEG4", "MP4", WithDash};
    return {"MPEG4"};
}

// Fields the window keeps and the presets carry that write no option of
// their own (the record's notes say so).
const QStringList kNoOption = {
    QStringLiteral("EncodeOption_NonLinearQuantizer"), // kept and copied, no option
    QStringLiteral("EncodeOption_TimecodeType"),       // only picks the start's separator
    QStringLiteral("EncodeOption_Decodekeepside"),     // kept and copied, no option
    QStringLiteral("EncodeOption_ColorUseSource"),     // the window's rule: fills the colour choices
    QStringLiteral("EncodeOption_HWEncodingNo"),       // software encoding: nothing to add
    QStringLiteral("EncodeOption_SegmentFileCountFormat"), // names the segment files, no option
    QStringLiteral("EncodeOption_AudioDTSProfile"),        // kept and copied, no option yet
    QStringLiteral("EncodeOption_AudioMPAddCoverArt"),     // a step after the run adds the picture
    QStringLiteral("EncodeOption_AudioMPAddCoverArtPath"), // the same step's picture
    // The DASH options make the job a DASH job and shape its manifest run.
    QStringLiteral("EncodeOption_CreateDash"),
    QStringLiteral("EncodeOption_CreateDashManifest"),
    QStringLiteral("EncodeOption_DashOneFile"),
    QStringLiteral("EncodeOption_DashMinTime"),
    QStringLiteral("EncodeOption_DashRemoveFiles"),
};

// The row a user picks where the second row writes nothing for the reader.
const std::map<C, int> kChosenRow = {
    {C::VideoMotionEstimation, 7}, // HEX
    {C::VideoHWQSVProfile, 6},     // Main (H264)
    {C::Convert_AudioAACEncoder, 4},        // libfdk_aac
    {C::Convert_AudioAACStereoEncoding, 2}, // mid/side off
    {C::Convert_AudioAACEncoderMethod, 2},  // ANMR
    {C::Convert_AudioVorbisLib, 2},         // libvorbis
    {C::Convert_AudioOpusLib, 0},           // ffmpeg's own (a new record holds libopus, the last row)
};

// Other fields a rule of the control writes besides its own.
const std::map<C, QStringList> kAlsoChanged = {
    {C::VideoTimecodeType, {QStringLiteral("EncodeOption_TimeCodeStart")}},
    {C::VideoNoHW, {QStringLiteral("EncodeOption_HWEncodingNVEnc")}}, // the family left
};

class AdvancedControlsEdit : public ::testing::Test
{
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    WindowAdvancedSettings &window = WindowAdvancedSettingsInstance();
    DialogRecorder dialogs;
};

// A user's change of the control to a value it does not show now.
void EditAsUser(QWidget *control, C id)
{
    if (auto *popup = qobject_cast<QComboBox *>(control); popup && popup->isEditable() && kTyped.count(id)) {
        popup->lineEdit()->clear();
        QTest::keyClicks(popup->lineEdit(), QString::fromLatin1(kTyped.at(id)));
    } else if (popup) {
        const auto chosen = kChosenRow.find(id);
        popup->setCurrentIndex(chosen != kChosenRow.end() ? chosen->second : popup->currentIndex() == 1 ? 2 : 1);
    } else if (auto *box = qobject_cast<QAbstractButton *>(control)) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    } else if (auto *slider = qobject_cast<SliderHUDBase *>(control)) {
        const qint64 middle = slider->Minimum() + (slider->Maximum() - slider->Minimum()) * 2 / 3;
        slider->setValue(slider->value() == middle ? middle + 1 : middle);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control); edit && !edit->isReadOnly()) {
        edit->clear();
        QTest::keyClicks(edit, QString::fromLatin1(kTyped.at(id)));
    }
}

TEST_F(AdvancedControlsEdit, EveryEditStoresItsFieldMarksItAndReachesTheLine)
{
    // Every encoder offered, whatever the ffmpeg here lacks.
    SetFFmpegEncoderNamesForTesting(std::nullopt);
    window.show();
    int tried = 0;
    QStringList problems;
    for (const AdvancedControlRow &row : window.Rows()) {
        if (row.id == C::None || !row.field.bound())
            continue;
        ResetProcessState();
        const Reader reader = ReaderOf(row.id, row);
        const auto item = NewAdvancedItem(QString::fromLatin1(reader.codec));
        item->EncodeContainer = QString::fromLatin1(reader.container);
        AdvancedObject &record = AdvancedOf(*item);
        if (reader.before)
            reader.before(*item, record);
        window.Load(item);
        window.SelectRow(0);
        const AdvancedObject before = record;
        const QString lineBefore = AdvancedTextOf();

        QWidget *control = window.Control(row.id);
        ASSERT_TRUE(control) << row.name;
        // The picture's path is chosen through its button.
        if (row.id == C::TextFieldCoverArtFile) {
            dialogs.AnswerNext(QStringLiteral("/pictures/cover art.png"));
            control = window.Control(C::Button1);
        }
        EditAsUser(control, row.id);
        window.setFocus(); // leaving a text field

        const QString name = QString::fromLatin1(row.name) + QStringLiteral(": ");
        const QString field = FieldNameOf(row.field);
        QStringList expected = {field};
        if (const auto also = kAlsoChanged.find(row.id); also != kAlsoChanged.end())
            expected << also->second;
        QStringList changed = DifferentFields(before, record);
        changed.removeAll(QStringLiteral("chosenFields"));
        changed.sort();
        expected.sort();
        if (changed != expected)
            problems << name + QStringLiteral("changed ") + changed.join(u',');
        if (!record.chosenFields.contains(field))
            problems << name + QStringLiteral("not marked");
        if (!kNoOption.contains(field) && AdvancedTextOf() == lineBefore)
            problems << name + QStringLiteral("the line stays \"") + lineBefore + u'"';
        ++tried;
    }
    EXPECT_EQ(problems.join(u'\n').toStdString(), "");
    EXPECT_GT(tried, 100);
    ResetFFmpegEncoderNames();
}

TEST_F(AdvancedControlsEdit, EditsReachASavedPresetAndComeBackFromIt)
{
    TempHome home;
    const auto edited = NewAdvancedItem(QStringLiteral("VP9"));
    window.Load(edited);
    window.show();
    for (const AdvancedControlRow &row : window.Rows())
        // The settings copy keeps the colour choices only while they are
        // not taken from the source.
        if (row.id != C::None && row.field.bound() && row.id != C::VideoDNXHDopatom &&
            row.id != C::Convert_VideoUseColorsFromSource)
            EditAsUser(window.Control(row.id), row.id);
    const AdvancedObject &a = AdvancedOf(*edited);
    const QString preset = BuildPresetText(0);

    const auto applied = NewAdvancedItem(QStringLiteral("VP9"));
    CurrentBatchIndex = 1;
    ApplyPresetText(preset);
    ASSERT_FALSE(applied->EncodeAdvancedObject.isEmpty());
    const AdvancedObject &b = AdvancedOf(*applied);
    QStringList lost;
    int carried = 0;
    for (const AdvancedControlRow &row : window.Rows()) {
        if (!row.field.bound())
            continue;
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                    const FieldInfo<AdvancedObject> &field = FieldOf<AdvancedObject>(member);
                    // What the user set (a disabled control takes no edit).
                    if (!IsChosen(a, member) || !field.hasPresetKey())
                        return;
                    ++carried;
                    if (!(a.*member == b.*member) || !IsChosen(b, member))
                        lost << QLatin1String(field.name);
                }
            },
            row.field.member);
    }
    EXPECT_EQ(lost.join(u',').toStdString(), "");
    EXPECT_GT(carried, 80);
}

// A record with every field of the pages away from a new record's value.
void SetEveryField(AdvancedObject &a, const WindowAdvancedSettings &window)
{
    for (const AdvancedControlRow &row : window.Rows()) {
        if (!row.field.bound())
            continue;
        std::visit(
            [&](auto member) {
                using M = decltype(member);
                if constexpr (std::is_same_v<M, bool AdvancedObject::*>)
                    a.*member = !(a.*member);
                else if constexpr (std::is_same_v<M, qint64 AdvancedObject::*>)
                    a.*member = 1;
                else if constexpr (std::is_same_v<M, double AdvancedObject::*>)
                    a.*member = row.field.form == StoredForm::Divisor ? 0.3 : 3.0;
                else if constexpr (std::is_same_v<M, QString AdvancedObject::*>)
                    a.*member = row.kind == ControlKind::PopupMenu ? QStringLiteral("4 slices")
                                : row.id == C::VideoTimeCodeStart  ? QStringLiteral("10:00:00;00")
                                                                   : QStringLiteral("99999");
            },
            row.field.member);
    }
    // One hardware encoder chosen at a time.
    a.EncodeOption_HWEncodingNo = false;
    a.EncodeOption_HWEncodingNVEnc = false;
    a.EncodeOption_HWEncodingAMF = false;
    a.EncodeOption_HWEncodingVulcan = false;
    a.EncodeOption_HWEncodingQuickIntel = true;
    // Minimum above maximum, as an old preset may hold it: shown, not mended.
    a.EncodeOption_Qmin = 40;
    a.EncodeOption_Qmax = 30;
    a.EncodeOption_VP8CpuUsed = -4;
    a.EncodeOption_MpegTSPMTStart = QStringLiteral("8000");
}

TEST_F(AdvancedControlsEdit, LoadingWritesNothingAndShowsTheRecord)
{
    const auto item = NewAdvancedItem(QStringLiteral("VP9"), true);
    AdvancedObject &record = AdvancedOf(*item);
    SetEveryField(record, window);
    item->EncodeVideoStreamsObjects.first()->PixelFormat = QStringLiteral("YUV422p10le");
    const AdvancedObject stored = record;
    const QString pixelFormat = item->EncodeVideoStreamsObjects.first()->PixelFormat;

    window.Load(item);
    window.show();
    for (int row = 0; row < 24; ++row)
        window.SelectRow(row);

    EXPECT_EQ(DifferentFields(stored, record).join(u',').toStdString(), "");
    EXPECT_TRUE(record.chosenFields.isEmpty());
    EXPECT_TRUE(item->EncodeVideoStreamsObjects.first()->PixelFormat == pixelFormat);
    EXPECT_TRUE(dialogs.Calls().isEmpty());
    // What the controls show, stored back, is the record.
    AdvancedObject shown = stored;
    for (const AdvancedControlRow &row : window.Rows()) {
        if (!row.field.bound())
            continue;
        AdvancedObject fresh;
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>)
                    shown.*member = fresh.*member;
            },
            row.field.member);
    }
    window.ShownValues(shown);
    EXPECT_EQ(DifferentFields(stored, shown).join(u',').toStdString(), "");
}

} // namespace

// The video and audio settings windows driven as a user drives them: every
// control writes its field, loading writes nothing, the enabled states
// follow the codec, and the faults of the old behaviour stay mended.
#include "StreamWindowTestSupport.h"

#include "model/FilterObject.h"
#include "ui/controls/SliderHUD.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {

// Puts one item in the global batch list, makes it current and loads both windows from its first
// video and audio records. The tests then work in two directions: they change a control and read
// the record, or change the record, load again and read the controls. The windows find their
// record through BatchItems and CurrentBatchIndex, so a test that moves the index cuts the windows
// off from the record. The item, v and a pointers reach the same objects the windows write to,
// which is why an edit can be checked without saving anything.
class StreamSettingsWindows : public StreamWindowTest
{
protected:
    void SetUp() override
    {
        StreamWindowTest::SetUp();
        auto made = NewStreamItem();
        BatchItems << made;
        CurrentBatchIndex = 0;
        // The three pointers own nothing. They stay valid because BatchItems shares ownership of
        // the item after the local made goes out of scope, so a test must not empty the list while
        // it still uses them.
        item = made.get();
        v = item->EncodeVideoStreamsObjects[0].get();
        a = item->EncodeAudioStreamsObjects[0].get();
        // The lists come before the two loads, so that the loads have rows in which to show the
        // stored values.
        FillLists();
        LoadVideoSettingsWindow(0);
        LoadAudioSettingsWindow(0, 0);
    }

    batchObject *item = nullptr;
    VideoObject *v = nullptr;
    AudioObject *a = nullptr;
};

// Picks a row by its exact text, case included. The assertion leaves only this function: when the
// row is missing the test is marked failed, but the caller goes on with the box unchanged.
// Choosing the row that is already current emits no index change, so a test has to start from a
// different row to see an edit.
void Choose(QComboBox *box, const QString &text)
{
    const int row = box->findText(text);
    ASSERT_GE(row, 0) << text.toStdString();
    box->setCurrentIndex(row);
}

// Types over the field's text, as a user who selects it first.
void Type(QLineEdit *field, const QString &text)
{
    field->setFocus();
    // With everything selected the first key replaces the old text. The keys then arrive one by
    // one, so a field's input rule judges each character: "12ab" leaves "12" instead of being
    // refused whole.
    field->selectAll();
    QTest::keyClicks(field, text);
}

TEST_F(StreamSettingsWindows, EveryVideoControlWritesItsField)
{
    Choose(video->Convert_VideoCodec, "H265");
    EXPECT_EQ(v->codec, "H265");
    // One codec change has to bring exactly one rebuild; a handler that ran twice would show 2
    // here.
    EXPECT_EQ(listRebuilds, 1);
    // A size row fills three more fields: width and height from its text, and the aspect ratio,
    // which is stored as a row number and not as text.
    Choose(video->VideoResolution, "320x240 (QVGA)");
    EXPECT_EQ(v->resolution, "320x240 (QVGA)");
    EXPECT_EQ(v->resolutionX, "320");
    EXPECT_EQ(v->resolutionY, "240");
    EXPECT_EQ(v->aspectratio, 1);
    Choose(video->Convert_ASpectratio, "16:9");
    EXPECT_EQ(v->aspectratio, 10);
    // The height follows from the ratio chosen just before: 1280 x 9 / 16 = 720. With another
    // ratio set, the expected height would differ.
    Type(video->VideoResolutionX, "1280");
    EXPECT_EQ(v->resolutionX, "1280");
    EXPECT_EQ(v->resolutionY, "720");
    Type(video->VideoResolutionX, "12ab");
    EXPECT_EQ(video->VideoResolutionX->text(), "12"); // digits only
    Choose(video->VideoFPS, "25fps PAL");
    EXPECT_EQ(v->fps, "25fps PAL");
    // The frame rate box takes free text too, and what is typed is stored as it stands, just as a
    // row's full text is.
    Type(video->VideoFPS->lineEdit(), "30");
    EXPECT_EQ(v->fps, "30");
    Choose(video->Convert_VideoPixFormat, "YUV422p");
    EXPECT_EQ(v->PixelFormat, "YUV422p");
    // Each mode is selected before the control that goes with it: 2 with the CRF, 1 with the
    // quality, 3 with the bitrate fields.
    video->VideoMode2->click();
    EXPECT_EQ(v->videomode, 2);
    video->VideoCRF->setValue(28);
    EXPECT_EQ(v->CRF, 28);
    video->VideoMode1->click();
    EXPECT_EQ(v->videomode, 1);
    video->VideoQuality->setValue(60);
    EXPECT_EQ(v->videoquality, 60);
    video->VideoMode3->click();
    EXPECT_EQ(v->videomode, 3);
    // Preset rows disable the manual bitrate, and Qt delivers no typed keys to a disabled widget,
    // so "Manual" must be chosen before typing. The trailing x in the typed text is dropped.
    Choose(video->VideoBitRatePreset, "Manual");
    Type(video->VideoBitrateManual->lineEdit(), "2500x");
    EXPECT_EQ(v->bitrateManual, "2500");
    Type(video->VideoBufsize, "3000");
    EXPECT_EQ(v->bufsize, "3000");
    // An emptied buffer size turns into "Auto" both on screen and in the record, so clearing the
    // field does not store an empty string.
    video->VideoBufsize->clear();
    EXPECT_EQ(video->VideoBufsize->text(), "Auto");
    EXPECT_EQ(v->bufsize, "Auto");
    Type(video->VideoMaxrate, "4000");
    EXPECT_EQ(v->Maxrate, "4000");
    // The fields are given as functions because they have to be read again after each click; plain
    // values would be fixed when the table is built. The last two belong to the item's general
    // record, not to the video record, and ticking those "Disable" boxes stores true like the
    // others.
    const struct {
        QCheckBox *box;
        std::function<bool()> field;
    } checks[] = {
        {video->Convert_ASpectratioInvert, [this] { return v->arinvert; }},
        {video->Convert_VideoForceCBR, [this] { return v->CBRMode; }},
        {video->Convert_VideoForceFrameRate, [this] { return v->ForceFrameRate; }},
        {video->Convert_VideoDoNotScale, [this] { return v->DoNotScaleUpResolution; }},
        {video->Convert_DisableSetRotationMetadata,
         [this] { return item->EncodeGeneralObject[0]->EncodeOption_SetRotationMetadata; }},
        {video->Convert_DisableMetadataRotating,
         [this] { return item->EncodeGeneralObject[0]->EncodeOption_MetadataRotate; }},
    };
    for (const auto &c : checks) {
        // The first click must set the field and the second must clear it, so each field has to be
        // false at the start.
        c.box->click();
        EXPECT_TRUE(c.field()) << c.box->objectName().toStdString();
        c.box->click();
        EXPECT_FALSE(c.field()) << c.box->objectName().toStdString();
    }
    video->VideoRotation->setCurrentIndex(4);
    EXPECT_EQ(v->VideoRotation, 4);
    video->VideoFPSMode->setCurrentIndex(1);
    EXPECT_EQ(v->FPSMode, 1);
}

TEST_F(StreamSettingsWindows, PresetRowsFillTheBitrateWithoutZeroOrNegative)
{
    video->VideoMode3->click();
    // "Original" makes the preset work from the source's size, which the expected bitrate below
    // depends on.
    Choose(video->VideoResolution, "Original");
    Choose(video->VideoBitRatePreset, "Medium Quality");
    EXPECT_EQ(v->bitratePreset, 4);
    EXPECT_FALSE(video->VideoBitrateManual->isEnabled());
    // The text is compared exactly, decimals included. It equals 1920 x 1080 x 25 x 0.156 / 1000.
    EXPECT_EQ(v->bitrateManual, "8087.04"); // H264 1920x1080 at 25
    item->VideoBitrate.clear();
    item->TotalBitRate.clear();
    item->AudioBitrate = "128";
    Choose(video->VideoBitRatePreset, "Same as Source");
    EXPECT_GT(v->bitrateManual.toDouble(), 0) << v->bitrateManual;
    Choose(video->VideoBitRatePreset, "Manual");
    EXPECT_TRUE(video->VideoBitrateManual->isEnabled());
}

TEST_F(StreamSettingsWindows, EnabledStatesFollowTheCodec)
{
    // An ffmpeg that lists NVENC for H.264 only (and the AAC encoder, which
    // the audio table of every codec offers).
    SetFFmpegEncoderNamesForTesting(QSet<QString>{"h264_nvenc", "libx264", "aac"});
    // Here encoding says whether the size and pixel format can be edited, and hardware whether the
    // acceleration box can. H265 encodes but gets no hardware, because the list set above names an
    // NVENC encoder for H.264 alone.
    const struct {
        const char *codec;
        bool encoding;
        bool hardware;
    } cases[] = {{"H264", true, true}, {"H265", true, false}, {"MPEG4", true, false}, {"PassThru", false, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.codec);
        // The codec is put in the record and loaded, not chosen in the box, so the enabled states
        // must come from loading alone.
        v->codec = QLatin1String(c.codec);
        LoadVideoSettingsWindow(0);
        EXPECT_EQ(video->VideoResolution->isEnabled(), c.encoding);
        // Reads as "if mode 2 is checked, the CRF slider is enabled"; in the other modes it
        // demands nothing.
        EXPECT_EQ(video->VideoCRF->isEnabled() || !video->VideoMode2->isChecked(), true);
        EXPECT_EQ(video->Convert_VideoPixFormat->isEnabled(), c.encoding);
        EXPECT_EQ(video->Convert_VideoHardwareAccelerated->isEnabled(), c.hardware);
    }
    // The box ticks on release only, and records the listed encoder.
    v->codec = "H264";
    // The loop ended on PassThru, which leaves the acceleration box disabled, and click() does
    // nothing on a disabled button. Loading H264 enables it again.
    LoadVideoSettingsWindow(0);
    video->Convert_VideoHardwareAccelerated->click();
    EXPECT_TRUE(video->Convert_VideoHardwareAccelerated->isChecked());
    EXPECT_TRUE(item->EncodeAdvancedObject[0]->EncodeOption_HWEncodingNVEnc);
    EXPECT_FALSE(item->EncodeAdvancedObject[0]->EncodeOption_HWEncodingAMF);
    // Changing the codec must untick the box and record "no hardware", or the NVENC choice made
    // for H264 would stay with a codec that has no listed hardware encoder.
    Choose(video->Convert_VideoCodec, "MPEG2VIDEO");
    EXPECT_FALSE(video->Convert_VideoHardwareAccelerated->isChecked());
    EXPECT_TRUE(item->EncodeAdvancedObject[0]->EncodeOption_HWEncodingNo);

    // Audio: pass-through disables the encoding controls except the language.
    Choose(audio->Convert_AudioCodec, "PassThru");
    EXPECT_FALSE(audio->Convert_AudioBitrate->isEnabled());
    EXPECT_FALSE(audio->Convert_AudioSync->isEnabled());
    EXPECT_TRUE(audio->Convert_AudioLanguage->isEnabled());
    EXPECT_EQ(a->codec, "PassThru");
    Choose(audio->Convert_AudioCodec, "AAC");
    EXPECT_TRUE(audio->Convert_AudioBitrate->isEnabled());
}

TEST_F(StreamSettingsWindows, RefusedPassThruShowsTheStoredCodecAndXvidTagIsCleared)
{
    auto filter = std::make_shared<FilterObject>();
    // A video filter on the item is what makes video pass-through refused.
    filter->filterKind = "Video";
    item->EncodeFilterObjects << filter;
    // Choose has already moved the box to PassThru when the refusal comes, so keeping the record
    // is not enough: the box must also be set back, and the controls must stay enabled for the
    // codec that is still stored.
    Choose(video->Convert_VideoCodec, "PassThru");
    EXPECT_EQ(dialogs->Count(), 1);
    EXPECT_EQ(v->codec, "H264");
    EXPECT_EQ(video->Convert_VideoCodec->currentText(), "H264");
    EXPECT_TRUE(video->VideoResolution->isEnabled());

    Choose(video->Convert_VideoCodec, "XVID");
    EXPECT_EQ(item->EncodeGeneralObject[0]->EncodeOption_FOURCC, "XVID");
    // The tag lives in the general record, outside the video record, so leaving XVID has to clear
    // it there explicitly.
    Choose(video->Convert_VideoCodec, "H264");
    EXPECT_TRUE(item->EncodeGeneralObject[0]->EncodeOption_FOURCC.isEmpty());

    // The item shares this filter object, so changing its kind here moves the refusal from video
    // to audio.
    filter->filterKind = "Audio";
    Choose(audio->Convert_AudioCodec, "PassThru");
    EXPECT_EQ(a->codec, "AAC");
    EXPECT_EQ(audio->Convert_AudioCodec->currentText(), "AAC");
}

TEST_F(StreamSettingsWindows, EveryAudioControlWritesItsField)
{
    // Choosing a codec also writes a bitrate for it.
    Choose(audio->Convert_AudioCodec, "MP2");
    EXPECT_EQ(a->codec, "MP2");
    EXPECT_EQ(a->bitrate, "128kbit/s");
    // 5.1 has to be stored first, so that the switch to DTS can be seen to bring the channels back
    // to Stereo.
    Choose(audio->Convert_AudioChannels, "5.1");
    Choose(audio->Convert_AudioCodec, "DTS");
    EXPECT_EQ(a->channels, "Stereo");
    Choose(audio->Convert_AudioCodec, "AAC");
    Choose(audio->Convert_AudioSampleRate, "44100Hz");
    EXPECT_EQ(a->sampelrate, "44100Hz");
    // A typed bitrate is stored without a unit, while the rows carry "kbit/s"; code that reads the
    // field meets both forms.
    Type(audio->Convert_AudioBitrate->lineEdit(), "192");
    EXPECT_EQ(a->bitrate, "192");
    Choose(audio->Convert_AudioLanguage, "English [eng]");
    EXPECT_EQ(a->language, "English [eng]");
    Type(audio->Convert_AudioMetaDataName, "Commentary");
    EXPECT_EQ(a->MetadataName, "Commentary");
    Type(audio->Convert_Audioitoffset, "a250");
    EXPECT_EQ(a->AudioItOffset, "250"); // milliseconds only
    audio->Convert_AudioSetAsDefault->click();
    EXPECT_TRUE(a->EncodeAudioSetAsDefault);
    audio->Convert_AudioSaveSeperate->click();
    EXPECT_TRUE(a->EncodeAudioSaveSeperate);
    // Sync, normalisation, its threshold and channel splitting are stored on the item and not in
    // the audio record, so they hold for all of the item's audio streams.
    audio->Convert_AudioSync->setCurrentIndex(3);
    EXPECT_EQ(item->EncodeAudioSyncType, 3);
    audio->Convert_AudioNormalisation->click();
    EXPECT_TRUE(item->EncodeAudioNormalisation);
    audio->Convert_AudioNormalisationTreshold->setCurrentIndex(5);
    EXPECT_EQ(item->EncodeAudioNormalisationTreshold, 5);
    audio->Convert_AudioSplitChannels->click();
    EXPECT_TRUE(item->EncodeAudioSplitChannels);
    // The second source stream: its channel rows, the default row chosen.
    audio->Convert_AudioStream->setCurrentIndex(1);
    EXPECT_EQ(a->streamID, 1);
    EXPECT_EQ(a->ChannelMapping, 0);
    // Seven rows: the default row and one for each of the six channels of 5.1.
    EXPECT_EQ(audio->Convert_AudioMapChannelMapping->count(), 7);
    EXPECT_EQ(item->AudioChannels, "5.1(side)");
    // The mapping is chosen after the stream, because changing the stream sets it back to 0.
    audio->Convert_AudioMapChannelMapping->setCurrentIndex(2);
    EXPECT_EQ(a->ChannelMapping, 2);
}

TEST_F(StreamSettingsWindows, LoadingShowsTheRecordAndWritesNothing)
{
    v->codec = "MPEG4";
    v->resolution = "Custom";
    v->resolutionX = "640";
    v->resolutionY = "360";
    v->fps = "15";
    v->aspectratio = 10;
    v->arinvert = true;
    v->PixelFormat = "YUV420p";
    // Mode 0 belongs to none of the three buttons; the window shows mode 2 for it, and the record
    // must still hold 0 afterwards.
    v->videomode = 0;
    // Beyond the slider's range: it is shown as 64 while the record keeps 70. Writing the shown
    // value back would change the user's data merely by opening the window.
    v->CRF = 70;
    v->videoquality = 40;
    v->bitratePreset = 3;
    v->bitrateManual = "1234";
    v->bufsize.clear();
    v->Maxrate = "5000";
    v->VideoRotation = 2;
    v->FPSMode = 1;
    v->CBRMode = true;
    a->codec = "MP2";
    a->bitrate = "320kbit/s"; // no row: shown as an extra row
    a->channels = "Mono";
    a->sampelrate = "22050Hz";
    a->streamID = 1;
    a->ChannelMapping = 3;
    a->language = "German [deu]";
    a->MetadataName = "Dub";
    a->AudioItOffset = "120";
    item->EncodeAudioSyncType = 2;
    item->EncodeAudioNormalisationTreshold = 4;
    // Full copies taken before loading, since v and a point at the live records and would show any
    // change on both sides of the comparison.
    const VideoObject videoBefore = *v;
    const AudioObject audioBefore = *a;
    const GeneralObject generalBefore = *item->EncodeGeneralObject[0];

    LoadVideoSettingsWindow(0);
    ASSERT_TRUE(LoadAudioSettingsWindow(0, 0));
    EXPECT_FALSE(LoadingControls);

    // The shown texts are read as the table is built, so it has to stand after both loads.
    const struct {
        QString shown;
        QString expected;
    } rows[] = {
        {video->Convert_VideoCodec->currentText(), "MPEG4"},
        {video->VideoResolution->currentText(), "Custom"},
        {video->VideoResolutionX->text(), "640"},
        {video->VideoResolutionY->text(), "360"},
        {video->VideoFPS->currentText(), "15"},
        {video->Convert_ASpectratio->currentText(), "16:9"},
        {QString::number(video->Convert_ASpectratioInvert->isChecked()), "1"},
        {video->Convert_VideoPixFormat->currentText(), "YUV420p"},
        {QString::number(video->VideoMode2->isChecked()), "1"},
        {QString::number(video->VideoCRF->value()), "64"},
        {QString::number(video->VideoQuality->value()), "40"},
        {video->VideoBitRatePreset->currentText(), "Low Quality"},
        {video->VideoBitrateManual->currentText(), "1234"},
        {video->VideoBufsize->text(), "Auto"},
        {video->VideoMaxrate->text(), "5000"},
        {video->VideoRotation->currentText(), "Rotate 90°"},
        {video->VideoFPSMode->currentText(), "Variable Frame Rate"},
        {QString::number(video->Convert_VideoForceCBR->isChecked()), "1"},
        {audio->Convert_AudioCodec->currentText(), "MP2"},
        {audio->Convert_AudioBitrate->currentText(), "320kbit/s"},
        {audio->Convert_AudioChannels->currentText(), "Mono"},
        {audio->Convert_AudioSampleRate->currentText(), "22050Hz"},
        {QString::number(audio->Convert_AudioStream->currentIndex()), "1"},
        {audio->Convert_AudioMapChannelMapping->currentText(), "Front Center"},
        {audio->Convert_AudioLanguage->currentText(), "German [deu]"},
        {audio->Convert_AudioMetaDataName->text(), "Dub"},
        {audio->Convert_Audioitoffset->text(), "120"},
        {audio->Convert_AudioSync->currentText(), "Only on first timestamp"},
        {audio->Convert_AudioNormalisationTreshold->currentText(), "-4 dB"},
    };
    for (const auto &r : rows)
        EXPECT_EQ(r.shown, r.expected);
    EXPECT_EQ(DifferentFields(videoBefore, *v), QStringList());
    EXPECT_EQ(DifferentFields(audioBefore, *a), QStringList());
    EXPECT_EQ(DifferentFields(generalBefore, *item->EncodeGeneralObject[0]), QStringList());
    // Values shown differently from what is stored, such as the CRF of 70, bring up no message.
    EXPECT_EQ(dialogs->Count(), 0);
}

TEST_F(StreamSettingsWindows, StoredRowsOutsideTheListsAreResetWithANotice)
{
    // The exception to loading that writes nothing: a stream or channel row that does not exist is
    // set to 0 in the record itself, and the user is told.
    a->streamID = 5;
    LoadAudioSettingsWindow(0, 0);
    EXPECT_EQ(a->streamID, 0);
    EXPECT_EQ(audio->Convert_AudioStream->currentIndex(), 0);
    EXPECT_EQ(dialogs->Count(), 1);
    a->ChannelMapping = 9;
    LoadAudioSettingsWindow(0, 0);
    EXPECT_EQ(a->ChannelMapping, 0);
    // The count runs on from the first load. Exactly one more shows that the stream, already reset
    // to 0, is not reported again.
    EXPECT_EQ(dialogs->Count(), 2);
}

TEST_F(StreamSettingsWindows, WithoutARecordNothingIsWrittenAndEscapeHides)
{
    // No item is current now, but the item stays in BatchItems, so v and a can still be read. The
    // boxes change as usual and the edits must reach no record.
    CurrentBatchIndex = -1;
    Choose(video->Convert_VideoCodec, "H265");
    Choose(audio->Convert_AudioCodec, "MP3");
    EXPECT_EQ(v->codec, "H264");
    EXPECT_EQ(a->codec, "AAC");
    // Item 0 has no audio stream 3, and there is no item 7; both loads must report false.
    EXPECT_FALSE(LoadAudioSettingsWindow(0, 3));
    EXPECT_FALSE(LoadAudioSettingsWindow(7, 0));
    for (QWidget *w : {static_cast<QWidget *>(video), static_cast<QWidget *>(audio)}) {
        w->show();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());
        w->show();
        w->close();
        EXPECT_FALSE(w->isVisible());
    }
    // Closing only hides the window: the instance is still the same object, so pointers to it
    // remain usable.
    EXPECT_EQ(&WindowVideoSettingsInstance(), video);
    EXPECT_NE(audio->PushButton7, nullptr);
}

// The video window's 780 design pixels on a screen whose free area is
// smaller (the offscreen screen here): the window stays inside the area and
// its controls scroll, the lowest one reachable and still editing the record.
TEST_F(StreamSettingsWindows, TheVideoWindowFitsASmallScreenAndScrolls)
{
    const QRect area = video->screen()->availableGeometry();
    video->show();
    // Size and scroll range are read only after the window is really on screen, when its layout
    // has been settled.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(video));
    auto *scroll = video->findChild<QScrollArea *>(QStringLiteral("ScrollingBody"));
    ASSERT_TRUE(scroll);
    // The branch depends on the screen the test runs on. With 818 free pixels or more the window
    // has its full 780 and nothing to scroll; with 600 it may be at most 600 - 38 + 1 = 563 high
    // and must have a scroll range.
    if (area.height() >= 780 + 38) {
        EXPECT_EQ(video->height(), 780);
        EXPECT_EQ(scroll->verticalScrollBar()->maximum(), 0);
    } else {
        EXPECT_LE(video->height(), area.height() - 38 + 1);
        EXPECT_GT(scroll->verticalScrollBar()->maximum(), 0);
    }
    scroll->ensureWidgetVisible(video->Convert_VideoDoNotScale);
    // The position is taken in window coordinates after scrolling, so the two checks prove that
    // the whole height of the box lies inside the window.
    const QPoint shown = video->Convert_VideoDoNotScale->mapTo(video, QPoint(0, 0));
    EXPECT_GE(shown.y(), 0);
    EXPECT_LE(shown.y() + video->Convert_VideoDoNotScale->height(), video->height());
    const bool before = v->DoNotScaleUpResolution;
    // A real mouse click near the left edge, where a check box draws its mark. It toggles the box,
    // so the result is compared with the earlier value and not with a fixed one.
    QTest::mouseClick(video->Convert_VideoDoNotScale, Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_NE(v->DoNotScaleUpResolution, before);
    video->hide();
}

} // namespace

/*
 * Carries a choice made in a target's boxes over to the current batch item, and works out what
 * each choice implies. The Choose functions and RefreshPresetVideoBitrate look up the current item
 * and the target themselves, while the smaller functions below them decide from their arguments
 * and touch no item. Size and frame-rate choices both end in RefreshPresetVideoBitrate, which
 * gathers a BitrateInputs and lets PresetBitrateText decide. LoadingControls divides the work:
 * boxes and rows are adjusted during a load too, but the code then returns before it writes a
 * record or refreshes the bitrate.
 */
#include "options/containers/StreamChoices.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/GeneralObject.h"
#include "model/SettingsConflictRules.h"
#include "model/TextRules.h"
#include "model/VideoMath.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/ContainerFieldBindings.h"
#include "options/containers/FFmpegEncoderList.h"
#include "options/containers/FillAudioOnlyOptions.h"
#include "options/containers/FillDNxHDBitrates.h"
#include "platform/Dialogs.h"

#include <QRegularExpression>

namespace {

using C = ContainerControl;

bool IsPassThru(const QString &codec)
{
    return SameText(codec, QStringLiteral("PassThru"));
}

int RowOfText(const QStringList &rows, const QString &text)
{
    // The first match wins, so a text listed twice gives its lower row.
    for (int i = 0; i < rows.size(); ++i)
        if (SameText(rows[i], text))
            return i;
    return -1;
}

AudioObject *CurrentAudio(const batchObject &item)
{
    // CurrentAudioIndex is shared state that may not fit this item, for instance when it has no
    // audio streams. The pointer is borrowed, so the caller must keep the item alive while using
    // it.
    return CurrentAudioIndex >= 0 && CurrentAudioIndex < item.EncodeAudioStreamsObjects.size()
               ? item.EncodeAudioStreamsObjects.at(CurrentAudioIndex).get()
               : nullptr;
}

} // namespace

bool CheckPassThruConflict(const QString &kind)
{
    const auto item = CurrentBatchItem();
    if (!item)
        return false;
    const SettingsRefusal r = FindPassThruConflict(*item, kind);
    // A refusal without a message shows nothing but still counts as a refusal for the caller.
    if (r.refused && !r.message.isEmpty())
        ShowMessage(r.message, r.explanation);
    return r.refused;
}

bool RefuseVideoPassThru()
{
    // Both results are taken before they are combined; calling the checks inside the || would skip
    // the second one whenever the first refuses.
    const bool filters = CheckPassThruConflict(QStringLiteral("Video"));
    const bool subtitles = CheckPassThruConflict(QStringLiteral("HardburnSubtitles"));
    return filters || subtitles;
}

bool RefuseAudioPassThru()
{
    return CheckPassThruConflict(QStringLiteral("Audio"));
}

CodecChoice ChooseAudioCodec(ContainerOptionTarget &target)
{
    const QString codec = target.SelectedText(C::Convert_AudioCodec);
    // A user's choice of MP2 starts at its usual bitrate; a table that keeps or
    // picks MP2 keeps the bitrate its new list holds.
    if (SameText(codec, QStringLiteral("mp2")) && !target.StepRun()) {
        // Row 3 is taken when the list has no such text. A table run skips this, so the bitrate it
        // selected is not overwritten.
        const int row = RowOfText(target.Rows(C::Convert_AudioBitrate), QStringLiteral("128kbit/s"));
        target.SelectRow(C::Convert_AudioBitrate, row >= 0 ? row : 3);
    }
    if (SameText(codec, QStringLiteral("DTS"))) {
        // With nothing selected the row is below 1, so that case also ends at row 2.
        const int row = target.SelectedRow(C::Convert_AudioChannels);
        if (row > 3 || row < 1)
            target.SelectRow(C::Convert_AudioChannels, 2);
        // ffmpeg's DTS encoder takes no bitrate below 320 kbit/s: a lower
        // one (an MP2 choice's 128 left in the box) gives way to its least.
        const int bitrate = int(Val(target.SelectedText(C::Convert_AudioBitrate)));
        // 320 itself passes and a value of 0 leaves the row alone. 128 moves to the "320kbit/s"
        // row, or to row 0 if the list has none.
        if (bitrate > 0 && bitrate < 320) {
            const int least = RowOfText(target.Rows(C::Convert_AudioBitrate), QStringLiteral("320kbit/s"));
            target.SelectRow(C::Convert_AudioBitrate, least >= 0 ? least : 0);
        }
    }
    if (LoadingControls)
        return CodecChoice::Ignored;
    const auto item = CurrentBatchItem();
    AudioObject *audio = item ? CurrentAudio(*item) : nullptr;
    if (!audio)
        return CodecChoice::Ignored;
    // The refusal is tested before the record is written, so the stream keeps its former codec.
    // The selections above concern only mp2 and DTS, so a refused pass-through has not moved them.
    if (IsPassThru(codec) && RefuseAudioPassThru())
        return CodecChoice::Refused;
    audio->codec = codec;
    // This call is given only the item, so the new codec must already be in the stream record. An
    // empty result sends no notice.
    const QString moved = FitAudioFileExtension(*item);
    if (!moved.isEmpty()) {
        Notifier().NotifyStatusText(moved);
        Notifier().NotifyRecordsChanged(item.get());
    }
    if (!target.StepRun())
        Notifier().NotifySettingsChanged();
    return CodecChoice::Stored;
}

void ChooseVideoResolution(ContainerOptionTarget &target)
{
    const auto item = CurrentBatchItem();
    if (!item)
        return;
    // The codec a table fills for is the one the reactions are for.
    if (ContainsText(VideoCodecInHand(target, *item), QStringLiteral("DNxHD")))
        FillDNxHDBitrates(target);
    if (ContainsText(VideoCodecInHand(target, *item), QStringLiteral("DVVIDEO")))
        SetPALNTSCPreset(target);
    // The row's text decides both fields and whether they can be edited; both are overwritten,
    // including sizes typed before.
    const ResolutionFields fields = ResolutionRowFields(target.SelectedText(C::VideoResolution));
    target.SetEnabled(C::VideoResolutionX, fields.enabled);
    target.SetEnabled(C::VideoResolutionY, fields.enabled);
    target.SetText(C::VideoResolutionX, fields.width);
    target.SetText(C::VideoResolutionY, fields.height);
    target.SelectRow(C::Convert_ASpectratio, 1);
    // This comes last because the refresh reads the width and height boxes that were filled just
    // above.
    if (!LoadingControls)
        RefreshPresetVideoBitrate(target);
}

void ChooseVideoFrameRate(ContainerOptionTarget &target)
{
    const auto item = CurrentBatchItem();
    if (!item)
        return;
    // The rows are refilled during a load as well; only the writes to the item further down are
    // held back.
    if (ContainsText(VideoCodecInHand(target, *item), QStringLiteral("DNxHD")))
        FillDNxHDBitrates(target);
    if (LoadingControls)
        return;
    const QString fps = target.SelectedText(C::VideoFPS);
    // Only the first general record is changed. "25fps PAL" gives "PAL-DVD"; a rate that names
    // neither standard leaves the target type as it was.
    if (ContainsText(item->EncodeContainer, QStringLiteral("VOB")) && !item->EncodeGeneralObject.isEmpty()) {
        GeneralObject &general = *item->EncodeGeneralObject.first();
        if (ContainsText(fps, QStringLiteral("PAL")))
            general.EncodeOption_TargetType = QStringLiteral("PAL-DVD");
        if (ContainsText(fps, QStringLiteral("NTSC")))
            general.EncodeOption_TargetType = QStringLiteral("NTSC-DVD");
    }
    RefreshPresetVideoBitrate(target);
}

void RefreshPresetVideoBitrate(ContainerOptionTarget &target)
{
    const auto item = CurrentBatchItem();
    if (!item || item->EncodeVideoStreamsObjects.isEmpty())
        return;
    // A codec coded without a bitrate (ProRes, JPEG 2000, DV): its table left
    // the box empty and without rows, and no estimate is put back into it.
    if (target.Rows(C::VideoBitrateManual).isEmpty())
        return;
    BitrateInputs in;
    in.codecText = VideoCodecInHand(target, *item);
    in.itemCodec = in.codecText;
    in.presetRow = target.SelectedRow(C::VideoBitRatePreset);
    const QString sizeRow = target.SelectedText(C::VideoResolution);
    // With no row selected, or with "Original" or "Ignore", the estimate uses the item's own size.
    // Other rows use the two boxes rather than the row's text, so a custom size counts: 1280 and
    // 720 become "1280x720".
    in.frameSize = target.SelectedRow(C::VideoResolution) < 0 || SameText(sizeRow, QStringLiteral("Original"))
                           || SameText(sizeRow, QStringLiteral("Ignore"))
                       ? item->VideoResolution
                       : target.SelectedText(C::VideoResolutionX) + QLatin1Char('x')
                             + target.SelectedText(C::VideoResolutionY);
    // Row 0 and no selection both fall back to the item's own frame rate.
    in.frameRate = target.SelectedRow(C::VideoFPS) < 1 ? item->VideoFPS : target.SelectedText(C::VideoFPS);
    in.sourceVideoBitrate = item->VideoBitrate;
    in.sourceTotalBitrate = item->TotalBitRate;
    in.sourceAudioBitrate = item->AudioBitrate;
    // A value ends the work here, since setting the box counts as a change made in it and its
    // handler does the storing.
    if (const std::optional<QString> text = PresetBitrateText(in)) {
        target.SetText(C::VideoBitrateManual, *text);
        return;
    }
    // "Manual": the box's own text is stored again.
    const QString typed = target.SelectedText(C::VideoBitrateManual);
    // An empty result does not by itself mean "Manual": codecs with their own bitrate rows and
    // sources without a usable bitrate give one too. The row is therefore tested again before the
    // typed text is stored.
    if (in.presetRow == 0 && IsBitrateNumber(typed))
        StoreBoundField(*item, C::VideoBitrateManual, typed, 0, 0);
}

ResolutionFields ResolutionRowFields(const QString &row)
{
    if (SameText(row, QStringLiteral("Original")) || SameText(row, QStringLiteral("Ignore")))
        return {false, QString(), QString()};
    if (SameText(row, QStringLiteral("Custom")))
        return {true, QStringLiteral("100"), QStringLiteral("100")};
    // For "1280x720 (HD)" the x is at 4, so the width is "1280" and the rest "720 (HD)". The
    // bracket is at 4 there, and keeping 3 characters gives "720".
    const int x = int(row.indexOf(QLatin1Char('x'), 0, Qt::CaseInsensitive));
    // A row without an x goes whole into the width and leaves the height empty.
    if (x < 0)
        return {true, row, QString()};
    QString height = row.mid(x + 1);
    const int paren = int(height.indexOf(QLatin1Char('(')));
    // One character before the bracket is dropped with it, so the label must follow the height
    // after a single space. The lower bound of 0 matters because left() with a negative count
    // returns the whole string.
    if (paren >= 0)
        height = height.left(qMax(0, paren - 1));
    return {true, row.left(x), height};
}

std::optional<QString> PresetBitrateText(const BitrateInputs &in)
{
    // These names are compared whole and before the preset row is looked at, so no row yields a
    // bitrate for them.
    for (const char *own : {"DNxHD", "DNxHR", "DVVIDEO"})
        if (SameText(in.codecText, QLatin1String(own)))
            return std::nullopt;
    auto estimate = [&](int level) -> double {
        return EstimateVideoBitrate(in.frameSize, in.frameRate, level, in.itemCodec);
    };
    double value = 0;
    if (in.presetRow >= 2) {
        // The row number itself serves as the quality level, so the order of the preset list and
        // the levels of the estimate must stay in step.
        value = estimate(in.presetRow);
    } else if (in.presetRow == 1) {
        // With no video bitrate, a total of 5000 and audio of 192 give 4808. If the total is
        // missing too, the difference is negative and level 4 is estimated instead.
        value = Val(in.sourceVideoBitrate);
        if (value <= 0)
            value = Val(in.sourceTotalBitrate) - Val(in.sourceAudioBitrate);
        if (value <= 0)
            value = estimate(4);
    }
    // Row 0 and an unselected row arrive here with 0. Written as a negation, the test also turns
    // away a result that is not a number.
    if (!(value > 0))
        return std::nullopt;
    return FormatReal(value);
}

bool IsBitrateNumber(const QString &text)
{
    // "2500", "2500." and "2500.5" match; an empty text, ".5", "-5" and "2500k" do not.
    static const QRegularExpression number(QStringLiteral("^\\d+(\\.\\d*)?$"));
    return number.match(text).hasMatch();
}

VideoCodecState VideoCodecControls(const QString &codecText)
{
    VideoCodecState s;
    // Codecs that match no branch below keep the default Withdraw.
    s.encoding = !IsPassThru(codecText);
    if (!s.encoding)
        s.hardware = HardwareState::Keep;
    else if (SameText(codecText, QStringLiteral("H264")) || SameText(codecText, QStringLiteral("H265"))
             || SameText(codecText, QStringLiteral("AV1")))
        s.hardware = HardwareState::Offer;
    return s;
}

QList<HardwareEncoder> HardwareEncodersFor(const QString &codec, const std::optional<QSet<QString>> &encoders)
{
    QList<HardwareEncoder> found;
    // An encoder list that is not known is treated like one without hardware encoders.
    if (!encoders)
        return found;
    // The prefix is ffmpeg's own name for the format, which for H265 is "hevc", so NVENC is looked
    // up as "hevc_nvenc". The set lookup is case-sensitive and needs lower-case names.
    QString prefix;
    if (SameText(codec, QStringLiteral("H264")))
        prefix = QStringLiteral("h264");
    else if (SameText(codec, QStringLiteral("H265")))
        prefix = QStringLiteral("hevc");
    else if (SameText(codec, QStringLiteral("AV1")))
        prefix = QStringLiteral("av1");
    else
        return found;
    const struct {
        HardwareEncoder family;
        const char *suffix;
    } families[] = {{HardwareEncoder::QuickIntel, "_qsv"},
                    {HardwareEncoder::NVEnc, "_nvenc"},
                    {HardwareEncoder::AMF, "_amf"},
                    {HardwareEncoder::Vulkan, "_vulkan"}};
    // The result follows the order of the table above, and PreferredHardwareEncoder treats that
    // order as the preference.
    for (const auto &f : families)
        if (encoders->contains(prefix + QLatin1String(f.suffix)))
            found.append(f.family);
    return found;
}

bool CodecKeepsHardware(const QString &codecText)
{
    // Offer depends on the codec name alone, so the encoders must still be checked; Keep needs no
    // such check.
    const HardwareState state = VideoCodecControls(codecText).hardware;
    return state == HardwareState::Keep
           || (state == HardwareState::Offer && !HardwareEncodersFor(codecText, FFmpegEncoderNames()).isEmpty());
}

std::optional<HardwareEncoder> PreferredHardwareEncoder(const QList<HardwareEncoder> &offered,
                                                        const QList<HardwareEncoder> &present)
{
    // The order of the offered list decides, not that of the present one: with QuickIntel and
    // NVEnc offered and AMF and NVEnc present, NVEnc is taken.
    for (const HardwareEncoder family : offered)
        if (present.contains(family))
            return family;
    if (offered.isEmpty())
        return std::nullopt;
    return offered.first();
}

void SetHardwareChoice(AdvancedObject &advanced, std::optional<HardwareEncoder> choice)
{
    // An empty choice compares unequal to each family, so the four flags clear and only the last
    // is set. All five are written every time, which leaves exactly one true and no trace of an
    // earlier choice.
    advanced.EncodeOption_HWEncodingQuickIntel = choice == HardwareEncoder::QuickIntel;
    advanced.EncodeOption_HWEncodingNVEnc = choice == HardwareEncoder::NVEnc;
    advanced.EncodeOption_HWEncodingAMF = choice == HardwareEncoder::AMF;
    advanced.EncodeOption_HWEncodingVulcan = choice == HardwareEncoder::Vulkan;
    advanced.EncodeOption_HWEncodingNo = !choice.has_value();
}

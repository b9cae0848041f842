#include "import/AddFilterAction.h"

#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "probe/FFmpegCapabilities.h"
#include "settings_files/Preferences.h"

#include <algorithm>

namespace {

// What an entry does beyond its checks and its catalogue values.
enum class Step {
    None,
    DrawTextTest,      // refused first when the build has no drawtext (the list is rebuilt all the same)
    VidStabTest,       // refused after the video guard when the build has no libvidstab; once added,
                       // the stabilisation filter offers a sharpening filter beside it
    PlainPixelFormat,  // a first video stream without a pixel format gets "YUV420P", told
    TrimmedCopyTimes,  // a trimmed item's copy-timestamps option goes off, told
    FrameRate,         // the field names the rate taken from the item
    FileToChoose,      // the filter does nothing until a file is chosen in its window: told
};

// One entry of the add-filter menu. guard: the video guard runs; duplicate:
// a filter of the type already there refuses the entry; ffmpegFilter: the
// filter of the build that the entry cannot do without.
struct EntryRule {
    FilterType type;
    bool guard;
    bool duplicate;
    const char *ffmpegFilter;
    Step step = Step::None;
    const char *field = nullptr; // the frame-rate field
};

using T = FilterType;

// Every entry of the menu. Every video filter's entry runs the video guard,
// since a filter on copied or missing video fails at the job's start; the
// time cutter alone cuts by input and output times and so serves audio-only
// items too.
constexpr EntryRule kRules[] = {
    {T::BackgroundBlur, true, true, "boxblur"},
    {T::Boxblur, true, true, "boxblur"},
    {T::SmartBlur, true, true, "smartblur"},
    {T::Unsharpen, true, true, "unsharp"},
    {T::ColorBalance, true, true, "colorbalance", Step::PlainPixelFormat},
    {T::ColorCurves, true, true, "curves", Step::PlainPixelFormat},
    {T::ColorEQAdjustment, true, true, "eq"},
    {T::ColorHistogramEQ, true, true, "histeq", Step::PlainPixelFormat},
    {T::ColorSpace, true, true, "colorspace"},
    {T::ConvertColorMatrix, true, true, "colormatrix"},
    {T::LUT3D, true, true, "lut3d"},
    {T::Normalize, true, true, "normalize"},
    {T::Tonemap, true, true, "tonemap"},
    {T::Vibrance, true, true, "vibrance"},
    {T::PixelFormat, true, true, "format"},
    {T::BobWeaverDeinterlacing, true, true, "bwdif"},
    {T::DeinterlaceNeuralNetwork, true, true, "nnedi", Step::FileToChoose},
    {T::Dejudder, true, true, "dejudder"},
    {T::Detelecine, true, true, "detelecine"},
    {T::DeinterleaveFields, true, true, "il"},
    {T::ExtractField, true, true, "field"},
    {T::Fieldorder, true, true, "fieldorder"},
    {T::KernelDeinterlacing, true, true, "kerndeint"},
    {T::MotionCompensationDeinterlacing, true, true, "mcdeint"},
    {T::TemporalFieldInterlacing, true, true, "tinterlace"},
    {T::Telecine, true, true, "fieldmatch"},
    {T::W3FDeinterlacing, true, true, "w3fdif"},
    {T::Yadif, true, true, "yadif"},
    {T::Denoise3D, true, true, "hqdn3d"},
    {T::AdaptiveTemporalAveragingDenoiser, true, true, "atadenoise"},
    {T::BlockMatchingDenoiser, true, true, "bm3d"},
    {T::DenoiseFrames2DDCT, true, true, "dctdnoiz"},
    {T::DenoiseNLMeans, true, true, "nlmeans"},
    {T::RemoveGrain, true, true, "removegrain"},
    {T::OvercompleteWaveletDenoiser, true, true, "owdenoise"},
    {T::Vaguedenoiser, true, true, "vaguedenoiser"},
    {T::DrawText, true, true, "drawtext", Step::DrawTextTest},
    {T::RenderTimecode, true, true, "drawtext", Step::DrawTextTest},
    {T::Cropping, true, true, "crop", Step::TrimmedCopyTimes},
    {T::Deshake, true, true, "deshake"},
    {T::Padding, true, true, "pad"},
    {T::PadFrames, true, true, "tpad"},
    {T::Rotate, true, true, "rotate"},
    {T::SetDAR, true, true, "setdar"},
    {T::SetSAR, true, true, "setsar"},
    {T::SetPTS, true, true, "setpts"},
    {T::TimeCutter, false, true, ""},
    {T::VideoStabilization, true, true, "vidstabdetect", Step::VidStabTest},
    {T::EdgeDetect, true, true, "edgedetect", Step::PlainPixelFormat},
    {T::Gradfun, true, true, "gradfun"},
    {T::VideoFade, true, true, "fade"},
    {T::VideoReverse, true, true, "reverse"},
    {T::Vignette, true, true, "vignette"},
    {T::BlackframeDetection, true, true, "blackdetect"},
    {T::Decimate, true, true, "decimate"},
    {T::Framestep, true, true, "framestep"},
    {T::FrameRateInterpolating, true, true, "framerate", Step::FrameRate, "FramerateFPS"},
    {T::FrameRateMotionInterpolation, true, true, "minterpolate", Step::FrameRate, "minterpolateFPS"},
    {T::MPDecimate, true, true, "mpdecimate"},
    {T::HQMagnification, true, true, "hqx"},
    {T::Scale, true, true, "scale"},
    {T::Zscale, true, true, "zscale"},
    {T::ConvertStereo3D, true, true, "stereo3d"},
    {T::Convert360Video, true, true, "v360"},
    {T::FramePack3D, true, true, "framepack", Step::FileToChoose},
    {T::Deblock, true, true, "deblock"},
    {T::Deflicker, true, true, "deflicker"},
    {T::Delogo, true, true, "delogo"},
    {T::EnhancedLBG, true, true, "elbg"},
    {T::Overlay, true, false, "overlay"},
    {T::AdjustVolume, false, true, "volume"},
    {T::AudioFade, false, true, "afade"},
    {T::AudioDelay, false, true, "adelay"},
    {T::Declick, false, true, "adeclick"},
    {T::Exciter, false, true, "aexciter"},
    {T::AudioMerge, false, true, "amerge"},
    {T::AudioTempo, false, true, "atempo"},
    {T::AudioReverse, false, true, "areverse"},
    {T::BauerStereoToBinaural, false, true, "bs2b"},
    {T::ChannelMapping, false, true, ""},
    {T::DynamicNormalizer, false, true, "dynaudnorm"},
    {T::Earwax, false, true, "earwax"},
    {T::EBUR128, false, true, ""},
    {T::LoudnessNormalization, false, true, "loudnorm"},
    {T::Resample, false, true, "aresample"},
    {T::SetAudioPTS, false, true, "asetpts"},
};

// The sharpening filter that the stabilisation filter's offer adds: softer
// on the colours than a new "(Un)Sharpen" filter of the menu.
constexpr FilterFieldValue kSharpenCompanion[] = {
    {"Unsharpenlumamsizex", "5"},   {"Unsharpenlumamsizey", "5"},   {"UnsharpenLumaAmount", "80"},
    {"UnsharpenChromamsizex", "3"}, {"UnsharpenChromamsizey", "3"}, {"UnsharpenChromaAmount", "40"},
};

const EntryRule *RuleOf(FilterType type)
{
    for (const EntryRule &rule : kRules)
        if (rule.type == type)
            return &rule;
    return nullptr;
}

QString Name(FilterType type)
{
    return QLatin1String(FilterTypeEntry(type).filterType);
}

bool HasFilterOfType(const batchObject &item, const QString &type)
{
    return std::any_of(item.EncodeFilterObjects.cbegin(), item.EncodeFilterObjects.cend(),
                       [&type](const auto &filter) { return filter && SameText(filter->filterType, type); });
}

AddFilterOutcome Refused(const QString &message, const QString &explanation = QString())
{
    AddFilterOutcome outcome;
    outcome.status = AddFilterStatus::Refused;
    outcome.told.append({true, message, explanation});
    return outcome;
}

AddFilterOutcome DrawTextRefusal(FilterType type)
{
    const QString what = type == T::RenderTimecode ? QStringLiteral("Render Timecode") : QStringLiteral("draw text");
    AddFilterOutcome outcome =
        Refused(QStringLiteral("The selected FFmpeg version does not support the DrawText video filter."),
                QStringLiteral("If you want to %1, you need to install a FFmpeg version that supports the "
                               "DrawText video filter.")
                    .arg(what));
    outcome.rebuildList = true;
    return outcome;
}

bool PixelFormatIsFree(const QString &format)
{
    return format.isEmpty() || SameText(format, QStringLiteral("Default"));
}

std::shared_ptr<FilterObject> NewRecord(FilterType type)
{
    return CreateFilter(Name(type));
}

} // namespace

AddFilterBuild AddFilterBuildInUse()
{
    AddFilterBuild build;
    // The listing comes from the check that also sets the two flags.
    build.filters = FFmpegFilterNames();
    build.vidStab = FFmpegHasVidStab.load();
    build.drawText = FFmpegHasDrawText.load();
    return build;
}

QString SharpenOfferText()
{
    return QStringLiteral("The use of the (un)sharp filter is recommended.");
}

QString SharpenOfferExplanation()
{
    return QStringLiteral("The video stabilization filter can introduce soft blurness.\n"
                          "The use of the (un)sharp filter can help reducing this.");
}

QString SharpenOfferAccept()
{
    return QStringLiteral("Add (Un)sharp filter");
}

QString SharpenOfferDecline()
{
    return QStringLiteral("Do not add");
}

QString AddFilterNeedsFFmpegFilter(FilterType type)
{
    const EntryRule *rule = RuleOf(type);
    return rule ? QLatin1String(rule->ffmpegFilter) : QString();
}

QString FrameRateOfItem(const batchObject &item)
{
    // The number as plain text: 25 stays "25", 29.97 "29.97".
    const auto plain = [](double rate) { return QString::number(rate, 'g', 15); };
    if (!item.EncodeVideoStreamsObjects.isEmpty() && item.EncodeVideoStreamsObjects.first()) {
        const double chosen = Val(item.EncodeVideoStreamsObjects.first()->fps);
        if (chosen > 0)
            return plain(chosen);
    }
    const double source = Val(item.VideoFPS);
    return source > 0 ? plain(source) : QString();
}

AddFilterOutcome AddFilterToItem(batchObject &item, FilterType type, const AddFilterBuild &build)
{
    const EntryRule *rule = RuleOf(type);
    if (!rule)
        return {};
    const QString name = Name(type);

    // The checks, in the entry's order.
    if (rule->step == Step::DrawTextTest && !build.drawText)
        return DrawTextRefusal(type);
    if (rule->guard) {
        const SettingsRefusal block = FindVideoFilterBlock(item);
        if (block.refused)
            return Refused(block.message, block.explanation);
    }
    if (rule->step == Step::VidStabTest && !build.vidStab)
        return Refused(QStringLiteral("The installed FFmpeg build is not compiled with libvidstab"),
                       QStringLiteral("libvidstab is needed for the Video Stabilization video filter.\n"
                                      "Please install a FFmpeg build with libvidstab enabled."));
    if (rule->duplicate && HasFilterOfType(item, name))
        return Refused(name + QStringLiteral(" is already added."));
    const QString needed = QLatin1String(rule->ffmpegFilter);
    if (!needed.isEmpty() && !build.filters.isEmpty() && !build.filters.contains(needed))
        return Refused(QStringLiteral("The selected FFmpeg version does not offer the %1 filter.").arg(needed),
                       QStringLiteral("%1 needs it. Install a FFmpeg version that has it to use this filter.")
                           .arg(name));

    // The records, whole before either is appended.
    QList<std::shared_ptr<FilterObject>> added{NewRecord(type)};
    if (!added.first())
        return {};
    if (rule->step == Step::FrameRate)
        SetFilterField(*added.first(), QLatin1String(rule->field), FrameRateOfItem(item));
    // A second sharpening filter would sharpen twice: the offer is made
    // only while the item has none.
    if (rule->step == Step::VidStabTest) {
        if (!HasFilterOfType(item, Name(T::Unsharpen))
            && AskConfirmWithCaptions(SharpenOfferText(), SharpenOfferExplanation(), SharpenOfferAccept(),
                                      SharpenOfferDecline())
                   == DialogAnswer::Yes) {
            auto sharpen = NewRecord(T::Unsharpen);
            for (const FilterFieldValue &value : kSharpenCompanion)
                SetFilterField(*sharpen, QLatin1String(value.field), QLatin1String(value.value));
            added.append(sharpen);
        }
    }

    AddFilterOutcome outcome;
    // What the entry changes beside its record, each change told.
    bool otherRecordsChanged = false;
    if (rule->step == Step::PlainPixelFormat && !item.EncodeVideoStreamsObjects.isEmpty()
        && item.EncodeVideoStreamsObjects.first()) {
        VideoObject &first = *item.EncodeVideoStreamsObjects.first();
        // A pixel format the user chose is kept; only a stream without one
        // gets the plain format that players take.
        if (PixelFormatIsFree(first.PixelFormat)) {
            first.PixelFormat = QStringLiteral("YUV420P");
            otherRecordsChanged = true;
            outcome.told.append({false, QStringLiteral("The video stream's pixel format is set to YUV420P."),
                                 QStringLiteral("%1 can give pictures that a player cannot show in the encoder's "
                                                "own format. Choose another pixel format in the video settings "
                                                "if you need one.")
                                     .arg(name)});
        }
    }
    if (rule->step == Step::TrimmedCopyTimes && item.EncodeTrimming && !item.EncodeAdvancedObject.isEmpty()
        && item.EncodeAdvancedObject.first() && item.EncodeAdvancedObject.first()->EncodeOption_CopyTimestamp) {
        item.EncodeAdvancedObject.first()->EncodeOption_CopyTimestamp = false;
        otherRecordsChanged = true;
        outcome.told.append({false, QStringLiteral("Copy timestamps is switched off for this item."),
                             QStringLiteral("A trimmed item is cropped on timestamps that start at the trim. "
                                            "Switch it on again in the advanced settings if you need it.")});
    }
    if (rule->step == Step::FileToChoose) {
        const bool weights = type == T::DeinterlaceNeuralNetwork;
        outcome.told.append(
            {false,
             weights ? QStringLiteral("Choose the weights file of the %1 filter in its window.").arg(name)
                     : QStringLiteral("Choose the second view of the %1 filter in its window.").arg(name),
             weights ? QStringLiteral("The filter cannot work without its weights file (nnedi3_weights.bin); until "
                                      "one is chosen it is left out of the conversion.")
                     : QStringLiteral("The filter packs two views into one frame; until the second view is chosen "
                                      "it is left out of the conversion.")});
    }
    item.EncodeFilterObjects.append(added);
    // The windows that show the stream or the advanced record show it again.
    if (otherRecordsChanged)
        Notifier().NotifyRecordsChanged(&item);
    outcome.status = AddFilterStatus::Added;
    outcome.rebuildList = true;
    outcome.index = int(item.EncodeFilterObjects.size()) - 1;
    outcome.openEditor = Prefs().PrefOpenOptionWindow;
    return outcome;
}

AddFilterOutcome AddFilterToCurrentItem(FilterType type, const AddFilterBuild &build)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item || item->IsConverting.load())
        return {};
    return AddFilterToItem(*item, type, build);
}

#include "settings_files/PresetFilterKeys.h"

#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "settings_files/KeyedRecord.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace {

using F = FilterObject;
using Member = FieldInfo<F>::Member;

const QString kCountKey = QStringLiteral("FilterStreamsCount");

// The fields older presets keep, in the order of their lines; their keys are
// the field table's.
// clang-format off
const Member kKeptByOlderPresets[] = {
    // Identity, cropping and padding
    &F::filterKind, &F::filterType, &F::CropMode, &F::CropSquareType, &F::CropModulus, &F::CropRescaleResolution,
    &F::CropModeThreshold, &F::CropModeReset, &F::CropCustom, &F::CropTop, &F::CropBottom, &F::CropLeft,
    &F::CropRight, &F::PadAutoto196, &F::PadAutoto43, &F::PadKeepAspectRatio, &F::PadRescaleResolution,
    &F::PadCustom, &F::PadTop, &F::PadBottom, &F::PadLeft, &F::PadRight,
    // Telecine, deinterlacing, 2D DCT denoising and scale
    &F::TelecineOrder, &F::TelecineMode, &F::TelecineField, &F::TelecineCombMatch, &F::TelecineCombdbg,
    &F::TelecineDecimate, &F::YadifMode, &F::Yadifparity, &F::YadifAuto, &F::Kerndeintthres, &F::Kerndeintmap,
    &F::Kerndeintorder, &F::Kerndeintsharp, &F::Kerndeinttwosharp, &F::TInterlacedMode, &F::TInterlacedLowPass,
    &F::ILluma_mode, &F::ILChroma_mode, &F::ILAlpha_mode, &F::ILluma_swap, &F::ILChroma_swap, &F::ILAlpha_swap,
    &F::dctdnoizSigma, &F::dctdnoizOverlap, &F::ScaleWidth, &F::ScaleHeight, &F::ScaleKeepAspectRatio,
    &F::ScaleInterlacingMode, &F::ScaleInColorMatrix, &F::ScaleOutColorMatrix, &F::ScaleInRange,
    &F::ScaleOutRange, &F::ScaleforceOriginalAspectRatio,
    // Timecode, colour balance and matrix, dejudder, tempo, earwax and overlay
    &F::RenderTimecodeType, &F::RenderTimeCodeStart, &F::RenderTimecodePos, &F::RenderTimecodeFontSize,
    &F::RenderTimecodeCustom, &F::RenderTimecodeReal, &F::RenderTimecodeFrameNumber, &F::RenderTimecodeFrameType,
    &F::RenderTimecodeOpacity, &F::ColorBalanceRS, &F::ColorBalanceGS, &F::ColorBalanceBS, &F::ColorBalanceRM,
    &F::ColorBalanceGM, &F::ColorBalanceBM, &F::ColorBalanceRH, &F::ColorBalanceGH, &F::ColorBalanceBH,
    &F::ColorMatrixSource, &F::ColorMatrixDestination, &F::Dejudder, &F::Atempo, &F::Earwax,
    &F::WatermarkFileDisplay, &F::WatermarkPosition, &F::WatermarkFile, &F::watermarkXOffset,
    &F::watermarkYOffset, &F::WatermarkRescale, &F::WatermarkKeepAspectRatio, &F::WatermarkScaleX,
    &F::WatermarkScaleY, &F::watermarkTransparency,
    // Fades, box blur, rotation, volume, motion-compensation deinterlacing, stereo to binaural, LBG, edges
    &F::FadeIn, &F::FadeOut, &F::FadeAlpha, &F::AudioFadeIn, &F::AudioFadeOut, &F::BoxBlurLumaRadius,
    &F::BoxBlurLumaPower, &F::BoxBlurChromaRadius, &F::BoxBlurChromaPower, &F::BoxBlurAlphaRadius,
    &F::BoxBlurAlphaPower, &F::RotateAngle, &F::RotateFlipHorizontal, &F::RotateFlipVertical,
    &F::RotateBilinearInterpolation, &F::RotateTurn, &F::Volume, &F::VolumeClipping, &F::MCDeintMode,
    &F::MCDeintParity, &F::MCDeintQP, &F::bs2bProfile, &F::bs2bFcut, &F::bs2bFeed, &F::elbgLength, &F::elbgSteps,
    &F::elbgSeed, &F::EdgeDetectLow, &F::EdgeDetectHigh, &F::EdgeDetectMode,
    // Drawn text (a colour is its three part lines)
    &F::DrawTextText, &F::DrawTextFont, &F::DrawTextSize, &F::DrawTextColor, &F::DrawTextPosX, &F::DrawTextPosY,
    &F::DrawTextAlpha, &F::DrawTextShadowX, &F::DrawTextShadowY, &F::DrawTextShadowColor, &F::DrawTextBox,
    &F::DrawTextBoxColor, &F::DrawTextBoxBorderW, &F::DrawTextsetText, &F::DrawTextPosXSet, &F::DrawTextPosYSet,
    // Curves, histogram, w3fdif, vignette, unsharp, denoisers, timestamps, field order, stereo, delogo, eq, blur
    &F::CurvesPreset, &F::CurvesASVFile, &F::HisteqStrength, &F::HisteqIntensity, &F::HisteqAntibanding,
    &F::w3fdifFilter, &F::w3fdifDeint, &F::VignetteAngle, &F::VignetteMode, &F::VignetteEval, &F::VignetteAspect,
    &F::VignetteDither, &F::Unsharpenlumamsizex, &F::Unsharpenlumamsizey, &F::UnsharpenLumaAmount,
    &F::UnsharpenChromamsizex, &F::UnsharpenChromamsizey, &F::UnsharpenChromaAmount, &F::hqdn3dLumaSpatial,
    &F::hqdn3dChromaSpatial, &F::hqdn3dLumatmp, &F::hqdn3dchromatmp, &F::OwDenoiseDepth, &F::OwDenoiseLumaStrength,
    &F::OwDenoiseChromaStrength, &F::SetPTSValue, &F::aSetPTSValue, &F::FieldOrder, &F::Stereo3dInputFormat,
    &F::Stereo3dOutputFormat, &F::DelogoTop, &F::DelogoLeft, &F::DelogoWidth, &F::DelogoHeight, &F::DelogoShow,
    &F::EQContrast, &F::EQBrightness, &F::EQSaturation, &F::EQGamma, &F::SmartblurLumaRadius,
    &F::SmartblurLumaStrength, &F::SmartblurLumaThreshold, &F::SmartblurChromaRadius, &F::SmartblurChromaStrength,
    &F::SmartblurChromaThreshold,
    // Resample, stabilisation, hqx, cutting, frame rate and step, dynamic normaliser, reverse
    &F::AResampleDitherMethod, &F::AResampleAsync, &F::AResampleCutoff, &F::AResampleDitherSamples,
    &F::AResampleDitherScale, &F::AResampleFilterScale, &F::AResampleFilterType, &F::AResamplePhaseShift,
    &F::AResampleLinInterpolation, &F::AResamplerRematrixMaxval, &F::VidStabAccuracy, &F::VidStabMincontrast,
    &F::VidStabShakiness, &F::VidStabStepsize, &F::VidStabTripod, &F::VidStabSmoothing, &F::VidStabMaxshift,
    &F::VidStabMaxangle, &F::VidStabOptalgo, &F::VidStabCrop, &F::VidStabZoom, &F::VidStabZoomspeed,
    &F::VidStabOptZoom, &F::VidStabInterpol, &F::VidStabInvert, &F::VidStabRelative, &F::VidStabVirtualTripod,
    &F::hqxScale, &F::CutTimerStart, &F::CutTimerEnd, &F::FramerateFPS, &F::FramerateInterpStart,
    &F::FramerateInterpEnd, &F::FramerateScene, &F::FramerateSceneChange, &F::FramestepStep, &F::DynaudnormF,
    &F::DynaudnormG, &F::DynaudnormP, &F::DynaudnormM, &F::DynaudnormR, &F::DynaudnormS, &F::DynaudnormN,
    &F::DynaudnormB, &F::VideoReverse, &F::AudioReverse,
    // Pixel format, gradfun, atadenoise, aspect ratios, tone map, decimate, delay, vaguedenoiser, zscale
    &F::FormatPixelFormat, &F::GradfunStrength, &F::GradfunRadius, &F::atadenoiseA1, &F::atadenoiseA2,
    &F::atadenoiseB1, &F::atadenoiseB2, &F::atadenoiseA3, &F::atadenoiseB3, &F::atadenoiseS, &F::SetDAR,
    &F::SetSAR, &F::TonemapType, &F::TonemapTune, &F::TonemapDesaturation, &F::TonemapPeak, &F::decimatecycle,
    &F::decimatedupthresh, &F::decimatescthresh, &F::decimatechroma, &F::ADelayCh1, &F::ADelayCh2, &F::ADelayCh3,
    &F::ADelayCh4, &F::ADelayCh5, &F::ADelayCh6, &F::ADelayCh7, &F::ADelayAll, &F::VaguedenoiserThreshold,
    &F::VaguedenoiserMethode, &F::VaguedenoiserNsteps, &F::VaguedenoiserPercent, &F::VaguedenoiserPlanes,
    &F::ZscaleWidth, &F::ZscaleHeight, &F::ZscaleDither, &F::ZscaleFilter, &F::ZscaleRange, &F::ZscalePrimaries,
    &F::ZscaleTransfer, &F::ZscaleMatrix, &F::ZscaleRangeIn, &F::ZscalePrimariesIn, &F::ZscaleTransferIn,
    &F::ZscaleMatrixIn, &F::ZscaleChromal, &F::ZscaleChromalin,
    // LUT, nnedi, frame padding and the colour adjustments
    &F::LUT3DFile, &F::LUT3DMode, &F::NnediWeightsFile, &F::NnediDeint, &F::NnediEtype, &F::NnediField,
    &F::NnediNsize, &F::NnediNNS, &F::NnediPscrn, &F::NnediQual, &F::tPadStartFrames, &F::tPadKindFramesStart,
    &F::tPadEndFrames, &F::tPadKindFramesEnd, &F::ImageFXBrightness, &F::ImageFXContrast, &F::ImageFXSaturation,
    &F::ImageFXGamma, &F::ImageFXVibrance, &F::ImageFXVignette, &F::ImageFXVignetteFlicker, &F::ImageFXUnsharp,
    &F::ImageFXNoise, &F::ImageFXTemperatur, &F::ImageFXColorLevelR, &F::ImageFXColorLevelG,
    &F::ImageFXColorLevelB, &F::ImageFXBlack, &F::ImageFXWhite, &F::ImageFXShadows, &F::ImageFXRotate,
    &F::ImageFXColorSpaceIn, &F::ImageFXColorSpaceOut, &F::ImageFXColorLUT,
};
// clang-format on

// Fields no preset keeps: reserved ones that nothing sets or reads, and the
// crop switches of older presets, which the reader turns into the crop mode
// they stand for.
const Member kNeverStored[] = {
    &F::CropAutoDetect, &F::CropAutoDetectType, &F::CropKeepAspectRatio,
    &F::CropAutoto196,  &F::CropAutoto43,       &F::ImageFXBrightness1,
};

// One line of a record: a whole field, or one part of a colour.
enum class Part { Whole, Red, Green, Blue, Alpha };

struct Row {
    const FieldInfo<F> *field;
    Part part;
    QString stem; // the key without the record index
    bool added;   // a line older presets do not hold
};

QString PartName(Part part)
{
    switch (part) {
    case Part::Red: return QStringLiteral("Red");
    case Part::Green: return QStringLiteral("Green");
    case Part::Blue: return QStringLiteral("Blue");
    case Part::Alpha: return QStringLiteral("Alpha");
    case Part::Whole: break;
    }
    return {};
}

bool IsColour(const FieldInfo<F> &field)
{
    return std::holds_alternative<QColor F::*>(field.member);
}

QString AddedStem(const FieldInfo<F> &field, Part part = Part::Whole)
{
    return AddedFieldKey(field.name, PartName(part));
}

const std::vector<Row> &Rows()
{
    static const std::vector<Row> rows = [] {
        std::vector<Row> result;
        QSet<const FieldInfo<F> *> older;
        for (const Member &member : kKeptByOlderPresets) {
            const FieldInfo<F> &field = FieldOf<F>(member);
            older.insert(&field);
            if (!IsColour(field)) {
                result.push_back({&field, Part::Whole, field.presetKey(), false});
                continue;
            }
            for (const Part part : {Part::Red, Part::Green, Part::Blue})
                result.push_back({&field, part, field.presetKey() + PartName(part), false});
        }
        QSet<const FieldInfo<F> *> never;
        for (const Member &member : kNeverStored)
            never.insert(&FieldOf<F>(member));
        // Then, in the table's order, what older presets leave out.
        for (const FieldInfo<F> &field : F::Fields()) {
            if (never.contains(&field))
                continue;
            if (older.contains(&field)) {
                if (IsColour(field))
                    result.push_back({&field, Part::Alpha, AddedStem(field, Part::Alpha), true});
            } else if (IsColour(field)) {
                for (const Part part : {Part::Red, Part::Green, Part::Blue, Part::Alpha})
                    result.push_back({&field, part, AddedStem(field, part), true});
            } else {
                result.push_back({&field, Part::Whole, AddedStem(field), true});
            }
        }
        return result;
    }();
    return rows;
}

// The crop switches of older presets: each one present with "1" sets the
// crop fields it stands for. CropCustom is written from its field (always
// off for a record made here) and read only this way.
struct CropSwitch {
    const char *key;
    int mode;
    int squareType; // -1: unchanged
    int modulus;    // -1: unchanged
};
const CropSwitch kCropSwitches[] = {
    {"Filter_CropAutoto196", 3, 1, -1},
    {"Filter_CropAutoto43", 2, 1, -1},
    {"Filter_CropCustom", 4, -1, 1},
};

QColor &ColourOf(F &record, const Row &row)
{
    return record.*std::get<QColor F::*>(row.field->member);
}

int ColourPart(const QColor &colour, Part part)
{
    switch (part) {
    case Part::Red: return colour.red();
    case Part::Green: return colour.green();
    case Part::Blue: return colour.blue();
    case Part::Alpha: return colour.alpha();
    case Part::Whole: break;
    }
    return 0;
}

void SetColourPart(QColor &colour, Part part, int value)
{
    switch (part) {
    case Part::Red: colour.setRed(value); break;
    case Part::Green: colour.setGreen(value); break;
    case Part::Blue: colour.setBlue(value); break;
    case Part::Alpha: colour.setAlpha(value); break;
    case Part::Whole: break;
    }
}

// Fields the loop over the rows leaves alone: the identity, which the record
// was made from, and the crop switch, read as the crop mode it stands for.
bool ReadOnItsOwn(const FieldInfo<F> &field)
{
    static const FieldInfo<F> *const kind = &FieldOf(&F::filterKind);
    static const FieldInfo<F> *const type = &FieldOf(&F::filterType);
    static const FieldInfo<F> *const cropSwitch = &FieldOf(&F::CropCustom);
    return &field == kind || &field == type || &field == cropSwitch;
}

QString WriteRecord(const F &record, const QString &index)
{
    QString text;
    for (const Row &row : Rows()) {
        if (row.part == Part::Whole) {
            text += WriteKeyedFieldAs(record, *row.field, row.stem + index);
        } else {
            const QColor &colour = record.*std::get<QColor F::*>(row.field->member);
            text += ValueKeyLine(row.stem + index, qint64(ColourPart(colour, row.part)));
        }
    }
    return text;
}

// Fills a record made for its type from the keys of its index; a key the
// text lacks keeps the record's value. The identity was read already (the
// kind follows the type), and CropCustom only acts as its crop switch.
void ReadRecord(const SettingsElements &elements, F &record, const QString &index)
{
    ElementKeySource source(elements);
    for (const Row &row : Rows()) {
        const FieldInfo<F> &field = *row.field;
        if (ReadOnItsOwn(field))
            continue;
        const QString key = row.stem + index;
        if (row.part != Part::Whole) {
            if (const SettingsElements::Element *element = FindSettingsElement(elements, key))
                SetColourPart(ColourOf(record, row), row.part, std::clamp(SettingsInt(element->value), 0, 255));
            continue;
        }
        if (FormOf(field) == FieldForm::Flag && !FindSettingsElement(elements, key))
            continue;
        ReadKeyedFieldAs(source, record, field, key, KeyRead::Cursor);
    }
    for (const CropSwitch &crop : kCropSwitches) {
        if (!SettingsFlagIs(elements, QLatin1String(crop.key) + index, QStringLiteral("1")))
            continue;
        record.CropMode = crop.mode;
        if (crop.squareType >= 0)
            record.CropSquareType = crop.squareType;
        if (crop.modulus >= 0)
            record.CropModulus = crop.modulus;
    }
}

QString UnclosedKeyNotice()
{
    return QStringLiteral("The preset's filter section holds a key that is not closed.");
}

// The records of the filter section, or nothing when it cannot be read
// whole or yields no record (the reason is added to the notices then).
// Records of an unknown type, or of a kind that is not their type's, are
// left out with a notice.
std::optional<QList<std::shared_ptr<F>>> ReadRecords(const SettingsElements &elements, const QString &countText,
                                                     QStringList *notices)
{
    // A whole number as the writer writes it: digits and nothing else.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,9}$"));
    const bool whole = digits.match(countText).hasMatch();
    const int number = whole ? countText.toInt() : -1;
    if (!whole || number > kMaxPresetFilters) {
        *notices << QStringLiteral("The preset's filter count \"%1\" is not a number from 0 to %2.")
                        .arg(CutForMessage(countText, 40))
                        .arg(kMaxPresetFilters);
        return std::nullopt;
    }
    const int count = number;
    // A text cut off ends inside the section unless every record reaches its
    // last line (the last of the older keys for a record of an older version,
    // which holds none of the others).
    const bool cut = !elements.complete() || elements.damagedWithin(elements.size(), elements.size());
    const auto firstAdded = std::find_if(Rows().begin(), Rows().end(), [](const Row &row) { return row.added; });
    const auto reachesItsEnd = [&](const QString &index) {
        if (firstAdded != Rows().end() && FindSettingsElement(elements, firstAdded->stem + index))
            return FindSettingsElement(elements, Rows().back().stem + index) != nullptr;
        return firstAdded != Rows().begin() && FindSettingsElement(elements, std::prev(firstAdded)->stem + index);
    };

    QList<std::shared_ptr<F>> records;
    for (int i = 0; i < count; ++i) {
        const QString index = QString::number(i);
        const SettingsElements::Element *type =
            FindSettingsElement(elements, FieldOf(&F::filterType).presetKey() + index);
        const SettingsElements::Element *kind =
            FindSettingsElement(elements, FieldOf(&F::filterKind).presetKey() + index);
        if (!type) {
            *notices << QStringLiteral("The preset names %1 filters but holds no type for filter %2.")
                            .arg(count)
                            .arg(i + 1);
            return std::nullopt;
        }
        if (cut && !reachesItsEnd(index)) {
            *notices << QStringLiteral("The preset file ends inside the settings of filter %1.").arg(i + 1);
            return std::nullopt;
        }
        // A record is of a known type, and of that type's kind where it names one.
        std::shared_ptr<F> record = CreateFilter(type->value.trimmed());
        if (!record) {
            *notices << QStringLiteral("Filter %1, \"%2\", is not a filter this program knows; it was left out.")
                            .arg(i + 1)
                            .arg(CutForMessage(type->value, 60));
            continue;
        }
        if (kind && !SameText(kind->value.trimmed(), record->filterKind)) {
            const QString marked = kind->value.trimmed();
            const QString as = SameText(marked, QStringLiteral("Audio"))   ? QStringLiteral("an audio filter")
                               : SameText(marked, QStringLiteral("Video")) ? QStringLiteral("a video filter")
                                   : QStringLiteral("a \"%1\" filter").arg(CutForMessage(marked, 30));
            *notices << QStringLiteral("Filter %1, a %2 record marked as %3, was left out.")
                            .arg(i + 1)
                            .arg(CutForMessage(type->value.trimmed(), 60), as);
            continue;
        }
        ReadRecord(elements, *record, index);
        records << record;
    }
    // A key of the section that is not closed lost its value (and ran into
    // the next one): the section cannot be read whole.
    qsizetype last = elements.find(kCountKey);
    for (int i = 0; i < count; ++i)
        for (const Row &row : Rows())
            last = std::max(last, elements.find(row.stem + QString::number(i)));
    if (elements.damagedWithin(elements.find(kCountKey) + 1, last + 1)) {
        *notices = QStringList{UnclosedKeyNotice()};
        return std::nullopt;
    }
    // A section that names filters and yields none is damaged as a whole:
    // it never takes away the item's own.
    if (count > 0 && records.isEmpty()) {
        notices->prepend(QStringLiteral("None of the preset's %1 filters could be used.").arg(count));
        return std::nullopt;
    }
    return records;
}

} // namespace

bool ReadPresetFilterKeys(const SettingsElements &elements)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return false;
    // A preset without a filter section (the built-in ones) leaves the
    // filters alone; one whose count lost its "</key>" has a section that
    // cannot be read.
    const SettingsElements::Element *count = FindSettingsElement(elements, kCountKey);
    if (!count && !elements.lost(kCountKey))
        return true;
    QStringList notices;
    std::optional<QList<std::shared_ptr<F>>> records;
    if (count)
        records = ReadRecords(elements, count->value, &notices);
    else
        notices << UnclosedKeyNotice();
    if (records) {
        item->EncodeFilterObjects = *records;
        if (!notices.isEmpty())
            ShowMessage(QStringLiteral("Some filters of the preset were not applied."), notices.join(u'\n'));
    } else {
        ShowMessage(QStringLiteral("The preset's filters were not applied."),
                    notices.join(u'\n') + QStringLiteral(" The item keeps its filters."));
    }
    return true;
}

QString WritePresetFilterKeys(int batchIndex)
{
    const std::shared_ptr<batchObject> item = BatchItemAt(batchIndex);
    if (!item)
        return {};
    QList<const F *> records;
    for (const std::shared_ptr<F> &record : item->EncodeFilterObjects)
        if (record)
            records << record.get();
    // An item without filters writes no section, so that its preset leaves
    // the filters of the item it is applied to alone (as the built-in ones do).
    if (records.isEmpty())
        return {};
    QString text = ValueKeyLine(kCountKey, qint64(records.size()));
    for (qsizetype i = 0; i < records.size(); ++i)
        text += WriteRecord(*records.at(i), QString::number(i));
    return text;
}

QStringList PresetFilterKeyStems()
{
    QStringList stems;
    for (const Row &row : Rows())
        stems << row.stem;
    return stems;
}

QStringList PresetFilterReadOnlyKeyStems()
{
    QStringList stems;
    for (const CropSwitch &crop : kCropSwitches)
        if (!PresetFilterKeyStems().contains(QLatin1String(crop.key)))
            stems << QLatin1String(crop.key);
    return stems;
}

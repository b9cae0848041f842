/*
 * Turns the advanced record of a batch item into preset lines and back. A fixed table gives the
 * older lines and their order, and a second list, derived once from the field table, adds the
 * fields without a key of their own. Reading fills the current item's record in place: first the
 * unguarded lines, then the added ones, then the mastering display and the colours, each only if
 * its guard allows, and last the marks of the fields set by hand. The colour guard is itself one
 * of the unguarded lines, so this order matters. Writing ignores the guards.
 */
#include "settings_files/PresetAdvancedKeys.h"

#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "settings_files/KeyedRecord.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using A = AdvancedObject;
using Member = FieldInfo<A>::Member;

// Every advanced line, in the order presets hold them; the keys and read
// rules are the field table's. Three keys stand twice (the x265 strong intra
// smoothing and Dolby Vision profile, the AV1 maximum section): both lines are
// written, the first one gives the value.
// clang-format off
const KeyRow<A> kRows[] = {
    // Encoder core
    {&A::EncodeOption_CoderType}, {&A::EncodeOption_Trellis}, {&A::EncodeOption_PsyTrellis},
    {&A::EncodeOption_FieldDominance}, {&A::EncodeOption_DCTalgorithm}, {&A::EncodeOption_ILDCT},
    {&A::EncodeOption_ThreadType}, {&A::EncodeOption_ThreadSlides}, {&A::EncodeOption_Scaler},
    {&A::EncodeOption_ScalerDither}, {&A::EncodeOption_Qmin}, {&A::EncodeOption_Qmax},
    {&A::EncodeOption_KeepQuantizerBetween}, {&A::EncodeOption_QConstant}, {&A::EncodeOption_Qcompress},
    {&A::EncodeOption_QBlur}, {&A::EncodeOption_QDiff}, {&A::EncodeOption_Chromaoffset},
    {&A::EncodeOption_NonLinearQuantizer}, {&A::EncodeOption_NAQ}, {&A::EncodeOption_LightMotionBlur},
    {&A::EncodeOption_Loop}, {&A::EncodeOption_GlobalMotionCompensation}, {&A::EncodeOption_AllowSpeedTricks},
    {&A::EncodeOption_Skipbitstream}, {&A::EncodeOption_Globalheader}, {&A::EncodeOption_PlaceGlobalHeaders},
    {&A::EncodeOption_AlwaysTryMB}, {&A::EncodeOption_UseMPEGQuantizer}, {&A::EncodeOption_RateCBP},
    {&A::EncodeOption_RateQP}, {&A::EncodeOption_PelMotion}, {&A::EncodeOption_OptimalMB},
    {&A::EncodeOption_MacroblockTree}, {&A::EncodeOption_4Vector}, {&A::EncodeOption_IntraCoding},
    {&A::EncodeOption_DataPart}, {&A::EncodeOption_Altscantable}, {&A::EncodeOption_InterlacedMotion},
    {&A::EncodeOption_Scanoffset}, {&A::EncodeOption_IntraVLC}, {&A::EncodeOption_BitExact},
    // GOP, timestamps and timecode
    {&A::EncodeOption_ClosedGOP}, {&A::EncodeOption_EnforceGOP}, {&A::EncodeOption_GOPAutoSet},
    {&A::EncodeOption_AutoGOPMultiplier}, {&A::EncodeOption_GOPSize}, {&A::EncodeOption_KeyintMin},
    {&A::EncodeOption_RCLookAhead}, {&A::EncodeOption_Avoidnegativetimestamps}, {&A::EncodeOption_Copynonkeyframes},
    {&A::EncodeOption_CopyTimestamp}, {&A::EncodeOption_StartAtZero}, {&A::EncodeOption_WriteTimeCode},
    {&A::EncodeOption_CopyTimeCode}, {&A::EncodeOption_WriteGOPTimeCode}, {&A::EncodeOption_TimecodeType},
    {&A::EncodeOption_TimeCodeStart}, {&A::EncodeOption_CopyTimeBase},
    // Motion estimation
    {&A::EncodeOption_MotionEstimation}, {&A::EncodeOption_CMP}, {&A::EncodeOption_SubCMP}, {&A::EncodeOption_PreCMP},
    {&A::EncodeOption_MotionQuality}, {&A::EncodeOption_MERange}, {&A::EncodeOption_MBcmp},
    {&A::EncodeOption_ILDCTcmp}, {&A::EncodeOption_PredictionMethode}, {&A::EncodeOption_DirectPrediction},
    {&A::EncodeOption_PIQFactor}, {&A::EncodeOption_BFrames}, {&A::EncodeOption_PIQOffset},
    {&A::EncodeOption_Strategy}, {&A::EncodeOption_Refs}, {&A::EncodeOption_SCThreshold},
    {&A::EncodeOption_PsyStrength}, {&A::EncodeOption_MBD},
    // x264
    {&A::EncodeOption_264Profile}, {&A::EncodeOption_264Preset}, {&A::EncodeOption_264Tune},
    {&A::EncodeOption_264Level}, {&A::EncodeOption_264WeightedP}, {&A::EncodeOption_264Partitions},
    {&A::EncodeOption_264AQMode}, {&A::EncodeOption_264AQStrength}, {&A::EncodeOption_264DeblockAlpha},
    {&A::EncodeOption_264DeblockBeta}, {&A::EncodeOption_264PyramidBframes}, {&A::EncodeOption_264Nalhrd},
    {&A::EncodeOption_264ForceBluray}, {&A::EncodeOption_264ForceInterlaced}, {&A::EncodeOption_264ForceNoInterlaced},
    {&A::EncodeOption_264FakeInterlaced}, {&A::EncodeOption_264FastFirstPass},
    {&A::EncodeOption_264PsyVisOptimazation}, {&A::EncodeOption_264IntraRefresh}, {&A::EncodeOption_264SSim},
    {&A::EncodeOption_264WeightedBframes}, {&A::EncodeOption_264HighTransform}, {&A::EncodeOption_264MixedRefs},
    {&A::EncodeOption_264FastPskip}, {&A::EncodeOption_264a53cc}, {&A::EncodeOption_264EncodeOption_avcintraclass},
    {&A::EncodeOption_264AcessUnitDelimiters}, {&A::EncodeOption_264ForceConstantFPS},
    {&A::EncodeOption_264DeadzoneInter}, {&A::EncodeOption_264DeadzoneIntra}, {&A::EncodeOption_264nodctdecimate},
    // x265
    {&A::EncodeOption_265Preset}, {&A::EncodeOption_265Tune}, {&A::EncodeOption_265CUSize},
    {&A::EncodeOption_265intradepth}, {&A::EncodeOption_265interdepth}, {&A::EncodeOption_265ME},
    {&A::EncodeOption_265EMRange}, {&A::EncodeOption_265SUBME}, {&A::EncodeOption_265maxmerge},
    {&A::EncodeOption_265maxref}, {&A::EncodeOption_265rdpenalty}, {&A::EncodeOption_265bpyramid},
    {&A::EncodeOption_265pmode}, {&A::EncodeOption_265earlyskip}, {&A::EncodeOption_265WaveFrontParallel},
    {&A::EncodeOption_265MotionPartitions}, {&A::EncodeOption_265AsymmetricMotionPartitions},
    {&A::EncodeOption_265noweightp}, {&A::EncodeOption_265noweightb}, {&A::EncodeOption_265tskip},
    {&A::EncodeOption_265tskipfast}, {&A::EncodeOption_265noconstrainedintra},
    {&A::EncodeOption_265nostrongintrasmoothing}, {&A::EncodeOption_265AQMode}, {&A::EncodeOption_265Level},
    {&A::EncodeOption_265psnr}, {&A::EncodeOption_265BframePlacement}, {&A::EncodeOption_265nostrongintrasmoothing},
    {&A::EncodeOption_265Interlaced}, {&A::EncodeOption_265Profile}, {&A::EncodeOption_265RDO},
    {&A::EncodeOption_265rdrefine}, {&A::EncodeOption_265NRIntra}, {&A::EncodeOption_265MaxTUSize},
    {&A::EncodeOption_265NoTemporalMVP}, {&A::EncodeOption_265LimitRefs}, {&A::EncodeOption_265AQStrength},
    {&A::EncodeOption_265cutree}, {&A::EncodeOption_265psyrd}, {&A::EncodeOption_265DeblocktC},
    {&A::EncodeOption_265DeblockBeta}, {&A::EncodeOption_265NoSignhide}, {&A::EncodeOption_265NoSao},
    {&A::EncodeOption_265saonondeblock}, {&A::EncodeOption_265UHDBD}, {&A::EncodeOption_265nohightier},
    {&A::EncodeOption_265repeatheaders},
    // x265 HDR metadata (the mastering display is read under its guard)
    {&A::EncodeOption_265MasterDisplay}, {&A::EncodeOption_265MasterRX}, {&A::EncodeOption_265MasterRY},
    {&A::EncodeOption_265MasterGX}, {&A::EncodeOption_265MasterGY}, {&A::EncodeOption_265MasterBX},
    {&A::EncodeOption_265MasterBY}, {&A::EncodeOption_265MasterWPX}, {&A::EncodeOption_265MasterWPY},
    {&A::EncodeOption_265MasterLMax}, {&A::EncodeOption_265MasterLMin}, {&A::EncodeOption_265MaxCLL},
    {&A::EncodeOption_265MaxCLLValue}, {&A::EncodeOption_265MaxFALLValue}, {&A::EncodeOption_265ForceHDR},
    {&A::EncodeOption_265LumaHDR}, {&A::EncodeOption_265SEILimitsFrames}, {&A::EncodeOption_265lossless},
    {&A::EncodeOption_265DolbyVisionProfile}, {&A::EncodeOption_265ToneMappingFiledisplay},
    {&A::EncodeOption_265ToneMappingFile}, {&A::EncodeOption_265DolbyVisionProfile}, {&A::EncodeOption_265rdoqlevel},
    // ProRes, DNxHD and MPEG-TS
    {&A::EncodeOption_ProresEncoder}, {&A::EncodeOption_ProresProfile}, {&A::EncodeOption_ProresQuantizer},
    {&A::EncodeOption_ProresSlice}, {&A::EncodeOption_ProresBitsMacro}, {&A::EncodeOption_ProressAlphaBits},
    {&A::EncodeOption_ProresVendor}, {&A::EncodeOption_DNXHDNitrisCompatibility}, {&A::EncodeOption_DNXHDOPAtom},
    {&A::EncodeOption_MpegTSm2tsMode}, {&A::EncodeOption_MpegTSPMTStart}, {&A::EncodeOption_MpegTSStart_pid},
    {&A::EncodeOption_MpegTSPayloadSize}, {&A::EncodeOption_MpegTSResendHeaders}, {&A::EncodeOption_MpegTSMuxrate},
    {&A::EncodeOption_MpegTSReemitPATPMT}, {&A::EncodeOption_MpegTSLATM}, {&A::EncodeOption_MpegTSDontoffset},
    // VP8 and VP9
    {&A::EncodeOption_VP8Quality}, {&A::EncodeOption_VP8Profile}, {&A::EncodeOption_VP8DeadLine},
    {&A::EncodeOption_VP8CpuUsed}, {&A::EncodeOption_VP8NoiseSensitivity}, {&A::EncodeOption_VP8strength},
    {&A::EncodeOption_VP8LagFrames}, {&A::EncodeOption_VP8maxintrarate}, {&A::EncodeOption_VP8ALTREFNRMaxFrames},
    {&A::EncodeOption_VP8ARNR}, {&A::EncodeOption_VP8Errorresilience2}, {&A::EncodeOption_VP8autoaltref},
    {&A::EncodeOption_VP8UseALTREF}, {&A::EncodeOption_VP8Resilience}, {&A::EncodeOption_VP8UndershootPCT},
    {&A::EncodeOption_VP8OvershootPCT}, {&A::EncodeOption_VP8AlphaMode},
    // Decoding
    {&A::EncodeOption_DecodeErrorConcealment}, {&A::EncodeOption_DecodeErrorDetectionAgressivity},
    {&A::EncodeOption_DecodeSkipLoopFilter}, {&A::EncodeOption_DecodeIDCTFilter},
    {&A::EncodeOption_DecodeFrameFilter}, {&A::EncodeOption_DecodeRequestAudioChannels},
    {&A::EncodeOption_DecodeGenPTS}, {&A::EncodeOption_DecodeIgnoreDTS}, {&A::EncodeOption_DecodeIgnidx},
    {&A::EncodeOption_DecodeDisableAVParser}, {&A::EncodeOption_DecodeDoNotFillVal},
    {&A::EncodeOption_Decodekeepside}, {&A::EncodeOption_Decodesortdts}, {&A::EncodeOption_Decodediscardcorrupt},
    {&A::EncodeOption_DecodeForceDecodeFPS}, {&A::EncodeOption_DecodeExternalTracks},
    {&A::EncodeOption_DecodeAbsolutePath},
    // Colour (read under its guard) and audio encoders
    {&A::EncodeOption_ColorPrimaries}, {&A::EncodeOption_ColorTransfert}, {&A::EncodeOption_ColorSpace},
    {&A::EncodeOption_ColorRange}, {&A::EncodeOption_chromasamplelocation}, {&A::EncodeOption_ColorUseSource},
    {&A::EncodeOption_MPEG2SeqDispExt}, {&A::EncodeOption_AudioAACEncoder}, {&A::EncodeOption_AudioAACEncoderMethod},
    {&A::EncodeOption_AudioAACProfile}, {&A::EncodeOption_AudioAACStereoEncoding},
    {&A::EncodeOption_AudioAACImprovedEH}, {&A::EncodeOption_AudioVorbisEncoder}, {&A::EncodeOption_AudioOpusEncoder},
    // Hardware encoding and decoding
    {&A::EncodeOption_HWEncodingNo}, {&A::EncodeOption_HWEncodingQuickIntel}, {&A::EncodeOption_HWEncodingVulcan},
    {&A::EncodeOption_QSVPreset}, {&A::EncodeOption_QSVProfile}, {&A::EncodeOption_NVENCPreset},
    {&A::EncodeOption_NVENCTune}, {&A::EncodeOption_NVENCProfile}, {&A::EncodeOption_HWAMFTier},
    {&A::EncodeOption_HWAMFUsage}, {&A::EncodeOption_HWAMFQuality}, {&A::EncodeOption_HWEncodingAMF},
    {&A::EncodeOption_HWEncodingNVEnc}, {&A::EncodeOption_HWAsyncDepth}, {&A::EncodeOption_HWTier},
    {&A::EncodeOption_HWDecodingDXVA2}, {&A::EncodeOption_HWDecodingCUVID}, {&A::EncodeOption_HWDecodingQSV},
    // GIF, segments, FFV1, MP3, DNxHR and HAP
    {&A::EncodeOption_IntraDCprecision}, {&A::EncodeOption_GIFpictureOffsetting},
    {&A::EncodeOption_GIFtransparencyDetection}, {&A::EncodeOption_GIFLoops}, {&A::EncodeOption_GIFLoopDelay},
    {&A::EncodeOption_APNGLoop}, {&A::EncodeOption_SegmentsUse}, {&A::EncodeOption_SegmentFileCountFormat},
    {&A::EncodeOption_SegmentTime}, {&A::EncodeOption_SegmentResetTS}, {&A::EncodeOption_SegmentBreakNonKeyframes},
    {&A::EncodeOption_SegmentGenerateListFile}, {&A::EncodeOption_SegmentCache}, {&A::EncodeOption_SegmentLive},
    {&A::EncodeOption_SegmentListFileFormat}, {&A::EncodeOption_FFVCoder}, {&A::EncodeOption_FFVContext},
    {&A::EncodeOption_FFVVersion}, {&A::EncodeOption_AudioAACCutoff}, {&A::EncodeOption_AudioMP3ABR},
    {&A::EncodeOption_AudioMP3BitReservoir}, {&A::EncodeOption_AudioMPAddCoverArt},
    {&A::EncodeOption_AudioMPAddCoverArtPath}, {&A::EncodeOption_DNXHRProfile},
    {&A::EncodeOption_VideoTrackTimescale}, {&A::EncodeOption_InputTSScale}, {&A::EncodeOption_HAPQuality},
    {&A::EncodeOption_HAPChunks},
    // AV1
    {&A::EncodeOption_AV1Encoder}, {&A::EncodeOptionAV1HieLevel}, {&A::EncodeOptionAV1LADepth},
    {&A::EncodeOptionAV1Preset}, {&A::EncodeOptionAV1Tier}, {&A::EncodeOptionAV1TileColumns},
    {&A::EncodeOptionAV1TileRows}, {&A::EncodeOptionAV1SCDetection}, {&A::EncodeOptionAV1SCDynamicGOP},
    {&A::EncodeOptionAV1writeHDR}, {&A::EncodeOptionAV1RowBasedMultiThreading}, {&A::EncodeOptionAV1CDEF},
    {&A::EncodeOptionAV1Intrabc}, {&A::EncodeOptionAV1Globalmotion}, {&A::EncodeOptionAV1FrameParallel},
    {&A::EncodeOptionAV1Rectpartitions}, {&A::EncodeOptionAV1Edgefilter}, {&A::EncodeOptionAV11441partitions},
    {&A::EncodeOptionAV1ABshapepartitions}, {&A::EncodeOptionAV1Chromapredicted},
    {&A::EncodeOptionAV1_Filterpredictor}, {&A::EncodeOptionAV1Smoothprediction}, {&A::EncodeOptionAV1Paethpredictor},
    {&A::EncodeOptionAV1Paletteprediction}, {&A::EncodeOptionAV164pttransform}, {&A::EncodeOptionAV1Realtime},
    {&A::EncodeOption_AV1Usage}, {&A::EncodeOptionAV1Tune}, {&A::EncodeOptionAV1DenoiseBlockSize},
    {&A::EncodeOptionAV1DenoiseLevel}, {&A::EncodeOptionAV1Datarateundershoot},
    {&A::EncodeOptionAV1Datarateovershoot}, {&A::EncodeOptionAV1minsection}, {&A::EncodeOptionAV1maxsection},
    {&A::EncodeOptionAV1cpuused}, {&A::EncodeOptionAV1maxsection}, {&A::EncodeOptionAV1Dropthreshold},
};
// clang-format on

// The mastering display: read only when the preset gives its red primary a
// value; kept otherwise.
const Member kHdrGroup[] = {&A::EncodeOption_265MasterRX, &A::EncodeOption_265MasterRY,
    &A::EncodeOption_265MasterGX, &A::EncodeOption_265MasterGY, &A::EncodeOption_265MasterBX,
    &A::EncodeOption_265MasterBY, &A::EncodeOption_265MasterWPX, &A::EncodeOption_265MasterWPY,
    &A::EncodeOption_265MasterLMax, &A::EncodeOption_265MasterLMin, &A::EncodeOption_265MaxCLL,
    &A::EncodeOption_265MaxCLLValue, &A::EncodeOption_265MaxFALLValue};
// The colours: read only when the source's colours are not used; kept otherwise.
const Member kColourGroup[] = {&A::EncodeOption_ColorPrimaries, &A::EncodeOption_ColorTransfert,
    &A::EncodeOption_ColorSpace, &A::EncodeOption_ColorRange, &A::EncodeOption_chromasamplelocation};

constexpr qint64 kHlgTransfer = 16; // row "ARIB STD-B67" of the transfer list

// The fields the user set by hand, as the keys of their lines joined by "|";
// written only when there are any (so that a record nobody edited is written
// as before).
const QString kSetByHandKey = QStringLiteral("AdvancedSetByHand");

// The fields older presets leave out, in the table's order, each under a key
// of the form AddedFieldKey gives; only a run-time value is never stored. An
// older preset holds none of these lines: its reading keeps these fields.
struct AddedRow {
    // Not owned: it points at an entry of A::Fields(), and the static list in AddedRows() keeps
    // the pointer, so those entries must stay where they are.
    const FieldInfo<A> *field;
    QString key;
};

// Built on the first call and shared by all later ones, so writing, reading and key look-ups work
// on the same keys.
const std::vector<AddedRow> &AddedRows()
{
    static const std::vector<AddedRow> rows = [] {
        std::vector<AddedRow> result;
        // A field with a preset key is left out because kRows is to hold it: a new field that is
        // given such a key needs a row there too, or this part neither writes nor reads it.
        for (const FieldInfo<A> &field : A::Fields())
            if (!field.hasPresetKey() && !(field.flags & QV_NOPRESET))
                result.push_back({&field, AddedFieldKey(field.name)});
        return result;
    }();
    return rows;
}

// The key of every line, older keys first, in file order.
QStringList LineKeys()
{
    QStringList keys;
    // Rows are not made unique here: a member that stands twice in kRows gives its key twice, just
    // as its line is written twice. SetByHandLine, which needs each key once, drops the repeats
    // itself.
    for (const KeyRow<A> &row : kRows)
        keys << row.field().presetKey();
    for (const AddedRow &row : AddedRows())
        keys << row.key;
    return keys;
}

// The field of a line's key; nullptr for an unknown key.
const FieldInfo<A> *FieldOfKey(const QString &key)
{
    // Letter case is ignored, so "gopsize" finds the field of "GOPSize". The first match wins; for
    // a key that stands twice both rows name the same member, so it does not matter which one is
    // found.
    for (const KeyRow<A> &row : kRows)
        if (row.field().presetKey().compare(key, Qt::CaseInsensitive) == 0)
            return &row.field();
    for (const AddedRow &row : AddedRows())
        if (row.key.compare(key, Qt::CaseInsensitive) == 0)
            return row.field;
    return nullptr;
}

// Makes the same choice between the two kinds of key as AddedRows(), but does not look at
// QV_NOPRESET: a run-time field would get a key here that no preset holds. PresetAdvancedKeyOf
// therefore tests the flag first.
QString KeyOfField(const FieldInfo<A> &field)
{
    return field.hasPresetKey() ? field.presetKey() : AddedFieldKey(field.name);
}

// Compares which member is meant, not the value a record holds in it. The groups have 13 and 5
// entries, so a linear search per row is enough.
bool InGroup(std::span<const Member> group, const Member &member)
{
    return std::find(group.begin(), group.end(), member) != group.end();
}

// Does not pass on the read mode of a kRows row, so one given to a row of these groups has no
// effect. The caller tests the guard first; after that an absent key follows its field's own rule.
void ReadGroup(std::span<const Member> group, KeySource &source, A &record)
{
    for (const Member &member : group)
        ReadKeyedField(source, record, FieldOf<A>(member));
}

// Hands back the item only when its first advanced record is there, so callers may dereference
// first() untested. They get the item, not the record, because the read also needs the source's
// transfer.
std::shared_ptr<batchObject> ItemWithAdvanced(const std::shared_ptr<batchObject> &item)
{
    if (!item || item->EncodeAdvancedObject.isEmpty() || !item->EncodeAdvancedObject.first())
        return nullptr;
    return item;
}

// Turns the field names in chosenFields into the keys of their lines. The order is the file order,
// not the order in which the marks were made: marks on EncodeOption_265MasterRX and then
// EncodeOption_GOPSize give the value "GOPSize|265MasterRX".
QString SetByHandLine(const A &record)
{
    if (record.chosenFields.isEmpty())
        return {};
    QStringList keys;
    for (const QString &key : LineKeys()) {
        const FieldInfo<A> *field = FieldOfKey(key);
        // The test on keys drops the second copy of a key that LineKeys() holds twice. Without it
        // a marked x265 Dolby Vision profile would be listed two times.
        if (field && record.chosenFields.contains(QLatin1String(field->name)) && !keys.contains(key))
            keys << key;
    }
    // The marks may name only fields that have no line; then no key was collected and the line is
    // left out, not written empty.
    return keys.isEmpty() ? QString() : ValueKeyLine(kSetByHandKey, keys.join(u'|'));
}

// The marks are the preset's: a preset without the line leaves none.
void ReadSetByHand(const SettingsElements &elements, A &record)
{
    record.chosenFields.clear();
    // The value follows the key and one blank within the same element, hence the added blank.
    // Skipping empty parts makes an empty value, or a stray "||", give no keys instead of empty
    // ones.
    const QStringList keys = GetSettingsValue(elements, kSetByHandKey + u' ').split(u'|', Qt::SkipEmptyParts);
    // A key that names no field is passed over and the rest still count.
    for (const QString &key : keys)
        if (const FieldInfo<A> *field = FieldOfKey(key))
            record.chosenFields.insert(QLatin1String(field->name));
}

} // namespace

// Includes the guarded groups and the added fields but not "AdvancedSetByHand", which is no
// field's line. The list is made anew on each call.
QStringList PresetAdvancedKeyNames()
{
    return LineKeys();
}

// The flag is tested before the key, so a field marked QV_NOPRESET gives the empty text even if
// the field table has a key for it.
QString PresetAdvancedKeyOf(const FieldInfo<AdvancedObject> &field)
{
    return field.flags & QV_NOPRESET ? QString() : KeyOfField(field);
}

// Changes the record step by step with nothing to roll back, so the elements should be checked
// before, as LoadPreset does. The result tells only that there was a record to fill; a preset
// without a single advanced key also gives true.
bool ReadPresetAdvancedKeys(const SettingsElements &elements)
{
    const std::shared_ptr<batchObject> item = ItemWithAdvanced(CurrentBatchItem());
    if (!item)
        return false;
    A &record = *item->EncodeAdvancedObject.first();
    ElementKeySource source(elements);

    // The rows of the two groups are left out because this loop applies the rules for absent keys:
    // read here, a preset without mastering display or colours would wipe the values the item has.
    // ColorUseSource is in no group, so this loop sets it before it is tested below.
    for (const KeyRow<A> &row : kRows)
        if (!InGroup(kHdrGroup, row.member) && !InGroup(kColourGroup, row.member))
            ReadKeyedField(source, record, row.field(), {}, row.read);
    for (const AddedRow &row : AddedRows()) {
        // A flag read from a missing line would come out as false. This test skips it, so with an
        // older preset a flag that is on stays on; the other kinds rely on the Cursor read to keep
        // their value.
        if (FormOf(*row.field) == FieldForm::Flag && !FindSettingsElement(elements, row.key))
            continue;
        ReadKeyedFieldAs(source, record, *row.field, row.key, KeyRead::Cursor);
    }
    // An absent key and one with an empty value both fail this test, and then all 13 values stay,
    // even if the preset holds others of the group. A value of "0" is not empty, so it does open
    // the group.
    if (!GetSettingsValue(elements, FieldOf(&A::EncodeOption_265MasterRX).presetKey() + u' ').isEmpty())
        ReadGroup(kHdrGroup, source, record);
    // A transfer left at its default follows an HLG source.
    if (!record.EncodeOption_ColorUseSource) {
        // With ColorUseSource set, these five lines are skipped, and so is the HLG step below.
        ReadGroup(kColourGroup, source, record);
        const QString &transfer = item->VideoTransferCharacteristics;
        // The 0 may come from the preset or from an absent key; either way an HLG source turns it
        // into 16. A preset transfer of 1 stays 1 for the same source, and for a source whose text
        // holds neither name 0 stays 0.
        if (record.EncodeOption_ColorTransfert == 0 &&
            (ContainsText(transfer, QStringLiteral("ARIB-STD-B67")) ||
                ContainsText(transfer, QStringLiteral("HLG"))))
            record.EncodeOption_ColorTransfert = kHlgTransfer;
    }
    ReadSetByHand(elements, record);
    return true;
}

// Works on the item at batchIndex, which need not be the current one that ReadPresetAdvancedKeys
// fills. The text has no header or trailer; BuildPresetText sets it between its own sections.
QString WritePresetAdvancedKeys(int batchIndex)
{
    const std::shared_ptr<batchObject> item = ItemWithAdvanced(BatchItemAt(batchIndex));
    if (!item)
        return {};
    const A &record = *item->EncodeAdvancedObject.first();
    // The mastering display and the colours are written even when a later read will pass over
    // them. A member that stands twice in kRows gives two equal lines.
    QString text = WriteKeyedRows<A>(kRows, record);
    for (const AddedRow &row : AddedRows())
        text += WriteKeyedFieldAs(record, *row.field, row.key);
    return text + SetByHandLine(record);
}

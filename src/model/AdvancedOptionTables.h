#pragma once
// Fixed-order data that the advanced argument builders share: the tokens of
// the flags options, the order of the encoder parameter lists, the mastering
// display text and the name lists that several fields use.

#include "model/AdvancedObject.h"

#include <QList>
#include <QString>
#include <QStringView>

#include <span>

// One token of a flags option: added when its Boolean field is set.
struct AdvancedFlagToken {
    bool AdvancedObject::*field;
    const char *token;
};

// Each table is in the order in which its tokens are written. Every token
// switches the flag on ("+name"), as the check box's caption says; the
// names are those this ffmpeg accepts.
std::span<const AdvancedFlagToken> CodecFlagTokens();       // " -flags "
std::span<const AdvancedFlagToken> CodecFlags2Tokens();     // " -flags2 "
std::span<const AdvancedFlagToken> MpegVideoFlagTokens();   // " -mpv_flags "
// Switches of one MPEG-family encoder that are options of their own
// (" -gmc 1" for MPEG-4, " -umv 1" for H.263+), in this order.
std::span<const AdvancedFlagToken> MpegSwitchOptions();
// " -fflags " of the input. "Dont merge side data" (EncodeOption_Decodekeepside)
// has no token: ffmpeg no longer merges side data, and the old "+keepside"
// makes it refuse the option.
std::span<const AdvancedFlagToken> DecodeFormatFlagTokens();
std::span<const AdvancedFlagToken> Vp8FlagTokens();          // " -vp8flags "
std::span<const AdvancedFlagToken> MpegTSFlagTokens();       // " -mpegts_flags "
std::span<const AdvancedFlagToken> SegmentListFlagTokens();  // " -segment_list_flags "
std::span<const AdvancedFlagToken> AudioBitstreamFilters();  // " -bsf:a ", joined with ","
std::span<const AdvancedFlagToken> VideoBitstreamFilters();  // " -bsf:v ", joined with ","

// The tokens whose fields are set, in table order, joined with separator;
// empty when none is set (the option is then not written).
QString JoinFlagTokens(const AdvancedObject &record, std::span<const AdvancedFlagToken> tokens,
                       QStringView separator = {});
// The value of the input's " -fflags ": the set decoding flags, with "+genpts"
// also when forceGenPts (a ts or VOB source, or a Matroska output) and then
// only once, in its own place.
QString DecodeFormatFlags(const AdvancedObject &record, bool forceGenPts);
// The value written after " -gifflags ": " +offsetting" or " -offsetting"
// followed by "+transdiff" or "-transdiff".
QString GifFlagsValue(const AdvancedObject &record);

// Encoder parameter lists (" -x264-params ", " -x265-params ",
// " -svtav1-params "): the parameter names in the order they are written.
std::span<const char *const> X264ParamsOrder();
std::span<const char *const> X265ParamsOrder();
std::span<const char *const> SvtAv1ParamsOrder();

struct ParamItem {
    QString name;
    QString value;
};
// "name=value" items joined with ":" in the order of the list; items whose
// name the list lacks follow at the end in the order given. Empty when there
// are no items.
QString JoinParams(std::span<const char *const> order, const QList<ParamItem> &items);

// The mastering display of the x265 list, without the surrounding quotation
// marks: "G(x,y)B(x,y)R(x,y)WP(x,y)L(max,min)", each chromaticity times
// 50000 and each luminance times 10000, rounded to a whole number.
QString MasterDisplayText(const AdvancedObject &record);

// The primaries that the x265 panel's list puts into its chromaticity fields
// (texts as shown), with the D65 white point "0.3127", "0.329" and the
// luminance texts "1000" and "0.0000". The first choice is the P3 gamut
// with the D65 white point (not DCI's own white), so it is named "P3-D65".
struct MasterDisplayPrimaries {
    const char *name;
    const char *redX, *redY, *greenX, *greenY, *blueX, *blueY;
};
std::span<const MasterDisplayPrimaries> MasterDisplayPrimaryChoices();
inline constexpr const char *MasterDisplayWhiteXText = "0.3127";
inline constexpr const char *MasterDisplayWhiteYText = "0.329";
inline constexpr const char *MasterDisplayMaxLuminanceText = "1000";
inline constexpr const char *MasterDisplayMinLuminanceText = "0.0000";

// x265's own value of the fields whose new record holds another one (the
// encoder's documented default at its default preset, as the field stores
// it: a row, a slider position). A field that holds its new-record value
// and was not set by hand stands for this value: the builder writes nothing
// for it and the x265 panel shows this value.
struct X265EncoderDefault {
    qint64 AdvancedObject::*field;
    qint64 value;
};
std::span<const X265EncoderDefault> X265EncoderDefaults();
// The entry of the field; qFatal for a field without one.
qint64 X265EncoderDefaultOf(qint64 AdvancedObject::*field);

// " -preset " names of rows 1 to 10 of EncodeOption_264Preset and
// EncodeOption_265Preset (element 0 is row 1).
std::span<const char *const> X26xPresetNames();
// Compare-function names of rows 1 to 11 of EncodeOption_CMP, _SubCMP,
// _PreCMP, _MBcmp and _ILDCTcmp (row 0, absolute differences, writes nothing).
std::span<const char *const> CompareFunctionNames();

// What the AV1 encoders accept of the panel's values. libaom refuses to open
// with a frame drop threshold above 100 (percent of the buffer).
inline constexpr qint64 Av1DropThresholdMaximum = 100;
// Tile columns and rows as log2 counts. AV1 allows at most 16 tile columns
// and 128 tiles, so SVT-AV1 refuses columns above 4 and columns + rows above
// 7; the rows give way to the columns. Negative counts are 0.
struct Av1Tiles {
    qint64 columns;
    qint64 rows;
};
Av1Tiles Av1TilesAccepted(qint64 columns, qint64 rows);

#pragma once
// What the x265 options ask of the rest of an item, shared by the x265
// option panel (which helps the user meet it) and the x265 section of the
// advanced builder (which refuses a job that does not meet it): the pixel
// format of a profile, the ranges of the HDR values and the preconditions
// of a Dolby Vision profile.

#include "model/AdvancedObject.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

class batchObject;
struct VideoObject;

// Whether the stream is encoded by libx265 (H.265 without a hardware encoder).
bool EncodesWithX265(const VideoObject &video, const AdvancedObject &advanced);

// Whether the stream uses its constant rate factor (the constant-quality mode
// with a factor of 0 or more).
bool ConstantRateFactorInUse(const VideoObject &video);

// The pixel format (a row text of the video window's list) whose chroma
// format and bit depth the x265 profile row needs: "YUV420p" for Main and
// its intra and still-picture forms, "YUV444p" for the 4:4:4 8-bit ones,
// then the 10- and 12-bit forms of 4:2:0, 4:2:2 and 4:4:4. Empty for row 0
// ("Disable") and any row outside the list.
QString X265ProfilePixelFormat(qint64 profileRow);

// One HDR value of the mastering display or the content light level: which
// field holds it, which switch writes it, and the range a typed value must
// lie in (SMPTE ST 2086 and CTA-861.3: chromaticities 0 to 1, the maximum
// luminance 5 to 10000 cd/m2, the minimum 0 to 5 cd/m2, light levels whole
// numbers 0 to 65535).
struct HdrValueField {
    const char *what;                 // "red x", for messages
    double AdvancedObject::*real;     // the Double fields
    qint64 AdvancedObject::*whole;    // the two light levels
    bool AdvancedObject::*signalled;  // the switch that writes the value
    double minimum, maximum;
};
// The ten mastering-display values (red, green and blue primaries, white
// point, maximum and minimum luminance, each x before y), then MaxCLL and
// MaxFALL.
std::span<const HdrValueField> HdrValueFields();
const HdrValueField &HdrValueFieldOf(double AdvancedObject::*field);
const HdrValueField &HdrValueFieldOf(qint64 AdvancedObject::*field);
double HdrValue(const AdvancedObject &record, const HdrValueField &field);
void SetHdrValue(AdvancedObject &record, const HdrValueField &field, double value);

// The number a typed text gives for the field: digits with one "." or ","
// as the decimal separator (blanks around it allowed; a light level takes
// whole numbers only), within the field's range. None for anything else,
// the empty text included.
std::optional<double> ReadHdrValue(const HdrValueField &field, const QString &text);

// The values that the record's switched-on HDR groups would write although
// they are not numbers in their ranges, or a minimum luminance that is not
// below the maximum; one line each, empty when all are sound.
QStringList HdrValueProblems(const AdvancedObject &record);

// What x265 needs to encode the Dolby Vision profile chosen in the item's
// advanced record, and the item's first video stream does not give it: a
// 10-bit 4:2:0 picture, a rate with VBV limits (-maxrate and -bufsize), and
// for profile 8.1 the mastering display. One line each; empty when the item
// chooses no profile, has no video stream or meets every need.
QStringList DolbyVisionShortfalls(const batchObject &item);
// The line of DolbyVisionShortfalls that asks for the VBV limits.
QString DolbyVisionRateNeed();
// The Dolby Vision profile row's name ("5.0", "8.1", "8.2"; empty for 0).
QString DolbyVisionProfileName(qint64 row);

// The record as the x265 panel shows it: a field of X265EncoderDefaults()
// that holds its new-record value and was not set by hand shows x265's own
// value (what the encoder does when the line leaves it out).
AdvancedObject X265ShownValues(const AdvancedObject &record);

// A user's choice of x265 profile row: the first video stream takes the
// pixel format the profile needs, when that stream is encoded by libx265 and
// the row names a profile. True when the format changed.
bool ApplyX265ProfilePixelFormat(batchObject &item, qint64 profileRow);

// Whether choosing the Dolby Vision profile row must first ask to leave the
// first video stream's constant rate factor (x265 refuses Dolby Vision
// without VBV limits).
bool DolbyVisionConflictsWithRateFactor(const batchObject &item, qint64 profileRow);
// The answer "Disable CRF": the stream leaves its constant rate factor for
// the bitrate mode at the "High Quality" preset, whose -maxrate and -bufsize
// give x265 its VBV limits.
void LeaveConstantRateFactor(VideoObject &video);

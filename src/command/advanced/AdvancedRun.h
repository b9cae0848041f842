#pragma once
// One run of the advanced argument builder: the item it reads, the context of
// the assembly, and the text it collects. Every section is a free function
// over this run; BuildAdvancedArguments.cpp lists them in their order.
//
// The untouched-record rule: a field that still holds the value of a new
// record, and that the user did not set by hand (AdvancedObject's
// chosenFields), writes nothing where that value would change an encoder's
// own default (Touched() below): a record nobody edited adds nothing, and a
// choice the user made reaches the line even when it equals a new record's
// value. Only the choices whose first row is a real setting of the encoder
// (DNxHR profile, HAP format, CineForm quality, FFV1, WebP, VVenC, SVT-AV1)
// are written from a new record.

#include "command/AssemblyContext.h"
#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <QString>

#include <initializer_list>
#include <optional>

struct AdvancedRun {
    AssemblyContext &ctx;
    const batchObject &item;
    const AdvancedObject &adv;
    const VideoObject &video;
    const GeneralObject &general;
    int coreRow;        // selected row of the CPU core preference (-1 none)
    int processorCount; // what the system reports; below 1 when unknown
    QString text;       // the advanced argument text

    bool codecIs(const char *name) const;
    bool codecContains(const char *name) const;
    bool hardwareEncoder() const;

    // Whether the field holds another value than a new record's, or the user set it.
    template <class T>
    bool Touched(T AdvancedObject::*field) const
    {
        return !IsUntouched(adv, field);
    }
    // The field's value, or neutral while it holds the value of a new record.
    template <class T, class N>
    T ValueOr(T AdvancedObject::*field, N neutral) const
    {
        return Touched(field) ? adv.*field : T(neutral);
    }
    static const AdvancedObject &Untouched();
};

// Fragment of a choice field: the literal at index value, nothing for a value
// outside the list or a nullptr entry.
const char *Choice(qint64 value, std::initializer_list<const char *> literals);
void AppendChoice(QString &text, qint64 value, std::initializer_list<const char *> literals);

// The Double text of a value (plain decimal, no trailing zeros, "NaN").
QString RealText(double value);

// A number typed by the user or read from a preset, when the whole text is
// one (blanks around it allowed); decimals only when allowDecimals.
bool IsNumberText(const QString &text, bool allowDecimals = true);
// Hexadecimal digits only.
bool IsHexText(const QString &text);

// The rate-control look-ahead in frames, shared by x264 and x265: the whole
// number the typed text begins with ("20:aq-mode=4" gives 20, so no other
// option rides along); none for "Auto", the empty text or a text that begins
// with no number.
std::optional<qint64> LookAheadFrames(const AdvancedObject &adv);

// Escapes a value for ffmpeg's key=value lists: a backslash before every
// ':', '=', '\\', '\'' and ','.
QString EscapeListValue(const QString &value);

// The automatic key-frame interval shared by the x265 list and the generic
// options: base = the rounded frame rate, maximum = base times the multiplier.
struct KeyFrameInterval {
    qint64 minimum;
    qint64 maximum;
};
KeyFrameInterval AutomaticKeyFrames(const AdvancedRun &run);

// Sections, in their order (BuildAdvancedArguments.cpp holds the table).
void AppendInputOptions(AdvancedRun &run);        // to InputOptionsString
void AppendBitstreamFilters(AdvancedRun &run);
void AppendFormatFlags(AdvancedRun &run);         // to InputOptionsString
void AppendQuickSyncOptions(AdvancedRun &run);
void AppendNvencOptions(AdvancedRun &run);
void AppendAmfOptions(AdvancedRun &run);
void AppendProresOptions(AdvancedRun &run);
void AppendDnxhrOptions(AdvancedRun &run);
void AppendHapOptions(AdvancedRun &run);
void AppendCineformOptions(AdvancedRun &run);
void AppendX264Options(AdvancedRun &run);
void AppendX265Options(AdvancedRun &run);
void AppendH266Options(AdvancedRun &run);
void AppendFieldOrderAndDct(AdvancedRun &run);
void AppendSoftwareEncoderBlock(AdvancedRun &run);
void AppendComparisonFunctions(AdvancedRun &run);
void AppendColourOptions(AdvancedRun &run);
void AppendGifOptions(AdvancedRun &run);
void AppendApngOptions(AdvancedRun &run);
void AppendVpxOptions(AdvancedRun &run);
void AppendMpegFamilyOptions(AdvancedRun &run);
void AppendScalerAndKeyFrameOptions(AdvancedRun &run);
void AppendQuantiserOptions(AdvancedRun &run);
void AppendMpegTSOptions(AdvancedRun &run);
void AppendStreamSwitches(AdvancedRun &run);
void AppendTimestampOptions(AdvancedRun &run);
void AppendSegmentOptions(AdvancedRun &run);
void AppendFfv1AndThreadingOptions(AdvancedRun &run);
void AppendAv1Options(AdvancedRun &run);
void AppendWebpOptions(AdvancedRun &run);
void AppendThreadCount(AdvancedRun &run);

/*
 * Judges whether an item's settings suit libx265 and makes the few changes that bring them into
 * line. One table describes the HDR values; the lookup functions hand out its rows, and reading
 * typed text, storing a value and checking a record all work through such a row. The checks return
 * lines of text and change nothing, while the functions that pick a pixel format or leave the
 * constant rate factor write to the video stream. Wherever a whole item is passed, only its first
 * video stream and first advanced record count.
 */
#include "command/advanced/X265Rules.h"

#include "command/advanced/AdvancedRun.h"
#include "model/AdvancedOptionTables.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <QRegularExpression>

#include <cmath>

namespace {

using A = AdvancedObject;

// In each row exactly one of the real and whole pointers is set, and the functions below choose
// the number type by that. Rows of one group share a switch, so a group is checked together or not
// at all.
const HdrValueField hdrFields[] = {
    {"red x", &A::EncodeOption_265MasterRX, nullptr, &A::EncodeOption_265MasterDisplay, 0.0, 1.0},
    {"red y", &A::EncodeOption_265MasterRY, nullptr, &A::EncodeOption_265MasterDisplay, 0.0, 1.0},
    {"green x", &A::EncodeOption_265MasterGX, nullptr, &A::EncodeOption_265MasterDisplay, 0.0, 1.0},
    {"green y", &A::EncodeOption_265MasterGY, nullptr, &A::EncodeOption_265MasterDisplay, 0.0, 1.0},
    {"blue x", &A::EncodeOption_265MasterBX, nullptr, &A::EncodeOption_265MasterDisplay, 0.0, 1.0},
    {"blue y", &A::EncodeOption_265MasterBY, nullptr, &A::EncodeOption_265MasterDisplay, 0.0, 1.0},
    {"white point x", &A::EncodeOption_265MasterWPX, nullptr, &A::EncodeOption_265MasterDisplay, 0.0, 1.0},
    {"white point y", &A::EncodeOption_265MasterWPY, nullptr, &A::EncodeOption_265MasterDisplay, 0.0, 1.0},
    {"maximum luminance", &A::EncodeOption_265MasterLMax, nullptr, &A::EncodeOption_265MasterDisplay, 5.0,
     10000.0},
    {"minimum luminance", &A::EncodeOption_265MasterLMin, nullptr, &A::EncodeOption_265MasterDisplay, 0.0, 5.0},
    {"MaxCLL", nullptr, &A::EncodeOption_265MaxCLLValue, &A::EncodeOption_265MaxCLL, 0.0, 65535.0},
    {"MaxFALL", nullptr, &A::EncodeOption_265MaxFALLValue, &A::EncodeOption_265MaxCLL, 0.0, 65535.0},
};

// Both ends count as inside; NaN and infinity are turned away.
bool InRange(const HdrValueField &field, double value)
{
    return std::isfinite(value) && value >= field.minimum && value <= field.maximum;
}

QString RangeText(const HdrValueField &field)
{
    return FormatReal(field.minimum) + QStringLiteral(" to ") + FormatReal(field.maximum);
}

bool IsAutoText(const QString &text)
{
    return text.trimmed().isEmpty() || SameText(text.trimmed(), QStringLiteral("auto"));
}

// A format named for the video settles the answer by itself. The source's stream text is searched
// only when that field is blank or "Default".
bool TenBit420(const batchObject &item, const VideoObject &video)
{
    const QString format = video.PixelFormat.trimmed();
    if (SameText(format, QStringLiteral("YUV420p10le")))
        return true;
    // With no format of its own the encoder keeps the source's, when it can.
    const bool keepsSource = format.isEmpty() || SameText(format, QStringLiteral("Default"));
    return keepsSource && ContainsText(item.VideoStreams, QStringLiteral("yuv420p10le"));
}

bool HasVbv(const VideoObject &video)
{
    // The bitrate mode always writes -maxrate and -bufsize (ffmpeg hands them
    // to x265 as its VBV); the constant-quality mode writes them only when
    // both are typed.
    if (video.videomode == 3)
        return true;
    // One typed limit is not enough, and modes other than 2 and 3 count as having none.
    return video.videomode == 2 && !IsAutoText(video.Maxrate) && !IsAutoText(video.bufsize);
}

} // namespace

bool EncodesWithX265(const VideoObject &video, const AdvancedObject &advanced)
{
    return SameText(video.codec, QStringLiteral("H265")) && !advanced.EncodeOption_HWEncodingNVEnc
           && !advanced.EncodeOption_HWEncodingQuickIntel && !advanced.EncodeOption_HWEncodingAMF;
}

bool ConstantRateFactorInUse(const VideoObject &video)
{
    return video.videomode == 2 && video.CRF >= 0;
}

QString X265ProfilePixelFormat(qint64 profileRow)
{
    // Indexed by the profile row. The null in place 0 is never read, because the range test below
    // starts at 1. Row 9 gives YUV422p10le, and row 18 is the last.
    static const char *const formats[] = {
        nullptr,       "YUV420p",     "YUV420p",     "YUV420p",     "YUV444p",     "YUV444p",     "YUV444p",
        "YUV420p10le", "YUV420p10le", "YUV422p10le", "YUV422p10le", "YUV444p10le", "YUV444p10le", "YUV420p12le",
        "YUV420p12le", "YUV422p12le", "YUV422p12le", "YUV444p12le", "YUV444p12le",
    };
    if (profileRow < 1 || profileRow >= qint64(std::size(formats)))
        return QString();
    return QLatin1String(formats[profileRow]);
}

std::span<const HdrValueField> HdrValueFields() { return hdrFields; }

// Finds the row by comparing member pointers. A field without a row is a programming error: qFatal
// ends the program, as there is no reference to return.
const HdrValueField &HdrValueFieldOf(double AdvancedObject::*field)
{
    for (const HdrValueField &f : hdrFields)
        if (f.real == field)
            return f;
    qFatal("HdrValueFieldOf: not an HDR value");
}

const HdrValueField &HdrValueFieldOf(qint64 AdvancedObject::*field)
{
    for (const HdrValueField &f : hdrFields)
        if (f.whole == field)
            return f;
    qFatal("HdrValueFieldOf: not an HDR value");
}

double HdrValue(const AdvancedObject &record, const HdrValueField &field)
{
    return field.real ? record.*field.real : double(record.*field.whole);
}

// Makes no range check of its own, so the value must already be a sound one. A light level loses
// its fraction: 400.9 is stored as 400.
void SetHdrValue(AdvancedObject &record, const HdrValueField &field, double value)
{
    if (field.real)
        record.*field.real = value;
    else
        record.*field.whole = qint64(std::trunc(value));
}

std::optional<double> ReadHdrValue(const HdrValueField &field, const QString &text)
{
    // Neither pattern allows a sign, an exponent or grouped digits, so "-1", "1e3" and "1 000" are
    // refused before any conversion.
    static const QRegularExpression real(QStringLiteral("^(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    static const QRegularExpression whole(QStringLiteral("^\\d+$"));
    const QString t = text.trimmed();
    if (!(field.whole ? whole : real).match(t).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = QString(t).replace(u',', u'.').toDouble(&ok);
    if (!ok || !InRange(field, value))
        return std::nullopt;
    return value;
}

QStringList HdrValueProblems(const AdvancedObject &record)
{
    QStringList problems;
    for (const HdrValueField &f : hdrFields) {
        if (!(record.*f.signalled))
            continue;
        const double value = HdrValue(record, f);
        if (!InRange(f, value))
            problems << QStringLiteral("The %1 (%2) is not a number from %3.")
                            .arg(QLatin1String(f.what), f.real ? RealText(value) : QString::number(record.*f.whole),
                                 RangeText(f));
    }
    // The comparison is negated so that NaN is reported too. Equal values are also a problem: 5
    // and 5 each lie in their ranges, yet give a line here.
    if (record.EncodeOption_265MasterDisplay
        && !(record.EncodeOption_265MasterLMin < record.EncodeOption_265MasterLMax))
        problems << QStringLiteral("The minimum luminance (%1) is not below the maximum luminance (%2).")
                        .arg(FormatReal(record.EncodeOption_265MasterLMin),
                             FormatReal(record.EncodeOption_265MasterLMax));
    return problems;
}

QString DolbyVisionRateNeed()
{
    return QStringLiteral("A bitrate with VBV limits: the video's bitrate mode, or a constant rate factor with "
                          "both a maximum rate and a buffer size.");
}

QString DolbyVisionProfileName(qint64 row)
{
    static const char *const names[] = {"", "5.0", "8.1", "8.2"};
    return row >= 0 && row < qint64(std::size(names)) ? QLatin1String(names[row]) : QString();
}

QStringList DolbyVisionShortfalls(const batchObject &item)
{
    // Either list may be empty or start with an empty pointer; without both records nothing can be
    // judged, and no need is reported.
    if (item.EncodeAdvancedObject.isEmpty() || !item.EncodeAdvancedObject.first()
        || item.EncodeVideoStreamsObjects.isEmpty() || !item.EncodeVideoStreamsObjects.first())
        return {};
    const AdvancedObject &advanced = *item.EncodeAdvancedObject.first();
    const VideoObject &video = *item.EncodeVideoStreamsObjects.first();
    const qint64 profile = advanced.EncodeOption_265DolbyVisionProfile;
    if (profile < 1 || profile > 3)
        return {};
    QStringList needs;
    // Each need is tested on its own, so the caller gets them all at once and not just the first.
    if (!TenBit420(item, video))
        needs << QStringLiteral("A 10-bit 4:2:0 picture: the pixel format YUV420p10le.");
    if (!HasVbv(video))
        needs << DolbyVisionRateNeed();
    // Row 2 is the one DolbyVisionProfileName calls 8.1.
    if (profile == 2 && !advanced.EncodeOption_265MasterDisplay)
        needs << QStringLiteral("The SMPTE ST 2086 mastering display information (profile 8.1).");
    return needs;
}

AdvancedObject X265ShownValues(const AdvancedObject &record)
{
    AdvancedObject shown = record;
    const AdvancedObject &fresh = AdvancedRun::Untouched();
    // Both tests are needed: a user may have chosen the very value a new record holds, and that
    // choice must still show. Only the copy is changed.
    for (const X265EncoderDefault &d : X265EncoderDefaults())
        if (record.*d.field == fresh.*d.field && !IsChosen(record, d.field))
            shown.*d.field = d.value;
    return shown;
}

namespace {

// The pointer is borrowed and the item keeps the object. Null means an empty list or an empty
// first entry, so callers must test it.
VideoObject *FirstVideo(const batchObject &item)
{
    return item.EncodeVideoStreamsObjects.isEmpty() ? nullptr : item.EncodeVideoStreamsObjects.first().get();
}

const AdvancedObject *AdvancedOf(const batchObject &item)
{
    return item.EncodeAdvancedObject.isEmpty() ? nullptr : item.EncodeAdvancedObject.first().get();
}

} // namespace

bool ApplyX265ProfilePixelFormat(batchObject &item, qint64 profileRow)
{
    VideoObject *video = FirstVideo(item);
    const AdvancedObject *advanced = AdvancedOf(item);
    const QString format = X265ProfilePixelFormat(profileRow);
    // The null tests must come before EncodesWithX265, which is given the dereferenced objects. A
    // format already in place returns false, so true means a real change.
    if (!video || !advanced || format.isEmpty() || !EncodesWithX265(*video, *advanced)
        || video->PixelFormat == format)
        return false;
    video->PixelFormat = format;
    return true;
}

bool DolbyVisionConflictsWithRateFactor(const batchObject &item, qint64 profileRow)
{
    const VideoObject *video = FirstVideo(item);
    return profileRow >= 1 && video && ConstantRateFactorInUse(*video);
}

void LeaveConstantRateFactor(VideoObject &video)
{
    // A factor of -1 makes ConstantRateFactorInUse false, and mode 3 by itself satisfies HasVbv,
    // with no typed limits needed.
    video.CRF = -1;
    video.bitratePreset = 5;
    video.videomode = 3;
}

/*
 * Decides from a codec name and a field whether a generic encoder option applies, and words the
 * reason when it does not. The codec predicates sort names into families, and GenericFieldLeftOut
 * combines them for each field. The argument builder needs only to know whether the answer is
 * empty, while the page can show the text. The sole state read is the libxvid flag, which moves
 * XVID from one family to another.
 */
#include "command/advanced/GenericFieldScope.h"

#include "model/AdvancedObject.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"

namespace {

using A = AdvancedObject;

// The order is that of the page. A new field needs a row here, an enumerator and a case in
// GenericFieldLeftOut; without the case it would count as taken by every codec.
const GenericFieldRow kRows[] = {
    {GenericField::BFrames, &A::EncodeOption_BFrames, "-bf"},
    {GenericField::PIQFactor, &A::EncodeOption_PIQFactor, "-i_qfactor"},
    {GenericField::PIQOffset, &A::EncodeOption_PIQOffset, "-i_qoffset"},
    {GenericField::Strategy, &A::EncodeOption_Strategy, "-b_strategy"},
    {GenericField::Refs, &A::EncodeOption_Refs, "-refs"},
    {GenericField::SCThreshold, &A::EncodeOption_SCThreshold, "-sc_threshold"},
    {GenericField::MBD, &A::EncodeOption_MBD, "-mbd"},
};

// Compares the whole name, where Has below accepts a part of it. H263P passes Has with H263 but
// not Is.
bool Is(const QString &codec, const char *name)
{
    return SameText(codec, QLatin1String(name));
}

bool Has(const QString &codec, const char *name)
{
    return ContainsText(codec, QLatin1String(name));
}

bool X265(const QString &codec)
{
    return Is(codec, "H265");
}

// The codec's name as the page's sentence shows it.
QString Named(const QString &codec)
{
    return codec.trimmed().isEmpty() ? QStringLiteral("this") : CutForMessage(codec.trimmed(), 24);
}

} // namespace

std::span<const GenericFieldRow> GenericFieldRows()
{
    // The span points into a constant array that lives as long as the program, so callers may keep
    // it.
    return kRows;
}

bool MpegVideoCodec(const QString &codec)
{
    // Partial matches take in numbered variants such as MPEG2VIDEO. MJPEG does not contain MPEG
    // and so needs a test of its own.
    return Has(codec, "MPEG") || Has(codec, "WMV") || Has(codec, "H263") || Is(codec, "SORENSON") ||
           Is(codec, "MJPEG") || (Is(codec, "XVID") && !FFmpegHasXvid.load());
}

bool X264Codec(const QString &codec)
{
    return Is(codec, "H264") || Is(codec, "H264RGB");
}

bool MpegVideoWithBFrames(const QString &codec)
{
    // Narrower than MpegVideoCodec: whole names only, so WMV and H263 codecs, which share the
    // core, are refused B-frames.
    return Is(codec, "MPEG1VIDEO") || Is(codec, "MPEG2VIDEO") || Is(codec, "MPEG4") ||
           (Is(codec, "XVID") && !FFmpegHasXvid.load());
}

QString GenericFieldLeftOut(GenericField field, const QString &codec)
{
    // The codec's name is made only for a sentence (the builders ask for
    // every row of every start).
    const auto name = [&codec] { return Named(codec); };
    switch (field) {
    case GenericField::BFrames:
        // XVID is taken either way: the MPEG-4 test covers it without libxvid and the last test
        // covers it with the library.
        if (MpegVideoWithBFrames(codec) || X264Codec(codec) || X265(codec) || (Is(codec, "XVID") && FFmpegHasXvid.load()))
            return {};
        return QStringLiteral("Does not apply: the %1 encoder makes no B-frames of this setting.").arg(name());
    case GenericField::PIQFactor:
        if (MpegVideoCodec(codec) || X264Codec(codec))
            return {};
        return QStringLiteral("Does not apply: the %1 encoder has no I/P quantiser factor.").arg(name());
    case GenericField::PIQOffset:
        // Unlike the factor above, the offset is refused for x264.
        if (MpegVideoCodec(codec))
            return {};
        return QStringLiteral("Does not apply: the %1 encoder has no I/P quantiser offset.").arg(name());
    case GenericField::Strategy:
        if (MpegVideoWithBFrames(codec) || X264Codec(codec))
            return {};
        return QStringLiteral("Does not apply: the %1 encoder has no B-frame strategy.").arg(name());
    case GenericField::Refs:
        if (X264Codec(codec))
            return {};
        // x265 gets its own sentence because the setting exists for it, only on another page.
        if (X265(codec))
            return QStringLiteral("Does not apply: x265 takes its reference frames from the H.265 page.");
        return QStringLiteral("Does not apply: the %1 encoder takes no reference-frame count.").arg(name());
    case GenericField::SCThreshold:
        if (MpegVideoCodec(codec) || X264Codec(codec) || X265(codec))
            return {};
        return QStringLiteral("Does not apply: the %1 encoder has no scene-change threshold.").arg(name());
    case GenericField::MBD:
        if (MpegVideoCodec(codec))
            return {};
        return QStringLiteral("Does not apply: the %1 encoder has no macroblock decision choice.").arg(name());
    }
    // Reached only by a value outside the enumeration, which then counts as taken.
    return {};
}

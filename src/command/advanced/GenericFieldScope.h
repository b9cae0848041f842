#pragma once
// Which encoders take the generic encoder options of the advanced window's
// "Generic" page (B-frames, the P/I quantiser factor and offset, the B-frame
// strategy, reference frames, the scene-change threshold, the macroblock
// decision). ffmpeg hands these to every encoder and most ignore them
// without a word, so a choice made there would be dropped silently: the
// argument builder writes each only for an encoder that uses it, and the page
// says why a control does not apply to the item's codec. One rule serves both.

#include <QString>

#include <span>

class AdvancedObject;

enum class GenericField { BFrames, PIQFactor, PIQOffset, Strategy, Refs, SCThreshold, MBD };

struct GenericFieldRow {
    GenericField field;
    qint64 AdvancedObject::*member;
    const char *option; // the option the line carries, as ffmpeg or x265 names it
};

// The page's fields in their order.
std::span<const GenericFieldRow> GenericFieldRows();

// Empty when the encoder of the codec choice ("H264", "MPEG4", ...) takes
// the field, else a sentence saying why it does not apply.
QString GenericFieldLeftOut(GenericField field, const QString &codec);

// The encoders built on ffmpeg's MPEG video core (MPEG-1/2/4, H.263, the
// MS MPEG-4 and WMV family, Sorenson, MJPEG, Xvid without libxvid).
bool MpegVideoCodec(const QString &codec);
// libx264 and libx264rgb.
bool X264Codec(const QString &codec);
// The MPEG video encoders that make B-frames (MPEG-1, MPEG-2, MPEG-4).
bool MpegVideoWithBFrames(const QString &codec);

#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".gxf"};
constexpr const char *Codecs[] = {"PassThru", "MPEG2VIDEO", "DVVIDEO"};

// The GXF muxer takes the two television sizes only (no source's own size,
// no custom one): PAL chosen, at the broadcast bitrates, coded at a constant
// rate.
constexpr const char *BroadcastBitrates[] = {"36000", "50000", "90000"};
constexpr ContainerStep Mpeg2Steps[] = {
    Replace(C::VideoResolution, TelevisionSizes), Select(C::VideoResolution, 1),
    Replace(C::VideoBitrateManual, BroadcastBitrates), Select(C::VideoBitrateManual, 1),
    Replace(C::VideoFPS, Mpeg2FilmFrameRates),       Select(C::VideoFPS, 0),
    Use(ConstantBitrateTail)};

// DV: the size handler gives "720x480 (NTSC)" its NTSC rate, so that no
// size is left with a rate DV refuses.
constexpr VideoCodecBlock Blocks[] = {{"MPEG2VIDEO", Mpeg2Steps}, {"DVVIDEO", DvBlockSteps}};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

} // namespace

void FillVideoOptionsGXF(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".gif"};
constexpr const char *Codecs[] = {"PassThru", "GIF"};

// An animated GIF starts small ("320x200 (CGA)"), with the sizes up to 4K
// and HSXGA, "2048" and every frame rate, and loops for ever. The preset
// is chosen as in every block, so that no estimate of the codec before
// stays.
constexpr ContainerStep GifSteps[] = {
    Replace(C::VideoResolution, XvidResolutions), Select(C::VideoResolution, 6),
    Replace(C::VideoBitrateManual, StandardBitrates), Select(C::VideoBitrateManual, Bitrate2048),
    Replace(C::VideoFPS, FullFrameRates), Select(C::VideoFPS, 0),
    Value(C::VideoCRF, 20), Select(C::Convert_AdvancedTrellis, 1),
    Text(C::VideoGOPSize, "240"), Value(C::VideoKeyintMin, 23),
    Text(C::VideoRCLookAhead, "40"), Select(C::VideoMotionEstimation, 7),
    Select(C::Convert_VideoPixFormat, PixYUV420p), Select(C::Convert_GIFLoops, 0),
    Select(C::VideoBitRatePreset, PresetHighQuality)};

constexpr VideoCodecBlock Blocks[] = {{"GIF", GifSteps}};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

} // namespace

void FillVideoOptionsGIF(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

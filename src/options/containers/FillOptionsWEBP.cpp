#include "options/containers/FillContainerTables.h"
#include "options/containers/VideoOptionFrame.h"

namespace {

using namespace videolists;

constexpr const char *Extensions[] = {".webp"};
constexpr const char *Codecs[] = {"PassThru", "WEBP"};

// Every size with "Original", "7500" and every frame rate, the plain
// encoder, 4:2:0 and "High Quality". The WebP page's own settings stand.
constexpr ContainerStep WebpSteps[] = {
    Replace(C::VideoResolution, FullResolutions), Select(C::VideoResolution, 1),
    Replace(C::VideoBitrateManual, Bitrates7500), Select(C::VideoBitrateManual, Bitrate7500),
    Replace(C::VideoFPS, FullFrameRates), Select(C::VideoFPS, 0),
    Use(PlainEncoder), Select(C::Convert_VideoPixFormat, PixYUV420p),
    Select(C::VideoBitRatePreset, PresetHighQuality)};

constexpr VideoCodecBlock Blocks[] = {{"WEBP", WebpSteps}};
constexpr VideoOptionTable Table{Extensions, Codecs, Blocks};

} // namespace

void FillVideoOptionsWEBP(const QString &codec, bool refill)
{
    FillVideoOptions(Table, codec, refill);
}

#include "model/FileKinds.h"

#include "model/TextRules.h"

#include <QFileInfo>

#include <array>

namespace {

// Whole extensions only: "tar" is no image and "p3" no audio file. "heic"
// stands beside "heics" because HEIC pictures are images too.
constexpr std::array<const char *, 20> kAudioExtensions{
    "mp3", "aac", "m4a", "wav", "pcm", "ac3", "flac", "ogg", "wma", "caf",
    "mka", "m1a", "mp1", "aif", "aiff", "alac", "gsm", "mpc", "oga", "wv"};
constexpr std::array<const char *, 16> kImageExtensions{
    "jpg", "jpeg", "png", "bmp", "tiff", "tif", "dpx", "sgi", "tga", "exr",
    "apng", "pic", "pict", "heics", "heic", "targa"};

template <std::size_t N>
bool HasExtension(const QString &path, const std::array<const char *, N> &list)
{
    const QString ext = QFileInfo(path).suffix();
    if (ext.isEmpty())
        return false;
    for (const char *entry : list)
        if (SameText(ext, QLatin1String(entry)))
            return true;
    return false;
}

} // namespace

bool IsAudioFile(const QString &path)
{
    return HasExtension(path, kAudioExtensions);
}

bool IsImageFile(const QString &path)
{
    return HasExtension(path, kImageExtensions);
}

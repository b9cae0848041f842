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

} // namespace

bool ExtensionIsOneOf(const QString &path, std::span<const char *const> extensions)
{
    const QString ext = QFileInfo(path).suffix();
    if (ext.isEmpty())
        return false;
    for (const char *entry : extensions)
        if (SameText(ext, QLatin1String(entry)))
            return true;
    return false;
}

bool IsAudioFile(const QString &path)
{
    return ExtensionIsOneOf(path, kAudioExtensions);
}

bool IsImageFile(const QString &path)
{
    return ExtensionIsOneOf(path, kImageExtensions);
}

/*
 * Turns the preset name stored with a watch folder into the container, preset and preset name that
 * the import needs. A fixed table of built-in presets is searched first; a name not found there is
 * taken as a user preset file in the application data folder. The result is returned and also left
 * in the WatchFolderEncode globals, which each successful call overwrites, so they describe the
 * last preset resolved and not a particular folder.
 */
#include "tools/watch/WatchPresetTable.h"

#include "platform/Folders.h"
#include "settings_files/KeyedSettings.h"
#include "settings_files/PresetGlobals.h"

#include <QFile>
#include <QFileInfo>

#include <iterator>

namespace {

// In each row: the key a folder stores, the container, the preset text handed to the import, and
// whether the row is left out when presets are offered for choice. Keys are matched whole, with
// case and extension, so changing one cuts off folders saved with it. Key and preset text are
// equal except for "Android Phones [.mp4]". The four rows marked true still resolve when files are
// sent.
const WatchPresetRow Rows[] = {
    {"MP4 Container [.mp4]", "MP4", "MP4 Container [.mp4]", false},
    {"Apple TV [.mp4]", "MP4", "Apple TV [.mp4]", false},
    {"Apple TV2 [.mp4]", "MP4", "Apple TV2 [.mp4]", false},
    {"Apple TV3 [.mp4]", "MP4", "Apple TV3 [.mp4]", false},
    {"Apple TV4 [.mp4]", "MP4", "Apple TV4 [.mp4]", false},
    {"iPhone3G iPod Touch [.m4v]", "MP4", "iPhone3G iPod Touch [.m4v]", false},
    {"iPhone4 [.mp4]", "MP4", "iPhone4 [.mp4]", false},
    {"iPhone4s [.mp4]", "MP4", "iPhone4s [.mp4]", false},
    {"iPhone5 [.mp4]", "MP4", "iPhone5 [.mp4]", false},
    {"iPhone7 [.mp4]", "MP4", "iPhone7 [.mp4]", false},
    {"iPhone6Plus [.mp4]", "MP4", "iPhone6Plus [.mp4]", false},
    {"iPhone8 [.mp4]", "MP4", "iPhone8 [.mp4]", false},
    {"iPhone8Plus [.mp4]", "MP4", "iPhone8Plus [.mp4]", false},
    {"iPhoneX [.mp4]", "MP4", "iPhoneX [.mp4]", false},
    {"iPhoneXS [.mp4]", "MP4", "iPhoneXS [.mp4]", false},
    {"iPhoneXS Max [.mp4]", "MP4", "iPhoneXS Max [.mp4]", false},
    {"iPhone11 [.mp4]", "MP4", "iPhone11 [.mp4]", false},
    {"iPhone12 [.mp4]", "MP4", "iPhone12 [.mp4]", false},
    {"iPhone13 [.mp4]", "MP4", "iPhone13 [.mp4]", false},
    {"iPhone14 [.mp4]", "MP4", "iPhone14 [.mp4]", false},
    {"iPhone15 [.mp4]", "MP4", "iPhone15 [.mp4]", false},
    {"iPad Pro [.mp4]", "MP4", "iPad Pro [.mp4]", false},
    {"iPad [.mp4]", "MP4", "iPad [.mp4]", false},
    {"iPad Retina [.mp4]", "MP4", "iPad Retina [.mp4]", false},
    {"iPad Mini [.mp4]", "MP4", "iPad Mini [.mp4]", false},
    {"SONY PS3 [.mp4]", "MP4", "SONY PS3 [.mp4]", false},
    {"SONY PS4 [.mp4]", "MP4", "SONY PS4 [.mp4]", false},
    {"SONY PS5 [.mp4]", "MP4", "SONY PS5 [.mp4]", false},
    {"SONY PSP [.mp4]", "MP4", "SONY PSP [.mp4]", false},
    {"SONY VITA [.mp4]", "MP4", "SONY VITA [.mp4]", false},
    {"Nintendo WiiU [.mp4]", "MP4", "Nintendo WiiU [.mp4]", false},
    {"Nintendo Switch [.mp4]", "MP4", "Nintendo Switch [.mp4]", false},
    {"Facebook [.mp4]", "MP4", "Facebook [.mp4]", false},
    {"Vimeo [.mp4]", "MP4", "Vimeo [.mp4]", false},
    {"YouTube [.mp4]", "MP4", "YouTube [.mp4]", false},
    {"Flickr [.mp4]", "MP4", "Flickr [.mp4]", false},
    {"H264 Baseline Profile [.mp4]", "MP4", "H264 Baseline Profile [.mp4]", false},
    {"H264 Main Profile [.mp4]", "MP4", "H264 Main Profile [.mp4]", false},
    {"H264 High Profile [.mp4]", "MP4", "H264 High Profile [.mp4]", false},
    {"H265 Main Profile [.mp4]", "MP4", "H265 Main Profile [.mp4]", false},
    {"H265 Main Profile 10bit [.mp4]", "MP4", "H265 Main Profile 10bit [.mp4]", false},
    {"H265 Main Profile 12bit [.mp4]", "MP4", "H265 Main Profile 12bit [.mp4]", false},
    {"H265 HDR to SDR [.mp4]", "MP4", "H265 HDR to SDR [.mp4]", false},
    {"Android Phones [.mp4]", "MP4", "Android Phone [.mp4]", true}, // stored in the singular
    {"Android Tablets [.mp4]", "MP4", "Android Tablets [.mp4]", true},
    {"MOV Container [.mov]", "MOV", "MOV Container [.mov]", false},
    {"MS X360 [.mov]", "MOV", "MS X360 [.mov]", false},
    {"MS XBOX ONE [.mov]", "MOV", "MS XBOX ONE [.mov]", false},
    {"PRORES Proxy Profile [.mov]", "MOV", "PRORES Proxy Profile [.mov]", false},
    {"PRORES Light Profile [.mov]", "MOV", "PRORES Light Profile [.mov]", false},
    {"PRORES Standard Profile [.mov]", "MOV", "PRORES Standard Profile [.mov]", false},
    {"PRORES High Profile [.mov]", "MOV", "PRORES High Profile [.mov]", false},
    {"PRORES 4444 Profile [.mov]", "MOV", "PRORES 4444 Profile [.mov]", false},
    {"HAP [.mov]", "MOV", "HAP [.mov]", false},
    {"HAP-Q [.mov]", "MOV", "HAP-Q [.mov]", false},
    {"DV PAL [.mov]", "MOV", "DV PAL [.mov]", false},
    {"DV NTSC [.mov]", "MOV", "DV NTSC [.mov]", false},
    {"AVC Standard [.mov]", "MOV", "AVC Standard [.mov]", false},
    {"AVC Lossless [.mov]", "MOV", "AVC Lossless [.mov]", false},
    {"DNxHD [.mov]", "MOV", "DNxHD [.mov]", false},
    {"DNxHD 10bit [.mov]", "MOV", "DNxHD 10bit [.mov]", false},
    {"DNxHR Standard [.mov]", "MOV", "DNxHR Standard [.mov]", false},
    {"DNxHR High [.mov]", "MOV", "DNxHR High [.mov]", false},
    {"DNxHR 444 [.mov]", "MOV", "DNxHR 444 [.mov]", false},
    {"HEVC 10bit Lossless [.mov]", "MOV", "HEVC 10bit Lossless [.mov]", false},
    {"Production AVC Standard [.mov]", "MOV", "Production AVC Standard [.mov]", true},
    {"Production AVC Lossless [.mov]", "MOV", "Production AVC Lossless [.mov]", true},
    {"MATROSKA Container [.mkv]", "MKV", "MATROSKA Container [.mkv]", false},
    {"AVI Container [.avi]", "AVI", "AVI Container [.avi]", false},
    {"Nintendo Wii [.avi]", "AVI", "Nintendo Wii [.avi]", false},
    {"MPEG Container [.mpg]", "MPEG", "MPEG Container [.mpg]", false},
    {"MPEG TS Container [.ts]", "MPEG TS", "MPEG TS Container [.ts]", false},
    {"MPEG PS Container [.ps]", "MPEG PS", "MPEG PS Container [.ps]", false},
    {"AVCHD Container [.m2ts]", "AVCHD", "AVCHD Container [.m2ts]", false},
    {"VOB Container [.vob]", "VOB", "VOB Container [.vob]", false},
    {"MXF Container [.mxf]", "MXF", "MXF Container [.mxf]", false},
    {"XDCAM HD 35 [.mxf]", "MXF", "XDCAM HD 35 [.mxf]", false},
    {"XDCAM HD 422 [.mxf]", "MXF", "XDCAM HD 422 [.mxf]", false},
    {"AVC-Intra 100 [.mxf]", "MXF", "AVC-Intra 100 [.mxf]", false},
    {"WEBM Container [.webm]", "WEBM", "WEBM Container [.webm]", false},
    {"WEBP Container [.webp]", "WEBP", "WEBP Container [.webp]", false},
    {"GXF Container [.gxf]", "GXF", "GXF Container [.gxf]", false},
    {"FLV Container [.flv]", "FLV", "FLV Container [.flv]", false},
    {"OGG Container [.ogg]", "OGG", "OGG Container [.ogg]", false},
    {"OGG [.ogg]", "OGG", "OGG [.ogg]", false},
    {"3GP Container [.3gp]", "3GP", "3GP Container [.3gp]", false},
    {"ASF Container [.asf]", "ASF", "ASF Container [.asf]", false},
    {"WMV2 [.wmv]", "ASF", "WMV2 [.wmv]", false},
    {"RealMedia Container [.rm]", "RealMedia", "RealMedia Container [.rm]", false},
    {"RealMedia [.rm]", "RealMedia", "RealMedia [.rm]", false},
    {"AVS Container [.cavs]", "AVS", "AVS Container [.cavs]", false},
    {"AVS [.cavs]", "AVS", "AVS [.cavs]", false},
    {"Animated GIF [.gif]", "GIF", "Animated GIF [.gif]", false},
    {"AAC [.m4a]", "AAC", "AAC [.m4a]", false},
    {"MP3 [.mp3]", "MP3", "MP3 [.mp3]", false},
    {"AC3 [.ac3]", "AC3", "AC3 [.ac3]", false},
    {"EAC3 [.eac3]", "EAC3", "EAC3 [.eac3]", false},
    {"WAV [.wav]", "WAV", "WAV [.wav]", false},
    {"FLAC [.flac]", "FLAC", "FLAC [.flac]", false},
    {"ALAC [.m4a]", "ALAC", "ALAC [.m4a]", false},
    {"WMA2 [.wma]", "WMA", "WMA2 [.wma]", false},
    {"CAF [.caf]", "CAF", "CAF [.caf]", false},
};

// The text of a user preset file, when the name is a plain file name and
// the file can be read.
std::optional<QString> UserPresetText(const QString &name)
{
    // The name becomes part of a path below, so it has to be a single file name: a separator would
    // lead to another folder. An empty name is refused as well, since it would ask for a file
    // called just ".prf".
    if (name.isEmpty() || name.contains(u'/') || name.contains(u'\\') || name == QLatin1String("..")
        || name == QLatin1String(".") || name.contains(QChar(0)))
        return std::nullopt;
    // A preset called Holiday is read from Holiday.prf in the data folder. The extension is added
    // here, so folders store the name without it.
    QFile file(ApplicationDataFolder() + u'/' + name + QStringLiteral(".prf"));
    // A folder that happens to carry the name is ruled out before anything is opened. A missing
    // file and an unreadable one give the same answer.
    if (!QFileInfo(file).isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // A preset file is small; anything far larger is no preset.
    constexpr qint64 Cap = 4 << 20;
    // The limit is 4 * 1048576 = 4194304 bytes, and a file of exactly that size is still read. The
    // size is checked before readAll, so a huge file is not loaded into memory first.
    if (file.size() > Cap)
        return std::nullopt;
    // An empty file gives an empty text, which still counts as found; the caller goes on to look
    // up its values. Bytes that are not valid UTF-8 are replaced and do not make the read fail.
    return QString::fromUtf8(file.readAll());
}

} // namespace

// Gives the whole table, including the rows not meant for choice, so a caller that fills a list
// has to check sendOnly itself. The rows are static and must not be freed; count must not be null.
const WatchPresetRow *WatchPresetRows(int *count)
{
    *count = int(std::size(Rows));
    return Rows;
}

const WatchPresetRow *FindWatchPresetRow(const QString &key, bool forChoice)
{
    // With forChoice set, a sendOnly row is passed over as if it were absent: "Android Tablets
    // [.mp4]" is found when sending and gives null when choosing.
    for (const WatchPresetRow &row : Rows)
        if (key == QLatin1String(row.key) && !(forChoice && row.sendOnly))
            return &row;
    return nullptr;
}

std::optional<ImportPreset> ResolveWatchFolderPreset(const QString &preset, bool forChoice)
{
    // The table comes first, so a user preset with the same name as a matching row is not read. A
    // sendOnly key asked for with forChoice finds no row and goes on to the user files.
    if (const WatchPresetRow *row = FindWatchPresetRow(preset, forChoice)) {
        // For "Android Phones [.mp4]" this gives container "MP4", and "Android Phone [.mp4]" as
        // both preset and preset name. The load method is 1 for table rows.
        WatchFolderEncodeContainer = QLatin1String(row->container);
        WatchFolderEncodepreset = QLatin1String(row->stored);
        WatchFolderEncodepresetName = QLatin1String(row->stored);
        WatchFolderEncodeLoadMethode = 1;
        return ImportPreset {WatchFolderEncodeContainer, WatchFolderEncodepreset, WatchFolderEncodepresetName, 1};
    }
    // Set before the file is read, so it is 0 even when nothing is found. The other three globals
    // then still hold the values of an earlier call, and callers should go by the returned value.
    WatchFolderEncodeLoadMethode = 0;
    const std::optional<QString> text = UserPresetText(preset);
    if (!text)
        return std::nullopt;
    // The space at the end belongs to the key. Without it, "EncodePreset" would also be the
    // beginning of "EncodePresetName", which is read next.
    WatchFolderEncodepreset = GetSettingsValue(*text, QStringLiteral("EncodePreset "));
    WatchFolderEncodepresetName = GetSettingsValue(*text, QStringLiteral("EncodePresetName "));
    WatchFolderEncodeContainer = GetSettingsValue(*text, QStringLiteral("EncodeContainer "));
    // The final 0 marks values read from a user's file, where table rows carry 1. They are passed
    // on as read, without checking that the container or preset is one the table knows.
    return ImportPreset {WatchFolderEncodeContainer, WatchFolderEncodepreset, WatchFolderEncodepresetName, 0};
}

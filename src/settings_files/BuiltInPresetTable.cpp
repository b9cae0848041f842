/*
 * Holds the built-in presets as one compact table and answers the questions that the preset menu
 * asks of it. The raw rows are turned into BuiltInPresetRow objects once, on first use, and the
 * lookups then work on that shared list. FindBuiltInPresetRow goes from a chosen text to its row,
 * while PresetMenuRows goes from a category to its entries in menu order. The steps of a row tell
 * which actions belong to the preset and in which order; nothing here carries them out.
 */
#include "settings_files/BuiltInPresetTable.h"

#include "model/TextRules.h"

#include <algorithm>

namespace {

using Cat = PresetMenuCategory;

// Steps as digits: 1 close the editors, 2 ensure a video stream, 3 apply the
// container, L the codec lists, 4 load the preset file, 5 offer the stream
// wizard, 6 rebuild the settings list, 7 fill the audio-only lists.
struct RawRow {
    // Serves as the menu entry, as the key that FindBuiltInPresetRow compares and, unless fileName
    // is set, as the preset's file name. Changing a text therefore also changes which file belongs
    // to the row.
    const char *menuText;
    Cat category;
    // Counts from 0 within the category and is independent of the row's place in the table: "MP3
    // [.mp3]" stands after "AAC [.m4a]" here, but has position 0 against 2 and so comes first in
    // the menu.
    int menuPosition; // -1: offered by no menu entry
    // Not always the file extension: "WMV2 [.wmv]" uses "ASF", and "MATROSKA Container [.mkv]"
    // uses "MKV".
    const char *containerKey;
    // The order of the characters is the order of the steps. "12436" for "iPhone3G iPod Touch
    // [.m4v]" loads the preset file before applying the container, the reverse of "12346".
    const char *steps;
    // Needed where the file's name differs from the menu text, if only in letter case: "Animated
    // PNG [.apng]" belongs to "Animated PNG [.APNG]", a different name on a case-sensitive file
    // system.
    const char *fileName = nullptr; // nullptr: the menu text
    // Goes together with the L step: the DV and DNxHD rows have both, the other rows have neither.
    const char *codecLists = "";
};

// Closes the editors, ensures a video stream, applies the container, loads the preset file and
// rebuilds the settings list, in that order.
constexpr const char *kStandard = "12346";
// The standard order with the wizard offer put between loading the file and rebuilding the list.
// Only container rows use it, and of those only the ones from MP4 to WEBP.
constexpr const char *kWizard = "123456";
// Has neither step 2 nor step 3, so these presets ask for no video stream and apply no container,
// although their rows do carry a container key. The audio-only lists are filled last, after the
// preset file was loaded and the settings list rebuilt.
constexpr const char *kAudioOnly = "1476";

// In comparison order: containers, animated pictures, Apple devices, game
// consoles, web services, codec profiles, production formats, legacy
// formats, audio only.
const RawRow kRows[] = {
    {"MP4 Container [.mp4]", Cat::Containers, 0, "MP4", kWizard},
    {"MOV Container [.mov]", Cat::Containers, 1, "MOV", kWizard},
    {"MATROSKA Container [.mkv]", Cat::Containers, 2, "MKV", kWizard},
    {"AVI Container [.avi]", Cat::Containers, 3, "AVI", kWizard},
    {"MPEG Container [.mpg]", Cat::Containers, 4, "MPEG", kWizard},
    {"MPEG TS Container [.ts]", Cat::Containers, 5, "MPEG TS", kWizard},
    {"MPEG PS Container [.ps]", Cat::Containers, 6, "MPEG PS", kWizard},
    {"AVCHD Container [.m2ts]", Cat::Containers, 7, "AVCHD", kWizard},
    {"VOB Container [.vob]", Cat::Containers, 8, "VOB", kWizard},
    {"MXF Container [.mxf]", Cat::Containers, 9, "MXF", kWizard},
    {"WEBM Container [.webm]", Cat::Containers, 10, "WEBM", kWizard},
    {"WEBP Container [.webp]", Cat::Containers, 11, "WEBP", kWizard},
    {"GXF Container [.gxf]", Cat::Containers, 12, "GXF", kStandard},
    {"FLV Container [.flv]", Cat::Containers, 13, "FLV", kStandard},
    {"OGG Container [.ogg]", Cat::Containers, 14, "OGG", kStandard},
    {"3GP Container [.3gp]", Cat::Containers, 15, "3GP", kStandard},
    {"ASF Container [.asf]", Cat::Containers, 16, "ASF", kStandard},
    {"RealMedia Container [.rm]", Cat::Containers, 17, "RealMedia", kStandard},
    {"AVS Container [.cavs]", Cat::Containers, 18, "AVS", kStandard},

    {"Animated GIF [.gif]", Cat::CommonPresets, 11, "GIF", kStandard},
    {"Animated PNG [.apng]", Cat::CommonPresets, 12, "APNG", kStandard, "Animated PNG [.APNG]"},

    {"Apple TV [.mp4]", Cat::Devices, 0, "MP4", kStandard},
    {"Apple TV2 [.mp4]", Cat::Devices, 1, "MP4", kStandard},
    {"Apple TV3 [.mp4]", Cat::Devices, 2, "MP4", kStandard},
    {"Apple TV4 [.mp4]", Cat::Devices, 3, "MP4", kStandard},
    {"Apple TV4K [.mp4]", Cat::Devices, 4, "MP4", kStandard},
    {"iPhone3G iPod Touch [.m4v]", Cat::Devices, 5, "MP4", "12436"},
    {"iPhone4 [.mp4]", Cat::Devices, 6, "MP4", kStandard},
    {"iPhone5 [.mp4]", Cat::Devices, 7, "MP4", kStandard},
    {"iPhone7 [.mp4]", Cat::Devices, 8, "MP4", kStandard},
    {"iPhone7Plus [.mp4]", Cat::Devices, 9, "MP4", kStandard},
    {"iPhone8 [.mp4]", Cat::Devices, 10, "MP4", kStandard},
    {"iPhone8Plus [.mp4]", Cat::Devices, 11, "MP4", kStandard},
    {"iPhoneX [.mp4]", Cat::Devices, 12, "MP4", kStandard},
    {"iPhoneXS [.mp4]", Cat::Devices, 13, "MP4", kStandard},
    {"iPhoneXS Max [.mp4]", Cat::Devices, 14, "MP4", kStandard},
    {"iPhoneXR [.mp4]", Cat::Devices, 15, "MP4", kStandard},
    {"iPhone11 [.mp4]", Cat::Devices, 16, "MP4", kStandard},
    {"iPhone12 [.mp4]", Cat::Devices, 17, "MP4", kStandard},
    {"iPhone13 [.mp4]", Cat::Devices, 18, "MP4", kStandard},
    {"iPhone14 [.mp4]", Cat::Devices, 19, "MP4", kStandard},
    {"iPhone15 [.mp4]", Cat::Devices, 20, "MP4", kStandard},
    {"iPad Pro [.mp4]", Cat::Devices, 21, "MP4", kStandard},
    {"iPad [.mp4]", Cat::Devices, 22, "MP4", kStandard},
    {"iPad Retina [.mp4]", Cat::Devices, 23, "MP4", kStandard},
    {"iPad Mini [.mp4]", Cat::Devices, 24, "MP4", kStandard},
    {"iPhone4s [.mp4]", Cat::Devices, -1, "MP4", kStandard},
    {"iPhone6Plus [.mp4]", Cat::Devices, -1, "MP4", kStandard},

    {"SONY PS3 [.mp4]", Cat::Devices, 25, "MP4", kStandard},
    {"SONY PS4 [.mp4]", Cat::Devices, 26, "MP4", kStandard},
    {"SONY PS5 [.mp4]", Cat::Devices, 27, "MP4", kStandard},
    {"SONY PSP [.mp4]", Cat::Devices, -1, "MP4", kStandard},
    {"SONY VITA [.mp4]", Cat::Devices, 28, "MP4", kStandard},
    {"MS X360 [.mov]", Cat::Devices, -1, "MOV", kStandard},
    {"MS XBOX ONE [.mov]", Cat::Devices, 29, "MOV", kStandard},
    {"Nintendo Wii [.avi]", Cat::Devices, -1, "AVI", kStandard},
    {"Nintendo WiiU [.mp4]", Cat::Devices, 30, "MP4", kStandard},
    {"Nintendo Switch [.mp4]", Cat::Devices, 31, "MP4", kStandard},

    {"Facebook [.mp4]", Cat::CommonPresets, 13, "MP4", kStandard},
    {"Vimeo [.mp4]", Cat::CommonPresets, 14, "MP4", kStandard},
    {"YouTube [.mp4]", Cat::CommonPresets, 15, "MP4", kStandard},
    {"Flickr [.mp4]", Cat::CommonPresets, 16, "MP4", kStandard},
    {"TikTok [.mp4]", Cat::CommonPresets, 17, "MP4", kStandard},
    {"Whatsapp [.mp4]", Cat::CommonPresets, 18, "MP4", kStandard},

    {"H264 Baseline Profile [.mp4]", Cat::CommonPresets, 0, "MP4", kStandard},
    {"H264 Main Profile [.mp4]", Cat::CommonPresets, 1, "MP4", kStandard},
    {"H264 High Profile [.mp4]", Cat::CommonPresets, 2, "MP4", kStandard},
    {"H265 Main Profile [.mp4]", Cat::CommonPresets, 3, "MP4", kStandard},
    {"H265 Main Profile 10bit [.mp4]", Cat::CommonPresets, 4, "MP4", kStandard},
    {"H265 Main Profile 10bit HDR [.mov]", Cat::CommonPresets, 5, "MOV", kStandard},
    {"H265 Main Profile 12bit [.mp4]", Cat::CommonPresets, 6, "MP4", kStandard},
    {"H265 HDR to SDR [.mp4]", Cat::CommonPresets, 7, "MP4", kStandard},

    {"PRORES Proxy Profile [.mov]", Cat::Production, 6, "MOV", kStandard},
    {"PRORES Light Profile [.mov]", Cat::Production, 7, "MOV", kStandard},
    {"PRORES Standard Profile [.mov]", Cat::Production, 8, "MOV", kStandard},
    {"PRORES High Profile [.mov]", Cat::Production, 9, "MOV", kStandard},
    {"PRORES 4444 Profile [.mov]", Cat::Production, 10, "MOV", kStandard},
    {"PRORES 4444XQ Profile [.mov]", Cat::Production, 11, "MOV", kStandard},
    {"DV PAL [.mov]", Cat::Production, 17, "MOV", "123L46", nullptr, "DVVideo"},
    {"DV NTSC [.mov]", Cat::Production, 18, "MOV", "123L46", nullptr, "DVVideo"},
    {"AVC Standard [.mov]", Cat::Production, 0, "MOV", kStandard},
    {"AVC Lossless [.mov]", Cat::Production, 1, "MOV", kStandard},
    {"HEVC 10bit Lossless [.mov]", Cat::Production, 3, "MOV", kStandard},
    {"XDCAM HD 35 [.mxf]", Cat::Production, 19, "MXF", kStandard},
    {"XDCAM HD 422 [.mxf]", Cat::Production, 20, "MXF", kStandard},
    {"AVC-Intra 100 [.mxf]", Cat::Production, 2, "MXF", kStandard},
    {"HAP [.mov]", Cat::Production, 4, "MOV", kStandard},
    {"HAP-Q [.mov]", Cat::Production, 5, "MOV", kStandard},
    {"DNxHD [.mov]", Cat::Production, 12, "MOV", "123L46", nullptr, "DNxHD"},
    {"DNxHD 10bit [.mov]", Cat::Production, 13, "MOV", "123L46", nullptr, "DNxHD"},
    {"DNxHR Standard [.mov]", Cat::Production, 14, "MOV", kStandard},
    {"DNxHR High [.mov]", Cat::Production, 15, "MOV", kStandard},
    {"DNxHR 444 [.mov]", Cat::Production, 16, "MOV", kStandard},

    {"WMV2 [.wmv]", Cat::CommonPresets, 8, "ASF", kStandard},
    {"RealMedia [.rm]", Cat::CommonPresets, 9, "RealMedia", kStandard},
    {"AVS [.cavs]", Cat::CommonPresets, 10, "AVS", kStandard},

    {"AAC [.m4a]", Cat::AudioOnly, 2, "AAC", kAudioOnly},
    {"MP3 [.mp3]", Cat::AudioOnly, 0, "MP3", kAudioOnly},
    {"AC3 [.ac3]", Cat::AudioOnly, 6, "AC3", kAudioOnly},
    {"EAC3 [.eac3]", Cat::AudioOnly, 7, "EAC3", kAudioOnly},
    {"OGG [.ogg]", Cat::AudioOnly, 1, "OGG", kAudioOnly},
    {"WAV [.wav]", Cat::AudioOnly, 3, "WAV", kAudioOnly},
    {"FLAC [.flac]", Cat::AudioOnly, 4, "FLAC", kAudioOnly},
    {"ALAC [.m4a]", Cat::AudioOnly, 5, "ALAC", kAudioOnly},
    {"WMA2 [.wma]", Cat::AudioOnly, 8, "WMA2", kAudioOnly},
    {"CAF [.caf]", Cat::AudioOnly, 9, "CAF", kAudioOnly},
};

// Translates one character at a time and keeps their order, so "123L46" becomes CloseEditors,
// EnsureVideoStream, ApplyContainer, CodecLists, LoadPresetFile, UpdateSettingsList. A repeated
// character would give a repeated step, and an empty text gives an empty list.
QList<PresetStep> StepsOf(const char *code)
{
    QList<PresetStep> steps;
    for (const char *c = code; *c; ++c) {
        switch (*c) {
        case '1': steps << PresetStep::CloseEditors; break;
        case '2': steps << PresetStep::EnsureVideoStream; break;
        case '3': steps << PresetStep::ApplyContainer; break;
        case 'L': steps << PresetStep::CodecLists; break;
        case '4': steps << PresetStep::LoadPresetFile; break;
        case '5': steps << PresetStep::OfferStreamWizard; break;
        case '6': steps << PresetStep::UpdateSettingsList; break;
        case '7': steps << PresetStep::FillAudioOnlyLists; break;
        // An unknown character is skipped without a message, so a mistyped code in the table shows
        // up only as a missing step.
        default: break;
        }
    }
    return steps;
}

// Copies the rows in table order, which is the order in which FindBuiltInPresetRow later compares
// them.
QList<BuiltInPresetRow> MakeRows()
{
    QList<BuiltInPresetRow> rows;
    for (const RawRow &raw : kRows) {
        BuiltInPresetRow row;
        row.menuText = QString::fromUtf8(raw.menuText);
        row.category = raw.category;
        row.menuPosition = raw.menuPosition;
        row.containerKey = QString::fromUtf8(raw.containerKey);
        // Only a null pointer selects the menu text; an empty string in the table would be kept as
        // an empty file name. Uses row.menuText, which must be set before this line.
        row.fileName = raw.fileName ? QString::fromUtf8(raw.fileName) : row.menuText;
        row.steps = StepsOf(raw.steps);
        row.codecLists = QString::fromUtf8(raw.codecLists);
        rows << row;
    }
    return rows;
}

} // namespace

const QList<BuiltInPresetRow> &BuiltInPresetRows()
{
    // Built on the first call and kept until the program ends. The list is constant, so its rows
    // never move, and the row pointers that the functions below hand out stay valid.
    static const QList<BuiltInPresetRow> rows = MakeRows();
    return rows;
}

// Returns the first row whose menu text matches, or null when none does, as for a submenu title or
// a user's own preset with a name of its own. Rows that no menu offers, such as "SONY PSP [.mp4]",
// are found too. The row belongs to the shared list and must not be deleted.
const BuiltInPresetRow *FindBuiltInPresetRow(const QString &text)
{
    // The loop variable has to be a reference: with a copy, the address returned below would point
    // to an object that is gone.
    for (const BuiltInPresetRow &row : BuiltInPresetRows())
        if (SameText(row.menuText, text))
            return &row;
    return nullptr;
}

QString PresetMenuTitle(PresetMenuCategory category)
{
    switch (category) {
    // The blanks at the end are part of the title. IsPresetMenuTitle compares against this same
    // text, so taking titles from here keeps the menu and that test in step.
    case Cat::Containers: return QStringLiteral("Containers/Format             ");
    case Cat::CommonPresets: return QStringLiteral("Common Presets");
    case Cat::Devices: return QStringLiteral("Devices");
    case Cat::Production: return QStringLiteral("Production");
    case Cat::AudioOnly: return QStringLiteral("Audio Only");
    }
    // Reached only by a value outside the listed categories, which gets an empty title.
    return {};
}

// The user's presets have no PresetMenuCategory and no rows in the table, so their title stands
// apart from PresetMenuTitle.
QString UserPresetsMenuTitle()
{
    return QStringLiteral("User Presets");
}

// Tells the title of a submenu from the text of a preset, using the title functions above instead
// of repeating their texts.
bool IsPresetMenuTitle(const QString &text)
{
    // "Audio Only" is a submenu of entries and is never returned as a choice.
    for (const QString &title : {PresetMenuTitle(Cat::Containers), PresetMenuTitle(Cat::CommonPresets),
                                 PresetMenuTitle(Cat::Devices), UserPresetsMenuTitle(),
                                 PresetMenuTitle(Cat::Production)})
        if (SameText(text, title))
            return true;
    return false;
}

// A fixed list, since C++ cannot walk through an enum: a new category has to be added here as well
// as in PresetMenuTitle.
QList<PresetMenuCategory> PresetMenuCategories()
{
    return {Cat::Containers, Cat::CommonPresets, Cat::Devices, Cat::Production, Cat::AudioOnly};
}

// Collects pointers into the shared list, not copies, and leaves that list in its table order. A
// category without offered rows gives an empty list.
QList<const BuiltInPresetRow *> PresetMenuRows(PresetMenuCategory category)
{
    QList<const BuiltInPresetRow *> rows;
    for (const BuiltInPresetRow &row : BuiltInPresetRows())
        if (row.category == category && row.offered())
            rows << &row;
    // The table is not in menu order: among the Production rows "PRORES Proxy Profile [.mov]" is
    // written first but has position 6, and "AVC Standard [.mov]" with 0 moves to the front.
    // std::sort does not keep the order of equal elements, so two offered rows of one category
    // must not share a position.
    std::sort(rows.begin(), rows.end(),
              [](const BuiltInPresetRow *a, const BuiltInPresetRow *b) { return a->menuPosition < b->menuPosition; });
    return rows;
}

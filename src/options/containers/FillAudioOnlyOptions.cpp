/*
 * Fills the option lists of the audio-only containers from constant data and decides which file
 * extension fits an audio codec. Row arrays are wrapped into steps, steps into named fragments,
 * and fragments into one block per container; a table ties each key to its block and its raw rows.
 * Filling finds the table by key and runs its block against a target, provided the current item
 * has audio. The extension functions read the same raw rows, so a change to a row array alters
 * both the lists shown and the extension chosen for a codec.
 */
#include "options/containers/FillAudioOnlyOptions.h"

#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "options/containers/ContainerOptionTarget.h"
#include "options/containers/ContainerSteps.h"

#include <array>
#include <span>

namespace {

using C = ContainerControl;
using namespace steps;

// Rows shared by several containers.
constexpr const char *ShortRates[] = {"Original", "22050Hz", "32000Hz", "44100Hz", "48000Hz", "96000Hz"};
// Adds 192000Hz at the end, so the rows shared with the short list keep their numbers. With the
// short list, a record of 192000 finds no row and the fallback row is taken.
constexpr const char *LongRates[] = {"Original", "22050Hz", "32000Hz", "44100Hz", "48000Hz", "96000Hz", "192000Hz"};
constexpr const char *ShortBitrates[] = {"Original",  "64kbit/s",  "96kbit/s",  "128kbit/s", "160kbit/s", "192kbit/s",
                                         "256kbit/s", "320kbit/s", "384kbit/s", "448kbit/s", "512kbit/s"};
// The short list plus 640 and 768 at the end; a row number below 11 means the same bitrate in
// both.
constexpr const char *LongBitrates[] = {"Original",  "64kbit/s",  "96kbit/s",  "128kbit/s", "160kbit/s",
                                        "192kbit/s", "256kbit/s", "320kbit/s", "384kbit/s", "448kbit/s",
                                        "512kbit/s", "640kbit/s", "768kbit/s"};
// "7" is a bare count of seven channels.
constexpr const char *FullLayouts[] = {"Original", "Mono", "Stereo", "Dolby Surround", "Dolby Pro Logic II",
                                       "4.0",      "5.0",  "5.1",    "7",              "7.1"};
constexpr const char *StereoLayouts[] = {"Original", "Mono", "Stereo"};

// Named fragments.
constexpr ContainerStep SyncOnStartSteps[] = {Select(C::Convert_AudioSync, 1)};
// The list is replaced first, which leaves no row selected; the Kept step then looks up the item's
// value in the new rows. A record of "48000" selects row 4, "48000Hz"; a value with no row selects
// row 0, "Original".
constexpr ContainerStep ShortRateSteps[] = {Replace(C::Convert_AudioSampleRate, ShortRates),
                                            Kept(C::Convert_AudioSampleRate, 0)};
constexpr ContainerStep LongRateSteps[] = {Replace(C::Convert_AudioSampleRate, LongRates),
                                           Kept(C::Convert_AudioSampleRate, 0)};
// A record of "192" selects row 5, "192kbit/s". A record of "640" has no row here and falls back
// to "Original", while the long list would keep it.
constexpr ContainerStep ShortBitrateSteps[] = {Replace(C::Convert_AudioBitrate, ShortBitrates),
                                               Kept(C::Convert_AudioBitrate, 0)};
constexpr ContainerStep LongBitrateSteps[] = {Replace(C::Convert_AudioBitrate, LongBitrates),
                                              Kept(C::Convert_AudioBitrate, 0)};
// The lookup tries equal text before equal numbers, so a record of "7" finds the row "7" and "7.1"
// finds its own row.
constexpr ContainerStep FullLayoutSteps[] = {Replace(C::Convert_AudioChannels, FullLayouts),
                                             Kept(C::Convert_AudioChannels, 0)};
// Selects row 1 outright instead of looking up the kept value, so running it makes that selection
// whatever the item had. Fragments are named constants because an including step stores only their
// address, and a fragment in turn only views its step array.
constexpr ContainerFragment SyncOnStart{"sync on start", SyncOnStartSteps};
constexpr ContainerFragment ShortRateList{"short rates", ShortRateSteps};
constexpr ContainerFragment LongRateList{"long rates", LongRateSteps};
constexpr ContainerFragment ShortBitrateList{"short bitrates", ShortBitrateSteps};
constexpr ContainerFragment LongBitrateList{"long bitrates", LongBitrateSteps};
constexpr ContainerFragment FullLayoutList{"full layouts", FullLayoutSteps};

// The extension list and the codec list of one container. The extension
// list selects no row: the general page's loader shows the item's own
// extension in it, and no table writes one.
constexpr std::array<ContainerStep, 1> ExtensionSteps(std::span<const char *const> extensions)
{
    return {Replace(C::Convert_FileExtension, extensions)};
}
constexpr std::array<ContainerStep, 2> CodecSteps(std::span<const char *const> codecs, int preferredRow)
{
    // The preferred row counts in the unfiltered codec array. When the filter drops that row, the
    // engine moves to the next kept row of the array, else to the last row offered.
    return {Replace(C::Convert_AudioCodec, codecs, RowFilter::Encoders), AudioCodecRow(preferredRow)};
}

// The first extension of each array is the one given to a file that has to change its extension
// for a codec, so the order matters. The codec filter also assumes the first row when the item's
// own extension is not in the list.
constexpr const char *Mp3Extensions[] = {".mp3", ".mka"};
constexpr const char *AacExtensions[] = {".m4a", ".aac", ".m4r", ".mka"};
constexpr const char *Ac3Extensions[] = {".ac3"};
constexpr const char *Eac3Extensions[] = {".eac3"};
constexpr const char *WavExtensions[] = {".wav", ".aiff", ".mka"};
constexpr const char *OggExtensions[] = {".ogg", ".oga", ".opus", ".mka"};
constexpr const char *FlacExtensions[] = {".flac", ".mka"};
constexpr const char *AlacExtensions[] = {".m4a", ".caf"};
constexpr const char *CafExtensions[] = {".caf"};
constexpr const char *Wma2Extensions[] = {".wma", ".mka"};

// Row 0 is "PassThru" in each codec array, so the container's own codecs start at row 1.
constexpr const char *Mp3Codecs[] = {"PassThru", "MP3"};
constexpr const char *AacCodecs[] = {"PassThru", "AAC"};
constexpr const char *Ac3Codecs[] = {"PassThru", "AC3"};
constexpr const char *Eac3Codecs[] = {"PassThru", "EAC3"};
constexpr const char *WavCodecs[] = {"PassThru", "PCM_U8", "PCM_S16LE", "PCM_S24LE", "PCM_S32LE", "PCM_S64LE"};
constexpr const char *OggCodecs[] = {"PassThru", "OGG", "OPUS"};
constexpr const char *FlacCodecs[] = {"PassThru", "FLAC"};
constexpr const char *AlacCodecs[] = {"PassThru", "ALAC"};
constexpr const char *CafCodecs[] = {"PassThru", "PCM_S16LE", "PCM_S24LE", "ALAC"};
constexpr const char *Wma2Codecs[] = {"PassThru", "WMA2"};

// These arrays need names of their own: the fragments below keep a view of the steps, not a copy,
// and a temporary array would be gone by the time a block runs.
constexpr auto Mp3ExtensionSteps = ExtensionSteps(Mp3Extensions);
constexpr auto AacExtensionSteps = ExtensionSteps(AacExtensions);
constexpr auto Ac3ExtensionSteps = ExtensionSteps(Ac3Extensions);
constexpr auto Eac3ExtensionSteps = ExtensionSteps(Eac3Extensions);
constexpr auto WavExtensionSteps = ExtensionSteps(WavExtensions);
constexpr auto OggExtensionSteps = ExtensionSteps(OggExtensions);
constexpr auto FlacExtensionSteps = ExtensionSteps(FlacExtensions);
constexpr auto AlacExtensionSteps = ExtensionSteps(AlacExtensions);
constexpr auto CafExtensionSteps = ExtensionSteps(CafExtensions);
constexpr auto Wma2ExtensionSteps = ExtensionSteps(Wma2Extensions);

// The starting codec row is the container's own codec (16-bit PCM for WAV and CAF).
constexpr auto Mp3CodecSteps = CodecSteps(Mp3Codecs, 1);
constexpr auto AacCodecSteps = CodecSteps(AacCodecs, 1);
constexpr auto Ac3CodecSteps = CodecSteps(Ac3Codecs, 1);
constexpr auto Eac3CodecSteps = CodecSteps(Eac3Codecs, 1);
// Row 2 is "PCM_S16LE", as "PCM_U8" takes row 1. If the filter drops it, "PCM_S24LE" is the next
// candidate.
constexpr auto WavCodecSteps = CodecSteps(WavCodecs, 2);
constexpr auto OggCodecSteps = CodecSteps(OggCodecs, 1);
constexpr auto FlacCodecSteps = CodecSteps(FlacCodecs, 1);
constexpr auto AlacCodecSteps = CodecSteps(AlacCodecs, 1);
constexpr auto CafCodecSteps = CodecSteps(CafCodecs, 1);
constexpr auto Wma2CodecSteps = CodecSteps(Wma2Codecs, 1);

// Codec lists are fragments apart from the full blocks so that a refit can run just these two
// steps.
constexpr ContainerFragment Mp3CodecList{"MP3 codecs", Mp3CodecSteps};
constexpr ContainerFragment AacCodecList{"AAC codecs", AacCodecSteps};
constexpr ContainerFragment Ac3CodecList{"AC3 codecs", Ac3CodecSteps};
constexpr ContainerFragment Eac3CodecList{"EAC3 codecs", Eac3CodecSteps};
constexpr ContainerFragment WavCodecList{"WAV codecs", WavCodecSteps};
constexpr ContainerFragment OggCodecList{"OGG codecs", OggCodecSteps};
constexpr ContainerFragment FlacCodecList{"FLAC codecs", FlacCodecSteps};
constexpr ContainerFragment AlacCodecList{"ALAC codecs", AlacCodecSteps};
constexpr ContainerFragment CafCodecList{"CAF codecs", CafCodecSteps};
constexpr ContainerFragment Wma2CodecList{"WMA2 codecs", Wma2CodecSteps};

constexpr ContainerFragment Mp3ExtensionList{"MP3 extensions", Mp3ExtensionSteps};
constexpr ContainerFragment AacExtensionList{"AAC extensions", AacExtensionSteps};
constexpr ContainerFragment Ac3ExtensionList{"AC3 extensions", Ac3ExtensionSteps};
constexpr ContainerFragment Eac3ExtensionList{"EAC3 extensions", Eac3ExtensionSteps};
constexpr ContainerFragment WavExtensionList{"WAV extensions", WavExtensionSteps};
constexpr ContainerFragment OggExtensionList{"OGG extensions", OggExtensionSteps};
constexpr ContainerFragment FlacExtensionList{"FLAC extensions", FlacExtensionSteps};
constexpr ContainerFragment AlacExtensionList{"ALAC extensions", AlacExtensionSteps};
constexpr ContainerFragment CafExtensionList{"CAF extensions", CafExtensionSteps};
constexpr ContainerFragment Wma2ExtensionList{"WMA2 extensions", Wma2ExtensionSteps};

// The blocks. The extension list comes first; the codec rows fit the item's
// extension.
constexpr ContainerStep Mp3Steps[] = {Use(Mp3ExtensionList),  Use(SyncOnStart),
                                      Use(Mp3CodecList),      Use(ShortRateList),
                                      Use(ShortBitrateList),  Enable(C::Convert_AudioBitrate),
                                      Use(FullLayoutList)};
constexpr ContainerStep AacSteps[] = {Use(AacExtensionList), Use(SyncOnStart),     Use(AacCodecList),
                                      Use(ShortRateList),    Use(LongBitrateList), Use(FullLayoutList)};
// Filling a list does not enable its control, so the block turns the bitrate box on itself.
constexpr ContainerStep Ac3Steps[] = {Use(Ac3ExtensionList), Use(SyncOnStart),
                                      Use(Ac3CodecList),     Use(ShortRateList),
                                      Use(LongBitrateList),  Enable(C::Convert_AudioBitrate),
                                      Use(FullLayoutList)};
constexpr ContainerStep Eac3Steps[] = {Use(Eac3ExtensionList), Use(SyncOnStart),
                                       Use(Eac3CodecList),     Use(ShortRateList),
                                       Use(LongBitrateList),   Enable(C::Convert_AudioBitrate),
                                       Use(FullLayoutList)};
// The advanced window's loop-filter box is a video encoder flag and stays as
// the item has it.
constexpr ContainerStep WavSteps[] = {Use(WavExtensionList), Use(SyncOnStart),     Use(WavCodecList),
                                      Use(LongRateList),     Use(LongBitrateList), Use(FullLayoutList)};
constexpr ContainerStep OggSteps[] = {Use(OggExtensionList), Use(SyncOnStart),      Use(OggCodecList),
                                      Use(ShortRateList),    Use(ShortBitrateList), Use(FullLayoutList)};
constexpr ContainerStep FlacSteps[] = {Use(FlacExtensionList), Use(SyncOnStart),     Use(FlacCodecList),
                                       Use(LongRateList),      Use(LongBitrateList), Use(FullLayoutList)};
constexpr ContainerStep AlacSteps[] = {Use(AlacExtensionList), Use(SyncOnStart),     Use(AlacCodecList),
                                       Use(ShortRateList),     Use(LongBitrateList), Use(FullLayoutList)};
constexpr ContainerStep CafSteps[] = {Use(CafExtensionList), Use(SyncOnStart),      Use(CafCodecList),
                                      Use(ShortRateList),    Use(ShortBitrateList), Use(FullLayoutList)};
// Fallbacks differ from the shared fragments, so the steps are written out: rate row 3 is
// "44100Hz" and channel row 2 is "Stereo". An item with "5.1" has no row in the stereo list and
// ends on "Stereo".
constexpr ContainerStep Wma2Steps[] = {Use(Wma2ExtensionList),
                                       Use(SyncOnStart),
                                       Use(Wma2CodecList),
                                       Replace(C::Convert_AudioSampleRate, ShortRates),
                                       Kept(C::Convert_AudioSampleRate, 3),
                                       Use(LongBitrateList),
                                       Enable(C::Convert_AudioBitrate),
                                       Replace(C::Convert_AudioChannels, StereoLayouts),
                                       Kept(C::Convert_AudioChannels, 2)};

// One container. The steps, the codec fragment and both row views must describe the same
// container, because filling uses the first two and the extension check the last two.
struct AudioOnlyTable {
    const char *key;
    ContainerBlock steps;
    const ContainerFragment &codecs;
    // Must not be empty: its first row is read without a check when an extension is proposed.
    std::span<const char *const> extensionRows;
    // The rows before any filter, so whether a container holds a codec does not depend on the
    // encoders of the ffmpeg in use.
    std::span<const char *const> codecRows;
};

// In the order the keys are compared.
constexpr AudioOnlyTable Tables[] = {
    {"MP3", Mp3Steps, Mp3CodecList, Mp3Extensions, Mp3Codecs},
    {"AAC", AacSteps, AacCodecList, AacExtensions, AacCodecs},
    {"WAV", WavSteps, WavCodecList, WavExtensions, WavCodecs},
    {"OGG", OggSteps, OggCodecList, OggExtensions, OggCodecs},
    {"AC3", Ac3Steps, Ac3CodecList, Ac3Extensions, Ac3Codecs},
    {"EAC3", Eac3Steps, Eac3CodecList, Eac3Extensions, Eac3Codecs},
    {"ALAC", AlacSteps, AlacCodecList, AlacExtensions, AlacCodecs},
    {"FLAC", FlacSteps, FlacCodecList, FlacExtensions, FlacCodecs},
    {"WMA2", Wma2Steps, Wma2CodecList, Wma2Extensions, Wma2Codecs},
    {"CAF", CafSteps, CafCodecList, CafExtensions, CafCodecs},
};

bool Lists(std::span<const char *const> rows, const QString &text)
{
    for (const char *row : rows)
        if (SameText(text, QLatin1String(row)))
            return true;
    return false;
}

// Returns a pointer into the constant table array, valid for the whole run, or null for an unknown
// key. Whole keys are compared, so "EAC3" does not stop at "AC3".
const AudioOnlyTable *TableOf(const QString &key)
{
    for (const AudioOnlyTable &table : Tables)
        if (SameText(key, QLatin1String(table.key)))
            return &table;
    return nullptr;
}

// False without a current item as well, which lets callers skip a block without a null check of
// their own.
bool CurrentItemHasAudio()
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    return item && !item->EncodeAudioStreamsObjects.isEmpty();
}

// The result is dropped, so a key missing from the table array would fill nothing and give no
// sign.
void FillCurrent(const char *key)
{
    FillAudioOnlyOptions(QLatin1String(key), CurrentContainerOptionTarget());
}

} // namespace

QStringList AudioOnlyContainerKeys()
{
    QStringList keys;
    for (const AudioOnlyTable &table : Tables)
        keys << QLatin1String(table.key);
    return keys;
}

bool IsAudioOnlyContainerKey(const QString &key)
{
    return TableOf(key) != nullptr;
}

// The result tells whether the key is known, not whether anything was filled: a known key returns
// true even when the item has no audio and the target is left alone.
bool FillAudioOnlyOptions(const QString &key, ContainerOptionTarget &target)
{
    const AudioOnlyTable *table = TableOf(key);
    if (!table)
        return false;
    if (CurrentItemHasAudio())
        RunContainerBlock(target, table->steps);
    return true;
}

// Returns the extension to change to, or an empty string when the present one can stay or no
// better one is known. For example, ".mp3" with "AAC" gives ".m4a", while ".m4a" with "ALAC" gives
// an empty string.
QString AudioFileExtensionForCodec(const QString &extension, const QString &codec)
{
    // Matroska audio holds every codec; an extension no table names is not
    // an audio file's.
    if (SameText(extension, QStringLiteral(".mka")) || SameText(codec, QStringLiteral("PassThru")))
        return QString();
    bool audioFile = false;
    // An extension may stand in several tables, so a miss in one does not settle it. ".m4a" with
    // "ALAC" misses in the AAC table but is found in the ALAC table; ".caf" is shared the same
    // way.
    for (const AudioOnlyTable &table : Tables) {
        if (!Lists(table.extensionRows, extension))
            continue;
        audioFile = true;
        if (Lists(table.codecRows, codec))
            return QString();
    }
    if (!audioFile)
        return QString();
    // The first table listing the codec wins, so table order decides for shared codecs:
    // "PCM_S16LE" gives ".wav" because WAV stands before CAF, and "ALAC" gives ".m4a" for the same
    // reason.
    for (const AudioOnlyTable &table : Tables)
        if (Lists(table.codecRows, codec))
            return QLatin1String(table.extensionRows.front());
    return QString();
}

// Changes the item's extension where an audio stream's codec does not fit it, and returns a note
// for the last change made, or an empty string when nothing changed.
QString FitAudioFileExtension(batchObject &item)
{
    // Both are needed for the output to count as having a picture: a video stream object and a
    // stream text that is not blank. Such an item keeps its extension.
    const bool picture = !item.EncodeVideoStreamsObjects.isEmpty() && !item.VideoStreams.trimmed().isEmpty();
    if (picture)
        return QString();
    QString note;
    for (const auto &stream : std::as_const(item.EncodeAudioStreamsObjects)) {
        if (!stream)
            continue;
        // Reads the item's extension afresh for each stream, so a later stream is checked against
        // what an earlier one set. With ".mp3" and the streams "AAC" then "FLAC", the extension
        // becomes ".m4a" and then ".flac".
        const QString extension = AudioFileExtensionForCodec(item.EncodeFileExtension, stream->codec);
        if (extension.isEmpty())
            continue;
        // Built before the assignment below, because the note quotes the old extension.
        note = QStringLiteral("A \"%1\" file cannot hold %2; the output is now a \"%3\" file.")
                   .arg(item.EncodeFileExtension, stream->codec, extension);
        item.EncodeFileExtension = extension;
    }
    return note;
}

// Runs only the codec fragment, which filters the rows by the extension selected at that moment.
// Call it after the extension has changed; the fragment has no steps for rates, bitrates or
// channels. The result means the same as for a full fill.
bool RefitAudioCodecsToExtension(const QString &key, ContainerOptionTarget &target)
{
    const AudioOnlyTable *table = TableOf(key);
    if (!table)
        return false;
    if (CurrentItemHasAudio())
        RunContainerBlock(target, table->codecs.steps);
    return true;
}

// Entry points without arguments: each fills the target installed at the time of the call, or the
// headless one.
void FillAudioOnlyOptionsMP3() { FillCurrent("MP3"); }
void FillAudioOnlyOptionsAAC() { FillCurrent("AAC"); }
void FillAudioOnlyOptionsAC3() { FillCurrent("AC3"); }
void FillAudioOnlyOptionsEAC3() { FillCurrent("EAC3"); }
void FillAudioOnlyOptionsWAV() { FillCurrent("WAV"); }
void FillAudioOnlyOptionsOGG() { FillCurrent("OGG"); }
void FillAudioOnlyOptionsFLAC() { FillCurrent("FLAC"); }
void FillAudioOnlyOptionsALAC() { FillCurrent("ALAC"); }
void FillAudioOnlyOptionsCAF() { FillCurrent("CAF"); }
void FillAudioOnlyOptionsWMA2() { FillCurrent("WMA2"); }

#pragma once
// The choices of the video and audio stream settings that the windows and
// the headless target share: what choosing a codec, a size, a frame rate or
// a bitrate preset does to the item. Each rule lives here once and acts
// through a ContainerOptionTarget (the windows' widgets or the headless
// state), so that a choice made in a window and the same choice made by a
// table without windows give the same item. The windows only add what
// shows (enabled states, captions). User-interface thread only.

#include "options/containers/ContainerOptionTarget.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

struct AdvancedObject;
class batchObject;

// What a codec choice came to: stored into the stream, refused (the reasons
// told, nothing changed), or ignored (loading, or no current stream).
enum class CodecChoice { Stored, Refused, Ignored };

// FindPassThruConflict for the current batch item, with its message shown.
// False when no item is current.
bool CheckPassThruConflict(const QString &kind);
// Whether the current item forbids copying its video unchanged: both checks
// run (the filters', then the burned-in subtitles'), so that the user learns
// of every reason at once.
bool RefuseVideoPassThru();
// The same for its audio (audio filters).
bool RefuseAudioPassThru();

// An audio codec chosen in its list (the target's Convert_AudioCodec): "mp2"
// selects the bitrate row "128kbit/s" (else row 3), "DTS" the channel row 2
// unless rows 1 to 3 are selected; these selections happen while loading
// too. Outside a load, a refused pass-through stores nothing; else the
// codec is stored into the audio stream at CurrentAudioIndex, the output's
// extension follows it (FitAudioFileExtension, told in the status line)
// and, unless a table is running (its caller rebuilds it once), the
// settings list is rebuilt.
CodecChoice ChooseAudioCodec(ContainerOptionTarget &target);

// A size row chosen (the target's VideoResolution): the DNxHD bitrate rows
// or the DV television preset for the codec in hand, the width and height
// fields for the row (enabled or not), the aspect row "Original"; outside a
// load then the preset bitrate. The row itself is the caller's to store.
void ChooseVideoResolution(ContainerOptionTarget &target);
// A frame-rate row chosen: the DNxHD bitrate rows for the codec in hand;
// outside a load, in a VOB item a PAL or NTSC rate sets the general
// record's target type, then the preset bitrate.
void ChooseVideoFrameRate(ContainerOptionTarget &target);

// The bitrate of the selected preset row put into the manual bitrate box as
// a change made there (whose handler stores it); for "Manual" the box's own
// text is stored again when it is a number. Works for the codec in hand; a
// box without rows (a codec coded without a bitrate) stays as it is.
void RefreshPresetVideoBitrate(ContainerOptionTarget &target);

// What a resolution row does to the width and height fields.
struct ResolutionFields {
    bool enabled = true;
    QString width;
    QString height;
};
// "Original" and "Ignore": both empty and disabled; "Custom": 100 and 100;
// a size row "WxH (label)": its width and height.
ResolutionFields ResolutionRowFields(const QString &row);

// The bitrate a preset row puts into the manual bitrate field.
struct BitrateInputs {
    QString codecText;   // the codec list's text
    QString itemCodec;   // the codec the estimate is made for
    int presetRow = 0;
    QString frameSize;   // "WxH"
    QString frameRate;   // "25fps PAL", "29.97"
    QString sourceVideoBitrate, sourceTotalBitrate, sourceAudioBitrate;
};
// Nothing for DNxHD, DNxHR and DVVIDEO and for the row "Manual" (the field
// keeps its text). "Same as Source" takes the source's video bitrate, else
// its overall minus its audio bitrate, else the "Medium Quality" estimate;
// an estimate or source bitrate that is not above 0 changes nothing, so that
// no zero or negative bitrate is ever stored.
std::optional<QString> PresetBitrateText(const BitrateInputs &in);
// Whether a manual bitrate text is a plain number (digits, one point).
bool IsBitrateNumber(const QString &text);

// What a video codec choice does to the window's controls.
enum class HardwareState { Keep, Offer, Withdraw };
struct VideoCodecState {
    bool encoding = true; // the seventeen encoding controls
    HardwareState hardware = HardwareState::Withdraw;
};
VideoCodecState VideoCodecControls(const QString &codecText);

// The hardware encoder families the ffmpeg in use lists for a codec
// ("H264", "H265", "AV1"), in the order they are offered: Quick Sync, NVENC,
// AMF, Vulkan. Empty when the build lists none (or the codec has none).
enum class HardwareEncoder { QuickIntel, NVEnc, AMF, Vulkan };
QList<HardwareEncoder> HardwareEncodersFor(const QString &codec, const std::optional<QSet<QString>> &encoders);
// Whether the codec keeps the hardware encoding on offer with the ffmpeg in
// use ("PassThru" keeps whatever was chosen).
bool CodecKeepsHardware(const QString &codecText);
// The family the video window's hardware box takes from those offered: the
// first whose device this machine has (present), else the first offered;
// none when nothing is offered. The processor's maker plays no part.
std::optional<HardwareEncoder> PreferredHardwareEncoder(const QList<HardwareEncoder> &offered,
                                                        const QList<HardwareEncoder> &present);
// The advanced record's hardware flags for one encoder, or for none.
void SetHardwareChoice(AdvancedObject &advanced, std::optional<HardwareEncoder> choice);

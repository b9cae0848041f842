#pragma once
// The rules of the video and audio stream settings windows that hold no
// widget: stream rows, channel-specifier rows, picture sizes, the bitrate
// shown for a preset, the enabled states that follow a codec and the
// hardware encoders on offer. The windows only bind their controls to these.

#include "probe/ChannelLayoutRows.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

// The rows of a stream list from a stream text (one description per line):
// every piece ended by a line end (CR LF or LF), trimmed; an empty line gives
// an empty row, text after the last line end gives none.
QStringList StreamDescriptionRows(const QString &streams);
// A stream row as the lists show it: shortened unless the preferences ask
// for the full description.
QString StreamRowText(const QString &description);

// The audio streams of an ffmpeg probe report: for every line holding
// "audio:" (any case) the stream text from "Stream #" on ("No Codec" without
// one). Lines end with CR LF or LF; a last line without a line end counts.
QStringList ProbeAudioStreams(const QString &probeReport);

// The height the width derives for an aspect row (2: the width text itself;
// 3-11: the even number nearest to the width times the ratio); nothing for
// the other rows and for the width "0".
std::optional<QString> DerivedHeight(const QString &widthText, int aspectRow);

// What a resolution row does to the width and height fields.
struct ResolutionFields {
    bool enabled = true;
    QString width;
    QString height;
};
// "Original" and "Ignore": both empty and disabled; "Custom": 100 and 100;
// a size row "WxH (label)": its width and height.
ResolutionFields ResolutionRowFields(const QString &row);

// Whether the encoder needs even picture sizes (4:2:0 and 4:1:1 pictures,
// and the codecs' own default, which is 4:2:0 for every codec the lists
// offer except the intermediate and lossless ones).
bool NeedsEvenPictureSize(const QString &codec, const QString &pixelFormat);
// The digits of a size text made even (rounded down, never below 2); the
// text itself when it is no whole number.
QString EvenSizeText(const QString &sizeText);

// The bitrate a preset row puts into the manual bitrate field.
struct BitrateInputs {
    QString codecText;   // the codec list's text
    QString itemCodec;   // the stream's stored codec (the estimate's factor)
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

// The radio button the loader selects for a stored mode (1-3); nothing keeps
// the button the group had.
std::optional<int> ModeButtonFor(int videomode, int crf);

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

// The audio controls that pass-through disables (codec row text "PassThru").
bool AudioEncodingControlsEnabled(const QString &codecText);

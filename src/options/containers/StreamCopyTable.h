#pragma once
// Which source streams an output container takes unchanged (stream copy),
// and which codecs the stream wizard proposes for the streams it does not
// copy: one row per container the wizard offers, looked up by the item's
// container name as a whole (never by a part of it, so that "MPEG TS" is
// not also "MPEG" and "WEBP" not "WEBM").
//
// Codecs are compared by their codec token: the first word of a probe's
// codec field in lower case ("h264" of "H264 (HIGH)", "eac3" of
// "Stream #0:1(eng): Audio: eac3, 48000 Hz, ..."). A token is copied only
// when it is a member of the row's list: "eac3" is not "ac3", "msmpeg4v3"
// not "mpeg4", "aac_latm" not "aac". Every list holds only codecs that the
// container's muxer keeps as that codec when ffmpeg copies them.

#include <QString>
#include <QStringList>

// What becomes of a source subtitle stream in a container.
enum class SubtitleFit {
    Copy,    // copied unchanged
    Convert, // a text subtitle converted to the container's text codec
    Refuse,  // the container cannot hold it
};

struct StreamCopyRow {
    QString container;          // the item's EncodeContainer, compared whole, letter case ignored
    QStringList videoCopy;      // video codec tokens copied unchanged
    QStringList audioCopy;      // audio codec tokens copied unchanged
    QString videoCodec;         // proposed for a video stream not copied (a name of the codec lists)
    QString audioCodec;         // proposed for an audio stream not copied; empty when the container has no audio
    bool audioOnly = false;     // an audio-only output: the wizard leaves video records alone
    bool takesAudio = true;     // false: the output has no audio (pictures only)
    QStringList subtitleCopy;   // subtitle codec tokens copied unchanged
    QString textSubtitleCodec;  // the codec a text subtitle is converted to; empty: refused
    int audioStreamLimit = 0;   // the most audio streams its muxer takes; 0: any number
};

// Every row: the nineteen container presets' containers, then the other
// outputs the wizard meets (GIF and the audio-only containers).
const QList<StreamCopyRow> &StreamCopyRows();
// The row of the container (letter case ignored); nullptr when none.
const StreamCopyRow *StreamCopyRowFor(const QString &container);

// The codec token of a codec text or of a whole stream description line.
QString CodecToken(const QString &codecText);
// The token is one of a row's video, audio or subtitle copy codecs. A
// container without a row copies nothing.
bool CanCopyVideo(const QString &container, const QString &codecText);
bool CanCopyAudio(const QString &container, const QString &codecText);
// The most audio streams the container's file takes (FLV, RealMedia and
// most audio-only files one); 0 when any number, or no row.
int AudioStreamLimit(const QString &container);

// The subtitle codec tokens that are text (can be converted to another text codec).
bool IsTextSubtitleCodec(const QString &token);
// What becomes of the subtitle stream (a description line or a codec text)
// in the container; codec receives the output codec ("copy" when copied).
SubtitleFit FitSubtitle(const QString &container, const QString &streamLine, QString *codec = nullptr);

// The proposal of the row test for an item's container and its source
// codecs: whether the source video and audio may be copied, and the
// codecs of the streams not copied. A container without a row copies
// nothing and proposes the first video container's pair ("H264" / "AAC"),
// never a pair left from another item.
struct PassThruProposal {
    bool videoCopy = false;
    bool audioCopy = false;
    QString videoCodec;
    QString audioCodec;
};
PassThruProposal ProposePassThru(const QString &container, const QString &videoCodecText,
                                 const QString &audioCodecText);

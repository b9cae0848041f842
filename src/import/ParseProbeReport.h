#pragma once
// Reads ffmpeg's report on one input (the text of a probe run) into what the
// import stores about the source: size, duration, bitrate, creation time, the
// stream lines by kind, a description of the first video stream and of the
// audio, subtitle languages, data stream identifiers, chapters and rotation.
//
// Stream, chapter and duration lines are only those that ffmpeg writes
// itself (ProbeReportStructure): nothing in the input's header, in metadata
// or in side data counts as one. Values are found by marker words, ignoring
// letter case, and cut out of the stream lines field after field; every field taken is removed from a working
// copy of its line before the next one is looked for, so that later searches
// cannot hit it. A line with no marker is passed over.

#include <QString>

// The separator that ends every entry of a list value (the last one too), as
// the batch item's multi-line fields hold them.
inline const QString kEntryEnd = QStringLiteral("\r\n");

struct ProbeSummary {
    QString Filesize;            // FormatFileSize of the length
    QString PlayTime;            // "00:01:23.45", "N/A" or empty
    QString TotalBitRate;        // " 1234 kb/s" as cut (untrimmed); empty when ffmpeg gives none
    QString OriginalCreationDate;
    QString VideoStreams;        // every video stream line, unchanged
    QString FirstVideoStreamID;  // "0:0[0x1](und)"
    QString VideoCodec;
    QString VideoPixelFormat;    // keeps its leading blank
    QString VideoResolution;
    QString VideoSARDAR;
    QString VideoBitrate;
    QString VideoFPS;
    QString AudioStreams;        // every audio stream text, trimmed from "Stream #"
    QString AudioCodec;
    QString AudioSampleRate;
    QString AudioChannels;
    QString AudioBitrate;
    QString SubtitlesStreams;
    QString SubtitlesStreamsLanguages; // "(eng) (fre)"; "N/A" without subtitles
    QString DataStreams;
    QString ChaptersStreams;           // "No Chapters" without chapters
    QString VideoRotateMetadata;       // text after the colon, untrimmed
    bool hasVideo = false;
    bool hasAudio = false;

    // A media file has at least one video or audio stream.
    bool isMedia() const { return hasVideo || hasAudio; }
};

// The report may end its lines with LF, CR LF or CR. Only complete lines are
// read: text after the last line end is not, and the scan stops when three
// characters or fewer follow a line end. showExtendedInfo keeps the video
// codec's tag and the pixel format's colour description. inputPath is the
// path as ffmpeg was given it (ProbeInputPath), so that the header that
// names it is known whatever the name holds.
ProbeSummary ParseProbeReport(const QString &report, quint64 fileSize, bool showExtendedInfo,
                              const QString &inputPath = QString());

// The short codec text: a bracketed-number tag ("([27][0][0][0] / 0x...)")
// goes, a tag's hexadecimal code goes ("(avc1 / 0x31637661)" becomes
// "(avc1)"); for video also "(AVC1)", "(HVC1)" and "(DVH1)", then trimmed.
QString ShortenCodecText(const QString &codec, bool video);

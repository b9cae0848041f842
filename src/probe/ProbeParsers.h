#pragma once
// Cuts single fields out of the report that ffmpeg writes about an input: the
// duration line ("  Duration: 00:01:05.12, start: 1.400000, bitrate: 4791 kb/s")
// and the stream lines ("    Stream #0:1[0x1100](eng): Audio: aac (LC), 48000 Hz, ...").
//
// Every function takes one text and returns one text and never fails: when
// its marker is missing it returns a fixed fallback. Searches ignore letter
// case. The import cuts a stream line field after field and removes each cut
// text from the line before the next cut (for a video line: stream ID, codec,
// pixel format, resolution, SAR/DAR, bitrate, frame rate); the size and
// aspect cuts rely on that order.

#include <QString>
#include <QtGlobal>

// The duration as written ("00:01:05.12", or "N/A"); empty without "Duration:".
QString GetDuration(const QString &line);
// The overall bitrate with its leading blank (" 4791 kb/s"); empty when absent.
QString GetTotalBitrate(const QString &line);
// The stream number with identifier and language ("0:1[0x1100](eng)"); "No Codec".
QString GetStreamID(const QString &line);
// As GetStreamID with every double blank removed; empty when not a stream line.
QString GetStreamIDNoSpaces(const QString &line);
// The line itself when it is a stream line; "No Codec" otherwise.
QString GetStreamLine(const QString &line);
// The line from "Stream #" on, trimmed; "No Codec" otherwise.
QString GetStreamText(const QString &line);
// The first parenthesised text, whatever it holds; "(und)" when there is none.
QString GetStreamLanguage(const QString &line);
// The codec text after "Video:" up to the first ", " (untrimmed); "No Codec".
QString GetVideoCodec(const QString &line);
// The codec text after "Audio:" up to the first ", " (untrimmed); "No Codec".
QString GetAudioCodec(const QString &line);
// The pixel-format field with its leading blank (" yuv420p(tv, bt709)"); empty
// when the line has no ", "; "No pixelformat" when the field is a frame size.
QString GetPixelFormat(const QString &line);
// The frame size field around the first "x", without a bracketed aspect, trimmed.
QString GetResolution(const QString &line);
// "SAR a:b DAR c:d" from "[SAR ...]" or ", SAR ...,"; empty when absent.
QString GetSARDAR(const QString &line);
// The bitrate field ("4500 kb/s", "max." removed); empty when absent.
QString GetVideoBitrate(const QString &line);
// The frame rate followed by " fps" (from the fps field, else the tbr field); empty.
QString GetFrameRate(const QString &line);
// From the bitrate field to the end of the line, trimmed ("128 kb/s (default)").
QString GetAudioBitrate(const QString &line);
// The sample rate followed by "HZ" ("48000 HZ"); empty when absent.
QString GetSampleRate(const QString &line);
// The text before the first ", ", trimmed; empty when there is none.
QString GetFirstField(const QString &text);

// The size text of a byte count: "0 Bytes", "512.00 Bytes", "1.50 KB", "700.00 MB",
// "4.66 GB", "3.00 TB" (the decimal separator is always a point).
QString FormatFileSize(quint64 bytes);

// Where a line of ffmpeg's description of its input stands. ffmpeg writes its
// own lines in fixed forms and places; everything a file's owner controls (the
// file name in the "Input #0, ... from '<path>':" header, metadata keys and
// values, their continuation lines) is written in other places, so a title or
// a name that looks like a stream, duration or chapter line is never read as one.
enum class ReportLineKind {
    Other,      // banner, "Chapters:", program lines, anything unknown
    Header,     // the "Input #0, ... from '<path>':" header, every line of it
    Block,      // an entry of a "Metadata:" or "Side data:" block (continuation lines too)
    Duration,   // the input's own "  Duration: ..." line (the first one only)
    Stream,     // "  Stream #0:1[0x2](eng): Audio: ..." outside the blocks
    Chapter,    // "    Chapter #0:0: start 0.000000, end 60.000000" outside the blocks
    Diagnostic, // an unindented line of ffmpeg's own outside the header ("x.mp4: No such file or directory")
};

// Reads the lines of one report in order and tells each line's place.
// inputPath is the path as ffmpeg was given it: with it the header ends
// exactly where ffmpeg closes it, even when the name holds line breaks or
// quotes; without it the header ends with the first line that ends in "':".
class ProbeReportStructure
{
public:
    explicit ProbeReportStructure(const QString &inputPath = QString());
    ReportLineKind Read(const QString &line);

private:
    QString m_path;
    QString m_header;
    bool m_inHeader = false;
    bool m_durationSeen = false;
    int m_blockIndent = -1; // indentation of the open block's "Metadata:" line; -1 outside blocks
};

// The kind word of a stream line in ffmpeg's own form ("Video", "Audio",
// "Subtitle", "Data", "Attachment", ...), in the letter case written; empty
// when the trimmed line is not "Stream #<digits>:<digits>", an optional
// "[0x<hex>]", an optional "(<language>)", ": " and the kind word.
QString StreamLineKind(const QString &line);

// A stream identifier that may stand after "-map": digits separated by
// single colons ("0:1"), nothing else.
bool IsStreamMapId(const QString &id);

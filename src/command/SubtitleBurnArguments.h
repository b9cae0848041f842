#pragma once
// The pieces of burned-in subtitles: the subtitles filter for a text
// subtitle file with its style override, the overlay graph for a picture
// subtitle stream of the source, and the DVD palette input option.
#include <QString>

struct SubtitleObject;

// Stands for the text subtitle file extracted from a source stream. The
// file belongs to the job, so the line cannot name it: the worker's analysis
// pass writes it in the job's work folder and replaces this text with
// SubtitleFilterFilePath of that file in every line of the job.
inline constexpr char ExtractedSubtitlePlaceholder[] = "***subtitlestream***";
// The name of that file in the job's work folder.
inline constexpr char ExtractedSubtitleFileName[] = "subtitlestream.ass";

// A file's path as it stands between the single quotes of the subtitles
// filter in a stored line (escaped for both filter parsers and the split).
QString SubtitleFilterFilePath(const QString &path);

// The subtitles filter for a path text already escaped (or the
// placeholder): a double quote, "subtitles='", the path, "'", a double
// quote, then ":charenc=" when the record names an encoding. Empty, with
// why filled, when the encoding is not an encoding name.
QString SubtitlesFilterText(const QString &escapedPath, const SubtitleObject &record, QString *why);

// The style override (":force_style=...") of a record that asks for one,
// else empty. Stores the fallbacks into the record's empty font, empty size
// and black colour. extracted: the burn of an extracted source stream
// (fallback size 16, six-digit colour).
QString SubtitleStyleOverride(SubtitleObject &record, bool extracted);

// The source's subtitle stream line names a picture subtitle codec.
bool IsPictureSubtitleLine(const QString &line);

// " -ifo_palette " and the quoted DVD information file of a VOB source
// (VTS_01_1.VOB: VTS_01_1.IFO beside it, else the title set's VTS_01_0.IFO);
// empty when the source is no VOB file or no such file lies beside it.
QString DvdPaletteOption(const QString &sourcePath);

// The overlay graph of a picture subtitle stream: " -filter_complex ", the
// graph (the item's whole video chain, then the subtitle stream laid over
// it, scaled to videoSize " -s WxH" first when the record asks for it) and
// " -map [out]". videoChain is the result of BuildVideoFilterChain. Empty,
// with why filled, when the chain is a graph of its own.
QString PictureOverlayArgument(const SubtitleObject &record, const QString &videoChain, const QString &videoSize,
                               QString *why);

/*
 * Turns the text of an audio stream line into rows for choosing channels. ChannelMappingRows
 * compares the comma-separated parts with a fixed table of layouts, then falls back to a written
 * channel count, then to a lone "Default" row. Row 0 stands for the default and the rows after it
 * for the channels in stream order; StreamChannelNames relies on this when it drops row 0.
 * FilteredAudioStreamLine picks, from a batch item's stream texts, the line that such a lookup can
 * start from.
 */
#include "probe/ChannelLayoutRows.h"

#include "model/AudioObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

struct Layout {
    // Must end in one extra character, here the comma: the search cuts off the last character
    // without looking at it, so "5.1" without a comma would be searched as "5.".
    const char *searched;
    const char *first;
    const char *channels; // separated by '|'
    const char *name;
};

// In the order they are looked for.
const Layout Layouts[] = {
    {"Mono,", "Default (Mono)", "Front Center", "Mono"},
    {"Stereo,", "Default (Stereo)", "Front Left|Front Right", "Stereo"},
    {"2.1,", "Default (FL+FR+LFE)", "Front Left|Front Right|Center Sub", "2.1"},
    {"3.0,", "Default (FL+FR+FC)", "Front Left|Front Right|Front Center", "3.0"},
    {"3.0(back),", "Default (FL+FR+BC)", "Front Left|Front Right|Back Center", "3.0(back)"},
    {"4.0,", "Default (FL+FR+FC+BC)", "Front Left|Front Right|Front Center|Back Center", "4.0"},
    {"3.1,", "Default (FL+FR+FC+LFE)", "Front Left|Front Right|Front Center|Sub Center", "3.1"},
    {"quad,", "Default (FL+FR+BL+BR)", "Front Left|Front Right|Back Left|Back Right", "Quad"},
    {"quad(side),", "Default (FL+FR+SL+SR)", "Front Left|Front Right|Side Left|Side Right", "quad(side)"},
    {"5.0,", "Default (FL+FR+FC+BL+BR)", "Front Left|Front Right|Front Center|Back Left|Back Right", "5.0"},
    {"5.0(side),", "Default (FL+FR+FC+SL+SR)", "Front Left|Front Right|Front Center|Side Left|Side Right",
     "5.0(side)"},
    {"4.1,", "Default (FL+FR+FC+LFE+BC)", "Front Left|Front Right|Front Center|Center Sub|Back Center", "4.1"},
    {"5.1,", "Default (FL+FR+FC+LFE+BL+BR)",
     "Front Left|Front Right|Front Center|Center Sub|Back Left|Back Right", "5.1"},
    {"5.1(side),", "Default (FL+FR+FC+LFE+SL+SR)",
     "Front Left|Front Right|Front Center|Center Sub|Side Left|Side Right", "5.1(side)"},
    {"6.0,", "Default (FL+FR+FC+BC+SL+SR)",
     "Front Left|Front Right|Front Center|Back Center|Side Left|Side Right", "6.0"},
    // The sixteen-channel layout lists its sixteen channels (ffmpeg names
    // every 16-channel stream so).
    {"hexadecagonal,", "Default (FL+FR+FC+BL+BR+BC+SL+SR+TFL+TFC+TFR+TBL+TBC+TBR+WL+WR)",
     "Front Left|Front Right|Front Center|Back Left|Back Right|Back Center|Side Left|Side Right|Top Front Left|"
     "Top Front Center|Top Front Right|Top Back Left|Top Back Center|Top Back Right|Wide Left|Wide Right",
     "hexadecagonal"},
    {"hexagonal,", "Default (FL+FR+FC+BL+BR+BC)",
     "Front Left|Front Right|Front Center|Back Left|Back Right|Back Center", "hexagonal"},
    {"6.0(front),", "Default (FL+FR+FLC+FRC+SL+SR)",
     "Front Left|Front Right|Front Left Center|Front Right Center|Side Left|Side Right", "6.0(front)"},
    {"6.1,", "Default (FL+FR+FC+LFE+BC+SL+SR)",
     "Front Left|Front Right|Front Center|Center Sub|Back Center|Side Left|Side Right", "6.1"},
    {"6.1(front),", "Default (FL+FR+LFE+FLC+FRC+SL+SR)",
     "Front Left|Front Right|Sub Center|Front Center Left|Front Center Right|Side Left|Side Right", "6.1(front)"},
    {"7.0,", "Default (FL+FR+FC+BL+BR+SL+SR)",
     "Front Left|Front Right|Front Center|Back Left|Back Right|Side Left|Side Right", "7.0"},
    {"7.0(front),", "Default (FL+FR+FC+FLC+FRC+SL+SR)",
     "Front Left|Front Right|Front Center|Front Center Left|Front Center Right|Side Left|Side Right", "7.0(front)"},
    {"7.1,", "Default (FL+FR+FC+LFE+BL+BR+SL+SR)",
     "Front Left|Front Right|Front Center|Sub Center|Back Left|Back Right|Side Left|Side Right", "7.1"},
    {"7.1(wide),", "Default (FL+FR+FC+LFE+BL+BR+FLC+FRC)",
     "Front Left|Front Right|Front Center|Sub Center|Back Left|Back Right|Front Left Center|Front Right Center",
     "7.1(wide)"},
    {"7.1(wide-side),", "Default (FL+FR+FC+LFE+FLC+FRC+SL+SR)",
     "Front Left|Front Right|Front Center|Sub Center|Front Left Center|Front Right Center|Side Left|Side Right",
     "7.1(wide-side)"},
};

} // namespace

ChannelMenu ChannelMappingRows(const QString &description)
{
    ChannelMenu menu;
    // The description's parts between commas: a layout is a whole part
    // ("2.1" is not found in "12.1", nor "5.1" in "5.1(side)").
    QStringList parts = description.split(u',');
    // ffmpeg puts a space after the comma, so "48000 Hz, Stereo, fltp" yields " Stereo", and that
    // space would prevent a whole-part match.
    for (QString &part : parts)
        part = part.trimmed();
    // The table's order decides, not the text's: with both "Stereo" and "Mono" among the parts,
    // the Mono entry wins because it is tried first.
    for (const Layout &layout : Layouts) {
        const QLatin1String searched(layout.searched, qsizetype(qstrlen(layout.searched)) - 1); // less its comma
        if (!std::any_of(parts.cbegin(), parts.cend(), [&](const QString &part) { return SameText(part, searched); }))
            continue;
        menu.rows.append(QString::fromLatin1(layout.first));
        // One row per name, so "2.1" ends with four rows: the default at index 0 and its channels
        // at 1 to 3.
        menu.rows.append(QString::fromLatin1(layout.channels).split(QLatin1Char('|')));
        menu.layoutName = QString::fromLatin1(layout.name);
        menu.selectFirst = true;
        return menu;
    }
    menu.rows.append(QStringLiteral("Default"));
    // Static, so the pattern is compiled once, on the first call that finds no named layout.
    static const QRegularExpression count(QStringLiteral("(\\d+)\\s+channels\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = count.match(description);
    if (!m.hasMatch())
        return menu;
    // toInt gives 0 for a number too large for an int, which leaves just "Default"; "100 channels"
    // gives 64 channel rows.
    const int channels = qMin(m.captured(1).toInt(), 64); // ffmpeg's own limit is 64
    // Counting from 1 makes row k channel k, as in the named layouts.
    for (int k = 1; k <= channels; ++k)
        menu.rows.append(QStringLiteral("Channel %1").arg(k));
    menu.selectFirst = true;
    return menu;
}

QString FilteredAudioStreamLine(const batchObject &item)
{
    if (item.EncodeAudioStreamsObjects.isEmpty() || !item.EncodeAudioStreamsObjects.first())
        return NthLine(item.AudioStreams, 0);
    const AudioObject &audio = *item.EncodeAudioStreamsObjects.first();
    // streamID counts lines within the text chosen here, so the same number means another stream
    // once ExternalFile is set.
    return NthLine(audio.ExternalFile.isEmpty() ? item.AudioStreams : audio.ExternalaudioStreams, audio.streamID);
}

QStringList StreamChannelNames(const QString &streamLine)
{
    // A line that tells no channels has "Default" as its single row, so dropping row 0 leaves an
    // empty list.
    return ChannelMappingRows(streamLine).rows.mid(1);
}

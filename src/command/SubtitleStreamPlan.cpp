/*
 * Turns an item's subtitle records into ffmpeg arguments for its soft subtitle streams.
 * PlanSoftSubtitleStreams walks the records in order and sends each soft one through a branch for
 * a subtitle file or a branch for a source stream; either branch picks a codec for the container,
 * a map, and the joined codec and metadata text. A record that fails a check leaves the loop
 * before a stream is stored, so the output numbers have no gaps. The caller passes the number of
 * the first subtitle input, which FirstSubtitleInput derives from the audio records. The item is
 * only read.
 */
#include "command/SubtitleStreamPlan.h"

#include "command/SubtitleBurnArguments.h"
#include "command/filters/FilterText.h"
#include "command/filters/VideoChainSteps.h"
#include "model/AudioObject.h"
#include "model/SubtitleObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "probe/StreamMapID.h"
#include "settings_files/PreferencesRows.h"

#include <QFileInfo>

namespace {

// Selects the order in which MetadataArguments joins its pieces: a file's stream gets language,
// title, disposition, tag; both embedded forms get tag, title, language, disposition.
enum class MetadataForm { ExternalFile, FirstEmbedded, FurtherEmbedded };

// The three-letter code of a language choice ("English [eng]" gives "eng",
// "eng" itself too); empty for none and for a text that is not a code.
QString LanguageCode(const QString &language)
{
    // An empty result means no language argument is written at all, so "Default" leaves the
    // language to ffmpeg.
    if (language.isEmpty() || SameText(language, QStringLiteral("Default")))
        return QString();
    const qsizetype open = language.indexOf(u'[');
    const QString code = open < 0 ? language.left(3) : language.mid(open + 1, 3);
    if (code.isEmpty())
        return QString();
    // The code goes into the line without quotes, so only plain ASCII letters may pass. "[en]"
    // yields "en]" here and is refused at the bracket.
    for (const QChar c : code) {
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z'))
            return QString();
    }
    return code;
}

// The language, title, disposition and MOV tag arguments of stream n.
QString MetadataArguments(const batchObject &item, const SubtitleObject &record, int n, int dispositionIndex,
                          MetadataForm form)
{
    const QString number = QString::number(n);
    QString language;
    const QString code = LanguageCode(record.StreamLangauge);
    if (!code.isEmpty())
        language = QStringLiteral(" -metadata:s:s:") + number + QStringLiteral(" language=") + code;
    QString title;
    if (!record.StreamName.isEmpty()) {
        // One argument whatever the title holds: a double quote is written as three.
        title = QStringLiteral(" -metadata:s:s:") + number + QStringLiteral(" title=\"")
                + CommandLineQuoted(record.StreamName) + u'"';
    }
    QString disposition;
    // The index serves only as a switch: from 0 up, a disposition may be written, and its value
    // comes from this record's own marks. In an item with two or more records an unmarked one gets
    // " 0", which clears its disposition in ffmpeg. The count takes in records of every type, not
    // just the soft ones.
    if (dispositionIndex >= 0) {
        const char *value = nullptr;
        if (record.setasdefault && record.setasforced)
            value = " default+forced";
        else if (record.setasdefault)
            value = " default";
        else if (record.setasforced)
            value = " forced";
        else if (item.EncodeSubtitleObjects.size() >= 2)
            value = " 0";
        if (value)
            disposition = QStringLiteral(" -disposition:s:") + number + QLatin1String(value);
    }
    QString tag;
    // Written per stream, so each soft stream of a MOV output carries the tx3g tag under its own
    // number.
    if (ContainsText(item.EncodeContainer, QStringLiteral("MOV")))
        tag = QStringLiteral(" -tag:s:") + number + QStringLiteral(" tx3g");
    if (form == MetadataForm::ExternalFile)
        return language + title + disposition + tag;
    return tag + title + language + disposition;
}

// Without a number, " -c:s " covers all subtitle streams in ffmpeg, and the last matching option
// wins. Stream 0's codec must therefore stand before those of the numbered streams, or it would
// override them; joining the plan's streams in list order keeps this.
QString CodecArgument(int n, const QString &codec)
{
    if (n == 0)
        return QStringLiteral(" -c:s ") + codec;
    return QStringLiteral(" -c:s:") + QString::number(n) + u' ' + codec;
}

// The extension alone decides, without opening the file. Only the part after the last dot counts:
// "film.eng.idx" is judged by "idx".
bool IsImageSubtitleFile(const QString &fileName)
{
    const QString extension = QFileInfo(fileName).suffix();
    return SameText(extension, QStringLiteral("sub")) || SameText(extension, QStringLiteral("idx"))
           || SameText(extension, QStringLiteral("mks"));
}

} // namespace

// Picture files are settled first, then the text rules run from MKV down and the first match
// returns. An empty codec is the sign of refusal; the reason is an extra that a caller may decline
// by passing null.
QString ChooseExternalSubtitleCodec(const QString &fileName, const QString &container, QString *refusal)
{
    const auto has = [&](const char *name) { return ContainsText(container, QLatin1String(name)); };
    if (IsImageSubtitleFile(fileName)) {
        // Picture subtitles cannot become a text format.
        if (has("MOV") || has("WEBM")) {
            if (refusal)
                *refusal = has("MOV") ? QStringLiteral("The selected subtitle file cannot be used in MOV containers."
                                                       "\r\n\r\nTry using a MP4 container instead\r\n"
                                                       "Subtitles are now ignored.")
                                      : QStringLiteral("The selected subtitle file cannot be used in WEBM containers."
                                                       "\r\n\r\nSubtitles are now ignored.");
            return QString();
        }
        if (has("MP4") || has("MKV") || has("VOB"))
            return QStringLiteral("dvd_subtitle");
        return QStringLiteral("copy");
    }
    // An ASS file keeps its format in MKV while other text files become srt: "film.ass" gives ass,
    // "film.vtt" gives srt.
    if (has("MKV"))
        return ContainsText(QFileInfo(fileName).fileName(), QStringLiteral(".ass")) ? QStringLiteral("ass")
                                                                                    : QStringLiteral("srt");
    if (has("MOV") || has("MP4"))
        return QStringLiteral("mov_text");
    if (has("WEBM"))
        return QStringLiteral("webvtt");
    // No rule: the file's own format, never a codec left from another stream.
    return QStringLiteral("copy");
}

// The steps overwrite one another, so their order is the priority: the container proposes a text
// codec, then a picture codec named in the source line replaces it. A dvd_sub stream bound for MKV
// is first given srt and ends as dvd_subtitle; a pgs stream there ends as copy.
QString ChooseEmbeddedSubtitleCodec(const QString &container, const QString &sourceLine, bool further)
{
    Q_UNUSED(further) // WEBM takes webvtt in both forms
    const auto has = [&](const char *name) { return ContainsText(container, QLatin1String(name)); };
    const auto source = [&](const char *name) { return ContainsText(sourceLine, QLatin1String(name)); };
    QString codec;
    if (has("MKV"))
        codec = QStringLiteral("srt");
    if (has("MOV") || has("MP4"))
        codec = QStringLiteral("mov_text");
    if (has("WEBM"))
        codec = QStringLiteral("webvtt");
    if (source("dvd_sub") || source("dvb_sub"))
        codec = has("MPEG TS") ? QStringLiteral("dvb_subtitle") : QStringLiteral("dvd_subtitle");
    if (source("pgs"))
        codec = has("MKV") ? QStringLiteral("copy") : QStringLiteral("dvd_subtitle");
    return codec.isEmpty() ? QStringLiteral("copy") : codec;
}

// Null records are skipped in the search but still count towards the size, so two entries are
// enough for index 0.
int SubtitleDispositionIndex(const batchObject &item)
{
    const auto &records = item.EncodeSubtitleObjects;
    for (int i = 0; i < records.size(); ++i) {
        if (records.at(i) && (records.at(i)->setasdefault || records.at(i)->setasforced))
            return i;
    }
    return records.size() >= 2 ? 0 : -1;
}

// The count holds only if the audio files stand on the line before the subtitle files. With two
// external audio files the first subtitle file is input 3; any other order would make its -map
// point at the wrong file.
int FirstSubtitleInput(const batchObject &item)
{
    int input = 1;
    for (const auto &audio : item.EncodeAudioStreamsObjects) {
        if (audio && !audio->ExternalFile.isEmpty())
            ++input;
    }
    return input;
}

SubtitleStreamPlan PlanSoftSubtitleStreams(const batchObject &item, int firstInput)
{
    SubtitleStreamPlan plan;
    if (item.isPreview)
        return plan;
    const int dispositionIndex = SubtitleDispositionIndex(item);
    const auto &records = item.EncodeSubtitleObjects;
    for (int i = 0; i < records.size(); ++i) {
        const SubtitleObject *record = records.at(i).get();
        if (!record || !SameText(record->Type, QStringLiteral("soft")))
            continue;
        SoftSubtitleStream stream;
        stream.record = i;
        // Taken from the streams stored so far, not from the record index. If record 0 is soft but
        // has no file chosen, record 1 still becomes output stream 0.
        stream.number = int(plan.streams.size());
        // A chosen source stream comes first; the file only without one.
        if (record->StreamCopy < 1 && record->SoftUseExternalFile) {
            const QString &file = record->ExternalSoftSubtitleFile;
            if (file.isEmpty()) {
                plan.notices << QStringLiteral("No Subtitle file selected.");
                continue;
            }
            QString refusal;
            stream.codec = ChooseExternalSubtitleCodec(file, item.EncodeContainer, &refusal);
            if (stream.codec.isEmpty()) {
                plan.notices << refusal;
                continue;
            }
            // Counted only after the file has passed the checks above, so a refused file uses up
            // no input number. With firstInput 2, two accepted files get the maps 2:0 and 3:0,
            // whatever was refused between them.
            const int input = firstInput + plan.inputsUsed++;
            stream.map = QStringLiteral(" -map ") + QString::number(input) + QStringLiteral(":0");
            const QString &encoding = record->ExternalSubtitleCharEncoding;
            if (!SameText(encoding, QStringLiteral("Auto")) && !encoding.isEmpty()) {
                // Only a name of the character-set list reaches the line.
                const QString listed = ListedSubtitleCharset(encoding);
                // An unlisted name costs only the encoding option: the notice is stored and the
                // stream is still made.
                if (listed.isEmpty())
                    plan.notices << QStringLiteral("The character encoding \"%1\" of the subtitle file %2 is not an "
                                                   "encoding name.\r\n\r\nThe file is read without it.")
                                        .arg(encoding, QFileInfo(file).fileName());
                else
                    stream.extraInput += QStringLiteral(" -sub_charenc ") + OneArgumentText(listed);
            }
            if (!record->SubtitleOffset.isEmpty() && record->SubtitleOffset != QLatin1String("0"))
                stream.extraInput += QStringLiteral(" -itsoffset ") + OneArgumentText(record->SubtitleOffset);
            // ffmpeg applies input options to the -i that follows them, so the encoding and the
            // offset have to be in extraInput before the file.
            stream.extraInput += QStringLiteral(" -i ") + QuotePath(file);
            stream.streamArgs = CodecArgument(stream.number, stream.codec)
                                + MetadataArguments(item, *record, stream.number, dispositionIndex,
                                                    MetadataForm::ExternalFile);
            stream.status = QStringLiteral("Soft Subtitles ") + QFileInfo(file).fileName();
        } else {
            // A stream of the source: the line the record names, which must
            // be a stream description.
            const QString line = record->StreamCopy >= 1 ? NthLine(item.SubtitlesStreams, record->StreamCopy - 1)
                                                         : QString();
            // StreamCopy counts lines from 1 and NthLine from 0, so choice 2 reads line index 1. A
            // record with neither a stream nor a file asks for nothing and is passed by without a
            // notice.
            if (line.isEmpty() && record->StreamCopy < 1)
                continue;
            const QString id = GetStreamMapID(line);
            // Without an id there is nothing to put after -map, so the record makes no stream and
            // takes no number.
            if (id.isEmpty())
                continue;
            const bool further = stream.number > 0;
            stream.codec = ChooseEmbeddedSubtitleCodec(item.EncodeContainer, line, further);
            stream.map = QStringLiteral(" -map ") + id;
            // Copies the global metadata of input 0, the source, to the output.
            stream.streamArgs = QStringLiteral(" -map_metadata 0") + CodecArgument(stream.number, stream.codec)
                                + MetadataArguments(item, *record, stream.number, dispositionIndex,
                                                    further ? MetadataForm::FurtherEmbedded
                                                            : MetadataForm::FirstEmbedded);
            if (!further)
                stream.inputOptions = DvdPaletteOption(item.sourcePath);
            stream.status = QStringLiteral("Copy Subtitles");
        }
        plan.streams << stream;
    }
    return plan;
}

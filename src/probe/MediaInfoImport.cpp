/*
 * Builds batch items from MediaInfo reports when files are imported without ffmpeg. For each path
 * ReadMediaInfoIntoItems calls ReadMediaInfoIntoItem, which runs the tool, has
 * ParseMediaInfoImportReport collect the raw texts and lets FillItemFromMediaInfo turn them into
 * item fields. Only then does the item join the shared BatchItems list and become the current one,
 * so a file without a report leaves the batch untouched. Failures travel back as a null item plus
 * a reason and are shown to the user once, after the last path.
 */
#include "probe/MediaInfoImport.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchQueries.h"
#include "model/FileKinds.h"
#include "model/GeneralObject.h"
#include "model/ScalePicture.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/Tools.h"
#include "probe/ChapterMetadataFile.h"
#include "probe/MediaInfo.h"
#include "settings_files/PresetGlobals.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

// A picture of the file for its batch row: image files show themselves;
// anything else gets none (the list then shows the program's picture).
QImage Thumbnail(const QString &path)
{
    if (!IsImageFile(path))
        return {};
    QImage picture;
    // The kind of file is checked first, but the picture may still fail to load; the item then
    // gets a null image, just like a file that is no picture.
    if (!picture.load(path))
        return {};
    return ScalePicture(picture, 140, 90);
}

} // namespace

MediaInfoCapture ParseMediaInfoImportReport(const QStringList &lines)
{
    MediaInfoCapture c;
    MediaInfoSection section = MediaInfoSection::None;
    bool videoSeen = false;
    bool audioSeen = false;
    // section tells which kind of section the line is in; these two are true only inside the first
    // video and the first audio section. The seen flags are never reset, so a second "Video #2" or
    // "Audio #2" heading leaves its lines unread.
    bool video = false;
    bool audio = false;

    for (const QString &line : lines) {
        const MediaInfoField field = SplitMediaInfoLine(line);
        if (field.heading) {
            section = MediaInfoSectionOf(field.key);
            video = section == MediaInfoSection::Video && !videoSeen;
            audio = section == MediaInfoSection::Audio && !audioSeen;
            videoSeen = videoSeen || section == MediaInfoSection::Video;
            audioSeen = audioSeen || section == MediaInfoSection::Audio;
            continue;
        }
        const QString &key = field.key;
        const QString &value = field.value;
        auto is = [&key](const char *name) { return SameText(key, QString::fromLatin1(name)); };

        // The section is tested before the key because names repeat: "Duration", "Format" and "Bit
        // rate" can appear under several headings with different meanings.
        if (section == MediaInfoSection::General) {
            if (is("File size"))
                c.fileSize = value;
            else if (is("Duration"))
                c.duration = value;
        } else if (video) {
            if (is("Format"))
                c.videoFormat = SameText(value, QStringLiteral("AVC")) ? QStringLiteral("H264") : value;
            else if (is("Bit rate"))
                c.videoBitRate = value;
            else if (is("Width"))
                c.width = RowUnitText(ReplaceText(value, QStringLiteral("pixels"), QString()));
            else if (is("Height"))
                c.height = RowUnitText(ReplaceText(value, QStringLiteral("pixels"), QString()));
            else if (is("Display aspect ratio"))
                c.aspect = QStringLiteral("DAR") + value;
            else if (is("Frame rate"))
                c.frameRate = value;
            else if (is("Color space"))
                c.colourSpace = value;
            else if (is("Chroma subsampling")) {
                c.chroma = value;
                // Colons are taken out so that the text can follow the colour space directly:
                // "YUV" and "4:2:0" end up as the pixel format "YUV420".
                c.chroma.remove(u':');
                // The rest of the video section is not read.
                video = false;
            }
        } else if (audio) {
            if (is("Format"))
                c.audioFormat = value;
            else if (is("Bit rate"))
                c.audioBitRate = value;
            else if (is("Channel(s)"))
                c.channels = RowUnitText(value);
            else if (is("Sampling rate"))
                c.sampling = RowUnitText(value);
        }
    }
    return c;
}

// Expects a newly made item. The texts and stream lists are overwritten or cleared, but the Encode
// object lists are only appended to, so filling the same item twice would double its records.
void FillItemFromMediaInfo(batchObject &item, const QString &sourcePath, const MediaInfoCapture &c)
{
    item.sourcePath = sourcePath;
    item.destinationPath.clear();
    item.SetStatus(BatchItemStatus::Idle);
    item.screenshot = Thumbnail(sourcePath);
    item.VideoStreams.clear();
    item.VideoFPS = c.frameRate.toUpper();
    item.VideoBitrate = c.videoBitRate.toUpper();
    item.VideoCodec = c.videoFormat.toUpper();
    item.VideoSARDAR = c.aspect.toUpper();
    // Width "1920" and height "1080" give "1920X1080": the joining x is upper-cased along with the
    // rest.
    item.VideoResolution = (c.width + u'x' + c.height).toUpper();
    item.VideoPixelFormat = (c.colourSpace + c.chroma).toUpper();
    item.Filesize = c.fileSize;
    item.PlayTime = c.duration;
    item.TotalBitRate.clear();
    item.AudioStreams.clear();
    item.AudioChannelCount = 1;
    item.AudioCodec = c.audioFormat.toUpper();
    item.AudioSampleRate = c.sampling.toUpper();
    item.AudioChannels = c.channels.toUpper();
    item.AudioBitrate = c.audioBitRate.toUpper();
    item.SubtitlesStreams.clear();
    item.SubtitlesStreamsLanguages.clear();
    item.ChaptersStreams.clear();
    // The preset identity is copied from the globals at this moment; a later change of the current
    // preset does not reach the item through these lines.
    item.EncodeContainer = currentEncodeContainer;
    item.EncodePreset = currentEncodepreset;
    item.EncodePresetName = currentEncodepresetName;
    item.EncodePresetLoadMethode = currentEncodeLoadMethode;
    item.EncodePresetSubCheckedNumber1 = -1;
    item.EncodePresetSubCheckedNumber2 = 20;
    item.EncodePresetSubCheckedNumber3 = -1;
    item.EncodePresetMenuCheckedNumber = -1;
    item.EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    item.EncodeAdvancedObject.append(std::make_shared<AdvancedObject>());
    // Both display texts are put together from the item's fields, not from the capture, so they
    // must come after the assignments above to show the upper-cased values.
    item.AudioDisplayInfo = item.AudioCodec + u' ' + RowUnitText(item.AudioSampleRate) + u' ' + item.AudioChannels
                            + u' ' + RowUnitText(item.AudioBitrate);
    item.VideoDisplayInfo = item.VideoCodec + u' ' + item.VideoPixelFormat + u' ' + item.VideoResolution + u' '
                            + item.VideoSARDAR + u' ' + RowUnitText(item.VideoBitrate) + u' '
                            + RowUnitText(item.VideoFPS);
    // The frame rate, not the format, decides whether there is a video record; for audio it is the
    // format. A stream whose report lacks that one line gets its description texts but no record.
    if (!c.frameRate.isEmpty()) {
        auto videoStream = std::make_shared<VideoObject>();
        videoStream->streamID.clear();
        item.EncodeVideoStreamsObjects.append(videoStream);
    }
    if (!c.audioFormat.isEmpty())
        item.EncodeAudioStreamsObjects.append(std::make_shared<AudioObject>());
}

std::shared_ptr<batchObject> ReadMediaInfoIntoItem(const QString &path, QString *errorText)
{
    // A local text receives the reason, so the call works the same whether or not the caller
    // passed errorText.
    QString error;
    const QStringList report = RunMediaInfoWith(FindMediaInfo(), path, MediaInfoTimeoutMs, &error);
    // MediaInfo can finish normally and print nothing; error is then empty and a general reason
    // takes its place.
    if (report.isEmpty()) {
        if (errorText)
            *errorText = error.isEmpty() ? QStringLiteral("MediaInfo gave no report.") : error;
        return nullptr;
    }
    const QString source = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    auto item = std::make_shared<batchObject>();
    FillItemFromMediaInfo(*item, source, ParseMediaInfoImportReport(report));
    // The item's own chapter file starts empty.
    DeleteChapterMetadataFileOf(*item);
    BatchItems.append(item);
    // Taken after the append, so it points at the new item: with three items before, the size is 4
    // and the index 3. After an import of several files the last one added is current.
    CurrentBatchIndex = int(BatchItems.size()) - 1;
    LoadingControls = false;
    RefreshBatchList();
    return item;
}

int ReadMediaInfoIntoItems(const QStringList &paths)
{
    int added = 0;
    QStringList failed;
    QString reason;
    for (const QString &path : paths) {
        QString error;
        if (ReadMediaInfoIntoItem(path, &error)) {
            ++added;
        } else {
            failed << QDir::toNativeSeparators(path);
            // Each failure overwrites the one before, so the message lists all failed files but
            // gives the reason of the last one only.
            reason = error;
        }
    }
    if (!failed.isEmpty()) {
        // Both texts go into a single arg call, which fills the places in one pass; a "%2" inside
        // a file name is therefore left as it is.
        ShowMessage(QStringLiteral("Some files could not be added: no FFmpeg executable is chosen."),
                    QStringLiteral("Choose an FFmpeg executable to add these files:\n%1\n\n%2")
                        .arg(failed.join(u'\n'), reason));
    }
    return added;
}

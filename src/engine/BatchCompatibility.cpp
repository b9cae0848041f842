/*
 * Compares five properties of the batch items in one walk and condenses them into flags, summary
 * texts and a merge mode. Each property has its own Property, which takes its reference from the
 * first non-empty value and checks later ones against it. Codecs are shortened before comparison,
 * so details in brackets do not count as a difference.
 */
#include "engine/BatchCompatibility.h"

#include "model/TextRules.h"
#include "model/batchObject.h"

namespace {

struct Property {
    QString reference;
    bool same = false;

    void Compare(const QString &value)
    {
        // Once the reference is set, this branch is closed, so a difference found later is never
        // undone: 25, 25, 30, 25 stays different. If every value is empty, the property still
        // counts as the same.
        if (reference.isEmpty()) {
            reference = value;
            same = true;
        } else if (!SameText(value, reference)) {
            same = false;
        }
    }
};

} // namespace

QString ShortCodecName(const QString &codec)
{
    // "h264 (High)" becomes "h264"; a text that starts with "(" is kept whole.
    const QString before = codec.section(u'(', 0, 0).trimmed();
    return before.isEmpty() || !codec.contains(u'(') ? codec.trimmed() : before;
}

BatchCompatibility ScannenBatchfiles(const QList<std::shared_ptr<batchObject>> &items)
{
    BatchCompatibility scan;
    Property resolution, videoCodec, audioCodec, fps, aspect;
    // The index runs over null entries too, so the rows in withoutAudio match the list passed in.
    for (int i = 0; i < items.size(); ++i) {
        const batchObject *item = items.at(i).get();
        if (!item)
            continue;
        ++scan.files;
        resolution.Compare(item->VideoResolution);
        videoCodec.Compare(ShortCodecName(item->VideoCodec));
        const QString audio = ShortCodecName(item->AudioCodec);
        if (audio.isEmpty() && item->EncodeAudioStreamsObjects.isEmpty())
            scan.withoutAudio << i;
        audioCodec.Compare(audio);
        fps.Compare(item->VideoFPS);
        aspect.Compare(item->VideoSARDAR);
    }
    scan.resolution = resolution.reference;
    scan.aspect = aspect.reference;
    scan.fps = fps.reference;
    scan.videoCodec = videoCodec.reference;
    scan.audioCodec = audioCodec.reference;
    scan.sameResolution = resolution.same;
    scan.sameAspect = aspect.same;
    scan.sameFps = fps.same;
    scan.sameVideoCodec = videoCodec.same;
    scan.sameAudioCodec = audioCodec.same;
    const QString aspectPart = aspect.same ? QStringLiteral(" (") + aspect.reference + u')'
                                           : QStringLiteral(" (Different Aspect Ratios)");
    scan.resolutionText =
        resolution.same ? resolution.reference + aspectPart : QStringLiteral("Different Resolutions Found.");
    scan.fpsText = fps.same ? fps.reference : QStringLiteral("Different Framerates Found.");
    scan.videoCodecText = videoCodec.same ? videoCodec.reference : QStringLiteral("Different Video Codecs Found.");
    scan.audioCodecText = audioCodec.same ? audioCodec.reference : QStringLiteral("Different Audio Codecs Found.");
    // With no items no flag was ever set, so an empty batch counts as differing and opens in mode
    // 1.
    scan.differs = !(resolution.same && aspect.same && fps.same && videoCodec.same && audioCodec.same);
    return scan;
}

int MergeModeRowFor(const BatchCompatibility &scan)
{
    return scan.differs ? 1 : 0;
}

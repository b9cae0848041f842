/*
 * Compares the values a batch item stores with the rows that container tables put into their
 * lists, then replaces or reports what is not offered. ConformAudioStreams and UnofferedCodecs run
 * the tables on a recording target of their own, installed by TargetSwap, while ConformVideoRecord
 * reads the target already installed, so the video table has to fill that one first. ListHolds
 * makes the decision throughout, and the results are sentences that TellConformed can show. The
 * current indices, LoadingControls and the installed target are globals, and what is changed here
 * goes back at the end of its scope.
 */
#include "options/containers/ConformStoredValues.h"

#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ContainerOptionTarget.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/ContainerSteps.h"
#include "options/containers/FillAudioOnlyOptions.h"
#include "options/containers/RecordingContainerTarget.h"
#include "options/containers/StreamChoices.h"

#include <QScopedValueRollback>

namespace {

using C = ContainerControl;

// Ties a list to the stream field it governs through a member pointer, so one loop can check and
// rewrite every field named in the table below.
struct AudioValue {
    ContainerControl control;
    QString AudioObject::*field;
    const char *what;
};
constexpr AudioValue AudioValues[] = {
    {C::Convert_AudioCodec, &AudioObject::codec, "codec"},
    {C::Convert_AudioSampleRate, &AudioObject::sampelrate, "sample rate"},
    {C::Convert_AudioChannels, &AudioObject::channels, "channel layout"},
};

// The installed target for the time of a scope.
class TargetSwap
{
public:
    // The initialiser reads the old target before the body installs the new one. The scratch
    // target must outlive this object.
    explicit TargetSwap(ContainerOptionTarget &scratch)
        : m_previous(&CurrentContainerOptionTarget())
    {
        SetContainerOptionTarget(&scratch);
    }
    ~TargetSwap() { SetContainerOptionTarget(m_previous); }
    // A copy would put the previous target back a second time, possibly while another one is meant
    // to be installed.
    TargetSwap(const TargetSwap &) = delete;
    TargetSwap &operator=(const TargetSwap &) = delete;

private:
    // Not owned; only remembered for the destructor.
    ContainerOptionTarget *m_previous;
};

// The multi-argument arg() fills all places in one pass, so a "%1" inside a value stays as it is.
// Note that whose comes before now in the call, unlike in the parameter list.
QString Replaced(const char *what, const QString &was, const QString &container, const QString &now,
                 const QString &whose)
{
    return QStringLiteral("The %1 \"%2\" is not offered by %3; %4 now has \"%5\".")
        .arg(QLatin1String(what), was, container, whose, now);
}

} // namespace

bool ListHolds(const QStringList &rows, const QString &value)
{
    // A false result therefore proves that rows is not empty, which ConformVideoRecord relies on
    // when it takes first().
    if (rows.isEmpty() || value.isEmpty())
        return true;
    for (const QString &row : rows)
        if (SameListValue(row, value))
            return true;
    return false;
}

QStringList ConformAudioStreams(const QString &containerName,
                                const std::function<void(ContainerOptionTarget &)> &fill)
{
    QStringList notes;
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item || !fill)
        return notes;
    const QScopedValueRollback<int> current(CurrentAudioIndex);
    // Goes back to the former value rather than to false, so a caller that was already loading
    // controls stays in that state.
    const QScopedValueRollback<bool> loading(LoadingControls, true);
    for (int i = 0; i < item->EncodeAudioStreamsObjects.size(); ++i) {
        const std::shared_ptr<AudioObject> stream = item->EncodeAudioStreamsObjects[i];
        if (!stream)
            continue;
        // The bound audio fields are looked up by this index, so it has to be set before the table
        // runs for the stream.
        CurrentAudioIndex = i;
        // A new target per stream keeps rows and selections of the stream before out of this
        // check.
        RecordingContainerTarget lists;
        {
            // The fill gets the target as its argument and also finds it installed, so a table
            // writing to the current target ends up in the same lists.
            const TargetSwap swap(lists);
            fill(lists);
        }
        for (const AudioValue &v : AudioValues) {
            QString &value = (*stream).*v.field;
            const QString choice = lists.SelectedText(v.control);
            // Without a selected row there is nothing to replace the value with, so it stays. If
            // "96000Hz" is stored, the rows are "44100Hz" and "48000Hz" and the second is
            // selected, the stream gets "48000Hz".
            if (ListHolds(lists.Rows(v.control), value) || choice.isEmpty())
                continue;
            // The note comes before the assignment because value is a reference into the record
            // and would already hold the new text.
            notes << Replaced(v.what, value, containerName, choice, QStringLiteral("audio stream %1").arg(i + 1));
            value = choice;
        }
    }
    // A codec the lists gave a stream may need another audio file.
    const QString moved = FitAudioFileExtension(*item);
    if (!moved.isEmpty())
        notes << moved;
    return notes;
}

QStringList ConformVideoRecord(const QString &containerName, const QString &containerCodec)
{
    QStringList notes;
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return notes;
    const ContainerOptionTarget &target = CurrentContainerOptionTarget();
    if (!item->EncodeVideoStreamsObjects.isEmpty() && item->EncodeVideoStreamsObjects.first()) {
        QString &codec = item->EncodeVideoStreamsObjects.first()->codec;
        const QStringList rows = target.Rows(C::Convert_VideoCodec);
        if (!ListHolds(rows, codec)) {
            QString choice;
            // Stores the row's own spelling, not that of containerCodec.
            for (const QString &row : rows)
                if (SameText(row, containerCodec))
                    choice = row;
            // The isEmpty() test inside the loop keeps the first row that is not "PassThru". If
            // "PassThru" is the only row, choice stays empty and the stored codec is kept.
            if (choice.isEmpty())
                for (const QString &row : rows)
                    if (!SameText(row, QStringLiteral("PassThru")) && choice.isEmpty())
                        choice = row;
            if (!choice.isEmpty()) {
                notes << Replaced("video codec", codec, containerName, choice, QStringLiteral("the video stream"));
                codec = choice;
            }
        }
        // A frame size the container does not take (GXF holds the two
        // television sizes only, no custom one) becomes the size its table
        // chose; where a custom size is offered, any size is.
        VideoObject &video = *item->EncodeVideoStreamsObjects.first();
        const QStringList sizes = target.Rows(C::VideoResolution);
        if (!sizes.contains(QStringLiteral("Custom"), Qt::CaseInsensitive) && !ListHolds(sizes, video.resolution)) {
            const QString chosen = target.SelectedText(C::VideoResolution);
            const QString size = chosen.isEmpty() ? sizes.first() : chosen;
            notes << Replaced("frame size", video.resolution, containerName, size, QStringLiteral("the video stream"));
            video.resolution = size;
            // Width and height are stored apart from the size text and must change with it, or the
            // record would describe two different frames.
            const ResolutionFields fields = ResolutionRowFields(size);
            video.resolutionX = fields.width;
            video.resolutionY = fields.height;
        }
    }
    // Checked even when the item has no video stream.
    const QStringList extensions = target.Rows(C::Convert_FileExtension);
    if (!ListHolds(extensions, item->EncodeFileExtension)) {
        notes << Replaced("extension", item->EncodeFileExtension, containerName, extensions.first(),
                          QStringLiteral("the output"));
        item->EncodeFileExtension = extensions.first();
    }
    return notes;
}

void TellConformed(const QStringList &notes)
{
    if (!notes.isEmpty())
        Notifier().NotifyStatusText(notes.join(u' '));
}

QStringList UnofferedCodecs(int row)
{
    QStringList found;
    const std::shared_ptr<batchObject> item = BatchItemAt(row);
    if (!item)
        return found;
    // Set only after BatchItemAt has found an item, so the tables' look-ups through the current
    // item read this row.
    const QScopedValueRollback<int> currentItem(CurrentBatchIndex, row);
    const QScopedValueRollback<int> currentAudio(CurrentAudioIndex, 0);
    const QScopedValueRollback<bool> loading(LoadingControls, true);
    const QString &container = item->EncodeContainer;
    const auto unoffered = [&](const RecordingContainerTarget &lists, ContainerControl control, const QString &codec,
                               const QString &what) {
        const QStringList rows = lists.Rows(control);
        if (!rows.isEmpty() && !codec.isEmpty() && !ListHolds(rows, codec))
            found << QStringLiteral("The container %1 does not offer the %2 \"%3\".").arg(container, what, codec);
    };
    const auto checkAudio = [&](const RecordingContainerTarget &lists) {
        for (int i = 0; i < item->EncodeAudioStreamsObjects.size(); ++i)
            if (const auto &stream = item->EncodeAudioStreamsObjects[i])
                unoffered(lists, C::Convert_AudioCodec, stream->codec,
                          QStringLiteral("audio codec (audio stream %1)").arg(i + 1));
    };
    // Declared before the swap and so destroyed after it: the previous target is back before these
    // lists are gone.
    RecordingContainerTarget lists;
    const TargetSwap swap(lists);
    const bool hasVideo = !item->EncodeVideoStreamsObjects.isEmpty() && item->EncodeVideoStreamsObjects.first();
    // "OGG" with a video stream is left to the video tables below; without one it is handled here
    // as audio only.
    if (IsAudioOnlyContainerKey(container) && (!hasVideo || !SameText(container, QStringLiteral("OGG")))) {
        if (FillAudioOnlyOptions(container, lists))
            checkAudio(lists);
        return found;
    }
    for (const VideoContainerRow &table : VideoContainerRows()) {
        if (!SameText(table.key, container))
            continue;
        const QString videoCodec = hasVideo ? item->EncodeVideoStreamsObjects.first()->codec : QString();
        if (hasVideo && table.FillVideoOptions) {
            // Takes no target: the rows reach lists because the swap above made it the installed
            // one.
            table.FillVideoOptions(videoCodec, true);
            unoffered(lists, C::Convert_VideoCodec, videoCodec, QStringLiteral("video codec"));
        }
        if (table.hasAudioTable && table.FillAudioOptions && !item->EncodeAudioStreamsObjects.isEmpty()) {
            // One fill serves all audio streams, run with audio index 0. The argument is the video
            // codec when there is video, else the table row's own audioCodec.
            table.FillAudioOptions(hasVideo ? videoCodec : table.audioCodec);
            checkAudio(lists);
        }
        break;
    }
    return found;
}

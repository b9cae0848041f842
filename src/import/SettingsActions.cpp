/*
 * Adds records to the current batch item on behalf of the settings buttons and answers with an
 * outcome value that the caller acts on. Most actions begin with Start, which either yields the
 * item or fills in the outcome to return at once; the video filter action makes its own tests in
 * another order. Refusals are decided before the item's lists are touched, so a refused action
 * leaves the item as it was. Adding the first video or audio stream also runs the container's
 * option tables, which work with the shared LoadingControls flag and, for audio, the current
 * index.
 */
#include "import/SettingsActions.h"

#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/ChaptersObject.h"
#include "model/FileKinds.h"
#include "model/FilterObject.h"
#include "model/LoadingControlsGuard.h"
#include "model/MetadataObject.h"
#include "model/RecordCopies.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "settings_files/Preferences.h"

#include <QDir>
#include <QFileInfo>

namespace {

using Status = SettingsActionStatus;

// An index of -1 stands for an answer that names no record, as with trimming or an ignored click.
SettingsActionOutcome Outcome(Status status, int index = -1)
{
    SettingsActionOutcome outcome;
    outcome.status = status;
    outcome.index = index;
    return outcome;
}

// Index and openEditor keep their defaults, so a refusal names no record and asks for no editor.
SettingsActionOutcome Refused(const QString &message, const QString &explanation = QString())
{
    SettingsActionOutcome outcome;
    outcome.status = Status::Refused;
    outcome.message = message;
    outcome.explanation = explanation;
    return outcome;
}

SettingsActionOutcome AlreadyAdded(const QString &name)
{
    return Refused(name + QStringLiteral(" is already added."));
}

// The common start; the item when the action may go on.
std::shared_ptr<batchObject> Start(SettingsActionOutcome &stop)
{
    // Tested before the item, so a missing executable is reported even when no item is current.
    if (FFmpegExecutable.isEmpty()) {
        stop = Outcome(Status::NeedsFFmpeg);
        return nullptr;
    }
    // The returned shared pointer keeps the item alive for the whole action, even if the batch
    // list lets go of it meanwhile.
    std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item || item->IsConverting.load()) {
        stop = Outcome(Status::Ignored);
        return nullptr;
    }
    // stop is left untouched here, so callers must go by the returned pointer and not by the
    // status in stop.
    return item;
}

// Gives the first match and skips null entries; the position counts those entries too, so it can
// be used directly on EncodeFilterObjects. -1 means no filter of the type.
int FilterIndexOfType(const batchObject &item, const QString &type)
{
    for (int i = 0; i < item.EncodeFilterObjects.size(); ++i)
        if (item.EncodeFilterObjects[i] && SameText(item.EncodeFilterObjects[i]->filterType, type))
            return i;
    return -1;
}

// Explanations for the three refusals of a filter button, in the order the tests are made. The
// pointers refer to string literals, which last for the whole run, so the struct can be returned
// by value.
struct FilterButtonTexts {
    const char *movie;
    const char *noVideo;
    const char *passthru;
};

// Overlay leaves the switch and takes the return below it, which also gives every path of the
// function a value. There is no default label, so a compiler can warn when a new button is not
// handled.
FilterButtonTexts TextsOf(VideoFilterButton button)
{
    switch (button) {
    case VideoFilterButton::ImageFX:
        return {"Image FX is only possible with movie files.",
                "Color Adjustments can only be applied to Video streams.",
                "Color Adjustments do not work when video passthru is enabled."};
    case VideoFilterButton::Cropping:
        return {"Cropping is only possible with movie files.", "Video filters can only be applied to Video streams.",
                "Video filters do not work when video passthru is enabled."};
    case VideoFilterButton::Overlay:
        break;
    }
    return {"Overlay is only possible with movie files.", "Overlays can only be applied to Video streams.",
            "Overlays do not work when video passthru is enabled."};
}

} // namespace

QString FilterTypeOf(VideoFilterButton button)
{
    switch (button) {
    case VideoFilterButton::ImageFX:
        return QStringLiteral("ImageFX");
    case VideoFilterButton::Cropping:
        return QStringLiteral("Cropping");
    case VideoFilterButton::Overlay:
        break;
    }
    return QStringLiteral("Overlay");
}

SettingsActionOutcome AddVideoStreamAction()
{
    SettingsActionOutcome stop;
    const auto item = Start(stop);
    if (!item)
        return stop;
    if (!item->EncodeVideoStreamsObjects.isEmpty())
        return AlreadyAdded(QStringLiteral("Video"));
    auto video = std::make_shared<VideoObject>();
    video->bitrate = 0;
    video->codec = QStringLiteral("H264");
    item->EncodeVideoStreamsObjects << video;
    if (item->EncodeVideoStreamsObjects.size() == 1) {
        // The guard lives only in this block, so LoadingControls has its earlier value back before
        // the outcome is built. Streams that do not fit the container are passed on through the
        // notifier; the video record stays added.
        const LoadingControlsGuard storing(false);
        Notifier().NotifyStreamsMisfit(RunVideoAndAudioTables(item->EncodeContainer, video->codec).misfits);
    }
    return Outcome(Status::Added, int(item->EncodeVideoStreamsObjects.size()) - 1);
}

SettingsActionOutcome AddAudioStreamAction()
{
    SettingsActionOutcome stop;
    const auto item = Start(stop);
    if (!item)
        return stop;
    auto &streams = item->EncodeAudioStreamsObjects;
    // Taken before anything is appended, so n is both the old count and the index of the new
    // record. With two streams, n is 2: streams[1] is copied and the outcome names index 2.
    const int n = int(streams.size());
    if (n >= 1 && streams[n - 1]) {
        auto copy = CopyAudioObject(*streams[n - 1]);
        // Cleared on the copy before it joins the list; the stream it was copied from keeps its
        // external file.
        copy->ExternalFile.clear();
        copy->AudioExternalFileDisplay.clear();
        streams << copy;
    } else {
        streams << std::make_shared<AudioObject>();
    }
    if (n == 0) {
        const LoadingControlsGuard storing(false);
        // The container call receives no record, so the current index is moved to the new first
        // stream beforehand. Later streams skip this block and keep the options copied from their
        // predecessor.
        CurrentAudioIndex = 0;
        ApplyAudioOptionsForContainer(item->EncodeContainer, false);
    }
    SettingsActionOutcome outcome = Outcome(Status::Added, n);
    outcome.openEditor = Prefs().PrefOpenOptionWindow;
    return outcome;
}

// Changes nothing on the item: Added comes back with index -1, and the menu's own entries do the
// adding.
SettingsActionOutcome MenuButtonStart()
{
    SettingsActionOutcome stop;
    const auto item = Start(stop);
    return item ? Outcome(Status::Added) : stop;
}

SettingsActionOutcome AddMetadataAction()
{
    SettingsActionOutcome stop;
    const auto item = Start(stop);
    if (!item)
        return stop;
    if (!item->EncodeMetadataObjects.isEmpty())
        return AlreadyAdded(QStringLiteral("Metadata"));
    item->EncodeMetadataObjects << std::make_shared<MetadataObject>();
    return Outcome(Status::Added, int(item->EncodeMetadataObjects.size()) - 1);
}

SettingsActionOutcome AddChaptersAction()
{
    SettingsActionOutcome stop;
    const auto item = Start(stop);
    if (!item)
        return stop;
    // A substring test, so a longer container text that includes one of the three names passes as
    // well.
    const QString &container = item->EncodeContainer;
    if (!ContainsText(container, QStringLiteral("MP4")) && !ContainsText(container, QStringLiteral("MOV"))
        && !ContainsText(container, QStringLiteral("MKV")))
        return Refused(QStringLiteral("Adding/Editing Chapters is only supported for MP4, MOV and Matroska (MKV)"));
    if (!item->EncodeChaptersObjects.isEmpty())
        return AlreadyAdded(QStringLiteral("Chapters"));
    item->EncodeChaptersObjects << std::make_shared<ChaptersObject>();
    return Outcome(Status::Added, int(item->EncodeChaptersObjects.size()) - 1);
}

SettingsActionOutcome AddTrimmingAction()
{
    SettingsActionOutcome stop;
    const auto item = Start(stop);
    if (!item)
        return stop;
    // Must come before the fields are cleared below, since those lines would wipe a range already
    // chosen.
    if (item->EncodeTrimming)
        return AlreadyAdded(QStringLiteral("Trimming"));
    // Its editor works on the picture: refused here, not accepted and
    // failed at its Edit.
    if (item->EncodeVideoStreamsObjects.isEmpty() || item->VideoStreams.isEmpty())
        return Refused(QStringLiteral("Trimming cannot be added to this item."),
                       QStringLiteral("Trimming requires a video stream."));
    // Trimming is a set of fields on the item and not a list record, hence the outcome without an
    // index.
    item->EncodeTrimming = true;
    item->EncodeTrimmingStart.clear();
    item->EncodeTrimmingStop.clear();
    item->EncodeTrimmingLength.clear();
    return Outcome(Status::Added);
}

// Does not go through Start, because the movie test has to come before the converting test: an
// image item that is being converted gets the refusal text, not silence.
SettingsActionOutcome AddVideoFilterAction(VideoFilterButton button)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return Outcome(Status::Ignored);
    const FilterButtonTexts texts = TextsOf(button);
    if (IsImageFile(item->sourcePath) || IsAudioFile(item->sourcePath))
        return Refused(QStringLiteral("The selected batch file is not a movie file."), QLatin1String(texts.movie));
    if (item->IsConverting.load())
        return Outcome(Status::Ignored);
    // A source without a picture (an audio-only file in a movie container)
    // is refused as well: a video filter there would be accepted and then
    // silently left out of the line.
    if (item->EncodeVideoStreamsObjects.isEmpty() || !item->EncodeVideoStreamsObjects.first() ||
        item->VideoStreams.trimmed().isEmpty())
        return Refused(QStringLiteral("There is no Video stream."), QLatin1String(texts.noVideo));
    // Only the first video record is consulted; the test above has made sure that it exists and is
    // not null.
    if (SameText(item->EncodeVideoStreamsObjects.first()->codec, QStringLiteral("PassThru")))
        return Refused(QStringLiteral("Video Passthru is enabled."), QLatin1String(texts.passthru));

    const QString type = FilterTypeOf(button);
    SettingsActionOutcome outcome;
    // Overlay is left out of the search, so an item can carry several overlays but gets no second
    // Image FX or cropping record from here. For an existing record the editor is asked for
    // whatever PrefOpenOptionWindow says, since otherwise the click would have no effect.
    if (button != VideoFilterButton::Overlay) {
        if (const int existing = FilterIndexOfType(*item, type); existing >= 0) {
            outcome = Outcome(Status::Existing, existing);
            outcome.openEditor = true;
            return outcome;
        }
    }
    auto filter = std::make_shared<FilterObject>();
    filter->filterKind = QStringLiteral("Video");
    filter->filterType = type;
    if (button == VideoFilterButton::Cropping) {
        filter->CropSquareType = 0;
        filter->CropModeThreshold = 36;
        filter->CropModeReset = 0;
    }
    // An overlay is its picture: where no editor opens to choose it, it is
    // chosen here, and no overlay is added without one.
    if (button == VideoFilterButton::Overlay && !Prefs().PrefOpenOptionWindow) {
        // Asked while the new filter is still held only by this function: a cancelled dialog
        // returns an empty path, the record is dropped and the item's list stays unchanged.
        const QString picture = AskOpenFile(QStringLiteral("Select an image or movie file."),
                                            QStringLiteral("Images and movies (*.png *.jpg *.jpeg *.bmp *.gif *.tif "
                                                           "*.tiff *.webp *.mp4 *.mov *.mkv *.avi *.mpeg *.ts)"),
                                            DocumentsFolder());
        if (picture.isEmpty())
            return Refused(QStringLiteral("The overlay was not added."),
                           QStringLiteral("An overlay needs a picture, and none was chosen."));
        // Stored as an absolute path, so that it does not depend on the working directory at the
        // time it is used.
        filter->WatermarkFile = QDir::cleanPath(QFileInfo(picture).absoluteFilePath());
    }
    item->EncodeFilterObjects << filter;
    // The filter was appended at the end, so its index is the new size less one: a third filter
    // gets index 2.
    outcome = Outcome(Status::Added, int(item->EncodeFilterObjects.size()) - 1);
    outcome.openEditor = Prefs().PrefOpenOptionWindow;
    return outcome;
}

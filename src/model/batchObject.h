#pragma once
// One batch item: a source file (or a tool job such as images-to-movie or a
// merge) with its output location, what the probe learned about the source,
// every setting chosen for it and the run state of its job.
//
// Threads. The user-interface thread creates the item, edits its settings
// while it is not converting and reads its run state from timers; a job's
// worker thread writes the run state of its own item. Everything a worker
// writes is therefore either an atomic (status, IsConverting, IsConverted,
// isPreview, Encoding_Progress, qValue) or a SharedText, a text with its own
// lock that is read by copy (EncodedFileSize, Encoding_FPS, StatusText,
// EncodeTerminalOutput and the three command lines, whose placeholders the
// analysis passes fill). Every other field belongs to the user-interface
// thread; a worker only reads the settings of its own item, which nothing
// changes while the item converts.
//
// Items are held by std::shared_ptr (BatchItems, jobs), never by row number.
// An item is not copyable: a settings copy builds new option records for
// another item (the fields not marked QV_NOCOPY in QV_FIELDS_batchObject plus
// the option records, chapters excepted).

#include "model/FieldTable.h"
#include "model/SharedText.h"

#include <QImage>
#include <QList>
#include <QString>

#include <atomic>
#include <memory>

struct GeneralObject;
struct VideoObject;
struct AudioObject;
struct SubtitleObject;
struct MetadataObject;
struct ChaptersObject;
struct FilterObject;
struct AdvancedObject;

// Controllers that an item refers to; defined by their own subsystems.
// Whoever creates one also gives the shared_ptr its deleter (deleteLater for
// QObjects, so that the last reference may go on any thread). An item holds
// no window: the windows of an item are kept by the window registry, by the
// item's identity.
class MainEngine;
class MainEngineThumbnail;
class MTIMainEngine;

// The job state of a batch item.
enum class BatchItemStatus : int { Idle = 0, Queued = 1, Encoding = 2, CancelRequested = 3 };

// Flags of the item's plain fields: the source description and the run state
// are neither settings nor preset values.
#define QV_ITEM_STATE (QV_NOCOPY | QV_NOPRESET)
#define QV_ITEM_RUN (QV_NOCOPY | QV_NOPRESET | QV_RUNTIME)

// The plain fields of the item, in declaration order. Fields without
// QV_NOCOPY are the item-level settings that a settings copy carries; which of
// them a preset stores is the preset code's business; the key column names
// the element of those whose key is not the field's name.
// File references are paths, empty when unset.
#define QV_FIELDS_batchObject(F)                                                \
    F(QString, AudioBitrate, QString(), QV_ITEM_STATE, nullptr)                 \
    F(QString, AudioChannels, QString(), QV_ITEM_STATE, nullptr)                \
    F(QString, AudioCodec, QString(), QV_ITEM_STATE, nullptr)                   \
    F(QString, AudioSampleRate, QString(), QV_ITEM_STATE, nullptr)              \
    F(QString, AudioStreams, QString(), QV_ITEM_STATE, nullptr)                 \
    F(int, BatchRow, 0, QV_ITEM_STATE, nullptr)                                 \
    F(bool, checkCropDetectSize, false, QV_NONE, nullptr)                       \
    F(QString, destinationPath, QString(), QV_ITEM_STATE, nullptr)              \
    F(bool, EncodeAudioNormalisation, false, QV_NONE, "AudioNormalisation")     \
    F(bool, EncodeAudioSplitChannels, false, QV_NONE, "AudioSplitChannels")     \
    F(int, EncodeAudioSyncType, 0, QV_NONE, "AudioSyncType")                    \
    F(QString, EncodeContainer, QString(), QV_NONE, nullptr)                    \
    F(QString, EncodeElapsedTime, QString(), QV_ITEM_RUN, nullptr)              \
    F(QString, EncodeFileExtension, QString(), QV_NONE, "FileExtension")        \
    F(bool, EncodeNeedsFONTCONFIGPATH, false, QV_NONE, nullptr)                 \
    F(QString, EncodePreset, QString(), QV_NONE, nullptr)                       \
    F(int, EncodePresetLoadMethode, 0, QV_NONE, nullptr)                        \
    F(int, EncodePresetMenuCheckedNumber, 0, QV_NONE, nullptr)                  \
    F(QString, EncodePresetName, QString(), QV_NONE, nullptr)                   \
    F(int, EncodePresetSubCheckedNumber1, 0, QV_NONE, nullptr)                  \
    F(int, EncodePresetSubCheckedNumber2, 0, QV_NONE, nullptr)                  \
    F(int, EncodePresetSubCheckedNumber3, 0, QV_NONE, nullptr)                  \
    F(QString, EncodeRemainingTime, QString(), QV_ITEM_RUN, nullptr)            \
    F(bool, EncodeTrimming, false, QV_NONE, nullptr)                            \
    F(QString, EncodeTrimmingLength, QString(), QV_NONE, nullptr)               \
    F(QString, EncodeTrimmingStart, QString(), QV_NONE, nullptr)                \
    F(QString, EncodeTrimmingStartFrame, QString(), QV_NONE, nullptr)           \
    F(QString, EncodeTrimmingStop, QString(), QV_NONE, nullptr)                 \
    F(QString, EncodeTrimmingStopFrame, QString(), QV_NONE, nullptr)            \
    F(QString, Filesize, QString(), QV_ITEM_STATE, nullptr)                     \
    F(QString, outputFile, QString(), QV_ITEM_RUN, nullptr)                     \
    F(QString, outputPreviewFile, QString(), QV_ITEM_RUN, nullptr)              \
    F(QString, PlayTime, QString(), QV_ITEM_STATE, nullptr)                     \
    F(QString, sourcePath, QString(), QV_ITEM_STATE, nullptr)                   \
    F(QString, StatusAudioText, QString(), QV_ITEM_RUN, nullptr)                \
    F(QString, StatusFilterText, QString(), QV_ITEM_RUN, nullptr)               \
    F(QString, StatusOutputFileText, QString(), QV_ITEM_RUN, nullptr)           \
    F(QString, StatusOutputText, QString(), QV_ITEM_RUN, nullptr)               \
    F(QString, StatusSubtitlesText, QString(), QV_ITEM_RUN, nullptr)            \
    F(QString, StatusVideoText, QString(), QV_ITEM_RUN, nullptr)                \
    F(QString, SubtitlesStreams, QString(), QV_ITEM_STATE, nullptr)             \
    F(QString, SubtitlesStreamsLanguages, QString(), QV_ITEM_STATE, nullptr)    \
    F(QString, TerminalLine, QString(), QV_ITEM_STATE, nullptr)                 \
    F(QString, TotalBitRate, QString(), QV_ITEM_STATE, nullptr)                 \
    F(QString, VideoBitrate, QString(), QV_ITEM_STATE, nullptr)                 \
    F(QString, VideoCodec, QString(), QV_ITEM_STATE, nullptr)                   \
    F(QString, VideoFPS, QString(), QV_ITEM_STATE, nullptr)                     \
    F(QString, VideoPixelFormat, QString(), QV_ITEM_STATE, nullptr)             \
    F(QString, VideoResolution, QString(), QV_ITEM_STATE, nullptr)              \
    F(QString, VideoSARDAR, QString(), QV_ITEM_STATE, nullptr)                  \
    F(QString, VideoStreams, QString(), QV_ITEM_STATE, nullptr)                 \
    F(int, EncodeAudioNormalisationTreshold, 0, QV_NOCOPY, "AudioNormalisationTreshold")\
    F(QString, OriginalCreationDate, QString(), QV_ITEM_STATE, nullptr)         \
    F(QString, ChaptersStreams, QString(), QV_ITEM_STATE, nullptr)              \
    F(QString, AudioDisplayInfo, QString(), QV_ITEM_STATE, nullptr)             \
    F(QString, VideoDisplayInfo, QString(), QV_ITEM_STATE, nullptr)             \
    F(int, AudioChannelCount, 0, QV_ITEM_STATE, nullptr)                        \
    F(int, checkCropDetectType, 0, QV_ITEM_STATE, nullptr)                      \
    F(bool, VideoCropValuesKnown, false, QV_ITEM_STATE, nullptr)                \
    F(int, checkCropModulus, 16, QV_ITEM_STATE, nullptr)                        \
    F(int, checkSquareType, 0, QV_ITEM_STATE, nullptr)                          \
    F(int, checkMode, 0, QV_ITEM_STATE, nullptr)                                \
    F(int, checkCropAutoType, 0, QV_ITEM_STATE, nullptr)                        \
    F(int, VideoCropBottom, 0, QV_ITEM_STATE, nullptr)                          \
    F(int, VideoCropLeft, 0, QV_ITEM_STATE, nullptr)                            \
    F(int, VideoCropRight, 0, QV_ITEM_STATE, nullptr)                           \
    F(int, VideoCropTop, 0, QV_ITEM_STATE, nullptr)                             \
    F(QString, Suffix, QString(), QV_ITEM_STATE, nullptr)                       \
    F(QString, Prefix, QString(), QV_ITEM_STATE, nullptr)                       \
    F(int, checkCropReset, 0, QV_ITEM_STATE, nullptr)                           \
    F(int, checkCropThreshold, 36, QV_ITEM_STATE, nullptr)                      \
    F(QString, VideoColorPrimaries, QString(), QV_ITEM_STATE, nullptr)          \
    F(QString, VideoColorRange, QString(), QV_ITEM_STATE, nullptr)              \
    F(QString, VideoMatrixCoefficients, QString(), QV_ITEM_STATE, nullptr)      \
    F(QString, VideoTransferCharacteristics, QString(), QV_ITEM_STATE, nullptr) \
    F(QString, DataStreams, QString(), QV_ITEM_STATE, nullptr)                  \
    F(QString, VideoRotateMetadata, QString(), QV_ITEM_STATE, nullptr)          \
    F(QString, ScanType, QString(), QV_ITEM_STATE, nullptr)                     \
    F(QString, ScanType1, QString(), QV_ITEM_STATE, nullptr)                    \
    F(QString, ITMImportFirstImageNumber, QString(), QV_ITEM_STATE, nullptr)    \
    F(QString, ITMImportLastImageNumber, QString(), QV_ITEM_STATE, nullptr)     \
    F(QString, ITMInputFileForITM, QString(), QV_ITEM_STATE, nullptr)           \
    F(QString, ITMImageSourceFrameDuration, QString(), QV_ITEM_STATE, nullptr)  \
    F(bool, ITMImageSourceTransparancy, false, QV_ITEM_STATE, nullptr)          \
    F(QString, ITMImageSourceStart, QString(), QV_ITEM_STATE, nullptr)          \
    F(QString, ITMImageSourceEnd, QString(), QV_ITEM_STATE, nullptr)            \
    F(bool, ITMImageSourceLoop, false, QV_ITEM_STATE, nullptr)                  \
    F(QString, ITMImageSourceLength, QString(), QV_ITEM_STATE, nullptr)         \
    F(bool, ITM, false, QV_ITEM_STATE, nullptr)

class batchObject
{
public:
    batchObject();
    ~batchObject();
    batchObject(const batchObject &) = delete;
    batchObject &operator=(const batchObject &) = delete;

    QV_FIELDS_batchObject(QV_DECLARE_FIELD)
    QV_DECLARE_FIELD_TABLE(batchObject)

    // The item's identity for this run: unique among all items ever made,
    // never reused. Names the files that belong to this item alone (its
    // chapter file).
    const quint64 ItemId;

    // Option records; every element belongs to this item alone. General and
    // advanced hold exactly one element once the import has set the item up;
    // video none or one; metadata and chapters none or one.
    QList<std::shared_ptr<AdvancedObject>> EncodeAdvancedObject;
    QList<std::shared_ptr<AudioObject>> EncodeAudioStreamsObjects;
    QList<std::shared_ptr<FilterObject>> EncodeFilterObjects;
    QList<std::shared_ptr<GeneralObject>> EncodeGeneralObject;
    QList<std::shared_ptr<MetadataObject>> EncodeMetadataObjects;
    QList<std::shared_ptr<SubtitleObject>> EncodeSubtitleObjects;
    QList<std::shared_ptr<VideoObject>> EncodeVideoStreamsObjects;
    QList<std::shared_ptr<ChaptersObject>> EncodeChaptersObjects;

    // Run state written by a worker thread (see the top of this file).
    std::atomic<BatchItemStatus> status{BatchItemStatus::Idle};
    std::atomic<bool> IsConverted{false};
    std::atomic<bool> IsConverting{false};
    std::atomic<bool> isPreview{false};
    std::atomic<double> Encoding_Progress{0.0}; // percent, 0..100
    std::atomic<int> qValue{0};
    SharedText EncodedFileSize;
    SharedText Encoding_FPS;
    SharedText StatusText;
    SharedText EncodeTerminalOutput;
    SharedText encode_FFmpegCommandLine;
    SharedText encode_FFmpegCommandLinePass1;
    SharedText encode_FFmpegCommandLinePass3;

    // Pictures (user-interface thread only). Null when unset.
    QImage screenshot;
    QImage sliderImages;
    QImage CropImage;

    // Controllers of the item; null until created.
    std::shared_ptr<MainEngine> Engine;
    std::shared_ptr<MTIMainEngine> MTIEngine;
    std::shared_ptr<MainEngineThumbnail> ThumbnailCreator;

    // status accessors.
    BatchItemStatus Status() const { return status.load(); }
    void SetStatus(BatchItemStatus value) { status.store(value); }
    // Moves the status from expected to desired only when it still is
    // expected; false (and no change) otherwise.
    bool TrySetStatus(BatchItemStatus expected, BatchItemStatus desired)
    {
        return status.compare_exchange_strong(expected, desired);
    }
    // The user's stop: a queued item goes back to Idle, an encoding one is
    // asked to cancel (its job returns it to Idle when it ends); any other
    // state is left as it is. Returns the status after the call.
    BatchItemStatus RequestStop();
};

#pragma once
// Applying a container choice to the editor windows for the current batch
// item: the container's option tables, then the settings list and every
// editor window (through the notifier's SettingsChanged and
// ContainerApplied), so that the windows show the item's values within the
// container's choices. Before it announces, the dispatch makes the item's
// first records current: audio stream 0, the burned-in subtitle (else the
// first), filter 0 (-1 for a kind of record the item has none of; an item
// without audio keeps CurrentAudioIndex). User-interface thread only.
//
// LoadingControls is the caller's while the tables run and is set while the
// windows fill; on every way out (a table or window that throws included) it
// gets back the value the caller had.

#include "options/containers/StreamChoices.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

// What applying a container found: the audio streams whose values the
// container's lists do not offer ("Audio stream 2: the codec "DTS" is not
// offered by MP3."), for the caller to show.
struct ContainerApplyResult {
    QStringList misfits;
};

// The audio-only keys ("OGG" when the item has no output video stream, and
// "EAC3") fill their audio-only table when the item has an audio stream; a
// video key runs the container's video table (refill true) when the item has
// a video stream, and its audio table when the item has a video or an audio
// stream; useItemCodec gives the audio table the item's own video codec
// instead of the container's default (an item without video always gets the
// default's lists). A key of neither kind runs no table. Returns at once when
// no item is current.
// A container change (the container list, a preset, an import, a paste)
// conforms the records to the new lists (ConformStoredValues); showing an item
// that becomes current keeps them as they are (Keep).
enum class StoredValues { Conform, Keep };
ContainerApplyResult ApplyContainerOptions(const QString &containerName, bool useItemCodec,
                                           StoredValues stored = StoredValues::Conform);
// The current item's own container: the container options following the
// item's own video codec when it has a video record, else its audio-only
// container. Nothing without a current item.
void ApplyItemContainer();
// The audio-only table of the key, then the settings list and the windows.
ContainerApplyResult ApplyAudioOnlyContainer(const QString &containerName,
                                             StoredValues stored = StoredValues::Conform);
// For a first audio stream just added: the audio table of the item's video
// container, then the settings list and the windows, on audio stream 0.
ContainerApplyResult ApplyAudioOptionsForContainer(const QString &containerName, bool useItemCodec);

// A video codec chosen: the codec list's change, made by the user, the
// settings list's codec menu or a table, in a window or in the headless
// target. Outside a load and with a current item that has a video stream:
// a pass-through that the item's video filters or burned-in subtitles forbid
// is refused (every reason told, nothing changed); else a codec without a
// hardware encoder in the ffmpeg in use drops the hardware choice, the
// current audio stream becomes stream 0, the video and audio tables of the
// item's own container run for the codec (refill false), the codec is
// stored into the first video stream, the FOURCC follows ("XVID" for the
// codec "XVID"; the tag "XVID" goes when the stream leaves that codec), the
// settings list is rebuilt, the windows showing the item are told that
// its records changed, and the audio streams the new lists do not hold are
// announced (BatchNotifier::NotifyStreamsMisfit).
CodecChoice ChooseVideoCodec(const QString &codec);
// The video table (refill false) and audio table of the container named
// (whole name) for codec (nothing when it has no video table), with the
// audio streams whose values the new lists do not hold, for the caller to
// announce once its choice is complete. A video stream added to an item
// runs the tables of the item's own container this way.
ContainerApplyResult RunVideoAndAudioTables(const QString &containerName, const QString &codec);

// The audio streams of the current item whose codec, sample rate or layout
// the target's lists do not hold (empty lists are not checked).
QStringList AudioStreamMisfits(const QString &containerName);

// The video containers in the order their keys are compared. An empty
// table function is a table not built yet: it is skipped.
struct VideoContainerRow {
    QString key;
    bool videoTableGetsItemCodec = false; // else videoCodec
    QString videoCodec;
    bool hasAudioTable = true;
    QString audioCodec;                   // given when useItemCodec is false
    bool audioCodecAlwaysFixed = false;   // "OGG": whatever useItemCodec is
    std::function<void(const QString &codec, bool refill)> FillVideoOptions;
    std::function<void(const QString &videoCodec)> FillAudioOptions;
};
QList<VideoContainerRow> &VideoContainerRows();
// The rows as built (tests replace table functions by recorders).
void ResetVideoContainerRows();

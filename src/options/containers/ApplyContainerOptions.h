#pragma once
// Applying a container choice to the editor windows for the current batch
// item: the container's option tables, then the settings list and every
// editor loader, so that the windows show the item's values within the
// container's choices. User-interface thread only.
//
// LoadingControls is the caller's while the tables run and is set while the
// loaders run; on every way out (a table or loader that throws included) it
// gets back the value the caller had.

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
// video key runs the container's video table (refill true) and audio table
// when the item has a video stream; useItemCodec gives the audio table the
// item's own video codec instead of the container's default. A key of
// neither kind runs no table. Returns at once when no item is current.
ContainerApplyResult ApplyContainerOptions(const QString &containerName, bool useItemCodec);
// The audio-only table of the key, then the settings list and the loaders.
ContainerApplyResult ApplyAudioOnlyContainer(const QString &containerName);
// For a first audio stream just added: the audio table of the item's video
// container, the settings list, and the audio loader on stream 0.
ContainerApplyResult ApplyAudioOptionsForContainer(const QString &containerName, bool useItemCodec);

// A video codec chosen in the video window (its change handler, once the
// flag is clear and stream copy is allowed): the current audio stream
// becomes stream 0, the video and audio tables of the item's own container
// run for the codec (refill false), then the codec is stored into the first
// video stream ("XVID" also gets its FOURCC).
void ChooseVideoCodec(const QString &codec);
// The video table (refill false) and audio table of the container named
// (whole name) for codec; false when it has no video table. The audio
// streams whose values the new lists do not hold are announced
// (BatchNotifier::NotifyStreamsMisfit). A video stream
// added to an item runs the tables of the item's own container this way.
bool RunVideoAndAudioTables(const QString &containerName, const QString &codec);

// The audio streams of the current item whose codec, sample rate or layout
// the target's lists do not hold (empty lists are not checked).
QStringList AudioStreamMisfits(const QString &containerName);

// What the dispatch calls outside this folder; the main window and the
// editors install theirs, the defaults do nothing (the audio loader's
// default makes the stream current, as the real one does).
struct ContainerDispatchHooks {
    std::function<void()> UpdateSettingsListbox;
    std::function<void(int item)> LoadGeneralSettingsPage;
    std::function<void(int item)> LoadAdvancedSettingsWindow;
    std::function<void(int item)> LoadMetadataPage;
    std::function<void(int item)> LoadVideoSettingsWindow;
    std::function<void(int item, int audio)> LoadAudioSettingsWindow;
    std::function<void(int item, int subtitle)> LoadSubtitlePage;
    std::function<void(int item, int subtitle)> LoadHardburnSubtitlePage;
    std::function<void(int item, int filter)> LoadFilterEditor;
    std::function<void(int item)> LoadChapterMetadataFile;
};
ContainerDispatchHooks &ContainerDispatchHook();
void ResetContainerDispatchHooks();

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

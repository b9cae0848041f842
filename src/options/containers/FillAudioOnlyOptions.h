#pragma once
// The option tables of the audio-only containers: each fills the output
// extension list and the audio codec, sample-rate, bitrate and channel-layout
// lists for its container and puts the audio sync list on "Only on start".
// Every list keeps the value the item's record holds when the new rows hold
// it, else takes the container's starting row; codec rows are offered only
// when the ffmpeg in use has their encoder and the selected extension can
// hold them. An item without an output audio stream is left alone. They work
// on the current item and CurrentContainerOptionTarget(); LoadingControls is
// the caller's. User-interface thread only.

#include <QString>
#include <QStringList>

class ContainerOptionTarget;
class batchObject;

void FillAudioOnlyOptionsMP3();
void FillAudioOnlyOptionsAAC();
void FillAudioOnlyOptionsAC3();
void FillAudioOnlyOptionsEAC3();
void FillAudioOnlyOptionsWAV();
void FillAudioOnlyOptionsOGG();
void FillAudioOnlyOptionsFLAC();
void FillAudioOnlyOptionsALAC();
void FillAudioOnlyOptionsCAF();
void FillAudioOnlyOptionsWMA2();

// The keys of the audio-only containers, in the order they are compared:
// "MP3", "AAC", "WAV", "OGG", "AC3", "EAC3", "ALAC", "FLAC", "WMA2", "CAF".
QStringList AudioOnlyContainerKeys();
bool IsAudioOnlyContainerKey(const QString &key);
// Runs the table of the key (letter case ignored) on the target; false, and
// nothing done, for a key without one.
bool FillAudioOnlyOptions(const QString &key, ContainerOptionTarget &target);

// The output extension an audio codec row moves an audio file to: empty
// while the extension holds the codec (the codec lists of the tables that
// offer the extension; ".mka" holds every codec), for "PassThru" and for an
// extension that is no audio file's; else the first extension of the first
// table whose codec list holds the codec (EAC3 in ".m4a" gives ".eac3").
QString AudioFileExtensionForCodec(const QString &extension, const QString &codec);

// The one rule every road that changes an audio codec of the item runs after
// it (the codec list, a container's lists conforming the streams, a preset,
// the stream wizard): an output without a picture whose extension cannot
// hold a stream's codec moves to the extension AudioFileExtensionForCodec
// gives for it, stream by stream in order. Returns the note for the status
// line ("A ".m4a" file cannot hold EAC3; the output is now a ".eac3" file."),
// empty when the extension stays; telling it is the caller's.
QString FitAudioFileExtension(batchObject &item);

// After a new output extension is chosen: the codec list of the audio-only
// container key again, for that extension (the stream keeps its codec when
// the list still holds it). False for a key without a table.
bool RefitAudioCodecsToExtension(const QString &key, ContainerOptionTarget &target);

#pragma once
// The stream wizard's choice for one batch item and the steps that write it
// into the item's records: which source streams go into the output, whether
// video and audio are copied unchanged, and soft or burned-in subtitles.
// Plain functions over a choice value; the wizard window fills the choice,
// and nothing is written into the item before the user continues.

#include "options/containers/StreamCopyTable.h"

#include <QList>
#include <QString>
#include <QStringList>

class batchObject;

struct WizardChoice {
    QList<int> videoStreams;    // 0-based positions among the item's video stream lines; empty: none
    QList<int> audioStreams;    // 0-based positions among the audio stream lines; empty: none
    QList<int> subtitleStreams; // stream numbers counted from 1 among the subtitle lines; empty: none
    bool videoPassthru = false; // copy the chosen video stream
    bool audioPassthru = false; // copy the chosen audio streams (each where the container takes it)
    bool subtitleSoft = true;   // the chosen subtitles are muxed
    bool subtitleHard = false;  // the chosen subtitle is burned into the picture (never both)
    // The default pair: the codecs of the output streams that are not copied.
    QString WizardVideoCodec;
    QString WizardAudioCodec;
};

// The nineteen container presets' names (the built-in preset rows of the
// containers menu) and whether a preset name is one of them.
bool IsContainerPresetName(const QString &presetName);
// The item's output has no video: its preset is an audio-only preset, or
// its container is an audio-only output (an OGG container keeps its video).
bool IsAudioOnlyOutput(const batchObject &item);

// The decision taken when the wizard opens, from the container table and
// the item's preset; it changes nothing in the item.
struct WizardDecision {
    bool show = false;          // false: the item's preset is a user preset file; no wizard
    bool containerPreset = false;
    bool videoBoxEnabled = false;
    bool audioBoxEnabled = false;
};
// Fills the default pair and the two copy flags of the choice for the item
// and the streams the choice holds (the first chosen video stream; the
// chosen audio streams, any of which the container takes). A preset that is
// not a container preset leaves both copies off and both boxes free.
WizardDecision checkPassThru(const batchObject &item, WizardChoice &choice);

// The audio copy check for the chosen audio stream line: the default audio
// codec of the item's container into the choice, the copy flag set when
// the container takes the stream's codec; the result says whether the
// stream may be copied. A user preset file decides nothing (false, the
// choice unchanged).
bool checkAudioPassThru(const batchObject &item, const QString &streamLine, WizardChoice &choice);
// Whether the item's container takes the subtitle stream (copied or
// converted to its text codec); refusal receives the reason when not.
bool checkSubtitlesCompatibility(const batchObject &item, const QString &streamLine, QString *refusal = nullptr);

// The subtitle step: the chosen source subtitle streams as soft records, or
// the one chosen stream as the burned-in record (which turns the video copy
// off). Records of subtitle files the user added stay. A stream the
// container cannot hold, and a burned-in choice of several streams, are
// refused with a message in messages and change nothing of theirs.
void addSubtiles(batchObject &item, WizardChoice &choice, QStringList *messages = nullptr);
// The video step: the item's video records become one record for the chosen
// stream (its settings from the first existing record), copied where the
// container takes its codec, else given the default video codec in place of
// a copy. No stream chosen removes every video record; an audio-only output
// keeps its records as they are.
void addVideoStreams(batchObject &item, const WizardChoice &choice);
// The audio step: the item's audio records become one record per chosen
// stream, in the chosen order, each with the settings of the existing record
// at its place (or a copy of the one before it, without its external file
// and default mark; a record moved to another stream drops the language
// set for the one it had); each stream is copied where the copy is on and the
// container takes its codec, else re-encoded (a copy setting becomes the
// default audio codec); no more streams than the container takes (the first
// ones). Records of external audio files stay after them. No
// stream chosen removes every audio record; an output without audio keeps
// its records. The output's extension follows the streams' codecs
// (FitAudioFileExtension, told in the status line). LoadingControls is as
// the caller had it when the step returns.
void addAudioStreams(batchObject &item, const WizardChoice &choice);

// Continue: the three steps in order (subtitles first, whose burned-in
// choice turns the video copy off).
void ApplyWizardChoice(batchObject &item, WizardChoice choice, QStringList *messages = nullptr);

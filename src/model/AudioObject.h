#pragma once
// The settings of one output audio stream of a batch item.

#include "model/FieldTable.h"

// Columns: type, name, default, flags, rule (the preset key; nullptr: the
// field's name). The preset stores each stream with its index appended to the
// key. Sample rate and channels store "Original" (or nothing) as "0"; the
// external file is stored in its shell form.
// ExternalFile is a path, empty when no external file is used.
#define QV_FIELDS_AudioObject(F)                                                                  \
    F(QString, AudioExternalFileDisplay, QString(), QV_NONE, nullptr)                             \
    F(QString, bitrate, QString(), QV_NONE, FieldRule("AudioBitrate").cut())                      \
    F(QString, channels, QString(), QV_NONE, FieldRule("AudioChannels").cut().zeroIs("Original")) \
    F(QString, codec, QString(), QV_NONE, "AudioCodec")                                           \
    F(bool, EncodeAudioSaveSeperate, false, QV_NONE, nullptr)                                     \
    F(QString, EncodeAudioSaveSeperateMapping, QString(), QV_NOPRESET, nullptr)                   \
    F(QString, ExternalaudioStreams, QString(), QV_NOPRESET, nullptr)                             \
    F(QString, ExternalFile, QString(), QV_NONE, FieldRule("AudioExternalFile").path())           \
    F(QString, language, QString(), QV_NONE, FieldRule("AudioLanguage").cut().orEmpty("Default")) \
    F(QString, sampelrate, QString(), QV_NONE, FieldRule("SampleRate").cut().zeroIs("Original"))  \
    F(int, streamID, 0, QV_NONE, nullptr)                                                         \
    F(QString, AudioItOffset, QString(), QV_NONE, nullptr)                                        \
    F(QString, AudioExternalFileFFmpegOutput, QString(), QV_NOPRESET, nullptr)                    \
    F(int, ChannelMapping, 0, QV_NOPRESET, nullptr)                                               \
    F(bool, EncodeAudioSetAsDefault, false, QV_NONE, nullptr)                                     \
    F(QString, MetadataName, QString(), QV_NOPRESET, nullptr)

// streamID: row (from 0) of the source's audio stream lines, or of
// ExternalaudioStreams when ExternalFile is set.
// ChannelMapping: 0 keeps all channels; n >= 1 takes the n-th channel alone.
// EncodeAudioSaveSeperateMapping is rebuilt on every command assembly.
struct AudioObject {
    QV_FIELDS_AudioObject(QV_DECLARE_FIELD)
    QV_DECLARE_FIELD_TABLE(AudioObject)
};

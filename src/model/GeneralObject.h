/*
 * Holds one list of rows from which both the members of the options record and its field table
 * come, so a setting is added or changed in one place. A row whose key is nullptr goes by its
 * field name: renaming CopyMOVtags changes its preset key, while EncodeOption_FOURCC can be
 * renamed freely as long as "GeneralVideoFOURCC" stays. Key spellings such as
 * "AllwaySetEncodeandTagDate" differ from the field names and must stay as stored presets have
 * them. Each row but the last needs its closing backslash, and a line comment between rows would
 * swallow the rows after it.
 */
#pragma once
// The general and container options of one batch item (one record per item).

#include "model/FieldTable.h"

// Columns: type, name, default, flags, preset key (nullptr: the field's name).
// Fields without a preset key are marked QV_NOPRESET.
#define QV_FIELDS_GeneralObject(F)                                                        \
    F(bool, EncodeOption_AddRTP, false, QV_NONE, "AddRTP")                                \
    F(bool, EncodeOption_AllwayAllStream, false, QV_NONE, "AllwayAllStream")              \
    F(bool, EncodeOption_CopyAllDataStreams, false, QV_NONE, "CopyAllDataStreams")        \
    F(QString, EncodeOption_Customdecodeoptions, QString(), QV_NONE, "VideoUserDecodeOptions") \
    F(QString, EncodeOption_CustomEncodeoptions, QString(), QV_NONE, "VideoUserEncodeOptions") \
    F(bool, EncodeOption_FinishShortestStream, false, QV_NONE, "FinishShortestStream")    \
    F(bool, EncodeOption_ForceKeyFramesChapter, false, QV_NONE, "ForceKeyFramesChapter")  \
    F(QString, EncodeOption_FOURCC, QString(), QV_NONE, "GeneralVideoFOURCC")             \
    F(bool, EncodeOption_H264Bitstream, false, QV_NONE, "VideoH264Bitstream")             \
    F(bool, EncodeOption_NotCopyChapters, false, QV_NOPRESET, nullptr)                    \
    F(QString, EncodeOption_TargetFileSize, QString(), QV_NONE, "GeneralVideoTargetFileSize") \
    F(QString, EncodeOption_TargetType, QString(), QV_NONE, "GeneralVideoTargetType")     \
    F(bool, EncodeOption_WriteMoovAtom, false, QV_NONE, "WriteMoovAtom")                  \
    F(bool, EncodeOption_WriteSeparateMoov, false, QV_NONE, "WriteSeparateMoov")          \
    F(int, EncodeOption_XPassEncoding, 0, QV_NONE, "XPassEncoding")                       \
    F(bool, EncodeOption_MetadataRotate, false, QV_NONE, "MetadataRotate")                \
    F(int, EncodeOption_AlwaysSetEncodeandTagDate, 0, QV_NONE, "AllwaySetEncodeandTagDate") \
    F(QString, EncodeOptionMaxMuxingQueueSize, QString(), QV_NONE, "MaxMuxingQueueSize")  \
    F(QString, EncodeOption_Brand, QString(), QV_NONE, "GeneralVideoBrand")               \
    F(bool, EncodeOption_ForceQTCompatible, false, QV_NONE, "ForceQTCompatible")          \
    F(QString, EncodeOption_CustomFilteroptions, QString(), QV_NOPRESET, nullptr)         \
    F(int, EncodeOption_ExcludeOptions, 0, QV_NONE, "GeneralExcludeOptions")              \
    F(bool, EncodeOption_DisableChpl, false, QV_NONE, "Disablechpl")                      \
    F(bool, EncodeOption_writegama, false, QV_NOPRESET, nullptr)                          \
    F(bool, EncodeOption_write_colr, false, QV_NOPRESET, nullptr)                         \
    F(bool, EncodeOption_empty_moov, false, QV_NOPRESET, nullptr)                         \
    F(bool, EncodeOption_frag_keyframe, false, QV_NOPRESET, nullptr)                      \
    F(bool, EncodeOption_frag_every_frame, false, QV_NOPRESET, nullptr)                   \
    F(bool, Convert_omit_tfhd_offset, false, QV_NOPRESET, nullptr)                        \
    F(bool, Convert_default_base_moof, false, QV_NOPRESET, nullptr)                       \
    F(int, Convert_mov_gamma, 0, QV_NOPRESET, nullptr)                                    \
    F(bool, Convert_delay_moov, false, QV_NOPRESET, nullptr)                              \
    F(bool, Convert_global_sidx, false, QV_NOPRESET, nullptr)                             \
    F(bool, Convert_skip_sidx, false, QV_NOPRESET, nullptr)                               \
    F(bool, Convert_empty_hdlr_name, false, QV_NOPRESET, nullptr)                         \
    F(bool, CopyMOVtags, false, QV_NONE, nullptr)                                         \
    F(bool, EncodeOption_SetRotationMetadata, false, QV_NONE, "SetRotationMetadata")

// Value codes of the integer fields (rows of the editor's list):
//   EncodeOption_XPassEncoding: passes less one (0 one pass, 1 two, 2 three).
//   EncodeOption_AlwaysSetEncodeandTagDate: 0 disabled, 1 current time, 2 original time.
//   EncodeOption_ExcludeOptions: 0 nothing, 1 video options, 2 audio options, 3 both.
//   Convert_mov_gamma: 0 disabled, n = 1..16 gamma 1.0 + 0.2 * (n - 1).
struct GeneralObject {
    // Passes each row of the list to QV_DECLARE_FIELD, so the members stand in row order and start
    // with the default of their row, for instance 0 for EncodeOption_XPassEncoding and an empty
    // text for EncodeOption_Brand. A member written here by hand, outside the list, would still be
    // copied with the record but would be missing from Fields(); code that walks the table, such
    // as the comparison in ItemSnapshot, would then not notice a change to it. The integer members
    // hold row codes, not the quantities themselves: Convert_mov_gamma 7 stands for 1.0 + 0.2 * 6
    // = 2.2.
    QV_FIELDS_GeneralObject(QV_DECLARE_FIELD)
    QV_DECLARE_FIELD_TABLE(GeneralObject)
};

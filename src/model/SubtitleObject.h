#pragma once
// One subtitle of a batch item's output: soft (a muxed stream) or hard
// (burned into the picture).

#include "model/FieldTable.h"

// Columns: type, name, default, flags, preset key (nullptr: the field's name).
// Only three fields are kept in presets, with the subtitle's index appended.
// The two file fields are paths, empty when unset.
#define QV_FIELDS_SubtitleObject(F)                                                       \
    F(QString, CharsetEncoding, QString(), QV_NONE, "SubtitleCharsetEncoding")            \
    F(QString, ExternalHardburningSubtitleFile, QString(), QV_NOPRESET, nullptr)          \
    F(QString, ExternalSoftSubtitleFile, QString(), QV_NOPRESET, nullptr)                 \
    F(bool, FixDuration, false, QV_NOPRESET, nullptr)                                     \
    F(bool, HardburningScaler, false, QV_NONE, "SubtitleHardburningScaler")               \
    F(bool, HardburningUseEmbededStream, false, QV_NOPRESET, nullptr)                     \
    F(bool, HardburningUseExternalFile, false, QV_NOPRESET, nullptr)                      \
    F(bool, SoftCopyEmbededSubtitleStream, false, QV_NOPRESET, nullptr)                   \
    F(bool, SoftUseExternalFile, false, QV_NOPRESET, nullptr)                             \
    F(int, StreamCopy, 0, QV_NOPRESET, nullptr)                                           \
    F(int, StreamHardBurnStreamID, 0, QV_NOPRESET, nullptr)                               \
    F(int, StreamID, 0, QV_NOPRESET, nullptr)                                             \
    F(QString, StreamLangauge, QString(), QV_NONE, "SubtitleStreamLangauge")              \
    F(QString, Type, QString(), QV_NOPRESET, nullptr)                                     \
    F(QString, ExternalSubtitleCharEncoding, QStringLiteral("Auto"), QV_NOPRESET, nullptr) \
    F(bool, setasdefault, false, QV_NOPRESET, nullptr)                                    \
    F(QColor, HardburnForceColor, QColor(255, 255, 255), QV_NOPRESET, nullptr)            \
    F(QString, HardburnForceFont, QString(), QV_NOPRESET, nullptr)                        \
    F(QColor, HardburnForceOutlineColor, QColor(0, 0, 0), QV_NOPRESET, nullptr)           \
    F(QString, HardburnForceSize, QStringLiteral("20"), QV_NOPRESET, nullptr)             \
    F(bool, HardburnForceStyle, false, QV_NOPRESET, nullptr)                              \
    F(int, HardburnForceTransparency, 150, QV_NOPRESET, nullptr)                          \
    F(bool, HardburningForceBackground, false, QV_NOPRESET, nullptr)                      \
    F(QString, StreamName, QString(), QV_NOPRESET, nullptr)                               \
    F(bool, setasforced, false, QV_NOPRESET, nullptr)                                     \
    F(int, HardburnForceAlignment, 0, QV_NOPRESET, nullptr)                               \
    F(bool, ForcedSubsOnly, false, QV_NOPRESET, nullptr)                                  \
    F(QString, SubtitleOffset, QString(), QV_NOPRESET, nullptr)

// Type is "Soft" or "Hard" (compared without regard to case); an item holds at
// most one hard subtitle. StreamCopy and StreamHardBurnStreamID are rows (from
// 0) of the source's subtitle stream lines. HardburnForceTransparency is the
// alpha byte (0..255) of the forced style's background colour.
// HardburnForceAlignment: 0 default (none written), 1..9 bottom left, bottom
// center, bottom right, top left, top center, top right, middle left, middle
// center, middle right.
struct SubtitleObject {
    QV_FIELDS_SubtitleObject(QV_DECLARE_FIELD)
    QV_DECLARE_FIELD_TABLE(SubtitleObject)
};

#pragma once
// The chapter options of a batch item (none or one per item). The chapter list
// itself lives in the chapter metadata file. Never stored in presets and never
// carried by a settings copy between items.

#include "model/FieldTable.h"

#define QV_FIELDS_ChaptersObject(F)                                        \
    F(int, ChaptersSelected, 0, QV_NOPRESET, nullptr)                      \
    F(QString, ChaptersString, QString(), QV_NOPRESET, nullptr)            \
    F(bool, ChaptersEncodeSelectedChapter, false, QV_NOPRESET, nullptr)    \
    F(bool, ChaptersNotCopyChapters, false, QV_NOPRESET, nullptr)          \
    F(bool, ChaptersCreateChapterMarkers, false, QV_NOPRESET, nullptr)

// ChaptersSelected: row (from 0) of the source's chapter lines.
struct ChaptersObject {
    QV_FIELDS_ChaptersObject(QV_DECLARE_FIELD)
    QV_DECLARE_FIELD_TABLE(ChaptersObject)
};

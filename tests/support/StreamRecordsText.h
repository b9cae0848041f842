#pragma once
// An item's output stream records in short: "codec@stream" per video or
// audio record, "file:<path>" for an audio record of an added file.

#include "model/AudioObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <QStringList>

inline QStringList AudioRecords(const batchObject &item)
{
    QStringList out;
    for (const auto &record : item.EncodeAudioStreamsObjects)
        out << (record->ExternalFile.isEmpty() ? QStringLiteral("%1@%2").arg(record->codec).arg(record->streamID)
                                               : QStringLiteral("file:") + record->ExternalFile);
    return out;
}

inline QStringList VideoRecords(const batchObject &item)
{
    QStringList out;
    for (const auto &record : item.EncodeVideoStreamsObjects)
        out << QStringLiteral("%1@%2").arg(record->codec).arg(record->SelectedstreamID);
    return out;
}

#pragma once
// The batch item of an accepted file: appended at the end of BatchItems and
// filled from the probe summary, the default output folder and the current
// preset, with one general and one advanced record, and the scan type and
// colour description that MediaInfo reports for the source.

#include <QString>
#include <QStringList>

#include <memory>

class batchObject;
struct ProbeSummary;

// The identity of a preset as the import gives it to new items.
struct ImportPreset {
    QString container;
    QString preset;
    QString presetName;
    int loadMethode = 0;
};

// The current preset (the four current-preset globals).
ImportPreset CurrentImportPreset();

// Appends the new item and returns it; it is then the last element of
// BatchItems. Probe texts are stored upper-cased (the pixel format keeps its
// leading blank), the total bitrate trimmed. Runs ReadScanAndColorInfo last,
// or, when mediaInfoReport is given, reads its lines (MediaInfo's report of
// the file, run elsewhere) as ReadScanAndColorInfo reads them.
std::shared_ptr<batchObject> AddImportedBatchItem(const QString &file, const ProbeSummary &summary,
                                                  const ImportPreset &preset,
                                                  const QStringList *mediaInfoReport = nullptr);

// Runs MediaInfo on the item's source and stores the scan type and the four
// colour fields of its first video stream, in MediaInfo's own wording
// ("Interlaced", "Limited", "BT.709"). MediaInfo missing, failing or not
// reporting a value leaves the field empty.
void ReadScanAndColorInfo(batchObject &item);
// The same from a report of MediaInfo's already at hand.
void ReadScanAndColorInfo(batchObject &item, const QStringList &mediaInfoReport);

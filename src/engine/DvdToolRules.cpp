/*
 * Turns the frame rate found by a batch scan into a row of the DVD standards, applies a chosen row
 * to the first batch item, and words the reason when a batch cannot go on. The row number links
 * the first two: DvdStandardRowForFps gives an index that ApplyDVDStandard looks up in kStandards.
 * The target type is assigned directly, the list rows go through the container option target, and
 * the notifications follow once both are done.
 */
#include "engine/DvdToolRules.h"

#include "engine/BatchCompatibility.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "options/containers/ContainerOptionTarget.h"

#include <QStringList>

#include <iterator>

namespace {

using C = ContainerControl;

struct StandardRows {
    const char *targetType;
    int resolutionRow; // in the VOB container's frame-size list
    int fpsRow;        // in its frame-rate list
};

// The order must match the rows DvdStandardRowForFps returns: row 1 gives NTSC-DVD with frame-size
// row 5 and frame-rate row 1.
const StandardRows kStandards[] = {
    {"PAL-DVD", 6, 2},  // "720x576 (PAL)", "25fps PAL"
    {"NTSC-DVD", 5, 1}, // "720x480 (NTSC)", "23.97fps NTSC"
    {"NTSC-DVD", 5, 3}, // "720x480 (NTSC)", "29.97fps NTSC"
};

} // namespace

int DvdStandardRowForFps(const QString &fpsText, int currentRow)
{
    int row = currentRow;
    if (SameText(fpsText, QStringLiteral("25 FPS")))
        row = 0;
    if (ContainsText(fpsText, QStringLiteral("23.9")))
        row = 1;
    if (ContainsText(fpsText, QStringLiteral("29.9")))
        row = 2;
    return row;
}

void ApplyDVDStandard(int row)
{
    const std::shared_ptr<batchObject> first = BatchItemAt(0);
    if (!first || row < 0 || row >= int(std::size(kStandards)))
        return;
    // The settings windows store into the current item: the first item,
    // which carries the DVD job, whatever row was chosen meanwhile.
    if (CurrentBatchIndex != 0) {
        CurrentBatchIndex = 0;
        Notifier().NotifyCurrentItemChanged();
    }
    const StandardRows &standard = kStandards[row];
    // Fetched after the current index has moved to 0, since the choices are stored into the
    // current item.
    ContainerOptionTarget &target = CurrentContainerOptionTarget();
    if (ContainsText(first->EncodeContainer, QStringLiteral("VOB"))) {
        // Without a general record only the target type is left out; the frame size is still
        // chosen.
        if (!first->EncodeGeneralObject.isEmpty())
            first->EncodeGeneralObject.first()->EncodeOption_TargetType = QLatin1String(standard.targetType);
        target.SelectRow(C::VideoResolution, standard.resolutionRow);
    }
    target.SelectRow(C::VideoFPS, standard.fpsRow);
    Notifier().NotifyRecordsChanged(first.get());
    Notifier().NotifySettingsChanged();
}

DvdBatchRefusal DvdBatchRefusalFor(const BatchCompatibility &scan)
{
    if (scan.files == 0)
        return {QStringLiteral("There are no batch files for a DVD."),
                QStringLiteral("Add the files of the DVD to the batch and open the tool again.")};
    QStringList differences;
    // Aspect ratios are named only when the frame sizes agree. Items that differ in size and rate
    // give "frame sizes, frame rates".
    if (!scan.sameResolution)
        differences << QStringLiteral("frame sizes");
    else if (!scan.sameAspect)
        differences << QStringLiteral("aspect ratios");
    if (!scan.sameFps)
        differences << QStringLiteral("frame rates");
    if (!scan.sameVideoCodec)
        differences << QStringLiteral("video codecs");
    if (!scan.sameAudioCodec)
        differences << QStringLiteral("audio codecs");
    if (differences.isEmpty())
        return {};
    return {QStringLiteral("The batch files do not fit on one DVD."),
            QStringLiteral("They differ in their %1. Convert them to one format first (or merge them with "
                           "re-encoding), then make the DVD of the result.")
                .arg(differences.join(QStringLiteral(", ")))};
}

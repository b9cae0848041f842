/*
 * Holds the single installed target in a function static; lookups fall back to one headless
 * target, built on the first lookup and kept after that. It also works out which video codec a
 * target is filling for.
 */
#include "options/containers/ContainerOptionTarget.h"

#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ContainerSteps.h"
#include "options/containers/ItemRecordTarget.h"

namespace {

ContainerOptionTarget *&InstalledTarget()
{
    static ContainerOptionTarget *target = nullptr;
    return target;
}

} // namespace

ContainerOptionTarget &CurrentContainerOptionTarget()
{
    static ItemRecordTarget headless;
    ContainerOptionTarget *installed = InstalledTarget();
    return installed ? *installed : headless;
}

void SetContainerOptionTarget(ContainerOptionTarget *target)
{
    InstalledTarget() = target;
}

QString VideoCodecInHand(const ContainerOptionTarget &target, const batchObject &item)
{
    QString codec = target.StepRun() ? target.StepRun()->videoCodec : QString();
    if (codec.isEmpty())
        codec = target.SelectedText(ContainerControl::Convert_VideoCodec);
    // Last resort: with no video stream, or a null first one, the caller gets an empty string.
    if (codec.isEmpty() && !item.EncodeVideoStreamsObjects.isEmpty() && item.EncodeVideoStreamsObjects.first())
        codec = item.EncodeVideoStreamsObjects.first()->codec;
    return codec;
}

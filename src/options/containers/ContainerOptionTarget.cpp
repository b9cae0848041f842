#include "options/containers/ContainerOptionTarget.h"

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

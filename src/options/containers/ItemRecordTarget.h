#pragma once
// The headless container option target: the controls' state as the
// recording target keeps it, and each change handler as the editor windows
// run it: what a handler does to other controls happens always, and unless
// LoadingControls is set the change is stored into the current item's record
// that the control is bound to (ContainerFieldBindings). So applying a
// container without windows still changes the item.

#include "options/containers/RecordingContainerTarget.h"

class ItemRecordTarget : public RecordingContainerTarget
{
public:
    // The lists whose rows the windows' layouts fix start with those rows.
    ItemRecordTarget();

protected:
    void Changed(ContainerControl control) override;
};

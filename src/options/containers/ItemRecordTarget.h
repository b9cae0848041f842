#pragma once
// The headless container option target: the controls' state as the
// recording target keeps it, and each change handler as the editor windows
// run it: what a handler does to other controls happens always, and unless
// LoadingControls is set the change is stored into the current item's record
// that the control is bound to (ContainerFieldBindings). The choices that
// the windows make too (codecs, size, frame rate, bitrate preset) run the
// one rule of StreamChoices. So applying a container without windows still
// changes the item, as the windows would.

#include "options/containers/RecordingContainerTarget.h"

class batchObject;

class ItemRecordTarget : public RecordingContainerTarget
{
public:
    // The lists whose rows the windows' layouts fix start with those rows.
    ItemRecordTarget();

protected:
    void Changed(ContainerControl control) override;

private:
    // A refused codec choice: the list selects the stored codec again,
    // without running its handler.
    void ShowStoredCodec(ContainerControl control, const QString &codec);
};

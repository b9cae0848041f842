#pragma once
// The headless container option target: the controls' state as the
// recording target keeps it, and each change handler as the editor windows
// run it: what a handler does to other controls happens always, and unless
// LoadingControls is set the change is stored into the current item's record
// that the control is bound to (ContainerFieldBindings). So applying a
// container without windows still changes the item.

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
    // The width, height and aspect-ratio fields for the chosen size.
    void SizeFields();
    // The bitrate box and the stream's bitrate for the bitrate preset: the
    // estimate for the codec in hand, the source's bitrate, or as typed.
    void RefreshVideoBitrate(batchObject &item);
};

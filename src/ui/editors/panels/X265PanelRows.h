#pragma once
// The design rows of the x265 option panel (panel coordinates, locked to
// its left and top edges), in the order the keyboard focus follows.

#include "model/AdvancedObject.h"
#include "ui/controls/ControlTable.h"
#include "ui/editors/panels/X265PanelControl.h"

#include <span>

std::span<const ControlRow<AdvancedObject>> X265PanelRows();

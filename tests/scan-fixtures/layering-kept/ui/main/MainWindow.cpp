// The main window reaches the editors and the parts of a tool that are no
// window.
#include "ui/editors/WindowEdit.h"
#include "tools/crop/CropGeometry.h"

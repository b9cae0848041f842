// A main-window file that includes a tool window itself instead of reaching
// it through the registry: the layering check refuses it.
#include "tools/crop/WindowCropping.h"

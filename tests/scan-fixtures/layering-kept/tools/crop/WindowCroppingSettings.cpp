// A file of the window's own family includes it, by its path from the
// include root or by its name beside it.
#include "tools/crop/WindowCropping.h"
#include "WindowCropping.h"

// A core file that reaches a tool (not a window of it): refused.
#include "tools/crop/CropGeometry.h"

// A core file that reaches a window by a path relative to its folder: refused.
#include "../../ui/filters/VideoFilterPagesScale.h"

// An editor that includes a tool window itself: refused (only the
// registration file includes the tool windows).
#include "tools/trim/WindowTrimming.h"

// The registration file includes the tool windows, in any form.
#include "tools/crop/WindowCropping.h"
#include <tools/ffmpeg/TerminalWindow.h>
# include "../../../tools/trim/WindowTrimming.h"

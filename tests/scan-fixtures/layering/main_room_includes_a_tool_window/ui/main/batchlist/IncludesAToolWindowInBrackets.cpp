// A room of the main window that includes a tool window in angle brackets
// instead of reaching it through the registry: refused.
#include <tools/ffmpeg/TerminalWindow.h>

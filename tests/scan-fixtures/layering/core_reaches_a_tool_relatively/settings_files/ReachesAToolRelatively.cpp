// A core file that reaches a tool by a relative path: refused.
#include "../tools/watch/WatchQueue.h"

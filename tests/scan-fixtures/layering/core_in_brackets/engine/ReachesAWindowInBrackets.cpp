// A core file that reaches a window through angle brackets: refused.
#include <ui/controls/ControlTable.h>

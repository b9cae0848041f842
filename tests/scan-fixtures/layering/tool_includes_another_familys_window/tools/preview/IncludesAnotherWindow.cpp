// A tool that includes another family's window by a relative path: refused.
#include "../crop/WindowCropping.h"

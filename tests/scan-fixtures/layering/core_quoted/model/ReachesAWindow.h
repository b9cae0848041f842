// A core file that reaches a window: the layering check refuses it.
#include "ui/main/MainWindow.h"

// A core file: "ui/Helper.h" names the file beside it (engine/ui), a
// commented include is no include, and a relative path to another core
// folder crosses nothing.
#include "ui/Helper.h"
// #include "ui/main/MainWindow.h"
#include "../model/batchObject.h"

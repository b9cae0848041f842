#pragma once
// The chapter metadata input. The builder, BuildChapterArguments, is declared
// in command/ArgumentBuilders.h; the file's name and folder belong to the
// chapter file routines (probe/ChapterMetadataFile.h).
#include "command/ArgumentBuilders.h"

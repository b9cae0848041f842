// Argument groups whose builders are not written yet: the subtitle
// arguments and the audio channel split (the filter chains have their frames
// in filters/). Until they are, each contributes nothing to a line and
// leaves the context as it found it.
#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"

QString BuildAudioSplitArguments(AssemblyContext &, const QString &)
{
    return QString();
}

#include "command/BuildChapterArguments.h"

#include "command/AssemblyContext.h"
#include "model/ChaptersObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "probe/ChapterMetadataFile.h"

QString BuildChapterArguments(AssemblyContext &ctx)
{
    Q_UNUSED(ctx);
    const batchObject &item = ctx.item();
    QString text;
    for (const auto &chapters : item.EncodeChaptersObjects) {
        if (chapters->ChaptersNotCopyChapters)
            return QString();
        // The stream selection numbers this input after the external audio
        // and subtitle inputs and points -map_chapters at it.
        if (chapters->ChaptersCreateChapterMarkers)
            text += QStringLiteral(" -i ") + QuotePath(ChapterMetadataFilePath(item));
    }
    return text;
}

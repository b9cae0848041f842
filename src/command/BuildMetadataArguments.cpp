#include "command/BuildMetadataArguments.h"

#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "model/GeneralObject.h"
#include "model/MetadataObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"

QString QuotedValue(const QString &value)
{
    // The same quoting as a path: double quotes around it, a double quote
    // inside written as three, which the command-line split gives back whole.
    return QuotePath(value);
}

QString CreationTimeArgument(const batchObject &item)
{
    switch (item.EncodeGeneralObject.at(0)->EncodeOption_AlwaysSetEncodeandTagDate) {
    case 1:
        return QStringLiteral(" -metadata creation_time=now");
    case 2:
        if (!item.OriginalCreationDate.isEmpty())
            return QStringLiteral(" -metadata creation_time=") + QuotedValue(item.OriginalCreationDate);
        return QString();
    default:
        return QString();
    }
}

QString BuildMetadataArguments(AssemblyContext &ctx)
{
    Q_UNUSED(ctx);
    const batchObject &item = ctx.item();
    if (item.EncodeMetadataObjects.isEmpty())
        return QString();
    const MetadataObject &metadata = *item.EncodeMetadataObjects.at(0);
    QString result;
    if (metadata.Remove)
        result += QStringLiteral(" -map_metadata -1");
    if (metadata.Copy)
        result += QStringLiteral(" -map_metadata 0");

    // Tags in the order of writing. The author, which the record keeps and
    // presets store, is written too, under ffmpeg's generic key.
    const struct {
        const char *key;
        const QString &value;
    } tags[] = {
        {"title", metadata.Title},
        {"genre", metadata.Genre},
        {"composer", metadata.Composer},
        {"comment", metadata.Comment},
        {"date", metadata.Date},
        {"copyright", metadata.Copyright},
        {"album", metadata.Album},
        {"language", metadata.Language},
        {"description", metadata.Description},
        {"track", metadata.Tracknumber},
        {"show", metadata.Show},
        {"episode_id", metadata.EpisodeID},
        {"service_name", metadata.ServiceName},
        {"service_provider", metadata.ServiceProvider},
        {"author", metadata.Author},
    };
    for (const auto &tag : tags)
        if (!tag.value.isEmpty())
            result += QStringLiteral(" -metadata ") + QLatin1String(tag.key) + u'='
                      + QuotedValue(tag.value);

    result += CreationTimeArgument(item);
    return result;
}

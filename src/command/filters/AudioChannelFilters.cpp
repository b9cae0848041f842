// The channel sections of the audio filter chain: the channel map onto an
// output layout and the merge of several audio inputs into one stream.
#include "command/AssemblyContext.h"
#include "command/filters/AudioFilterSections.h"
#include "command/filters/FilterValues.h"
#include "model/ChannelLayoutTables.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "probe/ChannelLayoutRows.h"
#include "probe/StreamMapID.h"

#include <QStringList>

#include <array>

namespace {

// A file path as the value of amovie's file name option.
QString MoviePathValue(const QString &path)
{
    // Always quoted, so that an empty or plain path reads the same way.
    const QString value = AudioFilterOptionValue(path);
    return value.startsWith(u'\'') ? value : u'\'' + value + u'\'';
}

void BuildEmbeddedMerge(FilterChainRun &run, const FilterObject &filter)
{
    const std::array<std::pair<int, const QString *>, 8> inputs{{
        {filter.AMerge0, &filter.AmergeStr0}, {filter.AMerge1, &filter.AmergeStr1},
        {filter.AMerge2, &filter.AmergeStr2}, {filter.Amerge3, &filter.AmergeStr3},
        {filter.Amerge4, &filter.AmergeStr4}, {filter.Amerge5, &filter.AmergeStr5},
        {filter.Amerge6, &filter.AmergeStr6}, {filter.Amerge7, &filter.AmergeStr7},
    }};
    QStringList sourceIds;
    for (const QString &line : SplitLines(run.item.AudioStreams))
        if (const QString id = GetStreamMapID(line); !id.isEmpty())
            sourceIds << id;
    QStringList steps;
    QString labels;
    for (const auto &[row, text] : inputs) {
        if (row < 1)
            continue;
        // The whole stream specifier ("0:12"); a text that names no stream
        // takes no part.
        const QString id = GetStreamMapID(*text);
        if (id.isEmpty())
            continue;
        // A stream chosen once that the source no longer has (when the item
        // tells its streams) would merge another stream or none.
        if (!run.item.AudioStreams.isEmpty() && !sourceIds.contains(id))
            run.ctx.Refuse({QStringLiteral("The %1 filter's input %2 is a stream the source does not have (%3).")
                                .arg(filter.filterType)
                                .arg(steps.size() + 1)
                                .arg(id),
                            QStringLiteral("Choose the input's stream again in the filter's settings.")});
        const QString label = QStringLiteral("[a") + QString::number(steps.size()) + u']';
        steps << u'[' + id + QStringLiteral("]aformat=channel_layouts=mono") + label;
        labels += label;
    }
    if (steps.isEmpty())
        return;
    run.graph = steps.join(u';') + u';' + labels + QStringLiteral("amerge=inputs=") + QString::number(steps.size());
}

void BuildExternalMerge(FilterChainRun &run, const FilterObject &filter)
{
    const std::array<const QString *, 8> files{&filter.AMergeExtFile0, &filter.AMergeExtFile1,
                                              &filter.AMergeExtFile2, &filter.AMergeExtFile3,
                                              &filter.AMergeExtFile4, &filter.AMergeExtFile5,
                                              &filter.AMergeExtFile6, &filter.AMergeExtFile7};
    // The files of the layout row: Stereo 2, 2.1 and 3.0 3, 4.0 4, 5.0 5,
    // 5.1 6, 7 7, 7.1 8.
    const int count = AudioMergeInputCount(filter.AmergeLayOut2);
    QStringList sources;
    QString labels;
    for (int k = 0; k < count; ++k) {
        // Every input of the layout needs its file: a merge of fewer inputs
        // would give another layout than the one chosen.
        if (files[k]->isEmpty()) {
            run.ctx.Refuse({QStringLiteral("The %1 filter has no audio file %2.").arg(filter.filterType).arg(k + 1),
                            QStringLiteral("Its layout merges %1 files: choose each of them in the filter's "
                                           "settings, or choose a layout of fewer files.")
                                .arg(count)});
            continue;
        }
        CheckedFilterFile(run, filter, QStringLiteral("audio file %1").arg(k + 1), *files[k]);
        const QString label = u'[' + QString::number(sources.size()) + u']';
        sources << QStringLiteral("amovie=") + MoviePathValue(*files[k]) + label;
        labels += label;
    }
    if (sources.isEmpty())
        return;
    run.graph = sources.join(u';') + u';' + labels + QStringLiteral("amerge=inputs=")
                + QString::number(sources.size());
}

} // namespace

void BuildChannelMappingFilter(FilterChainRun &run, const FilterObject &filter)
{
    // A layout the list does not have writes nothing, not even a separator.
    const ChannelMapLayout *layout = ChannelMapLayoutAt(filter.ChannelMappingLayout);
    if (!layout)
        return;
    // Each output takes a channel the source has (when its stream tells how
    // many it has): channelmap would fail the job on any other.
    const qsizetype sourceChannels = StreamChannelNames(FilteredAudioStreamLine(run.item)).size();
    QStringList map;
    for (const ChannelMapOutput &output : layout->outputs) {
        const int pick = ChannelMapPick(filter, output.slot);
        if (pick < 0 || (sourceChannels > 0 && pick >= sourceChannels))
            run.ctx.Refuse({QStringLiteral("The %1 filter's output \"%2\" takes no channel of the source.")
                                .arg(filter.filterType, QLatin1String(output.label)),
                            sourceChannels > 0
                                ? QStringLiteral("The source has %1 channels: choose the output's source channel "
                                                 "again in the filter's settings.")
                                      .arg(sourceChannels)
                                : QStringLiteral("Choose the output's source channel in the filter's settings.")});
        map << QString::number(qMax(0, pick));
    }
    AppendFilter(run, QStringLiteral("channelmap=") + map.join(u'|') + u':' + QLatin1String(layout->name));
}

void BuildAudioMergeGraph(FilterChainRun &run, const FilterObject &filter)
{
    // One merge per item: a further record (the add menu never makes one)
    // is passed by.
    if (!run.graph.isEmpty())
        return;
    if (filter.AmergeMode == 0)
        BuildEmbeddedMerge(run, filter);
    else
        BuildExternalMerge(run, filter);
}

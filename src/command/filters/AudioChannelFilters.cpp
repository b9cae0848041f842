// The channel sections of the audio filter chain: the channel map onto an
// output layout and the merge of several audio inputs into one stream.
#include "command/filters/AudioFilterSections.h"
#include "command/filters/FilterValues.h"
#include "model/FilterObject.h"
#include "probe/StreamMapID.h"

#include <QStringList>

#include <array>

namespace {

// The eight pickers of the channel-map editor, by their place in its grid.
enum Picker { FL, FC, FR, ML, MC, MR, BL, BR };

struct ChannelMapLayout {
    const char *name;
    // The picker that feeds each output channel, in the layout's own channel
    // order (the order channelmap reads its map in): for 5.1, FL FR FC LFE
    // BL BR. Each picker is the one the editor labels with that channel.
    std::initializer_list<Picker> pickers;
};

// Rows of the editor's layout list.
const std::array<ChannelMapLayout, 24> &ChannelMapLayouts()
{
    static const std::array<ChannelMapLayout, 24> layouts{{
        {"mono", {FC}},                               // FC
        {"stereo", {FL, FR}},                         // FL FR
        {"2.1", {FL, FR, FC}},                        // FL FR LFE ("Center Sub")
        {"3.0", {FL, FR, FC}},                        // FL FR FC
        {"3.0(back)", {FL, FR, MC}},                  // FL FR BC
        {"4.0", {FL, FR, FC, MC}},                    // FL FR FC BC
        {"quad", {FL, FR, ML, MR}},                   // FL FR BL BR
        {"quad(side)", {FL, FR, ML, MR}},             // FL FR SL SR
        {"3.1", {FL, FR, FC, MC}},                    // FL FR FC LFE
        {"5.0", {FL, FR, FC, ML, MR}},                // FL FR FC BL BR
        {"5.0(side)", {FL, FR, FC, ML, MR}},          // FL FR FC SL SR
        {"4.1", {FL, FR, FC, MC, BL}},                // FL FR FC LFE BC
        {"5.1", {FL, FR, FC, MC, ML, MR}},            // FL FR FC LFE BL BR
        {"5.1(side)", {FL, FR, FC, MC, ML, MR}},      // FL FR FC LFE SL SR
        {"6.0", {FL, FR, FC, MC, ML, MR}},            // FL FR FC BC SL SR
        {"6.0(front)", {FL, FR, FC, MC, ML, MR}},     // FL FR FLC FRC SL SR
        {"6.1", {FL, FR, FC, MC, BL, ML, MR}},        // FL FR FC LFE BC SL SR
        {"6.1(front)", {FL, FR, FC, ML, MR, BL, BR}}, // FL FR LFE FLC FRC SL SR
        {"7.0", {FL, FR, FC, BL, BR, ML, MR}},        // FL FR FC BL BR SL SR
        {"7.0(front)", {FL, FR, FC, ML, MR, BL, BR}}, // FL FR FC FLC FRC SL SR
        {"7.1", {FL, FR, FC, MC, BL, BR, ML, MR}},    // FL FR FC LFE BL BR SL SR
        {"7.1(wide)", {FL, FR, FC, MC, BL, BR, ML, MR}},      // FL FR FC LFE BL BR FLC FRC
        {"7.1(wide-side)", {FL, FR, FC, MC, ML, MR, BL, BR}}, // FL FR FC LFE FLC FRC SL SR
        {"downmix", {FL, FR}},                        // DL DR
    }};
    return layouts;
}

int PickedChannel(const FilterObject &filter, Picker picker)
{
    switch (picker) {
    case FL: return filter.ChannelMappingFL;
    case FC: return filter.ChannelMappingFC;
    case FR: return filter.ChannelMappingFR;
    case ML: return filter.ChannelMappingML;
    case MC: return filter.ChannelMappingMC;
    case MR: return filter.ChannelMappingMR;
    case BL: return filter.ChannelMappingBL;
    case BR: return filter.ChannelMappingBR;
    }
    return 0;
}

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
    static const int kFilesOfRow[] = {2, 3, 3, 4, 5, 6, 7, 8};
    const int row = filter.AmergeLayOut2;
    const int count = row < 0 ? 2 : row >= int(std::size(kFilesOfRow)) ? 8 : kFilesOfRow[row];
    QStringList sources;
    QString labels;
    for (int k = 0; k < count; ++k) {
        // A file the layout needs but the record does not hold is left out.
        if (files[k]->isEmpty())
            continue;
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
    const int row = filter.ChannelMappingLayout;
    if (row < 0 || row >= int(ChannelMapLayouts().size()))
        return;
    const ChannelMapLayout &layout = ChannelMapLayouts()[std::size_t(row)];
    QStringList map;
    for (const Picker picker : layout.pickers)
        map << QString::number(PickedChannel(filter, picker));
    AppendFilter(run, QStringLiteral("channelmap=") + map.join(u'|') + u':' + QLatin1String(layout.name));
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

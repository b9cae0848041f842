#pragma once
// The fixture of the video containers' table tests: an item of a container
// applied as an import applies it, a codec chosen as the video window's list
// does, and what a choice leaves in the item.
#include "ContainerTestSupport.h"

#include "model/TextRules.h"
#include "options/containers/FillContainerTables.h"
#include "support/RecordDifferences.h"

#include <QDebug>

#include <algorithm>
#include <vector>

// An order of the codecs in which each one follows each other one once
// (a round trip through every ordered pair): one pass checks every pair.
inline QStringList EveryPairInTurn(const QStringList &codecs)
{
    const int n = int(codecs.size());
    std::vector<std::vector<int>> next(n);
    for (int from = 0; from < n; ++from)
        for (int to = 0; to < n; ++to)
            if (to != from)
                next[from].push_back(to);
    std::vector<int> stack{0}, circuit;
    while (!stack.empty()) {
        const int at = stack.back();
        if (next[at].empty()) {
            circuit.push_back(at);
            stack.pop_back();
        } else {
            stack.push_back(next[at].back());
            next[at].pop_back();
        }
    }
    std::reverse(circuit.begin(), circuit.end());
    QStringList order;
    for (const int i : circuit)
        order << codecs[i];
    return order;
}


template <class R>
QStringList RecordLines(const R &record)
{
    QStringList lines;
    for (const auto &f : R::Fields())
        std::visit(
            [&](auto member) {
                QString text;
                QDebug(&text) << record.*member;
                lines << QLatin1String(f.name) + u'=' + text;
            },
            f.member);
    return lines;
}

class VideoContainerTables : public ContainerTest
{
protected:
    // An item of the container with one audio stream, the container applied
    // as an import does (flag set), the flag then clear as after the loaders.
    batchObject &Applied(const char *container)
    {
        batchObject &item = NewItem(1, true);
        item.EncodeContainer = QLatin1String(container);
        item.VideoResolution = QStringLiteral("1920x1080");
        item.VideoFPS = QStringLiteral("25");
        LoadingControls = true;
        ApplyContainerOptions(item.EncodeContainer, false);
        LoadingControls = false;
        return item;
    }
    // The row the tables last selected in the control (the bitrate box then
    // shows the preset's estimate as typed text); -1 when none since the
    // log was cleared.
    int TableRow(ContainerControl control) const
    {
        const QString prefix = QStringLiteral("SelectRow ") + ContainerControlName(control) + u' ';
        for (qsizetype i = target.Log().size() - 1; i >= 0; --i)
            if (target.Log()[i].startsWith(prefix))
                return target.Log()[i].mid(prefix.size()).toInt();
        return -1;
    }
    // The container applied to an item whose one audio stream is DTS, so that
    // each audio list shows whether it holds DTS or its starting row.
    batchObject &AppliedWithDts(const char *container)
    {
        batchObject &item = Applied(container);
        item.EncodeAudioStreamsObjects[0]->codec = QStringLiteral("DTS");
        return item;
    }
    void Choose(const QString &codec)
    {
        const int row = int(Rows(ContainerControl::Convert_VideoCodec).indexOf(codec));
        ASSERT_GE(row, 0) << codec;
        target.SelectRow(ContainerControl::Convert_VideoCodec, row);
    }
    // What a codec choice leaves in the item, as records to compare field by
    // field: the video stream, the advanced and general records, the extension.
    struct Settings {
        VideoObject video;
        AdvancedObject advanced;
        GeneralObject general;
        QString extension;
    };
    static Settings SettingsOf(const batchObject &item)
    {
        return {*item.EncodeVideoStreamsObjects[0], *item.EncodeAdvancedObject[0], *item.EncodeGeneralObject[0],
                item.EncodeFileExtension};
    }
    static QStringList DifferentSettings(const Settings &a, const Settings &b)
    {
        QStringList names = DifferentFields(a.video, b.video) + DifferentFields(a.advanced, b.advanced)
                            + DifferentFields(a.general, b.general);
        if (a.extension != b.extension)
            names << a.extension + QStringLiteral(" (was ") + b.extension + u')';
        return names;
    }
    // What a codec choice leaves in the item: video stream, advanced record,
    // FOURCC, Annex B conversion, extension.
    QStringList VideoSettings(const batchObject &item) const
    {
        const GeneralObject &general = *item.EncodeGeneralObject[0];
        return RecordLines(*item.EncodeVideoStreamsObjects[0]) + RecordLines(*item.EncodeAdvancedObject[0])
               + QStringList{general.EncodeOption_FOURCC, QString::number(general.EncodeOption_H264Bitstream),
                             item.EncodeFileExtension};
    }
};

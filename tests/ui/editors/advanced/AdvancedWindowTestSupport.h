#pragma once
// What the advanced settings window's tests share: an item as the import
// leaves one, the advanced text the builder makes of it, the field a row
// edits.

#include "command/ArgumentBuilders.h"
#include "command/AssemblyContext.h"
#include "import/ImportFiles.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/FieldCodec.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "support/ImportedClip.h"
#include "support/MediaFixtures.h"
#include "support/RecordDifferences.h"
#include "support/state/ProcessState.h"
#include "ui/editors/advanced/WindowAdvancedSettings.h"

#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>

// An item with one output video stream of the codec (and one audio stream
// when asked), appended to the batch; made current when it is the first.
inline std::shared_ptr<batchObject> NewAdvancedItem(const QString &codec = QStringLiteral("MPEG4"),
                                                    bool withAudio = false,
                                                    const QString &source = QStringLiteral("/clips/holiday.mp4"))
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = source;
    item->outputFile = QStringLiteral("/clips/holiday out.mp4");
    item->EncodeContainer = QStringLiteral("MP4");
    item->VideoResolution = QStringLiteral("1920x1080");
    item->VideoFPS = QStringLiteral("25");
    item->PlayTime = QStringLiteral("00:00:10.00");
    item->VideoStreams = QStringLiteral("Stream #0:0(und): Video: h264 (High), yuv420p, 1920x1080, 25 fps");
    item->EncodeGeneralObject << std::make_shared<GeneralObject>();
    item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    auto video = std::make_shared<VideoObject>();
    video->codec = codec;
    item->EncodeVideoStreamsObjects << video;
    if (withAudio) {
        auto audio = std::make_shared<AudioObject>();
        audio->codec = QStringLiteral("AAC");
        item->EncodeAudioStreamsObjects << audio;
    }
    BatchItems << item;
    if (CurrentBatchIndex < 0)
        CurrentBatchIndex = 0;
    return item;
}

inline AdvancedObject &AdvancedOf(batchObject &item)
{
    return *item.EncodeAdvancedObject.first();
}

// The arguments of the item at row 0 that the advanced record reaches, as
// one assembly makes them: the video codec's (which tell the advanced
// builder about the rate control), the advanced ones, the container's and
// the audio codec's; the input options first.
inline QString AdvancedTextOf(int row = 0)
{
    AssemblyContext ctx;
    ctx.input = AssemblyInputAt(row, AssemblyRequest());
    const QString video = BuildVideoCodecArguments(ctx);
    const QString advanced = BuildAdvancedArguments(ctx);
    const QString container = BuildContainerArguments(ctx);
    const QString audio = BuildAudioCodecArguments(ctx);
    return ctx.InputOptionsString + QStringLiteral(" |") + video + QStringLiteral(" |") + advanced +
           QStringLiteral(" |") + container + QStringLiteral(" |") + audio;
}

// The name of the field a row edits ("" when it edits none).
inline QString FieldNameOf(const FieldRef<AdvancedObject> &ref)
{
    QString name;
    std::visit(
        [&](auto member) {
            using M = decltype(member);
            if constexpr (!std::is_same_v<M, std::monostate>)
                name = QLatin1String(FieldOf<AdvancedObject>(member).name);
        },
        ref.member);
    return name;
}

// The one window, shown for each test, with a clean process state around it.
class AdvancedWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        window.show();
    }
    void TearDown() override
    {
        window.hide();
        ResetProcessState();
    }

    WindowAdvancedSettings &window = WindowAdvancedSettingsInstance();
};

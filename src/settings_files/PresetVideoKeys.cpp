#include "settings_files/PresetVideoKeys.h"

#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/KeyedRecord.h"

#include <memory>

namespace {

const QString kCountKey = QStringLiteral("VideoStreamsCount");

using V = VideoObject;

// The lines of one stream, in file order; the field rules give the reads
// (resolution, aspect ratio, frame rate and pixel format keep their value
// when their key is absent).
const KeyRow<V> kRows[] = {
    {&V::codec},          {&V::resolution},    {&V::resolutionX},   {&V::resolutionY},
    {&V::aspectratio},    {&V::fps},           {&V::PixelFormat},   {&V::arinvert},
    {&V::videomode},      {&V::bitratePreset}, {&V::CRF},           {&V::videoquality},
    {&V::CBRMode},        {&V::ForceFrameRate}, {&V::DoNotScaleUpResolution},
    {&V::bitrateManual},  {&V::bufsize},       {&V::Maxrate},       {&V::VideoRotation},
    {&V::FPSMode},
};

void ReadStream(const SettingsElements &elements, VideoObject &stream, const QString &index)
{
    ElementKeySource source(elements);
    ReadKeyedRows<V>(kRows, source, stream, index);
    // A stream always has a rate-control mode: without one it follows its CRF.
    if (stream.videomode == 0)
        stream.videomode = stream.CRF < 0 ? 3 : 2;
}

} // namespace

bool ReadPresetVideoKeys(const SettingsElements &elements)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return false;
    const int count = SettingsInt(GetSettingsValue(elements, kCountKey + u' '));

    auto &streams = item->EncodeVideoStreamsObjects;
    // A preset saved from an item without video gives an item without video.
    if (count == -1) {
        streams.clear();
        return true;
    }
    // A source without video gets no video record: it could feed none.
    if (streams.isEmpty() && item->VideoStreams.trimmed().isEmpty())
        return true;
    if (streams.isEmpty())
        streams.append(std::make_shared<VideoObject>());
    if (count < -1)
        return true;

    // The item decides how many streams it has; the preset fills them all.
    for (qsizetype i = 0; i < streams.size(); ++i) {
        if (!streams.at(i))
            streams[i] = std::make_shared<VideoObject>();
        const std::shared_ptr<VideoObject> stream = streams.at(i);
        ReadStream(elements, *stream, QString::number(i));
        if (!item->VideoRotateMetadata.isEmpty() && !item->EncodeGeneralObject.isEmpty()
            && item->EncodeGeneralObject.first())
            item->EncodeGeneralObject.first()->EncodeOption_MetadataRotate = true;
    }
    return true;
}

QString WritePresetVideoKeys(int batchIndex)
{
    const std::shared_ptr<batchObject> item = BatchItemAt(batchIndex);
    if (!item)
        return {};
    const auto &streams = item->EncodeVideoStreamsObjects;
    QString text = ValueKeyLine(kCountKey, qint64(streams.size()) - 1);
    const VideoObject missing;
    for (qsizetype i = 0; i < streams.size(); ++i) {
        const VideoObject &stream = streams.at(i) ? *streams.at(i) : missing;
        const QString index = QString::number(i);
        text += WriteKeyedRows<V>(kRows, stream, index);
    }
    return text;
}

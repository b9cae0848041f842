#include "settings_files/PresetAudioKeys.h"

#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/batchObject.h"
#include "settings_files/KeyedRecord.h"

#include <algorithm>
#include <memory>

namespace {

const QString kCountKey = QStringLiteral("AudioStreamsCount");

using A = AudioObject;

// The lines of one stream, in file order; the field rules give the reads.
const KeyRow<A> kRows[] = {
    {&A::codec},         {&A::sampelrate},   {&A::bitrate},
    {&A::channels},      {&A::language},     {&A::ExternalFile},
    {&A::AudioExternalFileDisplay},          {&A::AudioItOffset},
    {&A::streamID},      {&A::EncodeAudioSaveSeperate},
    {&A::EncodeAudioSetAsDefault},
};

} // namespace

bool ReadPresetAudioKeys(const SettingsElements &elements)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return false;
    ElementKeySource source(elements);
    const int count = SettingsInt(GetSettingsValue(elements, kCountKey + u' '));

    // A source without audio has no audio records to set.
    if (item->AudioStreams.isEmpty())
        return true;

    auto &streams = item->EncodeAudioStreamsObjects;
    streams.clear();
    // The count is the last index; a damaged or hostile one is held to the bound.
    const int last = std::min(count, kMaxPresetAudioStreams - 1);
    for (int i = 0; i <= last; ++i) {
        auto stream = std::make_shared<AudioObject>();
        const QString index = QString::number(i);
        ReadKeyedRows<A>(kRows, source, *stream, index);
        streams.append(stream);
    }
    return true;
}

QString WritePresetAudioKeys(int batchIndex)
{
    const std::shared_ptr<batchObject> item = BatchItemAt(batchIndex);
    if (!item)
        return {};
    const auto &streams = item->EncodeAudioStreamsObjects;
    QString text = ValueKeyLine(kCountKey, qint64(streams.size()) - 1);
    const AudioObject missing;
    for (qsizetype i = 0; i < streams.size(); ++i) {
        const AudioObject &stream = streams.at(i) ? *streams.at(i) : missing;
        const QString index = QString::number(i);
        text += WriteKeyedRows<A>(kRows, stream, index);
    }
    return text;
}

#include "options/containers/ContainerFieldBindings.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <variant>

namespace {

using C = ContainerControl;

// What the handler stores: the selected row's text, the row number, or the
// value of a box or slider.
enum class Stored { Text, Row, Value };

using Field = std::variant<QString batchObject::*, int batchObject::*, QString AudioObject::*,
                           QString VideoObject::*, int VideoObject::*, bool AdvancedObject::*>;

struct Binding {
    ContainerControl control;
    Stored stored;
    Field field;
};

const Binding Bindings[] = {
    {C::Convert_FileExtension, Stored::Text, &batchObject::EncodeFileExtension},
    {C::Convert_AudioSync, Stored::Row, &batchObject::EncodeAudioSyncType},
    {C::Convert_AudioCodec, Stored::Text, &AudioObject::codec},
    {C::Convert_AudioSampleRate, Stored::Text, &AudioObject::sampelrate},
    {C::Convert_AudioBitrate, Stored::Text, &AudioObject::bitrate},
    {C::Convert_AudioChannels, Stored::Text, &AudioObject::channels},
    {C::Convert_VideoCodec, Stored::Text, &VideoObject::codec},
    {C::VideoResolution, Stored::Text, &VideoObject::resolution},
    {C::VideoFPS, Stored::Text, &VideoObject::fps},
    {C::VideoBitrateManual, Stored::Text, &VideoObject::bitrateManual},
    {C::VideoBitRatePreset, Stored::Row, &VideoObject::bitratePreset},
    {C::VideoQuality, Stored::Value, &VideoObject::videoquality},
    {C::Convert_VideoPixFormat, Stored::Text, &VideoObject::PixelFormat},
    {C::Convert_AdvancedLoop, Stored::Value, &AdvancedObject::EncodeOption_Loop},
    {C::Convert_AdvancedILDCT, Stored::Value, &AdvancedObject::EncodeOption_ILDCT},
};

const Binding *BindingOf(ContainerControl control)
{
    for (const Binding &b : Bindings)
        if (b.control == control)
            return &b;
    return nullptr;
}

// The record a field lives in; null when the item lacks it.
template <typename Record> Record *RecordOf(const batchObject &item);
template <> batchObject *RecordOf<batchObject>(const batchObject &item)
{
    return const_cast<batchObject *>(&item);
}
template <> AudioObject *RecordOf<AudioObject>(const batchObject &item)
{
    const auto &list = item.EncodeAudioStreamsObjects;
    return CurrentAudioIndex >= 0 && CurrentAudioIndex < list.size() ? list[CurrentAudioIndex].get() : nullptr;
}
template <> VideoObject *RecordOf<VideoObject>(const batchObject &item)
{
    return item.EncodeVideoStreamsObjects.isEmpty() ? nullptr : item.EncodeVideoStreamsObjects.first().get();
}
template <> AdvancedObject *RecordOf<AdvancedObject>(const batchObject &item)
{
    return item.EncodeAdvancedObject.isEmpty() ? nullptr : item.EncodeAdvancedObject.first().get();
}

template <typename M> struct MemberOf;
template <typename V, typename R> struct MemberOf<V R::*> {
    using Record = R;
    using Value = V;
};

QString AsText(const QString &v) { return v; }
QString AsText(int v) { return QString::number(v); }
QString AsText(bool v) { return QString::number(v ? 1 : 0); }

void Assign(QString &field, Stored, const QString &text, int, int) { field = text; }
void Assign(int &field, Stored stored, const QString &, int row, int value)
{
    field = stored == Stored::Row ? row : value;
}
void Assign(bool &field, Stored, const QString &, int, int value) { field = value != 0; }

} // namespace

QString BoundRecordText(const batchObject &item, ContainerControl control)
{
    const Binding *binding = BindingOf(control);
    if (!binding)
        return QString();
    return std::visit(
        [&](auto member) -> QString {
            using Record = typename MemberOf<decltype(member)>::Record;
            const Record *record = RecordOf<Record>(item);
            return record ? AsText(record->*member) : QString();
        },
        binding->field);
}

void StoreBoundField(batchObject &item, ContainerControl control, const QString &text, int row, int value)
{
    const Binding *binding = BindingOf(control);
    if (!binding)
        return;
    std::visit(
        [&](auto member) {
            using Record = typename MemberOf<decltype(member)>::Record;
            if (Record *record = RecordOf<Record>(item))
                Assign(record->*member, binding->stored, text, row, value);
        },
        binding->field);
}

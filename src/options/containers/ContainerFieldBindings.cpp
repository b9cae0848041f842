/*
 * Reads and writes record fields by control id, driven by one table of member pointers. Both
 * public functions find the row with BindingOf and visit its field; the type of the member pointer
 * then tells through MemberOf which record is meant, RecordOf fetches that record from the item,
 * and AsText or Assign converts the value. Audio fields depend on the global CurrentAudioIndex,
 * which must be set to the wanted stream before either call.
 */
#include "options/containers/ContainerFieldBindings.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <type_traits>
#include <variant>

namespace {

using C = ContainerControl;

// What the handler stores: the selected row's text, the row number, the
// value of a box or slider, the value in hundredths (a slider shown divided
// by 100), or the binding's mode number when a radio button goes on.
enum class Stored { Text, Row, Value, Hundredths, Mode };

using Field = std::variant<QString batchObject::*, int batchObject::*, QString AudioObject::*,
                           QString VideoObject::*, int VideoObject::*, bool VideoObject::*, bool AdvancedObject::*,
                           qint64 AdvancedObject::*, QString AdvancedObject::*, double AdvancedObject::*,
                           QString GeneralObject::*, bool GeneralObject::*>;

// The compiler does not check stored against the type of field, so a new row has to pair them
// rightly: a QString field takes the text and a bool field the value, whatever stored says. Only
// whole numbers and doubles look at it.
struct Binding {
    ContainerControl control;
    Stored stored;
    Field field;
    int mode = 0; // Stored::Mode
};

// One row per control, since the look-up stops at the first match; several controls may share a
// field, as the three VideoMode buttons do. A control without a row, such as VideoRotation, reads
// as empty and stores nothing.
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
    {C::VideoResolutionX, Stored::Text, &VideoObject::resolutionX},
    {C::VideoResolutionY, Stored::Text, &VideoObject::resolutionY},
    {C::Convert_ASpectratio, Stored::Row, &VideoObject::aspectratio},
    {C::VideoCRF, Stored::Value, &VideoObject::CRF},
    {C::VideoMode1, Stored::Mode, &VideoObject::videomode, 1},
    {C::VideoMode2, Stored::Mode, &VideoObject::videomode, 2},
    {C::VideoMode3, Stored::Mode, &VideoObject::videomode, 3},
    {C::VideoFOURCC, Stored::Text, &GeneralObject::EncodeOption_FOURCC},
    {C::Convert_AdvancedTrellis, Stored::Row, &AdvancedObject::EncodeOption_Trellis},
    {C::VideoGOPSize, Stored::Text, &AdvancedObject::EncodeOption_GOPSize},
    {C::VideoRCLookAhead, Stored::Text, &AdvancedObject::EncodeOption_RCLookAhead},
    {C::VideoKeyintMin, Stored::Value, &AdvancedObject::EncodeOption_KeyintMin},
    {C::Convert_AdvancedQcompress, Stored::Hundredths, &AdvancedObject::EncodeOption_Qcompress},
    {C::Convert_AdvancedGOPAutoSet, Stored::Value, &AdvancedObject::EncodeOption_GOPAutoSet},
    {C::Convert_AdvancedGOPAutoMultiplier, Stored::Row, &AdvancedObject::EncodeOption_AutoGOPMultiplier},
    {C::Convert_AdvancedCopyTimestamp, Stored::Value, &AdvancedObject::EncodeOption_CopyTimestamp},
    {C::Convert_H264Bitstream, Stored::Value, &GeneralObject::EncodeOption_H264Bitstream},
    {C::Videox264ForceConstantFPS, Stored::Value, &AdvancedObject::EncodeOption_264ForceConstantFPS},
    {C::VideoMotionEstimation, Stored::Row, &AdvancedObject::EncodeOption_MotionEstimation},
    {C::VideoBFrames, Stored::Row, &AdvancedObject::EncodeOption_BFrames},
    {C::VideoMBD, Stored::Row, &AdvancedObject::EncodeOption_MBD},
    {C::Convert_GIFLoops, Stored::Text, &AdvancedObject::EncodeOption_GIFLoops},
    {C::VideoDirectPrediction, Stored::Row, &AdvancedObject::EncodeOption_DirectPrediction},
    {C::VideoX265EMRange, Stored::Value, &AdvancedObject::EncodeOption_265EMRange},
    {C::VideoX265ME, Stored::Row, &AdvancedObject::EncodeOption_265ME},
    {C::VideoX265SUBME, Stored::Row, &AdvancedObject::EncodeOption_265SUBME},
    {C::Videox265Preset, Stored::Row, &AdvancedObject::EncodeOption_265Preset},
    {C::Convert_AV1Encoder, Stored::Row, &AdvancedObject::EncodeOption_AV1Encoder},
    {C::Convert_AV1Preset, Stored::Row, &AdvancedObject::EncodeOptionAV1Preset},
    {C::Convert_AVHieLevel, Stored::Row, &AdvancedObject::EncodeOptionAV1HieLevel},
    {C::Convert_VideoForceCBR, Stored::Value, &VideoObject::CBRMode},
    {C::Convert_AdvancedQDiff, Stored::Value, &AdvancedObject::EncodeOption_QDiff},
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
// The cast lets one set of functions serve reading and storing. Writing through the result is
// valid only because StoreBoundField starts from a non-const item; BoundRecordText keeps the
// pointer const.
template <> batchObject *RecordOf<batchObject>(const batchObject &item)
{
    return const_cast<batchObject *>(&item);
}
template <> AudioObject *RecordOf<AudioObject>(const batchObject &item)
{
    const auto &list = item.EncodeAudioStreamsObjects;
    // The range test runs before the element is touched: with two streams, index 2 or -1 gives
    // null instead of reading past the list.
    return CurrentAudioIndex >= 0 && CurrentAudioIndex < list.size() ? list[CurrentAudioIndex].get() : nullptr;
}
template <> VideoObject *RecordOf<VideoObject>(const batchObject &item)
{
    // Null both for an empty list and for a first entry that holds no object.
    return item.EncodeVideoStreamsObjects.isEmpty() ? nullptr : item.EncodeVideoStreamsObjects.first().get();
}
template <> AdvancedObject *RecordOf<AdvancedObject>(const batchObject &item)
{
    return item.EncodeAdvancedObject.isEmpty() ? nullptr : item.EncodeAdvancedObject.first().get();
}
template <> GeneralObject *RecordOf<GeneralObject>(const batchObject &item)
{
    return item.EncodeGeneralObject.isEmpty() ? nullptr : item.EncodeGeneralObject.first().get();
}

// Left without a definition, so anything but a member pointer fails to compile.
template <typename M> struct MemberOf;
// Splits the pointer type: for QString AudioObject::* the Record is AudioObject.
template <typename V, typename R> struct MemberOf<V R::*> {
    using Record = R;
    using Value = V;
};

QString AsText(const QString &v) { return v; }
QString AsText(int v) { return QString::number(v); }
QString AsText(qint64 v) { return QString::number(v); }
QString AsText(bool v) { return QString::number(v ? 1 : 0); }
// A double shown in hundredths is held divided by 100; one shown as it is, as it is.
QString AsText(double v, const Binding &b)
{
    // Rounds because the product can fall just short of the whole number: 0.29 * 100 gives
    // 28.999..., which truncation would show as 28.
    return QString::number(b.stored == Stored::Hundredths ? qRound(v * 100) : qRound(v));
}
// Lets the visitor call one form for every field type. For a double the plain overload above is
// preferred to this template, so hundredths are not lost.
template <class V>
QString AsText(const V &v, const Binding &)
{
    return AsText(v);
}

void Assign(QString &field, const Binding &, const QString &text, int, int) { field = text; }
// Serves int and qint64 fields. The constraint shuts out bool, which also counts as integral but
// has its own overload.
template <class Whole>
void Assign(Whole &field, const Binding &b, const QString &, int row, int value)
    requires std::is_integral_v<Whole> && (!std::is_same_v<Whole, bool>)
{
    if (b.stored == Stored::Mode) {
        // A radio button stores its mode when it goes on; going off stores nothing.
        if (value != 0)
            field = b.mode;
        // Returns for both states, so a button going off does not fall through and write 0 over
        // the mode. Going from mode 1 to 2 ends at 2 whichever button reports first.
        return;
    }
    field = b.stored == Stored::Row ? row : value;
}
// Every non-zero value counts as on, so a check state of 2 is stored as true and read back as "1".
void Assign(bool &field, const Binding &, const QString &, int, int value) { field = value != 0; }
void Assign(double &field, const Binding &b, const QString &, int, int value)
{
    // The divisor is a double on purpose: 60 becomes 0.6, while a whole-number division would give
    // 0.
    field = b.stored == Stored::Hundredths ? value / 100.0 : double(value);
}

} // namespace

// For a mode button the result is the stored mode, not the button's own state: with mode 2 stored,
// all three VideoMode controls read "2".
QString BoundRecordText(const batchObject &item, ContainerControl control)
{
    const Binding *binding = BindingOf(control);
    if (!binding)
        return QString();
    // The lambda is compiled once for each pointer type in Field, so a new type there also needs a
    // matching RecordOf and AsText, and an Assign for the storing side.
    return std::visit(
        [&](auto member) -> QString {
            using Record = typename MemberOf<decltype(member)>::Record;
            const Record *record = RecordOf<Record>(item);
            return record ? AsText(record->*member, *binding) : QString();
        },
        binding->field);
}

// The caller passes all three forms of the change, and the Assign overload chosen by the field's
// type uses the one that fits and ignores the others.
void StoreBoundField(batchObject &item, ContainerControl control, const QString &text, int row, int value)
{
    const Binding *binding = BindingOf(control);
    if (!binding)
        return;
    std::visit(
        [&](auto member) {
            using Record = typename MemberOf<decltype(member)>::Record;
            if (Record *record = RecordOf<Record>(item))
                Assign(record->*member, *binding, text, row, value);
        },
        binding->field);
}

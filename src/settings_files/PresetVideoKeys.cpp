#include "settings_files/PresetVideoKeys.h"

#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "settings_files/KeyedSettings.h"

#include <memory>
#include <type_traits>
#include <vector>

namespace {

const QString kCountKey = QStringLiteral("VideoStreamsCount");
const QString kOriginal = QStringLiteral("Original");

enum class Read {
    Value,   // the element's value; an absent key gives the empty text, 0 or false
    InPlace, // the value up to its first "<"; an absent key keeps the field as it is
};

struct Row {
    const char *field; // a field of VideoObject; its preset key names the line
    Read read;
    bool original;     // "Original" in any letter case stands as exactly "Original"
};

// The lines of one stream, in file order.
const Row kRows[] = {
    {"codec", Read::Value, false},
    {"resolution", Read::InPlace, true},
    {"resolutionX", Read::Value, false},
    {"resolutionY", Read::Value, false},
    {"aspectratio", Read::InPlace, false},
    {"fps", Read::InPlace, true},
    {"PixelFormat", Read::InPlace, true},
    {"arinvert", Read::Value, false},
    {"videomode", Read::Value, false},
    {"bitratePreset", Read::Value, false},
    {"CRF", Read::Value, false},
    {"videoquality", Read::Value, false},
    {"CBRMode", Read::Value, false},
    {"ForceFrameRate", Read::Value, false},
    {"DoNotScaleUpResolution", Read::Value, false},
    {"bitrateManual", Read::Value, false},
    {"bufsize", Read::Value, false},
    {"Maxrate", Read::Value, false},
    {"VideoRotation", Read::Value, false},
    {"FPSMode", Read::Value, false},
};

struct Line {
    QString key; // without the index
    FieldInfo<VideoObject>::Member member;
    Read read;
    bool original;
};

const std::vector<Line> &Lines()
{
    static const std::vector<Line> lines = [] {
        std::vector<Line> result;
        for (const Row &row : kRows) {
            const FieldInfo<VideoObject> *field = FindField<VideoObject>(QString::fromLatin1(row.field));
            Q_ASSERT(field && field->hasPresetKey());
            if (field && field->hasPresetKey())
                result.push_back({field->presetKey(), field->member, row.read, row.original});
        }
        return result;
    }();
    return lines;
}

QString Normalised(const Line &line, const QString &value)
{
    return line.original && SameText(value, kOriginal) ? kOriginal : value;
}

QString WriteLine(const Line &line, const VideoObject &stream, const QString &index)
{
    QString text;
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(stream.*member)>;
            [[maybe_unused]] const T &value = stream.*member;
            if constexpr (std::is_same_v<T, bool>)
                text = BoolKeyLine(value, line.key, index);
            else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>)
                text = ValueKeyLine(line.key + index, qint64(value));
            else if constexpr (std::is_same_v<T, QString>)
                text = ValueKeyLine(line.key + index, Normalised(line, value));
        },
        line.member);
    return text;
}

void ReadLine(const Line &line, const SettingsElements &elements, VideoObject &stream, const QString &index)
{
    const QString key = line.key + index;
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(stream.*member)>;
            [[maybe_unused]] T &field = stream.*member;
            if constexpr (std::is_same_v<T, bool>) {
                field = SettingsKeyExists(elements, key + QStringLiteral(" 1"));
            } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64> || std::is_same_v<T, QString>) {
                QString value;
                if (line.read == Read::InPlace) {
                    if (!SettingsKeyExists(elements, key))
                        return;
                    value = ValueBeforeTag(GetSettingsValue(elements, key + u' '));
                } else {
                    value = GetSettingsValue(elements, key + u' ');
                }
                if constexpr (std::is_same_v<T, QString>)
                    field = Normalised(line, value);
                else
                    field = T(SettingsInt(value));
            }
        },
        line.member);
}

void ReadStream(const SettingsElements &elements, VideoObject &stream, const QString &index)
{
    for (const Line &line : Lines())
        ReadLine(line, elements, stream, index);
    // A stream always has a rate-control mode: without one it follows its CRF.
    if (stream.videomode == 0)
        stream.videomode = stream.CRF < 0 ? 3 : 2;
}

} // namespace

bool ReadPresetVideoKeys(const QString &presetText)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return false;
    const SettingsElements elements(presetText);
    const int count = SettingsInt(GetSettingsValue(elements, kCountKey + u' '));

    auto &streams = item->EncodeVideoStreamsObjects;
    // A preset saved from an item without video gives an item without video.
    if (count == -1) {
        streams.clear();
        return true;
    }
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
        for (const Line &line : Lines())
            text += WriteLine(line, stream, index);
    }
    return text;
}

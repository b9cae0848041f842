#include "settings_files/PresetAudioKeys.h"

#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "settings_files/KeyedSettings.h"

#include <QDir>

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

namespace {

const QString kCountKey = QStringLiteral("AudioStreamsCount");
const QString kOriginal = QStringLiteral("Original");
const QString kZero = QStringLiteral("0");

enum class Read {
    Value, // the element's value; an absent key gives the empty text, 0 or false
    Cut,   // the value up to its first "<"; an absent key leaves the field empty
    Path,  // a file in its shell form; anything but one absolute path is no file
};

enum class Stand {
    AsIs,
    ZeroIsOriginal,  // written "0" for "Original" or empty, read "Original" for "0"
    EmptyIsDefault,  // read "Default" for an empty value
};

struct Row {
    const char *field; // a field of AudioObject; its preset key names the line
    Read read;
    Stand stand;
};

// The lines of one stream, in file order.
const Row kRows[] = {
    {"codec", Read::Value, Stand::AsIs},
    {"sampelrate", Read::Cut, Stand::ZeroIsOriginal},
    {"bitrate", Read::Cut, Stand::AsIs},
    {"channels", Read::Cut, Stand::ZeroIsOriginal},
    {"language", Read::Cut, Stand::EmptyIsDefault},
    {"ExternalFile", Read::Path, Stand::AsIs},
    {"AudioExternalFileDisplay", Read::Value, Stand::AsIs},
    {"AudioItOffset", Read::Value, Stand::AsIs},
    {"streamID", Read::Value, Stand::AsIs},
    {"EncodeAudioSaveSeperate", Read::Value, Stand::AsIs},
    {"EncodeAudioSetAsDefault", Read::Value, Stand::AsIs},
};

struct Line {
    QString key; // without the index
    FieldInfo<AudioObject>::Member member;
    Read read;
    Stand stand;
};

const std::vector<Line> &Lines()
{
    static const std::vector<Line> lines = [] {
        std::vector<Line> result;
        for (const Row &row : kRows) {
            const FieldInfo<AudioObject> *field = FindField<AudioObject>(QString::fromLatin1(row.field));
            Q_ASSERT(field && field->hasPresetKey());
            if (field && field->hasPresetKey())
                result.push_back({field->presetKey(), field->member, row.read, row.stand});
        }
        return result;
    }();
    return lines;
}

// The file a stored shell form names; empty when it is not exactly one
// absolute path.
QString PathFromShellForm(const QString &value)
{
    const QStringList parts = SplitCommandLine(value);
    if (parts.size() != 1 || !QDir::isAbsolutePath(parts.first()))
        return {};
    return parts.first();
}

QString WriteText(const Line &line, const QString &index, const QString &value)
{
    if (line.read == Read::Path) {
        // A stream without a file is the bare key: no blank, no value.
        if (value.isEmpty())
            return QStringLiteral("<key>") + line.key + index + QStringLiteral("</key><false/>") + kCR;
        return ValueKeyLine(line.key + index, ShellPath(value));
    }
    if (line.stand == Stand::ZeroIsOriginal && (value.isEmpty() || SameText(value, kOriginal)))
        return ValueKeyLine(line.key + index, kZero);
    return ValueKeyLine(line.key + index, value);
}

QString WriteLine(const Line &line, const AudioObject &stream, const QString &index)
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
                text = WriteText(line, index, value);
        },
        line.member);
    return text;
}

// The text a line gives its field, or false when the field stays as it is.
bool ReadText(const Line &line, const SettingsElements &elements, const QString &key, QString *text)
{
    if (line.read == Read::Value) {
        *text = GetSettingsValue(elements, key + u' ');
        return true;
    }
    if (!SettingsKeyExists(elements, key)) {
        // An absent file is no file; an absent cut value leaves the field as it is.
        text->clear();
        return line.read == Read::Path;
    }
    const QString value = GetSettingsValue(elements, key + u' ');
    if (line.read == Read::Path) {
        *text = PathFromShellForm(value);
        return true;
    }
    *text = ValueBeforeTag(value);
    if (line.stand == Stand::ZeroIsOriginal && *text == kZero)
        *text = kOriginal;
    else if (line.stand == Stand::EmptyIsDefault && text->isEmpty())
        *text = QStringLiteral("Default");
    return true;
}

void ReadLine(const Line &line, const SettingsElements &elements, AudioObject &stream, const QString &index)
{
    const QString key = line.key + index;
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(stream.*member)>;
            [[maybe_unused]] T &field = stream.*member;
            if constexpr (std::is_same_v<T, bool>) {
                field = SettingsKeyExists(elements, key + QStringLiteral(" 1"));
            } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, qint64>) {
                field = T(SettingsInt(GetSettingsValue(elements, key + u' ')));
            } else if constexpr (std::is_same_v<T, QString>) {
                QString text;
                if (ReadText(line, elements, key, &text))
                    field = text;
            }
        },
        line.member);
}

} // namespace

bool ReadPresetAudioKeys(const QString &presetText)
{
    const std::shared_ptr<batchObject> item = CurrentBatchItem();
    if (!item)
        return false;
    const SettingsElements elements(presetText);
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
        for (const Line &line : Lines())
            ReadLine(line, elements, *stream, index);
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
        for (const Line &line : Lines())
            text += WriteLine(line, stream, index);
    }
    return text;
}

#pragma once
// Option records are declared once, from a field list, so that construction
// with defaults, copies, the preset reader and writer, the editor loaders and
// the tests all walk the same table instead of repeating every field.
//
// A record declares its list as an X-macro:
//
//   #define QV_FIELDS_VideoObject(F)
//       F(QString, codec, QStringLiteral("H264"), QV_NONE, nullptr)
//       F(int, bitratePreset, 0, QV_NONE, nullptr)
//       F(double, fps, 0.0, QV_NOCOPY, "FPSKey")
//   (each line of the real macro ends in a backslash)
//
//   struct VideoObject {
//       QV_FIELDS_VideoObject(QV_DECLARE_FIELD)
//       QV_DECLARE_FIELD_TABLE(VideoObject)
//   };
//
// and its .cpp holds `QV_DEFINE_FIELD_TABLE(VideoObject)`.
//
// Columns: type, name, default value, flags, preset key (nullptr: the field's
// own name; "" : the field has no key of its own).
//
// Types: int, qint64, double, bool, QString, QStringList, QList<int>,
// QList<double>, QColor (an RGB colour). A file reference is a QString path,
// empty when unset.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <span>
#include <variant>
#include <vector>

enum FieldFlag : unsigned {
    QV_NONE = 0,
    QV_NOCOPY = 1u << 0,   // left out of the settings copy between items
    QV_NOPRESET = 1u << 1, // never stored in a preset (run-time or derived value)
    QV_RUNTIME = 1u << 2,  // written while a job runs, not a setting
};

template <class R>
struct FieldInfo {
    using Member = std::variant<int R::*, qint64 R::*, double R::*, bool R::*, QString R::*,
                                QStringList R::*, QList<int> R::*, QList<double> R::*,
                                QColor R::*>;
    const char *name;
    Member member;
    unsigned flags;
    const char *key; // preset key; nullptr means the field's name

    QString presetKey() const { return QString::fromLatin1(key ? key : name); }
    bool hasPresetKey() const { return !(flags & QV_NOPRESET) && !(key && !*key); }
    bool copied() const { return !(flags & QV_NOCOPY); }
};

#define QV_DECLARE_FIELD(type, name, def, flags, key) type name = def;

#define QV_DECLARE_FIELD_TABLE(Record) static std::span<const FieldInfo<Record>> Fields();

#define QV_FIELD_INFO_ENTRY(type, name, def, flags, key) \
    FieldInfo<RecordType>{#name, &RecordType::name, (flags), (key)},

#define QV_DEFINE_FIELD_TABLE(Record)                                           \
    std::span<const FieldInfo<Record>> Record::Fields()                         \
    {                                                                           \
        using RecordType = Record;                                              \
        static const std::vector<FieldInfo<Record>> table{                      \
            QV_FIELDS_##Record(QV_FIELD_INFO_ENTRY)};                           \
        return table;                                                           \
    }

// Generic operations over a record's table.

// Finds a field by name (exact, as declared). nullptr when absent.
template <class R>
const FieldInfo<R> *FindField(const QString &name)
{
    for (const auto &f : R::Fields())
        if (name == QLatin1String(f.name))
            return &f;
    return nullptr;
}

// Copies every field not marked QV_NOCOPY from one record to another.
template <class R>
void CopyFields(const R &from, R &to)
{
    for (const auto &f : R::Fields()) {
        if (!f.copied())
            continue;
        std::visit([&](auto member) { to.*member = from.*member; }, f.member);
    }
}

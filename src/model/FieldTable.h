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
// Columns: type, name, default value, flags, rule. The rule is the field's
// key and how its value is read from a stored text (FieldCodec.h); a plain
// key text converts to a rule with the form the type gives:
//   nullptr                 the field's own name is the key
//   ""                      the field has no key of its own
//   "Key"                   stored under "Key"
//   FieldRule("Key").cut()  the same, with a read rule (see FieldRule)
// Value codes and units go in a comment block below the table, not at the
// ends of its lines.
//
// Types: int, qint64, double, bool, QString, QStringList, QList<int>,
// QList<double>, QColor (an RGB colour). A file reference is a QString path,
// empty when unset.

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <span>
#include <utility>
#include <variant>
#include <vector>

// How a stored text becomes a field's value. Auto takes the form of the
// field's type: Flag for bool, Number for the number types, Text otherwise.
enum class FieldForm : unsigned char {
    Auto,
    Number, // the leading decimal number of the text, cut toward zero for integers
    Text,   // the text as it stands
    Cut,    // a text of its own: the part before the first "<" a file holds there (this
            // program writes every "<" of such a value escaped); an absent key keeps the field
    Path,   // an absolute file path; anything else reads as no file (empty)
    Flag,   // true for "1"
};

// The key and read rule of one field. Built from the key text and refined
// by the members below, in the field's line of its table:
//   FieldRule("PrefProbeSize").orEmpty("50")
struct FieldRule {
    const char *key = nullptr;
    FieldForm form = FieldForm::Auto;
    const char *word = nullptr;      // this word in any letter case stands as written here
    const char *zeroWord = nullptr;  // stored as "0" (so is an empty value); "0" reads as the word
    const char *emptyText = nullptr; // read in place of an empty value
    const char *(*emptyTextOf)(const void *record) = nullptr; // the same, chosen by the record (RecordText)
    const char *absentText = nullptr; // read in place of an absent key (a Cut text is kept otherwise)
    bool keepAbsent = false;          // an absent key keeps the field (as the Cut form does)
    const char *lowText = nullptr;   // read in place of a value whose number is below lowLimit
    double lowLimit = 0;
    int minimum = 0, maximum = 0;    // integers: held within these when maximum > minimum
    int (*rowCount)() = nullptr;     // a row of a list: a row outside 0 .. rowCount() - 1 keeps the field
    bool onUnlessZero = false;       // flags: set unless the stored value is "0"
    bool storedPlain = false;        // a Path the file holds as it stands (not in its shell form)

    constexpr FieldRule(const char *presetKey = nullptr) : key(presetKey) {}
    constexpr FieldRule cut() const { return with([](FieldRule &r) { r.form = FieldForm::Cut; }); }
    constexpr FieldRule path() const { return with([](FieldRule &r) { r.form = FieldForm::Path; }); }
    constexpr FieldRule plainPath() const
    {
        return with([](FieldRule &r) { r.form = FieldForm::Path, r.storedPlain = true; });
    }
    constexpr FieldRule keepsWord(const char *w) const { return with([w](FieldRule &r) { r.word = w; }); }
    constexpr FieldRule zeroIs(const char *w) const { return with([w](FieldRule &r) { r.zeroWord = w; }); }
    constexpr FieldRule orEmpty(const char *t) const { return with([t](FieldRule &r) { r.emptyText = t; }); }
    constexpr FieldRule orEmptyFrom(const char *(*textOf)(const void *)) const
    {
        return with([textOf](FieldRule &r) { r.emptyTextOf = textOf; });
    }
    constexpr FieldRule orAbsent(const char *t) const { return with([t](FieldRule &r) { r.absentText = t; }); }
    constexpr FieldRule keptWhenAbsent() const { return with([](FieldRule &r) { r.keepAbsent = true; }); }
    constexpr FieldRule below(double limit, const char *t) const
    {
        return with([limit, t](FieldRule &r) { r.lowLimit = limit, r.lowText = t; });
    }
    constexpr FieldRule within(int lo, int hi) const
    {
        return with([lo, hi](FieldRule &r) { r.minimum = lo, r.maximum = hi; });
    }
    constexpr FieldRule rows(int (*count)()) const { return with([count](FieldRule &r) { r.rowCount = count; }); }
    constexpr FieldRule offOnlyByZero() const { return with([](FieldRule &r) { r.onUnlessZero = true; }); }

private:
    template <class Change>
    constexpr FieldRule with(Change change) const
    {
        FieldRule copy = *this;
        change(copy);
        return copy;
    }
};

// A text of a record that a rule reads in place of a value (orEmptyFrom): the
// record's own function of its fields, as FieldRule takes it.
template <class R, const char *(*Text)(const R &)>
const char *RecordText(const void *record)
{
    return Text(*static_cast<const R *>(record));
}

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
    FieldRule rule; // the key (nullptr: the field's name) and the read rule

    QString presetKey() const { return QString::fromLatin1(rule.key ? rule.key : name); }
    bool hasPresetKey() const { return !(flags & QV_NOPRESET) && !(rule.key && !*rule.key); }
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

// Where a member lies in its record: its type's place in the variant and
// its offset (a data member pointer holds the member's offset).
template <class R>
std::pair<size_t, std::ptrdiff_t> FieldPlaceOf(const typename FieldInfo<R>::Member &member)
{
    return std::visit(
        [&](auto m) {
            static_assert(sizeof(m) == sizeof(std::ptrdiff_t));
            std::ptrdiff_t offset = 0;
            std::memcpy(&offset, &m, sizeof(offset));
            return std::pair<size_t, std::ptrdiff_t>(member.index(), offset);
        },
        member);
}

// The table entry of a member; a member the table lacks is a programming error.
// Found through an index of the table built on first use (readers look up
// hundreds of fields per record).
template <class R>
const FieldInfo<R> &FieldOf(const typename FieldInfo<R>::Member &member)
{
    using Place = std::pair<std::pair<size_t, std::ptrdiff_t>, const FieldInfo<R> *>;
    static const std::vector<Place> index = [] {
        std::vector<Place> places;
        for (const auto &f : R::Fields())
            places.emplace_back(FieldPlaceOf<R>(f.member), &f);
        // The first entry of a member wins, as a walk through the table finds it.
        std::stable_sort(places.begin(), places.end(),
                         [](const Place &a, const Place &b) { return a.first < b.first; });
        return places;
    }();
    const auto place = FieldPlaceOf<R>(member);
    const auto found = std::lower_bound(index.begin(), index.end(), place,
                                        [](const Place &a, const auto &p) { return a.first < p; });
    if (found != index.end() && found->first == place && found->second->member == member)
        return *found->second;
    qFatal("FieldOf: a member that is not in its record's field table");
}

template <class R, class T>
const FieldInfo<R> &FieldOf(T R::*member)
{
    return FieldOf<R>(typename FieldInfo<R>::Member(member));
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

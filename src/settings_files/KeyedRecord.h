#pragma once
// The keyed reader and writer of records: one field is one element of a
// keyed settings text, named by the field's key (with a list index appended)
// and holding FieldText. Presets and the preferences file describe their
// parts as row lists over record fields and leave every value to this code.

#include "model/FieldCodec.h"
#include "platform/CommandLine.h"
#include "settings_files/KeyedSettings.h"

#include <span>

// The line an element stands on.
enum class KeyLine {
    LineCR,   // "<key>K v</key><false/>" CR (flags: "<key>K 1</key><false/>" CR)
    LineCRLF, // "<key>K v</key><false/>" CR LF
    Split,    // "<key>K v</key>" CR LF " <false/>" CR LF
    Doubled,  // "<key>K v</key><false/>" CR LF " <false/>" CR LF
};

// How the element of a value field is looked for.
enum class KeyRead {
    Value,  // the element's value; an absent element reads as the empty text
    Cursor, // as Value, but an absent element keeps the field; a positional source moves past it
};

// Where a reader finds elements: a whole text (presets), or a position that
// moves as the file is read in order (the preferences file).
class KeySource
{
public:
    virtual ~KeySource() = default;
    // The element of key; nullptr when there is none.
    virtual const SettingsElements::Element *find(const QString &key, KeyRead read) = 0;
    // Whether an element of key holds exactly the digit.
    virtual bool test(const QString &key, const QString &digit) = 0;
    // Whether the field of key keeps its value, whatever the text holds: the
    // text is a damaged file that ends before the key's element would stand.
    virtual bool endsBefore(const QString &) { return false; }
};

// Every element of a parsed text, the first of a name giving its value.
class ElementKeySource final : public KeySource
{
public:
    explicit ElementKeySource(const SettingsElements &elements) : m_elements(elements) {}
    const SettingsElements::Element *find(const QString &key, KeyRead) override
    {
        return FindSettingsElement(m_elements, key);
    }
    bool test(const QString &key, const QString &digit) override
    {
        return SettingsFlagIs(m_elements, key, digit);
    }

private:
    const SettingsElements &m_elements;
};

// The file named by a stored shell form; empty when it is not exactly one path.
inline QString PathFromShellForm(const QString &value)
{
    const QStringList parts = SplitCommandLine(value);
    return parts.size() == 1 ? parts.first() : QString();
}

// The element of one field. index is appended to the key.
// The same under a key of the file's own (keys that differ from the table's).
template <class R>
QString WriteKeyedFieldAs(const R &record, const FieldInfo<R> &field, const QString &key,
                          KeyLine line = KeyLine::LineCR)
{
    const FieldForm form = FormOf(field);
    if (form == FieldForm::Flag) {
        const bool on = FieldText(record, field) == QStringLiteral("1");
        return line == KeyLine::Split ? SplitBoolElement(key, on) : BoolKeyLine(on, key);
    }
    QString value = FieldText(record, field);
    if (form == FieldForm::Path) {
        // No file is the bare key: no blank, no value.
        if (value.isEmpty())
            return QStringLiteral("<key>") + key + QStringLiteral("</key><false/>") + kCR;
        if (!field.rule.storedPlain)
            value = ShellPath(value);
    }
    // A Cut text is read up to its first raw "<": none of its own may stand raw.
    const TagEscape tags = form == FieldForm::Cut ? TagEscape::Every : TagEscape::WhereNeeded;
    switch (line) {
    case KeyLine::LineCRLF: return ValueKeyLineCRLF(key, value, tags);
    case KeyLine::Split: return SplitElement(key, value, tags);
    case KeyLine::Doubled: return DoubledElement(key, value, tags);
    case KeyLine::LineCR: break;
    }
    return ValueKeyLine(key, value, tags);
}

template <class R>
QString WriteKeyedField(const R &record, const FieldInfo<R> &field, const QString &index = {},
                        KeyLine line = KeyLine::LineCR)
{
    return WriteKeyedFieldAs(record, field, field.presetKey() + index, line);
}

// Reads one field from its element. Flags are set when an element of the key
// holds exactly "1" (or, with the rule's onUnlessZero, unless one holds exactly "0").
// A value field without its element reads the rule's absent text when it has
// one; else it keeps its value when it is read with KeyRead::Cursor, in the
// Cut form or with the rule's keepAbsent, and reads the empty text otherwise.
// A Cut text is the element's value up to its first raw "<". A field whose
// element a damaged text ends before keeps its value.
template <class R>
void ReadKeyedFieldAs(KeySource &source, R &record, const FieldInfo<R> &field, const QString &key,
                      KeyRead read = KeyRead::Value)
{
    const FieldForm form = FormOf(field);
    const FieldRule &rule = field.rule;
    if (source.endsBefore(key))
        return;
    if (form == FieldForm::Flag) {
        const bool on = rule.onUnlessZero ? !source.test(key, QStringLiteral("0"))
                                          : source.test(key, QStringLiteral("1"));
        SetFieldFromText(record, field, on ? QStringLiteral("1") : QStringLiteral("0"));
        return;
    }
    QString value;
    if (const SettingsElements::Element *element = source.find(key, read)) {
        value = form == FieldForm::Cut ? element->beforeTag() : element->value;
    } else if (rule.absentText) {
        value = QLatin1String(rule.absentText);
    } else if (read == KeyRead::Cursor || form == FieldForm::Cut || rule.keepAbsent) {
        return;
    }
    if (form == FieldForm::Path)
        value = rule.storedPlain && !value.startsWith(u'"') ? value : PathFromShellForm(value);
    SetFieldFromText(record, field, value);
}

template <class R>
void ReadKeyedField(KeySource &source, R &record, const FieldInfo<R> &field, const QString &index = {},
                    KeyRead read = KeyRead::Value)
{
    ReadKeyedFieldAs(source, record, field, field.presetKey() + index, read);
}

// The key of a field that older files do not hold: the field's name (and
// the part of it the line holds), then "_". No key of an older file ends so,
// and no number appended to a key can run into it.
inline QString AddedFieldKey(const char *name, const QString &part = {})
{
    return QString::fromLatin1(name) + part + u'_';
}

// One element of a row list: a field and its line and read.
template <class R>
struct KeyRow {
    typename FieldInfo<R>::Member member;
    KeyLine line = KeyLine::LineCR;
    KeyRead read = KeyRead::Value;

    const FieldInfo<R> &field() const { return FieldOf<R>(member); }
};

template <class R>
QString WriteKeyedRows(std::span<const KeyRow<R>> rows, const R &record, const QString &index = {})
{
    QString text;
    for (const KeyRow<R> &row : rows)
        text += WriteKeyedField(record, row.field(), index, row.line);
    return text;
}

template <class R>
void ReadKeyedRows(std::span<const KeyRow<R>> rows, KeySource &source, R &record, const QString &index = {})
{
    for (const KeyRow<R> &row : rows)
        ReadKeyedField(source, record, row.field(), index, row.read);
}

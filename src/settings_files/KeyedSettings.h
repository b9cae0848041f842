#pragma once
// The keyed settings text shared by the preferences file and the preset files.
//
// A text is a property-list style header, a run of elements and a trailer.
// Every setting is one element: "<key>" + name + " " + value + "</key>" and a
// meaningless "<false/>" marker, placed in one of a few line forms. Values are
// escaped on write so that any text survives a round trip: "&" as "&amp;",
// CR as "&#13;", LF as "&#10;", and "<" as "&lt;" where it starts "</" or
// "<key>" (elsewhere it stays, as in "<video codec>", except in a value that
// is read only up to its first "<": there every "<" is escaped). Files written by older
// versions hold raw values, which read back as they stand.
//
// Reading is anchored: a setting is found only at the start of an element,
// by its exact name (letter case ignored), never inside another element's
// value. The first element of a name gives its value; a Boolean test is true
// when any element of the name carries the tested digit.

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

inline constexpr QChar kCR = u'\r';
inline const QString kCRLF = QStringLiteral("\r\n");

enum class SettingsFileKind {
    Preferences, // header ends CR LF; trailer lines end CR LF
    Preset,      // header ends CR CR; trailer lines end CR
};

// "<?xml ...?><!DOCTYPE plist ...><plist version="1.0"><dict>" and its line end.
QString SettingsHeader(SettingsFileKind kind);
// "</dict>" and "</plist>", each followed by the kind's line end.
QString SettingsTrailer(SettingsFileKind kind);

// How much of a value's "<" is escaped: only where it could end the element
// or start another one (the format's rule), or every one (a value read in
// place ends at its first "<", so a "<" it holds must not stand raw).
enum class TagEscape { WhereNeeded, Every };

QString EscapeSettingsValue(const QString &value, TagEscape tags = TagEscape::WhereNeeded);
// Reverses EscapeSettingsValue; any other text (a raw older value) stays as it is.
QString UnescapeSettingsValue(const QString &value);

// Element forms. name carries the list index, if any, already appended.
// "<key>name 1</key><false/>" CR, or " 0" for false.
QString BoolKeyLine(bool value, const QString &name, const QString &index = {});
// "<key>name value</key><false/>" CR.
QString ValueKeyLine(const QString &name, const QString &value, TagEscape tags = TagEscape::WhereNeeded);
QString ValueKeyLine(const QString &name, qint64 value);
// "<key>name value</key><false/>" CR LF.
QString ValueKeyLineCRLF(const QString &name, const QString &value, TagEscape tags = TagEscape::WhereNeeded);
// "<key>name value</key>" CR LF " <false/>" CR LF.
QString SplitElement(const QString &name, const QString &value, TagEscape tags = TagEscape::WhereNeeded);
// "<key>name value</key><false/>" CR LF " <false/>" CR LF.
QString DoubledElement(const QString &name, const QString &value, TagEscape tags = TagEscape::WhereNeeded);
// "<key>name 1</key>" CR LF " <false/>" CR LF, or " 0" for false.
QString SplitBoolElement(const QString &name, bool value);

// A setting's name as the readers look it up: compared and hashed without
// regard to letter case (no folded copy is made for a look-up).
struct SettingsName {
    QString text;
    bool operator==(const SettingsName &other) const
    {
        return text.compare(other.text, Qt::CaseInsensitive) == 0;
    }
};
size_t qHash(const SettingsName &name, size_t seed = 0);

// The elements of a settings text, in file order.
class SettingsElements
{
public:
    struct Element {
        QString name;  // as written
        QString value; // unescaped
        // How much of value stood before the first "<" the file holds raw in
        // it; -1 when it holds none.
        qsizetype tagAt = -1;

        // The value read in place: up to its first raw "<".
        QString beforeTag() const { return tagAt < 0 ? value : value.left(tagAt); }
    };

    SettingsElements() = default;
    explicit SettingsElements(const QString &text);

    const std::vector<Element> &elements() const { return m_elements; }
    qsizetype size() const { return qsizetype(m_elements.size()); }

    // Index of the first element of name at or after from; -1 when none.
    qsizetype find(const QString &name, qsizetype from = 0) const;
    // Whether some element of name at or after from has the value (trailing
    // blanks of the stored value ignored).
    bool hasValue(const QString &name, const QString &value, qsizetype from = 0) const;
    // Whether some element of name at or after from has exactly the value.
    bool hasExactValue(const QString &name, const QString &value, qsizetype from = 0) const;

    // An element was cut off (no "</key>" before the next "<key>" or the end).
    bool damaged() const { return m_damaged; }
    // Whether an element was cut off where it would have stood at an index
    // from first to last (an element lost before element i, or at the end
    // after the last element, stands at i).
    bool damagedWithin(qsizetype first, qsizetype last) const;
    // The text closes with "</plist>" after its last element.
    bool complete() const { return m_complete; }
    // Whether an element of the name was cut off (its "</key>" missing), so
    // that its value is lost: a reader told it is missing can tell the user
    // that the file is damaged instead.
    bool lost(const QString &name) const;

private:
    // Where the elements of a name stand: (hash of the name, index) pairs
    // in ascending order, so that a name's elements follow one another in
    // file order.
    struct Place {
        size_t hash;
        qsizetype index;
        bool operator<(const Place &other) const
        {
            return hash != other.hash ? hash < other.hash : index < other.index;
        }
    };
    // The indexes of the elements of name at or after from, in file order,
    // each given to visit until it returns true; the index it stopped at, or -1.
    template <class F>
    qsizetype VisitName(const QString &name, qsizetype from, F visit) const;

    std::vector<Element> m_elements;
    std::vector<Place> m_places;
    bool m_damaged = false;
    bool m_complete = false;
    std::vector<qsizetype> m_cutAt; // where the elements cut off stood, ascending
    QStringList m_lostNames;        // the names of the elements cut off, in file order
};

// The three operations every reader of the format uses. key is the name (with
// its index) followed by one blank for a value, or by " 1" / " 0" for a test:
// GetSettingsValue(text, "EncodePreset "), SettingsKeyExists(text, "WriteMoovAtom 1").
// A key without a blank tests for the element's presence.
bool SettingsKeyExists(const QString &text, const QString &key);
// The value of the first element of the name; empty when there is none.
QString GetSettingsValue(const QString &text, const QString &key);
// Whether an element of the name exists at all.
bool SettingsElementExists(const QString &text, const QString &name);
// The same on a text parsed once (for readers that make many lookups).
bool SettingsKeyExists(const SettingsElements &elements, const QString &key);
QString GetSettingsValue(const SettingsElements &elements, const QString &key);
// The first element of the name; nullptr when there is none.
const SettingsElements::Element *FindSettingsElement(const SettingsElements &elements, const QString &name);

// A flag of the record codec: whether an element of the name at or after
// from holds exactly the digit (no blank before or after it).
bool SettingsFlagIs(const SettingsElements &elements, const QString &name, const QString &digit,
                    qsizetype from = 0);

// Integers as stored: the leading number of the value, cut toward zero.
int SettingsInt(const QString &value);

// A value read in place ends at the next tag: the text before the first "<".
QString ValueBeforeTag(const QString &value);

// Records every name looked up through the operations above while it lives
// (one per thread), so that tests can compare what a reader reads with what
// its writer writes.
class SettingsLookupRecorder
{
public:
    SettingsLookupRecorder();
    ~SettingsLookupRecorder();
    SettingsLookupRecorder(const SettingsLookupRecorder &) = delete;
    SettingsLookupRecorder &operator=(const SettingsLookupRecorder &) = delete;

    const QStringList &names() const { return m_names; }
    void record(const QString &name) { m_names.append(name); }

private:
    QStringList m_names;
    SettingsLookupRecorder *m_previous = nullptr;
};

// The names of the elements of a text, in order (for tests and checks).
QStringList SettingsElementNames(const QString &text);

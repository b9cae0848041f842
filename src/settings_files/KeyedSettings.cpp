/*
 * Writes and reads the keyed text in which settings are stored as "<key>Name value</key>"
 * elements. The writers escape a value and lay it out on its line; SettingsElements parses a whole
 * text once into elements plus a sorted hash index, noting where elements were cut off. The lookup
 * functions search that index, and their overloads taking a plain text go through a parse cache
 * kept per thread. Lookups by name also report the name to the recorder active on the thread, if
 * there is one.
 */
#include "settings_files/KeyedSettings.h"

#include "model/TextRules.h"

#include <QSet>

#include <algorithm>
#include <mutex>

namespace {

const QString kOpenKey = QStringLiteral("<key>");
const QString kCloseKey = QStringLiteral("</key>");
// Only written: the parser looks at nothing between "</key>" and the next "<key>", so every line
// layout reads back alike.
const QString kMarker = QStringLiteral("<false/>");

// The innermost living recorder of this thread; null while none exists.
thread_local SettingsLookupRecorder *tRecorder = nullptr;

// The name of an element cut off at open: what follows its "<key>" up to a
// blank, a tag or a line end (its value ran into what follows).
QString LostName(const QString &text, qsizetype open)
{
    const qsizetype from = open + kOpenKey.size();
    qsizetype end = from;
    // The limit of 200 characters keeps a damaged text without blanks or line ends from yielding a
    // huge name.
    while (end < text.size() && end - from < 200) {
        const QChar c = text.at(end);
        if (c == u' ' || c == u'<' || c == u'\r' || c == u'\n')
            break;
        ++end;
    }
    return text.mid(from, end - from);
}

// Called before the search, so names that turn out to be absent are recorded as well.
void Record(const QString &name)
{
    if (tRecorder)
        tRecorder->record(name);
}

// "Name 1" -> ("Name", "1"); "Name " -> ("Name", ""); "Name" -> ("Name", "").
void SplitKey(const QString &key, QString *name, QString *rest)
{
    const qsizetype blank = key.indexOf(u' ');
    if (blank < 0) {
        *name = key;
        // Both outputs are always set, so nothing from an earlier use of the caller's strings
        // remains.
        rest->clear();
        return;
    }
    *name = key.left(blank);
    *rest = key.mid(blank + 1);
}

QString TrimRight(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == u' ')
        --end;
    return text.left(end);
}

// One parsed text per thread, kept while the caller keeps passing the same
// string: readers make hundreds of lookups in one preset text. The cache
// holds a reference to the text's data, so an equal data pointer means the
// very same, unchanged text.
struct ParseCache {
    QString text;
    SettingsElements elements;
    bool valid = false;
};

// The returned reference holds only until the next call on this thread with another text, which
// replaces the cached elements. Copy what must outlive that.
const SettingsElements &Parsed(const QString &text)
{
    thread_local ParseCache cache;
    if (!cache.valid || cache.text.size() != text.size() || cache.text.constData() != text.constData()) {
        cache.text = text;
        cache.elements = SettingsElements(text);
        cache.valid = true;
    }
    return cache.elements;
}

// Names and short values repeat from text to text (every preset holds the
// same keys, most values are "0" or "1"): one copy of each serves every
// parsed text. Longer texts, and any beyond a bound on the pool, are copied.
QString Shared(QStringView text)
{
    constexpr qsizetype kLongest = 40;
    constexpr qsizetype kMostTexts = 32768;
    if (text.size() > kLongest)
        return text.toString();
    // The pool is shared by all threads, hence the lock; the copy is made before taking it to keep
    // the locked part short.
    static std::mutex mutex;
    static QSet<QString> pool;
    QString copy = text.toString();
    const std::lock_guard lock(mutex);
    const auto found = pool.constFind(copy);
    if (found != pool.constEnd())
        return *found;
    // A full pool still serves the texts it holds; it just takes no new ones.
    if (pool.size() < kMostTexts)
        pool.insert(copy);
    return copy;
}

// Spares a long string the copy: it is returned as it is, sharing its data. The 40 has to match
// kLongest above.
QString Shared(const QString &text)
{
    return text.size() > 40 ? text : Shared(QStringView(text));
}

} // namespace

// Preferences end the header with one CR LF, the other kind with two CRs; SettingsTrailer makes
// the same distinction.
QString SettingsHeader(SettingsFileKind kind)
{
    QString header = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
        "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"
        "<plist version=\"1.0\"><dict>");
    if (kind == SettingsFileKind::Preferences)
        header += kCRLF;
    else
        header += QString(2, kCR);
    return header;
}

QString SettingsTrailer(SettingsFileKind kind)
{
    const QString end = kind == SettingsFileKind::Preferences ? kCRLF : QString(kCR);
    return QStringLiteral("</dict>") + end + QStringLiteral("</plist>") + end;
}

// Keeps a value from ending its element early or breaking its line. "a</b" becomes "a&lt;/b" and
// "<key>" becomes "&lt;key>". The ampersand is escaped too, so a value that already contains
// "&lt;" comes back unchanged from UnescapeSettingsValue.
QString EscapeSettingsValue(const QString &value, TagEscape tags)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<':
            // Only where it could end the element or start another one, so
            // that texts such as "<video codec>" are written as they stand.
            if (tags == TagEscape::Every || QStringView(value).mid(i + 1).startsWith(u'/')
                || QStringView(value).mid(i + 1).startsWith(QStringLiteral("key>"), Qt::CaseInsensitive))
                out += QStringLiteral("&lt;");
            else
                out += c;
            break;
        case '\r': out += QStringLiteral("&#13;"); break;
        case '\n': out += QStringLiteral("&#10;"); break;
        default: out += c;
        }
    }
    return out;
}

// Works in one pass from left to right and never looks at its own output again: "&amp;lt;" gives
// "&lt;", not "<". Replacing entity by entity over the whole text would lose that. An "&" that
// starts none of the four entities stays as it is.
QString UnescapeSettingsValue(const QString &value)
{
    if (!value.contains(u'&'))
        return value;
    static const std::pair<QString, QChar> entities[] = {
        {QStringLiteral("&amp;"), u'&'},
        {QStringLiteral("&lt;"), u'<'},
        {QStringLiteral("&#13;"), u'\r'},
        {QStringLiteral("&#10;"), u'\n'},
    };
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size();) {
        bool replaced = false;
        if (value.at(i) == u'&') {
            for (const auto &[entity, c] : entities) {
                if (QStringView(value).mid(i).startsWith(entity)) {
                    out += c;
                    i += entity.size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += value.at(i++);
    }
    return out;
}

// The index joins the name without a blank: name "A", index "2" and true give "<key>A2 1</key>",
// read back as name "A2" with value "1".
QString BoolKeyLine(bool value, const QString &name, const QString &index)
{
    return kOpenKey + name + index + (value ? QStringLiteral(" 1") : QStringLiteral(" 0")) + kCloseKey + kMarker
           + kCR;
}

// An empty value still leaves the blank after the name; it reads back as the empty text. The name
// is written unescaped, so it must hold no blank or tag.
QString ValueKeyLine(const QString &name, const QString &value, TagEscape tags)
{
    return kOpenKey + name + u' ' + EscapeSettingsValue(value, tags) + kCloseKey + kMarker + kCR;
}

QString ValueKeyLine(const QString &name, qint64 value)
{
    return ValueKeyLine(name, QString::number(value));
}

QString ValueKeyLineCRLF(const QString &name, const QString &value, TagEscape tags)
{
    return kOpenKey + name + u' ' + EscapeSettingsValue(value, tags) + kCloseKey + kMarker + kCRLF;
}

QString SplitElement(const QString &name, const QString &value, TagEscape tags)
{
    return kOpenKey + name + u' ' + EscapeSettingsValue(value, tags) + kCloseKey + kCRLF + u' ' + kMarker + kCRLF;
}

QString DoubledElement(const QString &name, const QString &value, TagEscape tags)
{
    return kOpenKey + name + u' ' + EscapeSettingsValue(value, tags) + kCloseKey + kMarker + kCRLF + u' ' + kMarker
           + kCRLF;
}

QString SplitBoolElement(const QString &name, bool value)
{
    return kOpenKey + name + (value ? QStringLiteral(" 1") : QStringLiteral(" 0")) + kCloseKey + kCRLF + u' '
           + kMarker + kCRLF;
}

// Names that compare equal must get the same hash, or VisitName would miss them; any change to the
// folding has to keep to that.
size_t qHash(const SettingsName &name, size_t seed)
{
    // Each code point folded as the case-insensitive comparison folds it.
    size_t h = seed;
    const QString &text = name.text;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        char32_t folded;
        if (c < 128) {
            folded = c >= u'A' && c <= u'Z' ? char32_t(c + 32) : char32_t(c);
        } else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            folded = QChar::toCaseFolded(QChar::surrogateToUcs4(c, text.at(i + 1).unicode()));
            // The pair was folded as one code point, so its low half must not be hashed again.
            ++i;
        } else {
            folded = QChar::toCaseFolded(char32_t(c));
        }
        h = (h ^ folded) * 0x100000001b3ULL;
    }
    return h;
}

// Collects the whole elements in text order and records the damage: lost names, and in m_cutAt the
// index the next whole element gets. For "<key>A 1<key>B 2</key>", "A" is lost, the cut is at 0
// and B becomes element 0.
SettingsElements::SettingsElements(const QString &text)
{
    qsizetype pos = 0;
    qsizetype lastEnd = 0;
    for (;;) {
        qsizetype open = text.indexOf(kOpenKey, pos, Qt::CaseInsensitive);
        if (open < 0)
            break;
        qsizetype close = text.indexOf(kCloseKey, open + kOpenKey.size(), Qt::CaseInsensitive);
        if (close < 0) {
            m_damaged = true; // cut off at the end
            m_cutAt.push_back(qsizetype(m_elements.size()));
            // Nothing after this point is closed, so every remaining "<key>" is a lost element.
            for (qsizetype at = open; at >= 0; at = text.indexOf(kOpenKey, at + kOpenKey.size(), Qt::CaseInsensitive))
                m_lostNames << LostName(text, at);
            break;
        }
        // An element whose "</key>" is missing runs into the next one: keep
        // only the last "<key>" before this "</key>".
        for (;;) {
            const qsizetype inner = text.indexOf(kOpenKey, open + kOpenKey.size(), Qt::CaseInsensitive);
            if (inner < 0 || inner > close)
                break;
            // Several cuts before the same element are noted once. m_damaged is only set together
            // with an entry in m_cutAt, so back() is not reached on an empty list.
            if (!m_damaged || m_cutAt.back() != qsizetype(m_elements.size()))
                m_cutAt.push_back(qsizetype(m_elements.size()));
            m_damaged = true;
            m_lostNames << LostName(text, open);
            open = inner;
        }
        const QStringView content = QStringView(text).mid(open + kOpenKey.size(), close - open - kOpenKey.size());
        // Only the first blank separates: "Name a b" has the value "a b". Without a blank the
        // value stays empty.
        const qsizetype blank = content.indexOf(u' ');
        Element element;
        if (blank < 0) {
            element.name = Shared(content);
        } else {
            element.name = Shared(content.left(blank));
            const QStringView raw = content.mid(blank + 1);
            element.value = raw.contains(u'&') ? Shared(UnescapeSettingsValue(raw.toString())) : Shared(raw);
            // The tag is sought in the raw text, because after unescaping an escaped "<" would
            // look the same. The position is then converted to the unescaped value: in "a&amp;b<c"
            // the tag is at 7 and tagAt becomes 3, the length of "a&b".
            const qsizetype tag = raw.indexOf(u'<');
            if (tag >= 0)
                element.tagAt = UnescapeSettingsValue(raw.left(tag).toString()).size();
        }
        // Must come before the push_back: the current size is the new element's index, and the
        // move empties the name.
        m_places.push_back({qHash(SettingsName{element.name}), qsizetype(m_elements.size())});
        m_elements.push_back(std::move(element));
        pos = close + kCloseKey.size();
        lastEnd = pos;
    }
    // Searching from the end of the last whole element keeps a "</plist>" inside an earlier value
    // from counting.
    m_complete = text.indexOf(QStringLiteral("</plist>"), lastEnd, Qt::CaseInsensitive) >= 0;
    m_places.shrink_to_fit();
    // VisitName's binary search needs the places in order.
    std::sort(m_places.begin(), m_places.end());
}

bool SettingsElements::lost(const QString &name) const
{
    return m_lostNames.contains(name, Qt::CaseInsensitive);
}

// Both ends count. With a cut at 3, the range 2 to 3 is damaged and 4 to 9 is not. The binary
// search works because cuts are added with growing indexes.
bool SettingsElements::damagedWithin(qsizetype first, qsizetype last) const
{
    const auto at = std::lower_bound(m_cutAt.begin(), m_cutAt.end(), first);
    return at != m_cutAt.end() && *at <= last;
}

// Offers the elements of the name, starting at index from, to visit until it accepts one, and
// returns that one's index or -1. A refused element does not end the search, so later duplicates
// get their turn.
template <class F>
qsizetype SettingsElements::VisitName(const QString &name, qsizetype from, F visit) const
{
    const SettingsName wanted{name};
    const size_t hash = qHash(wanted);
    for (auto at = std::lower_bound(m_places.begin(), m_places.end(), Place{hash, from});
         at != m_places.end() && at->hash == hash; ++at) {
        const Element &element = m_elements[size_t(at->index)];
        // Another name of the same hash is passed over.
        if (SettingsName{element.name} == wanted && visit(element))
            return at->index;
    }
    return -1;
}

qsizetype SettingsElements::find(const QString &name, qsizetype from) const
{
    return VisitName(name, from, [](const Element &) { return true; });
}

// One matching duplicate is enough. Trailing blanks are dropped from the stored value only, so the
// caller passes a value already trimmed.
bool SettingsElements::hasValue(const QString &name, const QString &value, qsizetype from) const
{
    return VisitName(name, from, [&](const Element &e) { return SameText(TrimRight(e.value), value); }) >= 0;
}

// Compares character by character: a stored "1 " does not equal "1".
bool SettingsElements::hasExactValue(const QString &name, const QString &value, qsizetype from) const
{
    return VisitName(name, from, [&](const Element &e) { return e.value == value; }) >= 0;
}

bool SettingsFlagIs(const SettingsElements &elements, const QString &name, const QString &digit, qsizetype from)
{
    Record(name);
    return elements.hasExactValue(name, digit, from);
}

// "Name 1" asks for an element with that value; "Name" or "Name " asks only whether the name
// occurs. Elements "Name 0" and "Name 1" together satisfy both "Name 0" and "Name 1".
bool SettingsKeyExists(const SettingsElements &elements, const QString &key)
{
    QString name, expected;
    SplitKey(key, &name, &expected);
    Record(name);
    expected = TrimRight(expected);
    if (expected.isEmpty())
        return elements.find(name) >= 0;
    return elements.hasValue(name, expected);
}

// Anything after the key's first blank is ignored. An absent element and an empty value both give
// an empty text; SettingsKeyExists tells them apart.
QString GetSettingsValue(const SettingsElements &elements, const QString &key)
{
    QString name, rest;
    SplitKey(key, &name, &rest);
    Record(name);
    const qsizetype at = elements.find(name);
    return at < 0 ? QString() : elements.elements()[size_t(at)].value;
}

// The pointer leads into elements and is valid only as long as that object lives unchanged.
const SettingsElements::Element *FindSettingsElement(const SettingsElements &elements, const QString &name)
{
    Record(name);
    const qsizetype at = elements.find(name);
    return at < 0 ? nullptr : &elements.elements()[size_t(at)];
}

bool SettingsKeyExists(const QString &text, const QString &key)
{
    return SettingsKeyExists(Parsed(text), key);
}

QString GetSettingsValue(const QString &text, const QString &key)
{
    return GetSettingsValue(Parsed(text), key);
}

// The name is taken whole, unlike the keys above: one containing a blank finds nothing, since
// parsed names end at their first blank.
bool SettingsElementExists(const QString &text, const QString &name)
{
    Record(name);
    return Parsed(text).find(name) >= 0;
}

int SettingsInt(const QString &value)
{
    return CutToInt(Val(value));
}

// Cuts the text as given, so a "<" that came from an entity cuts as well; without a "<" the whole
// value is returned.
QString ValueBeforeTag(const QString &value)
{
    const qsizetype tag = value.indexOf(u'<');
    return tag < 0 ? value : value.left(tag);
}

// Recorders nest: while this one lives it takes the thread's lookups and the earlier one gets
// none.
SettingsLookupRecorder::SettingsLookupRecorder() : m_previous(tRecorder)
{
    tRecorder = this;
}

// Restoring the earlier recorder requires destruction in reverse order of creation, on the same
// thread.
SettingsLookupRecorder::~SettingsLookupRecorder()
{
    tRecorder = m_previous;
}

// Parses afresh and leaves the cached text in place. Names come in text order with duplicates
// kept; lost elements are not listed.
QStringList SettingsElementNames(const QString &text)
{
    QStringList names;
    const SettingsElements elements(text);
    for (const auto &e : elements.elements())
        names.append(e.name);
    return names;
}

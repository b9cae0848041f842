/*
 * Checks the typed values of a filter record and returns the text that may go into a filter graph.
 * Simple values are matched against one anchored pattern per form, while expressions go through a
 * small recursive descent parser that accepts or rejects without calculating anything. The Checked
 * functions build on these tests: they return the normalized text or, on failure, refuse the
 * assembly through the run's context and still return a usable value. The caller can therefore
 * finish its filter text without testing for an error.
 */
#include "command/filters/FilterValues.h"

#include "command/AssemblyContext.h"
#include "command/filters/FilterChainRun.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "probe/FilterFileChecks.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

// The grammar of ffmpeg's expressions, as far as it can be told without
// knowing the names a filter defines:
//   expression := sum (";" sum)*
//   sum        := product (("+" | "-") product)*
//   product    := power (("*" | "/") power)*
//   power      := sign* primary ("^" sign* primary)*
//   primary    := number | name | name "(" expression ("," expression)* ")" | "(" expression ")"
// A number may carry a unit suffix of letters ("1k", "2Mi"). Blanks are
// ignored (ffmpeg drops them before it parses).
class ExpressionCheck
{
public:
    // The variable set is kept by reference, so it must outlive the check; VariablesOf hands out
    // static sets for this reason. Blanks are dropped here, so the parser methods never have to
    // skip them.
    ExpressionCheck(const QString &text, const QSet<QString> &variables) : m_variables(variables)
    {
        for (const QChar c : text)
            if (!c.isSpace())
                m_text += c;
    }

    bool Valid()
    {
        // Parsing stops at the first character that fits nowhere, so the end position must be
        // tested too: "(w)h" parses as "(w)" and fails because "h" is left over. The position is
        // not reset, so an object serves for one call.
        return !m_text.isEmpty() && Expression() && m_at == m_text.size();
    }

private:
    // Past the end this gives the null character, which is no digit, letter or operator, so the
    // loops below end there without a bounds test of their own.
    QChar Peek() const { return m_at < m_text.size() ? m_text.at(m_at) : QChar(); }
    bool Take(char16_t c)
    {
        if (Peek() != c)
            return false;
        ++m_at;
        return true;
    }
    static bool IsNameStart(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_'; }
    static bool IsDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    bool Expression()
    {
        // Parentheses and function arguments come back here, so this limit bounds the recursion on
        // a long typed text. The outermost expression counts as 1, which leaves room for 63 nested
        // levels; the 64th is rejected. The early return may skip the decrement because a failure
        // is passed up through all callers and nothing is tried again.
        if (++m_depth > 64)
            return false;
        bool ok = Sum();
        while (ok && Take(u';'))
            ok = Sum();
        --m_depth;
        return ok;
    }
    bool Sum()
    {
        bool ok = Product();
        while (ok && (Take(u'+') || Take(u'-')))
            ok = Product();
        return ok;
    }
    bool Product()
    {
        bool ok = Power();
        while (ok && (Take(u'*') || Take(u'/')))
            ok = Power();
        return ok;
    }
    bool Power()
    {
        bool ok = Signed();
        // The right side goes through Signed as well, so "2^-1" is accepted. The operators are
        // only checked for having operands; how they group does not matter here.
        while (ok && Take(u'^'))
            ok = Signed();
        return ok;
    }
    bool Signed()
    {
        // Takes any run of signs, so "--5" passes, while a sign with nothing after it fails in
        // Primary.
        while (Take(u'+') || Take(u'-')) {
        }
        return Primary();
    }
    bool Primary()
    {
        const QChar c = Peek();
        if (Take(u'(')) {
            return Expression() && Take(u')');
        }
        if (IsDigit(c) || c == u'.')
            return Number();
        if (IsNameStart(c)) {
            const qsizetype start = m_at;
            while (IsNameStart(Peek()) || IsDigit(Peek()))
                ++m_at;
            const QString name = m_text.mid(start, m_at - start);
            // The "(" decides between the two meanings of a name: without it the name must be a
            // variable or constant, with it a function. Lookups respect letter case, so "PTS" is a
            // timestamp variable and "pts" is not.
            if (!Take(u'('))
                return m_variables.contains(name) || Constants().contains(name);
            if (!Functions().contains(name))
                return false;
            // At least one argument is needed, so "abs()" fails. Each argument is a full
            // expression and may hold ";" itself.
            bool ok = Expression();
            while (ok && Take(u','))
                ok = Expression();
            return ok && Take(u')');
        }
        return false;
    }
    bool Number()
    {
        const qsizetype start = m_at;
        while (IsDigit(Peek()))
            ++m_at;
        if (Take(u'.')) {
            while (IsDigit(Peek()))
                ++m_at;
        }
        // A "." needs a digit on one side: "5." and ".5" are numbers, a lone "." is not.
        if (m_at - start == 1 && m_text.at(start) == u'.')
            return false;
        // An exponent, then a unit suffix of letters.
        if ((Peek() == u'e' || Peek() == u'E') && m_at + 1 < m_text.size()
            && (IsDigit(m_text.at(m_at + 1))
                || ((m_text.at(m_at + 1) == u'+' || m_text.at(m_at + 1) == u'-') && m_at + 2 < m_text.size()
                    && IsDigit(m_text.at(m_at + 2))))) {
            // Steps over the "e" and the sign or digit after it, which the condition has already
            // looked at; "1e-3" goes on at "3". An "e" without an exponent stays for the loop
            // below, which reads it as a suffix letter.
            m_at += 2;
            while (IsDigit(Peek()))
                ++m_at;
        }
        while ((Peek() >= u'a' && Peek() <= u'z') || (Peek() >= u'A' && Peek() <= u'Z'))
            ++m_at;
        return true;
    }

    // ffmpeg's functions and constants, which every expression may use.
    static const QSet<QString> &Functions()
    {
        static const QSet<QString> names = {
            "abs",  "acos", "asin",  "atan", "atan2", "between", "bitand", "bitor", "ceil",  "clip",  "cos",
            "cosh", "eq",   "exp",   "floor", "gauss", "gcd",    "gt",     "gte",   "hypot", "if",    "ifnot",
            "isinf", "isnan", "ld",  "lerp", "log",   "lt",      "lte",    "max",   "min",   "mod",   "not",
            "pow",  "print", "random", "root", "round", "sgn",   "sin",    "sinh",  "sqrt",  "squish", "st",
            "tan",  "tanh", "taylor", "time", "trunc", "while"};
        return names;
    }
    static const QSet<QString> &Constants()
    {
        static const QSet<QString> names = {"E", "PI", "PHI", "QP2LAMBDA"};
        return names;
    }

    const QSet<QString> &m_variables;
    QString m_text;
    qsizetype m_at = 0;
    int m_depth = 0;
};

const QSet<QString> &VariablesOf(ExpressionNames names)
{
    // Static, so that the returned reference stays valid for an ExpressionCheck that holds on to
    // it.
    static const QSet<QString> timestamps = {
        "FRAME_RATE",  "FR",         "INTERLACED",  "N",        "NB_CONSUMED_SAMPLES", "NB_SAMPLES", "S",
        "SAMPLE_RATE", "SR",         "STARTPTS",    "STARTT",   "PTS",                 "POS",        "PREV_INPTS",
        "PREV_INT",    "PREV_OUTPTS", "PREV_OUTT",  "RTCTIME",  "RTCSTART",            "TB",         "T",
        "T_CHANGE",    "AVTB",       "NOPTS",       "TBNUM",    "TBDEN"};
    static const QSet<QString> textPosition = {
        "dar",         "hsub",        "vsub",  "line_h",      "lh",         "main_h", "h",      "H",
        "main_w",      "w",           "W",     "max_glyph_a", "ascent",     "max_glyph_d", "descent",
        "max_glyph_h", "max_glyph_w", "n",     "sar",         "t",          "text_h", "th",     "text_w",
        "tw",          "x",           "y",     "pict_type",   "pkt_pos",    "pkt_duration", "pkt_size"};
    return names == ExpressionNames::Timestamps ? timestamps : textPosition;
}

const QRegularExpression &FormPattern(FilterValueForm form)
{
    // The patterns are anchored at both ends, since a partial match would let extra options
    // through behind a valid start. "$" also matches before a final line break, so callers must
    // pass text whose outer blanks are already removed. A ratio takes one separator at most:
    // "16:9" matches, "16:9:1" does not.
    static const QRegularExpression integer(QStringLiteral("^[+-]?\\d+$"));
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)$"));
    static const QRegularExpression ratio(
        QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)([:/](\\d+(\\.\\d*)?|\\.\\d+))?$"));
    static const QRegularExpression seconds(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)$"));
    static const QRegularExpression timecode(QStringLiteral("^\\d{1,2}:\\d{2}:\\d{2}[:;.]\\d{1,3}$"));
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    static const QRegularExpression delay(QStringLiteral("^(\\d+(\\.\\d*)?|\\.\\d+)[sS]?$"));
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]+$"));
    switch (form) {
    case FilterValueForm::Integer: return integer;
    case FilterValueForm::Number: return number;
    case FilterValueForm::Ratio: return ratio;
    case FilterValueForm::Seconds: return seconds;
    case FilterValueForm::Timecode: return timecode;
    case FilterValueForm::Digits: return digits;
    case FilterValueForm::Delay: return delay;
    // Name leaves the switch for the return below it, so a value outside the enumeration would get
    // the strictest letters-and-digits pattern as well.
    case FilterValueForm::Name: break;
    }
    return name;
}

// What a value of the form looks like, for the message.
QString FormExample(FilterValueForm form)
{
    switch (form) {
    case FilterValueForm::Integer: return QStringLiteral("a whole number such as 10 or -1");
    case FilterValueForm::Number: return QStringLiteral("a number such as 22 or 1.5");
    case FilterValueForm::Ratio: return QStringLiteral("a ratio such as 16:9 or 1.85");
    case FilterValueForm::Seconds: return QStringLiteral("a number of seconds such as 12.5");
    case FilterValueForm::Timecode: return QStringLiteral("a timecode such as 09:57:00:00");
    case FilterValueForm::Digits: return QStringLiteral("digits such as 23");
    case FilterValueForm::Delay: return QStringLiteral("a number of milliseconds such as 250");
    case FilterValueForm::Name: return QStringLiteral("a name of letters, digits and \"_\" such as yuv420p");
    }
    return QString();
}

} // namespace

bool HasFilterValueForm(const QString &text, FilterValueForm form)
{
    // A ratio reads the same with blanks around its ":".
    const QString value =
        form == FilterValueForm::Ratio ? QString(text).remove(QRegularExpression(QStringLiteral("\\s"))) : text.trimmed();
    return !value.isEmpty() && FormPattern(form).match(value).hasMatch();
}

bool IsFilterExpression(const QString &text, ExpressionNames names)
{
    return ExpressionCheck(text, VariablesOf(names)).Valid();
}

namespace {

// Shared by the form and the expression checks. The three texts go into one arg call, which fills
// the places in a single pass; in chained calls a "%2" inside the typed text would be taken for a
// place to fill.
void RefuseValue(FilterChainRun &run, const FilterObject &filter, const QString &what, const QString &text,
                 const QString &example)
{
    run.ctx.Refuse({QStringLiteral("The %1 filter's %2 \"%3\" cannot be used.")
                        .arg(filter.filterType, what, CutForMessage(text, 60)),
                    QStringLiteral("It must be %1. Set it again in the filter's settings (a preset made elsewhere "
                                   "may have brought it).")
                        .arg(example)});
}

} // namespace

// The blanks are removed in the same way as in HasFilterValueForm, so the text returned is exactly
// the one that was matched: "4 / 3" is tested and returned as "4/3". A new form with its own
// treatment of blanks must be handled in both functions.
QString CheckedFilterValue(FilterChainRun &run, const FilterObject &filter, const QString &what, const QString &text,
                           FilterValueForm form)
{
    if (HasFilterValueForm(text, form))
        return form == FilterValueForm::Ratio ? QString(text).remove(QRegularExpression(QStringLiteral("\\s")))
                                              : text.trimmed();
    RefuseValue(run, filter, what, text, FormExample(form));
    return QStringLiteral("0");
}

// Drops the same blanks as the constructor of ExpressionCheck, so the result is the text that was
// parsed: "(w - text_w) / 2" comes back as "(w-text_w)/2".
QString CheckedFilterExpression(FilterChainRun &run, const FilterObject &filter, const QString &what,
                                const QString &text, ExpressionNames names)
{
    if (!IsFilterExpression(text, names)) {
        RefuseValue(run, filter, what, text,
                    names == ExpressionNames::Timestamps
                        ? QStringLiteral("an FFmpeg expression of the timestamps such as 0.5*PTS")
                        : QStringLiteral("a number or an FFmpeg expression such as (w-text_w)/2"));
        return QStringLiteral("0");
    }
    QString value;
    for (const QChar c : text)
        if (!c.isSpace())
            value += c;
    return value;
}

double CheckedLeadingNumber(FilterChainRun &run, const FilterObject &filter, const QString &what, const QString &text)
{
    const double value = Val(text);
    // Written as "above 0" so that zero, a negative number and a value that is not a number all
    // end in the refusal.
    if (value > 0)
        return value;
    run.ctx.Refuse({QStringLiteral("The %1 filter has no %2.").arg(filter.filterType, what),
                    QStringLiteral("Choose its %1 in the filter's settings (\"%2\" is none).")
                        .arg(what, CutForMessage(text, 60))});
    // A positive result rather than 0, because callers write it as a frame rate or a step.
    return 1;
}

// "if(gt(N,5),PTS,0)" becomes "if(gt(N\,5)\,PTS\,0)"; with bare commas the graph would end the
// filter at the first one. A ":" is left alone, since it belongs to the option level.
QString GraphEscaped(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        if (c == u'\\' || c == u'\'' || c == u'[' || c == u']' || c == u',' || c == u';')
            escaped += u'\\';
        escaped += c;
    }
    return escaped;
}

bool CheckedFilterFile(FilterChainRun &run, const FilterObject &filter, const QString &what, const QString &path,
                       QString (*problemOf)(const QString &))
{
    // A check reports by text: an empty result means the file can be used, and anything else
    // becomes the first line of the refusal. Without a check of its own a caller gets
    // FilterFileProblem.
    const QString problem = (problemOf ? problemOf : &FilterFileProblem)(path);
    if (problem.isEmpty())
        return true;
    run.ctx.Refuse({problem,
                    QStringLiteral("The %1 filter's %2 cannot be used. Choose the file again in the filter's "
                                   "settings (a preset made elsewhere may name a file of another computer).")
                        .arg(CutForMessage(filter.filterType, 60), what)});
    return false;
}

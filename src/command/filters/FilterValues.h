#pragma once
// Typed values of a filter record (from the editors or from a preset made
// elsewhere) checked for the form they are meant to have before they go into
// a filter graph. A number stays a number, a name stays a name, an expression
// stays one expression: none can end its option or its filter, add another,
// or reach a shell. A value that does not have its form refuses the assembly
// (the first refusal of the run's context wins) and the section gets a
// harmless stand-in, so the line that is never run stays well formed.
#include <QString>

struct FilterChainRun;
struct FilterObject;

enum class FilterValueForm {
    Integer,    // an optional sign and digits: "-1", "100"
    Number,     // an optional sign, digits and a fraction: "-2.5", "22"
    Ratio,      // a number, or two numbers joined by ":" or "/" (blanks ignored): "16:9", "1.85", "4 / 3"
    Seconds,    // a number of seconds that is not negative: "12.5", "0"
    Timecode,   // hours:minutes:seconds and frames after ":", ";" or ".": "09:57:00:00"
    Digits,     // digits only: "23"
    Delay,      // a number of milliseconds, or of samples ("S") or seconds ("s") after it: "250", "1.5s"
    Name,       // letters, digits and "_": "yuv420p"
};

// Whether the text (blanks around it ignored) has the form. An empty text
// has none.
bool HasFilterValueForm(const QString &text, FilterValueForm form);

// The names a filter's expressions may use besides ffmpeg's functions and
// constants (the setpts family's and drawtext's position variables).
enum class ExpressionNames { Timestamps, TextPosition };

// Whether the text is one ffmpeg expression: numbers, the names, function
// calls, operators and parentheses, as ffmpeg's grammar has them. An empty
// text is none.
bool IsFilterExpression(const QString &text, ExpressionNames names);

// The value for the filter: the text without the blanks around it. When the
// text does not have its form the assembly is refused, naming the filter,
// what the value is and the value; the result is then "0". A checked value
// holds nothing that the graph or the option level reads except the ":" of
// a ratio or a timecode and the ";" of a timecode.
QString CheckedFilterValue(FilterChainRun &run, const FilterObject &filter, const QString &what, const QString &text,
                           FilterValueForm form);

// The same for an expression, which comes back without any blank (as ffmpeg
// reads it, so that it needs no quoting in the stored line); its "," and ";"
// still need GraphEscaped where it stands in a graph unquoted.
QString CheckedFilterExpression(FilterChainRun &run, const FilterObject &filter, const QString &what,
                                const QString &text, ExpressionNames names);

// The number at the start of a text chosen from a list ("25fps PAL" gives
// 25), which must be above 0; otherwise (an empty choice, a filter added and
// never set) the assembly is refused, naming the filter and what the number
// is. The result is then 1.
double CheckedLeadingNumber(FilterChainRun &run, const FilterObject &filter, const QString &what, const QString &text);

// The value with the characters that the graph level reads ("\\", "'", "[",
// "]", "," and ";") escaped with a backslash.
QString GraphEscaped(const QString &value);

// A file the filter reads: true when the check its editor makes when the file
// is chosen passes (probe/FilterFileChecks.h; FilterFileProblem for a file of
// any kind); otherwise the assembly is refused with the editor's reason,
// naming the filter and what the file is (the section still writes its
// text: the line is never run).
bool CheckedFilterFile(FilterChainRun &run, const FilterObject &filter, const QString &what, const QString &path,
                       QString (*problemOf)(const QString &) = nullptr);

#include "engine/ProgressLine.h"

#include "engine/WorkerUtilities.h"
#include "model/TextRules.h"

namespace {

// The text after label up to the next blank (leading blanks skipped); false
// when the label is missing.
bool FieldText(const QString &line, const QString &label, QString *value, int *after = nullptr)
{
    int at = line.indexOf(label, 0, Qt::CaseInsensitive);
    while (at > 0 && !line.at(at - 1).isSpace() && label.at(0) != QLatin1Char(' '))
        at = line.indexOf(label, at + 1, Qt::CaseInsensitive);
    if (at < 0)
        return false;
    int p = at + label.size();
    while (p < line.size() && line.at(p) == QLatin1Char(' '))
        ++p;
    int end = p;
    while (end < line.size() && !line.at(end).isSpace())
        ++end;
    *value = line.mid(p, end - p);
    if (after)
        *after = at + label.size();
    return true;
}

} // namespace

ProgressFields ParseProgressLine(const QString &line)
{
    ProgressFields f;
    QString value;
    if (FieldText(line, QStringLiteral("time="), &value)) {
        f.hasTime = true;
        f.seconds = TimeToMinutes(value);
        if (f.seconds < 0)
            f.seconds = 0;
    }
    // The last line of a run says "Lsize=".
    // "size=N/A" (an output of no size, such as "-f null") is no size; "0kB" is one.
    if ((FieldText(line, QStringLiteral("size="), &value) || FieldText(line, QStringLiteral("Lsize="), &value))
        && !value.isEmpty() && value.at(0).isDigit()) {
        f.hasSize = true;
        f.sizeKB = CutToInt64(Val(value)); // a header line may carry any number
    }
    int after = 0;
    if (FieldText(line, QStringLiteral("fps="), &value, &after)) {
        f.hasFps = true;
        f.fpsText = QLatin1Char('(') + line.mid(after, 4) + QStringLiteral(" FPS)");
    }
    if (FieldText(line, QStringLiteral(" q="), &value) || (line.startsWith(QStringLiteral("q="))
                                                          && FieldText(line, QStringLiteral("q="), &value))) {
        f.hasQ = true;
        f.q = CutToInt(Val(value));
    }
    if (FieldText(line, QStringLiteral("frame="), &value)) {
        f.hasFrame = true;
        f.frame = CutToInt64(Val(value));
    }
    return f;
}

bool IsProgressLine(const QString &line)
{
    return line.startsWith(QLatin1String("frame=")) || line.startsWith(QLatin1String("size="));
}

ProgressFields ReadProgressLine(const QString &line)
{
    return IsProgressLine(line) ? ParseProgressLine(line) : ProgressFields();
}

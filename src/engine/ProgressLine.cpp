#include "engine/ProgressLine.h"

#include "engine/WorkerUtilities.h"
#include "model/TextRules.h"

namespace {

// The text after label up to the next blank (leading blanks skipped); false
// when the label is missing.
bool FieldText(const QString &line, const QString &label, QString *value, int *after = nullptr)
{
    const int at = line.indexOf(label, 0, Qt::CaseInsensitive);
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
    // "time=" is searched as a word start so that nothing like "runtime=" is read.
    if (FieldText(line, QStringLiteral("time="), &value)) {
        f.hasTime = true;
        f.seconds = TimeToMinutes(value);
        if (f.seconds < 0)
            f.seconds = 0;
    }
    if (FieldText(line, QStringLiteral("size="), &value)) {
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

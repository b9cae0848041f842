#include "ui/filters/VideoFilterPageRules.h"

namespace {

bool IsWholeNumber(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

} // namespace

std::optional<SizeTexts> ScalePresetSize(int row, const QString &rowText, const QString &videoResolution)
{
    if (row == 1)
        return std::nullopt;
    const QString &text = row == 0 ? videoResolution : rowText;
    const qsizetype x = text.indexOf(u'x', 0, Qt::CaseInsensitive);
    if (x < 0)
        return std::nullopt;
    QString height = text.mid(x + 1);
    const qsizetype bracket = height.indexOf(u'(');
    if (bracket >= 0)
        height.truncate(bracket);
    SizeTexts size {text.left(x).trimmed(), height.trimmed()};
    if (!IsWholeNumber(size.width) || !IsWholeNumber(size.height))
        return std::nullopt;
    return size;
}

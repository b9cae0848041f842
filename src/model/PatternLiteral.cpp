/*
 * Doubles percent signs; apply it once per name, since a second pass doubles them again.
 */
#include "model/PatternLiteral.h"

QString PatternLiteral(const QString &text)
{
    QString literal = text;
    literal.replace(u'%', QStringLiteral("%%"));
    return literal;
}

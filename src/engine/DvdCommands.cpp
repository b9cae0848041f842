#include "engine/DvdCommands.h"

#include "model/TextRules.h"

QString DvdChapterList(const QString &chapters)
{
    int step = 0;
    if (chapters == QStringLiteral("1"))
        step = 5;
    else if (chapters == QStringLiteral("2"))
        step = 10;
    if (step == 0)
        return QString();
    QStringList marks;
    for (int minutes = 0; minutes <= 18 * 60; minutes += step) {
        if (minutes == 0) {
            marks << QStringLiteral("0");
            continue;
        }
        marks << QStringLiteral("%1:%2:00").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return marks.join(QLatin1Char(','));
}

QString DvdVideoOption(const QString &standard, const QString &aspect)
{
    QString shape = aspect;
    if (SameText(aspect, QStringLiteral("Full Resolution")))
        shape = QStringLiteral("720xfull");
    else if (aspect == QStringLiteral("2.35:1") || aspect.isEmpty())
        shape = QStringLiteral("16:9");
    return standard.toLower() + QLatin1Char('+') + shape;
}

QStringList DvdauthorTitleArguments(const QStringList &vobFiles, const QString &dvdFolder, const QString &standard,
                                    const QString &aspect, const QString &chapters)
{
    QStringList args{QStringLiteral("-o"), dvdFolder, QStringLiteral("-t"), QStringLiteral("-v"),
                     DvdVideoOption(standard, aspect)};
    const QString marks = DvdChapterList(chapters);
    for (const QString &vob : vobFiles) {
        if (!marks.isEmpty())
            args << QStringLiteral("-c") << marks;
        args << vob;
    }
    return args;
}

QStringList DvdauthorTableArguments(const QString &dvdFolder)
{
    return {QStringLiteral("-o"), dvdFolder, QStringLiteral("-T")};
}

QStringList MkisofsArguments(const QString &isoFile, const QString &dvdFolder)
{
    return {QStringLiteral("-dvd-video"), QStringLiteral("-o"), isoFile, QStringLiteral("-V"), QStringLiteral("video"),
            dvdFolder};
}

/*
 * Builds the argument lists and the environment for dvdauthor and mkisofs; nothing here starts a
 * process or checks a path. DvdauthorTitleArguments takes its chapter marks from DvdChapterList
 * and its video option from DvdVideoOption. The table and image steps are given the same DVD
 * folder that the title step fills, so they come after it.
 */
#include "engine/DvdCommands.h"

#include "model/TextRules.h"

QString DvdChapterList(const QString &chapters)
{
    int step = 0;
    if (chapters == QStringLiteral("1"))
        step = 5;
    else if (chapters == QStringLiteral("2"))
        step = 10;
    else if (chapters == QStringLiteral("3"))
        return QStringLiteral("0");
    // Choices other than 1, 2 and 3 also end here and mean no marks.
    if (step == 0)
        return QString();
    QStringList marks;
    for (int minutes = 0; minutes <= 18 * 60; minutes += step) {
        if (minutes == 0) {
            marks << QStringLiteral("0");
            continue;
        }
        // Minute 65 becomes 1:05:00; the last mark is 18:00:00, as the limit is included.
        marks << QStringLiteral("%1:%2:00").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return marks.join(QLatin1Char(','));
}

QString DvdVideoOption(const QString &standard, const QString &aspect)
{
    if (SameText(aspect, QStringLiteral("Full Resolution")))
        return standard.toLower();
    QString shape = aspect;
    if (aspect == QStringLiteral("2.35:1") || aspect.isEmpty())
        shape = QStringLiteral("16:9");
    return standard.toLower() + QLatin1Char('+') + shape;
}

QStringList DvdauthorTitleArguments(const QStringList &vobFiles, const QString &dvdFolder, const QString &standard,
                                    const QString &aspect, const QString &chapters)
{
    QStringList args{QStringLiteral("-o"), dvdFolder, QStringLiteral("-t"), QStringLiteral("-v"),
                     DvdVideoOption(standard, aspect)};
    const QString marks = DvdChapterList(chapters);
    for (int i = 0; i < vobFiles.size(); ++i) {
        // A -c applies to the file named after it, so the marks go in before each file name.
        if (!marks.isEmpty())
            args << QStringLiteral("-c") << marks;
        else if (i == 0)
            args << QStringLiteral("-c") << QStringLiteral("0");
        args << vobFiles.at(i);
    }
    return args;
}

QProcessEnvironment DvdauthorEnvironment(const QString &standard)
{
    // Starts from the system environment, so that PATH and the other variables stay set for the
    // tool.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VIDEO_FORMAT"), standard.toUpper());
    return env;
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

#include "engine/CommandLineEdit.h"

#include "platform/CommandLine.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace {

// The first argument names a program: the base name of ffmpeg or one of its
// tools, a program found on the PATH, or an executable file.
bool NamesProgram(const QString &argument)
{
    if (argument.isEmpty() || argument.startsWith(u'-'))
        return false;
    // A Windows path names its program after the last backslash.
    QString base = argument.section(QRegularExpression(QStringLiteral("[/\\\\]")), -1).toLower();
    if (base.endsWith(QLatin1String(".exe")))
        base.chop(4);
    static const QStringList tools = {QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"), QStringLiteral("ffplay")};
    if (tools.contains(base))
        return true;
    const QFileInfo file(argument);
    if (file.isAbsolute())
        return file.isFile() && file.isExecutable();
    return !argument.contains(u'/') && !QStandardPaths::findExecutable(argument).isEmpty();
}

} // namespace

QString CommandLineEditRefusal(const QString &text)
{
    if (text.contains(u'\n') || text.contains(u'\r'))
        return QStringLiteral("The command line must stay on one line: remove its line breaks.");
    if (!QuotesBalanced(text))
        return QStringLiteral("A double quote of the command line is not closed again.");
    const QStringList args = SplitCommandLine(text);
    if (!args.isEmpty() && NamesProgram(args.first()))
        return QStringLiteral("The command line holds FFmpeg's options only: remove \"%1\" from its start.")
            .arg(args.first());
    return QString();
}

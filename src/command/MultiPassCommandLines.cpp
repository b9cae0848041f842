#include "command/MultiPassCommandLines.h"

#include "command/AssemblyContext.h"
#include "command/CommandLinePieces.h"
#include "platform/CommandLine.h"
#include "platform/Digest.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

QString PassLogPrefix(const QString &outputFile)
{
    const QString digest = TextMD5(QFileInfo(outputFile).absoluteFilePath()).left(20);
    return TemporaryFolder() + QStringLiteral("/ffmpeg_") + digest;
}

QString NullOutputName()
{
    return QProcess::nullDevice();
}

QString PassArgument(int pass, const QString &prefix)
{
    QString text = QStringLiteral(" -pass %1 -passlogfile ").arg(pass) + QuotePath(prefix);
    if (pass == 1)
        text += QStringLiteral(" -fastfirstpass 1 -an");
    else if (pass == 3)
        text += QStringLiteral(" -an");
    return text;
}

MultiPassLines BuildMultiPassLines(const AssemblyContext &ctx, const CommandLinePieces &p, int passSetting)
{
    const QString prefix = PassLogPrefix(p.outputFile);
    const QString statisticsEnd = QStringLiteral(" -f rawvideo -y ") + NullOutputName();
    MultiPassLines lines;
    lines.pass1 = JoinLineBody(ctx, p, p.sourceInput, PassArgument(1, prefix), false) + statisticsEnd;
    if (passSetting == 2)
        lines.pass3 = JoinLineBody(ctx, p, p.sourceInput, PassArgument(3, prefix), false) + statisticsEnd;
    lines.final = JoinOnePassLine(ctx, p, PassArgument(2, prefix));
    return lines;
}

QStringList PassLogFiles(const QString &outputFile)
{
    const QFileInfo prefix(PassLogPrefix(outputFile));
    QStringList files;
    const QDir folder(prefix.absolutePath());
    const auto entries = folder.entryInfoList({prefix.fileName() + QStringLiteral("*")},
                                              QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries)
        files << entry.absoluteFilePath();
    return files;
}

void RemovePassLogFiles(const QString &outputFile)
{
    for (const QString &file : PassLogFiles(outputFile))
        QFile::remove(file);
}

/*
 * Builds the ffmpeg lines of a multi-pass job and finds or deletes the statistics files its passes
 * leave. One prefix, derived from the output path, goes into each line, so later passes read what
 * earlier ones wrote. Cleanup keeps no list: it derives the prefix again and needs the same output
 * path.
 */
#include "command/MultiPassCommandLines.h"

#include "command/AssemblyContext.h"
#include "command/CommandLinePieces.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"
#include "platform/Digest.h"
#include "platform/Folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

QString PassLogPrefix(const QString &outputFile)
{
    // Made absolute first, so a relative and a full spelling of one output give the same digest.
    const QString digest = TextMD5(QFileInfo(outputFile).absoluteFilePath()).left(20);
    return TemporaryFolder() + QStringLiteral("/ffmpeg_") + digest;
}

QString NullOutputName()
{
    return QProcess::nullDevice();
}

QString PassArgument(int pass, const QString &prefix, bool fastFirstPass)
{
    QString text = QStringLiteral(" -pass %1 -passlogfile ").arg(pass) + QuotePath(prefix);
    if (pass == 1)
        text += fastFirstPass ? QStringLiteral(" -fastfirstpass 1 -an") : QStringLiteral(" -fastfirstpass 0 -an");
    else if (pass == 3)
        text += QStringLiteral(" -an");
    return text;
}

bool FastFirstPass(const AdvancedObject &record)
{
    return record.EncodeOption_264FastFirstPass || IsUntouched(record, &AdvancedObject::EncodeOption_264FastFirstPass);
}

MultiPassLines BuildMultiPassLines(const AssemblyContext &ctx, const CommandLinePieces &p, int passSetting)
{
    const QString prefix = PassLogPrefix(p.outputFile);
    const batchObject *item = ctx.input.item.get();
    // The order of the tests guards the dereference at the end; without a record the first pass is
    // fast.
    const bool fast = !item || item->EncodeAdvancedObject.isEmpty() || !item->EncodeAdvancedObject.first()
                      || FastFirstPass(*item->EncodeAdvancedObject.first());
    const QString statisticsEnd = QStringLiteral(" -f rawvideo -y ") + NullOutputName();
    MultiPassLines lines;
    lines.pass1 = JoinLineBody(ctx, p, p.sourceInput, PassArgument(1, prefix, fast), false) + statisticsEnd;
    // Pass number 3 reads and updates the statistics, so it runs before the final line, which
    // carries number 2.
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
    // ffmpeg adds its own endings to the prefix, such as "-0.log", hence the wildcard.
    const auto entries = folder.entryInfoList({prefix.fileName() + QStringLiteral("*")},
                                              QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &entry : entries)
        files << entry.absoluteFilePath();
    return files;
}

// Call it after the last pass, which still reads these files; a failed deletion goes unreported.
void RemovePassLogFiles(const QString &outputFile)
{
    for (const QString &file : PassLogFiles(outputFile))
        QFile::remove(file);
}

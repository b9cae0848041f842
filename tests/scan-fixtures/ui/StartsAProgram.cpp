// A window file that breaks the rule: the scan of the window folders must
// refuse it (this folder is never built).
#include <QProcess>

void RunSomething()
{
    QProcess::startDetached(QStringLiteral("ffmpeg"), {});
}

// The import reads the stored capability check of the executable in use; the
// check runs again only for an executable not checked yet or a changed file.
#include "ImportTestSupport.h"

#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "probe/FFmpegCapabilities.h"

#include <QFile>

namespace {

class CapabilityCheckOnce : public ImportTest
{
protected:
    // A stand-in for ffmpeg that notes its first argument, then runs the
    // real ffmpeg with every argument.
    QString Wrapper(const QString &name, const QString &log)
    {
        const QString path = Folder(QStringLiteral("tools")) + u'/' + name;
        const QByteArray script = "#!/bin/sh\nprintf '%s\\n' \"$1\" >> \"" + log.toUtf8() + "\"\nexec \""
                                  + MediaFixtures::ffmpeg().toUtf8() + "\" \"$@\"\n";
        if (!WriteFile(path, script))
            return QString();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return path;
    }
    // How often the capability check ran through the stand-ins: its
    // " -filters" run is made by nothing else.
    static int Checks(const QString &log)
    {
        QFile file(log);
        if (!file.open(QIODevice::ReadOnly))
            return 0;
        return int(QString::fromUtf8(file.readAll()).split(u'\n').count(QStringLiteral("-filters")));
    }
};

TEST_F(CapabilityCheckOnce, TwoImportsCheckOnceAndAChangedExecutableAgain)
{
    if (MediaFixtures::ffmpeg().isEmpty())
        GTEST_SKIP() << "ffmpeg is not installed on this machine";
    const QString log = Folder(QStringLiteral("logs")) + QStringLiteral("/runs.txt");
    const QString first = Wrapper(QStringLiteral("ffmpeg"), log);
    const QString second = Wrapper(QStringLiteral("ffmpeg-other"), log);
    ASSERT_FALSE(first.isEmpty());
    ASSERT_FALSE(second.isEmpty());
    const QString mp4 = MediaFixtures::instance().mp4();
    OutputFolder = Folder(QStringLiteral("out"));

    FFmpegExecutable = first;
    ImportFiles({mp4});
    ResetBatchGlobals(); // the flags too: the import sets them again from the stored check
    FFmpegExecutable = first;
    ImportFiles({mp4});
    ASSERT_EQ(BatchItems.size(), 1) << "the stand-in imports";
    EXPECT_EQ(Checks(log), 1);
    EXPECT_TRUE(FFmpegHasDrawText.load());

    // The executable's file changes: the check runs again, once.
    QFile script(first);
    ASSERT_TRUE(script.open(QIODevice::Append));
    script.write("# changed\n");
    script.close();
    ImportFiles({mp4});
    ImportFiles({mp4});
    EXPECT_EQ(Checks(log), 2);

    // Another executable in use, then the first one again: each keeps its own result.
    FFmpegExecutable = second;
    ImportFiles({mp4});
    EXPECT_EQ(Checks(log), 3);
    FFmpegExecutable = first;
    ImportFiles({mp4});
    EXPECT_EQ(Checks(log), 3) << "the first executable's result is kept beside the second's";
}

} // namespace

/*
 * Works out the paths of the folders the program reads and writes. User folders come from
 * QStandardPaths and the temporary one from QDir, while resources and presets are found beside the
 * executable through ProgramFolder. These paths pass through Clean, which gives them one form.
 * UniqueTempPath builds on TemporaryFolder and draws on a counter shared by the whole process.
 */
#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <atomic>

namespace {

QString Clean(const QString &path)
{
    return QDir::cleanPath(QDir::fromNativeSeparators(path));
}

// The folder of the program. A test (QStandardPaths' test mode, which only
// tests switch on) may give itself one of its own, so that the presets and
// resources a test adds are seen by that test alone.
QString ProgramFolder()
{
    if (QStandardPaths::isTestModeEnabled()) {
        const QString own = qEnvironmentVariable(kTestProgramFolderVariable);
        // An empty value counts as not set and falls through to the executable's folder.
        if (!own.isEmpty())
            return own;
    }
    return QCoreApplication::applicationDirPath();
}

QString BesideExecutable(const QString &name)
{
    return Clean(ProgramFolder() + u'/' + name);
}

} // namespace

QString ApplicationDataFolder()
{
    const QString folder =
        Clean(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Quorvane"));
    // mkpath makes missing parents too and accepts a folder that already exists, so this can run
    // at every call.
    QDir().mkpath(folder);
    return folder;
}

QString CacheFolder()
{
    const QString folder =
        Clean(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/Quorvane"));
    QDir().mkpath(folder);
    return folder;
}

QString TemporaryFolder()
{
    return Clean(QDir::tempPath());
}

QString DesktopFolder()
{
    return Clean(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
}

QString DocumentsFolder()
{
    return Clean(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QString ResourcesFolder()
{
    return BesideExecutable(QStringLiteral("Quorvane Resources"));
}

QString PresetsFolder()
{
    return BesideExecutable(QStringLiteral("Presets"));
}

QString UniqueTempPath(const QString &stem, const QString &ext)
{
    static std::atomic<quint32> counter{0};

    // Only plain characters, so that the path needs no quoting anywhere.
    QString plain;
    // Each UTF-16 unit outside the plain set becomes one "_", so at most 24 characters come out.
    for (const QChar c : stem.left(24)) {
        const bool ok = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9')
                        || c == u'_' || c == u'-';
        plain += ok ? c : u'_';
    }
    if (plain.isEmpty())
        plain = QStringLiteral("work");
    QString suffix = ext;
    if (!suffix.isEmpty() && !suffix.startsWith(u'.'))
        suffix.prepend(u'.');

    const QString folder = TemporaryFolder();
    const QString process = QString::number(QCoreApplication::applicationPid(), 36);
    for (;;) {
        // Stem "My clip" and ext "png" in process 1000 give "My_clip-rs-1.png" on the first call.
        // The values are filled in together, so a "%1" inside one of them stays as it is.
        const QString path = QStringLiteral("%1/%2-%3-%4%5")
                                 .arg(folder, plain, process,
                                      QString::number(counter.fetch_add(1) + 1, 36), suffix);
        if (!QFileInfo::exists(path))
            return path;
    }
}

QString DiscBurnStagingFolder()
{
    return {};
}

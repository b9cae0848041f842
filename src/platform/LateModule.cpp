/*
 * Finds a module's library in a short list of folders, loads it and hands back the address of one
 * named function. LateModuleFolders gives the program's own folder first, then the build's module
 * folder where that applies. LateModuleFunction takes the first library that loads and keeps it in
 * a table under a mutex. Failures are not stored, so a later call searches again.
 */
#include "platform/LateModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>
#include <QMutex>

#include <memory>

namespace {

QString Canonical(const QString &folder)
{
    // Empty for a folder that does not exist, hence the fallback to the cleaned path.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(folder) : canonical;
}

} // namespace

QStringList LateModuleFolders()
{
    QStringList folders;
    const QString program = QCoreApplication::instance() ? Canonical(QCoreApplication::applicationDirPath()) : QString();
    if (!program.isEmpty())
        folders << program;
#ifdef QV_LATE_MODULE_BUILD_DIR
    // A program of this build tree (a test, the program before it is
    // installed) uses the modules of the same build.
    const QString build = Canonical(QStringLiteral(QV_BUILD_TREE));
    const QString modules = Canonical(QStringLiteral(QV_LATE_MODULE_BUILD_DIR));
    // The added "/" keeps siblings out: with the build at "/b/out", "/b/out/tests" counts as
    // inside and "/b/out2" does not.
    if (!program.isEmpty() && (program == build || program.startsWith(build + u'/')) && !folders.contains(modules))
        folders << modules;
#endif
    return folders;
}

LateModuleFunctionPointer LateModuleFunction(const char *module, const char *function, QString *error)
{
    static QMutex mutex;
    static QHash<QString, std::shared_ptr<QLibrary>> loaded;
    // Held through the search and the load, so two threads asking for the same module load it
    // once.
    QMutexLocker lock(&mutex);
    const QString name = QString::fromLatin1(module);
    std::shared_ptr<QLibrary> library = loaded.value(name);
    QString why;
    if (!library) {
        for (const QString &folder : LateModuleFolders()) {
            auto candidate = std::make_shared<QLibrary>(folder + u'/' + name);
            if (candidate->load()) {
                library = candidate;
                break;
            }
            // Overwritten at each failure, so the error text carries the reason from the last
            // folder tried.
            why = candidate->errorString();
        }
        if (library)
            loaded.insert(name, library);
    }
    if (!library) {
        if (error)
            *error = QStringLiteral("The module %1 could not be loaded from %2%3")
                         .arg(name, LateModuleFolders().join(QStringLiteral(", ")),
                              why.isEmpty() ? QString() : QStringLiteral(": ") + why);
        return nullptr;
    }
    const auto found = reinterpret_cast<LateModuleFunctionPointer>(library->resolve(function));
    if (!found && error)
        *error = QStringLiteral("The module %1 has no function %2.").arg(name, QString::fromLatin1(function));
    return found;
}

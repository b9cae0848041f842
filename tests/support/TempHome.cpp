/*
 * Points HOME and the XDG variables at subfolders of a temporary folder on construction, and puts
 * the earlier environment back on destruction.
 */
#include "support/TempHome.h"

#include <QDir>
#include <QStandardPaths>

TempHome::TempHome()
{
    QStandardPaths::setTestModeEnabled(true);
    const std::pair<const char *, const char *> vars[] = {
        {"HOME", ""}, {"XDG_DATA_HOME", "/.local/share"}, {"XDG_CONFIG_HOME", "/.config"},
        {"XDG_CACHE_HOME", "/.cache"}, {"XDG_DESKTOP_DIR", "/Desktop"},
        {"XDG_DOCUMENTS_DIR", "/Documents"},
    };
    for (const auto &[name, sub] : vars) {
        // An unset variable is remembered apart from one set to an empty value: the destructor has
        // to remove the first and rewrite the second.
        if (qEnvironmentVariableIsSet(name))
            m_saved.emplace_back(name, qgetenv(name));
        else
            m_unset.emplace_back(name);
        const QString dir = m_dir.path() + QString::fromLatin1(sub);
        QDir().mkpath(dir);
        qputenv(name, dir.toLocal8Bit());
    }
}

TempHome::~TempHome()
{
    for (const auto &[name, value] : m_saved)
        qputenv(name.constData(), value);
    for (const auto &name : m_unset)
        qunsetenv(name.constData());
}

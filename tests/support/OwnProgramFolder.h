#pragma once
// A program folder of the test's own while it lives: "Presets" and "Quorvane
// Resources" are looked for in a fresh temporary folder instead of beside
// the test program, so that what a test adds there (a preset, a LUT) is
// seen by no other test running beside it. What the build put beside the
// test program is copied in first when asked for. Needs QStandardPaths'
// test mode (every test program's main switches it on).

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class OwnProgramFolder
{
public:
    // copied: folders beside the test program ("Presets", "Quorvane
    // Resources/LUTs") whose files the test needs.
    explicit OwnProgramFolder(const QStringList &copied = {})
        : m_saved(qgetenv(kTestProgramFolderVariable))
        , m_wasSet(qEnvironmentVariableIsSet(kTestProgramFolderVariable))
    {
        const QString beside = QCoreApplication::applicationDirPath();
        for (const QString &folder : copied) {
            const QString from = beside + u'/' + folder;
            QDirIterator files(from, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString file = files.next();
                const QString to = m_dir.path() + u'/' + folder + file.mid(from.size());
                QDir().mkpath(QFileInfo(to).absolutePath());
                QFile::copy(file, to);
            }
        }
        qputenv(kTestProgramFolderVariable, QFile::encodeName(m_dir.path()));
    }
    ~OwnProgramFolder()
    {
        if (m_wasSet)
            qputenv(kTestProgramFolderVariable, m_saved);
        else
            qunsetenv(kTestProgramFolderVariable);
    }
    OwnProgramFolder(const OwnProgramFolder &) = delete;
    OwnProgramFolder &operator=(const OwnProgramFolder &) = delete;

    QString path() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved;
    bool m_wasSet;
};

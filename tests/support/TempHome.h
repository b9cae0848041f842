#pragma once
// A temporary home folder for one test: HOME and the XDG folders point into a
// fresh temporary folder, so application data, presets and the trash of the
// test never touch the real user's files. Restores the environment on exit.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

#include <utility>
#include <vector>

class TempHome
{
public:
    TempHome();
    ~TempHome();
    TempHome(const TempHome &) = delete;
    TempHome &operator=(const TempHome &) = delete;

    QString path() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }

private:
    QTemporaryDir m_dir;
    std::vector<std::pair<QByteArray, QByteArray>> m_saved;
    std::vector<QByteArray> m_unset;
};

#pragma once
// A clean program state for one test: temporary home (so the application-data
// folder is empty), default preferences, empty batch, MOV current preset, a
// dialog recorder, and a PATH that can be emptied to hide the real ffmpeg.

#include "model/BatchGlobals.h"
#include "model/FieldTable.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"
#include "settings_files/SettingsFileIO.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <type_traits>
#include <variant>

// A field's value as text, for comparing records: texts as they are, lists
// joined with "|", booleans "true"/"false", numbers in decimal; other kinds
// (colours, pictures) give an empty text.
template <class R>
QString FieldText(const R &record, const FieldInfo<R> &field)
{
    QString text;
    std::visit(
        [&](auto member) {
            using T = std::decay_t<decltype(record.*member)>;
            if constexpr (std::is_same_v<T, QString>)
                text = record.*member;
            else if constexpr (std::is_same_v<T, QStringList>)
                text = (record.*member).join(u'|');
            else if constexpr (std::is_same_v<T, bool>)
                text = (record.*member) ? QStringLiteral("true") : QStringLiteral("false");
            else if constexpr (std::is_arithmetic_v<T>)
                text = QString::number(record.*member);
        },
        field.member);
    return text;
}

class SettingsTestState
{
public:
    SettingsTestState()
    {
        ResetBatchGlobals();
        Prefs() = Preferences();
        ResetCurrentPresetToDefault();
        CopyCurrentPresetToWatchFolder();
        SavingSettingsFile = false;
        PreferencesReset = false;
        UnhandledExceptionOccurred = false;
        SetSettingsWriteInterrupter({});
        m_path = qgetenv("PATH");
    }
    ~SettingsTestState()
    {
        qputenv("PATH", m_path);
        SetSettingsWriteInterrupter({});
        ResetBatchGlobals();
        Prefs() = Preferences();
        ResetCurrentPresetToDefault();
        CopyCurrentPresetToWatchFolder();
        SavingSettingsFile = false;
        PreferencesReset = false;
        UnhandledExceptionOccurred = false;
    }

    // No program on the PATH (ffmpeg included).
    void HidePath()
    {
        const QString empty = home.path() + QStringLiteral("/emptybin");
        QDir().mkpath(empty);
        qputenv("PATH", empty.toLocal8Bit());
    }

    TempHome home;
    DialogRecorder dialogs;

private:
    QByteArray m_path;
};

inline QByteArray ReadBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(bytes) == bytes.size();
}

// A file that passes for an executable (the loader checks the file exists and may be run).
inline QString MakeFakeExecutable(const QString &path)
{
    WriteBytes(path, "#!/bin/false\n");
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

inline QString GoldenPath(const char *name)
{
    return QStringLiteral(QV_GOLDEN_DIR "/") + QString::fromLatin1(name);
}

#pragma once
// A clean program state for one test: temporary home (so the application-data
// folder is empty), default preferences, empty batch, MOV current preset, a
// dialog recorder, and a PATH that can be emptied to hide the real ffmpeg.

#include "model/BatchGlobals.h"
#include "model/FieldCodec.h"
#include "model/GeneralObject.h"
#include "model/batchObject.h"
#include "settings_files/KeyedSettings.h"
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
#include "support/state/ProcessState.h"

#include <memory>
#include <type_traits>
#include <variant>

// For its lifetime every settings write fails midway, after part of the text.
class FailingSettingsWrite final : public SettingsWriteHandler
{
public:
    FailingSettingsWrite()
        : m_previous(SetSettingsWriteHandler(this))
    {
    }
    ~FailingSettingsWrite() override { SetSettingsWriteHandler(m_previous); }
    FailingSettingsWrite(const FailingSettingsWrite &) = delete;
    FailingSettingsWrite &operator=(const FailingSettingsWrite &) = delete;
    bool ContinueWrite(qint64) override { return false; }

private:
    SettingsWriteHandler *m_previous;
};

class SettingsTestState
{
public:
    SettingsTestState()
    {
        ResetProcessState();
        CopyCurrentPresetToWatchFolder();
        m_path = qgetenv("PATH");
    }
    ~SettingsTestState()
    {
        qputenv("PATH", m_path);
        ResetProcessState();
        CopyCurrentPresetToWatchFolder();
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

// A preset text of the given elements ("name value"), each on a line of its own.
inline QString PresetOfElements(const QStringList &elements)
{
    QString text = SettingsHeader(SettingsFileKind::Preset);
    for (const QString &element : elements)
        text += QStringLiteral("<key>") + element + QStringLiteral("</key><false/>\r");
    return text + SettingsTrailer(SettingsFileKind::Preset);
}

// Appends an item with its general record and makes it the current item.
inline std::shared_ptr<batchObject> AddItemWithGeneral()
{
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    BatchItems.append(item);
    CurrentBatchIndex = int(BatchItems.size() - 1);
    return item;
}

#pragma once
// A clean program state for one import test: a temporary home, an empty
// batch, default preferences and presets, a dialog recorder and a
// batch-list notifier that records what the import tells the main window.

#include "import/ImportSettingsTemplate.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "PrintQString.h"

#include <QDir>
#include <QFile>
#include <QStringList>

#include <gtest/gtest.h>
#include "support/state/ProcessState.h"

#include <memory>

class RecordingNotifier final
{
public:
    RecordingNotifier()
    {
        QObject::connect(&Notifier(), &BatchNotifier::BatchChanged, &m_receiver, [this](int rowCount) {
            rows = rowCount;
            ++rebuilds;
        });
        QObject::connect(&Notifier(), &BatchNotifier::SettingsChanged, &m_receiver, [this] { ++settingsRedraws; });
        QObject::connect(&Notifier(), &BatchNotifier::StatusTextChanged, &m_receiver,
                         [this](const QString &text) { statusTexts << text; });
        QObject::connect(&Notifier(), &BatchNotifier::CurrentItemChanged, &m_receiver,
                         [this](int row) { currentRows << row; });
        QObject::connect(&Notifier(), &BatchNotifier::ContainerApplied, &m_receiver, [this](int row) {
            EXPECT_TRUE(LoadingControls);
            containerRows << row;
        });
        QObject::connect(&Notifier(), &BatchNotifier::ConversionWanted, &m_receiver,
                         [this](int row) { conversionRows << row; });
        QObject::connect(&Notifier(), &BatchNotifier::ImportStarted, &m_receiver, [this] { ++importsStarted; });
        QObject::connect(&Notifier(), &BatchNotifier::ImportEnded, &m_receiver, [this] { ++importsEnded; });
    }

    QObject m_receiver;

    int rows = 0;
    int rebuilds = 0;
    int settingsRedraws = 0;
    QStringList statusTexts;
    QList<int> currentRows;    // the rows made current, in order
    QList<int> containerRows;  // the rows whose container was applied
    QList<int> conversionRows; // the rows whose conversion was asked for
    int importsStarted = 0;    // the please-wait window shown
    int importsEnded = 0;      // and closed
};

class ImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        dialogs = std::make_unique<DialogRecorder>();
    }
    void TearDown() override
    {
        dialogs.reset();
        ResetProcessState();
    }

    // Uses the real ffmpeg; false (and the test should skip) when it is missing.
    static bool UseRealFFmpeg()
    {
        FFmpegExecutable = MediaFixtures::ffmpeg();
        return !FFmpegExecutable.isEmpty();
    }

    // A folder of the temporary home for the test's own files.
    QString Folder(const QString &name)
    {
        const QString path = home.path() + u'/' + name;
        QDir().mkpath(path);
        return path;
    }
    static bool WriteFile(const QString &path, const QByteArray &data = QByteArray("x"))
    {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write(data) == data.size();
    }
    static bool CopyTo(const QString &from, const QString &to) { return QFile::copy(from, to); }

    TempHome home;
    RecordingNotifier notifier;
    std::unique_ptr<DialogRecorder> dialogs;
};

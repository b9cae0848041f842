#pragma once
// A clean program for one wizard test: a temporary home, an empty batch, a
// dialog recorder, and a wizard runner that hands each shown window to the
// test's answer (no modal loop ever runs); real clips imported as the user
// imports them, with the registry's wizard opened for each new item as the
// main window opens it.

#include "import/ImportFiles.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/batchObject.h"
#include "settings_files/PresetGlobals.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "support/state/ProcessState.h"
#include "tools/wizard/WindowSubtitlesWizard.h"
#include "tools/wizard/WindowWizzard.h"
#include "support/WizardAnswers.h"
#include "ui/main/registry/EditorAccessors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

class WizardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetProcessState();
        home = std::make_unique<TempHome>();
        dialogs = std::make_unique<DialogRecorder>();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        m_answers = std::make_unique<WizardAnswers>([this](QWidget &window) {
            ++shown;
            if (auto *wizard = qobject_cast<WindowWizzard *>(&window)) {
                if (answerWizard)
                    answerWizard(*wizard);
            } else if (auto *subtitles = qobject_cast<WindowSubtitlesWizard *>(&window)) {
                if (answerSubtitles)
                    answerSubtitles(*subtitles);
            }
        });
        QObject::connect(&Notifier(), &BatchNotifier::StreamWizardWanted, &m_receiver, [](int row) {
            EditorWindow &wizard = EditorWindowOf(EditorKind::StreamWizard);
            wizard.Load(BatchItemAt(row));
            wizard.ShowWindow();
        });
    }
    void TearDown() override
    {
        m_answers.reset();
        if (WindowWizzard *w = ExistingWindowWizzard())
            w->Load(nullptr);
        dialogs.reset();
        ResetProcessState();
    }

    // The preset the next import gives its items.
    static void UsePreset(const QString &name, const QString &container)
    {
        currentEncodeContainer = container;
        currentEncodepreset = currentEncodepresetName = name;
        currentEncodeLoadMethode = PresetBuiltIn;
    }

    // Copies of the fixtures' Matroska clip (H.264; AAC stereo "eng" and
    // AAC 5.1 "ger"; an SRT "eng") imported, one item each.
    // The import opens the wizard for each item only when wizard is true.
    QList<std::shared_ptr<batchObject>> ImportClips(int count, bool wizard = false)
    {
        Prefs().PrefShowPassthruWizard = wizard;
        BatchItems.clear();
        CurrentBatchIndex = -1;
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        QStringList files;
        for (int i = 0; i < count; ++i) {
            const QString copy = QDir(OutputFolder).filePath(QStringLiteral("Clip %1.mkv").arg(i + 1));
            if (!QFile::copy(MediaFixtures::instance().mkv(), copy))
                return {};
            files << copy;
        }
        ImportFiles(files);
        return BatchItems;
    }

    // Runs the wizard for the item as the registry does.
    static void OpenWizard(const std::shared_ptr<batchObject> &item)
    {
        CurrentBatchIndex = int(BatchItems.indexOf(item));
        EditorWindow &wizard = EditorWindowOf(EditorKind::StreamWizard);
        wizard.Load(item);
        wizard.ShowWindow();
    }

    static void Choose(QComboBox *popup, const QString &text)
    {
        const int row = popup->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        popup->setCurrentIndex(row);
    }
    static void Click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    std::unique_ptr<TempHome> home;
    std::unique_ptr<DialogRecorder> dialogs;
    std::function<void(WindowWizzard &)> answerWizard;
    std::function<void(WindowSubtitlesWizard &)> answerSubtitles;
    int shown = 0;

private:
    std::unique_ptr<WizardAnswers> m_answers;
    QObject m_receiver;
};

#define QV_REQUIRE_FFMPEG_AND_FFPROBE()                                                        \
    do {                                                                                       \
        if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())           \
            GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine"; \
    } while (0)

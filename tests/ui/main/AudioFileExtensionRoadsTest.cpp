// An audio file's extension follows its codec on every road that changes
// the codec: a container chosen (its lists conform the stream), a codec
// chosen in the codec list, a preset applied, the stream wizard's re-encode.
// The item is a real WAV file imported and given the built-in "AAC [.m4a]"
// preset, as a user does; each outcome that ffmpeg can write is converted
// and probed.
#include "engine/JobStarters.h"
#include "import/ImportFiles.h"
#include "import/WizardStreamSteps.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/LoadingControlsGuard.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/ContainerOptionTarget.h"
#include "settings_files/PresetFile.h"
#include "settings_files/Preferences.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/TempHome.h"
#include "support/state/ProcessState.h"
#include "ui/main/presetmenu/PresetMenuApply.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

namespace {

enum class Road { Container, CodecList, Preset, Wizard };

const char *RoadName(Road road)
{
    switch (road) {
    case Road::Container: return "container";
    case Road::CodecList: return "codec list";
    case Road::Preset: return "preset";
    case Road::Wizard: return "wizard";
    }
    return "";
}

// The road, the codec it gives the stream, the extension the output has then.
struct Case {
    Road road;
    const char *codec;
    const char *extension;
};

const Case kCases[] = {
    // The audio-only container of the codec's own: its lists give the stream that codec.
    {Road::Container, "EAC3", ".eac3"},
    {Road::Container, "AC3", ".ac3"},
    {Road::Container, "MP3", ".mp3"},
    {Road::Container, "FLAC", ".flac"},
    {Road::Container, "ALAC", ".m4a"},
    {Road::Container, "AAC", ".m4a"},
    // The MOV container's audio lists, the codec chosen in the list.
    {Road::CodecList, "EAC3", ".eac3"},
    {Road::CodecList, "AC3", ".ac3"},
    {Road::CodecList, "MP3", ".mp3"},
    {Road::CodecList, "ALAC", ".m4a"},
    {Road::CodecList, "AAC", ".m4a"},
    // A user preset of an audio file in MOV whose file says ".m4a" and the codec.
    {Road::Preset, "EAC3", ".eac3"},
    {Road::Preset, "AC3", ".ac3"},
    {Road::Preset, "AAC", ".m4a"},
    // A copied stream re-encoded by the wizard with the codec.
    {Road::Wizard, "EAC3", ".eac3"},
    {Road::Wizard, "AC3", ".ac3"},
    {Road::Wizard, "MP3", ".mp3"},
    {Road::Wizard, "AAC", ".m4a"},
};

class AudioFileExtensionRoads : public ::testing::Test
{
protected:
    void SetUp() override { QV_REQUIRE_FFMPEG(); }
    void TearDown() override
    {
        (void)QTest::qWaitFor([] { return !AnyJobRunning(); }, 60000);
        ResetProcessState();
    }
    static bool AnyJobRunning()
    {
        for (const auto &item : std::as_const(BatchItems))
            if (item->Engine || item->Status() != BatchItemStatus::Idle)
                return true;
        return false;
    }

    // The WAV file imported alone into a fresh batch, given "AAC [.m4a]".
    std::shared_ptr<batchObject> AacFile()
    {
        ResetProcessState();
        FFmpegExecutable = MediaFixtures::ffmpeg();
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        Prefs().PrefOutputFolder = OutputFolder;
        const QString source = OutputFolder + QStringLiteral("/Interview sound.wav");
        if (!QFile::copy(MediaFixtures::instance().wav(), source))
            return nullptr;
        ImportFiles({source});
        if (BatchItems.size() != 1)
            return nullptr;
        CurrentBatchIndex = 0;
        if (ApplyPresetChoice({QStringLiteral("AAC [.m4a]"), QString()}).has_value())
            return nullptr;
        const auto item = BatchItems.first();
        item->destinationPath = OutputFolder;
        return item;
    }

    // A user preset: the built-in "AAC [.m4a]" file with the MOV container and the codec.
    QString UserPreset(const QString &codec)
    {
        QFile builtIn(BuiltInPresetPath(QStringLiteral("AAC [.m4a]")));
        if (!builtIn.open(QIODevice::ReadOnly))
            return {};
        QByteArray text = builtIn.readAll();
        text.replace("<key>EncodeContainer AAC</key>", "<key>EncodeContainer MOV</key>");
        text.replace("<key>AudioCodec0 AAC</key>", "<key>AudioCodec0 " + codec.toLatin1() + "</key>");
        const QString path = QDir(OutputFolder).filePath(QStringLiteral("Sound in MOV %1.prf").arg(codec));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
            return {};
        return path;
    }

    // Takes the road with the codec; false when a step could not be taken.
    bool Take(Road road, const QString &codec, batchObject &item)
    {
        switch (road) {
        case Road::Container: {
            // The container of the codec's own name chosen for the item, as
            // the preset menu and the tools apply one: while loading.
            const LoadingControlsGuard loading;
            item.EncodeContainer = codec;
            ApplyContainerOptions(codec, false);
            return true;
        }
        case Road::CodecList: {
            item.EncodeContainer = QStringLiteral("MOV");
            ApplyContainerOptions(QStringLiteral("MOV"), true);
            ContainerOptionTarget &target = CurrentContainerOptionTarget();
            const int row = int(target.Rows(ContainerControl::Convert_AudioCodec).indexOf(codec));
            if (row < 0)
                return false;
            LoadingControls = false;
            target.SelectRow(ContainerControl::Convert_AudioCodec, row);
            return true;
        }
        case Road::Preset: {
            const QString path = UserPreset(codec);
            return !path.isEmpty() && !ApplyPresetChoice({QFileInfo(path).completeBaseName(), path}).has_value();
        }
        case Road::Wizard: {
            // The stream was copied; the wizard re-encodes it with its default codec.
            item.EncodeAudioStreamsObjects.first()->codec = QStringLiteral("PassThru");
            WizardChoice choice;
            choice.audioStreams = {0};
            choice.WizardAudioCodec = codec;
            ApplyWizardChoice(item, choice);
            return true;
        }
        }
        return false;
    }

    TempHome home;
    DialogRecorder dialogs;
};

TEST_F(AudioFileExtensionRoads, EveryRoadThatChangesTheCodecMovesTheExtensionToTheCodecsRow)
{
    QStringList converted;
    for (const Case &c : kCases) {
        const QString codec = QLatin1String(c.codec);
        SCOPED_TRACE(std::string(RoadName(c.road)) + " " + c.codec);
        const auto item = AacFile();
        ASSERT_TRUE(item) << "the import or the AAC preset failed";
        ASSERT_EQ(item->EncodeFileExtension, QStringLiteral(".m4a"));
        ASSERT_EQ(item->EncodeAudioStreamsObjects.first()->codec, QStringLiteral("AAC"));

        ASSERT_TRUE(Take(c.road, codec, *item));
        EXPECT_EQ(item->EncodeAudioStreamsObjects.first()->codec, codec);
        EXPECT_EQ(item->EncodeFileExtension, QLatin1String(c.extension));

        // Each codec and extension pair once: ffmpeg writes it.
        const QString pair = codec + QLatin1String(c.extension);
        if (item->EncodeFileExtension != QLatin1String(c.extension) || converted.contains(pair))
            continue;
        converted << pair;
        ASSERT_TRUE(StartBatchItemConversion(0)) << qPrintable(dialogs.Last().texts.join(u' '));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !AnyJobRunning(); }, 120000));
        ASSERT_TRUE(item->IsConverted.load()) << qPrintable(item->encode_FFmpegCommandLine.get());
        EXPECT_TRUE(item->outputFile.endsWith(QLatin1String(c.extension))) << qPrintable(item->outputFile);
        EXPECT_EQ(MediaFixtures::ProbeValue(MediaFixtures::instance().probe(item->outputFile), QStringLiteral("audio"),
                                            QStringLiteral("codec_name")),
                  codec.toLower())
            << qPrintable(item->encode_FFmpegCommandLine.get());
    }
}

} // namespace

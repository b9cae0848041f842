#pragma once
// A clean batch with one imported clip (H.264 and stereo AAC) as the current
// item, the real stream windows installed as the container target, and the
// lists the container tables would give them.

#include "command/BuildFFmpegCommandLine.h"
#include "import/ImportFiles.h"
#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/FFmpegEncoderList.h"
#include "platform/ShellRunner.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"
#include "support/DialogRecorder.h"
#include "support/MediaFixtures.h"
#include "support/RecordDifferences.h"
#include "support/TempHome.h"
#include "ui/editors/StreamWindowsTarget.h"
#include "ui/editors/WindowAudioSettings.h"
#include "ui/editors/WindowVideoSettings.h"

#include <QComboBox>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <memory>

inline std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << text.toStdString();
}


// An item as the import gives one, in MP4: general and advanced records, an
// H.264 video and an AAC audio stream, from a 1080p 25 fps source with a
// stereo and a 5.1 audio track.
inline std::shared_ptr<batchObject> NewStreamItem()
{
    auto item = std::make_shared<batchObject>();
    item->EncodeGeneralObject << std::make_shared<GeneralObject>();
    item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
    item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
    item->EncodeAudioStreamsObjects << std::make_shared<AudioObject>();
    item->EncodeVideoStreamsObjects[0]->codec = "H264";
    item->EncodeAudioStreamsObjects[0]->codec = "AAC";
    item->EncodeContainer = "MP4";
    item->VideoResolution = "1920x1080";
    item->VideoFPS = "25";
    item->VideoStreams = "Stream #0:0: Video: h264, yuv420p, 1920x1080, 25 fps\r\n";
    item->AudioStreams = "Stream #0:1: Audio: aac, 48000 Hz, stereo, fltp\r\n"
                         "Stream #0:2: Audio: ac3, 48000 Hz, 5.1(side), fltp\r\n";
    return item;
}

#define QV_REQUIRE_TOOLS()                                                                              \
    do {                                                                                                \
        if (MediaFixtures::ffmpeg().isEmpty() || MediaFixtures::ffprobe().isEmpty())                    \
            GTEST_SKIP() << "ffmpeg and ffprobe are needed and not installed on this machine";          \
    } while (0)

class StreamWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetBatchGlobals();
        ResetCurrentPresetToDefault();
        Prefs() = Preferences();
        dialogs = std::make_unique<DialogRecorder>();
        InstallStreamWindows();
        QObject::connect(&Notifier(), &BatchNotifier::SettingsChanged, &receiver, [this] { ++listRebuilds; });
        video = &WindowVideoSettingsInstance();
        audio = &WindowAudioSettingsInstance();
    }
    void TearDown() override
    {
        video->hide();
        audio->hide();
        QObject::disconnect(&Notifier(), nullptr, &receiver, nullptr);
        SetContainerOptionTarget(nullptr);
        ResetFFmpegEncoderNames();
        dialogs.reset();
        ResetBatchGlobals();
    }

    // Imports the file as the current item; null when it fails.
    batchObject *Import(const QString &file)
    {
        FFmpegExecutable = MediaFixtures::ffmpeg();
        OutputFolder = MediaFixtures::instance().newOutputFolder();
        ImportFiles({file});
        if (BatchItems.size() != 1)
            return nullptr;
        CurrentBatchIndex = 0;
        CurrentAudioIndex = 0;
        return BatchItems.first().get();
    }

    // The container chosen for the item as a user chooses it: the real
    // container tables fill the windows' lists and store their choices, then
    // the H.264 row is chosen (its tables give the streams their codecs).
    void ChooseContainer(batchObject &item, const QString &container, const QString &extension)
    {
        item.EncodeContainer = container;
        item.EncodeFileExtension = extension;
        ApplyContainerOptions(container, true);
        ContainerOptionTarget &t = CurrentContainerOptionTarget();
        t.SelectRow(ContainerControl::Convert_VideoCodec, t.Rows(ContainerControl::Convert_VideoCodec).indexOf("H264"));
    }

    // Rows like those an MP4 item's tables give the windows, with the DTS and
    // XVID rows of other containers, for the tests of the windows' own handlers.
    void FillLists()
    {
        ContainerOptionTarget &t = CurrentContainerOptionTarget();
        using C = ContainerControl;
        t.ReplaceRows(C::Convert_VideoCodec, {"PassThru", "H264", "H265", "MPEG4", "XVID", "MPEG2VIDEO"});
        t.ReplaceRows(C::VideoResolution,
                      {"Original", "Custom", "160x120 (QQVGA)", "320x240 (QVGA)", "1280x720 (HD720)"});
        t.ReplaceRows(C::VideoFPS, {"Original", "15", "25fps PAL", "29.97fps NTSC"});
        t.ReplaceRows(C::VideoBitrateManual, {"500", "1000", "2000"});
        t.ReplaceRows(C::Convert_AudioCodec, {"PassThru", "AAC", "MP3", "MP2", "AC3", "DTS"});
        t.ReplaceRows(C::Convert_AudioSampleRate, {"Original", "22050Hz", "44100Hz", "48000Hz"});
        t.ReplaceRows(C::Convert_AudioBitrate, {"Original", "64kbit/s", "96kbit/s", "128kbit/s", "192kbit/s"});
        t.ReplaceRows(C::Convert_AudioChannels, {"Original", "Mono", "Stereo", "Dolby Surround", "5.1"});
    }

    // Builds the item's line and runs it; the output file or "" with a failure.
    QString Convert(batchObject &item)
    {
        item.outputFile.clear();
        if (!BuildFFmpegCommandLine(0, QString())) {
            ADD_FAILURE() << "no command line";
            return QString();
        }
        line = item.encode_FFmpegCommandLine;
        const ShellResult run =
            ShellRunner::RunCommandLine(FFmpegExecutable, QStringLiteral("-nostdin -hide_banner") + line, 120000);
        EXPECT_EQ(run.exitCode, 0) << line << "\n" << run.output.right(1200);
        EXPECT_GT(QFileInfo(item.outputFile).size(), 0) << line;
        return item.outputFile;
    }

    // key=value of the first [STREAM] of the type in ffprobe's text.
    static QString StreamValue(const QString &probe, const QString &type, const QString &key, int nth = 0)
    {
        bool inType = false;
        int seen = 0;
        QString value;
        for (const QString &raw : probe.split(u'\n')) {
            const QString l = raw.trimmed();
            if (l == QLatin1String("[STREAM]")) {
                inType = false;
                value.clear();
            } else if (l == QLatin1String("[/STREAM]")) {
                if (inType && seen++ == nth)
                    return value;
            } else if (l == QStringLiteral("codec_type=") + type) {
                inType = true;
            } else if (l.startsWith(key + u'=')) {
                value = l.mid(key.size() + 1);
            }
        }
        return QString();
    }

    static int Count(const QString &probe, const QString &type)
    {
        return int(probe.count(QStringLiteral("codec_type=") + type));
    }

    TempHome home;
    std::unique_ptr<DialogRecorder> dialogs;
    WindowVideoSettings *video = nullptr;
    WindowAudioSettings *audio = nullptr;
    QObject receiver;
    int listRebuilds = 0;
    QString line;
};

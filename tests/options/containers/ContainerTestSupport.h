#pragma once
// A clean batch for one container test: one current item with the records
// the import gives it, a headless target that stores into it, and receivers
// of the notifier that count the settings-list rebuilds and the rounds of
// window loads.

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/ContainerOptionTarget.h"
#include "options/containers/FFmpegEncoderList.h"
#include "options/containers/ItemRecordTarget.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"
#include "support/DialogRecorder.h"
#include "support/TempHome.h"

#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

inline std::ostream &operator<<(std::ostream &os, const QString &text)
{
    return os << text.toStdString();
}

// A stream without codec, rate, bitrate and layout: the lists' starting rows are its.
inline void ClearAudioValues(AudioObject &stream)
{
    stream.codec.clear();
    stream.sampelrate.clear();
    stream.bitrate.clear();
    stream.channels.clear();
}

class ContainerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetBatchGlobals();
        ResetVideoContainerRows();
        // Every encoder the tables name, unless a test says otherwise.
        SetFFmpegEncoderNamesForTesting(std::nullopt);
        SetContainerOptionTarget(&target);
        QObject::connect(&Notifier(), &BatchNotifier::SettingsChanged, &receiver, [this] { ++listRebuilds; });
        QObject::connect(&Notifier(), &BatchNotifier::ContainerApplied, &receiver, [this](int row) {
            calls << QStringLiteral("windows loaded %1").arg(row);
            ++loaderRounds;
        });
    }
    void TearDown() override
    {
        QObject::disconnect(&Notifier(), nullptr, &receiver, nullptr);
        SetContainerOptionTarget(nullptr);
        ResetVideoContainerRows();
        ResetFFmpegEncoderNames();
        ResetBatchGlobals();
    }

    // A current item with a general and an advanced record, and the streams asked for.
    batchObject &NewItem(int audioStreams, bool video)
    {
        auto item = std::make_shared<batchObject>();
        item->EncodeGeneralObject << std::make_shared<GeneralObject>();
        item->EncodeAdvancedObject << std::make_shared<AdvancedObject>();
        if (video) {
            item->EncodeVideoStreamsObjects << std::make_shared<VideoObject>();
            item->EncodeVideoStreamsObjects[0]->codec = QStringLiteral("H264");
        }
        for (int i = 0; i < audioStreams; ++i) {
            auto audio = std::make_shared<AudioObject>();
            audio->codec = QStringLiteral("AAC");
            audio->sampelrate = QStringLiteral("Original");
            audio->bitrate = QStringLiteral("Original");
            audio->channels = QStringLiteral("Original");
            item->EncodeAudioStreamsObjects << audio;
        }
        BatchItems << item;
        CurrentBatchIndex = int(BatchItems.size()) - 1;
        return *item;
    }

    QStringList Rows(ContainerControl c) const { return target.Rows(c); }
    QString Selected(ContainerControl c) const { return target.SelectedText(c); }

    ItemRecordTarget target;
    QObject receiver;
    int listRebuilds = 0;
    int loaderRounds = 0;
    QStringList calls;
};

// Real conversions of imported items: a temporary home, the default preset,
// fresh preferences and a dialog recorder.
class ContainerConversionTest : public ContainerTest
{
protected:
    void SetUp() override
    {
        ContainerTest::SetUp();
        ResetCurrentPresetToDefault();
        Prefs() = Preferences();
        dialogs = std::make_unique<DialogRecorder>();
    }
    void TearDown() override
    {
        dialogs.reset();
        ContainerTest::TearDown();
    }

    TempHome home;
    std::unique_ptr<DialogRecorder> dialogs;
};

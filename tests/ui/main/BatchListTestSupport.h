#pragma once
// Batch items in given run states, and a recorder that replaces the row
// command hooks and editor actions for one test, logging what they were
// asked to do. Everything is put back when the recorder goes.

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/GeneralObject.h"
#include "model/ThemeAssets.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "probe/ChapterMetadataFile.h"
#include "ui/main/BatchRowCommands.h"
#include "ui/main/BatchSettingsClipboard.h"
#include "ui/main/EditorAccessors.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace batchlist_test {

enum class RunState { Idle, Queued, Encoding, CancelRequested, Failed, Finished };

inline std::shared_ptr<batchObject> MakeItem(const QString &name, RunState state = RunState::Idle,
                                            double progress = 0)
{
    auto item = std::make_shared<batchObject>();
    item->sourcePath = QStringLiteral("/media/in/") + name;
    item->Filesize = QStringLiteral("12 MB");
    item->PlayTime = QStringLiteral("00:02:10.00");
    item->VideoStreams = QStringLiteral("Stream #0:0: Video: h264, 1920x1080, 25 fps");
    item->VideoDisplayInfo = QStringLiteral("H264 1920x1080 25 fps");
    item->AudioDisplayInfo = QStringLiteral("AAC stereo 48000 Hz");
    item->VideoResolution = QStringLiteral("1920x1080");
    item->VideoFPS = QStringLiteral("25");
    item->AudioChannels = QStringLiteral("stereo");
    item->AudioSampleRate = QStringLiteral("48000 Hz");
    item->AudioBitrate = QStringLiteral("128 kb/s (default)");
    item->EncodePresetName = QStringLiteral("MP4 H264");
    item->EncodeContainer = QStringLiteral("MP4");
    item->EncodeFileExtension = QStringLiteral(".mp4");
    item->EncodeGeneralObject.append(std::make_shared<GeneralObject>());
    item->EncodeAdvancedObject.append(std::make_shared<AdvancedObject>());
    auto v = std::make_shared<VideoObject>();
    v->codec = QStringLiteral("H264");
    v->resolution = QStringLiteral("Original");
    v->fps = QStringLiteral("Original");
    v->CRF = 23;
    item->EncodeVideoStreamsObjects.append(v);
    auto a = std::make_shared<AudioObject>();
    a->codec = QStringLiteral("AAC");
    a->channels = QStringLiteral("Original");
    a->sampelrate = QStringLiteral("Original");
    a->bitrate = QStringLiteral("Original");
    item->EncodeAudioStreamsObjects.append(a);
    switch (state) {
    case RunState::Idle:
        break;
    case RunState::Queued:
        item->SetStatus(BatchItemStatus::Queued);
        break;
    case RunState::Encoding:
    case RunState::CancelRequested:
        item->SetStatus(state == RunState::Encoding ? BatchItemStatus::Encoding : BatchItemStatus::CancelRequested);
        item->IsConverting = true;
        item->Encoding_Progress = progress;
        item->EncodedFileSize = QStringLiteral("3 MB (6 MB)");
        item->EncodeElapsedTime = QStringLiteral("00:12");
        item->EncodeRemainingTime = QStringLiteral("-00:12");
        item->Encoding_FPS = QStringLiteral("(250 FPS)");
        item->StatusText = QStringLiteral("Encoding pass 1");
        break;
    case RunState::Failed:
        item->StatusText = QStringLiteral("Error");
        item->outputFile = QStringLiteral("/media/out/") + name + QStringLiteral(".mp4");
        break;
    case RunState::Finished:
        item->IsConverted = true;
        item->outputFile = QStringLiteral("/media/out/") + name + QStringLiteral(".mp4");
        break;
    }
    return item;
}

// Replaces the hooks and actions for its lifetime and logs their calls.
class ActionLog
{
public:
    ActionLog()
    {
        BatchRowHooks &h = BatchRowHook();
        h.RemoveSelected = [this] { log << QStringLiteral("Remove"); };
        h.Reveal = [this](const QString &path) { log << QStringLiteral("Reveal ") + path; };
        h.ArmStartTimer = [this] { log << QStringLiteral("Start"); };
        h.RedrawRow = [](int) {};
        h.UpdateStatusLabel = [this] { log << QStringLiteral("StatusLabel"); };
        h.RefreshSettingsList = [this] { log << QStringLiteral("RefreshSettings"); };
        EditorActions &e = EditorAction();
        e.InitialiseWizard = [this](bool) { log << QStringLiteral("Wizard"); };
        e.ShowQualityWindow = [this](const QualityWindowRequest &r) {
            log << QStringLiteral("Quality %1 %2 [%3]").arg(r.row).arg(r.referenceFile, r.distortedFile);
        };
        e.ShowMediaInfo = [this](const QString &path) { log << QStringLiteral("Info ") + path; };
        e.ShowPreview = [this](int row) { log << QStringLiteral("Preview %1").arg(row); };
        e.BuildSliderImages = [this](int row) { log << QStringLiteral("Slider %1").arg(row); };
        e.ShowTerminal = [this](const std::shared_ptr<batchObject> &) { log << QStringLiteral("Terminal"); };
        e.ShowPresetMenu = [this](QPoint) { log << QStringLiteral("PresetMenu"); };
        e.ShowCheckIntegrity = [this] { log << QStringLiteral("CheckIntegrity"); };
        e.ApplyContainerOptions = [this](const QString &container, bool) {
            log << QStringLiteral("Container ") + container + (LoadingControls ? QStringLiteral(" loading") : QString());
        };
        e.PopupMenu = [this](const QStringList &texts, QPoint) {
            menus << texts;
            return texts.indexOf(menuChoice);
        };
    }
    ~ActionLog()
    {
        ResetBatchRowHooks();
        ResetEditorActions();
        ResetEditorWindows();
        ForgetCopiedSettings();
        ResetBatchGlobals();
    }
    ActionLog(const ActionLog &) = delete;
    ActionLog &operator=(const ActionLog &) = delete;

    // Log entries other than the status label's refresh.
    QStringList Commands() const
    {
        QStringList out;
        for (const QString &s : log)
            if (s != QLatin1String("StatusLabel") && !s.startsWith(QLatin1String("Container")))
                out << s;
        return out;
    }

    QStringList log;
    QList<QStringList> menus;
    QString menuChoice; // the entry the next menu returns ("" dismisses it)
};

} // namespace batchlist_test

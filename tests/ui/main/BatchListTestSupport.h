#pragma once
// Batch items in given run states, and a recorder that puts logging windows
// in place of some of the program's windows and logs what the notifier, the
// menus and a batch list were asked for, for one test. Everything is put
// back when the recorder goes.

#include "EditorStandIn.h"
#include "PresetMenuAnswer.h"

#include "model/AdvancedObject.h"
#include "model/AudioObject.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/GeneralObject.h"
#include "model/ThemeAssets.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "probe/ChapterMetadataFile.h"
#include "support/MenuAnswers.h"
#include "ui/main/batchlist/BatchListBox.h"
#include "ui/main/batchlist/BatchRowCommands.h"
#include "ui/main/batchlist/BatchSettingsClipboard.h"
#include "ui/main/registry/EditorAccessors.h"
#include "engine/SliderImages.h"
#include "ui/main/presetmenu/PresetMenu.h"

#include <QString>
#include <QStringList>

#include <ostream>

#include <memory>
#include <vector>

// Test failures show the log's texts.
inline void PrintTo(const QString &text, std::ostream *os)
{
    *os << '"' << text.toStdString() << '"';
}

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

// A window in place of one of the program's that writes what it is asked
// into a shared log, in the words of the tests ("Preview 0", "AdvancedPage 7").
class RecordingEditor final : public EditorStandIn
{
public:
    RecordingEditor(EditorKind kind, QStringList &log)
        : EditorStandIn(kind, Form::Window, EditorKindName(kind))
        , m_log(log)
    {
    }

    void ShowWindow() override
    {
        EditorStandIn::ShowWindow();
        const auto item = LoadedItem();
        const int row = int(BatchItems.indexOf(item));
        switch (Kind()) {
        case EditorKind::StreamWizard: m_log << QStringLiteral("Wizard"); break;
        case EditorKind::Terminal: m_log << QStringLiteral("Terminal"); break;
        case EditorKind::CheckIntegrity: m_log << QStringLiteral("CheckIntegrity"); break;
        case EditorKind::Preview: m_log << QStringLiteral("Preview %1").arg(row); break;
        case EditorKind::MediaInfo:
            if (item)
                m_log << QStringLiteral("Info ") + (LoadedRecord() == MediaInfoOfOutput ? item->outputFile : item->sourcePath);
            break;
        case EditorKind::QualityMetrics:
            if (item) {
                const QualityWindowRequest r = QualityWindowRequestFor(*item);
                m_log << QStringLiteral("Quality %1 %2 [%3]").arg(row).arg(r.referenceFile, r.distortedFile);
            }
            break;
        default: break;
        }
    }
    void Load(const std::shared_ptr<batchObject> &item, int record) override
    {
        EditorStandIn::Load(item, record);
        const int row = int(BatchItems.indexOf(item));
        switch (Kind()) {
        case EditorKind::AdvancedSettings: m_log << QStringLiteral("LoadAdvanced %1").arg(row); break;
        case EditorKind::Filters:
        case EditorKind::AudioFilters: m_log << QStringLiteral("LoadFilter %1 %2").arg(row).arg(record); break;
        default: break;
        }
    }
    using EditorWindow::Load;
    void SetPage(int page) override
    {
        EditorStandIn::SetPage(page);
        if (Kind() == EditorKind::AdvancedSettings)
            m_log << QStringLiteral("AdvancedPage %1").arg(page);
    }

private:
    QStringList &m_log;
};

// For its lifetime: the MediaInfo, console, quality, preview, integrity,
// stream wizard, filter, audio filter, advanced and watch-folder windows are
// recorders (what the openers ask of them is logged); the notifier's status
// text, settings-list rebuilds and applied containers, a watched list's own
// commands, the preset menu and the pop-up menus are logged; the strips asked
// for are ended. Everything is put back when it goes.
class ActionLog final
{
public:
    ActionLog()
    {
        ResetEditorWindows();
        for (const EditorKind kind : {EditorKind::MediaInfo, EditorKind::Terminal, EditorKind::QualityMetrics,
                                      EditorKind::Preview, EditorKind::CheckIntegrity, EditorKind::StreamWizard,
                                      EditorKind::Filters, EditorKind::AudioFilters, EditorKind::AdvancedSettings,
                                      EditorKind::WatchFolders}) {
            m_windows.push_back(std::make_unique<RecordingEditor>(kind, log));
            SetEditorWindow(kind, m_windows.back().get());
        }
        BatchNotifier *core = &Notifier();
        QObject::connect(core, &BatchNotifier::StatusTextChanged, &m_receiver,
                         [this] { log << QStringLiteral("StatusLabel"); });
        QObject::connect(core, &BatchNotifier::SettingsChanged, &m_receiver,
                         [this] { log << QStringLiteral("RefreshSettings"); });
        QObject::connect(core, &BatchNotifier::ContainerApplied, &m_receiver, [this](int row) {
            const auto item = BatchItemAt(row);
            log << QStringLiteral("Container ") + (item ? item->EncodeContainer : QString())
                       + (LoadingControls ? QStringLiteral(" loading") : QString());
        });
        m_presetMenu.Set([this](QMenu &, QPoint) -> QAction * {
            log << QStringLiteral("PresetMenu");
            return nullptr;
        });
    }
    ~ActionLog()
    {
        QObject::disconnect(&Notifier(), nullptr, &m_receiver, nullptr);
        m_windows.clear();
        ResetEditorWindows();
        SliderImages::Instance().CancelAll();
        ForgetCopiedSettings();
        ResetBatchGlobals();
    }
    ActionLog(const ActionLog &) = delete;
    ActionLog &operator=(const ActionLog &) = delete;

    // Logs the list's own commands: Remove and Start.
    void Watch(BatchListBox &list)
    {
        QObject::connect(&list, &BatchListBox::RemoveRequested, &m_receiver, [this] { log << QStringLiteral("Remove"); });
        QObject::connect(&list, &BatchListBox::StartRequested, &m_receiver, [this] { log << QStringLiteral("Start"); });
    }

    // Log entries other than the status label's refresh and a container
    // applied (with the settings-list rebuild that comes before it).
    QStringList Commands() const
    {
        QStringList out;
        for (int i = 0; i < log.size(); ++i) {
            const QString &s = log.at(i);
            const bool ofContainer = s.startsWith(QLatin1String("Container"))
                                     || (s == QLatin1String("RefreshSettings")
                                         && log.value(i + 1).startsWith(QLatin1String("Container")));
            if (s != QLatin1String("StatusLabel") && !ofContainer)
                out << s;
        }
        return out;
    }

    // The rows whose time strip is being built ("Slider 0"); those builds
    // end (tests ask again).
    QStringList StripsAskedFor() const
    {
        QStringList out;
        for (int row = 0; row < BatchItems.size(); ++row)
            if (SliderImages::Instance().IsBuilding(BatchItems.at(row).get()))
                out << QStringLiteral("Slider %1").arg(row);
        SliderImages::Instance().CancelAll();
        return out;
    }

    QStringList log;
    MenuAnswers menuAnswers;
    QList<QStringList> &menus = menuAnswers.offered;
    QString &menuChoice = menuAnswers.choice; // the entry the menus return ("" dismisses them)

private:
    QObject m_receiver;
    PresetMenuAnswer m_presetMenu;
    std::vector<std::unique_ptr<RecordingEditor>> m_windows;
};

} // namespace batchlist_test

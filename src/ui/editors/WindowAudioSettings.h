#pragma once
// The editor of one output audio stream of the current batch item (the
// record at CurrentAudioIndex) and of four audio options of the item as a
// whole: codec, sample rate, bitrate, channels, source stream and channel,
// language, track name, time offset, the external audio file. One hidden
// window for the whole run, hidden on close and Escape. Controls are rows of
// control tables; a row's id names its handler below, which calls the
// choice's rule (StreamChoices) and keeps the controls' states. It edits the
// item and the stream it was loaded for, kept by identity, and follows the
// batch (ItemEditor). User-interface thread only.

#include "model/AudioObject.h"
#include "model/batchObject.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/ItemEditor.h"

#include "ui/controls/HidingWindow.h"

#include <memory>

class ExternalAudioProbe;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class WindowAudioSettings : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    explicit WindowAudioSettings(QWidget *parent = nullptr);
    ~WindowAudioSettings() override;

    // Whether the last load found its stream (the window is disabled when not).
    bool Filled() const { return m_filled; }

    // Probes the file and, when it has audio streams, makes it the current
    // stream's external file (the previous one stays when it has none). The
    // probe runs in the background; Probing() tells whether one runs.
    void ProcessExternalAudioFile(const QString &file);
    bool Probing() const;
    // "C": back to the source's own audio streams.
    void RemoveExternalFile();

    QWidget *Control(const QString &name) const;
    QWidget *Control(ContainerControl id) const;
    // What a change of the control runs (its store, then its handler), for a
    // change that code made silently; false when the window has no such control.
    bool RunChange(ContainerControl id);

    QPushButton *PushButton4 = nullptr;
    QLineEdit *Convert_AudioExternalFileDisplay = nullptr;
    QPushButton *PushButton7 = nullptr;
    QLineEdit *Convert_Audioitoffset = nullptr;
    QComboBox *Convert_AudioStream = nullptr;
    QComboBox *Convert_AudioMapChannelMapping = nullptr;
    QComboBox *Convert_AudioCodec = nullptr;
    QComboBox *Convert_AudioSampleRate = nullptr;
    QComboBox *Convert_AudioBitrate = nullptr;
    QComboBox *Convert_AudioChannels = nullptr;
    QComboBox *Convert_AudioLanguage = nullptr;
    QLineEdit *Convert_AudioMetaDataName = nullptr;
    QCheckBox *Convert_AudioSetAsDefault = nullptr;
    QCheckBox *Convert_AudioSaveSeperate = nullptr;
    QComboBox *Convert_AudioSync = nullptr;
    QCheckBox *Convert_AudioNormalisation = nullptr;
    QComboBox *Convert_AudioNormalisationTreshold = nullptr;
    QCheckBox *Convert_AudioSplitChannels = nullptr;

    // Whether an edit has a record of the loaded item to land in.
    bool ShowsARecord() const { return Record() != nullptr; }

protected:
    void Fill(batchObject &item, int audio) override;
    void Empty() override;
    // The shown stream's place in the item now (the first when it is gone).
    int ShownRecord() const override;

private:
    // Fills every control from the item's audio record at index (which
    // becomes CurrentAudioIndex) and the item's audio options; false (and
    // nothing changed) when the item has no such record.
    bool LoadFrom(batchObject &item, int audioIndex);
    AudioObject *Record() const;
    void ApplyCodecStates(const QString &codecText);
    void CodecChanged();
    void StreamChanged();
    void ProbeFinished(const std::shared_ptr<batchObject> &item, const std::shared_ptr<AudioObject> &audio,
                       const QString &file, const QString &report);
    bool Shows(const std::shared_ptr<batchObject> &item, const std::shared_ptr<AudioObject> &audio) const;

    std::unique_ptr<ControlTable<>> m_static;
    std::unique_ptr<ControlTable<AudioObject>> m_first;
    std::unique_ptr<ControlTable<AudioObject>> m_stream;
    std::unique_ptr<ControlTable<AudioObject>> m_second;
    std::unique_ptr<ControlTable<batchObject>> m_item;
    std::unique_ptr<ControlTableSet> m_tables;
    std::unique_ptr<ExternalAudioProbe> m_probe;
    // The stream the window shows (of the loaded item).
    std::weak_ptr<AudioObject> m_shownStream;
    bool m_filled = false;
};

WindowAudioSettings &WindowAudioSettingsInstance();
WindowAudioSettings *ExistingWindowAudioSettings();

// Fills the audio settings window from the item's audio record at
// audioIndex; false (nothing changed, no window made) when the item or the
// record does not exist.
bool LoadAudioSettingsWindow(int itemIndex, int audioIndex);

// Appends the channel-specifier rows of the stream description to the
// window's list (the caller empties it first), selects the first row as a
// user's choice when a layout or channel count was found, and records the
// named layout in item's AudioChannels.
void FillChannelMappingMenu(batchObject &item, const QString &description);

#pragma once
// The editor of the current batch item's output video stream (element 0 of
// its video records) and of two rotation options of its general record:
// source stream, codec and hardware encoding, pixel format, size and aspect
// ratio, frame rate, rate control and rotation. One hidden window for the
// whole run, hidden (never destroyed) on close and Escape. Its controls are
// the rows of control tables; a row's id names its handler below, which
// calls the choice's rule (StreamChoices) and keeps the controls' states. It
// edits the item it was loaded for and follows the batch (ItemEditor).
// User-interface thread only.

#include "model/AdvancedObject.h"
#include "model/GeneralObject.h"
#include "model/VideoObject.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/ItemEditor.h"

#include <QCheckBox>
#include "ui/controls/HidingWindow.h"

#include <memory>

class batchObject;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class SliderHUD;

// A check box that never toggles by itself: a click only reports itself
// (clicked), and its owner decides.
class ClaimedCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override {}
};

class WindowVideoSettings : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    explicit WindowVideoSettings(QWidget *parent = nullptr);
    ~WindowVideoSettings() override;

    // Puts the bitrate of the selected preset row into the manual bitrate
    // field and stores it (nothing for the row "Manual" or without a number).
    void updateVideoBitrateInWindowSettings();

    QWidget *Control(const QString &name) const;
    QWidget *Control(ContainerControl id) const;
    // What a change of the control runs (its store, then its handler), for a
    // change that code made silently; false when the window has no such control.
    bool RunChange(ContainerControl id);

    QComboBox *Convert_VideoConvertStream = nullptr;
    QComboBox *Convert_VideoCodec = nullptr;
    ClaimedCheckBox *Convert_VideoHardwareAccelerated = nullptr;
    QPushButton *PushButtonHW = nullptr;
    QComboBox *VideoResolution = nullptr;
    QLineEdit *VideoResolutionX = nullptr;
    QLineEdit *VideoResolutionY = nullptr;
    QComboBox *VideoFPS = nullptr;
    QComboBox *Convert_ASpectratio = nullptr;
    QCheckBox *Convert_ASpectratioInvert = nullptr;
    QComboBox *Convert_VideoPixFormat = nullptr;
    QRadioButton *VideoMode1 = nullptr;
    QRadioButton *VideoMode2 = nullptr;
    QRadioButton *VideoMode3 = nullptr;
    SliderHUD *VideoQuality = nullptr;
    SliderHUD *VideoCRF = nullptr;
    QComboBox *VideoBitRatePreset = nullptr;
    QComboBox *VideoBitrateManual = nullptr;
    QLineEdit *VideoBufsize = nullptr;
    QLineEdit *VideoMaxrate = nullptr;
    QComboBox *VideoFPSMode = nullptr;
    QComboBox *VideoRotation = nullptr;
    QCheckBox *Convert_DisableSetRotationMetadata = nullptr;
    QCheckBox *Convert_DisableMetadataRotating = nullptr;
    QCheckBox *Convert_VideoForceCBR = nullptr;
    QCheckBox *Convert_VideoForceFrameRate = nullptr;
    QCheckBox *Convert_VideoDoNotScale = nullptr;

    // Whether an edit has a record of the loaded item to land in.
    bool ShowsARecord() const { return Record() != nullptr; }

signals:
    // "Advanced" was pressed: the advanced settings window on its hardware
    // page, filled from the current item.
    void HardwarePageWanted();

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    // Fits the window to the free area of the screen it opens on.
    void showEvent(QShowEvent *event) override;

private:
    // Fills every control from the item's video record 0 (nothing is written
    // into the item, except a stored row that names no row of its list, which
    // is put back to the first row with a notice).
    void LoadFrom(batchObject &item);
    VideoObject *Record() const;
    GeneralObject *General() const;
    void ApplyCodecStates(const QString &codecText);
    void CodecChanged();
    void ResolutionChanged();
    void WidthChanged();
    void FrameRateChanged();
    void PresetChanged();
    void BitrateChanged();
    void ModeChanged();
    void EmptyMeansAuto();
    void HardwareReleased();
    void MakeSizeEven(QLineEdit *field);
    void Connect();

    std::unique_ptr<ControlTable<VideoObject>> m_static;
    std::unique_ptr<ControlTable<VideoObject>> m_first;
    std::unique_ptr<ControlTable<VideoObject>> m_second;
    std::unique_ptr<ControlTable<GeneralObject>> m_general;
    std::unique_ptr<ControlTableSet> m_tables;
};

// The one window, made hidden on first use.
WindowVideoSettings &WindowVideoSettingsInstance();
// The window when it was made, else null.
WindowVideoSettings *ExistingWindowVideoSettings();

// Fills the video settings window from the video record 0 of the item at
// itemIndex under LoadingControls; an index outside the batch or an item
// without video record changes nothing and makes no window.
void LoadVideoSettingsWindow(int itemIndex);

#pragma once
// The stream wizard: for one batch item, its video, audio and subtitle
// streams in three popups, the stream-copy boxes, soft or burned-in
// subtitles, the item's thumbnail, and Skip / Continue. One window, made
// hidden on first use (WindowWizzardInstance).
//
// A run (RunFor) sets the window up for the item from a fresh per-run state
// (nothing of an earlier item is kept), takes the opening decision, shows
// the window modally through the wizard runner and, on Continue, writes
// the choice into the item; until then the item is not touched, so Skip
// leaves every record as it was. A close by the window manager, or Escape,
// is Skip; Enter presses Skip, the default button. "Apply to all" answers
// the remaining items of the same import the same way without showing the
// wizard again. "Don't show anymore" turns the wizard's preference off and
// continues with the choices made. User-interface thread only.

#include "import/WizardStreamSteps.h"
#include "tools/wizard/WizardRules.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class WizardThumbnailCanvas;

enum class WizardControl {
    RadioButtonVideoPassthru,
    PopupMenuSelectVideoStream,
    PopupMenuSelectAudioStream,
    RadioButtonAudioPassthru,
    RadioButtonSubSoft,
    RadioButtonSubHard,
    PopupMenuSelectSubtitleStream,
    PushButton2,
    PushButton1,
    CheckBoxDontshowanymore,
    CheckBoxDoForAllFiles,
};
QString ControlIdName(WizardControl control);

// What one run holds; made afresh when the wizard opens for an item.
struct WizardRunState {
    WizardChoice choice;
    WizardDecision decision;
    bool skipped = false;
    bool answered = false;  // a button (or a close) has answered the shown window
    bool applyToAll = false;
    QStringList messages;   // refusals told when the choice was applied
};

class WindowWizzard final : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    static constexpr int DesignWidth = 714;
    static constexpr int DesignHeight = 343;

    WindowWizzard();
    ~WindowWizzard() override;

    // The wizard for the item: shown unless its source is a picture, its
    // preset is a user preset file, or an earlier answer of the same import
    // applies ("Apply to all"); the choice is written on Continue. True when
    // the window was shown.
    bool RunFor(const std::shared_ptr<batchObject> &item);
    // A run is going on (the window is shown for an item).
    bool Running() const { return m_running; }
    const WizardRunState &State() const { return m_state; }

    QWidget *Control(WizardControl id) const { return m_table->Control(id); }
    template <class W>
    W *Get(WizardControl id) const
    {
        return qobject_cast<W *>(Control(id));
    }
    QGroupBox *GroupBox2 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QCheckBox *RadioButtonVideoPassthru = nullptr;
    QComboBox *PopupMenuSelectVideoStream = nullptr;
    QComboBox *PopupMenuSelectAudioStream = nullptr;
    QCheckBox *RadioButtonAudioPassthru = nullptr;
    QRadioButton *RadioButtonSubSoft = nullptr;
    QRadioButton *RadioButtonSubHard = nullptr;
    QComboBox *PopupMenuSelectSubtitleStream = nullptr;
    QPushButton *PushButton2 = nullptr; // "Skip"
    QPushButton *PushButton1 = nullptr; // "Continue"
    QCheckBox *CheckBoxDontshowanymore = nullptr;
    QCheckBox *CheckBoxDoForAllFiles = nullptr;
    WizardThumbnailCanvas *Canvas2 = nullptr;

protected:
    // The set-up for the item: the per-run state afresh, the popups filled
    // and their rows selected (their handlers run); writes nothing.
    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void CreateControls();
    void ResetControls();
    void SelectRow(QComboBox *popup, int row);
    void Finish(bool skipped);

    void RadioButtonVideoPassthru_ValueChanged();
    void PopupMenuSelectVideoStream_SelectionChanged();
    void PopupMenuSelectAudioStream_SelectionChanged();
    void RadioButtonAudioPassthru_ValueChanged();
    void RadioButtonSubSoft_ValueChanged();
    void RadioButtonSubHard_ValueChanged();
    void PopupMenuSelectSubtitleStream_SelectionChanged();
    void PushButton2_Pressed();
    void PushButton1_Pressed();
    void CheckBoxDontshowanymore_ValueChanged();
    void CheckBoxDoForAllFiles_ValueChanged();

    // Hardburn refused: the message, the radio back on Soft and the
    // subtitle popup back on "None", so that the refused choice adds nothing.
    void RefuseHardburn(const QString &text, const QString &explanation);

    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<NoRecord>> m_table;
    WizardRunState m_state;
    bool m_running = false;
    bool m_filling = false;
    std::optional<WizardAnswer> m_importAnswer; // "Apply to all" within one import
};

// The wizard window, made (hidden) on first use; null until then.
WindowWizzard &WindowWizzardInstance();
WindowWizzard *ExistingWindowWizzard();

#pragma once
// The subtitles wizard: a subtitle file turned up for a batch item (found
// beside an imported source, or dropped on its row), and the user answers
// whether it is used as soft subtitles, burned in ("Hardburn") or ignored.
// The window edits no item: it shows the current item's thumbnail, and its
// answer goes back to the one who asked (the dialog handler's subtitle
// question). "Ignore" is the default and the cancel button; a close by the
// window manager or Escape answers Ignore. "Don't show anymore" sets the
// related-subtitles preference to "Ignore" and saves the preferences at
// once. User-interface thread only.

#include "platform/Dialogs.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"

#include <memory>

class QCheckBox;
class QLabel;
class QPushButton;
class WizardThumbnailCanvas;

enum class SubtitlesWizardControl {
    PushButtonVideoPassthru, // "Soft Subtitles"
    PushButtonAudioPassthru, // "Hardburn"
    PushButtonIgnore,
    CheckBox1,               // "Don't show anymore"
};
QString ControlIdName(SubtitlesWizardControl control);

class WindowSubtitlesWizard final : public HidingWindow
{
    Q_OBJECT

public:
    static constexpr int DesignWidth = 676;
    static constexpr int DesignHeight = 180;

    WindowSubtitlesWizard();
    ~WindowSubtitlesWizard() override;

    // Asks: the text in the label, "Hardburn" offered when canBurnIn, the
    // window shown modally through the wizard runner. Yes: burn in, No:
    // soft subtitles, Cancel: ignore. dontShowAgain (when given) tells
    // whether "Don't show anymore" was ticked.
    DialogAnswer Ask(const QString &text, bool canBurnIn, bool *dontShowAgain = nullptr);

    QWidget *Control(SubtitlesWizardControl id) const { return m_table->Control(id); }
    QPushButton *PushButtonVideoPassthru = nullptr;
    QPushButton *PushButtonAudioPassthru = nullptr;
    QPushButton *PushButtonIgnore = nullptr;
    QCheckBox *CheckBox1 = nullptr;
    WizardThumbnailCanvas *Canvas2 = nullptr;
    QLabel *LabelDescription = nullptr;

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Answer(DialogAnswer answer);
    void CheckBox1_Action();

    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<NoRecord>> m_table;
    DialogAnswer m_answer = DialogAnswer::Cancel;
    bool m_asking = false;
};

WindowSubtitlesWizard &WindowSubtitlesWizardInstance();
WindowSubtitlesWizard *ExistingWindowSubtitlesWizard();

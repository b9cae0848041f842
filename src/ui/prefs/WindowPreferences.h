#pragma once
// The Options window: the preferences record (Prefs()) on three pages,
// "General", "Converting" and "Preset Manager", switched by the three tab
// labels above the page panel (its third page holds only the hidden
// "Check For Latest FFmpeg" button and is never shown). One hidden window
// for the whole run, hidden on close and Escape; the page last chosen stays.
//
// The record is the store, not the window: every reader reads Prefs(). The
// window fills itself from the record when it is made and each time it is
// shown, under the loading guard (a fill writes nothing), and a change of a
// control writes its one field. Typed values are stored only when their
// check passes (PreferenceChecks.h); a refused text is marked on its field
// and the record keeps its value. Every stored change is announced
// (BatchNotifier::PreferencesChanged), so that what acts at once (the
// progress refresh period, the thumbnail column) follows.
//
// It edits no batch item: Load ignores the item and fills from the record.
// User-interface thread only.

#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"
#include "ui/prefs/PrefsControl.h"
#include "settings_files/PreferenceChecks.h"
#include "settings_files/Preferences.h"

#include <QHash>

#include <functional>

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class QTreeWidget;
class batchObject;
class FFmpegOnlineVersionChecker;

class WindowPreferences : public HidingWindow
{
    Q_OBJECT

public:
    explicit WindowPreferences(QWidget *parent = nullptr);
    ~WindowPreferences() override;

    // The pages of PagePanel1.
    enum Page { GeneralPage = 0, ConvertingPage = 1, HiddenPage = 2, PresetManagerPage = 3 };
    int CurrentPage() const;

    // Fills every control from the record (writes nothing).
    void LoadFromRecord();
    // The registry's load: the window edits no item, so item and record are
    // not used; it fills from the preferences record.
    void Load(const std::shared_ptr<batchObject> &item, int record);
    std::shared_ptr<batchObject> LoadedItem() const { return nullptr; }

    QWidget *Control(const QString &name) const;
    QWidget *Control(PrefsControl id) const;
    // Why the typed text of a field was refused; empty when it is stored.
    QString RefusalOf(PrefsControl id) const;
    // The release check of "Check For Latest FFmpeg" (a child of the window).
    FFmpegOnlineVersionChecker *VersionChecker() const { return m_versionChecker; }

    QStackedWidget *PagePanel1 = nullptr;
    QPushButton *PushButton7 = nullptr;
    QComboBox *PrefPreviewPlayer = nullptr;
    QLineEdit *PrefAnalyzeduration = nullptr;
    QLineEdit *PrefProbeSize = nullptr;
    QCheckBox *PrefHideVideoThumbnail = nullptr;
    QComboBox *PrefCoreSelecting = nullptr;
    QComboBox *PrefMaxBatchThreads = nullptr;
    QComboBox *PrefSubsCharsetEncoding = nullptr;
    QComboBox *PrefSubsAutoAdding = nullptr;
    QComboBox *PrefAfterFinished = nullptr;
    QComboBox *PrefSuffixText = nullptr;
    QComboBox *PrefPrefixText = nullptr;
    QLineEdit *PrefSubFolderName = nullptr;
    QLineEdit *PrefOutputFolder = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton5 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QPushButton *PushButton6 = nullptr;
    QTreeWidget *UserPresetList = nullptr;
    QComboBox *Prefffplaysettings = nullptr;
    QLineEdit *PrefffPlayWidth = nullptr;
    QCheckBox *PrefSwitchShowPreviewBorder = nullptr;
    QLineEdit *PrefCreateThumbnailWidth = nullptr;
    QLineEdit *PrefCreateThumbnailHeight = nullptr;
    QComboBox *PrefUpdateFrequency = nullptr;
    QPushButton *PushButton8 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label8 = nullptr;
    QCheckBox *PrefSUsePreemtiveThreadsGUI = nullptr;

signals:
    // "Edit" beside "Create Thumbnail Sheet": the contact-sheet settings
    // window is wanted (the registry opens it).
    void SheetEditorWanted();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Event_Open();
    void Label5_MouseUp();
    void Label6_MouseUp();
    void Label8_MouseUp();
    // Refills the user preset list from the application-data folder.
    void LoadUserPresetsintoList();
    void PrefPreviewPlayer_Change();
    void Prefffplaysettings_Change();
    void PrefProbeSize_Change();
    void PrefAnalyzeduration_Change();
    void PrefffPlayWidth_Change();
    void PrefSubFolderName_Change();
    void PrefPrefixText_Change();
    void PrefSuffixText_Change();
    void PrefCreateThumbnailWidth_Change();
    void PrefCreateThumbnailHeight_Change();
    // "Destination Folder": a writable folder becomes the output folder.
    void PushButton1_Action();
    // "Reset Settings": asks, deletes the preferences file, then quits.
    void PushButton7_Action();
    // "Remove Preset" and Delete/Backspace in the list: asks, then moves the
    // selected preset files to the trash; the list is read again.
    void PushButton2_Action();
    // "Open Preset Folder".
    void PushButton6_Action();
    // "Check For Latest FFmpeg": the release on the download page beside
    // the version in use.
    void PushButton5_Action();
    // The text of a bound line edit or editable popup.
    QString TextOf(PrefsControl id) const;
    // Stores a typed text through its check (store gets the checked text),
    // or marks the field; nothing while the window fills.
    void StoreChecked(PrefsControl id, PreferenceCheck (*check)(const QString &),
                      const std::function<void(const QString &)> &store);
    void Mark(PrefsControl id, const QString &problem);

    std::unique_ptr<ControlTable<Preferences>> m_table;
    QHash<int, QString> m_refusals; // by PrefsControl
    FFmpegOnlineVersionChecker *m_versionChecker = nullptr;
};

WindowPreferences &WindowPreferencesInstance();
WindowPreferences *ExistingWindowPreferences();

#pragma once
// The "Watch Folders" window: the watched folders with their presets, the
// switch that hands what they find to the batch, the log, and two window
// options. It shows and edits the program's WatchFolders; it edits no batch
// item. Made on first use and kept: a close while watching only hides it; a
// close with watching off drops the folders (they are read again from their
// file at the next opening). The main window is never left hidden with no
// way back: closing this window shows it again.

#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class batchObject;
class QCheckBox;
class QListView;
class QPlainTextEdit;
class QPushButton;
class WatchFolderDelegate;
class WatchFolderListModel;
class WatchFolders;

enum class WatchFolderControl {
    TextAreaWatchFolder2,
    ListboxWatchFolders,
    PushButton1,
    PushButton2,
    CheckBoxEnableWatchFolder,
    PushButton3,
    CheckBox2,
    CheckBox1,
};
QString ControlIdName(WatchFolderControl control);

// Whether the saved folders were read into the window (cleared by a close
// with watching off).
extern bool WatchFoldersLoaded;

class WindowWatchFolderNew : public HidingWindow
{
    Q_OBJECT

public:
    // On the program's watch folders unless told others (tests).
    explicit WindowWatchFolderNew(WatchFolders &folders, QWidget *parent = nullptr);
    WindowWatchFolderNew();

    ~WindowWatchFolderNew() override;

    WatchFolders &Folders() { return m_folders; }
    QWidget *Control(WatchFolderControl id) const { return m_table->Control(id); }
    QListView *FolderList() const { return ListboxWatchFolders; }

    // The main window that "Hide Quorvane window" hides and a close shows.
    void SetMainWindow(QWidget *window) { m_mainWindow = window; }
    // How a folder's preset is chosen at a screen point: the preset menu's
    // entry text, nothing when dismissed. The default is a plain menu of the
    // built-in entries and the user presets.
    std::function<std::optional<QString>(QPoint)> ChoosePreset;

    // The window edits no batch item (the registry's calls).
    void Load(const std::shared_ptr<batchObject> &, int) {}
    std::shared_ptr<batchObject> LoadedItem() const { return nullptr; }

    // The handlers.
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void CheckBoxEnableWatchFolder_Action();
    void CheckBox2_Action();
    void CheckBox1_Action();
    // A press on the folder list at x of row.
    void ListboxWatchFolders_CellClick(int row, int x);
    void selectPreset(int row, QPoint at);
    void refreshListBox();
    // Reads the saved folders unless they are read already.
    void Event_Open();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ShowMainWindow();
    void ApplyBackground();
    // Shows the log: what was added to it since it was last shown, or all of
    // it when it was replaced. Changes in a burst are shown once.
    void ShowLog();

    WatchFolders &m_folders;
    bool m_logWaits = false;
    qsizetype m_shownLogSize = 0;
    quint64 m_shownLogGeneration = ~quint64(0);
    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<>> m_table;
    std::unique_ptr<WatchFolderListModel> m_model;
    std::unique_ptr<WatchFolderDelegate> m_delegate;
    QPointer<QWidget> m_mainWindow;
    bool m_settingSwitch = false;

public:
    QPlainTextEdit *TextAreaWatchFolder2 = nullptr;
    QListView *ListboxWatchFolders = nullptr;
    QPushButton *PushButton1 = nullptr;
    QPushButton *PushButton2 = nullptr;
    QCheckBox *CheckBoxEnableWatchFolder = nullptr;
    QPushButton *PushButton3 = nullptr;
    QCheckBox *CheckBox2 = nullptr;
    QCheckBox *CheckBox1 = nullptr;
};

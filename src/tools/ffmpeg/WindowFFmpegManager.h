#pragma once
// "FFmpeg Manager": the registered ffmpeg executables (name and path, in
// even-row bands), the information of the selected one (its checksum and
// "-codecs" report, kept per executable until the checksum algorithm
// changes), "Add FFmpeg" (the install guide), "Remove FFmpeg" and
// "Diagnostic". The selected row is the executable in use: a click makes it
// so once its information was read (a build that fails keeps the previous
// one in use and shows why). Every run is work of the manager's worker in
// core, never on this thread. One window, hidden on close; it edits no
// batch item. User-interface thread only.

#include "ui/controls/HidingWindow.h"

#include <QHash>
#include <QString>

#include <memory>

class ControlTableBase;
class FFmpegManagerRuns;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;
class batchObject;

enum class ManagerControl { FFmpegVersionList, FFmpegInfoScreen, PushButton1, PushButton2, PushButton3, PopupMenuSHA };
QString ControlIdName(ManagerControl control);

class WindowFFmpegManager : public HidingWindow
{
    Q_OBJECT

public:
    WindowFFmpegManager();
    ~WindowFFmpegManager() override;

    QTreeWidget *FFmpegVersionList = nullptr;
    QPlainTextEdit *FFmpegInfoScreen = nullptr;
    QPushButton *PushButton1 = nullptr; // "Add FFmpeg"
    QPushButton *PushButton2 = nullptr; // "Remove FFmpeg"
    QPushButton *PushButton3 = nullptr; // "Diagnostic"
    QComboBox *PopupMenuSHA = nullptr;

    // The registry's operations: the window edits no item; loading fills
    // the list from the preferences and shows the selected row.
    void Load(const std::shared_ptr<batchObject> &item, int record = 0);
    std::shared_ptr<batchObject> LoadedItem() const { return nullptr; }

    // Fills the list from the registered executables, the row in use selected.
    void Reload();
    // Shows the row's information (read by the worker when not known) and,
    // once read, makes its executable the one in use.
    void loadFFmpegInfo(int row);
    // The worker's runs (tests wait on it, shorten its time-out).
    FFmpegManagerRuns &Runs() { return *m_runs; }

    void FFmpegVersionList_CellClick(int row);
    void PushButton1_Action(); // Add FFmpeg
    void PushButton2_Action(); // Remove FFmpeg
    void PushButton3_Action(); // Diagnostic
    void PopupMenuSHA_Change();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void RunFinished(int work, int row, bool ok, const QString &text);
    void SelectRowQuietly(int row);
    void ShowInfo(const QString &text);

    std::unique_ptr<ControlTableBase> m_table;
    FFmpegManagerRuns *m_runs;
    QHash<QString, QString> m_info; // per executable path
};

WindowFFmpegManager &WindowFFmpegManagerInstance();
WindowFFmpegManager *ExistingWindowFFmpegManager();

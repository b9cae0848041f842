/*
 * Shows the watched folders, their switches and the pick-up log, and turns clicks into calls on
 * one WatchFolders object, which holds the folders, the log and the queue. Its signals bring
 * changes back: LogChanged leads to ShowLog, FoldersChanged to a refresh of the list model.
 * Changes to the set of folders or to a preset are written out at once with saveWatchFolder1. The
 * folders are loaded at the first opening and, if watching is off when the window closes, dropped
 * and loaded again at the next.
 */
#include "tools/watch/WindowWatchFolderNew.h"

#include "model/BatchGlobals.h"
#include "model/ThemeAssets.h"
#include "model/WatchFolderState.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "settings_files/Preferences.h"
#include "settings_files/PresetGlobals.h"
#include "settings_files/UserPresetList.h"
#include "tools/watch/WatchFolderList.h"
#include "tools/watch/WatchFolders.h"
#include "tools/watch/WatchPresetTable.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>
#include <QScopedValueRollback>

// Lives outside the window, so it outlasts any one instance. Event_Open sets it after loading and
// closeEvent clears it after dropping the folders; it must match what m_folders holds, or folders
// would be loaded twice or not at all.
bool WatchFoldersLoaded = false;

QString ControlIdName(WatchFolderControl control)
{
    switch (control) {
    case WatchFolderControl::TextAreaWatchFolder2: return QStringLiteral("TextAreaWatchFolder2");
    case WatchFolderControl::ListboxWatchFolders: return QStringLiteral("ListboxWatchFolders");
    case WatchFolderControl::PushButton1: return QStringLiteral("PushButton1");
    case WatchFolderControl::PushButton2: return QStringLiteral("PushButton2");
    case WatchFolderControl::CheckBoxEnableWatchFolder: return QStringLiteral("CheckBoxEnableWatchFolder");
    case WatchFolderControl::PushButton3: return QStringLiteral("PushButton3");
    case WatchFolderControl::CheckBox2: return QStringLiteral("CheckBox2");
    case WatchFolderControl::CheckBox1: return QStringLiteral("CheckBox1");
    }
    return {};
}

namespace {

using C = WatchFolderControl;
using W = WindowWatchFolderNew;
constexpr auto Custom = ControlKind::Custom;
constexpr auto Button = ControlKind::PushButton;
constexpr auto Check = ControlKind::CheckBox;

// Create builds the controls from these rows and stores each in the window's member through
// assign, so a control without a row would leave its member unset. Positions refer to the 678 by
// 478 design size: the log at x -2 with width 680 ends at 678, the right edge.
const ControlRow<> kWatchFolderControls[] = {
    {.name = C::TextAreaWatchFolder2, .kind = ControlKind::TextArea, .at = {-2, 293, 680, 186},
     .anchor = Anchor::AllEdges, .assign = &AssignControl<&W::TextAreaWatchFolder2>},
    {.name = C::ListboxWatchFolders, .kind = Custom, .at = {-1, -1, 680, 192}, .anchor = Anchor::TopLeftRight,
     .make = &MakeControl<QListView>, .assign = &AssignControl<&W::ListboxWatchFolders>},
    {.name = C::PushButton1, .kind = Button, .at = {13, 197, 90, 20}, .caption = "Add Folder",
     .assign = &AssignControl<&W::PushButton1>},
    {.name = C::PushButton2, .kind = Button, .at = {110, 197, 95, 20}, .caption = "Remove Folder",
     .assign = &AssignControl<&W::PushButton2>},
    {.name = C::CheckBoxEnableWatchFolder, .kind = Check, .at = {20, 229, 239, 20},
     .caption = "Enable Watch Folder", .assign = &AssignControl<&W::CheckBoxEnableWatchFolder>},
    {.name = C::CheckBox2, .kind = Check, .at = {20, 250, 239, 20}, .caption = "Hide Quorvane window",
     .assign = &AssignControl<&W::CheckBox2>},
    {.name = C::CheckBox1, .kind = Check, .at = {353, 250, 225, 20}, .caption = "Keep Window allways on top.",
     .assign = &AssignControl<&W::CheckBox1>},
    {.name = C::PushButton3, .kind = Button, .at = {588, 259, 80, 22}, .anchor = Anchor::TopRight,
     .caption = "Clear Log", .assign = &AssignControl<&W::PushButton3>},
};

// The plain preset menu: the built-in entries a folder can take, then the
// user presets by name.
std::optional<QString> ChooseFromPlainMenu(QPoint at)
{
    // The text shown is also the value returned, and ResolveWatchFolderPreset later looks it up
    // whole, so entries must not be decorated or translated here.
    QStringList entries;
    int count = 0;
    const WatchPresetRow *rows = WatchPresetRows(&count);
    for (int i = 0; i < count; ++i)
        if (!rows[i].sendOnly)
            entries << QLatin1String(rows[i].key);
    const QList<UserPresetEntry> users = ListUserPresets();
    // The separator is added only when user presets follow, so the menu does not end in a bare
    // line.
    if (!users.isEmpty())
        entries << QStringLiteral("-");
    for (const UserPresetEntry &user : users)
        entries << user.displayName;
    const int chosen = AskMenuChoice(entries, at);
    // A negative choice means that nothing was picked. The separator has an index of its own in
    // entries and must not pass as a preset name.
    if (chosen < 0 || chosen >= entries.size() || entries[chosen] == QLatin1String("-"))
        return std::nullopt;
    return entries[chosen];
}

// Whether a folder holds any entry at all, hidden ones too.
bool HoldsAnything(const QString &folder)
{
    // Without NoDotAndDotDot the entries "." and ".." would make an empty folder look filled;
    // without Hidden and System, a folder with only such files would look empty.
    return !QDir(folder)
                .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                .isEmpty();
}

} // namespace

WindowWatchFolderNew::WindowWatchFolderNew(WatchFolders &folders, QWidget *parent)
    : HidingWindow(parent, Qt::Window)
    , ChoosePreset(ChooseFromPlainMenu)
    , m_folders(folders)
{
    // The order matters: Create must come first, since the lines after it use the control members,
    // and the model must exist before Event_Open, which refreshes it.
    setObjectName(QStringLiteral("WindowWatchFolderNew"));
    setWindowTitle(QStringLiteral("Watch Folders"));
    resize(678, 478);
    setMinimumSize(630, 400);
    m_layout = std::make_unique<DesignLayout>(this, QSize(678, 478));
    m_table = std::make_unique<ControlTable<>>(this, m_layout.get(), this);
    m_table->Create(kWatchFolderControls);

    TextAreaWatchFolder2->setReadOnly(true);
    TextAreaWatchFolder2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    TextAreaWatchFolder2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ShowLog();

    m_model = std::make_unique<WatchFolderListModel>(m_folders);
    m_delegate = std::make_unique<WatchFolderDelegate>();
    ListboxWatchFolders->setModel(m_model.get());
    ListboxWatchFolders->setItemDelegate(m_delegate.get());
    ListboxWatchFolders->setSelectionMode(QAbstractItemView::SingleSelection);
    ListboxWatchFolders->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListboxWatchFolders->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ListboxWatchFolders->setUniformItemSizes(true);
    // An item view receives its mouse events on the viewport, not on the view itself, so
    // eventFilter has to be installed there to see the clicks.
    ListboxWatchFolders->viewport()->installEventFilter(this);

    setTabOrder(ListboxWatchFolders, PushButton1);
    setTabOrder(PushButton1, PushButton2);
    setTabOrder(PushButton2, CheckBoxEnableWatchFolder);
    setTabOrder(CheckBoxEnableWatchFolder, CheckBox2);
    setTabOrder(CheckBox2, CheckBox1);
    setTabOrder(CheckBox1, PushButton3);
    setTabOrder(PushButton3, TextAreaWatchFolder2);

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });
    m_table->OnChange(C::CheckBoxEnableWatchFolder, &W::CheckBoxEnableWatchFolder_Action);
    m_table->OnChange(C::CheckBox2, &W::CheckBox2_Action);
    m_table->OnChange(C::CheckBox1, &W::CheckBox1_Action);
    m_table->BindChanges(this);

    connect(&m_folders, &WatchFolders::LogChanged, this, [this] {
        // Several log changes before the event loop runs again lead to one ShowLog. The first sets
        // m_logWaits and starts the timer; the rest return here until ShowLog clears the flag.
        if (std::exchange(m_logWaits, true))
            return;
        QTimer::singleShot(0, this, &W::ShowLog);
    });
    connect(&m_folders, &WatchFolders::FoldersChanged, this, &W::refreshListBox);
    ApplyBackground();
    Event_Open();
}

void WindowWatchFolderNew::ShowLog()
{
    // Must be cleared on each run, or later LogChanged signals would no longer schedule an update.
    m_logWaits = false;
    const QString &log = m_folders.Log();
    QScrollBar *bar = TextAreaWatchFolder2->verticalScrollBar();
    // Taken before the text grows, because the maximum grows with it. A reader who has scrolled up
    // is left in place; one at the end follows the new lines.
    const bool atEnd = bar->value() == bar->maximum();
    // Within one generation the log is taken to have grown at its end, so just the new part is
    // inserted: with 1000 characters shown and 1200 in the log, the last 200. A new generation or
    // a shorter log replaces the whole text.
    if (m_folders.LogGeneration() == m_shownLogGeneration && log.size() >= m_shownLogSize) {
        if (log.size() > m_shownLogSize) {
            // A cursor of its own is used, so the widget's cursor and selection are not taken over
            // for the insertion.
            QTextCursor end(TextAreaWatchFolder2->document());
            end.movePosition(QTextCursor::End);
            end.insertText(log.mid(m_shownLogSize));
        }
    } else {
        TextAreaWatchFolder2->setPlainText(log);
    }
    m_shownLogSize = log.size();
    m_shownLogGeneration = m_folders.LogGeneration();
    if (atEnd)
        bar->setValue(bar->maximum());
}

WindowWatchFolderNew::WindowWatchFolderNew()
    : WindowWatchFolderNew(WatchFolders::Instance())
{
}

// Defined here, where the included headers make the model and delegate types complete, as deleting
// them requires.
WindowWatchFolderNew::~WindowWatchFolderNew() = default;

void WindowWatchFolderNew::ApplyBackground()
{
    // In the dark appearance the window keeps the palette's own colour.
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    // The fill is switched together with the white palette below, since a widget paints its
    // palette's window colour by itself only when the fill is on.
    setAutoFillBackground(!dark);
    if (!dark) {
        QPalette light = palette();
        light.setColor(QPalette::Window, Qt::white);
        setPalette(light);
    }
}

// Runs from the constructor and again at each showing; the flag turns the repeated calls into
// no-ops until closeEvent clears it.
void WindowWatchFolderNew::Event_Open()
{
    if (WatchFoldersLoaded)
        return;
    m_folders.loadWatchFolder1();
    WatchFoldersLoaded = true;
    refreshListBox();
}

void WindowWatchFolderNew::showEvent(QShowEvent *event)
{
    // Comes before the base class's handling, so that the list is filled by the time the window
    // appears.
    Event_Open();
    HidingWindow::showEvent(event);
}

void WindowWatchFolderNew::refreshListBox()
{
    m_model->Refresh();
}

// Each refusal returns before m_folders is touched, so a rejected folder leaves neither an entry
// nor a saved change. The tests run from the folder's content, through conflicts with other
// watched folders, to the output folders.
void WindowWatchFolderNew::PushButton1_Action()
{
    const QString chosen = AskFolder(QStringLiteral("Select Directory to watch"), DesktopFolder());
    if (chosen.isEmpty())
        return;
    // Brings the path to one form, for instance "/a/b/../c/" to "/a/c", before it is tested and
    // stored.
    const QString folder = QDir::cleanPath(chosen);
    if (HoldsAnything(folder)) {
        ShowMessage(QStringLiteral("There are already files in the selected directory."),
                    QStringLiteral("Please make sure it is empty before adding a watch folder."));
        return;
    }
    if (const std::optional<WatchFolders::Refusal> refusal = m_folders.FolderConflict(folder)) {
        ShowMessage(refusal->text, refusal->explanation);
        return;
    }
    // The batch's outputs go there: they would be picked up and converted again.
    for (const QString &output : {OutputFolder, Prefs().PrefOutputFolder}) {
        // Both sides pass through ResolvedFolder, so that the folders are compared and not the
        // spelling of their paths. An output folder that is not set is skipped.
        if (!output.isEmpty() && ResolvedFolder(output) == ResolvedFolder(folder)) {
            ShowMessage(QStringLiteral("This folder is the output folder of the batch."),
                        QStringLiteral("Choose another folder to watch, or another output folder."));
            return;
        }
    }
    // The starting preset must be the exact text of a table row. The user can change it later
    // through a click in the list.
    if (!m_folders.AddFolder(folder, QStringLiteral("MOV Container [.mov]")))
        return;
    refreshListBox();
    m_folders.saveWatchFolder1();
}

void WindowWatchFolderNew::PushButton2_Action()
{
    const QModelIndexList selected = ListboxWatchFolders->selectionModel()->selectedRows();
    if (selected.isEmpty())
        return;
    const int row = selected.first().row();
    // The row number comes from the list view, while the removal works on m_folders, so it is
    // checked against the latter's size.
    if (row < 0 || row >= int(m_folders.WatchFolder.size()))
        return;
    m_folders.RemoveFolder(row);
    refreshListBox();
    m_folders.saveWatchFolder1();
}

void WindowWatchFolderNew::CheckBoxEnableWatchFolder_Action()
{
    // Unticking the box in the code below enters this handler again. Without the guard, that inner
    // call would take the switch-off path although nothing had been started.
    if (m_settingSwitch)
        return;
    if (CheckBoxEnableWatchFolder->isChecked()) {
        if (m_folders.WatchFolder.empty()) {
            ShowMessage(QStringLiteral("There are no watchfolders yet."));
            // Holds the guard until the return, so it is still set while setChecked calls back.
            const QScopedValueRollback<bool> setting(m_settingSwitch, true);
            CheckBoxEnableWatchFolder->setChecked(false);
            return;
        }
        m_folders.loadWatchFolder();
        m_folders.StartPickUp();
        SetWatchFolderOverrides(true);
        WatchFolder().Enabled = true;
        return;
    }
    m_folders.StopPickUp();
    SetWatchFolderOverrides(false);
    WatchFolder().Enabled = false;
    // A ticked CheckBox2 may have hidden the main window; once watching ends, it is brought back.
    if (CheckBox2->isChecked())
        ShowMainWindow();
}

void WindowWatchFolderNew::PushButton3_Action()
{
    // The log and the data files go entirely, but the queue keeps more than its waiting rows: a
    // sent row whose file is unchanged also stays, so that clearing the log does not make that
    // file be converted again.
    m_folders.SetLog(QString());
    DeleteWatchDataFiles();
    // What is finished goes; what waits stays, so that no file is lost.
    m_folders.Queue().PruneFinished(0);
}

void WindowWatchFolderNew::CheckBox2_Action()
{
    // Without a main window to act on, the box changes nothing but its own state.
    if (!m_mainWindow)
        return;
    if (CheckBox2->isChecked())
        m_mainWindow->hide();
    else
        ShowMainWindow();
}

void WindowWatchFolderNew::CheckBox1_Action()
{
    // Must be read before the flag is changed, as isVisible would be false afterwards. A window
    // that was hidden at this point stays hidden.
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, CheckBox1->isChecked());
    // Changing a flag hides the window: it is shown again where it was.
    if (visible)
        show();
}

void WindowWatchFolderNew::ShowMainWindow()
{
    if (m_mainWindow)
        m_mainWindow->show();
}

// WatchListClickAt decides from x and the list's width which part of the row was hit. The two
// results are tested separately, the switch first and then the preset menu.
void WindowWatchFolderNew::ListboxWatchFolders_CellClick(int row, int x)
{
    if (row < 0 || row >= int(m_folders.WatchFolder.size()))
        return;
    const WatchListClick click = WatchListClickAt(x, ListboxWatchFolders->width());
    if (click.toggleWatching) {
        WatchFolderItem &item = *m_folders.WatchFolder[size_t(row)];
        item.WatchFolderisEnable = !item.WatchFolderisEnable;
        if (item.WatchFolderisEnable)
            item.watchFolderStart();
        else
            item.watchFolderStop();
        // The switch changes the item directly, without a model refresh, so the view has to be
        // told to repaint.
        ListboxWatchFolders->viewport()->update();
    }
    if (click.choosePreset)
        selectPreset(row, QCursor::pos());
}

void WindowWatchFolderNew::selectPreset(int row, QPoint at)
{
    if (!ChoosePreset)
        return;
    const std::optional<QString> chosen = ChoosePreset(at);
    // The row is checked after the menu has returned, so that the index is tested against the
    // folders as they are then, just before it is used.
    if (!chosen || row < 0 || row >= int(m_folders.WatchFolder.size()))
        return;
    // Besides telling whether the preset exists, this call fills the watch-folder preset
    // registers. The next line reads the name from there, so the two must stay together and in
    // this order.
    if (!ResolveWatchFolderPreset(*chosen, true))
        return;
    m_folders.WatchFolder[size_t(row)]->WatchFolderPreset = WatchFolderEncodepresetName;
    m_folders.saveWatchFolder1();
    refreshListBox();
}

bool WindowWatchFolderNew::eventFilter(QObject *watched, QEvent *event)
{
    // Acts on the press of any mouse button, and a press on the empty area below the rows has no
    // valid index. The event is still passed on at the end, so the view goes on to select the row.
    if (watched == ListboxWatchFolders->viewport() && event->type() == QEvent::MouseButtonPress) {
        const auto *press = static_cast<QMouseEvent *>(event);
        const QModelIndex index = ListboxWatchFolders->indexAt(press->position().toPoint());
        if (index.isValid())
            ListboxWatchFolders_CellClick(index.row(), int(press->position().x()));
    }
    return HidingWindow::eventFilter(watched, event);
}

void WindowWatchFolderNew::closeEvent(QCloseEvent *event)
{
    // The main window is never left hidden with no way back.
    if (CheckBox2->isChecked()) {
        // With a main window set, unticking already shows it through CheckBox2_Action.
        CheckBox2->setChecked(false);
        ShowMainWindow();
    }
    // While watching is on, none of this runs: the folders stay loaded and the pick-up goes on
    // with the window closed.
    if (!CheckBoxEnableWatchFolder->isChecked()) {
        // Watching is off: the folders are dropped and read again from their
        // file at the next opening; the window starts as new.
        m_folders.RemoveAllFolders();
        // Cleared together with the folders, so that the next showEvent loads them again instead
        // of presenting an empty list.
        WatchFoldersLoaded = false;
        refreshListBox();
        // Unticking runs CheckBox1_Action, which shows a visible window again after changing its
        // flag. It therefore has to happen before the base class handles the close.
        if (CheckBox1->isChecked())
            CheckBox1->setChecked(false);
    }
    HidingWindow::closeEvent(event);
}


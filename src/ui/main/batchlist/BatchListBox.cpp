/*
 * Turns mouse, keyboard and menu input on the batch rows into changes of the current item, row
 * commands and pasted settings. CurrentBatchIndex, shared with the rest of the program, names the
 * current item and is kept apart from Qt's selection, so handlers first bring the two together and
 * then notify. A press finds the row control, lets Qt select the row, makes it current and runs
 * the command last. Arrow keys move the selection on press, and the item is loaded on release.
 * Removing items and starting a conversion are only signalled from here.
 */
#include "ui/main/batchlist/BatchListBox.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/BatchQueries.h"
#include "model/ThemeAssets.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "platform/Dialogs.h"
#include "settings_files/Preferences.h"
#include "ui/main/batchlist/BatchListModel.h"
#include "ui/main/batchlist/BatchRowCommands.h"
#include "ui/main/batchlist/BatchSettingsClipboard.h"
#include "ui/main/registry/EditorAccessors.h"
#include "ui/main/batchlist/RowThumbnail.h"
#include "engine/MainEngineThumbnail.h"
#include "ui/main/MainWindow.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>

namespace {

// A queued item counts as busy like a converting one, which decides the page shown beside the
// list. The key handlers are narrower and test IsConverting alone.
bool Busy(const batchObject &item)
{
    return item.IsConverting.load() || item.Status() == BatchItemStatus::Queued;
}

bool Large()
{
    return BatchRowHeight == 180;
}

} // namespace

BatchListBox::BatchListBox(QWidget *parent)
    : QListView(parent)
    , m_model(new BatchListModel(this))
    , m_delegate(new BatchListDelegate(this))
{
    setModel(m_model);
    setItemDelegate(m_delegate);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setFrameShape(QFrame::NoFrame);
    // Only a list narrower than the narrowest row scrolls sideways.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The view may then measure one row and use that size for all, which holds because the row
    // height is one global value.
    setUniformItemSizes(true);
    setAcceptDrops(false);
    setDragEnabled(false);
    // Without tracking, Qt sends move events only while a button is held, and the controls would
    // not light up under a free pointer.
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
    // Evaluated on each call, so a changed thumbnail preference takes effect at the next paint
    // without setting the margin again.
    m_delegate->leftMargin = [] { return Prefs().PrefHideVideoThumbnail ? 32 : 158; };
    // A row painted without its thumbnail asks for one; the controller is
    // made after the paint, never by it.
    QPointer<BatchListBox> self(this);
    m_delegate->requestThumbnail = [self](int row) {
        // With self as the context, the call is dropped if the list is destroyed first. The
        // conditions are tested when the timer fires, because several paints may have queued the
        // same row and the row may hold another item, or none, by then.
        QTimer::singleShot(0, self, [row] {
            const auto item = BatchItemAt(row);
            if (item && !item->ThumbnailCreator && item->screenshot.isNull()
                && !Prefs().PrefHideVideoThumbnail)
                MakeRowThumbnail(item);
        });
    };
    ApplyRowHeight();
}

int BatchListBox::RowCount() const
{
    return m_model->rowCount();
}

void BatchListBox::Rebuild(int rowCount)
{
    // Cleared before the rows go, because SetHover redraws the formerly hovered row by its old
    // number.
    SetHover({});
    m_model->Rebuild(rowCount);
}

void BatchListBox::InvalidateCell(int row, int)
{
    m_model->InvalidateRow(row);
}

QList<int> BatchListBox::SelectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &i : selectionModel()->selectedRows())
        rows.append(i.row());
    // Qt returns the rows in the order of the selection's ranges, so ascending order has to be
    // made here.
    std::sort(rows.begin(), rows.end());
    return rows;
}

bool BatchListBox::Selected(int row) const
{
    return selectionModel()->isRowSelected(row, QModelIndex());
}

void BatchListBox::SetSelected(int row, bool selected)
{
    // A row out of range is ignored here, whereas SelectRow clears the selection for it.
    if (row < 0 || row >= RowCount())
        return;
    selectionModel()->select(m_model->index(row),
                             selected ? QItemSelectionModel::Select : QItemSelectionModel::Deselect);
}

void BatchListBox::SelectRow(int row)
{
    if (row < 0 || row >= RowCount()) {
        clearSelection();
        return;
    }
    const QModelIndex i = m_model->index(row);
    // Also moves Qt's current index, from which the arrow keys continue. CurrentBatchIndex is not
    // changed here; callers that need it set it themselves.
    selectionModel()->setCurrentIndex(i, QItemSelectionModel::ClearAndSelect);
    scrollTo(i);
}

void BatchListBox::ApplyRowHeight()
{
    // The controls sit elsewhere in the other height: nothing stays hovered.
    SetHover({});
    // Size hints are cached per layout: a new height needs a new layout.
    scheduleDelayedItemsLayout();
    viewport()->update();
}

// ---------------------------------------------------------------- helpers

int BatchListBox::RowAt(QPoint at) const
{
    const QModelIndex i = indexAt(at);
    return i.isValid() ? i.row() : -1;
}

QPoint BatchListBox::InRow(QPoint at, int row) const
{
    // visualRect already includes the scroll offset, so the result is relative to the row's own
    // corner, as BatchRowHitTest expects.
    return at - visualRect(m_model->index(row)).topLeft();
}

void BatchListBox::SetHover(const BatchListHover &hover)
{
    const BatchListHover old = m_delegate->Hover();
    if (old == hover)
        return;
    m_delegate->SetHover(hover);
    // Only the looks of the two rows concerned change.
    if (old.control != hover.control || old.row != hover.row) {
        // A row without a lit control looks the same hovered or not. Moving from a button in row 3
        // to a blank part of row 4 therefore redraws row 3 only.
        if (old.control != BatchRowControl::None)
            InvalidateCell(old.row, 0);
        if (hover.control != BatchRowControl::None)
            InvalidateCell(hover.row, 0);
    }
}

void BatchListBox::ShowRightPage(int page)
{
    if (MainWindow *w = ExistingMainWindow())
        w->ShowRightPage(page);
}

void BatchListBox::RefreshSettingsList()
{
    Notifier().NotifySettingsChanged();
}

void BatchListBox::InvalidateRows(int first, int last)
{
    m_model->InvalidateRows(first, last);
}

// The rows may come unsorted. The span runs from the smallest to the largest, so {2, 7} also
// repaints rows 3 to 6, and an empty list must skip the search because there is no element to
// dereference.
void BatchListBox::RedrawRows(const QList<int> &rows)
{
    // The items' records were replaced: the rows' span repaints once, and
    // the windows showing them are told.
    if (!rows.isEmpty())
        InvalidateRows(*std::min_element(rows.begin(), rows.end()), *std::max_element(rows.begin(), rows.end()));
    {
        // The inner braces set its lifetime: it covers every notification in the loop and ends
        // before the viewport update.
        const RowChangeGroup once;
        for (int row : rows)
            if (const auto item = BatchItemAt(row))
                Notifier().NotifyRecordsChanged(item.get());
    }
    viewport()->update();
}

void BatchListBox::MakeRowCurrent(int row)
{
    // Set before the notification below, so that listeners reading the current item find the new
    // one.
    CurrentBatchIndex = row;
    const auto item = BatchItemAt(row);
    if (item) {
        // LoadingControls is true only while the container options are applied. The earlier value
        // returns at the closing brace, before the listeners are notified.
        QScopedValueRollback loading(LoadingControls, true);
        ApplyContainerOptions(item->EncodeContainer, true, StoredValues::Keep);
    }
    Notifier().NotifyCurrentItemChanged();
    if (!item)
        ShowRightPage(1);
    else if (Busy(*item))
        ShowRightPage(2);
    else
        ShowRightPage(0);
    // The filters and advanced settings editors are not in this list; mousePressEvent closes those
    // itself before it gets here.
    CloseVisibleEditors(
        {EditorKind::Trimming, EditorKind::Overlay, EditorKind::Cropping, EditorKind::ColorAdjustments});
}

int BatchListBox::FirstSelectedRow() const
{
    // From the selection's ranges: a selection of every row is one range,
    // not a list of every row.
    int first = -1;
    // Ranges are not ordered by row: with 5 to 9 and 2 to 3 selected, the smaller top wins and the
    // result is 2.
    for (const QItemSelectionRange &range : selectionModel()->selection())
        if (range.isValid() && (first < 0 || range.top() < first))
            first = range.top();
    return first;
}

// Moves CurrentBatchIndex without notifying anyone, so a caller that changes what is shown must
// send the notifications itself. With rows 2 and 4 selected the current item becomes row 2.
std::shared_ptr<batchObject> BatchListBox::TakeSelectionAsCurrent()
{
    if (const int first = FirstSelectedRow(); first >= 0)
        CurrentBatchIndex = first;
    return CurrentBatchItem();
}

// ---------------------------------------------------------------- mouse

void BatchListBox::BatchListBox_MouseMove(QPoint at)
{
    const int row = RowAt(at);
    BatchListHover hover;
    hover.row = row;
    // Below the last row there is no item, so the hover keeps no control and the previously lit
    // one goes dark.
    if (const auto item = BatchItemAt(row)) {
        const BatchRowState state = BatchRowStateOf(*item, Large(), Selected(row), !FFmpegExecutable.isEmpty());
        hover.control = BatchRowHitTest(state, visualRect(m_model->index(row)).width(), InRow(at, row));
    }
    SetHover(hover);
}

void BatchListBox::BatchListBox_MouseExit()
{
    SetHover({});
    viewport()->update();
}

void BatchListBox::mouseMoveEvent(QMouseEvent *event)
{
    BatchListBox_MouseMove(event->position().toPoint());
    QListView::mouseMoveEvent(event);
}

void BatchListBox::leaveEvent(QEvent *event)
{
    BatchListBox_MouseExit();
    QListView::leaveEvent(event);
}

void BatchListBox::mousePressEvent(QMouseEvent *event)
{
    // While a preview is shown the list takes no clicks at all.
    if (EditorWindowOf(EditorKind::Preview).IsVisible()) {
        event->accept();
        return;
    }
    const QPoint at = event->position().toPoint();
    const int row = RowAt(at);
    ClickedRow = row;
    BatchMouseDownY = at.y();
    MainWindow *w = ExistingMainWindow();
    if (w)
        w->ClickedRow = row;
    // A press below the rows leaves no current item: all editors close and the listeners are told
    // before Qt handles the press.
    if (row == -1) {
        CloseEditorWindows();
        CurrentBatchIndex = -1;
        Notifier().NotifyCurrentItemChanged();
        ShowRightPage(1);
        RefreshSettingsList();
        QListView::mousePressEvent(event);
        return;
    }
    // Remembered now because CurrentBatchIndex changes further down. Pressing the current row
    // again keeps its editors open and does not reload its options.
    const bool wasCurrent = row == CurrentBatchIndex;
    if (!wasCurrent)
        CloseVisibleEditors({EditorKind::Trimming, EditorKind::Filters, EditorKind::AdvancedSettings,
                             EditorKind::Overlay, EditorKind::Cropping, EditorKind::ColorAdjustments});
    if (event->button() != Qt::LeftButton) {
        // Other buttons select the row, and the context menu acts on it.
        QListView::mousePressEvent(event);
        if (!wasCurrent && !FFmpegExecutable.isEmpty()) {
            MakeRowCurrent(row);
        } else {
            CurrentBatchIndex = row;
            Notifier().NotifyCurrentItemChanged();
        }
        return;
    }
    // The control under the pointer is found before the press selects the
    // row; the selection then follows as usual and the command runs last.
    const auto item = BatchItemAt(row);
    // The row state includes whether the row is selected. Testing after Qt's handler had selected
    // it could find a different control from the one drawn when the button went down.
    BatchRowControl control = BatchRowControl::None;
    const QRect cell = visualRect(m_model->index(row));
    if (item && !FFmpegExecutable.isEmpty())
        control = BatchRowHitTest(BatchRowStateOf(*item, Large(), Selected(row), true), cell.width(),
                                  at - cell.topLeft());
    const bool alt = event->modifiers() & Qt::AltModifier;
    QListView::mousePressEvent(event);
    if (!item)
        return;
    // Without FFmpeg the row still becomes current, but page 3 is shown and no row command runs.
    if (FFmpegExecutable.isEmpty()) {
        CurrentBatchIndex = row;
        Notifier().NotifyCurrentItemChanged();
        ShowRightPage(3);
        return;
    }
    if (!wasCurrent)
        MakeRowCurrent(row);
    else
        CurrentBatchIndex = row;
    BatchListBox_CellClick(row, control, alt);
}

bool BatchListBox::BatchListBox_CellClick(int row, BatchRowControl control, bool altHeld)
{
    const auto item = BatchItemAt(row);
    if (!item)
        return false;
    // A click on a plain part of the row only refreshes the status label, and false tells the
    // caller that no command followed.
    if (control == BatchRowControl::None) {
        UpdateBatchStatusLabel();
        return false;
    }
    // The same control can mean different commands depending on the item's state, so the command
    // is worked out at the moment of the click.
    const BatchRowCommand command = BatchRowCommandFor(control, *item);
    QPoint presetAt;
    if (command == BatchRowCommand::PresetMenu) {
        const QRect cell = visualRect(m_model->index(row));
        const QRect selector = BatchRowControlRect(BatchRowControl::PresetSelector, Large(), cell.width());
        // The selector's rectangle is relative to the row, so the row's corner is added before
        // converting to screen coordinates. The menu then opens at the selector's lower left
        // corner.
        presetAt = viewport()->mapToGlobal(cell.topLeft() + selector.bottomLeft());
        SetHover({});
    }
    RunBatchRowCommand(command, row, altHeld, presetAt);
    if (command == BatchRowCommand::Remove)
        emit RemoveRequested();
    else if (command == BatchRowCommand::Start)
        emit StartRequested();
    return command != BatchRowCommand::None;
}

// ---------------------------------------------------------------- keys

void BatchListBox::keyPressEvent(QKeyEvent *event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const int key = event->key();
    // Keys other than Ctrl+C, Ctrl+V and Ctrl+A go to Qt, which moves the selection for arrows.
    // The flag tells keyReleaseEvent that the new row still has to be loaded.
    if (BatchItems.isEmpty() || !ctrl || (key != Qt::Key_C && key != Qt::Key_V && key != Qt::Key_A)) {
        m_arrowPressed = key == Qt::Key_Up || key == Qt::Key_Down;
        QListView::keyPressEvent(event);
        return;
    }
    const auto current = TakeSelectionAsCurrent();
    // The shortcuts are swallowed while the current item converts, so even copying has no effect
    // then.
    if (!current || current->IsConverting.load()) {
        event->accept();
        return;
    }
    if (key == Qt::Key_C) {
        const QList<int> selected = SelectedRows();
        if (selected.size() > 1)
            ShowMessage(QStringLiteral("You cannot copy settings from multiple files"),
                        QStringLiteral("Please only select one file to copy from."));
        else if (selected.size() == 1)
            CopyBatchItemSettings(BatchItemAt(selected.first()));
        event->accept();
        return;
    }
    if (!CopiedSettingsItem() || !selectionModel()->hasSelection()) {
        // Nothing to paste: Ctrl+A keeps its usual meaning.
        if (key == Qt::Key_A)
            QListView::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    // Once settings have been copied and a row is selected, Ctrl+A pastes them to all items
    // instead of selecting every row. Ctrl+V pastes to the selected rows only.
    const QList<int> pasted = key == Qt::Key_V ? PasteCopiedSettings(SelectedRows()) : PasteCopiedSettingsToAll();
    RedrawRows(pasted);
    RefreshSettingsList();
    event->accept();
}

void BatchListBox::keyReleaseEvent(QKeyEvent *event)
{
    // Releases produced by auto-repeat are passed over, so holding an arrow key down loads an item
    // only when the key is finally let go.
    if (BatchItems.isEmpty() || event->isAutoRepeat()) {
        QListView::keyReleaseEvent(event);
        return;
    }
    const int key = event->key();
    // Runs for the release of any key, so even letting go of a modifier moves CurrentBatchIndex to
    // the first selected row.
    const auto current = TakeSelectionAsCurrent();
    if (!current || current->IsConverting.load()) {
        // Nothing is removed or changed while the current item converts.
        m_arrowPressed = false;
        QListView::keyReleaseEvent(event);
        return;
    }
    // Ctrl+S also pastes to all items. It acts on release, so Ctrl must still be down when S comes
    // up.
    if (key == Qt::Key_S && (event->modifiers() & Qt::ControlModifier)) {
        if (selectionModel()->hasSelection() && CopiedSettingsItem()) {
            RedrawRows(PasteCopiedSettingsToAll());
            RefreshSettingsList();
        }
        event->accept();
        return;
    }
    if (key == Qt::Key_Delete || key == Qt::Key_Backspace) {
        emit RemoveRequested();
        event->accept();
    }
    if (!m_arrowPressed) {
        QListView::keyReleaseEvent(event);
        return;
    }
    m_arrowPressed = false;
    CloseVisibleEditors({EditorKind::Trimming, EditorKind::AdvancedSettings, EditorKind::Overlay,
                         EditorKind::Cropping, EditorKind::ColorAdjustments, EditorKind::Filters});
    // Rows are handled in ascending order and each becomes current in turn, so the last one stays:
    // after selecting 2 to 4, CurrentBatchIndex is 4. The listeners are told once, after the loop.
    for (int row : SelectedRows()) {
        CurrentBatchIndex = row;
        ClickedRow = row;
        if (MainWindow *w = ExistingMainWindow())
            w->ClickedRow = row;
        if (const auto item = BatchItemAt(row)) {
            QScopedValueRollback loading(LoadingControls, true);
            ApplyContainerOptions(item->EncodeContainer, true, StoredValues::Keep);
        }
    }
    Notifier().NotifyCurrentItemChanged();
    RefreshSettingsList();
    QListView::keyReleaseEvent(event);
}

// ---------------------------------------------------------------- context menu

void BatchListBox::BatchListBox_ConstructContextualMenu(QPoint at)
{
    // The menu needs a current item and a last press that hit a row. A right click meets this
    // because mousePressEvent has set both values before the menu event arrives.
    if (CurrentBatchIndex == -1 || ClickedRow == -1)
        return;
    // The captions double as keys for the comparisons below, so a changed text must be changed
    // there too. Separators take up an index: "Check Integrity" is entry 6.
    const QStringList entries = {QStringLiteral("Remove"),        QStringLiteral("-"),
                                 QStringLiteral("Copy Settings"), QStringLiteral("Paste Settings"),
                                 QStringLiteral("Paste Settings to All"), QStringLiteral("-"),
                                 QStringLiteral("Check Integrity")};
    const int chosen = AskMenuChoice(entries, viewport()->mapToGlobal(at));
    if (chosen < 0 || chosen >= entries.size())
        return;
    const QString &entry = entries.at(chosen);
    const auto current = CurrentBatchItem();
    if (entry == QLatin1String("Remove")) {
        emit RemoveRequested();
    } else if (entry == QLatin1String("Copy Settings")) {
        if (current)
            CopyBatchItemSettings(current);
    } else if (entry == QLatin1String("Paste Settings")) {
        if (!SelectedRows().isEmpty() && CopiedSettingsItem()) {
            // Pastes to the current item only, even when several rows are selected, unlike Ctrl+V.
            // The selection only has to be non-empty.
            RedrawRows(PasteCopiedSettings({CurrentBatchIndex}));
            RefreshSettingsList();
        }
    } else if (entry == QLatin1String("Paste Settings to All")) {
        if (!SelectedRows().isEmpty() && CopiedSettingsItem()) {
            RedrawRows(PasteCopiedSettingsToAll());
            RefreshSettingsList();
        }
    } else if (entry == QLatin1String("Check Integrity")) {
        if (!FFmpegExecutable.isEmpty())
            OpenItemWindow(EditorKind::CheckIntegrity);
    }
}

void BatchListBox::contextMenuEvent(QContextMenuEvent *event)
{
    BatchListBox_ConstructContextualMenu(event->pos());
    event->accept();
}

// ---------------------------------------------------------------- background

void BatchListBox::paintEvent(QPaintEvent *event)
{
    {
        // This painter must be gone before QListView::paintEvent opens its own, since a widget can
        // have only one active painter at a time; the inner braces end it.
        QPainter g(viewport());
        g.fillRect(event->rect(), ThemeColorBackground);
    }
    QListView::paintEvent(event);
    const int rows = RowCount();
    if (rows < 1)
        return;
    // The row below the last item invites more files.
    const QRect last = visualRect(m_model->index(rows - 1));
    // QRect::bottom() is the last pixel row inside the rectangle, so the hint starts one below it:
    // after a row ending at y = 359 it begins at 360.
    const QRect hint(last.left(), last.bottom() + 1, viewport()->width(), BatchRowHeight);
    if (!hint.intersects(viewport()->rect()))
        return;
    QPainter g(viewport());
    QFont font;
    font.setFamilies({QStringLiteral("Segoe UI Light"), QStringLiteral("Noto Sans Light"),
                      QStringLiteral("DejaVu Sans Light"), QStringLiteral("DejaVu Sans")});
    font.setWeight(QFont::Light);
    font.setPixelSize(24);
    g.setFont(font);
    g.setPen(QColor(160, 160, 160));
    const QString text = QStringLiteral("Drop Media Files Here");
    const int width = g.fontMetrics().horizontalAdvance(text);
    // Centred by hand, with y as the text's baseline 64 pixels below the hint's top. For a hint
    // 800 wide starting at 0 and a text 300 wide, x is 0 + 400 - 150 - 1 = 249.
    g.drawText(QPointF(hint.left() + hint.width() / 2.0 - width / 2.0 - 1, hint.top() + 64), text);
}

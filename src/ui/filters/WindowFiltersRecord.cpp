// The video filters window's binding to the record it edits: the load, what
// becomes of the record edited when the current item or the item's records
// change, the page shown (a filter page only for the record edited, else the
// blank page with the reason) and the record and item edited.
#include "ui/filters/WindowFilters.h"

#include "model/BatchGlobals.h"
#include "model/FilterObject.h"
#include "model/FilterTypes.h"
#include "model/LoadingControlsGuard.h"
#include "model/batchObject.h"
#include "ui/editors/MetadataPage.h"

#include <QLabel>
#include <QStackedWidget>

namespace {

// The page of the window that edits a record of the type; 0 when another
// window edits it (the audio filters, the colour adjustments) or the type
// is unknown. Cropping has a window of its own, and the crop page beside
// it for the crop-size detection.
int PageOf(const FilterTypeInfo *type)
{
    if (!type)
        return 0;
    if (type->type == FilterType::Cropping)
        return 1;
    const bool ours = type->editor.afterAdd == FilterEditorWindow::VideoFilters ||
        type->editor.fromList == FilterEditorWindow::VideoFilters;
    return ours ? type->editor.page : 0;
}

// Why the item has no record to edit at the place.
QString NoRecordAt(const std::shared_ptr<batchObject> &item, int filterIndex)
{
    if (!item)
        return QStringLiteral("No batch item is selected: there is no filter to edit.");
    if (item->EncodeFilterObjects.isEmpty())
        return QStringLiteral("This item has no filters to edit.");
    return QStringLiteral("This item has no filter number %1.").arg(filterIndex + 1);
}

} // namespace

bool WindowFilters::Load(const std::shared_ptr<batchObject> &item, int filterIndex)
{
    LoadingControlsGuard loading;
    const std::shared_ptr<FilterObject> filter =
        item && filterIndex >= 0 && filterIndex < item->EncodeFilterObjects.size()
        ? item->EncodeFilterObjects.at(filterIndex)
        : nullptr;
    const int page = filter ? PageOf(FindFilterType(filter->filterType)) : 0;
    // A record that another window edits leaves this one as it was.
    if (filter && page == 0)
        return false;
    // A frame of another record's source is no preview of this one.
    if (filter != m_filter.lock() || item != m_item.lock())
        DropCropPreview();
    // No record at that place: no filter page keeps showing the values of
    // the one shown before, where a user's typing would be lost.
    if (!filter) {
        EditNothing(NoRecordAt(item, filterIndex));
        return false;
    }
    m_reason.clear();
    m_item = item;
    m_filter = filter;
    m_index = filterIndex;
    m_filterType = filter->filterType;
    // The place of the record edited is the current filter place.
    CurrentFilterIndex = filterIndex;
    m_table->Load(*filter);
    ApplyPageRules();
    ShowFileStates(*filter);
    SetPage(page);
    return true;
}

void WindowFilters::FollowCurrentItem(const std::shared_ptr<batchObject> &item)
{
    const std::shared_ptr<batchObject> edited = m_item.lock();
    if (!edited || item == edited)
        return;
    EditSameFilterOf(item, CurrentFilterIndex);
}

void WindowFilters::FollowRecords(const std::shared_ptr<batchObject> &item)
{
    if (!item || item != m_item.lock())
        return;
    // The record is still the item's: its values are shown again (another
    // window may have changed them), on the page the window shows.
    const std::shared_ptr<FilterObject> filter = m_filter.lock();
    if (filter && item->EncodeFilterObjects.contains(filter)) {
        LoadingControlsGuard loading;
        m_table->Load(*filter);
        ApplyPageRules();
        ShowFileStates(*filter);
        return;
    }
    // Replaced (a paste, a preset): the record at the place of the one
    // loaded, not at the current filter place, which a container applied
    // puts on the first record, so that a second record of the type does
    // not give way to the first.
    EditSameFilterOf(item, m_index);
}

void WindowFilters::EditSameFilterOf(const std::shared_ptr<batchObject> &item, int index)
{
    // The type of the record the window was loaded for: the record itself
    // may be gone with the records it was replaced with.
    const bool same = !m_filterType.isEmpty() && item && index >= 0 && index < item->EncodeFilterObjects.size() &&
        item->EncodeFilterObjects.at(index) &&
        item->EncodeFilterObjects.at(index)->filterType == m_filterType;
    if (same && Load(item, index))
        return;
    // The pages showed a record that is not edited any more: none is edited
    // now, and a filter page that would edit nothing is put away.
    const bool filterPage = Page() != MetadataPageNumber;
    EditNothing(QStringLiteral("The item shown has no filter of this kind at this place: open one from its "
                               "settings list."));
    if (isVisible() && filterPage)
        hide();
}

void WindowFilters::EditNothing(const QString &reason)
{
    DropCropPreview();
    m_item.reset();
    m_filter.reset();
    m_reason = reason;
    if (Page() != MetadataPageNumber)
        PagePanelFilters->setCurrentIndex(BlankPage);
    ShowNothingEditedReason();
}

void WindowFilters::ShowNothingEditedReason()
{
    const bool shown = Page() == BlankPage && !m_reason.isEmpty();
    NothingEditedLabel->setText(shown ? m_reason : QString());
    NothingEditedLabel->setVisible(shown);
    if (shown)
        NothingEditedLabel->raise();
}

void WindowFilters::LoadMetadata(const std::shared_ptr<batchObject> &item, int index)
{
    if (item)
        m_metadata->Fill(*item, index);
}

void WindowFilters::SetPage(int page)
{
    if (page < 0 || page >= PageCount)
        return;
    if (page != MetadataPageNumber && page != BlankPage) {
        const FilterObject *filter = EditedFilter();
        if (!filter && m_reason.isEmpty())
            m_reason = m_item.lock() || m_filter.lock()
                           ? QStringLiteral("The filter edited here has left the batch.")
                           : QStringLiteral("No filter is loaded: open one from the item's settings list.");
        page = filter ? PageOf(FindFilterType(filter->filterType)) : BlankPage;
    }
    PagePanelFilters->setCurrentIndex(page);
    ShowNothingEditedReason();
}

int WindowFilters::Page() const
{
    return PagePanelFilters->currentIndex();
}

std::shared_ptr<batchObject> WindowFilters::EditedItem() const
{
    const std::shared_ptr<batchObject> item = m_item.lock();
    const std::shared_ptr<FilterObject> filter = m_filter.lock();
    if (!item || !filter || !BatchItems.contains(item) || !item->EncodeFilterObjects.contains(filter))
        return nullptr;
    return item;
}

FilterObject *WindowFilters::EditedFilter() const
{
    return EditedItem() ? m_filter.lock().get() : nullptr;
}

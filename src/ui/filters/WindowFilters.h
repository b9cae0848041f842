#pragma once
// The video filters window: the editor of one video filter of a batch item,
// and on one page of the item's metadata. Its page panel holds one page per
// video filter type; a caller fills the pages from a filter record (Load),
// sizes and titles the window and selects the filter's page (OpenPage).
// There is one window for the whole run (WindowFiltersInstance), created
// hidden; the close box and Escape only hide it and remember where it
// stood, so its controls keep their values.
//
// The window edits the record it was loaded with, of the item it was loaded
// for: every control stores its field of that record the moment the user
// changes it (the control table's plain store), and a few controls run a
// rule of their own after it (the rows' handlers). When another item becomes
// current, the pages turn to its filter at the current filter place if it is
// of the same type, and edit nothing otherwise; when the edited item's
// records change, the pages show the record again, or the one that replaced
// it at its place, or edit nothing. With no record loaded, or
// once the item or the record has left the batch, no edit lands anywhere.
// A filter page shows the record edited and nothing else: while none is
// edited the blank page is shown with the reason (a load that failed says
// why it failed). User-interface thread only.

#include "ui/controls/ControlTable.h"
#include "ui/filters/FilterControl.h"
#include "ui/filters/FilterPageRows.h"

#include <QColor>
#include <QImage>
#include <QString>
#include "ui/controls/HidingWindow.h"

#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class batchObject;
class CropPreviewRenderer;
class CropSizeDetection;
class MetadataPage;
class QLabel;
class QStackedWidget;
struct CropDetectionResult;
struct FilterObject;

class WindowFilters : public HidingWindow
{
    Q_OBJECT

public:
    // The pages of PagePanelFilters, 0 to 87; 0 is the empty page shown
    // before a caller selects one, 31 the metadata page.
    static constexpr int PageCount = 88;
    static constexpr int MetadataPageNumber = 31;
    // The page without controls, shown when no record is edited.
    static constexpr int BlankPage = 0;

    explicit WindowFilters(QWidget *parent = nullptr);
    ~WindowFilters() override;

    // Fills the pages from the item's filter record at filterIndex, with
    // LoadingControls set (nothing is stored meanwhile), and turns to the
    // page the filter catalogue gives for the record's type. From then on
    // the window edits that record, and filterIndex is CurrentFilterIndex.
    // False when the item has no record at filterIndex: nothing is edited
    // then, and the blank page (unless the metadata page is shown) says why.
    // False too for a record another window edits (or no page knows): the
    // window goes on editing the record it edited.
    bool Load(const std::shared_ptr<batchObject> &item, int filterIndex);
    // Fills the metadata page from the item's metadata record (nothing for
    // a null item). The page follows the current item on its own.
    // The item's metadata record at index (-1: the one shown before, where
    // the item still holds it, else the first).
    void LoadMetadata(const std::shared_ptr<batchObject> &item, int index = -1);
    MetadataPage &Metadata() const { return *m_metadata; }

    // What the openers do after a load: width 480, the page's height, the
    // title and the page; shown when hidden.
    void OpenPage(int page, int height, const QString &title);
    // The metadata page and the blank page as asked; any filter page turns
    // to the page of the record edited, or, with none edited, to the blank
    // page with the reason.
    void SetPage(int page);
    int Page() const;
    // Why no record is edited, as the blank page shows it; empty while one is.
    QString NothingEditedReason() const { return m_reason; }

    // The record the window edits, and its item; null when none is loaded or
    // the item or the record has left the batch.
    FilterObject *EditedFilter() const;
    std::shared_ptr<batchObject> EditedItem() const;

    // The controls, by id or by name (labels have a name only).
    QWidget *Control(FilterControl id) const { return m_controls[size_t(id)]; }
    QWidget *Control(const QString &name) const { return m_table->Control(name); }
    template <class W>
    W *Get(FilterControl id) const
    {
        return qobject_cast<W *>(Control(id));
    }
    // What the pages show, written into a record as the plain handlers
    // would store it.
    void ShownValues(FilterObject &into) const { m_table->StoreAll(into); }
    // Runs the change of the control as an edit of it would (its store,
    // then its rule); false when no bound control has the id.
    bool RunChange(FilterControl id) { return m_table->RunChange(id); }
    // The rows the pages were made from, in creation order.
    const std::vector<FilterPageRow> &Rows() const { return m_rows; }
    QStackedWidget *PagePanelFilters = nullptr;
    // Over the blank page: the reason nothing is edited.
    QLabel *NothingEditedLabel = nullptr;

    // The frame the crop page's preview shows; empty until one is rendered,
    // and again when another record is loaded.
    QImage PreviewCropbeeld;
    // Renders it off this thread from the crop page's values (debounced).
    CropPreviewRenderer &CropPreview() const { return *m_cropPreview; }
    // Asks for a new preview frame of the edited item's source from what the
    // crop page shows; nothing while the window is hidden or edits nothing.
    // The frame arrives later and the canvas repaints then.
    void UpdateCropPreview();

    // Crop-size detection for the edited record of a crop filter (the crop
    // page's button): cropdetect runs on a worker and its margins land in the
    // item and in that record, whatever is edited when it ends.
    CropSizeDetection &CropDetection() const { return *m_cropDetection; }

    // Handlers of the rows that do more than store their field.
    void DetectCropSize_Action();
    void Convert_FiltertpaddingColor_MouseUp();
    void Convert_FilterDrawTextColor_MouseUp();
    void Convert_FilterDrawTextShadowColor_MouseUp();
    void Convert_FilterDrawTextBoxColor_MouseUp();
    void Convert_FilterScalePreset_Change();
    void Convert_FilterScaleKeepAspectRatio_Action();
    // The file buttons of the overlay, curves and frame-pack pages: the
    // chosen file goes into the record and its name onto the page; a
    // cancelled dialog changes nothing. "C" clears the frame-pack file.
    void PushButton5_Action();
    void PushButton6_Action();
    void PushButton8_Action();
    void PushButton9_Action();
    // The LUT and weights files: checked when chosen, refused with a
    // message when the filter could not read them.
    void PushButton10_Action();
    void PushButton11_Action();
    // The motion options follow the interpolation mode; the colour space
    // presets disable the popups they stand for.
    void Convert_FilterMInterpolateMiMode_Change();
    void Convert_FilterColorSpaceInAll_Change();
    void Convert_FilterColorSpaceOutAll_Change();
    // The crop settings make the item's detected margins stale; the crop
    // mode enables the four margins for "Manual" only.
    void Convert_FilterAutoCropTypes_Change();
    void CropSettings_Change();
    // A key released in one of the four margin fields (also while loading;
    // it stores nothing): a new preview.
    void CropMargins_KeyUp();
    // A margin field changed: the four are checked by the margin rule and
    // each valid one is stored.
    void CropMargin_Change();
    // The four margin fields checked and marked; stored too when asked.
    void CheckCropMargins(bool store);
    // The three padding choices exclude each other.
    void PaddingChoice_Action();
    // A rate writes its start timecode while the start holds a default.
    void Convert_FilterRenderTimecodeType_Change();
    // The text field serves the "Custom" text source only.
    void Convert_FilterDrawTextSetText_Change();
    // A slider that ffmpeg takes odd values of only: an even position moves
    // on to the odd one next to it.
    template <FilterControl id>
    void KeepOdd()
    {
        KeepOddValue(id);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void CreateControls();
    void ApplyTraits(const FilterPageRow &row, QWidget *control);
    void ConnectHandlers(const FilterPageRow &row, QWidget *control);
    // The swatch's colour through the chooser; a cancel changes nothing.
    void PickColour(FilterControl swatch, const QString &prompt);
    // Writes a text into a field of the page and, unless loading, stores it.
    void SetFieldText(FilterControl id, const QString &text);
    void CropDetectionFinished(const CropDetectionResult &result);
    void CropPreviewFinished(const QImage &picture);
    // Forgets the preview frame and any run for it (another record is edited).
    void DropCropPreview();
    void RepaintCropPreview();
    void KeepOddValue(FilterControl id);
    // The enabled states that follow a loaded page's values.
    void ApplyPageRules();
    // The page fields that show a file tell whether it is there.
    void ShowFileStates(const FilterObject &filter);
    void SetEnabled(std::initializer_list<FilterControl> ids, bool enabled);
    void ApplyCropModeRule();
    void ApplyPaddingRule();
    // A change of the current item: the same filter of the new item (at the
    // current filter place) is edited, or (when it has none there) nothing.
    void FollowCurrentItem(const std::shared_ptr<batchObject> &item);
    // A change of the edited item's records: the record shown again, or the
    // filter of the same type at the place of the one loaded, or none.
    void FollowRecords(const std::shared_ptr<batchObject> &item);
    // The item's filter at index edited when it has the type of the one loaded.
    void EditSameFilterOf(const std::shared_ptr<batchObject> &item, int index);
    // Nothing edited from now on, for the reason; the filter page shown goes.
    void EditNothing(const QString &reason);
    // The reason over the blank page while that page is shown.
    void ShowNothingEditedReason();

    std::vector<FilterPageRow> m_rows;
    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<FilterObject>> m_table;
    std::array<QWidget *, FilterControlCount> m_controls {};
    MetadataPage *m_metadata = nullptr;
    std::unique_ptr<CropSizeDetection> m_cropDetection;
    std::unique_ptr<CropPreviewRenderer> m_cropPreview;
    std::weak_ptr<batchObject> m_item;
    std::weak_ptr<FilterObject> m_filter;
    int m_index = -1;     // the place of m_filter among the item's records when it was loaded
    QString m_filterType; // and its type
    QString m_reason;     // why nothing is edited; empty while a record is
};

// The one window, made hidden on first use.
WindowFilters &WindowFiltersInstance();
// The window when it has been made; null otherwise.
WindowFilters *ExistingWindowFilters();

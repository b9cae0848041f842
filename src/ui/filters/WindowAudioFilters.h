#pragma once
// The audio filters window: the editor of one audio filter of a batch item.
// Its page panel holds one page per audio filter type; a caller loads an
// item's filter record (Load), then sizes and titles the window and selects
// the filter's page (OpenPage). There is one window for the whole run
// (WindowAudioFiltersInstance), made hidden; the close box and Escape only
// hide it, so its controls keep their values.
//
// The window edits the record it was loaded with, of the item it was loaded
// for, and follows the batch (ItemEditor): every control stores its field
// of that record the moment the user changes it (the control table's plain
// store); the channel map, merge, loudness, exciter and crossfeed pages run
// rules of their own after it (the rows' handlers), which set the page's
// look also while a loader fills it. With no record loaded, or once the
// item or the record has left the batch, no edit lands anywhere.
// User-interface thread only.

#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"
#include "ui/controls/ItemEditor.h"
#include "ui/filters/AudioFilterControl.h"
#include "ui/filters/AudioFilterPageRows.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>
#include <vector>

class batchObject;
class QStackedWidget;
struct FilterObject;

class WindowAudioFilters : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    // The pages of PagePanel1, one per audio filter type.
    static constexpr int PageCount = 16;

    explicit WindowAudioFilters(QWidget *parent = nullptr);
    ~WindowAudioFilters() override;

    // What the openers do after a load: width 480, the page's height, the
    // title and the page; shown when hidden.
    void OpenPage(int page, int height, const QString &title);
    // Shows the window when hidden, in front, with the record's values.
    void Present();
    void SetPage(int page);
    int Page() const;

    // The record the window edits; null when none is loaded, no item is
    // current, or the item or the record has left the batch.
    FilterObject *EditedFilter() const;

    // The controls, by id or by name (most labels have a name only).
    QWidget *Control(AudioFilterControl id) const { return m_controls[size_t(id)]; }
    QWidget *Control(const QString &name) const { return m_table->Control(name); }
    template <class W>
    W *Get(AudioFilterControl id) const
    {
        return qobject_cast<W *>(Control(id));
    }
    // What the pages show, written into a record as the plain handlers
    // would store it.
    void ShownValues(FilterObject &into) const { m_table->StoreAll(into); }
    // Runs the change of the control as an edit of it would (its store,
    // then its rule); false when no bound control has the id.
    bool RunChange(AudioFilterControl id) { return m_table->RunChange(id); }
    // The rows the pages were made from, in creation order.
    const std::vector<AudioFilterPageRow> &Rows() const { return m_rows; }
    QStackedWidget *PagePanel1 = nullptr;
    QStackedWidget *PagePanelAMerge = nullptr;

    // The source channels the channel map's slots offer: those of the stream
    // the item's audio filters work on (its first output audio stream).
    QStringList SourceChannels() const { return m_sourceChannels; }

    // Where the merge page's file dialogs open: the last file chosen (the
    // Desktop until then), for the whole run.
    static QString &MergeAudioLocation();

    // Handlers of the rows that do more than store their field.
    void ChannelMapLayout_Change();
    // A slot of the channel map (a ChannelMapSlot) stores its source channel.
    template <int Slot>
    void ChannelPick_Change()
    {
        StoreChannelPick(Slot);
    }
    void AMergeMode_Change();
    void AMergeLayout_Change();
    void AMergeLayout2_Change();
    // A stream row of input 0 to 7 stores its row and its text; a file
    // button asks for that input's file.
    template <int Input>
    void AMergeStream_Change()
    {
        StoreMergeStream(Input);
    }
    template <int Input>
    void AMergeExtAudio_Action()
    {
        ChooseMergeFile(Input);
    }
    void ScaledSlider_Change();
    void bs2bProfile_Change();

protected:
    void Fill(batchObject &item, int filterIndex) override;
    void Empty() override;
    int ShownRecord() const override;

private:
    void CreateControls();
    // Every page from the record, with the looks its values give the pages.
    void ShowRecord(const FilterObject &filter);
    // The slots of the stored layout, named and shown, the others hidden;
    // each slot showing its stored source channel.
    void ShowChannelMapLayout(int row);
    void ShowChannelPicks(const FilterObject &filter);
    void StoreChannelPick(int slot);
    // The stream rows of the item: "Disable" and each audio stream once.
    void FillMergeStreams(const batchObject &item);
    void ShowMergeStreams(const FilterObject &filter);
    void ShowMergeFiles(const FilterObject &filter);
    void StoreMergeStream(int input);
    void ChooseMergeFile(int input);

    std::vector<AudioFilterPageRow> m_rows;
    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<FilterObject>> m_table;
    std::array<QWidget *, AudioFilterControlCount> m_controls {};
    std::weak_ptr<FilterObject> m_filter;
    QStringList m_sourceChannels;
};

// The one window, made hidden on first use.
WindowAudioFilters &WindowAudioFiltersInstance();
// The one window when it has been made, else null (asking makes none).
WindowAudioFilters *ExistingWindowAudioFilters();

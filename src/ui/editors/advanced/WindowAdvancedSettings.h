#pragma once
// The advanced settings window: the editor of a batch item's advanced
// encoder, decoder and muxer options. A rail of eight icon buttons down its
// left edge and, beside it, a page panel of 28 pages, each page in a
// scrolled frame sized from its content. One window for the whole run
// (WindowAdvancedSettingsInstance), made hidden; the close box and Escape
// only hide it and remember where it stood.
//
// A page is reached by its row (AdvancedPages.h), the address the rest of
// the program uses: SelectRow shows the row's page, titles the window and
// sets its width; a row that opens nothing changes nothing. The rail's
// buttons, its page menu and the keys (Ctrl+Page Down / Page Up step through
// the pages, Ctrl+1 to Ctrl+8 press a rail button) all go through SelectRow.
//
// The window edits the advanced record of the item it was loaded for (it
// follows the batch, ItemEditor): a control stores its field the moment the
// user changes it, marks it as chosen by hand, and a few controls run a rule
// of their own after the store (the rows' handlers). A load shows what the
// record holds and never writes it, nor any other window or record. With no
// item current, or once the item has left the batch, no edit lands anywhere.
//
// Three pages hold an empty slot each for the x264, x265 and AV1 option
// panels (PanelSlot): a panel is put into its slot's layout and the page
// scrolls it. User-interface thread only.

#include "ui/controls/ControlTable.h"
#include "ui/controls/ItemEditor.h"
#include "ui/editors/advanced/AdvancedControl.h"
#include "ui/editors/advanced/AdvancedPageRows.h"

#include "ui/controls/HidingWindow.h"

#include <QWidget>

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

class AdvancedRail;
class DashRenditionList;
struct DashRepresentation;
class QLabel;
class QStackedWidget;
class QTimer;
struct AdvancedObject;
struct GeneralObject;

// The embedded codec panels, each on a page of its own.
enum class AdvancedCodecPanel { X264, X265, AV1 };

class WindowAdvancedSettings : public HidingWindow, public ItemEditor
{
    Q_OBJECT

public:
    static constexpr int PageCount = 28;

    explicit WindowAdvancedSettings(QWidget *parent = nullptr);
    ~WindowAdvancedSettings() override;

    // Navigation (rows: AdvancedPages.h).
    void SelectRow(int row);
    int SelectedRow() const { return m_row; }
    int Page() const;
    // The page menu of the first rail button, opened under its top-left
    // corner: the chosen item selects its row. Either way the first button
    // becomes the current one.
    void ShowPageMenu();
    // The rail button drawn as current (1 video, 2 audio, ...; 0 none).
    void SetCurrentButton(int number);
    AdvancedRail &Rail() const { return *m_rail; }

    // The slot an embedded panel goes into: a plain container with a
    // vertical layout, on the page of the panel; the page scrolls what the
    // slot holds. Put a panel in with PanelSlot(p)->layout()->addWidget(panel).
    QWidget *PanelSlot(AdvancedCodecPanel panel) const;
    // The page of the page panel that holds a slot.
    static int PanelPage(AdvancedCodecPanel panel);

    // The controls, by id or by name (labels have a name only).
    QWidget *Control(AdvancedControl id) const { return m_controls[size_t(id)]; }
    QWidget *Control(const QString &name) const { return m_table->Control(name); }
    template <class W>
    W *Get(AdvancedControl id) const
    {
        return qobject_cast<W *>(Control(id));
    }
    // The rows the pages were made from, in creation order.
    const std::vector<AdvancedControlRow> &Rows() const { return m_rows; }
    // What the pages show, written into a record as the plain stores would.
    void ShownValues(AdvancedObject &into) const { m_table->StoreAll(into); }
    // The tables bound to the advanced record, each with its rows: the
    // pages' first, then the x264, x265 and AV1 panels'.
    struct BoundTable {
        ControlTable<AdvancedObject> *table;
        std::vector<ControlRow<AdvancedObject>> rows;
    };
    std::vector<BoundTable> AdvancedTables() const;
    // The record an edit lands in; null when none.
    AdvancedObject *Record() const;
    QStackedWidget *AdvancedPanel = nullptr;

    // Handlers of the rows that do more than store their field.
    void Convert_AdvancedQmin_valueChanged();
    void Convert_AdvancedQmax_valueChanged();
    void Convert_AdvancedGOPAutoSet_Action();
    void VideoTimecodeType_Change();
    void VideoProresProfile_Change();
    void VideoDNxHRProfile_Change();
    void VideoDNXHDopatom_Action();
    void VideoMpegTSPMTStart_TextChange();
    void VideoVP8AlphaMode_Action();
    void HardwareEncoderChoice_Action();
    // The DASH page. The switch enables the page's other controls; ticked by
    // the user it gives an item without renditions the four default ones
    // and sets the GOP for the segments (150 frames, no automatic GOP). The
    // renditions are the item's own: the plus button appends one, the minus
    // button removes the selected one, an edit in place changes one.
    void VideoDashEnable_Action();
    void AddDashRendition();
    void RemoveDashRendition();
    // The loader's step of the DASH page beyond the table: shows the
    // record's renditions and the enabled state the switch gives.
    void LoadDashPage(const AdvancedObject &record);
    // The loader's step of the hardware page and the VVenC page: the
    // controls of an encoder the ffmpeg in use lacks are disabled and say
    // why; a chosen family's settings are enabled.
    void LoadHardwarePage();
    // The generic page's controls that the item's encoder does not take:
    // disabled, their tooltip saying why.
    void ShowGenericScope();
    // The start-code box edits the item's general record.
    void Convert_H264Bitstream_Action();
    // The MOV/MP4 switches and gamma edit the item's general record; a
    // gamma value also ticks the colr and gama atoms it needs.
    void MovFlags_Action();
    // The MP3 cover art: ticking the box with no picture chosen takes the
    // one named as the source beside it; the button chooses one. A chosen
    // picture stays until another is chosen.
    void Convert_AudioMP3AddCoverart_Action();
    void Button1_Pressed();
    void Convert_mov_gamma_SelectionChanged();
    // Ticked by the user: the four colour choices take the rows the
    // source's colour description asks for (groups it says nothing of keep
    // theirs). A load never runs it, so choices made later by hand stay.
    void Convert_VideoUseColorsFromSource_Action();

signals:
    // The row shown changed (SelectRow with a row that opens a page).
    void RowSelected(int row);

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void CreateControls();
    void WrapPagesInScrollFrames();
    void ApplyTraits(const AdvancedControlRow &row, QWidget *control);
    void ConnectHandlers();
    void RailReleased(int number);
    void StepPage(int step);
    void ApplyGopCoupling();
    // The user's edit of a control: its field is marked as chosen.
    void MarkEdited(QWidget *control);
    // A field that leaves a text field empty, or a value out of its range:
    // the field's sentinel goes in, and is stored as an edit.
    void RepairField(AdvancedControl id);
    // Keeps the minimum quantizer at or below the maximum.
    void CheckQuantizerLimits(AdvancedControl moved);
    // The hardware encoders the ffmpeg in use lists can be chosen; the
    // others' buttons are disabled and say why.
    void OfferHardwareEncoders();
    void ApplyDashEnabling();
    void ShowDashHint(const QString &text);
    void StoreDashRenditions(const QList<DashRepresentation> &renditions);
    DashRenditionList *DashList() const;
    // The item's general record; null when none.
    GeneralObject *GeneralRecord() const;
    // The pixel format of the item's first video stream, changed by the
    // user's choice of a profile or of alpha, when the stream is of one of
    // the codecs the option belongs to (the video window follows); onlyFrom:
    // only a stream in one of these formats changes.
    void SetVideoPixelFormat(std::initializer_list<const char *> forCodecs, const QString &format,
                             const QStringList &onlyFrom = {});

    std::vector<AdvancedControlRow> m_rows;
    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<AdvancedObject>> m_table;
    std::array<QWidget *, AdvancedControlCount> m_controls {};
    std::array<QWidget *, 3> m_slots {};
    std::array<ItemEditor *, 3> m_panels {};
    AdvancedRail *m_rail = nullptr;
    QLabel *m_quantizerLimits = nullptr;
    int m_row = -1;
    // The item whose hardware choice the other windows are told of, once
    // the radio group has settled.
    QTimer *m_announceChoice = nullptr;
    std::weak_ptr<batchObject> m_announcedItem;
};

// The one window, made hidden (at its remembered place) on first use.
WindowAdvancedSettings &WindowAdvancedSettingsInstance();
// The window when it was made, else null.
WindowAdvancedSettings *ExistingWindowAdvancedSettings();

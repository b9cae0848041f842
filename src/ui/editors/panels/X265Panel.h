#pragma once
// The x265 option panel: one tall column of the x265 encoder's options and
// the HDR metadata of an item, edited in the item's advanced record. The
// advanced settings window places it on its x265 page inside a scroll area
// and loads it with the item it shows (Load(item)); the panel keeps no
// state of its own beyond the controls.
//
// Every control stores its field the moment it changes (the change rule of
// ControlTable) and marks a user's edit as chosen, so that the choice
// reaches the command line even where it equals a new record's value. An
// untouched field shows x265's own value (X265ShownValues), which the line
// then leaves to the encoder.
//
// The HDR number fields store a text only when it reads as a number of the
// field's range ("0,708" and "0.708" alike); leaving a field whose text does
// not shows the stored value again. The profile sets the pixel format its
// chroma format and bit depth need on the item's x265 stream; a Dolby Vision
// profile asks to leave the constant rate factor, which x265 cannot combine
// with it. A tone-mapping file is kept as a plain path; the builder quotes
// it. User-interface thread only.

#include "model/AdvancedObject.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/ItemEditor.h"
#include "ui/editors/panels/X265PanelControl.h"

#include <QWidget>

#include <optional>

class DesignLayout;
class QLabel;

class X265Panel : public QWidget, public ItemEditor
{
    Q_OBJECT

public:
    static constexpr int DesignWidth = 482;
    static constexpr int DesignHeight = 2132;

    explicit X265Panel(QWidget *parent = nullptr);

    template <class W = QWidget>
    W *Get(X265Control id) const
    {
        return m_table->Get<W>(id);
    }
    const ControlTable<AdvancedObject> &Table() const { return *m_table; }
    ControlTable<AdvancedObject> &Table() { return *m_table; }

protected:
    void Fill(batchObject &item, int sub) override;
    void Empty() override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    AdvancedObject *Record() const;
    void MarkEdited(QWidget *control);

    void ProfileChanged();
    void GroupSwitched();
    template <X265Control C>
    void HdrValueChanged();
    void HdrValueLeft(X265Control id);
    void PresetChosen();
    void DolbyVisionChosen();
    void ChooseToneMappingFile();
    void ClearToneMappingFile();

    // The enabled state of the two HDR groups, from their switches.
    void ShowGroups();
    // The note under the last row: what a chosen Dolby Vision profile still
    // needs, and why tone-mapping files cannot be used.
    void ShowNotes();
    void ShowHdrValueState(X265Control id, bool sound);
    // Asks once, away from this thread, whether this ffmpeg's x265 reads
    // tone-mapping files; one that does not gets its row disabled.
    void CheckToneMappingSupport();
    void SetToneMappingSupport(std::optional<bool> reads);

    DesignLayout *m_layout = nullptr;
    ControlTable<AdvancedObject> *m_table = nullptr;
    QString m_toneMappingRefusal; // why this ffmpeg cannot use tone-mapping files
    QString m_checkedFFmpeg;      // the executable the check was started for
};

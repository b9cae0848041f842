#pragma once
// The contact-sheet creator ("Video Thumbnail Contact Sheet Creator"): every
// setting of the sheet a conversion makes beside its output, bound to the
// preferences record (the controls store into it as they change; sizes are
// stored only when they are usable, see settings_files/SheetSettings.h), and
// below them a mock of the sheet, drawn scaled so the whole sheet shows.
// The mode decides which of the columns slider and the thumbnail size
// fields are enabled. One window for the run, hidden on close; it edits no
// batch item. User-interface thread only.

#include "tools/preview/SheetControl.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/HidingWindow.h"

#include <memory>

class BarCanvas;
class batchObject;
class QLabel;
class QRect;
struct Preferences;

// The window's least height on a screen with the available area: 740, or
// what the area leaves beside the title bar, never below its 700-pixel design.
int LeastSheetWindowHeight(const QRect &available);

class WindowSheetCreator : public HidingWindow
{
    Q_OBJECT

public:
    // The window edits the preferences, no batch item (the registry's calls).
    void Load(const std::shared_ptr<batchObject> &, int) {}
    std::shared_ptr<batchObject> LoadedItem() const { return nullptr; }

    explicit WindowSheetCreator(QWidget *parent = nullptr);
    ~WindowSheetCreator() override;

    // Fills the controls from the preferences record (nothing is stored).
    void LoadSettings();
    QWidget *Control(SheetControl id) const { return m_table->Control(id); }
    QWidget *Control(const QString &name) const { return m_table->Control(name); }
    template <class W>
    W *Get(SheetControl id) const
    {
        return qobject_cast<W *>(Control(id));
    }

    BarCanvas *CanvasPreviewDisplay = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *LabelRows = nullptr;
    QLabel *LabelColumns = nullptr;

private:
    void PreviewReset();
    void PopupMenuMode_SelectionChanged();
    void ComboBoxCanvasSize_TextChanged();
    void TextFieldThumbnailHeight_TextChanged();
    void TextFieldThumbnailWidth_TextChanged();
    void SliderRows_ValueChanged();
    void SliderColumns_ValueChanged();
    void CanvasPreviewDisplay_Paint(QPainter &painter);

    std::unique_ptr<DesignLayout> m_layout;
    std::unique_ptr<ControlTable<Preferences>> m_table;
};

WindowSheetCreator &WindowSheetCreatorInstance();
WindowSheetCreator *ExistingWindowSheetCreator();

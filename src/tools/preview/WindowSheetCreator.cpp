/*
 * Builds the contact-sheet settings window from one table of control rows and draws a mock of the
 * sheet below them. The constructor creates the rows, connects the change handlers, binds the
 * controls to the preferences record and then loads it. The canvas size and the thumbnail width
 * and height are stored by handlers here, after a check. Each change handler ends by asking for a
 * repaint. The paint reads the record and not the controls, so a refused text leaves the mock as
 * it was.
 */
#include "tools/preview/WindowSheetCreator.h"

#include "engine/ContactSheetMock.h"
#include "model/LoadingControlsGuard.h"
#include "settings_files/Preferences.h"
#include "settings_files/SheetSettings.h"
#include "tools/trim/BarCanvas.h"
#include "ui/controls/SingleWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QSlider>

namespace {

using C = SheetControl;
using P = Preferences;
using Row = ControlRow<Preferences>;
using K = ControlKind;

// The row coordinates are written for 800 by 700, the size given to the layout. The 740 limits
// only the window and has to stay at or above WindowHeight, because the two are the upper and
// lower limits of one qBound.
constexpr int WindowWidth = 800;
constexpr int WindowHeight = 700;
constexpr int MinimumHeight = 740;

// The window's rows, in creation order; window coordinates, also for the
// controls drawn on a group box (the boxes are made first, below them).
const Row Rows[] = {
    {.name = "CanvasPreviewDisplay", .kind = K::Custom, .at = {0, 214, 800, 487}, .anchor = Anchor::AllEdges,
     .make = &MakeControl<BarCanvas>, .assign = &AssignControl<&WindowSheetCreator::CanvasPreviewDisplay>},
    {.name = "GroupBox1", .kind = K::Custom, .at = {426, 13, 354, 117}, .make = &MakeControl<QGroupBox>},
    {.name = C::CheckBoxFileName, .kind = K::CheckBox, .at = {437, 40, 147, 20}, .caption = "File name",
     .field = FlagField(&P::CheckBoxFileName)},
    {.name = C::CheckBoxFileSize, .kind = K::CheckBox, .at = {437, 68, 147, 20}, .caption = "File Size",
     .field = FlagField(&P::CheckBoxFileSize)},
    {.name = C::CheckBoxResolution, .kind = K::CheckBox, .at = {612, 40, 147, 20}, .caption = "Resolution",
     .field = FlagField(&P::CheckBoxResolution)},
    {.name = C::CheckBoxVideoCodec, .kind = K::CheckBox, .at = {612, 68, 147, 20}, .caption = "Video Codec",
     .field = FlagField(&P::CheckBoxVideoCodec)},
    {.name = C::CheckBoxAudioCodec, .kind = K::CheckBox, .at = {612, 96, 147, 20}, .caption = "Audio Codec",
     .field = FlagField(&P::CheckBoxAudioCodec)},
    {.name = C::CheckBoxDuration, .kind = K::CheckBox, .at = {437, 96, 147, 20}, .caption = "Duration",
     .field = FlagField(&P::CheckBoxDuration)},
    {.name = "GroupBox2", .kind = K::Custom, .at = {20, 13, 394, 185}, .make = &MakeControl<QGroupBox>},
    {.name = C::PopupMenuMode, .kind = K::PopupMenu, .at = {141, 42, 253, 20},
     .caption = "Fit according Columns and Rows\nFit according Thumbnail Size",
     .field = RowField(&P::ThumbnailMode)},
    {.name = "Label1", .kind = K::Label, .at = {74, 40, 55, 20}, .caption = "Mode"},
    {.name = "Label4", .kind = K::Label, .at = {44, 70, 85, 20}, .caption = "Image Size"},
    {.name = C::ComboBoxCanvasSize, .kind = K::ComboBox, .at = {141, 70, 136, 20},
     .caption = "800x600\n1920x1080\n3840x2160",
     .field = StoredByHandler(TextField(&P::ThumbnailCanvasSize))},
    {.name = "Label7", .kind = K::Label, .at = {29, 100, 100, 20}, .caption = "Thumbnail Size",
     .assign = &AssignControl<&WindowSheetCreator::Label7>},
    {.name = C::TextFieldThumbnailHeight, .kind = K::LineEdit, .at = {217, 98, 60, 22}, .caption = "Auto",
     .field = StoredByHandler(TextField(&P::SheetThumbnailHeight))},
    {.name = C::TextFieldThumbnailWidth, .kind = K::LineEdit, .at = {141, 98, 60, 22},
     .field = StoredByHandler(TextField(&P::SheetThumbnailWidth))},
    {.name = "Label6", .kind = K::Label, .at = {141, 149, 60, 20}, .caption = "Rows"},
    {.name = C::SliderRows, .kind = K::PlainSlider, .at = {141, 168, 100, 26}, .caption = "1\n16",
     .field = NumberField(&P::ThumbnailSliderRows)},
    {.name = "LabelRows", .kind = K::Label, .at = {246, 169, 16, 20}, .caption = "6",
     .assign = &AssignControl<&WindowSheetCreator::LabelRows>},
    {.name = C::CheckBoxShowThumbnailTime, .kind = K::CheckBox, .at = {141, 125, 170, 20},
     .caption = "Show Thumbnails Time", .field = FlagField(&P::ShowThumbnailTime)},
    {.name = "Label5", .kind = K::Label, .at = {281, 149, 67, 20}, .caption = "Columns"},
    {.name = C::SliderColumns, .kind = K::PlainSlider, .at = {281, 168, 100, 26}, .caption = "2\n16",
     .field = NumberField(&P::ThumbnailSliderColumns)},
    {.name = "LabelColumns", .kind = K::Label, .at = {390, 169, 15, 20}, .caption = "6",
     .assign = &AssignControl<&WindowSheetCreator::LabelColumns>},
    {.name = "GroupBox3", .kind = K::Custom, .at = {426, 142, 354, 56}, .make = &MakeControl<QGroupBox>},
    {.name = C::PopupMenuImageFormat, .kind = K::PopupMenu, .at = {545, 168, 215, 20},
     .caption = "JPG\nPNG\nBMP", .field = RowField(&P::ThumbnailImageFormat)},
    {.name = "Label8", .kind = K::Label, .at = {446, 166, 87, 20}, .caption = "Image format"},
};

} // namespace

int LeastSheetWindowHeight(const QRect &available)
{
    // The title bar and borders the system adds.
    constexpr int frame = 38;
    // The constructor passes an empty rectangle when there is no primary screen; that is invalid
    // and gets the full 740.
    if (!available.isValid())
        return MinimumHeight;
    // An area 752 high gives 752 - 38 = 714, which is used as it is. One of 1040 gives 1002 and is
    // cut to 740; one of 600 gives 562 and is raised to 700.
    return qBound(WindowHeight, available.height() - frame, MinimumHeight);
}

WindowSheetCreator::WindowSheetCreator(QWidget *parent)
    : HidingWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WindowSheetCreator"));
    setWindowTitle(QStringLiteral("Video Thumbnail Contact Sheet Creator"));
    // Designed 700 high, shown at its least height of 740: the mock's canvas
    // takes the difference. A screen whose free area is smaller (1280x800
    // with a panel) gets the window at the height it has room for, never
    // below the design.
    const int least = LeastSheetWindowHeight(
        QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry() : QRect());
    resize(WindowWidth, least);
    // The starting size is also the smallest one, so the window can grow but not shrink below it.
    setMinimumSize(WindowWidth, least);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    // The layout comes before the table, which takes a pointer to it.
    m_layout = std::make_unique<DesignLayout>(this, QSize(WindowWidth, WindowHeight));
    m_table = std::make_unique<ControlTable<Preferences>>(this, m_layout.get(), this);
    // The rows' assign functions set CanvasPreviewDisplay, Label7, LabelRows and LabelColumns,
    // which are null until this call; what follows relies on them.
    m_table->Create(Rows);
    // The group boxes are custom rows without a caption, so their titles are set by name here. A
    // row renamed in the table has to be renamed here too.
    const std::pair<const char *, const char *> boxes[] = {
        {"GroupBox1", "Header Text"}, {"GroupBox2", "Thumbnails"}, {"GroupBox3", "Save Image"}};
    for (const auto &[name, title] : boxes)
        m_table->Get<QGroupBox>(QLatin1String(name))->setTitle(QLatin1String(title));
    for (const char *name : {"Label1", "Label4", "Label7", "Label8"})
        m_table->Get<QLabel>(QLatin1String(name))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // An editable combo box completes typed text from its list by default, so a typed 1 could
    // become 1920x1080 and be stored. Without a completer the text stays as typed.
    Get<QComboBox>(C::ComboBoxCanvasSize)->setCompleter(nullptr);
    // The two counts move a line at a time, four at a page.
    for (const C id : {C::SliderRows, C::SliderColumns}) {
        Get<QSlider>(id)->setSingleStep(1);
        Get<QSlider>(id)->setPageStep(4);
    }
    CanvasPreviewDisplay->Paint = [this](QPainter &painter) { CanvasPreviewDisplay_Paint(painter); };

    // These settings change nothing but the picture, so a repaint is all they need; the other
    // controls have handlers that do more.
    for (const C id : {C::CheckBoxFileName, C::CheckBoxFileSize, C::CheckBoxResolution, C::CheckBoxVideoCodec,
                       C::CheckBoxAudioCodec, C::CheckBoxDuration, C::CheckBoxShowThumbnailTime,
                       C::PopupMenuImageFormat})
        m_table->OnChange(id, &WindowSheetCreator::PreviewReset);
    m_table->OnChange(C::PopupMenuMode, &WindowSheetCreator::PopupMenuMode_SelectionChanged);
    m_table->OnChange(C::ComboBoxCanvasSize, &WindowSheetCreator::ComboBoxCanvasSize_TextChanged);
    m_table->OnChange(C::TextFieldThumbnailHeight, &WindowSheetCreator::TextFieldThumbnailHeight_TextChanged);
    m_table->OnChange(C::TextFieldThumbnailWidth, &WindowSheetCreator::TextFieldThumbnailWidth_TextChanged);
    m_table->OnChange(C::SliderRows, &WindowSheetCreator::SliderRows_ValueChanged);
    m_table->OnChange(C::SliderColumns, &WindowSheetCreator::SliderColumns_ValueChanged);
    m_table->BindChanges(this, [] { return &Prefs(); });
    // The handlers are connected by now, so loading can run them. The text handlers test
    // LoadingControls for that reason.
    LoadSettings();
    hide();
}

WindowSheetCreator::~WindowSheetCreator() = default;

void WindowSheetCreator::LoadSettings()
{
    // This works on the record itself, ahead of the load, so that the controls and the mock start
    // from the same values.
    ClampSheetPreferences(Prefs());
    m_table->Load(Prefs());
    // The labels and the mode's states follow the loaded values (also those
    // that did not change).
    PopupMenuMode_SelectionChanged();
    // A slider signals only a value that differs from its present one. If it stood at 1 and 1 were
    // loaded, its label would keep the 6 of the table's caption without this call.
    SliderRows_ValueChanged();
    SliderColumns_ValueChanged();
}

void WindowSheetCreator::PreviewReset()
{
    // update() queues a paint event instead of painting at once. Several changes in a row merge
    // into one paint, and it runs after the calling handler has stored its value.
    CanvasPreviewDisplay->update();
}

void WindowSheetCreator::PopupMenuMode_SelectionChanged()
{
    // Row 0 is the fit by columns and rows. Any other index, also the -1 of an empty selection,
    // counts as the fit by thumbnail size.
    const bool bySize = Get<QComboBox>(C::PopupMenuMode)->currentIndex() != 0;
    // The cast gives the list a single element type; a mix of QWidget and QLabel pointers would
    // not compile in this loop. The rows slider is in neither list, so the mode leaves it as it
    // is.
    for (QWidget *w : {Control(C::TextFieldThumbnailWidth), Control(C::TextFieldThumbnailHeight),
                       static_cast<QWidget *>(Label7)})
        w->setEnabled(bySize);
    for (QWidget *w : {Control(C::SliderColumns), static_cast<QWidget *>(LabelColumns)})
        w->setEnabled(!bySize);
    PreviewReset();
}

void WindowSheetCreator::ComboBoxCanvasSize_TextChanged()
{
    // A size is stored only when it is usable; what else is typed stays in
    // the field until it is.
    const QString text = Get<QComboBox>(C::ComboBoxCanvasSize)->currentText();
    // During a load the text comes from the record, so nothing is written back. Otherwise the form
    // made by SheetCanvasText is stored, not the raw text, and a half-typed size that fails the
    // check leaves the last usable one in the record.
    if (!LoadingControls && SheetCanvasSize(text))
        Prefs().ThumbnailCanvasSize = SheetCanvasText(text);
    PreviewReset();
}

void WindowSheetCreator::TextFieldThumbnailHeight_TextChanged()
{
    const QString text = Get<QLineEdit>(C::TextFieldThumbnailHeight)->text();
    // The check sees the text as typed, while the record gets it without the blanks around it.
    if (!LoadingControls && ValidSheetThumbnailHeight(text))
        Prefs().SheetThumbnailHeight = text.trimmed();
    PreviewReset();
}

void WindowSheetCreator::TextFieldThumbnailWidth_TextChanged()
{
    const QString text = Get<QLineEdit>(C::TextFieldThumbnailWidth)->text();
    // Width and height each have a check of their own, so the two handlers cannot share one by
    // passing the other's text.
    if (!LoadingControls && ValidSheetThumbnailWidth(text))
        Prefs().SheetThumbnailWidth = text.trimmed();
    PreviewReset();
}

void WindowSheetCreator::SliderRows_ValueChanged()
{
    LabelRows->setText(QString::number(Get<QSlider>(C::SliderRows)->value()));
    PreviewReset();
}

void WindowSheetCreator::SliderColumns_ValueChanged()
{
    LabelColumns->setText(QString::number(Get<QSlider>(C::SliderColumns)->value()));
    PreviewReset();
}

void WindowSheetCreator::CanvasPreviewDisplay_Paint(QPainter &p)
{
    // Drawn from the stored settings, scaled so that the whole sheet shows.
    const SheetMock mock = SheetMockFor(SheetMockSettings::Of(Prefs()));
    // The canvas's part inside the window (it reaches a pixel below it), less
    // the outline's last pixel.
    const QRect shown = CanvasPreviewDisplay->rect() & QRect(CanvasPreviewDisplay->mapFromParent(QPoint(0, 0)), size());
    const QRectF area = QRectF(shown).adjusted(0, 0, -1, -1);
    // The smaller ratio makes both directions fit, and the 1.0 keeps a small sheet from being
    // enlarged. A 1920 by 1080 sheet in 799 by 485 gives 0.416 and 0.449, so 0.416 is used. An
    // empty mock is drawn at 1.0 to avoid dividing by zero.
    const double scale = mock.size.width() > 0 && mock.size.height() > 0
                             ? std::min({1.0, area.width() / mock.size.width(), area.height() / mock.size.height()})
                             : 1.0;
    // From here on coordinates and font sizes are in sheet units, so the fixed offsets below
    // shrink together with the cells.
    p.scale(scale, scale);
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    p.setPen(dark ? QColor(195, 195, 195) : QColor(Qt::black));
    QFont font = p.font();
    font.setPointSizeF(12);
    p.setFont(font);
    for (const SheetMock::Line &line : mock.header)
        p.drawText(QPointF(10, line.baseline), line.text);
    // The painter holds its own copy of the font, so the smaller size needs a second setFont.
    font.setPointSizeF(10);
    p.setFont(font);
    p.setBrush(Qt::NoBrush);
    for (const QRectF &cell : mock.cells) {
        // drawText places the baseline at the given point, so 13 below the cell's top brings the
        // ten-point time inside its upper left corner.
        p.drawRect(cell);
        if (mock.timeStamps)
            p.drawText(QPointF(cell.left() + 4, cell.top() + 13), QStringLiteral("00:00:00"));
    }
}

WindowSheetCreator &WindowSheetCreatorInstance()
{
    return WindowInstanceOf<WindowSheetCreator>();
}

WindowSheetCreator *ExistingWindowSheetCreator()
{
    return OpenWindowOf<WindowSheetCreator>();
}

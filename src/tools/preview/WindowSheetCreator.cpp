#include "tools/preview/WindowSheetCreator.h"

#include "engine/ContactSheetMock.h"
#include "model/LoadingControlsGuard.h"
#include "settings_files/Preferences.h"
#include "settings_files/SheetSettings.h"
#include "tools/trim/BarCanvas.h"
#include "ui/controls/SliderHUDBase.h"
#include "ui/controls/SingleWindow.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>

namespace {

using C = SheetControl;
using P = Preferences;
using Row = ControlRow<Preferences>;
using K = ControlKind;

constexpr int WindowWidth = 800;
constexpr int WindowHeight = 700;
constexpr int MinimumHeight = 740;

// The window's rows, in creation order; window coordinates, also for the
// controls drawn on a group box (the boxes are made first, below them).
const Row Rows[] = {
    {"CanvasPreviewDisplay", K::Custom, 0, 0, 214, 800, 487, true, true, true, true, nullptr, nullptr, {},
     &MakeControl<BarCanvas>, &AssignControl<&WindowSheetCreator::CanvasPreviewDisplay>},
    {"GroupBox1", K::Custom, 0, 426, 13, 354, 117, true, true, false, false, nullptr, nullptr, {},
     &MakeControl<QGroupBox>},
    {C::CheckBoxFileName, K::CheckBox, 0, 437, 40, 147, 20, true, true, false, false, "File name", nullptr,
     FlagField(&P::CheckBoxFileName)},
    {C::CheckBoxFileSize, K::CheckBox, 0, 437, 68, 147, 20, true, true, false, false, "File Size", nullptr,
     FlagField(&P::CheckBoxFileSize)},
    {C::CheckBoxResolution, K::CheckBox, 0, 612, 40, 147, 20, true, true, false, false, "Resolution", nullptr,
     FlagField(&P::CheckBoxResolution)},
    {C::CheckBoxVideoCodec, K::CheckBox, 0, 612, 68, 147, 20, true, true, false, false, "Video Codec", nullptr,
     FlagField(&P::CheckBoxVideoCodec)},
    {C::CheckBoxAudioCodec, K::CheckBox, 0, 612, 96, 147, 20, true, true, false, false, "Audio Codec", nullptr,
     FlagField(&P::CheckBoxAudioCodec)},
    {C::CheckBoxDuration, K::CheckBox, 0, 437, 96, 147, 20, true, true, false, false, "Duration", nullptr,
     FlagField(&P::CheckBoxDuration)},
    {"GroupBox2", K::Custom, 0, 20, 13, 394, 185, true, true, false, false, nullptr, nullptr, {},
     &MakeControl<QGroupBox>},
    {C::PopupMenuMode, K::PopupMenu, 0, 141, 42, 253, 20, true, true, false, false,
     "Fit according Columns and Rows\nFit according Thumbnail Size", nullptr, RowField(&P::ThumbnailMode)},
    {"Label1", K::Label, 0, 74, 40, 55, 20, true, true, false, false, "Mode"},
    {"Label4", K::Label, 0, 44, 70, 85, 20, true, true, false, false, "Image Size"},
    {C::ComboBoxCanvasSize, K::ComboBox, 0, 141, 70, 136, 20, true, true, false, false,
     "800x600\n1920x1080\n3840x2160", nullptr, StoredByHandler(TextField(&P::ThumbnailCanvasSize))},
    {"Label7", K::Label, 0, 29, 100, 100, 20, true, true, false, false, "Thumbnail Size", nullptr, {}, nullptr,
     &AssignControl<&WindowSheetCreator::Label7>},
    {C::TextFieldThumbnailHeight, K::LineEdit, 0, 217, 98, 60, 22, true, true, false, false, "Auto", nullptr,
     StoredByHandler(TextField(&P::SheetThumbnailHeight))},
    {C::TextFieldThumbnailWidth, K::LineEdit, 0, 141, 98, 60, 22, true, true, false, false, nullptr, nullptr,
     StoredByHandler(TextField(&P::SheetThumbnailWidth))},
    {"Label6", K::Label, 0, 141, 149, 60, 20, true, true, false, false, "Rows"},
    {C::SliderRows, K::Slider, 0, 141, 168, 100, 26, true, true, false, false, "1\n16", nullptr,
     NumberField(&P::ThumbnailSliderRows)},
    {"LabelRows", K::Label, 0, 246, 169, 16, 20, true, true, false, false, "6", nullptr, {}, nullptr,
     &AssignControl<&WindowSheetCreator::LabelRows>},
    {C::CheckBoxShowThumbnailTime, K::CheckBox, 0, 141, 125, 170, 20, true, true, false, false,
     "Show Thumbnails Time", nullptr, FlagField(&P::ShowThumbnailTime)},
    {"Label5", K::Label, 0, 281, 149, 67, 20, true, true, false, false, "Columns"},
    {C::SliderColumns, K::Slider, 0, 281, 168, 100, 26, true, true, false, false, "2\n16", nullptr,
     NumberField(&P::ThumbnailSliderColumns)},
    {"LabelColumns", K::Label, 0, 390, 169, 15, 20, true, true, false, false, "6", nullptr, {}, nullptr,
     &AssignControl<&WindowSheetCreator::LabelColumns>},
    {"GroupBox3", K::Custom, 0, 426, 142, 354, 56, true, true, false, false, nullptr, nullptr, {},
     &MakeControl<QGroupBox>},
    {C::PopupMenuImageFormat, K::PopupMenu, 0, 545, 168, 215, 20, true, true, false, false, "JPG\nPNG\nBMP",
     nullptr, RowField(&P::ThumbnailImageFormat)},
    {"Label8", K::Label, 0, 446, 166, 87, 20, true, true, false, false, "Image format"},
};

} // namespace

int LeastSheetWindowHeight(const QRect &available)
{
    // The title bar and borders the system adds.
    constexpr int frame = 38;
    if (!available.isValid())
        return MinimumHeight;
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
    setMinimumSize(WindowWidth, least);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);
    setAutoFillBackground(true);

    m_layout = std::make_unique<DesignLayout>(this, QSize(WindowWidth, WindowHeight));
    m_table = std::make_unique<ControlTable<Preferences>>(this, m_layout.get(), this);
    m_table->Create(Rows);
    const std::pair<const char *, const char *> boxes[] = {
        {"GroupBox1", "Header Text"}, {"GroupBox2", "Thumbnails"}, {"GroupBox3", "Save Image"}};
    for (const auto &[name, title] : boxes)
        m_table->Get<QGroupBox>(QLatin1String(name))->setTitle(QLatin1String(title));
    for (const char *name : {"Label1", "Label4", "Label7", "Label8"})
        m_table->Get<QLabel>(QLatin1String(name))->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Get<QComboBox>(C::ComboBoxCanvasSize)->setCompleter(nullptr);
    CanvasPreviewDisplay->Paint = [this](QPainter &painter) { CanvasPreviewDisplay_Paint(painter); };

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
    LoadSettings();
    hide();
}

WindowSheetCreator::~WindowSheetCreator() = default;

void WindowSheetCreator::LoadSettings()
{
    ClampSheetPreferences(Prefs());
    m_table->Load(Prefs());
    // The labels and the mode's states follow the loaded values (also those
    // that did not change).
    PopupMenuMode_SelectionChanged();
    SliderRows_ValueChanged();
    SliderColumns_ValueChanged();
}

void WindowSheetCreator::PreviewReset()
{
    CanvasPreviewDisplay->update();
}

void WindowSheetCreator::PopupMenuMode_SelectionChanged()
{
    const bool bySize = Get<QComboBox>(C::PopupMenuMode)->currentIndex() != 0;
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
    if (!LoadingControls && SheetCanvasSize(text))
        Prefs().ThumbnailCanvasSize = SheetCanvasText(text);
    PreviewReset();
}

void WindowSheetCreator::TextFieldThumbnailHeight_TextChanged()
{
    const QString text = Get<QLineEdit>(C::TextFieldThumbnailHeight)->text();
    if (!LoadingControls && ValidSheetThumbnailHeight(text))
        Prefs().SheetThumbnailHeight = text.trimmed();
    PreviewReset();
}

void WindowSheetCreator::TextFieldThumbnailWidth_TextChanged()
{
    const QString text = Get<QLineEdit>(C::TextFieldThumbnailWidth)->text();
    if (!LoadingControls && ValidSheetThumbnailWidth(text))
        Prefs().SheetThumbnailWidth = text.trimmed();
    PreviewReset();
}

void WindowSheetCreator::SliderRows_ValueChanged()
{
    LabelRows->setText(QString::number(Get<SliderHUDBase>(C::SliderRows)->value()));
    PreviewReset();
}

void WindowSheetCreator::SliderColumns_ValueChanged()
{
    LabelColumns->setText(QString::number(Get<SliderHUDBase>(C::SliderColumns)->value()));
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
    const double scale = mock.size.width() > 0 && mock.size.height() > 0
                             ? std::min({1.0, area.width() / mock.size.width(), area.height() / mock.size.height()})
                             : 1.0;
    p.scale(scale, scale);
    const bool dark = palette().color(QPalette::Window).lightness() < 128;
    p.setPen(dark ? QColor(195, 195, 195) : QColor(Qt::black));
    QFont font = p.font();
    font.setPointSizeF(12);
    p.setFont(font);
    for (const SheetMock::Line &line : mock.header)
        p.drawText(QPointF(10, line.baseline), line.text);
    font.setPointSizeF(10);
    p.setFont(font);
    p.setBrush(Qt::NoBrush);
    for (const QRectF &cell : mock.cells) {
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

/*
 * Builds the pages of the filter window from row tables and ties their controls to one filter
 * record, which the window holds weakly together with its item. An edit is stored by the control
 * table first; some rows then run a handler here that derives a second value, enables or disables
 * other fields, or asks for a crop preview. Handlers that derive values return early while
 * LoadingControls is set, so showing a record does not change it, whereas the enabled-state rules
 * run during a load too. Crop detection and preview frames arrive later through signals, and a
 * detection result is compared with the record edited by then before the page shows it.
 */
#include "ui/filters/WindowFilters.h"

#include "engine/CropPreviewRenderer.h"
#include "engine/CropSizeDetection.h"
#include "import/LUTFileTypes.h"
#include "import/MediaFileTypes.h"
#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/FilterObject.h"
#include "model/LoadingControlsGuard.h"
#include "model/batchObject.h"
#include "platform/Dialogs.h"
#include "platform/Folders.h"
#include "ui/controls/ColourSwatch.h"
#include "ui/controls/CropMarginField.h"
#include "ui/controls/SliderHUD.h"
#include "ui/controls/SliderHUDCenter.h"
#include "ui/editors/MetadataPage.h"
#include "ui/filters/FileFieldState.h"
#include "probe/FilterFileChecks.h"
#include "ui/filters/VideoFilterLaterPages.h"
#include "ui/filters/VideoFilterPageRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>

namespace {

// The width is the same for every page. The height is only the starting one and the size the
// layout is made for, since OpenPage sets the height of the page it opens.
constexpr int WindowWidth = 480;
constexpr int DesignHeight = 750;

// Every page family in the order of its pages.
std::vector<FilterPageRow> AllPageRows()
{
    std::vector<FilterPageRow> rows;
    // The rows are copied into one vector that the caller owns. A page family gets its controls
    // only by being listed here, and its place in the list decides when they are created.
    for (const std::span<const FilterPageRow> family : {CropAndPaddingPages(), InterlacingPages(),
             DenoiseScaleTimecodePages(), ColourMatrixPages(), OverlayPage(), EffectPages(), DrawTextPage(),
             CurvesToVignettePages(), SharpenToColourEQPages(), SmartBlurAndStabilisationPages(),
             UpscaleToFramestepPages(), LutToDetelecinePages(), MotionAndColourSpacePages(), ReverseToNLMeansPages(),
             NormaliseToBobWeaverPages(), VagueToMPDecimatePages(), BlockMatchingToDecimatePages()})
        rows.insert(rows.end(), family.begin(), family.end());
    return rows;
}

} // namespace

QString ControlIdName(FilterControl control)
{
    // The function is passed rather than its result, so the rows are built only when the helper
    // calls it.
    return PageRowControlName(control, &AllPageRows, FilterControlCount);
}

// CustomizeWindowHint turns off the default title bar hints, which leaves just the title and the
// close button named here. The controls are made before the event filters are installed and the
// batch's signals connected, because both reach widgets through m_controls and m_table, which are
// empty until then.
WindowFilters::WindowFilters(QWidget *parent)
    : HidingWindow(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint)
{
    setObjectName(QStringLiteral("WindowFilters"));
    setWindowTitle(QStringLiteral("Filters"));
    setFixedSize(WindowWidth, DesignHeight);
    m_cropDetection = std::make_unique<CropSizeDetection>();
    connect(m_cropDetection.get(), &CropSizeDetection::Finished, this, &WindowFilters::CropDetectionFinished);
    m_cropPreview = std::make_unique<CropPreviewRenderer>();
    connect(m_cropPreview.get(), &CropPreviewRenderer::Finished, this, &WindowFilters::CropPreviewFinished);
    CreateControls();
    // The preview follows typing through these event filters: CropMargin_Change checks and stores
    // the margins but asks for no frame.
    for (const FilterControl id :
         {FilterControl::CropTop, FilterControl::CropBottom, FilterControl::CropLeft, FilterControl::CropRight})
        Control(id)->installEventFilter(this);
    // The system's window colour in the dark appearance, white otherwise
    // (decided once, when the window is made).
    if (palette().color(QPalette::Window).lightness() >= 128) {
        // Lightness runs from 0 to 255, so a window grey of 236 gets here and becomes white, while
        // a dark 50 keeps the system's colour. A copy is changed and set back because palette()
        // returns a const reference.
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
        setAutoFillBackground(true);
    }
    // These are the two globals WindowFiltersInstance reads when it places a new window.
    KeepPlaceIn(&FiltersWindowTop, &FiltersWindowLeft);
    // The metadata page shows the item that becomes current, and the current
    // item again once its container was applied; the filter pages keep the
    // record their opener loaded until another item becomes current, and
    // then edit that item's filter at the current place (or none).
    BatchNotifier *core = &Notifier();
    // Giving this as the context object ends the connection with the window, so the lambda cannot
    // run on a destroyed one. The same holds for the two connections below.
    connect(core, &BatchNotifier::CurrentItemChanged, this, [this](int row) {
        FollowCurrentItem(BatchItemAt(row));
        LoadMetadata(BatchItemAt(row));
    });
    connect(core, &BatchNotifier::ContainerApplied, this, [this](int row) { LoadMetadata(BatchItemAt(row)); });
    // The item's records were changed or replaced (a filter removed,
    // settings pasted, a preset applied): the pages show the record edited
    // again, or its replacement, or edit nothing.
    connect(core, &BatchNotifier::RecordsChanged, this, [this](int row) { FollowRecords(BatchItemAt(row)); });
    hide();
}

// Defined here and not in the header because the unique_ptr members point to classes the header
// only declares; deleting them needs the full types included above.
WindowFilters::~WindowFilters() = default;

// The steps depend on each other: the panel makes the pages the filter rows are placed on, the
// traits and handlers need the finished controls, and the metadata page is put into a page the
// panel has made.
void WindowFilters::CreateControls()
{
    m_layout = std::make_unique<DesignLayout>(this, QSize(WindowWidth, DesignHeight));
    // The table gets a plain pointer to the layout. The class declares m_layout before m_table, so
    // the table is destroyed first and its pointer does not outlive the layout; keep that order.
    m_table = std::make_unique<ControlTable<FilterObject>>(this, m_layout.get(), this);
    const ControlRow<FilterObject> panel[] = {{.name = "PagePanelFilters", .kind = ControlKind::PagePanel,
                                               .at = {1, 0, WindowWidth, DesignHeight},
                                               .assign = &AssignControl<&WindowFilters::PagePanelFilters>,
                                               .pages = PageCount}};
    // Creating this row also sets PagePanelFilters through the row's assign entry, and the connect
    // at the end of this method needs it.
    m_table->Create(panel);

    m_rows = AllPageRows();
    CreateFilterRows(*m_table, m_rows, m_controls);
    for (const FilterPageRow &row : m_rows)
        ApplyTraits(row, m_table->Control(QString::fromLatin1(row.name)));

    // The metadata page edits the item's metadata record, not a filter.
    QWidget *metadataPage = m_table->Page(MetadataPageNumber + 1);
    // The table is asked for MetadataPageNumber + 1, that is 32 for page 31, because its page
    // numbers run one ahead of the panel's. The new page is owned by its parent widget, so
    // m_metadata is a plain pointer.
    m_metadata = new MetadataPage(metadataPage);
    m_table->PageLayout(MetadataPageNumber + 1)->add(m_metadata, QRect(1, 0, WindowWidth, 560));

    // The table is given a function instead of a record, since the bindings are made once while
    // the record edited changes. They are bound before the rows' handlers are connected, in
    // keeping with the rule that a change is stored first and its handler runs after.
    m_table->BindChanges(this, [this] { return EditedFilter(); });
    for (const FilterPageRow &row : m_rows)
        ConnectHandlers(row, m_controls[size_t(row.id)]);

    // Over the blank page, which holds no control of its own.
    NothingEditedLabel = new QLabel(this);
    NothingEditedLabel->setObjectName(QStringLiteral("NothingEditedLabel"));
    NothingEditedLabel->setGeometry(20, 20, WindowWidth - 40, 90);
    NothingEditedLabel->setWordWrap(true);
    NothingEditedLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    NothingEditedLabel->hide();
    // The label is a child of the window and not of a page, so turning the panel does not hide it.
    // Each page change therefore has to decide again whether it shows.
    connect(PagePanelFilters, &QStackedWidget::currentChanged, this, &WindowFilters::ShowNothingEditedReason);
}

void WindowFilters::ApplyTraits(const FilterPageRow &row, QWidget *control)
{
    // A slider opens with the divisor 1: the row's divisor is set again then.
    if (auto *slider = qobject_cast<SliderHUDBase *>(control); slider && row.shownDivisor != 1) {
        const int divisor = row.shownDivisor;
        // The lambda runs once now and again at each Open, after this call has returned, so it
        // captures the divisor by value. With the slider as context the connection ends when the
        // slider is destroyed. The casts are there because the divisor is set on the two concrete
        // slider classes.
        const auto apply = [slider, divisor] {
            if (auto *plain = qobject_cast<SliderHUD *>(slider))
                plain->setDisplayDeler(divisor);
            else if (auto *centre = qobject_cast<SliderHUDCenter *>(slider))
                centre->setDisplayDeler(divisor);
            slider->update();
        };
        apply();
        connect(slider, &SliderHUDBase::Open, slider, apply);
    }
    if (row.traits & FontFamilies) {
        if (auto *popup = qobject_cast<QComboBox *>(control))
            popup->addItems(DrawTextFontRows());
    }
}

void WindowFilters::ConnectHandlers(const FilterPageRow &row, QWidget *control)
{
    ConnectPageRowHandlers(this, row, control);
}

// Each field is judged by the full path in the record and not by its own text, because the overlay
// and curves fields show just a file name. The crop margins are checked here as well, so every
// caller refreshes their marks too.
void WindowFilters::ShowFileStates(const FilterObject &filter)
{
    using C = FilterControl;
    const std::pair<C, const QString *> files[] = {{C::WatermarkFileDisplay, &filter.WatermarkFile},
        {C::CurvesASVFile, &filter.CurvesASVFile}, {C::FramePackFileDisplay, &filter.FramePackExternalFile},
        {C::LUT3DFile, &filter.LUT3DFile}, {C::NnediWeightsFileText, &filter.NnediWeightsFile}};
    for (const auto &[id, path] : files)
        if (auto *field = Get<QLineEdit>(id))
            ShowFileState(*field, *path);
    // A loaded margin no crop can be made of is shown as such.
    CheckCropMargins(false);
}

// Height and title are taken as given even when SetPage ends on another page than the one asked
// for, so a caller loads the record first and then passes the values of that record's page.
void WindowFilters::OpenPage(int page, int height, const QString &title)
{
    setFixedSize(WindowWidth, height);
    setWindowTitle(title);
    SetPage(page);
    if (!isVisible())
        show();
    raise();
    // A centre slider opens with its knob in the middle whatever its value:
    // once the page is shown, its values are set again, so that every knob
    // stands where the record puts it.
    if (FilterObject *filter = EditedFilter()) {
        // The guard lasts to the end of this block, so handlers that test LoadingControls do
        // nothing while the values are set a second time.
        LoadingControlsGuard loading;
        m_table->Load(*filter);
    }
}

void WindowFilters::PickColour(FilterControl id, const QString &prompt)
{
    // Without an edited record the chooser is not opened at all, since the chosen colour would
    // have no record to go to.
    auto *swatch = Get<ColourSwatch>(id);
    if (!swatch || !EditedFilter())
        return;
    // The swatch's change stores the colour (the control table's binding).
    PickSwatchColour(*swatch, prompt);
}

void WindowFilters::Convert_FiltertpaddingColor_MouseUp()
{
    PickColour(FilterControl::PaddingColor, QStringLiteral("Choose a color"));
}

void WindowFilters::Convert_FilterDrawTextColor_MouseUp()
{
    PickColour(FilterControl::DrawTextColor, QStringLiteral("Choose a Font color"));
}

void WindowFilters::Convert_FilterDrawTextShadowColor_MouseUp()
{
    PickColour(FilterControl::DrawTextShadowColor, QStringLiteral("Choose a Font color"));
}

void WindowFilters::Convert_FilterDrawTextBoxColor_MouseUp()
{
    PickColour(FilterControl::DrawTextBoxColor, QStringLiteral("Choose a Font color"));
}

// The record is looked up before the field is touched, so with nothing edited the text on the page
// stays as it was and does not show a value no record took.
void WindowFilters::SetFieldText(FilterControl id, const QString &text)
{
    auto *field = Get<QLineEdit>(id);
    FilterObject *filter = EditedFilter();
    if (!field || !filter)
        return;
    field->setText(text);
    if (!LoadingControls)
        m_table->Store(id, *filter);
}

void WindowFilters::Convert_FilterScalePreset_Change()
{
    // A load shows the record's own size, which the preset may not give.
    const auto item = EditedItem();
    auto *preset = Get<QComboBox>(FilterControl::ScalePreset);
    if (LoadingControls || !item || !preset)
        return;
    // A preset that yields no size leaves both fields alone. One that gives 1280 by 720 writes
    // 1280 as the width, and as the height either 720 or, with the keep-aspect box checked,
    // KeepAspectHeight.
    if (const auto size =
            ScalePresetSize(preset->currentIndex(), preset->currentText(), item->VideoResolution)) {
        SetFieldText(FilterControl::ScaleWidth, size->width);
        const bool keep = Get<QCheckBox>(FilterControl::ScaleKeepAspectRatio)->isChecked();
        SetFieldText(FilterControl::ScaleHeight, keep ? QString::number(KeepAspectHeight) : size->height);
    }
}

void WindowFilters::Convert_FilterScaleKeepAspectRatio_Action()
{
    const auto item = EditedItem();
    if (LoadingControls || !item)
        return;
    // Checking the box replaces the height and leaves the width as it is. Unchecking takes both
    // from the preset again, because the earlier height was overwritten; a preset that yields no
    // size changes neither field.
    if (Get<QCheckBox>(FilterControl::ScaleKeepAspectRatio)->isChecked()) {
        SetFieldText(FilterControl::ScaleHeight, QString::number(KeepAspectHeight));
        return;
    }
    auto *preset = Get<QComboBox>(FilterControl::ScalePreset);
    if (const auto size =
            ScalePresetSize(preset->currentIndex(), preset->currentText(), item->VideoResolution)) {
        SetFieldText(FilterControl::ScaleWidth, size->width);
        SetFieldText(FilterControl::ScaleHeight, size->height);
    }
}

namespace {

// A file dialog's filter of the extensions, in both letter cases (file
// names differ by case here).
QString DialogFilter(const QString &name, const QStringList &extensions)
{
    // The name "Weights" with the extension "bin" gives "Weights (*.bin *.BIN)".
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension.toLower() << QStringLiteral("*.") + extension.toUpper();
    return name + QStringLiteral(" (") + patterns.join(u' ') + u')';
}

// The file the user chooses, as a clean absolute path; empty when cancelled.
QString ChosenFile(const QString &title, const QString &filter)
{
    const QString file = AskOpenFile(title, filter, DocumentsFolder());
    // An empty name is handed back untouched: QFileInfo leaves the absolute path of an empty name
    // undefined, and the callers test for an empty string to notice a cancelled dialog.
    return file.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(file).absoluteFilePath());
}

} // namespace

void WindowFilters::PushButton5_Action()
{
    FilterObject *filter = EditedFilter();
    if (!filter)
        return;
    const QString file = ChosenFile(QStringLiteral("Select an image or movie file."),
        DialogFilter(QStringLiteral("Images and movies"),
            {"png", "jpg", "jpeg", "mp4", "mov", "mkv", "avi", "mpeg", "ts"}));
    if (file.isEmpty())
        return;
    // The check comes before the record is touched, so a refused file leaves the earlier choice in
    // place. A non-empty text means refusal and is what the user gets to read.
    if (const QString problem = FilterFileProblem(file); !problem.isEmpty()) {
        ShowMessage(QStringLiteral("This picture cannot be used."), problem);
        return;
    }
    // The record keeps the full path and the name apart: /clips/logo.png is stored whole, while
    // the field shows logo.png.
    filter->WatermarkFile = file;
    filter->WatermarkFileDisplay = QFileInfo(file).fileName();
    Get<QLineEdit>(FilterControl::WatermarkFileDisplay)->setText(filter->WatermarkFileDisplay);
    ShowFileStates(*filter);
}

void WindowFilters::PushButton6_Action()
{
    FilterObject *filter = EditedFilter();
    if (!filter)
        return;
    const QString file = ChosenFile(
        QStringLiteral("Select .asv/.acv file."), DialogFilter(QStringLiteral("Curves"), {"asv", "acv"}));
    if (file.isEmpty())
        return;
    if (const QString problem = CurvesFileProblem(file); !problem.isEmpty()) {
        ShowMessage(QStringLiteral("This curves file cannot be used."), problem);
        return;
    }
    filter->CurvesASVFile = file;
    filter->CurvesASVFileDisplay = QFileInfo(file).fileName();
    // The control named after the path shows the display name; the full path stays in the record's
    // CurvesASVFile, which ShowFileStates reads.
    Get<QLineEdit>(FilterControl::CurvesASVFile)->setText(filter->CurvesASVFileDisplay);
    ShowFileStates(*filter);
}

void WindowFilters::PushButton8_Action()
{
    FilterObject *filter = EditedFilter();
    if (!filter)
        return;
    // The path itself: the chain quotes it where it places it.
    const QString file =
        ChosenFile(QStringLiteral("Select asf file."), MediaFileDialogFilters().join(QStringLiteral(";;")));
    if (file.isEmpty())
        return;
    if (const QString problem = FilterFileProblem(file); !problem.isEmpty()) {
        ShowMessage(QStringLiteral("This clip cannot be used."), problem);
        return;
    }
    // This button keeps no separate display name, so the field shows the whole path.
    filter->FramePackExternalFile = file;
    Get<QLineEdit>(FilterControl::FramePackFileDisplay)->setText(file);
    ShowFileStates(*filter);
}

void WindowFilters::PushButton9_Action()
{
    FilterObject *filter = EditedFilter();
    if (!filter)
        return;
    // The record is cleared before ShowFileStates runs, so the field's state is worked out from
    // the empty path and not from the file just dropped.
    filter->FramePackExternalFile.clear();
    Get<QLineEdit>(FilterControl::FramePackFileDisplay)->clear();
    ShowFileStates(*filter);
}

void WindowFilters::PushButton10_Action()
{
    FilterObject *filter = EditedFilter();
    if (!filter)
        return;
    const QString file = ChosenFile(
        QStringLiteral("Select LUT file (.dat, .cube, .m3d and .3dl)"), LUTFileDialogFilters().join(QStringLiteral(";;")));
    if (file.isEmpty())
        return;
    if (const QString problem = LutFileProblem(file); !problem.isEmpty()) {
        ShowMessage(QStringLiteral("This LUT file cannot be used."), problem);
        return;
    }
    // Path and field hold the same text here, and the state is renewed last because it depends on
    // the path just stored.
    filter->LUT3DFile = file;
    Get<QLineEdit>(FilterControl::LUT3DFile)->setText(file);
    ShowFileStates(*filter);
}

void WindowFilters::PushButton11_Action()
{
    FilterObject *filter = EditedFilter();
    if (!filter)
        return;
    // ChosenFile is not used because it starts in the documents folder and this dialog starts on
    // the desktop; the path is made absolute and cleaned in the same way below.
    const QString chosen = AskOpenFile(QStringLiteral("Select a Weights Binary File"),
                                       DialogFilter(QStringLiteral("Weights"), {"bin"}), DesktopFolder());
    if (chosen.isEmpty())
        return;
    const QString file = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    if (const QString problem = WeightsFileProblem(file); !problem.isEmpty()) {
        ShowMessage(QStringLiteral("This weights file cannot be used."), problem);
        return;
    }
    filter->NnediWeightsFile = file;
    Get<QLineEdit>(FilterControl::NnediWeightsFileText)->setText(file);
    ShowFileStates(*filter);
}

// An id without a control is skipped. Only the enabled state changes: the values of disabled
// controls stay on the page and in the record.
void WindowFilters::SetEnabled(std::initializer_list<FilterControl> ids, bool enabled)
{
    for (const FilterControl id : ids)
        if (QWidget *control = Control(id))
            control->setEnabled(enabled);
}

void WindowFilters::Convert_FilterMInterpolateMiMode_Change()
{
    // The motion options, the variable-size blocks among them, serve
    // motion-compensated interpolation only.
    using C = FilterControl;
    // Rows 0 and 1, and -1 for no selection, disable the motion options; row 2 and up enable them.
    // LoadingControls is not tested, because the enabled state has to follow a loaded value too.
    const int mode = Get<QComboBox>(C::MInterpolateMiMode)->currentIndex();
    SetEnabled({C::MInterpolatemcmode, C::MInterpolatememode, C::MInterpolateme, C::MInterpolatembsize,
                C::MInterpolatesearchparam, C::MInterpolatevsmbc},
               mode > 1);
}

void WindowFilters::Convert_FilterColorSpaceInAll_Change()
{
    using C = FilterControl;
    // Row 0, or no selection, leaves the four single settings open. With row 3, for example, the
    // preset stands for them and they are disabled.
    const int preset = Get<QComboBox>(C::ColorSpaceInAll)->currentIndex();
    SetEnabled({C::ColorspaceInputColorSpace, C::ColorSpaceInputtransfer, C::ColorSpaceInPrimaries,
                C::ColorSpaceInRange},
               preset < 1);
}

void WindowFilters::Convert_FilterColorSpaceOutAll_Change()
{
    using C = FilterControl;
    // The same rule as for the input side, with the output format as a fifth setting the preset
    // governs.
    const int preset = Get<QComboBox>(C::ColorSpaceOutAll)->currentIndex();
    SetEnabled({C::ColorspaceOuputColorSpace, C::ColorSpaceOutputtransfer, C::ColorSpaceOutputPrimaries,
                C::ColorSpaceOutputRange, C::ColorSpaceOutputFormat},
               preset < 1);
}

void WindowFilters::ApplyCropModeRule()
{
    // The margins of the automatic modes are found by the detection: they
    // are shown disabled, their digits hidden.
    using C = FilterControl;
    // Rows 0 to 3 are the automatic modes, so the margins open from row 4 on.
    const bool manual = Get<QComboBox>(C::AutoCropTypes)->currentIndex() > 3;
    for (const C id : {C::CropTop, C::CropBottom, C::CropLeft, C::CropRight}) {
        QWidget *field = Control(id);
        QPalette p = field->palette();
        // The colour is set for all three groups because a widget draws with the Disabled group
        // once it is disabled and with Active or Inactive otherwise. Setting one group alone would
        // let the digits change when the field's state does.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            p.setColor(group, QPalette::Text, manual ? Qt::black : Qt::white);
        field->setPalette(p);
        field->setEnabled(manual);
    }
}

// The flag belongs to the item and not to the filter record. A load returns before it, so merely
// showing a record does not discard margins already measured.
void WindowFilters::CropSettings_Change()
{
    if (LoadingControls)
        return;
    // The next crop-size update measures the source again.
    if (const auto item = EditedItem())
        item->VideoCropValuesKnown = false;
    UpdateCropPreview();
}

// The mode rule runs during a load as well, the rest only for a change by the user. The canvas is
// repainted at once because the frame asked for arrives later, or not at all when a run makes
// none.
void WindowFilters::Convert_FilterAutoCropTypes_Change()
{
    ApplyCropModeRule();
    CropSettings_Change();
    if (!LoadingControls)
        RepaintCropPreview();
}

void WindowFilters::CropMargin_Change()
{
    if (!LoadingControls)
        CheckCropMargins(true);
}

void WindowFilters::CheckCropMargins(bool store)
{
    FilterObject *f = EditedFilter();
    const auto item = EditedItem();
    if (!f || !item)
        return;
    using C = FilterControl;
    const QSize frame = CropFrameOf(item->VideoResolution, item->VideoSARDAR, f->CropSquareType == 0);
    // Each margin is paired with the one across from it, as both are cut from the same side of the
    // frame. On a frame 1920 wide with CropRight at 100 in the record, the left field is checked
    // against 1920 and 100.
    const struct
    {
        C id;
        int FilterObject::*field;
        int FilterObject::*opposite;
        int side;
    } edges[] = {
        {C::CropLeft, &FilterObject::CropLeft, &FilterObject::CropRight, frame.width()},
        {C::CropRight, &FilterObject::CropRight, &FilterObject::CropLeft, frame.width()},
        {C::CropTop, &FilterObject::CropTop, &FilterObject::CropBottom, frame.height()},
        {C::CropBottom, &FilterObject::CropBottom, &FilterObject::CropTop, frame.height()},
    };
    // The opposite margin is read from the record in each pass. When storing, a valid new left
    // margin is therefore already in the record when the right one is checked against it. An
    // invalid field leaves the record's last value standing.
    for (const auto &e : edges) {
        const CropMarginValue v = CheckCropMarginField(*Get<QLineEdit>(e.id), e.side, f->*e.opposite);
        if (store && v.Valid())
            f->*e.field = v.value;
    }
}

void WindowFilters::CropMargins_KeyUp()
{
    UpdateCropPreview();
}

void WindowFilters::UpdateCropPreview()
{
    const auto item = EditedItem();
    if (!isVisible() || !item)
        return;
    using C = FilterControl;
    // The settings come from the page and not from the record. The margins go over as typed text,
    // which may differ from the record, since that takes only valid numbers.
    CropPreviewSettings settings;
    settings.squarePixelRow = Get<QComboBox>(C::SquarePixelMode)->currentIndex();
    settings.cropModeRow = Get<QComboBox>(C::AutoCropTypes)->currentIndex();
    settings.top = Get<QLineEdit>(C::CropTop)->text();
    settings.bottom = Get<QLineEdit>(C::CropBottom)->text();
    settings.left = Get<QLineEdit>(C::CropLeft)->text();
    settings.right = Get<QLineEdit>(C::CropRight)->text();
    settings.videoResolution = item->VideoResolution;
    settings.videoSARDAR = item->VideoSARDAR;
    m_cropPreview->Request(item->sourcePath, settings);
}

void WindowFilters::CropPreviewFinished(const QImage &picture)
{
    // A run that made no frame leaves the last one standing.
    if (picture.isNull())
        return;
    PreviewCropbeeld = picture;
    RepaintCropPreview();
}

void WindowFilters::DropCropPreview()
{
    // The cancel comes before the test for a frame, because a run for the former record may still
    // be under way when no frame has been shown yet.
    m_cropPreview->Cancel();
    if (PreviewCropbeeld.isNull())
        return;
    PreviewCropbeeld = QImage();
    RepaintCropPreview();
}

void WindowFilters::RepaintCropPreview()
{
    // update() only schedules the painting, so several calls in a row end in one repaint.
    if (QWidget *canvas = Control(QStringLiteral("CanvasCropPreview")))
        canvas->update();
}

bool WindowFilters::eventFilter(QObject *watched, QEvent *event)
{
    // The watched object is not tested because the filter is installed on the four margin fields
    // alone. Any released key counts, an arrow key included. The event is passed on afterwards, so
    // the field still handles it.
    if (event->type() == QEvent::KeyRelease)
        CropMargins_KeyUp();
    return HidingWindow::eventFilter(watched, event);
}

void WindowFilters::hideEvent(QHideEvent *event)
{
    // A hidden window makes no preview, and one on its way is not wanted.
    m_cropPreview->Cancel();
    HidingWindow::hideEvent(event);
}

void WindowFilters::ApplyPaddingRule()
{
    // A choice is open while it is taken or no other one is (so that a
    // record with two taken never locks both).
    using C = FilterControl;
    const C choices[] = {C::AutoPad169, C::AutoPad43, C::CustomPadding};
    // With one box checked, that box stays open and the other two lock; with none checked all
    // three are open. With two checked, both stay open and the third locks, so the user can
    // uncheck either.
    for (const C id : choices) {
        bool otherTaken = false;
        for (const C other : choices)
            otherTaken = otherTaken || (other != id && Get<QCheckBox>(other)->isChecked());
        Control(id)->setEnabled(Get<QCheckBox>(id)->isChecked() || !otherTaken);
    }
}

void WindowFilters::PaddingChoice_Action()
{
    ApplyPaddingRule();
}

void WindowFilters::Convert_FilterRenderTimecodeType_Change()
{
    // A load shows the record's own start.
    if (LoadingControls)
        return;
    const int row = Get<QComboBox>(FilterControl::RenderTimecodeType)->currentIndex();
    // No result means the start on the page stays; otherwise the new start is written into the
    // field and stored in the record at once.
    if (const auto start = TimecodeStartFor(row, Get<QLineEdit>(FilterControl::RenderTimeCodeStart)->text()))
        SetFieldText(FilterControl::RenderTimeCodeStart, *start);
}

// Row 0, or no selection, opens the text field and any later row locks it. This runs during a load
// too.
void WindowFilters::Convert_FilterDrawTextSetText_Change()
{
    SetEnabled({FilterControl::DrawTextText}, Get<QComboBox>(FilterControl::DrawTextSetText)->currentIndex() < 1);
}

// Called directly because a load may set a combo box to the row it already has, and Qt then emits
// no change. The rules set enabled states and colours and write nothing to the record, so running
// them again does no harm.
void WindowFilters::ApplyPageRules()
{
    ApplyCropModeRule();
    ApplyPaddingRule();
    Convert_FilterDrawTextSetText_Change();
    Convert_FilterMInterpolateMiMode_Change();
    Convert_FilterColorSpaceInAll_Change();
    Convert_FilterColorSpaceOutAll_Change();
}

void WindowFilters::KeepOddValue(FilterControl id)
{
    auto *slider = Get<SliderHUDBase>(id);
    // A loaded value is shown as the record holds it.
    if (!slider || LoadingControls || slider->value() % 2 != 0)
        return;
    // A value of 40 moves to 41. At an even maximum of 100 the step up would leave the range, so
    // the value goes to 99. If the move runs this handler again, that call returns at once because
    // the value is odd by then.
    const qint64 odd = slider->value() + 1 <= slider->Maximum() ? slider->value() + 1 : slider->value() - 1;
    // The move is a change of its own: it stores the odd value.
    slider->setValue(odd);
}

void WindowFilters::DetectCropSize_Action()
{
    const auto item = EditedItem();
    if (!item)
        return;
    // The record is handed over along with the item, so the result can name the record it belongs
    // to even when another one is edited by the time it arrives.
    m_cropDetection->Begin(item, m_filter.lock());
}

void WindowFilters::CropDetectionFinished(const CropDetectionResult &result)
{
    switch (result.status) {
    case CropDetectionStatus::Found:
        // The margins went into the record the detection was started for;
        // its fields show them only while that record is the one edited.
        if (result.filter && result.filter.get() == EditedFilter()) {
            {
                // The guard sits in a block of its own so that it ends before the check and the
                // preview below. The margins are already in the record, and this load only brings
                // them onto the page.
                LoadingControlsGuard loading;
                m_table->Load(*result.filter);
            }
            // The marks on the fields still come from the values shown before, so they are renewed
            // for the loaded margins.
            CheckCropMargins(false);
            // The user asked for the margins: the preview shows them.
            UpdateCropPreview();
        }
        break;
    // The message appears whichever record is edited by now, since the user started the run and
    // waits for its outcome. A cancelled run ends in silence.
    case CropDetectionStatus::Failed:
    case CropDetectionStatus::TimedOut:
        ShowMessage(QStringLiteral("The crop size could not be detected."), result.message);
        break;
    case CropDetectionStatus::Cancelled: break;
    }
}

namespace {

QPointer<WindowFilters> &TheWindowFilters()
{
    // The QPointer turns null by itself when the window is destroyed, so the functions below do
    // not hand out a dangling pointer. Being a local static, it is set up on the first call.
    static QPointer<WindowFilters> window;
    return window;
}

} // namespace

WindowFilters &WindowFiltersInstance()
{
    QPointer<WindowFilters> &window = TheWindowFilters();
    // This holds on the first call and again after the window was destroyed. The constructor does
    // not place the window, so it is moved here to the remembered position.
    if (!window) {
        window = new WindowFilters;
        window->move(FiltersWindowLeft, FiltersWindowTop);
    }
    return *window;
}

WindowFilters *ExistingWindowFilters()
{
    // Makes no window, so a caller can use this to reach the window without creating it, and has
    // to test for null.
    return TheWindowFilters();
}

/*
 * Builds the window that edits a batch item's video stream and keeps it in step with that item's
 * record. Constant tables describe the controls, with their places, captions and record fields;
 * the constructor turns the tables into widgets, and Connect then ties their changes to handlers.
 * A user's change goes from the widget through a table or handler into the record, which is looked
 * up afresh at that moment. Loading runs the other way, in a fixed order, because some handlers
 * rewrite other controls. The handlers also run during a load, so those that write to the record
 * themselves test LoadingControls first.
 */
#include "ui/editors/WindowVideoSettings.h"

#include "model/BatchGlobals.h"
#include "model/BatchNotifier.h"
#include "model/TextRules.h"
#include "model/batchObject.h"
#include "options/containers/ApplyContainerOptions.h"
#include "options/containers/FFmpegEncoderList.h"
#include "platform/Dialogs.h"
#include "ui/controls/ScreenFit.h"
#include "ui/controls/SliderHUD.h"
#include "ui/editors/SettingsConflicts.h"
#include "ui/editors/StreamControls.h"
#include "ui/editors/StreamWindowRules.h"
#include "ui/editors/StreamWindowsTarget.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include <tuple>

namespace {

using W = WindowVideoSettings;
using C = ContainerControl;
using VRow = ControlRow<VideoObject>;
using GRow = ControlRow<GeneralObject>;
constexpr auto Label = ControlKind::Label;
constexpr auto Radio = ControlKind::RadioButton;
constexpr auto Slider = ControlKind::Slider;
constexpr auto Popup = ControlKind::PopupMenu;
constexpr auto Edit = ControlKind::LineEdit;
constexpr auto Check = ControlKind::CheckBox;
constexpr auto Button = ControlKind::PushButton;
constexpr auto Custom = ControlKind::Custom;
QWidget *(*const NewLine)(QWidget *) = &MakeSeparator;

// The record keeps the row, not the text, and WidthChanged passes the row on to DerivedHeight.
// Moving or inserting a line therefore changes what stored items mean: counted from 0, row 10 is
// 16:9 and row 11 is 4:3.
const char *const AspectRows = "Auto\nOriginal\n1:1\n3:2\n2.20:1\n1.37:1\n2.35:1\n2.40:1\n1.78:1\n1.85:1\n16:9\n4:3";
// Stored by row as well. Row 0, "Manual", must stay first: PresetChanged opens the bitrate box
// only for index 0.
const char *const PresetRows = "Manual\nSame as Source\nVery Low Quality\nLow Quality\nMedium Quality\nHigh Quality\n"
                               "Very High Quality\nExtreme High Quality";
// Unlike the two lists above, this one is stored as text, so the spelling of an entry is what ties
// a stored item to its row. Order still counts at the top: the constructor preselects row 1, and a
// stored text that matches nothing falls back to the first row.
const char *const PixelFormatRows =
    "Default\nYUV410p\nYUV411p\nYUV420p\nYUV420p10le\nYUV422p\nYUV422p10le\nYUV440p\nYUV444p\nYUV444p10le\nRGB24\n"
    "BGR24\nRGB48le\nBGR48le\nGray\nMonow\nMonob\nYUVJ420p\nYUVJ422p\nYUVJ444p\nUYVY422\nYUV4444p10le\nARGB\nRGBA\n"
    "ABGR\nBGRA\nYUV420p9be\nYUV420p9le\nYUV422p9be\nYUV422p9le\nYUV444p9be\nYUV444p9le\nYUV420p12be\n"
    "YUV420p12le\nYUV422p12be\nYUV422p12le\nYUV444p12be\nYUV444p12le\nYUV440p12le\nYUV440p12be\nYUV420p14be\n"
    "YUV420p14le\nYUV422p14be\nYUV422p14le\nYUV444p14be\nYUV444p14le\nYUV420p16le\nYUV420p16be\nYUV422p16le\n"
    "YUV422p16be\nYUV444p16le\nYUV444p16be\nYUVA420p\nYUVA420p9be\nYUVA420p9le\nYUVA422p9be\nYUVA422p9le\n"
    "YUVA444p9be\nYUVA444p9le\nYUVA420p10be\nYUVA420p10le\nYUVA422p10be\nYUVA422p10le\nYUVA444p10be\n"
    "YUVA444p10le\nYUVA420p16be\nYUVA420p16le\nYUVA422p16be\nYUVA422p16le\nYUVA444p16be\nYUVA444p16le\n"
    "RGB565be\nRGB565le\nRGB555be\nRGB555le\nBGR565be\nBGR565le\nBGR555be\nBGR555le\nRGB444le\nRGB444be\n"
    "BGR444le\nBGR444be\nRGBA64be\nRGBA64le\nBGRA64be\nBGRA64le\nGBRP\nGBRP9be\nGBRP9le\nGBRP10be\nGBRP10le\n"
    "GBRP12be\nGBRP12le\nGBRP14be\nGBRP14le\nGBRP16be\nGBRP16le\nGBRAP\nGBRAP12be\nGBRAP12le\nGBRAP10be\n"
    "GBRAP10le\nGBRAP16be\nGBRAP16le\nXYZ12le\nXYZ12be\nNV12\nNV16\nNV20le\nNV20be\nNV21";
const char *const CRFTip =
    "FFmpeg command: -crf    Constant quality mode (also known as constant ratefactor). Bitrate corresponds "
    "approximately to that of constant quantizer, but gives better quality overall at little speed cost. Lower values "
    "gives better quality.";
const char *const InvertTip = "This invert the aspect ratio. For example: 16:9 > 9:16\nNote: This will stretch or "
                              "compress the image.\nA usage situation can be when the source has stretched video "
                              "content. By enabling 'Invert aspect ratio', you can correct this.";
const char *const CBRTip = "Tries to achieve a constant bitrate by setting the -minrate and -maxrate to the same value "
                           "as the bitrate.\nNote:  some video codecs cannot have a 100% constant bitrate.";
const char *const ForceFpsTip = "FFmpeg command: -force_fps\n\nForce the selected framerate, disable the best "
                                "supported framerate selection.";

// Labels, separators, buttons, sliders and the mode buttons: name or id,
// kind, page, left, top, width, height, locks (left, top, right, bottom),
// caption, tooltip, field (the loader fills the sliders last).
const VRow kVideoStatic[] = {
    {.name = "Label25", .kind = Label, .at = {10, 8, 150, 24}, .caption = "Video Stream"},
    {.name = "Label1", .kind = Label, .at = {10, 40, 150, 24}, .caption = "Codec"},
    {.name = "Convert_VideoHardwareAccelerated", .kind = Custom, .at = {173, 70, 245, 22},
     .make = &MakeControl<ClaimedCheckBox>, .assign = &AssignControl<&W::Convert_VideoHardwareAccelerated>},
    {.name = "PushButtonHW", .kind = Button, .at = {424, 69, 80, 24}, .caption = "Advanced",
     .assign = &AssignControl<&W::PushButtonHW>},
    {.name = "Label2", .kind = Label, .at = {10, 95, 150, 24}, .caption = "Video Size"},
    {.name = "Label19", .kind = Label, .at = {437, 97, 12, 20}, .caption = "X"},
    {.name = "Label15", .kind = Label, .at = {10, 130, 150, 24}, .caption = "Frame Rate (FPS)"},
    {.name = "Label3", .kind = Label, .at = {10, 164, 150, 24}, .caption = "Aspect Ratio"},
    {.name = "Label4", .kind = Label, .at = {10, 197, 150, 24}, .caption = "Pixel Format"},
    {.name = "Separator7", .kind = Custom, .at = {23, 228, 480, 4}, .make = NewLine},
    {.name = C::VideoMode1, .kind = Radio, .at = {7, 241, 300, 22}, .caption = "Quality Mode",
     .assign = &AssignControl<&W::VideoMode1>},
    {.name = "Label5", .kind = Label, .at = {10, 265, 150, 24}, .caption = "Quality"},
    {.name = C::VideoQuality, .kind = Slider, .at = {173, 265, 300, 26}, .caption = "0\n100",
     .tooltip = "FFmpeg command: -v:q", .field = NumberField(&VideoObject::videoquality),
     .assign = &AssignControl<&W::VideoQuality>},
    {.name = "Separator28", .kind = Custom, .at = {23, 296, 480, 4}, .make = NewLine},
    {.name = C::VideoMode2, .kind = Radio, .at = {7, 309, 230, 22}, .caption = "Constant Quality Factor Mode",
     .assign = &AssignControl<&W::VideoMode2>},
    {.name = "Label24", .kind = Label, .at = {240, 309, 270, 22},
     .caption = "(Only for H264, H265, VP8, VP9 and AV1)"},
    {.name = "LabelCRF", .kind = Label, .at = {10, 333, 150, 24}, .caption = "CRF"},
    {.name = C::VideoCRF, .kind = Slider, .at = {173, 333, 300, 26}, .caption = "0\n64", .tooltip = CRFTip,
     .field = NumberField(&VideoObject::CRF), .assign = &AssignControl<&W::VideoCRF>},
    {.name = "Label155", .kind = Label, .at = {10, 360, 500, 18},
     .caption = "(Low value = High Quality/Large File size      High value = Low Quality/Small File size)"},
    {.name = "Separator29", .kind = Custom, .at = {23, 380, 480, 4}, .make = NewLine},
    {.name = C::VideoMode3, .kind = Radio, .at = {7, 390, 300, 22}, .caption = "Bitrate Mode",
     .assign = &AssignControl<&W::VideoMode3>},
    {.name = "Label20", .kind = Label, .at = {10, 418, 150, 24}, .caption = "Bitrate Preset"},
    {.name = "Label21", .kind = Label, .at = {10, 451, 150, 24}, .caption = "Bitrate"},
    {.name = "Label22", .kind = Label, .at = {10, 485, 150, 24}, .caption = "Buffer Size"},
    {.name = "Label23", .kind = Label, .at = {10, 519, 150, 24}, .caption = "Maximum Rate"},
    {.name = "Separator8", .kind = Custom, .at = {23, 553, 480, 4}, .make = NewLine},
    {.name = "Label243", .kind = Label, .at = {10, 576, 150, 24}, .caption = "Frame Rate Mode"},
    {.name = "Label146", .kind = Label, .at = {10, 609, 150, 24}, .caption = "Metadata Rotation"},
};

// The controls the loader fills before the mode button, in its order (the
// size row first: its handler rewrites width, height and aspect row).
const VRow kVideoFirst[] = {
    {.name = C::Convert_VideoCodec, .kind = Popup, .at = {173, 40, 200, 24},
     .field = StoredByHandler(TextField(&VideoObject::codec)),
     .assign = &AssignControl<&W::Convert_VideoCodec>},
    {.name = C::VideoResolution, .kind = Popup, .at = {173, 95, 200, 24},
     .field = TextField(&VideoObject::resolution), .assign = &AssignControl<&W::VideoResolution>},
    {.name = C::VideoResolutionX, .kind = Edit, .at = {381, 95, 55, 24},
     .field = StoredByHandler(TextField(&VideoObject::resolutionX)),
     .assign = &AssignControl<&W::VideoResolutionX>},
    {.name = C::VideoResolutionY, .kind = Edit, .at = {450, 95, 55, 24},
     .field = TextField(&VideoObject::resolutionY), .assign = &AssignControl<&W::VideoResolutionY>},
    {.name = C::VideoFPS, .kind = Popup, .at = {173, 130, 200, 24}, .field = TextField(&VideoObject::fps),
     .assign = &AssignControl<&W::VideoFPS>},
    {.name = C::Convert_ASpectratio, .kind = Popup, .at = {173, 164, 150, 24}, .caption = AspectRows,
     .field = RowField(&VideoObject::aspectratio), .assign = &AssignControl<&W::Convert_ASpectratio>},
    {.name = C::Convert_ASpectratioInvert, .kind = Check, .at = {335, 166, 180, 22},
     .caption = "Invert aspect ratio", .tooltip = InvertTip, .field = FlagField(&VideoObject::arinvert),
     .assign = &AssignControl<&W::Convert_ASpectratioInvert>},
    {.name = C::Convert_VideoPixFormat, .kind = Popup, .at = {173, 197, 200, 24}, .caption = PixelFormatRows,
     .field = TextField(&VideoObject::PixelFormat), .assign = &AssignControl<&W::Convert_VideoPixFormat>},
};

// The controls the loader fills after the mode button, in its order.
const VRow kVideoSecond[] = {
    {.name = C::VideoBitRatePreset, .kind = Popup, .at = {173, 418, 200, 24}, .caption = PresetRows,
     .field = RowField(&VideoObject::bitratePreset), .assign = &AssignControl<&W::VideoBitRatePreset>},
    {.name = C::VideoBitrateManual, .kind = Popup, .at = {173, 451, 200, 24},
     .field = StoredByHandler(TextField(&VideoObject::bitrateManual)),
     .assign = &AssignControl<&W::VideoBitrateManual>},
    {.name = C::Convert_VideoForceCBR, .kind = Check, .at = {172, 689, 320, 22},
     .caption = "Force Constant Bitrate mode", .tooltip = CBRTip, .field = FlagField(&VideoObject::CBRMode),
     .assign = &AssignControl<&W::Convert_VideoForceCBR>},
    {.name = C::Convert_VideoForceFrameRate, .kind = Check, .at = {172, 713, 320, 22},
     .caption = "Force the Selected Framerate", .tooltip = ForceFpsTip,
     .field = FlagField(&VideoObject::ForceFrameRate),
     .assign = &AssignControl<&W::Convert_VideoForceFrameRate>},
    {.name = C::Convert_VideoDoNotScale, .kind = Check, .at = {172, 737, 320, 22},
     .caption = "Do not scale up resolution", .field = FlagField(&VideoObject::DoNotScaleUpResolution),
     .assign = &AssignControl<&W::Convert_VideoDoNotScale>},
    {.name = C::VideoBufsize, .kind = Edit, .at = {173, 485, 200, 24},
     .field = TextField(&VideoObject::bufsize), .assign = &AssignControl<&W::VideoBufsize>},
    {.name = C::VideoMaxrate, .kind = Edit, .at = {173, 519, 200, 24},
     .field = TextField(&VideoObject::Maxrate), .assign = &AssignControl<&W::VideoMaxrate>},
    {.name = C::VideoRotation, .kind = Popup, .at = {173, 609, 200, 24},
     .caption = "Disable\nRotate 0°\nRotate 90°\nRotate 180°\nRotate 270°",
     .field = RowField(&VideoObject::VideoRotation), .assign = &AssignControl<&W::VideoRotation>},
    {.name = C::VideoFPSMode, .kind = Popup, .at = {173, 576, 200, 24},
     .caption = "Constant Frame Rate\nVariable Frame Rate",
     .tooltip = "Creating a variable frame rate is only possible when the source also has a variable frame "
                "rate.",
     .field = RowField(&VideoObject::FPSMode), .assign = &AssignControl<&W::VideoFPSMode>},
    {.name = C::Convert_VideoConvertStream, .kind = Popup, .at = {173, 8, 330, 24},
     .field = RowField(&VideoObject::SelectedstreamID),
     .assign = &AssignControl<&W::Convert_VideoConvertStream>},
};

// These two flags belong to the item's general record and not to the stream's, so they need a
// table of their own, loaded from and stored to what General() returns.
const GRow kVideoGeneral[] = {
    {.name = C::Convert_DisableSetRotationMetadata, .kind = Check, .at = {172, 640, 320, 22},
     .caption = "Remove video rotation metadata",
     .field = FlagField(&GeneralObject::EncodeOption_SetRotationMetadata),
     .assign = &AssignControl<&W::Convert_DisableSetRotationMetadata>},
    {.name = C::Convert_DisableMetadataRotating, .kind = Check, .at = {172, 665, 320, 22},
     .caption = "Enable no auto rotation when decoding",
     .field = FlagField(&GeneralObject::EncodeOption_MetadataRotate),
     .assign = &AssignControl<&W::Convert_DisableMetadataRotating>},
};

// The seventeen controls that a pass-through codec disables: thirteen
// bound controls and the captions of four of them.
const ContainerControl EncodingControls[] = {
    C::VideoResolution,    C::VideoResolutionX, C::VideoResolutionY,      C::VideoFPS,
    C::Convert_VideoPixFormat, C::VideoCRF,     C::VideoBitRatePreset,    C::VideoBitrateManual,
    C::VideoBufsize,       C::VideoMaxrate,     C::Convert_VideoForceCBR, C::Convert_VideoForceFrameRate,
    C::Convert_VideoDoNotScale};
// These labels have a name but no id, so they are found by string. Each must match a row name in
// kVideoStatic, since ApplyCodecStates uses the widget it gets back without testing it.
const char *const EncodingCaptions[] = {"LabelCRF", "Label2", "Label15", "Label4"};

// Holds the one shared window. QPointer turns null by itself when the window is destroyed, so a
// later request builds a new one instead of using a dangling pointer.
QPointer<WindowVideoSettings> &TheWindow()
{
    static QPointer<WindowVideoSettings> window;
    return window;
}

// The hardware encoder families whose device this machine has: a render
// node (QuickSync, and Vulkan, through the graphics driver) or the NVIDIA
// device (NVENC).
QList<HardwareEncoder> HardwareDevicesPresent()
{
    QList<HardwareEncoder> present;
    // Render nodes are device files, which QDir lists only with the System filter; with a plain
    // file filter the list would stay empty. The test only sees that a node exists and does not
    // open it.
    if (!QDir(QStringLiteral("/dev/dri")).entryList({QStringLiteral("renderD*")}, QDir::System).isEmpty())
        present << HardwareEncoder::QuickIntel << HardwareEncoder::Vulkan;
    if (QFileInfo::exists(QStringLiteral("/dev/nvidiactl")))
        present << HardwareEncoder::NVEnc;
    return present;
}

// Gives null for no item or an item without an advanced record. The pointer is borrowed and does
// not keep the record alive, so use it at once and do not store it.
AdvancedObject *AdvancedOf(const std::shared_ptr<batchObject> &item)
{
    return item && !item->EncodeAdvancedObject.isEmpty() ? item->EncodeAdvancedObject.first().get() : nullptr;
}

// The area in which the table coordinates are laid out. New rows must fit inside it: the lowest
// control now ends at 737 + 22 = 759 of 780, and the rightmost at 335 + 180 = 515 of 520.
constexpr QSize DesignSize(520, 780);

} // namespace

// The order of steps matters: body and layout first, then the tables, then Create, which fills the
// member pointers that the rest of the constructor uses. Defaults are set before Connect, so they
// run none of the handlers registered there and reach no record.
WindowVideoSettings::WindowVideoSettings(QWidget *parent)
    : HidingWindow(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowCloseButtonHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Video Options"));
    // Taller than the free area of a 1280x800 screen: the controls stand on a
    // body that scrolls where the screen is that small.
    QWidget *body = MakeScrollingBody(*this, DesignSize);
    FitWindowToScreen(*this, DesignSize);
    auto *layout = new DesignLayout(body, DesignSize);
    m_static = std::make_unique<ControlTable<VideoObject>>(body, layout, this);
    m_first = std::make_unique<ControlTable<VideoObject>>(body, layout, this);
    m_second = std::make_unique<ControlTable<VideoObject>>(body, layout, this);
    m_general = std::make_unique<ControlTable<GeneralObject>>(body, layout, this);
    // The set gives one lookup over all four tables. It is handed plain pointers, while the
    // unique_ptr members remain the owners.
    m_tables = std::make_unique<ControlTableSet>(
        std::initializer_list<ControlTableBase *>{m_static.get(), m_first.get(), m_second.get(), m_general.get()});
    // The assign entry of a row sets the matching member pointer, such as VideoCRF, so no member
    // control may be touched above these four calls.
    m_static->Create(kVideoStatic);
    m_first->Create(kVideoFirst);
    m_second->Create(kVideoSecond);
    m_general->Create(kVideoGeneral);
    PrepareStreamWindowLabels(*this);
    // The note is one long line in a label 500 wide and 18 high, so its font is shrunk to 85
    // percent: 10 points become 8.5.
    if (QWidget *note = Control(QStringLiteral("Label155"))) {
        QFont small = note->font();
        small.setPointSizeF(small.pointSizeF() * 0.85);
        note->setFont(small);
    }

    // This box comes from its own maker function and its table row has no caption, so the text is
    // set here.
    Convert_VideoHardwareAccelerated->setText(QStringLiteral("Use Hardware Accelerated Encoding"));
    for (SliderHUD *slider : {VideoQuality, VideoCRF})
        slider->setSliderName(QString());
    {
        // The blockers silence both sliders only until the end of this block; later changes of
        // value are signalled as usual.
        const QSignalBlocker a(VideoQuality), b(VideoCRF);
        VideoQuality->setValue(0);
        VideoCRF->setValue(20);
    }
    // Rows count from 0, so the aspect list starts at "Original" and not at "Auto". LoadFrom
    // replaces these starting choices with the stored ones.
    Convert_ASpectratio->setCurrentIndex(1);
    Convert_VideoPixFormat->setCurrentIndex(1);
    // Must come before the bitrate validator is set below, because lineEdit() gives null for a
    // combo box that is not editable.
    for (QComboBox *box : {VideoFPS, VideoBitrateManual})
        MakeEditableBox(*box);
    for (QLineEdit *field : {VideoResolutionX, VideoResolutionY, VideoBufsize, VideoMaxrate})
        field->setAlignment(Qt::AlignCenter);
    // With ClickFocus the Tab key passes over both size fields; they take the focus only from a
    // mouse click.
    VideoResolutionX->setFocusPolicy(Qt::ClickFocus);
    VideoResolutionY->setFocusPolicy(Qt::ClickFocus);
    // Sizes are whole numbers; a bitrate and the maximum rate plain numbers.
    static const QRegularExpression digits(QStringLiteral("\\d{0,5}"));
    // Up to five digits, and an empty field is valid too. That matters because QLineEdit emits
    // editingFinished only for acceptable text, and the step that makes sizes even hangs on that
    // signal.
    VideoResolutionX->setValidator(new QRegularExpressionValidator(digits, VideoResolutionX));
    VideoResolutionY->setValidator(new QRegularExpressionValidator(digits, VideoResolutionY));
    // A validator restrains typing but not setText, which is why EmptyMeansAuto can put the word
    // "Auto" into this digits-only field.
    VideoMaxrate->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,11}")), VideoMaxrate));
    // Up to nine digits, then optionally a point with up to three decimals: 2500.125 can be typed,
    // a fourth decimal cannot. The pattern also lets through an empty box or a lone point, so
    // BitrateChanged still checks the text before storing it.
    VideoBitrateManual->lineEdit()->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,9}(\\.\\d{0,3})?")), VideoBitrateManual));
    Connect();
    FollowBatch(this);
}

WindowVideoSettings::~WindowVideoSettings() = default;

// Searches all the tables by name. Plain captions such as Label5 have no id and can be reached
// only this way.
QWidget *WindowVideoSettings::Control(const QString &name) const
{
    return m_tables->Control(name);
}

QWidget *WindowVideoSettings::Control(ContainerControl id) const
{
    return m_tables->Control(id);
}

bool WindowVideoSettings::RunChange(ContainerControl id)
{
    return m_tables->RunChange(id);
}

// Edits the first video stream record only, and gives null when there is no item or the item has
// no video. It looks the item up on each call, so a change goes to the item being edited now;
// callers must test for null and must not keep the pointer.
VideoObject *WindowVideoSettings::Record() const
{
    const auto item = EditedItem();
    return item && !item->EncodeVideoStreamsObjects.isEmpty() ? item->EncodeVideoStreamsObjects.first().get() : nullptr;
}

// Works like Record(), but for the item's general record.
GeneralObject *WindowVideoSettings::General() const
{
    const auto item = EditedItem();
    return item && !item->EncodeGeneralObject.isEmpty() ? item->EncodeGeneralObject.first().get() : nullptr;
}

// Registers the special handlers and then binds the tables to their records. The fields marked
// StoredByHandler (codec, width and manual bitrate) each need a handler here, because they rely on
// it to get their value into the record.
void WindowVideoSettings::Connect()
{
    ControlTableSet &t = *m_tables;
    t.OnChange(C::Convert_VideoCodec, &W::CodecChanged);
    t.OnChange(C::VideoResolution, &W::ResolutionChanged);
    t.OnChange(C::VideoResolutionX, &W::WidthChanged);
    t.OnChange(C::VideoFPS, &W::FrameRateChanged);
    t.OnChange(C::VideoBitRatePreset, &W::PresetChanged);
    t.OnChange(C::VideoBitrateManual, &W::BitrateChanged);
    // The three buttons share one handler, which works out the mode from the buttons' states and
    // not from the button that sent the signal.
    for (const C mode : {C::VideoMode1, C::VideoMode2, C::VideoMode3})
        t.OnChange(mode, &W::ModeChanged);
    for (const C field : {C::VideoBufsize, C::VideoMaxrate})
        t.OnChange(field, &W::EmptyMeansAuto);
    // The lambda asks for the record when a change happens and not when it is bound, so switching
    // to another item needs no new binding.
    for (ControlTable<VideoObject> *table : {m_static.get(), m_first.get(), m_second.get()})
        table->BindChanges(this, [this] { return Record(); });
    m_general->BindChanges(this, [this] { return General(); });

    // Uses clicked and not toggled: setChecked does not emit clicked, so ticking the box from
    // code, as LoadFrom does, never comes back into this handler.
    connect(Convert_VideoHardwareAccelerated, &QCheckBox::clicked, this, &WindowVideoSettings::HardwareReleased);
    connect(PushButtonHW, &QPushButton::clicked, this, &WindowVideoSettings::HardwarePageWanted);
    // Keys released in the size fields refresh the estimate (typing only).
    for (QLineEdit *field : {VideoResolutionX, VideoResolutionY}) {
        connect(field, &QLineEdit::textEdited, this, &WindowVideoSettings::updateVideoBitrateInWindowSettings);
        // editingFinished comes with Return or when the focus leaves, so the number is whole by
        // then. Correcting during typing would spoil it: on the way to 1280 the field holds a lone
        // 1, which is odd.
        connect(field, &QLineEdit::editingFinished, this, [this, field] { MakeSizeEven(field); });
    }
}

// Switches the controls to suit a codec without writing to the record. The encoding controls and
// their captions go on or off together; the hardware controls are handled separately, and
// HardwareState::Keep leaves them exactly as they are.
void WindowVideoSettings::ApplyCodecStates(const QString &codecText)
{
    const VideoCodecState state = VideoCodecControls(codecText);
    for (const ContainerControl id : EncodingControls)
        Control(id)->setEnabled(state.encoding);
    for (const char *caption : EncodingCaptions)
        Control(QLatin1String(caption))->setEnabled(state.encoding);
    if (state.hardware == HardwareState::Keep)
        return;
    // Hardware encoding is offered only where the ffmpeg in use lists an
    // encoder for the codec.
    const bool offered = CodecKeepsHardware(codecText);
    // The box follows the encoder list and the button follows the codec's own state, so one can be
    // enabled while the other is not.
    Convert_VideoHardwareAccelerated->setEnabled(offered);
    PushButtonHW->setEnabled(state.hardware == HardwareState::Offer);
    // A disabled box must not go on showing a tick. This changes the display only, as the box has
    // no record field and setChecked does not run HardwareReleased.
    if (!offered)
        Convert_VideoHardwareAccelerated->setChecked(false);
}

// Switches the controls for the new codec first and then submits the choice to ChooseVideoCodec. A
// refusal therefore has to undo both: the list goes back to the stored codec, and the second
// ApplyCodecStates call sets the controls for it. Without that call the old codec would stand
// beside the refused one's states.
void WindowVideoSettings::CodecChanged()
{
    ApplyCodecStates(Convert_VideoCodec->currentText());
    if (ChooseVideoCodec(Convert_VideoCodec->currentText()) != CodecChoice::Refused)
        return;
    // The list shows the stored codec again, with its controls' states.
    if (const VideoObject *video = Record())
        ShowStoredCodec(*Convert_VideoCodec, video->codec);
    ApplyCodecStates(Convert_VideoCodec->currentText());
}

// Sets the tick itself instead of letting the box do it. It takes isChecked() as the state before
// the click, so it depends on ClaimedCheckBox not toggling on its own; a plain QCheckBox has
// already toggled when clicked arrives, and this code would turn it back.
void WindowVideoSettings::HardwareReleased()
{
    if (!Convert_VideoHardwareAccelerated->isEnabled())
        return;
    const bool ticked = !Convert_VideoHardwareAccelerated->isChecked();
    // Stays empty when the tick is removed, and SetHardwareChoice is then called with no encoder.
    std::optional<HardwareEncoder> choice;
    if (ticked) {
        const QList<HardwareEncoder> offered =
            HardwareEncodersFor(Convert_VideoCodec->currentText(), FFmpegEncoderNames());
        // No encoder suits this codec, so the method leaves before setChecked: the box stays
        // unticked and the record untouched.
        if (offered.isEmpty())
            return;
        // The choice weighs two lists: the encoders that the ffmpeg in use has for this codec, and
        // the device families found on this machine.
        choice = PreferredHardwareEncoder(offered, HardwareDevicesPresent());
    }
    Convert_VideoHardwareAccelerated->setChecked(ticked);
    if (LoadingControls)
        return;
    if (AdvancedObject *advanced = AdvancedOf(EditedItem()))
        SetHardwareChoice(*advanced, choice);
}

// There is no LoadingControls test here, so filling the resolution list during a load runs the
// rule too. LoadFrom allows for that by filling the size fields after it.
void WindowVideoSettings::ResolutionChanged()
{
    ChooseVideoResolution(StreamWindowsContainerTarget());
}

// Follows a new width with a height that suits the chosen aspect row, then stores the width. It
// also runs during a load, but kVideoFirst puts the height after the width, so the stored height
// is shown last and replaces the derived one.
void WindowVideoSettings::WidthChanged()
{
    const QString width = VideoResolutionX->text();
    if (width == QLatin1String("0"))
        return; // nothing derived, nothing stored
    // No value means that no height can be derived, and the height field keeps its text. When
    // there is one, setText runs the height field's own change, so only the width needs storing
    // below.
    if (const std::optional<QString> height = DerivedHeight(width, Convert_ASpectratio->currentIndex()))
        VideoResolutionY->setText(*height);
    if (VideoObject *video = Record(); video && !LoadingControls)
        m_first->Store(C::VideoResolutionX, *video);
}

// Corrects a size once it is fully typed, and only if the codec and pixel format ask for even
// sizes. Correcting the width runs WidthChanged again, so the height is then derived from the even
// number.
void WindowVideoSettings::MakeSizeEven(QLineEdit *field)
{
    const VideoObject *video = Record();
    if (!video || !NeedsEvenPictureSize(Convert_VideoCodec->currentText(), Convert_VideoPixFormat->currentText()))
        return;
    const QString even = EvenSizeText(field->text());
    if (even != field->text())
        field->setText(even);
}

void WindowVideoSettings::FrameRateChanged()
{
    ChooseVideoFrameRate(StreamWindowsContainerTarget());
}

// Decides which bitrate fields are open. In bitrate mode, row 0 ("Manual") opens the bitrate box,
// while row 4 ("Medium Quality") closes it and leaves buffer size and maximum rate open.
void WindowVideoSettings::PresetChanged()
{
    // Within the bitrate mode (or before a mode is chosen) only.
    const bool rateMode = VideoMode3->isChecked() || (!VideoMode1->isChecked() && !VideoMode2->isChecked());
    VideoBitrateManual->setEnabled(rateMode && VideoBitRatePreset->currentIndex() == 0);
    VideoBufsize->setEnabled(rateMode);
    VideoMaxrate->setEnabled(rateMode);
    // A load shows the stored numbers, so the estimate is refreshed only after a user's change.
    if (!LoadingControls)
        updateVideoBitrateInWindowSettings();
}

void WindowVideoSettings::BitrateChanged()
{
    // Only a number is a bitrate; an emptied box (a codec coded at its own
    // rate) holds none, as the headless target stores it.
    const QString text = VideoBitrateManual->currentText();
    // Any other text stays visible in the box, but the record keeps the last value that was
    // accepted.
    if (VideoObject *video = Record(); video && !LoadingControls && (text.isEmpty() || IsBitrateNumber(text)))
        m_second->Store(C::VideoBitrateManual, *video);
}

// Can run twice for one click, for the button going off and for the one going on. It reads all
// three buttons each time and sets everything from the result, so a repeat does no harm.
void WindowVideoSettings::ModeChanged()
{
    const int mode = VideoMode1->isChecked() ? 1 : VideoMode2->isChecked() ? 2 : VideoMode3->isChecked() ? 3 : 0;
    if (mode == 0)
        return; // a button going off, before the next one goes on
    VideoQuality->setEnabled(mode == 1);
    VideoCRF->setEnabled(mode == 2);
    for (QWidget *w : {static_cast<QWidget *>(VideoBitRatePreset), static_cast<QWidget *>(VideoBitrateManual),
                       static_cast<QWidget *>(VideoBufsize), static_cast<QWidget *>(VideoMaxrate)})
        w->setEnabled(mode == 3);
    // The captions follow their controls.
    Control(QStringLiteral("Label5"))->setEnabled(mode == 1);
    for (const char *label : {"Label20", "Label21"})
        Control(QLatin1String(label))->setEnabled(mode == 3);
    if (LoadingControls)
        return;
    // The mode buttons have no field in their table, so the number is written here: 1 for quality,
    // 2 for constant quality factor, 3 for bitrate.
    if (VideoObject *video = Record())
        video->videomode = mode;
}

// Checks both fields whichever one changed. The change that setText starts finds the field filled,
// so the calls end there. LoadFrom also calls it directly, because setting an empty field to empty
// text signals no change.
void WindowVideoSettings::EmptyMeansAuto()
{
    // Filling in "Auto" runs the field's change again, which stores it.
    for (QLineEdit *field : {VideoBufsize, VideoMaxrate})
        if (field->text().isEmpty())
            field->setText(QStringLiteral("Auto"));
}

void WindowVideoSettings::updateVideoBitrateInWindowSettings()
{
    RefreshPresetVideoBitrate(StreamWindowsContainerTarget());
}

// Shows a record in the controls. The order carries the logic: lists and stored rows are put right
// first, then come the size and codec group, the mode button, the bitrate group, the sliders, and
// last the hardware tick, which depends on the codec already shown.
void WindowVideoSettings::LoadFrom(batchObject &item)
{
    if (item.EncodeVideoStreamsObjects.isEmpty())
        return;
    // Marks the load until the function is left, also when an exception ends it early, so handlers
    // do not take the values being filled in for a user's choices.
    LoadingControlsGuard loading;
    VideoObject &video = *item.EncodeVideoStreamsObjects.first();
    // The stream list differs for each item, so its rows must be replaced before the stored stream
    // number is checked against them.
    ReplaceRowsSilently(*Convert_VideoConvertStream, StreamRowsOf(item.VideoStreams));
    QStringList notices;
    ClampStoredRow(*Convert_VideoConvertStream, video.SelectedstreamID, QStringLiteral("video stream"), notices);
    // The tuples carry pointers into the record, so a row that the list does not have is corrected
    // in the record itself and noted for the message at the end. Row 9 in the eight-row preset
    // list would be such a case.
    for (auto [box, row, what] :
         {std::tuple{Convert_ASpectratio, &video.aspectratio, "aspect ratio"},
          std::tuple{VideoBitRatePreset, &video.bitratePreset, "bitrate preset"},
          std::tuple{VideoRotation, &video.VideoRotation, "rotation"},
          std::tuple{VideoFPSMode, &video.FPSMode, "frame rate mode"}})
        ClampStoredRow(*box, *row, QLatin1String(what), notices);
    for (auto [box, text] : {std::pair{Convert_VideoCodec, video.codec}, std::pair{VideoResolution, video.resolution},
                             std::pair{Convert_VideoPixFormat, video.PixelFormat}})
        ShowStoredText(*box, text);
    // A combo box signals only a real change of row. If the last item had the same row, its
    // handler would not run and dependent controls would keep old states; clearing the selection
    // first makes the load count as a change.
    for (QComboBox *box : {Convert_VideoCodec, VideoResolution, VideoFPS, Convert_ASpectratio, Convert_VideoPixFormat,
                           VideoBitRatePreset, VideoBitrateManual, VideoRotation, VideoFPSMode,
                           Convert_VideoConvertStream})
        ClearSelectionSilently(*box);
    m_first->Load(video);
    // A text that names no row shows the first row, whose handler may rewrite
    // the size fields: they are filled from the record once more.
    SelectFirstWhereNone({Convert_VideoCodec, VideoResolution, Convert_VideoPixFormat});
    m_first->Load(video);
    // The mode must be set before the second table is loaded, because PresetChanged reads the
    // buttons. With mode 3 and preset row 4, ModeChanged opens the bitrate box and the preset,
    // loaded next, closes it again.
    if (const std::optional<int> mode = ModeButtonFor(video.videomode, video.CRF)) {
        (*mode == 1 ? VideoMode1 : *mode == 2 ? VideoMode2 : VideoMode3)->setChecked(true);
    } else {
        // No mode stored: no button shows one (not the mode of the item loaded before).
        for (QRadioButton *button : {VideoMode1, VideoMode2, VideoMode3}) {
            const QSignalBlocker blocker(button);
            // Qt refuses to uncheck the checked button of an exclusive group, so exclusivity is
            // lifted for the moment of clearing and then restored.
            button->setAutoExclusive(false);
            button->setChecked(false);
            button->setAutoExclusive(true);
        }
    }
    m_second->Load(video);
    // An empty field shows "Auto" even when it was empty before the load.
    EmptyMeansAuto();
    // Only the two sliders have a field in this table, so the mode buttons chosen above are not
    // disturbed.
    m_static->Load(video);
    if (!item.EncodeGeneralObject.isEmpty())
        m_general->Load(*item.EncodeGeneralObject.first());
    if (!item.EncodeAdvancedObject.isEmpty()) {
        const AdvancedObject &a = *item.EncodeAdvancedObject.first();
        // Needs the codec to be loaded already, since CodecChanged decides whether the box is
        // enabled. Any one of the four encoder flags is enough for the tick, but a disabled box
        // stays unticked whatever the record says.
        Convert_VideoHardwareAccelerated->setChecked(Convert_VideoHardwareAccelerated->isEnabled()
                                                     && (a.EncodeOption_HWEncodingQuickIntel
                                                         || a.EncodeOption_HWEncodingNVEnc
                                                         || a.EncodeOption_HWEncodingAMF
                                                         || a.EncodeOption_HWEncodingVulcan));
    }
    if (!notices.isEmpty())
        ShowMessage(QStringLiteral("Some stored choices are not offered and were reset."), notices.join(u'\n'));
}

// Builds the window on first use and returns the same one afterwards. It has no parent widget, so
// no other widget deletes it.
WindowVideoSettings &WindowVideoSettingsInstance()
{
    if (!TheWindow())
        TheWindow() = new WindowVideoSettings;
    return *TheWindow();
}

// Never builds the window: it gives null if none exists, for callers that only want to act on a
// window already made.
WindowVideoSettings *ExistingWindowVideoSettings()
{
    return TheWindow();
}

// Shows an item and catches standard exceptions here, so they end in a message and do not travel
// on into the caller; the controls may then be only partly filled.
void WindowVideoSettings::Fill(batchObject &item, int)
{
    // Must come before LoadFrom. Children of a disabled window report isEnabled() as false, so
    // after Empty() the hardware box would otherwise be loaded without its tick.
    setEnabled(!item.EncodeVideoStreamsObjects.isEmpty());
    try {
        LoadFrom(item);
    } catch (const std::exception &e) {
        ShowMessage(QStringLiteral("The video settings could not be shown."), QString::fromLocal8Bit(e.what()));
    }
}

// Fits the window again at each showing, because the screen may have changed since the constructor
// measured it.
void WindowVideoSettings::showEvent(QShowEvent *event)
{
    FitWindowToScreen(*this, DesignSize);
    HidingWindow::showEvent(event);
}

// Used when there is nothing to edit: the controls keep their last values but accept no input
// until Fill enables the window again.
void WindowVideoSettings::Empty()
{
    setEnabled(false);
}

// Tests the item before asking for the window, so an index without an item, or an item without
// video, neither builds the window nor alters what it shows.
void LoadVideoSettingsWindow(int itemIndex)
{
    const std::shared_ptr<batchObject> item = BatchItemAt(itemIndex);
    if (!item || item->EncodeVideoStreamsObjects.isEmpty())
        return;
    WindowVideoSettingsInstance().Load(item);
}

/*
 * Builds the AV1 option panel from one static table of rows, in which a control's name, place,
 * caption and bound record field stand together. The constructor hands the table to the base class
 * and then adjusts what a row cannot express: bold headings, choices that stay greyed out and the
 * scale of the denoise slider. Each load passes through Fill, which first matches the encoder list
 * against the ffmpeg in use and then lets the base class show the record. Plain edits need no
 * handler here, since the binding in the row covers them.
 */
#include "ui/editors/panels/ContainerAV1.h"

#include "model/AdvancedOptionTables.h"
#include "options/containers/FFmpegEncoderList.h"
#include "ui/controls/SliderHUD.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QStandardItemModel>

#include <vector>

// Turns a control's enum value into its name by using the value as an index. The array and the
// enum are both expanded from QV_AV1_CONTROLS, so a control added to that list gets its name at
// the right index by itself. Count is not part of the list and has no name.
QString ControlIdName(AV1Control control)
{
    static const char *const names[] = {
#define QV_AV1_NAME(name) #name,
        QV_AV1_CONTROLS(QV_AV1_NAME)
#undef QV_AV1_NAME
    };
    return ControlNameAt(names, int(control));
}

namespace {

using A = AdvancedObject;
using C = AV1Control;
using Row = OptionPanel::Row;

// Matches the signature that a Custom row's make pointer needs. The line is created with its
// parent, so Qt deletes it together with the panel.
QWidget *MakeSeparator(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Labels stand right-aligned against their control (x 221 in the AOM-AV1
// group, 220 in the SVT-AV1 group); the switches start at x 20.
Row Label(const char *name, const char *text, int top, int right = 209)
{
    // The box starts at x 0, so its width is also its right edge. With the default of 209 the text
    // ends 12 pixels before a control at 221; the SVT-AV1 rows pass 207 because their controls
    // start at 220.
    return {.name = name, .kind = ControlKind::Label, .at = {0, top, right, 24}, .caption = text};
}
Row Heading(const char *name, const char *text, int top)
{
    // The box ends at x 138, just short of the separator that starts at 141, so heading and line
    // share one row without overlapping. Longer heading texts need both numbers changed.
    return {.name = name, .kind = ControlKind::Label, .at = {8, top, 130, 18}, .caption = text};
}
Row Separator(const char *name, int top)
{
    // No field is bound, so a separator takes no part in showing or storing a record. Its width of
    // 339 from x 141 ends at 480, inside the panel's 482. Its top is given 2 pixels below the
    // heading's (27 against 25).
    return {.name = name, .kind = ControlKind::Custom, .at = {141, top, 339, 18}, .make = &MakeSeparator};
}
// The rows come as one string split by line breaks. The field is a number, so a choice such as
// "Good" or "Realtime" is not kept as its wording; moving or inserting rows can therefore change
// what records already stored mean.
Row Popup(C id, int left, int top, const char *rows, qint64 A::*field, const char *tooltip = nullptr)
{
    return {.name = id, .kind = ControlKind::PopupMenu, .at = {left, top, 245, 24}, .caption = rows,
            .tooltip = tooltip, .field = RowField(field)};
}
Row Slider(C id, int left, int top, const char *range, qint64 A::*field, const char *tooltip = nullptr)
{
    // The caption of a slider carries its limits, lowest first: "-1\n120" runs from -1 to 120.
    // These limits bound what the user can set, so an encoder's own limit has to be respected
    // here.
    return {.name = id, .kind = ControlKind::Slider, .at = {left, top, 245, 22}, .caption = range,
            .tooltip = tooltip, .field = NumberField(field)};
}
Row Check(C id, int top, const char *caption, bool A::*field, const char *tooltip = nullptr)
{
    return {.name = id, .kind = ControlKind::CheckBox, .at = {20, top, 455, 20}, .caption = caption,
            .tooltip = tooltip, .field = FlagField(field)};
}

// The list order is the order of creation and follows QV_AV1_CONTROLS for the editable controls;
// where a control appears is decided by its coordinates alone. Convert_AV1_realtimemode, for
// example, comes last but sits at y 801, above the SVT-AV1 heading at 834. A new row needs a free
// y position and must end above DesignHeight; the lowest one now ends at 1135.
const std::vector<Row> &Rows()
{
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid and later panels reuse the same table.
    static const std::vector<Row> rows = {
        Popup(C::Convert_AV1Encoder, 221, 2, "AOM-AV1\nSVT-AV1", &A::EncodeOption_AV1Encoder),
        Separator("Separator41", 27),
        Heading("VideoVP8Qualitylabel22", "AOM-AV1 Options", 25),
        Check(C::Convert_AV1_RowBasedMultiThreading, 51, "Enable Row Based Multi-threading",
              &A::EncodeOptionAV1RowBasedMultiThreading),
        Check(C::Convert_AV1_CDEF, 76, "Disable Constrained Directional Enhancement Filter", &A::EncodeOptionAV1CDEF),
        Check(C::Convert_AV1_Intrabc, 100, "Disable Intra Block Copy Prediction Mode", &A::EncodeOptionAV1Intrabc),
        Check(C::Convert_AV1_globalmotion, 124, "Disable Global Motion for Block Prediction",
              &A::EncodeOptionAV1Globalmotion),
        Check(C::Convert_AV1_frameparallel, 148, "Disable Frame Parallel Decodability Features",
              &A::EncodeOptionAV1FrameParallel),
        Popup(C::Convert_AV1Usage, 221, 172, "Good\nRealtime", &A::EncodeOption_AV1Usage),
        Label("VideoVP8Qualitylabel23", "Usage", 172),
        Popup(C::Convert_AV1Tune, 222, 205, "Default\nPSNR\nSSIM", &A::EncodeOptionAV1Tune),
        Label("VideoVP8Qualitylabel24", "Tune", 205),
        Label("VideoVP8Qualitylabel25", "Amount of noise to be removed", 241),
        Popup(C::Convert_AV1DenoiseBlockSize, 222, 273, "0\n2\n4\n8\n16\n32\n64\n128",
              &A::EncodeOptionAV1DenoiseBlockSize,
              "The size of the blocks in which AOM-AV1 measures the noise it removes.\n\n"
              "A size of 0 is not offered: libaom stops with an error when it denoises with it."),
        Label("VideoVP8Qualitylabel26", "Denoise block size", 273),
        Label("VideoVP8Qualitylabel27", "Datarate undershoot", 311),
        Label("VideoVP8Qualitylabel28", "Datarate overshoot", 344),
        Label("VideoVP8Qualitylabel29", "GOP min bitrate", 377),
        Label("VideoVP8Qualitylabel30", "GOP max bitrate", 410),
        Label("VideoVP8Qualitylabel31", "Quality/Speed ratio modifier", 441),
        Label("VideoVP8Qualitylabel32", "Threshold on blocks to be skipped", 476),
        Label("VideoVP8Qualitylabel33", "Frame drop threshold", 508),
        Check(C::Convert_AV1_Rectpartitions, 534, "Enable rectangular partitions", &A::EncodeOptionAV1Rectpartitions),
        Check(C::Convert_AV1_1441partitions, 559, "Enable 1:4/4:1 partitions", &A::EncodeOptionAV11441partitions),
        Check(C::Convert_AV1_ABshapepartitions, 584, "Enable ab shape partitions", &A::EncodeOptionAV1ABshapepartitions),
        Check(C::Convert_AV1_Angledelta, 609, "Enable angle delta intra prediction", &A::EncodeOptionAV1Angledelta),
        Check(C::Convert_AV1_Chromapredicted, 633, "Enable chroma predicted from luma intra prediction",
              &A::EncodeOptionAV1Chromapredicted),
        Check(C::Convert_AV1_Filterpredictor, 657, "Enable filter intra predictor", &A::EncodeOptionAV1_Filterpredictor),
        Check(C::Convert_AV1_Edgefilter, 681, "Enable intra edge filter", &A::EncodeOptionAV1Edgefilter),
        Check(C::Convert_AV1_Smoothprediction, 705, "Enable smooth intra prediction mode",
              &A::EncodeOptionAV1Smoothprediction),
        Check(C::Convert_AV1_Paethpredictor, 729, "Enable paeth predictor in intra prediction",
              &A::EncodeOptionAV1Paethpredictor),
        Check(C::Convert_AV1_Paletteprediction, 753, "Enable palette prediction mode",
              &A::EncodeOptionAV1Paletteprediction),
        Check(C::Convert_AV1_64pttransform, 777, "Enable 64-pt transform", &A::EncodeOptionAV164pttransform),
        Separator("Separator42", 836),
        Heading("VideoVP8Qualitylabel34", "SVT-AV1 Options", 834),
        Popup(C::Convert_AVHieLevel, 220, 863, "3 Level\n4 Level", &A::EncodeOptionAV1HieLevel),
        Label("VideoVP8Qualitylabel35", "Hierarchical prediction levels", 863, 207),
        Label("VideoVP8Qualitylabel36", "Look ahead distance", 898, 207),
        Popup(C::Convert_AV1Preset, 220, 931, "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13", &A::EncodeOptionAV1Preset),
        Label("VideoVP8Qualitylabel37", "Encoding preset", 931, 207),
        Popup(C::Convert_AV1Tier, 220, 966, "Main\nHigh", &A::EncodeOptionAV1Tier),
        Label("VideoVP8Qualitylabel38", "Operating point tier", 966, 207),
        Popup(C::Convert_AV1Tilecolumns, 220, 1000, "0\n1\n2\n3\n4", &A::EncodeOptionAV1TileColumns,
              "AV1 allows at most 16 tile columns and 128 tiles: with 4 (16 columns) at most 3 rows (8) are "
              "used, whatever the rows list shows."),
        Label("VideoVP8Qualitylabel40", "Log2 of number of tile columns", 1000, 207),
        Popup(C::Convert_AV1TileRows, 220, 1034, "0\n1\n2\n3\n4\n5\n6", &A::EncodeOptionAV1TileRows,
              "AV1 allows at most 128 tiles: the rows used are cut so that columns and rows together stay within "
              "7 (for example 4 columns take at most 3 rows)."),
        Label("VideoVP8Qualitylabel41", "Log2 of number of tile rows", 1034, 207),
        Check(C::Convert_AV1SC_Detection, 1065, "Scene change detection", &A::EncodeOptionAV1SCDetection),
        Label("VideoVP8Qualitylabel21", "Use AV Encoder", 2, 208),
        Slider(C::Convert_AV1_denoiselevel, 222, 241, "0\n100", &A::EncodeOptionAV1DenoiseLevel,
               "The amount of noise AOM-AV1 removes before it encodes (and adds back as film grain); 1 leaves "
               "the noise alone."),
        Slider(C::Convert_AV1_Datarateundershoot, 221, 311, "0\n100", &A::EncodeOptionAV1Datarateundershoot),
        Slider(C::Convert_AV1_Datarateovershoot, 221, 344, "0\n100", &A::EncodeOptionAV1Datarateovershoot),
        Slider(C::Convert_AV1_minsection, 221, 377, "0\n100", &A::EncodeOptionAV1minsection),
        Slider(C::Convert_AV1_maxsection, 221, 410, "0\n5000", &A::EncodeOptionAV1maxsection),
        Slider(C::Convert_AV1_CPUUsed, 221, 441, "0\n8", &A::EncodeOptionAV1cpuused),
        Slider(C::Convert_AV1_Staticthres, 221, 476, "0\n1000", &A::EncodeOptionAV1Statithresh),
        Slider(C::Convert_AV1_Dropthreshold, 221, 508, "0\n100", &A::EncodeOptionAV1Dropthreshold,
               "The buffer level, in percent, below which AOM-AV1 drops frames (0: never). libaom refuses a "
               "threshold above 100."),
        Slider(C::Convert_AV1_LA_Depth, 221, 898, "-1\n120", &A::EncodeOptionAV1LADepth,
               "The frames SVT-AV1 looks ahead (-1: its own choice)."),
        Check(C::Convert_AV1SC_DynamicGOP, 1090, "Disable Dynamic GoP", &A::EncodeOptionAV1SCDynamicGOP,
              "Not offered: SVT-AV1 of this ffmpeg has no dynamic GOP setting (it refuses \"enable-dg\"), so "
              "the box changes nothing. It is kept with the item's settings and presets."),
        Check(C::Convert_AV1SC_EnablewriteHDR, 1115, "Enable writing of HDR metadata", &A::EncodeOptionAV1writeHDR),
        Check(C::Convert_AV1_realtimemode, 801, "Enable Realtime Mode", &A::EncodeOptionAV1Realtime,
              "The same setting as Usage \"Realtime\": either one makes AOM-AV1 encode in real-time mode."),
    };
    return rows;
}

} // namespace

ContainerAV1::ContainerAV1(QWidget *parent)
    : OptionPanel(QSize(DesignWidth, DesignHeight), parent)
{
    // Has to come first: the lookups below find controls by name or id, and none exist before this
    // call.
    Create(Rows());
    // These are the names of the two Heading rows. The label found is used straight away, so
    // renaming a heading in the table means renaming it here as well.
    for (const char *name : {"VideoVP8Qualitylabel22", "VideoVP8Qualitylabel34"}) {
        auto *heading = qobject_cast<QLabel *>(Control(QString::fromLatin1(name)));
        heading->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // font() gives read access only, so a copy is made bold and then set on the label.
        QFont bold = heading->font();
        bold.setBold(true);
        heading->setFont(bold);
    }
    // Row 0 is the block size "0". Disabling the item keeps the user from picking it while the row
    // stays in the list, so the positions of the other sizes do not move and a record that already
    // holds it can still be shown.
    if (auto *rows = qobject_cast<QStandardItemModel *>(Get<QComboBox>(C::Convert_AV1DenoiseBlockSize)->model()))
        rows->item(0)->setEnabled(false);
    // The box stays bound to its field although the user cannot click it, so it still shows the
    // value of a loaded record.
    Get<QCheckBox>(C::Convert_AV1SC_DynamicGOP)->setEnabled(false);
    auto *denoise = Get<SliderHUD>(C::Convert_AV1_denoiselevel);
    // The slider sets its divisor to 1 when it opens: put the panel's back.
    connect(denoise, &SliderHUDBase::Open, this, &ContainerAV1::Convert_AV1_denoiselevel_valueChanged);
    Table().OnChange(C::Convert_AV1_denoiselevel, &ContainerAV1::Convert_AV1_denoiselevel_valueChanged);
    // Sets the scale once at the start, before the slider has been opened or moved.
    Convert_AV1_denoiselevel_valueChanged();
}

void ContainerAV1::Fill(batchObject &item, int sub)
{
    // Runs on every load, not once at construction, so the list follows the ffmpeg in use at that
    // time. It precedes the base class's step, so the rows are already marked when the stored
    // encoder is shown. A stored encoder that is missing is not replaced here.
    OfferEncoders();
    OptionPanel::Fill(item, sub);
}

// Walks the encoder rows, enables or disables each by whether ffmpeg lists its encoder, and
// gathers the missing ones for the tooltip.
void ContainerAV1::OfferEncoders()
{
    static const char *const encoders[] = {"libaom-av1", "libsvtav1"}; // the rows' order
    auto *popup = Get<QComboBox>(AV1Control::Convert_AV1Encoder);
    // Null if the popup had another kind of model; the loop then does not run and the tooltip is
    // cleared.
    auto *rows = qobject_cast<QStandardItemModel *>(popup->model());
    // An empty optional means that the list is not known, and both rows stay available. A known
    // list with neither encoder in it is different: both rows are disabled.
    const std::optional<QSet<QString>> &known = FFmpegEncoderNames();
    QStringList missing;
    for (int row = 0; row < int(std::size(encoders)) && rows && row < rows->rowCount(); ++row) {
        const QString encoder = QString::fromLatin1(encoders[row]);
        // An unknown list hides nothing.
        const bool offered = !known || known->contains(encoder);
        // Sets both states, so a row disabled by an earlier load becomes available again once its
        // encoder is listed.
        rows->item(row)->setEnabled(offered);
        if (!offered)
            missing << popup->itemText(row) + QStringLiteral(" (") + encoder + u')';
    }
    // With just SVT-AV1 missing, %1 becomes "SVT-AV1 (libsvtav1)"; two missing encoders are joined
    // by a comma. An empty text removes the tooltip of an earlier load.
    popup->setToolTip(missing.isEmpty() ? QString()
                                        : QStringLiteral("The ffmpeg in use has no encoder for %1: choose the "
                                                         "other, or an ffmpeg that has it.")
                                              .arg(missing.join(QStringLiteral(", "))));
}

void ContainerAV1::Convert_AV1_denoiselevel_valueChanged()
{
    auto *denoise = Get<SliderHUD>(AV1Control::Convert_AV1_denoiselevel);
    // Changes the number shown, not the slider's value: a value of 25 appears as 0.25 and 100 as
    // 1, while the bound field keeps whole hundredths.
    denoise->setDisplayDeler(100);
    denoise->update();
}

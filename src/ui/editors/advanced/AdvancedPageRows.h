#pragma once
// The design rows of the advanced settings window's pages: one row per
// control, with its id, name, kind, page, design rectangle (window
// coordinates, locked to the left and top edges), caption or popup rows,
// tooltip, the advanced record's field it edits and its stored form, a few
// looks, and the window's handler where a control does more than store its
// field. Each family of pages keeps its rows in a file of its own
// (AdvancedPages<Family>.cpp) and hands them out here; the window creates
// them in page order.
//
// Stored forms: a popup stores its row (the row order is stored data, never
// reorder a list), the slice list its row's text; a check box its state; a
// slider its position, or position / 100 in a Double field (Hundredths); a
// text field its text unchanged.

#include "model/AdvancedObject.h"
#include "ui/controls/ControlTable.h"
#include "ui/controls/PageRowForm.h"
#include "ui/editors/advanced/AdvancedControl.h"

#include <QRect>
#include <QString>

#include <span>

class WindowAdvancedSettings;

// Looks and input rules of a row beyond what the control table gives.
// Labels stand right-aligned against the control they name and text fields
// show their text centred.
struct AdvancedRowTraits {
    enum : unsigned {
        None = 0,
        Heading = 1u << 0,      // a bold label read from its left edge
        Hundredths = 1u << 1,   // a slider shows its position / 100
        OffAtZero = 1u << 2,    // a slider shows "Off" at 0 (the option is not set)
        OffAtMinusOne = 1u << 3, // a slider shows "Off" at -1
        OffBelowOne = 1u << 4,  // a slider shows "Off" below 1 (the option is not set)
        AutoText = 1u << 5,     // a digit field that may also hold "Auto"
        DashText = 1u << 6,     // a digit field that may also hold "-"
        HexDigits = 1u << 7,    // the digits of the field are hexadecimal
    };
};

// The hexadecimal value of a text (-1 when it is none).
inline int HexValue(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 16);
    return ok ? value : -1;
}

// The PIDs the muxer takes and the labels name.
inline constexpr int PmtFirst = 0x20, PmtLast = 0x1F00;
inline constexpr int PidFirst = 0x100, PidLast = 0xF00;

// The speed modifier's slider runs 1 to 32 with the encoder's 0 at 16.
inline constexpr int VP8CpuUsedCentre = 16;

// One row of the advanced pages (PageRowForm.h); its panel is the page of
// the page panel that holds the control (0-27).
using AdvancedControlRow = PageRowOf<AdvancedObject, WindowAdvancedSettings, AdvancedControl>;

// The short names the page tables are written with.
namespace AdvancedPageKinds {
using C = AdvancedControl;
using A = AdvancedObject;
using T = AdvancedRowTraits;
using namespace PageRowKinds;

// The pages' grid (window coordinates; the page panel starts at x 50): a
// label at the left, right-aligned against its control beside it; a check
// box, heading or separator across the page.
constexpr QRect LabelAt(int top)
{
    return {55, top, 230, 22};
}
constexpr QRect FieldAt(int top)
{
    return {292, top, 233, 22};
}
constexpr QRect AcrossAt(int top)
{
    return {62, top, 463, 22};
}
constexpr QRect RuleAt(int top)
{
    return {62, top, 463, 6};
}
} // namespace AdvancedPageKinds

// The families of pages, each in the order of its pages.
std::span<const AdvancedControlRow> EncoderPages();          // 0 General, 1 Quantizer, 2 MPEG options
std::span<const AdvancedControlRow> GopAndTimestampPage();   // 3
std::span<const AdvancedControlRow> MotionAndGenericPages(); // 4 Motion estimation, 5 Generic
std::span<const AdvancedControlRow> DashPage();              // 6
std::span<const AdvancedControlRow> IntermediateCodecPage(); // 10 ProRes, DNxHD, FFV1, HAP, CineForm
std::span<const AdvancedControlRow> StreamFormatPages();     // 11 MPEG-TS, 12 WebM, 13 (its first control)
std::span<const AdvancedControlRow> MuxerPages();            // 7 MOV/MP4, 8 VVenC
std::span<const AdvancedControlRow> SourceAndSoundPages();   // 13 Decoding (the rest), 14 Audio, 15 Colour
std::span<const AdvancedControlRow> OutputPages();           // 16 Animated GIF, 17 Segment, 19 Hardware, 20 Bitstream, 21 WebP

// The MOV/MP4 page's switches and the general record's fields they show
// (that page's gamma popup shows GeneralObject::Convert_mov_gamma).
struct GeneralObject;
struct MovGeneralFlag {
    AdvancedControl id;
    bool GeneralObject::*field;
};
std::span<const MovGeneralFlag> MovGeneralFlags();

// Every row of every page, in page order.
std::span<const AdvancedControlRow> AdvancedControlRows();

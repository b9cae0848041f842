#pragma once
// The design rows of the video filters window's pages: one row per control,
// with its id, name, kind, page, design rectangle (window coordinates, locked
// to the left and top edges), caption or popup rows, tooltip, the filter
// record field it edits and its stored form, a few looks, and the window's
// handler where a control does more than store its field. Each family of
// pages keeps its rows in a file of its own (VideoFilterPages<Family>.cpp)
// and hands them out here; the window creates them in page order.

#include "model/FilterObject.h"
#include "ui/controls/ControlTable.h"
#include "ui/editors/StreamControls.h" // MakeSeparator, the make of a Custom row of a plain rule
#include "ui/filters/FilterControl.h"

#include <QRect>

#include <span>

class WindowFilters;

// Looks and input rules of a row, besides what the control table gives.
// Labels stand right-aligned against the control they name, text fields
// show their text centred; the traits name the exceptions.
enum FilterRowTrait : unsigned {
    NoTrait = 0,
    AlignLeft = 1u << 0, // a heading or a label read from its left edge
    AlignCentre = 1u << 1, // a label between two fields ("X")
    ReadOnly = 1u << 2, // a file name that the page's button fills
    Arial = 1u << 3, // the rows are shown in Arial
    SmallText = 1u << 4, // the smaller system font
    PixelCount = 1u << 5, // a text field that takes a whole number from 0 up
    WholeNumber = 1u << 6, // a text field that takes a whole number, a sign allowed
    AllEdges = 1u << 7, // locked to all four edges
    FontFamilies = 1u << 8, // the rows are the installed font families
    Disabled = 1u << 9, // shown, but the user cannot change it
};

struct FilterPageRow
{
    FilterControl id = FilterControl::None;
    const char *name = nullptr;
    ControlKind kind = ControlKind::Label;
    int panel = 0; // the page of PagePanelFilters that holds the control
    QRect at;
    const char *caption = nullptr; // caption, placeholder, popup rows or a slider's range (one per line)
    const char *tooltip = nullptr;
    FieldRef<FilterObject> field = {};
    unsigned traits = NoTrait;
    // A slider shows its value divided by this: the number the filter is
    // given when the field is kept in hundredths or thousandths.
    int shownDivisor = 1;
    // A rule beyond the plain store: runs after every change of the
    // control, also while a loader fills the page (it tests LoadingControls
    // itself before it stores).
    void (WindowFilters::*onChange)() = nullptr;
    // A push button's or a colour swatch's click.
    void (WindowFilters::*onClick)() = nullptr;
    QWidget *(*make)(QWidget *parent) = nullptr; // Custom kinds
};

// The short names the page tables are written with.
namespace FilterPageKinds {
using C = FilterControl;
using F = FilterObject;
inline constexpr auto Label = ControlKind::Label;
inline constexpr auto Edit = ControlKind::LineEdit;
inline constexpr auto Check = ControlKind::CheckBox;
inline constexpr auto Popup = ControlKind::PopupMenu;
inline constexpr auto Combo = ControlKind::ComboBox;
inline constexpr auto Slider = ControlKind::Slider;
inline constexpr auto Centre = ControlKind::CentreSlider;
inline constexpr auto Swatch = ControlKind::Swatch;
inline constexpr auto Button = ControlKind::PushButton;
inline constexpr auto Custom = ControlKind::Custom;
} // namespace FilterPageKinds

// The grid of the pages whose positions the design leaves open: a label at
// the left, right-aligned against its control beside it; a check box or a
// heading across the page.
constexpr QRect LabelAt(int top)
{
    return {10, top, 215, 20};
}
constexpr QRect ControlAt(int top)
{
    return {235, top, 230, 22};
}
constexpr QRect AcrossAt(int top)
{
    return {21, top, 440, 20};
}

// The families of pages, each in the order of its pages.
std::span<const FilterPageRow> CropAndPaddingPages(); // 1, 2
std::span<const FilterPageRow> InterlacingPages(); // 3 to 7
std::span<const FilterPageRow> DenoiseScaleTimecodePages(); // 8 to 10
std::span<const FilterPageRow> ColourMatrixPages(); // 11 to 13
std::span<const FilterPageRow> OverlayPage(); // 16
std::span<const FilterPageRow> EffectPages(); // 17, 19, 20, 22, 24, 25
std::span<const FilterPageRow> DrawTextPage(); // 26
std::span<const FilterPageRow> CurvesToVignettePages(); // 27 to 30
std::span<const FilterPageRow> SharpenToColourEQPages(); // 32 to 40
std::span<const FilterPageRow> SmartBlurAndStabilisationPages(); // 41, 43

// The installed font families that ffmpeg's drawtext can be given by name,
// the family it draws an empty or unknown name in first.
QStringList DrawTextFontRows();

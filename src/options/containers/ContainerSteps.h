#pragma once
// The step engine of the container option tables. A block is an ordered list
// of steps (control, operation, value), kept as constexpr data; repeated
// preambles and tails are named fragments that a step includes. One
// interpreter runs a block against a ContainerOptionTarget, step by step in
// order, so that every change handler sees the changes in the order the
// table gives them.

#include "options/containers/ContainerControl.h"

#include <QStringList>

#include <span>

class ContainerOptionTarget;
struct ContainerFragment;

enum class StepOp {
    ReplaceRows,      // rows (silent; the rows the filter keeps)
    RemoveRows,       // silent
    SelectRow,        // number
    SelectText,       // text; nothing when no row holds it
    SelectKept,       // the row holding the value the item's record has, else row number
    SelectAudioCodec, // IndexOfAudioCodecInList over the rows, number the preferred row
    SetValue,         // number
    SetText,          // text
    Enable,
    Disable,
    Include,          // fragment
};

// Which rows of a ReplaceRows step are offered.
enum class RowFilter {
    None,
    // Codec rows whose encoder the ffmpeg in use has (see FFmpegEncoderList),
    // and which the output extension selected at that moment (none: the
    // item's) can hold.
    Encoders,
    // Output extensions that can hold the current item's streams with the
    // video codec being filled (raw-stream extensions only for a lone
    // stream of their own codec).
    StreamExtensions,
};

struct ContainerStep {
    ContainerControl control = ContainerControl::Convert_FileExtension;
    StepOp op = StepOp::Include;
    int number = 0;
    const char *text = nullptr;
    std::span<const char *const> rows{};
    RowFilter filter = RowFilter::None;
    const ContainerFragment *fragment = nullptr;
};

struct ContainerFragment {
    const char *name;
    std::span<const ContainerStep> steps;
};

using ContainerBlock = std::span<const ContainerStep>;

// What one run of a table carries from step to step, and what the change
// handlers its steps run may ask of it (through the target's StepRun): the
// video codec a video table fills for, empty in the other tables.
struct StepContext {
    QString videoCodec;
};

// Runs the steps in order against the target; fragments run in place. The
// target serves the run (StepRun) until it returns.
void RunContainerBlock(ContainerOptionTarget &target, ContainerBlock block, const StepContext &context);
// A run of the same context as the run the target serves at the moment
// (a handler's own steps), else of an empty one.
void RunContainerBlock(ContainerOptionTarget &target, ContainerBlock block);

// The rows a ReplaceRows step hands to the target.
QStringList OfferedRows(ContainerOptionTarget &target, const ContainerStep &step, const StepContext &context);

// Whether a list row shows a record's value: the same text (letter case
// ignored), or the same number where both begin with one ("192" is the row
// "192kbit/s", "48000" the row "48000Hz": the preset files store the bare
// number).
bool SameListValue(const QString &row, const QString &value);

// Step builders for the tables.
namespace steps {
constexpr ContainerStep Replace(ContainerControl c, std::span<const char *const> rows,
                                RowFilter filter = RowFilter::None)
{
    return {.control = c, .op = StepOp::ReplaceRows, .rows = rows, .filter = filter};
}
constexpr ContainerStep Remove(ContainerControl c) { return {.control = c, .op = StepOp::RemoveRows}; }
constexpr ContainerStep Select(ContainerControl c, int row)
{
    return {.control = c, .op = StepOp::SelectRow, .number = row};
}
constexpr ContainerStep SelectByText(ContainerControl c, const char *text)
{
    return {.control = c, .op = StepOp::SelectText, .text = text};
}
constexpr ContainerStep Kept(ContainerControl c, int fallbackRow)
{
    return {.control = c, .op = StepOp::SelectKept, .number = fallbackRow};
}
constexpr ContainerStep AudioCodecRow(int preferredRow)
{
    return {.control = ContainerControl::Convert_AudioCodec, .op = StepOp::SelectAudioCodec, .number = preferredRow};
}
constexpr ContainerStep Value(ContainerControl c, int value)
{
    return {.control = c, .op = StepOp::SetValue, .number = value};
}
constexpr ContainerStep Text(ContainerControl c, const char *text)
{
    return {.control = c, .op = StepOp::SetText, .text = text};
}
constexpr ContainerStep Enable(ContainerControl c) { return {.control = c, .op = StepOp::Enable}; }
constexpr ContainerStep Disable(ContainerControl c) { return {.control = c, .op = StepOp::Disable}; }
constexpr ContainerStep Use(const ContainerFragment &fragment)
{
    return {.op = StepOp::Include, .fragment = &fragment};
}
} // namespace steps

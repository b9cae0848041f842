/*
 * Answers what an x264 profile can encode from two tables: one gives a format's sampling and
 * depth, the other each profile's limits. Profile rows count from 1, so they index the tables less
 * 1. Choosing a format relies on X264ProfileCarries except for rows 5 and 6.
 */
#include "model/X264ProfileFormats.h"

#include "model/TextRules.h"

#include <iterator>

namespace {

// The order matters: X264ProfileCarries compares these values, so a wider sampling must come
// later.
enum class Sampling { Gray, S420, S422, S444 };

struct Format {
    const char *name;
    Sampling sampling;
    int depth;
};

// The formats of the video settings' list that libx264 takes.
const Format kFormats[] = {
    {"YUV420p", Sampling::S420, 8},      {"YUVJ420p", Sampling::S420, 8},  {"YUV420p10le", Sampling::S420, 10},
    {"YUV422p", Sampling::S422, 8},      {"YUVJ422p", Sampling::S422, 8},  {"YUV422p10le", Sampling::S422, 10},
    {"YUV444p", Sampling::S444, 8},      {"YUVJ444p", Sampling::S444, 8},  {"YUV444p10le", Sampling::S444, 10},
    {"Gray", Sampling::Gray, 8},
};

// What each profile row carries: the widest sampling and the deepest bit depth.
struct Limits {
    Sampling widest;
    int depth;
    bool gray;
};
const Limits kProfiles[] = {
    {Sampling::S420, 8, false},  // baseline
    {Sampling::S420, 8, false},  // main
    {Sampling::S420, 8, true},   // high
    {Sampling::S420, 10, true},  // high10
    {Sampling::S422, 10, true},  // high422
    {Sampling::S444, 10, true},  // high444
};

// Same order and length as kProfiles, because IsProfileRow checks a row against that table only.
const char *const kProfileNames[] = {"Baseline", "Main", "High", "High10", "High422", "High444"};

const Format *FormatOf(const QString &pixelFormat)
{
    for (const Format &f : kFormats)
        if (SameText(pixelFormat, QLatin1String(f.name)))
            return &f;
    return nullptr;
}

bool IsProfileRow(qint64 row) { return row >= 1 && row <= qint64(std::size(kProfiles)); }

} // namespace

bool X264ProfileCarries(qint64 profileRow, const QString &pixelFormat)
{
    const Format *format = FormatOf(pixelFormat);
    if (!format || !IsProfileRow(profileRow))
        return true;
    const Limits &limits = kProfiles[profileRow - 1];
    if (format->depth > limits.depth)
        return false;
    // Gray is the lowest Sampling value and would pass the comparison below for baseline and main,
    // so it is decided here.
    if (format->sampling == Sampling::Gray)
        return limits.gray;
    return format->sampling <= limits.widest;
}

std::optional<QString> X264ProfilePixelFormat(qint64 profileRow, const QString &pixelFormat)
{
    const Format *format = FormatOf(pixelFormat);
    const auto wanted = [&](Sampling sampling, const char *choice) -> std::optional<QString> {
        if (format && format->sampling == sampling)
            return std::nullopt;
        return QString::fromLatin1(choice);
    };
    // Rows 5 and 6 come before the general test, since high422 also carries YUV420p and that test
    // would leave it unchanged.
    if (profileRow == 5)
        return wanted(Sampling::S422, "YUV422p");
    if (profileRow == 6)
        return wanted(Sampling::S444, "YUV444p");
    if (X264ProfileCarries(profileRow, pixelFormat))
        return std::nullopt;
    // "Default" is not in kFormats, so every profile carries it.
    return QStringLiteral("Default");
}

QString X264ProfileName(qint64 profileRow)
{
    return IsProfileRow(profileRow) ? QString::fromLatin1(kProfileNames[profileRow - 1]) : QString();
}

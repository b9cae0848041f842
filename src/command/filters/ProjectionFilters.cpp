/*
 * Writes a 360-degree conversion as one v360 filter. The record stores menu rows as numbers, and
 * the tables here turn them into ffmpeg's names, so the order of each table is tied to the stored
 * settings. BuildConvert360Video joins the looked-up names, the angles and the switches into one
 * text and hands it to AppendFilter.
 */
#include "command/filters/ProjectionFilters.h"

#include "model/FilterObject.h"

#include <array>

namespace {

// One table serves both input and output, by the same codes: 0 is equirect and 25 is octahedron. A
// new name belongs at the end with the array size raised, since an insertion would shift the
// meaning of stored codes.
constexpr std::array<const char *, 26> kProjections = {
    "equirect", "c3x2",       "c6x1",    "c1x6",      "eac",         "flat",      "gnomonic",
    "rectilinear", "fisheye", "dfisheye", "barrel",   "barrelsplit", "sg",        "mercator",
    "ball",     "hammer",     "sinusoidal", "pannini", "cylindrical", "perspective", "tetrahedron",
    "tsp",      "hequirect",  "equisolid", "og",       "octahedron"};

// By the row of the editor's interpolation menu: "Nearest neighbour",
// "Line", "Bilinear" (ffmpeg's linear method), "Lagrange9", "Bicubic",
// "Lanczos", "Spline16", "Gaussian", "Mitchell".
constexpr std::array<const char *, 9> kInterpolations = {"near", "line", "line",  "lagrange9", "cube",
                                                         "lanc", "sp16", "gauss", "mitchell"};

// Used for the stereo layout of both sides: a single view, side by side, or top and bottom.
constexpr std::array<const char *, 3> kStereo = {"2d", "sbs", "tb"};

constexpr std::array<const char *, 6> kRotationOrders = {"ypr", "yrp", "ryp", "rpy", "pyr", "pry"};

// A code outside the table gives an empty text instead of reading past the array; the table's size
// is taken from its type.
template <std::size_t N>
QString CodeText(const std::array<const char *, N> &table, int code)
{
    return code >= 0 && std::size_t(code) < N ? QLatin1String(table[std::size_t(code)]) : QString();
}

// ":name=" and the angle when it is set; the editor's 0 to 360 degrees
// become ffmpeg's -180 to 180 (270 is written as -90).
QString Angle(const char *name, int degrees)
{
    // An angle of 0 is left out, as it is the filter's own default.
    if (degrees <= 0)
        return QString();
    // 180 stays 180, 181 becomes -179 and 360 becomes 0.
    const int angle = degrees > 180 ? degrees - 360 : degrees;
    return u':' + QLatin1String(name) + u'=' + QString::number(angle);
}

} // namespace

void BuildConvert360Video(FilterChainRun &run, const FilterObject &f)
{
    QString text = QStringLiteral("v360=input=") + CodeText(kProjections, f.v360Input) + QStringLiteral(":output=")
                   + CodeText(kProjections, f.v360Output) + QStringLiteral(":interp=")
                   + CodeText(kInterpolations, f.v360Interp) + QStringLiteral(":in_stereo=")
                   + CodeText(kStereo, f.v360Instereo) + QStringLiteral(":out_stereo=")
                   + CodeText(kStereo, f.v360Outstereo) + Angle("yaw", f.v360Yaw) + Angle("pitch", f.v360Pitch)
                   + Angle("roll", f.v360Roll) + QStringLiteral(":rorder=") + CodeText(kRotationOrders, f.v360RoOrder);
    // Each option text carries its own leading colon, so the set ones are appended as they are, in
    // any combination.
    const std::pair<bool, const char *> flags[] = {{f.v360FlipH, ":h_flip=1"},   {f.v360FlipV, ":v_flip=1"},
                                                   {f.v360FlipD, ":d_flip=1"},   {f.v360Intrans, ":in_trans=1"},
                                                   {f.v360Outtrans, ":out_trans=1"}, {f.v360Alphamask, ":alpha_mask=1"}};
    for (const auto &[set, option] : flags) {
        if (set)
            text += QLatin1String(option);
    }
    AppendFilter(run, text);
}

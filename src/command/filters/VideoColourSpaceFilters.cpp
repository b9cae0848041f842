// The colour-space conversion (colorspace), zscale and tone mapping.
#include "command/filters/VideoChainSteps.h"
#include "command/filters/VideoPictureSections.h"
#include "model/FilterObject.h"

#include <QStringList>

// Builds one colorspace filter from up to two presets plus single options. A preset code of 0
// opens the single options of its own side, so input and output can be mixed, one by preset and
// the other by hand.
void ColorSpaceSection(FilterChainRun &run, const FilterObject &f)
{
    static constexpr const char *kPreset[] = {nullptr, "bt470m", "bt470bg", "bt601-6-525", "bt601-6-625",
                                              "bt709", "smpte170m", "smpte240m", "bt2020"};
    // The editor's matrix lists end in BT.2020 with non-constant luminance
    // at row 6; row 7 is kept for the same matrix.
    static constexpr const char *kSpace[] = {"bt709", "fcc", "bt470bg", "smpte170m", "smpte240m", "ycgco",
                                             "bt2020ncl", "bt2020ncl"};
    // Row 0 is a real value here, unlike in the preset and format tables, so code 0 is written
    // out. Some rows are two ffmpeg names for one curve, such as srgb and iec61966-2-1; both stay,
    // because the stored code is the row number.
    static constexpr const char *kTransfer[] = {"bt709", "bt470m", "bt470bg", "gamma22", "gamma28",
                                                "smpte170m", "smpte240m", "srgb", "iec61966-2-1",
                                                "iec61966-2-4", "xvycc", "bt2020-10", "bt2020-12"};
    static constexpr const char *kPrimaries[] = {"bt709", "bt470m", "bt470bg", "smpte170m", "smpte240m",
                                                 "film", "smpte431", "smpte432", "bt2020"};
    // In ffmpeg tv and mpeg both name the limited range, pc and jpeg the full one.
    static constexpr const char *kRange[] = {"tv", "mpeg", "pc", "jpeg"};
    static constexpr const char *kFormat[] = {nullptr, "yuv420p", "yuv420p10", "yuv420p12", "yuv422p",
                                              "yuv422p10", "yuv422p12", "yuv444p", "yuv444p10", "yuv444p12"};
    // Returns prefix and value together or nothing at all, so a code without a row leaves no
    // dangling option name. With kTransfer and ":trc=", code 0 gives ":trc=bt709" and code 13, one
    // past the end, gives an empty text.
    const auto piece = [](const char *prefix, std::span<const char *const> table, int code) {
        const QString text = CodeText(table, code);
        return text.isEmpty() ? QString() : QLatin1String(prefix) + text;
    };

    const QString inPreset = piece("iall=", kPreset, f.ColorSpaceInAll);
    const QString outPreset = piece("all=", kPreset, f.ColorSpaceOutAll);
    QString text = QStringLiteral("colorspace=");
    // The colons depend on what follows. Input 5 with output 8 gives "iall=bt709:all=bt2020". An
    // output preset alone ends in a colon, "all=bt2020:", because the ispace option that comes
    // next brings none of its own.
    if (!inPreset.isEmpty())
        text += inPreset + (outPreset.isEmpty() ? QString() : u':' + outPreset);
    else if (!outPreset.isEmpty())
        text += outPreset + u':';
    // ispace is the one piece without a leading colon: it stands either right after "colorspace="
    // or after the colon that the output preset left.
    if (f.ColorSpaceInAll == 0)
        text += piece("ispace=", kSpace, f.ColorspaceInputColorSpace) + piece(":itrc=", kTransfer, f.ColorSpaceInputtransfer)
                + piece(":iprimaries=", kPrimaries, f.ColorSpaceInPrimaries) + piece(":irange=", kRange, f.ColorSpaceInRange);
    // These pieces bring their own colon, since the input side, by preset or by single options,
    // has been written before them.
    if (f.ColorSpaceOutAll == 0)
        text += piece(":space=", kSpace, f.ColorspaceOutputColorSpace)
                + piece(":trc=", kTransfer, f.ColorSpaceoutputtransfer)
                + piece(":primaries=", kPrimaries, f.ColorSpaceOutPrimaries)
                + piece(":range=", kRange, f.ColorSpaceOutRange);
    // Code 0 is the null row, so no format option is written and ffmpeg settles the output format
    // itself.
    text += piece(":format=", kFormat, f.ColorSpaceOutFormat);
    if (f.ColorSpaceFast)
        text += QStringLiteral(":fast=1");
    if (f.ColorSpaceDither == 1)
        text += QStringLiteral(":dither=fsb");
    // The rows hold their own colon and option name, so they go through CodeText directly. Code 0
    // writes nothing and leaves ffmpeg's default adaptation in force.
    static constexpr const char *kAdapt[] = {nullptr, ":wpadapt=bradford", ":wpadapt=vonkries"};
    text += CodeText(kAdapt, f.ColorSpaceWPadapt);
    AppendFilter(run, text);
}

// Builds one zscale filter from a fixed row of option pieces, each either a complete "name=value"
// text or empty, and then takes over the frame size from the encoder's size argument.
void ZscaleSection(FilterChainRun &run, const FilterObject &f)
{
    // The lists follow the editor's rows, which have no "unspecified" row for
    // the primaries, the matrices and the input transfer.
    static constexpr const char *kDither[] = {"dither=none", "dither=ordered", "dither=random", "dither=error_diffusion"};
    static constexpr const char *kFilter[] = {"filter=point", "filter=bilinear", "filter=bicubic",
                                              "filter=spline16", "filter=spline36", "filter=lanczos"};
    static constexpr const char *kRange[] = {"range=input", "range=limited", "range=full"};
    static constexpr const char *kPrimaries[] = {"primaries=input", "primaries=709", "primaries=170m",
                                                 "primaries=240m", "primaries=2020"};
    static constexpr const char *kTransfer[] = {"transfer=input", "transfer=709", "transfer=601",
                                                "transfer=linear", "transfer=2020_10", "transfer=2020_12",
                                                "transfer=smpte2084", "transfer=iec61966-2-1",
                                                "transfer=arib-std-b67"};
    static constexpr const char *kMatrix[] = {"matrix=input", "matrix=709", "matrix=470bg", "matrix=170m",
                                              "matrix=2020_ncl", "matrix=2020_cl"};
    // The input side has its own tables because the option names differ, and the lists can differ
    // in length too: transfer has nine rows, transferin six. A row added to one does not appear in
    // the other.
    static constexpr const char *kRangeIn[] = {"rangein=input", "rangein=limited", "rangein=full"};
    static constexpr const char *kPrimariesIn[] = {"primariesin=input", "primariesin=709", "primariesin=170m",
                                                   "primariesin=240m", "primariesin=2020"};
    static constexpr const char *kTransferIn[] = {"transferin=input", "transferin=709", "transferin=601",
                                                  "transferin=linear", "transferin=2020_10", "transferin=2020_12"};
    static constexpr const char *kMatrixIn[] = {"matrixin=input", "matrixin=709", "matrixin=470bg",
                                                "matrixin=170m", "matrixin=2020_ncl", "matrixin=2020_cl"};
    static constexpr const char *kChromal[] = {"chromal=input", "chromal=left", "chromal=center", "chromal=topleft",
                                               "chromal=top", "chromal=bottomleft", "chromal=bottom"};
    static constexpr const char *kChromalIn[] = {"chromalin=input", "chromalin=left", "chromalin=center",
                                                 "chromalin=topleft", "chromalin=top", "chromalin=bottomleft",
                                                 "chromalin=bottom"};
    // The size needs both sides at 1 or more; 1280 by 0 gives an empty piece, and zscale then
    // keeps the incoming size.
    const QString pieces[] = {
        f.ZscaleWidth >= 1 && f.ZscaleHeight >= 1
            ? QStringLiteral("size=") + QString::number(f.ZscaleWidth) + u'x' + QString::number(f.ZscaleHeight)
            : QString(),
        CodeText(kDither, f.ZscaleDither),
        CodeText(kFilter, f.ZscaleFilter),
        CodeText(kRange, f.ZscaleRange),
        CodeText(kPrimaries, f.ZscalePrimaries),
        CodeText(kTransfer, f.ZscaleTransfer),
        CodeText(kMatrix, f.ZscaleMatrix),
        CodeText(kRangeIn, f.ZscaleRangeIn),
        CodeText(kPrimariesIn, f.ZscalePrimariesIn),
        CodeText(kTransferIn, f.ZscaleTransferIn),
        CodeText(kMatrixIn, f.ZscaleMatrixIn),
        CodeText(kChromal, f.ZscaleChromal),
        CodeText(kChromalIn, f.ZscaleChromalin),
    };
    // The separator follows a piece once the option text holds something,
    // so a missing piece leaves two colons and a missing first piece none.
    QString options;
    const int last = int(std::size(pieces)) - 1;
    // With 1280 by 720 and codes 0 and 1 the text starts
    // "size=1280x720:dither=none:filter=bilinear". Without a size the first pass adds nothing, so
    // the text starts at "dither=none".
    for (int i = 0; i <= last; ++i) {
        options += pieces[i];
        if (i < last && !options.isEmpty())
            options += u':';
    }
    AppendFilter(run, QStringLiteral("zscale=") + options);
    // Once the size argument has left the filter string, AppendFitToChosenSize finds no size there
    // and adds no second scale and pad.
    SizeAndAspectRelease(run);
    AddStatusLabel(run, QStringLiteral("Zscale"));
}

void TonemapSection(FilterChainRun &run, const FilterObject &f)
{
    // Returns before anything is appended, so that the conversion to linear light is not left in
    // the chain without a tone curve after it.
    if (f.TonemapType < 1)
        return;
    // Row 0 only keeps the codes in step with the rows, as the return above already handles code
    // 0.
    static constexpr const char *kCurve[] = {nullptr, "tonemap=tonemap=clip", "tonemap=tonemap=linear",
                                             "tonemap=tonemap=gamma", "tonemap=tonemap=reinhard",
                                             "tonemap=tonemap=hable", "tonemap=tonemap=mobius"};
    // The tonemap filter works on linear light, so the zscale conversion comes first, both joined
    // by a comma in one append. Tune 100, desaturation 200 and a peak below 1 count as unset and
    // are left out. Type 5 with tune 50, desaturation 200 and peak 0 gives the hable curve with a
    // param of 0.5 and nothing more.
    AppendFilter(run, QStringLiteral("zscale=transfer=linear,") + CodeText(kCurve, f.TonemapType)
                          + (f.TonemapTune != 100 ? QStringLiteral(":param=") + Scaled(f.TonemapTune, 100) : QString())
                          + (f.TonemapDesaturation != 200 ? QStringLiteral(":desat=") + Scaled(f.TonemapDesaturation, 100)
                                                          : QString())
                          + (f.TonemapPeak >= 1 ? QStringLiteral(":peak=") + Scaled(f.TonemapPeak, 100) : QString()));
}

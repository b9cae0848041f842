/*
 * Writes the stereo, upscaling and blurred-background sections, which take two different routes.
 * Layout conversion and magnification are single filters and go to AppendFilter. Frame packing and
 * the blurred background need several linked filters, so they assign a complete argument to
 * run.graph, which holds one graph at a time. FilterGraphWithChain has to run after the sections,
 * as it joins that graph with the chain collected by then.
 */
#include "command/filters/StereoFilters.h"

#include "command/AssemblyContext.h"
#include "command/filters/FilterText.h"
#include "command/filters/FilterValues.h"
#include "command/filters/VideoChainSteps.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"

#include <array>

namespace {

// The input and output tables are not interchangeable, as their rows part after the first twelve:
// code 12 is icl as an input but arbg as an output, where icl is code 30.
constexpr std::array<const char *, 14> kStereoInputs = {"sbsl", "sbsr", "sbs2l", "sbs2r", "abl", "abr", "ab2l",
                                                        "ab2r", "al",   "ar",   "irl",   "irr",   "icl", "icr"};
constexpr std::array<const char *, 33> kStereoOutputs = {
    "sbsl", "sbsr", "sbs2l", "sbs2r", "abl",  "abr",  "ab2l", "ab2r", "al",   "ar",   "irl",
    "irr",  "arbg", "argg",  "arcg",  "arch", "arcc", "arcd", "agmg", "agmh", "agmc", "agmd",
    "aybg", "aybh", "aybc",  "aybd",  "ml",   "mr",   "chl",  "chr",  "icl",  "icr",  "hdmi"};

// The range test keeps an unknown code from reading past the table; it gives an empty text.
template <std::size_t N>
QString CodeText(const std::array<const char *, N> &table, int code)
{
    return code >= 0 && std::size_t(code) < N ? QLatin1String(table[std::size_t(code)]) : QString();
}

// The frame-packing graphs by packing code; input 1 is the second view.
constexpr std::array<const char *, 5> kFramePackGraphs = {
    " -filter_complex [0:v]scale=iw/2:ih[left],[1:v]scale=iw/2:ih[right],[left][right]framepack=sbs",
    " -filter_complex [0:v]scale=iw:ih/2[left],[1:v]scale=iw:ih/2[right],[left][right]framepack=tab",
    " -filter_complex framepack=lines",
    " -filter_complex framepack=columns",
    " -filter_complex framepack=frameseq",
};

} // namespace

void BuildConvertStereo3D(FilterChainRun &run, const FilterObject &filter)
{
    AppendFilter(run, QStringLiteral("stereo3d=") + CodeText(kStereoInputs, filter.Stereo3dInputFormat) + u':'
                          + CodeText(kStereoOutputs, filter.Stereo3dOutputFormat));
    AppendStatusLabel(run, QStringLiteral("Convert Stereo 3D"));
}

void BuildHQMagnification(FilterChainRun &run, const FilterObject &filter)
{
    // The setting is a menu row starting at 0, while hqx takes the factor itself, so row 0 is
    // written as 2 and row 2 as 4.
    AppendFilter(run, QStringLiteral("hqx=") + QString::number(qint64(filter.hqxScale) + 2));
    // The frame grows by the factor: the stream's own size would undo it.
    SizeAndAspectRelease(run);
    AppendStatusLabel(run, QStringLiteral("HQ magnification/scaling"));
}

// Without a second file nothing is changed: no extra input, no graph and no label.
void BuildFramePack3D(FilterChainRun &run, const FilterObject &filter)
{
    if (filter.FramePackExternalFile.isEmpty())
        return;
    // The assembler makes the path the second input, quoted as one argument.
    CheckedFilterFile(run, filter, QStringLiteral("second view"), filter.FramePackExternalFile);
    run.ctx.FilterExtraInput = filter.FramePackExternalFile;
    const int code = filter.FramePackFormat;
    // The first two graphs halve each view so that the packed frame keeps the size of one view:
    // two 1920x1080 views become 960x1080 each and fill 1920x1080 side by side. An unknown code
    // leaves run.graph as it was.
    if (code >= 0 && std::size_t(code) < kFramePackGraphs.size())
        run.graph = QLatin1String(kFramePackGraphs[std::size_t(code)]);
    AppendStatusLabel(run, QStringLiteral("FramePack"));
}

void BuildBackgroundBlur(FilterChainRun &run, const FilterObject &filter)
{
    // The graph is one argument without quotes of its own: ffmpeg refuses a
    // graph enclosed in single quotes.
    const QString strength = QString::number(filter.BlurBackgroundBlurStrength);
    // Both branches lay the sharp picture over the centre of an enlarged, blurred copy and crop
    // the result. Orientation 0 turns a wide frame into a tall one: 1920x1080 is enlarged to about
    // 6068x3413 and cropped to 1920 wide, which is 9:16. The other branch does the reverse:
    // 1080x1920 gets a background about 3413 wide, cropped to 1920 high, which is 16:9.
    if (filter.BlurBackgroundOrientation == 0)
        run.graph = QStringLiteral(" -filter_complex [0:v]scale=256/81*iw:256/81*ih,boxblur=luma_radius=min(h\\,w)/")
                    + strength
                    + QStringLiteral(":luma_power=3:chroma_radius=min(cw\\,ch)/40:chroma_power=1[bg];[bg][0:v]"
                                     "overlay=(W-w)/2:(H-h)/2,setsar=1,crop=w=iw*81/256");
    else
        run.graph = QStringLiteral(" -filter_complex [0:v]scale=ih*16/9:-1,boxblur=luma_radius=min(h\\,w)/")
                    + strength
                    + QStringLiteral(":luma_power=1:chroma_radius=min(cw\\,ch)/20:chroma_power=1[bg];[bg][0:v]"
                                     "overlay=(W-w)/2:(H-h)/2,crop=h=iw*9/16");
    // The frame's shape changes: the encoder's own aspect argument goes.
    if (!run.ctx.VideoAspectArgument.isEmpty())
        run.ctx.VideoFilterString = ReplaceText(run.ctx.VideoFilterString, run.ctx.VideoAspectArgument, QString());
}

QString FilterGraphWithChain(const FilterChainRun &run)
{
    // With no graph the result is empty even when the chain is not, so the caller has to write a
    // plain chain itself.
    if (run.graph.isEmpty() || run.chain.isEmpty())
        return run.graph;
    // The comma works because the graphs end in a filter without an output label: framepack=lines
    // and the chain hflip become framepack=lines,hflip. A graph ending in a label such as [out]
    // could not be continued this way.
    return run.graph + u',' + run.chain;
}

// The denoisers and the flicker remover.
#include "command/filters/VideoChainSteps.h"
#include "command/filters/VideoPictureSections.h"
#include "model/FilterObject.h"

namespace {

// Builds the ffmpeg text for the denoisers, the grain remover and the flicker remover, one
// function to a filter, each reading a FilterObject and passing one finished text to AppendFilter.
// Values are either written as stored through N, divided down through Scaled where the record
// keeps hundredths, or looked up by list position with CodeText. The functions do not depend on
// one another; the shared FilterChainRun links them, and the filters act on the picture in the
// order in which the records are handled.
QString N(int value)
{
    return QString::number(value);
}

} // namespace

// The sigma goes first and without a name, as the filter's first positional value. A sigma of 4
// with an overlap of 8 gives "dctdnoiz=4:overlap=8"; with an overlap of 15 the text ends after the
// sigma.
void DenoiseFrames2DDCTSection(FilterChainRun &run, const FilterObject &f)
{
    // The editor's largest overlap, 15 pixels, is ffmpeg's own choice.
    AppendFilter(run, QStringLiteral("dctdnoiz=") + N(f.dctdnoizSigma)
                          + (f.dctdnoizOverlap != 15 ? QStringLiteral(":overlap=") + N(f.dctdnoizOverlap) : QString()));
    AddStatusLabel(run, QStringLiteral("DTCDNoiz"));
}

void Denoise3DSection(FilterChainRun &run, const FilterObject &f)
{
    // Spatial and temporal strengths are written separately for luma and chroma, as whole numbers
    // without scaling. The temporal options are named luma_tmp and chroma_tmp in ffmpeg, not after
    // the pattern of the spatial ones.
    AppendFilter(run, QStringLiteral("hqdn3d=luma_spatial=") + N(f.hqdn3dLumaSpatial) + QStringLiteral(":chroma_spatial=")
                          + N(f.hqdn3dChromaSpatial) + QStringLiteral(":luma_tmp=") + N(f.hqdn3dLumatmp)
                          + QStringLiteral(":chroma_tmp=") + N(f.hqdn3dchromatmp));
    AddStatusLabel(run, QStringLiteral("3D Denoise"));
}

void OvercompleteWaveletDenoiserSection(FilterChainRun &run, const FilterObject &f)
{
    // The depth and both strengths are written even where they equal ffmpeg's defaults, so the
    // result does not hang on what those defaults are.
    AppendFilter(run, QStringLiteral("owdenoise=depth=") + N(f.OwDenoiseDepth) + QStringLiteral(":luma_strength=")
                          + N(f.OwDenoiseLumaStrength) + QStringLiteral(":chroma_strength=")
                          + N(f.OwDenoiseChromaStrength));
    AddStatusLabel(run, QStringLiteral("Overcompl.Wavelet Denoiser"));
}

// A stored 4 is written as 0.04. The frame count s is the exception: it is not scaled, and ffmpeg
// expects an odd number there.
void AdaptiveTemporalAveragingDenoiserSection(FilterChainRun &run, const FilterObject &f)
{
    // The thresholds are kept a hundredfold; plane n reads the pair n + 1.
    AppendFilter(run, QStringLiteral("atadenoise=0a=") + Scaled(f.atadenoiseA1, 100) + QStringLiteral(":0b=")
                          + Scaled(f.atadenoiseB1, 100) + QStringLiteral(":1a=") + Scaled(f.atadenoiseA2, 100)
                          + QStringLiteral(":1b=") + Scaled(f.atadenoiseB2, 100) + QStringLiteral(":2a=")
                          + Scaled(f.atadenoiseA3, 100) + QStringLiteral(":2b=") + Scaled(f.atadenoiseB3, 100)
                          + QStringLiteral(":s=") + N(f.atadenoiseS));
    AddStatusLabel(run, QStringLiteral("Ad.Temp.Averaging Denoiser"));
}

void DenoiseNLMeansSection(FilterChainRun &run, const FilterObject &f)
{
    // Patch and research sizes are widths of windows around a pixel, so ffmpeg wants them odd. The
    // separate chroma sizes are not written, and ffmpeg then uses the luma sizes for chroma too.
    AppendFilter(run, QStringLiteral("nlmeans=s=") + N(f.NLMeansDenoising) + QStringLiteral(":p=")
                          + N(f.NLMeansPatchsize) + QStringLiteral(":r=") + N(f.NLMeansResearchsize));
}

void RemoveGrainSection(FilterChainRun &run, const FilterObject &f)
{
    // The record counts its modes from 1 and ffmpeg counts planes from 0, so mode n belongs to
    // option m(n - 1): the first mode goes to m0, the fourth to m3.
    AppendFilter(run, QStringLiteral("removegrain=m0=") + N(f.removegrainMode1) + QStringLiteral(":m1=")
                          + N(f.removegrainMode2) + QStringLiteral(":m2=") + N(f.removegrainMode3)
                          + QStringLiteral(":m3=") + N(f.removegrainMode4));
}

void VaguedenoiserSection(FilterChainRun &run, const FilterObject &f)
{
    static constexpr const char *kMethod[] = {":method=hard", ":method=soft", ":method=garrote"};
    // The planes option is a bit mask, not a plane number. Position 0 writes nothing and leaves
    // ffmpeg's default, which filters all planes; position 1 sets the lowest bit and limits the
    // filter to the first plane.
    static constexpr const char *kPlanes[] = {"", ":planes=1", ":planes=2"};
    AppendFilter(run, QStringLiteral("vaguedenoiser=threshold=") + N(f.VaguedenoiserThreshold)
                          + CodeText(kMethod, f.VaguedenoiserMethode) + QStringLiteral(":nsteps=")
                          + N(f.VaguedenoiserNsteps) + QStringLiteral(":percent=") + N(f.VaguedenoiserPercent)
                          + CodeText(kPlanes, f.VaguedenoiserPlanes));
}

// The eight numbers go out as whole numbers without scaling, unlike the hundredfold thresholds of
// atadenoise.
void BlockMatchingDenoiserSection(FilterChainRun &run, const FilterObject &f)
{
    // The reference switch is not written: bm3d with a reference needs a
    // second input, which a simple chain has not, and ffmpeg refuses it.
    // Every value the page shows is written (ffmpeg's own thresholds are
    // not the page's).
    AppendFilter(run, QStringLiteral("bm3d=sigma=") + N(f.bm3dSigma) + QStringLiteral(":block=") + N(f.bm3dBlock)
                          + QStringLiteral(":bstep=") + N(f.bm3dBstep) + QStringLiteral(":group=") + N(f.bm3dGroup)
                          + QStringLiteral(":range=") + N(f.bm3dRange) + QStringLiteral(":mstep=") + N(f.bm3dMstep)
                          + QStringLiteral(":thmse=") + N(f.bm3dThmse) + QStringLiteral(":hdthr=") + N(f.bm3dHdthr)
                          + (f.bm3dEstim == 1 ? QStringLiteral(":estim=1") : QString()));
}

void DeflickerSection(FilterChainRun &run, const FilterObject &f)
{
    // The stored mode is a position in this table, from 0 for the arithmetic mean to 6 for the
    // median, so a new entry belongs at the end if saved records are to keep their meaning.
    static constexpr const char *kMode[] = {":mode=am", ":mode=gm", ":mode=hm", ":mode=qm",
                                            ":mode=cm", ":mode=pm", ":mode=median"};
    AppendFilter(run, QStringLiteral("deflicker=size=") + N(f.DeflickerSize) + CodeText(kMode, f.DeflickerMode));
}

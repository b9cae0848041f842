/*
 * Builds the advanced options of an item by walking a fixed table of sections, each paired with a
 * test that decides whether it runs. The sections share one AdvancedRun: most output options
 * collect in its text, while decoder and input options go to the context's InputOptionsString. The
 * table order is the order on the line, and it also carries meaning, because one entry empties the
 * text for a copied video. The context's VideoPassthru has to be settled before the walk, since
 * both tests and sections read it.
 */
#include "command/advanced/BuildAdvancedArguments.h"

#include "command/ArgumentBuilders.h"
#include "command/advanced/AdvancedRun.h"
#include "model/BatchGlobals.h"
#include "model/TextRules.h"
#include "settings_files/Preferences.h"

#include <QThread>

namespace {

using Test = bool (*)(const AdvancedRun &);

bool Always(const AdvancedRun &) { return true; }
bool QuickSync(const AdvancedRun &r) { return r.adv.EncodeOption_HWEncodingQuickIntel; }
bool Nvenc(const AdvancedRun &r) { return r.adv.EncodeOption_HWEncodingNVEnc; }
bool Amf(const AdvancedRun &r) { return r.adv.EncodeOption_HWEncodingAMF; }
bool Prores(const AdvancedRun &r) { return r.codecIs("Prores"); }
bool Dnxhr(const AdvancedRun &r) { return r.codecIs("DNxHR"); }
bool Hap(const AdvancedRun &r) { return r.codecIs("HAP"); }
bool Cineform(const AdvancedRun &r) { return r.codecIs("CINEFORM HD"); }
// Goes by the codec alone, so this section is also selected with a hardware encoder; X265 below is
// ruled out in that case.
bool X264(const AdvancedRun &r) { return r.codecIs("H264"); }
bool X265(const AdvancedRun &r) { return r.codecIs("H265") && !r.hardwareEncoder(); }
bool H266(const AdvancedRun &r) { return r.codecIs("H266"); }
// Software H264 passes this test as well as X264, so both sections run for it, in table order.
bool SoftwareEncoder(const AdvancedRun &r)
{
    return !r.codecIs("H265") && !r.codecIs("H266") && !r.hardwareEncoder();
}
bool Gif(const AdvancedRun &r) { return r.codecIs("GIF"); }
bool Apng(const AdvancedRun &r) { return r.codecIs("APNG"); }
bool Vpx(const AdvancedRun &r) { return r.codecIs("VP8") || r.codecIs("VP9"); }
// Decided by the container, not the codec, so it can apply to a copied stream too.
bool MpegTS(const AdvancedRun &r)
{
    return ContainsText(r.item.EncodeContainer, QStringLiteral("AVCHD"))
           || ContainsText(r.item.EncodeContainer, QStringLiteral("MPEG TS"));
}
// A part match, so any codec text holding "AV1" qualifies; the same goes for Webp.
bool Av1(const AdvancedRun &r) { return r.codecContains("AV1"); }
bool Webp(const AdvancedRun &r) { return r.codecContains("WEBP"); }
bool Threads(const AdvancedRun &r)
{
    return !r.codecContains("WMV") && !r.codecContains("MJPEG") && !r.codecContains("RV20");
}
// Used as a table test so that the clearing happens at a set place: sections above it lose what
// they wrote to the text, sections below it keep theirs. InputOptionsString is not touched, so the
// decoder options survive a copy.
bool CopiedVideo(const AdvancedRun &r) { return r.ctx.VideoPassthru; }
// Under a copied video stream only the muxer and output options stay.
void DropEncoderOptions(AdvancedRun &r) { r.text.clear(); }

// A table row: append is called when selects returns true. A new row has to be placed with the
// clearing entry in mind, above it for encoder options and below it for options that a copied
// stream still needs.
struct Section {
    Test selects;
    void (*append)(AdvancedRun &);
};

// The sections in the order their options stand on the line.
const Section kSections[] = {
    {Always, AppendInputOptions},
    {Always, AppendBitstreamFilters},
    {Always, AppendFormatFlags},
    {QuickSync, AppendQuickSyncOptions},
    {Nvenc, AppendNvencOptions},
    {Amf, AppendAmfOptions},
    {Prores, AppendProresOptions},
    {Dnxhr, AppendDnxhrOptions},
    {Hap, AppendHapOptions},
    {Cineform, AppendCineformOptions},
    {X264, AppendX264Options},
    {X265, AppendX265Options},
    {H266, AppendH266Options},
    {Always, AppendFieldOrderAndDct},
    {SoftwareEncoder, AppendSoftwareEncoderBlock},
    {Always, AppendComparisonFunctions},
    {Always, AppendColourOptions},
    {Gif, AppendGifOptions},
    {Apng, AppendApngOptions},
    {Vpx, AppendVpxOptions},
    {Always, AppendMpegFamilyOptions},
    {Always, AppendScalerAndKeyFrameOptions},
    {Always, AppendQuantiserOptions},
    {CopiedVideo, DropEncoderOptions},
    {MpegTS, AppendMpegTSOptions},
    {Always, AppendStreamSwitches},
    {Always, AppendTimestampOptions},
    {Always, AppendSegmentOptions},
    {Always, AppendFfv1AndThreadingOptions},
    {Av1, AppendAv1Options},
    {Webp, AppendWebpOptions},
    {Threads, AppendThreadCount},
};

} // namespace

// Works from the first video stream only. Without one, or for "rawvideo", it returns before any
// section runs, so no input options are added either. The advanced and general lists must each
// hold a first object, as they are read without a check.
QString BuildAdvancedArgumentsFor(AssemblyContext &ctx, const batchObject &item)
{
    if (item.EncodeVideoStreamsObjects.isEmpty())
        return QString();
    const VideoObject &video = *item.EncodeVideoStreamsObjects.at(0);
    if (SameText(video.codec, QStringLiteral("rawvideo")))
        return QString();

    // The values are matched to AdvancedRun's members by position, so a change in the order of
    // that struct has to be repeated here.
    AdvancedRun run{ctx,
                    item,
                    *item.EncodeAdvancedObject.at(0),
                    video,
                    *item.EncodeGeneralObject.at(0),
                    ctx.prefs().PrefCoreSelecting,
                    QThread::idealThreadCount(),
                    QString()};
    // Each test is evaluated just before its section, against whatever the earlier sections left
    // in the run and the context.
    for (const Section &section : kSections)
        if (section.selects(run))
            section.append(run);
    return run.text;
}

QString BuildAdvancedArguments(AssemblyContext &ctx)
{
    return BuildAdvancedArgumentsFor(ctx, ctx.item());
}

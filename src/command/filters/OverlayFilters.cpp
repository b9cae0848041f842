/*
 * Turns an overlay record or a logo-removal record into ffmpeg filter text, passing the typed
 * sizes and offsets through CheckedFilterValue first. Logo removal is a plain filter and goes to
 * AppendFilter. An overlay needs a second picture source, so it goes into run.overlayGraph, a
 * separate text that grows by one linked section per overlay. The order of the calls is therefore
 * the stacking order, with later overlays on top.
 */
#include "command/filters/OverlayFilters.h"

#include "command/AssemblyContext.h"
#include "command/filters/FilterText.h"
#include "command/filters/FilterValues.h"
#include "model/FilterObject.h"
#include "model/OverlayPlacement.h"
#include "model/TextRules.h"
#include "model/batchObject.h"

namespace {

// The record's place in the item's filter list, which names its links.
qsizetype RecordIndex(const FilterChainRun &run, const FilterObject &filter)
{
    // The address is compared, not the content, so two records with equal settings still get
    // different link names. The caller has to pass the object held in the item's list, not a copy
    // of it.
    const auto &filters = run.item.EncodeFilterObjects;
    for (qsizetype i = 0; i < filters.size(); ++i) {
        if (filters.at(i).get() == &filter)
            return i;
    }
    return 0;
}

// The overlay's place: the offsets count from the chosen reference point,
// by the rule the overlay editor places its display with.
QString OverlayPosition(int code, const QString &x, const QString &y)
{
    const std::optional<OverlayPointRule> rule = OverlayPointRuleOf(code);
    // An empty position tells BuildOverlay to write no graph for this record.
    if (!rule)
        return QString();
    return QStringLiteral("x=") + OverlayAxisExpression(rule->x, QStringLiteral("main_w"), QStringLiteral("overlay_w"), x)
           + QStringLiteral(":y=")
           + OverlayAxisExpression(rule->y, QStringLiteral("main_h"), QStringLiteral("overlay_h"), y);
}

} // namespace

// Writes the section in the order ffmpeg reads it: the video with square pixels as [iN], the
// picture as [wm], the optional size and alpha steps, then the overlay. Record 2 with width 200,
// kept aspect ratio and transparency 30 gives scale='iw*sar:ih'[i2];movie='...'
// [wm];[wm]scale=200:-1[wm];[wm]lut=a=val*0.7[wm];[i2][wm]overlay=x=...
void BuildOverlay(FilterChainRun &run, const FilterObject &f)
{
    if (f.WatermarkFile.trimmed().isEmpty()) {
        // Left out, the overlay would be dropped without a word.
        run.ctx.Refuse({QStringLiteral("An overlay has no picture."),
                        QStringLiteral("Choose the overlay's picture in its settings, or remove the overlay.")});
        return;
    }
    CheckedFilterFile(run, f, QStringLiteral("picture"), f.WatermarkFile);
    // The overlay graph stands inside one double-quoted group of the line;
    // the typed sizes and offsets are whole numbers.
    const auto pixels = [&](const char *what, const QString &value) {
        return CheckedFilterValue(run, f, QLatin1String(what), value, FilterValueForm::Integer);
    };
    const QString j = QString::number(RecordIndex(run, f));
    const QString in = QStringLiteral("[i") + j + u']';
    const QString out = QStringLiteral("[o") + j + u']';
    QString scale;
    // This step and the alpha step both read [wm] and write [wm] again, so either can be left out
    // without renaming a link. The typed height is checked only when it is used; with the aspect
    // ratio kept, -1 lets ffmpeg derive it.
    if (f.WatermarkRescale)
        scale = f.WatermarkKeepAspectRatio
                    ? QStringLiteral(";[wm]scale=") + pixels("width", f.WatermarkScaleX) + QStringLiteral(":-1[wm]")
                    : QStringLiteral(";[wm]scale=") + pixels("width", f.WatermarkScaleX) + u':'
                          + pixels("height", f.WatermarkScaleY) + QStringLiteral("[wm]");
    const QString alpha = f.watermarkTransparency < 1
                              ? QString()
                              : QStringLiteral(";[wm]lut=a=val*") + FormatReal((100 - f.watermarkTransparency) / 100.0)
                                    + QStringLiteral("[wm]");
    // loop=0 repeats the movie without end. Its timestamps would start over at each repeat, so
    // setpts renumbers the frames, and shortest=1 below lets the overlay end with the video.
    const QString loop = f.WatermarkLoop ? QStringLiteral(":loop=0,setpts=N/FRAME_RATE/TB") : QString();
    const QString shortest = f.WatermarkLoop ? QStringLiteral("shortest=1:") : QString();
    const QString position =
        OverlayPosition(f.WatermarkPosition, pixels("horizontal offset", f.watermarkXOffset),
                        pixels("vertical offset", f.watermarkYOffset));
    if (!position.isEmpty()) {
        const QString graph = QStringLiteral("scale='iw*sar:ih'") + in + QStringLiteral(";movie='")
                              + EscapeFilterPath(f.WatermarkFile) + u'\'' + loop + QStringLiteral(" [wm]") + scale
                              + alpha + u';' + in + QStringLiteral("[wm]overlay=") + shortest + position;
        // The last filter of a section has no output label, so a following section can name it.
        // Adding record 3 appends [o3];[o3]scale=..., which feeds the finished picture of the
        // earlier overlays into the new section.
        if (run.overlayGraph.isEmpty())
            run.overlayGraph = graph;
        else
            run.overlayGraph += out + u';' + out + graph;
    }
    AppendStatusLabel(run, QStringLiteral("Overlay"));
}

// The rectangle is written in the video's pixels, for example delogo=x=10:y=20:w=100:h=50. show=1
// makes ffmpeg draw the rectangle's outline, which helps to place it.
void BuildDelogo(FilterChainRun &run, const FilterObject &f)
{
    const auto side = [&](const char *what, const QString &value) {
        return CheckedFilterValue(run, f, QLatin1String(what), value, FilterValueForm::Integer);
    };
    QString text = QStringLiteral("delogo=x=") + side("left", f.DelogoLeft) + QStringLiteral(":y=")
                   + side("top", f.DelogoTop) + QStringLiteral(":w=") + side("width", f.DelogoWidth)
                   + QStringLiteral(":h=") + side("height", f.DelogoHeight);
    if (f.DelogoShow)
        text += QStringLiteral(":show=1");
    AppendFilter(run, text);
    AppendStatusLabel(run, QStringLiteral("Delogo"));
}

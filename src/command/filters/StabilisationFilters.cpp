/*
 * Writes the two stabilising filters as text for AppendFilter. The vidstabtransform section lists
 * just the settings that leave their neutral values and ends with a placeholder for the transforms
 * file, which is not known when the line is built. The deshake section needs no earlier analysis
 * and writes its complete set of values every time.
 */
#include "command/filters/StabilisationFilters.h"

#include "command/filters/FilterText.h"
#include "command/filters/FilterValues.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"

QString VidStabTransformsInput(const QString &file)
{
    // The path is escaped before the quotes are put round it, so that these quotes are not escaped
    // themselves.
    return QStringLiteral("\"'") + EscapeFilterPath(file) + QStringLiteral("'\"");
}

// Smoothing 30 and zoom 120, with the rest neutral, give
// vidstabtransform=smoothing=30:zoom=20:input= and the placeholder.
void BuildVideoStabilization(FilterChainRun &run, const FilterObject &f)
{
    // Only what differs from the filter's own defaults is written.
    QString options;
    // Each piece ends with a colon, so the list can be empty or of any length as long as input=
    // follows it.
    const auto add = [&options](const QString &piece) { options += piece + u':'; };
    if (f.VidStabSmoothing != 10)
        add(QStringLiteral("smoothing=") + QString::number(f.VidStabSmoothing));
    // A negative value means no limit, here and for the angle, and is not written; 0 is a real
    // limit and is.
    if (f.VidStabMaxshift >= 0)
        add(QStringLiteral("maxshift=") + QString::number(f.VidStabMaxshift));
    if (f.VidStabMaxangle >= 0)
        add(QStringLiteral("maxangle=") + QString::number(f.VidStabMaxangle));
    if (f.VidStabOptalgo == 1)
        add(QStringLiteral("optalgo=avg"));
    if (f.VidStabCrop == 1)
        add(QStringLiteral("crop=black"));
    // The setting is a percentage with 100 as neutral, while the filter counts from 0: 120 is
    // written as 20 and 80 as -20. The subtraction is done in 64 bits so that it cannot overflow.
    if (f.VidStabZoom != 100)
        add(QStringLiteral("zoom=") + QString::number(qint64(f.VidStabZoom) - 100));
    // Stored in hundredths: the neutral 25 stands for 0.25, and 50 is written as 0.5.
    if (f.VidStabZoomspeed != 25)
        add(QStringLiteral("zoomspeed=") + FormatReal(f.VidStabZoomspeed / 100.0));
    if (f.VidStabOptZoom != 1)
        add(QStringLiteral("optzoom=") + QString::number(f.VidStabOptZoom));
    if (f.VidStabInterpol != 2)
        add(QStringLiteral("interpol=") + QString::number(f.VidStabInterpol));
    if (f.VidStabInvert)
        add(QStringLiteral("invert=1"));
    if (f.VidStabRelative)
        add(QStringLiteral("relative=1"));
    if (f.VidStabVirtualTripod)
        add(QStringLiteral("tripod=1"));
    AppendFilter(run, QStringLiteral("vidstabtransform=") + options + QStringLiteral("input=")
                          + QLatin1String(VidStabTransformsPlaceholder));
    AppendStatusLabel(run, QStringLiteral("Video Stabilizer"));
}

// The search area comes as typed text and is checked as whole numbers; the other settings are
// already integers and are written directly.
void BuildDeshake(FilterChainRun &run, const FilterObject &f)
{
    const auto side = [&](const char *what, const QString &value) {
        return CheckedFilterValue(run, f, QLatin1String(what), value, FilterValueForm::Integer);
    };
    AppendFilter(run, QStringLiteral("deshake=x=") + side("search area's left", f.DeShakeLeft) + QStringLiteral(":y=")
                          + side("search area's top", f.DeShakeTop) + QStringLiteral(":w=")
                          + side("search area's width", f.DeShakeWidth) + QStringLiteral(":h=")
                          + side("search area's height", f.DeShakeHeight) + QStringLiteral(":edge=")
                          + QString::number(f.DeShakeEdge) + QStringLiteral(":blocksize=")
                          + QString::number(f.DeShakeBlockSize) + QStringLiteral(":contrast=")
                          + QString::number(f.DeShakeContrast) + QStringLiteral(":search=")
                          + QString::number(f.DeShakeSearch));
    AppendStatusLabel(run, QStringLiteral("Deshake"));
}

#include "command/filters/VideoChainSteps.h"

#include "command/AssemblyContext.h"
#include "command/TargetSizeHelpers.h"
#include "command/filters/FilterChainRun.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"
#include "platform/CommandLine.h"

#include <cmath>

void AddStatusLabel(FilterChainRun &run, const QString &label)
{
    if (!run.item.StatusFilterText.isEmpty())
        run.item.StatusFilterText += u',';
    run.item.StatusFilterText += label;
}

void SizeRelease(FilterChainRun &run)
{
    const QString &size = run.ctx.VideoSizeArgument;
    if (size.size() >= 2)
        run.ctx.VideoFilterString = ReplaceText(run.ctx.VideoFilterString, size, QString());
}

namespace {

// The first output video stream's aspect row; -1 without a stream.
int AspectRow(const FilterChainRun &run)
{
    const auto &streams = run.item.EncodeVideoStreamsObjects;
    return streams.isEmpty() || !streams.first() ? -1 : streams.first()->aspectratio;
}

void RemoveAspectArgument(FilterChainRun &run)
{
    const QString &aspect = run.ctx.VideoAspectArgument;
    if (!aspect.isEmpty())
        run.ctx.VideoFilterString = ReplaceText(run.ctx.VideoFilterString, aspect, QString());
}

} // namespace

void AspectRelease(FilterChainRun &run)
{
    if (AspectRow(run) == 1)
        RemoveAspectArgument(run);
}

void SizeAndAspectRelease(FilterChainRun &run)
{
    SizeRelease(run);
    AspectRelease(run);
}

namespace {

// A ratio text "16:9", "4:3", "1.85" or "1920x1080" as a number; 0 when unreadable.
double RatioValue(const QString &text)
{
    QString t = text.trimmed();
    t.replace(QChar(u'x'), QChar(u':'), Qt::CaseInsensitive);
    const qsizetype colon = t.indexOf(u':');
    if (colon < 0)
        return Val(t);
    const double h = Val(t.mid(colon + 1));
    return h > 0 ? Val(t.left(colon)) / h : 0;
}

} // namespace

void AppendFitToChosenSize(FilterChainRun &run)
{
    const auto &streams = run.item.EncodeVideoStreamsObjects;
    if (streams.isEmpty() || !streams.first() || streams.first()->aspectratio != 0 || !run.ctx.VideoSizeChosen)
        return;
    const QString &size = run.ctx.VideoSizeArgument;
    // Released by a section that scales on its own (padding), or no size.
    if (size.size() < 2 || !run.ctx.VideoFilterString.contains(size))
        return;
    const QString frame = size.trimmed().mid(3); // " -s WxH"
    const qsizetype x = frame.indexOf(u'x');
    if (x <= 0)
        return;
    const QString w = frame.left(x);
    const QString h = frame.mid(x + 1);
    // The picture's display shape: the source's, or what a crop leaves of
    // it (a crop to a fixed shape gives "-aspect 4:3"; one by margins the
    // shape of what the margins leave; a detected one is not known here and
    // is left as it is).
    const double sourceShape = RatioValue(GetDAR(run.item.VideoSARDAR).isEmpty() ? run.item.VideoResolution
                                                                                 : GetDAR(run.item.VideoSARDAR));
    double picture = sourceShape;
    if (run.ctx.FilterAspectArgument.contains(QStringLiteral("-aspect"))) {
        picture = RatioValue(run.ctx.FilterAspectArgument.section(QStringLiteral("-aspect"), 1).trimmed());
    } else if (run.chain.contains(QStringLiteral("***detectedcropsize***"))) {
        picture = 0;
    } else {
        for (const auto &filter : run.item.EncodeFilterObjects) {
            if (!filter || !SameText(filter->filterType, QStringLiteral("Cropping")) || filter->CropMode != 4)
                continue;
            const QString source = run.item.VideoResolution.trimmed().toLower(); // "320X240"
            const double width = Val(source.section(u'x', 0, 0));
            const double height = Val(source.section(u'x', 1, 1));
            if (!(width > 0) || !(height > 0) || !(sourceShape > 0))
                return;
            const double sar = sourceShape / (width / height);
            // Square pixels first: the side margins are of the scaled width.
            const double w = filter->CropSquareType == 0 ? width * sar - filter->CropLeft - filter->CropRight
                                                         : (width - filter->CropLeft - filter->CropRight) * sar;
            const double h = height - filter->CropTop - filter->CropBottom;
            picture = h > 0 && w > 0 ? w / h : 0;
        }
    }
    const double target = RatioValue(frame);
    if (!(picture > 0) || !(target > 0) || std::abs(picture / target - 1.0) < 0.01)
        return;
    AppendFilter(run, QStringLiteral("scale=%1:%2:force_original_aspect_ratio=decrease:force_divisible_by=2,"
                                     "pad=%1:%2:(ow-iw)/2:(oh-ih)/2,setsar=1")
                          .arg(w, h));
}

void CropSizeAndAspectRelease(FilterChainRun &run, bool rescaledAfter)
{
    if (!run.ctx.VideoSizeChosen)
        SizeRelease(run);
    AspectRelease(run);
    if (!run.ctx.VideoSizeChosen && !rescaledAfter && AspectRow(run) == 0)
        RemoveAspectArgument(run);
}

QString CodeText(std::span<const char *const> table, int code)
{
    if (code < 0 || std::size_t(code) >= table.size() || !table[std::size_t(code)])
        return QString();
    return QString::fromUtf8(table[std::size_t(code)]);
}

QString Scaled(int value, double divisor)
{
    return FormatReal(double(value) / divisor);
}

QString FilterPathText(const QString &path)
{
    QString escaped;
    escaped.reserve(path.size() + 8);
    for (const QChar c : path) {
        if (c == u'\\' || c == u':' || c == u' ' || c == u'\'')
            escaped += u'\\';
        escaped += c;
    }
    // Inside the graph's single quotes a single quote cannot stand: close the
    // quotes, give it escaped, and open them again.
    escaped.replace(QStringLiteral("'"), QStringLiteral("'\\''"));
    escaped.replace(QStringLiteral("\""), QStringLiteral("\"\"\""));
    return QStringLiteral("'\"") + escaped + QStringLiteral("'\"");
}

QString OneArgumentText(const QString &text)
{
    bool plain = !text.contains(u'"');
    for (const QChar c : text)
        plain = plain && !c.isSpace();
    return plain ? text : QuotePath(text);
}

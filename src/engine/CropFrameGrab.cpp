#include "engine/CropFrameGrab.h"

#include "engine/TrimFrames.h"
#include "model/StripTime.h"
#include "model/TextRules.h"
#include "model/TimeText.h"
#include "model/batchObject.h"

#include <algorithm>

QString CropFrameSeekText(const batchObject &item, double stripPosition)
{
    double seconds = StripMarkerSeconds(item.PlayTime, stripPosition);
    const double duration = TimeTextToSeconds(item.PlayTime);
    if (duration > 0 && seconds > duration - LastFrameMargin)
        seconds = std::max(0.0, duration - LastFrameMargin);
    return FormatReal(seconds);
}

QStringList CropFrameArguments(const batchObject &item, double stripPosition)
{
    return {QStringLiteral("-ss"),      CropFrameSeekText(item, stripPosition),
            QStringLiteral("-i"),       item.sourcePath,
            QStringLiteral("-r"),       QStringLiteral("1"),
            QStringLiteral("-an"),      QStringLiteral("-vframes"),
            QStringLiteral("1"),        QStringLiteral("-f"),
            QStringLiteral("image2"),   QStringLiteral("-y")};
}

FrameRequest CropFrameRequest(const batchObject &item, double stripPosition)
{
    FrameRequest request;
    if (!item.sourcePath.isEmpty())
        request.args = CropFrameArguments(item, stripPosition);
    request.output = FrameOutput::File;
    request.fileSuffix = QStringLiteral("png");
    return request;
}

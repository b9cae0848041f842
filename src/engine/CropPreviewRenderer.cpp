/*
 * Builds ffmpeg requests for a cropped preview and for a single frame of an item, both as PNG
 * files. CropPreviewRenderer sends the first kind to its frame renderer, which does the waiting
 * and running, and passes on just the picture. CropFrameRequest stands apart: it returns a request
 * for the caller to run.
 */
#include "engine/CropPreviewRenderer.h"

#include "model/TextRules.h"
#include "model/batchObject.h"

#include <cmath>

FrameRequest CropPreviewRequest(const QString &source, const CropPreviewSettings &settings)
{
    FrameRequest request;
    request.output = FrameOutput::File;
    request.fileSuffix = QStringLiteral("png");
    const std::optional<QString> chain = CropPreviewChain(settings);
    // Either missing part leaves args empty, which marks the request as one that cannot make a
    // picture.
    if (chain && !source.isEmpty())
        request.args = CropPreviewArguments(source, *chain, QString(), settings.seekSeconds);
    return request;
}

FrameRequest CropFrameRequest(const batchObject &item, double seconds, bool squarePixels)
{
    FrameRequest request;
    request.output = FrameOutput::File;
    request.fileSuffix = QStringLiteral("png");
    if (item.sourcePath.isEmpty())
        return request;
    // A negative, infinite or not-a-number time falls back to the start of the source.
    const QString seek = std::isfinite(seconds) && seconds > 0 ? FormatReal(seconds) : QStringLiteral("0");
    request.args = {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-ss"),
        seek, QStringLiteral("-i"), item.sourcePath, QStringLiteral("-an")};
    // A sample aspect of 16:15 turns 720x576 into 768x576; setsar=1 then marks the pixels as
    // square.
    if (squarePixels)
        request.args << QStringLiteral("-vf") << QStringLiteral("scale=iw*sar:ih,setsar=1");
    // With -update 1 the image2 muxer writes to one plain file name instead of expecting a
    // numbered pattern.
    request.args << QStringLiteral("-r") << QStringLiteral("1") << QStringLiteral("-frames:v") << QStringLiteral("1")
                 << QStringLiteral("-f") << QStringLiteral("image2") << QStringLiteral("-update") << QStringLiteral("1")
                 << QStringLiteral("-y");
    return request;
}

CropPreviewRenderer::CropPreviewRenderer(QObject *parent)
    : QObject(parent)
{
    // Only the picture is passed on; the rest of the result, including any reason for a failure,
    // stops here.
    connect(&m_renderer, &FrameRenderer::Finished, this,
            [this](const FrameResult &result) { emit Finished(result.picture); });
}

CropPreviewRenderer::~CropPreviewRenderer()
{
    // Waits for the run, so no worker is still busy for this object while its members are
    // destroyed.
    m_renderer.CancelAndWait();
}

void CropPreviewRenderer::Request(const QString &source, const CropPreviewSettings &settings)
{
    FrameRequest request = CropPreviewRequest(source, settings);
    // The public settings are read at each request, so changing ffmpeg, timeoutMs or debounceMs
    // takes effect from the next call, not for one already handed over.
    request.program = ffmpeg;
    request.timeoutMs = timeoutMs;
    m_renderer.debounceMs = debounceMs;
    m_renderer.Request(request);
}

void CropPreviewRenderer::Cancel()
{
    m_renderer.Cancel();
}

void CropPreviewRenderer::CancelAndWait()
{
    m_renderer.CancelAndWait();
}

bool CropPreviewRenderer::IsBusy() const
{
    return m_renderer.IsBusy();
}

bool CropPreviewRenderer::IsRunning() const
{
    return m_renderer.IsRunning();
}

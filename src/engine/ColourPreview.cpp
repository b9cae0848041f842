/*
 * Builds the ffmpeg arguments for a base frame and for that frame sent through a colour chain, and
 * runs the second kind on demand. SetBase stores the picture as base.bmp in a temporary folder and
 * records its size. Request joins that file and size with the caller's values and hands them to
 * the frame renderer, whose Finished signal is passed on as it comes. The recorded size doubles as
 * the sign that a base exists, so Request refuses until SetBase has succeeded.
 */
#include "engine/ColourPreview.h"

#include "command/filters/ImageFXFilter.h"
#include "model/TextRules.h"
#include "platform/CommandLine.h"
#include "platform/Folders.h"

#include <QFile>
#include <QTemporaryDir>

FrameRequest ColourBaseFrameRequest(
    const QString &source, const QString &scanType, const QString &seconds, int width)
{
    FrameRequest request;
    request.fileSuffix = QStringLiteral("bmp");
    if (source.isEmpty() || width < 2)
        return request;
    // Deinterlacing comes before the scaling, which would otherwise blend lines of the two fields.
    const QString deinterlace =
        SameText(scanType, QStringLiteral("Interlaced")) ? QStringLiteral("yadif=0:0:0,") : QString();
    // The first scale makes the pixels square, the second sets the width, and -2 gives an even
    // height in proportion. A 720x576 source with a sample aspect of 16:15 becomes 768x576, and
    // then 400x300 for a width of 400.
    request.args = {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-hide_banner"),
        QStringLiteral("-ss"), seconds, QStringLiteral("-i"), source, QStringLiteral("-an"),
        QStringLiteral("-vf"),
        deinterlace + QStringLiteral("scale=iw*sar:ih,scale=") + QString::number(width) +
            QStringLiteral(":-2:sws_flags=neighbor:sws_dither=none"),
        QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-c:v"), QStringLiteral("bmp"),
        QStringLiteral("-f"), QStringLiteral("image2"), QStringLiteral("-y")};
    return request;
}

FrameRequest ColourRenderRequest(const QString &baseFile, QSize baseSize, const FilterObject &values)
{
    FrameRequest request;
    request.fileSuffix = QStringLiteral("bmp");
    request.expectedSize = baseSize;
    if (baseFile.isEmpty() || !baseSize.isValid())
        return request;
    const QString chain =
        ImageFXChain(values, QString::number(baseSize.width()) + u'x' + QString::number(baseSize.height()));
    // The conversion's line is split into arguments; the chain is split the
    // same way, and must stay one argument.
    const QStringList graph = SplitCommandLine(chain);
    // An unquoted space in the chain would give several pieces and an empty chain none; in both
    // cases args stays empty.
    if (graph.size() != 1)
        return request;
    request.args = {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-hide_banner"),
        QStringLiteral("-i"), baseFile, QStringLiteral("-vf"), graph.front(), QStringLiteral("-an"),
        QStringLiteral("-frames:v"), QStringLiteral("1"), QStringLiteral("-c:v"), QStringLiteral("bmp"),
        QStringLiteral("-f"), QStringLiteral("image2"), QStringLiteral("-y")};
    return request;
}

ColourPreviewRenderer::ColourPreviewRenderer(QObject *parent)
    : QObject(parent)
{
    // The 20 ms a burst of slider steps waits; a run is never cut short by a
    // newer request, so a drag shows its frames as they come.
    m_renderer.debounceMs = 20;
    m_renderer.letRunFinish = true;
    connect(&m_renderer, &FrameRenderer::Finished, this, &ColourPreviewRenderer::Finished);
}

ColourPreviewRenderer::~ColourPreviewRenderer()
{
    // The run reads base.bmp from m_folder, and QTemporaryDir deletes its folder when destroyed,
    // so the run has to be over first.
    m_renderer.CancelAndWait();
}

bool ColourPreviewRenderer::SetBase(const QImage &frame)
{
    // The running child may still be reading base.bmp, which is overwritten below. Clearing the
    // size next makes HasBase false on every early return.
    m_renderer.CancelAndWait();
    m_baseSize = QSize();
    if (frame.isNull())
        return false;
    if (!m_folder)
        m_folder =
            std::make_unique<QTemporaryDir>(TemporaryFolder() + QStringLiteral("/quorvane-colour-XXXXXX"));
    if (!m_folder->isValid())
        return false;
    m_baseFile = m_folder->path() + QStringLiteral("/base.bmp");
    if (!frame.save(m_baseFile, "BMP")) {
        QFile::remove(m_baseFile);
        return false;
    }
    // Set last, once the file is complete, because a valid size is what lets Request run.
    m_baseSize = frame.size();
    return true;
}

void ColourPreviewRenderer::ClearBase()
{
    m_renderer.CancelAndWait();
    m_baseSize = QSize();
    // m_baseFile keeps its path after the removal; the cleared size is what stops further
    // requests.
    if (!m_baseFile.isEmpty())
        QFile::remove(m_baseFile);
}

bool ColourPreviewRenderer::Request(const FilterObject &values)
{
    if (!HasBase())
        return false;
    // True from here on means only that a request was handed over. A refused chain goes on with
    // empty args and is not told apart in the return value.
    FrameRequest request = ColourRenderRequest(m_baseFile, m_baseSize, values);
    request.program = ffmpeg;
    request.timeoutMs = timeoutMs;
    m_renderer.Request(request);
    return true;
}

void ColourPreviewRenderer::Cancel()
{
    m_renderer.Cancel();
}

void ColourPreviewRenderer::CancelAndWait()
{
    m_renderer.CancelAndWait();
}

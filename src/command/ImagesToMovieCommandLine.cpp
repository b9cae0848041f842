/*
 * Reworks the pieces of a command line so that it reads pictures instead of a source file. The
 * input and the decoding options are replaced, while the filter, pixel format and length are added
 * to the user's encoding options. Each failure returns before the encoding options change, but the
 * input may be replaced by then, so the pieces are not to be used after a false result.
 */
#include "command/ImagesToMovieCommandLine.h"

#include "command/AssemblyRequest.h"
#include "command/CommandLinePieces.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

bool ApplyImagesToMovie(CommandLinePieces &p, const batchObject &item, const ImagesToMovieRequest &request,
                        QString *errorText)
{
    const auto fail = [&](const QString &text) {
        if (errorText)
            *errorText = text;
        return false;
    };

    if (item.ITMInputFileForITM.trimmed().isEmpty())
        return fail(QStringLiteral("No images are chosen for this movie."));
    // Goes in as it stands, so the text must already have the quotes that the command line needs.
    p.sourceInput = QStringLiteral(" -i ") + item.ITMInputFileForITM;

    if (SameText(item.ITMImageSourceFrameDuration, QStringLiteral("Default"))) {
        p.decodeOptions = QStringLiteral(" -framerate ") + request.framesPerSecond;
    } else {
        const double duration = Val(item.ITMImageSourceFrameDuration);
        // Written as a negation so that a value that is not a number is refused too, and the
        // division below never sees 0.
        if (!(duration > 0))
            return fail(QStringLiteral("The image time \"%1\" is not a number of seconds above 0.")
                            .arg(item.ITMImageSourceFrameDuration));
        QString rateText;
        // The rate chosen in the first video record comes first; when it is empty or "Original",
        // the item's own rate is used.
        if (const auto video = item.EncodeVideoStreamsObjects.value(0))
            rateText = video->fps;
        if (rateText.isEmpty() || SameText(rateText, QStringLiteral("Original")))
            rateText = item.VideoFPS;
        const int frameRate = CutToInt(Val(rateText));
        if (frameRate <= 0)
            return fail(QStringLiteral("The frame rate of the movie is not known. Choose a frame rate in the video settings."));
        // The frame rate cancels out and leaves one picture per duration: at 25 fps and 2 seconds
        // a picture the text is 12.5/25, half a picture a second.
        p.decodeOptions = QStringLiteral(" -framerate ") + FormatReal(frameRate / duration) + u'/'
                          + QString::number(frameRate);
    }

    // ffmpeg's image reader has no end number: the pictures from the start to
    // the end image are cut by count, before the rate changes. A looped
    // sequence repeats exactly those pictures; a loop without a length of its
    // own would never end, so it plays the pictures once.
    const bool looped = item.ITMImageSourceLoop && !SameText(request.movieLength, QStringLiteral("default"));
    const bool single = SameText(item.ITMImageSourceStart, QStringLiteral("NA"));
    QString filters;
    if (request.frameCount > 0 && !single) {
        // For 10 pictures in a loop at 25 fps the chain reads
        // "trim=end_frame=10,loop=loop=-1:size=10:start=0,fps=25".
        filters = QStringLiteral("trim=end_frame=%1,").arg(request.frameCount);
        if (looped)
            filters += QStringLiteral("loop=loop=-1:size=%1:start=0,").arg(request.frameCount);
    }
    p.encodeOptions += QStringLiteral(" -vf ") + filters + QStringLiteral("fps=") + request.framesPerSecond;
    p.encodeOptions += item.ITMImageSourceTransparancy
                           ? QStringLiteral(" -pix_fmt yuva420p -flags +loop -metadata:s:v:0 alpha_mode='1'")
                           : QStringLiteral(" -pix_fmt yuv420p -flags +loop");

    if (!single) {
        p.decodeOptions += QStringLiteral(" -start_number ") + item.ITMImageSourceStart;
        // Tells the image reader how many numbers to try when it looks for the first picture.
        // Equal start and end give a difference of 0, which is raised to 1.
        p.decodeOptions += QStringLiteral(" -start_number_range ")
                           + FormatReal(qMax(1.0, Val(item.ITMImageSourceEnd) - Val(item.ITMImageSourceStart)));
    }

    if (looped) {
        // In these cases no loop filter was added above, so the input itself has to repeat.
        if (single || request.frameCount <= 0)
            p.decodeOptions += QStringLiteral(" -loop 1 ");
        // Both ways of looping are endless, and this length is what ends the movie.
        p.encodeOptions += QStringLiteral(" -t ") + FormatReal(Val(request.movieLength));
    }
    return true;
}

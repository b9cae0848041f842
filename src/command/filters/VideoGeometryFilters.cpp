// Padding, cropping, scale, rotate and the aspect filters: the sections that
// change the frame's size or shape and take the encoder's size and aspect
// arguments out of the line where a filter sets them instead.
#include "command/AssemblyContext.h"
#include "command/filters/CropPreviewChain.h"
#include "command/filters/FilterValues.h"
#include "command/filters/VideoChainSteps.h"
#include "command/filters/VideoPictureSections.h"
#include "model/CropMargins.h"
#include "model/FilterObject.h"
#include "model/TextRules.h"
#include "model/VideoObject.h"
#include "model/batchObject.h"

#include <QColor>

namespace {

// The first output video stream, or nullptr when the item has none.
const VideoObject *FirstVideo(const FilterChainRun &run)
{
    const auto &streams = run.item.EncodeVideoStreamsObjects;
    // The first slot may itself hold nothing, in which case get() also gives nullptr; callers test
    // the pointer, not the list.
    return streams.isEmpty() ? nullptr : streams.first().get();
}

// The output size chosen for the first video stream, "" when none.
QString ChosenOutputSize(const FilterChainRun &run)
{
    const VideoObject *video = FirstVideo(run);
    // A width that reads as 0 counts as no chosen size, so callers can tell the two cases apart by
    // the empty text.
    if (!video || Val(video->resolutionX) == 0)
        return QString();
    return video->resolutionX + u':' + video->resolutionY;
}

// The source size as "W:H".
QString SourceSize(const FilterChainRun &run)
{
    // "1920x1080" becomes "1920:1080", the form in which scale takes width and height.
    return ReplaceText(run.item.VideoResolution, QStringLiteral("x"), QStringLiteral(":"));
}

// Expects "W:H"; an empty size would leave a bare "scale=", so callers choose a fallback before
// they call.
void Rescale(FilterChainRun &run, const QString &size)
{
    AppendFilter(run, QStringLiteral("scale=") + size);
}

// ":color=0xRRGGBB", "" for black.
QString BorderColorText(const QColor &color)
{
    // Pads to two digits, so 10 becomes "0A" and not "A"; without the zero the colour would lose a
    // digit and be read wrongly. The "0x" is added afterwards and keeps its small x.
    const auto hex2 = [](int v) { return QStringLiteral("%1").arg(v, 2, 16, QLatin1Char('0')).toUpper(); };
    const QString text = QStringLiteral(":color=0x") + hex2(color.red()) + hex2(color.green()) + hex2(color.blue());
    // Black is the pad filter's own default colour, so the option can be dropped without changing
    // the picture.
    return text.contains(QStringLiteral("0x000000")) ? QString() : text;
}

QString Sum(int a, int b)
{
    // Adding as doubles keeps two large margins from overflowing an int.
    return FormatReal(double(a) + double(b));
}

// The source width (first) or height (second) of "WxH", cut to an integer.
int SourceSide(const FilterChainRun &run, bool height)
{
    const QString &res = run.item.VideoResolution;
    const int x = InStr(res, QStringLiteral("x"));
    // InStr counts from 1 and gives 0 when there is no "x"; the whole text is then read as the
    // width and the height is 0. In "1920x1080" the "x" is at 5, so the width is the 4 characters
    // before it and the height starts at 6.
    if (x == 0)
        return height ? 0 : CutToInt(Val(res));
    return CutToInt(Val(height ? Mid(res, x + 1) : Left(res, x - 1)));
}

// "a:b" as "a/b:max=1000"; a typed text stays inside its argument.
QString RatioText(FilterChainRun &run, const FilterObject &f, const QString &ratio)
{
    const QString checked = CheckedFilterValue(run, f, QStringLiteral("ratio"), ratio, FilterValueForm::Ratio);
    // The colon has to become a slash because ffmpeg separates a filter's options with colons:
    // "16:9" would be read as two values. The max option bounds the numbers ffmpeg may use when it
    // expresses the ratio as a fraction.
    return ReplaceText(checked, QStringLiteral(":"), QStringLiteral("/")) + QStringLiteral(":max=1000");
}

} // namespace

// The three kinds of padding are tested one after another, not as alternatives, so a record with
// several boxes ticked adds several filters in this order.
void PaddingSection(FilterChainRun &run, const FilterObject &f)
{
    const QString color = BorderColorText(f.PadBorderColor);
    if (f.PadAutoto196) {
        // Scaling by sar first makes the pixels square, so the ratio can be worked out in pixels.
        // A 1440x1080 picture gets a width of max(1440, 1920) + 1 = 1921 and a height of about
        // 1080.6; the extra pixel keeps rounding from putting the height below the input's, which
        // pad refuses. The comma inside max() is escaped because a bare one would end the filter.
        AppendFilter(run, QStringLiteral("scale=iw*sar:ih,\"pad=max(iw\\,ih*(16/9))+1:ow/(16/9):(ow-iw)/2:(oh-ih)/2")
                              + color + u'"');
        // The extra pixel leaves the padded frame slightly off 16:9, and this argument states the
        // ratio exactly. Adding to the text works because BuildVideoFilterChain empties it before
        // the sections run.
        run.ctx.FilterAspectArgument += QStringLiteral(" -aspect 16:9");
    }
    if (f.PadAutoto43) {
        AppendFilter(run, QStringLiteral("scale=iw*sar:ih,\"pad=max(iw\\,ih*(4/3))+1:ow/(4/3):(ow-iw)/2:(oh-ih)/2")
                              + color + u'"');
        run.ctx.FilterAspectArgument += QStringLiteral(" -aspect 4:3");
    }
    if (f.PadCustom) {
        // Margins of 10 left, 20 right and 5 at top and bottom give "pad=in_w+30:in_h+10:10:5":
        // the total growth first, then the place of the picture inside the new frame.
        AppendFilter(run, QStringLiteral("pad=in_w+") + Sum(f.PadLeft, f.PadRight) + QStringLiteral(":in_h+")
                              + Sum(f.PadTop, f.PadBottom) + u':' + QString::number(f.PadLeft) + u':'
                              + QString::number(f.PadTop) + color);
        // A chosen output size wins. Without one the padded picture goes back to the source size,
        // unless the aspect ratio is to be kept, in which case the enlarged frame stays as it is.
        if (f.PadRescaleResolution) {
            const QString chosen = ChosenOutputSize(run);
            if (!chosen.isEmpty())
                Rescale(run, chosen);
            else if (!f.PadKeepAspectRatio)
                Rescale(run, SourceSize(run));
        }
        SizeAndAspectRelease(run);
    }
    AddStatusLabel(run, QStringLiteral("Padding"));
}

void CroppingSection(FilterChainRun &run, const FilterObject &f)
{
    // Squaring the pixels has to precede the crop, since the crop's sizes are then counted in the
    // squared frame.
    const QString square = f.CropSquareType == 0 ? QStringLiteral("scale=iw*sar:ih,") : QString();
    switch (f.CropMode) {
    case 2:
    case 3: {
        const bool wide = f.CropMode == 3;
        const QString ratio = wide ? QStringLiteral("16/9") : QStringLiteral("4/3");
        // No position is given, so ffmpeg centres the crop. A 1920x1080 frame cut to 4:3 becomes
        // min(1920, 1440) = 1440 wide and 1080 high; a 1440x1080 frame cut to 16:9 keeps its width
        // and becomes 810 high.
        AppendFilter(run, square + QStringLiteral("crop=\"min(iw\\,ih*(") + ratio + QStringLiteral(")):ow/(") + ratio
                              + QStringLiteral(")\""));
        CropSizeAndAspectRelease(run, f.CropRescaleResolution);
        run.ctx.FilterAspectArgument += wide ? QStringLiteral(" -aspect 16:9") : QStringLiteral(" -aspect 4:3");
        break;
    }
    case 4: {
        // Margins no crop can be made of (a negative one, or none of the
        // frame left) would make ffmpeg fail after the start, or crop
        // something else than the window showed.
        const QString problem = CropMarginsProblem({f.CropLeft, f.CropRight, f.CropTop, f.CropBottom},
            CropFrameOf(run.item.VideoResolution, run.item.VideoSARDAR, f.CropSquareType == 0));
        // The margins are judged against the frame as crop will see it, hence the same
        // square-pixel test as for the scale in front. After a refusal the break skips the crop
        // and the release of the size arguments, but the rescale after the switch still runs.
        if (!problem.isEmpty()) {
            run.ctx.Refuse({problem,
                QStringLiteral("Set the crop again in the Cropping window: every margin from 0 up, and some of "
                               "the picture left between them.")});
            break;
        }
        // Left and right 8, top and bottom 60 give "crop=in_w-16:in_h-120:8:60": the size shrinks
        // by both margins, the offset is the left and top one.
        AppendFilter(run, square + QStringLiteral("crop=in_w-") + Sum(f.CropLeft, f.CropRight)
                              + QStringLiteral(":in_h-") + Sum(f.CropTop, f.CropBottom) + u':'
                              + QString::number(f.CropLeft) + u':' + QString::number(f.CropTop));
        CropSizeAndAspectRelease(run, f.CropRescaleResolution);
        break;
    }
    case 0:
    case 1: {
        // The worker's crop detection puts the crop it finds in place of the
        // marker before ffmpeg runs.
        AppendFilter(run, QStringLiteral("***detectedcropsize***"));
        batchObject &item = run.item;
        // The marker has no numbers yet, so the settings for finding them travel on the item. The
        // square-pixel choice goes this way too: no scale is put in front of the marker here.
        item.checkCropDetectSize = true;
        item.checkSquareType = f.CropSquareType;
        item.checkMode = f.CropMode;
        item.checkCropAutoType = f.CropMode == 0 ? 0 : 1;
        item.checkCropModulus = f.CropModulus;
        item.checkCropThreshold = f.CropModeThreshold;
        item.checkCropReset = f.CropModeReset;
        CropSizeAndAspectRelease(run, f.CropRescaleResolution);
        break;
    }
    default:
        break;
    }
    // Stands after the switch so that the scale follows the crop and enlarges the cropped picture;
    // ahead of it, the crop would work on the wrong frame size.
    if (f.CropRescaleResolution) {
        const QString chosen = ChosenOutputSize(run);
        Rescale(run, chosen.isEmpty() ? SourceSize(run) : chosen);
    }
}

void ScaleSection(FilterChainRun &run, const FilterObject &f)
{
    // Position 0 in this and the following tables is empty and leaves the option to ffmpeg, so an
    // untouched record yields just the width and height.
    static constexpr const char *kInterlacing[] = {"", ":interl=1", ":interl=-1"};
    static constexpr const char *kInMatrix[] = {"", ":in_color_matrix=bt709", ":in_color_matrix=fcc",
                                                ":in_color_matrix=bt601", ":in_color_matrix=smpte240m"};
    static constexpr const char *kOutMatrix[] = {"", ":out_color_matrix=bt709", ":out_color_matrix=fcc",
                                                 ":out_color_matrix=bt601", ":out_color_matrix=smpte240m"};
    static constexpr const char *kInRange[] = {"", ":in_range=full", ":in_range=mpeg", ":in_range=jpeg",
                                               ":in_range=tv", ":in_range=pc"};
    static constexpr const char *kOutRange[] = {"", ":out_range=full", ":out_range=mpeg", ":out_range=jpeg",
                                                ":out_range=tv", ":out_range=pc"};
    static constexpr const char *kForce[] = {"", ":force_original_aspect_ratio=decrease",
                                             ":force_original_aspect_ratio=increase"};
    // 0 stands for the source's own side, not for a proportional one: width 1280 and height 0 on a
    // 1920x1080 source give 1280x1080. Other values pass unchanged, so -1 still lets ffmpeg work
    // that side out from the other.
    const int width = f.ScaleWidth != 0 ? f.ScaleWidth : SourceSide(run, false);
    const int height = f.ScaleHeight != 0 ? f.ScaleHeight : SourceSide(run, true);
    AppendFilter(run, QStringLiteral("scale=w=") + QString::number(width) + QStringLiteral(":h=")
                          + QString::number(height) + CodeText(kInterlacing, f.ScaleInterlacingMode)
                          + CodeText(kInMatrix, f.ScaleInColorMatrix) + CodeText(kOutMatrix, f.ScaleOutColorMatrix)
                          + CodeText(kInRange, f.ScaleInRange) + CodeText(kOutRange, f.ScaleOutRange)
                          + CodeText(kForce, f.ScaleforceOriginalAspectRatio));
    // The filter now sets the frame size; an encoder size left in the line would scale the picture
    // a second time.
    SizeAndAspectRelease(run);
    AddStatusLabel(run, QStringLiteral("Scale"));
}

void RotateSection(FilterChainRun &run, const FilterObject &f)
{
    // Flips come first, then the free angle, then the quarter turn. The order matters, because
    // flipping before a rotation gives another picture than flipping after it.
    if (f.RotateFlipHorizontal)
        AppendFilter(run, QStringLiteral("hflip"));
    if (f.RotateFlipVertical)
        AppendFilter(run, QStringLiteral("vflip"));
    // rotate's second positional value is the output width, so the
    // interpolation switch goes by its name.
    if (f.RotateAngle >= 1)
        AppendFilter(run, QStringLiteral("rotate=") + QString::number(f.RotateAngle) + QStringLiteral("*PI/180")
                              + (f.RotateBilinearInterpolation ? QString() : QStringLiteral(":bilinear=0")));
    // Position 0 is never looked up here; its empty entry keeps 1 and 2 in line with transpose's
    // clockwise and counterclockwise turns. A quarter turn makes 1280x720 into 720x1280, so the
    // old size and aspect must not stay in the line. The free angle above keeps the frame size and
    // needs no release.
    if (f.RotateTurn >= 1) {
        static constexpr const char *kTurn[] = {"", "transpose=1", "transpose=2"};
        AppendFilter(run, CodeText(kTurn, f.RotateTurn));
        SizeAndAspectRelease(run);
    }
    AddStatusLabel(run, QStringLiteral("Rotate"));
}

void SetSARSection(FilterChainRun &run, const FilterObject &f)
{
    AppendFilter(run, QStringLiteral("setsar=") + RatioText(run, f, f.SetSAR));
}

void SetDARSection(FilterChainRun &run, const FilterObject &f)
{
    AppendFilter(run, QStringLiteral("setdar=") + RatioText(run, f, f.SetDAR));
    // An aspect argument for the encoder would override the ratio that setdar has just put on the
    // frames.
    AspectRelease(run);
}

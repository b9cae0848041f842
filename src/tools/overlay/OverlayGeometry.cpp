/*
 * Converts an overlay's place and size between frame pixels and display pixels, and sizes the
 * display that shows the frame. PlaceStored goes from stored values to the canvas, ValuesOf comes
 * back from a canvas rectangle, and StoredValues stays in frame pixels; the three share the rule
 * of the chosen reference point. The frame, display and canvas sizes are read here but not
 * written, so they must be set before the conversions are called. Dragged and GuideLine work on a
 * given rectangle, and the free functions at the end read size fields and file extensions.
 */
#include "tools/overlay/OverlayGeometry.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// Cuts towards zero: 2.7 gives 2 and -2.7 gives -2. Infinity and NaN become 0, and the clamp keeps
// the value within int, since converting a larger double would be undefined.
int Trunc(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int(std::trunc(std::clamp(v, -1e9, 1e9)));
}

// Halves go away from zero: 2.5 gives 3 and -2.5 gives -3. It has the same limits as Trunc.
int Round(double v)
{
    if (!std::isfinite(v))
        return 0;
    return int(std::lround(std::clamp(v, -1e9, 1e9)));
}

double Ratio(int a, int b)
{
    // A zero or negative divisor gives the scale 0 instead of a division by zero.
    return b > 0 ? double(a) / double(b) : 0.0;
}

OverlayPointRule RuleOf(int row)
{
    // An unknown row falls back to row 0. The argument of value_or is evaluated on each call, so
    // row 0 must have a rule even when the row asked for is known.
    return OverlayPointRuleOf(row).value_or(*OverlayPointRuleOf(0));
}

// One edge dragged: the handle square's new place, kept in [low, high].
int Bounded(int v, int low, int high)
{
    // When low exceeds high, low wins. std::clamp would be undefined there, and it can happen in
    // Dragged when the rectangle is smaller than a handle.
    return std::max(low, std::min(v, high));
}

} // namespace

// A 1920 wide frame on a 480 wide display gives 0.25, and FramePerDisplayX gives 4. Each axis has
// its own scale because the display height is rounded to whole pixels.
double OverlayGeometry::DisplayPerFrameX() const
{
    return Ratio(m_display.width(), m_frame.width());
}

double OverlayGeometry::DisplayPerFrameY() const
{
    return Ratio(m_display.height(), m_frame.height());
}

double OverlayGeometry::FramePerDisplayX() const
{
    return Ratio(m_frame.width(), m_display.width());
}

double OverlayGeometry::FramePerDisplayY() const
{
    return Ratio(m_frame.height(), m_display.height());
}

// Rounds up, then up again to an even number: 1920 by 1080 at width 720 gives 405, so 406. An
// empty frame or width gives the minimum of 2.
int OverlayGeometry::DisplayHeightFor(QSize frame, int width)
{
    if (frame.isEmpty() || width <= 0)
        return 2;
    const int h = int(std::ceil(double(frame.height()) / double(frame.width()) * double(width)));
    return std::max(2, h + (h % 2));
}

// Cuts instead of rounding up and allows odd heights: 1920 by 1080 at width 713 gives 401, where
// DisplayHeightFor gives 402.
int OverlayGeometry::LiveDisplayHeightFor(QSize frame, int width)
{
    if (frame.isEmpty() || width <= 0)
        return 1;
    const double aspect = double(frame.width()) / double(frame.height());
    return std::max(1, Trunc(double(width) / aspect));
}

int OverlayGeometry::CentredTop(int areaHeight, int canvasHeight)
{
    // Negative when the canvas is taller than the area: 400 and 406 give -3.
    return Trunc(areaHeight * 0.5 - canvasHeight * 0.5);
}

// Fits the width first, and the height if that is too tall. In a 954 by 600 window the width is
// 713 and the room 490. A 1920 by 1080 frame, not live, gets height 402 and the rectangle (8, 99,
// 713, 402). A 1080 by 1920 frame would need 1268, so it gets height 490, width 276 and left 8 +
// 437 / 2 = 226.
QRect OverlayGeometry::DisplayRectFor(QSize frame, QSize window, bool live)
{
    constexpr int Left = 8;
    constexpr int Column = 954 - 713;
    constexpr int Timeline = 110;
    const int width = std::max(1, window.width() - Column);
    const int room = std::max(2, window.height() - Timeline);
    int h = live ? LiveDisplayHeightFor(frame, width) : DisplayHeightFor(frame, width);
    if (h <= room || frame.isEmpty())
        return QRect(Left, CentredTop(window.height(), h), width, h);
    h = room - room % 2;
    const int w = std::clamp(Round(double(frame.width()) * h / frame.height()), 1, width);
    return QRect(Left + (width - w) / 2, CentredTop(window.height(), h), w, h);
}

int OverlayGeometry::TimelineLeft(int canvasWidth)
{
    // A 713 wide canvas gives 6; below 700 the result turns negative or 0.
    return Trunc(canvasWidth * 0.5 - 350);
}

OverlayGeometry::NewPlacement OverlayGeometry::PlaceNew(QSize picture, bool wholeSizes) const
{
    NewPlacement placed;
    if (!Usable() || picture.isEmpty())
        return placed;
    const double pw = picture.width();
    const double ph = picture.height();
    const double fw = m_frame.width();
    const double fh = m_frame.height();
    placed.oversize = pw >= fw || ph >= fh;
    const double aspect = ph / pw;
    const double s = DisplayPerFrameX();
    double w = pw * s;
    double h = w * aspect;
    // Cutting the width first makes the height follow the whole width: 100.9 at aspect 2 gives 100
    // and 200, not 201.
    if (wholeSizes) {
        w = Trunc(w);
        h = Trunc(w * aspect);
    }
    int ow = Trunc(w);
    int oh = Trunc(h);
    // An oversize picture is brought down to half the display along the deciding side, the width
    // if that reaches the frame's. On a 1920 by 1080 frame shown at 480 by 270, a 3840 by 2160
    // picture has w = 960 and f = 4, so it becomes 240 by 135.
    if (placed.oversize) {
        const double f = pw >= fw ? pw / fw * 2 : ph / fh * 2;
        ow = Trunc(w / f);
        oh = Trunc(h / f);
    }
    ow = std::max(1, ow);
    oh = std::max(1, oh);
    placed.rect = {Trunc((m_canvas.width() - ow) * 0.5), Trunc((m_canvas.height() - oh) * 0.5), ow, oh};
    return placed;
}

// Works without the display, so nothing is lost to scaling; the offsets are kept as given.
OverlayFrameValues OverlayGeometry::StoredValues(int row, QSize overlaySize, int offsetX, int offsetY) const
{
    const OverlayPointRule rule = RuleOf(row);
    OverlayFrameValues v;
    v.width = std::max(1, overlaySize.width());
    v.height = std::max(1, overlaySize.height());
    v.left = Trunc(rule.x.Edge(m_frame.width(), v.width, offsetX));
    v.top = Trunc(rule.y.Edge(m_frame.height(), v.height, offsetY));
    v.offsetX = offsetX;
    v.offsetY = offsetY;
    return v;
}

CanvasRect OverlayGeometry::PlaceStored(int row, QSize overlaySize, double offsetX, double offsetY) const
{
    if (!Usable())
        return {};
    const OverlayPointRule rule = RuleOf(row);
    const double w = std::max(1, overlaySize.width());
    const double h = std::max(1, overlaySize.height());
    const double fx = DisplayPerFrameX();
    const double fy = DisplayPerFrameY();
    // The edge is worked out in frame pixels and rounded once, after scaling. Sizes stay at least
    // 1, so a tiny overlay does not vanish on the display.
    return {Round(rule.x.Edge(m_frame.width(), w, offsetX) * fx), Round(rule.y.Edge(m_frame.height(), h, offsetY) * fy),
            std::max(1, Round(w * fx)), std::max(1, Round(h * fy))};
}

// The way back is as coarse as the display: at scale 0.25 a stored left of 101 is shown at 25 and
// comes back as 100. Values that must stay exact should therefore not make the round trip.
OverlayFrameValues OverlayGeometry::ValuesOf(const CanvasRect &rect, int row) const
{
    OverlayFrameValues v;
    if (!Usable())
        return v;
    const OverlayPointRule rule = RuleOf(row);
    const double xr = FramePerDisplayX();
    const double yr = FramePerDisplayY();
    v.left = Round(rect.left * xr);
    v.top = Round(rect.top * yr);
    v.width = std::max(1, Round(rect.width * xr));
    v.height = std::max(1, Round(rect.height * yr));
    // The distance is taken on the display and then scaled, as one number.
    v.offsetX = Round(rule.x.Offset(m_display.width(), rect.width, rect.left) * xr);
    v.offsetY = Round(rule.y.Offset(m_display.height(), rect.height, rect.top) * yr);
    return v;
}

// Works from the rectangle as it was at the press, so rounding does not add up over a drag. A
// corner moves its two edges while the opposite ones stay, and it stops a handle's size before
// them.
CanvasRect OverlayGeometry::Dragged(const CanvasRect &pressed, const CanvasPress &press, QPoint pointer, QSize bounds)
{
    constexpr int hs = kCanvasHandleSize;
    const QPoint at = pointer + press.offset; // the grabbed square's (or the body's) new top-left
    const int right = pressed.right();
    const int bottom = pressed.bottom();
    const auto left = [&] { return Bounded(at.x(), 0, right - hs); };
    const auto top = [&] { return Bounded(at.y(), 0, bottom - hs); };
    const auto newRight = [&] { return Bounded(at.x() + hs, pressed.left + hs, bounds.width()); };
    const auto newBottom = [&] { return Bounded(at.y() + hs, pressed.top + hs, bounds.height()); };
    const auto fromEdges = [](int l, int t, int r, int b) { return CanvasRect{l, t, r - l, b - t}; };
    switch (press.grab) {
    case CanvasGrab::None: return pressed;
    case CanvasGrab::TopLeft: return fromEdges(left(), top(), right, bottom);
    case CanvasGrab::BottomRight: return fromEdges(pressed.left, pressed.top, newRight(), newBottom());
    case CanvasGrab::BottomLeft: return fromEdges(left(), pressed.top, right, newBottom());
    case CanvasGrab::TopRight: return fromEdges(pressed.left, top(), newRight(), bottom);
    // The far edges are checked last: with bounds 480 wide, a 100 wide rectangle dragged to 450
    // stops at 380, and one 500 wide ends at -20.
    case CanvasGrab::Whole: {
        int l = std::max(at.x(), 0);
        int t = std::max(at.y(), 0);
        if (t + pressed.height > bounds.height())
            t = bounds.height() - pressed.height;
        if (l + pressed.width > bounds.width())
            l = bounds.width() - pressed.width;
        CanvasRect moved = pressed;
        moved.moveTo(l, t);
        return moved;
    }
    }
    return pressed;
}

// Joins the reference point of the bounds to the same point of the rectangle: a corner, or the
// centre for row 2. Other rows have no line.
std::optional<QLineF> OverlayGeometry::GuideLine(int row, const CanvasRect &r, QSizeF bounds)
{
    const double l = r.left, t = r.top, w = r.width, h = r.height;
    switch (row) {
    case 0: return QLineF(0, 0, l, t);
    case 1: return QLineF(bounds.width(), 0, l + w, t);
    case 2: return QLineF(bounds.width() * 0.5, bounds.height() * 0.5, l + w * 0.5, t + h * 0.5);
    case 3: return QLineF(0, bounds.height(), l, t + h);
    case 4: return QLineF(bounds.width(), bounds.height(), l + w, t + h);
    default: return std::nullopt;
    }
}

std::optional<int> OverlayWholeNumber(const QString &text)
{
    // Nine digits at most stay below the int limit, so toInt cannot overflow. " +12 " gives 12;
    // "1.5" and an empty text give no value.
    static const QRegularExpression whole(QStringLiteral("^[+-]?[0-9]{1,9}$"));
    const QString t = text.trimmed();
    if (!whole.match(t).hasMatch())
        return std::nullopt;
    return t.toInt();
}

// An unusable field gives back the picture's own size, even if the other field is good. With the
// aspect kept, scaleY is not read: 1920 by 1080 and "640" give 640 by 360.
QSize OverlayOutputSize(QSize picture, bool rescale, bool keepAspect, const QString &scaleX, const QString &scaleY)
{
    QSize size(std::max(1, picture.width()), std::max(1, picture.height()));
    if (!rescale)
        return size;
    const std::optional<int> w = OverlayWholeNumber(scaleX);
    if (!w || *w < 1)
        return size;
    if (keepAspect)
        return QSize(*w, std::max(1, Round(double(*w) * size.height() / size.width())));
    const std::optional<int> h = OverlayWholeNumber(scaleY);
    if (!h || *h < 1)
        return size;
    return QSize(*w, *h);
}

// The kind test and the dialog filter both split these lists at the semicolons, so an added
// extension reaches both. GIF counts as a movie.
const char *const OverlayMovieExtensions = "MP4;MOV;MKV;AVI;MPEG;TS;WMV;MXF;FLV;MPG;VOB;GIF";
const char *const OverlayImageExtensions = "BMP;PNG;JPG;JPEG";

OverlayFileKind OverlayFileKindOfExtension(const QString &extension)
{
    if (extension.isEmpty())
        return OverlayFileKind::None;
    const auto in = [&](const char *list) {
        return QString::fromLatin1(list).split(u';').contains(extension, Qt::CaseInsensitive);
    };
    if (in(OverlayMovieExtensions))
        return OverlayFileKind::Movie;
    if (in(OverlayImageExtensions))
        return OverlayFileKind::Image;
    return OverlayFileKind::None;
}

OverlayFileKind OverlayFileKindOf(const QString &path)
{
    const QString name = QFileInfo(path).fileName();
    // The last dot decides: "a.b.mp4" is a movie, while a name without a dot or ending in one has
    // no kind.
    const qsizetype dot = name.lastIndexOf(u'.');
    return dot < 0 ? OverlayFileKind::None : OverlayFileKindOfExtension(name.mid(dot + 1));
}

QString OverlayFileDialogFilter()
{
    // Both cases are listed, as in "*.bmp *.BMP", because a file dialog may match patterns
    // case-sensitively, unlike the kind test above.
    QStringList patterns;
    for (const char *list : {OverlayImageExtensions, OverlayMovieExtensions})
        for (const QString &e : QString::fromLatin1(list).split(u';'))
            patterns << QStringLiteral("*.") + e.toLower() << QStringLiteral("*.") + e;
    return QStringLiteral("image/png (") + patterns.join(u' ') + u')';
}

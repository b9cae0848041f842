#include "tools/crop/CropGeometry.h"

#include "model/TextRules.h"

#include <array>
#include <cmath>

namespace {

// A margin field's number for the canvas: the store's reading, the fraction
// kept; nullopt for a text that is no margin.
std::optional<double> MarginNumber(const QString &text)
{
    if (!CropMarginFromText(text).Valid())
        return std::nullopt;
    return Val(text.trimmed());
}

// The nearest whole number, halves away from zero.
int RoundToInt(double v)
{
    return int(std::lround(v));
}

// One row pair of the aspect popup: the height of a rectangle of the ratio
// from its width, and the width from its height, each in the order of
// operations the presets have always used (a division stays a division:
// 1760 / 2.2 is 799.999..., not 800).
struct AspectPreset
{
    const char *caption;
    double (*heightFromWidth)(double);
    double (*widthFromHeight)(double);
    bool maxKeepsHeight; // the "Max" row spans the full height (else the full width)
    bool roundMaxMargin; // the "Max" row's margin is rounded to a whole number
};

const std::array<AspectPreset, 11> kPresets {{
    {"1:1", [](double w) { return w; }, [](double h) { return h; }, true, false},
    {"3:2", [](double w) { return w / 3 * 2; }, [](double h) { return h * 0.5 * 3; }, true, false},
    {"2.20:1", [](double w) { return w / 2.2; }, [](double h) { return h * 2.2; }, false, true},
    {"2.35:1", [](double w) { return w / 2.35; }, [](double h) { return h * 2.35; }, false, false},
    {"2.40:1", [](double w) { return w / 2.4; }, [](double h) { return h * 2.4; }, false, false},
    {"1.85:1", [](double w) { return w / 1.85; }, [](double h) { return h * 1.85; }, false, false},
    {"16:9", [](double w) { return w * 0.0625 * 9; }, [](double h) { return h / 9 * 16; }, false, false},
    {"4:3", [](double w) { return w * 0.25 * 3; }, [](double h) { return h / 3 * 4; }, true, false},
    {"9:16", [](double w) { return w / 9 * 16; }, [](double h) { return h * 0.0625 * 9; }, true, false},
    {"4:5", [](double w) { return w * 0.25 * 5; }, [](double h) { return h / 5 * 4; }, true, false},
    {"21:9", [](double w) { return w / 21 * 9; }, [](double h) { return h / 9 * 21; }, false, false},
}};

// Truncation toward zero of a value that may lie far outside an int.
int Cut(double v)
{
    if (!std::isfinite(v))
        return 0;
    return CutToInt(qBound(-1e9, v, 1e9));
}

// The largest centred rectangle of the ratio that spans one full side: the
// side the row names, the other one when the named side would not fit.
CropFieldTexts MaxForm(const AspectPreset &p, int W, int H)
{
    const QString zero = QStringLiteral("0");
    bool keepHeight = p.maxKeepsHeight;
    if (keepHeight && Cut(p.widthFromHeight(H)) > W)
        keepHeight = false;
    else if (!keepHeight && Cut(p.heightFromWidth(W)) > H)
        keepHeight = true;
    if (keepHeight) {
        const int w = qBound(0, Cut(p.widthFromHeight(H)), W);
        const QString m = FormatReal(double(W - w) * 0.5);
        return {m, m, zero, zero};
    }
    const int h = qBound(0, Cut(p.heightFromWidth(W)), H);
    double m = double(H - h) * 0.5;
    if (p.roundMaxMargin)
        m = std::round(m);
    return {zero, zero, FormatReal(m), FormatReal(m)};
}

double Lenient(const QString &text)
{
    const double v = Val(text);
    return std::isfinite(v) ? v : 0;
}

} // namespace

CropFieldTexts CropFieldTextsOf(const CropMargins &m)
{
    return {QString::number(m.left), QString::number(m.right), QString::number(m.top), QString::number(m.bottom)};
}

CropGeometry::CropGeometry(QSize source, QSize shown)
{
    if (source.isEmpty() || shown.isEmpty())
        return;
    m_hasFrame = true;
    m_source = source;
    m_shown = shown;
    m_rect = bounds();
}

double CropGeometry::scaleX() const
{
    return m_hasFrame ? double(m_source.width()) / m_shown.width() : 1.0;
}

double CropGeometry::scaleY() const
{
    return m_hasFrame ? double(m_source.height()) / m_shown.height() : 1.0;
}

int CropGeometry::distanceX(double margin) const
{
    return Cut(std::round(margin / scaleX()));
}

int CropGeometry::distanceY(double margin) const
{
    return Cut(std::round(margin / scaleY()));
}

CanvasRect CropGeometry::heldRect(int left, int top, int right, int bottom) const
{
    const int W = m_shown.width(), H = m_shown.height();
    const int minW = qMin(kCanvasHandleSize, W), minH = qMin(kCanvasHandleSize, H);
    const int l = qBound(0, left, W - minW);
    const int t = qBound(0, top, H - minH);
    const int r = qBound(l + minW, right, W);
    const int b = qBound(t + minH, bottom, H);
    return {l, t, r - l, b - t};
}

bool CropGeometry::typedEdge(CropEdge edge, const QString &text)
{
    if (!m_hasFrame)
        return false;
    // The store's rule, against the frame and the opposite margin: a value
    // the record would not take moves nothing either, so that the canvas
    // shows the stored crop.
    const bool across = edge == CropEdge::Left || edge == CropEdge::Right;
    const int opposite = edge == CropEdge::Left ? m_margins.right
        : edge == CropEdge::Right               ? m_margins.left
        : edge == CropEdge::Top                 ? m_margins.bottom
                                                : m_margins.top;
    const CropMarginValue stored =
        CropMarginFromText(text, across ? m_source.width() : m_source.height(), opposite);
    if (!stored.Valid())
        return false;
    const double v = Val(text.trimmed());
    m_grab = CanvasGrab::None;
    const CanvasRect &r = m_rect;
    const int W = m_shown.width(), H = m_shown.height();
    const int minW = qMin(kCanvasHandleSize, W), minH = qMin(kCanvasHandleSize, H);
    // Only the typed edge moves; it stops one handle short of the opposite
    // edge and at the picture's side.
    switch (edge) {
    case CropEdge::Left:
        m_rect = heldRect(qMin(distanceX(v), r.right() - minW), r.top, r.right(), r.bottom());
        m_margins.left = stored.value;
        break;
    case CropEdge::Right:
        m_rect = heldRect(r.left, r.top, qMax(W - distanceX(v), r.left + minW), r.bottom());
        m_margins.right = stored.value;
        break;
    case CropEdge::Top:
        m_rect = heldRect(r.left, qMin(distanceY(v), r.bottom() - minH), r.right(), r.bottom());
        m_margins.top = stored.value;
        break;
    case CropEdge::Bottom:
        m_rect = heldRect(r.left, r.top, r.right(), qMax(H - distanceY(v), r.top + minH));
        m_margins.bottom = stored.value;
        break;
    }
    return true;
}

void CropGeometry::placeFromFields(const CropFieldTexts &fields)
{
    if (!m_hasFrame)
        return;
    m_grab = CanvasGrab::None;
    const double l = MarginNumber(fields.left).value_or(0), r = MarginNumber(fields.right).value_or(0);
    const double t = MarginNumber(fields.top).value_or(0), b = MarginNumber(fields.bottom).value_or(0);
    m_rect = heldRect(distanceX(l), distanceY(t), m_shown.width() - distanceX(r), m_shown.height() - distanceY(b));
    m_margins = {Cut(l), Cut(r), Cut(t), Cut(b)};
}

CanvasPress CropGeometry::press(QPoint p)
{
    m_position = p;
    m_grab = CanvasGrab::None;
    m_offset = QPoint();
    if (!m_hasFrame)
        return {};
    const CanvasPress hit = CanvasHitTest(m_rect, p);
    m_grab = hit.grab;
    m_offset = hit.offset;
    return hit;
}

std::optional<CropMargins> CropGeometry::dragStep(QPoint p)
{
    if (!m_hasFrame)
        return std::nullopt;
    m_position = p;
    if (m_grab == CanvasGrab::None)
        return std::nullopt;
    const QPoint to = p + m_offset; // where the grabbed square's (or rectangle's) top-left corner goes
    const CanvasRect old = m_rect;
    const int S = kCanvasHandleSize;
    int l = old.left, t = old.top, r = old.right(), b = old.bottom();
    switch (m_grab) {
    case CanvasGrab::TopLeft:
        l = qMin(to.x(), r - S);
        t = qMin(to.y(), b - S);
        break;
    case CanvasGrab::BottomRight:
        r = qMax(to.x() + S, l + S);
        b = qMax(to.y() + S, t + S);
        break;
    case CanvasGrab::BottomLeft:
        l = qMin(to.x(), r - S);
        b = qMax(to.y() + S, t + S);
        break;
    case CanvasGrab::TopRight:
        r = qMax(to.x() + S, l + S);
        t = qMin(to.y(), b - S);
        break;
    case CanvasGrab::Whole: {
        // The whole rectangle keeps its size and stays inside the picture.
        const int x = qBound(0, to.x(), m_shown.width() - old.width);
        const int y = qBound(0, to.y(), m_shown.height() - old.height);
        l = x;
        t = y;
        r = x + old.width;
        b = y + old.height;
        break;
    }
    case CanvasGrab::None: break;
    }
    m_rect = heldRect(l, t, r, b);
    if (m_rect == old)
        return std::nullopt;
    const CropMargins fromRect = fieldsFromRect();
    if (m_rect.left != old.left)
        m_margins.left = fromRect.left;
    if (m_rect.right() != old.right())
        m_margins.right = fromRect.right;
    if (m_rect.top != old.top)
        m_margins.top = fromRect.top;
    if (m_rect.bottom() != old.bottom())
        m_margins.bottom = fromRect.bottom;
    return m_margins;
}

void CropGeometry::release(QPoint p)
{
    m_position = p;
    m_grab = CanvasGrab::None;
    m_offset = QPoint();
}

CropMargins CropGeometry::fieldsFromRect() const
{
    if (!m_hasFrame)
        return {};
    const double sx = scaleX(), sy = scaleY();
    return {RoundToInt(m_rect.left * sx), RoundToInt((m_shown.width() - m_rect.right()) * sx),
        RoundToInt(m_rect.top * sy), RoundToInt((m_shown.height() - m_rect.bottom()) * sy)};
}

QStringList CropGeometry::presetCaptions()
{
    QStringList rows {QStringLiteral("Choose Aspect Ratio...")};
    for (const AspectPreset &p : kPresets)
        rows << QLatin1String(p.caption) << QLatin1String(p.caption) + QStringLiteral(" Max");
    return rows;
}

std::optional<CropFieldTexts> CropGeometry::preset(int row, QSize source, const CropFieldTexts &current)
{
    if (row < 1 || row > 2 * int(kPresets.size()) || source.isEmpty())
        return std::nullopt;
    const AspectPreset &p = kPresets[(row - 1) / 2];
    const int W = source.width(), H = source.height();
    if (row % 2 == 0)
        return MaxForm(p, W, H);
    // A plain row keeps the width between the left and right margins and
    // gives it the ratio's height below the top margin, or against the
    // frame's bottom when it does not fit there.
    const double L = qMax(0.0, Lenient(current.left)), R = qMax(0.0, Lenient(current.right));
    const double T = qMax(0.0, Lenient(current.top));
    const int cw = Cut(double(W) - L - R);
    const int h = Cut(p.heightFromWidth(double(cw)));
    if (cw < 1 || h < 1 || h > H)
        return MaxForm(p, W, H);
    CropFieldTexts out = current;
    if (T + h <= H) {
        out.bottom = FormatReal(double(H) - T - h);
    } else {
        out.top = QString::number(H - h);
        out.bottom = QStringLiteral("0");
    }
    return out;
}

QString CropGeometry::sizeText(QSize size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

CropFrameFit FitCropFrame(QSize frame, int canvasWidth, int windowHeight)
{
    if (frame.isEmpty() || canvasWidth <= 0)
        return {};
    int height = Cut(canvasWidth * (double(frame.height()) / frame.width()));
    if (height % 2 != 0)
        ++height;
    height = qMax(2, height);
    return {QSize(canvasWidth, height), qMax(0, Cut(windowHeight * 0.5 - height * 0.5))};
}

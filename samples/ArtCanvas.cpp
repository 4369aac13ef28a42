/*
 * Draws sample pictures into a 24-bit GDI+ bitmap through the flat API. The bitmap is
 * kDrawingScale times the requested size, and a world scale lets callers still work in picture
 * pixels. Each drawing call makes its own brush, pen or path, which unique_ptr deleters free when
 * the call returns. Every call checks the graphics context and does nothing when the constructor
 * could not make one. GDI+ must be started, as GdiplusSession does, before a canvas is built, and
 * must stay up until the canvas is destroyed.
 */
#include "ArtCanvas.h"

#include <cmath>
#include <memory>
#include <vector>

using namespace Gdiplus;
using namespace Gdiplus::DllExports;

namespace art {

namespace {

// Every GDI+ object made here has one owner that deletes it.
struct BrushDeleter {
    // Each deleter calls the GDI+ delete function that matches the object's kind.
    void operator()(GpBrush *p) const { GdipDeleteBrush(p); }
};
struct PenDeleter {
    void operator()(GpPen *p) const { GdipDeletePen(p); }
};
struct PathDeleter {
    void operator()(GpPath *p) const { GdipDeletePath(p); }
};
using Brush = std::unique_ptr<GpBrush, BrushDeleter>;
using Pen = std::unique_ptr<GpPen, PenDeleter>;
using Path = std::unique_ptr<GpPath, PathDeleter>;

Brush SolidBrush(ARGB color)
{
    // If creation fails the pointer stays null, giving an empty Brush that every caller tests
    // before drawing.
    GpSolidFill *pFill = nullptr;
    GdipCreateSolidFill(color, &pFill);
    return Brush(pFill);
}

// Round ends and joins: the sample pictures have no hard line ends anywhere. The width is in
// picture pixels: world units grow with the drawing's scale.
Pen RoundPen(ARGB color, float width)
{
    GpPen *pPen = nullptr;
    // The caps and join are set only on a pen that was actually made. Otherwise the empty Pen
    // makes the caller draw nothing.
    if (GdipCreatePen1(color, width, UnitWorld, &pPen) == Ok) {
        GdipSetPenStartCap(pPen, LineCapRound);
        GdipSetPenEndCap(pPen, LineCapRound);
        GdipSetPenLineJoin(pPen, LineJoinRound);
    }
    return Pen(pPen);
}

Path NewPath()
{
    GpPath *pPath = nullptr;
    GdipCreatePath(FillModeAlternate, &pPath);
    return Path(pPath);
}

// A gradient brush between two points. The points lie half a pixel outside the area, and
// the pattern mirrors beyond them: GDI+ would otherwise wrap the far colour onto the first row.
Brush LinearBrush(GpPointF from, GpPointF to, ARGB first, ARGB second)
{
    GpLineGradient *pBrush = nullptr;
    GdipCreateLineBrush(&from, &to, first, second, WrapModeTileFlipXY, &pBrush);
    return Brush(pBrush);
}

// Four 90-degree corner arcs of diameter 2r go clockwise from the top-left corner, and GDI+ joins
// them with straight edges. With x = 0, w = 10 and r = 2, the top arcs start at x 0 and x 6.
void AddRoundRect(GpPath *pPath, float x, float y, float w, float h, float r)
{
    const float d = 2 * r;
    GdipAddPathArc(pPath, x, y, d, d, 180, 90);
    GdipAddPathArc(pPath, x + w - d, y, d, d, 270, 90);
    GdipAddPathArc(pPath, x + w - d, y + h - d, d, d, 0, 90);
    GdipAddPathArc(pPath, x, y + h - d, d, d, 90, 90);
    GdipClosePathFigure(pPath);
}

}  // namespace

GdiplusSession::GdiplusSession()
{
    GdiplusStartupInput input;
    // A zero token marks a failed start-up, so the destructor skips the shutdown.
    if (GdiplusStartup(&m_token, &input, nullptr) != Ok)
        m_token = 0;
}

GdiplusSession::~GdiplusSession()
{
    if (m_token)
        GdiplusShutdown(m_token);
}

ArtCanvas::ArtCanvas(int nWidth, int nHeight, ARGB background)
    : m_nWidth(nWidth), m_nHeight(nHeight)
{
    // The bitmap is built at the drawing scale. If either the bitmap or its context fails, the
    // canvas stays inert. A bitmap that was made is still disposed of by the destructor.
    if (nWidth <= 0 || nHeight <= 0 ||
        GdipCreateBitmapFromScan0(nWidth * kDrawingScale, nHeight * kDrawingScale, 0,
                                  PixelFormat24bppRGB, nullptr, &m_pBitmap) != Ok ||
        GdipGetImageGraphicsContext(m_pBitmap, &m_pGraphics) != Ok) {
        m_pGraphics = nullptr;
        return;
    }
    // Callers draw in picture pixels.
    GdipScaleWorldTransform(m_pGraphics, float(kDrawingScale), float(kDrawingScale),
                            MatrixOrderPrepend);
    GdipSetSmoothingMode(m_pGraphics, SmoothingModeAntiAlias);
    // The background is painted through the same scaled transform, covering the whole picture.
    FillRect(0, 0, float(nWidth), float(nHeight), background);
}

ArtCanvas::~ArtCanvas()
{
    if (m_pGraphics)
        GdipDeleteGraphics(m_pGraphics);
    if (m_pBitmap)
        GdipDisposeImage(m_pBitmap);
}

void ArtCanvas::FillRect(float x, float y, float w, float h, ARGB color)
{
    Brush brush = SolidBrush(color);
    if (m_pGraphics && brush)
        GdipFillRectangle(m_pGraphics, brush.get(), x, y, w, h);
}

void ArtCanvas::VerticalGradient(float x, float y, float w, float h, ARGB top, ARGB bottom)
{
    // The gradient points sit half a pixel above and below the area, so the top row gets only the
    // first colour.
    Brush brush = LinearBrush({x, y - 0.5f}, {x, y + h + 0.5f}, top, bottom);
    if (m_pGraphics && brush)
        GdipFillRectangle(m_pGraphics, brush.get(), x, y, w, h);
}

void ArtCanvas::HorizontalGradient(float x, float y, float w, float h, ARGB left, ARGB right)
{
    Brush brush = LinearBrush({x - 0.5f, y}, {x + w + 0.5f, y}, left, right);
    if (m_pGraphics && brush)
        GdipFillRectangle(m_pGraphics, brush.get(), x, y, w, h);
}

void ArtCanvas::RadialGlow(float cx, float cy, float rx, float ry, ARGB centre, ARGB rim)
{
    Path path = NewPath();
    if (!m_pGraphics || !path)
        return;
    GdipAddPathEllipse(path.get(), cx - rx, cy - ry, 2 * rx, 2 * ry);
    GpPathGradient *pGradient = nullptr;
    if (GdipCreatePathGradientFromPath(path.get(), &pGradient) != Ok)
        return;
    // The Brush takes ownership of the gradient, so every return from here on frees it.
    Brush brush(pGradient);
    GdipSetPathGradientCenterColor(pGradient, centre);
    INT nCount = 1;
    // A single surround colour is given, which GDI+ uses for the whole rim.
    GdipSetPathGradientSurroundColorsWithCount(pGradient, &rim, &nCount);
    GdipFillPath(m_pGraphics, brush.get(), path.get());
}

void ArtCanvas::FillEllipse(float cx, float cy, float rx, float ry, ARGB color)
{
    Brush brush = SolidBrush(color);
    if (m_pGraphics && brush)
        GdipFillEllipse(m_pGraphics, brush.get(), cx - rx, cy - ry, 2 * rx, 2 * ry);
}

void ArtCanvas::DrawEllipse(float cx, float cy, float rx, float ry, float width, ARGB color)
{
    Pen pen = RoundPen(color, width);
    if (m_pGraphics && pen)
        GdipDrawEllipse(m_pGraphics, pen.get(), cx - rx, cy - ry, 2 * rx, 2 * ry);
}

void ArtCanvas::FillPolygon(std::initializer_list<GpPointF> points, ARGB color)
{
    Brush brush = SolidBrush(color);
    if (m_pGraphics && brush)
        GdipFillPolygon(m_pGraphics, brush.get(), points.begin(), INT(points.size()),
                        FillModeAlternate);
}

void ArtCanvas::FillPolygon(const std::vector<GpPointF> &points, ARGB color)
{
    Brush brush = SolidBrush(color);
    // An empty vector is skipped here, because points.data() may be null for it.
    if (m_pGraphics && brush && !points.empty())
        GdipFillPolygon(m_pGraphics, brush.get(), points.data(), INT(points.size()),
                        FillModeAlternate);
}

void ArtCanvas::FillBlob(std::initializer_list<GpPointF> points, ARGB color)
{
    Brush brush = SolidBrush(color);
    // A closed cardinal spline passes through every point, giving a rounded shape instead of
    // corners.
    if (m_pGraphics && brush)
        GdipFillClosedCurve(m_pGraphics, brush.get(), points.begin(), INT(points.size()));
}

void ArtCanvas::FillRoundRect(float x, float y, float w, float h, float radius, ARGB color)
{
    Path path = NewPath();
    if (!path)
        return;
    AddRoundRect(path.get(), x, y, w, h, radius);
    FillPath(path.get(), color);
}

void ArtCanvas::Line(float x1, float y1, float x2, float y2, float width, ARGB color)
{
    Pen pen = RoundPen(color, width);
    if (m_pGraphics && pen)
        GdipDrawLine(m_pGraphics, pen.get(), x1, y1, x2, y2);
}

void ArtCanvas::Curve(std::initializer_list<GpPointF> points, float width, ARGB color)
{
    Pen pen = RoundPen(color, width);
    // A tension of 0.5 gives a smooth curve through the points.
    if (m_pGraphics && pen)
        GdipDrawCurve2(m_pGraphics, pen.get(), points.begin(), INT(points.size()), 0.5f);
}

void ArtCanvas::Leaf(float x, float y, float length, float width, float angleDeg, ARGB color)
{
    // The outline along the x axis from the stalk (0, 0) to the tip (length, 0), turned.
    const float half = width / 2;
    // These seven points are a start point plus two cubic Bézier segments of three points each:
    // the upper edge to the tip, then the lower edge back to the stalk.
    const GpPointF local[] = {
        {0, 0},      {length * 0.25f, -half * 1.3f}, {length * 0.7f, -half * 1.1f},
        {length, 0}, {length * 0.7f, half * 1.1f},   {length * 0.25f, half * 1.3f},
        {0, 0}};
    const float a = angleDeg * 3.14159265f / 180;
    const float c = std::cos(a), s = std::sin(a);
    GpPointF turned[7];
    for (int i = 0; i < 7; ++i)
        turned[i] = {x + local[i].X * c - local[i].Y * s, y + local[i].X * s + local[i].Y * c};
    Path path = NewPath();
    if (!path)
        return;
    GdipAddPathBeziers(path.get(), turned, 7);
    GdipClosePathFigure(path.get());
    FillPath(path.get(), color);
}

void ArtCanvas::Star(float cx, float cy, float outer, float inner, ARGB color, bool bTwinkle)
{
    const int nPoints = bTwinkle ? 4 : 5;
    std::vector<GpPointF> points;
    // Vertices alternate between outer and inner radius, π / nPoints apart, starting straight up
    // at -π/2. A five-point star has ten vertices 36 degrees apart.
    for (int i = 0; i < 2 * nPoints; ++i) {
        const float r = i % 2 ? inner : outer;
        const float a = -3.14159265f / 2 + i * 3.14159265f / nPoints;
        points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Brush brush = SolidBrush(color);
    // Winding fill keeps the star's centre solid.
    if (m_pGraphics && brush)
        GdipFillPolygon(m_pGraphics, brush.get(), points.data(), INT(points.size()),
                        FillModeWinding);
}

void ArtCanvas::ClipEllipse(float cx, float cy, float rx, float ry)
{
    Path path = NewPath();
    if (!m_pGraphics || !path)
        return;
    GdipAddPathEllipse(path.get(), cx - rx, cy - ry, 2 * rx, 2 * ry);
    // The ellipse replaces any earlier clip and limits all drawing until ResetClip.
    GdipSetClipPath(m_pGraphics, path.get(), CombineModeReplace);
}

void ArtCanvas::ResetClip()
{
    if (m_pGraphics)
        GdipResetClip(m_pGraphics);
}

void ArtCanvas::FillPath(GpPath *pPath, ARGB color)
{
    Brush brush = SolidBrush(color);
    // The path stays owned by the caller, so only the brush is freed here.
    if (m_pGraphics && brush)
        GdipFillPath(m_pGraphics, brush.get(), pPath);
}

}  // namespace art

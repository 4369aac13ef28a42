/*
 * Converts between template and screen pixels at a whole-percentage zoom, and picks zoom steps,
 * fits and scroll positions. Products are formed in 64 bits and clamped back to int with
 * ClampToInt, so extreme coordinates saturate instead of wrapping.
 */
#include "canvas/Zoom.h"

#include "misc/Dpi.h"
#include "misc/IntMath.h"

#include <algorithm>
#include <iterator>

namespace canvas {

namespace {

// Ascending; NextZoomStep walks it forwards to zoom in and backwards to zoom out.
const int kSteps[] = {25, 50, 75, 100, 150, 200, 300, 400, 600, 800};

// a / b rounded down, for any sign of a (b > 0).
long long FloorDiv(long long a, long long b)
{
    // FloorDiv(-7, 2) is -((7 + 1) / 2) = -4.
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

}  // namespace

int ClampZoom(int nZoom)
{
    return std::clamp(nZoom, ZOOM_MIN, ZOOM_MAX);
}

int NextZoomStep(int nZoom, int nDirection)
{
    // From 120 the next step in is 150 and out is 100; from 800 in, or 25 out, the zoom stays.
    nZoom = ClampZoom(nZoom);
    if (nDirection > 0) {
        for (int nStep : kSteps)
            if (nStep > nZoom)
                return nStep;
        return ZOOM_MAX;
    }
    for (auto it = std::rbegin(kSteps); it != std::rend(kSteps); ++it)
        if (*it < nZoom)
            return *it;
    return ZOOM_MIN;
}

int ZoomToFit(int nContentW, int nContentH, int nAvailW, int nAvailH)
{
    if (nContentW <= 0 || nContentH <= 0 || nAvailW <= 0 || nAvailH <= 0)
        return 0;
    // Content 400 x 300 in 600 x 300 gives 150 by width and 100 by height, so 100; the division
    // rounds down so the content still fits.
    const long long nByWidth = 100LL * nAvailW / nContentW;
    const long long nByHeight = 100LL * nAvailH / nContentH;
    return ClampZoom(
        static_cast<int>(std::min<long long>(std::min(nByWidth, nByHeight), ZOOM_MAX)));
}

int ZoomOnScreen(int nZoom, int nDpi)
{
    return nDpi > 0 ? dpi::Scale(nZoom, nDpi) : nZoom;
}

int ToScreen(int t, int nZoom)
{
    // Adding 50 before flooring rounds halves up: t 1 at 150 % gives 2, t -1 gives -1.
    return ClampToInt(FloorDiv((long long)t * nZoom + 50, 100));
}

int ToTemplate(int s, int nZoom)
{
    // Floors: s 149 at 150 % is 99.33, so 99. nZoom must be positive, as FloorDiv requires.
    return ClampToInt(FloorDiv((long long)s * 100, nZoom));
}

RECT ToScreen(const RECT &rc, int nZoom)
{
    RECT out = {ToScreen(rc.left, nZoom), ToScreen(rc.top, nZoom), ToScreen(rc.right, nZoom),
                ToScreen(rc.bottom, nZoom)};
    return out;
}

int ToTemplateDistance(int s, int nZoom)
{
    const long long n = (long long)(s < 0 ? -(long long)s : s) * 100;
    // Adding half the zoom rounds halves away from zero: s -3 at 200 % gives -2.
    const long long d = (n + nZoom / 2) / nZoom;
    return ClampToInt(s < 0 ? -d : d);
}

int LineStepAt(int nBase, int nZoom)
{
    // Base 10 at 50 % would be 5 screen pixels, so 10.
    return std::max(nBase, ToScreen(nBase, nZoom));
}

int ScrollToShow(int t, int nZoom, int nScreenOffset)
{
    const long long n = (long long)ToScreen(t, nZoom) - nScreenOffset;
    return n < 0 ? 0 : ClampToInt(n);
}

}  // namespace canvas

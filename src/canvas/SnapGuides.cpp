/*
 * Draws and invalidates the magenta strips that show which lines a drag snapped to. Show compares
 * the new line lists with the ones kept, invalidates only the strips of lines that come or go, and
 * keeps the new lists; Paint, called while painting, fills one strip per kept line. Both go
 * through Strip, so the same mapping and DPI give the same rectangle for a line in either.
 */
#include "canvas/SnapGuides.h"

#include <algorithm>

#include "canvas/Zoom.h"
#include "misc/Dpi.h"
#include "misc/GdiScope.h"

namespace canvas {

namespace {

// The strip a line covers in the client area, within the template area.
RECT Strip(bool bVertical, int nLine, const RECT &rcClient, const ClientMapping &map, int nDpi)
{
    // One device-independent pixel, wider on screens of higher DPI.
    const int nWidth = dpi::Scale(1, nDpi);
    if (bVertical) {
        const int x = ToScreen(nLine, map.nZoom) + map.nOriginX;
        // The start is held at the ruler's edge: a line at x 10 with a ruler 32 wide gives left 32
        // and right 11, an empty strip that InvalidateGone skips.
        return RECT{std::max(x, map.nReserved), map.nReserved, x + nWidth, rcClient.bottom};
    }
    const int y = ToScreen(nLine, map.nZoom) + map.nOriginY;
    return RECT{map.nReserved, std::max(y, map.nReserved), rcClient.right, y + nWidth};
}

bool Holds(const std::vector<int> &lines, int n)
{
    return std::find(lines.begin(), lines.end(), n) != lines.end();
}

// Invalidates the strips of the lines of a that b lacks.
void InvalidateGone(HWND hWnd, bool bVertical, const std::vector<int> &a, const std::vector<int> &b,
                    const ClientMapping &map, int nDpi)
{
    RECT rcClient;
    GetClientRect(hWnd, &rcClient);
    // Lines in both lists cause no invalidation.
    for (int n : a)
        if (!Holds(b, n)) {
            const RECT rc = Strip(bVertical, n, rcClient, map, nDpi);
            if (rc.left < rc.right && rc.top < rc.bottom)
                InvalidateRect(hWnd, &rc, FALSE);
        }
}

}  // namespace

void SnapGuides::Show(HWND hWnd, const ClientMapping &map, int nDpi, const std::vector<int> &xs,
                      const std::vector<int> &ys)
{
    // A null window only records the lines.
    if (hWnd) {
        // Old lines missing from the new lists are invalidated, then new lines missing from the
        // old ones.
        InvalidateGone(hWnd, true, m_xs, xs, map, nDpi);
        InvalidateGone(hWnd, true, xs, m_xs, map, nDpi);
        InvalidateGone(hWnd, false, m_ys, ys, map, nDpi);
        InvalidateGone(hWnd, false, ys, m_ys, map, nDpi);
    }
    m_xs = xs;
    m_ys = ys;
}

void SnapGuides::Paint(HDC hDC, const RECT &rcClient, const ClientMapping &map, int nDpi) const
{
    if (!IsShown())
        return;
    // If the brush cannot be made, no guide is drawn.
    const gdi::GdiObject<HBRUSH> brush(CreateSolidBrush(Colour));
    HBRUSH hBrush = brush.Get();
    if (!hBrush)
        return;
    for (int x : m_xs) {
        const RECT rc = Strip(true, x, rcClient, map, nDpi);
        FillRect(hDC, &rc, hBrush);
    }
    for (int y : m_ys) {
        const RECT rc = Strip(false, y, rcClient, map, nDpi);
        FillRect(hDC, &rc, hBrush);
    }
}

}  // namespace canvas

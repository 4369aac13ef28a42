#pragma once
#include <windows.h>

#include <vector>

// The guide lines that show where a dragged object snapped, drawn over the canvas.
namespace canvas {

// Where template pixels land in a canvas's client area: the client point of the template
// origin, the screen zoom, and the rulers' width, which the guides leave alone.
struct ClientMapping {
    int nOriginX, nOriginY;
    int nZoom;
    int nReserved;
};

class SnapGuides {
public:
    // Shows the lines xs (vertical) and ys (horizontal), in template pixels; the strips of
    // lines that come or go are invalidated on hWnd, nothing else.
    void Show(HWND hWnd, const ClientMapping &map, int nDpi, const std::vector<int> &xs,
              const std::vector<int> &ys);
    void Hide(HWND hWnd, const ClientMapping &map, int nDpi) { Show(hWnd, map, nDpi, {}, {}); }
    bool IsShown() const { return !m_xs.empty() || !m_ys.empty(); }
    // Draws the lines across the template area of the client rectangle.
    void Paint(HDC hDC, const RECT &rcClient, const ClientMapping &map, int nDpi) const;

    // The guides' colour, which nothing else on the canvas uses.
    static const COLORREF Colour = RGB(255, 0, 255);

private:
    std::vector<int> m_xs, m_ys;
};

}  // namespace canvas

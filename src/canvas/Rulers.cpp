#include "canvas/Rulers.h"

#include "canvas/Zoom.h"
#include "misc/Dpi.h"
#include "misc/GdiScope.h"

#include <cstdio>
#include <cstring>

namespace canvas {

namespace {

const int MIN_LABEL_SPACING = 50;  // screen pixels
const int TICKS_PER_LABEL = 5;

void DrawLine(HDC hDC, int x1, int y1, int x2, int y2)
{
    MoveToEx(hDC, x1, y1, nullptr);
    LineTo(hDC, x2, y2);
}

void DrawLabel(HDC hDC, int x, int y, int nValue)
{
    char text[16];
    int n = std::snprintf(text, sizeof text, "%d", nValue);
    TextOutA(hDC, x, y, text, n);
}

// One ruler: nScroll screen pixels scrolled, nLength screen pixels long after the axis;
// tick(at, bLabel, value) draws one tick at a screen offset from the axis.
template <class TTick>
void WalkTicks(int nScroll, int nLength, int nZoom, const RulerSteps &steps, TTick tick)
{
    // The first multiple of the tick step at or after the view's first template pixel.
    int v = ToTemplate(nScroll, nZoom);
    if (ToScreen(v, nZoom) < nScroll)
        ++v;
    v = (v + steps.nTick - 1) / steps.nTick * steps.nTick;
    for (;; v += steps.nTick) {
        const int o = ToScreen(v, nZoom) - nScroll;
        if (o >= nLength)
            break;
        tick(o, v % steps.nLabel == 0, v);
    }
}

// Whether a paint reaches either ruler: one that shows neither (a drag step's, what a closed
// dialog uncovered) leaves them alone, as their lines and labels run the view's whole length.
// Each strip's edge line lies just past it, and the left labels start at nLabelX and may run
// past the strip when their numbers are long; the longest one in view is the last.
bool ShowsRulers(HDC hDC, const RECT &rcClient, int nScrollY, int nScreenZoom, int axis,
                 int nLabelX)
{
    const RECT rcTopStrip = {0, 0, rcClient.right, axis + 1};
    if (RectVisible(hDC, &rcTopStrip))
        return true;
    char text[16];
    const int n =
        std::snprintf(text, sizeof text, "%d", ToTemplate(nScrollY + rcClient.bottom, nScreenZoom));
    SIZE label = {0, 0};
    GetTextExtentPoint32A(hDC, text, n, &label);
    const int nRight = nLabelX + label.cx + 1 > axis + 1 ? nLabelX + label.cx + 1 : axis + 1;
    const RECT rcLeftStrip = {0, 0, nRight, rcClient.bottom};
    return RectVisible(hDC, &rcLeftStrip) != FALSE;
}

}  // namespace

RulerSteps RulerStepsAt(int nZoom)
{
    static const int kLabels[] = {10, 25, 50, 100, 200, 500, 1000};
    for (int nLabel : kLabels)
        if (ToScreen(nLabel, nZoom) >= MIN_LABEL_SPACING)
            return RulerSteps{nLabel / TICKS_PER_LABEL, nLabel};
    return RulerSteps{1000 / TICKS_PER_LABEL, 1000};
}

HFONT CreateRulerFont(int nDpi)
{
    LOGFONTA lf = {};
    lf.lfHeight = dpi::Scale(-9, nDpi);
    lf.lfWeight = FW_NORMAL;
    std::strcpy(lf.lfFaceName, "Verdana");
    return CreateFontIndirectA(&lf);
}

void DrawRulers(HDC hDC, const RECT &rcClient, int nScrollX, int nScrollY, int nScreenZoom,
                int nDpi, HPEN hPen, HFONT hFont)
{
    // Every length below is at 96 DPI.
    const auto px = [nDpi](int n) { return dpi::Scale(n, nDpi); };
    const int axis = px(RULER_SIZE);
    gdi::SelectScope font(hDC, hFont);
    if (!ShowsRulers(hDC, rcClient, nScrollY, nScreenZoom, axis, px(8)))
        return;
    const HBRUSH hWhite = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RECT rcTop = {0, 0, rcClient.right, axis};
    RECT rcLeft = {0, 0, axis, rcClient.bottom};
    FillRect(hDC, &rcTop, hWhite);
    FillRect(hDC, &rcLeft, hWhite);

    gdi::SelectScope pen(hDC, hPen);
    SetBkMode(hDC, TRANSPARENT);
    SetTextColor(hDC, RGB(0, 0, 0));

    DrawLine(hDC, axis, axis, rcClient.right, axis);
    DrawLine(hDC, axis, axis, axis, rcClient.bottom);

    const RulerSteps steps = RulerStepsAt(dpi::Unscale(nScreenZoom, nDpi));
    const int nLabelTick = px(4), nTick = px(2);
    WalkTicks(nScrollX, rcClient.right, nScreenZoom, steps, [&](int o, bool bLabel, int v) {
        const int x = o + axis;
        DrawLine(hDC, x, axis, x, axis - (bLabel ? nLabelTick : nTick));
        if (bLabel)
            DrawLabel(hDC, o + axis - nLabelTick, px(17), v);
    });
    WalkTicks(nScrollY, rcClient.bottom, nScreenZoom, steps, [&](int o, bool bLabel, int v) {
        const int y = o + axis;
        DrawLine(hDC, axis, y, axis - (bLabel ? nLabelTick : nTick), y);
        if (bLabel)
            DrawLabel(hDC, px(8), o + axis - nLabelTick, v);  // ShowsRulers knows this place
    });
}

}  // namespace canvas

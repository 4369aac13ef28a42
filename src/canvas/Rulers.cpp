#include "canvas/Rulers.h"

#include "canvas/Zoom.h"
#include "misc/GdiScope.h"

#include <cstdio>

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
void WalkTicks(int nScroll, int nLength, int nZoom, TTick tick)
{
    const RulerSteps steps = RulerStepsAt(nZoom);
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

}  // namespace

RulerSteps RulerStepsAt(int nZoom)
{
    static const int kLabels[] = {10, 25, 50, 100, 200, 500, 1000};
    for (int nLabel : kLabels)
        if (ToScreen(nLabel, nZoom) >= MIN_LABEL_SPACING)
            return RulerSteps{nLabel / TICKS_PER_LABEL, nLabel};
    return RulerSteps{1000 / TICKS_PER_LABEL, 1000};
}

void DrawRulers(HDC hDC, const RECT &rcClient, int nScrollX, int nScrollY, int nZoom, HPEN hPen,
                HFONT hFont)
{
    const HBRUSH hWhite = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    RECT rcTop = {0, 0, rcClient.right, RULER_SIZE};
    RECT rcLeft = {0, 0, RULER_SIZE, rcClient.bottom};
    FillRect(hDC, &rcTop, hWhite);
    FillRect(hDC, &rcLeft, hWhite);

    gdi::SelectScope pen(hDC, hPen);
    gdi::SelectScope font(hDC, hFont);
    SetBkMode(hDC, TRANSPARENT);
    SetTextColor(hDC, RGB(0, 0, 0));

    const int axis = RULER_SIZE;
    DrawLine(hDC, axis, axis, rcClient.right, axis);
    DrawLine(hDC, axis, axis, axis, rcClient.bottom);

    WalkTicks(nScrollX, rcClient.right, nZoom, [&](int o, bool bLabel, int v) {
        const int x = o + axis;
        DrawLine(hDC, x, axis, x, axis - (bLabel ? 4 : 2));
        if (bLabel)
            DrawLabel(hDC, o + 28, 17, v);
    });
    WalkTicks(nScrollY, rcClient.bottom, nZoom, [&](int o, bool bLabel, int v) {
        const int y = o + axis;
        DrawLine(hDC, axis, y, axis - (bLabel ? 4 : 2), y);
        if (bLabel)
            DrawLabel(hDC, 8, o + 28, v);
    });
}

}  // namespace canvas

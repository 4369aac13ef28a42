#include "canvas/DragStep.h"

#include "canvas/HitTest.h"
#include "canvas/Zoom.h"

#include <algorithm>

namespace canvas {

namespace {

const int MIN_SIZE = 2;

// One axis of the drag: the near side (left or top) and the far side (right or bottom) of
// the object, the view span and the scroll position along that axis.
struct Axis {
    int nNear, nFar;
    int nViewNear, nViewFar;
    int *pScroll;
    bool *pScrolled;
    bool *pLimited;
    int nZoom;

    // Scrolling shows an object that fits the view; one larger than the view (a photo) would
    // throw the view from one of its sides to the other at every step, so it scrolls nothing.
    bool FitsTheView() const { return (long long)nFar - nNear <= (long long)nViewFar - nViewNear; }
};

// Limits of a moving near side. Answers true when a limit or an auto-scroll applied.
bool LimitNearSide(const Axis &a, int &d, bool bResizing)
{
    int side = a.nNear + d;
    if (side < 0) {
        d = -a.nNear;
        *a.pLimited = true;
        return true;
    }
    if (bResizing && side > a.nFar - MIN_SIZE) {
        d = a.nFar - a.nNear - MIN_SIZE;
        *a.pLimited = true;
        return true;
    }
    if (side<a.nViewNear && * a.pScroll> 0 && a.FitsTheView()) {
        *a.pScroll = std::max(0, *a.pScroll + ToScreen(side - a.nViewNear, a.nZoom));
        *a.pScrolled = true;
        return true;
    }
    return false;
}

void LimitFarSide(const Axis &a, int &d, bool bResizing)
{
    int side = a.nFar + d;
    if (bResizing && side < a.nNear + MIN_SIZE) {
        d = a.nNear + MIN_SIZE - a.nFar;
        *a.pLimited = true;
        return;
    }
    if (side > a.nViewFar && a.FitsTheView()) {
        *a.pScroll += ToScreen(side - a.nViewFar, a.nZoom);
        *a.pScrolled = true;
    }
}

}  // namespace

DragResult ComputeDragStep(const DragInput &in)
{
    DragResult out = {};
    out.nScrollX = in.nScrollX;
    out.nScrollY = in.nScrollY;
    const RECT &r = in.rcObject;
    const int nZoom = in.nZoom > 0 ? in.nZoom : ZOOM_ACTUAL;
    Axis h = {r.left,        r.right,        in.rcView.left, in.rcView.right,
              &out.nScrollX, &out.bScrolled, &out.bLimited,  nZoom};
    Axis v = {r.top,         r.bottom,       in.rcView.top, in.rcView.bottom,
              &out.nScrollY, &out.bScrolled, &out.bLimited, nZoom};
    int dx = in.nDx, dy = in.nDy;
    bool bUsesX = true, bUsesY = true;
    RECT n = r;
    out.rcObject = r;

    switch (in.nMode) {
    case HIT_MOVE:
        // A move is held back only at the origin; the far side matters just for scrolling.
        if (!LimitNearSide(h, dx, false))
            LimitFarSide(h, dx, false);
        if (!LimitNearSide(v, dy, false))
            LimitFarSide(v, dy, false);
        OffsetRect(&n, dx, dy);
        break;
    case HIT_TOP:
        LimitNearSide(v, dy, true);
        n.top += dy;
        bUsesX = false;
        break;
    case HIT_BOTTOM:
        LimitFarSide(v, dy, true);
        n.bottom += dy;
        bUsesX = false;
        break;
    case HIT_LEFT:
        LimitNearSide(h, dx, true);
        n.left += dx;
        bUsesY = false;
        break;
    case HIT_RIGHT:
        LimitFarSide(h, dx, true);
        n.right += dx;
        bUsesY = false;
        break;
    case HIT_TOPRIGHT:
        LimitFarSide(h, dx, true);
        LimitNearSide(v, dy, true);
        n.right += dx;
        n.top += dy;
        break;
    case HIT_BOTTOMLEFT:
        LimitNearSide(h, dx, true);
        LimitFarSide(v, dy, true);
        n.left += dx;
        n.bottom += dy;
        break;
    case HIT_TOPLEFT:
        LimitNearSide(h, dx, true);
        LimitNearSide(v, dy, true);
        n.left += dx;
        n.top += dy;
        break;
    case HIT_BOTTOMRIGHT:
        LimitFarSide(h, dx, true);
        LimitFarSide(v, dy, true);
        n.right += dx;
        n.bottom += dy;
        break;
    default: return out;
    }

    out.bChanged = (bUsesX && dx != 0) || (bUsesY && dy != 0);
    // n is r itself on an axis whose movement the limits ate.
    out.rcObject = n;
    return out;
}

}  // namespace canvas

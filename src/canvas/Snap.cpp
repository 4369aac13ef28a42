/*
 * Works out how a dragged rectangle snaps. CollectSnapLines gathers candidate lines: the origin
 * and the left, middle and right (top, middle, bottom) of every other object. ComputeSnap picks
 * from the hit code which sides of the rectangle move, then on each axis separately finds the side
 * and line closest on screen and returns the template correction and the lines the corrected sides
 * land on. KeepGuidesOn afterwards drops guides that no side of a given rectangle lies on.
 */
#include "canvas/Snap.h"

#include <algorithm>

#include "AdTemplate/AdObj.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "canvas/HitTest.h"
#include "canvas/Zoom.h"

namespace canvas {

namespace {

// The middle of a span, rounded down also left of the origin, so that a rectangle's centre
// moves with it pixel by pixel wherever it is.
int Middle(int nNear, int nFar)
{
    // The sum is taken in 64 bits so large coordinates cannot overflow. Middle(3, 0) is 1 and
    // Middle(-3, 0) is -2, both rounded down.
    const long long s = (long long)nNear + nFar;
    return static_cast<int>(s >= 0 ? s / 2 : -((-s + 1) / 2));
}

// The sides of one axis a drag moves, at most three: near, middle, far.
struct Sides {
    int values[3];
    int nCount;
};

// A move yields all three sides; a left-edge resize only the near one; a pure top-edge resize none
// on x, so that axis does not snap.
Sides MovedSides(int nNear, int nFar, bool bNear, bool bFar, bool bWhole)
{
    Sides s = {{0, 0, 0}, 0};
    if (bWhole || bNear)
        s.values[s.nCount++] = nNear;
    if (bWhole)
        s.values[s.nCount++] = Middle(nNear, nFar);
    if (bWhole || bFar)
        s.values[s.nCount++] = nFar;
    return s;
}

// Gaps are taken between rounded screen positions, so the reach means the same on screen at any
// zoom: at 200 %, template 10 and 13 are 6 screen pixels apart. Results beyond the int range clamp
// to its maximum.
int ScreenGap(int a, int b, int nZoom)
{
    const long long d = (long long)ToScreen(a, nZoom) - ToScreen(b, nZoom);
    return d < 0 ? (d < -0x7FFFFFFFLL ? 0x7FFFFFFF : static_cast<int>(-d))
                 : (d > 0x7FFFFFFFLL ? 0x7FFFFFFF : static_cast<int>(d));
}

// The correction that brings the nearest side onto the nearest line, 0 when none is within
// reach; the lines the corrected sides lie on go to *pGuides.
int SnapAxis(const Sides &sides, const std::vector<int> &lines, int nZoom, int nReach,
             std::vector<int> *pGuides)
{
    // Starting one above the reach lets a gap equal to the reach still win; the strict comparison
    // keeps the first pair found on a tie, near before middle before far, lines in list order.
    int nBestGap = nReach + 1;
    long long nOffset = 0;
    for (int i = 0; i < sides.nCount; ++i)
        for (int nLine : lines) {
            const int nGap = ScreenGap(nLine, sides.values[i], nZoom);
            if (nGap < nBestGap) {
                nBestGap = nGap;
                nOffset = (long long)nLine - sides.values[i];
            }
        }
    // No pair came within reach, and no guides are added for this axis.
    if (nBestGap > nReach)
        return 0;
    // After the correction more than one side may lie on a line, say both left and right of an
    // equally wide neighbour; each such line is added once.
    for (int i = 0; i < sides.nCount; ++i) {
        const long long nSide = sides.values[i] + nOffset;
        for (int nLine : lines)
            if (nLine == nSide &&
                std::find(pGuides->begin(), pGuides->end(), nLine) == pGuides->end())
                pGuides->push_back(nLine);
    }
    // A left side at 97 with a line at 100 and reach 5 at 100 % gives a gap of 3 and a correction
    // of +3.
    return static_cast<int>(nOffset);
}

}  // namespace

SnapLines CollectSnapLines(AdSenseTemplate *pTemplate, const AdObj *pDragged)
{
    SnapLines lines;
    // The origin is always offered, even with no template.
    lines.xs.push_back(0);
    lines.ys.push_back(0);
    if (!pTemplate)
        return lines;
    for (AdObj *pObj = pTemplate->GetFirst(); pObj; pObj = pTemplate->GetNext()) {
        if (pObj == pDragged)
            continue;
        const RECT &rc = *pObj->GetPos();
        // Lines are not deduplicated; SnapAxis only needs the nearest, and guides are deduplicated
        // there.
        lines.xs.insert(lines.xs.end(), {rc.left, Middle(rc.left, rc.right), rc.right});
        lines.ys.insert(lines.ys.end(), {rc.top, Middle(rc.top, rc.bottom), rc.bottom});
    }
    return lines;
}

SnapResult ComputeSnap(const SnapInput &in, const SnapLines &lines)
{
    SnapResult out = {0, 0, {}, {}};
    // A zoom of 0 or below counts as 100 %.
    const int nZoom = in.nZoom > 0 ? in.nZoom : ZOOM_ACTUAL;
    const RECT &r = in.rcRaw;
    const int m = in.nMode;
    const bool bMove = m == HIT_MOVE;
    // No drag or a negative reach gives no correction and no guides.
    if (m == HIT_NONE || in.nReach < 0)
        return out;
    // A corner sets one flag on each axis; a move sets none and relies on bMove.
    const bool bLeft = m == HIT_LEFT || m == HIT_TOPLEFT || m == HIT_BOTTOMLEFT;
    const bool bRight = m == HIT_RIGHT || m == HIT_TOPRIGHT || m == HIT_BOTTOMRIGHT;
    const bool bTop = m == HIT_TOP || m == HIT_TOPLEFT || m == HIT_TOPRIGHT;
    const bool bBottom = m == HIT_BOTTOM || m == HIT_BOTTOMLEFT || m == HIT_BOTTOMRIGHT;
    out.nDx = SnapAxis(MovedSides(r.left, r.right, bLeft, bRight, bMove), lines.xs, nZoom,
                       in.nReach, &out.guideXs);
    out.nDy = SnapAxis(MovedSides(r.top, r.bottom, bTop, bBottom, bMove), lines.ys, nZoom,
                       in.nReach, &out.guideYs);
    return out;
}

void KeepGuidesOn(const RECT &rc, SnapResult *pSnap)
{
    // The same three sides per axis that MovedSides offers for a move.
    const int xs[] = {rc.left, Middle(rc.left, rc.right), rc.right};
    const int ys[] = {rc.top, Middle(rc.top, rc.bottom), rc.bottom};
    const auto keepOn = [](std::vector<int> *pLines, const int(&sides)[3]) {
        pLines->erase(
            std::remove_if(pLines->begin(), pLines->end(),
                           [&sides](int n) { return std::find(sides, sides + 3, n) == sides + 3; }),
            pLines->end());
    };
    keepOn(&pSnap->guideXs, xs);
    keepOn(&pSnap->guideYs, ys);
}

}  // namespace canvas

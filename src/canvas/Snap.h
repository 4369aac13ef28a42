#pragma once
#include <windows.h>

#include <vector>

class AdObj;
class AdSenseTemplate;

// Snapping a dragged object to what lies around it, as plain arithmetic: the lines the
// others offer and the dragged rectangle in, the correction of the movement and the lines
// it lands on out.
namespace canvas {

// Lines in template pixels: x of the vertical ones, y of the horizontal ones.
struct SnapLines {
    std::vector<int> xs, ys;
};

// The edges and centre of every object but pDragged (the ad unit among them) and the
// template's origin.
SnapLines CollectSnapLines(AdSenseTemplate *pTemplate, const AdObj *pDragged);

struct SnapInput {
    int nMode;   // the drag's HitCode: a move offers all six lines of the object, a resize
                 // the sides it pulls
    RECT rcRaw;  // the dragged rectangle where the mouse alone would put it
    int nZoom;   // screen pixels per 100 template pixels; 0 counts as 100
    int nReach;  // screen pixels within which a side is caught by a line
};

struct SnapResult {
    int nDx, nDy;  // template pixels to add to the movement; 0 on an axis that did not snap
    // The lines the snapped sides lie on (a guide each); empty on an axis that did not snap.
    std::vector<int> guideXs, guideYs;
};

// On each axis the line nearest to one of the dragged sides, measured on screen, wins when
// it is within reach; the sides that then lie on a line show their guides.
SnapResult ComputeSnap(const SnapInput &in, const SnapLines &lines);

// Drops the guides of *pSnap that no side of rc (left, middle, right; top, middle, bottom)
// lies on.
void KeepGuidesOn(const RECT &rc, SnapResult *pSnap);

}  // namespace canvas

#pragma once
#include <windows.h>

// One step of moving or resizing an object with the mouse, as plain arithmetic: the object's
// rectangle, the mouse delta and the visible template area in, the new rectangle and any
// auto-scroll out.
namespace canvas {

struct DragInput {
    int nMode;               // a HitCode other than HIT_NONE
    RECT rcObject;           // template coordinates
    int nDx, nDy;            // the movement to apply to rcObject, in template pixels
    RECT rcView;             // the template area on screen
    int nScrollX, nScrollY;  // in screen pixels
    int nZoom;               // percent; 0 counts as 100
};

struct DragResult {
    bool bChanged;  // false: the limits ate the whole movement
    RECT rcObject;  // rcObject moved as far as the limits let it
    bool bScrolled;
    int nScrollX, nScrollY;  // also valid when bChanged is false
    // A side stopped at a limit (the origin or the 2-pixel minimum) short of the movement.
    bool bLimited;
};

// Sides never pass the template origin and a resized object keeps at least 2 pixels per
// axis; a side that leaves the view scrolls it by the overshoot at the zoom, left and up
// never below 0.
DragResult ComputeDragStep(const DragInput &in);

}  // namespace canvas

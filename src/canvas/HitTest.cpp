/*
 * Maps a mouse point to a drag mode against an object's rectangle, then maps the mode to a cursor.
 * HitTestBands tries the interior, the four edge bands and the four corner squares, in that order.
 * CursorGroup folds the codes into groups that CursorGroupResource turns into system cursors.
 */
#include "canvas/HitTest.h"

namespace canvas {

static bool InBand(int left, int top, int right, int bottom, POINT pt)
{
    // PtInRect excludes the right and bottom sides, so a band from a to b covers a to b - 1.
    RECT band = {left, top, right, bottom};
    return PtInRect(&band, pt) != FALSE;
}

bool HitsObject(const RECT &rc, POINT pt, int nMargin)
{
    RECT grown = rc;
    InflateRect(&grown, nMargin, nMargin);
    return PtInRect(&grown, pt) != FALSE;
}

int HitTestBands(const RECT &rc, POINT pt, bool bButtonDown, bool bResizable, int nGrip)
{
    const int g = nGrip;
    // The interior is shrunk by nGrip on each side so that a move never takes the grip bands: with
    // rc 0..100 and nGrip 2 it is 2..98.
    if (bButtonDown && InBand(rc.left + g, rc.top + g, rc.right - g, rc.bottom - g, pt))
        return HIT_MOVE;
    if (!bResizable)
        return HIT_NONE;

    // Edges first, each a band 2 * nGrip pixels wide centred on the edge and stopping nGrip
    // pixels short of the corners; the corners are squares of the same size.
    if (InBand(rc.left + g, rc.top - g, rc.right - g, rc.top + g, pt))
        return HIT_TOP;
    if (InBand(rc.left + g, rc.bottom - g, rc.right - g, rc.bottom + g, pt))
        return HIT_BOTTOM;
    if (InBand(rc.left - g, rc.top + g, rc.left + g, rc.bottom - g, pt))
        return HIT_LEFT;
    if (InBand(rc.right - g, rc.top + g, rc.right + g, rc.bottom - g, pt))
        return HIT_RIGHT;

    struct Corner {
        int x, y, code;
    };
    const Corner corners[] = {
        {rc.left, rc.top, HIT_TOPLEFT},
        {rc.right, rc.bottom, HIT_BOTTOMRIGHT},
        {rc.right, rc.top, HIT_TOPRIGHT},
        {rc.left, rc.bottom, HIT_BOTTOMLEFT},
    };
    // Corners overlap only on rectangles narrower than 2 * nGrip; the first square listed then
    // wins.
    for (const Corner &c : corners)
        if (InBand(c.x - g, c.y - g, c.x + g, c.y + g, pt))
            return c.code;
    return HIT_NONE;
}

int CursorGroup(int nHitCode)
{
    switch (nHitCode) {
    // Opposite edges and opposite corners share a group; 0 stands for any other code, including
    // HIT_NONE.
    case HIT_MOVE: return 1;
    case HIT_TOP:
    case HIT_BOTTOM: return 2;
    case HIT_LEFT:
    case HIT_RIGHT: return 3;
    case HIT_TOPRIGHT:
    case HIT_BOTTOMLEFT: return 4;
    case HIT_TOPLEFT:
    case HIT_BOTTOMRIGHT: return 5;
    default: return 0;
    }
}

LPCSTR CursorGroupResource(int nGroup)
{
    static const LPCSTR resources[CURSOR_GROUP_COUNT] = {
        IDC_ARROW, IDC_CROSS, IDC_SIZENS, IDC_SIZEWE, IDC_SIZENESW, IDC_SIZENWSE,
    };
    // An out-of-range group gets the arrow.
    if (nGroup < 0 || nGroup >= CURSOR_GROUP_COUNT)
        return IDC_ARROW;
    return resources[nGroup];
}

}  // namespace canvas

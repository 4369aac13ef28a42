/*
 * Checks snapping of a dragged object to guide lines. ComputeSnap takes the drag mode, the raw
 * rectangle in template pixels, the zoom percent and a reach in screen pixels. It returns the
 * offset that brings the nearest side onto a line, together with the lines to draw as guides.
 * KeepGuidesOn then drops each guide that no side of the final rectangle lies on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "canvas/HitTest.h"
#include "canvas/Snap.h"

using namespace canvas;

namespace {

// Lines a little apart, so that each case has one nearest line.
const SnapLines kLines = {{0, 40, 100, 157}, {0, 30, 90}};

// dx and dy are the expected offsets in template pixels; the guide lists are the lines expected to
// show.
struct Case {
    const char *what;
    int nMode;
    RECT rcRaw;
    int nZoom, nReach;
    int dx, dy;
    std::vector<int> guideXs, guideYs;
};

}  // namespace

// Reach is measured in screen pixels and includes its end: at 25 % a left side at 60 is 20
// template pixels from 40, which is 5 on screen, so it moves by -20; at 100 % a left side 6 from
// 40 stays.
TEST(Snap, TheNearestSideOnEachAxisTakesItsLineWithinReach)
{
    const Case cases[] = {
        {"left onto 40", HIT_MOVE, {37, 200, 57, 220}, 100, 5, 3, 0, {40}, {}},
        {"the nearer of two sides wins", HIT_MOVE, {38, 200, 98, 220}, 100, 5, 2, 0, {40, 100}, {}},
        {"centre onto 100", HIT_MOVE, {84, 200, 120, 220}, 100, 5, -2, 0, {100}, {}},
        {"right onto 157 from beyond", HIT_MOVE, {120, 200, 160, 220}, 100, 5, -3, 0, {157}, {}},
        {"both axes", HIT_MOVE, {36, 26, 56, 46}, 100, 5, 4, 4, {40}, {30}},
        {"6 screen px at 100 %", HIT_MOVE, {46, 200, 66, 220}, 100, 5, 0, 0, {}, {}},
        {"3 template px are 6 screen px at 200 %",
         HIT_MOVE,
         {43, 200, 63, 220},
         200,
         5,
         0,
         0,
         {},
         {}},
        {"2 template px are 4 at 200 %", HIT_MOVE, {42, 200, 62, 220}, 200, 5, -2, 0, {40}, {}},
        {"20 template px are 5 at 25 %", HIT_MOVE, {60, 200, 64, 220}, 25, 5, -20, 0, {40}, {}},
        {"a pulled left side", HIT_LEFT, {42, 200, 300, 220}, 100, 5, -2, 0, {40}, {}},
        {"a pulled right side, not the left",
         HIT_RIGHT,
         {41, 200, 154, 220},
         100,
         5,
         3,
         0,
         {157},
         {}},
        {"a resize moves no centre", HIT_RIGHT, {0, 200, 196, 220}, 100, 5, 0, 0, {}, {}},
        {"a bottom-right corner", HIT_BOTTOMRIGHT, {0, 0, 98, 87}, 100, 5, 2, 3, {100}, {90}},
        {"a wider reach on a denser screen", HIT_MOVE, {45, 200, 65, 220}, 150, 8, -5, 0, {40}, {}},
        {"no drag, no snap", HIT_NONE, {37, 200, 57, 220}, 100, 5, 0, 0, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const SnapResult r = ComputeSnap(SnapInput{c.nMode, c.rcRaw, c.nZoom, c.nReach}, kLines);
        EXPECT_EQ(r.nDx, c.dx);
        EXPECT_EQ(r.nDy, c.dy);
        EXPECT_EQ(r.guideXs, c.guideXs);
        EXPECT_EQ(r.guideYs, c.guideYs);
    }
}

// Only the left side's 40 matches the rectangle {40, 50, 70, 80}: its right at 70 is not on 100,
// and neither 50 nor 80 is on 30.
TEST(Snap, AGuideStaysOnlyWhereASideEndedOnIt)
{
    SnapResult r = {0, 0, {40, 100}, {30}};
    // A limit held the object back: its left is on 40, nothing on 100 or 30.
    KeepGuidesOn(RECT{40, 50, 70, 80}, &r);
    EXPECT_EQ(r.guideXs, std::vector<int>{40});
    EXPECT_TRUE(r.guideYs.empty());
}

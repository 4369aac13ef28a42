// Where a pasted or duplicated object lands: one step right and down of its source, a step
// further past copies already there, within the part of the template the user sees.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "AdTemplate/CopyPlacement.h"
#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdObjects.h"

namespace {

// One row of the placement table. szWhat names the case for SCOPED_TRACE, rcSource is the source
// object's rectangle, rcView the visible part of the template, taken the top-left corners already
// occupied, and expected the corner PlaceCopy must answer.
struct PlaceCase {
    const char *szWhat;
    RECT rcSource;
    RECT rcView;
    std::vector<POINT> taken;
    POINT expected;
};

}  // namespace

TEST(CopyPlacement, LandsAStepOnPastTakenPlacesWithinTheView)
{
    // An 800 by 400 view at the origin. Most rows share it, so only the source and the taken
    // corners vary.
    const RECT kView = {0, 0, 800, 400};
    // The step is 10 each way. "Cascades": (100, 50) is taken, (110, 60) too, so (120, 70).
    // "Bottom edge": a source 30 high at top 370 would land at 380 and end at 410, past 400, so y
    // is held at 370 while x still moves to 20.
    const PlaceCase kCases[] = {
        {"a first copy", {100, 50, 160, 80}, kView, {{100, 50}}, {110, 60}},
        {"a second paste cascades", {100, 50, 160, 80}, kView, {{100, 50}, {110, 60}}, {120, 70}},
        {"and a third", {100, 50, 160, 80}, kView, {{100, 50}, {110, 60}, {120, 70}}, {130, 80}},
        {"only the exact corner counts as taken",
         {100, 50, 160, 80},
         kView,
         {{100, 50}, {111, 60}},
         {110, 60}},
        {"the source gone (cut) lands a step on all the same",
         {100, 50, 160, 80},
         kView,
         {},
         {110, 60}},
        {"the right edge of the view holds it", {750, 50, 790, 80}, kView, {}, {760, 60}},
        {"an object wider than the room left is pulled back",
         {760, 50, 800, 80},
         kView,
         {},
         {760, 60}},
        {"the bottom edge likewise", {10, 370, 40, 400}, kView, {}, {20, 370}},
        {"held in both and taken: it stays on the held place",
         {760, 370, 800, 400},
         kView,
         {{760, 370}},
         {760, 370}},
        {"held in x, it still cascades down", {760, 50, 800, 80}, kView, {{760, 60}}, {760, 70}},
        {"a source scrolled out of view lands at the view's edge",
         {10, 10, 50, 30},
         {300, 200, 800, 400},
         {},
         {300, 200}},
        {"wider than the whole view: its left edge shows", {0, 0, 2000, 30}, kView, {}, {0, 10}},
        {"coordinates at the ends of the range do not overflow",
         {INT_MAX - 5, INT_MAX - 5, INT_MAX, INT_MAX},
         {0, 0, INT_MAX, INT_MAX},
         {},
         {INT_MAX - 5, INT_MAX - 5}},
        {"nor does a source reaching below the range",
         {INT_MIN, INT_MIN, INT_MAX, INT_MAX},
         kView,
         {},
         {0, 0}},
    };
    for (const PlaceCase &c : kCases) {
        SCOPED_TRACE(c.szWhat);
        // The trace names the failing row, and x and y are checked apart, so the message shows
        // which one is off.
        const POINT pt = PlaceCopy(c.rcSource, c.rcView, c.taken);
        EXPECT_EQ(pt.x, c.expected.x);
        EXPECT_EQ(pt.y, c.expected.y);
    }
}

// The line kind's move must shift both end points along with the bounding rectangle, by the same
// dx and dy.
TEST(CopyPlacement, MovingALineMovesItsPointsWithItsRectangle)
{
    AdLine line;
    line.SetStart(10, 20);
    line.SetEnd(110, 20);
    const RECT rc = {10, 18, 110, 22};
    line.SetPos(&rc);
    // Worked numbers: start (10, 20) becomes (20, 25), end (110, 20) becomes (120, 25), and the
    // rectangle's bottom 22 becomes 27.
    FindKind(OBJ_LINE)->pfnMoveBy(&line, 10, 5);
    EXPECT_EQ(line.m_ptStart.x, 20);
    EXPECT_EQ(line.m_ptStart.y, 25);
    EXPECT_EQ(line.m_ptEnd.x, 120);
    EXPECT_EQ(line.m_ptEnd.y, 25);
    EXPECT_EQ(line.GetPos()->left, 20);
    EXPECT_EQ(line.GetPos()->bottom, 27);
}

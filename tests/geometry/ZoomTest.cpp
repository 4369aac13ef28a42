/*
 * Checks the canvas zoom arithmetic, with a zoom percentage that the cases hold between 25 and
 * 800. NextZoomStep walks a fixed ladder of steps and ZoomToFit picks a zoom for the room
 * available. ToScreen and ToTemplate convert coordinates while ToTemplateDistance converts mouse
 * movements, and RulerStepsAt and LineStepAt scale the ruler and scroll steps. ComputeDragStep
 * applies a drag in template pixels and reports both the auto-scroll in screen pixels and whether
 * a limit held a side back.
 */
#include <gtest/gtest.h>

#include "canvas/DragStep.h"
#include "canvas/HitTest.h"
#include "canvas/Rulers.h"
#include "canvas/Zoom.h"
#include "RectPrinter.h"

using namespace canvas;

using testsupport::ExpectRect;

TEST(Zoom, StepsInAndOutAndStopAtTheEnds)
{
    // A value off the ladder is first brought within 25..800, so 5 steps in to 50 and out to 25,
    // and 5000 to 800 and 600.
    const struct {
        int nZoom, nIn, nOut;
    } cases[] = {
        {25, 50, 25},
        {50, 75, 25},
        {75, 100, 50},
        {100, 150, 75},
        {150, 200, 100},
        {200, 300, 150},
        {300, 400, 200},
        {400, 600, 300},
        {600, 800, 400},
        {800, 800, 600},
        // Between the steps (a fitted zoom): the next step in that direction.
        {137, 150, 100},
        {26, 50, 25},
        {799, 800, 600},
        // Out of range: held within it first.
        {5, 50, 25},
        {5000, 800, 600},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(NextZoomStep(c.nZoom, 1), c.nIn) << c.nZoom;
        EXPECT_EQ(NextZoomStep(c.nZoom, -1), c.nOut) << c.nZoom;
    }
}

TEST(Zoom, FitIsTheLargestZoomThatShowsEverything)
{
    // The result rounds down so that it still fits: 600 * 100 / 145 is 413.8, giving 413, and 700
    // * 100 / 748 is 93.6, giving 93; with no room or nothing to show the result is 0.
    const struct {
        const char *what;
        int cw, ch, aw, ah, nExpected;
    } cases[] = {
        {"button in a large window", 145, 145, 1000, 600, 413},
        {"leaderboard: the width decides", 748, 110, 700, 600, 93},
        {"skyscraper: the height decides", 180, 620, 1000, 550, 88},
        {"exactly twice", 100, 50, 200, 100, 200},
        {"tiny template: at most 800 %", 10, 10, 1000, 1000, 800},
        {"huge template: at least 25 %", 20000, 20000, 500, 500, 25},
        {"no room", 100, 100, 0, 300, 0},
        {"nothing to show", 0, 100, 300, 300, 0},
    };
    for (const auto &c : cases) {
        const int n = ZoomToFit(c.cw, c.ch, c.aw, c.ah);
        EXPECT_EQ(n, c.nExpected) << c.what;
        // Whatever it picks within the range fits.
        if (n > ZOOM_MIN && n < ZOOM_MAX) {
            EXPECT_LE(ToScreen(c.cw, n), c.aw) << c.what;
            EXPECT_LE(ToScreen(c.ch, n), c.ah) << c.what;
        }
    }
}

TEST(Zoom, ScreenAndTemplatePixelsAtEachZoom)
{
    // ToScreen rounds half up and ToTemplate rounds down: 37 at 50 % is 18.5 and becomes 19, -3 is
    // -1.5 and becomes -1, while 75 at 200 % is 37.5 and goes back to 37, and -1 at 400 % becomes
    // -1.
    const struct {
        int nZoom, t, nScreen, s, nTemplate;
    } cases[] = {
        {100, 37, 37, 37, 37}, {50, 37, 19, 19, 38},
        {50, -3, -1, -1, -2},  {150, 3, 5, 5, 3},
        {150, 2, 3, 4, 2},     {200, 37, 74, 75, 37},
        {400, 10, 40, 43, 10}, {400, -1, -4, -1, -1},
        {25, 10, 3, 3, 12},    {800, 1000, 8000, 7999, 999},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(ToScreen(c.t, c.nZoom), c.nScreen) << c.nZoom << "% t " << c.t;
        EXPECT_EQ(ToTemplate(c.s, c.nZoom), c.nTemplate) << c.nZoom << "% s " << c.s;
    }
}

TEST(Zoom, MouseDistancesRoundOnceHalfAwayFromZero)
{
    // At 400 % a distance of 2 is 0.5 and becomes 1, -2 becomes -1, and -6 is -1.5 and becomes -2;
    // rounding is symmetric, unlike the coordinate conversion.
    const struct {
        int nZoom, s, t;
    } cases[] = {
        {400, 1, 0}, {400, 2, 1}, {400, 8, 2}, {400, -2, -1}, {400, -5, -1}, {400, -6, -2},
        {200, 1, 1}, {200, 3, 2}, {150, 3, 2}, {150, 2, 1},   {50, 7, 14},   {100, -9, -9},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ToTemplateDistance(c.s, c.nZoom), c.t) << c.nZoom << "% " << c.s;
}

TEST(Zoom, RulerTicksSuitTheZoom)
{
    const struct {
        int nZoom, nTick, nLabel;
    } cases[] = {
        {25, 40, 200}, {50, 20, 100}, {75, 20, 100}, {100, 10, 50}, {150, 10, 50},
        {200, 5, 25},  {400, 5, 25},  {600, 2, 10},  {800, 2, 10},
    };
    // At 25 % the label step of 200 template pixels is 50 on screen; at 75 % the 100 gives 75.
    for (const auto &c : cases) {
        const RulerSteps steps = RulerStepsAt(c.nZoom);
        EXPECT_EQ(steps.nTick, c.nTick) << c.nZoom;
        EXPECT_EQ(steps.nLabel, c.nLabel) << c.nZoom;
        // Labels never crowd: 50 screen pixels or more apart.
        EXPECT_GE(ToScreen(steps.nLabel, c.nZoom), 50) << c.nZoom;
    }
}

// The step grows with the zoom, so 5 at 400 % is 20, but it never drops below the base step: 5 at
// 25 % stays 5.
TEST(Zoom, LineStepsKeepPace)
{
    EXPECT_EQ(LineStepAt(5, 100), 5);
    EXPECT_EQ(LineStepAt(1, 100), 1);
    EXPECT_EQ(LineStepAt(5, 400), 20);
    EXPECT_EQ(LineStepAt(5, 25), 5);
    EXPECT_EQ(LineStepAt(1, 800), 8);
}

// Auto-scroll at a zoom: the overshoot in template pixels scrolls the view by as many
// screen pixels as it covers.
TEST(Zoom, DragAutoScrollsByTheScaledOvershoot)
{
    // The view is 250 template pixels wide: at 200 % the right side ends at 240 + 20 = 260, 10
    // past 250, which is 20 screen pixels; in the last case the view starts at 200 / 2 = 100, the
    // left side reaches 80, and 40 screen pixels are scrolled back from 200 to 160.
    const struct {
        int nZoom;
        RECT rcObject;
        int dx;
        int sx;
        int nExpectedScroll;
    } cases[] = {
        // View 0..250 template pixels wide; the right side goes 10 past it.
        {200, {200, 10, 240, 50}, 20, 0, 20},
        {400, {200, 10, 240, 50}, 20, 0, 40},
        {50, {200, 10, 240, 50}, 20, 0, 5},
        // Left past a view starting at 100 (scrolled 200 screen pixels at 200 %).
        {200, {110, 10, 150, 50}, -30, 200, 160},
    };
    for (const auto &c : cases) {
        DragInput in = {};
        in.nMode = HIT_MOVE;
        in.rcObject = c.rcObject;
        in.nDx = c.dx;
        // The view rectangle is in template pixels and is derived from the screen scroll position.
        const int nViewLeft = ToTemplate(c.sx, c.nZoom);
        in.rcView = {nViewLeft, 0, nViewLeft + 250, 200};
        in.nScrollX = c.sx;
        in.nZoom = c.nZoom;
        const DragResult out = ComputeDragStep(in);
        EXPECT_TRUE(out.bScrolled) << c.nZoom;
        EXPECT_EQ(out.nScrollX, c.nExpectedScroll) << c.nZoom;
        EXPECT_FALSE(out.bLimited) << c.nZoom;
        // The object still moves by the whole dx; scrolling takes nothing off the drag.
        RECT expected = c.rcObject;
        OffsetRect(&expected, c.dx, 0);
        ExpectRect(out.rcObject, expected);
    }
}

TEST(Zoom, DragTellsWhenALimitHeldASideBack)
{
    // With {100, 100, 200, 150}: moving 150 left puts the left at -50, pulling the bottom up 80
    // puts it at 70, above the top at 100, and moving the left 120 right passes the right at 200.
    const struct {
        const char *what;
        int nMode, dx, dy;
        bool bLimited;
    } cases[] = {
        {"free move", HIT_MOVE, 5, 5, false},
        {"move past the origin", HIT_MOVE, -150, 0, true},
        {"bottom past the top", HIT_BOTTOM, 0, -80, true},
        {"left past the right", HIT_LEFT, 120, 0, true},
        {"free resize", HIT_RIGHT, 30, 0, false},
    };
    for (const auto &c : cases) {
        DragInput in = {};
        in.nMode = c.nMode;
        in.rcObject = {100, 100, 200, 150};
        in.nDx = c.dx;
        in.nDy = c.dy;
        in.rcView = {0, 0, 1000, 1000};
        in.nZoom = 200;
        EXPECT_EQ(ComputeDragStep(in).bLimited, c.bLimited) << c.what;
    }
}

#include "CanvasFixture.h"

#include "PixelCanvas.h"
#include "TestSupport.h"
#include "canvas/SnapGuides.h"

#include <memory>

namespace {

// The dragged text (centre 135, 170) and a frame beside it (lines x 260, 280, 300 and y 200,
// 215, 230); the ad unit offers x 10, 374, 738 and y 10, 55, 100, the origin 0 and 0.
const RECT kText = {100, 150, 170, 190};
const RECT kFrame = {260, 200, 300, 230};

}  // namespace

class Snap : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        AddFrame(kFrame, RGB(0, 200, 0));
        m_pText = AddText(kText);
    }

    // The view at nZoom, scrolled to the origin.
    void ZoomTo(int nZoom)
    {
        m_pEdit->SetZoom(nZoom);
        Scroll(WM_HSCROLL, SB_LEFT);
        Scroll(WM_VSCROLL, SB_TOP);
        ASSERT_EQ(m_pEdit->GetScrollX(), 0);
        ASSERT_EQ(m_pEdit->GetScrollY(), 0);
    }
    LPARAM ClientAt(POINT ptTemplate, int sx = 0, int sy = 0) const
    {
        const POINT pt = m_pEdit->TemplateToClient(ptTemplate);
        return MAKELPARAM((WORD)(short)(pt.x + sx), (WORD)(short)(pt.y + sy));
    }
    // Presses on a template point and moves the mouse sx, sy screen pixels in nSteps steps.
    void DragScreen(POINT ptPress, int sx, int sy, int nSteps = 1)
    {
        SendMessageA(Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, ClientAt(ptPress));
        for (int i = 1; i <= nSteps; ++i)
            SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON,
                         ClientAt(ptPress, sx * i / nSteps, sy * i / nSteps));
    }
    void ReleaseScreen(POINT ptPress, int sx, int sy)
    {
        SendMessageA(Canvas(), WM_LBUTTONUP, 0, ClientAt(ptPress, sx, sy));
        testsupport::PumpMessages();
    }
    COLORREF ShownAtTemplate(int tx, int ty)
    {
        const POINT pt = m_pEdit->TemplateToClient(POINT{tx, ty});
        return Capture(Canvas())->At(pt.x, pt.y);
    }

    AdText *m_pText = nullptr;
};

TEST_F(Snap, SidesAndCentresCatchTheLinesWithinFiveScreenPixels)
{
    const POINT kInside = {135, 170}, kRightEdge = {170, 170};
    struct Case {
        const char *what;
        int nZoom;
        bool bAlt;
        POINT ptPress;
        int sx, sy;  // screen pixels
        RECT expected;
    };
    const Case cases[] = {
        {"left 5 px from the frame's left snaps",
         100,
         false,
         kInside,
         155,
         0,
         {260, 150, 330, 190}},
        {"left 6 px from the frame's left stays",
         100,
         false,
         kInside,
         154,
         0,
         {254, 150, 324, 190}},
        {"right onto the frame's left", 100, false, kInside, 85, 0, {190, 150, 260, 190}},
        {"centre onto the frame's centre", 100, false, kInside, 141, 0, {245, 150, 315, 190}},
        {"top onto the ad unit's bottom", 100, false, kInside, 0, -46, {100, 100, 170, 140}},
        {"both axes at once", 100, false, kInside, 155, -46, {260, 100, 330, 140}},
        {"left onto the origin before the ad unit", 100, false, kInside, -96, 0, {0, 150, 70, 190}},
        {"a pulled right side snaps", 100, false, kRightEdge, 93, 0, {100, 150, 260, 190}},
        {"a resize leaves the centre alone", 100, false, kRightEdge, 288, 0, {100, 150, 458, 190}},
        {"Alt snaps nothing", 100, true, kInside, 155, 0, {255, 150, 325, 190}},
        {"Alt snaps no resize either", 100, true, kRightEdge, 93, 0, {100, 150, 263, 190}},
        {"200 %: 2 template px are 4 screen px", 200, false, kInside, 316, 0, {260, 150, 330, 190}},
        {"200 %: 3 template px are 6 screen px", 200, false, kInside, 314, 0, {257, 150, 327, 190}},
        {"200 %: top onto the ad unit", 200, false, kInside, 0, -96, {100, 100, 170, 140}},
        {"200 %: Alt snaps nothing", 200, true, kInside, 316, 0, {258, 150, 328, 190}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_pText->SetPos(&kText);
        ZoomTo(c.nZoom);
        {
            std::unique_ptr<testsupport::AltHeld> pAlt(c.bAlt ? new testsupport::AltHeld : nullptr);
            DragScreen(c.ptPress, c.sx, c.sy);
        }
        ReleaseScreen(c.ptPress, c.sx, c.sy);
        EXPECT_TRUE(RectIs(*m_pText->GetPos(), c.expected));
    }
}

TEST_F(Snap, TurnedOffTheMouseAloneDecides)
{
    m_pEdit->SetSnapping(false);
    DragScreen(POINT{135, 170}, 155, -46);
    ReleaseScreen(POINT{135, 170}, 155, -46);
    EXPECT_TRUE(RectIs(*m_pText->GetPos(), {255, 104, 325, 144}));
}

// The whole movement since the press is placed and snapped anew at every step, so the lines
// passed on the way leave nothing behind.
TEST_F(Snap, ALongDragOfSmallStepsEndsWhereTheMouseDoes)
{
    for (int nZoom : {100, 200}) {
        SCOPED_TRACE(nZoom);
        m_pText->SetPos(&kText);
        ZoomTo(nZoom);
        // 151 template pixels to the right past the ad unit's and the frame's lines, and
        // 30 down past the frame's top, one screen pixel a step.
        const int sx = 151 * nZoom / 100, sy = 30 * nZoom / 100;
        DragScreen(POINT{135, 170}, sx, sy, sx);
        EXPECT_TRUE(RectIs(*m_pText->GetPos(), {251, 180, 321, 220}));
        // And back the same way to the press.
        for (int i = sx - 1; i >= 0; --i)
            SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON,
                         ClientAt(POINT{135, 170}, i, sy * i / sx));
        ReleaseScreen(POINT{135, 170}, 0, 0);
        EXPECT_TRUE(RectIs(*m_pText->GetPos(), kText));
    }
}

TEST_F(Snap, AGuideLineShowsWhileSnappedAndGoesAtTheRelease)
{
    const COLORREF kGuide = canvas::SnapGuides::Colour;
    const COLORREF kWhite = RGB(255, 255, 255);
    // Far below every object: only a guide can colour these points.
    EXPECT_EQ(ShownAtTemplate(260, 400), kWhite);
    DragScreen(POINT{135, 170}, 155, -46);
    EXPECT_EQ(ShownAtTemplate(260, 400), kGuide) << "the frame's left, snapped to";
    EXPECT_EQ(ShownAtTemplate(800, 100), kGuide) << "the ad unit's bottom, snapped to";
    EXPECT_EQ(ShownAtTemplate(261, 400), kWhite) << "one pixel wide";
    EXPECT_EQ(ShownAtTemplate(300, 400), kWhite) << "no guide where nothing snapped";
    // Moved off the lines, the guides go while the button is still down.
    SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON, ClientAt(POINT{135, 170}, 140, -30));
    EXPECT_EQ(ShownAtTemplate(260, 400), kWhite);
    SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON, ClientAt(POINT{135, 170}, 155, -46));
    EXPECT_EQ(ShownAtTemplate(260, 400), kGuide);
    ReleaseScreen(POINT{135, 170}, 155, -46);
    EXPECT_EQ(ShownAtTemplate(260, 400), kWhite);
    EXPECT_EQ(ShownAtTemplate(800, 100), kWhite);
    // Escape ends a snapped drag as well.
    m_pText->SetPos(&kText);
    DragScreen(POINT{135, 170}, 155, -46);
    ASSERT_EQ(ShownAtTemplate(260, 400), kGuide);
    SendMessageA(Canvas(), WM_KEYDOWN, VK_ESCAPE, 0);
    ReleaseScreen(POINT{135, 170}, 155, -46);
    EXPECT_EQ(ShownAtTemplate(260, 400), kWhite);
}

// Past the origin the press is taken again where the object stopped; the other axis, snapped
// at that moment, must go on from where the mouse put it, not from where the snap did.
TEST_F(Snap, AStopAtTheOriginLeavesNoSnapBehindOnTheOtherAxis)
{
    const POINT p = {135, 170};
    DragScreen(p, -110, -46);
    EXPECT_TRUE(RectIs(*m_pText->GetPos(), {0, 100, 70, 140})) << "stopped at 0, top snapped";
    SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON, ClientAt(p, -110, -6));
    EXPECT_TRUE(RectIs(*m_pText->GetPos(), {0, 144, 70, 184}));
    ReleaseScreen(p, -110, -6);
}

// The editing canvas at zooms other than 100 %: hit-testing with grips of a fixed size on
// screen, drags that add up the mouse's whole movement, scrolling and panning.
#include "CanvasFixture.h"

#include "PixelCanvas.h"
#include "TestSupport.h"
#include "canvas/HitTest.h"

using namespace canvas;

namespace {

const RECT kText = {200, 200, 300, 260};
const int kZooms[] = {50, 150, 200, 400};

}  // namespace

class ZoomedCanvas : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        // Far out, so that every zoom can scroll both ways round the text.
        AddText({2000, 1500, 2010, 1510});
        m_pText = AddText(kText);
    }

    // A client point: where a template point lands, moved by screen pixels.
    LPARAM Client(POINT ptTemplate, int dx = 0, int dy = 0) const
    {
        const POINT pt = m_pEdit->TemplateToClient(ptTemplate);
        return MAKELPARAM((WORD)(short)(pt.x + dx), (WORD)(short)(pt.y + dy));
    }
    void Mouse(UINT uMsg, LPARAM lParam)
    {
        SendMessageA(Canvas(), uMsg, uMsg == WM_LBUTTONUP ? 0 : MK_LBUTTON, lParam);
    }
    // Zooms in or out around the middle of the text, which stays where it is at 100 %:
    // in view, so that no drag scrolls.
    void ZoomAt(int nZoom)
    {
        m_pEdit->SetZoom(100);
        const POINT anchor = m_pEdit->TemplateToClient({250, 230});
        m_pEdit->SetZoom(nZoom, &anchor);
    }
    int HoverCode(POINT ptTemplate, int dx, int dy)
    {
        SendMessageA(Canvas(), WM_MOUSEMOVE, 0, Client(ptTemplate, dx, dy));
        return m_pEdit->GetDragMode();
    }

    AdText *m_pText = nullptr;
};

// The grips are bands 4 screen pixels wide at every zoom, round the object's scaled edges.
TEST_F(ZoomedCanvas, GripsKeepTheirSizeOnScreenAtEveryZoom)
{
    const POINT tl = {kText.left, kText.top}, br = {kText.right, kText.bottom};
    const POINT topMid = {250, kText.top}, rightMid = {kText.right, 230};
    const struct {
        const char *what;
        POINT at;
        int dx, dy;  // screen pixels from the scaled point
        int nCode;
    } cases[] = {
        // The object reaches one screen pixel beyond its rectangle; its grips are bands
        // reaching 2 screen pixels into it.
        {"on the top edge", topMid, 0, 0, HIT_TOP},
        {"1 above the top edge", topMid, 0, -1, HIT_TOP},
        {"2 above the top edge", topMid, 0, -2, HIT_NONE},
        {"1 inside the top edge", topMid, 0, 1, HIT_TOP},
        {"2 inside the top edge: the interior", topMid, 0, 2, HIT_NONE},
        {"on the right edge", rightMid, 0, 0, HIT_RIGHT},
        {"2 inside the right edge", rightMid, -2, 0, HIT_RIGHT},
        {"3 inside the right edge: the interior", rightMid, -3, 0, HIT_NONE},
        {"1 right of the right edge", rightMid, 1, 0, HIT_NONE},
        {"top-left corner", tl, -1, -1, HIT_TOPLEFT},
        {"inside the top-left corner", tl, 1, 1, HIT_TOPLEFT},
        {"bottom-right corner", br, 0, 0, HIT_BOTTOMRIGHT},
        {"beyond the bottom-right corner", br, 1, 1, HIT_NONE},
    };
    for (int nZoom : kZooms) {
        ZoomAt(nZoom);
        for (const auto &c : cases)
            EXPECT_EQ(HoverCode(c.at, c.dx, c.dy), c.nCode) << nZoom << "% " << c.what;
    }
}

TEST_F(ZoomedCanvas, ClicksSelectWhatIsDrawnThere)
{
    AdText *pOther = AddText({400, 200, 420, 210});
    for (int nZoom : kZooms) {
        ZoomAt(nZoom);
        m_tpl.SetCurrent(m_pText);
        // Inside the other object's scaled rectangle, near its far corner.
        const LPARAM inside = Client({420, 210}, -1, -1);
        Mouse(WM_LBUTTONDOWN, inside);
        Mouse(WM_LBUTTONUP, inside);
        EXPECT_EQ(m_tpl.GetCurrent(), pOther) << nZoom;
        // Two screen pixels beyond it is empty space (one still counts).
        m_tpl.SetCurrent(m_pText);
        const LPARAM beyond = Client({420, 210}, 2, 2);
        Mouse(WM_LBUTTONDOWN, beyond);
        Mouse(WM_LBUTTONUP, beyond);
        EXPECT_EQ(m_tpl.GetCurrent(), m_pText) << nZoom;
    }
}

// A drag in steps: the object ends at its place at the press plus the mouse's whole
// movement divided by the zoom, however small the steps.
TEST_F(ZoomedCanvas, DragsAddUpTheWholeMovement)
{
    const struct {
        const char *what;
        int nZoom;
        POINT grip;  // template point the press lands on
        int nSteps;  // mouse moves of (sx, sy) screen pixels each
        int sx, sy;
        RECT expected;
    } cases[] = {
        {"400 %: eight 1-pixel moves", 400, {250, 230}, 8, 1, 0, {202, 200, 302, 260}},
        {"400 %: seven 1-pixel moves up", 400, {250, 230}, 7, 0, -1, {200, 198, 300, 258}},
        {"400 %: one 3-pixel move", 400, {250, 230}, 1, 3, 3, {201, 201, 301, 261}},
        {"200 %: 30 pixels", 200, {250, 230}, 30, 1, 0, {215, 200, 315, 260}},
        {"150 %: 30 pixels in threes", 150, {250, 230}, 10, 3, 3, {220, 220, 320, 280}},
        {"50 %: 10 pixels", 50, {250, 230}, 10, 1, 0, {220, 200, 320, 260}},
        {"400 %: right edge, slowly", 400, {300, 230}, 12, 1, 0, {200, 200, 303, 260}},
        {"200 %: bottom edge up, slowly", 200, {250, 260}, 20, 0, -1, {200, 200, 300, 250}},
    };
    for (const auto &c : cases) {
        m_pText->SetPos(&kText);
        ZoomAt(c.nZoom);
        Mouse(WM_LBUTTONDOWN, Client(c.grip));
        for (int i = 1; i <= c.nSteps; ++i)
            Mouse(WM_MOUSEMOVE, Client(c.grip, i * c.sx, i * c.sy));
        Mouse(WM_LBUTTONUP, Client(c.grip, c.nSteps * c.sx, c.nSteps * c.sy));
        EXPECT_TRUE(RectIs(*m_pText->GetPos(), c.expected)) << c.what;
    }
}

TEST_F(ZoomedCanvas, ADragThereAndBackLeavesNoDrift)
{
    ZoomAt(400);
    const POINT grip = {250, 230};
    Mouse(WM_LBUTTONDOWN, Client(grip));
    for (int i = 1; i <= 9; ++i)
        Mouse(WM_MOUSEMOVE, Client(grip, i, -i));
    for (int i = 8; i >= 0; --i)
        Mouse(WM_MOUSEMOVE, Client(grip, i, -i));
    Mouse(WM_LBUTTONUP, Client(grip));
    EXPECT_TRUE(RectIs(*m_pText->GetPos(), kText));
}

TEST_F(ZoomedCanvas, LimitsHoldInTemplatePixels)
{
    ZoomAt(400);
    // The bottom edge pushed far above the top: 2 template pixels remain.
    const POINT bottom = {250, 260};
    Mouse(WM_LBUTTONDOWN, Client(bottom));
    Mouse(WM_MOUSEMOVE, Client(bottom, 0, -400));
    EXPECT_TRUE(RectIs(*m_pText->GetPos(), {200, 200, 300, 202}));
    // Coming back, the edge follows at once (a quarter pixel per screen pixel).
    Mouse(WM_MOUSEMOVE, Client(bottom, 0, -392));
    EXPECT_TRUE(RectIs(*m_pText->GetPos(), {200, 200, 300, 204}));
    Mouse(WM_LBUTTONUP, Client(bottom, 0, -392));
}

TEST_F(ZoomedCanvas, ZoomingKeepsThePointUnderTheAnchor)
{
    for (int nZoom : {200, 400, 800, 150, 50, 25}) {
        const POINT anchor = {600, 400};
        const POINT before = m_pEdit->ClientToTemplate(anchor);
        m_pEdit->SetZoom(nZoom, &anchor);
        const POINT after = m_pEdit->ClientToTemplate(anchor);
        // Unless the scroll range stops it (the view's left and top end at 0).
        if (m_pEdit->GetScrollX() > 0) {
            EXPECT_EQ(after.x, before.x) << nZoom;
        }
        if (m_pEdit->GetScrollY() > 0) {
            EXPECT_EQ(after.y, before.y) << nZoom;
        }
        EXPECT_EQ(m_pEdit->GetZoom(), nZoom);
    }
}

TEST_F(ZoomedCanvas, WheelPageKeysAndPanningMoveTheView)
{
    ZoomAt(400);
    const POINT ptScreen = {500, 300};
    const struct {
        const char *what;
        UINT uMsg;
        WPARAM wParam;
        int nDx, nDy;  // direction of the scroll change
    } steps[] = {
        {"wheel towards the user", WM_MOUSEWHEEL, MAKEWPARAM(0, (WORD)-WHEEL_DELTA), 0, 1},
        {"wheel away", WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0, -1},
        {"Shift+wheel", WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, (WORD)-WHEEL_DELTA), 1, 0},
        {"sideways wheel", WM_MOUSEHWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 1, 0},
        {"Page Down", WM_KEYDOWN, VK_NEXT, 0, 1},
        {"Page Up", WM_KEYDOWN, VK_PRIOR, 0, -1},
        {"End", WM_KEYDOWN, VK_END, 0, 1},
        {"Home", WM_KEYDOWN, VK_HOME, 0, -1},
    };
    for (const auto &s : steps) {
        const int sx = m_pEdit->GetScrollX(), sy = m_pEdit->GetScrollY();
        const LPARAM lParam = s.uMsg == WM_KEYDOWN ? 0 : MAKELPARAM(ptScreen.x, ptScreen.y);
        SendMessageA(Canvas(), s.uMsg, s.wParam, lParam);
        const int dx = m_pEdit->GetScrollX() - sx, dy = m_pEdit->GetScrollY() - sy;
        EXPECT_EQ(dx > 0 ? 1 : dx < 0 ? -1 : 0, s.nDx) << s.what;
        EXPECT_EQ(dy > 0 ? 1 : dy < 0 ? -1 : 0, s.nDy) << s.what;
    }
    // Those keys are the canvas's own; the others still reach its owner.
    EXPECT_TRUE(m_owner.keys.empty());
    // A middle-button drag pulls the template along with the pointer.
    const int sx = m_pEdit->GetScrollX(), sy = m_pEdit->GetScrollY();
    SendMessageA(Canvas(), WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(400, 300));
    SendMessageA(Canvas(), WM_MOUSEMOVE, MK_MBUTTON, MAKELPARAM(370, 290));
    SendMessageA(Canvas(), WM_MBUTTONUP, 0, MAKELPARAM(370, 290));
    EXPECT_EQ(m_pEdit->GetScrollX(), sx + 30);
    EXPECT_EQ(m_pEdit->GetScrollY(), sy + 10);
    EXPECT_TRUE(RectIs(*m_pText->GetPos(), kText));
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ZoomedCanvas, WithoutAnOwnerCtrlWheelZoomsAroundThePointer)
{
    POINT ptScreen = {500, 300};
    ClientToScreen(Canvas(), &ptScreen);
    const POINT before = m_pEdit->ClientToTemplate({500, 300});
    SendMessageA(Canvas(), WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, WHEEL_DELTA),
                 MAKELPARAM(ptScreen.x, ptScreen.y));
    EXPECT_EQ(m_pEdit->GetZoom(), 150);
    const POINT after = m_pEdit->ClientToTemplate({500, 300});
    EXPECT_EQ(after.x, before.x);
    EXPECT_EQ(after.y, before.y);
    // A touchpad's small pieces add up to one step.
    for (int i = 0; i < 4; ++i)
        SendMessageA(Canvas(), WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, (WORD)-30),
                     MAKELPARAM(ptScreen.x, ptScreen.y));
    EXPECT_EQ(m_pEdit->GetZoom(), 100);
}

// The rulers count template pixels: at 200 % a label stands where template x = 200 lands,
// and the ticks are 5 template pixels (10 screen pixels) apart.
TEST_F(ZoomedCanvas, RulersCountTemplatePixels)
{
    ZoomAt(200);
    m_pEdit->Refresh();
    auto shot = Capture(Canvas());
    const int x200 = m_pEdit->TemplateToClient({200, 0}).x;
    const int nAxis = AdEdit::RulerSize;
    // A long tick (3 pixels) at a label, short ones (1 pixel) every 10 screen pixels between.
    EXPECT_TRUE(shot->IsBlack(x200, nAxis - 3));
    EXPECT_TRUE(shot->IsBlack(x200 + 10, nAxis - 1));
    EXPECT_TRUE(shot->IsWhite(x200 + 10, nAxis - 2));
    EXPECT_TRUE(shot->IsWhite(x200 + 5, nAxis - 1));
    EXPECT_TRUE(shot->IsBlack(x200 + 50, nAxis - 3));  // 225
}

// At every zoom a drag step shows the objects that stay put from the kept scene: what it
// shows is what a paint drawing everything anew shows.
TEST_F(ZoomedCanvas, TheKeptSceneIsTheSceneAtEveryZoom)
{
    AddFrame({120, 150, 190, 280}, RGB(255, 0, 0));
    AddFrame({310, 180, 360, 240}, RGB(0, 160, 0));
    m_tpl.SetCurrent(m_pText);
    for (int nZoom : kZooms) {
        m_pText->SetPos(&kText);
        ZoomAt(nZoom);
        const POINT grip = {250, 230};
        Mouse(WM_LBUTTONDOWN, Client(grip));
        Mouse(WM_MOUSEMOVE, Client(grip, 9, 5));   // a paint that draws the scene and keeps it
        Mouse(WM_MOUSEMOVE, Client(grip, 17, 9));  // one that copies it
        auto fromScene = Capture(Canvas());
        m_pEdit->ForgetScene();
        m_pEdit->Refresh();
        auto drawnAnew = Capture(Canvas());
        Mouse(WM_LBUTTONUP, Client(grip, 17, 9));
        EXPECT_TRUE(fromScene->SameAs(*drawnAnew)) << nZoom;
    }
}

// With Space held, the left button pulls the view instead of the object under it.
TEST_F(ZoomedCanvas, SpaceAndDragPullsTheView)
{
    ZoomAt(400);
    BYTE state[256] = {};
    GetKeyboardState(state);
    state[VK_SPACE] = 0x80;
    SetKeyboardState(state);
    const int sx = m_pEdit->GetScrollX(), sy = m_pEdit->GetScrollY();
    const POINT grip = {250, 230};  // on the current object
    Mouse(WM_LBUTTONDOWN, Client(grip));
    Mouse(WM_MOUSEMOVE, Client(grip, -40, -25));
    Mouse(WM_LBUTTONUP, Client(grip, -40, -25));
    state[VK_SPACE] = 0;
    SetKeyboardState(state);
    EXPECT_EQ(m_pEdit->GetScrollX(), sx + 40);
    EXPECT_EQ(m_pEdit->GetScrollY(), sy + 25);
    EXPECT_TRUE(RectIs(*m_pText->GetPos(), kText));
    EXPECT_TRUE(m_owner.dragBegun.empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

// A drag step repaints only where its object was and where it is now. Whatever an object
// draws beyond its rectangle (a pen wider than the edge, its handles) must lie inside that:
// after every step, at every zoom, the view shows what a paint of everything shows, with no
// trace of an earlier place. Moves by a pixel and by a jump, a resize that grows and one
// that shrinks, for a thick-edged frame and for a text.
TEST_F(ZoomedCanvas, ADragLeavesNoTraceOfWhereItsObjectWas)
{
    m_pEdit->SetSnapping(false);  // a guide line is repainted on its own
    AdFrame *pFrame = AddFrame({120, 150, 190, 230}, RGB(255, 0, 0));
    pFrame->m_nFrameType = 1;
    pFrame->m_nLineWidth = 15;
    pFrame->m_crLine = RGB(0, 0, 160);
    pFrame->UpdatePen();
    const RECT rcFrame = *pFrame->GetPos();
    struct Step {
        int dx, dy;
    };
    const struct {
        const char *what;
        AdObj *pObj;
        POINT grip;  // template point pressed
        std::vector<Step> steps;
    } drags[] = {
        {"the frame moved", pFrame, {155, 190}, {{1, 0}, {2, 1}, {60, 45}, {-30, 70}, {-31, 70}}},
        {"the frame's corner pulled out and back", pFrame, {190, 230}, {{40, 30}, {-35, -40}}},
        {"the text moved", m_pText, {250, 230}, {{1, 1}, {80, -60}, {-90, 20}}},
    };
    for (int nZoom : {100, 200, 50}) {
        for (const auto &drag : drags) {
            SCOPED_TRACE(std::string(drag.what) + " at " + std::to_string(nZoom) + " %");
            pFrame->SetPos(&rcFrame);
            m_pText->SetPos(&kText);
            m_tpl.SetCurrent(drag.pObj);
            ZoomAt(nZoom);
            m_pEdit->Refresh();  // as every change of the template is shown
            Mouse(WM_LBUTTONDOWN, Client(drag.grip));
            for (const Step &step : drag.steps) {
                Mouse(WM_MOUSEMOVE, Client(drag.grip, step.dx, step.dy));
                auto shown = Capture(Canvas());
                m_pEdit->ForgetScene();
                m_pEdit->Refresh();
                EXPECT_TRUE(shown->SameAs(*Capture(Canvas()))) << step.dx << "," << step.dy;
            }
            Mouse(WM_LBUTTONUP, Client(drag.grip, drag.steps.back().dx, drag.steps.back().dy));
        }
    }
}

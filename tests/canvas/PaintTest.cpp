#include "CanvasFixture.h"

#include "AdPreview.h"
#include "PixelCanvas.h"
#include "TestSupport.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kGreen = RGB(0, 200, 0);
const COLORREF kBorder = RGB(0x33, 0x66, 0x99);

}  // namespace

// Frames F1 (red) and F2 (green) overlap; F1 is first in the list but current, and a text
// lies partly under the ad unit.
class Paint : public CanvasTest {
protected:
    void SetUp() override
    {
        CanvasTest::SetUp();
        m_pUnder = AddText({600, 80, 700, 150}, kGreen);
        m_pF1 = AddFrame({100, 150, 200, 250}, kRed);
        m_pF2 = AddFrame({150, 200, 250, 300}, kGreen);
        m_tpl.SetCurrent(m_pF1);
        m_pEdit->Refresh();
    }
    AdText *m_pUnder = nullptr;
    AdFrame *m_pF1 = nullptr;
    AdFrame *m_pF2 = nullptr;
};

TEST_F(Paint, EditingCanvasDrawsInListOrderWithTheCurrentMarksAndTheAdUnitOnTop)
{
    auto shot = Capture(Canvas());
    const int o = AdEdit::RulerSize;
    // F1 is current, yet F2 comes after it in the list and stays in front, as in the
    // exported picture.
    EXPECT_EQ(shot->At(175 + o, 225 + o), kGreen);
    EXPECT_EQ(shot->At(125 + o, 175 + o), kRed);
    EXPECT_EQ(shot->At(650 + o, 95 + o), kBorder);  // the ad unit over the text
    EXPECT_EQ(shot->At(650 + o, 120 + o), kGreen);
    // The current frame's handles stick out; the other frame's outline is dotted.
    EXPECT_TRUE(shot->AllOf({98 + o, 148 + o, 100 + o, 150 + o}, RGB(0, 0, 0)));
    const int dots = shot->CountOf({250 + o, 202 + o, 251 + o, 298 + o}, RGB(0, 0, 0));
    EXPECT_GT(dots, 20);
    EXPECT_LT(dots, 96);
    // The current frame's outline and its corner handle show over F2 in front of it.
    EXPECT_TRUE(shot->AllOf({200 + o, 210 + o, 201 + o, 240 + o}, RGB(0, 0, 0)));
    EXPECT_TRUE(shot->AllOf({198 + o, 248 + o, 202 + o, 252 + o}, RGB(0, 0, 0)));
    // A click on F2 makes it current and changes nothing of the order.
    Click(225, 275);
    ASSERT_EQ(m_tpl.GetCurrent(), m_pF2);
    shot = Capture(Canvas());
    EXPECT_EQ(shot->At(175 + o, 225 + o), kGreen);
    EXPECT_EQ(shot->At(200 + o, 230 + o), kGreen) << "F1's outline is under F2 again";
}

TEST_F(Paint, PreviewDrawsFromTheCornerWithoutOutlines)
{
    auto *pPreview = new AdPreview;
    pPreview->SetTemplate(&m_tpl);
    RECT rc = {0, 0, 800, 400};
    ASSERT_TRUE(pPreview->Create(m_hParent, &rc));
    pPreview->UpdateScrollBars();
    auto shot = Capture(pPreview->GetHandle());
    EXPECT_EQ(shot->At(125, 175), kRed);
    EXPECT_EQ(shot->At(650, 95), kBorder);
    EXPECT_EQ(shot->At(10, 10), kBorder);
    // Neither handles nor dotted outlines.
    EXPECT_TRUE(shot->AllOf({98, 148, 100, 150}, RGB(255, 255, 255)));
    EXPECT_TRUE(shot->AllOf({250, 200, 252, 300}, RGB(255, 255, 255)));
    EXPECT_TRUE(shot->AllOf({738, 10, 740, 100}, RGB(255, 255, 255)));
    DestroyWindow(pPreview->GetHandle());
}

// The preview shows the page: F2, later in the list, lies above F1 whichever is current
// (the editing canvas lifts the current one, as the test above shows).
TEST_F(Paint, PreviewStacksInListOrderWhicheverObjectIsCurrent)
{
    auto *pPreview = new AdPreview;
    pPreview->SetTemplate(&m_tpl);
    RECT rc = {0, 0, 800, 400};
    ASSERT_TRUE(pPreview->Create(m_hParent, &rc));
    for (AdFrame *pCurrent : {m_pF1, m_pF2}) {
        m_tpl.SetCurrent(pCurrent);
        pPreview->Refresh();
        auto view = Capture(pPreview->GetHandle());
        EXPECT_EQ(view->At(175, 225), kGreen) << pCurrent->m_szName;
        EXPECT_EQ(view->At(125, 175), kRed) << pCurrent->m_szName;
    }
    DestroyWindow(pPreview->GetHandle());
}

TEST_F(Paint, ShadowsShowTheirOutlineOnlyWhileEditing)
{
    AddObject(new AdShadow, {300, 350, 400, 420});
    m_tpl.SetCurrent(m_pF1);
    m_pEdit->Refresh();
    const int o = AdEdit::RulerSize;
    auto shot = Capture(Canvas());
    EXPECT_GT(shot->CountOf({300 + o, 350 + o, 301 + o, 420 + o}, RGB(0, 0, 0)), 10);

    auto *pPreview = new AdPreview;
    pPreview->SetTemplate(&m_tpl);
    RECT rc = {0, 0, 800, 500};
    ASSERT_TRUE(pPreview->Create(m_hParent, &rc));
    auto view = Capture(pPreview->GetHandle());
    EXPECT_TRUE(view->AllOf({295, 345, 405, 425}, RGB(255, 255, 255)));
    DestroyWindow(pPreview->GetHandle());
}

// A paint that does not reach the rulers leaves them alone; the left ruler's six-digit
// numbers run past its strip, and a paint of only that overhang draws them as a whole paint.
TEST_F(Paint, APaintOfOnlyTheOverhangOfLongRulerNumbersDrawsThem)
{
    const int o = AdEdit::RulerSize;
    // At 25 %, a scroll of 30,000 screen pixels shows template numbers past 120,000.
    AdFrame *pUnder = AddFrame({0, 119000, 160, 124000}, kRed);  // under the overhang
    m_pEdit->SetZoom(25);
    Scroll(WM_VSCROLL, SB_THUMBPOSITION, 30000);
    m_pEdit->Refresh();

    // Below the top ruler and right of the left one's strip and edge line.
    const RECT rcOverhang = {o + 1, o + 2, o + 12, 600};
    pUnder->m_rcPos = {1200, 119000, 1360, 124000};
    InvalidateRect(Canvas(), &rcOverhang, FALSE);
    UpdateWindow(Canvas());
    const auto part = Capture(Canvas());
    m_pEdit->ForgetScene();
    m_pEdit->Refresh();
    const auto whole = Capture(Canvas());
    ASSERT_LT(whole->CountOf(rcOverhang, RGB(255, 255, 255)),
              (rcOverhang.right - rcOverhang.left) * (rcOverhang.bottom - rcOverhang.top))
        << "no number runs past the strip: the case is not set up";
    for (int y = rcOverhang.top; y < rcOverhang.bottom; ++y)
        for (int x = rcOverhang.left; x < rcOverhang.right; ++x)
            ASSERT_EQ(whole->At(x, y), part->At(x, y)) << x << "," << y;
}

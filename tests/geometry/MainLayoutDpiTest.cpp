// The main window's layout on screens above 96 DPI: the 96 DPI layout, larger.
#include <gtest/gtest.h>

#include "main/MainLayout.h"
#include "resource.h"

using namespace mainlayout;

namespace {

// The comparisons are strict, so boxes that only share an edge do not overlap: a box at x 0 with
// cx 33 and one at x 33 give 33 < 33, which is false.
bool Overlap(const ControlBox &a, const ControlBox &b)
{
    return a.x < b.x + b.cx && b.x < a.x + a.cx && a.y < b.y + b.cy && b.y < a.y + a.cy;
}

// 96 is included so each scaling test also covers the identity; 120 is 1.25 times 96 and 288 is
// three times.
const int kDpis[] = {96, 120, 144, 168, 192, 288};

}  // namespace

TEST(MainLayoutDpi, At96DpiThePagesAreTheDesignLayoutsExactly)
{
    const PageLayout layouts[] = {EditPage, PreviewPage, CodePage};
    for (PageLayout layout : layouts) {
        // The odd size 1333 x 777 checks that a stretched layout, and not only the design one,
        // passes through unchanged at 96.
        for (const SIZE size : {SIZE{kPageWidth, kPageHeight}, SIZE{1333, 777}}) {
            const std::vector<ControlBox> design = layout(size.cx, size.cy);
            const std::vector<ControlBox> at96 = PageAtDpi(layout, size.cx, size.cy, 96);
            ASSERT_EQ(design.size(), at96.size());
            for (size_t i = 0; i < design.size(); ++i) {
                EXPECT_EQ(at96[i].x, design[i].x);
                EXPECT_EQ(at96[i].y, design[i].y);
                EXPECT_EQ(at96[i].cx, design[i].cx);
                EXPECT_EQ(at96[i].cy, design[i].cy);
            }
        }
    }
}

TEST(MainLayoutDpi, PagesScaleWithTheDpiAndKeepTheirRightAndBottomMargins)
{
    for (int nDpi : kDpis) {
        // The 7 extra pixels make the page wider than the scaled design, so the right margin is
        // measured against the real width.
        const int nWidth = MulDiv(kPageWidth, nDpi, 96) + 7,
                  nHeight = MulDiv(kPageHeight, nDpi, 96);
        const std::vector<ControlBox> boxes = PageAtDpi(CodePage, nWidth, nHeight, nDpi);
        const ControlBox save = Find(boxes, IDC_BTNSAVE), memo = Find(boxes, IDC_MEMCODE);
        // 150 x 27 at 96 DPI, 20 from the right edge and 35 from the bottom.
        EXPECT_NEAR(save.cx, MulDiv(150, nDpi, 96), 1) << nDpi << " DPI";
        EXPECT_NEAR(save.cy, MulDiv(27, nDpi, 96), 1) << nDpi << " DPI";
        // A margin is the difference of two rounded values, hence a tolerance of 2 against 1 for
        // the sizes.
        EXPECT_NEAR(nWidth - (save.x + save.cx), MulDiv(20, nDpi, 96), 2) << nDpi << " DPI";
        EXPECT_NEAR(nHeight - save.y, MulDiv(35, nDpi, 96), 2) << nDpi << " DPI";
        EXPECT_EQ(memo.x + memo.cx, save.x + save.cx) << nDpi << " DPI";
    }
}

// Rounding each box's size on its own would let boxes that touch overlap by a pixel.
TEST(MainLayoutDpi, BoxesThatTouchAt96DpiNeverOverlapWhenScaled)
{
    // Odd sizes give fractions at most DPIs: at 144 DPI the shared edge at 33 falls on 49.5 and
    // the one at 17 on 25.5, so both sides of each edge must come from the same scaled value.
    const ControlBox left = {1, 0, 0, 33, 17}, right = {2, 33, 0, 41, 17},
                     below = {3, 0, 17, 33, 9};
    for (int nDpi : kDpis) {
        const ControlBox a = ScaleBox(left, nDpi), b = ScaleBox(right, nDpi),
                         c = ScaleBox(below, nDpi);
        EXPECT_EQ(a.x + a.cx, b.x) << nDpi << " DPI";
        EXPECT_EQ(a.y + a.cy, c.y) << nDpi << " DPI";
        EXPECT_FALSE(Overlap(a, b) || Overlap(a, c)) << nDpi << " DPI";
    }
}

TEST(MainLayoutDpi, TopPanelAndMinimumSizeGrowWithTheDpi)
{
    const Insets tabs = {2, 24, 2, 2};
    for (int nDpi : kDpis) {
        // The 20 is taken off the bottom for the status bar; the tab insets stay unscaled, as the
        // + 24 below shows.
        const FrameAreas areas = Areas(2000, 1500, 20, tabs, nDpi);
        EXPECT_EQ(areas.rcTopPanel.bottom, MulDiv(kTopPanelHeight, nDpi, 96)) << nDpi << " DPI";
        EXPECT_EQ(areas.rcPage.top, MulDiv(kTopPanelHeight, nDpi, 96) + 24) << nDpi << " DPI";
        // In the checks below, the 4 is the tabs' left and right insets, 2 + 2, and the 16 is the
        // extra width passed here.
        const SIZE minimum = MinimumWindowSize(20, tabs, 16, 60, nDpi);
        EXPECT_GE(minimum.cx, MulDiv(kMinWindowWidth, nDpi, 96)) << nDpi << " DPI";
        EXPECT_GE(minimum.cx, 4 + MulDiv(kPageWidth, nDpi, 96) + 16) << nDpi << " DPI";
        EXPECT_GE(minimum.cy, MulDiv(kMinWindowHeight, nDpi, 96)) << nDpi << " DPI";
        const ControlBox help = Find(TopPanelAtDpi(MulDiv(1300, nDpi, 96), nDpi), IDC_BTNHELP);
        // At 1300 pixels at 96 DPI the Help button stands at 900.
        EXPECT_NEAR(help.x, MulDiv(900, nDpi, 96), 1) << nDpi << " DPI";
    }
}

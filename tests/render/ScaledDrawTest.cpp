// Objects drawn at a zoom: redrawn at the scale, not stretched; editing marks keep their
// size on screen.
#include <gtest/gtest.h>

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/DrawScale.h"
#include "AdTemplate/PictraDrawCache.h"
#include "PixelCanvas.h"
#include "RenderEnvironment.h"
#include "RectPrinter.h"

#include <memory>

using testsupport::ExpectRect;

namespace {

const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kGreen = RGB(0, 160, 0);

COLORREF Green(int, int)
{
    return kGreen;
}

// Black and white columns: every other source pixel.
COLORREF Stripes(int x, int)
{
    return x % 2 ? kWhite : kBlack;
}

// Draws obj on a white canvas at nZoom with the template origin at the canvas's corner.
std::unique_ptr<PixelCanvas> DrawAt(AdObj &obj, int nZoom, bool bNoOutline = true)
{
    auto canvas = std::make_unique<PixelCanvas>(400, 200);
    const ScaledDrawing scaled(canvas->DC(), nZoom, 0, 0);
    obj.SetOffset(0, 0);
    obj.Draw(canvas->DC(), bNoOutline);
    return canvas;
}

}  // namespace

TEST(ScaledDraw, AOnePixelFrameLineIsTwoPixelsWideAt200)
{
    AdFrame frame;
    frame.m_rcPos = {10, 10, 40, 30};
    frame.m_nLineWidth = 1;
    frame.m_crLine = kBlack;
    frame.m_crBack = kWhite;
    // At 1:1 the line covers columns 10 and 39 and rows 10 and 29.
    auto actual = DrawAt(frame, 100);
    ExpectRect(actual->BoundsOfOther(kWhite), 10, 10, 40, 30);
    auto canvas = DrawAt(frame, 200);
    ExpectRect(canvas->BoundsOfOther(kWhite), 20, 20, 80, 60);
    const struct {
        const char *what;
        RECT line;    // two pixels of black
        RECT beside;  // white inside it
    } edges[] = {
        {"left", {20, 24, 22, 56}, {22, 24, 23, 56}},
        {"right", {78, 24, 80, 56}, {77, 24, 78, 56}},
        {"top", {24, 20, 76, 22}, {24, 22, 76, 23}},
        {"bottom", {24, 58, 76, 60}, {24, 57, 76, 58}},
    };
    for (const auto &e : edges) {
        EXPECT_TRUE(canvas->AllOf(e.line, kBlack)) << e.what;
        EXPECT_TRUE(canvas->AllOf(e.beside, kWhite)) << e.what;
    }
}

TEST(ScaledDraw, ATextIsDrawnAtTwiceItsHeight)
{
    AdText text;
    text.SetText("Hg");
    text.m_rcPos = {5, 5, 95, 45};
    text.m_crText = kBlack;
    text.m_crBack = kWhite;
    const RECT rc1 = DrawAt(text, 100)->BoundsOfOther(kWhite);
    const RECT rc2 = DrawAt(text, 200)->BoundsOfOther(kWhite);
    const int h1 = rc1.bottom - rc1.top, h2 = rc2.bottom - rc2.top;
    const int w1 = rc1.right - rc1.left, w2 = rc2.right - rc2.left;
    ASSERT_GT(h1, 5);
    // Drawn anew from a font twice as high: as tall and as wide as the scaled text, give or
    // take the rounding of each glyph's edges.
    EXPECT_NEAR(h2, 2 * h1, 2);
    EXPECT_NEAR(w2, 2 * w1, 3);
    EXPECT_NEAR(rc2.top, 2 * rc1.top, 2);
}

TEST(ScaledDraw, EditingMarksKeepTheirSizeOnScreen)
{
    AdText text;
    text.SetText("");
    text.m_rcPos = {10, 10, 60, 40};
    text.m_crBack = kWhite;
    text.SetSelected(true);
    for (int nZoom : {50, 200, 400}) {
        auto canvas = DrawAt(text, nZoom, false);
        const int l = 10 * nZoom / 100, t = l, r = 60 * nZoom / 100, b = 40 * nZoom / 100;
        // A one-pixel outline on the scaled edges...
        EXPECT_TRUE(canvas->AllOf({l, t + 3, l + 1, b - 3}, kBlack)) << nZoom;
        // (Clear of the middle handle.)
        EXPECT_TRUE(canvas->AllOf({l + 1, t + 3, l + 2, t + 5}, kWhite)) << nZoom;
        EXPECT_TRUE(canvas->AllOf({r, t + 3, r + 1, b - 3}, kBlack)) << nZoom;
        // ...with 4 x 4 handles on its corners.
        EXPECT_TRUE(canvas->AllOf({r - 2, b - 2, r + 2, b + 2}, kBlack)) << nZoom;
        EXPECT_TRUE(canvas->IsWhite(r + 2, b + 2)) << nZoom;
        EXPECT_TRUE(canvas->IsWhite(r - 3, b - 3)) << nZoom;
    }
}

class ScaledPicture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(render::Binding(), nullptr);
        ClearPictureCache();
    }
    void TearDown() override { ClearPictureCache(); }

    void Use(COLORREF (*pixel)(int, int))
    {
        const std::string file = render::OwnCopyName(".bmp");
        ASSERT_TRUE(WriteBmp(file, 20, 12, pixel));
        m_image.SetFile(file.c_str());
        m_image.m_rcPos = {10, 15, 60, 45};
    }

    Pictra m_image;
};

TEST_F(ScaledPicture, CoversItsScaledSizeAtEachZoom)
{
    Use(Green);
    const struct {
        int nZoom;
        RECT covered;
    } cases[] = {
        {200, {20, 30, 60, 54}},
        {400, {40, 60, 120, 108}},
        {150, {15, 23, 45, 41}},
        {50, {5, 8, 15, 14}},
    };
    for (const auto &c : cases) {
        auto canvas = DrawAt(m_image, c.nZoom);
        ExpectRect(canvas->BoundsOfOther(kWhite), c.covered, "picture");
        EXPECT_TRUE(canvas->AllOf(c.covered, kGreen)) << c.nZoom;
    }
}

TEST_F(ScaledPicture, IsResampledSmoothlyNotStretched)
{
    Use(Stripes);
    // Enlarged: between a black and a white column lie greys, not a hard step.
    auto canvas = DrawAt(m_image, 400);
    int nGreys = 0;
    for (int x = 40; x < 120; ++x) {
        const COLORREF cr = canvas->At(x, 80);
        nGreys += cr != kBlack && cr != kWhite;
    }
    EXPECT_GT(nGreys, 40);
    // Shrunk to half: each pixel averages a black and a white one.
    canvas = DrawAt(m_image, 50);
    for (int x = 6; x < 14; ++x) {
        const int nGrey = GetRValue(canvas->At(x, 10));
        EXPECT_NEAR(nGrey, 128, 2) << x;
    }
}

TEST_F(ScaledPicture, TheMovingPictureKeepsItsResampledCopy)
{
    Use(Green);
    const long nDecodes = render::LibraryDrawCalls();
    for (int i = 0; i < 3; ++i) {
        MovingObjectPaint moving;
        m_image.m_rcPos = {10 + i, 15, 60 + i, 45};
        auto canvas = DrawAt(m_image, 300);
        const RECT covered = {30 + 3 * i, 45, 90 + 3 * i, 81};
        EXPECT_TRUE(canvas->AllOf(covered, kGreen)) << i;
    }
    EXPECT_EQ(render::LibraryDrawCalls() - nDecodes, 1);
}

// A dotted frame stays dotted when zoomed, as thick as scaled. (How long its dots are on
// screen is the platform's: GDI scales a geometric pen's pattern with the transform on
// Windows, Wine keeps it in device pixels.)
TEST(ScaledDraw, DashedLinesKeepTheirPatternScaled)
{
    AdFrame frame;
    frame.m_rcPos = {10, 10, 110, 40};
    frame.m_nLineWidth = 1;
    frame.m_nLineStyle = 3;  // dotted
    frame.m_crLine = kBlack;
    frame.m_crBack = kWhite;
    auto count = [](const PixelCanvas &canvas, int y, int x0, int x1) {
        int nBlack = 0, nRuns = 0;
        bool bInRun = false;
        for (int x = x0; x < x1; ++x) {
            const bool bBlack = canvas.IsBlack(x, y);
            nBlack += bBlack;
            nRuns += bBlack && !bInRun;
            bInRun = bBlack;
        }
        return std::make_pair(nBlack, nRuns);
    };
    // Along the top edge, away from the corners.
    const auto at1 = count(*DrawAt(frame, 100), 10, 20, 100);
    const auto at2 = count(*DrawAt(frame, 200), 20, 40, 200);
    ASSERT_GT(at1.second, 5);
    EXPECT_LT(at1.first, 80) << "dotted at 1:1";
    // Dots and gaps, not a solid line; between about a third and two thirds of it black.
    EXPECT_GE(at2.second, at1.second - 2);
    EXPECT_GT(at2.first, 160 / 3);
    EXPECT_LT(at2.first, 2 * 160 / 3);
    // Two pixels thick.
    EXPECT_EQ(count(*DrawAt(frame, 200), 21, 40, 200).first, at2.first);
}

// The canvases at the screen's DPI: a template pixel is one device-independent pixel at 100 %,
// the user's zoom multiplies into that, and what the canvases give the hand (clicks, drags,
// rulers) and the exported picture follow from it. Every expectation is worked out from the
// DPI and the template alone, not from the canvas's own arithmetic.
#include <stdint.h>

#include <string>

#include "AdPreview.h"
#include "AdTemplate/AdObjects.h"
#include "DpiMainWindow.h"
#include "PixelCanvas.h"
#include "TestSupport.h"
#include "canvas/Rulers.h"
#include "main/StatusLine.h"

namespace {

const COLORREF kRed = RGB(255, 0, 0);

class DpiCanvas : public DpiWindowFixture {
public:
    void TearDown() override
    {
        // The next tests start from the settings this one leaves: at 100 %.
        if (m_pForm && m_pForm->GetHandle())
            m_pForm->GetViewZoom().ZoomActual();
        DpiWindowFixture::TearDown();
    }

protected:
    AdEdit *Edit() const { return m_pForm->GetAdEdit(); }
    HWND Canvas() const { return Edit()->GetHandle(); }
    // A length at 96 DPI and 100 % as device pixels at this run's DPI and nZoom percent.
    int Device(int n, int nZoom = 100) const { return MulDiv(n, Dpi() * nZoom, 96 * 100); }
    // The client point that shows template point (tx, ty) at nZoom with the view at its start.
    POINT ClientOf(int tx, int ty, int nZoom = 100) const
    {
        const int nRuler = Device(AdEdit::RulerSize);
        return POINT{nRuler + Device(tx, nZoom), nRuler + Device(ty, nZoom)};
    }
    void ScrollToStart()
    {
        SendMessageA(Canvas(), WM_HSCROLL, SB_TOP, 0);
        SendMessageA(Canvas(), WM_VSCROLL, SB_TOP, 0);
    }
    // What the editing canvas shows now.
    void Shoot(PixelCanvas *pShot)
    {
        Edit()->Refresh();
        HDC hDC = GetDC(Canvas());
        BitBlt(pShot->DC(), 0, 0, pShot->Width(), pShot->Height(), hDC, 0, 0, SRCCOPY);
        ReleaseDC(Canvas(), hDC);
    }
    SIZE ClientSize() const
    {
        RECT rc;
        GetClientRect(Canvas(), &rc);
        return SIZE{rc.right, rc.bottom};
    }
    // The first pixel that is not white on row y from nFromX on (past the ruler's axis and the
    // focus frame's dotted column); -1 when none is.
    int FirstInkOnRow(const PixelCanvas &shot, int y, int nFromX) const
    {
        for (int x = nFromX; x < shot.Width(); ++x)
            if (!shot.IsWhite(x, y))
                return x;
        return -1;
    }
    // A mouse message at a client point, the left button held down but for its release.
    void Press(UINT uMsg, POINT pt)
    {
        SendMessageA(Canvas(), uMsg, uMsg == WM_LBUTTONUP ? 0 : MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    }
    AdText *AddText(const RECT &rc)
    {
        auto *pText = new AdText;
        pText->SetText("Sharp");
        pText->m_rcPos = rc;
        Tpl()->Add(pText);
        m_pForm->RefreshViews();
        return pText;
    }
    std::string StatusPart(StatusLine::Part nPart) const
    {
        return m_pForm->GetStatusLine().GetPartText(nPart);
    }
    int StatusPartEdge(int nPart) const
    {
        int edges[StatusLine::PART_COUNT] = {};
        SendMessageA(m_pForm->GetStatusBar(), SB_GETPARTS, StatusLine::PART_COUNT,
                     reinterpret_cast<LPARAM>(edges));
        return edges[nPart];
    }
};

uint64_t Fnv1a(const std::string &bytes)
{
    uint64_t h = 1469598103934665603ULL;
    for (unsigned char c : bytes)
        h = (h ^ c) * 1099511628211ULL;
    return h;
}

}  // namespace

TEST_F(DpiCanvas, AtOneHundredPercentATemplatePixelIsOneDeviceIndependentPixel)
{
    ScrollToStart();
    EXPECT_EQ(StatusPart(StatusLine::PART_ZOOM), "Zoom: 100 %");
    const SIZE size = ClientSize();
    PixelCanvas shot(size.cx, size.cy);
    Shoot(&shot);
    const RECT unit = *Tpl()->GetAdSense()->GetPos();
    const POINT inside = ClientOf(unit.left, unit.top + 7);
    EXPECT_EQ(FirstInkOnRow(shot, inside.y, Device(AdEdit::RulerSize) + 2), inside.x)
        << "at " << Dpi() << " DPI";
    // The rulers take their width at the DPI: the axis is black where it lies.
    const int nAxis = Device(AdEdit::RulerSize);
    EXPECT_TRUE(shot.IsBlack(nAxis + 40, nAxis)) << nAxis;
    EXPECT_TRUE(shot.IsWhite(nAxis + 40, nAxis + 1));
}

// A click selects what lies under it in template pixels, and a drag moves the object by the
// mouse's distance in device-independent pixels.
TEST_F(DpiCanvas, ClicksAndDragsWorkInTemplatePixels)
{
    ScrollToStart();
    AdText *pText = AddText({40, 140, 140, 170});
    Tpl()->SetCurrent(Tpl()->GetAdSense());
    // Just inside the text's right edge, and just outside it: one template pixel apart.
    const POINT in = ClientOf(138, 150), out = ClientOf(142, 150);
    Press(WM_LBUTTONDOWN, out);
    Press(WM_LBUTTONUP, out);
    EXPECT_NE(Tpl()->GetCurrent(), pText);
    Press(WM_LBUTTONDOWN, in);
    Press(WM_LBUTTONUP, in);
    ASSERT_EQ(Tpl()->GetCurrent(), pText);
    // Its grips are as large for the eye as at 96 DPI: 4 x 4 device-independent pixels.
    const SIZE size = ClientSize();
    PixelCanvas shot(size.cx, size.cy);
    Shoot(&shot);
    const POINT corner = ClientOf(40, 140);
    const int h = Device(2);
    EXPECT_TRUE(shot.AllOf({corner.x - h, corner.y - h, corner.x + h, corner.y + h}, RGB(0, 0, 0)))
        << h;
    // A press one device-independent pixel outside the left edge takes the edge.
    const POINT edge = {ClientOf(40, 155).x - Device(1), ClientOf(40, 155).y};
    Press(WM_LBUTTONDOWN, edge);
    Press(WM_MOUSEMOVE, POINT{edge.x - Device(10), edge.y});
    Press(WM_LBUTTONUP, POINT{edge.x - Device(10), edge.y});
    EXPECT_EQ(pText->GetPos()->left, 30);
    EXPECT_EQ(pText->GetPos()->right, 140);
    pText->m_rcPos = {40, 140, 140, 170};
    m_pForm->RefreshViews();

    // Mouse movements in device pixels, taken from the press; the object follows by the
    // movement in template pixels, rounded once.
    const struct {
        int dx, dy;
    } moves[] = {{1, 0},
                 {Device(3), 0},
                 {Device(3), Device(-5)},
                 {Device(30), Device(12)},
                 {-Device(10), Device(1)}};
    const POINT grip = ClientOf(90, 155);
    Press(WM_LBUTTONDOWN, grip);
    for (const auto &m : moves) {
        Press(WM_MOUSEMOVE, POINT{grip.x + m.dx, grip.y + m.dy});
        const int tx = MulDiv(m.dx, 96, Dpi()), ty = MulDiv(m.dy, 96, Dpi());
        EXPECT_EQ(pText->GetPos()->left, 40 + tx) << m.dx << " at " << Dpi() << " DPI";
        EXPECT_EQ(pText->GetPos()->top, 140 + ty) << m.dy;
        EXPECT_EQ(pText->GetPos()->right - pText->GetPos()->left, 100);
    }
    Press(WM_LBUTTONUP, POINT{grip.x - Device(10), grip.y + Device(1)});
    EXPECT_EQ(pText->GetPos()->left, 30);
    EXPECT_EQ(pText->GetPos()->top, 141);
}

// The user's zoom and the screen's scale multiply: at 192 DPI and 200 % a template pixel
// covers four device pixels, as a one-pixel frame line and the ad unit's place show.
TEST_F(DpiCanvas, TheUsersZoomIsMultipliedByTheScreensScale)
{
    auto *pFrame = new AdFrame;
    pFrame->m_rcPos = {20, 130, 120, 190};
    pFrame->m_crLine = kRed;
    pFrame->m_nLineWidth = 1;
    Tpl()->Add(pFrame);
    Tpl()->SetCurrent(Tpl()->GetAdSense());
    m_pForm->RefreshViews();
    m_pForm->GetViewZoom().ZoomIn();
    m_pForm->GetViewZoom().ZoomIn();
    ASSERT_EQ(StatusPart(StatusLine::PART_ZOOM), "Zoom: 200 %");
    EXPECT_EQ(Edit()->GetZoom(), 200);
    ScrollToStart();
    const SIZE size = ClientSize();
    PixelCanvas shot(size.cx, size.cy);
    Shoot(&shot);

    const RECT unit = *Tpl()->GetAdSense()->GetPos();
    const POINT atUnit = ClientOf(unit.left, unit.top + 7, 200);
    EXPECT_EQ(FirstInkOnRow(shot, atUnit.y, Device(AdEdit::RulerSize) + 2), atUnit.x);
    // The frame's left line, on a row through its middle.
    const POINT atLine = ClientOf(20, 160, 200);
    const RECT row = {atLine.x - 8, atLine.y, atLine.x + Device(1, 200) + 8, atLine.y + 1};
    const int nWidth = shot.CountOf(row, kRed);
    EXPECT_NEAR(nWidth, 2.0 * Dpi() / 96, 0.5) << Dpi() << " DPI";
    if (Dpi() == 192) {
        EXPECT_EQ(nWidth, 4);
    }
    EXPECT_EQ(FirstInkOnRow(shot, atLine.y, Device(AdEdit::RulerSize) + 2), atLine.x);

    // A drag of eight single device pixels at this scale moves the frame 8 / (2 * DPI / 96)
    // template pixels, not eight times a rounded step.
    Tpl()->SetCurrent(pFrame);
    m_pForm->RefreshViews();
    const POINT grip = ClientOf(70, 160, 200);
    Press(WM_LBUTTONDOWN, grip);
    for (int i = 1; i <= 8; ++i)
        Press(WM_MOUSEMOVE, POINT{grip.x + i, grip.y});
    Press(WM_LBUTTONUP, POINT{grip.x + 8, grip.y});
    EXPECT_EQ(pFrame->GetPos()->left, 20 + MulDiv(8, 96 * 100, Dpi() * 200));
}

// The exported picture is in template pixels whatever the screen and the zoom: its bytes
// are the ones a 96 DPI screen at 100 % writes.
TEST_F(DpiCanvas, TheExportedPictureIsTheSameOnEveryScreenAndAtEveryZoom)
{
    auto *pFrame = new AdFrame;
    pFrame->m_rcPos = {5, 5, 300, 140};
    pFrame->m_crLine = RGB(200, 0, 0);
    pFrame->m_nLineWidth = 3;
    Tpl()->Add(pFrame);
    AdText *pText = AddText({20, 110, 250, 135});
    pText->SetText("Crisp at every DPI");
    m_pForm->RefreshViews();
    const std::string path = m_folder + "Output\\dpi-export.jpg";
    // Written once at 96 DPI and 100 % by this test.
    const uint64_t kAtDesignDpi = 0x48fdfc9d315e9485ULL;
    for (int nSteps : {0, 1, 3, -6}) {
        for (int i = 0; i < (nSteps < 0 ? -nSteps : nSteps); ++i)
            nSteps < 0 ? m_pForm->GetViewZoom().ZoomOut() : m_pForm->GetViewZoom().ZoomIn();
        Edit()->Refresh();
        ASSERT_TRUE(Edit()->ExportImage(path.c_str(), 90));
        const std::string bytes = testsupport::ReadFileBytes(path);
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(Fnv1a(bytes), kAtDesignDpi) << std::hex << Fnv1a(bytes) << std::dec << " at "
                                              << Dpi() << " DPI, zoom " << Edit()->GetZoom();
    }
}

// A move to a screen of another DPI (sent by hand: Wine sends none) lays the rulers, the
// template and the status bar's parts out for that screen, and the zoom stays the user's.
TEST_F(DpiCanvas, AMoveToAnotherScreenRelaysTheRulersAndTheStatusBar)
{
    const int nDpi = Dpi(), nNewDpi = nDpi * 5 / 4;
    const int nObjectEdge = StatusPartEdge(StatusLine::PART_POINTER);
    MoveToScreenOf(nNewDpi);
    ScrollToStart();
    EXPECT_EQ(StatusPart(StatusLine::PART_ZOOM), "Zoom: 100 %");
    EXPECT_EQ(Edit()->GetZoom(), 100);
    const SIZE size = ClientSize();
    PixelCanvas shot(size.cx, size.cy);
    Shoot(&shot);
    const int nAxis = MulDiv(AdEdit::RulerSize, nNewDpi, 96);
    EXPECT_TRUE(shot.IsBlack(nAxis + 40, nAxis)) << nAxis;
    const RECT unit = *Tpl()->GetAdSense()->GetPos();
    const int y = nAxis + MulDiv(unit.top + 7, nNewDpi, 96);
    EXPECT_EQ(FirstInkOnRow(shot, y, nAxis + 2), nAxis + MulDiv(unit.left, nNewDpi, 96));
    // The parts grew with the status bar's font and padding.
    EXPECT_NEAR(StatusPartEdge(StatusLine::PART_POINTER), MulDiv(nObjectEdge, nNewDpi, nDpi),
                nObjectEdge / 10.0);

    MoveToScreenOf(nDpi);
    EXPECT_EQ(StatusPartEdge(StatusLine::PART_POINTER), nObjectEdge);
    ScrollToStart();
    Shoot(&shot);
    EXPECT_TRUE(shot.IsBlack(Device(AdEdit::RulerSize) + 40, Device(AdEdit::RulerSize)));
}

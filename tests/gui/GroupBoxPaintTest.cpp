// The edit page's "Insert Objects" group box on the real window: wherever no control lies
// inside it, it shows the button face after the first show, a page switch and a resize,
// never what was drawn there before.
#include "MainWindowFixture.h"

#include <sstream>

#include "TestSupport.h"

namespace {

class GroupBoxPaint : public MainWindowTest {
protected:
    HWND Group() const { return Ctl(IDC_GROUPINSERT); }

    // Lets every pending paint happen, as the message loop would.
    void Settle()
    {
        testsupport::PumpMessages();
        UpdateWindow(Main());
        testsupport::PumpMessages();
    }
    // At the display's top left, so that every probed pixel is on the screen.
    void SizeWindowTo(int nWidth, int nHeight)
    {
        SetWindowPos(Main(), nullptr, 0, 0, nWidth, nHeight, SWP_NOZORDER | SWP_NOSENDCHANGING);
        Settle();
    }

    // Pixels inside the box's frame, below its caption, where none of the page's visible
    // controls lies, that are not the button face; "" when there are none.
    std::string StalePixels() const
    {
        HWND hGroup = Group();
        RECT rc;
        GetClientRect(hGroup, &rc);
        std::vector<RECT> controls;
        for (HWND h = GetWindow(GetParent(hGroup), GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
            if (h == hGroup || !IsWindowVisible(h))
                continue;
            RECT rcControl;
            GetWindowRect(h, &rcControl);
            MapWindowPoints(nullptr, hGroup, reinterpret_cast<POINT *>(&rcControl), 2);
            InflateRect(&rcControl, 1, 1);
            controls.push_back(rcControl);
        }
        const COLORREF crFace = GetSysColor(COLOR_BTNFACE);
        HDC hDC = GetDC(hGroup);
        std::ostringstream stale;
        int nStale = 0;
        for (int y = 20; y < rc.bottom - 4; y += 2) {
            for (int x = 4; x < rc.right - 4; x += 2) {
                const POINT pt = {x, y};
                bool bOnControl = false;
                for (const RECT &rcControl : controls)
                    bOnControl = bOnControl || PtInRect(&rcControl, pt);
                const COLORREF cr = GetPixel(hDC, x, y);
                if (bOnControl || cr == crFace)
                    continue;
                if (nStale++ < 5)
                    stale << "(" << x << "," << y << ")=" << std::hex << cr << std::dec << " ";
            }
        }
        ReleaseDC(hGroup, hDC);
        if (nStale)
            stale << nStale << " stale pixels";
        return stale.str();
    }
};

}  // namespace

TEST_F(GroupBoxPaint, TheInteriorIsRepaintedAfterShowPageSwitchAndResize)
{
    // The window as the program shows it: maximised over its smaller first size.
    ShowWindow(Main(), SW_MAXIMIZE);
    Settle();
    EXPECT_EQ(StalePixels(), "") << "first show";

    for (int nPage : {IDM_VIEW_CODE, IDM_VIEW_PREVIEW}) {
        Command(nPage);
        Settle();
        Command(IDM_VIEW_EDITOR);
        Settle();
        EXPECT_EQ(StalePixels(), "") << "back from page " << nPage;
    }

    ShowWindow(Main(), SW_RESTORE);
    Settle();
    EXPECT_EQ(StalePixels(), "") << "restored";
    for (const SIZE &size : {SIZE{1100, 760}, SIZE{1000, 680}, SIZE{1240, 900}}) {
        SizeWindowTo(size.cx, size.cy);
        EXPECT_EQ(StalePixels(), "") << size.cx << " x " << size.cy;
    }
    // A page switch after a resize: the code page was laid out at the new size while hidden.
    Command(IDM_VIEW_CODE);
    Settle();
    SizeWindowTo(1000, 680);
    Command(IDM_VIEW_EDITOR);
    Settle();
    EXPECT_EQ(StalePixels(), "") << "resized on the code page";
}

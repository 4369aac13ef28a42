// The tab control under the pages draws only the parts of itself that show.
#include "MainWindowFixture.h"

#include <vector>

#include "TestSupport.h"

namespace {

const UINT_PTR kRecorderId = 77;

// The clip box of every drawing the tab control is asked to make into a DC it is handed.
LRESULT CALLBACK RecordPrints(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR dwRefData)
{
    if (msg == WM_PRINTCLIENT) {
        RECT rc = {};
        GetClipBox(reinterpret_cast<HDC>(wParam), &rc);
        reinterpret_cast<std::vector<RECT> *>(dwRefData)->push_back(rc);
    }
    return DefSubclassProc(hWnd, msg, wParam, lParam);
}

// A window's rectangle in hTo's client coordinates.
RECT RectIn(HWND hWnd, HWND hTo)
{
    RECT rc;
    GetWindowRect(hWnd, &rc);
    MapWindowPoints(nullptr, hTo, reinterpret_cast<POINT *>(&rc), 2);
    return rc;
}

long Area(const RECT &rc)
{
    return static_cast<long>(rc.right - rc.left) * (rc.bottom - rc.top);
}

}  // namespace

// Its pages cover the tab control's display area; a themed control drawing its pane all over
// that area costs most of the window's first paint, for pixels nobody sees. Each page in turn:
// the control draws in pieces that keep out of the page and together cover all that shows.
TEST_F(MainWindowTest, TabsDrawAroundThePageTheyHoldAndNowhereElse)
{
    HWND hTabs = m_pForm->GetTabs();
    ShowWindow(Main(), SW_SHOWMAXIMIZED);
    testsupport::PumpMessages();
    for (int nPage = 0; nPage < TfmMain::PAGE_COUNT; ++nPage) {
        SendMessageA(Main(), WM_COMMAND, IDM_VIEW_EDITOR + nPage, 0);
        testsupport::PumpMessages();
        std::vector<RECT> prints;
        ASSERT_TRUE(SetWindowSubclass(hTabs, RecordPrints, kRecorderId,
                                      reinterpret_cast<DWORD_PTR>(&prints)));
        RedrawWindow(hTabs, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
        RemoveWindowSubclass(hTabs, RecordPrints, kRecorderId);

        const RECT rcPage = RectIn(m_pForm->GetPage(nPage), hTabs);
        RECT rcTabs, rcFirstTab = {};
        GetClientRect(hTabs, &rcTabs);
        SendMessageA(hTabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&rcFirstTab));
        ASSERT_FALSE(prints.empty()) << "page " << nPage << ": the control drew in one piece";
        long nDrawn = 0;
        bool bFirstTabDrawn = false;
        for (const RECT &rc : prints) {
            RECT rcOver;
            EXPECT_FALSE(IntersectRect(&rcOver, &rc, &rcPage))
                << "page " << nPage << ": a piece " << rc.left << "," << rc.top << " " << rc.right
                << "," << rc.bottom << " spans the page";
            nDrawn += Area(rc);
            RECT rcTab;
            bFirstTabDrawn = bFirstTabDrawn || IntersectRect(&rcTab, &rc, &rcFirstTab);
        }
        EXPECT_EQ(nDrawn, Area(rcTabs) - Area(rcPage)) << "page " << nPage;
        EXPECT_TRUE(bFirstTabDrawn) << "page " << nPage;
    }
}

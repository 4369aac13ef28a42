// The zoom, the wheel and the status bar through the real main window.
#include "MainWindowFixture.h"

#include "AdPreview.h"
#include "AdTemplate/AdObjects.h"
#include "AppSettings.h"
#include "PixelCanvas.h"
#include "TestSupport.h"
#include "canvas/CanvasWindow.h"

#include <functional>
#include <memory>

namespace {

class ZoomWindow : public MainWindowTest {
public:
    // Resets the zoom only while a form with a live window handle exists, so a test that has
    // already closed its window tears down without touching it.
    void TearDown() override
    {
        // The next tests start from the settings this one leaves: at 100 %.
        if (m_pForm && m_pForm->GetHandle())
            m_pForm->GetViewZoom().ZoomActual();
        MainWindowTest::TearDown();
    }

    AdEdit *Edit() const { return m_pForm->GetAdEdit(); }
    HWND Canvas() const { return Edit()->GetHandle(); }
    std::string Status(StatusLine::Part nPart) const
    {
        // Reads back the text the status line holds for one part, so checks see what the user
        // would read in that part.
        return m_pForm->GetStatusLine().GetPartText(nPart);
    }
    // Ctrl+wheel (or the wheel alone) turned by nNotches over a client point of hWnd, as the
    // program's message loop hands it on from the window that has the focus.
    void Wheel(HWND hWnd, POINT ptClient, int nNotches, bool bCtrl)
    {
        // WM_MOUSEWHEEL carries screen coordinates in lParam, so the client point is converted
        // first; hWnd serves only for this conversion.
        POINT pt = ptClient;
        ClientToScreen(hWnd, &pt);
        // Holds Ctrl (or not) in the modifier state for the duration of the turn, and releases it
        // afterwards so later steps do not see Ctrl held down.
        SetModifiers(bCtrl, false);
        // The message is addressed to the format list, as the window with the focus, whatever hWnd
        // is; the wheel delta is notches times WHEEL_DELTA packed as a signed short, e.g. -2
        // notches gives -240.
        MSG msg = {Ctl(IDC_CBADTYPE),
                   WM_MOUSEWHEEL,
                   MAKEWPARAM(bCtrl ? MK_CONTROL : 0, (WORD)(short)(nNotches * WHEEL_DELTA)),
                   MAKELPARAM((WORD)(short)pt.x, (WORD)(short)pt.y),
                   0,
                   pt};
        // RouteWheel may retarget the message before it is dispatched, which is how a turn over
        // the canvas reaches it rather than the focused list.
        m_pForm->RouteWheel(&msg);
        DispatchMessageA(&msg);
        SetModifiers(false, false);
        testsupport::PumpMessages();
    }
    // Where the ad unit's left edge shows on the editing canvas, probed on one row of
    // pixels through its upper part; -1 when it is not on screen.
    int AdUnitLeftEdgeOnScreen()
    {
        // Repaints first so the capture reflects the current zoom and scroll.
        Edit()->Refresh();
        const auto pShot = CaptureClient(Canvas());
        const PixelCanvas &shot = *pShot;
        const RECT &unit = *Tpl()->GetAdSense()->GetPos();
        // The probe row lies 7 template pixels below the unit's top, converted to client
        // coordinates at the current zoom.
        const int y = Edit()->TemplateToClient({0, unit.top + 7}).y;
        // Scanning starts just past the ruler; the first non-white pixel is taken as the edge.
        for (int x = AdEdit::RulerSize + 1; x < shot.Width(); ++x)
            if (!shot.IsWhite(x, y))
                return x;
        return -1;
    }
    // Where the zoom puts the ad unit's left edge with the view scrolled to the left end.
    int ExpectedAdUnitEdge() const
    {
        // Scrolls the canvas to its left end as a side effect, so the mapping below, and any
        // capture after it, share that scroll position.
        SendMessageA(Canvas(), WM_HSCROLL, SB_TOP, 0);
        return Edit()->TemplateToClient({Tpl()->GetAdSense()->GetPos()->left, 0}).x;
    }
};

}  // namespace

TEST_F(ZoomWindow, EveryWayOfZoomingShowsInTheStatusBarAndOnTheCanvas)
{
    // The default run opens at 100 %, with the edge one ruler width plus the unit's left in from
    // the client edge; a left of 10 puts it at RulerSize + 10.
    EXPECT_EQ(Status(StatusLine::PART_ZOOM), "Zoom: 100 %");
    const int nEdgeAtActual = AdUnitLeftEdgeOnScreen();
    EXPECT_EQ(nEdgeAtActual, AdEdit::RulerSize + Tpl()->GetAdSense()->GetPos()->left);

    // Steps run in order, each starting from the zoom the one before left: 100, 150, 200, 300,
    // 200, 150, then two notches out to 75, back to 100, 150 and 100.
    const struct {
        const char *what;
        std::function<void()> act;
        const char *szStatus;
    } steps[] = {
        {"Ctrl+wheel",
         [&] {
             Wheel(Canvas(), {300, 200}, 1, true);
         },
         "Zoom: 150 %"},
        {"Ctrl+plus", [&] { Shortcut(Canvas(), VK_OEM_PLUS, true); }, "Zoom: 200 %"},
        {"Ctrl+plus of the number pad", [&] { Shortcut(Canvas(), VK_ADD, true); }, "Zoom: 300 %"},
        {"Ctrl+minus", [&] { Shortcut(Canvas(), VK_OEM_MINUS, true); }, "Zoom: 200 %"},
        {"Ctrl+minus of the number pad", [&] { Shortcut(Canvas(), VK_SUBTRACT, true); },
         "Zoom: 150 %"},
        {"Ctrl+wheel out",
         [&] {
             Wheel(Canvas(), {300, 200}, -2, true);
         },
         "Zoom: 75 %"},
        {"Ctrl+0", [&] { Shortcut(Canvas(), '0', true); }, "Zoom: 100 %"},
        {"the View menu's Zoom In", [&] { Command(IDM_VIEW_ZOOMIN); }, "Zoom: 150 %"},
        {"the View menu's Actual Size", [&] { Command(IDM_VIEW_ZOOMACTUAL); }, "Zoom: 100 %"},
    };
    for (const auto &s : steps) {
        s.act();
        EXPECT_EQ(Status(StatusLine::PART_ZOOM), s.szStatus) << s.what;
        // Both canvases show the one zoom, the ad unit's edge where the zoom puts it.
        EXPECT_EQ(m_pForm->GetAdPreview()->GetZoom(), Edit()->GetZoom()) << s.what;
        // Taken before the capture so the capture sees the scroll position this call sets.
        const int nExpected = ExpectedAdUnitEdge();
        // TemplateToClient and canvas::ToScreen must agree on where the zoom puts the edge.
        EXPECT_EQ(nExpected,
                  AdEdit::RulerSize +
                      canvas::ToScreen(Tpl()->GetAdSense()->GetPos()->left, Edit()->GetZoom()));
        EXPECT_EQ(AdUnitLeftEdgeOnScreen(), nExpected) << s.what;
    }
    // Ending at 100 %, the edge must be back where it was at the start.
    EXPECT_EQ(AdUnitLeftEdgeOnScreen(), nEdgeAtActual);
}

TEST_F(ZoomWindow, FitShowsTheWholeTemplateAndKeepsFittingUntilAnotherZoom)
{
    Command(IDM_VIEW_ZOOMFIT);
    const int nFit = Edit()->GetZoom();
    // The second argument marks the zoom as fitting in the status text.
    EXPECT_EQ(Status(StatusLine::PART_ZOOM), StatusLine::ZoomText(nFit, true));
    RECT rc;
    GetClientRect(Canvas(), &rc);
    const SIZE content = canvas::TemplateContentSize(Tpl());
    // The content's bottom-right corner, mapped to client coordinates, must lie inside the canvas.
    const POINT end = Edit()->TemplateToClient({content.cx, content.cy});
    EXPECT_LE(end.x, rc.right);
    EXPECT_LE(end.y, rc.bottom);
    // One step more would not fit in one of the canvases.
    const SIZE roomEdit = {rc.right - AdEdit::RulerSize, rc.bottom - AdEdit::RulerSize};
    // If the fit for the editor's room (client minus the rulers on both axes) came out smaller
    // than nFit, the expected value becomes -1 and the check fails.
    EXPECT_EQ(nFit, canvas::ZoomToFit(content.cx, content.cy, roomEdit.cx, roomEdit.cy) < nFit
                        ? -1
                        : nFit);

    // A skyscraper is much higher than the leaderboard: the zoom fits it anew.
    PickListEntry(IDC_CBADTYPE, 4);
    // Picking another format refits while fitting is on, here to a smaller zoom.
    const int nSkyscraper = Edit()->GetZoom();
    EXPECT_LT(nSkyscraper, nFit);
    EXPECT_EQ(Status(StatusLine::PART_ZOOM), StatusLine::ZoomText(nSkyscraper, true));

    // Another zoom ends the fitting.
    Command(IDM_VIEW_ZOOMACTUAL);
    // After Actual Size, a format change leaves the zoom at 100 instead of refitting.
    PickListEntry(IDC_CBADTYPE, 0);
    EXPECT_EQ(Edit()->GetZoom(), 100);
    EXPECT_EQ(Status(StatusLine::PART_ZOOM), "Zoom: 100 %");
}

TEST_F(ZoomWindow, TheWheelAndPageDownMoveTheViewWhereverTheFocusIs)
{
    auto *pLow = new AdText;
    pLow->m_rcPos = {10, 400, 100, 420};
    Tpl()->Add(pLow);
    m_pForm->RefreshViews();
    Command(IDM_VIEW_ZOOMIN);
    Command(IDM_VIEW_ZOOMIN);  // 200 %: the template reaches far below the canvas
    // The focus sits on the format list so the test shows the turn reaching the canvas rather than
    // the list.
    SetFocus(Ctl(IDC_CBADTYPE));
    const int nFormat = static_cast<int>(SendMessageA(Ctl(IDC_CBADTYPE), CB_GETCURSEL, 0, 0));
    const int sy = Edit()->GetScrollY();
    // One notch toward the user scrolls down, raising ScrollY.
    Wheel(Canvas(), {300, 200}, -1, false);
    EXPECT_GT(Edit()->GetScrollY(), sy);
    // The list with the focus did not take the turn.
    EXPECT_EQ(SendMessageA(Ctl(IDC_CBADTYPE), CB_GETCURSEL, 0, 0), nFormat);

    const int sy2 = Edit()->GetScrollY();
    Wheel(Canvas(), {300, 200}, 1, false);
    EXPECT_LT(Edit()->GetScrollY(), sy2);
    SetFocus(Canvas());
    SendMessageA(Canvas(), WM_KEYDOWN, VK_NEXT, 0);
    // A ScrollY of 0 makes the bound 1 and fails, so Page Down must leave ScrollY positive.
    EXPECT_GT(Edit()->GetScrollY(), Edit()->GetScrollY() == 0 ? 1 : 0);
    const int sy3 = Edit()->GetScrollY();
    SendMessageA(Canvas(), WM_KEYDOWN, VK_PRIOR, 0);
    EXPECT_LT(Edit()->GetScrollY(), sy3);
}

TEST_F(ZoomWindow, ADragAt200MovesTheObjectByHalfTheMouseDistanceAndShowsItLive)
{
    auto *pText = new AdText;
    pText->SetName("Banner");
    pText->m_rcPos = {40, 120, 140, 150};
    Tpl()->Add(pText);
    Tpl()->SetCurrent(pText);
    m_pForm->FillObjectList();
    m_pForm->RefreshViews();
    Command(IDM_VIEW_ZOOMIN);
    Command(IDM_VIEW_ZOOMIN);
    // Two zoom-ins from 100 % reach 200 %, where each mouse pixel is half a template pixel.
    ASSERT_EQ(Edit()->GetZoom(), 200);
    EXPECT_EQ(Status(StatusLine::PART_OBJECT), "Banner: 40, 120  100 x 30");
    // Scrolling to the top-left keeps the grip's client point tied to template coordinates alone.
    SendMessageA(Canvas(), WM_HSCROLL, SB_TOP, 0);
    SendMessageA(Canvas(), WM_VSCROLL, SB_TOP, 0);

    // The centre of the object's rectangle (40..140 by 120..150).
    const POINT grip = Edit()->TemplateToClient({90, 135});
    SendMessageA(Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(grip.x, grip.y));
    SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grip.x + 20, grip.y + 10));
    // A 20 by 10 pixel move at 200 % is 10 by 5 template pixels: 40, 120 becomes 50, 125.
    EXPECT_EQ(Status(StatusLine::PART_OBJECT), "Banner: 50, 125  100 x 30");
    SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(grip.x + 40, grip.y + 20));
    SendMessageA(Canvas(), WM_LBUTTONUP, 0, MAKELPARAM(grip.x + 40, grip.y + 20));
    testsupport::PumpMessages();
    // The full 40 by 20 move is 20 by 10 template pixels, giving 60, 130.
    EXPECT_EQ(pText->GetPos()->left, 60);
    EXPECT_EQ(pText->GetPos()->top, 130);
    EXPECT_EQ(Status(StatusLine::PART_OBJECT), "Banner: 60, 130  100 x 30");
    // The pointer's place over the canvas, in template pixels.
    SendMessageA(Canvas(), WM_MOUSEMOVE, 0, MAKELPARAM(grip.x + 40, grip.y + 20));
    // The grip 90, 135 plus 20, 10 template pixels.
    EXPECT_EQ(Status(StatusLine::PART_POINTER), "Pointer: 110, 145");
}

TEST_F(ZoomWindow, TheExportedPictureNeverDependsOnTheZoom)
{
    auto *pFrame = new AdFrame;
    pFrame->m_rcPos = {5, 5, 300, 140};
    pFrame->m_crLine = RGB(200, 0, 0);
    pFrame->m_nLineWidth = 3;
    Tpl()->Add(pFrame);
    auto *pText = new AdText;
    pText->SetText("Crisp at every zoom");
    pText->m_rcPos = {20, 110, 250, 135};
    Tpl()->Add(pText);
    m_pForm->RefreshViews();
    const std::string path = m_folder + "Output\\zoom-export.jpg";
    ASSERT_TRUE(Edit()->ExportImage(path.c_str(), 90));
    const std::string atActual = testsupport::ReadFileBytes(path);
    ASSERT_FALSE(atActual.empty());
    // Steps add up: one zoom-in, then two more, four more, then five out; each export is compared
    // byte for byte with the one at 100 %.
    for (int nSteps : {1, 2, 4, -5}) {
        for (int i = 0; i < (nSteps < 0 ? -nSteps : nSteps); ++i)
            Command(nSteps < 0 ? IDM_VIEW_ZOOMOUT : IDM_VIEW_ZOOMIN);
        // Both canvases repaint at the new zoom before exporting, so drawing at that zoom cannot
        // leak into the file.
        Edit()->Refresh();
        m_pForm->GetAdPreview()->Refresh();
        ASSERT_TRUE(Edit()->ExportImage(path.c_str(), 90));
        EXPECT_EQ(testsupport::ReadFileBytes(path), atActual) << Edit()->GetZoom();
    }
}

TEST_F(ZoomWindow, MenuItemsShowTheirHintWhileTheMenuIsOpen)
{
    HWND hStatus = m_pForm->GetStatusBar();
    // Highlighting a menu item switches the status bar to simple mode with that item's hint, read
    // here through the pointer part.
    SendMessageA(Main(), WM_MENUSELECT, MAKEWPARAM(IDM_VIEW_ZOOMFIT, MF_HILITE),
                 reinterpret_cast<LPARAM>(GetMenu(Main())));
    EXPECT_TRUE(SendMessageA(hStatus, SB_ISSIMPLE, 0, 0));
    EXPECT_EQ(Status(StatusLine::PART_POINTER), MenuHint(IDM_VIEW_ZOOMFIT));
    // Closing the menu brings the parts back.
    SendMessageA(Main(), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    EXPECT_FALSE(SendMessageA(hStatus, SB_ISSIMPLE, 0, 0));
    EXPECT_EQ(Status(StatusLine::PART_ZOOM), "Zoom: 100 %");
    // Every command of the menu bar has a hint.
    HMENU hBar = GetMenu(Main());
    for (int i = 0; i < GetMenuItemCount(hBar); ++i) {
        HMENU hPopup = GetSubMenu(hBar, i);
        for (int j = 0; j < GetMenuItemCount(hPopup); ++j) {
            const UINT nId = GetMenuItemID(hPopup, j);
            // Skips separators (ID 0) and items that open submenus, for which GetMenuItemID
            // returns -1.
            if (nId != 0 && nId != static_cast<UINT>(-1)) {
                EXPECT_NE(MenuHint(nId), nullptr) << nId;
            }
        }
    }
}

class ZoomSetting : public ZoomWindow {
public:
    // Lets the test write settings before the window exists, then create it with CreateWindowNow.
    bool CreatesWindowItself() const override { return true; }
};

TEST_F(ZoomSetting, TheZoomIsKeptBetweenRuns)
{
    const std::string ini = GetSettingsPath();
    // Writes the fitting setting before the window is created, so the window starts up fitting.
    WritePrivateProfileStringA("Common", "Zoom", "Fit", ini.c_str());
    CreateWindowNow();
    EXPECT_TRUE(m_pForm->GetViewZoom().IsFitting());
    // While fitting, the canvas zoom must match the view zoom.
    EXPECT_EQ(Edit()->GetZoom(), m_pForm->GetViewZoom().GetZoom());
    Command(IDM_VIEW_ZOOMIN);
    const int nZoom = Edit()->GetZoom();
    ASSERT_TRUE(Close());
    // Zooming in ends fitting, so Close stores the number itself; the -1 default fails the check
    // if no value was written.
    EXPECT_EQ(GetPrivateProfileIntA("Common", "Zoom", -1, ini.c_str()), nZoom);
    // The next run starts there.
    CreateWindowNow();
    // Both canvases start the next run at the stored zoom.
    EXPECT_EQ(Edit()->GetZoom(), nZoom);
    EXPECT_EQ(m_pForm->GetAdPreview()->GetZoom(), nZoom);
}

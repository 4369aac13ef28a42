// Snapping through the real main window: the View menu's item and its setting, and Alt.
#include "MainWindowFixture.h"
#include "TestSupport.h"

namespace {

class SnapWindowTest : public MainWindowTest {
protected:
    void TearDown() override
    {
        if (m_pForm)
            m_pForm->GetSettings().SnapToObjects = true;
        MainWindowTest::TearDown();
        WritePrivateProfileStringA("Common", "SnapToObjects", "1", IniPath().c_str());
    }
    std::string IniPath() const { return m_folder + "ornamo.ini"; }
    bool ItemChecked() const
    {
        return (GetMenuState(GetMenu(Main()), IDM_VIEW_SNAP, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    HWND Canvas() const { return m_pForm->GetAdEdit()->GetHandle(); }
    LPARAM ClientAt(POINT ptTemplate, int sx = 0) const
    {
        const POINT pt = m_pForm->GetAdEdit()->TemplateToClient(ptTemplate);
        return MAKELPARAM((WORD)(short)(pt.x + sx), (WORD)(short)pt.y);
    }
    // Drags the ad unit (current in a new template, at 10, 10) sx screen pixels to the right.
    void DragAdUnit(int sx, bool bRelease = true)
    {
        const POINT p = {300, 50};
        SendMessageA(Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, ClientAt(p));
        SendMessageA(Canvas(), WM_MOUSEMOVE, MK_LBUTTON, ClientAt(p, sx));
        // No pumping while the button is held: a window of another suite mapping under the
        // real pointer turns into a mouse move for the canvas holding the capture, which would
        // drag the ad unit to wherever the pointer is.
        if (!bRelease)
            return;
        SendMessageA(Canvas(), WM_LBUTTONUP, 0, ClientAt(p, sx));
        testsupport::PumpMessages();
    }
};

// Records the system's call for the menu bar (SC_KEYMENU) and stops it, so that no menu loop
// waits for a person.
class MenuCallRecorder {
public:
    MenuCallRecorder()
    {
        s_nCalls = 0;
        m_hHook = SetWindowsHookExA(WH_CBT, Hook, nullptr, GetCurrentThreadId());
    }
    ~MenuCallRecorder()
    {
        if (m_hHook)
            UnhookWindowsHookEx(m_hHook);
    }
    MenuCallRecorder(const MenuCallRecorder &) = delete;
    MenuCallRecorder &operator=(const MenuCallRecorder &) = delete;
    bool IsHooked() const { return m_hHook != nullptr; }
    int Calls() const { return s_nCalls; }

private:
    static LRESULT CALLBACK Hook(int nCode, WPARAM wParam, LPARAM lParam)
    {
        if (nCode == HCBT_SYSCOMMAND && (wParam & 0xFFF0) == SC_KEYMENU) {
            ++s_nCalls;
            return 1;
        }
        return CallNextHookEx(nullptr, nCode, wParam, lParam);
    }
    static int s_nCalls;
    HHOOK m_hHook;
};
int MenuCallRecorder::s_nCalls = 0;

// Alt pressed (context bit 29), pressed again by the key's repeat (bit 30), released.
const LPARAM kAltDown = 0x20380001, kAltRepeat = 0x60380001,
             kAltUp = static_cast<LPARAM>(0xE0380001u);

}  // namespace

TEST_F(SnapWindowTest, TheViewItemTurnsSnappingOffAndOnAndARestartKeepsIt)
{
    EXPECT_TRUE(ItemChecked());
    EXPECT_TRUE(m_pForm->GetAdEdit()->IsSnapping());
    // The ad unit's left edge 4 pixels from the origin snaps back to it, or stays there.
    DragAdUnit(-6);
    EXPECT_EQ(Tpl()->GetAdSense()->GetPos()->left, 0);
    RECT rc = {10, 10, 738, 100};
    Tpl()->GetAdSense()->SetPos(&rc);

    Command(IDM_VIEW_SNAP);
    EXPECT_FALSE(ItemChecked());
    EXPECT_FALSE(m_pForm->GetAdEdit()->IsSnapping());
    DragAdUnit(-6);
    EXPECT_EQ(Tpl()->GetAdSense()->GetPos()->left, 4);

    Tpl()->SetModified(false);
    ASSERT_TRUE(Close());
    EXPECT_EQ(GetPrivateProfileIntA("Common", "SnapToObjects", -1, IniPath().c_str()), 0);
    CreateWindowNow();
    EXPECT_FALSE(ItemChecked());
    EXPECT_FALSE(m_pForm->GetAdEdit()->IsSnapping());
    DragAdUnit(-6);
    EXPECT_EQ(Tpl()->GetAdSense()->GetPos()->left, 4);

    Command(IDM_VIEW_SNAP);
    EXPECT_TRUE(ItemChecked());
    EXPECT_TRUE(m_pForm->GetAdEdit()->IsSnapping());
}

TEST_F(SnapWindowTest, ReleasingAltAfterAnAltDragOpensNoMenu)
{
    struct Case {
        const char *what;
        bool bDrag;         // a drag with Alt held between the press and the release of Alt
        bool bAltUpInDrag;  // Alt comes up before the mouse button does
        bool bExpectMenu;
    };
    const Case cases[] = {
        {"Alt alone opens the menu bar", false, false, true},
        {"Alt held through a drag", true, false, false},
        {"Alt let go during the drag", true, true, false},
        {"Alt alone after those is the user's again", false, false, true},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        MenuCallRecorder menu;
        ASSERT_TRUE(menu.IsHooked());
        SendMessageA(Canvas(), WM_SYSKEYDOWN, VK_MENU, kAltDown);
        if (c.bDrag) {
            const testsupport::AltHeld alt;
            DragAdUnit(-6, false);
            SendMessageA(Canvas(), WM_SYSKEYDOWN, VK_MENU, kAltRepeat);
            if (c.bAltUpInDrag)
                SendMessageA(Canvas(), WM_SYSKEYUP, VK_MENU, kAltUp);
            SendMessageA(Canvas(), WM_LBUTTONUP, 0, ClientAt(POINT{300, 50}, -6));
            EXPECT_EQ(Tpl()->GetAdSense()->GetPos()->left, 4) << "Alt snaps nothing";
        }
        if (!c.bAltUpInDrag)
            SendMessageA(Canvas(), WM_SYSKEYUP, VK_MENU, kAltUp);
        testsupport::PumpMessages();
        EXPECT_EQ(menu.Calls(), c.bExpectMenu ? 1 : 0);
        RECT rc = {10, 10, 738, 100};
        Tpl()->GetAdSense()->SetPos(&rc);
    }
}

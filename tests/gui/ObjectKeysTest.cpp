// The commands on the current object from the Edit menu, the canvas's context menu and their
// keys: greyed alike where they would do nothing, and their keys act only on the edit page
// and never from an edit box, whose own Ctrl+C, Ctrl+V and Delete keep working.
#include "ObjectCommandsFixture.h"

#include <functional>
#include <string>

#include "AdTemplate/AdObjects.h"
#include "TestSupport.h"
#include "main/ClipboardData.h"

namespace {

class ObjectKeysTest : public ObjectCommandsTest {
public:
    // The items of hMenu as the window greys them: a letter for each offered item of
    // "DXCVUL" (Details, Cut, Copy, Paste, Duplicate, Delete), a dash for a grey one.
    std::string Offered(HMENU hMenu)
    {
        SendMessageA(Main(), WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(hMenu), 1);
        const int kIds[] = {IDM_EDIT_DETAILS, IDM_EDIT_CUT,       IDM_EDIT_COPY,
                            IDM_EDIT_PASTE,   IDM_EDIT_DUPLICATE, IDM_EDIT_DELETE};
        std::string s;
        for (int i = 0; i < 6; ++i) {
            const UINT nState = GetMenuState(hMenu, kIds[i], MF_BYCOMMAND);
            s += nState == static_cast<UINT>(-1)      ? '?'
                 : nState & (MF_GRAYED | MF_DISABLED) ? '-'
                                                      : "DXCVUL"[i];
        }
        return s;
    }
};

// The context menu, caught as the window readies it; it is closed at once.
HHOOK g_hMenuHook = nullptr;
std::string g_menuSeen;
ObjectKeysTest *g_pTest = nullptr;

LRESULT CALLBACK CatchMenu(int nCode, WPARAM wParam, LPARAM lParam)
{
    const auto *pMsg = reinterpret_cast<const CWPRETSTRUCT *>(lParam);
    if (nCode == HC_ACTION && pMsg->message == WM_INITMENUPOPUP && g_menuSeen.empty()) {
        HMENU hMenu = reinterpret_cast<HMENU>(pMsg->wParam);
        g_menuSeen = g_pTest->Offered(hMenu);
        EndMenu();
    }
    return CallNextHookEx(g_hMenuHook, nCode, wParam, lParam);
}

}  // namespace

TEST_F(ObjectKeysTest, EditAndContextMenusGreyTheObjectItemsAlike)
{
    AdObj *pFrame = AddFrame(RECT{20, 120, 80, 160});
    HMENU hEdit = GetSubMenu(GetMenu(Main()), 1);
    HMENU hCanvasMenu = LoadMenuA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDR_CANVASMENU));
    ASSERT_NE(hCanvasMenu, nullptr);
    struct Case {
        const char *szWhat;
        std::function<void()> setUp;
        const char *szEdit;  // Details is in the context menu only
        const char *szContext;
    };
    const Case kCases[] = {
        {"a frame, the clipboard empty",
         [&] {
             Tpl()->SetCurrent(pFrame);
             OpenClipboard(Main());
             EmptyClipboard();
             CloseClipboard();
         },
         "?XC-UL", "DXC-UL"},
        {"the ad unit, a text on the clipboard",
         [&] {
             Tpl()->SetCurrent(Tpl()->GetAdSense());
             clipboard::Put(Main(), CF_TEXT, std::string("Sale") + '\0');
         },
         "?--V-L", "D--V-L"},
        {"a frame on the preview page",
         [&] {
             Tpl()->SetCurrent(pFrame);
             Command(IDM_VIEW_PREVIEW);
         },
         "?-----", "------"},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.szWhat);
        Command(IDM_VIEW_EDITOR);
        c.setUp();
        EXPECT_EQ(Offered(hEdit), c.szEdit);
        EXPECT_EQ(Offered(GetSubMenu(hCanvasMenu, 0)), c.szContext);
    }
    DestroyMenu(hCanvasMenu);
}

TEST_F(ObjectKeysTest, RightClickMakesTheObjectUnderTheMouseCurrentAndShowsTheMenu)
{
    AdObj *pFrame = AddFrame(RECT{20, 120, 80, 160});
    Tpl()->SetCurrent(Tpl()->GetAdSense());
    m_pForm->GetAdEdit()->Refresh();
    const POINT pt = m_pForm->GetAdEdit()->TemplateToClient(POINT{50, 140});
    SendMessageA(Canvas(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(pt.x, pt.y));
    EXPECT_EQ(Tpl()->GetCurrent(), pFrame);
    EXPECT_EQ(Text(IDC_CBCURROBJ), "Frame 1");

    struct Case {
        const char *szWhat;
        LPARAM lParam;
    };
    POINT ptScreen = pt;
    ClientToScreen(Canvas(), &ptScreen);
    const Case kCases[] = {
        {"a right click", MAKELPARAM(ptScreen.x, ptScreen.y)},
        {"Shift+F10 or the menu key", static_cast<LPARAM>(-1)},
    };
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.szWhat);
        g_pTest = this;
        g_menuSeen.clear();
        g_hMenuHook =
            SetWindowsHookExA(WH_CALLWNDPROCRET, CatchMenu, nullptr, GetCurrentThreadId());
        SendMessageA(Canvas(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Canvas()), c.lParam);
        UnhookWindowsHookEx(g_hMenuHook);
        EXPECT_EQ(g_menuSeen.substr(0, 3), "DXC") << "the frame's menu was not shown";
    }
}

TEST_F(ObjectKeysTest, ObjectKeysActOnlyOnTheEditPageAndNeverFromAnEditBox)
{
    struct Case {
        const char *szWhat;
        int nPage;    // the command that shows it
        int nTarget;  // 0: the canvas
        UINT nKey;
        bool bCtrl;
        bool bTaken;
    };
    const Case kCases[] = {
        {"Ctrl+C on the canvas", IDM_VIEW_EDITOR, 0, 'C', true, true},
        {"Ctrl+V on the canvas", IDM_VIEW_EDITOR, 0, 'V', true, true},
        {"Ctrl+D on the canvas", IDM_VIEW_EDITOR, 0, 'D', true, true},
        {"Ctrl+X on the format list", IDM_VIEW_EDITOR, IDC_CBADTYPE, 'X', true, true},
        {"Delete on the canvas", IDM_VIEW_EDITOR, 0, VK_DELETE, false, true},
        {"Ctrl+C in the Publisher ID", IDM_VIEW_CODE, IDC_EDTPUBID, 'C', true, false},
        {"Ctrl+V in the Publisher ID", IDM_VIEW_CODE, IDC_EDTPUBID, 'V', true, false},
        {"Ctrl+X in the Channel ID", IDM_VIEW_CODE, IDC_EDTCHANNELID, 'X', true, false},
        {"Delete in the Channel ID", IDM_VIEW_CODE, IDC_EDTCHANNELID, VK_DELETE, false, false},
        {"Ctrl+] in the Publisher ID", IDM_VIEW_CODE, IDC_EDTPUBID, VK_OEM_6, true, false},
        {"Ctrl+D to the hidden canvas", IDM_VIEW_CODE, 0, 'D', true, false},
        {"Delete to the hidden canvas", IDM_VIEW_PREVIEW, 0, VK_DELETE, false, false},
    };
    AddFrame(RECT{20, 120, 80, 160});
    // Delete asks first: the answer No leaves everything as it was.
    g_prompts.defaultAnswer = IDNO;
    for (const Case &c : kCases) {
        SCOPED_TRACE(c.szWhat);
        Command(c.nPage);
        const int nBefore = Count();
        const HWND hTarget = c.nTarget ? Ctl(c.nTarget) : Canvas();
        EXPECT_EQ(Shortcut(hTarget, c.nKey, c.bCtrl), c.bTaken);
        if (!c.bTaken) {
            EXPECT_EQ(Count(), nBefore) << "an object command ran";
        }
        // Undo what a taken key did.
        if (Count() != nBefore)
            Command(IDM_EDIT_UNDO);
    }
}

TEST_F(ObjectKeysTest, CtrlCInThePublisherIdCopiesItsText)
{
    AddFrame(RECT{20, 120, 80, 160});
    Command(IDM_VIEW_CODE);
    HWND hEdit = Ctl(IDC_EDTPUBID);
    SetWindowTextA(hEdit, "pub-1234567890123456");
    SetFocus(hEdit);
    SendMessageA(hEdit, EM_SETSEL, 0, -1);
    clipboard::Put(Main(), CF_TEXT, std::string("before") + '\0');
    // As the message loop passes the key on when no shortcut takes it.
    SetModifiers(true, false);
    MSG msg = {hEdit, WM_KEYDOWN, 'C', 0, 0, {0, 0}};
    ASSERT_FALSE(m_pForm->TranslateShortcut(&msg));
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
    testsupport::PumpMessages();
    SetModifiers(false, false);
    EXPECT_EQ(ClipboardText(), "pub-1234567890123456");
    EXPECT_FALSE(IsClipboardFormatAvailable(clipboard::ObjectFormat()));
}

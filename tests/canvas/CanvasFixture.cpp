/*
 * Builds a real editing canvas inside a popup parent window and drives it with window messages
 * instead of real input. Each test gets a fresh template, with objects added through AddText,
 * AddFrame and AddObject. Mouse helpers take template coordinates and turn them into canvas client
 * coordinates using the ruler offset and the current scroll position. m_bDown records whether a
 * button is held, so moves between Press and Release carry MK_LBUTTON.
 */
#include "CanvasFixture.h"

#include "PixelCanvas.h"
#include "TestSupport.h"

namespace {

const char kParentClass[] = "OrnamoCanvasTestParent";

}  // namespace

HWND MakeParent(int w, int h)
{
    WNDCLASSA wc = {};
    // The class is registered once per process; on later SetUp calls GetClassInfoA succeeds and
    // the registration is skipped.
    if (!GetClassInfoA(GetModuleHandleA(nullptr), kParentClass, &wc)) {
        wc.lpfnWndProc = DefWindowProcA;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = kParentClass;
        RegisterClassA(&wc);
    }
    return CreateWindowExA(0, kParentClass, "canvas test", WS_POPUP | WS_VISIBLE, 0, 0, w, h,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

void CanvasTest::SetUp()
{
    m_hParent = MakeParent(1100, 700);
    ASSERT_NE(m_hParent, nullptr);
    m_tpl.New();
    m_pEdit = new AdEdit;
    m_pEdit->SetTemplate(&m_tpl);
    m_pEdit->SetOwner(&m_owner);
    RECT rc = {0, 0, 1000, 600};
    ASSERT_TRUE(m_pEdit->Create(m_hParent, &rc));
    m_pEdit->UpdateScrollBars();
    testsupport::PumpMessages();
}

void CanvasTest::TearDown()
{
    if (m_hParent)
        DestroyWindow(m_hParent);
    testsupport::PumpMessages();
}

AdText *CanvasTest::AddText(RECT rc, COLORREF crBack)
{
    auto *p = new AdText;
    p->SetText("");
    p->m_crBack = crBack;
    return AddObject(p, rc);
}

AdFrame *CanvasTest::AddFrame(RECT rc, COLORREF crBack)
{
    auto *p = new AdFrame;
    p->m_crBack = crBack;
    // The line takes the fill colour, so the frame reads as one solid colour in pixel checks.
    p->m_crLine = crBack;
    return AddObject(p, rc);
}

LPARAM CanvasTest::At(int tx, int ty) const
{
    // With a horizontal scroll of 32, template x 950 lands at 918 + RulerSize in client pixels.
    const int cx = tx + AdEdit::RulerSize - m_pEdit->GetScrollX();
    const int cy = ty + AdEdit::RulerSize - m_pEdit->GetScrollY();
    // Casting through short keeps negative points, such as the -150 used in drag tests, as signed
    // 16-bit words; PointAt reads them back with the same casts.
    return MAKELPARAM((WORD)(short)cx, (WORD)(short)cy);
}

void CanvasTest::Press(int tx, int ty)
{
    // Set before sending, so MoveTo calls until Release report the button as held.
    m_bDown = true;
    SendMessageA(Canvas(), WM_LBUTTONDOWN, MK_LBUTTON, At(tx, ty));
}

void CanvasTest::MoveTo(int tx, int ty)
{
    SendMessageA(Canvas(), WM_MOUSEMOVE, m_bDown ? MK_LBUTTON : 0, At(tx, ty));
}

void CanvasTest::PointAt(int tx, int ty)
{
    const LPARAM lParam = At(tx, ty);
    POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
    ClientToScreen(Canvas(), &pt);
    SetCursorPos(pt.x, pt.y);
    // The pointer moves through the display server: on a busy machine GetCursorPos, which
    // the canvas's cursor choice reads, may answer the old place for a moment.
    const DWORD dwStart = GetTickCount();
    POINT now = {};
    // Waits at most 2000 ms, and stops at once if GetCursorPos fails.
    while (GetCursorPos(&now) && (now.x != pt.x || now.y != pt.y) &&
           GetTickCount() - dwStart < 2000)
        Sleep(5);
}

LRESULT CanvasTest::AskCursor(UINT nHitTest)
{
    // The low word is the hit-test code and the high word the triggering mouse message, as
    // WM_SETCURSOR expects.
    return SendMessageA(Canvas(), WM_SETCURSOR, reinterpret_cast<WPARAM>(Canvas()),
                        MAKELPARAM(nHitTest, WM_MOUSEMOVE));
}

void CanvasTest::Hover(int tx, int ty)
{
    m_bDown = false;
    // What Windows does for a real move: the pointer is there, the window is asked for the
    // cursor, then the move arrives.
    PointAt(tx, ty);
    AskCursor(HTCLIENT);
    SendMessageA(Canvas(), WM_MOUSEMOVE, 0, At(tx, ty));
}

void CanvasTest::Release(int tx, int ty)
{
    m_bDown = false;
    SendMessageA(Canvas(), WM_LBUTTONUP, 0, At(tx, ty));
}

void CanvasTest::DoubleClick(int tx, int ty)
{
    // Windows turns the second press of a double click into WM_LBUTTONDBLCLK, so this sends a full
    // click, then the double-click message, then its release.
    Click(tx, ty);
    SendMessageA(Canvas(), WM_LBUTTONDBLCLK, MK_LBUTTON, At(tx, ty));
    Release(tx, ty);
}

void CanvasTest::Scroll(UINT uMsg, int nRequest, int nThumb)
{
    // The thumb position goes in the high word and is only read for thumb requests.
    SendMessageA(Canvas(), uMsg, MAKEWPARAM(nRequest, nThumb), 0);
}

std::unique_ptr<PixelCanvas> Capture(HWND hWnd)
{
    return CaptureClient(hWnd);
}

bool SameRect(const RECT &a, const RECT &b)
{
    return EqualRect(&a, &b) != FALSE;
}

::testing::AssertionResult RectIs(const RECT &actual, const RECT &expected)
{
    if (SameRect(actual, expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.left << ", " << actual.top << ", " << actual.right << ", "
           << actual.bottom << ") instead of (" << expected.left << ", " << expected.top << ", "
           << expected.right << ", " << expected.bottom << ")";
}

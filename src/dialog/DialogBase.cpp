#include "dialog/DialogBase.h"

#include <commctrl.h>

#include "dialog/ColorPanel.h"
#include "dialog/IntEdit.h"
#include "dialog/ModalRun.h"

namespace {
DialogBase::ShownHook s_pfnShownHook = nullptr;
}

DialogBase::DialogBase(int nTemplateId, EscapeKey escape)
    : m_nTemplateId(nTemplateId), m_escape(escape)
{
}

DialogBase::~DialogBase()
{
    if (m_hWnd)
        DestroyWindow(m_hWnd);
}

DialogBase::ShownHook DialogBase::SetShownHook(ShownHook pfnHook)
{
    ShownHook pfnOld = s_pfnShownHook;
    s_pfnShownHook = pfnHook;
    return pfnOld;
}

bool DialogBase::Create(HWND hOwner)
{
    if (m_hWnd)
        return true;
    HINSTANCE hInstance = GetModuleHandleA(nullptr);
    colorpanel::RegisterPanelClass(hInstance);
    CreateDialogParamA(hInstance, MAKEINTRESOURCEA(m_nTemplateId), hOwner, DialogProc,
                       reinterpret_cast<LPARAM>(this));
    return m_hWnd != nullptr;
}

int DialogBase::ShowModal()
{
    if (!m_hWnd)
        return IDCANCEL;
    modalrun::Scope modal;
    HWND hOwner = GetWindow(m_hWnd, GW_OWNER);
    const bool bOwnerEnabled = hOwner && IsWindowEnabled(hOwner);
    if (bOwnerEnabled)
        EnableWindow(hOwner, FALSE);

    m_bEnded = false;
    m_bRunning = true;
    m_nResult = IDCANCEL;
    // Showing a kept dialog gives the focus back to the control that had it when the last
    // run ended; moving it on to the first control is no edit of that control.
    m_bStarting = true;
    if (m_bShownBefore)
        PrepareRunAgain(hOwner);
    ShowWindow(m_hWnd, SW_SHOW);
    if (m_bShownBefore)
        FocusFirstControl();
    m_bShownBefore = true;
    m_bStarting = false;
    if (s_pfnShownHook)
        s_pfnShownHook(this);

    MSG msg;
    while (!m_bEnded && m_hWnd) {
        BOOL bGot = GetMessageA(&msg, nullptr, 0, 0);
        if (bGot <= 0) {
            // A quit request belongs to the outer loop: hand it back and leave.
            if (bGot == 0)
                PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (!IsDialogMessageA(m_hWnd, &msg)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
    }
    m_bRunning = false;

    // The owner comes back before the dialog hides, so activation returns to it rather than
    // to another program's window.
    if (bOwnerEnabled)
        EnableWindow(hOwner, TRUE);
    if (m_hWnd)
        ShowWindow(m_hWnd, SW_HIDE);
    if (hOwner && bOwnerEnabled)
        SetActiveWindow(hOwner);
    return m_nResult;
}

// A kept dialog stays where the user last put it, unless its owner is now on another
// screen: there it comes up centred, as a new one would.
void DialogBase::PrepareRunAgain(HWND hOwner)
{
    if (!hOwner)
        return;
    HMONITOR hOwnerScreen = MonitorFromWindow(hOwner, MONITOR_DEFAULTTONEAREST);
    if (MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST) == hOwnerScreen)
        return;
    MONITORINFO screen = {};
    screen.cbSize = sizeof(screen);
    RECT rc;
    if (!GetMonitorInfoA(hOwnerScreen, &screen) || !GetWindowRect(m_hWnd, &rc))
        return;
    const RECT &work = screen.rcWork;
    const int x = work.left + ((work.right - work.left) - (rc.right - rc.left)) / 2;
    const int y = work.top + ((work.bottom - work.top) - (rc.bottom - rc.top)) / 2;
    SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The dialog manager gives a new dialog's first control the focus (selecting an edit's
// text); a dialog run again would otherwise come back with the focus on OK or wherever the
// last run left it.
void DialogBase::FocusFirstControl()
{
    HWND hFirst = GetNextDlgTabItem(m_hWnd, nullptr, FALSE);
    if (hFirst)
        SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hFirst), TRUE);
}

void DialogBase::EndModal(int nResult)
{
    m_nResult = nResult;
    m_bEnded = true;
    // Wakes the modal loop even when the call came from outside any message.
    if (m_bRunning && m_hWnd)
        PostMessageA(m_hWnd, WM_NULL, 0, 0);
}

INT_PTR CALLBACK DialogBase::DialogProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_INITDIALOG) {
        auto *pSelf = reinterpret_cast<DialogBase *>(lParam);
        SetWindowLongPtrA(hWnd, DWLP_USER, lParam);
        pSelf->m_hWnd = hWnd;
    }
    auto *pSelf = reinterpret_cast<DialogBase *>(GetWindowLongPtrA(hWnd, DWLP_USER));
    if (!pSelf)
        return FALSE;
    if (uMsg == WM_NCDESTROY) {
        SetWindowLongPtrA(hWnd, DWLP_USER, 0);
        pSelf->m_hWnd = nullptr;
        pSelf->m_bEnded = true;
        return FALSE;
    }
    return pSelf->HandleMessage(uMsg, wParam, lParam);
}

INT_PTR DialogBase::HandleMessage(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    case WM_INITDIALOG: OnInitDialog(); return TRUE;
    case WM_CLOSE: OnClose(); return TRUE;
    case WM_COMMAND: {
        const int nId = LOWORD(wParam);
        // What the dialog manager makes of Escape, and of Enter without a default button.
        if (nId == IDCANCEL && m_escape == EscapeKey::Closes)
            OnClose();
        if (nId == IDOK || nId == IDCANCEL)
            return TRUE;
        OnCommand(nId, HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return TRUE;
    }
    case WM_NOTIFY:
        if (intedit::HandleDeltaPos(reinterpret_cast<NMHDR *>(lParam))) {
            // Non-zero stops the spin button from changing anything itself.
            SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, TRUE);
            return TRUE;
        }
        break;
    }
    bool bHandled = false;
    INT_PTR nResult = OnMessage(uMsg, wParam, lParam, &bHandled);
    if (!bHandled)
        return FALSE;
    // These few messages answer through the return value itself, the rest through
    // DWLP_MSGRESULT.
    if ((uMsg >= WM_CTLCOLORMSGBOX && uMsg <= WM_CTLCOLORSTATIC) || uMsg == WM_QUERYDRAGICON ||
        uMsg == WM_VKEYTOITEM || uMsg == WM_CHARTOITEM || uMsg == WM_COMPAREITEM)
        return nResult;
    SetWindowLongPtrA(m_hWnd, DWLP_MSGRESULT, nResult);
    return TRUE;
}

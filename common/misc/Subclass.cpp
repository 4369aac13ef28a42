#include "misc/Subclass.h"

#include <mutex>
#include <unordered_set>

namespace subclass {

namespace {

struct Link {
    WNDPROC pfnNext;
    Proc pfnProc;
    UINT_PTR nId;
    DWORD_PTR dwData;
    // A Unicode control stays one: its messages keep their form through the subclass.
    bool bUnicode;
};

// Every link made and not yet freed: user data another window keeps for itself is never
// taken for one.
std::mutex s_linksLock;
std::unordered_set<const Link *> s_links;

void Register(const Link *pLink)
{
    std::lock_guard<std::mutex> lock(s_linksLock);
    s_links.insert(pLink);
}

void Unregister(const Link *pLink)
{
    std::lock_guard<std::mutex> lock(s_linksLock);
    s_links.erase(pLink);
}

Link *LinkOf(HWND hWnd)
{
    auto *pLink = reinterpret_cast<Link *>(GetWindowLongPtrW(hWnd, GWLP_USERDATA));
    if (!pLink)
        return nullptr;
    std::lock_guard<std::mutex> lock(s_linksLock);
    return s_links.count(pLink) ? pLink : nullptr;
}

// Only for a window whose link is gone: its messages keep the form the window has.
LRESULT DefaultHandling(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    return IsWindowUnicode(hWnd) ? DefWindowProcW(hWnd, uMsg, wParam, lParam)
                                 : DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

LRESULT CALLBACK Dispatch(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    Link *pLink = LinkOf(hWnd);
    if (!pLink)
        return DefaultHandling(hWnd, uMsg, wParam, lParam);
    const LRESULT nResult = pLink->pfnProc(hWnd, uMsg, wParam, lParam, pLink->nId, pLink->dwData);
    if (uMsg == WM_NCDESTROY) {
        // Taken off only while still on top: a subclass put on later goes on calling
        // Dispatch, which passes a message of a window without its link to DefWindowProc.
        const LONG_PTR nDispatch = reinterpret_cast<LONG_PTR>(&Dispatch);
        const LONG_PTR nNext = reinterpret_cast<LONG_PTR>(pLink->pfnNext);
        if (pLink->bUnicode && GetWindowLongPtrW(hWnd, GWLP_WNDPROC) == nDispatch)
            SetWindowLongPtrW(hWnd, GWLP_WNDPROC, nNext);
        else if (!pLink->bUnicode && GetWindowLongPtrA(hWnd, GWLP_WNDPROC) == nDispatch)
            SetWindowLongPtrA(hWnd, GWLP_WNDPROC, nNext);
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
        Unregister(pLink);
        delete pLink;
    }
    return nResult;
}

}  // namespace

bool Attach(HWND hWnd, Proc pfnProc, UINT_PTR nId, DWORD_PTR dwData)
{
    if (!hWnd || !pfnProc || GetWindowLongPtrW(hWnd, GWLP_USERDATA) != 0)
        return false;
    const bool bUnicode = IsWindowUnicode(hWnd) != FALSE;
    const LONG_PTR nNext =
        bUnicode ? GetWindowLongPtrW(hWnd, GWLP_WNDPROC) : GetWindowLongPtrA(hWnd, GWLP_WNDPROC);
    if (!nNext)
        return false;
    auto *pLink = new Link{reinterpret_cast<WNDPROC>(nNext), pfnProc, nId, dwData, bUnicode};
    Register(pLink);
    SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pLink));
    const LONG_PTR nDispatch = reinterpret_cast<LONG_PTR>(&Dispatch);
    if ((bUnicode ? SetWindowLongPtrW(hWnd, GWLP_WNDPROC, nDispatch)
                  : SetWindowLongPtrA(hWnd, GWLP_WNDPROC, nDispatch)) == 0) {
        SetWindowLongPtrW(hWnd, GWLP_USERDATA, 0);
        Unregister(pLink);
        delete pLink;
        return false;
    }
    return true;
}

LRESULT CallNext(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const Link *pLink = LinkOf(hWnd);
    if (!pLink)
        return DefaultHandling(hWnd, uMsg, wParam, lParam);
    return pLink->bUnicode ? CallWindowProcW(pLink->pfnNext, hWnd, uMsg, wParam, lParam)
                           : CallWindowProcA(pLink->pfnNext, hWnd, uMsg, wParam, lParam);
}

bool DataOf(HWND hWnd, Proc pfnProc, DWORD_PTR *pdwData)
{
    const Link *pLink = hWnd ? LinkOf(hWnd) : nullptr;
    if (!pLink || pLink->pfnProc != pfnProc)
        return false;
    *pdwData = pLink->dwData;
    return true;
}

}  // namespace subclass

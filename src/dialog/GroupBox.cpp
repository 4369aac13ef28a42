#include "dialog/GroupBox.h"

#include <commctrl.h>
#include "misc/Subclass.h"

namespace groupbox {

namespace {

const UINT_PTR kSubclassId = 1;

void FillInterior(HWND hBox, HDC hDC)
{
    HWND hParent = GetParent(hBox);
    const int nSaved = SaveDC(hDC);
    // The buttons in the box are its siblings, not its children: its DC does not leave them out.
    for (HWND h = GetWindow(hParent, GW_CHILD); h; h = GetWindow(h, GW_HWNDNEXT)) {
        if (h == hBox || !IsWindowVisible(h))
            continue;
        RECT rc;
        GetWindowRect(h, &rc);
        MapWindowPoints(nullptr, hBox, reinterpret_cast<POINT *>(&rc), 2);
        ExcludeClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
    }
    auto hBrush = reinterpret_cast<HBRUSH>(SendMessageA(
        hParent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hDC), reinterpret_cast<LPARAM>(hBox)));
    RECT rcBox;
    GetClientRect(hBox, &rcBox);
    FillRect(hDC, &rcBox, hBrush ? hBrush : GetSysColorBrush(COLOR_BTNFACE));
    RestoreDC(hDC, nSaved);
}

LRESULT CALLBACK GroupBoxProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT_PTR,
                              DWORD_PTR)
{
    switch (uMsg) {
    case WM_ERASEBKGND: FillInterior(hWnd, reinterpret_cast<HDC>(wParam)); return TRUE;
    case WM_WINDOWPOSCHANGED:
        // A move copies the old pixels along; the controls on the box move after it.
        if (!(reinterpret_cast<WINDOWPOS *>(lParam)->flags & SWP_NOMOVE))
            InvalidateRect(hWnd, nullptr, TRUE);
        break;
    }
    return subclass::CallNext(hWnd, uMsg, wParam, lParam);
}

}  // namespace

void PaintInteriorItself(HWND hGroupBox)
{
    if (hGroupBox)
        subclass::Attach(hGroupBox, GroupBoxProc, kSubclassId, 0);
}

}  // namespace groupbox

/*
 * A colour swatch window whose only state is its colour, kept in the window's GWLP_USERDATA.
 * SetColor stores the colour and repaints, PanelProc fills the client area with it, and Pick runs
 * the colour dialog through prompts::PickColor and stores the result in the swatch. Create
 * registers the class itself before making the window.
 */
#include "dialog/ColorPanel.h"

#include <commdlg.h>

#include "misc/GdiScope.h"
#include "misc/WinUtil.h"
#include "dialog/Prompts.h"

namespace colorpanel {

// Dialog templates refer to the swatch by this class name.
const char *const ColorPanelClass = "OrnamoColorPanel";

namespace {

LRESULT CALLBACK PanelProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    switch (uMsg) {
    // The paint fills the whole client area, so skipping the erase avoids a flash of background.
    case WM_ERASEBKGND: return 1;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hDC = BeginPaint(hWnd, &ps);
        if (hDC) {
            // A brush is made for each paint; if that fails the swatch is painted black.
            gdi::GdiObject<HBRUSH> brush(CreateSolidBrush(GetColor(hWnd)));
            RECT rc;
            GetClientRect(hWnd, &rc);
            FillRect(hDC, &rc,
                     brush.Get() ? brush.Get() : static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        }
        EndPaint(hWnd, &ps);
        return 0;
    }
    }
    return DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// The sixteen custom colours of the colour dialog live as long as the program, like the
// platform's own dialogs keep them within one run.
COLORREF s_crCustom[16] = {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                           0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF,
                           0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF};

}  // namespace

bool RegisterPanelClass(HINSTANCE hInstance)
{
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.lpfnWndProc = PanelProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = ColorPanelClass;
    return RegisterWindowClassOnce(wc);
}

HWND Create(HWND hParent, int nId, int x, int y, int cx, int cy)
{
    HINSTANCE hInstance = GetModuleHandleA(nullptr);
    RegisterPanelClass(hInstance);
    // For a child window the menu handle is its control ID, so GetDlgItem finds the swatch by nId.
    return CreateWindowExA(0, ColorPanelClass, "", WS_CHILD | WS_VISIBLE, x, y, cx, cy, hParent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(nId)), hInstance, nullptr);
}

void SetColor(HWND hPanel, COLORREF cr)
{
    // An unchanged colour neither stores nor repaints; a null panel is ignored.
    if (!hPanel || GetColor(hPanel) == cr)
        return;
    SetWindowLongPtrA(hPanel, GWLP_USERDATA, static_cast<LONG_PTR>(cr));
    InvalidateRect(hPanel, nullptr, FALSE);
}

COLORREF GetColor(HWND hPanel)
{
    // A new window's user data is 0, so a swatch never set reads as black.
    return hPanel ? static_cast<COLORREF>(GetWindowLongPtrA(hPanel, GWLP_USERDATA)) : 0;
}

bool Pick(HWND hOwner, HWND hPanel, COLORREF *pcr)
{
    CHOOSECOLORA cc = {};
    cc.lStructSize = sizeof(cc);
    cc.hwndOwner = hOwner;
    cc.rgbResult = GetColor(hPanel);
    // One shared array, so custom colours carry over from one Pick to the next.
    cc.lpCustColors = s_crCustom;
    // CC_RGBINIT starts the dialog at the swatch's colour; CC_FULLOPEN shows the custom colour
    // part at once.
    cc.Flags = CC_RGBINIT | CC_FULLOPEN;
    if (!prompts::PickColor(&cc))
        return false;
    // The swatch changes only when the dialog returns success; on cancel both it and *pcr are left
    // as they were.
    SetColor(hPanel, cc.rgbResult);
    if (pcr)
        *pcr = cc.rgbResult;
    return true;
}

}  // namespace colorpanel

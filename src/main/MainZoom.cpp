// The main window's share of the zoom and the status bar: the wheel's way to the canvas
// under the pointer and the menu items' hints.
#include "main/TfmMain.h"

#include "AdPreview.h"

void TfmMain::RouteWheel(MSG *pMsg) const
{
    if (pMsg->message != WM_MOUSEWHEEL && pMsg->message != WM_MOUSEHWHEEL)
        return;
    const POINT pt = {static_cast<short>(LOWORD(pMsg->lParam)),
                      static_cast<short>(HIWORD(pMsg->lParam))};
    HWND hUnder = WindowFromPoint(pt);
    if (!hUnder)
        return;
    const HWND canvases[] = {FAdEdit ? FAdEdit->GetHandle() : nullptr,
                             FAdPreview ? FAdPreview->GetHandle() : nullptr};
    for (HWND hCanvas : canvases)
        if (hCanvas && hUnder == hCanvas && IsWindowVisible(hCanvas))
            pMsg->hwnd = hCanvas;
}

// The canvases draw at the new screen's scale and the status bar's parts fit its new font.
void TfmMain::OnPagesDpiChanged(int nDpi)
{
    m_zoom.SetDpi(nDpi);
    m_status.SetDpi(nDpi);
}

void TfmMain::OnMenuSelect(UINT nItem, UINT nFlags, HMENU hMenu)
{
    // The menu closed.
    if (nFlags == 0xFFFF && !hMenu) {
        m_status.EndMenuHint();
        return;
    }
    const bool bCommand = !(nFlags & (MF_POPUP | MF_SEPARATOR | MF_SYSMENU));
    m_status.ShowMenuHint(bCommand ? MenuHint(nItem) : "");
}

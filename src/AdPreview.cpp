#include "AdPreview.h"

#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/DrawScale.h"
#include "canvas/CanvasWindow.h"
#include "misc/GdiScope.h"

const char *const AdPreview::ClassName = "AdPreview_Class";

bool AdPreview::Create(HWND hParent, const RECT *prc)
{
    // Class style 0: the preview takes no double-clicks.
    if (!canvas::RegisterCanvasClass(ClassName, 0, canvas::CanvasWndProc<AdPreview>))
        return false;
    return canvas::CreateCanvasWindow(ClassName, hParent, prc, this) != nullptr;
}

bool AdPreview::Dispatch(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT *)
{
    // Scrolling, zooming, panning and painting only: a click selects nothing here.
    if (DispatchCommon(hWnd, uMsg, wParam, lParam))
        return AnswersItself(uMsg);
    switch (uMsg) {
    case WM_MOUSEMOVE: NotePointer(PointOf(lParam)); break;
    case WM_LBUTTONDOWN:
        if (GetKeyState(VK_SPACE) < 0)
            BeginPan(PointOf(lParam));
        break;
    case WM_LBUTTONUP: EndPan(); break;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hWnd)
            EndPan();
        break;
    default: break;
    }
    return false;
}

void AdPreview::Paint(HDC hDC, const RECT &rcClient)
{
    FillRect(hDC, &rcClient, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    if (!m_pTemplate)
        return;
    // The objects stack as on the page, whichever is current; the sample ads in the chosen
    // colours come last, above every other object.
    // At 100 % with offsets, pixel for pixel; otherwise scaled, the scroll in the origin.
    const ScaledDrawing scaled(hDC, m_nZoom, -m_nScrollX, -m_nScrollY);
    const int ox = scaled.IsScaled() ? 0 : -m_nScrollX;
    const int oy = scaled.IsScaled() ? 0 : -m_nScrollY;
    canvas::DrawCanvasObjects(m_pTemplate, hDC, ox, oy, true, DRAW_LIST_ORDER);
}

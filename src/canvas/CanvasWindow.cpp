#include "canvas/CanvasWindow.h"

#include <string.h>

#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/AdDrawUtil.h"
#include "misc/WinUtil.h"
#include "AdTemplate/PictraDrawCache.h"
#include "AdTemplate/TemplateDraw.h"
#include "canvas/ScrollMath.h"
#include "canvas/Zoom.h"

namespace canvas {

bool RegisterCanvasClass(const char *szClassName, UINT uStyle, WNDPROC pfnWndProc)
{
    HINSTANCE hInstance = GetModuleHandleA(nullptr);
    WNDCLASSEXA wc = {};
    wc.cbSize = sizeof(wc);
    wc.style = uStyle;
    wc.lpfnWndProc = pfnWndProc;
    wc.cbClsExtra = 0;
    wc.cbWndExtra = 4;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    wc.lpszClassName = szClassName;
    return RegisterWindowClassOnce(wc);
}

HWND CreateCanvasWindow(const char *szClassName, HWND hParent, const RECT *prc, void *pParam)
{
    RECT rc = {0, 0, 0, 0};
    if (prc)
        rc = *prc;
    HWND hWnd = CreateWindowExA(0, szClassName, "", WS_CHILD | WS_VSCROLL | WS_HSCROLL, rc.left,
                                rc.top, rc.right - rc.left, rc.bottom - rc.top, hParent, nullptr,
                                GetModuleHandleA(nullptr), pParam);
    if (!IsWindow(hWnd))
        return nullptr;
    ShowWindow(hWnd, SW_SHOW);
    UpdateWindow(hWnd);
    return hWnd;
}

namespace {

bool GetBarLook(HWND hWnd, int nBar, SCROLLBARINFO *pInfo)
{
    pInfo->cbSize = sizeof(*pInfo);
    return GetScrollBarInfo(hWnd, nBar == SB_HORZ ? OBJID_HSCROLL : OBJID_VSCROLL, pInfo) &&
           !(pInfo->rgstate[0] & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN));
}

bool SameLook(const SCROLLBARINFO &a, const SCROLLBARINFO &b)
{
    return EqualRect(&a.rcScrollBar, &b.rcScrollBar) && a.dxyLineButton == b.dxyLineButton &&
           a.xyThumbTop == b.xyThumbTop && a.xyThumbBottom == b.xyThumbBottom &&
           memcmp(a.rgstate, b.rgstate, sizeof(a.rgstate)) == 0;
}

// A template growing by a pixel changes the range at every drag step and nudge, but seldom
// moves the thumb by a pixel: a bar that looks as it did is not redrawn (on some systems
// that redraw costs more than the edit). A bar that appears, goes or looks different is.
void SetRangeRedrawingWhatChanged(HWND hWnd, int nBar, int nMax)
{
    SCROLLBARINFO before, after;
    if (nMax <= 0 || !GetBarLook(hWnd, nBar, &before)) {
        SetScrollRange(hWnd, nBar, 0, nMax, TRUE);
        return;
    }
    SetScrollRange(hWnd, nBar, 0, nMax, FALSE);
    if (!GetBarLook(hWnd, nBar, &after) || !SameLook(before, after))
        RedrawWindow(hWnd, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_NOCHILDREN);
}

bool UpdateScrollBar(HWND hWnd, int nBar, int nClient, int nReserved, int nContent, int *pPos)
{
    const ScrollFit fit = FitScroll(nClient, nReserved, nContent, *pPos);
    const bool bChanged = fit.nPos != *pPos;
    *pPos = fit.nPos;
    // Every edit asks for the bars; redrawing unchanged ones would cost more than the edit.
    SCROLLINFO si = {};
    si.cbSize = sizeof(si);
    si.fMask = SIF_RANGE;
    if (!GetScrollInfo(hWnd, nBar, &si) || si.nMin != 0 || si.nMax != fit.nMax)
        SetRangeRedrawingWhatChanged(hWnd, nBar, fit.nMax);
    if (fit.bBar && GetScrollPos(hWnd, nBar) != fit.nPos)
        SetScrollPos(hWnd, nBar, fit.nPos, TRUE);
    return bChanged;
}

}  // namespace

SIZE TemplateContentSize(AdSenseTemplate *pTemplate)
{
    int nRight = 0, nBottom = 0;
    pTemplate->GetSize(&nRight, &nBottom, true);
    SIZE size = {AddClamped(nRight < 0 ? 0 : nRight, pTemplate->GetMarginRight()),
                 AddClamped(nBottom < 0 ? 0 : nBottom, pTemplate->GetMarginBottom())};
    return size;
}

bool UpdateScrollBars(HWND hWnd, AdSenseTemplate *pTemplate, int nReserved, int nZoom,
                      int *pScrollX, int *pScrollY)
{
    const SIZE content = TemplateContentSize(pTemplate);
    const int w = ToScreen(content.cx, nZoom);
    const int h = ToScreen(content.cy, nZoom);
    // Showing or hiding one bar resizes the client area (and re-enters through WM_SIZE), so
    // each bar reads the size afresh.
    RECT rc;
    GetClientRect(hWnd, &rc);
    bool bChanged = UpdateScrollBar(hWnd, SB_HORZ, rc.right, nReserved, w, pScrollX);
    GetClientRect(hWnd, &rc);
    bChanged |= UpdateScrollBar(hWnd, SB_VERT, rc.bottom, nReserved, h, pScrollY);
    return bChanged;
}

bool HandleScrollRequest(HWND hWnd, int nBar, WPARAM wParam, int nLineStep, int *pPos)
{
    int nMin = 0, nMax = 0;
    if (!GetScrollRange(hWnd, nBar, &nMin, &nMax))
        return false;
    const int nOld = GetScrollPos(hWnd, nBar);
    int nNew = ScrollRequestPos(LOWORD(wParam), nOld, nMax, HIWORD(wParam), nLineStep);
    // A thumb position from a posted message may lie outside the range.
    if (nNew > nMax)
        nNew = nMax;
    if (nNew < 0)
        nNew = 0;
    if (nNew == nOld)
        return false;
    SetScrollPos(hWnd, nBar, nNew, TRUE);
    *pPos = nNew;
    return true;
}

bool ScrollBarBy(HWND hWnd, int nBar, int nDelta, int *pPos)
{
    int nMin = 0, nMax = 0;
    if (!GetScrollRange(hWnd, nBar, &nMin, &nMax))
        return false;
    const int nOld = GetScrollPos(hWnd, nBar);
    const long long nWanted = (long long)nOld + nDelta;
    const int nNew = nWanted < 0 ? 0 : nWanted > nMax ? nMax : static_cast<int>(nWanted);
    if (nNew == nOld)
        return false;
    SetScrollPos(hWnd, nBar, nNew, TRUE);
    *pPos = nNew;
    return true;
}

void DrawCanvasObjects(AdSenseTemplate *pTemplate, HDC hDC, int nOffsetX, int nOffsetY,
                       bool bNoOutline, DrawOrder nOrder)
{
    // Every paint draws the whole template, so it knows every picture still in use.
    ReleaseUnusedPictures(pTemplate);
    DrawTemplateOrnaments(pTemplate, hDC, nOffsetX, nOffsetY, bNoOutline, nOrder);
    if (AdSense *pAdSense = pTemplate->GetAdSense()) {
        pAdSense->SetOffset(nOffsetX, nOffsetY);
        pAdSense->Draw(hDC, bNoOutline);
    }
}

void RepaintNow(HWND hWnd)
{
    if (!hWnd)
        return;
    InvalidateRect(hWnd, nullptr, FALSE);
    UpdateWindow(hWnd);
}

}  // namespace canvas

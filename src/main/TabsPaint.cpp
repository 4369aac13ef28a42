#include "main/TabsPaint.h"

#include <commctrl.h>

#include <vector>
#include "misc/Subclass.h"

namespace tabspaint {

namespace {

const UINT_PTR kSubclassId = 1;
// A region of more pieces than this (some window lying across the tabs) is painted in one
// go: the tab control's strip would otherwise be drawn again for every piece.
const DWORD kMostPieces = 16;

// The visible part of what hDC may paint, as rectangles in hWnd's client coordinates; empty
// when the system does not tell.
std::vector<RECT> VisiblePieces(HWND hWnd, HDC hDC)
{
    std::vector<RECT> pieces;
    HRGN hRegion = CreateRectRgn(0, 0, 0, 0);
    if (!hRegion)
        return pieces;
    // The system region comes in screen coordinates.
    if (GetRandomRgn(hDC, hRegion, SYSRGN) == 1) {
        POINT origin = {0, 0};
        ClientToScreen(hWnd, &origin);
        OffsetRgn(hRegion, -origin.x, -origin.y);
        const DWORD nBytes = GetRegionData(hRegion, 0, nullptr);
        std::vector<char> data(nBytes);
        auto *pData = reinterpret_cast<RGNDATA *>(data.data());
        if (nBytes >= sizeof(RGNDATAHEADER) && GetRegionData(hRegion, nBytes, pData) == nBytes &&
            pData->rdh.nCount <= kMostPieces) {
            const RECT *pRects = reinterpret_cast<const RECT *>(pData->Buffer);
            pieces.assign(pRects, pRects + pData->rdh.nCount);
        }
    }
    DeleteObject(hRegion);
    return pieces;
}

void PaintPieces(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(hWnd, &ps);
    if (!hDC)
        return;
    const std::vector<RECT> pieces = VisiblePieces(hWnd, hDC);
    if (pieces.empty()) {
        SendMessageA(hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT);
    } else {
        for (const RECT &rc : pieces) {
            const int nSaved = SaveDC(hDC);
            IntersectClipRect(hDC, rc.left, rc.top, rc.right, rc.bottom);
            SendMessageA(hWnd, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(hDC), PRF_CLIENT);
            RestoreDC(hDC, nSaved);
        }
    }
    EndPaint(hWnd, &ps);
}

LRESULT CALLBACK TabsProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam, UINT_PTR uIdSubclass,
                          DWORD_PTR)
{
    switch (msg) {
    case WM_PAINT:
        // A paint into a DC the caller hands over is the caller's to clip.
        if (wParam)
            break;
        PaintPieces(hWnd);
        return 0;
    }
    return subclass::CallNext(hWnd, msg, wParam, lParam);
}

}  // namespace

bool PaintOnlyWhatShows(HWND hTabs)
{
    return hTabs && subclass::Attach(hTabs, TabsProc, kSubclassId, 0);
}

}  // namespace tabspaint

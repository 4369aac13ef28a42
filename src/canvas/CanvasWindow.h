#pragma once
#include <windows.h>

#include "AdTemplate/TemplateDraw.h"
#include "canvas/CanvasView.h"
#include "canvas/PaintBuffer.h"
#include "canvas/Zoom.h"
#include "misc/Dpi.h"
#include "misc/GdiScope.h"

class AdSenseTemplate;

// What the editing and preview canvases share: their child window, their scroll bars and
// the order in which they draw a template.
namespace canvas {

// The window procedure of a canvas class: the canvas object arrives as the creation
// parameter and lives in the window's user data until WM_DESTROY, which hands the message
// to the canvas, deletes it and clears the user data. TCanvas::Dispatch(hWnd, message,
// wParam, lParam, &result) handles the messages; every message then goes to DefWindowProcA,
// except the few a canvas answers itself (Dispatch true, with its result) because
// DefWindowProcA would undo what the canvas did, as with WM_SETCURSOR.
template <class TCanvas>
LRESULT CALLBACK CanvasWndProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    if (uMsg == WM_CREATE) {
        auto *pcs = reinterpret_cast<CREATESTRUCTA *>(lParam);
        SetWindowLongPtrA(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pcs->lpCreateParams));
    }
    auto *pCanvas = reinterpret_cast<TCanvas *>(GetWindowLongPtrA(hWnd, GWLP_USERDATA));
    LRESULT lResult = 0;
    bool bAnswered = false;
    if (pCanvas) {
        bAnswered = pCanvas->Dispatch(hWnd, uMsg, wParam, lParam, &lResult);
        if (uMsg == WM_DESTROY) {
            delete pCanvas;
            SetWindowLongPtrA(hWnd, GWLP_USERDATA, 0);
        }
    }
    return bAnswered ? lResult : DefWindowProcA(hWnd, uMsg, wParam, lParam);
}

// Registers a canvas window class once per program instance (no background brush: the
// canvases paint every pixel themselves). False when registration fails.
bool RegisterCanvasClass(const char *szClassName, UINT uStyle, WNDPROC pfnWndProc);

// Creates, shows and paints a scrolled child window whose WM_CREATE carries pParam.
// prc may be null for an empty rectangle. Null when no window results.
HWND CreateCanvasWindow(const char *szClassName, HWND hParent, const RECT *prc, void *pParam);

// The template's extent in template pixels: its objects' right and bottom edges plus the
// right and bottom margins, never below 0.
SIZE TemplateContentSize(AdSenseTemplate *pTemplate);

// Sets both bars to cover the template at nZoom (TemplateContentSize scaled), in the client
// area less nReserved pixels for a ruler on each axis. A bar whose content fits is hidden
// and its position goes back to 0; a position beyond the new end comes back to it.
// Answers true when a position had to change.
bool UpdateScrollBars(HWND hWnd, AdSenseTemplate *pTemplate, int nReserved, int nZoom,
                      int *pScrollX, int *pScrollY);

// Carries out a WM_HSCROLL/WM_VSCROLL request on one bar. Answers true when the position
// moved; *pPos then holds it.
bool HandleScrollRequest(HWND hWnd, int nBar, WPARAM wParam, int nLineStep, int *pPos);
// Moves one bar by nDelta within its range. Answers true when the position moved.
bool ScrollBarBy(HWND hWnd, int nBar, int nDelta, int *pPos);

// The ornaments (DrawTemplateOrnaments) in the given order, then the ad unit above
// everything: what both canvases show. The picture cache lets go of pictures the template
// no longer holds.
void DrawCanvasObjects(AdSenseTemplate *pTemplate, HDC hDC, int nOffsetX, int nOffsetY,
                       bool bNoOutline, DrawOrder nOrder);

// Handles WM_PAINT by drawing off-screen with paint(hDC, rcClient) into the kept buffer and
// copying what needed painting in one BitBlt (or straight onto the window when no buffer can
// be made). The buffer's DC is clipped to the part to paint: a drag step that invalidates
// only where its object was and is draws and copies only there.
template <class TPaint>
void PaintWholeClient(HWND hWnd, PaintBuffer *pBuffer, TPaint paint)
{
    // The region itself, not only its bounding box: the four edges of the focus rectangle
    // span the whole view.
    gdi::GdiObject<HRGN> update(CreateRectRgn(0, 0, 0, 0));
    if (update.Get() && GetUpdateRgn(hWnd, update.Get(), FALSE) == ERROR)
        update.Reset();
    PAINTSTRUCT ps;
    HDC hDC = BeginPaint(hWnd, &ps);
    if (hDC) {
        RECT rc;
        GetClientRect(hWnd, &rc);
        if (HDC hBufferDC = pBuffer->Begin(hDC, rc.right, rc.bottom, ps.rcPaint, update.Get())) {
            paint(hBufferDC, rc);
            pBuffer->End(hDC, ps.rcPaint);
        } else {
            paint(hDC, rc);
        }
    }
    EndPaint(hWnd, &ps);
}

// InvalidateRect of the whole client area without erasing, then UpdateWindow.
void RepaintNow(HWND hWnd);

// What the editing and preview canvases hold alike: their window, the template they show
// (not owned), its zoom and how far it is scrolled (in screen pixels). DesignReserved is the
// ruler width each axis gives up at 96 DPI, LineStep the template pixels of one line-up or
// line-down request. Both scroll with the wheel (Shift or a touchpad's sideways wheel:
// across), pan with a middle-button drag, and zoom with Ctrl+wheel, through their view owner
// when they have one.
//
// A template pixel is one device-independent pixel at 100 %: the zoom the user picks (and
// GetZoom answers) is multiplied by the screen's DPI into the zoom the canvas draws,
// hit-tests, drags and scrolls at (GetScreenZoom), and the rulers grow with the DPI.
template <int DesignReserved, int LineStep>
class ScrolledCanvas {
public:
    void SetTemplate(AdSenseTemplate *pTemplate) { m_pTemplate = pTemplate; }
    void SetViewOwner(CanvasViewOwner *pOwner) { m_pViewOwner = pOwner; }
    void UpdateScrollBars()
    {
        if (!m_pTemplate || !m_hWnd)
            return;
        if (canvas::UpdateScrollBars(m_hWnd, m_pTemplate, m_nReserved, m_nZoom, &m_nScrollX,
                                     &m_nScrollY))
            Refresh();
    }
    void Refresh() { RepaintNow(m_hWnd); }

    HWND GetHandle() const { return m_hWnd; }
    int GetScrollX() const { return m_nScrollX; }
    int GetScrollY() const { return m_nScrollY; }
    // The zoom the user picked, in percent.
    int GetZoom() const { return m_nViewZoom; }
    // Screen pixels per 100 template pixels: the zoom at the screen's DPI.
    int GetScreenZoom() const { return m_nZoom; }
    // The DPI the canvas draws for, and the pixels its rulers take on each axis there.
    int GetDpi() const { return m_nDpi; }
    int GetReserved() const { return m_nReserved; }
    // Shows the template at nZoom percent (held within the zoom's range). The template
    // point under pAnchor (client coordinates; null: the middle of the template area) stays
    // where it is on screen, as far as the scroll ranges allow.
    void SetZoom(int nZoom, const POINT *pAnchor = nullptr)
    {
        nZoom = ClampZoom(nZoom);
        if (nZoom == m_nViewZoom)
            return;
        Rescale(nZoom, m_nDpi, pAnchor);
    }
    // The window moved to a screen of nDpi: the template keeps its zoom in device-independent
    // pixels, the middle of the view stays in the middle, and the rulers take their size there.
    void SetDpi(int nDpi)
    {
        if (nDpi <= 0 || nDpi == m_nDpi)
            return;
        Rescale(m_nViewZoom, nDpi, nullptr);
        OnDpiChanged();
    }
    // The template point a client point shows.
    POINT ClientToTemplate(POINT ptClient) const
    {
        POINT pt = {ToTemplate(ptClient.x - m_nReserved + m_nScrollX, m_nZoom),
                    ToTemplate(ptClient.y - m_nReserved + m_nScrollY, m_nZoom)};
        return pt;
    }
    // Where a template point lands in the client area.
    POINT TemplateToClient(POINT ptTemplate) const
    {
        POINT pt = {ToScreen(ptTemplate.x, m_nZoom) + m_nReserved - m_nScrollX,
                    ToScreen(ptTemplate.y, m_nZoom) + m_nReserved - m_nScrollY};
        return pt;
    }

protected:
    ScrolledCanvas() = default;
    virtual ~ScrolledCanvas() = default;
    ScrolledCanvas(const ScrolledCanvas &) = delete;
    ScrolledCanvas &operator=(const ScrolledCanvas &) = delete;

    // A WM_HSCROLL (SB_HORZ) or WM_VSCROLL (SB_VERT) request.
    void Scroll(int nBar, WPARAM wParam)
    {
        int *pPos = nBar == SB_HORZ ? &m_nScrollX : &m_nScrollY;
        if (HandleScrollRequest(m_hWnd, nBar, wParam, LineStepAt(LineStep, m_nZoom), pPos))
            Refresh();
    }
    // Scrolls by screen pixels, within the bars' ranges.
    void ScrollBy(int dx, int dy)
    {
        bool bMoved = dx && ScrollBarBy(m_hWnd, SB_HORZ, dx, &m_nScrollX);
        bMoved = (dy && ScrollBarBy(m_hWnd, SB_VERT, dy, &m_nScrollY)) || bMoved;
        if (bMoved)
            Refresh();
    }

    // The messages both canvases handle alike; false for any other message.
    bool DispatchCommon(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam)
    {
        switch (uMsg) {
        case WM_CREATE:
            m_hWnd = hWnd;
            TakeDpi(dpi::ForWindow(hWnd));
            OnCreate(wParam, lParam);
            OnDpiChanged();
            return true;
        case WM_DESTROY: OnDestroy(wParam, lParam); return true;
        case WM_SIZE: OnSize(wParam, lParam); return true;
        case WM_PAINT: OnPaint(wParam, lParam); return true;
        case WM_HSCROLL: OnHScroll(wParam, lParam); return true;
        case WM_VSCROLL: OnVScroll(wParam, lParam); return true;
        case WM_MOUSEWHEEL:
            OnWheel(GET_WHEEL_DELTA_WPARAM(wParam), LOWORD(wParam), lParam, false);
            return true;
        case WM_MOUSEHWHEEL:
            OnWheel(GET_WHEEL_DELTA_WPARAM(wParam), LOWORD(wParam), lParam, true);
            return true;
        case WM_MBUTTONDOWN: BeginPan(PointOf(lParam)); return true;
        case WM_MBUTTONUP: EndPan(); return true;
        case WM_MOUSELEAVE:
            m_bTracking = false;
            if (m_pViewOwner)
                m_pViewOwner->OnCanvasPointer(m_hWnd, false, POINT{0, 0});
            return true;
        default: return false;
        }
    }

    // Messages a canvas answers itself: DefWindowProcA would hand a wheel turn the canvas
    // has used on to its parent.
    static bool AnswersItself(UINT uMsg) { return uMsg == WM_MOUSEWHEEL || uMsg == WM_MOUSEHWHEEL; }

    static POINT PointOf(LPARAM lParam)
    {
        // Signed halves: left of or above the window while the mouse is captured.
        POINT pt = {(short)LOWORD(lParam), (short)HIWORD(lParam)};
        return pt;
    }

    // A pan drags the view: the template follows the pointer until the button comes up.
    void BeginPan(POINT ptClient)
    {
        m_bPanning = true;
        m_ptPan = ptClient;
        SetCursor(LoadCursorA(nullptr, IDC_SIZEALL));
        SetCapture(m_hWnd);
    }
    void PanTo(POINT ptClient)
    {
        const int dx = m_ptPan.x - ptClient.x, dy = m_ptPan.y - ptClient.y;
        m_ptPan = ptClient;
        ScrollBy(dx, dy);
    }
    void EndPan()
    {
        if (!m_bPanning)
            return;
        m_bPanning = false;
        if (GetCapture() == m_hWnd)
            ReleaseCapture();
    }
    bool IsPanning() const { return m_bPanning; }

    // Every mouse move: the pointer's template point goes to the view owner while it is
    // over the template area, and its leaving too.
    void NotePointer(POINT ptClient)
    {
        if (m_bPanning)
            PanTo(ptClient);
        if (!m_pViewOwner)
            return;
        if (!m_bTracking) {
            TRACKMOUSEEVENT tme = {sizeof tme, TME_LEAVE, m_hWnd, 0};
            m_bTracking = TrackMouseEvent(&tme) != FALSE;
        }
        const bool bOver = ptClient.x >= m_nReserved && ptClient.y >= m_nReserved;
        m_pViewOwner->OnCanvasPointer(m_hWnd, bOver, ClientToTemplate(ptClient));
    }

    virtual void OnCreate(WPARAM, LPARAM)
    {
        m_nScrollX = 0;
        m_nScrollY = 0;
    }
    virtual void OnDestroy(WPARAM, LPARAM) {}
    virtual void OnSize(WPARAM, LPARAM)
    {
        UpdateScrollBars();
        if (m_pViewOwner)
            m_pViewOwner->OnCanvasResized(m_hWnd);
    }
    virtual void OnPaint(WPARAM, LPARAM)
    {
        PaintWholeClient(m_hWnd, &m_paintBuffer,
                         [this](HDC hDC, const RECT &rc) { Paint(hDC, rc); });
    }
    virtual void OnHScroll(WPARAM wParam, LPARAM) { Scroll(SB_HORZ, wParam); }
    virtual void OnVScroll(WPARAM wParam, LPARAM) { Scroll(SB_VERT, wParam); }
    // Draws the whole client area into an off-screen DC.
    virtual void Paint(HDC hDC, const RECT &rcClient) = 0;
    // The canvas was made for a screen, or moved to another: what it made at a size in
    // pixels is made again for GetDpi().
    virtual void OnDpiChanged() {}

    HWND m_hWnd = nullptr;
    canvas::PaintBuffer m_paintBuffer;
    AdSenseTemplate *m_pTemplate = nullptr;
    int m_nScrollX = 0;
    int m_nScrollY = 0;
    // The zoom drawn at, GetScreenZoom.
    int m_nZoom = ZOOM_ACTUAL;

private:
    void TakeDpi(int nDpi)
    {
        m_nDpi = nDpi > 0 ? nDpi : dpi::kDesignDpi;
        m_nReserved = dpi::Scale(DesignReserved, m_nDpi);
        m_nZoom = ZoomOnScreen(m_nViewZoom, m_nDpi);
    }
    // A new zoom or DPI, the anchor (or the middle of the template area, which moves by half
    // of what the rulers grow) showing the same template point.
    void Rescale(int nViewZoom, int nDpi, const POINT *pAnchor)
    {
        RECT rc = {0, 0, 0, 0};
        if (m_hWnd)
            GetClientRect(m_hWnd, &rc);
        const POINT a =
            pAnchor ? *pAnchor : POINT{(rc.right + m_nReserved) / 2, (rc.bottom + m_nReserved) / 2};
        // The anchor's template point to a fraction of a pixel, so that zooming in and out
        // again comes back to the same place.
        const double tx = (a.x - m_nReserved + (double)m_nScrollX) * 100.0 / m_nZoom;
        const double ty = (a.y - m_nReserved + (double)m_nScrollY) * 100.0 / m_nZoom;
        const int nOldReserved = m_nReserved;
        m_nViewZoom = nViewZoom;
        TakeDpi(nDpi);
        const POINT b = pAnchor ? a
                                : POINT{a.x - nOldReserved / 2 + m_nReserved / 2,
                                        a.y - nOldReserved / 2 + m_nReserved / 2};
        m_nScrollX = ScrollFor(tx, b.x - m_nReserved);
        m_nScrollY = ScrollFor(ty, b.y - m_nReserved);
        UpdateScrollBars();
        Refresh();
    }
    int ScrollFor(double t, int nScreenOffset) const
    {
        const double s = t * m_nZoom / 100.0 - nScreenOffset;
        return s < 0 ? 0 : s > 2e9 ? 2000000000 : static_cast<int>(s + 0.5);
    }
    // Ctrl zooms around the pointer; Shift or the sideways wheel scroll across.
    void OnWheel(int nDelta, UINT nKeys, LPARAM lParam, bool bSideways)
    {
        if (nKeys & MK_CONTROL) {
            POINT pt = PointOf(lParam);  // screen coordinates
            ScreenToClient(m_hWnd, &pt);
            const int nSteps = m_zoomWheel.Add(nDelta);
            if (!nSteps)
                return;
            if (m_pViewOwner)
                m_pViewOwner->OnCanvasZoomSteps(m_hWnd, nSteps, pt);
            else
                SetZoom(NextZoomStep(m_nZoom, nSteps), &pt);
            return;
        }
        RECT rc;
        GetClientRect(m_hWnd, &rc);
        const bool bAcross = bSideways || (nKeys & MK_SHIFT);
        const int nVisible = (bAcross ? rc.right : rc.bottom) - m_nReserved;
        const int nPixels = m_scrollWheel.AddPixels(nDelta, WheelPixelsPerNotch(nVisible));
        // The wheel turned away from the user scrolls down; the sideways one to the right.
        if (bSideways)
            ScrollBy(nPixels, 0);
        else if (bAcross)
            ScrollBy(-nPixels, 0);
        else
            ScrollBy(0, -nPixels);
    }

    int m_nViewZoom = ZOOM_ACTUAL;
    int m_nDpi = dpi::kDesignDpi;
    int m_nReserved = DesignReserved;
    CanvasViewOwner *m_pViewOwner = nullptr;
    WheelNotches m_zoomWheel, m_scrollWheel;
    bool m_bPanning = false;
    bool m_bTracking = false;
    POINT m_ptPan = {0, 0};
};

}  // namespace canvas

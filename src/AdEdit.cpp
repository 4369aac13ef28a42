#include "AdEdit.h"

#include "AdTemplate/AdDrawUtil.h"
#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdObjects.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/DrawScale.h"
#include "AdTemplate/PictraDrawCache.h"
#include "AdTemplate/TemplateDraw.h"
#include "AdTemplate/TemplateExport.h"
#include "canvas/CanvasWindow.h"
#include "canvas/DragStep.h"
#include "canvas/Rulers.h"

const char *const AdEdit::ClassName = "AdEdit_Class";

AdEdit::AdEdit()
{
    m_hRulerPen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    for (int i = 0; i < canvas::CURSOR_GROUP_COUNT; ++i)
        m_hCursors[i] = LoadCursorA(nullptr, canvas::CursorGroupResource(i));
}

AdEdit::~AdEdit()
{
    if (m_hRulerPen)
        DeleteObject(m_hRulerPen);
}

bool AdEdit::Create(HWND hParent, const RECT *prc)
{
    if (!canvas::RegisterCanvasClass(ClassName, CS_DBLCLKS, canvas::CanvasWndProc<AdEdit>))
        return false;
    return canvas::CreateCanvasWindow(ClassName, hParent, prc, this) != nullptr;
}

bool AdEdit::Dispatch(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT *plResult)
{
    if (DispatchCommon(hWnd, uMsg, wParam, lParam))
        return AnswersItself(uMsg);
    switch (uMsg) {
    case WM_LBUTTONDOWN: OnLButtonDown(wParam, lParam); break;
    case WM_LBUTTONUP: OnLButtonUp(wParam, lParam); break;
    case WM_LBUTTONDBLCLK: OnLButtonDblClk(wParam, lParam); break;
    case WM_MOUSEMOVE: OnMouseMove(wParam, lParam); break;
    case WM_RBUTTONDOWN: OnRButtonDown(lParam); break;
    case WM_CONTEXTMENU: OnContextMenu(lParam); return true;
    case WM_CAPTURECHANGED: OnCaptureChanged(reinterpret_cast<HWND>(lParam)); break;
    case WM_GETDLGCODE: *plResult = DLGC_WANTALLKEYS; return true;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP: OnSysKey(uMsg, wParam, lParam); break;
    case WM_KEYDOWN: OnKeyDown(static_cast<UINT>(wParam)); break;
    // The focus rectangle comes and goes with the next paint: painting at once would paint
    // twice whenever the focus comes back with an edit (a dialog's OK), and a dialog
    // closing hands the focus back before its edit reaches the canvas.
    case WM_SETFOCUS: InvalidateFocusRect(); break;
    case WM_KILLFOCUS:
        // Keys the canvas no longer sees may call for the menu bar: they are not a drag's.
        m_bRefuseMenuKey = false;
        InvalidateFocusRect();
        break;
    case WM_SETCURSOR:
        if (OnSetCursor(LOWORD(lParam))) {
            *plResult = TRUE;
            return true;
        }
        break;
    default: break;
    }
    return false;
}

// The objects behind the current one come from the kept scene while it shows them as they
// are; the current object (the one a drag or a nudge moves), the objects in front of it,
// its editing marks above them all and the ad unit (above everything) are drawn on every
// paint. Pictures keep their decoded pixels between paints, so the objects in front cost a
// blit each; dragging the front object, the usual case, draws it alone.
//
// At 100 % the objects draw with offsets, pixel for pixel; at any other zoom with offset 0
// under a scaling transform whose origin carries the scroll position.
void AdEdit::PaintObjects(HDC hDC, const RECT &rcClient)
{
    const int nOriginX = GetReserved() - m_nScrollX;
    const int nOriginY = GetReserved() - m_nScrollY;
    const EditingMarkScale marks(GetDpi());
    AdObj *pAdUnit = m_pTemplate->GetAdSense();
    AdObj *pLive = m_pTemplate->GetCurrent() != pAdUnit ? m_pTemplate->GetCurrent() : nullptr;
    m_sceneKey.Take(m_pTemplate, pLive, nOriginX, nOriginY, rcClient.right, rcClient.bottom,
                    m_nZoom);
    if (!m_scene.CopyTo(hDC, m_sceneKey)) {
        // The kept scene must hold the whole view, whatever part this paint shows.
        const gdi::UnclippedScope unclipped(hDC);
        FillRect(hDC, &rcClient, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
        // A paint of the whole template knows every picture still in use.
        ReleaseUnusedPictures(m_pTemplate);
        DrawObjectsBeside(hDC, pLive, canvas::SceneLayer::AllButLive);
        m_scene.Keep(hDC, rcClient.right, rcClient.bottom, m_sceneKey);
    }
    if (pLive)
        PaintLiveObject(hDC, rcClient, pLive);
    if (pAdUnit) {
        const ScaledDrawing scaled(hDC, m_nZoom, nOriginX, nOriginY);
        pAdUnit->SetOffset(scaled.IsScaled() ? 0 : nOriginX, scaled.IsScaled() ? 0 : nOriginY);
        pAdUnit->Draw(hDC, false);
    }
}

// Draws the objects of a layer at the canvas's scale and scroll. Out of the scale again
// afterwards: a blit maps its source through the source's transform.
void AdEdit::DrawObjectsBeside(HDC hDC, const AdObj *pLive, canvas::SceneLayer nLayer)
{
    const int nOriginX = GetReserved() - m_nScrollX;
    const int nOriginY = GetReserved() - m_nScrollY;
    const ScaledDrawing scaled(hDC, m_nZoom, nOriginX, nOriginY);
    const int ox = scaled.IsScaled() ? 0 : nOriginX, oy = scaled.IsScaled() ? 0 : nOriginY;
    // Without a live object the part behind it is the whole template.
    if (nLayer == canvas::SceneLayer::AllButLive)
        DrawTemplateOrnamentsBeside(m_pTemplate, pLive, false, hDC, ox, oy, false);
    if (pLive)
        DrawTemplateOrnamentsBeside(m_pTemplate, pLive, true, hDC, ox, oy, false);
}

// The current object over the scene, then what lies in front of it where it lies (the objects
// in front come from their kept layer, so a drag deep in the order costs what one at the top
// does), then its outline and handles, which nothing may cover.
void AdEdit::PaintLiveObject(HDC hDC, const RECT &rcClient, AdObj *pLive)
{
    const int nOriginX = GetReserved() - m_nScrollX;
    const int nOriginY = GetReserved() - m_nScrollY;
    MovingObjectPaint moving;
    {
        const ScaledDrawing scaled(hDC, m_nZoom, nOriginX, nOriginY);
        pLive->SetOffset(scaled.IsScaled() ? 0 : nOriginX, scaled.IsScaled() ? 0 : nOriginY);
        pLive->Draw(hDC, false);
    }
    RECT rcLive = canvas::ToScreen(*pLive->GetPos(), m_nZoom);
    OffsetRect(&rcLive, nOriginX, nOriginY);
    InflateRect(&rcLive, EdgeMargin(), EdgeMargin());
    if (!AnyInFront(pLive, rcLive, nOriginX, nOriginY))
        return;
    m_frontKey.Take(m_pTemplate, pLive, nOriginX, nOriginY, rcClient.right, rcClient.bottom,
                    m_nZoom, canvas::SceneLayer::InFrontOfLive);
    const auto drawFront = [&](HDC hLayerDC) {
        DrawObjectsBeside(hLayerDC, pLive, canvas::SceneLayer::InFrontOfLive);
    };
    if (!m_front.Cover(hDC, rcLive, rcClient.right, rcClient.bottom, m_frontKey, drawFront))
        drawFront(hDC);
    const ScaledDrawing scaled(hDC, m_nZoom, nOriginX, nOriginY);
    pLive->SetOffset(scaled.IsScaled() ? 0 : nOriginX, scaled.IsScaled() ? 0 : nOriginY);
    DrawEditingMarks(pLive, hDC);
}

// Whether an object in front of pLive reaches into rcLive (client pixels). Walks from the
// top down to pLive, so the common case (the current object on top) looks at nothing.
bool AdEdit::AnyInFront(const AdObj *pLive, const RECT &rcLive, int nOriginX, int nOriginY)
{
    const AdObj *pAdUnit = m_pTemplate->GetAdSense();
    for (AdObj *pObj = m_pTemplate->GetLast(); pObj && pObj != pLive;
         pObj = m_pTemplate->GetPrev()) {
        if (pObj == pAdUnit)
            continue;
        RECT rc = canvas::ToScreen(*pObj->GetPos(), m_nZoom), rcCommon;
        OffsetRect(&rc, nOriginX, nOriginY);
        InflateRect(&rc, 1, 1);
        if (IntersectRect(&rcCommon, &rc, &rcLive))
            return true;
    }
    return false;
}

// Room around an object's screen rectangle for pens centred on its edge and the rounding of
// the scale.
int AdEdit::EdgeMargin() const
{
    return dpi::Scale(2, GetDpi()) + m_nZoom / 100;
}

RECT AdEdit::FocusRect(const RECT &rcClient) const
{
    return RECT{rcClient.left + GetReserved() + 1, rcClient.top + GetReserved() + 1,
                rcClient.right - 1, rcClient.bottom - 1};
}

// Only the rectangle's own edges, as wide as the system draws them: an edit that hands the
// focus back (a dialog's OK) then repaints no more of the view than the edit needs.
void AdEdit::InvalidateFocusRect()
{
    RECT rcClient;
    GetClientRect(m_hWnd, &rcClient);
    const RECT r = FocusRect(rcClient);
    UINT nWidth = 1, nHeight = 1;
    SystemParametersInfoA(SPI_GETFOCUSBORDERWIDTH, 0, &nWidth, 0);
    SystemParametersInfoA(SPI_GETFOCUSBORDERHEIGHT, 0, &nHeight, 0);
    const int w = static_cast<int>(nWidth), h = static_cast<int>(nHeight);
    const RECT edges[] = {{r.left, r.top, r.right, r.top + h},
                          {r.left, r.bottom - h, r.right, r.bottom},
                          {r.left, r.top, r.left + w, r.bottom},
                          {r.right - w, r.top, r.right, r.bottom}};
    for (const RECT &edge : edges)
        InvalidateRect(m_hWnd, &edge, FALSE);
}

void AdEdit::Paint(HDC hDC, const RECT &rcClient)
{
    if (m_pTemplate)
        PaintObjects(hDC, rcClient);
    else
        FillRect(hDC, &rcClient, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    m_guides.Paint(hDC, rcClient, Mapping(), GetDpi());
    canvas::DrawRulers(hDC, rcClient, m_nScrollX, m_nScrollY, m_nZoom, GetDpi(), m_hRulerPen,
                       m_rulerFont.Get());
    if (GetFocus() == m_hWnd) {
        const RECT rcFocus = FocusRect(rcClient);
        DrawFocusRect(hDC, &rcFocus);
    }
}

void AdEdit::OnDpiChanged()
{
    m_rulerFont.Reset(canvas::CreateRulerFont(GetDpi()));
    ForgetScene();
}

// Hit-testing works on screen: the objects' rectangles at the zoom and the point in the
// content area, so that the grips and the 1-pixel margin round thin objects keep their size
// on screen at every zoom (and grow with the DPI, as everything the hand aims at).
POINT AdEdit::ToContent(POINT ptClient) const
{
    POINT pt = {ptClient.x + m_nScrollX - GetReserved(), ptClient.y + m_nScrollY - GetReserved()};
    return pt;
}

bool AdEdit::Hits(const AdObj *pObj, POINT ptContent) const
{
    return canvas::HitsObject(canvas::ToScreen(*pObj->GetPos(), m_nZoom), ptContent,
                              dpi::Scale(1, GetDpi()));
}

// The ad unit wins wherever it lies, then the current object, then the others from the top
// of the drawing order down.
AdObj *AdEdit::HitTestObject(POINT ptClient)
{
    if (!m_pTemplate)
        return nullptr;
    const POINT t = ToContent(ptClient);
    AdObj *pAdSense = m_pTemplate->GetAdSense();
    if (pAdSense && Hits(pAdSense, t))
        return pAdSense;
    AdObj *pCurrent = m_pTemplate->GetCurrent();
    if (pCurrent && Hits(pCurrent, t))
        return pCurrent;
    for (AdObj *pObj = m_pTemplate->GetLast(); pObj; pObj = m_pTemplate->GetPrev()) {
        if (pObj == pAdSense || pObj->IsSelected())
            continue;
        if (Hits(pObj, t))
            return pObj;
    }
    return nullptr;
}

int AdEdit::HitTestHandle(AdObj *pObj, POINT ptClient)
{
    if (!pObj || !m_pTemplate || pObj != m_pTemplate->GetCurrent())
        return canvas::HIT_NONE;
    const AdKind *pKind = FindKind(pObj->GetType());
    if (!pKind || pKind->nDrag == DRAG_NONE)
        return canvas::HIT_NONE;
    return canvas::HitTestBands(canvas::ToScreen(*pObj->GetPos(), m_nZoom), ToContent(ptClient),
                                m_bButtonDown, pKind->nDrag == DRAG_MOVE_AND_RESIZE,
                                dpi::Scale(2, GetDpi()));
}

void AdEdit::SetDragCursor(int nHitCode)
{
    SetCursor(m_hCursors[canvas::CursorGroup(nHitCode)]);
}

void AdEdit::OnLButtonDown(WPARAM, LPARAM lParam)
{
    const POINT p = PointOf(lParam);
    if (GetFocus() != m_hWnd)
        SetFocus(m_hWnd);
    // Space held down turns the left button into the hand that drags the view.
    if (GetKeyState(VK_SPACE) < 0) {
        BeginPan(p);
        return;
    }
    m_bButtonDown = true;
    m_bDragCancelled = false;
    AdObj *pObj = HitTestObject(p);
    m_nDragMode = pObj ? HitTestHandle(pObj, p) : canvas::HIT_NONE;
    // A press on an object that is not current starts nothing: the release selects it.
    if (m_nDragMode != canvas::HIT_NONE) {
        m_ptPress = p;
        m_rcPress = *pObj->GetPos();
        m_rcBeforeDrag = m_rcPress;
        BeginSnapping(pObj);
        SetDragCursor(m_nDragMode);
        SetCapture(m_hWnd);
        if (m_pOwner)
            m_pOwner->OnDragBegin(this, pObj);
    }
}

// Windows asks for the cursor before every mouse move over the client area (not while the
// mouse is captured, when the drag's cursor stays). Answering here, and not letting
// DefWindowProcA put the class cursor back first, keeps the cursor from flickering.
bool AdEdit::OnSetCursor(UINT nHitTest)
{
    if (nHitTest != HTCLIENT)
        return false;  // the scroll bars and the border keep their own cursors
    if (IsPanning() || GetKeyState(VK_SPACE) < 0) {
        SetCursor(LoadCursorA(nullptr, IDC_SIZEALL));
        return true;
    }
    int nHitCode = m_nDragMode;
    if (!m_bButtonDown) {
        POINT p;
        GetCursorPos(&p);
        ScreenToClient(m_hWnd, &p);
        AdObj *pObj = HitTestObject(p);
        nHitCode = pObj ? HitTestHandle(pObj, p) : canvas::HIT_NONE;
    }
    SetDragCursor(nHitCode);
    return true;
}

void AdEdit::OnMouseMove(WPARAM, LPARAM lParam)
{
    const POINT p = PointOf(lParam);
    NotePointer(p);
    if (IsPanning())
        return;
    if (!m_bButtonDown) {
        // The cursor itself is set on WM_SETCURSOR.
        AdObj *pObj = HitTestObject(p);
        m_nDragMode = pObj ? HitTestHandle(pObj, p) : canvas::HIT_NONE;
    } else if (m_nDragMode != canvas::HIT_NONE && m_pTemplate) {
        Drag(m_pTemplate->GetCurrent(), p);
    }
}

void AdEdit::OnLButtonUp(WPARAM, LPARAM lParam)
{
    const POINT p = PointOf(lParam);
    if (IsPanning()) {
        EndPan();
        return;
    }
    m_bButtonDown = false;
    if (m_bDragCancelled) {
        m_bDragCancelled = false;
        return;
    }
    if (m_nDragMode != canvas::HIT_NONE) {
        // A finished drag leaves the selection as it was.
        EndDrag();
        if (GetCapture() == m_hWnd)
            ReleaseCapture();
        SetDragCursor(canvas::HIT_NONE);
        return;
    }
    AdObj *pObj = HitTestObject(p);
    if (!pObj)
        return;
    m_pTemplate->SetCurrent(pObj);
    if (m_pOwner)
        m_pOwner->OnObjectSelected(this, pObj);
    Refresh();
}

void AdEdit::OnLButtonDblClk(WPARAM, LPARAM lParam)
{
    const POINT p = PointOf(lParam);
    m_bButtonDown = false;
    AdObj *pObj = HitTestObject(p);
    if (!pObj)
        return;
    m_pTemplate->SetCurrent(pObj);
    if (m_pOwner) {
        m_pOwner->OnObjectSelected(this, pObj);
        // The property dialog may run modally here; pObj is not used after it.
        m_pOwner->OnObjectDoubleClick(this, pObj);
    }
    Refresh();
}

// Paging, the ends of the template and Escape during a drag are the canvas's own keys; the
// others go to its owner.
void AdEdit::OnKeyDown(UINT nKey)
{
    switch (nKey) {
    case VK_PRIOR: Scroll(SB_VERT, SB_PAGEUP); return;
    case VK_NEXT: Scroll(SB_VERT, SB_PAGEDOWN); return;
    case VK_HOME: Scroll(SB_VERT, SB_TOP); return;
    case VK_END: Scroll(SB_VERT, SB_BOTTOM); return;
    case VK_ESCAPE:
        if (CancelDrag())
            return;
        break;
    default: break;
    }
    if (m_pOwner)
        m_pOwner->OnCanvasKey(this, nKey, GetKeyState(VK_SHIFT) < 0);
}

bool AdEdit::ExportImage(const char *szFileName, int nQuality)
{
    return ExportTemplateImage(m_pTemplate, szFileName, nQuality);
}

// The editing canvas's drags: each step from the press, snapping, the guides that show it,
// and the ways a drag ends (release, lost capture, Escape).
#include "AdEdit.h"

#include "AdTemplate/AdKinds.h"
#include "AdTemplate/AdObj.h"
#include "AdTemplate/AdSense.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "canvas/DragStep.h"

namespace {

// How close a side must come to a line to be caught: screen pixels, measured at the zoom
// the canvas draws at (the user's zoom times the screen's DPI), so the same at every zoom.
const int kSnapReach = 5;

bool AltIsDown()
{
    return GetKeyState(VK_MENU) < 0;
}

}  // namespace

canvas::ClientMapping AdEdit::Mapping() const
{
    return canvas::ClientMapping{GetReserved() - m_nScrollX, GetReserved() - m_nScrollY, m_nZoom,
                                 GetReserved()};
}

void AdEdit::SetSnapping(bool bSnapping)
{
    m_bSnapping = bSnapping;
}

void AdEdit::BeginSnapping(AdObj *pObj)
{
    m_snapLines = canvas::CollectSnapLines(m_pTemplate, pObj);
}

// The movement since the press, moved on so that a dragged side lands on a line within
// reach; Alt held lets the mouse alone decide, and its release must then not open the
// menu bar.
canvas::SnapResult AdEdit::Snap(int nMode, const RECT &rcRaw)
{
    canvas::SnapResult none = {0, 0, {}, {}};
    if (AltIsDown()) {
        m_bAltInDrag = true;
        return none;
    }
    if (!m_bSnapping)
        return none;
    const canvas::SnapInput in = {nMode, rcRaw, m_nZoom, kSnapReach};
    return canvas::ComputeSnap(in, m_snapLines);
}

void AdEdit::HideGuides()
{
    m_guides.Hide(m_hWnd, Mapping(), GetDpi());
}

// An Alt press that belongs to no drag starts afresh; one during a drag, or after one that
// Alt turned snapping off for, is the drag's. Its release goes on to DefWindowProcA, which
// keeps its own account of the keys, and the call for the menu bar that it makes of it is
// refused by the window that owns the menu (TakeMenuKeyRefusal).
void AdEdit::OnSysKey(UINT uMsg, WPARAM wParam, LPARAM lParam)
{
    const bool bDragging = m_bButtonDown && m_nDragMode != canvas::HIT_NONE;
    // Bit 30: the key was down already, a repeat of a press already seen.
    const bool bRepeat = (lParam & (1L << 30)) != 0;
    if (uMsg == WM_SYSKEYDOWN) {
        if (!bRepeat || wParam != VK_MENU)
            m_bRefuseMenuKey = false;
        if (wParam == VK_MENU)
            m_bAltInDrag = bDragging || (bRepeat && m_bAltInDrag);
        return;
    }
    if (uMsg == WM_SYSKEYUP && wParam == VK_MENU && (m_bAltInDrag || bDragging)) {
        m_bAltInDrag = false;
        m_bRefuseMenuKey = true;
    }
}

bool AdEdit::TakeMenuKeyRefusal()
{
    const bool bRefuse = m_bRefuseMenuKey;
    m_bRefuseMenuKey = false;
    return bRefuse;
}

// Another window took the mouse in the middle of a drag (a dialog, a task switch): the
// release will never reach us, so the drag ends here.
void AdEdit::OnCaptureChanged(HWND hNewCapture)
{
    if (hNewCapture == m_hWnd)
        return;
    EndPan();
    if (m_nDragMode == canvas::HIT_NONE)
        return;
    m_bButtonDown = false;
    EndDrag();
}

void AdEdit::EndDrag(bool bCancelled)
{
    m_nDragMode = canvas::HIT_NONE;
    HideGuides();
    if (m_pOwner)
        m_pOwner->OnDragEnd(this, bCancelled);
}

bool AdEdit::CancelDrag()
{
    if (!m_bButtonDown || m_nDragMode == canvas::HIT_NONE || !m_pTemplate)
        return false;
    m_bDragCancelled = true;
    if (AdObj *pObj = m_pTemplate->GetCurrent())
        pObj->SetPos(&m_rcBeforeDrag);
    // Ended before the capture goes, so that losing it ends nothing a second time.
    EndDrag(true);
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
    SetDragCursor(canvas::HIT_NONE);
    Refresh();
    return true;
}

// Every step places the object anew: its rectangle at the press plus the mouse's whole
// movement since then, divided by the zoom and rounded once, so that slow steps at a high
// zoom add up and nothing drifts; snapping corrects that placement, never the press. Where
// a limit (the origin, the 2-pixel minimum) holds a side back, the press is taken again
// from there: moving back then moves the object at once.
void AdEdit::Drag(AdObj *pObj, POINT ptClient)
{
    if (!pObj)
        return;
    RECT rcClient;
    GetClientRect(m_hWnd, &rcClient);
    canvas::DragInput in = {};
    in.nMode = m_nDragMode;
    in.rcObject = m_rcPress;
    in.nDx = canvas::ToTemplateDistance(ptClient.x - m_ptPress.x, m_nZoom);
    in.nDy = canvas::ToTemplateDistance(ptClient.y - m_ptPress.y, m_nZoom);
    const POINT ptViewStart = ClientToTemplate(POINT{GetReserved(), GetReserved()});
    const POINT ptViewEnd = ClientToTemplate(POINT{rcClient.right, rcClient.bottom});
    in.rcView = {ptViewStart.x, ptViewStart.y, ptViewEnd.x, ptViewEnd.y};
    in.nScrollX = m_nScrollX;
    in.nScrollY = m_nScrollY;
    in.nZoom = m_nZoom;
    // Where the mouse alone would put the object, the limits included, is what snaps.
    const canvas::DragResult unsnapped = canvas::ComputeDragStep(in);
    canvas::SnapResult snap = Snap(m_nDragMode, unsnapped.rcObject);
    in.nDx += snap.nDx;
    in.nDy += snap.nDy;
    const canvas::DragResult out = canvas::ComputeDragStep(in);
    // A limit may have held the snapped side short of its line: no guide then.
    canvas::KeepGuidesOn(out.rcObject, &snap);
    // A scroll the limits asked for stays even when the object does not move; it shows at
    // the next repaint.
    m_nScrollX = out.nScrollX;
    m_nScrollY = out.nScrollY;
    // The press taken again keeps no snap: the axis that did not stop goes on from where
    // the mouse alone put it.
    if (unsnapped.bLimited) {
        m_ptPress = ptClient;
        m_rcPress = unsnapped.rcObject;
    }
    m_guides.Show(m_hWnd, Mapping(), GetDpi(), snap.guideXs, snap.guideYs);
    if (EqualRect(&out.rcObject, pObj->GetPos()))
        return;

    RECT rcWasShown;
    const bool bWasShownKnown = !out.bScrolled && GetShownExtent(*pObj, &rcWasShown);
    pObj->SetPos(&out.rcObject);
    if (out.bScrolled)
        UpdateScrollBars();
    if (m_pOwner)
        m_pOwner->OnObjectDragged(this, pObj);
    RepaintEdited(*pObj, bWasShownKnown ? &rcWasShown : nullptr);
}

// The ad unit, drawn above all, is left to a whole repaint: it moves seldom.
bool AdEdit::GetShownExtent(const AdObj &obj, RECT *prc) const
{
    RECT rc;
    if (&obj == m_pTemplate->GetAdSense() || !GetDrawnBounds(obj, &rc))
        return false;
    rc = canvas::ToScreen(rc, m_nZoom);
    OffsetRect(&rc, GetReserved() - m_nScrollX, GetReserved() - m_nScrollY);
    // The handles stand out of the outline as well.
    const int nMargin = EdgeMargin() + 2;
    InflateRect(&rc, nMargin, nMargin);
    *prc = rc;
    return true;
}

// Only where the object was and where it is now: the rest of the view shows the same
// pixels, and copying all of them at every step would cost more than the drawing.
void AdEdit::RepaintEdited(const AdObj &obj, const RECT *prcWasShown)
{
    RECT rcShown;
    if (prcWasShown && GetShownExtent(obj, &rcShown)) {
        InvalidateRect(m_hWnd, prcWasShown, FALSE);
        InvalidateRect(m_hWnd, &rcShown, FALSE);
    } else {
        InvalidateRect(m_hWnd, nullptr, FALSE);
    }
    // One pass over the whole window: what the edit changed beside the view (the status
    // bar's parts) paints with it, not in a pass of its own, and a fast drag shows both at
    // every step rather than once the mouse rests.
    RedrawWindow(GetAncestor(m_hWnd, GA_ROOT), nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
}

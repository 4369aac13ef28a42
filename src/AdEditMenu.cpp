// The editing canvas's context menu: a right click makes the object under the mouse current
// first; Shift+F10 and the menu key ask for it at the current object.
#include "AdEdit.h"

#include <algorithm>

#include "AdTemplate/AdObj.h"
#include "AdTemplate/AdSenseTemplate.h"
#include "misc/IntMath.h"

void AdEdit::OnRButtonDown(LPARAM lParam)
{
    if (GetFocus() != m_hWnd)
        SetFocus(m_hWnd);
    // A drag or a pan under way keeps its object.
    if (m_bButtonDown || IsPanning())
        return;
    AdObj *pObj = HitTestObject(PointOf(lParam));
    if (!pObj || pObj == m_pTemplate->GetCurrent())
        return;
    m_pTemplate->SetCurrent(pObj);
    if (m_pOwner)
        m_pOwner->OnObjectSelected(this, pObj);
    Refresh();
}

void AdEdit::OnContextMenu(LPARAM lParam)
{
    if (!m_pOwner || m_bButtonDown)
        return;
    POINT pt = {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    // From the keyboard: at the current object's centre, or the view's corner, where shown.
    if (lParam == -1) {
        RECT rcClient;
        GetClientRect(m_hWnd, &rcClient);
        const AdObj *pObj = m_pTemplate->GetCurrent();
        pt = POINT{GetReserved(), GetReserved()};
        if (pObj) {
            const RECT &rc = *pObj->GetPos();
            pt = TemplateToClient(POINT{HalfWay(rc.left, rc.right), HalfWay(rc.top, rc.bottom)});
        }
        pt.x = std::max<LONG>(GetReserved(), std::min<LONG>(pt.x, rcClient.right - 1));
        pt.y = std::max<LONG>(GetReserved(), std::min<LONG>(pt.y, rcClient.bottom - 1));
        ClientToScreen(m_hWnd, &pt);
    }
    m_pOwner->OnContextMenu(this, pt);
}

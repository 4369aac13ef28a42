// Where the keyboard focus goes: into the page the user sees, back to where it was when the
// window comes to the front again, and never into a page that is hidden. A key sent to a
// hidden page would change what the user cannot see, and the dialog manager's search for a
// mnemonic runs for ever from a focus it cannot reach.
#include "main/TfmMain.h"

bool TfmMain::IsUsableControl(HWND hControl) const
{
    if (!m_hWnd || !hControl || hControl == m_hWnd || !IsChild(m_hWnd, hControl))
        return false;
    for (HWND h = hControl; h && h != m_hWnd; h = GetParent(h))
        if (!IsWindowVisible(h) || !IsWindowEnabled(h))
            return false;
    return true;
}

HWND TfmMain::PageEntryControl(int nPage) const
{
    if (nPage == PAGE_EDIT && FAdEdit && IsUsableControl(FAdEdit->GetHandle()))
        return FAdEdit->GetHandle();
    HWND hPage = m_hPages[nPage];
    HWND hFirst = hPage ? GetNextDlgTabItem(hPage, nullptr, FALSE) : nullptr;
    if (IsUsableControl(hFirst))
        return hFirst;
    return IsUsableControl(m_hTabs) ? m_hTabs : nullptr;
}

void TfmMain::FocusControl(HWND hControl)
{
    if (!IsUsableControl(hControl))
        hControl = PageEntryControl(m_nActivePage);
    // A window in the background keeps its choice for when it comes to the front: taking
    // the focus would activate it.
    if (GetActiveWindow() != m_hWnd) {
        m_hLastFocus = hControl;
        return;
    }
    if (hControl && GetFocus() != hControl)
        SetFocus(hControl);
}

void TfmMain::OnActivate(bool bActive)
{
    if (!bActive) {
        HWND hFocus = GetFocus();
        if (IsUsableControl(hFocus))
            m_hLastFocus = hFocus;
        return;
    }
    FocusControl(m_hLastFocus);
}

bool TfmMain::FilterKey(MSG *pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || !m_hWnd ||
        !IsChild(m_hWnd, pMsg->hwnd) || IsUsableControl(pMsg->hwnd))
        return false;
    // A key that was on its way to a control the user can no longer see: it goes nowhere,
    // and the focus moves to where the user looks.
    FocusControl(nullptr);
    return true;
}

// Where the keyboard focus goes: into the page the user sees, back to where it was when the
// window comes to the front again, and never into a page that is hidden. A key sent to a
// hidden page would change what the user cannot see, and the dialog manager's search for a
// mnemonic runs for ever from a focus it cannot reach.
#include "main/MainPages.h"

#include "AdEdit.h"

bool MainPages::IsUsableControl(HWND hControl) const
{
    if (!m_hFrame || !hControl || hControl == m_hFrame || !IsChild(m_hFrame, hControl))
        return false;
    for (HWND h = hControl; h && h != m_hFrame; h = GetParent(h))
        if (!IsWindowVisible(h) || !IsWindowEnabled(h))
            return false;
    return true;
}

HWND MainPages::PageEntryControl(int nPage) const
{
    if (nPage == PAGE_EDIT && m_pEdit && IsUsableControl(m_pEdit->GetHandle()))
        return m_pEdit->GetHandle();
    HWND hPage = m_hPages[nPage];
    HWND hFirst = hPage ? GetNextDlgTabItem(hPage, nullptr, FALSE) : nullptr;
    if (IsUsableControl(hFirst))
        return hFirst;
    return IsUsableControl(m_hTabs) ? m_hTabs : nullptr;
}

void MainPages::FocusControl(HWND hControl)
{
    if (!IsUsableControl(hControl))
        hControl = PageEntryControl(m_nActivePage);
    // A window in the background keeps its choice for when it comes to the front: taking
    // the focus would activate it.
    if (GetActiveWindow() != m_hFrame) {
        m_hLastFocus = hControl;
        return;
    }
    if (hControl && GetFocus() != hControl)
        SetFocus(hControl);
}

void MainPages::OnActivate(bool bActive)
{
    if (!bActive) {
        HWND hFocus = GetFocus();
        if (IsUsableControl(hFocus))
            m_hLastFocus = hFocus;
        return;
    }
    FocusControl(m_hLastFocus);
}

bool MainPages::FilterKey(MSG *pMsg)
{
    if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST || !m_hFrame ||
        !IsChild(m_hFrame, pMsg->hwnd) || IsUsableControl(pMsg->hwnd))
        return false;
    // A key that was on its way to a control the user can no longer see: it goes nowhere,
    // and the focus moves to where the user looks.
    FocusControl(nullptr);
    return true;
}

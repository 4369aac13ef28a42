// The layout check: its command, its count on the code page and its window's findings.
#include "main/TfmMain.h"

#include "AdTemplate/AdSenseTemplate.h"
#include "AdTemplate/LayoutCheck.h"

void TfmMain::miToolLayoutCheckClick()
{
    if (m_checkWindow.Open(m_hInstance, m_hWnd))
        ShowLayoutCheck();
}

void TfmMain::ShowLayoutCheck()
{
    // Only the code page's count and the check's window show the findings: while neither
    // is in sight, an edit does not pay for a check nobody reads (the count is brought up
    // to date when the code page shows).
    if (!FTemplate || (GetActivePage() != PAGE_CODE && !m_checkWindow.IsOpen()))
        return;
    const std::vector<LayoutFinding> findings = CheckLayout(FTemplate, m_codePage.GetCodeStyle());
    m_codePage.ShowLayoutCount(findings.size());
    m_checkWindow.ShowFindings(findings);
}

void TfmMain::OnPageShown(int nPage)
{
    if (nPage != PAGE_CODE)
        return;
    m_codePage.BringCodeBoxUpToDate();
    ShowLayoutCheck();
}

void TfmMain::ShowCheckedObject(AdObj *pObj)
{
    // Only an object of the template as it is now: a finding never outlives a refresh, but
    // a chosen object is looked up all the same.
    for (AdObj *p = FTemplate ? FTemplate->GetFirst() : nullptr; p; p = FTemplate->GetNext())
        if (p == pObj) {
            ShowPage(PAGE_EDIT);
            m_editPage.MakeCurrent(pObj);
            return;
        }
}

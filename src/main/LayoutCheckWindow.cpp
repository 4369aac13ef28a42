/*
 * Runs the modeless layout check dialog. Open creates it with this object as its creation
 * parameter, and DialogProc keeps that pointer in the window's user data and passes commands on to
 * OnCommand. WM_NCDESTROY clears the pointer, the handle and the findings, however the window
 * ends. ShowFindings refills the list and the summary from a copy of the findings and keeps the
 * selection, and ChooseSelected hands the selected finding's object to the host.
 * HandleDialogMessage gives the dialog its keyboard handling when the message loop calls it.
 */
#include "main/LayoutCheckWindow.h"

#include <string>

#include "AdTemplate/AdObj.h"
#include "dialog/ModalRun.h"
#include "resource.h"

namespace {

const char kNoWarnings[] =
    "No layout warnings: nothing in this template breaks the placement rules the check knows.";

std::string Summary(size_t nFindings)
{
    if (nFindings == 0)
        return kNoWarnings;
    return LayoutWarningCount(nFindings) + ". Choose one to show its object on the edit page.";
}

std::string Detail(const LayoutFinding &finding)
{
    // Problem, rule and advice are set apart by blank lines, using \r\n breaks.
    return finding.problem + "\r\n\r\nRule: " + GetLayoutRuleText(finding.nRule) +
           "\r\n\r\nWhat to change: " + finding.advice;
}

}  // namespace

bool LayoutCheckWindow::Open(HINSTANCE hInstance, HWND hOwner)
{
    // One window per object: a second Open brings the first one forward.
    if (m_hWnd) {
        SetForegroundWindow(m_hWnd);
        return true;
    }
    // The lParam reaches WM_INITDIALOG, where the window is tied to this object and m_hWnd is set.
    HWND hWnd = CreateDialogParamA(hInstance, MAKEINTRESOURCEA(IDD_LAYOUTCHECK), hOwner, DialogProc,
                                   reinterpret_cast<LPARAM>(this));
    if (!hWnd)
        return false;
    // Beside the owner's right edge, near its top: the canvas stays in sight.
    RECT rcOwner, rcWindow;
    GetWindowRect(hOwner, &rcOwner);
    GetWindowRect(hWnd, &rcWindow);
    const int nWidth = rcWindow.right - rcWindow.left;
    // x is the owner's right edge less the width and 24: an owner ending at 1000 with a 300-wide
    // window gives 676; the window keeps its size and does not take the focus.
    SetWindowPos(hWnd, nullptr, rcOwner.right - nWidth - 24, rcOwner.top + 120, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(hWnd, SW_SHOW);
    return true;
}

void LayoutCheckWindow::Close()
{
    // DestroyWindow leads to WM_NCDESTROY, which clears m_hWnd; Close does not clear it itself.
    if (m_hWnd)
        DestroyWindow(m_hWnd);
}

bool LayoutCheckWindow::HandleDialogMessage(MSG *pMsg)
{
    return m_hWnd && ::IsDialogMessageA(m_hWnd, pMsg);
}

void LayoutCheckWindow::ShowFindings(const std::vector<LayoutFinding> &findings)
{
    if (!m_hWnd)
        return;
    // Keep the user's place in the list while the template changes around it.
    const LRESULT nSelected = SendMessageA(Item(IDC_CHECK_LIST), LB_GETCURSEL, 0, 0);
    m_findings = findings;
    HWND hList = Item(IDC_CHECK_LIST);
    // Redraw is off while the list is rebuilt, followed by one repaint.
    SendMessageA(hList, WM_SETREDRAW, FALSE, 0);
    SendMessageA(hList, LB_RESETCONTENT, 0, 0);
    for (const LayoutFinding &finding : m_findings) {
        // Each finding's object is read for its name, so every pObj must point at a live object.
        const std::string line = std::string(finding.pObj->GetName()) + ": " + finding.problem;
        SendMessageA(hList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    const LRESULT nCount = static_cast<LRESULT>(m_findings.size());
    if (nCount > 0)
        SendMessageA(hList, LB_SETCURSEL, nSelected >= 0 && nSelected < nCount ? nSelected : 0, 0);
    SendMessageA(hList, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hList, nullptr, TRUE);
    SetDlgItemTextA(m_hWnd, IDC_CHECK_SUMMARY, Summary(m_findings.size()).c_str());
    // The OK button works only when there are findings.
    EnableWindow(Item(IDOK), nCount > 0);
    ShowSelectedDetail();
}

void LayoutCheckWindow::ShowSelectedDetail()
{
    const LRESULT nSelected = SendMessageA(Item(IDC_CHECK_LIST), LB_GETCURSEL, 0, 0);
    // With no selection, LB_GETCURSEL answers a negative value and the detail box is cleared.
    const bool bValid = nSelected >= 0 && static_cast<size_t>(nSelected) < m_findings.size();
    SetDlgItemTextA(m_hWnd, IDC_CHECK_DETAIL,
                    bValid ? Detail(m_findings[static_cast<size_t>(nSelected)]).c_str() : "");
}

bool LayoutCheckWindow::ChooseSelected()
{
    // A dialog the main window runs owns the template until it ends.
    if (!m_hWnd || modalrun::IsRunning())
        return false;
    const LRESULT nSelected = SendMessageA(Item(IDC_CHECK_LIST), LB_GETCURSEL, 0, 0);
    if (nSelected < 0 || static_cast<size_t>(nSelected) >= m_findings.size())
        return false;
    // The host gets the object pointer from the stored copy of the findings, not from the text in
    // the list.
    m_pHost->ShowCheckedObject(m_findings[static_cast<size_t>(nSelected)].pObj);
    return true;
}

bool LayoutCheckWindow::OnCommand(int nId, int nNotifyCode)
{
    switch (nId) {
    case IDOK: ChooseSelected(); return true;
    case IDCANCEL: Close(); return true;
    case IDC_CHECK_LIST:
        if (nNotifyCode == LBN_SELCHANGE)
            ShowSelectedDetail();
        else if (nNotifyCode == LBN_DBLCLK)
            ChooseSelected();
        return true;
    }
    return false;
}

INT_PTR CALLBACK LayoutCheckWindow::DialogProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // WM_INITDIALOG is the first message that carries the object; messages before it find no user
    // data and are left to the default handling.
    if (msg == WM_INITDIALOG) {
        auto *self = reinterpret_cast<LayoutCheckWindow *>(lParam);
        self->m_hWnd = hDlg;
        SetWindowLongPtrA(hDlg, GWLP_USERDATA, lParam);
        return TRUE;
    }
    auto *self = reinterpret_cast<LayoutCheckWindow *>(GetWindowLongPtrA(hDlg, GWLP_USERDATA));
    if (!self)
        return FALSE;
    switch (msg) {
    case WM_COMMAND: return self->OnCommand(LOWORD(wParam), HIWORD(wParam)) ? TRUE : FALSE;
    case WM_CLOSE: self->Close(); return TRUE;
    case WM_NCDESTROY:
        // The window goes with its owner too: whichever way it ends, nothing points at it.
        SetWindowLongPtrA(hDlg, GWLP_USERDATA, 0);
        self->m_hWnd = nullptr;
        self->m_findings.clear();
        // FALSE lets the default processing of WM_NCDESTROY go on.
        return FALSE;
    }
    return FALSE;
}

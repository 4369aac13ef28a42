#pragma once
#include <windows.h>

#include <vector>

#include "AdTemplate/LayoutCheck.h"

class AdObj;

// What the check window asks of the window that holds the template.
class LayoutCheckHost {
public:
    // The chosen finding's object: the edit page shows it as the current object.
    virtual void ShowCheckedObject(AdObj *pObj) = 0;

protected:
    ~LayoutCheckHost() = default;
};

// The layout check's window: modeless and owned by the main window, it lists the findings
// the main window hands it after every change, so it follows the template while it stays
// open. Choosing a finding (a double-click, Enter or "Show Object") shows its object.
class LayoutCheckWindow {
public:
    explicit LayoutCheckWindow(LayoutCheckHost *pHost) : m_pHost(pHost) {}
    ~LayoutCheckWindow() { Close(); }
    LayoutCheckWindow(const LayoutCheckWindow &) = delete;
    LayoutCheckWindow &operator=(const LayoutCheckWindow &) = delete;

    // Creates the window beside hOwner's right edge, or brings it forward when it is open.
    bool Open(HINSTANCE hInstance, HWND hOwner);
    void Close();
    bool IsOpen() const { return m_hWnd != nullptr; }
    HWND GetHandle() const { return m_hWnd; }
    // The findings of the template as it is now; nothing when the window is closed.
    void ShowFindings(const std::vector<LayoutFinding> &findings);
    // The message loop's share: Tab, Enter and Escape for the window's controls.
    bool HandleDialogMessage(MSG *pMsg);
    // The finding selected in the list shows its object; false when none is selected.
    bool ChooseSelected();

private:
    static INT_PTR CALLBACK DialogProc(HWND hDlg, UINT msg, WPARAM wParam, LPARAM lParam);
    bool OnCommand(int nId, int nNotifyCode);
    // The selected finding's sentences in the box under the list.
    void ShowSelectedDetail();
    HWND Item(int nId) const { return GetDlgItem(m_hWnd, nId); }

    LayoutCheckHost *m_pHost;
    HWND m_hWnd = nullptr;
    std::vector<LayoutFinding> m_findings;
};

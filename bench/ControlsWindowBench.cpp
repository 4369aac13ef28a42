// What the window system alone asks of the main window's start: process creation to a painted
// window holding the program's menu, its three pages (from the program's own dialog
// templates), a tab control, a status bar and two buttons, laid out over the maximised
// window, and nothing of the program's own work (no settings, canvases, image library or
// template). Written to the results file named as the one argument.
#include <windows.h>
#include <commctrl.h>
#include <stdlib.h>

#include "ProcessClock.h"
#include "StartWindow.h"
#include "dialog/ColorPanel.h"
#include "resource.h"

namespace {

const int kPageTemplates[] = {IDD_PAGE_EDIT, IDD_PAGE_PREVIEW, IDD_PAGE_CODE};
const char *const kPageCaptions[] = {"Edit Template", "Preview", "Google AdSense Code"};
const int kPages = 3;

struct Frame {
    HWND hTabs = nullptr;
    HWND hStatus = nullptr;
    HWND hHelp = nullptr;
    HWND hExit = nullptr;
    HWND hPages[kPages] = {};
};
Frame s_frame;

INT_PTR CALLBACK PageProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// The main window's arrangement in outline: buttons at the top right, the tabs below a
// strip for the logo, the status bar at the bottom, the pages over the tabs' display area.
void Layout(HWND hWnd)
{
    RECT rc;
    GetClientRect(hWnd, &rc);
    SendMessageA(s_frame.hStatus, WM_SIZE, 0, 0);
    RECT rcStatus;
    GetWindowRect(s_frame.hStatus, &rcStatus);
    const int nBottom = rc.bottom - (rcStatus.bottom - rcStatus.top);
    MoveWindow(s_frame.hHelp, rc.right - 260, 30, 110, 32, TRUE);
    MoveWindow(s_frame.hExit, rc.right - 130, 30, 110, 32, TRUE);
    MoveWindow(s_frame.hTabs, 4, 110, rc.right - 8, nBottom - 114, TRUE);
    RECT rcPage = {4, 110, rc.right - 4, nBottom - 4};
    TabCtrl_AdjustRect(s_frame.hTabs, FALSE, &rcPage);
    for (HWND hPage : s_frame.hPages)
        MoveWindow(hPage, rcPage.left, rcPage.top, rcPage.right - rcPage.left,
                   rcPage.bottom - rcPage.top, TRUE);
}

HWND Child(HWND hParent, const char *szClass, const char *szText, DWORD dwStyle)
{
    return CreateWindowExA(0, szClass, szText, WS_CHILD | WS_VISIBLE | dwStyle, 0, 0, 0, 0, hParent,
                           nullptr, GetModuleHandleA(nullptr), nullptr);
}

LRESULT CALLBACK FrameProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_SIZE && s_frame.hTabs)
        Layout(hWnd);
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    const char *szClass =
        __argc == 2 ? bench::RegisterStartWindow(hInstance, "OrnamoControlsWindow", FrameProc,
                                                 GetSysColorBrush(COLOR_BTNFACE))
                    : nullptr;
    if (!szClass)
        return 2;
    HWND hWnd = CreateWindowExA(
        WS_EX_CONTROLPARENT, szClass, "Ornamo", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
        CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr,
        LoadMenuA(hInstance, MAKEINTRESOURCEA(IDR_MAINMENU)), hInstance, nullptr);
    if (!hWnd)
        return 1;
    // The preview page's colour swatches are a class of the program's own.
    colorpanel::RegisterPanelClass(hInstance);
    for (int i = 0; i < kPages; ++i) {
        s_frame.hPages[i] =
            CreateDialogParamA(hInstance, MAKEINTRESOURCEA(kPageTemplates[i]), hWnd, PageProc, 0);
        if (!s_frame.hPages[i])
            return 1;
    }
    s_frame.hHelp = Child(hWnd, "BUTTON", "&Help", BS_PUSHBUTTON | WS_TABSTOP);
    s_frame.hExit = Child(hWnd, "BUTTON", "E&xit", BS_PUSHBUTTON | WS_TABSTOP);
    s_frame.hStatus = Child(hWnd, STATUSCLASSNAMEA, "", SBARS_SIZEGRIP);
    s_frame.hTabs = Child(hWnd, WC_TABCONTROLA, "", WS_CLIPSIBLINGS | WS_TABSTOP);
    for (int i = 0; i < kPages; ++i) {
        TCITEMA item = {};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char *>(kPageCaptions[i]);
        SendMessageA(s_frame.hTabs, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
        SetWindowPos(s_frame.hPages[i], HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }
    ShowWindow(s_frame.hPages[0], SW_SHOW);
    return bench::ReportFirstPaint(hWnd, __argv[1]);
}

// The yardstick of the main window's start: process creation to one painted window in a
// program with the same imports and resources as Ornamo but nothing else. Written to the
// results file named as the one argument.
#include <windows.h>
#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>
#include <stdlib.h>

#include "ProcessClock.h"

namespace {

// One function of each library the program imports and this one would not call: the
// loader then maps the same libraries at the start as for the program.
void *const volatile g_imports[] = {
    reinterpret_cast<void *>(&GetOpenFileNameA),
    reinterpret_cast<void *>(&SHAddToRecentDocs),
};

LRESULT CALLBACK BareProc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_PAINT) {
        PAINTSTRUCT ps;
        HDC hDC = BeginPaint(hWnd, &ps);
        FillRect(hDC, &ps.rcPaint, GetSysColorBrush(COLOR_BTNFACE));
        TextOutA(hDC, 10, 10, "Ornamo", 6);
        EndPaint(hWnd, &ps);
        return 0;
    }
    return DefWindowProcA(hWnd, msg, wParam, lParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    if (__argc != 2 || !g_imports[0])
        return 2;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = BareProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = "OrnamoBareWindow";
    RegisterClassA(&wc);
    HWND hWnd = CreateWindowExA(0, wc.lpszClassName, "Ornamo", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                                hInstance, nullptr);
    return bench::ReportFirstPaint(hWnd, __argv[1]);
}

// The yardstick of the main window's start: process creation to one painted window in a
// program with the same imports and resources as Ornamo but nothing else. Written to the
// results file named as the one argument.
#include <windows.h>
#include <stdlib.h>

#include "ProcessClock.h"
#include "StartWindow.h"

namespace {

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
    const char *szClass =
        __argc == 2 ? bench::RegisterStartWindow(hInstance, "OrnamoBareWindow", BareProc, nullptr)
                    : nullptr;
    if (!szClass)
        return 2;
    HWND hWnd =
        CreateWindowExA(0, szClass, "Ornamo", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                        CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, hInstance, nullptr);
    return bench::ReportFirstPaint(hWnd, __argv[1]);
}

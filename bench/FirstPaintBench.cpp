// The main window's start: process creation to the first painted main window, as the
// program's entry makes it (the start-up timer that later shows the wizard or the first
// template is left out). Written to the results file named as the one argument; the template
// benchmark starts this program a few times beside bare_window_bench. It links what the
// program links, so its imports are the program's.
#include <windows.h>
#include <commctrl.h>
#include <stdlib.h>

#include "ProcessClock.h"
#include "main/TfmMain.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR, int)
{
    if (__argc != 2)
        return 2;
    _set_error_mode(_OUT_TO_STDERR);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    TfmMain mainWindow;
    return bench::ReportFirstPaint(mainWindow.Create(hInstance), __argv[1]);
}

#include <windows.h>
#include <commctrl.h>
#include <stdlib.h>

#include "main/CommandLine.h"
#include "main/TfmMain.h"

int WINAPI WinMain(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int)
{
    // A failed assertion reports on standard error and ends the program: a message box would
    // wait for a person that a test run or a session's end does not have.
    _set_error_mode(_OUT_TO_STDERR);
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);

    // The task bar shows the window's own title, "Ornamo" until the first template.
    TfmMain mainWindow;
    HWND hWnd = mainWindow.Create(hInstance);
    if (!hWnd) {
        MessageBoxA(nullptr, "Ornamo could not create its main window.", "Ornamo",
                    MB_OK | MB_ICONERROR);
        return 1;
    }
    ShowWindow(hWnd, SW_SHOWMAXIMIZED);
    UpdateWindow(hWnd);
    mainWindow.PostCreate(StartupTemplatePath(lpCmdLine));

    // The pages are dialogs inside the window: Tab and the mnemonics move among their
    // controls.
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        mainWindow.RouteWheel(&msg);
        if (mainWindow.FilterKey(&msg) || mainWindow.TranslateShortcut(&msg))
            continue;
        // The layout check's window is a dialog of its own beside the main window.
        if (mainWindow.IsCheckWindowMessage(&msg))
            continue;
        if (IsWindow(hWnd) && IsDialogMessageA(hWnd, &msg))
            continue;
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}

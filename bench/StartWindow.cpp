#include "StartWindow.h"

#include <commctrl.h>
#include <commdlg.h>
#include <shlobj.h>

namespace bench {

namespace {

// One function of each library the program imports and a yardstick would not call: the
// loader then maps the same libraries at the start as for the program.
void *const volatile g_imports[] = {
    reinterpret_cast<void *>(&GetOpenFileNameA),
    reinterpret_cast<void *>(&SHAddToRecentDocs),
};

}  // namespace

const char *RegisterStartWindow(HINSTANCE hInstance, const char *szClass, WNDPROC pfnProc,
                                HBRUSH hBackground)
{
    if (!g_imports[0])
        return nullptr;
    INITCOMMONCONTROLSEX icc = {sizeof(icc), ICC_WIN95_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&icc);
    WNDCLASSA wc = {};
    wc.lpfnWndProc = pfnProc;
    wc.hInstance = hInstance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.hbrBackground = hBackground;
    wc.lpszClassName = szClass;
    return RegisterClassA(&wc) ? szClass : nullptr;
}

}  // namespace bench

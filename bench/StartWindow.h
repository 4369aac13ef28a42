#pragma once
#include <windows.h>

namespace bench {

// What a start-up yardstick does before its window, as the program does: the libraries the
// program imports mapped, the common controls ready, and the window class registered (a
// null brush: the window paints its background itself). The class name on success.
const char *RegisterStartWindow(HINSTANCE hInstance, const char *szClass, WNDPROC pfnProc,
                                HBRUSH hBackground);

}  // namespace bench

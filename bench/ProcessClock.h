#pragma once
#include <windows.h>

namespace bench {

// Milliseconds since this process was created: what a start-up costs up to this point, the
// loading of the program and its libraries included.
double SinceProcessStart();

// The end of a start: shows the window maximised, as the program's entry does, paints it
// with everything in it, and writes the time since the process was created to the results
// file as first_paint. The window is destroyed afterwards. The process's exit code.
int ReportFirstPaint(HWND hWnd, const char *szResults);

}  // namespace bench

#include "ProcessClock.h"

#include "BenchResults.h"

namespace bench {

double SinceProcessStart()
{
    FILETIME created, exited, kernel, user, now;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    GetSystemTimeAsFileTime(&now);
    ULARGE_INTEGER a, b;
    a.LowPart = created.dwLowDateTime;
    a.HighPart = created.dwHighDateTime;
    b.LowPart = now.dwLowDateTime;
    b.HighPart = now.dwHighDateTime;
    // FILETIME counts 100 ns units, so dividing by 10,000 gives milliseconds.
    return (b.QuadPart - a.QuadPart) / 10000.0;
}

int ReportFirstPaint(HWND hWnd, const char *szResults)
{
    if (!hWnd)
        return 1;
    ShowWindow(hWnd, SW_SHOWMAXIMIZED);
    UpdateWindow(hWnd);
    // What the message loop would paint next: the child windows.
    RedrawWindow(hWnd, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
    Figures figures;
    figures[figure::kFirstPaint] = SinceProcessStart();
    DestroyWindow(hWnd);
    return WriteFigures(szResults, figures) ? 0 : 1;
}

}  // namespace bench

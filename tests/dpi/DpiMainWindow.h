#pragma once
// The real main window on this run's screen, and the move to a screen of another DPI as
// Windows announces it: Wine never sends WM_DPICHANGED, so the tests send it themselves.
#include <windows.h>

#include "MainWindowFixture.h"
#include "TestSupport.h"
#include "misc/Dpi.h"

class DpiWindowFixture : public MainWindowTest {
public:
    static RECT WindowRect(HWND h)
    {
        RECT rc;
        GetWindowRect(h, &rc);
        return rc;
    }

protected:
    int Dpi() const { return dpi::ForWindow(Main()); }
    // The window as Windows moves it to a screen of nDpi: the rectangle it suggests keeps
    // the top-left corner and scales the size.
    RECT MoveToScreenOf(int nDpi)
    {
        const int nOld = m_pForm->GetPagesDpi();
        RECT rc = WindowRect(Main());
        rc.right = rc.left + MulDiv(rc.right - rc.left, nDpi, nOld);
        rc.bottom = rc.top + MulDiv(rc.bottom - rc.top, nDpi, nOld);
        SendMessageA(Main(), WM_DPICHANGED, MAKEWPARAM(nDpi, nDpi), reinterpret_cast<LPARAM>(&rc));
        testsupport::PumpMessages();
        return rc;
    }
};

#include "misc/Dpi.h"

namespace dpi {

namespace {

// Windows 10 1607 and later; looked up once, so the program still starts on older systems.
using GetDpiForWindowFn = UINT(WINAPI *)(HWND);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI *)(RECT *, DWORD, BOOL, DWORD, UINT);

template <typename Fn>
Fn User32Function(const char *szName)
{
    HMODULE hUser = GetModuleHandleA("user32.dll");
    FARPROC proc = hUser ? GetProcAddress(hUser, szName) : nullptr;
    // The cast goes through void * because function pointer types differ in signature.
    return reinterpret_cast<Fn>(reinterpret_cast<void *>(proc));
}

GetDpiForWindowFn GetDpiForWindowFunction()
{
    static const GetDpiForWindowFn fn = User32Function<GetDpiForWindowFn>("GetDpiForWindow");
    return fn;
}

AdjustWindowRectExForDpiFn AdjustForDpiFunction()
{
    static const AdjustWindowRectExForDpiFn fn =
        User32Function<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
    return fn;
}

}  // namespace

int ForSystem()
{
    HDC hScreen = GetDC(nullptr);
    const int nDpi = hScreen ? GetDeviceCaps(hScreen, LOGPIXELSX) : kDesignDpi;
    if (hScreen)
        ReleaseDC(nullptr, hScreen);
    return nDpi > 0 ? nDpi : kDesignDpi;
}

int ForWindow(HWND hWnd)
{
    if (GetDpiForWindowFn fn = GetDpiForWindowFunction()) {
        const UINT nDpi = hWnd ? fn(hWnd) : 0;
        if (nDpi > 0)
            return static_cast<int>(nDpi);
    }
    return ForSystem();
}

RECT ScaleRect(const RECT &rc, int nDpi)
{
    return RECT{Scale(rc.left, nDpi), Scale(rc.top, nDpi), Scale(rc.right, nDpi),
                Scale(rc.bottom, nDpi)};
}

double TemplateScale(HWND hCanvas)
{
    return static_cast<double>(ForWindow(hCanvas)) / kDesignDpi;
}

BOOL AdjustWindowRect(RECT *pRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle, int nDpi)
{
    if (AdjustWindowRectExForDpiFn fn = AdjustForDpiFunction())
        return fn(pRect, dwStyle, bMenu, dwExStyle, static_cast<UINT>(nDpi));
    return AdjustWindowRectEx(pRect, dwStyle, bMenu, dwExStyle);
}

LONG RescaleFontHeight(LONG lfHeight, int nFromDpi, int nToDpi)
{
    if (nFromDpi <= 0 || nFromDpi == nToDpi)
        return lfHeight;
    // A font given in whole points (a dialog's 8 points are -11 pixels at 96 DPI) is made
    // anew from its points, as the system makes it: scaling its rounded pixel height would
    // make it a pixel larger than the system's at 120 DPI and drift over repeated moves.
    if (lfHeight < 0) {
        const int nPoints = MulDiv(-lfHeight, 72, nFromDpi);
        if (nPoints > 0 && -MulDiv(nPoints, nFromDpi, 72) == lfHeight)
            return -MulDiv(nPoints, nToDpi, 72);
    }
    return MulDiv(lfHeight, nToDpi, nFromDpi);
}

}  // namespace dpi

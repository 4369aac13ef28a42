#pragma once
#include <windows.h>

// The screen's dots per inch and what follows from them. The program was drawn for 96 DPI;
// every size given in pixels is a size at 96 DPI and is scaled to the screen it shows on.
// The functions newer Windows has for this are looked up at run time: where they are
// missing, the one DPI of the whole system answers.
namespace dpi {

const int kDesignDpi = 96;

// The DPI of the screen the window is on; the system's when the platform cannot tell.
int ForWindow(HWND hWnd);
// The DPI of the whole system, as a screen DC reports it.
int ForSystem();

// A length at 96 DPI as pixels at nDpi, rounded to the nearest pixel.
inline int Scale(int nDesign, int nDpi)
{
    return MulDiv(nDesign, nDpi, kDesignDpi);
}
// Pixels at nDpi as a length at 96 DPI, rounded to the nearest.
inline int Unscale(int nPixels, int nDpi)
{
    return nDpi > 0 ? MulDiv(nPixels, kDesignDpi, nDpi) : nPixels;
}
RECT ScaleRect(const RECT &rc, int nDpi);

// Device pixels per template pixel at 100 % zoom on hCanvas's screen (1.5 at 144 DPI): a
// template pixel is one device-independent pixel, so a canvas multiplies this into its zoom.
double TemplateScale(HWND hCanvas);

// AdjustWindowRectEx for a window at nDpi (its frame and menu bar grow with it).
BOOL AdjustWindowRect(RECT *pRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle, int nDpi);

// The font height of a LOGFONT made for nFromDpi, for a screen at nToDpi: as the system
// would make a font of the same size in points there.
LONG RescaleFontHeight(LONG lfHeight, int nFromDpi, int nToDpi);

}  // namespace dpi

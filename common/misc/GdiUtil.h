#pragma once
#include <windows.h>

// Hands a cached GDI handle its new value and deletes the one it held, so an owner never
// leaks the old object when it rebuilds a cache. Pass null to just release it.
template <class THandle>
void ReplaceGdiObject(THandle &hCache, THandle hNew)
{
    if (hCache && hCache != hNew)
        DeleteObject(hCache);
    hCache = hNew;
}

// A top-down 32-bit DIB section of w x h pixels whose bits the caller reads and writes
// through *ppBits; null (and *ppBits null) when none can be made. The caller owns it.
inline HBITMAP CreateDib32(HDC hLike, int w, int h, void **ppBits)
{
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof bi.bmiHeader;
    bi.bmiHeader.biWidth = w;
    bi.bmiHeader.biHeight = -h;
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    *ppBits = nullptr;
    HBITMAP hBitmap = CreateDIBSection(hLike, &bi, DIB_RGB_COLORS, ppBits, nullptr, 0);
    if (hBitmap && !*ppBits) {
        DeleteObject(hBitmap);
        hBitmap = nullptr;
    }
    return hBitmap;
}

// Deletes a cached GDI handle, if any, and leaves the cache empty.
template <class THandle>
void ReleaseGdiObject(THandle &hCache)
{
    ReplaceGdiObject(hCache, static_cast<THandle>(nullptr));
}
